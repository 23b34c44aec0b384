#include "capsulepainter.h"

#include "cubicflatten.h"
#include "pixelgeometry.h"
#include "qtblend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ilo {

namespace {

using pixelgeometry::halfPlaneArea;

// Past this many pixels from the picture's origin, single precision no longer places edges
// finely enough; such shapes are left to QPainter.
constexpr double kLimit = 1.0e6;

// Below this radius a circle's rim bends too much within one pixel to be taken as straight: such
// circles are measured row by row.
constexpr double kSmall = 3.0;
// Sub-rows per pixel row of a small circle: each gives its chord exactly.
constexpr int kSubRows = 8;
// How much narrower, on either side, the raster engine's stroke of a circle comes out.
constexpr double kBandShrink = 0.04;

// The raster engine fills a circle as the polygon its four quarter cubics flatten into, whose
// sides lie a little inside the circle: the radius of the circle of that polygon's area.
double flattenedRadius(double radius)
{
    constexpr double kKappa = 0.5522847498; // a quarter circle's control distance
    if (!(radius > 0.5) || radius > 1.0e5)
        return radius;
    thread_local std::vector<QPointF> points;
    points.clear();
    flattenCubic(QPointF(radius, 0.0), QPointF(radius, kKappa * radius),
                 QPointF(kKappa * radius, radius), QPointF(0.0, radius), 1.0, points);
    const double step = (M_PI / 2.0) / double(std::max<size_t>(1, points.size()));
    return radius * std::sqrt(std::sin(step) / step);
}

// halfPlaneArea for one normal, its divisions done once.
struct HalfPlane {
    float h, a, b, inverseA, inverseTwoAB, offset;

    HalfPlane(float larger, float smaller)
        : h(0.5f * (larger + smaller))
        , a(larger)
        , b(smaller)
        , inverseA(1.0f / larger)
        , inverseTwoAB(smaller < 1e-4f ? 0.0f : 1.0f / (2.0f * larger * smaller))
        , offset(h - 0.5f * smaller)
    {
    }

    float operator()(float u) const
    {
        if (u <= -h)
            return 0.0f;
        if (u >= h)
            return 1.0f;
        if (b < 1e-4f)
            return u * inverseA + 0.5f;
        if (u < b - h)
            return (u + h) * (u + h) * inverseTwoAB;
        if (u > h - b)
            return 1.0f - (h - u) * (h - u) * inverseTwoAB;
        return (u + offset) * inverseA;
    }
};

// The share of the pixel at `offset` (its centre less the circle's centre) inside the circle of
// `radius`: the rim taken as the straight line across the radius through the pixel's centre.
inline float radialArea(float radius, float ex, float ey)
{
    const float distance = std::sqrt(ex * ex + ey * ey);
    if (distance < 1e-6f)
        return halfPlaneArea(radius, 1.0f, 0.0f);
    const float ax = std::abs(ex) / distance;
    const float ay = std::abs(ey) / distance;
    return halfPlaneArea(radius - distance, std::max(ax, ay), std::min(ax, ay));
}

// The raster engine's coverage byte of a share of a pixel.
inline int coverageOf(float share)
{
    return share > 0.0f ? std::min(int(share * 256.0f), 255) : 0;
}

Q_ALWAYS_INLINE void blendPixel(quint32 &pixel, quint32 colour, int coverage,
                                CapsulePainter::Mode mode)
{
    if (mode == CapsulePainter::Mode::Plus) {
        const quint32 sum = qtblend::plusSaturated(pixel, colour);
        pixel = coverage >= 255 ? sum
                                : qtblend::interpolate255(sum, quint32(coverage), pixel,
                                                          255u - quint32(coverage));
        return;
    }
    if (coverage >= 255 && qAlpha(colour) == 255) {
        pixel = colour;
        return;
    }
    const quint32 c = coverage >= 255 ? colour : qtblend::byteMul(colour, quint32(coverage));
    pixel = c + qtblend::byteMul(pixel, 255u - qAlpha(c));
}

} // namespace

CapsulePainter::CapsulePainter(QImage &image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull())
        return;
    m_bits = image.bits();
    m_stride = image.bytesPerLine();
    m_width = image.width();
    m_height = image.height();
}

bool CapsulePainter::drawable(QPointF a, QPointF b, double radius)
{
    return std::abs(a.x()) < kLimit && std::abs(a.y()) < kLimit && std::abs(b.x()) < kLimit
           && std::abs(b.y()) < kLimit && radius > 0.0 && radius < kLimit;
}

