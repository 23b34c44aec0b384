#pragma once

// A playlist file read for scheduled playback: its blocks, its duration and where each playlist
// group's LED layout lies, as fractions of the editor's preview frame. The scheduling page reads
// it, the main window adds where each LED reads the group's picture (ledPlaces, from the group's
// LED shapes: engine/playlist/playlistpicture.h), the render thread plays it.

#include "engine/playlist/blockparams.h"
#include "engine/render/ledtargets.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QUuid>

namespace ilo {

struct HpnGroupData {
    QString groupName;
    QRectF normSize; // (0, 0, width, height)
    QPointF normPos;
    double rotation = 0.0;    // degrees, clockwise on screen, about the rectangle's middle
    // Each LED's place over the group's picture (playlistpicture::ledPlaces); empty until the
    // main window laid the group's LED shapes over the placement above.
    LedSampleGeometry ledPlaces;
};

struct HpnPlaylistData {
    double totalDurationSec = 0.0;
    QList<HpnGroupData> groups;
    QList<AnimationBlockParams> blocks;
    bool valid = false; // the file was read as a playlist; an invalid value means live scenes
    // The blocks whose picture or video file cannot be shown (playlist/playlistcheck.h): they
    // draw nothing, as a render draws nothing for them; the rest of the playlist plays on.
    QSet<QUuid> silentBlocks;
};

// The playlist position for a clock reading: the playlist repeats over its duration. Zero when
// the playlist has no length.
double playlistPosition(double clockSec, double totalDurationSec);

} // namespace ilo
