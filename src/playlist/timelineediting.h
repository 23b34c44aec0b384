#pragma once

// The editing rules of the playlist timeline, on the block list alone: collision, adjacency,
// where a dropped effect lands, effect storage and removal, and the row geometry of layers.
// The editor window calls these and then redraws its items from the list.

#include "blockparams.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace ilo::TimelineEditing {

// A playlist has layers 0 .. kMaxLayers - 1: a file's block on another layer is refused, and
// the editor adds no layer beyond.
constexpr int kMaxLayers = 100;

// Blocks may touch and may overlap by this much without colliding.
constexpr double kOverlapTolerance = 0.01;
// Two blocks of one layer are adjacent when the second starts this close to the first's end.
constexpr double kAdjacencyEps = 0.05;
// A dropped effect reaches a block from this many pixels outside it.
constexpr double kEffectTolerancePx = 14.0;

// True when some block other than `exclude` on `layer` overlaps [start, start + duration) by
// more than kOverlapTolerance.
bool checkCollision(const QList<AnimationBlockParams> &blocks, int layer, double startSec,
                    double durationSec, const QUuid &exclude);

// The block that directly follows blocks[index] on its layer (group not -1, start within
// kAdjacencyEps of its end, earliest start, earlier in the list on ties), or -1.
int findAdjacentNextBlock(const QList<AnimationBlockParams> &blocks, int index);

// Greatest block end in seconds; 0 for no blocks.
double lastBlockEndTime(const QList<AnimationBlockParams> &blocks);

// Index of the first block with that id, or -1.
int indexOfBlock(const QList<AnimationBlockParams> &blocks, const QUuid &blockId);

// Writes start, duration (rounded to whole milliseconds), layer and trim into the block with
// that id; false when there is none.
bool updateBlockInModel(QList<AnimationBlockParams> &blocks, const QUuid &blockId,
                        double startSec, double durationSec, int layer, double trimStartSec);

// Rows: layer 0 is the bottom row of a scene `sceneHeight` high, rows `trackHeight` tall.
int layerIndexFromY(double sceneY, double sceneHeight, double trackHeight);
double yFromLayerIndex(int layer, double sceneHeight, double trackHeight);

// Scene geometry of the timeline: (layers + 1) rows, at least the viewport (a viewport lower
// than 100 px counts as 600), 600 s wide at the given scale (50 when the scale is not positive).
double sceneHeight(int layerCount, double trackHeight, double viewportHeight);
double sceneWidth(double pixelsPerSecond, double timelineSeconds = 600.0);

enum EffectKind { Intro = 0, Outro = 1, Transition = 2, TransitionFromPrevious = 3 };

struct EffectPlacement {
    bool valid = false;
    int kind = Intro;
    QUuid blockId;
    QUuid partnerId;
    int layer = -1;
    double start = 0.0;
    double end = 0.0;
};

// Where an effect of `seconds` dropped at time `t` on `layer` goes, at `pixelsPerSecond`.
EffectPlacement resolveEffectPlacement(const QList<AnimationBlockParams> &blocks, double t,
                                       int layer, double pixelsPerSecond, double seconds);

// Stores the effect of a valid placement in its block (the partner is not changed).
bool applyEffectPlacement(QList<AnimationBlockParams> &blocks, const EffectPlacement &placement,
                          const QString &effectId);

// Clears one effect slot of a block; kind 3 clears the transition of every block whose adjacent
// next block this is. False when nothing could be addressed.
bool removeBlockEffect(QList<AnimationBlockParams> &blocks, const QUuid &blockId, int kind);

} // namespace ilo::TimelineEditing
