#pragma once

// Three summed sine gratings, a pulsing checkerboard and a row of pendulums.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

namespace ilo {

ILO_DECLARE_KINETIC_FIELD_ANIMATION(Perlin, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Tiles, value)

// Balls on strings bobbing about the centre line at rates graded from 0.5 to 1 cycle per second.
class PendulumWaveAnimation final : public IAnimation
{
public:
    explicit PendulumWaveAnimation(const PendulumWaveSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    PendulumWaveSettings m_settings;
};

} // namespace ilo
