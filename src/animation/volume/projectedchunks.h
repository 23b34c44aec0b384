#pragma once

// LED volumes worked out a chunk of positions at a time: every position of a chunk is projected
// to a few float coordinates, one column per coordinate, so that a value function can then run
// through the whole chunk several LEDs per instruction.

#include "animation/raster/parallelrows.h"

#include <QList>
#include <QVector3D>

#include <algorithm>
#include <array>

namespace ilo::volume {

// Positions per chunk: the columns of a chunk stay in the first-level cache.
constexpr int kChunk = 256;

// The projected coordinates of the positions start .. start + count - 1 (count <= kChunk):
// column[c][k] is coordinate c of position start + k.
template <int Columns>
struct ProjectedChunk
{
    int start = 0;
    int count = 0;
    float column[Columns][kChunk];
};

// Runs the positions through the thread pool a chunk at a time: project(position) returns the
// position's coordinates as std::array<float, Columns>, and body(chunk) then works on the whole
// chunk and writes the results of its positions. Each position belongs to exactly one chunk and
// each chunk is handled by one worker.
template <int Columns, typename Project, typename Body>
void forEachProjectedChunk(const QList<QVector3D> &positions, const Project &project,
                           const Body &body)
{
    const QVector3D *in = positions.constData();
    parallelRows(int(positions.size()), [&](int begin, int end) {
        ProjectedChunk<Columns> chunk;
        for (int start = begin; start < end; start += kChunk) {
            chunk.start = start;
            chunk.count = std::min(kChunk, end - start);
            for (int k = 0; k < chunk.count; ++k) {
                const std::array<float, Columns> p = project(in[start + k]);
                for (int c = 0; c < Columns; ++c)
                    chunk.column[c][k] = p[size_t(c)];
            }
            body(static_cast<const ProjectedChunk<Columns> &>(chunk));
        }
    });
}

} // namespace ilo::volume
