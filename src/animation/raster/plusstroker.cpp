#include "plusstroker.h"

#include "animation/fastmath.h"
#include "pixelgeometry.h"
#include "qtblend.h"
#include "strokecoverage.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

using qtblend::addSaturated;
using qtblend::interpolate255;
using pixelgeometry::clipToBox;
using pixelgeometry::halfPlaneArea;

using strokecoverage::SegmentRow;

// What one segment covers of columns `from` to `to` of a row, kept where larger than what
// `cover` holds already.
ILO_VECTOR_CLONES void coverColumns(const SegmentRow &s, float *cover, int from, int to)
{
    strokecoverage::coverColumns<false, false>(s, cover, from, to);
}

// Adds the colour onto pixels `from` to `to` with Qt's Plus arithmetic, each at its coverage.
ILO_VECTOR_CLONES void addRow(quint32 *line, const float *cover, int from, int to, quint32 colour)
{
    for (int x = from; x <= to; ++x) {
        const float c = std::clamp(cover[x], 0.0f, 1.0f);
        const quint32 alpha = quint32(c * 255.0f + 0.5f);
        const quint32 dst = line[x];
        const quint32 sum = addSaturated(dst, colour);
        line[x] = interpolate255(sum, alpha, dst, 255 - alpha);
    }
}

// Blends the colour over pixels `from` to `to` with Qt's source-over arithmetic for a solid
// colour, each at its coverage.
ILO_VECTOR_CLONES void overRow(quint32 *line, const float *cover, int from, int to, quint32 colour)
{
    for (int x = from; x <= to; ++x) {
        const float c = std::clamp(cover[x], 0.0f, 1.0f);
        const quint32 alpha = quint32(c * 255.0f + 0.5f);
        const quint32 dst = line[x];
        const quint32 source = qtblend::byteMul(colour, alpha);
        line[x] = source + qtblend::byteMul(dst, 255u - (source >> 24));
    }
}

} // namespace

void PlusStroker::interiorColumns(const Segment &s, double cy, double radius, int c0, int c1,
                                  int &first, int &last)
{
    first = c1 + 1;
    last = c1;
    if (!(s.inverseLength2 > 0.0))
        return;
    // Whole inside: the pixel's extent along the normal (half of a + b) lies within the radius,
    // with a little to spare for the rounding of the per-pixel arithmetic.
    const double limit = radius - 0.5 * (double(s.a) + double(s.b)) - 1e-3;
    if (!(limit > 0.0))
        return;
    const double py = cy - s.ay;
    // In terms of px = x + 0.5 - ax: |px nx + py ny| <= limit and 0 <= px dx + py dy <= length².
    double lo = -1e300;
    double hi = 1e300;
    const double nx = s.nx;
    const double offset = py * double(s.ny);
    if (std::abs(nx) < 1e-9) {
        if (std::abs(offset) > limit)
            return;
    } else {
        const double u0 = (-limit - offset) / nx;
        const double u1 = (limit - offset) / nx;
        lo = std::min(u0, u1);
        hi = std::max(u0, u1);
    }
    const double along = py * s.dy;
    const double length2 = 1.0 / s.inverseLength2;
    const double spare = 1e-3 * std::sqrt(length2);
    if (std::abs(s.dx) < 1e-9) {
        if (along < spare || along > length2 - spare)
            return;
    } else {
        const double t0 = (spare - along) / s.dx;
        const double t1 = (length2 - spare - along) / s.dx;
        lo = std::max(lo, std::min(t0, t1));
        hi = std::min(hi, std::max(t0, t1));
    }
    if (!(lo <= hi))
        return;
    const double x0 = std::ceil(std::max(lo + s.ax - 0.5, double(c0)));
    const double x1 = std::floor(std::min(hi + s.ax - 0.5, double(c1)));
    if (x0 > x1)
        return;
    first = int(x0);
    last = int(x1);
}

PlusStroker::PlusStroker(QImage &image)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
    , m_cover(size_t(std::max(0, image.width())))
{
}

QRgb PlusStroker::premultipliedOf(const QColor &colour)
{
    return qtblend::premultipliedOf(colour);
}

void PlusStroker::stroke(const std::vector<QPointF> &points, double width, QRgb premultiplied)
{
    strokeWith(points, width, premultiplied, true);
}

void PlusStroker::strokeSourceOver(const std::vector<QPointF> &points, double width,
                                   QRgb premultiplied)
{
    strokeWith(points, width, premultiplied, false);
}

