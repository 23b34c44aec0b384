#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// A dense tunnel of stars that fade in as they come near.
class StarfieldsTunnelAnimation final : public IAnimation
{
public:
    explicit StarfieldsTunnelAnimation(const ilo::StarfieldsTunnelSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::StarfieldsTunnelSettings m_settings;
};
