/*
 * Converts the core state of a project between live structs and JSON in both directions. Saving
 * goes through captureCoreState, which gathers Core values, window values from CaptureSources and
 * nested objects for groups, scenes and scheduling slots. Loading is split into separate readers
 * that the caller runs one by one. Some depend on earlier results: restoreGroupFlags checks
 * against the scenes a group already has, and resolveNormalizedGeometry finishes what
 * applyGsiToGroup left pending. Scene sides are re-keyed against the preset library on the way in,
 * so that configurations and selections end up under the same ids.
 */
#include "shell/project/projectstate.h"

#include "artnet/devicetablejson.h"
#include "scheduling/schedulingfile.h"
#include "shell/frameeditjson.h"

#include <QMutexLocker>
#include <QSet>

#include <algorithm>

namespace ilo::project {

namespace {

// Gates the media settings: configJson writes "videoParams" and restoreSide reads them for this
// type alone.
constexpr AnimationType kVideoType = 118;

// HexArgb keeps the alpha channel, so an opaque (225, 135, 60) is written as "#ffe1873c".
QString colorText(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

QColor colorFromText(const QString &text, const QColor &fallback)
{
    // Text that does not parse gives an invalid QColor, which is replaced here so that no slot
    // ends up with one.
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : fallback;
}

// The current key, or the older one when the current key is absent.
QJsonValue valueOrOlder(const QJsonObject &object, const QString &key, const QString &older)
{
    // Presence decides, not type: a current key holding a mistyped value still wins, and the
    // caller's default then applies instead of the older key.
    return object.contains(key) ? object.value(key) : object.value(older);
}

QJsonObject rectJson(const QRectF &rect)
{
    return QJsonObject{{QStringLiteral("x"), rect.x()},
                       {QStringLiteral("y"), rect.y()},
                       {QStringLiteral("w"), rect.width()},
                       {QStringLiteral("h"), rect.height()}};
}

QJsonObject filterJson(const FilterParams &filter)
{
    return QJsonObject{{QStringLiteral("red_channel"), filter.red_channel},
                       {QStringLiteral("green_channel"), filter.green_channel},
                       {QStringLiteral("blue_channel"), filter.blue_channel},
                       {QStringLiteral("brightness"), filter.brightness},
                       {QStringLiteral("contrast"), filter.contrast},
                       {QStringLiteral("gamma"), filter.gamma}};
}

// Builds the stored form of one preset configuration. Both the number and the name of the type are
// written because restoreSide hands both to Core::resolveAnimationType.
QJsonObject configJson(const AnimationInstanceData &instance)
{
    const AnimationType type = instance.animationParams.type;
    QJsonObject config{{QStringLiteral("animType"), int(type)},
                       {QStringLiteral("animTypeName"), Core::animationNameFromType(type)},
                       {QStringLiteral("filterParams"), filterJson(instance.filterParams)},
                       {QStringLiteral("frameEditParams"), frameEditJson(instance.frameEditParams)}};
    if (type == kVideoType) {
        const VideoParams &video = instance.animationParams.videoParams;
        // The trim points are written as decimal text since a JSON number is a double in many
        // readers and loses whole milliseconds above 2^53. msFromText expects this text form.
        config.insert(QStringLiteral("videoParams"),
                      QJsonObject{{QStringLiteral("videoPath"), video.videoPath},
                                  {QStringLiteral("volume"), video.volume},
                                  {QStringLiteral("trimStartMs"), QString::number(video.trimStartMs)},
                                  {QStringLiteral("trimEndMs"), QString::number(video.trimEndMs)}});
    }
    return config;
}

QJsonObject configsJson(const QMap<QUuid, AnimationInstanceData> &instances)
{
    QJsonObject configs;
    // The map key becomes the JSON key in its unbraced form, which restoreSide parses back with
    // presetIdFromText.
    for (auto it = instances.cbegin(); it != instances.cend(); ++it)
        configs.insert(presetIdText(it.key()), configJson(it.value()));
    return configs;
}

// Reads a millisecond count stored as text. A missing value, a JSON number or text that is not an
// integer gives 0, because toString() yields an empty string for non-strings and the parse then
// fails.
qint64 msFromText(const QJsonValue &value)
{
    bool ok = false;
    const qint64 ms = value.toString().toLongLong(&ok);
    return ok ? ms : 0;
}

// Restores the configurations of one side; `remap` maps document ids to the ids stored under.
void restoreSide(PanelData &side, const QJsonObject &configs, const PresetLibrary &library,
                 const projectpaths::DocumentPlace &place, QHash<QUuid, QUuid> &remap)
{
    // A fixed key order makes collisions repeatable. Several document ids can land on the same
    // target, and the insert at the end of the loop replaces the earlier entry, so the
    // configuration with the highest key text wins.
    QStringList keys = configs.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString &key : keys) {
        const QJsonObject config = configs.value(key).toObject();
        const QUuid documentId = presetIdFromText(key);
        const AnimationType type = Core::resolveAnimationType(
            documentId, config.value(QStringLiteral("animTypeName")).toString(),
            config.value(QStringLiteral("animType")).toInt(0), library);
        // The document's id is kept while the library still holds it. Otherwise the root preset of
        // the resolved type takes over; if there is no such root, the old id stays, so the
        // configuration is kept although no library settings can be merged into it below.
        QUuid target = documentId;
        if (library.find(documentId) == library.end()) {
            const QUuid root = Core::findRootIdByType(type, &library);
            if (!root.isNull())
                target = root;
        }
        // Recorded for unchanged ids too, so the map covers each configuration read and
        // remappedSelection can follow it.
        remap.insert(documentId, target);

        AnimationInstanceData instance;
        instance.frameEditParams = FrameEditParams::fromJson(
            config.value(QStringLiteral("frameEditParams")).toObject(), FrameEditParams());
        instance.animationParams.type = type;
        // A video configuration without "videoParams" keeps the default-constructed values at this
        // point. The path goes through place.resolve, so what is stored in the instance can differ
        // from the text in the document.
        if (type == kVideoType && config.contains(QStringLiteral("videoParams"))) {
            const QJsonObject video = config.value(QStringLiteral("videoParams")).toObject();
            VideoParams &params = instance.animationParams.videoParams;
            params.videoPath = place.resolve(video.value(QStringLiteral("videoPath")).toString());
            params.volume = video.value(QStringLiteral("volume")).toInt(100);
            params.trimStartMs = msFromText(video.value(QStringLiteral("trimStartMs")));
            params.trimEndMs = msFromText(video.value(QStringLiteral("trimEndMs")));
        }
        // Without the object, the filter keeps the defaults of its struct. With it, a single
        // missing or mistyped field becomes 0.
        if (config.contains(QStringLiteral("filterParams"))) {
            const QJsonObject filter = config.value(QStringLiteral("filterParams")).toObject();
            FilterParams &params = instance.filterParams;
            params.red_channel = filter.value(QStringLiteral("red_channel")).toInt(0);
            params.green_channel = filter.value(QStringLiteral("green_channel")).toInt(0);
            params.blue_channel = filter.value(QStringLiteral("blue_channel")).toInt(0);
            params.brightness = filter.value(QStringLiteral("brightness")).toInt(0);
            params.contrast = filter.value(QStringLiteral("contrast")).toDouble(0);
            params.gamma = filter.value(QStringLiteral("gamma")).toDouble(0);
        }
        // Looked up by target, not by the document's id, so a configuration moved to a root preset
        // takes that preset's settings.
        const auto preset = library.find(target);
        if (preset != library.end()) {
            // Media parameters stay as read; the settings of the type come from the library.
            const VideoParams video = instance.animationParams.videoParams;
            // This works on the whole animationParams, which is why the video values were copied
            // aside first and the type is set again afterwards.
            Core::copyPresetSettingsToParams(preset->second.get(), instance.animationParams);
            if (type == kVideoType)
                instance.animationParams.videoParams = video;
            // The cast gives null for a preset of another class, and imageParams is then left as
            // it is.
            if (const auto *image = dynamic_cast<const ImagePreset *>(preset->second.get()))
                instance.animationParams.imageParams = image->params;
            instance.animationParams.type = type;
        }
        // Inserts without clearing the side: instances already stored under other ids remain, and
        // one under the same id is replaced.
        side.instances.insert(target, instance);
    }
}

QUuid remappedSelection(const QUuid &documentId, const QHash<QUuid, QUuid> &remap)
{
    // No selection stays no selection, even if the map should hold an entry for the null id.
    if (documentId.isNull())
        return QUuid();
    // An id without a configuration in the document has no map entry and is returned unchanged,
    // without a check against the library.
    return remap.value(documentId, documentId);
}

} // namespace

QString groupIdText(const QUuid &id)
{
    return id.toString(QUuid::WithBraces);
}

QString presetIdText(const QUuid &id)
{
    // Null becomes an empty string, not a row of zeros, and presetIdFromText turns that back into
    // null, so "nothing selected" survives a save and a load.
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces);
}

