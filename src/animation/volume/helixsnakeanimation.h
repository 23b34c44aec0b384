#pragma once

// A glowing conical spiral winding around the chosen axis of the installation and turning over
// time, with optional snow flakes falling inside a square column around the axis.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

namespace ilo {

class HelixSnakeAnimation final : public IAnimation
{
public:
    explicit HelixSnakeAnimation(const HelixSnakeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    HelixSnakeSettings m_settings;
};

} // namespace ilo
