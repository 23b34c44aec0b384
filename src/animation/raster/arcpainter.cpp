#include "arcpainter.h"

#include "cubicflatten.h"
#include "animation/fastmath.h"
#include "atan2lanes.h"
#include "core/util/cpuroute.h"
#include "parallelrows.h"
#include "qtblend.h"

#include <QImage>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#ifdef __SSE2__
#include <immintrin.h>

// Functions of the AVX2 route, built for it whatever the build's own target.
#define ILO_AVX2 __attribute__((target("avx2")))
#endif

namespace ilo {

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
    // By table entry i below the last: inner[i], inner[i + 1], outer[i], outer[i + 1] (empty
    // for round edges).
    std::vector<float> spans;
    float e0x, e0y, e1x, e1y;        // cap centres on screen
    int left, right, top, bottom;    // pixels within reach of the stroke
    quint32 colour;
    bool round;                      // edges are circles (the tables hold one radius each)
    float radius;                    // of the arc's circle
};

// Faint strokes along the same arc drawn one after the other, with circles for edges: each is
// a round-capped band around the arc, so what they do together to a pixel depends only on its
// distance from the arc. That is worked out once per distance (a sixteenth of a pixel apart) as
// one colour and one share of the pixel kept, and each pixel is blended once.
struct ArcPainter::Stack {
    int widest = 0;                 // index of the widest stroke, whose reach the stack has
    float radius = 0.0f;            // of the arc
    float steps = 16.0f;            // table entries per pixel of distance
    std::vector<quint32> colours;   // premultiplied, by distance; the last one adds nothing
    std::vector<quint64> kept;      // of 256, by distance, in each of four 16-bit lanes
    // Both at once, by distance: the colour in the low half, the share kept in the two 16-bit
    // lanes of the high half (one read a pixel for the eight-pixel route).
    std::vector<quint64> both;
};

namespace {

using Prepared = ArcPainter::Prepared;
using Stack = ArcPainter::Stack;

// The stack of the faint strokes [first, last) of `strokes`.
Stack stackOf(const std::vector<Prepared> &strokes, int first, int last)
{
    Stack stack;
    stack.widest = first;
    for (int k = first; k < last; ++k) {
        if (strokes[size_t(k)].hw > strokes[size_t(stack.widest)].hw)
            stack.widest = k;
    }
    stack.radius = strokes[size_t(first)].radius;
    const float reach = strokes[size_t(stack.widest)].hw + 1.0f;
    const int entries = int(std::ceil(reach * stack.steps)) + 2;
    stack.colours.assign(size_t(entries), 0u);
    stack.kept.assign(size_t(entries), 0x0100010001000100ull);
    struct Layer {
        float hw;
        float channels[4]; // blue, green, red, alpha
    };
    std::vector<Layer> layers;
    for (int k = first; k < last; ++k) {
        const Prepared &p = strokes[size_t(k)];
        layers.push_back({p.hw, {float(qBlue(p.colour)), float(qGreen(p.colour)),
                                 float(qRed(p.colour)), float(qAlpha(p.colour))}});
    }
    // Between the strokes' edges each covers a pixel wholly or not at all: there one entry
    // repeats the one before.
    std::vector<float> covers(layers.size()), before(layers.size(), -1.0f);
    for (int e = 0; e + 1 < entries; ++e) {
        const float distance = float(e) / stack.steps;
        bool whole = true;
        for (size_t k = 0; k < layers.size(); ++k) {
            // The share of a pixel inside a band edge at this distance, across the edge.
            covers[k] = std::clamp(layers[k].hw - distance + 0.5f, 0.0f, 1.0f);
            whole = whole && (covers[k] == 0.0f || covers[k] == 1.0f);
        }
        if (whole && e > 0 && covers == before) {
            stack.colours[size_t(e)] = stack.colours[size_t(e) - 1];
            stack.kept[size_t(e)] = stack.kept[size_t(e) - 1];
            continue;
        }
        before = covers;
        // Source-over of each stroke in turn onto a pixel: colour + kept share of what was.
        float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        float keep = 1.0f;
        for (size_t k = 0; k < layers.size(); ++k) {
            const Layer &layer = layers[k];
            const float cover = covers[k];
            if (cover <= 0.0f)
                continue;
            const float *const channels = layer.channels;
            const float left = 1.0f - cover * channels[3] / 255.0f;
            for (int c = 0; c < 4; ++c)
                colour[c] = channels[c] * cover + colour[c] * left;
            keep *= left;
        }
        const auto level = [](float v) { return quint32(std::clamp(int(v + 0.5f), 0, 255)); };
        stack.colours[size_t(e)] = level(colour[0]) | level(colour[1]) << 8
            | level(colour[2]) << 16 | level(colour[3]) << 24;
        stack.kept[size_t(e)] = quint64(std::clamp(int(keep * 256.0f + 0.5f), 0, 256))
            * 0x0001000100010001ull;
    }
    stack.both.resize(stack.colours.size());
    for (size_t e = 0; e < stack.both.size(); ++e)
        stack.both[e] = stack.colours[e] | (stack.kept[e] << 32);
    return stack;
}

// The radii where rays at the table's angles cross the edge through `points` (relative angle,
// radius), sorted by angle.
void tabulate(std::vector<std::pair<double, Pt>> &points, const Prepared &p,
              std::vector<float> &table, float fallback)
{
    table.assign(size_t(p.tableLast) + 1, fallback);
    // The outline runs along an edge one way or the other, so the points come nearly in
    // order (but for a few near the caps): turned round when falling, then sorted by insertion,
    // which costs little more than a look at each. Many out of place go to a full sort.
    if (points.size() >= 2 && points.front().first > points.back().first)
        std::reverse(points.begin(), points.end());
    size_t moves = 0;
    const size_t mostMoves = 4 * points.size();
    for (size_t i = 1; i < points.size() && moves <= mostMoves; ++i) {
        for (size_t k = i; k > 0 && points[k].first < points[k - 1].first; --k, ++moves)
            std::swap(points[k], points[k - 1]);
    }
    if (moves > mostMoves) {
        std::sort(points.begin(), points.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
    }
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

// Colours at most this opaque (premultiplied alpha) are faint.
constexpr int kFaintAlpha = 40;

void strokeEdges(const ArcStroke &s, const QPainterPath &arc, Prepared &p);
void finish(const ArcStroke &s, const QPainterPath &arc, Prepared &p, int width);

// `arc` holds the arc of the stroke before; it is built again unless `sameArc`.
Prepared prepare(const ArcStroke &s, int width, QPainterPath &arc, bool sameArc)
{
    const double radius = s.rect.width() / 2.0;
    const double halfWidth = s.width / 2.0;
    const double centreX = s.rect.center().x();
    const double centreY = s.rect.center().y();
    Prepared p;
    p.radius = float(radius);
    p.cx = float(centreX);
    p.cy = float(centreY);
    p.hw = float(halfWidth);
    const double start = s.startDegrees * kPi / 180.0;
    const double span = s.spanDegrees * kPi / 180.0;
    p.start = float(start - 2.0 * kPi * std::floor(start / (2.0 * kPi)));
    p.span = float(span);
    p.low = -0.5f * float(2.0 * kPi - span);
    p.colour = s.premultiplied;
    if (!sameArc) {
        arc.clear();
        const QRectF square(-radius, -radius, 2.0 * radius, 2.0 * radius);
        if (s.spanDegrees == 360.0) {
            // A closed circle as QPainter::drawEllipse outlines it: no ends, so no caps.
            arc.addEllipse(square);
        } else {
            arc.arcMoveTo(square, s.startDegrees);
            arc.arcTo(square, s.startDegrees, s.spanDegrees);
        }
    }
    if (qAlpha(s.premultiplied) <= kFaintAlpha) {
        // A faint stroke's edges are taken as circles: the stroker's lie within a third of a
        // pixel of them, which changes none of its pixels by more than a third of its alpha.
        p.round = true;
        p.tableLast = 2;
        p.tableScale = float(p.tableLast / span);
        p.outer.assign(size_t(p.tableLast) + 1, float(radius + halfWidth));
        p.inner.assign(size_t(p.tableLast) + 1, float(std::max(0.0, radius - halfWidth)));
    } else {
        p.round = false;
        strokeEdges(s, arc, p);
    }
    finish(s, arc, p, width);
    return p;
}

// The edges of the outline as QPainter strokes the arc `arc` (around the centre, y pointing
// up), tabulated by angle.
void strokeEdges(const ArcStroke &s, const QPainterPath &arc, Prepared &p)
{
    const double radius = s.rect.width() / 2.0;
    const double halfWidth = s.width / 2.0;
    const double start = s.startDegrees * kPi / 180.0;
    const double span = s.spanDegrees * kPi / 180.0;
    p.tableLast = std::max(2, int(std::ceil(span / kTableStep)));
    p.tableScale = float(p.tableLast / span);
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
    if (s.spanDegrees == 360.0) {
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
    p.spans.resize(size_t(p.tableLast) * 4);
    for (size_t i = 0; i < size_t(p.tableLast); ++i) {
        float *const entry = p.spans.data() + 4 * i;
        entry[0] = p.inner[i];
        entry[1] = p.inner[i + 1];
        entry[2] = p.outer[i];
        entry[3] = p.outer[i + 1];
    }
}

// The rest of `p` once its edges are known.
void finish(const ArcStroke &s, const QPainterPath &arc, Prepared &p, int width)
{
    const double halfWidth = s.width / 2.0;
    const double centreX = s.rect.center().x();
    const double centreY = s.rect.center().y();
    const double start = s.startDegrees * kPi / 180.0;
    const double span = s.spanDegrees * kPi / 180.0;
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
    if (s.spanDegrees == 360.0) {
        // The caps' centres far beyond any picture, out of every pixel's reach.
        p.e0x = p.e1x = p.e0y = p.e1y = -1.0e7f;
    }
}

// Where the pixels of one row lie around a centre: their distance, direction and the shape of
// their extent across the direction. Every stroke around the same centre reads the same values,
// so they are worked out once per row (several pixels at a time) and held by column.
class RowGeometry
{
public:
    // `vectors`: work four columns at a time with SSE2 where the build has it (the plain
    // arithmetic otherwise, with the same results).
    // `wide`: where eight columns at a time pay, with AVX2 (the same results again).
    RowGeometry(int width, bool vectors, bool wide)
        : m_size(size_t(std::max(width, 0)) + kPad)
        , m_values(size_t(kArrays) * m_size, 0.0f)
        , m_stamps(m_size, 0)
        , m_vectors(vectors)
        , m_wide(vectors && wide)
    {
    }

    bool vectors() const { return m_vectors; }
    bool wide() const { return m_wide; }

    // Makes columns [from, to] (within the picture) hold px and rho of row y around (cx, cy),
    // and lets complete() work out the rest for columns of that row.
    void cover(float cx, float cy, int y, int from, int to)
    {
        if (from > to)
            return;
        if (cx != m_cx || cy != m_cy || y != m_y || m_first > m_last) {
            m_cx = cx;
            m_cy = cy;
            m_y = y;
            m_py = float(y) + 0.5f - cy;
            ++m_stamp;
            work(from, to);
            m_first = from;
            m_last = to;
            return;
        }
        if (from < m_first) {
            work(from, m_first - 1);
            m_first = from;
        }
        if (to > m_last) {
            work(m_last + 1, to);
            m_last = to;
        }
    }

    // Makes columns x .. x + 3 hold all the values below (few pixels need more than px and
    // rho, so the rest is worked out for the four columns asked for, unless all of them hold
    // it already; a column's values do not depend on the others worked out with it).
    void complete(int x) const
    {
        quint32 *const stamps = m_stamps.data() + x;
#ifdef __SSE2__
        if (m_vectors) {
            const __m128i stamp = _mm_set1_epi32(int(m_stamp));
            auto *const at = reinterpret_cast<__m128i *>(stamps);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(at), stamp)) == 0xffff)
                return;
            workRest(x);
            _mm_storeu_si128(at, stamp);
            return;
        }
#endif
        if (stamps[0] == m_stamp && stamps[1] == m_stamp && stamps[2] == m_stamp
            && stamps[3] == m_stamp)
            return;
        workRest(x);
        std::fill(stamps, stamps + 4, m_stamp);
    }

#ifdef __SSE2__
    // complete() for columns x .. x + 7, with AVX2 (the same values).
    ILO_AVX2 void complete8(int x) const
    {
        quint32 *const stamps = m_stamps.data() + x;
        const __m256i stamp = _mm256_set1_epi32(int(m_stamp));
        auto *const at = reinterpret_cast<__m256i *>(stamps);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_loadu_si256(at), stamp)) == -1)
            return;
        workRest8(x);
        _mm256_storeu_si256(at, stamp);
    }
