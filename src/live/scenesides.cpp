/*
 * Turns tab numbers into group indexes and back, keeps selections in range, and changes which
 * preset a scene side shows. Lookups that find nothing answer with -1 or null, so callers test the
 * result before using it. The pointers handed out point into the group lists and hold only until
 * those lists change. A side refers to its animation in two steps, the selected preset id and the
 * instance entry stored under that id, and the animation checks need both.
 */
#include "scenesides.h"

#include "core/params/presets_convert.h"
#include "core/params/presets_media.h"

#include <algorithm>

namespace ilo {

int allGroupsEntryIndex(const QList<Group> &groups)
{
    // Searching from the end means that the last flagged group wins if several are flagged.
    for (int i = int(groups.size()) - 1; i >= 0; --i) {
        if (groups.at(i).isAllGroups)
            return i;
    }
    return -1;
}

int tabIndexToGroupIndex(const QList<Group> &groups, int tab)
{
    const int count = int(groups.size());
    if (tab < 0 || tab >= count)
        return -1;
    const int all = allGroupsEntryIndex(groups);
    if (all < 0)
        return tab;
    // With groups A, B and the flagged entry at index 2, tab 0 gives 2, tab 1 gives 0 and tab 2
    // gives 1. The mapping is one to one when the flagged entry is the last group.
    return tab == 0 ? all : tab - 1;
}

int groupIndexToTabIndex(const QList<Group> &groups, int group)
{
    const int count = int(groups.size());
    if (group < 0 || group >= count)
        return -1;
    const int all = allGroupsEntryIndex(groups);
    if (all < 0)
        return group;
    // The inverse of tabIndexToGroupIndex: in the same list group 2 gives tab 0 and group 0 gives
    // tab 1.
    return group == all ? 0 : group + 1;
}

int normalizeGroupSelection(QList<Group> &groups, int selectedGroup)
{
    // Corrects the groups in place. With 3 scenes a current scene of 5 becomes 2 and -4 becomes
    // -1, while -1 itself stays as "none selected".
    for (Group &group : groups) {
        const int scenes = int(group.scenes.size());
        if (scenes == 0)
            group.currentScene = -1;
        else if (group.currentScene >= scenes)
            group.currentScene = scenes - 1;
        else if (group.currentScene < -1)
            group.currentScene = -1;
    }
    if (groups.isEmpty())
        return -1;
    // Only the upper end is limited here: 4 with 3 groups gives 2, and -1 passes through.
    return std::min(selectedGroup, int(groups.size()) - 1);
}

int scenesThatFit(int existing, int wanted)
{
    // Also keeps the clamp below valid, since std::clamp needs its upper bound to be no smaller
    // than its lower one.
    if (wanted <= 0)
        return 0;
    // 97 existing and 5 wanted gives 3; at 100 or more existing the difference is zero or negative
    // and gives 0.
    return std::clamp(kMaxScenes - existing, 0, wanted);
}

bool sideHasAnimation(const PanelData &side)
{
    return !side.selectedPreset.isNull() && side.instances.contains(side.selectedPreset);
}

const Group *selectedGroup(const Core &core)
{
    // Loaded once, so the range check and the access use the same index even if another thread
    // changes the selection in between.
    const int index = core.selectedGroupIndex.load();
    return index >= 0 && index < core.groups.size() ? &core.groups.at(index) : nullptr;
}

Group *selectedGroup(Core &core)
{
    const int index = core.selectedGroupIndex.load();
    return index >= 0 && index < core.groups.size() ? &core.groups[index] : nullptr;
}

const Scene_S *currentScene(const Group &group)
{
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        return nullptr;
    return &group.scenes.at(group.currentScene);
}

Scene_S *currentScene(Group &group)
{
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        return nullptr;
    return &group.scenes[group.currentScene];
}

bool anyActiveGroupHasAnimation(const QList<Group> &groups)
{
    return std::any_of(groups.cbegin(), groups.cend(), [](const Group &group) {
        // Looks at the current scene of each group, not just of the selected group; a group
        // without a valid current scene counts as having no animation.
        const Scene_S *scene = currentScene(group);
        return scene && sceneHasAnimation(*scene);
    });
}

QList<bool> sceneAnimationFlags(const Group &group)
{
    QList<bool> flags;
    flags.reserve(group.scenes.size());
    for (const Scene_S &scene : group.scenes)
        flags.append(sceneHasAnimation(scene));
    return flags;
}

AnimationInstanceData instanceFromPreset(const AnimationPreset &preset)
{
    AnimationInstanceData data;
    data.animationParams.type = preset.type;
    // Image and video presets carry their own parameter structs; other preset kinds go through the
    // shared settings copy.
    if (const auto *image = dynamic_cast<const ImagePreset *>(&preset))
        data.animationParams.imageParams = image->params;
    else if (const auto *video = dynamic_cast<const VideoPreset *>(&preset))
        data.animationParams.videoParams = video->params;
    else
        copyPresetSettingsToParams(&preset, data.animationParams);
    return data;
}

SideSelection applyPresetToSide(PanelData &side, const QUuid &presetId,
                                const PresetLibrary &library)
{
    SideSelection result;
    result.oldId = side.selectedPreset;
    // Choosing the shown preset again clears only the selection. Its instance entry stays, so
    // putting the preset back later finds the earlier edits.
    if (presetId == side.selectedPreset) {
        side.selectedPreset = QUuid();
        result.emptied = true;
        return result;
    }
    side.selectedPreset = presetId;
    result.selectedId = presetId;
    if (!side.instances.contains(presetId)) {
        const auto it = library.find(presetId);
        // A preset that is not in the library is still selected but gets no entry, so
        // sideHasAnimation stays false for it.
        if (it != library.end() && it->second) {
            side.instances.insert(presetId, instanceFromPreset(*it->second));
            result.entryCreated = true;
        }
    }
    return result;
}

} // namespace ilo
