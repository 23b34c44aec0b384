#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

// A rotated grid of soft dots whose columns stream alternately up and down, cross-fading
// periodically to rows that stream left and right.
class MovingPointsAnimation final : public IAnimation
{
public:
    explicit MovingPointsAnimation(const ilo::MovingPointsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::MovingPointsSettings m_settings;
};