#endif

    const float *px() const { return array(0); }
    const float *rho() const { return array(1); }
    // Valid where complete() was asked for:
    const float *angle() const { return array(2); } // atan2Fast(-py, px)
    const float *big() const { return array(3); }
    const float *small() const { return array(4); }
    const float *inverseBig() const { return array(5); }
    const float *inverseTwoAB() const { return array(6); }

private:
    static constexpr size_t kPad = 8; // groups of four or eight may run past the last column
    static constexpr int kArrays = 7;

    float *array(int k) const { return m_values.data() + size_t(k) * m_size; }

    void work(int from, int to)
    {
        const float py = m_py, cx = m_cx;
        float *const px = array(0), *const rho = array(1);
        int x = from;
#ifdef __SSE2__
        if (m_wide) {
            workAvx2(from, to);
            return;
        }
        if (m_vectors) {
            const __m128 tiny = _mm_set1_ps(1e-12f);
            const __m128 py2 = _mm_set1_ps(py * py);
            const __m128 halfs = _mm_set1_ps(0.5f);
            const __m128 cxs = _mm_set1_ps(cx);
            const __m128i steps = _mm_set_epi32(3, 2, 1, 0);
            for (; x <= to; x += 4) {
                const __m128 column = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), steps));
                const __m128 p = _mm_sub_ps(_mm_add_ps(column, halfs), cxs);
                _mm_storeu_ps(px + x, p);
                _mm_storeu_ps(rho + x,
                              _mm_sqrt_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(p, p), py2), tiny)));
            }
            return;
        }
#endif
        for (; x <= to; ++x) {
            const float p = float(x) + 0.5f - cx;
            px[x] = p;
            rho[x] = std::sqrt(std::max(p * p + py * py, 1e-12f));
        }
    }

    // The values beyond px and rho for columns x .. x + 3.
    void workRest(int x) const
    {
        const float py = m_py, cx = m_cx;
        float *const angle = array(2), *const big = array(3), *const small = array(4);
        float *const inverseBig = array(5), *const inverseTwoAB = array(6);
#ifdef __SSE2__
        if (m_vectors) {
            const __m128 one = _mm_set1_ps(1.0f);
            const __m128 two = _mm_set1_ps(2.0f);
            const __m128 tiny = _mm_set1_ps(1e-12f);
            const __m128 zero = _mm_setzero_ps();
            const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
            const __m128 column = _mm_cvtepi32_ps(
                _mm_add_epi32(_mm_set1_epi32(x), _mm_set_epi32(3, 2, 1, 0)));
            const __m128 p = _mm_sub_ps(_mm_add_ps(column, _mm_set1_ps(0.5f)), _mm_set1_ps(cx));
            const __m128 r = _mm_sqrt_ps(
                _mm_max_ps(_mm_add_ps(_mm_mul_ps(p, p), _mm_set1_ps(py * py)), tiny));
            const __m128 ax = _mm_div_ps(_mm_and_ps(p, signless), r);
            const __m128 ay = _mm_div_ps(_mm_set1_ps(std::abs(py)), r);
            const __m128 a = _mm_max_ps(ax, ay);
            const __m128 b = _mm_min_ps(ax, ay);
            _mm_storeu_ps(angle + x, lanes::atan2Fast4(_mm_sub_ps(zero, _mm_set1_ps(py)), p));
            _mm_storeu_ps(big + x, a);
            _mm_storeu_ps(small + x, b);
            _mm_storeu_ps(inverseBig + x, _mm_div_ps(one, a));
            _mm_storeu_ps(inverseTwoAB + x,
                          _mm_div_ps(one, _mm_max_ps(_mm_mul_ps(_mm_mul_ps(two, a), b), tiny)));
            return;
        }
#endif
        for (int k = x; k < x + 4; ++k) {
            const float p = float(k) + 0.5f - cx;
            const float r = std::sqrt(std::max(p * p + py * py, 1e-12f));
            const float ax = std::abs(p) / r;
            const float ay = std::abs(py) / r;
            angle[k] = fastmath::atan2Fast(-py, p);
            big[k] = std::max(ax, ay);
            small[k] = std::min(ax, ay);
            inverseBig[k] = 1.0f / big[k];
            inverseTwoAB[k] = 1.0f / std::max(2.0f * big[k] * small[k], 1e-12f);
        }
    }

