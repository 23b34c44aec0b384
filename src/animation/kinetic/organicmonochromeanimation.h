#pragma once

// Slowly breathing grey organic shapes, sampled from the animation's own catalogue icon through a
// time-dependent texture map; a procedural light field with painted details stands in when the
// icon cannot be loaded.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

#include <optional>

namespace ilo {

class OrganicMonochromeAnimation final : public IAnimation
{
public:
    explicit OrganicMonochromeAnimation(const OrganicMonochromeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale,
                       const AudioFrameData &audio) override;
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) override;

    // The texture every instance samples: the icon, loaded once per process (null when it cannot
    // be loaded), unless an override is set.
    static QImage referenceTexture();

    // Replaces the texture for every instance from now on (a null image selects the procedural
    // look); std::nullopt returns to the icon. Meant for tests.
    static void setReferenceTextureOverride(std::optional<QImage> texture);

private:
    OrganicMonochromeSettings m_settings;
};

} // namespace ilo
