#pragma once

// The raster engine's flattening of a cubic Bézier curve into lines: the curve is halved until
// each piece lies within 0.25 device pixels of its chord (measured as the engine measures it, by
// |x41| + |y41|), nine halvings deep at most. Every painter here that fills or strokes curves as
// QPainter does flattens them with this one function.

#include <QPointF>

#include <vector>

namespace ilo {

// How the halves' control points are found between two points a and b.
enum class CubicMidpoint {
    Average, // (a + b) / 2, as QPainter's curves are split
    Step,    // a + (b - a) / 2: rounds differently in the last bit (the disc and arc painters'
             // outlines were tabulated with it)
};

// Appends the end points of the lines the cubic (p0, c1, c2, end) is flattened into, p0 left
// out, under a painter whose scale is `scale` (none above zero counts as one).
void flattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF end, double scale,
                  std::vector<QPointF> &points, CubicMidpoint midpoint = CubicMidpoint::Average);

} // namespace ilo