#ifdef __SSE2__
    // work() eight columns at a time.
    ILO_AVX2 void workAvx2(int from, int to)
    {
        float *const px = array(0), *const rho = array(1);
        const __m256 tiny = _mm256_set1_ps(1e-12f);
        const __m256 py2 = _mm256_set1_ps(m_py * m_py);
        const __m256 halfs = _mm256_set1_ps(0.5f);
        const __m256 cxs = _mm256_set1_ps(m_cx);
        const __m256i steps = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
        for (int x = from; x <= to; x += 8) {
            const __m256 column = _mm256_cvtepi32_ps(
                _mm256_add_epi32(_mm256_set1_epi32(x), steps));
            const __m256 p = _mm256_sub_ps(_mm256_add_ps(column, halfs), cxs);
            _mm256_storeu_ps(px + x, p);
            _mm256_storeu_ps(rho + x, _mm256_sqrt_ps(_mm256_max_ps(
                                          _mm256_add_ps(_mm256_mul_ps(p, p), py2), tiny)));
        }
    }

    // workRest for columns x .. x + 7.
    ILO_AVX2 void workRest8(int x) const
    {
        const float py = m_py, cx = m_cx;
        float *const angle = array(2), *const big = array(3), *const small = array(4);
        float *const inverseBig = array(5), *const inverseTwoAB = array(6);
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 two = _mm256_set1_ps(2.0f);
        const __m256 tiny = _mm256_set1_ps(1e-12f);
        const __m256 zero = _mm256_setzero_ps();
        const __m256 signless = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
        const __m256 column = _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0)));
        const __m256 p = _mm256_sub_ps(_mm256_add_ps(column, _mm256_set1_ps(0.5f)),
                                       _mm256_set1_ps(cx));
        const __m256 r = _mm256_sqrt_ps(
            _mm256_max_ps(_mm256_add_ps(_mm256_mul_ps(p, p), _mm256_set1_ps(py * py)), tiny));
        const __m256 ax = _mm256_div_ps(_mm256_and_ps(p, signless), r);
        const __m256 ay = _mm256_div_ps(_mm256_set1_ps(std::abs(py)), r);
        const __m256 a = _mm256_max_ps(ax, ay);
        const __m256 b = _mm256_min_ps(ax, ay);
        const __m256 negativeY = _mm256_sub_ps(zero, _mm256_set1_ps(py));
        _mm256_storeu_ps(angle + x, lanes::atan2Fast8(negativeY, p));
        _mm256_storeu_ps(big + x, a);
        _mm256_storeu_ps(small + x, b);
        _mm256_storeu_ps(inverseBig + x, _mm256_div_ps(one, a));
        _mm256_storeu_ps(inverseTwoAB + x,
                         _mm256_div_ps(one, _mm256_max_ps(_mm256_mul_ps(_mm256_mul_ps(two, a), b),
                                                          tiny)));
    }
#endif

    size_t m_size;
    mutable std::vector<float> m_values;
    mutable std::vector<quint32> m_stamps; // by column: complete in this row
    quint32 m_stamp = 0;
    bool m_vectors = true;
    bool m_wide = false;
    float m_cx = std::numeric_limits<float>::quiet_NaN();
    float m_cy = std::numeric_limits<float>::quiet_NaN();
    float m_py = 0.0f;
    int m_y = std::numeric_limits<int>::min();
    int m_first = 0, m_last = -1;
};

// floor and ceil of a float well within the range of int, as ints.
inline int floorToInt(float v)
{
    const int i = int(v);
    return i - (float(i) > v ? 1 : 0);
}

inline int ceilToInt(float v)
{
    const int i = int(v);
    return i + (float(i) < v ? 1 : 0);
}

// Whether the direction (px, -py) from the centre (y up) lies within the arc's angles: the
// start direction turns towards it and it towards the end direction.
inline bool withinArc(const Prepared &p, float px, float py)
{
    const bool afterStart = p.u0x * -py - p.u0y * px >= 0.0f;
    const bool beforeEnd = px * p.u1y + py * p.u1x >= 0.0f;
    return (afterStart & beforeEnd) | (p.wide & (afterStart | beforeEnd));
}

// The stroke's share of the pixel at column x of a row: the band between the edges within the
// arc's angles, the caps' discs (when `caps`) anywhere.
inline float pixelCover(const Prepared &p, const RowGeometry &g, int x, float py, float sy,
                        const bool (&caps)[2])
{
    g.complete(x);
    const float px = g.px()[x];
    const float r = g.rho()[x];
    float a = g.angle()[x] - p.start;
    const float twoPi = float(2.0 * kPi);
    a = a < p.low ? a + twoPi : a;
    a = a < p.low ? a + twoPi : a;
    a = std::min(std::max(a, 0.0f), p.span);
    const float f = a * p.tableScale;
    const int i = std::min(int(f), p.tableLast - 1);
    const float t = f - float(i);
    const float in = p.inner[size_t(i)] + (p.inner[size_t(i) + 1] - p.inner[size_t(i)]) * t;
    const float out = p.outer[size_t(i)] + (p.outer[size_t(i) + 1] - p.outer[size_t(i)]) * t;
    const float big = g.big()[x], small = g.small()[x];
    const float inverseBig = g.inverseBig()[x], inverseTwoAB = g.inverseTwoAB()[x];
    const float band = halfPlaneArea(out - r, big, small, inverseBig, inverseTwoAB)
        + halfPlaneArea(r - in, big, small, inverseBig, inverseTwoAB) - 1.0f;
    float cover = withinArc(p, px, py) ? band : 0.0f;
    if (caps[0])
        cover = std::max(cover, discArea(float(x) + 0.5f - p.e0x, sy - p.e0y, p.hw));
    if (caps[1])
        cover = std::max(cover, discArea(float(x) + 0.5f - p.e1x, sy - p.e1y, p.hw));
    return cover;
}

