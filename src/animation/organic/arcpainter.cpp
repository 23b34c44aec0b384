#include "arcpainter.h"

#include "animation/cubicflatten.h"
#include "animation/fastmath.h"
#include "animation/qtblend.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <tuple>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ilo::organic {

namespace {

using qtblend::byteMul;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTableStep = kPi / 360.0; // half a degree between tabulated edge radii

// The share of a unit pixel, centred on the origin, where n · q <= u, for a unit normal n whose
// larger component (absolute) is `a` and smaller `b`: the pixel's extent along n is a box of
// width a convolved with one of width b. Selects only, so rows run several pixels at a time.
inline float halfPlaneArea(float u, float a, float b, float inverseA, float inverseTwoAB)
{
    const float h = 0.5f * (a + b);
    const float v = std::min(std::max(u, -h), h);
    const float low = (v + h) * (v + h) * inverseTwoAB;
    const float high = 1.0f - (h - v) * (h - v) * inverseTwoAB;
    const float middle = (v + h - 0.5f * b) * inverseA;
    const float area = v < b - h ? low : (v > h - b ? high : middle);
    return std::min(std::max(area, 0.0f), 1.0f);
}

inline float halfPlaneArea(float u, float a, float b)
{
    return halfPlaneArea(u, a, b, 1.0f / a, 1.0f / std::max(2.0f * a * b, 1e-12f));
}

// Share of the pixel at offset (x, y) from the centre of a disc of `radius` (a round cap), 0
// beyond the disc's reach.
inline float discArea(float x, float y, float radius)
{
    const float d2 = x * x + y * y;
    const float d = std::sqrt(std::max(d2, 1e-12f));
    const float ax = std::abs(x) / d;
    const float ay = std::abs(y) / d;
    const bool centre = d2 < 1e-12f;
    const float a = centre ? 1.0f : std::max(ax, ay);
    const float b = centre ? 0.0f : std::min(ax, ay);
    return halfPlaneArea(radius - d, a, b);
}

#ifdef __SSE2__
inline __m128 select4(__m128 mask, __m128 yes, __m128 no)
{
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// halfPlaneArea for four pixels.
inline __m128 halfPlaneArea4(__m128 u, __m128 a, __m128 b, __m128 inverseA, __m128 inverseTwoAB)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 halfs = _mm_set1_ps(0.5f);
    const __m128 h = _mm_mul_ps(halfs, _mm_add_ps(a, b));
    const __m128 v = _mm_min_ps(_mm_max_ps(u, _mm_sub_ps(zero, h)), h);
    const __m128 vh = _mm_add_ps(v, h);
    const __m128 hv = _mm_sub_ps(h, v);
    const __m128 low = _mm_mul_ps(_mm_mul_ps(vh, vh), inverseTwoAB);
    const __m128 high = _mm_sub_ps(one, _mm_mul_ps(_mm_mul_ps(hv, hv), inverseTwoAB));
    const __m128 middle = _mm_mul_ps(_mm_sub_ps(vh, _mm_mul_ps(halfs, b)), inverseA);
    const __m128 area = select4(_mm_cmplt_ps(v, _mm_sub_ps(b, h)), low,
                                select4(_mm_cmpgt_ps(v, _mm_sub_ps(h, b)), high, middle));
    return _mm_min_ps(_mm_max_ps(area, zero), one);
}

// The coverage factors' inverses as halfPlaneArea's three-argument form works them out.
inline __m128 inverseTwoAB4(__m128 a, __m128 b)
{
    return _mm_div_ps(_mm_set1_ps(1.0f),
                      _mm_max_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.0f), a), b),
                                 _mm_set1_ps(1e-12f)));
}

// discArea for four pixels.
inline __m128 discArea4(__m128 x, __m128 y, float radius)
{
    const __m128 tiny = _mm_set1_ps(1e-12f);
    const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 d2 = _mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y));
    const __m128 d = _mm_sqrt_ps(_mm_max_ps(d2, tiny));
    const __m128 ax = _mm_div_ps(_mm_and_ps(x, signless), d);
    const __m128 ay = _mm_div_ps(_mm_and_ps(y, signless), d);
    const __m128 centre = _mm_cmplt_ps(d2, tiny);
    const __m128 a = select4(centre, _mm_set1_ps(1.0f), _mm_max_ps(ax, ay));
    const __m128 b = select4(centre, _mm_setzero_ps(), _mm_min_ps(ax, ay));
    return halfPlaneArea4(_mm_sub_ps(_mm_set1_ps(radius), d), a, b,
                          _mm_div_ps(_mm_set1_ps(1.0f), a), inverseTwoAB4(a, b));
}
#endif

