#include "striplinepainter.h"

#include "animation/fastmath.h"
#include "core/util/cpuroute.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ilo {

namespace {

// Columns worked out and blended together.
constexpr int kBlock = 8;

// Eight columns' values side by side (GCC's vector extension): the AVX2 route of paintRows
// holds them in one register, the baseline in two. Every operation works lane by lane as on a
// single number, so both versions give the same bytes.
typedef float Floats __attribute__((vector_size(kBlock * sizeof(float))));
typedef int Ints __attribute__((vector_size(kBlock * sizeof(int))));
typedef quint32 Words __attribute__((vector_size(kBlock * sizeof(quint32))));

ILO_PIXEL_INLINE Floats maxOf(Floats a, Floats b)
{
    return a > b ? a : b;
}

ILO_PIXEL_INLINE Floats minOf(Floats a, Floats b)
{
    return a < b ? a : b;
}

ILO_PIXEL_INLINE Floats absOf(Floats a)
{
    return Floats(Ints(a) & ~(Ints{} + int(0x80000000u)));
}

ILO_PIXEL_INLINE Floats splat(float v)
{
    return Floats{} + v;
}

ILO_PIXEL_INLINE Words splatWord(quint32 v)
{
    return Words{} + v;
}

// Each 32-bit lane as two 16-bit halves.
typedef quint16 Halves __attribute__((vector_size(kBlock * sizeof(quint32))));

// A factor of at most 255 in both 16-bit halves of its lane.
ILO_PIXEL_INLINE Words inBothHalves(Words a)
{
    return a | (a << 16);
}

// The products of two channels (at most 255 each, one in each 16-bit half of a lane) with a
// factor in both halves: no product reaches past its own half, so the 16-bit multiply gives the
// same lane as the 32-bit one, at a shorter wait.
ILO_PIXEL_INLINE Words channelProducts(Words channels, Words factorInHalves)
{
    return Words(Halves(channels) * Halves(factorInHalves));
}

// qtblend::byteMul lane by lane: x × a / 255 on the four channels of each pixel, `a` given in
// both halves (inBothHalves).
ILO_PIXEL_INLINE Words byteMul(Words x, Words aInHalves)
{
    const Words mask = splatWord(0xff00ff);
    const Words half = splatWord(0x800080);
    Words t = channelProducts(x & mask, aInHalves);
    t = (t + ((t >> 8) & mask) + half) >> 8;
    t &= mask;
    x = channelProducts((x >> 8) & mask, aInHalves);
    x = x + ((x >> 8) & mask) + half;
    x &= ~mask;
    return x | t;
}

// The share of a unit pixel square lying on the near side of a straight edge, as a function of
// the edge's distance from the pixel's centre. The square's extent across the edge is the
// convolution of two boxes, the cosine and the sine of the edge's direction wide: the share is
// quadratic within the narrower box's width of either end and straight in between.
struct EdgeShare {
    float outer = 0.5f;     // half the sum of the two widths: no share beyond it
    float narrow = 0.0f;    // the narrower width (never quite 0, so the quadratic stays finite)
    float quadratic = 0.0f; // 1 / (2 · wider · narrower)
    float linear = 1.0f;    // 1 / wider

