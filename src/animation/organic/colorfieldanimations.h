#pragma once

// Whole-frame colour fields: plasma, an edge gradient, scrolling rainbow stripes and a drifting
// Julia set.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

namespace ilo {

class PlasmaAnimation final : public IAnimation
{
public:
    explicit PlasmaAnimation(const PlasmaSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    PlasmaSettings m_settings;
};

class GradientColorAnimation final : public IAnimation
{
public:
    explicit GradientColorAnimation(const GradientColorSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    GradientColorSettings m_settings;
};

class RainbowAnimation final : public IAnimation
{
public:
    explicit RainbowAnimation(const RainbowSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    RainbowSettings m_settings;
};

class FractalDreamscapeAnimation final : public IAnimation
{
public:
    explicit FractalDreamscapeAnimation(const FractalDreamscapeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Escape counts above this are treated as this many, so a huge setting cannot stall a frame.
    static constexpr int kMaxIterations = 1000;

private:
    FractalDreamscapeSettings m_settings;
};

} // namespace ilo
