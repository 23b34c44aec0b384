#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Streaks flying toward the viewer out of a depth range, projected from the frame centre.
class SpaceBeamsAnimation final : public IAnimation
{
public:
    explicit SpaceBeamsAnimation(const ilo::SpaceBeamsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::SpaceBeamsSettings m_settings;
};
