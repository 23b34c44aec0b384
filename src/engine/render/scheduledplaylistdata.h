#pragma once

// A playlist file read for scheduled playback: its blocks, its duration and where each playlist
// group's picture lies, as fractions of the editor's preview frame. The scheduling page reads it,
// the render thread plays it.

#include "engine/playlist/blockparams.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace ilo {

struct HpnGroupData {
    QString groupName;
    QRectF normSize; // (0, 0, width, height)
    QPointF normPos;
};

struct HpnPlaylistData {
    double totalDurationSec = 0.0;
    QList<HpnGroupData> groups;
    QList<AnimationBlockParams> blocks;
    bool valid = false; // the file was opened and read; an invalid value means live scenes
};

// The playlist position for a clock reading: the playlist repeats over its duration. Zero when
// the playlist has no length.
double playlistPosition(double clockSec, double totalDurationSec);

// Where an LED at (x, y) samples a group picture of the given size: the positions' bounding box
// (minX, minY, spanX, spanY) stretched over the group's rectangle, truncated and kept inside.
QPoint playlistSamplePixel(float x, float y, float minX, float minY, float spanX, float spanY,
                           const QRectF &pixelRect, const QSize &pictureSize);

} // namespace ilo
