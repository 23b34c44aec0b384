/*
 * Fills shapes with antialiased edges by adding signed areas into a table of floats, one row of
 * entries per picture row, and then blending one colour wherever the running sum along a row is
 * not zero. A shape starts with begin(), which sets a window of pixels; moveTo, lineTo and cubicTo
 * send its outline through edge() to edgeInside(), which writes the sums. blend() closes the
 * outline, turns the sums into coverage from 0 to 255 and zeroes each entry it reads. Between
 * shapes the table is therefore all zero, and begin(), the destructor and the per-thread store
 * rely on that.
 */
#include "areafill.h"

#include "cubicflatten.h"
#include "core/util/cpuroute.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ilo {

namespace {

constexpr double kKappa = 0.5522847498;  // QPainterPath's quarter-circle control length

// The most sums a thread keeps between fills (8 MB: a shape across 1920 x 1080); larger ones
// are freed with their fill.
constexpr size_t kKeptEntries = size_t(1) << 21;

// The sums of the fill last finished on this thread, all zero.
std::vector<float> &keptSums()
{
    // One store per thread, so fills on different threads share nothing and need no lock.
    thread_local std::vector<float> kept;
    return kept;
}

} // namespace

AreaFill::AreaFill(QImage &image)
    : AreaFill(image, 0, image.height())
{
}

// The picture's pixels are held by bare pointer, so the picture must outlive the fill. Rows
// outside [firstRow, endRow) are not touched, and a reversed range makes begin() return false.
// Taking the kept sums leaves an empty vector behind, so a second fill alive on the same thread
// gets a table of its own instead of sharing this one.
AreaFill::AreaFill(QImage &image, int firstRow, int endRow)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
    , m_firstRow(std::clamp(firstRow, 0, image.height()))
    , m_endRow(std::clamp(endRow, 0, image.height()))
    , m_vectors(cpuRouteAllowed(CpuRoute::Sse2))
    , m_area(std::exchange(keptSums(), std::vector<float>()))
{
}

AreaFill::~AreaFill()
{
    // A shape begun but not blended still has sums in the table; they must go before the table is
    // handed on, as the next fill takes it to be zero.
    if (m_open)
        discard();
    std::vector<float> &kept = keptSums();
    // Of two fills that lived at once on this thread, the larger table is the one kept, which
    // spares later fills from growing theirs.
    if (m_area.size() <= kKeptEntries && m_area.size() > kept.size())
        kept = std::move(m_area);
}

QRgb AreaFill::premultipliedOf(const QColor &colour)
{
    return qtblend::premultipliedOf(colour);
}

// Clears the sums of a shape begun and not blended.
void AreaFill::discard()
{
    // Only the entries between a row's lowest and highest written ones can differ from zero. A row
    // no edge reached has low = m_span and high = -1, so its loop does not run.
    for (int row = 0; row < m_bottom - m_top; ++row) {
        float *line = m_area.data() + size_t(row) * size_t(m_span);
        for (int i = m_rowLow[size_t(row)]; i <= m_rowHigh[size_t(row)]; ++i)
            line[i] = 0.0f;
    }
    m_open = false;
}

