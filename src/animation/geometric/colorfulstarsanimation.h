#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Circular stars flying toward the viewer out of a depth range, projected from the frame centre.
class ColorfulStarsAnimation final : public IAnimation
{
public:
    explicit ColorfulStarsAnimation(const ilo::ColorfulStarsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::ColorfulStarsSettings m_settings;
};
