#include "polygoncoverage.h"

#include <algorithm>
#include <cmath>

namespace ilo::organic {

void PolygonCoverage::reset(const QRect &area)
{
    const QRect next = area.isValid() ? area : QRect();
    if (next.size() == m_area.size() && !m_touched.isEmpty()) {
        // Only what the last polygons touched is not zero.
        for (int y = m_touched.top(); y <= m_touched.bottom(); ++y) {
            float *line = m_cells.data() + size_t(y) * size_t(m_stride);
            std::fill(line + m_touched.left(), line + m_stride, 0.0f);
        }
    } else if (next.size() != m_area.size()) {
        m_stride = next.width() + 2;
        m_cells.assign(size_t(m_stride) * size_t(std::max(0, next.height())), 0.0f);
    }
    m_area = next;
    m_touched = QRect();
    m_everywhere = 0.0f;
    m_anything = false;
}

void PolygonCoverage::addPolygon(const std::vector<QPointF> &points, float weight)
{
    if (m_area.isEmpty() || weight == 0.0f)
        return;
    // The signed area says which way round the polygon runs; inside then counts +weight.
    std::vector<QPointF> finite;
    finite.reserve(points.size());
    for (const QPointF &p : points) {
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            finite.emplace_back(p.x() - m_area.x(), p.y() - m_area.y());
    }
    if (finite.size() < 3)
        return;
    double twiceArea = 0.0;
    for (size_t i = 0, j = finite.size() - 1; i < finite.size(); j = i++)
        twiceArea += finite[j].x() * finite[i].y() - finite[i].x() * finite[j].y();
    if (twiceArea == 0.0)
        return;
    const float signedWeight = twiceArea > 0.0 ? -weight : weight;
    for (size_t i = 0, j = finite.size() - 1; i < finite.size(); j = i++)
        addEdge(finite[j].x(), finite[j].y(), finite[i].x(), finite[i].y(), signedWeight);
    m_anything = true;
}

void PolygonCoverage::addEdge(double x0, double y0, double x1, double y1, float weight)
{
    // Split where the edge crosses the rectangle's left and right sides; beyond them it runs
    // along the side, which gives the pixels inside the same coverage.
    const double width = m_area.width();
    double cuts[4] = {0.0, 1.0, 1.0, 1.0};
    int count = 1;
    if (x1 != x0) {
        for (const double side : {0.0, width}) {
            const double t = (side - x0) / (x1 - x0);
            if (t > 0.0 && t < 1.0)
                cuts[count++] = t;
        }
    }
    cuts[count] = 1.0;
    if (count == 3 && cuts[2] < cuts[1])
        std::swap(cuts[1], cuts[2]);
    for (int i = 0; i < count; ++i) {
        const double ta = cuts[i];
        const double tb = cuts[i + 1];
        const double ax = std::clamp(x0 + ta * (x1 - x0), 0.0, width);
        const double ay = y0 + ta * (y1 - y0);
        const double bx = std::clamp(x0 + tb * (x1 - x0), 0.0, width);
        const double by = y0 + tb * (y1 - y0);
        addLine(ax, ay, bx, by, weight);
    }
}

// One edge within 0 <= x <= width: for each row it crosses, the signed area to the right of it
// within each cell, spread so that the row's running sum gives the coverage.
void PolygonCoverage::addLine(double x0, double y0, double x1, double y1, float weight)
{
    if (y0 == y1)
        return;
    double direction = weight;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -direction;
    }
    const int height = m_area.height();
    if (y1 <= 0.0 || y0 >= height)
        return;
    const double dxdy = (x1 - x0) / (y1 - y0);
    double x = x0;
    if (y0 < 0.0)
        x -= y0 * dxdy;
    const int firstRow = std::max(0, int(std::floor(y0)));
    const int lastRow = std::min(height, int(std::ceil(y1)));
    const double limit = m_area.width();
    if (firstRow >= lastRow)
        return;
    int leftmost = m_area.width();
    for (int y = firstRow; y < lastRow; ++y) {
        float *line = m_cells.data() + size_t(y) * size_t(m_stride);
        const double dy = std::min(double(y + 1), y1) - std::max(double(y), y0);
        const double xNext = std::clamp(x + dxdy * dy, 0.0, limit);
        const double d = dy * direction;
        const double left = std::min(x, xNext);
        const double right = std::max(x, xNext);
        const double leftFloor = std::floor(left);
        const int leftCell = int(leftFloor);
        leftmost = std::min(leftmost, leftCell);
        const double rightCeil = std::ceil(right);
        const int rightCell = int(rightCeil);
        if (rightCell <= leftCell + 1) {
            const double middle = 0.5 * (x + xNext) - leftFloor;
            line[leftCell] += float(d - d * middle);
            line[leftCell + 1] += float(d * middle);
        } else {
            const double s = 1.0 / (right - left);
            const double leftFraction = left - leftFloor;
            const double a0 = 0.5 * s * (1.0 - leftFraction) * (1.0 - leftFraction);
            const double rightFraction = right - rightCeil + 1.0;
            const double am = 0.5 * s * rightFraction * rightFraction;
            line[leftCell] += float(d * a0);
            if (rightCell == leftCell + 2) {
                line[leftCell + 1] += float(d * (1.0 - a0 - am));
            } else {
                const double a1 = s * (1.5 - leftFraction);
                line[leftCell + 1] += float(d * (a1 - a0));
                for (int cell = leftCell + 2; cell < rightCell - 1; ++cell)
                    line[cell] += float(d * s);
                const double a2 = a1 + (rightCell - leftCell - 3) * s;
                line[rightCell - 1] += float(d * (1.0 - a2 - am));
            }
            line[rightCell] += float(d * am);
        }
        x = xNext;
    }
    // The running sums are zero left of the leftmost edge; right of the rightmost they return
    // to zero only once every edge is in, so the touched part runs to the right side.
    m_touched |= QRect(leftmost, firstRow, m_area.width() - leftmost, lastRow - firstRow);
}

void PolygonCoverage::resolve()
{
    const int width = m_area.width();
    for (int y = m_touched.top(); y <= m_touched.bottom(); ++y) {
        float *line = m_cells.data() + size_t(y) * size_t(m_stride);
        float sum = m_everywhere;
        for (int x = m_touched.left(); x < width; ++x) {
            sum += line[x];
            line[x] = sum;
        }
    }
}

} // namespace ilo::organic
