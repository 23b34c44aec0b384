#pragma once

// A glowing Lissajous figure whose phases drift with time; in the volume a space curve with a
// third ratio. Distances to the curve are found through a uniform grid of cells.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

namespace ilo {

class LissajousAnimation final : public IAnimation
{
public:
    struct Point2D
    {
        double x = 0.0;
        double y = 0.0;
    };

    explicit LissajousAnimation(const LissajousSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    // The size the picture is computed at before it is scaled to the requested size.
    static QSize workingSize(QSize requested);

private:
    LissajousSettings m_settings;
};

} // namespace ilo
