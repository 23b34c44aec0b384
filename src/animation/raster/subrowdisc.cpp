#include "subrowdisc.h"

#include "animation/fastmath.h"
#include "animation/raster/cubicflatten.h"
#include "animation/raster/gradienttables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ilo {

namespace {

// A / 255 of each channel of a premultiplied colour, rounded as Qt's raster engine does.
QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// Source-over of one premultiplied colour on a run of pixels.
ILO_VECTOR_CLONES
void blendRun(QRgb colour, QRgb *pixels, int count)
{
    const uint remaining = 255u - qAlpha(colour);
    for (int i = 0; i < count; ++i)
        pixels[i] = colour + byteMul(pixels[i], remaining);
}

// QPainter fills an antialiased circle as the polygon its raster engine flattens the circle's four
// cubic curves into (ilo::flattenCubic), each pixel covered by the polygon's exact share of it, in
// 1/256. The same polygon is built here: the closed outline, first point repeated at the end.
void circleOutline(QPointF centre, double radius, std::vector<QPointF> &points)
{
    constexpr double kKappa = 0.5522847498;
    const double x = centre.x() - radius;
    const double y = centre.y() - radius;
    const double d = 2.0 * radius;
    const double k = radius * kKappa;
    const QPointF p[13] = {{x + d, y + radius},      {x + d, y + radius + k},
                           {x + radius + k, y + d},  {x + radius, y + d},
                           {x + radius - k, y + d},  {x, y + radius + k},
                           {x, y + radius},          {x, y + radius - k},
                           {x + radius - k, y},      {x + radius, y},
                           {x + radius + k, y},      {x + d, y + radius - k},
                           {x + d, y + radius}};
    points.clear();
    points.push_back(p[0]);
    for (int i = 0; i < 4; ++i)
        ilo::flattenCubic(p[3 * i], p[3 * i + 1], p[3 * i + 2], p[3 * i + 3], 1.0, points);
}

// std::ceil(x) as an int, for x in the int range, without a call to the library's ceil.
int ceilToInt(double x)
{
    const int truncated = int(x);
    return truncated + (double(truncated) < x ? 1 : 0);
}

constexpr int kSubRows = SubRowDiscPainter::kSubRows;

using Doubles4 = double __attribute__((vector_size(32)));

// Widens [lefts[i], rights[i]] to where the edge through `a` with dx/dy `slope` crosses line i,
// for lines first to last; line `first` lies at `firstY`, each next one 1/kSubRows lower. The
// lines lie on multiples of 1/(2 kSubRows), so stepping from one to the next is exact; four are
// done at once.
ILO_VECTOR_CLONES
void traceEdge(QPointF a, double slope, double firstY, int first, int last, double *lefts,
               double *rights)
{
    constexpr double kStep = 1.0 / kSubRows;
    const double ax = a.x();
    const double ay = a.y();
    int i = first;
    Doubles4 ly = Doubles4{0.0, kStep, 2 * kStep, 3 * kStep} + firstY;
    for (; i + 3 <= last; i += 4, ly += 4 * kStep) {
        const Doubles4 x = ax + (ly - ay) * slope;
        Doubles4 left, right;
        std::memcpy(&left, lefts + i, sizeof left);
        std::memcpy(&right, rights + i, sizeof right);
        left = x < left ? x : left;
        right = right < x ? x : right;
        std::memcpy(lefts + i, &left, sizeof left);
        std::memcpy(rights + i, &right, sizeof right);
    }
    for (double y = ly[0]; i <= last; ++i, y += kStep) {
        const double x = ax + (y - ay) * slope;
        lefts[i] = std::min(lefts[i], x);
        rights[i] = std::max(rights[i], x);
    }
}

// Adds the lines' shares to the pixels of an edge zone in order, keeping the pixel last added
// to in registers: lines mostly end in one pixel several times running, and each addition no
// longer waits on the store of the one before. Returning to a pixel takes its sum up again
// where it was left, so the sums are formed by the same additions in the same order.
// A line's left end in pixel c starts a whole line from pixel c + 1 on; a right end in pixel c
// stops one from pixel c on.
class ZoneSum
{
public:
    enum class End { Left, Right };

    ZoneSum(double *share, int *steps, End end)
        : m_share(share), m_steps(steps), m_end(end), m_sum(share[0])
    {
    }

    void add(int c, double part)
    {
        if (c != m_pixel) {
            finish();
            m_pixel = c;
            m_sum = m_share[c];
            m_ends = 0;
        }
        m_sum += part;
        ++m_ends;
    }

    // Writes the pixel in registers back.
    void finish()
    {
        m_share[m_pixel] = m_sum;
        if (m_end == End::Left)
            m_steps[m_pixel + 1] += m_ends;
        else
            m_steps[m_pixel] -= m_ends;
    }

private:
    double *const m_share;
    int *const m_steps;
    const End m_end;
    int m_pixel = 0;
    double m_sum;
    int m_ends = 0; // lines ending in m_pixel since it was taken up
};

} // namespace

