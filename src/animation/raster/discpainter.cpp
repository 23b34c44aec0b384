#include "discpainter.h"

#include "cubicflatten.h"
#include "animation/fastmath.h"
#include "atan2lanes.h"
#include "core/util/cpuroute.h"
#include "pixelgeometry.h"
#include "qtblend.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <immintrin.h>
#define ILO_AVX2 __attribute__((target("avx2")))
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

#ifdef __SSE2__
// addSaturated on one pixel in a single instruction (the same bytes).
inline quint32 addOne(quint32 pixel, quint32 colour)
{
    return quint32(_mm_cvtsi128_si32(
        _mm_adds_epu8(_mm_cvtsi32_si128(int(pixel)), _mm_cvtsi32_si128(int(colour)))));
}
#endif

inline void plus(quint32 &pixel, quint32 colour, quint32 alpha)
{
    const quint32 sum = addSaturated(pixel, colour);
    pixel = alpha >= 255 ? sum : interpolate255(sum, alpha, pixel, 255 - alpha);
}

// Adds the colour with saturation to `count` pixels (Plus at full coverage).
inline void addRun(quint32 *pixels, int count, quint32 colour, bool vectors)
{
    int x = 0;
#ifdef __SSE2__
    if (vectors) {
        const __m128i c = _mm_set1_epi32(int(colour));
        for (; x + 4 <= count; x += 4) {
            auto *p = reinterpret_cast<__m128i *>(pixels + x);
            _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), c));
        }
        for (; x < count; ++x)
            pixels[x] = addOne(pixels[x], colour);
        return;
    }
#else
    Q_UNUSED(vectors);
#endif
    for (; x < count; ++x)
        pixels[x] = addSaturated(pixels[x], colour);
}

#ifdef __SSE2__
// mask ? yes : no, lane by lane (mask lanes all ones or all zeros).
inline __m128 select(__m128 mask, __m128 yes, __m128 no)
{
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// fastmath::atan2Fast(y, x) taken to 0 .. 2π as the sectors count it, for four pixels at once.
inline __m128 turnsOf(__m128 y, __m128 x)
{
    const __m128 angle = lanes::atan2Fast4(y, x);
    return select(_mm_cmplt_ps(angle, _mm_setzero_ps()),
                  _mm_add_ps(angle, _mm_set1_ps(float(kTwoPi))), angle);
}

// One value of the sides guess - 1, guess and guess + 1 of four pixels: `lane` holds the value
// of side j at j + 1, so the four floats from guess are those sides (and one more); turned
// around, each register holds one of the three sides for the four pixels.
inline void gatherSides(const float *lane, const int *guess, __m128 sides[3])
{
    __m128 r0 = _mm_loadu_ps(lane + guess[0]);
    __m128 r1 = _mm_loadu_ps(lane + guess[1]);
    __m128 r2 = _mm_loadu_ps(lane + guess[2]);
    __m128 r3 = _mm_loadu_ps(lane + guess[3]);
    _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
    sides[0] = r0;
    sides[1] = r1;
    sides[2] = r2;
}

// pixelgeometry::halfPlaneArea for |u| < h, lane by lane: thin (b < 1e-4) u / a + 1/2; low
// (u < b - h) (u + h)² / 2ab; high (u > h - b) 1 - (h - u)² / 2ab; else (u + h - b / 2) / a.
// The same operations, one division for all cases.
inline __m128 halfPlaneAreas(__m128 u, __m128 h, __m128 a, __m128 b, __m128 twoAB)
{
    const __m128 thin = _mm_cmplt_ps(b, _mm_set1_ps(1e-4f));
    const __m128 low = _mm_andnot_ps(thin, _mm_cmplt_ps(u, _mm_sub_ps(b, h)));
    const __m128 high = _mm_andnot_ps(_mm_or_ps(thin, low), _mm_cmpgt_ps(u, _mm_sub_ps(h, b)));
    const __m128 below = _mm_add_ps(u, h);
    const __m128 above = _mm_sub_ps(h, u);
    const __m128 middle = _mm_sub_ps(below, _mm_mul_ps(_mm_set1_ps(0.5f), b));
    __m128 numerator = select(thin, u, middle);
    numerator = select(low, _mm_mul_ps(below, below), numerator);
    numerator = select(high, _mm_mul_ps(above, above), numerator);
    const __m128 q = _mm_div_ps(numerator, select(_mm_or_ps(low, high), twoAB, a));
    const __m128 share = select(thin, _mm_add_ps(q, _mm_set1_ps(0.5f)), q);
    return select(high, _mm_sub_ps(_mm_set1_ps(1.0f), q), share);
}
#endif

// Clips the convex polygon (xs, ys) of n corners to n · q <= u (one more corner at most);
// returns the corners left.
int clipPolygon(float *xs, float *ys, int n, float nx, float ny, float u)
{
    float ox[4 + kMaxCrossing], oy[4 + kMaxCrossing];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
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
        const int j = i + 1 < n ? i + 1 : 0;
        twice += xs[i] * ys[j] - xs[j] * ys[i];
    }
    return 0.5f * std::abs(twice);
}

