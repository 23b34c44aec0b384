#pragma once

// Neurons scattered through the installation, swaying and wrapping around the box, joined by
// synapses along which signal pulses run.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

#include <vector>

namespace ilo {

class BioNeuralAnimation final : public IAnimation
{
public:
    explicit BioNeuralAnimation(const BioNeuralSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    // The nodes at node time t inside the box lo..hi, swaying along u, v and axis. On an axis
    // where the box has no size the nodes stay in its plane.
    std::vector<QVector3D> calculateNodes(double t, const QVector3D &lo, const QVector3D &hi,
                                          const QVector3D &u, const QVector3D &v,
                                          const QVector3D &axis) const;

private:
    BioNeuralSettings m_settings;
};

} // namespace ilo
