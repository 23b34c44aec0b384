#pragma once

// Soft organic motifs: drifting discs, a mandala of petal rings, a breathing radial glow and a
// network of linked nodes.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

#include <QPointF>

class MetaballsAnimation final : public IAnimation
{
public:
    explicit MetaballsAnimation(const ilo::MetaballsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::MetaballsSettings m_settings;
};

class MysticMandalaAnimation final : public IAnimation
{
public:
    explicit MysticMandalaAnimation(const ilo::MysticMandalaSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::MysticMandalaSettings m_settings;
};

class PulseReactorAnimation final : public IAnimation
{
public:
    explicit PulseReactorAnimation(const ilo::PulseReactorSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::PulseReactorSettings m_settings;
};

// One node of a Neuro Pulse frame.
struct NeuronNode {
    QPointF position;
    double activation = 0.0; // 0..1
};

class NeuroPulseAnimation final : public IAnimation
{
public:
    explicit NeuroPulseAnimation(const ilo::NeuroPulseSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::NeuroPulseSettings m_settings;
};
