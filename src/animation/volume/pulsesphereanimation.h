#pragma once

// A sphere centred in the installation whose shells run outwards, broken up by a slowly turning
// noise pattern and coloured from the core to the rim.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

namespace ilo {

class PulseSphereAnimation final : public IAnimation
{
public:
    explicit PulseSphereAnimation(const PulseSphereSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    PulseSphereSettings m_settings;
};

} // namespace ilo
