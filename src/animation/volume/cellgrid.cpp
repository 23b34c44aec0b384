#include "cellgrid.h"

#include <cmath>

namespace ilo::volume {

CellGrid::CellGrid(const QVector3D &lo, const QVector3D &hi, int cellsAlongLargest)
{
    const float extent[3] = {hi.x() - lo.x(), hi.y() - lo.y(), hi.z() - lo.z()};
    const float largest = std::max({extent[0], extent[1], extent[2]});
    const int along = std::clamp(cellsAlongLargest, 1, 1024);
    for (int axis = 0; axis < 3; ++axis) {
        m_lo[axis] = lo[axis];
        int cells = 1;
        if (largest > 0.0f && extent[axis] > 0.0f)
            cells = std::clamp(int(std::ceil(double(along) * extent[axis] / largest)), 1, along);
        m_cells[axis] = cells;
        m_size[axis] = extent[axis] > 0.0f ? extent[axis] / float(cells) : 1.0f;
        m_inverse[axis] = 1.0f / m_size[axis];
    }
    m_starts.assign(size_t(cellCount()) + 1, 0);
}

bool CellGrid::cellRanges(const std::vector<ItemBox> &items, qint64 maxEntries,
                          std::vector<Range> &ranges, qint64 &total) const
{
    ranges.resize(items.size());
    total = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemBox &box = items[i];
        for (int axis = 0; axis < 3; ++axis) {
            if (!std::isfinite(box.lo[axis]) || !std::isfinite(box.hi[axis]))
                return false;
            ranges[i].lo[axis] = axisCell(box.lo[axis], axis);
            ranges[i].hi[axis] = axisCell(box.hi[axis], axis);
        }
        total += qint64(ranges[i].hi[0] - ranges[i].lo[0] + 1)
                 * (ranges[i].hi[1] - ranges[i].lo[1] + 1) * (ranges[i].hi[2] - ranges[i].lo[2] + 1);
        if (total > maxEntries)
            return false;
    }
    return true;
}

void CellGrid::cellBounds(int axis, int index, float &from, float &to) const
{
    constexpr float kFar = std::numeric_limits<float>::max();
    const float margin
        = 1e-3f * m_size[axis] + 1e-5f * (std::fabs(m_lo[axis]) + m_size[axis] * m_cells[axis]);
    from = index == 0 ? -kFar : m_lo[axis] + float(index) * m_size[axis] - margin;
    to = index == m_cells[axis] - 1 ? kFar : m_lo[axis] + float(index + 1) * m_size[axis] + margin;
}

float widenedRadius(double radius, const QVector3D &centre)
{
    const double largest = std::max({std::fabs(centre.x()), std::fabs(centre.y()),
                                     std::fabs(centre.z())});
    return float(radius * 1.01 + 1e-6 * (1.0 + largest));
}

bool allFinite(const QVector3D *positions, qsizetype count)
{
    bool finite = true;
    for (qsizetype i = 0; i < count; ++i) {
        const QVector3D &p = positions[i];
        // x - x is 0 for a finite value and not-a-number otherwise.
        finite &= (p.x() - p.x()) + (p.y() - p.y()) + (p.z() - p.z()) == 0.0f;
    }
    return finite;
}

} // namespace ilo::volume
