#pragma once

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

// Balls flying in straight lines and bouncing off the frame edges.
class BallAnimation final : public IAnimation
{
public:
    explicit BallAnimation(const ilo::BallSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::BallSettings m_settings;
};
