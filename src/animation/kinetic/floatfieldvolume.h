#pragma once

// LED volumes of the per-pixel kinetic fields worked out in single precision: the positions are
// face-projected a chunk at a time, the chunk's values come from a point function built on the
// branch-free functions of animation/fastmath.h, and each value v becomes the grey of level
// clamp(trunc(255 v), 0, 255). The double-precision value functions stay the reference.

#include "animation/fastmath.h"
#include "kineticframe.h"

#include <algorithm>

namespace ilo::kinetic {

// pointValues(us, ws, values, count) writes values[0 .. count) for the face-projected points
// (us[i], ws[i]); count is at most kVolumeChunk.
constexpr int kVolumeChunk = 256;

template <typename PointValues>
void renderFloatFieldVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                            int direction, const PointValues &pointValues)
{
    if (!beginVolume(positions, colors))
        return;
    const FaceProjection projection(positions, direction);
    QColor *out = colors.data();
    const QVector3D *in = positions.constData();
    parallelRows(int(positions.size()), [&](int begin, int end) {
        float us[kVolumeChunk];
        float ws[kVolumeChunk];
        float values[kVolumeChunk];
        for (int start = begin; start < end; start += kVolumeChunk) {
            const int count = std::min(kVolumeChunk, end - start);
            for (int i = 0; i < count; ++i) {
                double u = 0.0;
                double w = 0.0;
                projection.projectFast(in[start + i], u, w);
                us[i] = float(u);
                ws[i] = float(w);
            }
            pointValues(us, ws, values, count);
            for (int i = 0; i < count; ++i)
                out[start + i] = greyOf(fastmath::levelFast(values[i], 255.0f));
        }
    });
}

} // namespace ilo::kinetic