void CapsulePainter::addCapsule(QPointF a, QPointF b, double radius, QRgb premultiplied,
                                Mode mode)
{
    if (!m_bits || premultiplied == 0 || !drawable(a, b, radius))
        return;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) {
        addRing(a, 0.0, radius, premultiplied, mode);
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    const double nx = -uy, ny = ux;
    const float bigger = float(std::max(std::abs(nx), std::abs(ny)));
    const float smaller = float(std::min(std::abs(nx), std::abs(ny)));
    const HalfPlane across(bigger, smaller);
    // No pixel takes more than the whole shape's area (a shape smaller than a pixel).
    const float whole = float(M_PI * radius * radius + 2.0 * radius * length);
    const float r = float(radius);
    const float L = float(length);
    const double capRadius = flattenedRadius(radius);
    const float capR = float(capRadius);
    // A pixel's corners lie within half its diagonal of its centre: pixels whose centres lie
    // farther than that outside the shape are untouched, those as far inside wholly covered.
    constexpr double kCorner = 0.70711;
    const double solidRadius = std::min(radius, capRadius) - kCorner;
    const float capSolid = capR - float(kCorner);
    const float capSolid2 = capSolid > 0.0f ? capSolid * capSolid : -1.0f;
    const float capReach2 = (capR + float(kCorner)) * (capR + float(kCorner));
    const float fux = float(ux), fuy = float(uy), fnx = float(nx), fny = float(ny);
    const float fdx = float(dx), fdy = float(dy);
    const float fromA = float(0.5 - a.x()); // pixel x's centre is x + fromA from a

    // The x range of pixel centres on the row at height qy (from a) within `rho` of the
    // segment (`capRho` of its ends); false when empty.
    const double inverseUx = std::abs(ux) < 1e-12 ? 0.0 : 1.0 / ux;
    const double inverseNx = std::abs(nx) < 1e-12 ? 0.0 : 1.0 / nx;
    const auto span = [&](double qy, double rho, double capRho, double &from, double &to) {
        from = std::numeric_limits<double>::infinity();
        to = -from;
        for (int end = 0; end < 2; ++end) {
            const double cy = end == 0 ? qy : qy - dy;
            if (std::abs(cy) < capRho) {
                const double half = std::sqrt(capRho * capRho - cy * cy);
                const double cx = end == 0 ? 0.0 : dx;
                from = std::min(from, cx - half);
                to = std::max(to, cx + half);
            }
        }
        // Along the segment (t = (x ux + qy uy) in [0, L]) and across it (|x nx + qy ny| <= rho).
        double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
        const auto within = [&](double c, double k, double inverse, double a, double b) {
            if (std::abs(k) < 1e-12)
                return c >= a && c <= b;
            double p = (a - c) * inverse, q = (b - c) * inverse;
            if (p > q)
                std::swap(p, q);
            lo = std::max(lo, p);
            hi = std::min(hi, q);
            return lo <= hi;
        };
        if (within(qy * uy, ux, inverseUx, 0.0, length)
            && within(qy * ny, nx, inverseNx, -rho, rho)) {
            from = std::min(from, lo);
            to = std::max(to, hi);
        }
        return from <= to;
    };

    const double reach = std::max(radius, capRadius) + kCorner;
    const int top = std::max(0, int(std::floor(std::min(a.y(), b.y()) - reach)));
    const int bottom = std::min(m_height, int(std::ceil(std::max(a.y(), b.y()) + reach)) + 1);
    for (int y = top; y < bottom; ++y) {
        const double qy = y + 0.5 - a.y();
        double from, to;
        if (!span(qy, radius + kCorner, capRadius + kCorner, from, to))
            continue;
        // Pixel x has its centre at x + 0.5 - a.x() from a.
        const int first = std::max(0, int(std::ceil(from + a.x() - 0.5)));
        const int last = std::min(m_width - 1, int(std::floor(to + a.x() - 0.5)));
        if (first > last)
            continue;
        int solidFirst = last + 1, solidLast = last;
        double inFrom, inTo;
        if (solidRadius > 0.0 && span(qy, solidRadius, solidRadius, inFrom, inTo)) {
            solidFirst = std::max(first, int(std::ceil(inFrom + a.x() - 0.5)));
            solidLast = std::min(last, int(std::floor(inTo + a.x() - 0.5)));
        }
        auto *pixels = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        const float fy = float(qy);
        const float tRow = fy * fuy, dRow = fy * fny;
        const auto edge = [&](int x) {
            const float qx = float(x) + fromA;
            const float t = qx * fux + tRow;
            float share;
            if (t >= 0.0f && t <= L) {
                const float d = qx * fnx + dRow;
                share = across(r - d) - across(-r - d);
            } else {
                const float ex = t < 0.0f ? qx : qx - fdx;
                const float ey = t < 0.0f ? fy : fy - fdy;
                const float distance2 = ex * ex + ey * ey;
                if (distance2 >= capReach2)
                    return;
                share = distance2 <= capSolid2 ? 1.0f : radialArea(capR, ex, ey);
            }
            const int coverage = coverageOf(std::min(share, whole));
            if (coverage > 0)
                blendPixel(pixels[x], premultiplied, coverage, mode);
        };
        if (solidFirst > solidLast) {
            for (int x = first; x <= last; ++x)
                edge(x);
            continue;
        }
        for (int x = first; x < solidFirst; ++x)
            edge(x);
        if (mode == Mode::SourceOver && qAlpha(premultiplied) == 255) {
            std::fill(pixels + solidFirst, pixels + solidLast + 1, quint32(premultiplied));
        } else {
            for (int x = solidFirst; x <= solidLast; ++x)
                blendPixel(pixels[x], premultiplied, 255, mode);
        }
        for (int x = solidLast + 1; x <= last; ++x)
            edge(x);
    }
}