// Points and cubics in a frame centred on the arc, y pointing up.

struct Pt {
    double x = 0.0, y = 0.0;
};

} // namespace

// What a row needs of one stroke, worked out once per frame.
struct ArcPainter::Prepared {
    float cx, cy, hw;
    float start, span;               // radians
    float low;                       // relative angles are taken in [low, low + 2 pi)
    float innerMost, outerMost;      // extreme radii of the edges
    float full0, full1;              // squared radii between which a pixel is wholly inside
    float u0x, u0y, u1x, u1y;        // start and end directions, y pointing up
    bool wide;                       // span above half a turn
    float tableScale;                // table entries per radian
    int tableLast;
    std::vector<float> inner, outer; // edge radii by relative angle
    float e0x, e0y, e1x, e1y;        // cap centres on screen
    int left, right, top, bottom;    // pixels within reach of the stroke
    quint32 colour;
};

namespace {

using Prepared = ArcPainter::Prepared;

// The radii where rays at the table's angles cross the edge through `points` (relative angle,
// radius), sorted by angle.
void tabulate(std::vector<std::pair<double, Pt>> &points, const Prepared &p,
              std::vector<float> &table, float fallback)
{
    table.assign(size_t(p.tableLast) + 1, fallback);
    std::sort(points.begin(), points.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    if (points.size() < 2)
        return;
    size_t j = 0;
    // The rays' directions turn by one table step at a time.
    const double step = 1.0 / double(p.tableScale);
    const double stepCos = std::cos(step), stepSin = std::sin(step);
    double c = std::cos(double(p.start)), s = std::sin(double(p.start));
    for (int k = 0; k <= p.tableLast; ++k, std::tie(c, s) = std::pair{c * stepCos - s * stepSin,
                                                                       s * stepCos + c * stepSin}) {
        const double a = std::min(double(p.span), k / double(p.tableScale));
        // Before the first point and past the last the edge keeps their radius (a chord
        // carried on would leave the circle).
        if (a <= points.front().first || a >= points.back().first) {
            const Pt &end = a <= points.front().first ? points.front().second
                                                      : points.back().second;
            table[size_t(k)] = float(std::sqrt(end.x * end.x + end.y * end.y));
            continue;
        }
        while (j + 2 < points.size() && points[j + 1].first < a)
            ++j;
        const Pt &A = points[j].second;
        const Pt &B = points[j + 1].second;
        // A + u (B - A) on the ray: its cross product with the ray's direction is zero.
        const double crossA = c * A.y - s * A.x;
        const double crossB = c * B.y - s * B.x;
        const double denominator = crossA - crossB;
        const double u = std::abs(denominator) > 1e-12 ? crossA / denominator : 0.0;
        const double x = A.x + u * (B.x - A.x), y = A.y + u * (B.y - A.y);
        table[size_t(k)] = float(std::sqrt(x * x + y * y));
    }
}

Prepared prepare(const ArcStroke &s, int width)
{
    const double radius = s.rect.width() / 2.0;
    const double halfWidth = s.width / 2.0;
    const double centreX = s.rect.center().x();
    const double centreY = s.rect.center().y();
    Prepared p;
    p.cx = float(centreX);
    p.cy = float(centreY);
    p.hw = float(halfWidth);
    const double start = s.startDegrees * kPi / 180.0;
    const double span = s.spanDegrees * kPi / 180.0;
    p.start = float(start - 2.0 * kPi * std::floor(start / (2.0 * kPi)));
    p.span = float(span);
    p.low = -0.5f * float(2.0 * kPi - span);
    p.colour = s.premultiplied;
    p.tableLast = std::max(2, int(std::ceil(span / kTableStep)));
    p.tableScale = float(p.tableLast / span);

    // The outline as QPainter strokes it, around the centre, y pointing up.
    QPainterPath arc;
    const QRectF square(-radius, -radius, 2.0 * radius, 2.0 * radius);
    const bool whole = s.spanDegrees == 360.0;
    if (whole) {
        // A closed circle as QPainter::drawEllipse outlines it: no ends, so no caps.
        arc.addEllipse(square);
    } else {
        arc.arcMoveTo(square, s.startDegrees);
        arc.arcTo(square, s.startDegrees, s.spanDegrees);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(s.width);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath outline = stroker.createStroke(arc);
    std::vector<QPointF> flat;
    QPointF last;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isCurveTo() && i + 2 < outline.elementCount()) {
            const QPainterPath::Element c2 = outline.elementAt(i + 1);
            const QPainterPath::Element end = outline.elementAt(i + 2);
            flattenCubic(last, {e.x, -e.y}, {c2.x, -c2.y}, {end.x, -end.y}, 1.0, flat,
                         CubicMidpoint::Step);
            last = {end.x, -end.y};
            i += 2;
        } else {
            last = {e.x, -e.y};
            flat.push_back(last);
        }
    }
    // Edge points by side, at angles within the arc (the caps lie beyond its ends).
    std::vector<std::pair<double, Pt>> innerPoints, outerPoints;
    const double slack = 1e-6;
    for (const QPointF &corner : flat) {
        const Pt point{corner.x(), corner.y()};
        double a = std::atan2(point.y, point.x) - start;
        a -= 2.0 * kPi * std::floor((a - p.low) / (2.0 * kPi));
        if (a < -slack || a > span + slack)
            continue;
        const double rho = std::sqrt(point.x * point.x + point.y * point.y);
        (rho > radius ? outerPoints : innerPoints).push_back({a, point});
    }
    if (whole) {
        // Around a closed circle each edge runs on past a turn: the points nearest either end
        // of the table once more, a turn away, so that its ends interpolate across the seam.
        for (auto *points : {&innerPoints, &outerPoints}) {
            if (points->empty())
                continue;
            const auto [lowest, highest] = std::minmax_element(
                points->begin(), points->end(),
                [](const auto &x, const auto &y) { return x.first < y.first; });
            const std::pair<double, Pt> before{highest->first - 2.0 * kPi, highest->second};
            const std::pair<double, Pt> after{lowest->first + 2.0 * kPi, lowest->second};
            points->push_back(before);
            points->push_back(after);
        }
    }
    tabulate(outerPoints, p, p.outer, float(radius + halfWidth));
    tabulate(innerPoints, p, p.inner, float(std::max(0.0, radius - halfWidth)));
    p.innerMost = *std::min_element(p.inner.begin(), p.inner.end());
    p.outerMost = *std::max_element(p.outer.begin(), p.outer.end());
    // A pixel whose centre is 0.75 inside both edges is covered whole.
    const float fullFrom = *std::max_element(p.inner.begin(), p.inner.end()) + 0.75f;
    const float fullTo = *std::min_element(p.outer.begin(), p.outer.end()) - 0.75f;
    p.full0 = fullFrom * fullFrom;
    p.full1 = fullTo > fullFrom ? fullTo * fullTo : -1.0f;
    p.u0x = float(std::cos(start));
    p.u0y = float(std::sin(start));
    p.u1x = float(std::cos(start + span));
    p.u1y = float(std::sin(start + span));
    p.wide = span > kPi;

    const QPointF e0 = arc.elementCount() > 0 ? QPointF(arc.elementAt(0)) : QPointF();
    const QPointF e1 = arc.currentPosition();
    p.e0x = float(centreX + e0.x());
    p.e0y = float(centreY + e0.y());
    p.e1x = float(centreX + e1.x());
    p.e1y = float(centreY + e1.y());

    // Bounding box: the caps and the axis points the arc passes.
    double x0 = std::min(p.e0x, p.e1x), x1 = std::max(p.e0x, p.e1x);
    double y0 = std::min(p.e0y, p.e1y), y1 = std::max(p.e0y, p.e1y);
    const auto passes = [start, span](double angle) {
        double a = angle - start;
        a -= 2.0 * kPi * std::floor(a / (2.0 * kPi));
        return a <= span;
    };
    const double middle = p.outerMost - halfWidth;
    if (passes(0.0))
        x1 = centreX + middle;
    if (passes(kPi))
        x0 = centreX - middle;
    if (passes(0.5 * kPi))
        y0 = centreY - middle;
    if (passes(1.5 * kPi))
        y1 = centreY + middle;
    const double reach = halfWidth + 2.0;
    // Pixel x has its centre at x + 0.5.
    p.left = int(std::max(0.0, std::floor(x0 - reach)));
    p.right = int(std::min(double(width - 1), std::ceil(x1 + reach)));
    p.top = int(std::max(-1.0, std::floor(y0 - reach)));
    p.bottom = int(std::min(1.0e9, std::ceil(y1 + reach)));
    if (whole) {
        // The caps' centres far beyond any picture, out of every pixel's reach.
        p.e0x = p.e1x = p.e0y = p.e1y = -1.0e7f;
    }
    return p;
}

// Whether the direction (px, -py) from the centre (y up) lies within the arc's angles: the
// start direction turns towards it and it towards the end direction.
inline bool withinArc(const Prepared &p, float px, float py)
{
    const bool afterStart = p.u0x * -py - p.u0y * px >= 0.0f;
    const bool beforeEnd = px * p.u1y + py * p.u1x >= 0.0f;
    return (afterStart & beforeEnd) | (p.wide & (afterStart | beforeEnd));
}

inline void blend(const Prepared &p, float cover, quint32 &pixel)
{
    const int c = int(std::clamp(cover, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (c == 0)
        return;
    const quint32 source = c == 255 ? p.colour : byteMul(p.colour, quint32(c));
    pixel = source + byteMul(pixel, 255u - qAlpha(source));
}

// The round caps' share of pixel x of row y.
inline float capCover(const Prepared &p, int x, int y)
{
    const float sx = float(x) + 0.5f;
    const float sy = float(y) + 0.5f;
    return std::max(discArea(sx - p.e0x, sy - p.e0y, p.hw), discArea(sx - p.e1x, sy - p.e1y, p.hw));
}

// The stroke's share of the `count` (at most 64) pixels of a row from column x0, worked out in
// full, into `cover`. Three loops: only the middle one (the edge tables) runs a pixel at a time;
// the others run several pixels at a time.
void coverRun(const Prepared &p, int x0, int count, float py, float *cover)
{
    constexpr int kMost = 64;
    float rho[kMost], t[kMost], big[kMost], small[kMost], in[kMost], out[kMost];
    int index[kMost];
    float within[kMost]; // 1 within the arc's angles, else 0
    const float twoPi = float(2.0 * kPi);
    const float start = p.start, low = p.low, span = p.span, scale = p.tableScale;
    const int last = p.tableLast - 1;
    const float cx = p.cx;
    for (int k = 0; k < count; ++k) {
        const float px = float(x0 + k) + 0.5f - cx;
        const float r = std::sqrt(std::max(px * px + py * py, 1e-12f));
        float a = fastmath::atan2Fast(-py, px) - start;
        a = a < low ? a + twoPi : a;
        a = a < low ? a + twoPi : a;
        a = std::min(std::max(a, 0.0f), span);
        const float f = a * scale;
        const int i = std::min(int(f), last);
        index[k] = i;
        t[k] = f - float(i);
        rho[k] = r;
        const float ax = std::abs(px) / r;
        const float ay = std::abs(py) / r;
        big[k] = std::max(ax, ay);
        small[k] = std::min(ax, ay);
        within[k] = withinArc(p, px, py) ? 1.0f : 0.0f;
    }
    const float *const inner = p.inner.data();
    const float *const outer = p.outer.data();
    for (int k = 0; k < count; ++k) {
        const int i = index[k];
        in[k] = inner[i] + (inner[i + 1] - inner[i]) * t[k];
        out[k] = outer[i] + (outer[i + 1] - outer[i]) * t[k];
    }
    int k = 0;
#ifdef __SSE2__
    // halfPlaneArea's selects, four pixels at a time.
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 halfs = _mm_set1_ps(0.5f);
    const __m128 two = _mm_set1_ps(2.0f);
    const __m128 tiny = _mm_set1_ps(1e-12f);
    const auto select = [](__m128 mask, __m128 yes, __m128 no) {
        return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
    };
    for (; k + 4 <= count; k += 4) {
        const __m128 a = _mm_loadu_ps(big + k);
        const __m128 b = _mm_loadu_ps(small + k);
        const __m128 r = _mm_loadu_ps(rho + k);
        const __m128 inverseA = _mm_div_ps(one, a);
        const __m128 inverseTwoAB = _mm_div_ps(one, _mm_max_ps(_mm_mul_ps(_mm_mul_ps(two, a), b),
                                                               tiny));
        const __m128 h = _mm_mul_ps(halfs, _mm_add_ps(a, b));
        const __m128 minusH = _mm_sub_ps(zero, h);
        const __m128 bMinusH = _mm_sub_ps(b, h);
        const __m128 hMinusB = _mm_sub_ps(h, b);
        const __m128 halfB = _mm_mul_ps(halfs, b);
        const auto area = [&](__m128 u) {
            const __m128 v = _mm_min_ps(_mm_max_ps(u, minusH), h);
            const __m128 vh = _mm_add_ps(v, h);
            const __m128 hv = _mm_sub_ps(h, v);
            const __m128 lowArea = _mm_mul_ps(_mm_mul_ps(vh, vh), inverseTwoAB);
            const __m128 highArea = _mm_sub_ps(one, _mm_mul_ps(_mm_mul_ps(hv, hv), inverseTwoAB));
            const __m128 middle = _mm_mul_ps(_mm_sub_ps(vh, halfB), inverseA);
            const __m128 chosen = select(_mm_cmplt_ps(v, bMinusH), lowArea,
                                         select(_mm_cmpgt_ps(v, hMinusB), highArea, middle));
            return _mm_min_ps(_mm_max_ps(chosen, zero), one);
        };
        const __m128 band = _mm_sub_ps(
            _mm_add_ps(area(_mm_sub_ps(_mm_loadu_ps(out + k), r)),
                       area(_mm_sub_ps(r, _mm_loadu_ps(in + k)))),
            one);
        _mm_storeu_ps(cover + k,
                      select(_mm_cmpgt_ps(_mm_loadu_ps(within + k), zero), band, zero));
    }
#endif
    for (; k < count; ++k) {
        const float inverseBig = 1.0f / big[k];
        const float inverseTwoAB = 1.0f / std::max(2.0f * big[k] * small[k], 1e-12f);
        const float band = halfPlaneArea(out[k] - rho[k], big[k], small[k], inverseBig,
                                         inverseTwoAB)
            + halfPlaneArea(rho[k] - in[k], big[k], small[k], inverseBig, inverseTwoAB) - 1.0f;
        cover[k] = within[k] > 0.0f ? band : 0.0f;
    }
}

// blend for `count` pixels from `line` with the coverages `cover`.
void blendRun(const Prepared &p, const float *cover, int count, quint32 *line)
{
    int k = 0;
#ifdef __SSE2__
    // Four pixels at a time, each channel in a 16-bit lane: Qt's x × a / 255 rounding, which
    // leaves a pixel of no coverage as it was and takes the whole colour at full coverage.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i all = _mm_set1_epi32(255);
    const __m128i colours = _mm_set1_epi32(int(p.colour));
    const __m128i colourLo = _mm_unpacklo_epi8(colours, zero);
    const __m128 zeros = _mm_setzero_ps();
    const __m128 ones = _mm_set1_ps(1.0f);
    const __m128 scale = _mm_set1_ps(255.0f);
    const __m128 halfs = _mm_set1_ps(0.5f);
    // Each pixel's factor (below 256) in the four lanes of its channels: pixels 0, 1 and 2, 3.
    const auto spread = [](__m128i factors, __m128i &lo, __m128i &hi) {
        const __m128i words = _mm_packs_epi32(factors, factors);
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        lo = _mm_unpacklo_epi32(pairs, pairs);
        hi = _mm_unpackhi_epi32(pairs, pairs);
    };
    const auto multiply = [half](__m128i channels, __m128i factors) {
        const __m128i t = _mm_mullo_epi16(channels, factors);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    for (; k + 4 <= count; k += 4) {
        const __m128 c = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(cover + k), zeros), ones);
        const __m128i levels = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, scale), halfs));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(levels, _mm_setzero_si128())) == 0xffff)
            continue;
        __m128i lo, hi;
        spread(levels, lo, hi);
        const __m128i source = _mm_packus_epi16(multiply(colourLo, lo), multiply(colourLo, hi));
        spread(_mm_sub_epi32(all, _mm_srli_epi32(source, 24)), lo, hi);
        auto *pixels = reinterpret_cast<__m128i *>(line + k);
        const __m128i d = _mm_loadu_si128(pixels);
        const __m128i kept = _mm_packus_epi16(multiply(_mm_unpacklo_epi8(d, zero), lo),
                                              multiply(_mm_unpackhi_epi8(d, zero), hi));
        _mm_storeu_si128(pixels, _mm_add_epi32(source, kept));
    }
