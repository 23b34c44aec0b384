#pragma once

// Smooth wave curves across the whole width: stacked filled bands and a mirrored waveform.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class WaveLayersAnimation final : public IAnimation
{
public:
    explicit WaveLayersAnimation(const ilo::WaveLayersSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::WaveLayersSettings m_settings;
};

class WaveformAnimation final : public IAnimation
{
public:
    explicit WaveformAnimation(const ilo::WaveformSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::WaveformSettings m_settings;
};
