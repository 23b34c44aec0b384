#pragma once

// Kinetic animations that draw objects instead of shading a field: drifting discs, particles
// bent towards wandering wells and a harmonograph curve. Their volumes place the same objects in
// the positions' own units and ignore the face direction.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

namespace ilo {

class FlowFieldAnimation final : public IAnimation
{
public:
    explicit FlowFieldAnimation(const FlowFieldSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    FlowFieldSettings m_settings;
};

class GravityWellsAnimation final : public IAnimation
{
public:
    explicit GravityWellsAnimation(const GravityWellsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    GravityWellsSettings m_settings;
};

class HarmonographAnimation final : public IAnimation
{
public:
    explicit HarmonographAnimation(const HarmonographSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    HarmonographSettings m_settings;
};

} // namespace ilo
