#pragma once

// Flat-shaded cubes, pyramids and tetrahedra travelling vertically through a perspective view
// while tumbling; each takes a new look every time its path wraps.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

namespace ilo {

class PolyhedronRainfallAnimation final : public IAnimation
{
public:
    explicit PolyhedronRainfallAnimation(const PolyhedronRainfallSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // More polyhedra than this are not drawn, so a huge setting cannot stall a frame.
    static constexpr int kMaxPolyhedra = 10000;

private:
    PolyhedronRainfallSettings m_settings;
};

} // namespace ilo
