#pragma once

// A uniform grid of cells over the box of the LED positions that lists, per cell, the objects
// (curve points, segments, balls, drops) whose boxes reach into it. A position then tests only
// the objects of its own cell instead of every object: an object whose box does not contain the
// position is never listed in the position's cell, so a per-LED test that can only succeed
// inside an object's box gives the same result with the grid as without it.

#include "animation/raster/parallelrows.h"

#include <QColor>
#include <QList>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace ilo::volume {

class CellGrid
{
public:
    // An axis-aligned box of one object; lo <= hi on every axis.
    struct ItemBox
    {
        QVector3D lo;
        QVector3D hi;
    };

    // A grid over [lo, hi] with `cellsAlongLargest` cells along the longest axis and cells of
    // about the same size along the others (at least one per axis). lo and hi must be finite.
    CellGrid(const QVector3D &lo, const QVector3D &hi, int cellsAlongLargest);

    // Lists every object in the cells its box overlaps, in increasing object order per cell.
    // Returns false (and lists nothing) when a box is not finite or the lists would hold more
    // than `maxEntries` entries; the caller then tests every object as before.
    bool build(const std::vector<ItemBox> &items, qint64 maxEntries = qint64(1) << 22);

    // As above with a finer test of an object against each cell its box overlaps:
    // keep(item, cellLo, cellHi) gets the cell's box widened by a rounding margin (the border
    // cells reach out to everything beyond the grid) and false leaves the object out of that
    // cell. It must return true whenever a position inside the cell could pass the per-LED test
    // of that object.
    template <typename Keep>
    bool build(const std::vector<ItemBox> &items, qint64 maxEntries, const Keep &keep);

    // The cell of a position. Positions outside the box fall into the border cells; the cell
    // of each axis never decreases as the coordinate grows, which is what makes the lists exact.
    int cellOf(const QVector3D &p) const
    {
        return (axisCell(p.z(), 2) * m_cells[1] + axisCell(p.y(), 1)) * m_cells[0]
               + axisCell(p.x(), 0);
    }

    // The objects of a cell: indices into the item list given to build(), increasing.
    const int *itemsBegin(int cell) const { return m_entries.data() + m_starts[size_t(cell)]; }
    const int *itemsEnd(int cell) const { return m_entries.data() + m_starts[size_t(cell) + 1]; }
    int itemCount(int cell) const { return m_starts[size_t(cell) + 1] - m_starts[size_t(cell)]; }

    // Position in the entry list of a cell's first object (for data kept per entry).
    int entryBegin(int cell) const { return m_starts[size_t(cell)]; }
    int entryEnd(int cell) const { return m_starts[size_t(cell) + 1]; }
    const std::vector<int> &entries() const { return m_entries; }

    int cellCount() const { return m_cells[0] * m_cells[1] * m_cells[2]; }

private:
    struct Range
    {
        int lo[3];
        int hi[3];
    };
    // The cell ranges of the boxes; false when a box is not finite or there are too many.
    // Also empties every cell.
    bool cellRanges(const std::vector<ItemBox> &items, qint64 maxEntries,
                    std::vector<Range> &ranges, qint64 &total);
    // The boxes of the cells along each axis, widened for rounding (see build()).
    void cellBounds(std::vector<float> (&from)[3], std::vector<float> (&to)[3]) const;
    void countAndFill(const std::vector<Range> &ranges, const std::vector<char> *kept);

    int axisCell(float v, int axis) const
    {
        const float t = (v - m_lo[axis]) * m_inverse[axis];
        if (!(t > 0.0f)) // also catches not-a-number
            return 0;
        const int last = m_cells[axis] - 1;
        return t >= float(last) ? last : int(t);
    }

    float m_lo[3] = {0, 0, 0};
    float m_inverse[3] = {1, 1, 1};
    float m_size[3] = {1, 1, 1};
    int m_cells[3] = {1, 1, 1};
    std::vector<int> m_starts;
    std::vector<int> m_entries;
};

template <typename Keep>
bool CellGrid::build(const std::vector<ItemBox> &items, qint64 maxEntries, const Keep &keep)
{
    std::vector<Range> ranges;
    qint64 total = 0;
    if (!cellRanges(items, maxEntries, ranges, total))
        return false;
    std::vector<float> from[3];
    std::vector<float> to[3];
    cellBounds(from, to);
    std::vector<char> kept(size_t(total), 0);
    size_t decision = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Range &r = ranges[i];
        for (int z = r.lo[2]; z <= r.hi[2]; ++z)
            for (int y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int x = r.lo[0]; x <= r.hi[0]; ++x, ++decision)
                    kept[decision] = keep(int(i), QVector3D(from[0][x], from[1][y], from[2][z]),
                                          QVector3D(to[0][x], to[1][y], to[2][z]))
                                         ? 1
                                         : 0;
    }
    countAndFill(ranges, &kept);
    return true;
}

// The half side of a box around a sphere of `radius` centred at `centre` that holds every point
// the sphere test can accept: the radius widened by 1 % and by the rounding of coordinates as
// large as the centre's.
float widenedRadius(double radius, const QVector3D &centre);

// True when every coordinate of every position is finite.
bool allFinite(const QVector3D *positions, qsizetype count);

// The grid of balls of `radius` around `centres` over the box [lo, hi] of `positions`, each ball
// listed in the cells whose box comes within its reach (cells of about half the radius, at most
// 64 along the longest axis). Null when the grid cannot be used: a radius or a position that is
// not finite, or too many entries; every object must then be tested.
std::unique_ptr<CellGrid> nearGrid(const QVector3D &lo, const QVector3D &hi,
                                   const QList<QVector3D> &centres, double radius,
                                   const QList<QVector3D> &positions);

// Each position's colour from the objects (balls of `radius` around `centres`) near it:
// colorOf(position, begin, end) gets the increasing indices of a list that holds every object
// whose ball can contain the position (the objects of the position's cell, or all of them when
// the grid cannot be used) and returns the colour. `box` (with members min and max) bounds the
// positions; positions are spread over the thread pool, each written by one worker.
template <typename BoundingBox, typename ColorOf>
void renderNearObjects(const QList<QVector3D> &positions, QList<QColor> &colors,
                       const BoundingBox &box, const QList<QVector3D> &centres, double radius,
                       const ColorOf &colorOf)
{
    QColor *out = colors.data();
    const QVector3D *in = positions.constData();
    if (const std::unique_ptr<CellGrid> grid
        = nearGrid(box.min, box.max, centres, radius, positions)) {
        parallelRows(int(positions.size()), [&](int begin, int end) {
            for (int p = begin; p < end; ++p) {
                const int cell = grid->cellOf(in[p]);
                out[p] = colorOf(in[p], grid->itemsBegin(cell), grid->itemsEnd(cell));
            }
        });
        return;
    }
    std::vector<int> all(size_t(centres.size()));
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    parallelRows(int(positions.size()), [&](int begin, int end) {
        for (int p = begin; p < end; ++p)
            out[p] = colorOf(in[p], all.data(), all.data() + all.size());
    });
}

} // namespace ilo::volume
