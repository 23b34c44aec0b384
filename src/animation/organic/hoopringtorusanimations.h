#pragma once

// Rings and arcs: breathing concentric arcs with a glow (hoop), one circle growing from the centre
// (ring) and a rotating wire-frame torus in perspective (torus).

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

namespace ilo {

class HoopAnimation final : public IAnimation
{
public:
    explicit HoopAnimation(const HoopSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Limits that keep huge settings from stalling a frame.
    static constexpr int kMaxArcs = 360;
    static constexpr int kMaxGlowPasses = 16;

private:
    HoopSettings m_settings;
};

class RingAnimation final : public IAnimation
{
public:
    explicit RingAnimation(const RingSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    RingSettings m_settings;
};

class TorusAnimation final : public IAnimation
{
public:
    explicit TorusAnimation(const TorusSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    static constexpr int kMaxSteps = 500;

private:
    TorusSettings m_settings;
};

} // namespace ilo