#endif
    for (; k < count; ++k)
        blend(p, cover[k], line[k]);
}

// Columns [x0, x1] of row y near the stroke's edges or outside its angles.
void edgeRun(const Prepared &p, int x0, int x1, int y, float py, quint32 *line,
             const int (&arcColumns)[2][2])
{
    constexpr int kChunk = 64;
    float cover[kChunk];
    for (int first = x0; first <= x1; first += kChunk) {
        const int n = std::min(kChunk, x1 - first + 1);
        // The band's share of the pixels that may be within the arc's angles (selects only,
        // several pixels at a time), then the caps' for the few pixels within their reach.
        std::fill(cover, cover + n, 0.0f);
        for (const auto &columns : arcColumns) {
            const int from = std::max(first, columns[0]);
            const int to = std::min(first + n - 1, columns[1]);
            if (from <= to)
                coverRun(p, from, to - from + 1, py, cover + (from - first));
        }
        const float sy = float(y) + 0.5f;
        const float reach = p.hw + 1.0f;
        for (const auto &[ex, ey] : {std::pair{p.e0x, p.e0y}, std::pair{p.e1x, p.e1y}}) {
            if (std::abs(sy - ey) > reach)
                continue;
            const int from = std::max(first, int(std::floor(ex - reach)));
            const int to = std::min(first + n - 1, int(std::ceil(ex + reach)));
            // Each cap's own disc: beyond its reach the other's share is nothing.
            int x = from;
#ifdef __SSE2__
            const __m128 dy = _mm_set1_ps(sy - ey);
            const __m128 steps = _mm_set_ps(3.5f, 2.5f, 1.5f, 0.5f);
            for (; x + 3 <= to; x += 4) {
                const __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_set1_ps(float(x)), steps),
                                             _mm_set1_ps(ex));
                float *const c = cover + (x - first);
                _mm_storeu_ps(c, _mm_max_ps(_mm_loadu_ps(c), discArea4(dx, dy, p.hw)));
            }
#endif
            for (; x <= to; ++x) {
                const float disc = discArea(float(x) + 0.5f - ex, sy - ey, p.hw);
                cover[x - first] = std::max(cover[x - first], disc);
            }
        }
        blendRun(p, cover, n, line + first);
    }
}