inline void blend(const Prepared &p, float cover, quint32 &pixel)
{
    const int c = int(std::clamp(cover, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (c == 0)
        return;
    const quint32 source = c == 255 ? p.colour : byteMul(p.colour, quint32(c));
    pixel = source + byteMul(pixel, 255u - qAlpha(source));
}

// What one row of one stroke reads, worked out before its pixels.
struct RowPlan {
    float py, sy;
    bool caps[2];       // the row passes within reach of each cap
    int capFrom, capTo; // columns the caps may reach on the row (empty when neither does)
    int inside[2][2];   // columns wholly inside both edges
};

#ifdef __SSE2__
// Four pixels at columns x .. x + 3 of a stroke's row (lanes past `last` keep their pixel):
// coverage as pixelCover works it out and Qt's blend of the colour with it.
class Quad
{
public:
    static constexpr int kLanes = 4;

    // Columns x .. x + 3, `lanes` of them drawn, wholly inside the band or not; near the right
    // border of the picture through a copy of the pixels.
    void draw(bool inside, int x, int lanes, int width, quint32 *line) const
    {
        if (x + kLanes - 1 < width) {
            if (inside)
                interior(x, lanes, line + x);
            else
                edge(x, lanes, line + x);
            return;
        }
        quint32 pixels[kLanes] = {};
        std::copy(line + x, line + x + lanes, pixels);
        if (inside)
            interior(x, lanes, pixels);
        else
            edge(x, lanes, pixels);
        std::copy(pixels, pixels + lanes, line + x);
    }

    Quad(const Prepared &p, const RowGeometry &g, const RowPlan &plan)
        : m_p(p)
        , m_g(g)
        , m_plan(plan)
        , m_start(_mm_set1_ps(p.start))
        , m_low(_mm_set1_ps(p.low))
        , m_span(_mm_set1_ps(p.span))
        , m_scale(_mm_set1_ps(p.tableScale))
        , m_last(_mm_set1_ps(float(p.tableLast - 1)))
        , m_startTurn(_mm_set1_ps(p.u0x * -plan.py))
        , m_endTurn(_mm_set1_ps(plan.py * p.u1x))
        , m_u0y(_mm_set1_ps(p.u0y))
        , m_u1y(_mm_set1_ps(p.u1y))
        , m_wide(_mm_castsi128_ps(_mm_set1_epi32(p.wide ? -1 : 0)))
        , m_colourLo(_mm_unpacklo_epi8(_mm_set1_epi32(int(p.colour)), _mm_setzero_si128()))
        , m_colours(_mm_set1_epi32(int(p.colour)))
        , m_keep(_mm_set1_epi16(short(255u - qAlpha(p.colour))))
    {
    }

    // The lanes within the arc's angles.
    __m128 within(int x) const
    {
        const __m128 zeros = _mm_setzero_ps();
        const __m128 px = _mm_loadu_ps(m_g.px() + x);
        const __m128 afterStart = _mm_cmpge_ps(_mm_sub_ps(m_startTurn, _mm_mul_ps(m_u0y, px)),
                                               zeros);
        const __m128 beforeEnd = _mm_cmpge_ps(_mm_add_ps(_mm_mul_ps(px, m_u1y), m_endTurn),
                                              zeros);
        return _mm_or_ps(_mm_and_ps(afterStart, beforeEnd),
                         _mm_and_ps(m_wide, _mm_or_ps(afterStart, beforeEnd)));
    }

    // Pixels wholly inside the band: the whole colour within the arc's angles; `lanes` of them
    // (1 to 4) are drawn.
    void interior(int x, int lanes, quint32 *pixels) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(0x80);
        __m128i mask = _mm_castps_si128(within(x));
        if (lanes < 4)
            mask = _mm_and_si128(mask, laneMask(lanes));
        auto *at = reinterpret_cast<__m128i *>(pixels);
        const __m128i d = _mm_loadu_si128(at);
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), m_keep);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), m_keep);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half), 8);
        const __m128i blended = _mm_add_epi32(m_colours, _mm_packus_epi16(lo, hi));
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(mask, blended),
                                          _mm_andnot_si128(mask, d)));
    }

    // Pixels near the edges or caps; `lanes` of them (1 to 4) are drawn.
    void edge(int x, int lanes, quint32 *pixels) const
    {
        const __m128 zero = _mm_setzero_ps();
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 halfs = _mm_set1_ps(0.5f);
        const __m128 twoPi = _mm_set1_ps(float(2.0 * kPi));
        const Prepared &p = m_p;
        const RowGeometry &g = m_g;
        g.complete(x);
        __m128 in, out;
        if (p.round) {
            in = _mm_set1_ps(p.inner[0]);
            out = _mm_set1_ps(p.outer[0]);
        } else {
            __m128 a = _mm_sub_ps(_mm_loadu_ps(g.angle() + x), m_start);
            a = select4(_mm_cmplt_ps(a, m_low), _mm_add_ps(a, twoPi), a);
            a = select4(_mm_cmplt_ps(a, m_low), _mm_add_ps(a, twoPi), a);
            a = _mm_min_ps(_mm_max_ps(a, zero), m_span);
            const __m128 f = _mm_mul_ps(a, m_scale);
            const __m128i i = _mm_cvttps_epi32(_mm_min_ps(f, m_last));
            const __m128 t = _mm_sub_ps(f, _mm_cvtepi32_ps(i));
            alignas(16) int index[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(index), i);
            // One load per pixel for both edges' two neighbouring entries, turned into one
            // vector of each kind.
            const float *const spans = p.spans.data();
            __m128 in0 = _mm_loadu_ps(spans + 4 * index[0]);
            __m128 in1 = _mm_loadu_ps(spans + 4 * index[1]);
            __m128 out0 = _mm_loadu_ps(spans + 4 * index[2]);
            __m128 out1 = _mm_loadu_ps(spans + 4 * index[3]);
            _MM_TRANSPOSE4_PS(in0, in1, out0, out1);
            in = _mm_add_ps(in0, _mm_mul_ps(_mm_sub_ps(in1, in0), t));
            out = _mm_add_ps(out0, _mm_mul_ps(_mm_sub_ps(out1, out0), t));
        }
        const __m128 r = _mm_loadu_ps(g.rho() + x);
        const __m128 big = _mm_loadu_ps(g.big() + x);
        const __m128 small = _mm_loadu_ps(g.small() + x);
        const __m128 inverseBig = _mm_loadu_ps(g.inverseBig() + x);
        const __m128 inverseTwoAB = _mm_loadu_ps(g.inverseTwoAB() + x);
        // A pixel whose centre lies 0.75 or more inside an edge is wholly on that side of it
        // (its extent across the edge is at most 1/sqrt(2) each way): that edge's share is 1.
        const __m128 toOuter = _mm_sub_ps(out, r);
        const __m128 toInner = _mm_sub_ps(r, in);
        const __m128 clear = _mm_set1_ps(0.75f);
        const bool outerClear = _mm_movemask_ps(_mm_cmplt_ps(toOuter, clear)) == 0;
        const bool innerClear = _mm_movemask_ps(_mm_cmplt_ps(toInner, clear)) == 0;
        const __m128 outerShare = outerClear
            ? one
            : halfPlaneArea4(toOuter, big, small, inverseBig, inverseTwoAB);
        const __m128 innerShare = innerClear
            ? one
            : halfPlaneArea4(toInner, big, small, inverseBig, inverseTwoAB);
        const __m128 band = _mm_sub_ps(_mm_add_ps(outerShare, innerShare), one);
        __m128 cover = _mm_and_ps(within(x), band);
        if (x + 3 >= m_plan.capFrom && x <= m_plan.capTo) {
            const __m128 sx = _mm_add_ps(
                _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), _mm_set_epi32(3, 2, 1, 0))),
                halfs);
            if (m_plan.caps[0]) {
                cover = _mm_max_ps(cover, discArea4(_mm_sub_ps(sx, _mm_set1_ps(p.e0x)),
                                                    _mm_set1_ps(m_plan.sy - p.e0y), p.hw));
            }
            if (m_plan.caps[1]) {
                cover = _mm_max_ps(cover, discArea4(_mm_sub_ps(sx, _mm_set1_ps(p.e1x)),
                                                    _mm_set1_ps(m_plan.sy - p.e1y), p.hw));
            }
        }
        if (lanes < 4)
            cover = _mm_and_ps(cover, _mm_castsi128_ps(laneMask(lanes)));
        blend(cover, pixels);
    }

private:
    static __m128i laneMask(int lanes)
    {
        return _mm_cmplt_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(lanes));
    }

    // Qt's blend of the colour at coverages `cover` over four pixels, each channel in a 16-bit
    // lane (x × a / 255 rounded as Qt rounds it), which leaves a pixel of no coverage as it was
    // and takes the whole colour at full coverage.
    void blend(__m128 cover, quint32 *pixels) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(0x80);
        const __m128i all = _mm_set1_epi32(255);
        const __m128 c = _mm_min_ps(_mm_max_ps(cover, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        const __m128i levels = _mm_cvttps_epi32(
            _mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(levels, zero)) == 0xffff)
            return;
        // Each pixel's factor (below 256) in the four lanes of its channels.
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
        __m128i lo, hi;
        spread(levels, lo, hi);
        const __m128i source = _mm_packus_epi16(multiply(m_colourLo, lo),
                                                multiply(m_colourLo, hi));
        spread(_mm_sub_epi32(all, _mm_srli_epi32(source, 24)), lo, hi);
        auto *at = reinterpret_cast<__m128i *>(pixels);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i kept = _mm_packus_epi16(multiply(_mm_unpacklo_epi8(d, zero), lo),
                                              multiply(_mm_unpackhi_epi8(d, zero), hi));
        _mm_storeu_si128(at, _mm_add_epi32(source, kept));
    }

    const Prepared &m_p;
    const RowGeometry &m_g;
    const RowPlan &m_plan;
    __m128 m_start, m_low, m_span, m_scale, m_last;
    __m128 m_startTurn, m_endTurn, m_u0y, m_u1y, m_wide;
    __m128i m_colourLo, m_colours, m_keep;
};
#endif

#ifdef __SSE2__

// halfPlaneArea4 for eight pixels.
ILO_AVX2 inline __m256 halfPlaneArea8(__m256 u, __m256 a, __m256 b, __m256 inverseA,
                                      __m256 inverseTwoAB)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 halfs = _mm256_set1_ps(0.5f);
    const __m256 h = _mm256_mul_ps(halfs, _mm256_add_ps(a, b));
    const __m256 v = _mm256_min_ps(_mm256_max_ps(u, _mm256_sub_ps(zero, h)), h);
    const __m256 vh = _mm256_add_ps(v, h);
    const __m256 hv = _mm256_sub_ps(h, v);
    const __m256 low = _mm256_mul_ps(_mm256_mul_ps(vh, vh), inverseTwoAB);
    const __m256 high = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_mul_ps(hv, hv), inverseTwoAB));
    const __m256 middle = _mm256_mul_ps(_mm256_sub_ps(vh, _mm256_mul_ps(halfs, b)), inverseA);
    const __m256 upper = _mm256_blendv_ps(middle, high,
                                          _mm256_cmp_ps(v, _mm256_sub_ps(h, b), _CMP_GT_OS));
    const __m256 area = _mm256_blendv_ps(upper, low,
                                         _mm256_cmp_ps(v, _mm256_sub_ps(b, h), _CMP_LT_OS));
    return _mm256_min_ps(_mm256_max_ps(area, zero), one);
}