// A whole number v within lo..hi as an int (for coordinates of any size).
inline int clampedIndex(double v, int lo, int hi)
{
    return int(std::min(std::max(v, double(lo)), double(hi)));
}

// std::round (halves away from zero) without the library call: v - trunc(v) is exact.
inline double roundHalfAway(double v)
{
    const double whole = std::trunc(v);
    const double rest = v - whole;
    return rest >= 0.5 ? whole + 1.0 : rest <= -0.5 ? whole - 1.0 : whole;
}

// On the raster engine's 1/64-pixel grid.
inline double onGrid(double v)
{
    return roundHalfAway(v * 64.0) / 64.0;
}

} // namespace

DiscPainter::DiscPainter(QImage &image)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
#ifdef __SSE2__
    , m_vectors(cpuRouteAllowed(CpuRoute::Sse2))
    , m_wide(cpuRouteAllowed(CpuRoute::Avx2))
#else
    , m_vectors(false)
    , m_wide(false)
#endif
{
}

QRgb DiscPainter::premultipliedOf(const QColor &colour)
{
    return qtblend::premultipliedOf(colour);
}

const std::vector<QPointF> &DiscPainter::quarterOf(double radius)
{
    for (const Quarter &kept : m_quarters) {
        if (kept.radius == radius)
            return kept.points;
    }
    Quarter &quarter = m_quarters[m_nextQuarter];
    m_nextQuarter = (m_nextQuarter + 1) % kKeptQuarters;
    quarter.radius = radius;
    quarter.points.clear();
    const double k = kKappa * radius;
    flattenCubic({radius, 0.0}, {radius, k}, {k, radius}, {0.0, radius}, 1.0, quarter.points,
                 CubicMidpoint::Step);
    return quarter.points;
}

