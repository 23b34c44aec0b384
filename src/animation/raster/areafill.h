#pragma once

// Antialiased filled shapes drawn straight into the pixels of a premultiplied ARGB32 picture,
// looking as QPainter's antialiased fills of the same outlines look. As the raster engine does,
// each edge adds the signed area it sweeps to the pixels it crosses, a row's sums run from left
// to right, and the non-zero rule takes the magnitude capped at a whole pixel; curves are
// flattened with the engine's tolerance. The coverage is blended with Qt's own arithmetic for a
// solid colour (source-over, plus or difference), so a shape costs its outline and the pixels of
// its box, and never waits on Qt's span workers.
//
// One shape at a time: begin(), then moveTo/lineTo/cubicTo/close (or addEllipse), then blend().

#include "qtblend.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ilo {

class AreaFill
{
public:
    enum class Mode { SourceOver, Plus, Difference };

    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here.
    explicit AreaFill(QImage &image);
    // Draws only rows [firstRow, endRow): bands of one picture can be drawn side by side, each
    // giving exactly the rows the whole picture would get.
    AreaFill(QImage &image, int firstRow, int endRow);
    // Hands the (cleared) sums back for the next fill on this thread.
    ~AreaFill();
    AreaFill(const AreaFill &) = delete;
    AreaFill &operator=(const AreaFill &) = delete;

    // Starts a shape whose outline stays inside `bounds` (device pixels; parts outside the
    // picture are cut off), dropping a shape begun and not blended. Returns false when nothing
    // of it can show.
    bool begin(const QRectF &bounds);

    void moveTo(QPointF p);
    void lineTo(QPointF p);
    // Flattened as the raster engine flattens a cubic under a painter whose scale is `scale`
    // (ilo::flattenCubic, cubicflatten.h).
    void cubicTo(QPointF c1, QPointF c2, QPointF end, double scale = 1.0);
    void close();

    // The outline QPainter::drawEllipse fills for this rectangle (four cubics from three
    // o'clock), with `begin` done here. Returns false when nothing shows.
    bool addEllipse(const QRectF &rect);

    // The outline QPainter's rasteriser fills for a line from a to b drawn with a pen of `width`
    // device pixels (over one) and square caps; a line of no length is a square. With `begin`
    // done here; returns false when nothing shows.
    bool addLine(QPointF a, QPointF b, double width);

    // The path's lines and cubics (each subpath closed, the non-zero rule), with `begin` done
    // here for its control points; returns false when nothing shows. Qt's stroker's outline of a
    // path (QPainterPathStroker::createStroke) filled so is what QPainter's stroke of the path
    // draws: overlaps within a pixel add up to a whole one, as the raster engine lets them.
    bool addPath(const QPainterPath &path);

    // Blends `premultiplied` over the shape's coverage and clears it for the next shape.
    void blend(QRgb premultiplied, Mode mode);

    // Calls blendPixel(quint32 &pixel, int x, int y, int coverage) for each pixel of the shape
    // with a coverage of 1 to 255 (as the raster engine rounds it), row by row from the left,
    // and clears the shape for the next one.
    template<typename F>
    void blendEach(F &&blendPixel);

    // As blendEach, with the same coverage, a row at a time: calls
    // blendRow(quint32 *pixels, int x, int y, const int *coverage, int count) for `count` pixels
    // from column x of row y, each with its coverage of 0 to 255 (0: the pixel stays as it is), so
    // a caller can shade and blend several pixels at a time; clears the shape for the next one.
    template<typename F>
    void blendCoverageRows(F &&blendRow);

    // As blendEach, with the same coverage, but for runs of pixels: calls
    // blendRun(quint32 *pixels, int x, int y, int count, int coverage) for `count` pixels from
    // column x of row y that all have that coverage. The inside of a shape comes as one run per
    // row, so a caller can blend it several pixels at a time.
    template<typename F>
    void blendRuns(F &&blendRun);

    // Qt's arithmetic for a premultiplied source pixel at a coverage of 0 to 255.
    static quint32 byteMul(quint32 x, quint32 a);
    static quint32 interpolate255(quint32 x, quint32 a, quint32 y, quint32 b);
    static quint32 plusSaturated(quint32 d, quint32 s);
    // Adds `colour` to `count` pixels from `d`, each channel saturated.
    static void plusRun(quint32 *d, int count, quint32 colour);
    static quint32 plusPixel(quint32 d, quint32 s, int coverage);
    static quint32 sourceOverPixel(quint32 d, quint32 s, int coverage);
    static quint32 difference(quint32 d, quint32 s);