// discArea4 for eight pixels.
ILO_AVX2 inline __m256 discArea8(__m256 x, __m256 y, float radius)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 tiny = _mm256_set1_ps(1e-12f);
    const __m256 signless = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(x, x), _mm256_mul_ps(y, y));
    const __m256 d = _mm256_sqrt_ps(_mm256_max_ps(d2, tiny));
    const __m256 ax = _mm256_div_ps(_mm256_and_ps(x, signless), d);
    const __m256 ay = _mm256_div_ps(_mm256_and_ps(y, signless), d);
    const __m256 centre = _mm256_cmp_ps(d2, tiny, _CMP_LT_OS);
    const __m256 a = _mm256_blendv_ps(_mm256_max_ps(ax, ay), one, centre);
    const __m256 b = _mm256_andnot_ps(centre, _mm256_min_ps(ax, ay));
    const __m256 inverseTwoAB = _mm256_div_ps(
        one, _mm256_max_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(2.0f), a), b), tiny));
    return halfPlaneArea8(_mm256_sub_ps(_mm256_set1_ps(radius), d), a, b,
                          _mm256_div_ps(one, a), inverseTwoAB);
}

// Quad for eight pixels at columns x .. x + 7, with AVX2 (the same arithmetic in each lane).
class Oct
{
public:
    static constexpr int kLanes = 8;

    // Columns x .. x + 7, `lanes` of them drawn, wholly inside the band or not; near the right
    // border of the picture through a copy of the pixels.
    ILO_AVX2 void draw(bool inside, int x, int lanes, int width, quint32 *line) const
    {
        if (x + kLanes - 1 < width) {
            if (inside)
                interior(x, lanes, line + x);
            else
                edge(x, lanes, line + x);
            return;
        }
        quint32 pixels[kLanes] = {};
        std::copy(line + x, line + x + lanes, pixels);
        if (inside)
            interior(x, lanes, pixels);
        else
            edge(x, lanes, pixels);
        std::copy(pixels, pixels + lanes, line + x);
    }

    ILO_AVX2 Oct(const Prepared &p, const RowGeometry &g, const RowPlan &plan)
        : m_p(p)
        , m_g(g)
        , m_plan(plan)
        , m_start(_mm256_set1_ps(p.start))
        , m_low(_mm256_set1_ps(p.low))
        , m_span(_mm256_set1_ps(p.span))
        , m_scale(_mm256_set1_ps(p.tableScale))
        , m_last(_mm256_set1_ps(float(p.tableLast - 1)))
        , m_startTurn(_mm256_set1_ps(p.u0x * -plan.py))
        , m_endTurn(_mm256_set1_ps(plan.py * p.u1x))
        , m_u0y(_mm256_set1_ps(p.u0y))
        , m_u1y(_mm256_set1_ps(p.u1y))
        , m_wide(_mm256_castsi256_ps(_mm256_set1_epi32(p.wide ? -1 : 0)))
        , m_colourLo(_mm256_unpacklo_epi8(_mm256_set1_epi32(int(p.colour)),
                                          _mm256_setzero_si256()))
        , m_colours(_mm256_set1_epi32(int(p.colour)))
        , m_keep(_mm256_set1_epi16(short(255u - qAlpha(p.colour))))
    {
    }

    // Pixels wholly inside the band; `lanes` of them (1 to 8) are drawn.
    ILO_AVX2 void interior(int x, int lanes, quint32 *pixels) const
    {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i half = _mm256_set1_epi16(0x80);
        __m256i mask = _mm256_castps_si256(within(x));
        if (lanes < kLanes)
            mask = _mm256_and_si256(mask, laneMask(lanes));
        auto *at = reinterpret_cast<__m256i *>(pixels);
        const __m256i d = _mm256_loadu_si256(at);
        __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), m_keep);
        __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), m_keep);
        lo = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), half), 8);
        hi = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), half), 8);
        const __m256i blended = _mm256_add_epi32(m_colours, _mm256_packus_epi16(lo, hi));
        _mm256_storeu_si256(at, _mm256_blendv_epi8(d, blended, mask));
    }

    // Pixels near the edges or caps; `lanes` of them (1 to 8) are drawn.
    ILO_AVX2 void edge(int x, int lanes, quint32 *pixels) const
    {
        const __m256 zero = _mm256_setzero_ps();
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 halfs = _mm256_set1_ps(0.5f);
        const __m256 twoPi = _mm256_set1_ps(float(2.0 * kPi));
        const Prepared &p = m_p;
        const RowGeometry &g = m_g;
        g.complete8(x);
        __m256 in, out;
        if (p.round) {
            in = _mm256_set1_ps(p.inner[0]);
            out = _mm256_set1_ps(p.outer[0]);
        } else {
            __m256 a = _mm256_sub_ps(_mm256_loadu_ps(g.angle() + x), m_start);
            a = _mm256_blendv_ps(a, _mm256_add_ps(a, twoPi), _mm256_cmp_ps(a, m_low, _CMP_LT_OS));
            a = _mm256_blendv_ps(a, _mm256_add_ps(a, twoPi), _mm256_cmp_ps(a, m_low, _CMP_LT_OS));
            a = _mm256_min_ps(_mm256_max_ps(a, zero), m_span);
            const __m256 f = _mm256_mul_ps(a, m_scale);
            const __m256i i = _mm256_cvttps_epi32(_mm256_min_ps(f, m_last));
            const __m256 t = _mm256_sub_ps(f, _mm256_cvtepi32_ps(i));
            alignas(32) int index[8];
            _mm256_store_si256(reinterpret_cast<__m256i *>(index), i);
            // One load per pixel for both edges' two neighbouring entries, turned into one
            // vector of each kind.
            const float *const spans = p.spans.data();
            // Pixel k's entries in the low half, pixel k + 4's in the high half.
            const auto entry = [spans, &index](int k) ILO_AVX2 {
                const __m128 low = _mm_loadu_ps(spans + 4 * index[k]);
                return _mm256_insertf128_ps(_mm256_castps128_ps256(low),
                                            _mm_loadu_ps(spans + 4 * index[k + 4]), 1);
            };
            __m256 in0 = entry(0), in1 = entry(1), out0 = entry(2), out1 = entry(3);
            // A four-by-four transpose in each half.
            const __m256 t0 = _mm256_unpacklo_ps(in0, in1), t1 = _mm256_unpacklo_ps(out0, out1);
            const __m256 t2 = _mm256_unpackhi_ps(in0, in1), t3 = _mm256_unpackhi_ps(out0, out1);
            in0 = _mm256_shuffle_ps(t0, t1, 0x44);
            in1 = _mm256_shuffle_ps(t0, t1, 0xee);
            out0 = _mm256_shuffle_ps(t2, t3, 0x44);
            out1 = _mm256_shuffle_ps(t2, t3, 0xee);
            in = _mm256_add_ps(in0, _mm256_mul_ps(_mm256_sub_ps(in1, in0), t));
            out = _mm256_add_ps(out0, _mm256_mul_ps(_mm256_sub_ps(out1, out0), t));
        }
        const __m256 r = _mm256_loadu_ps(g.rho() + x);
        const __m256 big = _mm256_loadu_ps(g.big() + x);
        const __m256 small = _mm256_loadu_ps(g.small() + x);
        const __m256 inverseBig = _mm256_loadu_ps(g.inverseBig() + x);
        const __m256 inverseTwoAB = _mm256_loadu_ps(g.inverseTwoAB() + x);
        // As in Quad::edge: 0.75 inside an edge, that edge's share is 1.
        const __m256 toOuter = _mm256_sub_ps(out, r);
        const __m256 toInner = _mm256_sub_ps(r, in);
        const __m256 clear = _mm256_set1_ps(0.75f);
        const bool outerClear = _mm256_movemask_ps(_mm256_cmp_ps(toOuter, clear, _CMP_LT_OS)) == 0;
        const bool innerClear = _mm256_movemask_ps(_mm256_cmp_ps(toInner, clear, _CMP_LT_OS)) == 0;
        const __m256 outerShare = outerClear
            ? one
            : halfPlaneArea8(toOuter, big, small, inverseBig, inverseTwoAB);
        const __m256 innerShare = innerClear
            ? one
            : halfPlaneArea8(toInner, big, small, inverseBig, inverseTwoAB);
        const __m256 band = _mm256_sub_ps(_mm256_add_ps(outerShare, innerShare), one);
        __m256 cover = _mm256_and_ps(within(x), band);
        if (x + 7 >= m_plan.capFrom && x <= m_plan.capTo) {
            const __m256 sx = _mm256_add_ps(
                _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x),
                                                    _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0))),
                halfs);
            if (m_plan.caps[0]) {
                cover = _mm256_max_ps(cover,
                                      discArea8(_mm256_sub_ps(sx, _mm256_set1_ps(p.e0x)),
                                                _mm256_set1_ps(m_plan.sy - p.e0y), p.hw));
            }
            if (m_plan.caps[1]) {
                cover = _mm256_max_ps(cover,
                                      discArea8(_mm256_sub_ps(sx, _mm256_set1_ps(p.e1x)),
                                                _mm256_set1_ps(m_plan.sy - p.e1y), p.hw));
            }
        }
        if (lanes < kLanes)
            cover = _mm256_and_ps(cover, _mm256_castsi256_ps(laneMask(lanes)));
        blend(cover, pixels);
    }

