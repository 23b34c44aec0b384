/*
 * Sorts object boxes into a uniform grid so that a position is tested only against the objects
 * listed for its cell. Both build() variants first turn the boxes into cell ranges, then
 * countAndFill() packs the lists into one entry array indexed by running starts. nearGrid() does
 * this for balls of one radius and leaves out cells that a ball's box touches but the ball does
 * not reach. A failed build leaves every cell empty, so the caller must check the result and test
 * all objects itself.
 */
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
        // Cells stay roughly cubic: extents of 100, 50 and 0 with 64 along the longest give 64, 32
        // and 1 cells. A flat axis keeps one cell and, below, a size of 1 so that its inverse is
        // finite.
        if (largest > 0.0f && extent[axis] > 0.0f)
            cells = std::clamp(int(std::ceil(double(along) * extent[axis] / largest)), 1, along);
        m_cells[axis] = cells;
        m_size[axis] = extent[axis] > 0.0f ? extent[axis] / float(cells) : 1.0f;
        m_inverse[axis] = 1.0f / m_size[axis];
    }
    // One more start than there are cells, because a cell's list ends where the next one starts.
    // All zero means that every list is empty until build() succeeds.
    m_starts.assign(size_t(cellCount()) + 1, 0);
}

bool CellGrid::cellRanges(const std::vector<ItemBox> &items, qint64 maxEntries,
                          std::vector<Range> &ranges, qint64 &total)
{
    m_entries.clear();
    std::fill(m_starts.begin(), m_starts.end(), 0);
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
        const Range &r = ranges[i];
        // Multiplied in 64 bits and checked after each item, so huge ranges stop here before the
        // entries are allocated.
        total += qint64(r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) * (r.hi[2] - r.lo[2] + 1);
        if (total > maxEntries)
            return false;
    }
    return true;
}

void CellGrid::cellBounds(std::vector<float> (&from)[3], std::vector<float> (&to)[3]) const
{
    // The border cells reach out to everything beyond the grid.
    constexpr float kFar = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const int cells = m_cells[axis];
        // axisCell() multiplies by a rounded inverse, so a position on a border can land in the
        // neighbouring cell; the margin makes neighbouring bounds overlap to allow for that. Its
        // second part grows with the coordinates, as float rounding does.
        const float margin
            = 1e-3f * m_size[axis] + 1e-5f * (std::fabs(m_lo[axis]) + m_size[axis] * cells);
        from[axis].resize(size_t(cells));
        to[axis].resize(size_t(cells));
        for (int index = 0; index < cells; ++index) {
            from[axis][size_t(index)]
                = index == 0 ? -kFar : m_lo[axis] + float(index) * m_size[axis] - margin;
            to[axis][size_t(index)]
                = index == cells - 1 ? kFar : m_lo[axis] + float(index + 1) * m_size[axis] + margin;
        }
    }
}

bool CellGrid::build(const std::vector<ItemBox> &items, qint64 maxEntries)
{
    std::vector<Range> ranges;
    qint64 total = 0;
    if (!cellRanges(items, maxEntries, ranges, total))
        return false;
    countAndFill(ranges, nullptr);
    return true;
}

void CellGrid::countAndFill(const std::vector<Range> &ranges, const std::vector<char> *kept)
{
    // Count, then fill in item order, so that every cell lists its objects in increasing order.
    std::fill(m_starts.begin(), m_starts.end(), 0);
    // Counts through item, z, y and x in the same order as the loops of build() with a keep test;
    // changing one order alone would pair decisions with the wrong cells.
    size_t decision = 0;
    for (const Range &r : ranges) {
        for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
            for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
                const int row = (z * m_cells[1] + y) * m_cells[0];
                for (int x = r.lo[0]; x <= r.hi[0]; ++x, ++decision)
                    if (!kept || (*kept)[decision])
                        ++m_starts[size_t(row + x) + 1];
            }
        }
    }
    // Each count sits one place after its cell, so the running sum turns counts into starts: 2, 0
    // and 3 objects give 0, 2, 2, 5.
    for (size_t c = 1; c < m_starts.size(); ++c)
        m_starts[c] += m_starts[c - 1];
    m_entries.resize(size_t(m_starts.back()));
    std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
    decision = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const Range &r = ranges[i];
        for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
            for (int y = r.lo[1]; y <= r.hi[1]; ++y) {
                const int row = (z * m_cells[1] + y) * m_cells[0];
                for (int x = r.lo[0]; x <= r.hi[0]; ++x, ++decision)
                    if (!kept || (*kept)[decision])
                        m_entries[size_t(next[size_t(row + x)]++)] = int(i);
            }
        }
    }
}

float widenedRadius(double radius, const QVector3D &centre)
{
    const double largest = std::max({std::fabs(centre.x()), std::fabs(centre.y()),
                                     std::fabs(centre.z())});
    return float(radius * 1.01 + 1e-6 * (1.0 + largest));
}

std::unique_ptr<CellGrid> nearGrid(const QVector3D &lo, const QVector3D &hi,
                                   const QList<QVector3D> &centres, double radius,
                                   const QList<QVector3D> &positions)
{
    if (!std::isfinite(radius) || !allFinite(positions.constData(), positions.size()))
        return nullptr;
    // Cells of about half the radius (at most 64 along the longest axis): finer cells would list
    // a large ball in very many cells.
    const QVector3D extent = hi - lo;
    const double largest = std::max({extent.x(), extent.y(), extent.z()});
    // Extent 100 and radius 10 give 20 cells of size 5. The comparison with 64 is made in double,
    // so an enormous ratio never reaches the int conversion.
    const double along = radius > 0.0 ? std::ceil(2.0 * largest / radius) : 64.0;
    auto grid = std::make_unique<CellGrid>(lo, hi, along < 64.0 ? std::max(1, int(along)) : 64);
    std::vector<CellGrid::ItemBox> boxes;
    boxes.reserve(size_t(centres.size()));
    for (const QVector3D &centre : centres) {
        const float reach = widenedRadius(radius, centre);
        boxes.push_back(
            {centre - QVector3D(reach, reach, reach), centre + QVector3D(reach, reach, reach)});
    }
    // A ball joins a cell only when the cell's box comes within its reach.
    const auto near = [&](int item, const QVector3D &from, const QVector3D &to) {
        const QVector3D &centre = centres[item];
        // Taken back from the float box, not from the radius, so that this test and the cell
        // ranges use the same rounded reach.
        const double reach = boxes[size_t(item)].hi.x() - double(centre.x());
        double d2 = 0.0;
        for (int axis = 0; axis < 3; ++axis) {
            const double v = centre[axis];
            // Zero while the centre lies between the cell's bounds on this axis, else the distance
            // to the nearer bound. Gaps of 3, 4 and 0 give a squared distance of 25, so a ball of
            // reach 5 still joins.
            const double gap = std::max({double(from[axis]) - v, 0.0, v - double(to[axis])});
            d2 += gap * gap;
        }
        return d2 <= reach * reach * 1.0001;
    };
    if (!grid->build(boxes, qint64(1) << 22, near))
        return nullptr;
    return grid;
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
