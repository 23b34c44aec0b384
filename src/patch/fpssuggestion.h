#pragma once

// The frame-rate advice after a patch edit: the heaviest Art-Net universe of the patch sets how
// many frames per second the wire can carry (44 us per DMX channel); when the advised rate is
// below the current one, the user is offered to lower it. Pure computation over the groups.

#include "core/core.h"

#include <QList>
#include <QString>

namespace ilo {

struct FpsSuggestion {
    bool offered = false;       // true: the advised rate is below the current one
    int heaviestChannels = 0;   // the most channels any Corvane sends
    QString target;             // that Corvane's target address, dotted
    int universes = 0;          // Corvanes that send to the same target
    int totalChannels = 0;      // the channels they send, added up
    double frameTimeUs = 0.0;   // wire time of the heaviest universe
    int theoreticalFps = 0;
    int recommendedFps = 0;     // bounded to [minFps, maxFps]
};

// True for the device types that take standard ArtDmx (Art-Net, Balno, Ivra, Pelor, Dravo).
bool deviceTakesStandardArtDmx(int device);

// The advice for the groups (the "All Groups" entry is skipped) at the current rate. Each
// Corvane counts the channels that reach the wire: its highest used channel, at most the one
// universe of 512 that plain Art-Net sends (and at most one packet's data block). The
// recommended rate is bounded to the range of the rate control. Nothing is offered for other
// device types, an empty patch or a rate the wire carries.
FpsSuggestion suggestFpsForChannelLoad(const QList<Group> &groups, int device, int currentFps,
                                       int minFps, int maxFps);

} // namespace ilo
