#pragma once

// One block of the playlist timeline and the list of blocks of an open playlist. A block plays
// one preset of the library on one layer for a span of time and sends it to one group.
//
// A block also keeps its own copy of its settings object (the one a playlist file stores): what
// its file held when it was read, or what its preset held when that preset left the library. A
// playlist saved while the library lacks the block's preset writes that copy, so the block's
// settings are never lost, and opening the file brings the preset back from it.

#include "timecode.h"

#include "core/params/filterparams.h"
#include "core/params/frameeditparams.h"
#include "core/util/whitechannel.h"
#include "engine/playlist/playlistlayer.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

namespace ilo {

struct AnimationBlockParams {
    QUuid blockId = QUuid::createUuid();
    QString name;
    QColor baseColor;                  // carried to and from the file only
    TimeCode startTime;
    TimeCode duration = TimeCode(5000);
    int groupIndex = 0;                // -1: no group (audio blocks, unknown group names)
    FilterParams filterParams;
    FrameEditParams frameEditParams;
    WhiteChannelParams whiteChannelParams;
    int layerIndex = -1;               // 0 is the bottom layer; every creator sets it
    double trimStartSec = 0.0;         // seconds of the source skipped at the block's start
    QUuid presetId;
    QString inEffect;                  // empty: no intro
    double inDurationSec = 1.0;
    QString outEffect;                 // empty: no outro
    double outDurationSec = 1.0;
    QString transitionEffect;          // empty: no transition into the next block
    double transitionDurationSec = 1.0;
    PlaylistLayer::Transform layerTransform;
    QJsonObject ownSettings; // the block's copy of its settings object (see above)

    TimeCode endTime() const { return startTime + duration; }
};

struct PlaylistSettings {
    // In the order the blocks were added or read; the timeline places them by layer and time.
    QList<AnimationBlockParams> blocks;
};

} // namespace ilo
