#pragma once

// Antialiased lines one device pixel wide, as QPainter's raster engine draws a pen of width 1
// (or 0) under an untransformed painter: the line runs along its longer axis in 26.6 fixed
// point, each step covering the two pixels across it in proportion to where the line's centre
// falls between them, with half a pixel more at capped ends and partial first and last steps.
// traceHairline reports each pixel and its coverage (1 to 255) so the caller blends it with the
// pen's colour as it needs. A path drawn with such a pen goes segment by segment, with half a
// pixel more at its capped first and last ends only (traceHairlinePolyline).

#include <QPointF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ilo {

namespace hairline {

// (a << 16) / b, in 64 bits.
inline qint64 fixedDivide(qint64 a, qint64 b)
{
    return (a * 65536) / b;
}

// Cuts the line to the rectangle [xmin, xmax] x [ymin, ymax] one axis after the other, as the
// raster engine cuts lines before stepping. Returns false when nothing is left.
inline bool clipToRect(double &x1, double &y1, double &x2, double &y2, double xmin, double ymin,
                       double xmax, double ymax)
{
    if (x1 < xmin) {
        if (x2 <= xmin)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

// Cuts the line to the picture widened by one pixel (two past the last row and column).
inline bool clip(double &x1, double &y1, double &x2, double &y2, int width, int height)
{
    return clipToRect(x1, y1, x2, y2, -1.0, -1.0, width + 1.0, height + 1.0);
}

} // namespace hairline

// Calls plot(x, y, coverage) for the pixels of the segment from (x1, y1) to (x2, y2) on a
// picture `width` x `height`, half a pixel longer at a capped end; a segment of no length is one
// pixel when either end is capped.
template<typename Plot>
void traceHairlineSegment(double x1, double y1, double x2, double y2, int width, int height,
                          bool capBegin, bool capEnd, Plot &&plot)
{
    const auto put = [&](qint64 x, qint64 y, int coverage) {
        if (coverage > 0 && x >= 0 && x < width && y >= 0 && y < height)
            plot(int(x), int(y), coverage);
    };
    if (x1 == x2 && y1 == y2) {
        if (capBegin || capEnd)
            put(qRound(x1), qRound(y1), 255);
        return;
    }
    if (!std::isfinite(x1 + y1 + x2 + y2) || !hairline::clip(x1, y1, x2, y2, width, height))
        return;
    qint64 a1 = qint64(x1 * 64.0), b1 = qint64(y1 * 64.0);
    qint64 a2 = qint64(x2 * 64.0), b2 = qint64(y2 * 64.0);
    // Step along b (the longer axis) and spread across a; `across(b, a, c)` plots pixel (a, b).
    const auto run = [&](qint64 u1, qint64 v1, qint64 u2, qint64 v2, auto &&across) {
        const qint64 step = hairline::fixedDivide(u2 - u1, v2 - v1);
        bool first = capBegin, last = capEnd;
        if (v1 > v2) {
            std::swap(u1, u2);
            std::swap(v1, v2);
            std::swap(first, last);
        }
        qint64 u = (u1 - 32) * 1024;
        u -= (((v1 & 63) - 32) * step) >> 6;
        if (first) {
            v1 -= 32;
            u -= step >> 1;
        }
        if (last)
            v2 += 32;
        qint64 v = v1 >> 6;
        const qint64 vEnd = v2 >> 6;
        int startShare, endShare;
        if (v == vEnd) {
            startShare = int(v2 - v1);
            endShare = 0;
        } else {
            startShare = 64 - int(v1 & 63);
            endShare = int(v2 & 63);
        }
        const auto pair = [&](qint64 at, int share) {
            const int fraction = int(quint8(u >> 8));
            across(at, u >> 16, (255 - fraction) * share >> 6);
            across(at, (u >> 16) + 1, fraction * share >> 6);
        };
        pair(v, startShare);
        u += step;
        for (++v; v < vEnd; ++v, u += step) {
            const int fraction = int(quint8(u >> 8));
            across(v, u >> 16, 255 - fraction);
            across(v, (u >> 16) + 1, fraction);
        }
        if (endShare)
            pair(v, endShare);
    };
    const qint64 dx = a2 - a1, dy = b2 - b1;
    if (std::abs(dx) < std::abs(dy)) {
        run(a1, b1, a2, b2, [&](qint64 y, qint64 x, int c) { put(x, y, c); });
    } else if (dx != 0) {
        run(b1, a1, b2, a2, [&](qint64 x, qint64 y, int c) { put(x, y, c); });
    }
}

// Calls plot(x, y, coverage) for the pixels of the line from (x1, y1) to (x2, y2) on a picture
// `width` x `height`; `caps` for any cap style but flat. A line of no length is one pixel.
template<typename Plot>
void traceHairline(double x1, double y1, double x2, double y2, int width, int height, bool caps,
                   Plot &&plot)
{
    if (x1 == x2 && y1 == y2 && !caps) {
        const qint64 x = qRound(x1), y = qRound(y1);
        if (x >= 0 && x < width && y >= 0 && y < height)
            plot(int(x), int(y), 255);
        return;
    }
    traceHairlineSegment(x1, y1, x2, y2, width, height, caps, caps, plot);
}

// The polyline through `points` (device pixels), capped at its two ends.
template<typename Plot>
void traceHairlinePolyline(const std::vector<QPointF> &points, int width, int height, Plot &&plot)
{
    for (size_t i = 1; i < points.size(); ++i) {
        traceHairlineSegment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(),
                             width, height, i == 1, i + 1 == points.size(), plot);
    }
}

} // namespace ilo