private:
    ILO_AVX2 static __m256i laneMask(int lanes)
    {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes),
                                  _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }

    // The lanes within the arc's angles.
    ILO_AVX2 __m256 within(int x) const
    {
        const __m256 zeros = _mm256_setzero_ps();
        const __m256 px = _mm256_loadu_ps(m_g.px() + x);
        const __m256 afterStart = _mm256_cmp_ps(
            _mm256_sub_ps(m_startTurn, _mm256_mul_ps(m_u0y, px)), zeros, _CMP_GE_OS);
        const __m256 beforeEnd = _mm256_cmp_ps(
            _mm256_add_ps(_mm256_mul_ps(px, m_u1y), m_endTurn), zeros, _CMP_GE_OS);
        return _mm256_or_ps(_mm256_and_ps(afterStart, beforeEnd),
                            _mm256_and_ps(m_wide, _mm256_or_ps(afterStart, beforeEnd)));
    }

    // Quad::blend for eight pixels (bytes unpack within each half: pixels 0, 1, 4, 5 and 2, 3,
    // 6, 7, as the factors spread below).
    ILO_AVX2 void blend(__m256 cover, quint32 *pixels) const
    {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i half = _mm256_set1_epi16(0x80);
        const __m256i all = _mm256_set1_epi32(255);
        const __m256 c = _mm256_min_ps(_mm256_max_ps(cover, _mm256_setzero_ps()),
                                       _mm256_set1_ps(1.0f));
        const __m256i levels = _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_mul_ps(c, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(levels, zero)) == -1)
            return;
        const auto spread = [](__m256i factors, __m256i &lo, __m256i &hi) ILO_AVX2 {
            const __m256i words = _mm256_packs_epi32(factors, factors);
            const __m256i pairs = _mm256_unpacklo_epi16(words, words);
            lo = _mm256_unpacklo_epi32(pairs, pairs);
            hi = _mm256_unpackhi_epi32(pairs, pairs);
        };
        const auto multiply = [half](__m256i channels, __m256i factors) ILO_AVX2 {
            const __m256i t = _mm256_mullo_epi16(channels, factors);
            return _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half), 8);
        };
        __m256i lo, hi;
        spread(levels, lo, hi);
        const __m256i source = _mm256_packus_epi16(multiply(m_colourLo, lo),
                                                   multiply(m_colourLo, hi));
        spread(_mm256_sub_epi32(all, _mm256_srli_epi32(source, 24)), lo, hi);
        auto *at = reinterpret_cast<__m256i *>(pixels);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i kept = _mm256_packus_epi16(multiply(_mm256_unpacklo_epi8(d, zero), lo),
                                                 multiply(_mm256_unpackhi_epi8(d, zero), hi));
        _mm256_storeu_si256(at, _mm256_add_epi32(source, kept));
    }

    const Prepared &m_p;
    const RowGeometry &m_g;
    const RowPlan &m_plan;
    __m256 m_start, m_low, m_span, m_scale, m_last;
    __m256 m_startTurn, m_endTurn, m_u0y, m_u1y, m_wide;
    __m256i m_colourLo, m_colours, m_keep;
};
#endif

#ifdef __SSE2__
// Columns [c0, c1] of a stroke's row in groups of Group::kLanes pixels: stretches wholly inside
// the band take the whole colour within the arc's angles; the rest (near the edges or the caps)
// have their coverage worked out in full, in groups that start where each such stretch does.
template<typename Group>
void paintGroups(const Group &group, const RowPlan &plan, int c0, int c1, int width,
                 quint32 *line)
{
    constexpr int n = Group::kLanes;
    int x = c0;
    while (x <= c1) {
        int insideTo = -1;  // last column of the inside stretch holding x
        int edgeTo = c1;    // last column before the next inside stretch
        for (const auto &span : plan.inside) {
            if (span[0] > span[1])
                continue;
            if (x >= span[0] && x <= span[1])
                insideTo = std::min(span[1], c1);
            else if (span[0] > x)
                edgeTo = std::min(edgeTo, span[0] - 1);
        }
        if (insideTo >= 0) {
            while (x <= insideTo) {
                const int lanes = std::min(n, insideTo - x + 1);
                group.draw(x + n - 1 < plan.capFrom || x > plan.capTo, x, lanes, width, line);
                x += lanes;
            }
        } else {
            for (; x <= edgeTo; x += n)
                group.draw(false, x, std::min(n, c1 - x + 1), width, line);
        }
    }
}

// paintGroups with AVX2, every step inlined (the groups' set-up is then done once a run).
ILO_AVX2 __attribute__((flatten)) void paintColumnsAvx2(const Prepared &p, const RowGeometry &g,
                                                       const RowPlan &plan, int c0, int c1,
                                                       int width, quint32 *line)
{
    paintGroups(Oct(p, g, plan), plan, c0, c1, width, line);
}
#endif

// Columns [c0, c1] of a stroke's row, by groups of pixels where the build has SSE2 (or AVX2
// where allowed), else pixel by pixel (the same bytes).
void paintColumns(const Prepared &p, const RowGeometry &g, const RowPlan &plan, int c0, int c1,
                  int width, quint32 *line)
{
#ifdef __SSE2__
    if (g.wide()) {
        paintColumnsAvx2(p, g, plan, c0, c1, width, line);
        return;
    }
    if (g.vectors()) {
        paintGroups(Quad(p, g, plan), plan, c0, c1, width, line);
        return;
    }
#endif
    Q_UNUSED(width);
    for (int x = c0; x <= c1; ++x)
        blend(p, pixelCover(p, g, x, plan.py, plan.sy, plan.caps), line[x]);
}

