#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Stars that light up at random places, fade in, stay lit, fade out and reappear elsewhere.
class NightSkyAnimation final : public IAnimation
{
public:
    explicit NightSkyAnimation(const ilo::NightSkySettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::NightSkySettings m_settings;
};
