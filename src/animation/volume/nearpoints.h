#pragma once

// LED volumes made of objects near each LED, worked out cell by cell: the LEDs are grouped by the
// grid cell they fall into (volume::CellGrid), and each cell's LEDs are taken against the
// objects listed in that cell several LEDs per instruction, with the objects' coordinates as
// columns (one float array per axis, in the order of the grid's entries). A cell's objects are
// read once for all of its LEDs instead of once per LED.

#include "cellgrid.h"

#include <QList>
#include <QVector3D>

#include <vector>

namespace ilo::volume {

// Points as one array per axis.
struct PointColumns
{
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> z;

    // The points points[order[k]] for k < count, in that order.
    void assign(const QVector3D *points, const int *order, size_t count);
    int size() const { return int(x.size()); }
};

// Positions grouped by cell: order lists the position indices cell by cell (increasing within a
// cell), cell c's run is starts[c] .. starts[c + 1], and points holds the positions in the grid's
// coordinates in that order. Without a grid every position is in the one cell 0.
struct CellGroups
{
    std::vector<int> order;
    std::vector<int> starts;
    PointColumns points;
};

// The positions grouped by the cell of `grid` (null: one cell) that toGrid(position) falls into.
template <typename ToGrid>
CellGroups groupByCell(const CellGrid *grid, const QList<QVector3D> &positions,
                       const ToGrid &toGrid)
{
    const int count = int(positions.size());
    const int cells = grid ? grid->cellCount() : 1;
    CellGroups groups;
    PointColumns original;
    original.x.resize(size_t(count));
    original.y.resize(size_t(count));
    original.z.resize(size_t(count));
    std::vector<int> cellOf(size_t(count), 0);
    groups.starts.assign(size_t(cells) + 1, 0);
    for (int i = 0; i < count; ++i) {
        const QVector3D q = toGrid(positions[i]);
        original.x[size_t(i)] = q.x();
        original.y[size_t(i)] = q.y();
        original.z[size_t(i)] = q.z();
        const int cell = grid ? grid->cellOf(q) : 0;
        cellOf[size_t(i)] = cell;
        ++groups.starts[size_t(cell) + 1];
    }
    for (size_t c = 1; c < groups.starts.size(); ++c)
        groups.starts[c] += groups.starts[c - 1];
    std::vector<int> next(groups.starts.begin(), groups.starts.end() - 1);
    groups.order.resize(size_t(count));
    groups.points.x.resize(size_t(count));
    groups.points.y.resize(size_t(count));
    groups.points.z.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(next[size_t(cellOf[size_t(i)])]++);
        groups.order[k] = i;
        groups.points.x[k] = original.x[size_t(i)];
        groups.points.y[k] = original.y[size_t(i)];
        groups.points.z[k] = original.z[size_t(i)];
    }
    return groups;
}

// For every grouped position: nearest[index] = min(start, d²) over the points of `listed` in its
// cell (grid->entryBegin .. entryEnd; without a grid all of them), each d² rounded as
// dx * dx + dy * dy + dz * dz; a d² that is not a number is skipped. A minimum does not depend on
// the order it is taken in, so this is the value of testing the points one after another.
// `nearest` is indexed by position index.
void nearestInCells(const CellGrid *grid, const PointColumns &listed, const CellGroups &groups,
                    float start, float *nearest);

// For every grouped position: levels[index] = Σ over the points of its cell with d² < radius2 of
// the level clamp(trunc(255 min(1, gain (1 - d² / radius2))), 0, 255), computed in double.
void fallOffLevelsInCells(const CellGrid *grid, const PointColumns &listed,
                          const CellGroups &groups, float radius2, double gain, int *levels);

// The points listed per cell of `grid` as columns in entry order; without a grid every centre.
PointColumns listedPoints(const CellGrid *grid, const QList<QVector3D> &centres);

} // namespace ilo::volume