void CapsulePainter::addRing(QPointF centre, double inner, double outer, QRgb premultiplied,
                             Mode mode)
{
    if (!m_bits || premultiplied == 0 || !drawable(centre, centre, outer) || !(inner >= 0.0)
        || !(inner < outer))
        return;
    if (inner > 0.0) {
        // A stroked circle's band comes out a little narrower than its pen.
        inner = flattenedRadius(inner) + kBandShrink;
        outer = flattenedRadius(outer) - kBandShrink;
        if (!(inner < outer))
            return;
    } else {
        outer = flattenedRadius(outer);
    }
    if (outer < kSmall) {
        addSmallRing(centre, inner, outer, premultiplied, mode);
        return;
    }
    // A pixel's corners lie within half its diagonal of its centre.
    constexpr double kCorner = 0.70711;
    const double reach = outer + kCorner;
    const double hole = inner - kCorner; // pixels whose centres lie within this are untouched
    const double solid = outer - kCorner; // and those between these two wholly covered
    const double solidFrom = inner > 0.0 ? inner + kCorner : -1.0;
    const float rOut = float(outer);
    const float rIn = float(inner);
    const bool filled = !(inner > 0.0);
    // No pixel takes more than the whole shape's area (a shape smaller than a pixel).
    const float whole = float(M_PI * (outer * outer - inner * inner));
    const int top = std::max(0, int(std::floor(centre.y() - reach)));
    const int bottom = std::min(m_height, int(std::ceil(centre.y() + reach)) + 1);
    for (int y = top; y < bottom; ++y) {
        const double qy = y + 0.5 - centre.y();
        if (std::abs(qy) >= reach)
            continue;
        const double half = std::sqrt(reach * reach - qy * qy);
        const double holeHalf = hole > std::abs(qy) ? std::sqrt(hole * hole - qy * qy) : -1.0;
        auto *pixels = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        const float fy = float(qy);
        const float fy2 = fy * fy;
        // Wholly covered pixels: centres within `solid` of the centre and beyond `solidFrom`.
        const double solidHalf = solid > std::abs(qy) ? std::sqrt(solid * solid - qy * qy) : -1.0;
        const double solidFromHalf
            = solidFrom > std::abs(qy) ? std::sqrt(solidFrom * solidFrom - qy * qy) : 0.0;
        const auto edge = [&](int x) {
            const float qx = float(x + 0.5 - centre.x());
            const float distance2 = qx * qx + fy2;
            float share;
            if (distance2 < 1e-12f) {
                share = halfPlaneArea(rOut, 1.0f, 0.0f)
                        - (filled ? 0.0f : halfPlaneArea(rIn, 1.0f, 0.0f));
            } else {
                const float distance = std::sqrt(distance2);
                const float inverse = 1.0f / distance;
                const float ax = std::abs(qx) * inverse;
                const float ay = std::abs(fy) * inverse;
                const float big = std::max(ax, ay), small = std::min(ax, ay);
                share = halfPlaneArea(rOut - distance, big, small)
                        - (filled ? 0.0f : halfPlaneArea(rIn - distance, big, small));
            }
            const int coverage = coverageOf(std::min(share, whole));
            if (coverage > 0)
                blendPixel(pixels[x], premultiplied, coverage, mode);
        };
        // Pixels whose centres lie `from` to `to` from the centre, those from `solidLo` to
        // `solidHi` wholly covered.
        const auto run = [&](double from, double to, double solidLo, double solidHi) {
            const int first = std::max(0, int(std::ceil(from - 0.5 + centre.x())));
            const int last = std::min(m_width - 1, int(std::floor(to - 0.5 + centre.x())));
            int solidFirst = last + 1, solidLast = last;
            if (solidHalf > 0.0 && solidLo <= solidHi) {
                solidFirst = std::max(first, int(std::ceil(solidLo - 0.5 + centre.x())));
                solidLast = std::min(last, int(std::floor(solidHi - 0.5 + centre.x())));
            }
            if (solidFirst > solidLast) {
                for (int x = first; x <= last; ++x)
                    edge(x);
                return;
            }
            for (int x = first; x < solidFirst; ++x)
                edge(x);
            for (int x = solidFirst; x <= solidLast; ++x)
                blendPixel(pixels[x], premultiplied, 255, mode);
            for (int x = solidLast + 1; x <= last; ++x)
                edge(x);
        };
        if (holeHalf > 0.0) {
            run(-half, -holeHalf, -solidHalf, -solidFromHalf);
            run(holeHalf, half, solidFromHalf, solidHalf);
        } else {
            run(-half, half, solidFrom > std::abs(qy) ? solidFromHalf : -solidHalf, solidHalf);
        }
    }
}