// Columns [x0, x1] of row y lie wholly inside the ring between the edges: within the arc's
// angles they take the whole colour (a loop the compiler runs several pixels at a time), outside
// them only the caps can reach.
void interiorRun(const Prepared &p, int x0, int x1, int y, float py, quint32 *line,
                 const int (&arcColumns)[2][2])
{
    const quint32 colour = p.colour;
    const quint32 keep = 255u - qAlpha(colour);
    const float u0x = p.u0x, u0y = p.u0y, u1x = p.u1x, u1y = p.u1y, cx = p.cx;
    const bool wide = p.wide;
    for (const auto &columns : arcColumns) {
        const int from = std::max(x0, columns[0]);
        const int to = std::min(x1, columns[1]);
        int x = from;
#ifdef __SSE2__
        // Four pixels at a time, each channel in a 16-bit lane: Qt's x × a / 255 rounding.
        const __m128i zero = _mm_setzero_si128();
        const __m128i keep16 = _mm_set1_epi16(short(keep));
        const __m128i half = _mm_set1_epi16(0x80);
        const __m128i colours = _mm_set1_epi32(int(colour));
        const __m128 startTurn = _mm_set1_ps(u0x * -py);
        const __m128 endTurn = _mm_set1_ps(py * u1x);
        const __m128 minusU0y = _mm_set1_ps(-u0y);
        const __m128 u1ys = _mm_set1_ps(u1y);
        const __m128 zeros = _mm_setzero_ps();
        const __m128 wides = _mm_castsi128_ps(_mm_set1_epi32(wide ? -1 : 0));
        const __m128 steps = _mm_set_ps(3.0f, 2.0f, 1.0f, 0.0f);
        for (; x + 3 <= to; x += 4) {
            const __m128 px = _mm_add_ps(_mm_set1_ps(float(x) + 0.5f - cx), steps);
            const __m128 afterStart = _mm_cmpge_ps(
                _mm_add_ps(startTurn, _mm_mul_ps(minusU0y, px)), zeros);
            const __m128 beforeEnd = _mm_cmpge_ps(_mm_add_ps(_mm_mul_ps(px, u1ys), endTurn),
                                                  zeros);
            const __m128 within = _mm_or_ps(_mm_and_ps(afterStart, beforeEnd),
                                            _mm_and_ps(wides, _mm_or_ps(afterStart, beforeEnd)));
            const __m128i mask = _mm_castps_si128(within);
            auto *pixels = reinterpret_cast<__m128i *>(line + x);
            const __m128i d = _mm_loadu_si128(pixels);
            __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep16);
            __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep16);
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half), 8);
            const __m128i blended = _mm_add_epi32(colours, _mm_packus_epi16(lo, hi));
            _mm_storeu_si128(pixels, _mm_or_si128(_mm_and_si128(mask, blended),
                                                  _mm_andnot_si128(mask, d)));
        }
