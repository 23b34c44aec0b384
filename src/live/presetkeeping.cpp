/*
 * Converts between the parameters a scene side holds and presets in the library. presetFromParams
 * builds the preset object; keepSideAsPreset and preserveModifiedRootAnimationConfigs give it a
 * new id, store it in the library and re-key the side's entry to match, while rootEntryIsModified
 * uses it just for comparison. Changes to the library and to the sides are made under Core's
 * parameterMutex, so that the two stay consistent for other code that takes the lock.
 */
#include "presetkeeping.h"

#include "core/params/presets_convert.h"
#include "core/util/storednames.h"
#include "core/params/presets_media.h"
#include "presets/settingsjson.h"

#include <QMutexLocker>

namespace ilo {

namespace {

constexpr AnimationType kRingType = 41;
constexpr AnimationType kVideoType = 118;

bool sameFilter(const FilterParams &a, const FilterParams &b)
{
    return a.red_channel == b.red_channel && a.green_channel == b.green_channel
           && a.blue_channel == b.blue_channel && a.brightness == b.brightness
           && a.contrast == b.contrast && a.gamma == b.gamma;
}

// Selection and entry are handled separately, because a side can hold an entry for a preset that
// it is not showing.
void purgeSides(QList<Scene_S> &scenes, const QUuid &id)
{
    for (Scene_S &scene : scenes) {
        for (PanelData *side : {&scene.left, &scene.right}) {
            if (side->selectedPreset == id)
                side->selectedPreset = QUuid();
            side->instances.remove(id);
        }
    }
}

} // namespace

// Callers must check for null: besides the excluded types, it is returned when no procedural
// preset can be created or when the settings cannot be copied into it.
std::unique_ptr<AnimationPreset> presetFromParams(const AnimationParams &params)
{
    const AnimationType type = params.type;
    if (type < 2 || type > kVideoType || type == 16 || type == 17 || type == kRingType)
        return nullptr;
    if (type == kVideoType) {
        auto video = std::make_unique<VideoPreset>();
        video->params = params.videoParams;
        return video;
    }
    std::unique_ptr<AnimationPreset> preset = createProceduralPreset(type);
    if (!preset || !copyParamsToPresetSettings(params, preset.get()))
        return nullptr;
    return preset;
}

QUuid keepSideAsPreset(Core &core, PanelData &side, const QUuid &sourceId, const QString &name)
{
    const auto entry = side.instances.constFind(sourceId);
    if (entry == side.instances.constEnd())
        return QUuid();
    std::unique_ptr<AnimationPreset> candidate = presetFromParams(entry->animationParams);
    if (!candidate)
        return QUuid();
    // Copied by value because the insert and remove below change side.instances, which can
    // invalidate the entry iterator.
    const AnimationInstanceData copy = *entry;
    candidate->id = QUuid::createUuid();
    candidate->name = name;
    candidate->isRoot = false;
    candidate->type = copy.animationParams.type;
    // Read before the candidate is moved into the library, after which the pointer is empty.
    const QUuid newId = candidate->id;
    const auto source = core.presetLibrary.find(sourceId);
    const bool fromRoot =
        source != core.presetLibrary.end() && source->second && source->second->isRoot;
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary[newId] = std::move(candidate);
    side.instances.insert(newId, copy);
    side.selectedPreset = newId;
    if (fromRoot)
        side.instances.remove(sourceId);
    return newId;
}

void purgeAnimationFromAllScenes(Core &core, const QUuid &id)
{
    // A null id means no selection, so there is nothing to purge for it.
    if (id.isNull())
        return;
    QMutexLocker lock(&core.parameterMutex);
    for (Group &group : core.groups)
        purgeSides(group.scenes, id);
    for (GroupSceneBackup &backup : core.groupSceneBackups)
        purgeSides(backup.scenes, id);
}

// The settings are compared as JSON, through a temporary preset built from the entry. Filter and
// frame edit are compared with their defaults instead of with the root. An entry that cannot
// become a preset counts as unmodified.
bool rootEntryIsModified(const AnimationPreset &root, const AnimationInstanceData &entry)
{
    const std::unique_ptr<AnimationPreset> candidate = presetFromParams(entry.animationParams);
    if (!candidate)
        return false;
    return animationSettingsJson(candidate.get()) != animationSettingsJson(&root)
           || !sameFilter(entry.filterParams, FilterParams())
           || entry.frameEditParams.toJson() != FrameEditParams().toJson();
}

bool preserveModifiedRootAnimationConfigs(Core &core)
{
    const QString suffix = QString::fromLatin1(storednames::kAutoSaved);
    bool copied = false;
    for (Group &group : core.groups) {
        for (Scene_S &scene : group.scenes) {
            for (PanelData *side : {&scene.left, &scene.right}) {
                // A copy of the keys, since the loop body inserts into and removes from the same
                // hash.
                const QList<QUuid> ids = side->instances.keys();
                for (const QUuid &id : ids) {
                    const auto it = core.presetLibrary.find(id);
                    if (it == core.presetLibrary.end() || !it->second || !it->second->isRoot)
                        continue;
                    // The new preset takes its settings from animationParams alone; the filter and
                    // frame edits live on in this copy, which is stored under the new id.
                    const AnimationInstanceData copy = side->instances.value(id);
                    std::unique_ptr<AnimationPreset> candidate =
                        presetFromParams(copy.animationParams);
                    if (!candidate || !rootEntryIsModified(*it->second, copy))
                        continue;
                    candidate->id = QUuid::createUuid();
                    candidate->name = it->second->name + suffix;
                    candidate->isRoot = false;
                    const QUuid newId = candidate->id;
                    // Locked per converted entry, after the comparison work is done, and released
                    // at the end of the iteration. The same root edited on two sides gives two
                    // presets with different ids and the same name.
                    QMutexLocker lock(&core.parameterMutex);
                    core.presetLibrary[newId] = std::move(candidate);
                    side->instances.insert(newId, copy);
                    side->instances.remove(id);
                    if (side->selectedPreset == id)
                        side->selectedPreset = newId;
                    copied = true;
                }
            }
        }
    }
    return copied;
}

QString shownPresetName(const QString &stored)
{
    return storednames::shown(stored);
}

} // namespace ilo
