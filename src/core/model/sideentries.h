#pragma once

// Scene sides as the editors reach them. Editors hold addresses inside Core's instance entries,
// so Core's groups, scenes and instance maps must never be shared with a copy: a later write
// through Core would detach Core's side and move the entries away from the editors. Every copy
// of them is therefore made its own at once (detachCopy*), and lookups of a side's entry go
// through findSideInstance, which inserts nothing.

#include "core/model/patch.h"

#include <QList>
#include <QUuid>

class Core;

namespace ilo {

// Gives a copy its own storage, down to every side's instance map, so the original keeps its
// addresses. Call on the copy right after it was made.
void detachCopy(PanelData &side);
void detachCopy(Scene_S &scene);
void detachCopy(QList<Scene_S> &scenes);
void detachCopy(Group &group);
void detachCopy(QList<Group> &groups);

// The instance entry of presetId on one side of scene `sceneIndex` of the group with `groupId`,
// while that side still shows presetId; null when any step is missing. Call under
// Core::parameterMutex (or on the GUI thread for a short read) and drop the pointer afterwards.
AnimationInstanceData *findSideInstance(Core &core, const QUuid &groupId, int sceneIndex,
                                        bool left, const QUuid &presetId);

// True when `address` lies inside the instance entry that the selected scene's side holds for
// its selected preset; the check behind the editors' bound addresses.
bool addressInSelectedSideEntry(const Core &core, bool left, const void *address);

} // namespace ilo
