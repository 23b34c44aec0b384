#pragma once

// Small pieces of geometry the own painters share: a segment clipped to a box, and the share of
// a pixel on one side of a straight edge.

#include <algorithm>

namespace ilo::pixelgeometry {

// The part of segment a-b inside the box [x0, x1] x [y0, y1] (Liang-Barsky); false when none is.
inline bool clipToBox(double &ax, double &ay, double &bx, double &by, double x0, double y0,
                      double x1, double y1)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
    }
    const double sx = ax;
    const double sy = ay;
    ax = sx + t0 * dx;
    ay = sy + t0 * dy;
    bx = sx + t1 * dx;
    by = sy + t1 * dy;
    return true;
}

// The share of a unit pixel, centred on the origin, where n · q <= u, for a unit normal n whose
// larger component (absolute) is `a` and smaller `b`: the pixel's extent along n is a box of
// width a convolved with one of width b.
inline float halfPlaneArea(float u, float a, float b)
{
    const float h = 0.5f * (a + b);
    if (u <= -h)
        return 0.0f;
    if (u >= h)
        return 1.0f;
    if (b < 1e-4f)
        return u / a + 0.5f;
    if (u < b - h)
        return (u + h) * (u + h) / (2.0f * a * b);
    if (u > h - b)
        return 1.0f - (h - u) * (h - u) / (2.0f * a * b);
    return (u + h - 0.5f * b) / a;
}

} // namespace ilo::pixelgeometry
