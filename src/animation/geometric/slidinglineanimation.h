#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Parallel bands with edge strips sliding steadily up, down, left or right.
class SlidingLineAnimation final : public IAnimation
{
public:
    explicit SlidingLineAnimation(const ilo::SlidingLineSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::SlidingLineSettings m_settings;
};
