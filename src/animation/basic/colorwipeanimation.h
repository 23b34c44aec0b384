#pragma once

#include "animation/ianimation.h"

#include "core/params/settings_basic.h"

// Sweeps a colour across the picture along one of eight directions, holds it, and starts again;
// in multi-layer mode the layers wipe one over the other in turn.
class ColorWipeAnimation final : public IAnimation
{
public:
    explicit ColorWipeAnimation(const ilo::ColorWipeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::ColorWipeSettings m_settings;
};
