/*
 * Answers the timeline's questions about a plain list of blocks and writes edits back into that
 * list, comparing times as seconds in double. The functions keep no state, so adjacency is worked
 * out from the current block positions at each call. An effect drop takes two steps:
 * resolveEffectPlacement turns a time and a layer into a placement without changing a block, and
 * applyEffectPlacement then stores it, finding the block again by its id. The row functions count
 * layers upwards from the bottom, while scene y grows downwards.
 */
#include "timelineediting.h"

#include "engine/playlist/blockeffects.h"

#include <cmath>

#include <algorithm>

namespace ilo::TimelineEditing {

namespace {

double startOf(const AnimationBlockParams &b) { return b.startTime.toSeconds(); }
double endOf(const AnimationBlockParams &b) { return b.endTime().toSeconds(); }
double lengthOf(const AnimationBlockParams &b) { return b.duration.toSeconds(); }

} // namespace

bool checkCollision(const QList<AnimationBlockParams> &blocks, int layer, double startSec,
                    double durationSec, const QUuid &exclude)
{
    for (const AnimationBlockParams &b : blocks) {
        if (b.blockId == exclude || b.layerIndex != layer)
            continue;
        // Both ends give way by the tolerance: beside a block from 0 to 10 s, a start at 9.995
        // passes because 9.995 is not below 9.99, while a start at 9.98 collides.
        if (startSec < endOf(b) - kOverlapTolerance
            && startOf(b) < startSec + durationSec - kOverlapTolerance)
            return true;
    }
    return false;
}

int findAdjacentNextBlock(const QList<AnimationBlockParams> &blocks, int index)
{
    if (index < 0 || index >= blocks.size())
        return -1;
    const AnimationBlockParams &a = blocks.at(index);
    const double end = endOf(a);
    int best = -1;
    double bestStart = 1e18;
    for (int i = 0; i < blocks.size(); ++i) {
        if (i == index)
            continue;
        const AnimationBlockParams &b = blocks.at(i);
        // Only the follower is tested for group -1; resolveEffectPlacement filters its own
        // starting blocks beforehand.
        if (b.layerIndex != a.layerIndex || b.groupIndex == -1)
            continue;
        // The distance counts both ways, so a follower may start up to 0.05 s before the end as
        // well as after it.
        if (std::abs(startOf(b) - end) > kAdjacencyEps)
            continue;
        if (startOf(b) < bestStart) {
            bestStart = startOf(b);
            best = i;
        }
    }
    return best;
}

double lastBlockEndTime(const QList<AnimationBlockParams> &blocks)
{
    double last = 0.0;
    for (const AnimationBlockParams &b : blocks)
        last = std::max(last, endOf(b));
    return last;
}

int indexOfBlock(const QList<AnimationBlockParams> &blocks, const QUuid &blockId)
{
    for (int i = 0; i < blocks.size(); ++i)
        if (blocks.at(i).blockId == blockId)
            return i;
    return -1;
}

bool updateBlockInModel(QList<AnimationBlockParams> &blocks, const QUuid &blockId,
                        double startSec, double durationSec, int layer, double trimStartSec)
{
    const int i = indexOfBlock(blocks, blockId);
    if (i < 0)
        return false;
    // The values go in as given: neither checkCollision nor kMaxLayers is consulted here.
    AnimationBlockParams &b = blocks[i];
    b.startTime = TimeCode::fromSeconds(startSec);
    b.duration = TimeCode::fromSeconds(durationSec);
    b.layerIndex = layer;
    b.trimStartSec = trimStartSec;
    return true;
}

int layerIndexFromY(double sceneY, double sceneHeight, double trackHeight)
{
    if (trackHeight <= 0)
        return 0;
    // With a height of 300 and tracks of 100, y 250 gives floor(0.5), layer 0, and y 50 gives
    // layer 2. A y below the scene turns negative and is clamped to 0.
    const int layer = int(std::floor((sceneHeight - sceneY) / trackHeight));
    return std::max(0, layer);
}

double yFromLayerIndex(int layer, double sceneHeight, double trackHeight)
{
    return sceneHeight - (layer + 1) * trackHeight;
}

double sceneHeight(int layerCount, double trackHeight, double viewportHeight)
{
    const double viewport = viewportHeight < 100 ? 600.0 : viewportHeight;
    // The extra row leaves an empty one above the top layer.
    return std::max((layerCount + 1) * trackHeight, viewport);
}

double sceneWidth(double pixelsPerSecond, double timelineSeconds)
{
    return timelineSeconds * (pixelsPerSecond > 0 ? pixelsPerSecond : 50.0);
}

EffectPlacement resolveEffectPlacement(const QList<AnimationBlockParams> &blocks, double t,
                                       int layer, double pixelsPerSecond, double seconds)
{
    EffectPlacement placement;
    if (pixelsPerSecond <= 0)
        return placement;
    t = std::max(0.0, t);
    // The reach is fixed in pixels, so in seconds it shrinks as the view zooms in: 14 px at 50
    // px/s are 0.28 s.
    const double tolerance = kEffectTolerancePx / pixelsPerSecond;

    QList<int> candidates;
    for (int i = 0; i < blocks.size(); ++i)
        if (blocks.at(i).layerIndex == layer && blocks.at(i).groupIndex != -1)
            candidates.append(i);
    if (candidates.isEmpty())
        return placement;
    // Both passes below take the first match, so this order makes the earliest block win; the
    // stable sort leaves equal starts in list order.
    std::stable_sort(candidates.begin(), candidates.end(), [&blocks](int x, int y) {
        return startOf(blocks.at(x)) < startOf(blocks.at(y));
    });
    placement.layer = layer;

    // Seams come before edges, because a time near a seam also lies within reach of the blocks'
    // own edges and would otherwise become an intro or outro.
    for (int i : candidates) {
        const int next = findAdjacentNextBlock(blocks, i);
        if (next < 0)
            continue;
        const AnimationBlockParams &a = blocks.at(i);
        const AnimationBlockParams &b = blocks.at(next);
        const double mid = (endOf(a) + startOf(b)) / 2.0;
        const double m = std::min(lengthOf(a), lengthOf(b));
        // The zone on either side of the seam is 12 % of the shorter block, at least the pixel
        // reach, but capped at 35 %. With a reach of 0.28 s, m = 10 gives 1.2 s, and m = 0.5 gives
        // 0.28 s, cut to 0.175 s.
        const double zone = std::min(std::max(tolerance, 0.12 * m), 0.35 * m);
        if (std::abs(t - mid) <= zone) {
            const double d = std::min({seconds, lengthOf(a), lengthOf(b)});
            placement.valid = true;
            placement.kind = Transition;
            placement.blockId = a.blockId;
            placement.partnerId = b.blockId;
            placement.start = mid - d / 2.0;
            placement.end = mid + d / 2.0;
            return placement;
        }
    }

    for (int i : candidates) {
        const AnimationBlockParams &a = blocks.at(i);
        if (startOf(a) - tolerance <= t && t <= endOf(a) + tolerance) {
            const double d = BlockEffects::clampedEdgeDuration(seconds, lengthOf(a));
            placement.valid = true;
            placement.blockId = a.blockId;
            if (t < startOf(a) + lengthOf(a) / 2.0) {
                placement.kind = Intro;
                placement.start = startOf(a);
                placement.end = startOf(a) + d;
            } else {
                placement.kind = Outro;
                placement.start = endOf(a) - d;
                placement.end = endOf(a);
            }
            return placement;
        }
    }
    return placement;
}

bool applyEffectPlacement(QList<AnimationBlockParams> &blocks, const EffectPlacement &placement,
                          const QString &effectId)
{
    if (!placement.valid)
        return false;
    const int i = indexOfBlock(blocks, placement.blockId);
    if (i < 0)
        return false;
    AnimationBlockParams &b = blocks[i];
    const double length = placement.end - placement.start;
    switch (placement.kind) {
    case Intro:
        b.inEffect = effectId;
        b.inDurationSec = length;
        return true;
    case Outro:
        b.outEffect = effectId;
        b.outDurationSec = length;
        return true;
    case Transition:
        b.transitionEffect = effectId;
        b.transitionDurationSec = length;
        return true;
    default:
        return false;
    }
}

bool removeBlockEffect(QList<AnimationBlockParams> &blocks, const QUuid &blockId, int kind)
{
    const int i = indexOfBlock(blocks, blockId);
    if (i < 0)
        return false;
    // Clearing a slot empties the effect id and leaves the stored duration as it was.
    switch (kind) {
    case Intro:
        blocks[i].inEffect.clear();
        return true;
    case Outro:
        blocks[i].outEffect.clear();
        return true;
    case Transition:
        blocks[i].transitionEffect.clear();
        return true;
    case TransitionFromPrevious: {
        // Several blocks can end within reach of the same start, so all of them are collected.
        // Finding none still returns true.
        QList<int> previous;
        for (int j = 0; j < blocks.size(); ++j)
            if (findAdjacentNextBlock(blocks, j) == i)
                previous.append(j);
        for (int j : previous)
            blocks[j].transitionEffect.clear();
        return true;
    }
    default:
        return false;
    }
}

} // namespace ilo::TimelineEditing
