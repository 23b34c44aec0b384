#pragma once

// The colour slots of every animation type: which colours of a type's settings the colour panel
// offers, under which labels, in which order. One table (colortargets.cpp) serves both scene
// sides; list-valued colours (Rainbow's colors, Sliding Lines' linesColor, Snake's palette, Hoop's
// colors, Color Wipe's layers) yield one slot per element the list holds at the time of the call.

#include "colortarget.h"

#include "core/params/animationparams.h"

#include <QList>
#include <QString>
#include <QUuid>

class Core;

namespace ilo::settingswindows {

// One slot: a field of the type's settings, or one element of a list field (index >= 0).
struct ColorSlot {
    QString label;
    const char *key = "";
    int index = -1;
};

// The slots of params' own type as its lists now stand; empty for types without colours (none,
// the media sources, Ring and every number above 117).
QList<ColorSlot> colorSlotsOf(const AnimationParams &params);

// The colour a slot names inside params of `type`, with mutable access (a list shared with a copy
// is made params' own first); null when params has another type or the element is gone. Call
// under the lock that guards params and drop the address before unlocking.
QColor *colorSlotAddress(AnimationParams &params, AnimationType type, const ColorSlot &slot);

// A target over one slot of the instance that a scene side shows, found again at every access
// by group id, scene index, side and preset id under Core::parameterMutex.
ColorTarget sceneSideColorTarget(Core *core, const QUuid &groupId, int sceneIndex, bool left,
                                 const QUuid &presetId, AnimationType type, const ColorSlot &slot);

} // namespace ilo::settingswindows