// Opens a shape whose outline should lie within `bounds`. When it returns false no shape is open,
// so the drawing calls and blend() that follow do nothing.
bool AreaFill::begin(const QRectF &bounds)
{
    if (m_open)
        discard();
    // Written as negated comparisons so that a NaN side fails them too. A width or height of zero
    // passes.
    if (!(bounds.left() <= bounds.right()) || !(bounds.top() <= bounds.bottom()))
        return false;
    // The window gets a pixel of margin on each side and is cut to the picture and the row band.
    // Bounds from 10.3 to 20.6 give columns 9 to 21, with m_right = 22. The clipping is done in
    // doubles, so huge or infinite bounds are brought into range before they become ints.
    const double left = std::max(std::floor(bounds.left()) - 1.0, 0.0);
    const double right = std::min(std::ceil(bounds.right()) + 1.0, double(m_width));
    const double top = std::max(std::floor(bounds.top()) - 1.0, double(m_firstRow));
    const double bottom = std::min(std::ceil(bounds.bottom()) + 1.0, double(m_endRow));
    if (!(left < right) || !(top < bottom))
        return false;
    m_left = int(left);
    m_right = int(right);
    m_top = int(top);
    m_bottom = int(bottom);
    // Two entries more than there are columns: an edge lying exactly on the window's right side
    // writes to the entry at m_right - m_left and may name the one after it.
    m_span = m_right - m_left + 2;
    const size_t rows = size_t(m_bottom - m_top);
    // The table grows and does not shrink here. Each shape lays out its rows by its own m_span,
    // which works without clearing only because every old entry is zero already.
    if (m_area.size() < rows * size_t(m_span))
        m_area.resize(rows * size_t(m_span), 0.0f);
    // An empty range for every row: the first edge to reach a row replaces both values through min
    // and max.
    m_rowLow.assign(rows, m_span);
    m_rowHigh.assign(rows, -1);
    // One bit per entry, in 64-bit words, tells which entries were written; blendRows() uses them
    // to skip over stretches that were not.
    m_words = (m_span + 63) / 64;
    m_touched.assign(rows * size_t(m_words), 0);
    m_start = m_current = QPointF();
    m_open = true;
    return true;
}

// Each contour must end where it began, or the sums to the right of it would not return to zero
// and the colour would run on along the row. An unclosed contour is therefore closed before the
// next one starts.
void AreaFill::moveTo(QPointF p)
{
    if (m_current != m_start)
        close();
    m_start = m_current = p;
}

void AreaFill::lineTo(QPointF p)
{
    edge(m_current.x(), m_current.y(), p.x(), p.y());
    m_current = p;
}

// The curve is replaced by straight pieces. m_flat is kept between calls so that a curve need not
// allocate each time, and must be emptied first, or the previous curve's points would be drawn
// again.
void AreaFill::cubicTo(QPointF c1, QPointF c2, QPointF end, double scale)
{
    m_flat.clear();
    flattenCubic(m_current, c1, c2, end, scale, m_flat);
    for (const QPointF &p : m_flat)
        lineTo(p);
}

void AreaFill::close()
{
    lineTo(m_start);
}

bool AreaFill::addEllipse(const QRectF &rect)
{
    if (!begin(rect))
        return false;
    const double x = rect.x(), y = rect.y();
    const double w = rect.width(), w2 = w / 2.0, w2k = w2 * kKappa;
    const double h = rect.height(), h2 = h / 2.0, h2k = h2 * kKappa;
    // A start point at three o'clock, then four cubics of three points each, passing through the
    // bottom, left and top of the rectangle and back to the start.
    const QPointF points[13] = {
        {x + w, y + h2},
        {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
        {x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2},
        {x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y},
        {x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2},
    };
    moveTo(points[0]);
    for (int i = 1; i < 13; i += 3)
        cubicTo(points[i], points[i + 1], points[i + 2]);
    close();
    return true;
}

bool AreaFill::addPath(const QPainterPath &path)
{
    // The control points' rectangle contains the curves themselves, so it serves as bounds without
    // working out the exact extent.
    if (path.isEmpty() || !begin(path.controlPointRect()))
        return false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        // A cubic takes up three elements: the curve element holds the first control point, the
        // next two hold the second control point and the end, hence the step of two. A curve
        // without both followers is taken as a line.
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            moveTo(e);
        } else if (e.isCurveTo() && i + 2 < count) {
            cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        } else {
            lineTo(e);
        }
    }
    close();
    return true;
}

