#pragma once

// Neon tunnel and neon wave: neon lines on the background colour.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class NeonTunnelAnimation final : public IAnimation
{
public:
    explicit NeonTunnelAnimation(const ilo::NeonTunnelSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::NeonTunnelSettings m_settings;
};

class NeonWaveAnimation final : public IAnimation
{
public:
    explicit NeonWaveAnimation(const ilo::NeonWaveSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // The fractional part of sin(127.1 a + 311.7 b) × 43758.5453: a value in [0, 1).
    static double pseudoRand(int a, int b);

private:
    ilo::NeonWaveSettings m_settings;
};