QUuid presetIdFromText(const QString &text)
{
    if (text.isEmpty())
        return QUuid();
    // The stored text has no braces, so they are added to give the parser the full braced form.
    return QUuid::fromString(QString(QLatin1Char('{') + text + QLatin1Char('}')));
}

// ---------------------------------------------------------------- overlay geometry

QJsonObject gsiToJson(const OverlayGeometry &item, const QRectF &frame)
{
    QJsonObject gsi{{QStringLiteral("localRect"), rectJson(item.localRect)},
                    {QStringLiteral("scenePos"), QJsonObject{{QStringLiteral("x"), item.pos.x()},
                                                             {QStringLiteral("y"), item.pos.y()}}},
                    {QStringLiteral("rotation"), item.rotation},
                    {QStringLiteral("scale"), item.scale}};
    // Guards the divisions below and skips a frame that has no real size yet. Without "norm",
    // applyGsiToGroup leaves nothing pending and the plain scene position stands.
    if (frame.width() > 1 && frame.height() > 1) {
        // Position and size as fractions of the frame. With left 100 and width 800, an item at x
        // 300 that is 200 wide gives x = (300 - 100) / 800 = 0.25 and w = 200 / 800 = 0.25. The
        // width is the unscaled one; the scale is stored separately.
        const QRectF norm((item.pos.x() - frame.left()) / frame.width(),
                          (item.pos.y() - frame.top()) / frame.height(),
                          item.localRect.width() / frame.width(),
                          item.localRect.height() / frame.height());
        gsi.insert(QStringLiteral("norm"), rectJson(norm));
    }
    return gsi;
}