    EdgeShare(double cosine, double sine)
    {
        const double a = std::abs(cosine);
        const double b = std::abs(sine);
        const double wider = std::max(a, b);
        const double narrower = std::max(std::min(a, b), 1e-6);
        outer = float(0.5 * (wider + narrower));
        narrow = float(narrower);
        quadratic = float(1.0 / (2.0 * wider * narrower));
        linear = float(1.0 / wider);
    }
};

// The columns where a distance across or along the line lies strictly between a strip's ends,
// from + fromPerRow·y < x < to + toPerRow·y on row y.
struct ColumnBounds {
    double from = -1e30, fromPerRow = 0.0;
    double to = 1e30, toPerRow = 0.0;
};

// One line's rectangle as its rows see it. For a pixel centre at column x of row y, the distance
// across the line is t0 + ty·y + tx·x and along it s0 + sy·y + sx·x; the rectangle is
// -halfWidth < t < halfWidth and -before < s < after.
struct LineRows {
    float t0, ty, tx;
    float s0, sy, sx;
    float halfWidth, before, after;
    float innerBefore, innerAfter; // pixels with centres between these lie wholly along the strip
    EdgeShare edge{1.0, 0.0};
    // Whether each strip is wide enough that no pixel is within an outer reach of both its
    // sides (true of all but hairline-thin pens and the shortest lines).
    bool oneSideNear = false;
    ColumnBounds across, along; // where the pixels meet each strip
    int firstRow, lastRow;
};

// EdgeShare's terms in all lanes.
struct EdgeShares {
    Floats outer, narrow, quadratic, linear;

    ILO_PIXEL_INLINE explicit EdgeShares(const EdgeShare &e)
        : outer(splat(e.outer)), narrow(splat(e.narrow)), quadratic(splat(e.quadratic)),
          linear(splat(e.linear))
    {
    }

    // The pixel's share on the side of smaller distances of an edge `u` away from its centre
    // (positive: the edge lies on the side of larger distances).
    ILO_PIXEL_INLINE Floats below(Floats u) const
    {
        const Ints signBit = Ints{} + int(0x80000000u);
        const Ints sign = Ints(u) & signBit;
        const Floats magnitude = Floats(Ints(u) & ~signBit);
        const Floats r = maxOf(outer - magnitude, Floats{});
        const Floats q = minOf(r, narrow);
        const Floats half = splat(0.5f) - q * q * quadratic - (r - q) * linear;
        return splat(0.5f) + Floats(Ints(half) ^ sign);
    }

    // The share of a pixel whose centre is `t` from the middle of a strip reaching `near` to one
    // side and `far` to the other.
    ILO_PIXEL_INLINE Floats within(Floats t, Floats near, Floats far) const
    {
        return below(far - t) + below(near + t) - splat(1.0f);
    }

    // within() when only the side `nearSide` away can be within an outer reach of the pixel:
    // the other side's share is then exactly 1, and the sum is the same as within() forms it.
    ILO_PIXEL_INLINE Floats withinNearSide(Floats nearSide) const
    {
        return below(nearSide) + splat(1.0f) - splat(1.0f);
    }
};

// A line's terms in all lanes, set once for all its rows.
struct LineLanes {
    EdgeShares shares;
    Floats tx, sx;
    Floats halfWidth, before, after;
    Words colour;

