#include "wideline.h"

#include "hairline.h"
#include "qtblend.h"

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ilo {

namespace {

// 16.16 fixed point in 64 bits, as the raster engine's scan conversion keeps positions. Sums and
// products wrap (as the engine's do) when a slope is clamped to the range's end.
using Fixed = qint64;
constexpr Fixed kOne = 65536;

Fixed fixedOf(int i)
{
    return Fixed(i) * kOne;
}

int wholeOf(Fixed f)
{
    return int(f >> 16);
}

Fixed plus(Fixed a, Fixed b)
{
    return Fixed(quint64(a) + quint64(b));
}

Fixed times(Fixed a, Fixed b)
{
    return Fixed(quint64(a) * quint64(b)) >> 16;
}

// A real in 16.16, held to the whole part's 32-bit range as the engine holds it (slopes of level
// edges are ±1e20).
Fixed fixedOfReal(double x)
{
    const double scaled = x * 65536.0;
    if (scaled > double(std::numeric_limits<int>::max()) * 65536.0)
        return Fixed(std::numeric_limits<int>::max()) * kOne;
    if (scaled < double(std::numeric_limits<int>::min()) * 65536.0)
        return Fixed(std::numeric_limits<int>::min()) * kOne;
    return Fixed(scaled);
}

// x / y, with a huge number of x's sign for y = 0.
double divideSafe(double x, double y)
{
    if (y == 0)
        return x > 0 ? 1e20 : -1e20;
    return x / y;
}

// Whether two coordinates are less than 1/64 apart (as 26.6 fixed point sees it).
bool sameOnGrid(double p1, double p2)
{
    return int((p2 - p1) * 64.) == 0;
}

// Cuts the line from p1 to p2 to the box, one end and one axis after the other. False when
// nothing is left or an end is not finite.
bool clipLine(QPointF &p1, QPointF &p2, const QRectF &box)
{
    qreal &x1 = p1.rx();
    qreal &y1 = p1.ry();
    qreal &x2 = p2.rx();
    qreal &y2 = p2.ry();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    return hairline::clipToRect(x1, y1, x2, y2, box.left(), box.top(), box.right(), box.bottom());
}

QPointF onGrid(const QPointF &p)
{
    return QPointF(std::floor(p.x() * 64) * (1 / qreal(64)), std::floor(p.y() * 64) * (1 / qreal(64)));
}

// The column as a value the compiler cannot follow from one column to the next. The runs of
// columns an edge crosses on a row are one to three pixels long on a thin line; without this the
// compiler carries each edge's products along the run, and setting that up on every row costs
// more than it saves (a tenth of a wire-frame picture's instructions).
inline int opaqueColumn(int x)
{
#if defined(__GNUC__) || defined(__clang__)
    asm("" : "+r"(x));
#endif
    return x;
}

// The share (16.16, in row heights) of pixel column x between rows `top` and `bottom` that lies
// left of an edge crossing the row band from `leftCross` to `rightCross` (its x at the band's
// two ends, smaller first), with the edge's slope dx/dy and its inverse.
inline Fixed shareLeftOfEdge(int x, Fixed top, Fixed bottom, Fixed leftCross, Fixed rightCross,
                      Fixed slope, Fixed inverseSlope)
{
    const Fixed left = fixedOf(opaqueColumn(x));
    const Fixed right = left + kOne;
    const Fixed height = bottom - top;
    if (leftCross >= left && rightCross <= right)
        return times(height, leftCross - left + ((rightCross - leftCross) >> 1));
    if (leftCross >= right)
        return height;
    if (rightCross <= left && leftCross < left)
        return 0;
    // Where the edge crosses the column's left and right sides.
    const Fixed yAtLeft = plus(top, times(left - (slope > 0 ? leftCross : rightCross), inverseSlope));
    const Fixed yAtRight = plus(yAtLeft, inverseSlope);
    if (leftCross >= left) {
        const Fixed half = (right - leftCross) >> 1;
        return height - times(half, slope > 0 ? yAtRight - top : bottom - yAtRight);
    }
    if (rightCross <= left)
        return 0;
    if (rightCross <= right) {
        const Fixed half = (rightCross - left) >> 1;
        return times(half, slope > 0 ? bottom - yAtLeft : yAtLeft - top);
    }
    if (slope > 0)
        return (bottom - yAtRight) + ((yAtRight - yAtLeft) >> 1);
    return (yAtRight - top) + ((yAtLeft - yAtRight) >> 1);
}

// The colour laid over `length` pixels at `coverage` (source-over, the engine's rounding). The
// engine keeps a span's coverage in a byte; a coverage of 0 draws nothing.
inline void blendRun(quint32 *pixels, int length, int coverage, QRgb premultiplied)
{
    if (!coverage)
        return;
    const quint32 alpha = quint8(coverage);
    if ((alpha & qAlpha(premultiplied)) == 255) {
        std::fill_n(pixels, length, quint32(premultiplied));
        return;
    }
    const quint32 colour = alpha == 255 ? premultiplied : qtblend::byteMul(premultiplied, alpha);
    const quint32 keep = 255u - qAlpha(colour);
    for (int i = 0; i < length; ++i)
        pixels[i] = colour + qtblend::byteMul(pixels[i], keep);
}

#if defined(__SSE2__)
// Two pixels' channels in 16-bit lanes times per-lane factors (0 to 255) over 255, with the
// rounding of qtblend::byteMul.
inline __m128i byteMul16(__m128i x, __m128i a)
{
    __m128i t = _mm_mullo_epi16(x, a);
    t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
    t = _mm_add_epi16(t, _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}

// Two pixels (the low 64 bits of `pixels`) with the colour laid over each at its coverage.
inline __m128i blendTwo(__m128i pixels, __m128i colour16, quint8 cover0, quint8 cover1)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i cover = _mm_unpacklo_epi64(_mm_set1_epi16(cover0), _mm_set1_epi16(cover1));
    const __m128i c = byteMul16(colour16, cover);
    // 255 minus each pixel's alpha, on all four of its channels.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xff), 0xff);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i d = byteMul16(_mm_unpacklo_epi8(pixels, zero), keep);
    return _mm_packus_epi16(_mm_add_epi16(c, d), zero);
}

// The colour laid over `length` pixels, each at its own coverage, with the same arithmetic as
// blendRun (a coverage of 0 or 255 comes out the same without its shortcuts): four pixels at a
// time, then two, then one.
inline void blendCovered(quint32 *pixels, const quint8 *cover, int length, QRgb premultiplied)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(premultiplied)), zero);
    int i = 0;
    for (; i + 3 < length; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + i));
        const __m128i low = blendTwo(four, colour16, cover[i], cover[i + 1]);
        const __m128i high =
                blendTwo(_mm_unpackhi_epi64(four, four), colour16, cover[i + 2], cover[i + 3]);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels + i), _mm_unpacklo_epi64(low, high));
    }
    if (i + 1 < length) {
        const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(pixels + i));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(pixels + i),
                         blendTwo(two, colour16, cover[i], cover[i + 1]));
        i += 2;
    }
    if (i < length) {
        const __m128i one = _mm_cvtsi32_si128(int(pixels[i]));
        pixels[i] = quint32(_mm_cvtsi128_si32(blendTwo(one, colour16, cover[i], 0)));
    }
}
#else
inline void blendCovered(quint32 *pixels, const quint8 *cover, int length, QRgb premultiplied)
{
    for (int i = 0; i < length; ++i) {
        const quint32 colour = qtblend::byteMul(premultiplied, cover[i]);
        pixels[i] = colour + qtblend::byteMul(pixels[i], 255u - (colour >> 24));
    }
}
#endif

} // namespace

