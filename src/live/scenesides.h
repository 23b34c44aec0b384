#pragma once

// The group, scene and scene-side rules of the live window, on Core's records and without
// widgets: which tab stands for which group, keeping the selection valid, how many scenes may be
// added, and putting a preset on a scene side (or taking it off).

#include "core/core.h"
#include "live/periodcyclerecording.h" // sceneHasAnimation

#include <QList>
#include <QUuid>

namespace ilo {

constexpr int kMaxScenes = 100;

// Tabs and groups: without an "All Groups" entry tab t is group t; with one at group index a,
// tab 0 is group a and tab t is group t - 1. -1 for indexes outside the list.
int tabIndexToGroupIndex(const QList<Group> &groups, int tab);
int groupIndexToTabIndex(const QList<Group> &groups, int group);
int allGroupsEntryIndex(const QList<Group> &groups);

// Keeps the selection valid: -1 without groups, at most the last group; every group's current
// scene -1 without scenes, at most its last scene, at least -1. Returns the selected index.
int normalizeGroupSelection(QList<Group> &groups, int selectedGroup);

// How many of `wanted` new scenes fit beside `existing` ones under kMaxScenes (0 or more).
int scenesThatFit(int existing, int wanted);

// A side has an animation when it selects a preset and holds an entry for it.
bool sideHasAnimation(const PanelData &side);
// The group Core's selection names, null when the index is outside the groups.
const Group *selectedGroup(const Core &core);
Group *selectedGroup(Core &core);
// The selected scene of a group, null when its index is outside the scenes.
const Scene_S *currentScene(const Group &group);
Scene_S *currentScene(Group &group);
// True when some group's current scene has an animation on either side.
bool anyActiveGroupHasAnimation(const QList<Group> &groups);
// One flag per scene of the group: whether it has an animation.
QList<bool> sceneAnimationFlags(const Group &group);

// The outcome of a selection on a side.
struct SideSelection {
    QUuid oldId;
    QUuid selectedId;        // what the side shows now (null: emptied)
    bool emptied = false;    // the click took the shown preset off
    bool entryCreated = false;
};

// Puts presetId on the side, or empties the side when it already shows it. The first time a
// library preset comes to the side its instance entry is made from the preset's settings (type,
// settings struct, or the image or video parameters); an existing entry keeps its edits.
SideSelection applyPresetToSide(PanelData &side, const QUuid &presetId,
                                const PresetLibrary &library);

// A fresh instance entry for a library preset: its type and its settings; default filter and
// frame edit.
AnimationInstanceData instanceFromPreset(const AnimationPreset &preset);

} // namespace ilo