bool applyGsiToGroup(Group &group, const QJsonObject &gsi)
{
    // Returns before any field is touched, so an absent "gsi" leaves the group's geometry alone.
    if (gsi.isEmpty())
        return false;
    const QJsonObject pos = gsi.value(QStringLiteral("scenePos")).toObject();
    group.displayPos = QPointF(pos.value(QStringLiteral("x")).toDouble(0),
                               pos.value(QStringLiteral("y")).toDouble(0));
    group.displayRotation = gsi.value(QStringLiteral("rotation")).toDouble(0);
    group.displayScale = gsi.value(QStringLiteral("scale")).toDouble(1);
    const QJsonObject local = gsi.value(QStringLiteral("localRect")).toObject();
    // Only the size is taken; the stored "x" and "y" of the local rectangle are dropped and the
    // origin becomes 0, 0.
    group.displayRect = QRectF(0, 0, local.value(QStringLiteral("w")).toDouble(0),
                               local.value(QStringLiteral("h")).toDouble(0));
    const QJsonObject norm = gsi.value(QStringLiteral("norm")).toObject();
    // Clears what an earlier load may have left, so that an old rectangle is not applied to the
    // new geometry.
    if (norm.isEmpty()) {
        group.normalizedRect = QRectF();
        group.hasNormalizedRect = false;
    } else {
        group.normalizedRect = QRectF(norm.value(QStringLiteral("x")).toDouble(0),
                                      norm.value(QStringLiteral("y")).toDouble(0),
                                      norm.value(QStringLiteral("w")).toDouble(0),
                                      norm.value(QStringLiteral("h")).toDouble(0));
        // A rectangle without a positive area is stored but not marked pending, so the position
        // and size read above stay in force.
        group.hasNormalizedRect =
            group.normalizedRect.width() > 0 && group.normalizedRect.height() > 0;
    }
    return true;
}