#endif
        for (; x <= to; ++x) {
            const float px = float(x) + 0.5f - cx;
            const bool afterStart = u0x * -py - u0y * px >= 0.0f;
            const bool beforeEnd = px * u1y + py * u1x >= 0.0f;
            const bool within = (afterStart & beforeEnd) | (wide & (afterStart | beforeEnd));
            const quint32 blended = colour + byteMul(line[x], keep);
            line[x] = within ? blended : line[x];
        }
    }
    const float reach = p.hw + 1.0f;
    int from[2] = {int(std::floor(p.e0x - reach)), int(std::floor(p.e1x - reach))};
    int to[2] = {int(std::ceil(p.e0x + reach)), int(std::ceil(p.e1x + reach))};
    const float sy = float(y) + 0.5f;
    if (std::abs(sy - p.e0y) > reach)
        to[0] = from[0] - 1;
    if (std::abs(sy - p.e1y) > reach)
        to[1] = from[1] - 1;
    if (to[0] >= from[0] && to[1] >= from[1] && from[1] <= to[0] && from[0] <= to[1]) {
        from[0] = std::min(from[0], from[1]);
        to[0] = std::max(to[0], to[1]);
        to[1] = from[1] - 1;
    }
    constexpr int kChunk = 64;
    float cover[kChunk];
    for (int k = 0; k < 2; ++k) {
        const int last = std::min(x1, to[k]);
        for (int first = std::max(x0, from[k]); first <= last; first += kChunk) {
            const int n = std::min(kChunk, last - first + 1);
            int i = 0;
#ifdef __SSE2__
            // The caps' share outside the arc's angles, four pixels at a time (as below).
            const __m128 steps = _mm_set_ps(3.5f, 2.5f, 1.5f, 0.5f);
            const __m128 zeros = _mm_setzero_ps();
            const __m128 startTurn = _mm_set1_ps(p.u0x * -py);
            const __m128 endTurn = _mm_set1_ps(py * p.u1x);
            const __m128 dy0 = _mm_set1_ps(sy - p.e0y);
            const __m128 dy1 = _mm_set1_ps(sy - p.e1y);
            for (; i + 4 <= n; i += 4) {
                const __m128 sx = _mm_add_ps(_mm_set1_ps(float(first + i)), steps);
                const __m128 px = _mm_sub_ps(sx, _mm_set1_ps(p.cx));
                const __m128 afterStart = _mm_cmpge_ps(
                    _mm_sub_ps(startTurn, _mm_mul_ps(_mm_set1_ps(p.u0y), px)), zeros);
                const __m128 beforeEnd = _mm_cmpge_ps(
                    _mm_add_ps(_mm_mul_ps(px, _mm_set1_ps(p.u1y)), endTurn), zeros);
                const __m128 wide = _mm_castsi128_ps(_mm_set1_epi32(p.wide ? -1 : 0));
                const __m128 within = _mm_or_ps(_mm_and_ps(afterStart, beforeEnd),
                                                _mm_and_ps(wide, _mm_or_ps(afterStart, beforeEnd)));
                const __m128 caps =
                    _mm_max_ps(discArea4(_mm_sub_ps(sx, _mm_set1_ps(p.e0x)), dy0, p.hw),
                               discArea4(_mm_sub_ps(sx, _mm_set1_ps(p.e1x)), dy1, p.hw));
                _mm_storeu_ps(cover + i, _mm_andnot_ps(within, caps));
            }
#endif
            for (; i < n; ++i) {
                const int x = first + i;
                cover[i] = withinArc(p, float(x) + 0.5f - p.cx, py) ? 0.0f : capCover(p, x, y);
            }
            blendRun(p, cover, n, line + first);
        }
    }
}