    ILO_PIXEL_INLINE LineLanes(const LineRows &l, quint32 premultiplied)
        : shares(l.edge), tx(splat(l.tx)), sx(splat(l.sx)), halfWidth(splat(l.halfWidth)),
          before(splat(l.before)), after(splat(l.after)), colour(splatWord(premultiplied))
    {
    }
};

// The picture's rows as paintRows writes them.
struct Pixels {
    uchar *bits;
    qsizetype stride;
    int width;
};

// One row's run of a line: columns `first` to `last` of `line`, the distances across and along
// the line at the row's column 0, and whether the whole run lies within the strip along the line.
struct RowRun {
    quint32 *line = nullptr;
    int first = 0;
    int last = -1;
    float t0 = 0.0f;
    float s0 = 0.0f;
    bool withinLength = false;
};

// Rows of a line whose runs are worked out together before any of them is painted: a short
// loop of scalar steps on its own (and in vector lanes where the compiler can), with the
// block's many terms out of the way.
constexpr int kRowChunk = 32;

// The runs of up to kRowChunk rows of a line, row by row.
struct RowRuns {
    int first[kRowChunk];
    int last[kRowChunk];
    float t0[kRowChunk];
    float s0[kRowChunk];
    int withinLength[kRowChunk];
};

// The runs of rows y0 to y0 + count - 1 (count at most kRowChunk), row y's run (empty: first >
// last) being columns strictly between the bounds of both strips on that row.
ILO_PIXEL_INLINE void runsOf(const LineRows &l, int width, int y0, int count, RowRuns &out)
{
    const double lastColumn = width - 1;
    const ColumnBounds across = l.across;
    const ColumnBounds along = l.along;
    const float t0 = l.t0, ty = l.ty, s0 = l.s0, sy = l.sy, sx = l.sx;
    const float innerBefore = l.innerBefore, innerAfter = l.innerAfter;
    for (int i = 0; i < count; ++i) {
        const int y = y0 + i;
        const float row = float(y);
        const float rowT0 = t0 + ty * row;
        const float rowS0 = s0 + sy * row;
        double from = std::max(across.from + across.fromPerRow * y,
                               along.from + along.fromPerRow * y);
        double to = std::min(across.to + across.toPerRow * y, along.to + along.toPerRow * y);
        // Within the picture's ends (not-a-number too).
        from = from > -1.0 ? from : -1.0;
        to = to < lastColumn + 1.0 ? to : lastColumn + 1.0;
        // The whole columns strictly between the bounds.
        const int first = int(std::floor(from)) + 1;
        const int last = int(std::ceil(to)) - 1;
        // Pixels wholly within the strip along the line (most of its rows) have all of its share.
        const float sFirst = rowS0 + sx * float(first);
        const float sLast = rowS0 + sx * float(last);
        out.first[i] = first;
        out.last[i] = last;
        out.t0[i] = rowT0;
        out.s0[i] = rowS0;
        // Both comparisons always, without a branch between them.
        out.withinLength[i] = int(std::min(sFirst, sLast) > innerBefore)
                & int(std::max(sFirst, sLast) < innerAfter);
    }
}

// Entry i of `runs`, on row y of the picture.
ILO_PIXEL_INLINE RowRun runAt(const Pixels &p, const RowRuns &runs, int i, int y)
{
    RowRun r;
    r.line = reinterpret_cast<quint32 *>(p.bits + y * p.stride);
    r.first = runs.first[i];
    r.last = runs.last[i];
    r.t0 = runs.t0[i];
    r.s0 = runs.s0[i];
    r.withinLength = runs.withinLength[i] != 0;
    return r;
}

// Lays the colour over the block of the run from column x: each pixel's coverage is the product
// of its shares of the two strips, kept as the whole part of 255 times it (as the engine keeps
// a span's coverage in a byte), then the colour goes on source-over with qtblend::byteMul's
// rounding. The block lies within the picture's width (at least kBlock): one that would reach
// past the row's end starts further left, its columns before x at no coverage, which leaves
// their pixels as they are.
template <bool oneSideNear>
ILO_PIXEL_INLINE void paintBlock(const RowRun &r, int x, int width, const LineLanes &l)
{
    const Floats lanes{0, 1, 2, 3, 4, 5, 6, 7};
    const Ints laneIndex{0, 1, 2, 3, 4, 5, 6, 7};
    const int start = std::min(x, width - kBlock);
    const Floats column = splat(float(start)) + lanes;
    const Floats t = splat(r.t0) + l.tx * column;
    Floats share = maxOf(oneSideNear ? l.shares.withinNearSide(l.halfWidth - absOf(t))
                                     : l.shares.within(t, l.halfWidth, l.halfWidth),
                         Floats{});
    if (!r.withinLength) {
        const Floats s = splat(r.s0) + l.sx * column;
        share *= maxOf(oneSideNear ? l.shares.withinNearSide(minOf(l.after - s, l.before + s))
                                   : l.shares.within(s, l.before, l.after),
                       Floats{});
    }
    Words cover = Words(__builtin_convertvector(share * splat(255.0f), Ints));
    // Columns of the block before this run's next one or past its last get nothing.
    const Ints index = laneIndex + start;
    cover &= Words((index >= x) & (index <= r.last));
    Words pixels;
    std::memcpy(&pixels, r.line + start, sizeof pixels);
    const Words tinted = byteMul(l.colour, inBothHalves(cover));
    // 255 - alpha in both halves.
    pixels = tinted + byteMul(pixels, splatWord(0xff00ff) - inBothHalves(tinted >> 24));
    std::memcpy(r.line + start, &pixels, sizeof pixels);
}

// Asks for the pixels where each of the chunk's runs starts before any is painted: the rows of
// a line lie far apart in a large picture, and their first pixels then arrive together rather
// than one row's wait after another.
ILO_PIXEL_INLINE void askForRuns(const Pixels &p, const RowRuns &runs, int y0, int count)
{
    for (int i = 0; i < count; ++i) {
        const uchar *row = p.bits + (y0 + i) * p.stride;
        __builtin_prefetch(row + std::max(runs.first[i], 0) * sizeof(quint32), 1);
    }
}

// Rows i and i + 1 of `runs` (only i when it is the last), their blocks interleaved, so that
// the processor works on both rows' long chains of dependent steps at once.
template <bool oneSideNear>
ILO_PIXEL_INLINE void paintRowPair(const Pixels &p, const RowRuns &runs, int i, int count, int y0,
                                   const LineLanes &lanes)
{
    const RowRun upper = runAt(p, runs, i, y0 + i);
    const RowRun lower = i + 1 < count ? runAt(p, runs, i + 1, y0 + i + 1) : RowRun();
    int xUpper = upper.first;
    int xLower = lower.first;
    while (xUpper <= upper.last || xLower <= lower.last) {
        if (xUpper <= upper.last) {
            paintBlock<oneSideNear>(upper, xUpper, p.width, lanes);
            xUpper += kBlock;
        }
        if (xLower <= lower.last) {
            paintBlock<oneSideNear>(lower, xLower, p.width, lanes);
            xLower += kBlock;
        }
    }
}

// Every row of the line from `rowBegin` to `rowEnd` - 1: the runs of a chunk of rows first,
// then their pixels, two rows at a time.
template <bool oneSideNear>
ILO_PIXEL_INLINE void paintRowsOf(const Pixels &p, int rowBegin, int rowEnd, const LineRows &l,
                                  quint32 premultiplied)
{
    const LineLanes lanes(l, premultiplied);
    const int firstRow = std::max(l.firstRow, rowBegin);
    const int lastRow = std::min(l.lastRow, rowEnd - 1);
    RowRuns runs;
    for (int y0 = firstRow; y0 <= lastRow; y0 += kRowChunk) {
        const int count = std::min(kRowChunk, lastRow - y0 + 1);
        runsOf(l, p.width, y0, count, runs);
        askForRuns(p, runs, y0, count);
        for (int i = 0; i < count; i += 2)
            paintRowPair<oneSideNear>(p, runs, i, count, y0, lanes);
    }
}

// paintRowsOf as the baseline compiles it (SSE2: a block of eight in two registers).
void paintRowsPlain(const Pixels &p, int rowBegin, int rowEnd, const LineRows &l,
                    quint32 premultiplied)
{
    if (l.oneSideNear)
        paintRowsOf<true>(p, rowBegin, rowEnd, l, premultiplied);
    else
        paintRowsOf<false>(p, rowBegin, rowEnd, l, premultiplied);
}

#if ILO_HAVE_VECTOR_CLONES
// The same code compiled for AVX2 (a block in one register; no fused multiply-add, so the same
// results).
__attribute__((target("avx2"))) void paintRowsAvx2(const Pixels &p, int rowBegin, int rowEnd,
                                                   const LineRows &l, quint32 premultiplied)
{
    if (l.oneSideNear)
        paintRowsOf<true>(p, rowBegin, rowEnd, l, premultiplied);
    else
        paintRowsOf<false>(p, rowBegin, rowEnd, l, premultiplied);
}
#endif

void paintRows(const Pixels &p, int rowBegin, int rowEnd, const LineRows &l,
               quint32 premultiplied, CpuRoute route)
{
#if ILO_HAVE_VECTOR_CLONES
    if (route >= CpuRoute::Avx2) {
        paintRowsAvx2(p, rowBegin, rowEnd, l, premultiplied);
        return;
    }
#endif
    paintRowsPlain(p, rowBegin, rowEnd, l, premultiplied);
}

// The bounds of the columns where v0 + vy·y + vx·x (y the row, x the column) lies strictly
// between `low` and `high`; when it does not change along a row, the rows are narrowed instead.
ColumnBounds boundsOf(double v0, double vy, double vx, double low, double high, int &firstRow,
                      int &lastRow)
{
    ColumnBounds bounds;
    if (std::abs(vx) >= 1e-6) {
        const double inverse = 1.0 / vx;
        bounds.from = (low - v0) * inverse;
        bounds.to = (high - v0) * inverse;
        bounds.fromPerRow = bounds.toPerRow = -vy * inverse;
        if (inverse < 0.0)
            std::swap(bounds.from, bounds.to);
        return bounds;
    }
    if (std::abs(vy) < 1e-12) {
        if (!(v0 > low && v0 < high))
            lastRow = firstRow - 1;
        return bounds;
    }
    double a = (low - v0) / vy;
    double b = (high - v0) / vy;
    if (a > b)
        std::swap(a, b);
    firstRow = std::max(firstRow, int(std::clamp(std::floor(a) + 1.0, -1e9, 1e9)));
    lastRow = std::min(lastRow, int(std::clamp(std::ceil(b) - 1.0, -1e9, 1e9)));
    return bounds;
}

} // namespace