int DiscPainter::buildSides(double cx, double cy, double radius, float &innerMost,
                            float &outerMost)
{
    // The first quarter (x right, y down), flattened; the others are its mirror images.
    const std::vector<QPointF> &quarter = quarterOf(radius);
    const int perQuarter = int(quarter.size());
    const int corners = 4 * perQuarter;
    // Corners counter-clockwise in angle order starting at 0 (screen: y down, so the angle
    // grows towards +y), absolute and on the grid, then back relative to the centre; the first
    // is repeated at the end.
    m_ring.resize(size_t(corners) + 1);
    m_ring[0] = {onGrid(cx + radius) - cx, onGrid(cy) - cy};
    size_t index = 1;
    for (int q = 0; q < 4; ++q) {
        // Quarter q spans angles q·90° .. (q + 1)·90°; its i-th corner from the start (the
        // previous quarter's end) is the first quarter's i-th turned by q quarter turns.
        for (int i = 0; i < perQuarter; ++i) {
            const bool last = i == perQuarter - 1;
            const double x = last ? 0.0 : quarter[size_t(i)].x();
            const double y = last ? radius : quarter[size_t(i)].y();
            const double rx = q == 0 ? x : q == 1 ? -y : q == 2 ? -x : y;
            const double ry = q == 0 ? y : q == 1 ? x : q == 2 ? -y : -x;
            m_ring[index++] = {onGrid(cx + rx) - cx, onGrid(cy + ry) - cy};
        }
    }
    m_sides.resize(size_t(corners) + 4);
    innerMost = float(radius);
    double outerSquared = 0.0;
    for (int j = 0; j < corners; ++j) {
        const QPointF a = m_ring[size_t(j)];
        const QPointF b = m_ring[size_t(j) + 1];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double length = std::sqrt(dx * dx + dy * dy);
        const double squared = a.x() * a.x() + a.y() * a.y();
        Side &side = m_sides[size_t(j) + 1];
        if (length > 0.0) {
            side.nx = float(dy / length);
            side.ny = float(-dx / length);
        } else {
            const double l = std::max(std::sqrt(squared), 1e-12);
            side.nx = float(a.x() / l);
            side.ny = float(a.y() / l);
        }
        side.p = float(a.x() * side.nx + a.y() * side.ny);
        // Along the side's direction (ny, -nx) rotated back: t = q · (-ny, nx).
        const float ta = float(-a.x() * side.ny + a.y() * side.nx);
        const float tb = float(-b.x() * side.ny + b.y() * side.nx);
        side.t0 = std::min(ta, tb);
        side.t1 = std::max(ta, tb);
        side.a = std::max(std::abs(side.nx), std::abs(side.ny));
        side.b = std::min(std::abs(side.nx), std::abs(side.ny));
        side.h = 0.5f * (side.a + side.b);
        innerMost = std::min(innerMost, side.p);
        outerSquared = std::max(outerSquared, squared);
    }
    // The farthest corner's distance (the root and the rounding keep the order).
    outerMost = float(std::sqrt(outerSquared));
    // A pixel's sector may be -1 .. corners + 1, and the lanes read one side more (corners is
    // at least 4).
    m_sides[0] = m_sides[size_t(corners)];
    for (size_t j = 1; j <= 3; ++j)
        m_sides[size_t(corners) + j] = m_sides[j];
    if (m_vectors)
        fillLanes(corners);
    return corners;
}

void DiscPainter::addDisc(double cx, double cy, double radius, QRgb premultiplied)
{
    if (m_width <= 0 || m_height <= 0 || premultiplied == 0 || !(radius > 0.0)
        || !std::isfinite(radius) || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    const double reach = radius + 1.0;
    if (cy + reach < 0.0 || cy - reach > m_height || cx + reach < 0.0 || cx - reach > m_width)
        return;

    float innerMost = 0.0f;
    float outerMost = 0.0f;
    const int corners = buildSides(cx, cy, radius, innerMost, outerMost);

    // A circle smaller than a pixel covers no more than its area.
    Outline outline;
    outline.corners = corners;
    outline.sector = float(corners) / float(kTwoPi);
    outline.exactCorners = corners <= kExactCorners;
    outline.most = float(std::min(1.0, M_PI * radius * radius));
    // Rim pixels in groups (vector routes), unless a tiny circle's few sides are all tried.
    const bool lanes = m_vectors && corners > kMaxCrossing;
    const quint32 colour = premultiplied;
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
        // The rim's pixels left of the wholly covered run, the run, the rim's pixels right of it.
        const int runFirst = std::max(x0, f0);
        const int runLast = std::min(x1, f1);
        const bool run = runFirst <= runLast;
        const int leftLast = run ? runFirst - 1 : x1;
        const int rightFirst = run ? runLast + 1 : x1 + 1;
        if (lanes) {
            queueRim(line, x0, leftLast, cx, dy);
            queueRim(line, rightFirst, x1, cx, dy);
        } else {
            for (int x = x0; x <= leftLast; ++x)
                addRimPixel(line + x, float(x + 0.5 - cx), dy, outline, colour);
            for (int x = rightFirst; x <= x1; ++x)
                addRimPixel(line + x, float(x + 0.5 - cx), dy, outline, colour);
        }
        if (run)
            addRun(line + runFirst, runLast - runFirst + 1, colour, m_vectors);
    }
#ifdef __SSE2__
    if (lanes)
        addQueuedRim(outline, colour);
#endif
}

