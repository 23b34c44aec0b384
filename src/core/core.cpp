/*
 * Answers questions about the shared groups, frame rate and animation periods, and carries scenes
 * across a rebuild of the patch. stashGroupScenes has to run before the groups are replaced and
 * restoreGroupScenes after, with group ids linking the two. Text, address and channel conversions
 * pass straight to the functions in namespace ilo, and period lookups read the tables that
 * loadAnimationPeriods fills.
 */
#include "core.h"

#include "params/catalogue.h"
#include "params/periodtable.h"
#include "model/sideentries.h"

#include <QCoreApplication>

#include <algorithm>

Core::Core()
    : animationNames(ilo::catalogueAnimationNames()),
      faceDirections{{{ilo::Front, "Front"},
                      {ilo::Back, "Back"},
                      {ilo::Top, "Top"},
                      {ilo::Bottom, "Bottom"},
                      {ilo::Left, "Left"},
                      {ilo::Right, "Right"}}}
{
}

Core::~Core() = default;

int Core::allGroupsIndex() const
{
    for (qsizetype i = groups.size() - 1; i >= 0; --i) {
        if (groups.at(i).isAllGroups)
            return int(i);
    }
    return -1;
}

bool Core::isAllGroupsSelected() const
{
    const int index = allGroupsIndex();
    // The check for index >= 0 matters: without it, a selected index of -1 would equal the "none
    // found" result and count as selected.
    return index >= 0 && index == selectedGroupIndex.load();
}

double Core::frameIntervalMs() const
{
    // A target of zero or less is treated as 1, giving 1000 ms; the default of 33 gives about 30.3
    // ms.
    return 1000.0 / std::max(1, targetFPS.load());
}

int Core::heaviestPatchChannelCount() const
{
    int heaviest = 0;
    for (const Group &group : groups) {
        if (group.isAllGroups)
            continue;
        // Takes the maximum, not the sum: Corvanes of 120 and 480 channels yield 480. Null entries
        // are skipped.
        for (const auto &corvane : group.corvanes) {
            if (corvane)
                heaviest = std::max(heaviest, corvaneChannelCount(corvane.get()));
        }
    }
    return heaviest;
}

bool Core::hasProjectFolder() const
{
    return !projectFolder.isEmpty() && projectFolder != QLatin1String("NaN");
}

void Core::stashGroupScenes()
{
    // Iterating as const keeps the loop from detaching the list, which would move the groups if
    // its data were shared. A group without scenes is skipped, so an earlier backup under its id
    // survives.
    for (const Group &group : std::as_const(groups)) {
        if (group.scenes.isEmpty())
            continue;
        GroupSceneBackup backup;
        backup.scenes = group.scenes;
        ilo::detachCopy(backup.scenes); // the live scenes keep their addresses
        backup.currentScene = group.currentScene;
        backup.sceneIsExpanded = group.sceneIsExpanded;
        backup.displayRect = group.displayRect;
        backup.displayPos = group.displayPos;
        backup.displayRotation = group.displayRotation;
        backup.displayScale = group.displayScale;
        backup.normalizedRect = group.normalizedRect;
        backup.hasNormalizedRect = group.hasNormalizedRect;
        backup.valid = true;
        groupSceneBackups.insert(group.id, backup);
    }
}

void Core::restoreGroupScenes()
{
    for (Group &group : groups) {
        // Scenes already present win over the backup. Groups are matched by id, so their order may
        // have changed; one without a backup stays empty.
        if (!group.scenes.isEmpty())
            continue;
        const auto it = groupSceneBackups.constFind(group.id);
        if (it == groupSceneBackups.cend() || !it->valid)
            continue;
        const GroupSceneBackup &backup = *it;
        // The backup stays in the hash after use, so a later rebuild can restore from it again.
        group.scenes = backup.scenes;
        ilo::detachCopy(group.scenes); // nothing is shared with the kept backup
        group.currentScene = backup.currentScene;
        group.sceneIsExpanded = backup.sceneIsExpanded;
        group.displayRect = backup.displayRect;
        group.displayPos = backup.displayPos;
        group.displayRotation = backup.displayRotation;
        group.displayScale = backup.displayScale;
        group.normalizedRect = backup.normalizedRect;
        group.hasNormalizedRect = backup.hasNormalizedRect;
    }
}

// Here and in the conversions below, the ilo:: prefix is essential: the bare name would find this
// member first and call itself without end.
int Core::channelModeLength(int mode, quint16 length)
{
    return ilo::channelModeLength(mode, length);
}

int Core::corvaneChannelCount(const Corvane *corvane)
{
    return ilo::corvaneChannelCount(corvane);
}

QString Core::kineticChannelToString(int channel)
{
    return ilo::kineticChannelToString(channel);
}

int Core::stringToKineticChannel(const QString &text)
{
    return ilo::stringToKineticChannel(text);
}

QString Core::kineticRoleToString(int role)
{
    return ilo::kineticRoleToString(role);
}

int Core::stringToKineticRole(const QString &text)
{
    return ilo::stringToKineticRole(text);
}

QString Core::bitResolutionToString(int res)
{
    return ilo::bitResolutionToString(res);
}

int Core::stringToBitResolution(const QString &text)
{
    return ilo::stringToBitResolution(text);
}

QString Core::deviceToString(int device)
{
    return ilo::deviceToString(device);
}

QList<int> Core::QStringIPtoInt(const QString &text)
{
    return ilo::QStringIPtoInt(text);
}

QString Core::IntIPtoQString(const QList<int> &octets)
{
    return ilo::IntIPtoQString(octets);
}

void Core::loadAnimationPeriods()
{
    // applicationDirPath needs the application object, so this must not run before that exists.
    ilo::loadPeriodTable(ilo::periodTableSearchPaths(QCoreApplication::applicationDirPath()),
                         periodsById, periodsByName);
}

int Core::periodFramesForPreset(const QUuid &id) const
{
    return ilo::periodFramesForPreset(id, periodsById, periodsByName, presetLibrary);
}

int Core::scenePeriodFrames(const Scene_S &scene) const
{
    int frames = 0;
    for (const PanelData *side : {&scene.left, &scene.right}) {
        // A side counts only if its selected preset also has an instance on that side. With
        // periods of 600 and 900 frames the result is 900, the longer one, not a common multiple.
        if (!side->selectedPreset.isNull() && side->instances.contains(side->selectedPreset))
            frames = std::max(frames, periodFramesForPreset(side->selectedPreset));
    }
    return frames;
}