StripLinePainter::StripLinePainter(QImage &image, const QTransform &transform, double penWidth,
                                   bool squareCap)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
    , m_rowBegin(0)
    , m_rowEnd(image.height())
    , m_scale(transform.m11())
    , m_scaleY(transform.m22())
    , m_dx(transform.dx())
    , m_dy(transform.dy())
    , m_squareCap(squareCap)
    , m_route(allowedCpuRoute())
{
    // The engine's scale of a pen under a transform without shear: the larger axis scale.
    const double scale = transform.type() <= QTransform::TxTranslate
            ? 1.0
            : std::max(std::abs(transform.m11()), std::abs(transform.m22()));
    m_deviceWidth = penWidth * scale;
}

void StripLinePainter::setRows(int begin, int end)
{
    m_rowBegin = std::max(0, begin);
    m_rowEnd = std::min(m_height, end);
}

void StripLinePainter::drawLine(const QLineF &line, QRgb premultiplied)
{
    if (m_width <= 0 || m_rowBegin >= m_rowEnd || !(m_deviceWidth > 0.0))
        return;
    const double x1 = line.x1() * m_scale + m_dx;
    const double y1 = line.y1() * m_scaleY + m_dy;
    const double x2 = line.x2() * m_scale + m_dx;
    const double y2 = line.y2() * m_scaleY + m_dy;
    // Rows this line cannot reach: the pen's width beyond either end and a pixel more.
    const double reach = m_deviceWidth + 1.0;
    if (std::max(y1, y2) + reach < m_rowBegin || std::min(y1, y2) - reach > m_rowEnd)
        return;
    if (line.p1() == line.p2()) {
        // A dot: a level bar about the point, as thick as the pen and as long as the pen's
        // device width taken in the line's own units (the engine's dot); flat caps draw nothing.
        if (m_squareCap) {
            const double length = m_deviceWidth * std::abs(m_scale);
            fillRectangle(x1 - 0.5 * length, y1, 1.0, 0.0, length, 0.0, premultiplied);
        }
        return;
    }
    // The plain root of the squares (std::hypot guards against overflow, at several times the
    // cost; ends past 1e150 are off any picture anyway).
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!(length > 0.0) || !std::isfinite(length))
        return;
    fillRectangle(x1, y1, (x2 - x1) / length, (y2 - y1) / length, length,
                  m_squareCap ? 0.5 * m_deviceWidth : 0.0, premultiplied);
}