#ifdef __SSE2__
// A stack's columns [c0, c1] eight at a time (stackColumns with AVX2, the same arithmetic).
ILO_AVX2 void stackColumnsAvx2(const Stack &stack, const Prepared &p, const RowGeometry &g,
                               const RowPlan &plan, int c0, int c1, int width, quint32 *line)
{
    const int last = int(stack.colours.size()) - 1;
    const __m256 zeros = _mm256_setzero_ps();
    const __m256 signless = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256 startTurn = _mm256_set1_ps(p.u0x * -plan.py);
    const __m256 endTurn = _mm256_set1_ps(plan.py * p.u1x);
    const __m256 u0y = _mm256_set1_ps(p.u0y), u1y = _mm256_set1_ps(p.u1y);
    const __m256 wide = _mm256_castsi256_ps(_mm256_set1_epi32(p.wide ? -1 : 0));
    const __m256 radius = _mm256_set1_ps(stack.radius);
    const __m256 fars = _mm256_set1_ps(float(last) / stack.steps);
    const __m256 steps = _mm256_set1_ps(stack.steps);
    const __m256 lasts = _mm256_set1_ps(float(last));
    const __m256 halfs = _mm256_set1_ps(0.5f);
    const __m256i lanesUp = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(0x80);
    const quint64 *const bothTable = stack.both.data();
    // The table entries of columns x .. x + 7 (the last entry, which leaves a pixel as it was,
    // for lanes from `lanes` on).
    const auto entries8 = [&](int x, int lanes, int (&entries)[8])
        ILO_AVX2 {
        const __m256 px = _mm256_loadu_ps(g.px() + x);
        const __m256 afterStart = _mm256_cmp_ps(
            _mm256_sub_ps(startTurn, _mm256_mul_ps(u0y, px)), zeros, _CMP_GE_OQ);
        const __m256 beforeEnd = _mm256_cmp_ps(_mm256_add_ps(_mm256_mul_ps(px, u1y), endTurn),
                                               zeros, _CMP_GE_OQ);
        const __m256 within = _mm256_or_ps(
            _mm256_and_ps(afterStart, beforeEnd),
            _mm256_and_ps(wide, _mm256_or_ps(afterStart, beforeEnd)));
        const __m256 band = _mm256_and_ps(_mm256_sub_ps(_mm256_loadu_ps(g.rho() + x), radius),
                                          signless);
        __m256 beyond = fars;
        if (x + 7 >= plan.capFrom && x <= plan.capTo) {
            const __m256 sx = _mm256_add_ps(
                _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanesUp)), halfs);
            for (int k = 0; k < 2; ++k) {
                if (!plan.caps[k])
                    continue;
                const __m256 dx = _mm256_sub_ps(sx, _mm256_set1_ps(k == 0 ? p.e0x : p.e1x));
                const __m256 dy = _mm256_set1_ps(plan.sy - (k == 0 ? p.e0y : p.e1y));
                beyond = _mm256_min_ps(beyond, _mm256_sqrt_ps(_mm256_add_ps(
                                                   _mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy))));
            }
        }
        const __m256 distance = _mm256_blendv_ps(beyond, band, within);
        __m256i e = _mm256_cvttps_epi32(
            _mm256_min_ps(_mm256_add_ps(_mm256_mul_ps(distance, steps), halfs), lasts));
        if (lanes < 8) {
            const __m256i used = _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes), lanesUp);
            e = _mm256_blendv_epi8(_mm256_set1_epi32(last), e, used);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(entries), e);
    };
    // Of each entry's high half, the share kept in four 16-bit lanes.
    const __m256i keptLanes = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 12, 13, 12, 13, 12, 13, 12,
                                               13, 4, 5, 4, 5, 4, 5, 4, 5, 12, 13, 12, 13, 12,
                                               13, 12, 13);
    const auto apply = [&](const int (&entries)[8], quint32 *pixels)
        ILO_AVX2 {
        // Bytes unpack within each half: pixels 0, 1, 4, 5 and 2, 3, 6, 7, so the entries are
        // read in that order.
        const __m256i front = _mm256_set_epi64x(
            qint64(bothTable[entries[5]]), qint64(bothTable[entries[4]]),
            qint64(bothTable[entries[1]]), qint64(bothTable[entries[0]]));
        const __m256i back = _mm256_set_epi64x(
            qint64(bothTable[entries[7]]), qint64(bothTable[entries[6]]),
            qint64(bothTable[entries[3]]), qint64(bothTable[entries[2]]));
        const __m256i colours = _mm256_castps_si256(_mm256_shuffle_ps(
            _mm256_castsi256_ps(front), _mm256_castsi256_ps(back), 0x88));
        const __m256i lo = _mm256_shuffle_epi8(front, keptLanes);
        const __m256i hi = _mm256_shuffle_epi8(back, keptLanes);
        auto *at = reinterpret_cast<__m256i *>(pixels);
        const __m256i d = _mm256_loadu_si256(at);
        // Channel × kept / 256, rounded (below 65536 in a 16-bit lane).
        const __m256i dl = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), lo), half), 8);
        const __m256i dh = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), hi), half), 8);
        _mm256_storeu_si256(at, _mm256_adds_epu8(colours, _mm256_packus_epi16(dl, dh)));
    };
    // Whole groups (the last entry leaves a pixel as it was, so groups beyond the stack's reach
    // need no test), then the rest.
    int x = c0;
    for (; x + 7 <= c1; x += 8) {
        int entries[8];
        entries8(x, 8, entries);
        apply(entries, line + x);
    }
    if (x <= c1) {
        const int lanes = c1 - x + 1;
        int entries[8];
        entries8(x, lanes, entries);
        if (x + 7 < width) {
            apply(entries, line + x);
        } else { // near the right border, through a copy of the pixels
            quint32 pixels[8] = {};
            std::copy(line + x, line + x + lanes, pixels);
            apply(entries, pixels);
            std::copy(pixels, pixels + lanes, line + x);
        }
    }
}
#endif

// Columns [c0, c1] of a stack's row (`p` is its widest stroke): each pixel's distance from
// the arc (from the circle within the arc's angles, else from the nearer cap's centre) picks
// what the stack does to it.
void stackColumns(const Stack &stack, const Prepared &p, const RowGeometry &g,
                  const RowPlan &plan, int c0, int c1, int width, quint32 *line)
{
    const int last = int(stack.colours.size()) - 1;
    const float far = float(last) / stack.steps;
    // The table entry for column x.
    const auto entry = [&](int x) {
        const float px = g.px()[x];
        float distance = withinArc(p, px, plan.py) ? std::abs(g.rho()[x] - stack.radius) : far;
        if (x >= plan.capFrom && x <= plan.capTo && distance >= far) {
            const float sx = float(x) + 0.5f;
            for (int k = 0; k < 2; ++k) {
                if (!plan.caps[k])
                    continue;
                const float dx = sx - (k == 0 ? p.e0x : p.e1x);
                const float dy = plan.sy - (k == 0 ? p.e0y : p.e1y);
                distance = std::min(distance, std::sqrt(dx * dx + dy * dy));
            }
        }
        return std::min(int(distance * stack.steps + 0.5f), last);
    };
    int x = c0;
#ifdef __SSE2__
    if (g.wide()) {
        stackColumnsAvx2(stack, p, g, plan, c0, c1, width, line);
        return;
    }
    if (g.vectors()) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(0x80);
        const __m128 zeros = _mm_setzero_ps();
        const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128 startTurn = _mm_set1_ps(p.u0x * -plan.py);
        const __m128 endTurn = _mm_set1_ps(plan.py * p.u1x);
        const __m128 u0y = _mm_set1_ps(p.u0y), u1y = _mm_set1_ps(p.u1y);
        const __m128 wide = _mm_castsi128_ps(_mm_set1_epi32(p.wide ? -1 : 0));
        const __m128 radius = _mm_set1_ps(stack.radius);
        const __m128 fars = _mm_set1_ps(far);
        const __m128 steps = _mm_set1_ps(stack.steps);
        const __m128 lasts = _mm_set1_ps(float(last));
        const __m128 halfs = _mm_set1_ps(0.5f);
        const __m128i lastEntries = _mm_set1_epi32(last);
        const __m128i lanesUp = _mm_set_epi32(3, 2, 1, 0);
        // The table entries of columns x .. x + 3, as `entry` works them out; `lanes` of them.
        const auto entries4 = [&](int x, int lanes) {
            const __m128 px = _mm_loadu_ps(g.px() + x);
            const __m128 afterStart = _mm_cmpge_ps(_mm_sub_ps(startTurn, _mm_mul_ps(u0y, px)),
                                                   zeros);
            const __m128 beforeEnd = _mm_cmpge_ps(_mm_add_ps(_mm_mul_ps(px, u1y), endTurn), zeros);
            const __m128 within = _mm_or_ps(_mm_and_ps(afterStart, beforeEnd),
                                            _mm_and_ps(wide, _mm_or_ps(afterStart, beforeEnd)));
            const __m128 band = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(g.rho() + x), radius), signless);
            __m128 beyond = fars;
            if (x + 3 >= plan.capFrom && x <= plan.capTo) {
                const __m128 sx = _mm_add_ps(
                    _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), lanesUp)), halfs);
                for (int k = 0; k < 2; ++k) {
                    if (!plan.caps[k])
                        continue;
                    const __m128 dx = _mm_sub_ps(sx, _mm_set1_ps(k == 0 ? p.e0x : p.e1x));
                    const __m128 dy = _mm_set1_ps(plan.sy - (k == 0 ? p.e0y : p.e1y));
                    beyond = _mm_min_ps(beyond, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx),
                                                                       _mm_mul_ps(dy, dy))));
                }
            }
            const __m128 distance = select4(within, band, beyond);
            __m128i e = _mm_cvttps_epi32(
                _mm_min_ps(_mm_add_ps(_mm_mul_ps(distance, steps), halfs), lasts));
            if (lanes < 4) {
                const __m128i used = _mm_cmplt_epi32(lanesUp, _mm_set1_epi32(lanes));
                e = _mm_or_si128(_mm_and_si128(used, e), _mm_andnot_si128(used, lastEntries));
            }
            return e;
        };
        const auto apply = [&](const int (&entries)[4], quint32 *pixels) {
            const quint32 *const colourTable = stack.colours.data();
            const quint64 *const keptTable = stack.kept.data();
            const __m128i colours = _mm_set_epi32(
                int(colourTable[entries[3]]), int(colourTable[entries[2]]),
                int(colourTable[entries[1]]), int(colourTable[entries[0]]));
            const __m128i lo = _mm_set_epi64x(qint64(keptTable[entries[1]]),
                                              qint64(keptTable[entries[0]]));
            const __m128i hi = _mm_set_epi64x(qint64(keptTable[entries[3]]),
                                              qint64(keptTable[entries[2]]));
            auto *at = reinterpret_cast<__m128i *>(pixels);
            const __m128i d = _mm_loadu_si128(at);
            // Channel × kept / 256, rounded (below 65536 in a 16-bit lane).
            const __m128i dl = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), lo), half), 8);
            const __m128i dh = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), hi), half), 8);
            _mm_storeu_si128(at, _mm_adds_epu8(colours, _mm_packus_epi16(dl, dh)));
        };
        // Whole groups (the last entry leaves a pixel as it was, so groups beyond the stack's
        // reach need no test), then the rest.
        for (; x + 3 <= c1; x += 4) {
            alignas(16) int entries[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(entries), entries4(x, 4));
            apply(entries, line + x);
        }
        if (x <= c1) {
            const int lanes = c1 - x + 1;
            alignas(16) int entries[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(entries), entries4(x, lanes));
            if (x + 3 < width) {
                apply(entries, line + x);
            } else { // near the right border, through a copy of the pixels
                quint32 pixels[4] = {};
                std::copy(line + x, line + x + lanes, pixels);
                apply(entries, pixels);
                std::copy(pixels, pixels + lanes, line + x);
            }
            x += 4;
        }
    }
