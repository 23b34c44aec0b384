#include "striplinepainter.h"

#include "animation/fastmath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ilo {

namespace {

// Columns worked out and blended together.
constexpr int kBlock = 8;

// Eight columns' values side by side (GCC's vector extension): the AVX2 version of paintRows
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

ILO_PIXEL_INLINE Floats splat(float v)
{
    return Floats{} + v;
}

ILO_PIXEL_INLINE Words splatWord(quint32 v)
{
    return Words{} + v;
}

// qtblend::byteMul lane by lane: x × a / 255 on the four channels of each pixel.
ILO_PIXEL_INLINE Words byteMul(Words x, Words a)
{
    const Words mask = splatWord(0xff00ff);
    const Words half = splatWord(0x800080);
    Words t = (x & mask) * a;
    t = (t + ((t >> 8) & mask) + half) >> 8;
    t &= mask;
    x = ((x >> 8) & mask) * a;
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

// Where a distance that grows by `perColumn` from one column to the next lies strictly between
// `low` and `high`: with t the distance at column 0, the columns between (low - t)·inverse and
// (high - t)·inverse. A distance (nearly) the same all along a row limits the rows instead, and
// every column of those.
struct ColumnBounds {
    float low = 0.0f, high = 0.0f;
    float inverse = 0.0f; // 1 / perColumn; 0 when the distance does not change along a row
};

// One line's rectangle as its rows see it. For a pixel centre at column x of row y, the distance
// across the line is t0 + ty·y + tx·x and along it s0 + sy·y + sx·x; the rectangle is
// -halfWidth < t < halfWidth and -before < s < after.
struct LineRows {
    float t0, ty, tx;
    float s0, sy, sx;
    float halfWidth, before, after;
    EdgeShare edge{1.0, 0.0};
    ColumnBounds across, along; // where the pixels meet each strip
    int firstRow, lastRow;
};

// Narrows [from, to] to the columns ColumnBounds allows for a row whose distance at column 0 is
// `t`.
ILO_PIXEL_INLINE void narrow(const ColumnBounds &b, float t, float &from, float &to)
{
    if (b.inverse == 0.0f)
        return;
    float a = (b.low - t) * b.inverse;
    float c = (b.high - t) * b.inverse;
    if (b.inverse < 0.0f)
        std::swap(a, c);
    from = a > from ? a : from;
    to = c < to ? c : to;
}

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
};

// The picture's rows as paintRows writes them.
struct Pixels {
    uchar *bits;
    qsizetype stride;
    int width;
};

// Lays the colour over columns from `first` to `last` of `line`, eight at a time. Each pixel's
// coverage is the product of its shares of the two strips, kept as the whole part of 255 times
// it (as the engine keeps a span's coverage in a byte), then the colour goes on source-over
// with qtblend::byteMul's rounding. The blocks lie within the picture's width (`width` is at
// least kBlock): a block that would reach past the row's end starts further left, its columns
// before `first` at no coverage, which leaves their pixels as they are.
ILO_PIXEL_INLINE void paintRun(quint32 *line, int width, int first, int last, float t0,
                               float s0, const LineRows &l, const EdgeShares &shares,
                               quint32 premultiplied)
{
    const Floats lanes{0, 1, 2, 3, 4, 5, 6, 7};
    const Ints laneIndex{0, 1, 2, 3, 4, 5, 6, 7};
    const Floats halfWidth = splat(l.halfWidth);
    const Floats before = splat(l.before);
    const Floats after = splat(l.after);
    const Words colour = splatWord(premultiplied);
    for (int x = first; x <= last; x += kBlock) {
        const int start = std::min(x, width - kBlock);
        const Floats column = splat(float(start)) + lanes;
        const Floats t = splat(t0) + splat(l.tx) * column;
        const Floats s = splat(s0) + splat(l.sx) * column;
        const Floats across = maxOf(shares.within(t, halfWidth, halfWidth), Floats{});
        const Floats along = maxOf(shares.within(s, before, after), Floats{});
        Words cover = Words(__builtin_convertvector(across * along * splat(255.0f), Ints));
        // Columns of the block before this run's next one or past its last get nothing.
        const Ints index = laneIndex + start;
        cover &= Words((index >= x) & (index <= last));
        Words pixels;
        std::memcpy(&pixels, line + start, sizeof pixels);
        const Words tinted = byteMul(colour, cover);
        pixels = tinted + byteMul(pixels, splatWord(255) - (tinted >> 24));
        std::memcpy(line + start, &pixels, sizeof pixels);
    }
}

// Every row of the line from `rowBegin` to `rowEnd` - 1.
ILO_VECTOR_CLONES
void paintRows(const Pixels &p, int rowBegin, int rowEnd, const LineRows &l,
               quint32 premultiplied)
{
    const EdgeShares shares(l.edge);
    const int firstRow = std::max(l.firstRow, rowBegin);
    const int lastRow = std::min(l.lastRow, rowEnd - 1);
    const float lastColumn = float(p.width - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float row = float(y);
        const float t0 = l.t0 + l.ty * row;
        const float s0 = l.s0 + l.sy * row;
        // Not-a-number bounds leave the picture's ends.
        float from = -1.0f;
        float to = lastColumn + 1.0f;
        narrow(l.across, t0, from, to);
        narrow(l.along, s0, from, to);
        from = from > -1.0f ? from : -1.0f;
        to = to < lastColumn + 1.0f ? to : lastColumn + 1.0f;
        // The whole columns strictly between the bounds.
        const int first = int(std::floor(from)) + 1;
        const int last = int(std::ceil(to)) - 1;
        if (first > last)
            continue;
        paintRun(reinterpret_cast<quint32 *>(p.bits + y * p.stride), p.width, first, last, t0, s0,
                 l, shares, premultiplied);
    }
}

// The bounds of the columns where v0 + vy·y + vx·x (y the row, x the column) lies strictly
// between `low` and `high`; when it does not change along a row, the rows are narrowed instead.
ColumnBounds boundsOf(double v0, double vy, double vx, double low, double high, int &firstRow,
                      int &lastRow)
{
    ColumnBounds bounds;
    bounds.low = float(low);
    bounds.high = float(high);
    if (std::abs(vx) >= 1e-6) {
        bounds.inverse = float(1.0 / vx);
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
    const double length = std::hypot(x2 - x1, y2 - y1);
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
    // A pixel meets a strip while its centre is less than the edge's outer reach beyond it.
    const double outer = l.edge.outer;
    l.across = boundsOf(t0, dx, -dy, -half - outer, half + outer, l.firstRow, l.lastRow);
    l.along = boundsOf(s0, dy, dx, -cap - outer, length + cap + outer, l.firstRow, l.lastRow);
    if (l.firstRow > l.lastRow)
        return;

    if (m_width >= kBlock) {
        paintRows({m_bits, m_stride, m_width}, m_rowBegin, m_rowEnd, l, premultiplied);
        return;
    }
    // A picture narrower than a block: its rows are painted in a block-wide copy.
    for (int y = std::max(l.firstRow, m_rowBegin); y <= std::min(l.lastRow, m_rowEnd - 1); ++y) {
        quint32 row[kBlock] = {};
        quint32 *const line = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        std::copy(line, line + m_width, row);
        LineRows one = l;
        one.firstRow = 0;
        one.lastRow = 0;
        one.t0 += one.ty * float(y);
        one.s0 += one.sy * float(y);
        paintRows({reinterpret_cast<uchar *>(row), qsizetype(sizeof row), kBlock}, 0, 1, one,
                  premultiplied);
        std::copy(row, row + m_width, line);
    }
}

} // namespace ilo