bool resolveNormalizedGeometry(Group &group, const QRectF &frame, bool *resolved)
{
    // Set first so that the early returns below also leave a defined answer.
    if (resolved)
        *resolved = false;
    if (!group.hasNormalizedRect)
        return true;
    // The flag stays set, so the caller can try again once the picture has been laid out.
    if (frame.width() <= 1 || frame.height() <= 1)
        return false;
    const QRectF n = group.normalizedRect;
    if (n.width() > 0 && n.height() > 0) {
        // The inverse of the division in gsiToJson: with left 100, width 800 and x 0.25 the
        // position is 100 + 800 * 0.25 = 300. If the frame has changed size since the save, the
        // overlay keeps its relative place.
        group.displayPos = QPointF(frame.left() + frame.width() * n.x(),
                                   frame.top() + frame.height() * n.y());
        group.displayRect = QRectF(0, 0, frame.width() * n.width(), frame.height() * n.height());
        if (resolved)
            *resolved = true;
    }
    // One use per load: later calls return early and do not overwrite a position changed in the
    // meantime.
    group.hasNormalizedRect = false;
    return true;
}

// ---------------------------------------------------------------- scenes

QJsonObject sceneToJson(const Scene_S &scene)
{
    return QJsonObject{{QStringLiteral("left"), presetIdText(scene.left.selectedPreset)},
                       {QStringLiteral("right"), presetIdText(scene.right.selectedPreset)},
                       {QStringLiteral("leftConfigs"), configsJson(scene.left.instances)},
                       {QStringLiteral("rightConfigs"), configsJson(scene.right.instances)}};
}

void restoreScene(Scene_S &scene, const QJsonObject &object, const PresetLibrary &library,
                  const projectpaths::DocumentPlace &place)
{
    const QUuid left = presetIdFromText(object.value(QStringLiteral("left")).toString());
    const QUuid right = presetIdFromText(object.value(QStringLiteral("right")).toString());
    // One map per side, because the same document id may be present on one side and absent on the
    // other.
    QHash<QUuid, QUuid> leftMap;
    QHash<QUuid, QUuid> rightMap;
    // A missing key leaves the side's instances as they are and its map empty, so the selection is
    // then taken as written.
    if (object.contains(QStringLiteral("leftConfigs")))
        restoreSide(scene.left, object.value(QStringLiteral("leftConfigs")).toObject(), library,
                    place, leftMap);
    if (object.contains(QStringLiteral("rightConfigs")))
        restoreSide(scene.right, object.value(QStringLiteral("rightConfigs")).toObject(), library,
                    place, rightMap);
    // Must come after both restoreSide calls, which fill the maps. Setting the raw ids earlier
    // could select a preset whose configuration was moved to another id.
    scene.left.selectedPreset = remappedSelection(left, leftMap);
    scene.right.selectedPreset = remappedSelection(right, rightMap);
}

// ---------------------------------------------------------------- groups

QList<int> matchGroupObjects(const QList<Group> &groups, const QJsonArray &objects)
{
    // First pass: collect the ids of the document's ordinary groups. Marked all-groups objects and
    // ids that do not parse are left out, so they cannot switch on matching by id.
    QSet<QUuid> documentIds;
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("isAllGroups")).toBool(false))
            continue;
        const QUuid id = QUuid::fromString(object.value(QStringLiteral("groupId")).toString());
        if (!id.isNull())
            documentIds.insert(id);
    }
    // One hit decides for the whole list. From then on, a group whose id is missing gets -1 rather
    // than the object at its position, which may belong to another group.
    bool byId = false;
    for (const Group &group : groups) {
        if (!group.isAllGroups && documentIds.contains(group.id))
            byId = true;
    }

    QList<int> matches;
    for (int g = 0; g < groups.size(); ++g) {
        const Group &group = groups.at(g);
        int found = -1;
        if (byId) {
            // The first suitable object wins, so a repeated "groupId" later in the array is
            // ignored.
            for (int i = 0; i < objects.size() && found < 0; ++i) {
                const QJsonObject object = objects.at(i).toObject();
                const bool all = object.value(QStringLiteral("isAllGroups")).toBool(false);
                if (group.isAllGroups ? all
                                      : (!all && QUuid::fromString(object.value(
                                                     QStringLiteral("groupId")).toString())
                                                     == group.id))
                    found = i;
            }
        } else if (g < objects.size()) {
            // No id in common: groups pair up by position, and those beyond the end of the array
            // stay at -1.
            found = g;
        }
        // Matters for matching by position, where an ordinary group can meet the all-groups object
        // or the reverse; such a pair is dropped. Matching by id has already compared this mark.
        if (found >= 0
            && objects.at(found).toObject().value(QStringLiteral("isAllGroups")).toBool(false)
                   != group.isAllGroups)
            found = -1;
        matches.append(found);
    }
    return matches;
}

