/*
 * Keeps a derived preset and the scene-side copies of it in step. A binding is looked up in Core
 * by ids and scene index at each use; a commit copies the bound instance's settings into the
 * library preset and then spreads them to the other instances in the groups and the scene backups.
 * presetAfterCommit runs the same checks but writes to a fresh preset, leaving Core alone. The
 * remaining functions deal with the presets' files and their names.
 */
#include "live/derivedpresets.h"

#include <QFileInfo>

#include <algorithm>

namespace ilo {

bool isLinkableDerivedPreset(const AnimationPreset *preset)
{
    // Null counts as not linkable, so callers can pass the pointer of an empty library entry
    // without testing it first.
    if (!preset || preset->isRoot)
        return false;
    switch (int(preset->type)) {
    case 0:
    case 1:
    case 16:
    case 17:
    case 41:
    case 118:
    case 119:
        return false;
    // Any type not listed above is linkable, so a new type becomes linkable unless it is added to
    // the list.
    default:
        return true;
    }
}

namespace {

// The one lookup behind both forms: a const Core yields a const entry, and no container is
// detached by it.
template<typename CoreT, typename Instance>
Instance *findDerivedInstance(CoreT &core, const DerivedBinding &binding)
{
    if (!binding.isBound())
        return nullptr;
    const auto group = std::find_if(core.groups.begin(), core.groups.end(),
                                    [&](const Group &g) { return g.id == binding.groupId; });
    // isBound() has already ruled out a negative scene, so only the upper limit is left to test.
    // The group is tested first because the end iterator has no scenes to ask.
    if (group == core.groups.end() || binding.scene >= group->scenes.size())
        return nullptr;
    auto &scene = group->scenes[binding.scene];
    auto &side = binding.left ? scene.left : scene.right;
    const auto entry = side.instances.find(binding.presetId);
    return entry == side.instances.end() ? nullptr : &entry.value();
}

} // namespace

AnimationInstanceData *resolveDerivedInstance(Core &core, const DerivedBinding &binding)
{
    return findDerivedInstance<Core, AnimationInstanceData>(core, binding);
}

const AnimationInstanceData *resolveDerivedInstance(const Core &core,
                                                    const DerivedBinding &binding)
{
    return findDerivedInstance<const Core, const AnimationInstanceData>(core, binding);
}

// With scene 4 bound, removing scene 2 makes it 3, removing scene 4 clears the binding, and
// removing scene 5 changes nothing.
void followSceneRemoval(DerivedBinding &binding, const QUuid &groupId, int removed)
{
    if (!binding.isBound() || binding.groupId != groupId || removed < 0)
        return;
    if (binding.scene == removed)
        binding = DerivedBinding();
    else if (binding.scene > removed)
        --binding.scene;
}

namespace {

int propagateInto(QList<Scene_S> &scenes, const AnimationPreset *preset, const QUuid &id,
                  const AnimationParams *source)
{
    int written = 0;
    for (Scene_S &scene : scenes) {
        for (PanelData *side : {&scene.left, &scene.right}) {
            const auto entry = side->instances.find(id);
            // The source is recognised by its address, not its content. A null source matches no
            // entry, so every instance of the preset is written.
            if (entry == side->instances.end() || &entry->animationParams == source)
                continue;
            // Counts only the copies that succeeded, so the total can be lower than the number of
            // instances found.
            if (copyPresetSettingsToParams(preset, entry->animationParams))
                ++written;
        }
    }
    return written;
}

} // namespace

int propagateDerivedPresetToScenes(Core &core, const QUuid &presetId,
                                   const AnimationParams *source)
{
    const auto it = core.presetLibrary.find(presetId);
    if (it == core.presetLibrary.end() || !it->second)
        return 0;
    int written = 0;
    for (Group &group : core.groups)
        written += propagateInto(group.scenes, it->second.get(), presetId, source);
    for (GroupSceneBackup &backup : core.groupSceneBackups)
        written += propagateInto(backup.scenes, it->second.get(), presetId, source);
    return written;
}

// All checks come before the first write, so a missing preset, a dead binding or a type mismatch
// leaves Core's settings as they were.
DerivedCommit commitDerivedBinding(Core &core, const DerivedBinding &binding)
{
    const auto it = core.presetLibrary.find(binding.presetId);
    if (it == core.presetLibrary.end() || !isLinkableDerivedPreset(it->second.get()))
        return DerivedCommit::NotLinkable;
    AnimationInstanceData *instance = resolveDerivedInstance(core, binding);
    if (!instance)
        return DerivedCommit::Dead;
    if (instance->animationParams.type != it->second->type)
        return DerivedCommit::TypeMismatch;
    if (!copyParamsToPresetSettings(instance->animationParams, it->second.get()))
        return DerivedCommit::NotLinkable;
    // The instance just read already holds these settings; passing it as the source keeps it from
    // being written again.
    propagateDerivedPresetToScenes(core, binding.presetId, &instance->animationParams);
    return DerivedCommit::Copied;
}

std::unique_ptr<AnimationPreset> presetAfterCommit(const Core &core,
                                                   const DerivedBinding &binding)
{
    const auto it = core.presetLibrary.find(binding.presetId);
    if (it == core.presetLibrary.end() || !isLinkableDerivedPreset(it->second.get()))
        return nullptr;
    const AnimationInstanceData *instance = resolveDerivedInstance(core, binding);
    if (!instance || instance->animationParams.type != it->second->type)
        return nullptr;
    // A new object takes the settings, so the preset in the library stays untouched.
    std::unique_ptr<AnimationPreset> edited = createPreset(it->second->type);
    if (!edited || !copyParamsToPresetSettings(instance->animationParams, edited.get()))
        return nullptr;
    edited->id = it->second->id;
    edited->name = it->second->name;
    edited->iconPath = it->second->iconPath;
    edited->filePath = it->second->filePath;
    return edited;
}

QHash<QUuid, QString> derivedPresetFileSnapshot(const PresetLibrary &library)
{
    QHash<QUuid, QString> snapshot;
    for (const auto &[id, preset] : library) {
        // The linkable test also rejects null, which makes reading filePath after it valid.
        if (isLinkableDerivedPreset(preset.get()) && !preset->filePath.isEmpty())
            snapshot.insert(id, preset->filePath);
    }
    return snapshot;
}

QUuid presetOwningFile(const PresetLibrary &library, const QString &path, const QUuid &self)
{
    if (path.isEmpty())
        return QUuid();
    // Absolute paths let different spellings match: with /work as the current directory, "a.hnm"
    // and "/work/A.HNM" are the same file here. Symbolic links are not resolved.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (const auto &[id, preset] : library) {
        // A root preset never owns a file: the path it was last saved to is only a memory, and
        // a copy opened from that file is the file's owner.
        if (id == self || !preset || preset->isRoot || preset->filePath.isEmpty())
            continue;
        if (QFileInfo(preset->filePath).absoluteFilePath().compare(wanted, Qt::CaseInsensitive)
            == 0)
            return id;
    }
    return QUuid();
}

// "show" becomes "show.hnm" and "show.txt" becomes "show.txt.hnm", while "show.HNM" stays as it
// is.
QString withPresetFileSuffix(const QString &path)
{
    if (path.endsWith(QStringLiteral(".hnm"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".hnm");
}

} // namespace ilo
