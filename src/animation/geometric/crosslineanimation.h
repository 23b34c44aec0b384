#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Two families of chevron lines sliding across the picture in opposite directions.
class CrossLineAnimation final : public IAnimation
{
public:
    explicit CrossLineAnimation(const ilo::CrossLineSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::CrossLineSettings m_settings;
};