void DiscPainter::queueRim(quint32 *line, int from, int to, double cx, float dy)
{
    if (from > to)
        return;
    // Room for the row and for filling up the last group of eight.
    const size_t needed = m_rimCount + size_t(to - from + 1) + 7;
    if (m_rim.size() < needed)
        m_rim.resize(std::max(needed, 2 * m_rim.size()));
    RimPixel *queued = m_rim.data() + m_rimCount;
    for (int x = from; x <= to; ++x)
        *queued++ = {float(x + 0.5 - cx), dy, line + x};
    m_rimCount += size_t(to - from + 1);
}

void DiscPainter::fillLanes(int corners)
{
    m_laneStride = size_t(corners) + 4;
    m_lanes.resize(LaneCount * m_laneStride);
    float *lane = m_lanes.data();
    for (size_t j = 0; j < m_laneStride; ++j) {
        const Side &side = m_sides[j];
        lane[LaneNx * m_laneStride + j] = side.nx;
        lane[LaneNy * m_laneStride + j] = side.ny;
        lane[LaneP * m_laneStride + j] = side.p;
        lane[LaneT0 * m_laneStride + j] = side.t0;
        lane[LaneT1 * m_laneStride + j] = side.t1;
    }
}

void DiscPainter::addRimPixel(quint32 *pixel, float dx, float dy, const Outline &outline,
                              quint32 colour) const
{
    // The sides near this direction: the one of its sector and both neighbours.
    float turn = fastmath::atan2Fast(dy, dx);
    turn = turn < 0.0f ? turn + float(kTwoPi) : turn;
    addShare(pixel, coverageOfSides(int(turn * outline.sector), dx, dy, outline), outline,
             colour);
}

void DiscPainter::addShare(quint32 *pixel, float c, const Outline &outline, quint32 colour)
{
    c = std::min(std::max(c, 0.0f), outline.most);
    const quint32 alpha = quint32(c * 255.0f + 0.5f);
    if (alpha > 0)
        plus(*pixel, colour, alpha);
}

float DiscPainter::coverageOfSides(int guess, float dx, float dy, const Outline &outline) const
{
    // Where only one of the sides crosses the pixel, its share follows from the distance; where
    // more do (near a corner), the pixel is clipped by their lines.
    const Side *crossing[kMaxCrossing];
    float distance[kMaxCrossing];
    int crossings = 0;
    // A tiny circle's few sides may all cross one pixel.
    const int corners = outline.corners;
    const int from = corners <= kMaxCrossing ? 0 : guess - 1;
    const int to = corners <= kMaxCrossing ? corners - 1 : guess + 1;
    for (int j = from; j <= to; ++j) {
        const Side &side = m_sides[size_t(j + 1)];
        const float u = side.p - (dx * side.nx + dy * side.ny);
        const float h = side.h;
        if (u >= h)
            continue; // the whole pixel lies inside this side's line
        if (u <= -h)
            return 0.0f; // or wholly outside it, so outside the polygon
        // A line that crosses the pixel beyond its side's ends (along the side) cuts off
        // nothing the neighbouring sides' lines leave inside.
        const float along = dy * side.nx - dx * side.ny;
        if (along + h <= side.t0 || along - h >= side.t1)
            continue;
        crossing[crossings] = &side;
        distance[crossings] = u;
        ++crossings;
    }
    if (crossings == 0)
        return 1.0f;
    if (crossings == 1)
        return halfPlaneArea(distance[0], crossing[0]->a, crossing[0]->b);
    if (!outline.exactCorners) {
        // Near a corner of a large circle's outline, whose sides meet at a few degrees: the side
        // cutting off most, overstating the share by the thin wedge beyond the corner at most.
        float c = 1.0f;
        for (int k = 0; k < crossings; ++k)
            c = std::min(c, halfPlaneArea(distance[k], crossing[k]->a, crossing[k]->b));
        return c;
    }
    return clippedShare(crossing, distance, crossings);
}

float DiscPainter::clippedShare(const Side *const *crossing, const float *distance, int crossings)
{
    // Near a corner of a small circle's outline: the pixel clipped by the sides.
    float xs[4 + kMaxCrossing] = {-0.5f, 0.5f, 0.5f, -0.5f};
    float ys[4 + kMaxCrossing] = {-0.5f, -0.5f, 0.5f, 0.5f};
    int n = 4;
    for (int k = 0; k < crossings && n > 0; ++k)
        n = clipPolygon(xs, ys, n, crossing[k]->nx, crossing[k]->ny, distance[k]);
    return polygonArea(xs, ys, n);
}