WideLinePainter::WideLinePainter(QImage &image, const QTransform &transform, double penWidth,
                                 bool squareCap)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
    , m_rowBegin(0)
    , m_rowEnd(image.height())
    , m_transform(transform)
    , m_squareCap(squareCap)
    , m_cover(size_t(std::max(0, image.width())))
{
    // The engine's scale of a pen under a transform without shear: the larger axis scale.
    const double scale = transform.type() <= QTransform::TxTranslate
            ? 1.0
            : std::max(std::abs(transform.m11()), std::abs(transform.m22()));
    m_deviceWidth = penWidth * scale;
}

bool WideLinePainter::accepts(const QTransform &transform, double penWidth)
{
    const QTransform::TransformationType type = transform.type();
    if (type > QTransform::TxScale)
        return false;
    double scale = 1.0;
    if (type == QTransform::TxScale) {
        const double sx = std::abs(transform.m11());
        const double sy = std::abs(transform.m22());
        if (!qFuzzyCompare(sx, sy))
            return false;
        scale = std::max(sx, sy);
    }
    return penWidth * scale > 1.0 && std::isfinite(penWidth * scale);
}

void WideLinePainter::setRows(int begin, int end)
{
    m_rowBegin = std::max(0, begin);
    m_rowEnd = std::min(m_height, end);
}

