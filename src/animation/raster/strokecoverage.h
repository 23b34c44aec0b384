#pragma once

// The coverage of a pixel by one segment of a round-capped, round-joined stroke, as PlusStroker
// and GlowStroker work it out: along the segment the exact share of the pixel inside the band
// (a box of width a convolved with one of width b across it), at the ends the round cap as a box
// filter along the distance. Branch-free, so that the compiler runs a row several pixels at a
// time in both versions of a row function marked ILO_VECTOR_CLONES.

#include "animation/fastmath.h"

#include <algorithm>
#include <cmath>

namespace ilo::strokecoverage {

// One segment on one row for one pen: everything the per-pixel coverage needs.
struct SegmentRow {
    float ax, dx, dy, inv, py, nx, ny, a, b;
    bool alongOnly; // false for a zero-length segment: only its cap
    float r, inner, outer, thin;
};

// The share of a pixel inside the band at signed distance u from its edge (a box of width a
// convolved with one of width b: h = (a + b) / 2, invTwoAB = 1 / (2ab), invA = 1 / a).
ILO_PIXEL_INLINE float bandShare(float u, float h, float b, float invTwoAB, float invA)
{
    const float low = (u + h) * (u + h) * invTwoAB;
    const float high = 1.0f - (h - u) * (h - u) * invTwoAB;
    const float middle = (u + h - 0.5f * b) * invA;
    const float v = u < b - h ? low : (u > h - b ? high : middle);
    return u <= -h ? 0.0f : (u >= h ? 1.0f : v);
}

// What segment s covers of the columns from `from` to `to`, kept where larger than what `cover`
// holds already; b is taken as at least 1e-4 (the coverage then differs by less than that from
// the exact one of an axis-parallel segment).
// `Wide`: the band is wider than a pixel's extent across it, so its far edge never reaches a
// pixel centred on the near side (the area there is exactly 0) and is left out.
// `Along`: every column lies along the segment (0 <= t <= 1), where only the band counts.
template<bool Wide, bool Along>
ILO_PIXEL_INLINE void coverColumns(const SegmentRow &s, float *cover, int from, int to)
{
    const float b = std::max(s.b, 1e-4f);
    const float h = 0.5f * (s.a + b);
    const float invTwoAB = 1.0f / (2.0f * s.a * b);
    const float invA = 1.0f / s.a;
    const float pyAlong = s.py * s.dy;
    const float pyAcross = s.py * s.ny;
    const float py2 = s.py * s.py;
    const float pyEnd = s.py - s.dy;
    // Locals, so that the stores into cover cannot change them.
    const float ax = s.ax, dx = s.dx, inv = s.inv, nx = s.nx, r = s.r;
    const float inner = s.inner, outer = s.outer, thin = s.thin;
    const bool alongOnly = s.alongOnly;
    const auto area = [&](float u) { return bandShare(u, h, b, invTwoAB, invA); };
    for (int x = from; x <= to; ++x) {
        const float px = float(x) + 0.5f - ax;
        const float t = (px * dx + pyAlong) * inv;
        const float across = std::abs(px * nx + pyAcross);
        const float band = Wide ? area(r - across) : area(r - across) - area(-r - across);
        if (Along) {
            cover[x] = std::max(cover[x], band);
            continue;
        }
        const bool farEnd = t > 0.5f;
        const float ex = farEnd ? px - dx : px;
        const float d2 = farEnd ? ex * ex + pyEnd * pyEnd : ex * ex + py2;
        const float d = std::sqrt(d2);
        const float cap = d <= inner ? 1.0f : std::min(outer - d, thin);
        const float c = alongOnly && t >= 0.0f && t <= 1.0f ? band : cap;
        cover[x] = std::max(cover[x], c);
    }
}

} // namespace ilo::strokecoverage
