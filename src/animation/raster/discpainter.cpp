#include "discpainter.h"

#include "cubicflatten.h"
#include "animation/fastmath.h"
#include "pixelgeometry.h"
#include "qtblend.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ilo {

namespace {

using qtblend::addSaturated;
using qtblend::interpolate255;
using pixelgeometry::halfPlaneArea;

constexpr double kKappa = 0.5522847498;     // QPainterPath's quarter-circle control distance
constexpr double kTwoPi = 6.283185307179586;
constexpr int kMaxCrossing = 8;             // sides clipped against one pixel at most
constexpr int kExactCorners = 16;           // outlines of at most this many corners are clipped

inline void plus(quint32 &pixel, quint32 colour, quint32 alpha)
{
    const quint32 sum = addSaturated(pixel, colour);
    pixel = alpha >= 255 ? sum : interpolate255(sum, alpha, pixel, 255 - alpha);
}

// Adds the colour with saturation to `count` pixels (Plus at full coverage).
inline void addRun(quint32 *pixels, int count, quint32 colour)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i c = _mm_set1_epi32(int(colour));
    for (; x + 4 <= count; x += 4) {
        auto *p = reinterpret_cast<__m128i *>(pixels + x);
        _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), c));
    }
#endif
    for (; x < count; ++x)
        pixels[x] = addSaturated(pixels[x], colour);
}

// Clips the convex polygon (xs, ys) of n corners to n · q <= u (one more corner at most);
// returns the corners left.
int clipPolygon(float *xs, float *ys, int n, float nx, float ny, float u)
{
    float ox[4 + kMaxCrossing], oy[4 + kMaxCrossing];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float si = xs[i] * nx + ys[i] * ny - u;
        const float sj = xs[j] * nx + ys[j] * ny - u;
        if (si <= 0.0f) {
            ox[m] = xs[i];
            oy[m] = ys[i];
            ++m;
        }
        if ((si < 0.0f && sj > 0.0f) || (si > 0.0f && sj < 0.0f)) {
            const float t = si / (si - sj);
            ox[m] = xs[i] + t * (xs[j] - xs[i]);
            oy[m] = ys[i] + t * (ys[j] - ys[i]);
            ++m;
        }
    }
    for (int i = 0; i < m; ++i) {
        xs[i] = ox[i];
        ys[i] = oy[i];
    }
    return m;
}

float polygonArea(const float *xs, const float *ys, int n)
{
    float twice = 0.0f;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        twice += xs[i] * ys[j] - xs[j] * ys[i];
    }
    return 0.5f * std::abs(twice);
}

struct Pt {
    double x = 0.0, y = 0.0;
};

// A whole number v within lo..hi as an int (for coordinates of any size).
inline int clampedIndex(double v, int lo, int hi)
{
    return int(std::min(std::max(v, double(lo)), double(hi)));
}

// On the raster engine's 1/64-pixel grid.
inline double onGrid(double v)
{
    return std::round(v * 64.0) / 64.0;
}

} // namespace

DiscPainter::DiscPainter(QImage &image)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
{
}

QRgb DiscPainter::premultipliedOf(const QColor &colour)
{
    return qtblend::premultipliedOf(colour);
}

