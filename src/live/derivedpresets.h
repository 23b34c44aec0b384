#pragma once

// Derived presets: user presets of procedural animations whose scene-side copies are edited in a
// side's editors and carried back into the preset and every other scene side that shows it.
//
// An editor binding names its scene side by group id, scene index, side and preset id and is
// resolved again at each use, so removing scenes or rebuilding the groups can never leave it
// pointing into a detached container: an entry that is gone makes the binding dead.

#include "core/core.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

namespace ilo {

// A user preset (root flag clear) whose type is none of 0, 1, 16, 17, 41, 118 and 119.
bool isLinkableDerivedPreset(const AnimationPreset *preset);

// Which scene side's stored instance an editor shows.
struct DerivedBinding {
    QUuid presetId;
    QUuid groupId;
    int scene = -1;
    bool left = true;

    bool isBound() const { return !presetId.isNull() && !groupId.isNull() && scene >= 0; }
};

// The stored instance the binding designates, or null when its group, scene or entry is gone.
// Valid until the next change of Core's groups.
AnimationInstanceData *resolveDerivedInstance(Core &core, const DerivedBinding &binding);
const AnimationInstanceData *resolveDerivedInstance(const Core &core,
                                                    const DerivedBinding &binding);

// After scene `removed` of group `groupId` went away: a binding of that scene is cleared, a
// binding of a later scene moves down by one.
void followSceneRemoval(DerivedBinding &binding, const QUuid &groupId, int removed);

// Overwrites the settings of every other stored instance of the preset (every scene side of every
// group, then of every group scene backup) with the preset's settings. `source` is skipped; filter
// and frame edits stay. Returns how many instances were written. The caller holds the render pause.
int propagateDerivedPresetToScenes(Core &core, const QUuid &presetId,
                                   const AnimationParams *source);

// The outcome of committing one binding's edits.
enum class DerivedCommit {
    Copied,       // the preset and the other scene sides hold the edits
    NotLinkable,  // preset missing or not a derived preset: nothing changed
    Dead,         // the bound scene side is gone: unbind
    TypeMismatch, // the side shows another type now: nothing changed
};

// Copies the bound instance's settings into the preset and spreads them to the other scene sides.
// The caller holds the render pause.
DerivedCommit commitDerivedBinding(Core &core, const DerivedBinding &binding);

// A preset of the bound preset's type, id and name holding the settings that committing the
// binding would put into the preset; null where a commit would change nothing (the preset is
// gone or not a derived one, the side is gone or shows another type). Changes nothing.
std::unique_ptr<AnimationPreset> presetAfterCommit(const Core &core,
                                                   const DerivedBinding &binding);

// Preset id to file path of every derived preset in the library that has a file.
QHash<QUuid, QString> derivedPresetFileSnapshot(const PresetLibrary &library);

// The id of another user preset (not `self`, never a root preset) whose file is `path`, compared
// by absolute path without regard to case; the null id when none.
QUuid presetOwningFile(const PresetLibrary &library, const QString &path, const QUuid &self);

// The path of a "Save As" answer with ".hnm" appended unless it ends so (case ignored).
QString withPresetFileSuffix(const QString &path);

} // namespace ilo
