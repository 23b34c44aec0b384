#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

// Waves of bars travelling outwards from the centre, mirrored into all four quadrants.
class MirrorCrossAnimation final : public IAnimation
{
public:
    explicit MirrorCrossAnimation(const ilo::MirrorCrossSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Beyond this many waves the bars of neighbouring waves touch; larger counts draw this many.
    static constexpr int kMaxWaves = 512;

private:
    ilo::MirrorCrossSettings m_settings;
};