    // A QColor as the 32-bit premultiplied pixel QPainter fills with.
    static QRgb premultipliedOf(const QColor &colour);

private:
    // The first of entries [from, end) of a row's sums that is not zero, or end.
    static int nextEntry(const float *line, int from, int end);

    void edge(double x0, double y0, double x1, double y1);
    void edgeInside(double x0, double y0, double x1, double y1);
    void discard();
    template<Mode mode>
    void blendRows(quint32 colour);
    // Marks entries [from, to] of window row `local` as written.
    void markTouched(size_t local, int from, int to);
    // The first entry in [from, end) of window row `local` marked as written, or end.
    int firstTouched(size_t local, int from, int end) const;

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    int m_firstRow = 0, m_endRow = 0; // the band drawn
    // Partly covered pixels blended four at a time (the SSE2 route allowed when made).
    bool m_vectors = false;
    // The shape's window of pixels: columns [m_left, m_right), rows [m_top, m_bottom).
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    int m_span = 0; // accumulation entries per row (window width + 2)
    // Zero wherever no shape is open. Taken from the fill last finished on this thread, so a
    // picture's worth of sums is neither allocated nor cleared again every frame.
    std::vector<float> m_area;
    std::vector<int> m_rowLow, m_rowHigh; // entries touched per row
    // One bit per entry written since begin(), m_words words per row: the entries between them
    // are still zero, so the blend passes over them as runs of one coverage.
    std::vector<quint64> m_touched;
    int m_words = 0;
    QPointF m_start, m_current;
    bool m_open = false;
    std::vector<QPointF> m_flat;
    std::vector<int> m_coverage; // one row's, for blendCoverageRows
};

// Qt's x × a / 255 and (x × a + y × b) / 255 on the four channels (qtblend.h).
inline quint32 AreaFill::byteMul(quint32 x, quint32 a)
{
    return qtblend::byteMul(x, a);
}

inline quint32 AreaFill::interpolate255(quint32 x, quint32 a, quint32 y, quint32 b)
{
    return qtblend::interpolate255(x, a, y, b);
}

// Qt's per-channel saturating sum (qtblend.h).
inline quint32 AreaFill::plusSaturated(quint32 d, quint32 s)
{
    return qtblend::plusSaturated(d, s);
}

// Plus composition of `s` over `d` at `coverage`.
inline quint32 AreaFill::plusPixel(quint32 d, quint32 s, int coverage)
{
    const quint32 result = plusSaturated(d, s);
    return coverage == 255 ? result
                           : interpolate255(result, quint32(coverage), d, 255u - quint32(coverage));
}

// Source-over composition of `s` onto `d` at `coverage`.
inline quint32 AreaFill::sourceOverPixel(quint32 d, quint32 s, int coverage)
{
    const quint32 c = coverage == 255 ? s : byteMul(s, quint32(coverage));
    return c + byteMul(d, 255u - qAlpha(c));
}

// Difference composition of `s` over `d` (whole coverage).
inline quint32 AreaFill::difference(quint32 d, quint32 s)
{
    const auto div255 = [](int x) { return (x + (x >> 8) + 0x80) >> 8; };
    const int sa = int(qAlpha(s));
    const int da = int(qAlpha(d));
    const auto op = [sa, da, div255](int dst, int src) {
        return src + dst - div255(2 * std::min(src * da, dst * sa));
    };
    const int r = op(qRed(d), qRed(s));
    const int g = op(qGreen(d), qGreen(s));
    const int b = op(qBlue(d), qBlue(s));
    const int a = 255 - div255((255 - sa) * (255 - da));
    return qRgba(r, g, b, a);
}

template<typename F>
void AreaFill::blendEach(F &&blendPixel)
{
    if (!m_open)
        return;
    if (m_current != m_start)
        close();
    m_open = false;
    const int columns = m_right - m_left;
    for (int row = 0; row < m_bottom - m_top; ++row) {
        const int low = m_rowLow[size_t(row)];
        const int high = m_rowHigh[size_t(row)];
        if (high < low)
            continue;
        float *line = m_area.data() + size_t(row) * size_t(m_span);
        auto *pixels = reinterpret_cast<quint32 *>(m_bits + (m_top + row) * m_stride) + m_left;
        float sum = 0.0f;
        const int end = std::min(high + 1, columns);
        for (int i = low; i < end; ++i) {
            sum += line[i];
            line[i] = 0.0f;
            const int coverage = std::min(int(std::abs(sum) * 256.0f), 255);
            if (coverage > 0)
                blendPixel(pixels[i], m_left + i, m_top + row, coverage);
        }
        for (int i = std::max(end, low); i <= high; ++i)
            line[i] = 0.0f;
    }
}

