#pragma once

// A circular sheet across the installation rippling with a wave that runs outwards and twists
// twice around its centre.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

namespace ilo {

class WavePlaneAnimation final : public IAnimation
{
public:
    explicit WavePlaneAnimation(const WavePlaneSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    WavePlaneSettings m_settings;
};

} // namespace ilo