void paintRow(const Prepared &p, int y, quint32 *line)
{
    const float py = float(y) + 0.5f - p.cy;
    const float outer = p.outerMost + 0.75f;
    if (std::abs(py) > outer)
        return;
    const float py2 = py * py;
    const float xo = std::sqrt(outer * outer - py2);
    const float innerEdge = p.innerMost - 0.75f;
    const float xi = innerEdge > std::abs(py) ? std::sqrt(innerEdge * innerEdge - py2) : 0.0f;
    // The row's runs inside the ring around the circle (one when the ring has no hole there).
    const int count = xi > 0.0f ? 2 : 1;
    const float runs[2][2] = {{p.cx - xo, count == 2 ? p.cx - xi : p.cx + xo},
                              {p.cx + xi, p.cx + xo}};
    // Columns wholly inside both edges: |px| between a and b, on either side of the centre.
    int inside[2][2] = {{0, -1}, {0, -1}};
    if (p.full1 > py2) {
        const float a = std::sqrt(std::max(0.0f, p.full0 - py2));
        const float b = std::sqrt(p.full1 - py2);
        inside[0][0] = int(std::ceil(p.cx - b - 0.5f));
        inside[0][1] = int(std::floor(p.cx - a - 0.5f));
        inside[1][0] = int(std::ceil(p.cx + a - 0.5f));
        inside[1][1] = int(std::floor(p.cx + b - 0.5f));
        if (inside[1][0] <= inside[0][1] + 1) { // no gap around the centre: one run
            inside[0][1] = inside[1][1];
            inside[1][1] = inside[1][0] - 1;
        }
    }
    // The row meets each of the rays through the arc's ends at most once; between those
    // points a pixel is wholly within the arc's angles or wholly outside. Columns that may be
    // within (a pixel of margin each side), as up to two disjoint ranges.
    float cuts[2];
    int cutCount = 0;
    for (const auto &[ux, uy] : {std::pair{p.u0x, p.u0y}, std::pair{p.u1x, p.u1y}}) {
        if (uy != 0.0f && py / -uy > 0.0f)
            cuts[cutCount++] = py / -uy * ux;
    }
    if (cutCount == 2 && cuts[0] > cuts[1])
        std::swap(cuts[0], cuts[1]);
    const float far = 4.0f * (p.outerMost + 2.0f);
    float bounds[4] = {-far, -far, far, far};
    int boundCount = 2;
    if (cutCount >= 1) {
        bounds[1] = cuts[0];
        bounds[2] = cutCount == 2 ? cuts[1] : far;
        boundCount = cutCount == 2 ? 4 : 3;
        bounds[boundCount - 1] = far;
    } else {
        bounds[1] = far;
    }
    int arcColumns[2][2] = {{0, -1}, {0, -1}};
    int rangeCount = 0;
    for (int k = 0; k + 1 < boundCount; ++k) {
        const float lo = bounds[k], hi = bounds[k + 1];
        if (!(hi > lo) || !withinArc(p, 0.5f * (lo + hi), py))
            continue;
        const int from = int(std::floor(p.cx + std::max(lo, -far) - 0.5f)) - 1;
        const int to = int(std::ceil(p.cx + std::min(hi, far) - 0.5f)) + 1;
        if (rangeCount > 0 && from <= arcColumns[rangeCount - 1][1] + 1) {
            arcColumns[rangeCount - 1][1] = std::max(arcColumns[rangeCount - 1][1], to);
        } else if (rangeCount < 2) {
            arcColumns[rangeCount][0] = from;
            arcColumns[rangeCount][1] = to;
            ++rangeCount;
        }
    }
    for (int k = 0; k < count; ++k) {
        const int c0 = std::max(p.left, int(std::floor(runs[k][0] - 0.5f)));
        const int c1 = std::min(p.right, int(std::ceil(runs[k][1] - 0.5f)));
        int x = c0;
        for (const auto &span : inside) {
            const int i0 = std::max(span[0], x);
            const int i1 = std::min(span[1], c1);
            if (i0 > i1)
                continue;
            edgeRun(p, x, i0 - 1, y, py, line, arcColumns);
            interiorRun(p, i0, i1, y, py, line, arcColumns);
            x = i1 + 1;
        }
        edgeRun(p, x, c1, y, py, line, arcColumns);
    }
}

} // namespace

