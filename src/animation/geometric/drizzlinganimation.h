#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Soft-coloured discs drifting and bouncing inside the frame.
class DrizzlingAnimation final : public IAnimation
{
public:
    explicit DrizzlingAnimation(const ilo::DrizzlingSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::DrizzlingSettings m_settings;
};