void restoreGroupFlags(Group &group, const QJsonObject &object)
{
    const int scene = object.value(QStringLiteral("selectedSceneIndex")).toInt(0);
    // Checked against the scenes the group holds now, so these must be in place before this call.
    // A group without scenes gets -1 even for index 0.
    group.currentScene = (scene >= 0 && scene < group.scenes.size()) ? scene : -1;
    group.loopEnable = object.value(QStringLiteral("loopEnable")).toBool(false);
    group.sceneIsExpanded = object.value(QStringLiteral("sceneIsExpanded")).toBool(false);
}

int boundedGroupIndex(int value, int groupCount)
{
    if (groupCount <= 0)
        return -1;
    // Falls back to the first group rather than the nearest: with 3 groups, both 5 and -1 give 0.
    return (value < 0 || value >= groupCount) ? 0 : value;
}

// ---------------------------------------------------------------- scheduling slots

QJsonObject schedulingToJson(const Scheduling_S &slot)
{
    return QJsonObject{{QStringLiteral("priority"), slot.priority},
                       {QStringLiteral("schedulingBlockColor"), colorText(slot.blockColor)},
                       {QStringLiteral("schedulingColor"), colorText(slot.color)},
                       {QStringLiteral("name"), slot.name},
                       {QStringLiteral("playlistFilePath"), slot.playlistFilePath},
                       {QStringLiteral("targetGroupIndex"), slot.targetGroupIndex},
                       {QStringLiteral("schedulingActiveState"), slot.active},
                       {QStringLiteral("schedule"), scheduling::scheduleToJson(slot.schedule)}};
}

QJsonArray schedulingsToJson(const std::array<Scheduling_S, kSchedulingSlotCount> &table,
                             const QJsonArray &beyond)
{
    QJsonArray array;
    for (const Scheduling_S &slot : table)
        array.append(schedulingToJson(slot));
    // Copied as raw values without being parsed, so fields this program does not know are kept as
    // well.
    for (const QJsonValue &element : beyond)
        array.append(element);
    return array;
}

void restoreScheduling(Scheduling_S &slot, const QJsonObject &o, int index, int groupCount)
{
    // The default follows the slot's place: slot 0 gets priority 1, slot 1 gets 2.
    slot.priority = o.value(QStringLiteral("priority")).toInt(index + 1);
    // Two defaults cover two cases: the text default stands in for a missing or non-string value,
    // the colour for a string that does not parse. They must name the same colour.
    slot.blockColor = colorFromText(
        valueOrOlder(o, QStringLiteral("schedulingBlockColor"), QStringLiteral("playlistColor"))
            .toString(QStringLiteral("#3c3c3c")),
        QColor(0x3c, 0x3c, 0x3c));
    slot.color = colorFromText(o.value(QStringLiteral("schedulingColor")).toString(
                                   QStringLiteral("#e1873c")),
                               QColor(0xe1, 0x87, 0x3c));
    slot.name = o.value(QStringLiteral("name")).toString(QStringLiteral("New Scheduling"));
    slot.playlistFilePath =
        valueOrOlder(o, QStringLiteral("playlistFilePath"), QStringLiteral("hpnFilePath"))
            .toString();
    // A missing index counts as 0, the first group, while one that is out of range becomes -1.
    // Without groups even 0 fails the test and gives -1.
    const int target = o.value(QStringLiteral("targetGroupIndex")).toInt(0);
    slot.targetGroupIndex = (target >= 0 && target < groupCount) ? target : -1;
    slot.active = valueOrOlder(o, QStringLiteral("schedulingActiveState"),
                               QStringLiteral("playlistActiveState"))
                      .toBool(false);

    // The other fields have been overwritten by now, but without a schedule object the slot keeps
    // the schedule it had.
    if (!o.value(QStringLiteral("schedule")).isObject())
        return;
    scheduling::readScheduleJson(slot.schedule, o.value(QStringLiteral("schedule")).toObject());
}

