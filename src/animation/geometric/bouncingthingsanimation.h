#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

// Filled rectangles moving at their own random speeds and bouncing off the picture edges.
class BouncingThingsAnimation final : public IAnimation
{
public:
    explicit BouncingThingsAnimation(const ilo::BouncingThingsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::BouncingThingsSettings m_settings;
};
