#pragma once

// Two volumes shaped by the same four-term sine noise: an accretion disk around a black hole
// with plasma sparkles, and drifting aurora curtains.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

namespace ilo {

class QuantumSingularityAnimation final : public IAnimation
{
public:
    explicit QuantumSingularityAnimation(const QuantumSingularitySettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    QuantumSingularitySettings m_settings;
};

class EtherealAuroraAnimation final : public IAnimation
{
public:
    explicit EtherealAuroraAnimation(const EtherealAuroraSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    // The sine noise in -1..1.
    double calculateNoise(double x, double y, double z, double t) const;

private:
    EtherealAuroraSettings m_settings;
};

} // namespace ilo
