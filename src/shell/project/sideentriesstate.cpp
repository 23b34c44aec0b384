/*
 * Builds a JSON snapshot of the left and right side of every scene, walking from groups down to
 * single entries while one lock is held. Each level hands its finished value to the level above
 * and nothing is kept between calls, so two snapshots can be compared directly. Groups and scenes
 * go into arrays, where their order counts, while entries go into an object keyed by text, where
 * it does not.
 */
#include "shell/project/sideentriesstate.h"

#include "live/presetkeeping.h"
#include "presets/settingsjson.h"
#include "shell/frameeditjson.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace ilo::project {

namespace {

QJsonObject entryState(const AnimationInstanceData &entry)
{
    const AnimationParams &params = entry.animationParams;
    const FilterParams &filter = entry.filterParams;
    const VideoParams &video = params.videoParams;
    // When no preset comes back, the settings become an empty object and the other fields are
    // still written.
    const std::unique_ptr<AnimationPreset> settings = presetFromParams(params);
    // The trim times are stored as decimal text, 1500 as "1500", while volume and filter values
    // stay JSON numbers. Snapshots match only when both use the same form.
    return QJsonObject{
        {QStringLiteral("type"), int(params.type)},
        {QStringLiteral("settings"),
         settings ? animationSettingsJson(settings.get()) : QJsonObject()},
        {QStringLiteral("imagePath"), params.imageParams.imagePath},
        {QStringLiteral("video"),
         QJsonObject{{QStringLiteral("path"), video.videoPath},
                     {QStringLiteral("volume"), video.volume},
                     {QStringLiteral("trimStartMs"), QString::number(video.trimStartMs)},
                     {QStringLiteral("trimEndMs"), QString::number(video.trimEndMs)}}},
        {QStringLiteral("filter"),
         QJsonObject{{QStringLiteral("red"), filter.red_channel},
                     {QStringLiteral("green"), filter.green_channel},
                     {QStringLiteral("blue"), filter.blue_channel},
                     {QStringLiteral("brightness"), filter.brightness},
                     {QStringLiteral("contrast"), filter.contrast},
                     {QStringLiteral("gamma"), filter.gamma}}},
        {QStringLiteral("frameEdit"), frameEditJson(entry.frameEditParams)}};
}

QJsonObject sideState(const PanelData &side)
{
    QJsonObject entries;
    for (auto it = side.instances.cbegin(); it != side.instances.cend(); ++it)
        entries.insert(it.key().toString(), entryState(it.value()));
    return QJsonObject{{QStringLiteral("selected"), side.selectedPreset.toString()},
                       {QStringLiteral("entries"), entries}};
}

} // namespace

QJsonArray sideEntriesState(const Core &core)
{
    // The helpers take no lock and read the core's data by reference, so this one must last until
    // the final group is done.
    QMutexLocker lock(&core.parameterMutex);
    QJsonArray groups;
    for (const Group &group : std::as_const(core.groups)) {
        QJsonArray scenes;
        for (const Scene_S &scene : group.scenes)
            scenes.append(QJsonObject{{QStringLiteral("left"), sideState(scene.left)},
                                      {QStringLiteral("right"), sideState(scene.right)}});
        groups.append(QJsonObject{{QStringLiteral("group"), group.id.toString()},
                                  {QStringLiteral("scenes"), scenes}});
    }
    return groups;
}

} // namespace ilo::project
