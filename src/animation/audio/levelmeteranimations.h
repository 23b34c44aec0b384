#pragma once

// Level meters: a row of bars, a ring of segmented bars and a disc swelling with the bass.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class BarChartAnimation final : public IAnimation
{
public:
    explicit BarChartAnimation(const ilo::BarChartSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // With a non-empty list every bar shows a band value (0..1) instead of the level mix.
    void setSpectrumBands(const QList<double> &bands);

private:
    ilo::BarChartSettings m_settings;
    QList<double> m_bands;
};

class CircularEQAnimation final : public IAnimation
{
public:
    explicit CircularEQAnimation(const ilo::CircularEQSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::CircularEQSettings m_settings;
};

class BassCircleAnimation final : public IAnimation
{
public:
    explicit BassCircleAnimation(const ilo::BassCircleSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::BassCircleSettings m_settings;
};