// Draws the line as a rectangle reaching half the width beyond both ends. From (10, 10) to (20,
// 10) with width 2, the corners are (9, 11), (21, 11), (21, 9) and (9, 9). If both ends coincide
// the direction stays (1, 0), which gives a square of side `width` centred on the point.
bool AreaFill::addLine(QPointF a, QPointF b, double width)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    double ux = 1.0, uy = 0.0;
    if (length > 0.0) {
        ux = (b.x() - a.x()) / length;
        uy = (b.y() - a.y()) / length;
    }
    const double h = 0.5 * width;
    const QPointF along(ux * h, uy * h);
    const QPointF across(-uy * h, ux * h);
    const QPointF corners[4] = {a - along + across, b + along + across, b + along - across,
                                a - along - across};
    double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
    for (const QPointF &c : corners) {
        left = std::min(left, c.x());
        right = std::max(right, c.x());
        top = std::min(top, c.y());
        bottom = std::max(bottom, c.y());
    }
    if (!begin(QRectF(QPointF(left, top), QPointF(right, bottom))))
        return false;
    moveTo(corners[0]);
    for (int i = 1; i < 4; ++i)
        lineTo(corners[i]);
    close();
    return true;
}

// Splits the edge where it crosses the window's sides and lays the parts left or right of the
// window onto those sides (what lies left of a pixel adds its whole height to the pixel's row
// sum). Rows stay in picture coordinates, so a band of rows sums exactly as the whole picture.
void AreaFill::edge(double x0, double y0, double x1, double y1)
{
    // A level edge has no height and adds no area. One with a coordinate that is not finite is
    // dropped, as it could not be turned into row and column numbers.
    if (!m_open || y0 == y1 || !std::isfinite(x0 + y0 + x1 + y1))
        return;
    const double top = m_top, bottom = m_bottom;
    if ((y0 <= top && y1 <= top) || (y0 >= bottom && y1 >= bottom))
        return;
    const double ax = x0 - m_left, bx = x1 - m_left;
    const double right = m_right - m_left;
    if (ax >= 0.0 && bx >= 0.0 && ax <= right && bx <= right) {
        edgeInside(ax, y0, bx, y1);
        return;
    }
    double xs[4] = {ax, 0.0, 0.0, bx};
    double ys[4] = {y0, 0.0, 0.0, y1};
    int n = 1;
    double cuts[2];
    int cutCount = 0;
    // Finds where along the edge, as a fraction of it, the window's sides are crossed. With right
    // = 10, an edge from x = 12 to -2 gives 12/14 for the left side and 2/14 for the right one, so
    // the two are swapped to keep the pieces in order along the edge.
    if (ax != bx) {
        for (const double side : {0.0, right}) {
            const double t = (side - ax) / (bx - ax);
            if (t > 0.0 && t < 1.0)
                cuts[cutCount++] = t;
        }
    }
    if (cutCount == 2 && cuts[0] > cuts[1])
        std::swap(cuts[0], cuts[1]);
    for (int i = 0; i < cutCount; ++i, ++n) {
        xs[n] = ax + cuts[i] * (bx - ax);
        ys[n] = y0 + cuts[i] * (y1 - y0);
    }
    xs[n] = bx;
    ys[n] = y1;
    for (int i = 0; i < n; ++i) {
        // A piece crosses no side, so its middle tells where it lies. Left of the window it
        // becomes a vertical edge at 0 and still counts for every pixel of its rows; right of it,
        // it goes to the entry past the last column, which no pixel reads. The clamp takes off
        // what rounding leaves outside.
        const double mid = 0.5 * (xs[i] + xs[i + 1]);
        const double px0 = mid <= 0.0 ? 0.0 : (mid >= right ? right : xs[i]);
        const double px1 = mid <= 0.0 ? 0.0 : (mid >= right ? right : xs[i + 1]);
        edgeInside(std::clamp(px0, 0.0, right), ys[i], std::clamp(px1, 0.0, right), ys[i + 1]);
    }
}