SubRowDiscPainter::SubRowDiscPainter(QImage &image)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
      m_height(image.height()), m_share(2 * (size_t(m_width) + 2), 0.0),
      m_steps(2 * (size_t(m_width) + 2), 0)
{
}

void SubRowDiscPainter::fill(QPointF centre, double radius, QRgb colour)
{
    if (colour == 0)
        return;
    circleOutline(centre, radius, m_outline);
    double lowest = m_outline[0].y();
    double highest = lowest;
    for (const QPointF &point : m_outline) {
        lowest = std::min(lowest, point.y());
        highest = std::max(highest, point.y());
    }
    const int top = std::max(0, int(std::floor(lowest)));
    const int bottom = std::min(m_height - 1, int(std::floor(highest)));
    if (top > bottom)
        return;
    traceOutline(top, (bottom - top + 1) * kSubRows);
    for (int y = top; y <= bottom; ++y) {
        const size_t first = size_t(y - top) * kSubRows;
        fillRow(y, m_lefts.data() + first, m_rights.data() + first, colour);
    }
}

// Where the outline crosses each line at top + (i + 0.5) / kSubRows.
void SubRowDiscPainter::traceOutline(int top, int lines)
{
    if (m_lefts.size() < size_t(lines)) {
        m_lefts.resize(size_t(lines));
        m_rights.resize(size_t(lines));
    }
    double *const lefts = m_lefts.data();
    double *const rights = m_rights.data();
    std::fill_n(lefts, lines, 1e300);
    std::fill_n(rights, lines, -1e300);
    for (size_t e = 0; e + 1 < m_outline.size(); ++e) {
        const QPointF a = m_outline[e];
        const QPointF b = m_outline[e + 1];
        if (a.y() == b.y())
            continue;
        const double y0 = std::min(a.y(), b.y());
        const double y1 = std::max(a.y(), b.y());
        // Lines at top + (i + 0.5) / kSubRows with y0 <= y < y1.
        const int first = std::max(0, ceilToInt((y0 - top) * kSubRows - 0.5));
        const int last = std::min(lines - 1, ceilToInt((y1 - top) * kSubRows - 0.5) - 1);
        const double slope = (b.x() - a.x()) / (b.y() - a.y());
        traceEdge(a, slope, top + (first + 0.5) / kSubRows, first, last, lefts, rights);
    }
}

SubRowDiscPainter::RowBounds SubRowDiscPainter::boundsOf(const double *lefts,
                                                         const double *rights) const
{
    const double width = m_width;
    RowBounds bounds;
    bool all = true;
    double leftLow = 1e300, leftHigh = -1e300, rightLow = 1e300, rightHigh = -1e300;
    for (int i = 0; i < kSubRows; ++i) {
        const double l = std::max(0.0, lefts[i]);
        const double r = std::min(width, rights[i]);
        all &= l < r;
        leftLow = std::min(leftLow, l);
        leftHigh = std::max(leftHigh, l);
        rightLow = std::min(rightLow, r);
        rightHigh = std::max(rightHigh, r);
    }
    if (all) {
        // Most rows: no line to leave out, so the bounds are those of all lines.
        bounds.leftLow = leftLow;
        bounds.leftHigh = leftHigh;
        bounds.rightLow = rightLow;
        bounds.rightHigh = rightHigh;
        bounds.any = true;
        return bounds;
    }
    for (int i = 0; i < kSubRows; ++i) {
        const double l = std::max(0.0, lefts[i]);
        const double r = std::min(width, rights[i]);
        if (!(l < r)) {
            bounds.all = false;
            continue;
        }
        bounds.any = true;
        bounds.leftLow = std::min(bounds.leftLow, l);
        bounds.leftHigh = std::max(bounds.leftHigh, l);
        bounds.rightLow = std::min(bounds.rightLow, r);
        bounds.rightHigh = std::max(bounds.rightHigh, r);
    }
    return bounds;
}

void SubRowDiscPainter::fillRow(int y, const double *lefts, const double *rights, QRgb colour)
{
    const RowBounds bounds = boundsOf(lefts, rights);
    if (!bounds.any)
        return;
    auto *line = reinterpret_cast<QRgb *>(m_bits + y * m_stride);
    // Columns [fullFrom, fullTo) are covered whole on every line. The ends are not negative,
    // so truncation is their floor.
    const int fullFrom = bounds.all ? ceilToInt(bounds.leftHigh) : 0;
    const int fullTo = bounds.all ? int(bounds.rightLow) : 0;
    // Edge columns: [edgeLeft, fullFrom) and [fullTo, edgeRight].
    const int edgeLeft = int(bounds.leftLow);
    const int edgeRight = std::min(m_width - 1, ceilToInt(bounds.rightHigh) - 1);
    if (fullFrom < fullTo) {
        fillSolidRow(lefts, rights, edgeLeft, fullFrom, fullTo, edgeRight + 1, colour, line);
        return;
    }
    // No column covered whole: the row is one zone of edge pixels.
    blendEdge(lefts, rights, edgeLeft, edgeRight + 1, colour, line);
}