#endif
    Q_UNUSED(width);
    for (; x <= c1; ++x) {
        const int e = entry(x);
        const quint32 kept = quint32(stack.kept[size_t(e)] & 0xffffu);
        const quint32 d = line[x];
        quint32 result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const quint32 channel = ((d >> shift) & 0xffu) * kept + 0x80u;
            const quint32 sum = ((stack.colours[size_t(e)] >> shift) & 0xffu) + (channel >> 8);
            result |= std::min(sum, 255u) << shift;
        }
        line[x] = result;
    }
}

void paintRow(const Prepared &p, int y, quint32 *line, RowGeometry &geometry, int width,
              const Stack *stack)
{
    RowPlan plan;
    const float py = float(y) + 0.5f - p.cy;
    plan.py = py;
    plan.sy = float(y) + 0.5f;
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
    int columns[2][2];
    for (int k = 0; k < count; ++k) {
        columns[k][0] = std::max(p.left, floorToInt(runs[k][0] - 0.5f));
        columns[k][1] = std::min(p.right, ceilToInt(runs[k][1] - 0.5f));
    }
    // Columns wholly inside both edges: |px| between a and b, on either side of the centre
    // (a stack looks only at distances).
    plan.inside[0][0] = plan.inside[1][0] = 0;
    plan.inside[0][1] = plan.inside[1][1] = -1;
    if (!stack && p.full1 > py2) {
        const float a = std::sqrt(std::max(0.0f, p.full0 - py2));
        const float b = std::sqrt(p.full1 - py2);
        plan.inside[0][0] = ceilToInt(p.cx - b - 0.5f);
        plan.inside[0][1] = floorToInt(p.cx - a - 0.5f);
        plan.inside[1][0] = ceilToInt(p.cx + a - 0.5f);
        plan.inside[1][1] = floorToInt(p.cx + b - 0.5f);
    }
    // The caps within reach of the row, and the columns they may reach.
    const float reach = p.hw + 1.0f;
    plan.capFrom = std::numeric_limits<int>::max();
    plan.capTo = std::numeric_limits<int>::min();
    const std::pair<float, float> ends[2] = {{p.e0x, p.e0y}, {p.e1x, p.e1y}};
    for (int k = 0; k < 2; ++k) {
        plan.caps[k] = std::abs(plan.sy - ends[k].second) <= reach;
        if (plan.caps[k]) {
            plan.capFrom = std::min(plan.capFrom, floorToInt(ends[k].first - reach));
            plan.capTo = std::max(plan.capTo, ceilToInt(ends[k].first + reach));
        }
    }
    int from = std::numeric_limits<int>::max(), to = std::numeric_limits<int>::min();
    for (int k = 0; k < count; ++k) {
        if (columns[k][0] <= columns[k][1]) {
            from = std::min(from, columns[k][0]);
            to = std::max(to, columns[k][1]);
        }
    }
    if (from > to)
        return;
    // The row meets each of the rays through the arc's ends at most once; between those
    // points a pixel is wholly within the arc's angles or wholly outside. Columns that may be
    // within (a pixel of margin each side) and those the caps may reach are drawn; elsewhere
    // the stroke leaves the row as it is.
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
    std::pair<int, int> drawn[3];
    int drawnCount = 0;
    for (int k = 0; k + 1 < boundCount; ++k) {
        const float lo = bounds[k], hi = bounds[k + 1];
        if (!(hi > lo) || !withinArc(p, 0.5f * (lo + hi), py))
            continue;
        drawn[drawnCount++] = {floorToInt(p.cx + std::max(lo, -far) - 0.5f) - 1,
                               ceilToInt(p.cx + std::min(hi, far) - 0.5f) + 1};
    }
    if (plan.capFrom <= plan.capTo) {
        drawn[drawnCount++] = {plan.capFrom, plan.capTo};
    }
    for (int k = 1; k < drawnCount; ++k) { // by first column
        for (int m = k; m > 0 && drawn[m].first < drawn[m - 1].first; --m)
            std::swap(drawn[m], drawn[m - 1]);
    }
    int merged = 0;
    for (int k = 0; k < drawnCount; ++k) {
        if (merged > 0 && drawn[k].first <= drawn[merged - 1].second + 1)
            drawn[merged - 1].second = std::max(drawn[merged - 1].second, drawn[k].second);
        else
            drawn[merged++] = drawn[k];
    }
    // A stack blends each pixel once: runs that touch near the centre give up their overlap.
    if (stack && count == 2)
        columns[1][0] = std::max(columns[1][0], columns[0][1] + 1);
    geometry.cover(p.cx, p.cy, y, from, to);
    for (int k = 0; k < count; ++k) {
        for (int m = 0; m < merged; ++m) {
            const int c0 = std::max(columns[k][0], drawn[m].first);
            const int c1 = std::min(columns[k][1], drawn[m].second);
            if (c0 > c1)
                continue;
            if (stack)
                stackColumns(*stack, p, geometry, plan, c0, c1, width, line);
            else
                paintColumns(p, geometry, plan, c0, c1, width, line);
        }
    }
}

// Asks for the pixels of a row before the strokes reach them: each stroke touches the row's
// pixels in its own places, so the processor cannot foresee the first reads.
void prefetchRow(const quint32 *line, int width)
{
#ifdef __SSE2__
    const char *const bytes = reinterpret_cast<const char *>(line);
    for (qsizetype k = 0; k < qsizetype(width) * 4; k += 64)
        _mm_prefetch(bytes + k, _MM_HINT_T0);
#else
    Q_UNUSED(line);
    Q_UNUSED(width);
#endif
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
    , m_vectors(cpuRouteAllowed(CpuRoute::Sse2))
    , m_wide(cpuRouteAllowed(CpuRoute::Avx2))
{
    if (width <= 0)
        return;
    m_strokes.reserve(strokes.size());
    ArcStroke last;
    QPainterPath arc;
    for (const ArcStroke &s : strokes) {
        if (s.premultiplied == 0 || !accepts(s))
            continue;
        const bool sameArc = !m_strokes.empty() && s.rect == last.rect
            && s.startDegrees == last.startDegrees && s.spanDegrees == last.spanDegrees;
        Prepared p = prepare(s, width, arc, sameArc);
        last = s;
        if (p.left > p.right)
            continue;
        // Faint strokes along the arc of the faint stroke before them join its stack.
        const bool joins = p.round && sameArc && !m_items.empty() && m_items.back().stack >= 0
            && m_items.back().last == int(m_strokes.size());
        if (joins)
            ++m_items.back().last;
        else
            m_items.push_back({int(m_strokes.size()), int(m_strokes.size()) + 1, p.round ? 0 : -1});
        m_strokes.push_back(std::move(p));
    }
    for (Item &item : m_items) {
        if (item.stack < 0)
            continue;
        item.stack = int(m_stacks.size());
        m_stacks.push_back(stackOf(m_strokes, item.first, item.last));
    }
}

ArcPainter::~ArcPainter() = default;

void ArcPainter::paintRows(uchar *bits, qsizetype stride, int begin, int end) const
{
    if (m_strokes.empty())
        return;
    RowGeometry geometry(m_width, m_vectors, m_wide);
    for (int y = begin; y < end; ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(bits + y * stride);
        if (y + 1 < end)
            prefetchRow(line + stride / 4, m_width);
        for (const Item &item : m_items) {
            const Stack *stack = item.stack >= 0 ? &m_stacks[size_t(item.stack)] : nullptr;
            const Prepared &p = m_strokes[size_t(stack ? stack->widest : item.first)];
            if (y >= p.top && y <= p.bottom)
                paintRow(p, y, line, geometry, m_width, stack);
        }
    }
}

ArcBatch::ArcBatch(QImage &image, size_t expected)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
      m_height(image.height())
{
    m_strokes.reserve(expected);
}

void ArcBatch::flush()
{
    if (m_strokes.empty())
        return;
    const ArcPainter arcs(m_strokes, m_width);
    uchar *const bits = m_bits;
    const qsizetype stride = m_stride;
    parallelRows(m_height, [bits, stride, &arcs](int begin, int end) {
        arcs.paintRows(bits, stride, begin, end);
    });
    m_strokes.clear();
}

} // namespace ilo