template<typename F>
void AreaFill::blendCoverageRows(F &&blendRow)
{
    if (!m_open)
        return;
    if (m_current != m_start)
        close();
    m_open = false;
    const int columns = m_right - m_left;
    m_coverage.resize(size_t(columns));
    int *const coverage = m_coverage.data();
    for (int row = 0; row < m_bottom - m_top; ++row) {
        const int low = m_rowLow[size_t(row)];
        const int high = m_rowHigh[size_t(row)];
        if (high < low)
            continue;
        float *line = m_area.data() + size_t(row) * size_t(m_span);
        float sum = 0.0f;
        const int end = std::min(high + 1, columns);
        // The sums in blendEach's order, so the coverages are its own.
        for (int i = low; i < end; ++i) {
            sum += line[i];
            line[i] = 0.0f;
            coverage[i] = std::max(std::min(int(std::abs(sum) * 256.0f), 255), 0);
        }
        for (int i = std::max(end, low); i <= high; ++i)
            line[i] = 0.0f;
        if (low < end) {
            auto *pixels = reinterpret_cast<quint32 *>(m_bits + (m_top + row) * m_stride);
            blendRow(pixels + m_left + low, m_left + low, m_top + row, coverage + low, end - low);
        }
    }
}

inline void AreaFill::markTouched(size_t local, int from, int to)
{
    quint64 *bits = m_touched.data() + local * size_t(m_words);
    const int first = from >> 6;
    const int last = to >> 6;
    const quint64 fromMask = ~quint64(0) << (from & 63);
    const quint64 toMask = ~quint64(0) >> (63 - (to & 63));
    if (first == last) {
        bits[first] |= fromMask & toMask;
        return;
    }
    bits[first] |= fromMask;
    for (int w = first + 1; w < last; ++w)
        bits[w] = ~quint64(0);
    bits[last] |= toMask;
}

inline int AreaFill::firstTouched(size_t local, int from, int end) const
{
    const quint64 *bits = m_touched.data() + local * size_t(m_words);
    int w = from >> 6;
    quint64 word = bits[w] & (~quint64(0) << (from & 63));
    const int lastWord = (end - 1) >> 6;
    while (word == 0) {
        if (++w > lastWord)
            return end;
        word = bits[w];
    }
    return std::min(w * 64 + __builtin_ctzll(word), end);
}

inline int AreaFill::nextEntry(const float *line, int from, int end)
{
    int i = from;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // Sixteen entries per test over the long runs of zeros inside a shape, then four.
    for (; i + 16 <= end; i += 16) {
        const auto at = [&](int k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + i + k));
        };
        // Bit for bit, as the test of four below.
        const __m128i any = _mm_or_si128(_mm_or_si128(at(0), at(4)), _mm_or_si128(at(8), at(12)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) != 0xffff)
            break;
    }
    for (; i + 4 <= end; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + i));
        const int zeros = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, zero)));
        if (zeros != 0xf)
            return i + __builtin_ctz(unsigned(~zeros) & 0xfu);
    }
#endif
    for (; i < end; ++i) {
        if (line[i] != 0.0f)
            return i;
    }
    return end;
}

template<typename F>
void AreaFill::blendRuns(F &&blendRun)
{
    if (!m_open)
        return;
    if (m_current != m_start)
        close();
    m_open = false;
    const int columns = m_right - m_left;
    for (int row = 0; row < m_bottom - m_top; ++row) {
        const int low = m_rowLow[size_t(row)];
        const int high = m_rowHigh[size_t(row)];
        if (high < low)
            continue;
        float *line = m_area.data() + size_t(row) * size_t(m_span);
        auto *pixels = reinterpret_cast<quint32 *>(m_bits + (m_top + row) * m_stride) + m_left;
        float sum = 0.0f;
        const int end = std::min(high + 1, columns);
        // Between two entries that are not zero the sum, and so the coverage, stays the same.
        for (int i = low; i < end;) {
            sum += line[i];
            line[i] = 0.0f;
            const int next = nextEntry(line, i + 1, end);
            const int coverage = std::min(int(std::abs(sum) * 256.0f), 255);
            if (coverage > 0)
                blendRun(pixels + i, m_left + i, m_top + row, next - i, coverage);
            i = next;
        }
        for (int i = std::max(end, low); i <= high; ++i)
            line[i] = 0.0f;
    }
}

} // namespace ilo