// A row with whole pixels between its two edge zones: every line starts in the left zone and
// ends in the right one, so a line's left end is all it gives the left zone, its right end all
// it gives the right one (the same sums, in the same order, as blendEdge forms).
void SubRowDiscPainter::fillSolidRow(const double *lefts, const double *rights, int leftFrom,
                                     int leftTo, int rightFrom, int rightTo, QRgb colour,
                                     QRgb *line)
{
    const int leftCount = leftTo - leftFrom;
    const int rightCount = rightTo - rightFrom;
    const size_t half = size_t(m_width) + 2;
    double *const leftShare = m_share.data();
    int *const leftSteps = m_steps.data();
    double *const rightShare = leftShare + half;
    int *const rightSteps = leftSteps + half;
    std::fill_n(leftShare, leftCount + 1, 0.0);
    std::fill_n(leftSteps, leftCount + 1, 0);
    std::fill_n(rightShare, rightCount + 1, 0.0);
    std::fill_n(rightSteps, rightCount + 1, 0);
    const double width = m_width;
    const double leftEnd = leftTo;
    const double rightStart = rightFrom;
    // The sums stay in registers while the lines end in one pixel (they mostly do for several
    // lines in a row), the pixel's sum taken up again where it was left: the same additions in
    // the same order as in memory, without waiting on a store for each line.
    ZoneSum left(leftShare, leftSteps, ZoneSum::End::Left);
    ZoneSum right(rightShare, rightSteps, ZoneSum::End::Right);
    // Every line starts at or before the right zone's first pixel: those that end past it add
    // the whole pixel to it.
    double firstRight = 0.0;
    int pastFirstRight = 0;
    for (int i = 0; i < kSubRows; ++i) {
        const double l = std::max(0.0, lefts[i]);
        if (l < leftEnd) {
            const int column = int(l);
            left.add(column - leftFrom, double(column + 1) - l);
        }
        const double r = std::min(width, rights[i]);
        if (rightStart < r) {
            const int column = int(r);
            const int c = column - rightFrom;
            if (c == 0) {
                firstRight += r - rightStart;
            } else {
                firstRight += 1.0;
                ++pastFirstRight;
                right.add(c, r - double(column));
            }
        }
    }
    left.finish();
    right.finish();
    // The steps are whole counts: they may be added in any order.
    rightShare[0] = firstRight;
    rightSteps[1] += pastFirstRight;
    blendCoverage(leftShare, leftSteps, leftCount, colour, line + leftFrom);
    blendRun(colour, line + leftTo, rightFrom - leftTo);
    blendCoverage(rightShare, rightSteps, rightCount, colour, line + rightFrom);
}

// Pixels [from, to) of a row: a line's span adds its share to the pixels at its ends and one
// whole to those between.
void SubRowDiscPainter::blendEdge(const double *lefts, const double *rights, int from, int to,
                                  QRgb colour, QRgb *line)
{
    const int n = to - from;
    if (n <= 0)
        return;
    double *const share = m_share.data();
    int *const steps = m_steps.data();
    std::fill_n(share, n + 1, 0.0);
    std::fill_n(steps, n + 1, 0);
    const double low = from;
    const double high = to;
    for (int i = 0; i < kSubRows; ++i) {
        const double l = std::max(low, lefts[i]);
        const double r = std::min(high, rights[i]);
        if (!(l < r))
            continue;
        // 0 <= l < r: truncation is the floor.
        const int leftColumn = int(l);
        const int rightColumn = int(r);
        const int cl = leftColumn - from;
        const int cr = rightColumn - from;
        if (cl == cr) {
            share[cl] += r - l;
            continue;
        }
        share[cl] += double(leftColumn + 1) - l;
        ++steps[cl + 1];
        --steps[cr];
        share[cr] += r - double(rightColumn);
    }
    blendCoverage(share, steps, n, colour, line + from);
}

// Source-over of the colour on `count` pixels at their coverage: the share plus the whole
// lines, over kSubRows, in 1/256 (255 at most).
void SubRowDiscPainter::blendCoverage(const double *share, const int *steps, int count,
                                      QRgb colour, QRgb *pixels)
{
    int whole = 0;
    for (int c = 0; c < count; ++c) {
        whole += steps[c];
        const int coverage = std::min(255, int((share[c] + whole) * (256.0 / kSubRows)));
        // Without branches: byteMul(colour, 255) is the colour, and a coverage of 0 gives a
        // clear colour that leaves the pixel as it is.
        pixels[c] = ilo::sourceOverPixel(byteMul(colour, uint(coverage)), pixels[c]);
    }
}

} // namespace ilo
