/*
 * Separates copies of the group tree from the original and looks up the entry a scene side holds
 * for its selected preset. The detachCopy overloads call each other downwards, from groups through
 * scenes to each side's instance map. Both lookups check every index before use and answer null or
 * false when something is missing.
 */
#include "sideentries.h"

#include "core/core.h"

namespace ilo {

void detachCopy(PanelData &side)
{
    side.instances.detach();
}

void detachCopy(Scene_S &scene)
{
    detachCopy(scene.left);
    detachCopy(scene.right);
}

void detachCopy(QList<Scene_S> &scenes)
{
    // Detaching the list copies only its elements; their inner containers still share storage with
    // the original, so each scene is detached in turn.
    scenes.detach();
    for (Scene_S &scene : scenes)
        detachCopy(scene);
}

void detachCopy(Group &group)
{
    detachCopy(group.scenes);
}

void detachCopy(QList<Group> &groups)
{
    groups.detach();
    for (Group &group : groups)
        detachCopy(group);
}

AnimationInstanceData *findSideInstance(Core &core, const QUuid &groupId, int sceneIndex,
                                        bool left, const QUuid &presetId)
{
    if (presetId.isNull())
        return nullptr;
    for (Group &group : core.groups) {
        if (group.id != groupId)
            continue;
        if (sceneIndex < 0 || sceneIndex >= group.scenes.size())
            return nullptr;
        PanelData &side = left ? group.scenes[sceneIndex].left : group.scenes[sceneIndex].right;
        if (side.selectedPreset != presetId)
            return nullptr;
        auto it = side.instances.find(presetId);
        return it == side.instances.end() ? nullptr : &it.value();
    }
    return nullptr;
}

bool addressInSelectedSideEntry(const Core &core, bool left, const void *address)
{
    // Read once, so the range check and the access below use the same index.
    const int index = core.selectedGroupIndex.load();
    if (index < 0 || index >= core.groups.size() || !address)
        return false;
    const Group &group = core.groups.at(index);
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        return false;
    const PanelData &side =
        left ? group.scenes.at(group.currentScene).left : group.scenes.at(group.currentScene).right;
    const auto it = side.instances.constFind(side.selectedPreset);
    if (it == side.instances.constEnd())
        return false;
    const auto *begin = reinterpret_cast<const char *>(&it.value());
    const auto *at = static_cast<const char *>(address);
    // The end is exclusive: the byte just after the entry is outside. Heap data owned by a member,
    // such as a string's characters, is outside too.
    return at >= begin && at < begin + sizeof(AnimationInstanceData);
}

} // namespace ilo
