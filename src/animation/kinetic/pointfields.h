#pragma once

// Kinetic fields built from a set of moving points, recomputed from the scene time on every call:
// crystal cells, a plexus of linked nodes and blinking fireflies.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

#include <vector>

namespace ilo {

// Crystal (Voronoi) cells with bright borders and soft rings, the cell centres wandering slowly.
class CrystallizeAnimation final : public IAnimation
{
public:
    explicit CrystallizeAnimation(const CrystallizeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    void computeSeedPositions(double t);
    double evalCrystallize(double x, double y, double t, double phase, double gain) const;

private:
    CrystallizeSettings m_settings;
    std::vector<double> m_seedX;
    std::vector<double> m_seedY;
};

// Glowing nodes joined by links to every other node, with pulses running along the links.
class CyberPlexusAnimation final : public IAnimation
{
public:
    explicit CyberPlexusAnimation(const CyberPlexusSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    void computeNodes(double t);
    double evalCyberPlexus(double x, double y, double t, double phase, double gain) const;

private:
    // The frame-wide flicker term, and the field with it already worked out.
    double hum(double t, double phase) const;
    double evalWithHum(double x, double y, double t, double phase, double gain, double hum) const;

    CyberPlexusSettings m_settings;
    std::vector<double> m_nodeX;
    std::vector<double> m_nodeY;
};

// Soft dots wandering on looping paths, each fading in and out at its own rate.
class FireflyAnimation final : public IAnimation
{
public:
    explicit FireflyAnimation(const FireflySettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    void computeFireflies(double t, double phase);
    double evalFirefly(double x, double y, double gain) const;

private:
    FireflySettings m_settings;
    std::vector<double> m_flyX;
    std::vector<double> m_flyY;
    std::vector<double> m_flyBrightness;
};

} // namespace ilo
