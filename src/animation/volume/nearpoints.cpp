/*
 * Finds, for LEDs grouped by grid cell, the squared distance to the nearest listed point or the
 * summed fall-off levels of the points in reach. listedPoints first turns the centres into columns
 * in the order of the grid's entries. The same grid must then go with those columns and with the
 * groups, because a cell's entry range indexes straight into the columns. Runs of one cell's
 * queries are handed to a kernel that fills a small stack array, which is then scattered back
 * through groups.order. Each position occurs once in that order, so the pool's threads write
 * different elements and need no lock.
 */
#include "nearpoints.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"

#include <algorithm>

namespace ilo::volume {

namespace {

// Positions taken together against a cell's points.
constexpr int kBlock = 256;

// nearest[i] = min(start, d²) of the queries i < count against the points [begin, end).
ILO_VECTOR_CLONES
void nearestBlock(const float *px, const float *py, const float *pz, int begin, int end,
                  const float *qx, const float *qy, const float *qz, int count, float start,
                  float *nearest)
{
    // A cell that lists no points leaves start untouched, so start is both the search limit and
    // the answer for nothing near.
    for (int i = 0; i < count; ++i)
        nearest[i] = start;
    // Points outside, queries inside: the inner loop then runs over contiguous arrays with one
    // point held constant, which suits vector instructions.
    for (int k = begin; k < end; ++k) {
        const float x = px[k];
        const float y = py[k];
        const float z = pz[k];
        for (int i = 0; i < count; ++i) {
            const float dx = qx[i] - x;
            const float dy = qy[i] - y;
            const float dz = qz[i] - z;
            const float d2 = dx * dx + dy * dy + dz * dz;
            // The operand order matters: a NaN d2 compares false and the old minimum stays, while
            // the swapped comparison would store the NaN.
            nearest[i] = d2 < nearest[i] ? d2 : nearest[i];
        }
    }
}

// levels[i] = the sum of the fall-off levels of the queries i < count from the points
// [begin, end).
ILO_VECTOR_CLONES
void fallOffBlock(const float *px, const float *py, const float *pz, int begin, int end,
                  const float *qx, const float *qy, const float *qz, int count, float radius2,
                  double gain, int *levels)
{
    const double r2 = radius2;
    for (int i = 0; i < count; ++i)
        levels[i] = 0;
    for (int k = begin; k < end; ++k) {
        const float x = px[k];
        const float y = py[k];
        const float z = pz[k];
        for (int i = 0; i < count; ++i) {
            const float dx = qx[i] - x;
            const float dy = qy[i] - y;
            const float dz = qz[i] - z;
            const float d2 = dx * dx + dy * dy + dz * dz;
            // With gain 2 and radius2 4, d2 = 1 gives 1.5, capped to 1 and so level 255; d2 = 3
            // gives 0.5, so 127.5, truncated to 127.
            const double fall = gain * (1.0 - double(d2) / r2);
            const double level = 255.0 * (fall < 1.0 ? fall : 1.0);
            const double clamped = level > 0.0 ? (level < 255.0 ? level : 255.0) : 0.0;
            // The level is worked out for points out of reach too and dropped here, which keeps
            // the loop free of branches; the clamp before it keeps the conversion within int. The
            // sum itself is not capped and can pass 255.
            levels[i] += d2 < radius2 ? int(clamped) : 0;
        }
    }
}

// block(cellBegin, cellEnd, queryStart, count) for every block of grouped positions of every
// cell, the cells spread over the thread pool.
template <typename Block>
void forEachCellBlock(const CellGrid *grid, int listedCount, const CellGroups &groups,
                      const Block &block)
{
    // starts holds one entry more than there are cells, the last one closing the final run.
    const int cells = int(groups.starts.size()) - 1;
    parallelRows(cells, [&](int first, int last) {
        for (int c = first; c < last; ++c) {
            const int begin = grid ? grid->entryBegin(c) : 0;
            const int end = grid ? grid->entryEnd(c) : listedCount;
            const int runEnd = groups.starts[size_t(c) + 1];
            // A run of 600 positions goes out as blocks of 256, 256 and 88; a cell without
            // positions calls nothing.
            for (int s = groups.starts[size_t(c)]; s < runEnd; s += kBlock)
                block(begin, end, s, std::min(kBlock, runEnd - s));
        }
    });
}

} // namespace

void PointColumns::assign(const QVector3D *points, const int *order, size_t count)
{
    x.resize(count);
    y.resize(count);
    z.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const QVector3D &p = points[order[k]];
        x[k] = p.x();
        y[k] = p.y();
        z[k] = p.z();
    }
}

void nearestInCells(const CellGrid *grid, const PointColumns &listed, const CellGroups &groups,
                    float start, float *nearest)
{
    forEachCellBlock(grid, listed.size(), groups, [&](int begin, int end, int s, int count) {
        float values[kBlock];
        nearestBlock(listed.x.data(), listed.y.data(), listed.z.data(), begin, end,
                     groups.points.x.data() + s, groups.points.y.data() + s,
                     groups.points.z.data() + s, count, start, values);
        // Results come in grouped order and go back to the caller's position index.
        for (int i = 0; i < count; ++i)
            nearest[groups.order[size_t(s + i)]] = values[i];
    });
}

void fallOffLevelsInCells(const CellGrid *grid, const PointColumns &listed,
                          const CellGroups &groups, float radius2, double gain, int *levels)
{
    forEachCellBlock(grid, listed.size(), groups, [&](int begin, int end, int s, int count) {
        int sums[kBlock];
        fallOffBlock(listed.x.data(), listed.y.data(), listed.z.data(), begin, end,
                     groups.points.x.data() + s, groups.points.y.data() + s,
                     groups.points.z.data() + s, count, radius2, gain, sums);
        for (int i = 0; i < count; ++i)
            levels[groups.order[size_t(s + i)]] = sums[i];
    });
}

PointColumns listedPoints(const CellGrid *grid, const QList<QVector3D> &centres)
{
    PointColumns columns;
    if (grid) {
        columns.assign(centres.constData(), grid->entries().data(), grid->entries().size());
        return columns;
    }
    // Without a grid an identity order lets assign copy the centres as they stand.
    std::vector<int> all(size_t(centres.size()));
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    columns.assign(centres.constData(), all.data(), all.size());
    return columns;
}

} // namespace ilo::volume