void WideLinePainter::drawLine(const QLineF &line, QRgb premultiplied)
{
    if (m_width <= 0 || m_rowBegin >= m_rowEnd)
        return;
    if (line.p1() == line.p2()) {
        // A dot: a short level line across the point, its length the device width taken in the
        // line's own units and as thick as the device width, as the engine draws it; flat caps
        // draw nothing.
        if (m_squareCap) {
            const QPointF p = line.p1();
            const QLineF dot = m_transform.map(
                    QLineF(QPointF(p.x() - m_deviceWidth * qreal(0.5), p.y()),
                           QPointF(p.x() + m_deviceWidth * qreal(0.5), p.y())));
            rasterize(dot.p1(), dot.p2(), m_deviceWidth / dot.length(), false, premultiplied);
        }
        return;
    }
    // QTransform::map's arithmetic for a translation and scale.
    const QLineF device(line.x1() * m_transform.m11() + m_transform.dx(),
                        line.y1() * m_transform.m22() + m_transform.dy(),
                        line.x2() * m_transform.m11() + m_transform.dx(),
                        line.y2() * m_transform.m22() + m_transform.dy());
    // Rows this line cannot reach: half the width across it and as much again at a square cap.
    const double reach = m_deviceWidth + 2.0;
    if (std::max(device.y1(), device.y2()) + reach < m_rowBegin
        || std::min(device.y1(), device.y2()) - reach > m_rowEnd)
        return;
    rasterize(device.p1(), device.p2(), m_deviceWidth / device.length(), m_squareCap,
              premultiplied);
}

void WideLinePainter::span(int x, int length, int y, int coverage, QRgb premultiplied)
{
    if (!coverage || !length)
        return;
    if (y < m_rowBegin || y >= m_rowEnd || x < 0 || length < 0 || x > m_width - length)
        return;
    blendRun(reinterpret_cast<quint32 *>(m_bits + y * m_stride) + x, length, coverage,
             premultiplied);
}