int restoreSchedulings(std::array<Scheduling_S, kSchedulingSlotCount> &table,
                       const QJsonObject &document, int groupCount, QJsonArray *beyond)
{
    // Emptied before the early return, so elements from a previously read document cannot be
    // written into the next save.
    if (beyond)
        *beyond = QJsonArray();
    // Keeps "no table in the document" (-1, slots untouched) apart from an empty table, which
    // gives 0.
    if (!document.contains(QStringLiteral("schedulings"))
        && !document.contains(QStringLiteral("playlists")))
        return -1;
    const QJsonArray array =
        valueOrOlder(document, QStringLiteral("schedulings"), QStringLiteral("playlists"))
            .toArray();
    // With 150 slots and 153 elements, 150 are restored and the last 3 go to `beyond`. An element
    // that is not an object reads as an empty one, so its slot takes the defaults.
    const int count = std::min<int>(kSchedulingSlotCount, int(array.size()));
    for (int j = 0; j < count; ++j)
        restoreScheduling(table[size_t(j)], array.at(j).toObject(), j, groupCount);
    if (beyond) {
        for (qsizetype j = kSchedulingSlotCount; j < array.size(); ++j)
            beyond->append(array.at(j));
    }
    return count;
}

// ---------------------------------------------------------------- the whole document

QJsonObject captureCoreState(Core &core, const CaptureSources &sources)
{
    // Collects from two places: Core's own fields, several of them loaded from atomics one at a
    // time, and the values in `sources` that the windows hold.
    QJsonObject state;
    state.insert(QStringLiteral("selectedGroupIndex"), core.selectedGroupIndex.load());
    state.insert(QStringLiteral("whiteChannel"),
                 Core::serializeWhiteChannelParams(core.whiteChannel));
    state.insert(QStringLiteral("activeSceneIndex"), sources.activeSceneIndex);

    QJsonArray groups;
    // as_const makes the loop use const iterators, which keeps an implicitly shared Qt container
    // from detaching.
    for (const Group &group : std::as_const(core.groups)) {
        QJsonArray scenes;
        for (const Scene_S &scene : group.scenes)
            scenes.append(sceneToJson(scene));
        // The keys "groupId" and "isAllGroups" are what matchGroupObjects later uses to pair this
        // object with a live group. gsiOf is tested first because calling an empty std::function
        // throws.
        groups.append(QJsonObject{
            {QStringLiteral("groupId"), groupIdText(group.id)},
            {QStringLiteral("selectedSceneIndex"), group.currentScene},
            {QStringLiteral("loopEnable"), group.loopEnable},
            {QStringLiteral("isAllGroups"), group.isAllGroups},
            {QStringLiteral("sceneCount"), int(group.scenes.size())},
            {QStringLiteral("scenes"), scenes},
            {QStringLiteral("sceneIsExpanded"), group.sceneIsExpanded},
            {QStringLiteral("gsi"), sources.gsiOf ? sources.gsiOf(group) : QJsonObject()}});
    }
    state.insert(QStringLiteral("groups"), groups);

    state.insert(QStringLiteral("resolution"), int(core.resolution.load()));
    state.insert(QStringLiteral("hideBackground"), sources.hideBackground);
    state.insert(QStringLiteral("playFromScheduling"), core.playFromScheduling.load());
    state.insert(QStringLiteral("artnet_state"), sources.artnetEnabled);
    state.insert(QStringLiteral("targetFPS"), core.targetFPS.load());
    state.insert(QStringLiteral("artnetChannelMode"), core.artnetChannelMode.load());
    state.insert(QStringLiteral("recordChannelMode"), core.recordChannelMode.load());
    state.insert(QStringLiteral("artnet_adapter_name"), sources.adapterName);
    state.insert(QStringLiteral("schedulings"),
                 schedulingsToJson(core.schedulings, sources.schedulingsBeyondSlots));
    state.insert(QStringLiteral("manualDevices"), manualDevicesToJson(core));
    return state;
}

