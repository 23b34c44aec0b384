#pragma once

// Antialiased coverage of closed polygons over a rectangle of pixels, summed: each polygon adds
// the exact share of every pixel inside it (the signed area of its edges, accumulated per row and
// summed across), times its weight. Polygons whose edges do not cross themselves count once where
// they cover, whichever way round they run. Parts outside the rectangle are left out.

#include <QPointF>
#include <QRect>

#include <vector>

namespace ilo::organic {

class PolygonCoverage
{
public:
    // Clears the sums for a rectangle of device pixels.
    void reset(const QRect &area);

    // Adds the polygon through `points` (device pixels, closed from the last point back to the
    // first) with the given weight. Points that are not finite are left out.
    void addPolygon(const std::vector<QPointF> &points, float weight);

    // Adds the weight to every pixel of the rectangle, as a polygon around all of it would.
    void addEverywhere(float weight)
    {
        m_everywhere += weight;
        m_anything = true;
        m_touched = QRect(QPoint(0, 0), m_area.size());
    }

    // Turns the accumulated edges into each pixel's summed coverage; call once after the last
    // polygon, then read the rows.
    void resolve();
    const float *row(int y) const { return m_cells.data() + size_t(y) * size_t(m_stride); }

    const QRect &area() const { return m_area; }
    // The part of the rectangle, in its own coordinates, outside of which every sum is zero.
    const QRect &touched() const { return m_touched; }
    bool isEmpty() const { return !m_anything; }

private:
    void addEdge(double x0, double y0, double x1, double y1, float weight);
    void addLine(double x0, double y0, double x1, double y1, float weight);

    QRect m_area;
    int m_stride = 0; // the rectangle's width and two spare cells for the right edge
    std::vector<float> m_cells;
    QRect m_touched;
    float m_everywhere = 0.0f;
    bool m_anything = false;
};

} // namespace ilo::organic