bool ArcPainter::accepts(const ArcStroke &s)
{
    const double radius = s.rect.width() / 2.0;
    return std::isfinite(radius) && radius > 0.0 && radius < 1e6
        && qFuzzyCompare(s.rect.width(), s.rect.height()) && std::isfinite(s.rect.x())
        && std::isfinite(s.rect.y()) && std::abs(s.rect.x()) < 1e6 && std::abs(s.rect.y()) < 1e6
        && std::isfinite(s.width) && s.width > 1.0 && s.width < 1.8 * radius
        && std::isfinite(s.startDegrees) && std::abs(s.startDegrees) < 1e8
        && s.spanDegrees > 0.0 && s.spanDegrees <= 360.0;
}

ArcPainter::ArcPainter(const std::vector<ArcStroke> &strokes, int width)
    : m_width(width)
{
    if (width <= 0)
        return;
    m_strokes.reserve(strokes.size());
    for (const ArcStroke &s : strokes) {
        if (s.premultiplied == 0 || !accepts(s))
            continue;
        Prepared p = prepare(s, width);
        if (p.left <= p.right)
            m_strokes.push_back(std::move(p));
    }
}

ArcPainter::~ArcPainter() = default;

void ArcPainter::paintRows(uchar *bits, qsizetype stride, int begin, int end) const
{
    for (int y = begin; y < end; ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(bits + y * stride);
        for (const Prepared &p : m_strokes) {
            if (y >= p.top && y <= p.bottom)
                paintRow(p, y, line);
        }
    }
}

} // namespace ilo::organic