// Works on its own copy of the state, so the caller can still save the full one. Both sides of a
// comparison have to pass through here, since the result has other units and fewer keys than a
// document.
QJsonObject comparableCoreState(QJsonObject state)
{
    // Rounds fractions to whole millionths, so that floating-point noise from converting between
    // pixels and fractions does not count as a change: 0.25 and 0.2500004 both become 250000.
    const auto millionths = [](const QJsonObject &rect) {
        QJsonObject rounded;
        for (auto it = rect.begin(); it != rect.end(); ++it)
            rounded.insert(it.key(), double(qRound64(it.value().toDouble() * 1e6)));
        return rounded;
    };
    QJsonArray groups = state.value(QStringLiteral("groups")).toArray();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        QJsonObject group = groups.at(i).toObject();
        // Whether the carousel shows the scene expanded is the view's, which the window sets
        // itself each time it shows a group (after the patch editor, say): no edit.
        group.remove(QStringLiteral("sceneIsExpanded"));
        // Written back before the "norm" test, because the `continue` below would otherwise lose
        // the removal for groups without one.
        groups.replace(i, group);
        QJsonObject gsi = group.value(QStringLiteral("gsi")).toObject();
        const QJsonObject norm = gsi.value(QStringLiteral("norm")).toObject();
        // With no relative geometry to compare, the pixel values stay in and still count.
        if (norm.isEmpty())
            continue;
        // The pixel values go because "norm" already carries position and size. Rotation and scale
        // stay and are compared exactly.
        gsi.remove(QStringLiteral("localRect"));
        gsi.remove(QStringLiteral("scenePos"));
        gsi.insert(QStringLiteral("norm"), millionths(norm));
        group.insert(QStringLiteral("gsi"), gsi);
        groups.replace(i, group);
    }
    state.insert(QStringLiteral("groups"), groups);
    return state;
}

bool readPlayFromScheduling(const QJsonObject &document)
{
    return valueOrOlder(document, QStringLiteral("playFromScheduling"),
                        QStringLiteral("playFromPlaylist"))
        .toBool(false);
}

OutputSettings readOutputSettings(const QJsonObject &d, int fpsMin, int fpsMax,
                                  int channelModeCount, const OutputSettings &current)
{
    OutputSettings out;
    out.resolution = d.value(QStringLiteral("resolution")).toInt(0);
    out.hideBackground = d.value(QStringLiteral("hideBackground")).toBool(false);
    out.playFromScheduling = readPlayFromScheduling(d);
    out.artnetEnabled = d.value(QStringLiteral("artnet_state")).toBool(false);
    out.adapterName = d.value(QStringLiteral("artnet_adapter_name")).toString();
    // Values outside the limits are clamped; with limits 10 and 60, 500 gives 60. A value that is
    // not an integer falls back to the current rate, or to fpsMin if there is none. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp does not allow.
    if (d.contains(QStringLiteral("targetFPS")))
        out.targetFps = std::clamp(d.value(QStringLiteral("targetFPS")).toInt(current.targetFps.value_or(fpsMin)), fpsMin,
                                   std::max(fpsMin, fpsMax));
    // A count of zero or less is replaced by 5, so the upper bound below never drops under 0. With
    // count 0, a stored mode of 7 becomes 4.
    const int modes = channelModeCount > 0 ? channelModeCount : 5;
    if (d.contains(QStringLiteral("artnetChannelMode")))
        out.channelMode = std::clamp(d.value(QStringLiteral("artnetChannelMode")).toInt(current.channelMode.value_or(0)), 0,
                                     modes - 1);
    // The recording mode has its own fixed range of 0 to 4, independent of channelModeCount.
    if (d.contains(QStringLiteral("recordChannelMode")))
        out.recordChannelMode =
            std::clamp(d.value(QStringLiteral("recordChannelMode"))
                           .toInt(current.recordChannelMode.value_or(0)),
                       0, 4);
    return out;
}

} // namespace ilo::project
