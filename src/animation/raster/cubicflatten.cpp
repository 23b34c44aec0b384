/*
 * Turns a cubic curve into line end points by repeated halving, without recursion. The entry
 * function scales the tolerance and picks one of two compiled versions of the loop, which differ
 * only in how midpoints are rounded. The loop keeps pending pieces on a small fixed stack and
 * appends to the caller's vector without clearing it.
 */
#include "cubicflatten.h"

#include <cmath>

namespace ilo {

namespace {

constexpr double kCurveThreshold = 0.25; // the raster engine's flattening tolerance

template<CubicMidpoint midpoint>
QPointF halfway(QPointF a, QPointF b)
{
    if constexpr (midpoint == CubicMidpoint::Average)
        return QPointF(0.5 * (a.x() + b.x()), 0.5 * (a.y() + b.y()));
    else
        return QPointF(a.x() + (b.x() - a.x()) * 0.5, a.y() + (b.y() - a.y()) * 0.5);
}

struct Bezier {
    QPointF p[4];

    // The halves at t = 1/2.
    template<CubicMidpoint midpoint>
    void split(Bezier &first, Bezier &second) const
    {
        const auto mid = [](QPointF u, QPointF v) { return halfway<midpoint>(u, v); };
        const QPointF a = mid(p[0], p[1]), b = mid(p[1], p[2]), c = mid(p[2], p[3]);
        const QPointF d = mid(a, b), e = mid(b, c), m = mid(d, e);
        const QPointF start = p[0], end = p[3];
        first = {{start, a, d, m}};
        second = {{m, e, c, end}};
    }
};

template<CubicMidpoint midpoint>
void flattenWith(const Bezier &curve, double threshold, std::vector<QPointF> &points)
{
    // Ten slots suffice: each split adds one entry and lowers the level, so slot 9 is reached only
    // at level 0, which never splits.
    Bezier stack[10];
    int levels[10];
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        const Bezier &b = stack[top];
        const double y41 = b.p[3].y() - b.p[0].y();
        const double x41 = b.p[3].x() - b.p[0].x();
        double l = std::abs(x41) + std::abs(y41);
        double d;
        if (l > 1.0) {
            // Both control points' distances from the chord, summed and still multiplied by its
            // length, hence the comparison with threshold * l.
            d = std::abs(x41 * (b.p[0].y() - b.p[1].y()) - y41 * (b.p[0].x() - b.p[1].x()))
                + std::abs(x41 * (b.p[0].y() - b.p[2].y()) - y41 * (b.p[0].x() - b.p[2].x()));
        } else {
            // A chord this short gives no reliable direction, so the control points' distances
            // from the start are used.
            d = std::abs(b.p[0].x() - b.p[1].x()) + std::abs(b.p[0].y() - b.p[1].y())
                + std::abs(b.p[0].x() - b.p[2].x()) + std::abs(b.p[0].y() - b.p[2].y());
            l = 1.0;
        }
        if (d < threshold * l || levels[top] == 0) {
            points.push_back(b.p[3]);
            --top;
        } else {
            Bezier first, second;
            b.split<midpoint>(first, second);
            // The first half goes on top, so points come out in curve order.
            stack[top] = second;
            stack[top + 1] = first;
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

} // namespace

void flattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF end, double scale,
                  std::vector<QPointF> &points, CubicMidpoint midpoint)
{
    // At scale 2 the tolerance is 0.125 curve units.
    const double threshold = scale > 0.0 ? kCurveThreshold / scale : kCurveThreshold;
    const Bezier curve{{p0, c1, c2, end}};
    if (midpoint == CubicMidpoint::Step)
        flattenWith<CubicMidpoint::Step>(curve, threshold, points);
    else
        flattenWith<CubicMidpoint::Average>(curve, threshold, points);
}

} // namespace ilo