// The signed area the edge adds to each pixel it crosses: x in window columns, y in picture
// rows. Each row's crossing is worked out from the edge's start, never stepped, so it does not
// depend on which rows the window holds.
void AreaFill::edgeInside(double x0, double y0, double x1, double y1)
{
    if (y0 == y1)
        return;
    // Edges are walked downwards, with `dir` keeping the original direction: downward edges add to
    // the sums and upward ones subtract, so the two sides of a shape cancel to its right.
    float dir = 1.0f;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1.0f;
    }
    const double dxdy = (x1 - x0) / (y1 - y0);
    const int rowFirst = std::max(int(std::floor(y0)), m_top);
    const int rowEnd = std::min(int(std::ceil(y1)), m_bottom);
    if (rowFirst >= rowEnd)
        return;
    const int lastEntry = m_span - 1;
    double x = x0 + (std::max(double(rowFirst), y0) - y0) * dxdy;
    for (int row = rowFirst; row < rowEnd; ++row) {
        const size_t local = size_t(row - m_top);
        float *line = m_area.data() + local * size_t(m_span);
        const double ytop = std::max(double(row), y0);
        const double ybot = std::min(double(row + 1), y1);
        const double dy = ybot - ytop;
        const double xnext = x0 + (ybot - y0) * dxdy;
        const float d = float(dy) * dir;
        const double lo = std::max(std::min(x, xnext), 0.0);
        const double hi = std::max(x, xnext);
        // Window columns are never negative, so truncation floors (no library calls).
        const int x0i = int(lo);
        const double loFloor = double(x0i);
        int x1i = int(hi);
        if (double(x1i) < hi)
            ++x1i;
        const double hiCeil = double(x1i);
        // Within one column the edge's mean position splits its height between that pixel and the
        // next entry. A full-height vertical edge at x = 3.25 adds 0.75 to entry 3 and 0.25 to
        // entry 4, so the running sum is 0.75 in pixel 3 and 1 from pixel 4 on.
        if (x1i <= x0i + 1) {
            const float xmf = float(0.5 * (x + xnext) - loFloor);
            line[x0i] += d - d * xmf;
            line[std::min(x0i + 1, lastEntry)] += d * xmf;
            m_rowLow[local] = std::min(m_rowLow[local], x0i);
            m_rowHigh[local] = std::max(m_rowHigh[local], x0i + 1);
            markTouched(local, x0i, std::min(x0i + 1, lastEntry));
        } else {
            // Across several columns, `s` is the share of the height per column, a0 and am the
            // triangles cut in the first and last pixels, and the entries are differences between
            // neighbouring pixels' areas. From 0.5 to 2.5 with d = 1, s is 0.5 and the entries are
            // 0.0625, 0.4375, 0.4375 and 0.0625. They sum to 0.0625, 0.5, 0.9375 and 1, and always
            // to d at the end.
            const double s = 1.0 / (hi - lo);
            const double x0f = lo - loFloor;
            const double a0 = 0.5 * s * (1.0 - x0f) * (1.0 - x0f);
            const double x1f = hi - hiCeil + 1.0;
            const double am = 0.5 * s * x1f * x1f;
            line[x0i] += float(d * a0);
            if (x1i == x0i + 2) {
                line[x0i + 1] += float(d * (1.0 - a0 - am));
            } else {
                const double a1 = s * (1.5 - x0f);
                line[x0i + 1] += float(d * (a1 - a0));
                const float ds = float(d * s);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                    line[xi] += ds;
                const double a2 = a1 + (x1i - x0i - 3) * s;
                line[x1i - 1] += float(d * (1.0 - a2 - am));
            }
            line[std::min(x1i, lastEntry)] += float(d * am);
            m_rowLow[local] = std::min(m_rowLow[local], x0i);
            m_rowHigh[local] = std::max(m_rowHigh[local], x1i);
            markTouched(local, x0i, std::min(x1i, lastEntry));
        }
        x = xnext;
    }
}

