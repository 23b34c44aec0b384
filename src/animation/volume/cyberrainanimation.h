#pragma once

// Drops of light falling through the installation against the chosen axis, each in its own thin
// column with a fading trail, re-entering at the far face; strong treble turns a few into glitch
// drops.

#include "animation/ianimation.h"

#include "core/params/settings_3d.h"

namespace ilo {

class CyberRainAnimation final : public IAnimation
{
public:
    explicit CyberRainAnimation(const CyberRainSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

private:
    CyberRainSettings m_settings;
};

} // namespace ilo