#ifdef __SSE2__
void DiscPainter::addQueuedRim(const Outline &outline, quint32 colour)
{
    const size_t count = m_rimCount;
    m_rimCount = 0;
    if (count == 0)
        return;
    // Whole groups: the last one filled up with copies of the last pixel (the same word is
    // written to it again).
    const size_t group = m_wide ? 8 : 4;
    for (size_t k = count; k % group != 0; ++k)
        m_rim[k] = m_rim[count - 1];
    for (size_t i = 0; i < count; i += group) {
        alignas(32) float shares[8];
        if (m_wide)
            coveragesOfEight(&m_rim[i], outline, shares);
        else
            coveragesOf(&m_rim[i], outline, shares);
        addShares(&m_rim[i], shares, outline, colour);
        // A second four of nothing but copies would add to the last pixel once more.
        if (m_wide && i + 4 < count)
            addShares(&m_rim[i + 4], shares + 4, outline, colour);
    }
}

void DiscPainter::addShares(const RimPixel *rim, const float *shares, const Outline &outline,
                            quint32 colour)
{
    // As addShare for four pixels: the share clamped and rounded to a level, the pixel plus the
    // colour (saturated) mixed with the pixel by it; levels 255 and 0 give the sum and the pixel
    // themselves.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    __m128 c = _mm_max_ps(_mm_loadu_ps(shares), _mm_setzero_ps());
    c = _mm_min_ps(c, _mm_set1_ps(outline.most));
    const __m128i alpha
        = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i pixels = _mm_setr_epi32(int(*rim[0].pixel), int(*rim[1].pixel),
                                          int(*rim[2].pixel), int(*rim[3].pixel));
    const __m128i sums = _mm_adds_epu8(pixels, _mm_set1_epi32(int(colour)));
    const __m128i alpha16 = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i aLow = _mm_unpacklo_epi32(alpha16, alpha16);
    const __m128i aHigh = _mm_unpackhi_epi32(alpha16, alpha16);
    const __m128i low = qtblend::interpolate255Lanes(
        _mm_unpacklo_epi8(sums, zero), aLow, _mm_unpacklo_epi8(pixels, zero),
        _mm_sub_epi16(full, aLow));
    const __m128i high = qtblend::interpolate255Lanes(
        _mm_unpackhi_epi8(sums, zero), aHigh, _mm_unpackhi_epi8(pixels, zero),
        _mm_sub_epi16(full, aHigh));
    alignas(16) quint32 out[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(low, high));
    // The copies filling the last group write the same word to the same pixel.
    for (int k = 0; k < 4; ++k)
        *rim[k].pixel = out[k];
}