// The mode is settled once here, so the loops over pixels are compiled for each mode without a
// test per pixel. The shape is used up: a second call without a new begin() draws nothing.
void AreaFill::blend(QRgb premultiplied, Mode mode)
{
    if (!m_open)
        return;
    switch (mode) {
    case Mode::SourceOver:
        blendRows<Mode::SourceOver>(premultiplied);
        break;
    case Mode::Plus:
        blendRows<Mode::Plus>(premultiplied);
        break;
    case Mode::Difference:
        blendRows<Mode::Difference>(premultiplied);
        break;
    }
}

namespace {

// Runs of whole coverage: the colour over every pixel, four at a time where SSE2 is there,
// with the same arithmetic as the single pixels.
void sourceOverRun(quint32 *d, int count, quint32 colour)
{
    // The colour must be premultiplied: its channels are then at most its alpha, and the scaled
    // pixel at most `inverse`, so the bytewise addition cannot wrap. The products fit unsigned
    // sixteen-bit lanes even with the rounding terms: 255 * 255 + 254 + 128 is 65407.
    const quint32 inverse = 255u - qAlpha(colour);
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(short(inverse));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i source = _mm_set1_epi32(int(colour));
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        __m128i low = _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factor);
        __m128i high = _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factor);
        low = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), half), 8);
        high = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), half),
                              8);
        const __m128i result = _mm_add_epi8(_mm_packus_epi16(low, high), source);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), result);
    }
#endif
    for (; i < count; ++i)
        d[i] = colour + AreaFill::byteMul(d[i], inverse);
}

#ifdef __SSE2__
// Four pixels, each at its own coverage (0 to 255 in `coverage`'s lanes, 0 leaving its pixel
// as it is): sourceOverPixel's arithmetic in sixteen-bit lanes, two pixels per register.
void sourceOverBlock(quint32 *d, __m128i coverage, quint32 colour)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i opaque = _mm_set1_epi16(0xff);
    const auto divide255 = [half](__m128i t) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    const auto over = [&](__m128i source, __m128i cover, __m128i pixels) {
        // The colour is scaled by its coverage first, and the alpha of that result, copied to all
        // four lanes of its pixel, decides how much of the picture stays. At coverage 0 the pixel
        // is multiplied by 255 and divided by 255, which gives back the same byte.
        const __m128i s = divide255(_mm_mullo_epi16(source, cover));
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(s, divide255(_mm_mullo_epi16(pixels, _mm_sub_epi16(opaque, alpha))));
    };
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    const __m128i covers = _mm_packs_epi32(coverage, coverage); // c0 c1 c2 c3 c0 c1 c2 c3
    const __m128i pairs = _mm_unpacklo_epi16(covers, covers);   // c0 c0 c1 c1 c2 c2 c3 c3
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d));
    const __m128i low = over(source, _mm_unpacklo_epi32(pairs, pairs),
                             _mm_unpacklo_epi8(pixels, zero));
    const __m128i high = over(source, _mm_unpackhi_epi32(pairs, pairs),
                              _mm_unpackhi_epi8(pixels, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(d), _mm_packus_epi16(low, high));
}

// Four pixels under Plus, each at its own coverage (as sourceOverBlock): plusPixel's bytes.
void plusBlock(quint32 *d, __m128i coverage, quint32 colour)
{
    auto *block = reinterpret_cast<__m128i *>(d);
    _mm_storeu_si128(block, qtblend::plusPixels(_mm_loadu_si128(block),
                                                _mm_set1_epi32(int(colour)), coverage));
}
#endif

} // namespace

