#pragma once

// LED volumes of the per-pixel kinetic fields worked out in single precision: the positions are
// face-projected a chunk at a time, the chunk's values come from a point function built on the
// branch-free functions of animation/fastmath.h, and each value v becomes the grey of level
// clamp(trunc(255 v), 0, 255). The double-precision value functions stay the reference.

#include "animation/fastmath.h"
#include "kineticframe.h"

#include "animation/volume/projectedchunks.h"

#include <array>

namespace ilo::kinetic {

// pointValues(us, ws, values, count) writes values[0 .. count) for the face-projected points
// (us[i], ws[i]); count is at most kVolumeChunk.
constexpr int kVolumeChunk = volume::kChunk;

// One chunk through its point function, in a function that also gets an AVX2 version
// (fastmath.h), into which the compiler inlines the point function.
template <typename PointValues>
void runPointValues(const PointValues &pointValues, const float *us, const float *ws,
                    float *values, int count)
{
    fastmath::runVectorClones(pointValues, us, ws, values, count);
}

template <typename PointValues>
void renderFloatFieldVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                            int direction, const PointValues &pointValues)
{
    if (!beginVolume(positions, colors))
        return;
    const FaceProjection projection(positions, direction);
    QColor *out = colors.data();
    volume::forEachProjectedChunk<2>(
        positions,
        [&projection](const QVector3D &position) {
            double u = 0.0;
            double w = 0.0;
            projection.projectFast(position, u, w);
            return std::array<float, 2>{float(u), float(w)};
        },
        [&](const volume::ProjectedChunk<2> &chunk) {
            float values[kVolumeChunk];
            runPointValues(pointValues, chunk.column[0], chunk.column[1], values, chunk.count);
            for (int i = 0; i < chunk.count; ++i)
                out[chunk.start + i] = greyOf(fastmath::levelFast(values[i], 255.0f));
        });
}

} // namespace ilo::kinetic