void DiscPainter::coveragesOf(const RimPixel *rim, const Outline &outline, float *shares) const
{
    // coverageOfSides for four pixels at once: the three sides around each pixel's sector in
    // three registers, the same operations on the same numbers lane by lane, so the same shares.
    const __m128 dx = _mm_setr_ps(rim[0].dx, rim[1].dx, rim[2].dx, rim[3].dx);
    const __m128 dy = _mm_setr_ps(rim[0].dy, rim[1].dy, rim[2].dy, rim[3].dy);
    alignas(16) int guess[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(guess),
                    _mm_cvttps_epi32(_mm_mul_ps(turnsOf(dy, dx), _mm_set1_ps(outline.sector))));
    const size_t stride = m_laneStride;
    const float *lanes = m_lanes.data();
    __m128 nx[3], ny[3], p[3], t0[3], t1[3];
    gatherSides(lanes + LaneNx * stride, guess, nx);
    gatherSides(lanes + LaneNy * stride, guess, ny);
    gatherSides(lanes + LaneP * stride, guess, p);
    gatherSides(lanes + LaneT0 * stride, guess, t0);
    gatherSides(lanes + LaneT1 * stride, guess, t1);

    const __m128 signBit = _mm_set1_ps(-0.0f);
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 outside = _mm_setzero_ps();
    __m128i crossings = _mm_setzero_si128();
    __m128 share = one;
    for (int k = 0; k < 3; ++k) {
        // The normal's larger and smaller |component| and what follows from them, with the
        // operations buildSides and halfPlaneArea use, so the same numbers.
        const __m128 absX = _mm_andnot_ps(signBit, nx[k]);
        const __m128 absY = _mm_andnot_ps(signBit, ny[k]);
        const __m128 a = _mm_max_ps(absX, absY);
        const __m128 b = _mm_min_ps(absX, absY);
        const __m128 h = _mm_mul_ps(_mm_set1_ps(0.5f), _mm_add_ps(a, b));
        const __m128 twoAB = _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.0f), a), b);
        const __m128 u
            = _mm_sub_ps(p[k], _mm_add_ps(_mm_mul_ps(dx, nx[k]), _mm_mul_ps(dy, ny[k])));
        const __m128 inside = _mm_cmpge_ps(u, h);
        const __m128 beyond = _mm_cmple_ps(u, _mm_xor_ps(h, signBit));
        const __m128 along = _mm_sub_ps(_mm_mul_ps(dy, nx[k]), _mm_mul_ps(dx, ny[k]));
        const __m128 pastEnds = _mm_or_ps(_mm_cmple_ps(_mm_add_ps(along, h), t0[k]),
                                          _mm_cmpge_ps(_mm_sub_ps(along, h), t1[k]));
        const __m128 crossing = _mm_andnot_ps(_mm_or_ps(_mm_or_ps(inside, beyond), pastEnds),
                                              _mm_castsi128_ps(_mm_set1_epi32(-1)));
        outside = _mm_or_ps(outside, beyond);
        crossings = _mm_sub_epi32(crossings, _mm_castps_si128(crossing));
        // The side cutting off most; sides that do not cross count as wholly inside.
        share = _mm_min_ps(share, select(crossing, halfPlaneAreas(u, h, a, b, twoAB), one));
    }
    // Any side the pixel lies wholly beyond leaves none of it inside.
    _mm_storeu_ps(shares, _mm_andnot_ps(outside, share));
    if (!outline.exactCorners)
        return;
    // Near a corner of a small circle's outline the pixel is clipped by the sides instead.
    alignas(16) int crossed[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(crossed), crossings);
    const int outsideMask = _mm_movemask_ps(outside);
    for (int k = 0; k < 4; ++k) {
        if (crossed[k] > 1 && !(outsideMask & (1 << k)))
            shares[k] = coverageOfSides(guess[k], rim[k].dx, rim[k].dy, outline);
    }
}

