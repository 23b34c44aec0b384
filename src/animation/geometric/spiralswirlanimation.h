#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_basic.h"

// Rotating spiral branches with a rippling wobble and a soft haze at the centre.
class SpiralSwirlAnimation final : public IAnimation
{
public:
    explicit SpiralSwirlAnimation(const ilo::SpiralSwirlSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::SpiralSwirlSettings m_settings;
};