template<AreaFill::Mode mode>
void AreaFill::blendRows(quint32 colour)
{
    // The closing edge has to go in before m_open is cleared, because edge() ignores whatever
    // arrives while no shape is open.
    if (m_current != m_start)
        close();
    m_open = false;
    const int columns = m_right - m_left;
    // Difference onto opaque pixels: each channel's result depends on that channel alone.
    uchar table[3][256];
    if constexpr (mode == Mode::Difference) {
        const int sa = int(qAlpha(colour));
        const int source[3] = {int(qRed(colour)), int(qGreen(colour)), int(qBlue(colour))};
        for (int k = 0; k < 3; ++k) {
            for (int v = 0; v < 256; ++v) {
                // The table holds source + v - 2 * min(source * 255, v * alpha) / 255, rounded.
                // For opaque white, v = 100 gives 255 + 100 - 200 = 155.
                const int m = std::min(source[k] * 255, v * sa);
                table[k][v] = uchar(source[k] + v - ((2 * m + ((2 * m) >> 8) + 0x80) >> 8));
            }
        }
    }
    const auto pixel = [&](quint32 &d, int c) {
        if constexpr (mode == Mode::SourceOver) {
            d = sourceOverPixel(d, colour, c);
        } else if constexpr (mode == Mode::Plus) {
            d = plusPixel(d, colour, c);
        } else {
            const quint32 result = qAlpha(d) == 255
                ? 0xff000000u | (quint32(table[0][qRed(d)]) << 16)
                    | (quint32(table[1][qGreen(d)]) << 8) | table[2][qBlue(d)]
                : difference(d, colour);
            d = c == 255 ? result : interpolate255(result, quint32(c), d, 255u - quint32(c));
        }
    };
    // The sign only tells which way the outline runs, so it is dropped. A sum of 0.75 gives 192; 1
    // gives 256, cut to 255, as is the larger sum where an outline winds round more than once.
    const auto coverageOf = [](float sum) { return std::min(int(std::abs(sum) * 256.0f), 255); };
    for (int row = 0; row < m_bottom - m_top; ++row) {
        const int low = m_rowLow[size_t(row)];
        const int high = m_rowHigh[size_t(row)];
        if (high < low)
            continue;
        float *line = m_area.data() + size_t(row) * size_t(m_span);
        auto *pixels = reinterpret_cast<quint32 *>(m_bits + (m_top + row) * m_stride) + m_left;
        // Past the last written entry a closed outline's sum is back at zero, so the row ends
        // there, or at the window's right side if that comes first.
        const int end = std::min(high + 1, columns);
        float sum = 0.0f;
        int i = low;
#ifdef __SSE2__
        // Four pixels at a time from the row's first entry: the running sums, then the whole
        // block at once when it is wholly covered or empty. Blocks whose entries were never
        // written add nothing to the sum, so a stretch of them has the coverage of the sum so
        // far and is blended as one run.
        const __m128 scale = _mm_set1_ps(256.0f);
        const __m128 signMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128i full = _mm_set1_epi32(255);
        const auto coverage4 = [&](__m128 x) {
            __m128i c = _mm_cvttps_epi32(_mm_mul_ps(_mm_and_ps(x, signMask), scale));
            // min(c, 255) without SSE4.1
            const __m128i over = _mm_cmpgt_epi32(c, full);
            return _mm_or_si128(_mm_and_si128(over, full), _mm_andnot_si128(over, c));
        };
        __m128 carry = _mm_setzero_ps();
        // Kept inline: as a call it would hold the carried sum in memory between blocks.
        const auto block = [&](int at) __attribute__((always_inline)) {
            __m128 x = _mm_loadu_ps(line + at);
            _mm_storeu_ps(line + at, _mm_setzero_ps());
            // Two shifted additions make running sums inside the register: entries a, b, c, d
            // become a, a+b, a+b+c, a+b+c+d. The carry then adds all that came before the block,
            // and the last lane becomes the next carry. Entries 0, 0.75, 0.25, 0 with no carry
            // give coverages 0, 192, 255, 255.
            x = _mm_add_ps(x, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(x), 4)));
            x = _mm_add_ps(x, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(x), 8)));
            x = _mm_add_ps(x, carry);
            carry = _mm_shuffle_ps(x, x, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i c = coverage4(x);
            const int wholeMask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(c, full)));
            if (wholeMask == 0xf && mode != Mode::Difference) {
                if constexpr (mode == Mode::SourceOver)
                    sourceOverRun(pixels + at, 4, colour);
                else
                    AreaFill::plusRun(pixels + at, 4, colour);
                return;
            }
            const int emptyMask = _mm_movemask_ps(
                _mm_castsi128_ps(_mm_cmpeq_epi32(c, _mm_setzero_si128())));
            if (emptyMask == 0xf)
                return;
            if constexpr (mode == Mode::SourceOver) {
                // Lanes below zero (sums too large to convert) are left alone, as below.
                const __m128i positive = _mm_cmpgt_epi32(c, _mm_setzero_si128());
                sourceOverBlock(pixels + at, _mm_and_si128(c, positive), colour);
                return;
            }
            if constexpr (mode == Mode::Plus) {
                if (m_vectors) {
                    // A coverage that overflowed the conversion counts as none, as below.
                    const __m128i positive = _mm_cmpgt_epi32(c, _mm_setzero_si128());
                    plusBlock(pixels + at, _mm_and_si128(c, positive), colour);
                    return;
                }
            }
            alignas(16) int values[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(values), c);
            for (int k = 0; k < 4; ++k) {
                if (values[k] > 0)
                    pixel(pixels[at + k], values[k]);
            }
        };
        // `count` pixels from `at` whose entries are all zero: the carried sum's coverage.
        const auto quietRun = [&](int at, int count) {
            const int c = _mm_cvtsi128_si32(coverage4(carry));
            if (c <= 0)
                return;
            if (c == 255 && mode != Mode::Difference) {
                if constexpr (mode == Mode::SourceOver)
                    sourceOverRun(pixels + at, count, colour);
                else
                    AreaFill::plusRun(pixels + at, count, colour);
            } else if constexpr (mode == Mode::SourceOver) {
                // With one coverage for the whole run the colour is scaled once and then laid over
                // as a plain run. An opaque colour at coverage 192 becomes one of alpha 192,
                // leaving 63/255 of each pixel.
                sourceOverRun(pixels + at, count, byteMul(colour, quint32(c)));
            } else if (mode == Mode::Plus && m_vectors) {
                // `count` is a whole number of blocks.
                const __m128i cover = _mm_set1_epi32(c);
                for (int k = at; k < at + count; k += 4)
                    plusBlock(pixels + k, cover, colour);
            } else {
                for (int k = at; k < at + count; ++k)
                    pixel(pixels[k], c);
            }
        };
        const int blocksEnd = end - low >= 4 ? low + ((end - low) & ~3) : low;
        const size_t local = size_t(row);
        while (i < blocksEnd) {
            const int written = firstTouched(local, i, blocksEnd);
            // The quiet stretch is rounded down to whole blocks, so the block holding the first
            // written entry still starts a multiple of four from `low`. With i = 5 and that entry
            // at 15, pixels 5 to 12 are one run and the block starts at 13.
            const int quietEnd = i + ((written - i) & ~3);
            if (quietEnd > i) {
                quietRun(i, quietEnd - i);
                i = quietEnd;
                if (i == blocksEnd)
                    break;
            }
            block(i);
            i += 4;
        }
        // The up to three pixels left over carry on from the blocks' running sum.
        sum = _mm_cvtss_f32(carry);
#endif
        for (; i < end; ++i) {
            sum += line[i];
            line[i] = 0.0f;
            const int c = coverageOf(sum);
            if (c > 0)
                pixel(pixels[i], c);
        }
        // Entries right of the window belong to no pixel but may have been written by edges on its
        // right side. They are zeroed too, or they would show up in a later shape whose rows are
        // laid out differently.
        for (i = std::max(end, low); i <= high; ++i)
            line[i] = 0.0f;
    }
}

// Adds the colour to each pixel channel by channel, stopping at 255: 200 plus 100 gives 255 and
// does not spill into the next channel.
void AreaFill::plusRun(quint32 *d, int count, quint32 colour)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i source = _mm_set1_epi32(int(colour));
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), _mm_adds_epu8(pixels, source));
    }
#endif
    for (; i < count; ++i)
        d[i] = AreaFill::plusSaturated(d[i], colour);
}

} // namespace ilo
