#pragma once

// Soft organic motifs: drifting discs, a mandala of petal rings, a breathing radial glow and a
// network of linked nodes.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

#include <QColor>
#include <QPointF>

#include <unordered_map>
#include <vector>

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

// A Neuro Pulse node's draws from its own seeded generator.
struct NeuronDraws {
    double fx, fy, gx, gy, px, py, fz;
    bool spark; // lights up on loud lows
};

class NeuroPulseAnimation final : public IAnimation
{
public:
    explicit NeuroPulseAnimation(const ilo::NeuroPulseSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    // The first `count` nodes' draws, made again only when the count changes.
    const std::vector<NeuronDraws> &draws(int count);
    // The glow's colour table for a node colour (a frame has at most a hundred), kept from frame
    // to frame; the reference holds until the next call.
    const std::vector<quint32> &fadeTable(const QColor &colour);

    ilo::NeuroPulseSettings m_settings;
    std::vector<NeuronDraws> m_draws;
    std::unordered_map<quint64, std::vector<quint32>> m_fadeTables; // by QRgba64
};
