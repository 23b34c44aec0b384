#pragma once

// Antialiased polylines one device pixel wide, as QPainter's raster engine draws a path with a
// pen of at most one device pixel: each segment on its own, stepped along its longer axis as
// traceHairline (animation/hairline.h) steps a line, half a pixel more at the path's capped
// first and last ends only (traceHairlineSegment).

#include "animation/hairline.h"

#include <QPointF>

#include <vector>

namespace ilo::organic {

// The polyline through `points` (device pixels), capped at its two ends.
template<typename Plot>
void tracePolyline(const std::vector<QPointF> &points, int width, int height, Plot &&plot)
{
    for (size_t i = 1; i < points.size(); ++i) {
        traceHairlineSegment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(),
                             width, height, i == 1, i + 1 == points.size(), plot);
    }
}

} // namespace ilo::organic