void DiscPainter::addDisc(double cx, double cy, double radius, QRgb premultiplied)
{
    if (m_width <= 0 || m_height <= 0 || premultiplied == 0 || !(radius > 0.0)
        || !std::isfinite(radius) || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    const double reach = radius + 1.0;
    if (cy + reach < 0.0 || cy - reach > m_height || cx + reach < 0.0 || cx - reach > m_width)
        return;

    // The first quarter (x right, y down), flattened; the others are its mirror images.
    m_quarter.clear();
    const double k = kKappa * radius;
    flattenCubic({radius, 0.0}, {radius, k}, {k, radius}, {0.0, radius}, 1.0, m_quarter,
                 CubicMidpoint::Step);
    const int perQuarter = int(m_quarter.size());
    const int corners = 4 * perQuarter;
    // Corners counter-clockwise in angle order starting at 0 (screen: y down, so the angle
    // grows towards +y), absolute and on the grid, then back relative to the centre.
    std::vector<Pt> ring(size_t(corners) + 1);
    auto corner = [&](int index) {
        const int q = index / perQuarter;
        const int i = index % perQuarter;
        // Quarter q spans angles q·90° .. (q + 1)·90°; index i is its i-th corner from the
        // start, the start being the previous quarter's end.
        double x, y;
        if (i == perQuarter - 1) {
            x = 0.0;
            y = radius;
        } else {
            x = m_quarter[size_t(i)].x();
            y = m_quarter[size_t(i)].y();
        }
        // Rotate the first quarter's (x, y) by q quarter turns.
        double rx = x, ry = y;
        for (int turn = 0; turn < q; ++turn) {
            const double t = rx;
            rx = -ry;
            ry = t;
        }
        return Pt{onGrid(cx + rx) - cx, onGrid(cy + ry) - cy};
    };
    ring[0] = {onGrid(cx + radius) - cx, onGrid(cy) - cy};
    for (int index = 0; index < corners; ++index)
        ring[size_t(index) + 1] = corner(index);
    m_sides.resize(size_t(corners));
    float innerMost = float(radius);
    float outerMost = 0.0f;
    for (int j = 0; j < corners; ++j) {
        const Pt a = ring[size_t(j)];
        const Pt b = ring[size_t(j) + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        Side &side = m_sides[size_t(j)];
        if (length > 0.0) {
            side.nx = float(dy / length);
            side.ny = float(-dx / length);
        } else {
            const double l = std::max(std::sqrt(a.x * a.x + a.y * a.y), 1e-12);
            side.nx = float(a.x / l);
            side.ny = float(a.y / l);
        }
        side.p = float(a.x * side.nx + a.y * side.ny);
        // Along the side's direction (ny, -nx) rotated back: t = q · (-ny, nx).
        const float ta = float(-a.x * side.ny + a.y * side.nx);
        const float tb = float(-b.x * side.ny + b.y * side.nx);
        side.t0 = std::min(ta, tb);
        side.t1 = std::max(ta, tb);
        side.a = std::max(std::abs(side.nx), std::abs(side.ny));
        side.b = std::min(std::abs(side.nx), std::abs(side.ny));
        innerMost = std::min(innerMost, side.p);
        outerMost = std::max({outerMost, float(std::sqrt(a.x * a.x + a.y * a.y))});
    }

    // A circle smaller than a pixel covers no more than its area.
    const float most = float(std::min(1.0, M_PI * radius * radius));
    const quint32 colour = premultiplied;
    const float sector = float(corners) / float(kTwoPi);
    const bool exactCorners = corners <= kExactCorners;
    const float full = innerMost - 0.75f;  // pixels whose centre lies within are wholly inside
    const float none = outerMost + 0.75f;  // and beyond this wholly outside
    const int firstRow = clampedIndex(std::floor(cy - none), 0, m_height - 1);
    const int lastRow = clampedIndex(std::ceil(cy + none), 0, m_height - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float dy = float(y + 0.5 - cy);
        const float outer2 = none * none - dy * dy;
        if (outer2 < 0.0f)
            continue;
        const float outerHalf = std::sqrt(outer2);
        const int x0 = clampedIndex(std::floor(cx - outerHalf - 0.5), 0, m_width - 1);
        const int x1 = clampedIndex(std::ceil(cx + outerHalf - 0.5), 0, m_width - 1);
        const float inner2 = full > 0.0f ? full * full - dy * dy : -1.0f;
        const float innerHalf = inner2 > 0.0f ? std::sqrt(inner2) : -1.0f;
        // Columns whose centres lie within innerHalf of the centre are wholly inside.
        // (Beyond the picture on either side they may lie at -1 or at the width.)
        const bool inner = innerHalf > 0.0f;
        const int f0 = inner ? clampedIndex(std::ceil(cx - innerHalf - 0.5), -1, m_width) : 1;
        const int f1 = inner ? clampedIndex(std::floor(cx + innerHalf - 0.5), -1, m_width) : 0;
        auto *line = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        for (int x = x0; x <= x1; ++x) {
            if (x >= f0 && x <= f1) {
                const int end = std::min(f1, x1);
                addRun(line + x, end - x + 1, colour);
                x = end;
                continue;
            }
            const float dx = float(x + 0.5 - cx);
            // The sides near this direction: the one of its sector and both neighbours. Where
            // only one of them crosses the pixel, its share follows from the distance; where
            // more do (near a corner), the pixel is clipped by their lines.
            float turn = fastmath::atan2Fast(dy, dx);
            turn = turn < 0.0f ? turn + float(kTwoPi) : turn;
            const int guess = int(turn * sector);
            const Side *crossing[kMaxCrossing];
            float distance[kMaxCrossing];
            int crossings = 0;
            float c = 1.0f;
            // A tiny circle's few sides may all cross one pixel.
            const int from = corners <= kMaxCrossing ? 0 : guess - 1;
            const int to = corners <= kMaxCrossing ? corners - 1 : guess + 1;
            for (int j = from; j <= to; ++j) {
                const Side &side = m_sides[size_t((j + 2 * corners) % corners)];
                const float u = side.p - (dx * side.nx + dy * side.ny);
                const float h = 0.5f * (side.a + side.b); // the pixel's half extent, any axis
                if (u >= h)
                    continue; // the whole pixel lies inside this side's line
                if (u <= -h) {
                    c = 0.0f; // or wholly outside it, so outside the polygon
                    break;
                }
                // A line that crosses the pixel beyond its side's ends (along the side) cuts off
                // nothing the neighbouring sides' lines leave inside.
                const float along = dy * side.nx - dx * side.ny;
                if (along + h <= side.t0 || along - h >= side.t1)
                    continue;
                crossing[crossings] = &side;
                distance[crossings] = u;
                ++crossings;
            }
            if (c > 0.0f && crossings == 1) {
                c = halfPlaneArea(distance[0], crossing[0]->a, crossing[0]->b);
            } else if (c > 0.0f && crossings > 1 && !exactCorners) {
                // Near a corner of a large circle's outline, whose sides meet at a few degrees:
                // the side cutting off most, overstating the share by the thin wedge beyond the
                // corner at most.
                c = 1.0f;
                for (int k = 0; k < crossings; ++k)
                    c = std::min(c, halfPlaneArea(distance[k], crossing[k]->a, crossing[k]->b));
            } else if (c > 0.0f && crossings > 1) {
                // Near a corner of a small circle's outline: the pixel clipped by the sides.
                float xs[4 + kMaxCrossing] = {-0.5f, 0.5f, 0.5f, -0.5f};
                float ys[4 + kMaxCrossing] = {-0.5f, -0.5f, 0.5f, 0.5f};
                int n = 4;
                for (int k = 0; k < crossings && n > 0; ++k)
                    n = clipPolygon(xs, ys, n, crossing[k]->nx, crossing[k]->ny, distance[k]);
                c = polygonArea(xs, ys, n);
            }
            c = std::min(std::max(c, 0.0f), most);
            const quint32 alpha = quint32(c * 255.0f + 0.5f);
            if (alpha > 0)
                plus(line[x], colour, alpha);
        }
    }
}

} // namespace ilo