void PlusStroker::strokeWith(const std::vector<QPointF> &points, double width,
                             QRgb premultiplied, bool plus)
{
    if (m_width <= 0 || m_height <= 0 || !(width > 0.0) || !std::isfinite(width)
        || premultiplied == 0)
        return;
    const double radius = width / 2.0;
    const double reach = radius + 0.75; // beyond it no part of a pixel is covered
    const double margin = reach + 2.0;

    // Segments clipped to the picture and its margin. A lone point draws nothing, as with
    // QPainter.
    m_segments.clear();
    const QPointF *previous = nullptr;
    for (const QPointF &point : points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        if (previous) {
            double ax = previous->x(), ay = previous->y(), bx = point.x(), by = point.y();
            if (clipToBox(ax, ay, bx, by, -margin, -margin, m_width + margin,
                          m_height + margin)) {
                Segment s;
                s.ax = ax;
                s.ay = ay;
                s.bx = bx;
                s.by = by;
                s.dx = bx - ax;
                s.dy = by - ay;
                const double length2 = s.dx * s.dx + s.dy * s.dy;
                s.inverseLength2 = length2 > 0.0 ? 1.0 / length2 : 0.0;
                if (length2 > 0.0) {
                    const double length = std::sqrt(length2);
                    s.nx = float(-s.dy / length);
                    s.ny = float(s.dx / length);
                    s.a = std::max(std::abs(s.nx), std::abs(s.ny));
                    s.b = std::min(std::abs(s.nx), std::abs(s.ny));
                }
                s.top = std::min(ay, by) - reach;
                s.bottom = std::max(ay, by) + reach;
                m_segments.push_back(s);
            }
        }
        previous = &point;
    }
    if (m_segments.empty())
        return;

    double top = m_height;
    double bottom = 0.0;
    for (const Segment &s : m_segments) {
        top = std::min(top, s.top);
        bottom = std::max(bottom, s.bottom);
    }
    // Pixel row y has its centre at y + 0.5.
    const int firstRow = std::max(0, int(std::floor(top - 0.5)));
    const int lastRow = std::min(m_height - 1, int(std::ceil(bottom - 0.5)));
    const float inner = float(radius - 0.5); // full coverage up to here (when positive)
    const float outer = float(radius + 0.5);
    const float thin = float(std::min(1.0, width)); // coverage at the centre of a thin line
    const float r = float(radius);

    // Coverages combine by their maximum, so the segments may be visited in any order: by the
    // first row they reach, each row going through only those within reach of it.
    std::sort(m_segments.begin(), m_segments.end(),
              [](const Segment &a, const Segment &b) { return a.top < b.top; });
    size_t next = 0;
    m_active.clear();
    for (int y = firstRow; y <= lastRow; ++y) {
        const double cy = y + 0.5;
        int left = m_width;
        int right = -1;
        m_spans.clear();
        while (next < m_segments.size() && m_segments[next].top <= cy)
            m_active.push_back(next++);
        m_active.erase(std::remove_if(m_active.begin(), m_active.end(),
                                      [&](size_t i) { return m_segments[i].bottom < cy; }),
                       m_active.end());
        for (const size_t index : m_active) {
            const Segment &s = m_segments[index];
            // Columns this segment's reach covers on this row: its bounding box's, narrowed to
            // the band around the segment for long slanted segments.
            double x0 = std::min(s.ax, s.bx) - reach;
            double x1 = std::max(s.ax, s.bx) + reach;
            if (std::abs(s.dy) > 1e-9) {
                const double length = std::sqrt(s.dx * s.dx + s.dy * s.dy);
                const double halfWidth = reach * length / std::abs(s.dy);
                const double xc = s.ax + (cy - s.ay) * s.dx / s.dy;
                x0 = std::max(x0, xc - halfWidth);
                x1 = std::min(x1, xc + halfWidth);
            }
            const int c0 = std::max(0, int(std::floor(x0 - 0.5)));
            const int c1 = std::min(m_width - 1, int(std::ceil(x1 - 0.5)));
            if (c0 > c1)
                continue;
            m_spans.emplace_back(c0, c1);
            // The coverages are all 0 outside the row being drawn (cleared after blending).
            left = std::min(left, c0);
            right = std::max(right, c1);
            const float ay = float(s.ay);
            const SegmentRow row{float(s.ax), float(s.dx), float(s.dy), float(s.inverseLength2),
                                 float(cy) - ay, s.nx, s.ny, s.a, s.b, s.inverseLength2 > 0.0,
                                 r, inner, outer, thin};
            // Columns whose pixel lies whole inside the band along the segment are covered in
            // full; only the others are worked out one by one.
            int i0 = c1 + 1;
            int i1 = c1;
            interiorColumns(s, cy, radius, c0, c1, i0, i1);
            if (i0 <= i1)
                std::fill(m_cover.begin() + i0, m_cover.begin() + i1 + 1, 1.0f);
            if (i0 <= i1) {
                coverColumns(row, m_cover.data(), c0, i0 - 1);
                coverColumns(row, m_cover.data(), i1 + 1, c1);
            } else {
                coverColumns(row, m_cover.data(), c0, c1);
            }
        }
        if (left > right)
            continue;
        // Only the columns some segment reaches: a row across a ring leaves its inside alone.
        std::sort(m_spans.begin(), m_spans.end());
        auto *line = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        int done = -1;
        for (const auto &[spanLeft, spanRight] : m_spans) {
            if (spanRight <= done)
                continue;
            const int from = std::max(spanLeft, done + 1);
            if (plus)
                addRow(line, m_cover.data(), from, spanRight, premultiplied);
            else
                overRow(line, m_cover.data(), from, spanRight, premultiplied);
            std::fill(m_cover.begin() + from, m_cover.begin() + spanRight + 1, 0.0f);
            done = spanRight;
        }
    }
}

} // namespace ilo