void WideLinePainter::rasterize(const QPointF &a, const QPointF &b, double width, bool squareCap,
                                QRgb colour)
{
    if (a == b || !(width > 0.0) || m_height <= 0)
        return;

    QPointF pa = a;
    QPointF pb = b;
    if (squareCap) {
        const QPointF delta = pb - pa;
        pa -= (0.5f * width) * delta;
        pb += (0.5f * width) * delta;
    }

    // Cut the line to the picture widened by the pen's reach across it.
    const QRect clipRect(0, 0, m_width, m_height);
    const QPointF offs = QPointF(qAbs(b.y() - a.y()), qAbs(b.x() - a.x())) * width * 0.5;
    const QRectF clip(clipRect.topLeft() - offs, clipRect.bottomRight() + QPoint(1, 1) + offs);
    if (!clipLine(pa, pb, clip))
        return;

    {
        // The width is relative to the line's length: keep it for the cut line.
        const QPointF before = a - b;
        const qreal lengthBefore2 = before.x() * before.x() + before.y() * before.y();
        const QPointF after = pa - pb;
        const qreal lengthAfter2 = after.x() * after.x() + after.y() * after.y();
        if (lengthAfter2 == 0)
            return;
        width *= std::sqrt(lengthBefore2 / lengthAfter2);
    }

    // A level line is drawn as an upright one of the same box.
    if (sameOnGrid(pa.y(), pb.y())) {
        const qreal x = (pa.x() + pb.x()) * 0.5f;
        const qreal dx = qAbs(pb.x() - pa.x()) * 0.5f;
        const qreal y = pa.y();
        const qreal dy = width * dx;
        pa = QPointF(x, y - dy);
        pb = QPointF(x, y + dy);
        width = 1 / width;
    }

    if (sameOnGrid(pa.x(), pb.x())) {
        // Upright: a box whose partly covered first and last columns are spans of one pixel.
        if (pa.y() > pb.y())
            std::swap(pa, pb);
        const qreal dy = pb.y() - pa.y();
        const qreal halfWidth = 0.5f * width * dy;
        qreal left = pa.x() - halfWidth;
        qreal right = pa.x() + halfWidth;
        left = qBound(qreal(clipRect.left()), left, qreal(clipRect.right() + 1));
        right = qBound(qreal(clipRect.left()), right, qreal(clipRect.right() + 1));
        pa.ry() = qBound(qreal(clipRect.top()), pa.y(), qreal(clipRect.bottom() + 1));
        pb.ry() = qBound(qreal(clipRect.top()), pb.y(), qreal(clipRect.bottom() + 1));
        if (sameOnGrid(left, right) || sameOnGrid(pa.y(), pb.y()))
            return;

        const int iLeft = int(left);
        const int iRight = int(right);
        const Fixed leftWidth = fixedOf(iLeft + 1) - fixedOfReal(left);
        const Fixed rightWidth = fixedOfReal(right) - fixedOf(iRight);
        Fixed coverage[3];
        int x[3];
        int length[3];
        int n = 1;
        if (iLeft == iRight) {
            coverage[0] = (leftWidth == kOne ? rightWidth : rightWidth + leftWidth - kOne) * 255;
            x[0] = iLeft;
            length[0] = 1;
        } else {
            coverage[0] = leftWidth * 255;
            x[0] = iLeft;
            length[0] = 1;
            if (leftWidth == kOne) {
                length[0] = iRight - iLeft;
            } else if (iRight - iLeft > 1) {
                coverage[1] = fixedOf(255);
                x[1] = iLeft + 1;
                length[1] = iRight - iLeft - 1;
                ++n;
            }
            if (rightWidth) {
                coverage[n] = rightWidth * 255;
                x[n] = iRight;
                length[n] = 1;
                ++n;
            }
        }
        const Fixed firstRow = fixedOf(int(pa.y()));
        const Fixed lastRow = fixedOf(int(pb.y()));
        const Fixed yA = fixedOfReal(pa.y());
        const Fixed yB = fixedOfReal(pb.y());
        for (Fixed yFP = firstRow; yFP <= lastRow; yFP += kOne) {
            const Fixed rowHeight = std::min(yFP + kOne, yB) - std::max(yFP, yA);
            const int y = wholeOf(yFP);
            if (y > clipRect.bottom())
                break;
            for (int i = 0; i < n; ++i)
                span(x[i], length[i], y, wholeOf(times(rowHeight, coverage[i])), colour);
        }
        return;
    }

    // Slanted: the quadrangle's corners on the 26.6 grid, its four edges walked row by row. On
    // each row the columns the left edges cross are worked out pixel by pixel, then the fully
    // covered run, then the columns the right edges cross.
    if (pa.y() > pb.y())
        std::swap(pa, pb);
    QPointF delta = pb - pa;
    delta *= 0.5f * width;
    const QPointF perp(delta.y(), -delta.x());
    QPointF top;
    QPointF left;
    QPointF right;
    QPointF bottom;
    if (pa.x() < pb.x()) {
        top = pa + perp;
        left = pa - perp;
        right = pb + perp;
        bottom = pb - perp;
    } else {
        top = pa - perp;
        left = pb - perp;
        right = pa + perp;
        bottom = pb + perp;
    }
    top = onGrid(top);
    bottom = onGrid(bottom);
    left = onGrid(left);
    right = onGrid(right);

    const qreal topBound = qBound(qreal(clipRect.top()), top.y(), qreal(clipRect.bottom()));
    const qreal bottomBound = qBound(qreal(clipRect.top()), bottom.y(), qreal(clipRect.bottom()));

    const QPointF topLeftEdge = left - top;
    const QPointF topRightEdge = right - top;
    const QPointF bottomLeftEdge = bottom - left;
    const QPointF bottomRightEdge = bottom - right;

    const qreal topLeftSlope = divideSafe(topLeftEdge.x(), topLeftEdge.y());
    const qreal bottomLeftSlope = divideSafe(bottomLeftEdge.x(), bottomLeftEdge.y());
    const qreal topRightSlope = divideSafe(topRightEdge.x(), topRightEdge.y());
    const qreal bottomRightSlope = divideSafe(bottomRightEdge.x(), bottomRightEdge.y());

    const Fixed topLeftSlopeFP = fixedOfReal(topLeftSlope);
    const Fixed topRightSlopeFP = fixedOfReal(topRightSlope);
    const Fixed bottomLeftSlopeFP = fixedOfReal(bottomLeftSlope);
    const Fixed bottomRightSlopeFP = fixedOfReal(bottomRightSlope);

    const Fixed invTopLeftSlopeFP = fixedOfReal(divideSafe(1, topLeftSlope));
    const Fixed invTopRightSlopeFP = fixedOfReal(divideSafe(1, topRightSlope));
    const Fixed invBottomLeftSlopeFP = fixedOfReal(divideSafe(1, bottomLeftSlope));
    const Fixed invBottomRightSlopeFP = fixedOfReal(divideSafe(1, bottomRightSlope));

    const int firstRow = int(topBound);
    const Fixed iTopFP = fixedOf(firstRow);
    const Fixed iLeftFP = fixedOf(int(left.y()));
    const Fixed iRightFP = fixedOf(int(right.y()));
    const Fixed iBottomFP = fixedOf(int(bottomBound));

    // Where the edges cross the top of the current row: A for the upper edges, B for the lower.
    Fixed leftIntersectAf = fixedOfReal(top.x() + (firstRow - top.y()) * topLeftSlope);
    Fixed rightIntersectAf = fixedOfReal(top.x() + (firstRow - top.y()) * topRightSlope);
    Fixed leftIntersectBf = 0;
    Fixed rightIntersectBf = 0;
    if (iLeftFP < iTopFP)
        leftIntersectBf = fixedOfReal(left.x() + (firstRow - left.y()) * bottomLeftSlope);
    if (iRightFP < iTopFP)
        rightIntersectBf = fixedOfReal(right.x() + (firstRow - right.y()) * bottomRightSlope);

    const Fixed yTopFP = fixedOfReal(top.y());
    const Fixed yLeftFP = fixedOfReal(left.y());
    const Fixed yRightFP = fixedOfReal(right.y());
    const Fixed yBottomFP = fixedOfReal(bottom.y());

    Fixed rowTop = std::max(iTopFP, yTopFP);
    Fixed topLeftIntersectAf = plus(leftIntersectAf, times(topLeftSlopeFP, rowTop - iTopFP));
    Fixed topRightIntersectAf = plus(rightIntersectAf, times(topRightSlopeFP, rowTop - iTopFP));

    // Where the lower edges cross the top of the rows holding the left and the right corner
    // (worked out afresh there from the corner, as the engine does).
    const Fixed leftCornerRowBf =
            fixedOfReal(left.x() + (wholeOf(iLeftFP) - left.y()) * bottomLeftSlope);
    const Fixed rightCornerRowBf =
            fixedOfReal(right.x() + (wholeOf(iRightFP) - right.y()) * bottomRightSlope);

    const int clipLeft = clipRect.left();
    const int clipRight = clipRect.right();
    // The painter's fields in locals: the coverage bytes and pixels stored below could be any
    // object to the compiler, which would load the fields again after every store.
    uchar *const bits = m_bits;
    const qsizetype stride = m_stride;
    const int rowBegin = m_rowBegin;
    const int rowEnd = m_rowEnd;
    quint8 *const cover = m_cover.data();
    for (Fixed yFP = iTopFP; yFP <= iBottomFP; yFP += kOne, rowTop = yFP) {
        const int y = wholeOf(yFP);
        const Fixed rowBottomLeft = std::min(yFP + kOne, yLeftFP);
        const Fixed rowBottomRight = std::min(yFP + kOne, yRightFP);
        const Fixed rowTopLeft = std::max(yFP, yLeftFP);
        const Fixed rowTopRight = std::max(yFP, yRightFP);
        const Fixed rowBottom = std::min(yFP + kOne, yBottomFP);

        Fixed topLeftIntersectBf;
        Fixed bottomLeftIntersectAf;
        if (yFP == iLeftFP) {
            leftIntersectBf = leftCornerRowBf;
            topLeftIntersectBf = plus(leftIntersectBf, times(bottomLeftSlopeFP, rowTopLeft - yFP));
            bottomLeftIntersectAf = plus(leftIntersectAf, times(topLeftSlopeFP, rowBottomLeft - yFP));
        } else {
            topLeftIntersectBf = leftIntersectBf;
            bottomLeftIntersectAf = plus(leftIntersectAf, topLeftSlopeFP);
        }
        Fixed topRightIntersectBf;
        Fixed bottomRightIntersectAf;
        if (yFP == iRightFP) {
            rightIntersectBf = rightCornerRowBf;
            topRightIntersectBf = plus(rightIntersectBf, times(bottomRightSlopeFP, rowTopRight - yFP));
            bottomRightIntersectAf = plus(rightIntersectAf, times(topRightSlopeFP, rowBottomRight - yFP));
        } else {
            topRightIntersectBf = rightIntersectBf;
            bottomRightIntersectAf = plus(rightIntersectAf, topRightSlopeFP);
        }
        Fixed bottomLeftIntersectBf;
        Fixed bottomRightIntersectBf;
        if (yFP == iBottomFP) {
            bottomLeftIntersectBf = plus(leftIntersectBf, times(bottomLeftSlopeFP, rowBottom - yFP));
            bottomRightIntersectBf = plus(rightIntersectBf, times(bottomRightSlopeFP, rowBottom - yFP));
        } else {
            bottomLeftIntersectBf = plus(leftIntersectBf, bottomLeftSlopeFP);
            bottomRightIntersectBf = plus(rightIntersectBf, bottomRightSlopeFP);
        }

        int leftMin;
        int leftMax;
        if (yFP < iLeftFP) {
            leftMin = wholeOf(bottomLeftIntersectAf);
            leftMax = wholeOf(topLeftIntersectAf);
        } else if (yFP == iLeftFP) {
            leftMin = wholeOf(std::max(bottomLeftIntersectAf, topLeftIntersectBf));
            leftMax = wholeOf(std::max(topLeftIntersectAf, bottomLeftIntersectBf));
        } else {
            leftMin = wholeOf(topLeftIntersectBf);
            leftMax = wholeOf(bottomLeftIntersectBf);
        }
        leftMin = qBound(clipLeft, leftMin, clipRight);
        leftMax = qBound(clipLeft, leftMax, clipRight);

        int rightMin;
        int rightMax;
        if (yFP < iRightFP) {
            rightMin = wholeOf(topRightIntersectAf);
            rightMax = wholeOf(bottomRightIntersectAf);
        } else if (yFP == iRightFP) {
            rightMin = wholeOf(std::min(topRightIntersectAf, bottomRightIntersectBf));
            rightMax = wholeOf(std::min(bottomRightIntersectAf, topRightIntersectBf));
        } else {
            rightMin = wholeOf(bottomRightIntersectBf);
            rightMax = wholeOf(topRightIntersectBf);
        }
        rightMin = qBound(clipLeft, rightMin, clipRight);
        rightMax = qBound(clipLeft, rightMax, clipRight);

        if (leftMax > rightMax)
            leftMax = rightMax;
        if (rightMin < leftMin)
            rightMin = leftMin;

        const Fixed rowHeight = rowBottom - rowTop;
        if (y >= rowBegin && y < rowEnd) {
            // Which of the four edges reach into this row (the same for all its pixels).
            const bool upperLeft = yFP <= iLeftFP && rowBottomLeft > rowTop;
            const bool lowerLeft = yFP >= iLeftFP && rowBottom > rowTopLeft;
            const bool upperRight = yFP <= iRightFP && rowBottomRight > rowTop;
            const bool lowerRight = yFP >= iRightFP && rowBottom > rowTopRight;
            // What the right edges leave out of column x.
            const auto rightExcluded = [&](int x) {
                Fixed excluded = 0;
                if (upperRight)
                    excluded += (rowBottomRight - rowTop)
                            - shareLeftOfEdge(x, rowTop, rowBottomRight, topRightIntersectAf,
                                              bottomRightIntersectAf, topRightSlopeFP,
                                              invTopRightSlopeFP);
                if (lowerRight)
                    excluded += (rowBottom - rowTopRight)
                            - shareLeftOfEdge(x, rowTopRight, rowBottom, bottomRightIntersectBf,
                                              topRightIntersectBf, bottomRightSlopeFP,
                                              invBottomRightSlopeFP);
                return excluded;
            };
            // The coverage of each column first (in a byte, as the engine's spans keep it),
            // then the colour laid over the row's columns in one pass.
            int x = leftMin;
            for (; x <= leftMax; ++x) {
                Fixed excluded = 0;
                if (upperLeft)
                    excluded += shareLeftOfEdge(x, rowTop, rowBottomLeft, bottomLeftIntersectAf,
                                                topLeftIntersectAf, topLeftSlopeFP,
                                                invTopLeftSlopeFP);
                if (lowerLeft)
                    excluded += shareLeftOfEdge(x, rowTopLeft, rowBottom, topLeftIntersectBf,
                                                bottomLeftIntersectBf, bottomLeftSlopeFP,
                                                invBottomLeftSlopeFP);
                if (x >= rightMin)
                    excluded += rightExcluded(x);
                cover[x] = quint8(wholeOf(255 * (rowHeight - excluded)));
            }
            if (x < rightMin) {
                // Mostly a few bytes: stored one by one (the compiler would otherwise call
                // memset, saving and restoring its registers around it, on every row).
                const quint8 full = quint8(wholeOf(255 * rowHeight));
                volatile quint8 *const run = cover;
                for (; x < rightMin; ++x)
                    run[x] = full;
            }
            for (; x <= rightMax; ++x)
                cover[x] = quint8(wholeOf(255 * (rowHeight - rightExcluded(x))));
            if (leftMin <= rightMax)
                blendCovered(reinterpret_cast<quint32 *>(bits + y * stride) + leftMin,
                             cover + leftMin, rightMax - leftMin + 1, colour);
        }

        leftIntersectAf = plus(leftIntersectAf, topLeftSlopeFP);
        leftIntersectBf = plus(leftIntersectBf, bottomLeftSlopeFP);
        rightIntersectAf = plus(rightIntersectAf, topRightSlopeFP);
        rightIntersectBf = plus(rightIntersectBf, bottomRightSlopeFP);
        topLeftIntersectAf = leftIntersectAf;
        topRightIntersectAf = rightIntersectAf;
    }
}

} // namespace ilo
