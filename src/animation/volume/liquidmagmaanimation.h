#pragma once

// A column of molten liquid along the chosen axis: a tube whose radius swells as waves travel up
// it, with three small lobes twisted around it.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

namespace ilo {

class LiquidMagmaAnimation final : public IAnimation
{
public:
    explicit LiquidMagmaAnimation(const LiquidMagmaSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    LiquidMagmaSettings m_settings;
};

} // namespace ilo