void CapsulePainter::addSmallRing(QPointF centre, double inner, double outer, QRgb premultiplied,
                                  Mode mode)
{
    // Each sub-row's chords of the outer and inner circles, exact along the row; a pixel's
    // share is the mean over its sub-rows of the part of it between the chords.
    const int top = std::max(0, int(std::floor(centre.y() - outer)));
    const int bottom = std::min(m_height, int(std::ceil(centre.y() + outer)) + 1);
    const double outer2 = outer * outer;
    const double inner2 = inner * inner;
    float outLeft[kSubRows], outRight[kSubRows], inLeft[kSubRows], inRight[kSubRows];
    for (int y = top; y < bottom; ++y) {
        double left = m_width, right = 0.0;
        double solidLeft = -1.0, solidRight = m_width + 1.0; // where every sub-row is covered
        bool anyHole = false;
        for (int k = 0; k < kSubRows; ++k) {
            const double qy = y + (k + 0.5) / kSubRows - centre.y();
            const double q2 = qy * qy;
            if (q2 < outer2) {
                const double half = std::sqrt(outer2 - q2);
                outLeft[k] = float(centre.x() - half);
                outRight[k] = float(centre.x() + half);
                left = std::min(left, centre.x() - half);
                right = std::max(right, centre.x() + half);
                solidLeft = std::max(solidLeft, centre.x() - half);
                solidRight = std::min(solidRight, centre.x() + half);
            } else {
                outLeft[k] = outRight[k] = 0.0f;
                solidLeft = m_width + 1.0;
                solidRight = -1.0;
            }
            if (q2 < inner2) {
                const double half = std::sqrt(inner2 - q2);
                inLeft[k] = float(centre.x() - half);
                inRight[k] = float(centre.x() + half);
                anyHole = true;
            } else {
                inLeft[k] = inRight[k] = 0.0f;
            }
        }
        if (!(left < right))
            continue;
        const int first = std::max(0, int(std::floor(left)));
        const int last = std::min(m_width - 1, int(std::ceil(right)) - 1);
        auto *pixels = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        for (int x = first; x <= last; ++x) {
            const float x0 = float(x), x1 = float(x + 1);
            if (!anyHole && x0 >= solidLeft && x1 <= solidRight) {
                blendPixel(pixels[x], premultiplied, 255, mode);
                continue;
            }
            float sum = 0.0f;
            for (int k = 0; k < kSubRows; ++k)
                sum += std::max(0.0f, std::min(x1, outRight[k]) - std::max(x0, outLeft[k]));
            if (anyHole) {
                for (int k = 0; k < kSubRows; ++k)
                    sum -= std::max(0.0f, std::min(x1, inRight[k]) - std::max(x0, inLeft[k]));
            }
            const int coverage = coverageOf(sum / float(kSubRows));
            if (coverage > 0)
                blendPixel(pixels[x], premultiplied, coverage, mode);
        }
    }
}

} // namespace ilo
