#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Discs rising from below the bottom edge and leaving at the top.
class BubblesAnimation final : public IAnimation
{
public:
    explicit BubblesAnimation(const ilo::BubblesSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::BubblesSettings m_settings;
};