void StripLinePainter::fillRectangle(double ax, double ay, double dx, double dy, double length,
                                     double cap, QRgb premultiplied)
{
    if (!std::isfinite(ax) || !std::isfinite(ay))
        return;
    const double half = 0.5 * m_deviceWidth;
    // Rows the rectangle reaches: its corners' extent down the picture.
    const double reachY = std::abs(dy) * (length * 0.5 + cap) + std::abs(dx) * half;
    const double middleY = ay + dy * length * 0.5;
    const double top = std::floor(middleY - reachY);
    const double bottom = std::floor(middleY + reachY);
    if (!(top < m_rowEnd && bottom >= m_rowBegin))
        return;

    LineRows l;
    l.firstRow = std::max(m_rowBegin, int(std::max(top, -1.0)));
    l.lastRow = std::min(m_rowEnd - 1, int(std::min(bottom, double(m_rowEnd))));
    l.edge = EdgeShare(dx, dy);
    // Distances at the centre of column 0 of row 0.
    const double px = 0.5 - ax;
    const double py = 0.5 - ay;
    const double t0 = px * -dy + py * dx;
    const double s0 = px * dx + py * dy;
    l.t0 = float(t0);
    l.ty = float(dx);
    l.tx = float(-dy);
    l.s0 = float(s0);
    l.sy = float(dy);
    l.sx = float(dx);
    l.halfWidth = float(half);
    l.before = float(cap);
    l.after = float(length + cap);
    // A pixel whose centre is an outer reach inside the strip's ends lies wholly within them
    // (kept a hundredth of a pixel further in, clear of rounding).
    l.innerBefore = float(-cap + l.edge.outer + 0.01);
    l.innerAfter = float(length + cap - l.edge.outer - 0.01);
    // A pixel meets a strip while its centre is less than the edge's outer reach beyond it.
    const double outer = l.edge.outer;
    l.across = boundsOf(t0, dx, -dy, -half - outer, half + outer, l.firstRow, l.lastRow);
    l.along = boundsOf(s0, dy, dx, -cap - outer, length + cap + outer, l.firstRow, l.lastRow);
    // Across the line the far side of a pixel's centre is at least halfWidth away. Along it the
    // two sides' distances (each rounded to a float) add up to before + after: a margin of a
    // hundredth of a pixel and a millionth of the length keeps the larger a whole outer reach
    // away.
    const float sum = l.before + l.after;
    l.oneSideNear = l.halfWidth >= l.edge.outer
            && sum >= 2.0f * l.edge.outer + 0.01f + 1e-6f * std::abs(sum);
    if (l.firstRow > l.lastRow)
        return;

    if (m_width >= kBlock) {
        paintRows({m_bits, m_stride, m_width}, m_rowBegin, m_rowEnd, l, premultiplied, m_route);
        return;
    }
    // A picture narrower than a block: its rows are painted in a block-wide copy.
    for (int y = std::max(l.firstRow, m_rowBegin); y <= std::min(l.lastRow, m_rowEnd - 1); ++y) {
        quint32 row[kBlock] = {};
        quint32 *const line = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        std::copy(line, line + m_width, row);
        // A stride of 0 puts row y in the copy.
        paintRows({reinterpret_cast<uchar *>(row), 0, kBlock}, y, y + 1, l, premultiplied,
                  m_route);
        std::copy(row, row + m_width, line);
    }
}

} // namespace ilo
