#pragma once

#include "animation/ianimation.h"

#include "core/params/settings_2d.h"

// A grid of cells filled one by one in a back-and-forth (snake) order with one palette colour
// over the previous one.
class SnakeAnimation final : public IAnimation
{
public:
    explicit SnakeAnimation(const ilo::SnakeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::SnakeSettings m_settings;
};
