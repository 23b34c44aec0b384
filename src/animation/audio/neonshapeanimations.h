/*
 * Declares two audio-driven animations that copy their settings at construction and compute each
 * frame from the arguments of renderFrame alone; they keep no state between frames, so times can
 * be rendered in any order.
 */
#pragma once

// Neon heart and neon prism: glowing shapes drawn additively on the background colour.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class NeonHeartAnimation final : public IAnimation
{
public:
    explicit NeonHeartAnimation(const ilo::NeonHeartSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::NeonHeartSettings m_settings;
};

class NeonPrismAnimation final : public IAnimation
{
public:
    explicit NeonPrismAnimation(const ilo::NeonPrismSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::NeonPrismSettings m_settings;
};
