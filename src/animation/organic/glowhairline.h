#pragma once

// Antialiased polylines one device pixel wide, as QPainter's raster engine draws a path with a
// pen of at most one device pixel: each segment on its own, stepped along its longer axis as
// traceHairline (animation/hairline.h) steps a line, half a pixel more at the path's capped
// first and last ends only.

#include "animation/hairline.h"

#include <QPointF>

#include <vector>

namespace ilo::organic {

// Calls plot(x, y, coverage) for the pixels of the segment from (x1, y1) to (x2, y2) on a
// picture `width` x `height`, with a cap at either end as asked.
template<typename Plot>
void traceSegment(double x1, double y1, double x2, double y2, int width, int height,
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
    const qint64 a1 = qint64(x1 * 64.0), b1 = qint64(y1 * 64.0);
    const qint64 a2 = qint64(x2 * 64.0), b2 = qint64(y2 * 64.0);
    // Step along v (the longer axis) and spread across u; `across(v, u, c)` plots the pixel.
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

// The polyline through `points` (device pixels), capped at its two ends.
template<typename Plot>
void tracePolyline(const std::vector<QPointF> &points, int width, int height, Plot &&plot)
{
    for (size_t i = 1; i < points.size(); ++i) {
        traceSegment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), width,
                     height, i == 1, i + 1 == points.size(), plot);
    }
}

} // namespace ilo::organic
