#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// One line of text that scrolls across the frame and re-enters, bounces inside it, runs around
// a circle or a square, or stands still. Bouncing and wrapping depend on the path travelled, so
// the motion lives in a process-wide table keyed by frame size, direction and screen mode,
// shared by every object with that key (the live renderer makes a new object every frame).
class SlidingTextAnimation final : public IAnimation
{
public:
    explicit SlidingTextAnimation(const ilo::SlidingTextSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // The key of the shared motion: width in bits 48-63, height in 32-47, direction in 8-15 and
    // screen mode in 0-7 (each its low bits).
    static quint64 stateKey(QSize size, int direction, int screenMode);

private:
    ilo::SlidingTextSettings m_settings;
};