// coveragesOf for eight pixels: the same operations lane by lane in 256-bit registers, the
// sides fetched by gathers.
ILO_AVX2 void DiscPainter::coveragesOfEight(const RimPixel *rim, const Outline &outline,
                                            float *shares) const
{
    alignas(32) float dxs[8], dys[8];
    for (int k = 0; k < 8; ++k) {
        dxs[k] = rim[k].dx;
        dys[k] = rim[k].dy;
    }
    const __m256 dx = _mm256_load_ps(dxs);
    const __m256 dy = _mm256_load_ps(dys);
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);

    // fastmath::atan2Fast taken to 0 .. 2π, as turnsOf.
    __m256 turn = lanes::atan2Fast8(dy, dx);
    turn = _mm256_blendv_ps(turn, _mm256_add_ps(turn, _mm256_set1_ps(float(kTwoPi))),
                            _mm256_cmp_ps(turn, zero, _CMP_LT_OQ));
    const __m256i guess
        = _mm256_cvttps_epi32(_mm256_mul_ps(turn, _mm256_set1_ps(outline.sector)));

    const size_t stride = m_laneStride;
    const float *lanes = m_lanes.data();
    __m256 outside = zero;
    __m256i crossings = _mm256_setzero_si256();
    __m256 share = one;
    for (int k = 0; k < 3; ++k) {
        // Side guess - 1 + k of each pixel, stored at guess + k.
        const __m256i at = _mm256_add_epi32(guess, _mm256_set1_epi32(k));
        const __m256 nx = _mm256_i32gather_ps(lanes + LaneNx * stride, at, 4);
        const __m256 ny = _mm256_i32gather_ps(lanes + LaneNy * stride, at, 4);
        const __m256 p = _mm256_i32gather_ps(lanes + LaneP * stride, at, 4);
        const __m256 t0 = _mm256_i32gather_ps(lanes + LaneT0 * stride, at, 4);
        const __m256 t1 = _mm256_i32gather_ps(lanes + LaneT1 * stride, at, 4);
        const __m256 absX = _mm256_andnot_ps(signBit, nx);
        const __m256 absY = _mm256_andnot_ps(signBit, ny);
        const __m256 a = _mm256_max_ps(absX, absY);
        const __m256 b = _mm256_min_ps(absX, absY);
        const __m256 h = _mm256_mul_ps(_mm256_set1_ps(0.5f), _mm256_add_ps(a, b));
        const __m256 twoAB = _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), a), b);
        const __m256 u = _mm256_sub_ps(
            p, _mm256_add_ps(_mm256_mul_ps(dx, nx), _mm256_mul_ps(dy, ny)));
        const __m256 inside = _mm256_cmp_ps(u, h, _CMP_GE_OQ);
        const __m256 beyond = _mm256_cmp_ps(u, _mm256_xor_ps(h, signBit), _CMP_LE_OQ);
        const __m256 along = _mm256_sub_ps(_mm256_mul_ps(dy, nx), _mm256_mul_ps(dx, ny));
        const __m256 pastEnds
            = _mm256_or_ps(_mm256_cmp_ps(_mm256_add_ps(along, h), t0, _CMP_LE_OQ),
                           _mm256_cmp_ps(_mm256_sub_ps(along, h), t1, _CMP_GE_OQ));
        const __m256 crossing = _mm256_andnot_ps(
            _mm256_or_ps(_mm256_or_ps(inside, beyond), pastEnds),
            _mm256_castsi256_ps(_mm256_set1_epi32(-1)));
        outside = _mm256_or_ps(outside, beyond);
        crossings = _mm256_sub_epi32(crossings, _mm256_castps_si256(crossing));

        // halfPlaneAreas.
        const __m256 thin = _mm256_cmp_ps(b, _mm256_set1_ps(1e-4f), _CMP_LT_OQ);
        const __m256 low
            = _mm256_andnot_ps(thin, _mm256_cmp_ps(u, _mm256_sub_ps(b, h), _CMP_LT_OQ));
        const __m256 high = _mm256_andnot_ps(_mm256_or_ps(thin, low),
                                             _mm256_cmp_ps(u, _mm256_sub_ps(h, b), _CMP_GT_OQ));
        const __m256 below = _mm256_add_ps(u, h);
        const __m256 above = _mm256_sub_ps(h, u);
        const __m256 middle = _mm256_sub_ps(below, _mm256_mul_ps(_mm256_set1_ps(0.5f), b));
        __m256 numerator = _mm256_blendv_ps(middle, u, thin);
        numerator = _mm256_blendv_ps(numerator, _mm256_mul_ps(below, below), low);
        numerator = _mm256_blendv_ps(numerator, _mm256_mul_ps(above, above), high);
        const __m256 q = _mm256_div_ps(numerator,
                                       _mm256_blendv_ps(a, twoAB, _mm256_or_ps(low, high)));
        __m256 side = _mm256_blendv_ps(q, _mm256_add_ps(q, _mm256_set1_ps(0.5f)), thin);
        side = _mm256_blendv_ps(side, _mm256_sub_ps(one, q), high);
        share = _mm256_min_ps(share, _mm256_blendv_ps(one, side, crossing));
    }
    _mm256_storeu_ps(shares, _mm256_andnot_ps(outside, share));
    if (!outline.exactCorners)
        return;
    alignas(32) int crossed[8];
    alignas(32) int guesses[8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(crossed), crossings);
    _mm256_store_si256(reinterpret_cast<__m256i *>(guesses), guess);
    const int outsideMask = _mm256_movemask_ps(outside);
    for (int k = 0; k < 8; ++k) {
        if (crossed[k] > 1 && !(outsideMask & (1 << k)))
            shares[k] = coverageOfSides(guesses[k], rim[k].dx, rim[k].dy, outline);
    }
}
#endif

} // namespace ilo
