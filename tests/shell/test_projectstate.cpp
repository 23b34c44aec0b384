// The project state document and the project folder files without windows: overlay geometry,
// lenient restore of scenes, groups and scheduling slots, output bounds, preset file names, the
// project file writer and the recent-projects list.

#include "core/core.h"
#include "core/params/presets.h"
#include "shell/project/projectfile.h"
#include "shell/project/projectstate.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

using namespace ilo::project;

namespace {

// Checks the functions that turn groups, scenes and scheduling slots into JSON and back, and those
// that name, write and read the files of a project folder. The usual path is to build a struct or
// a JSON object, pass it through the save or restore function, and compare the fields that come
// out. The small helpers supply JSON rectangles, presets with known ids and raw file contents.
// Slots share no state: groups, libraries and temporary folders are locals of the slot that uses
// them, so the slots can run in any order or alone.
QJsonObject rect(double x, double y, double w, double h)
{
    return QJsonObject{{"x", x}, {"y", y}, {"w", w}, {"h", h}};
}

// The caller chooses the id because tests use it as the library key and look for it in JSON and
// files. When the preset goes into a library, the key and this id have to be the same. The caller
// owns the result, so a test that passes *preset must keep the pointer alive.
std::unique_ptr<ilo::AnimationPreset> makePreset(ilo::AnimationType type, const QUuid &id,
                                                 const QString &name, bool root)
{
    auto preset = ilo::createPreset(type);
    preset->id = id;
    preset->name = name;
    preset->isRoot = root;
    return preset;
}

// WriteOnly truncates, so writing to an existing path replaces its content. The file is closed
// when the helper returns, and a later read finds all of the bytes. A failed open is recorded as a
// test failure but leaves just this helper; the calling slot runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives empty bytes. Parsed as JSON they make an empty array, so the
// size checks of the callers fail instead of passing by accident.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests. A slot named with "_data" fills a table first, and the
// slot of the same name without it then runs once per row. Column names and types must match the
// QFETCH lines, or the fetch fails at run time.
class TestProjectState : public QObject
{
    Q_OBJECT

private slots:
    // ---- overlay geometry ----
    void gsiApply_data()
    {
        QTest::addColumn<QJsonObject>("gsi");
        QTest::addColumn<QRectF>("localRect");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("pending");
        // Just the size of a stored rectangle counts: (10, 20, 300, 200) comes back as (0, 0, 300,
        // 200). The offset 10, 20 does not move into the position either, which stays (0, 0)
        // because "scenePos" is missing.
        QTest::newRow("local rect starts at the origin")
            << QJsonObject{{"localRect", rect(10, 20, 300, 200)}, {"scale", 2.0}}
            << QRectF(0, 0, 300, 200) << QPointF(0, 0) << 2.0 << false;
        QTest::newRow("no scale means 1")
            << QJsonObject{{"localRect", rect(0, 0, 50, 40)},
                           {"scenePos", QJsonObject{{"x", 7}, {"y", 9}}}}
            << QRectF(0, 0, 50, 40) << QPointF(7, 9) << 1.0 << false;
        // A share of width 0 could not give a visible rectangle, so the norm is ignored and the
        // pixel values stay in force.
        QTest::newRow("norm of width 0 is not pending")
            << QJsonObject{{"localRect", rect(0, 0, 50, 40)}, {"norm", rect(0.1, 0.1, 0, 0.5)}}
            << QRectF(0, 0, 50, 40) << QPointF(0, 0) << 1.0 << false;
        // The pixel rectangle is taken over here as well. The flag says that the norm still has to
        // be turned into pixels, which needs the picture rectangle and so happens in a later call.
        QTest::newRow("usable norm is pending")
            << QJsonObject{{"localRect", rect(0, 0, 50, 40)}, {"norm", rect(0.1, 0.1, 0.2, 0.5)}}
            << QRectF(0, 0, 50, 40) << QPointF(0, 0) << 1.0 << true;
    }
    void gsiApply()
    {
        QFETCH(QJsonObject, gsi);
        ilo::Group group;
        // The return value tells whether there was anything to apply; gsiEmptyChangesNothing holds
        // the other case.
        QVERIFY(applyGsiToGroup(group, gsi));
        QFETCH(QRectF, localRect);
        QFETCH(QPointF, pos);
        QFETCH(double, scale);
        QFETCH(bool, pending);
        QCOMPARE(group.displayRect, localRect);
        QCOMPARE(group.displayPos, pos);
        QCOMPARE(group.displayScale, scale);
        QCOMPARE(group.hasNormalizedRect, pending);
    }

    void gsiEmptyChangesNothing()
    {
        ilo::Group group;
        // A position other than the default makes a reset visible. The rectangle is left alone, so
        // 225 x 138 below is the size a new group starts with.
        group.displayPos = QPointF(3, 4);
        QVERIFY(!applyGsiToGroup(group, QJsonObject()));
        QCOMPARE(group.displayPos, QPointF(3, 4));
        QCOMPARE(group.displayRect, QRectF(0, 0, 225, 138));
    }

    void normalizedGeometryResolves()
    {
        // 400 x 300 at (20, 10), norm (0.25, 0.5, 0.5, 0.25): position (120, 160), 200 x 75.
        ilo::Group group;
        // The 10 x 10 pixel rectangle differs from the size the norm leads to, so the checks below
        // can tell which of the two is in force.
        applyGsiToGroup(group, QJsonObject{{"localRect", rect(0, 0, 10, 10)},
                                           {"norm", rect(0.25, 0.5, 0.5, 0.25)}});
        QVERIFY(group.hasNormalizedRect);
        // While the picture rectangle is 1 pixel high or less, the group stays pending.
        QVERIFY(!resolveNormalizedGeometry(group, QRectF(20, 10, 400, 1)));
        // A refused call must leave both the flag and the old rectangle as they were, so that a
        // later call with a usable picture can still resolve the norm.
        QVERIFY(group.hasNormalizedRect);
        QCOMPARE(group.displayRect, QRectF(0, 0, 10, 10));
        bool resolved = false;
        // The shares are taken of the picture and its corner is added: x = 20 + 0.25 * 400 = 120,
        // y = 10 + 0.5 * 300 = 160, width 0.5 * 400 = 200, height 0.25 * 300 = 75. The flag is
        // cleared, so the norm is used up.
        QVERIFY(resolveNormalizedGeometry(group, QRectF(20, 10, 400, 300), &resolved));
        QVERIFY(resolved);
        QVERIFY(!group.hasNormalizedRect);
        QCOMPARE(group.displayPos, QPointF(120, 160));
        QCOMPARE(group.displayRect, QRectF(0, 0, 200, 75));
    }

    void captureThenResolveGivesTheGeometryBack_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("same picture") << 1.0;
        QTest::newRow("twice as large") << 2.0;
        QTest::newRow("half") << 0.5;
    }
    void captureThenResolveGivesTheGeometryBack()
    {
        QFETCH(double, factor);
        // The frame does not start at the origin, so a capture or a resolve that forgot the
        // picture's corner would give a wrong position.
        const QRectF frame(30, 12, 640, 360);
        const OverlayGeometry item{QRectF(0, 0, 160, 90), QPointF(110, 57), 15.0, 1.5};
        const QJsonObject gsi = gsiToJson(item, frame);
        QVERIFY(gsi.contains("norm"));
        QCOMPARE(gsi.value("rotation").toDouble(), 15.0);
        ilo::Group group;
        applyGsiToGroup(group, gsi);
        QCOMPARE(group.displayRotation, 15.0);
        // The corner grows with the size, so the expected position is simply the old one times the
        // factor. With factor 2 the item lies (110 - 30) / 640 = 0.125 of the width from the left
        // edge, and 60 + 0.125 * 1280 = 220 = 110 * 2.
        const QRectF bigger(frame.left() * factor, frame.top() * factor, frame.width() * factor,
                            frame.height() * factor);
        QVERIFY(resolveNormalizedGeometry(group, bigger));
        QCOMPARE(group.displayPos, QPointF(110 * factor, 57 * factor));
        QCOMPARE(group.displayRect.size(), QSizeF(160 * factor, 90 * factor));
    }

    // Whether a project changed does not depend on the size of the window that shows it: the
    // same overlay in a picture of another size compares equal, one moved or rotated does not,
    // and without a usable picture the pixels are all there is to compare.
    void comparableStateFollowsThePlaceOnThePicture_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPointF>("moved");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("equal");
        // Factors such as 1.37 and 0.61 can leave small rounding errors when pixels are turned
        // back into shares. The comparison has to accept those.
        QTest::newRow("a larger window") << 1.37 << QPointF() << 15.0 << true;
        QTest::newRow("a smaller window") << 0.61 << QPointF() << 15.0 << true;
        // Three pixels of 640 are about 0.005 of the width. Any tolerance for rounding has to stay
        // below that, or a small move by the user would not count as a change.
        QTest::newRow("moved") << 1.0 << QPointF(3, 0) << 15.0 << false;
        // An angle does not depend on the window size, so 15 against 20 degrees counts as a change
        // in a picture of the same size.
        QTest::newRow("rotated") << 1.0 << QPointF() << 20.0 << false;
    }
    void comparableStateFollowsThePlaceOnThePicture()
    {
        QFETCH(double, factor);
        QFETCH(QPointF, moved);
        QFETCH(double, rotation);
        QFETCH(bool, equal);
        // The group id and the selection are the same in both states, so a difference between two
        // results can come from the geometry alone.
        const auto state = [](const OverlayGeometry &item, const QRectF &frame) {
            return QJsonObject{{"selectedGroupIndex", 0},
                               {"groups", QJsonArray{QJsonObject{{"groupId", "{g}"},
                                                                 {"gsi", gsiToJson(item, frame)}}}}};
        };
        const QRectF frame(30, 12, 640, 360);
        const OverlayGeometry item{QRectF(0, 0, 160, 90), QPointF(110, 57), 15.0, 1.5};
        // The same place as a window of another size shows it (as the overlays are remapped).
        const QRectF other(frame.left() * factor, frame.top() * factor, frame.width() * factor,
                           frame.height() * factor);
        // The offset is added after scaling, so it is measured in pixels of the second window. The
        // item's own scale stays 1.5, since a larger window changes the rectangle and not that
        // factor.
        const OverlayGeometry shown{QRectF(0, 0, 160 * factor, 90 * factor),
                                    item.pos * factor + moved, rotation, 1.5};
        // The stored objects themselves differ when the window size does. This shows that the
        // equality below comes from comparableCoreState and not from equal input. Rows with factor
        // 1.0 are let through, as they test a move or a rotation instead.
        QVERIFY(state(item, frame) != state(shown, other) || factor == 1.0);
        QCOMPARE(comparableCoreState(state(item, frame)) == comparableCoreState(state(shown, other)),
                 equal);
        // Without a picture to relate to, the pixels count.
        QVERIFY(comparableCoreState(state(item, QRectF())) != comparableCoreState(state(shown, QRectF()))
                || factor == 1.0);
    }

    // Writing follows the same limit as resolving: a picture 1 pixel high is as unusable as an
    // empty one. No shares are written then, and a reader falls back on the pixel values.
    void noNormWithoutUsablePicture()
    {
        const OverlayGeometry item{QRectF(0, 0, 10, 10), QPointF(1, 1), 0, 1};
        QVERIFY(!gsiToJson(item, QRectF()).contains("norm"));
        QVERIFY(!gsiToJson(item, QRectF(0, 0, 400, 1)).contains("norm"));
    }

    // ---- scenes ----
    void sceneRoundTripAndRemapping()
    {
        Core core;
        ilo::PresetLibrary &library = core.presetLibrary;
        // A new Core may or may not bring presets with it. With an empty library the test adds a
        // root preset of its own, so the remapping below has a target in both cases.
        const ilo::AnimationType typeA = library.empty() ? 36 : library.begin()->second->type;
        if (library.empty()) {
            const QUuid root = QUuid::createUuid();
            library.emplace(root, makePreset(typeA, root, "root", true));
        }
        const QUuid kept = QUuid::createUuid();
        // This preset has the same type as the root but is not one. A configuration that ended up
        // here instead of at the root would be noticed.
        library.emplace(kept, makePreset(typeA, kept, "Kept", false));
        // A configuration of a missing preset goes to the first preset of its type.
        const QUuid rootA = Core::findRootIdByType(typeA, &library);
        QVERIFY(!rootA.isNull());

        ilo::Scene_S scene;
        const QUuid gone = QUuid::createUuid();
        ilo::AnimationInstanceData keptData;
        // The configuration has to carry its type, because a preset that is missing from the
        // library cannot be asked for it when the replacement is looked up.
        keptData.animationParams.type = typeA;
        keptData.filterParams.brightness = 12;
        keptData.filterParams.gamma = 1.7;
        keptData.frameEditParams.zoom = 2.5;
        scene.left.selectedPreset = kept;
        scene.left.instances.insert(kept, keptData);
        ilo::AnimationInstanceData goneData = keptData;
        // The value -30 marks this configuration, so the check after the restore can tell that it
        // was this one that moved to the root preset and not a new default.
        goneData.filterParams.red_channel = -30;
        scene.right.selectedPreset = gone;
        scene.right.instances.insert(gone, goneData);

        // Ids are written without braces, both as the selection and as the keys of the
        // configurations. A lookup with the braced form would find nothing.
        const QJsonObject object = sceneToJson(scene);
        QCOMPARE(object.value("left").toString(), kept.toString(QUuid::WithoutBraces));
        QVERIFY(object.value("rightConfigs").toObject().contains(gone.toString(QUuid::WithoutBraces)));

        // The preset "gone" is not in the library: its configuration and the selection move to
        // the root preset of its type.
        ilo::Scene_S restored;
        restoreScene(restored, object, library);
        QCOMPARE(restored.left.selectedPreset, kept);
        QCOMPARE(restored.left.instances.value(kept).filterParams.brightness, 12);
        QCOMPARE(restored.left.instances.value(kept).filterParams.gamma, 1.7);
        QCOMPARE(restored.left.instances.value(kept).frameEditParams.zoom, 2.5);
        QCOMPARE(restored.right.selectedPreset, rootA);
        // The configuration changes its key from the missing id to the root's id and keeps its
        // values. The old key must be gone, or the scene would hold an entry that no preset
        // belongs to.
        QVERIFY(restored.right.instances.contains(rootA));
        QCOMPARE(restored.right.instances.value(rootA).filterParams.red_channel, -30);
        QVERIFY(!restored.right.instances.contains(gone));
    }

    void sceneOddValues()
    {
        ilo::PresetLibrary library;
        ilo::Scene_S scene;
        const QUuid id = QUuid::createUuid();
        // An id written with braces gives no selection; an empty side and a missing side too.
        restoreScene(scene, QJsonObject{{"left", id.toString(QUuid::WithBraces)}, {"right", ""}},
                     library);
        QVERIFY(scene.left.selectedPreset.isNull());
        QVERIFY(scene.right.selectedPreset.isNull());
        // A side without a selection is written as an empty text and an empty object. The keys are
        // still there, so a reader can tell an empty side from a missing one.
        const QJsonObject empty = sceneToJson(ilo::Scene_S());
        QCOMPARE(empty.value("left").toString(), QString());
        QVERIFY(empty.value("leftConfigs").isObject());
        QVERIFY(empty.value("leftConfigs").toObject().isEmpty());
    }

    void videoConfiguration()
    {
        ilo::Scene_S scene;
        const QUuid id = QUuid::createUuid();
        ilo::AnimationInstanceData video;
        // The type decides whether "videoParams" is written: this configuration has type 118 and
        // gets them, while the default one at the end of the test gets none.
        video.animationParams.type = 118;
        video.animationParams.videoParams.videoPath = "/media/clip.mp4";
        scene.left.instances.insert(id, video);
        const QJsonObject config = sceneToJson(scene)
                                       .value("leftConfigs")
                                       .toObject()
                                       .value(id.toString(QUuid::WithoutBraces))
                                       .toObject();
        const QJsonObject params = config.value("videoParams").toObject();
        // The trim times are stored as text. QJsonValue::toString() gives an empty string for a
        // number, so this check fails if they are ever written as numbers. The test sets neither
        // time, so "0" and "-1" are the defaults.
        QCOMPARE(params.value("trimStartMs").toString(), QString("0"));
        QCOMPARE(params.value("trimEndMs").toString(), QString("-1"));
        ilo::Scene_S other;
        other.left.instances.insert(id, ilo::AnimationInstanceData());
        QVERIFY(!sceneToJson(other).value("leftConfigs").toObject()
                     .value(id.toString(QUuid::WithoutBraces)).toObject().contains("videoParams"));
    }

    // ---- groups ----
    void groupMatching()
    {
        ilo::Group a;
        ilo::Group b;
        ilo::Group all;
        all.isAllGroups = true;
        const QList<ilo::Group> groups{a, b, all};
        const auto object = [](const QUuid &id, bool allGroups) {
            return QJsonObject{{"groupId", id.toString()}, {"isAllGroups", allGroups}};
        };
        // By id, in another order; the all-groups entry takes the marked object.
        QJsonArray byId{object(all.id, true), object(b.id, false), object(a.id, false)};
        // The result has one entry per group, holding the index of its object in the array or -1.
        // The array lists all, b, a while the groups are a, b, all, hence 2, 1, 0.
        QCOMPARE(matchGroupObjects(groups, byId), (QList<int>{2, 1, 0}));
        // Ids without braces match too.
        QJsonArray bare{QJsonObject{{"groupId", b.id.toString(QUuid::WithoutBraces)}}};
        // One known id is enough to switch off matching by position. Otherwise the group a would
        // take the object at index 0, which belongs to b.
        QCOMPARE(matchGroupObjects(groups, bare), (QList<int>{-1, 0, -1}));
        // No id known: by position; the all-groups entry only from a marked object.
        QJsonArray unknown{object(QUuid::createUuid(), false), object(QUuid::createUuid(), false),
                           object(QUuid::createUuid(), false)};
        // The third object stands at the position of the all-groups entry but is not marked as
        // such, so that entry gets -1 and keeps what it has.
        QCOMPARE(matchGroupObjects(groups, unknown), (QList<int>{0, 1, -1}));
    }

    void groupFlagsAndSelection()
    {
        ilo::Group group;
        // With ten scenes the valid indexes are 0 to 9, so 4 is taken over and 12 further down
        // becomes -1, no scene.
        group.scenes = QList<ilo::Scene_S>(10);
        restoreGroupFlags(group, QJsonObject{{"selectedSceneIndex", 4}, {"loopEnable", true}});
        QCOMPARE(group.currentScene, 4);
        QVERIFY(group.loopEnable);
        // This object has no "loopEnable", and the flag set by the call before goes back to false.
        // A missing key means off here, not unchanged.
        restoreGroupFlags(group, QJsonObject{{"selectedSceneIndex", 12}});
        QCOMPARE(group.currentScene, -1);
        QVERIFY(!group.loopEnable);
        // An index outside the list falls back to the first group, whether it is too large or
        // negative. With no groups at all there is no first one, and the result is -1.
        QCOMPARE(boundedGroupIndex(5, 3), 0);
        QCOMPARE(boundedGroupIndex(-2, 3), 0);
        QCOMPARE(boundedGroupIndex(2, 3), 2);
        QCOMPARE(boundedGroupIndex(5, 0), -1);
    }

    // ---- scheduling slots ----
    void schedulingRoundTrip()
    {
        ilo::Scheduling_S slot;
        slot.priority = 3;
        slot.name = "Night";
        // QColor takes red, green, blue, alpha, while the stored text puts alpha first: (1, 2, 3,
        // 4) becomes "#04010203". The low alpha of 4 makes a swapped order show up.
        slot.blockColor = QColor(1, 2, 3, 4);
        slot.targetGroupIndex = 1;
        slot.active = true;
        slot.playlistFilePath = "/shows/night.hpn";
        slot.schedule.startDate = QDate(2026, 3, 1);
        slot.schedule.manualEndTime = QTime(23, 30, 0);
        slot.schedule.city = "Berlin";
        slot.schedule.timeZoneId = "Europe/Berlin";
        slot.schedule.activeDays = {true, false, true, false, false, false, true};
        const QJsonObject object = schedulingToJson(slot);
        QCOMPARE(object.value("schedulingBlockColor").toString(), QString("#04010203"));
        QCOMPARE(object.value("schedule").toObject().value("startDate").toString(),
                 QString("2026-03-01"));
        ilo::Scheduling_S back;
        // The last two arguments are the slot's position in the table and the number of groups.
        // With two groups the stored target 1 is valid.
        restoreScheduling(back, object, 0, 2);
        QCOMPARE(back.priority, 3);
        QCOMPARE(back.name, QString("Night"));
        QCOMPARE(back.blockColor, QColor(1, 2, 3, 4));
        QCOMPARE(back.targetGroupIndex, 1);
        QVERIFY(back.active);
        QCOMPARE(back.playlistFilePath, QString("/shows/night.hpn"));
        QCOMPARE(back.schedule.startDate, QDate(2026, 3, 1));
        QCOMPARE(back.schedule.manualEndTime, QTime(23, 30, 0));
        QCOMPARE(back.schedule.timeZoneId, QByteArray("Europe/Berlin"));
        QCOMPARE(back.schedule.activeDays, slot.schedule.activeDays);
        // A zone stored without a city belongs to no place and is not kept.
        QJsonObject noCity = object;
        // QJsonValue::toObject() returns a copy, so the changed schedule has to be inserted into
        // the outer object again.
        QJsonObject schedule = noCity.value("schedule").toObject();
        schedule.insert("city", QString());
        noCity.insert("schedule", schedule);
        // The slot still holds the zone from the restore above, so the zone has to be cleared and
        // not merely skipped.
        restoreScheduling(back, noCity, 0, 2);
        QVERIFY(back.schedule.timeZoneId.isEmpty());
        // A target group the program does not have is none.
        restoreScheduling(back, object, 0, 1);
        // With one group the sole valid index is 0, and the stored 1 turns into -1 instead of
        // pointing past the end of the groups.
        QCOMPARE(back.targetGroupIndex, -1);
    }

    void schedulingSolsticeOutOfRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("restored");
        QTest::newRow("sunrise") << 1 << 1;
        QTest::newRow("manual") << 2 << 2;
        // The known kinds are 0 sunset, 1 sunrise and 2 manual. The value 3 lies just above them
        // and -1 just below, so both ends of the range are covered.
        QTest::newRow("3 is sunset") << 3 << 0;
        QTest::newRow("-1 is sunset") << -1 << 0;
    }

    void schedulingSolsticeOutOfRange()
    {
        // A stored slot reads its schedule as a schedule file does: a kind of time the program
        // does not know becomes sunset, never a value outside the three kinds.
        QFETCH(int, stored);
        QFETCH(int, restored);
        const QJsonObject object{
            {"schedule", QJsonObject{{"startSolstice", stored}, {"endSolstice", stored}}}};
        ilo::Scheduling_S slot;
        restoreScheduling(slot, object, 0, 1);
        QCOMPARE(int(slot.schedule.startSolstice), restored);
        QCOMPARE(int(slot.schedule.endSolstice), restored);
    }

    void schedulingOlderNames()
    {
        // These three names stand for "schedulingBlockColor", the playlist path and the active
        // flag in older documents. They must stay readable, or such a project would lose its
        // colors, files and active slots.
        const QJsonObject older{{"playlistColor", "#ff102030"},
                                {"hpnFilePath", "/a.hpn"},
                                {"playlistActiveState", true}};
        ilo::Scheduling_S slot;
        restoreScheduling(slot, older, 4, 1);
        // A slot without a stored priority gets its position plus one: 4 + 1 = 5.
        QCOMPARE(slot.priority, 5); // no priority at position 4
        QCOMPARE(slot.blockColor, QColor(0x10, 0x20, 0x30));
        QCOMPARE(slot.playlistFilePath, QString("/a.hpn"));
        QVERIFY(slot.active);
        QJsonObject both = older;
        both.insert("schedulingBlockColor", "#ff405060");
        // When both names are present the newer one decides, so 405060 wins over 102030.
        restoreScheduling(slot, both, 0, 1);
        QCOMPARE(slot.blockColor, QColor(0x40, 0x50, 0x60));
    }

    void schedulingCounts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("restored");
        QTest::newRow("200 elements fill 150") << "schedulings" << 200 << 150;
        QTest::newRow("10 elements fill 10") << "schedulings" << 10 << 10;
        QTest::newRow("older key") << "playlists" << 3 << 3;
    }
    void schedulingCounts()
    {
        QFETCH(QString, key);
        QFETCH(int, elements);
        QFETCH(int, restored);
        std::array<ilo::Scheduling_S, ilo::kSchedulingSlotCount> table;
        // The marker name shows afterwards which slots were written and which were left alone.
        for (ilo::Scheduling_S &slot : table)
            slot.name = "untouched";
        QJsonArray array;
        for (int i = 0; i < elements; ++i)
            array.append(QJsonObject{{"name", QString("slot %1").arg(i)}});
        // The result is the number of slots filled. It is cut at the size of the table, so 200
        // elements give 150 and the other 50 are dropped.
        QCOMPARE(restoreSchedulings(table, QJsonObject{{key, array}}, 1), restored);
        QCOMPARE(table[size_t(restored - 1)].name, QString("slot %1").arg(restored - 1));
        // When the table is full there is no slot after the last restored one, and reading it
        // would go past the end of the array.
        if (restored < ilo::kSchedulingSlotCount)
            QCOMPARE(table[size_t(restored)].name, QString("untouched"));
        // A document with neither key gives -1, which a caller can tell from a count of slots.
        // Writing puts out the whole table, including slots nobody filled.
        QCOMPARE(restoreSchedulings(table, QJsonObject(), 1), -1);
        QCOMPARE(schedulingsToJson(table).size(), ilo::kSchedulingSlotCount);
    }

    // ---- output settings ----
    void outputBounds_data()
    {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("resolution");
        // The limits passed below are 1 to 40 for the rate and five channel modes. So 0 rises to
        // 1, 100 drops to 40, and mode 9 becomes 4, the last index of five.
        QTest::newRow("fps 0") << QJsonObject{{"targetFPS", 0}} << 1 << 2 << 0;
        QTest::newRow("fps 100") << QJsonObject{{"targetFPS", 100}} << 40 << 2 << 0;
        QTest::newRow("mode 9") << QJsonObject{{"artnetChannelMode", 9}} << 25 << 4 << 0;
        // A value of the wrong type is skipped by itself. The resolution beside it is still read.
        QTest::newRow("fps as text keeps the current")
            << QJsonObject{{"targetFPS", "x"}, {"resolution", 3}} << 25 << 2 << 3;
    }
    void outputBounds()
    {
        QFETCH(QJsonObject, document);
        QFETCH(int, fps);
        QFETCH(int, mode);
        QFETCH(int, resolution);
        OutputSettings current;
        current.targetFps = 25;
        current.channelMode = 2;
        const OutputSettings out = readOutputSettings(document, 1, 40, 5, current);
        // Rate and mode are optional in the result. The fallbacks equal the current settings, so
        // the row holds whether the reader leaves a field unset or fills in the current value.
        QCOMPARE(out.targetFps.value_or(25), fps);
        QCOMPARE(out.channelMode.value_or(2), mode);
        QCOMPARE(out.resolution, resolution);
        // The older name counts while the newer one is missing. Once "playFromScheduling" is there
        // it decides, even when it says false.
        QCOMPARE(readPlayFromScheduling(QJsonObject{{"playFromPlaylist", true}}), true);
        QCOMPARE(readPlayFromScheduling(
                     QJsonObject{{"playFromPlaylist", true}, {"playFromScheduling", false}}),
                 false);
    }

    // ---- preset file names ----
    void baseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        // A run of characters that are not kept turns into one underscore: " / " and ": " each
        // give a single "_".
        QTest::newRow("separators") << "Red / Blue: Wave" << "Red_Blue_Wave";
        // Letters of every script stay.
        QTest::newRow("non-ASCII") << QString::fromUtf8("\xc3\x9c" "ber") << QString::fromUtf8("\xc3\x9c" "ber");
        QTest::newRow("Turkish") << QStringLiteral("Çiçek") << QStringLiteral("Çiçek");
        QTest::newRow("decomposed letters keep their marks")
            << QStringLiteral("C\u0327ic\u0327ek") << QStringLiteral("C\u0327ic\u0327ek");
        // The emoji and the spaces on both sides form one run, so the result has one underscore
        // and not three.
        QTest::newRow("an emoji between words") << QStringLiteral("Sky 🎆 Fire") << "Sky_Fire";
        QTest::newRow("dots and hyphens stay") << "a.b-c" << "a.b-c";
        // The slashes become underscores while the dots stay, so the name is a single file name
        // without any folder step in it.
        QTest::newRow("climbing") << "../../etc" << ".._.._etc";
    }
    void baseNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        const auto preset = makePreset(36, QUuid::createUuid(), name, false);
        QCOMPARE(sanitizedAnimationBaseName(*preset), base);
    }

    void fileNameChoice()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // A Rain.hanim of nobody in the folder is not overwritten.
        writeFile(QDir(folder).filePath("Rain.hanim"),
                  QJsonDocument(QJsonObject{{"presetId", QUuid::createUuid().toString()}}).toJson());
        QUuid fireId("{00000000-0000-0000-0000-000000000001}");
        QUuid fireLowerId("{00000000-0000-0000-0000-000000000002}");
        const auto fire = makePreset(36, fireId, "Fire", false);
        const auto fireLower = makePreset(36, fireLowerId, "fire", false);
        const auto rain = makePreset(36, QUuid::createUuid(), "Rain", false);
        const auto unnamed = makePreset(36, QUuid::createUuid(), QString(), false);
        // The set collects the names given out in one save and is passed from call to call. The
        // order matters: "Fire" comes first and keeps its plain name, so "fire" gets "_2", as the
        // two would be one file where names ignore case.
        QSet<QString> handedOut;
        const QHash<QString, QUuid> claims;
        QCOMPARE(projectAnimationFileName(*fire, folder, handedOut, claims), QString("Fire.hanim"));
        QCOMPARE(projectAnimationFileName(*fireLower, folder, handedOut, claims),
                 QString("fire_2.hanim"));
        // Nothing in the set blocks this name. It is the file on disk that does, because it holds
        // the id of another preset.
        QCOMPARE(projectAnimationFileName(*rain, folder, handedOut, claims),
                 QString("Rain_2.hanim"));
        // Without a name there is nothing to build a file name from, so the id takes its place,
        // without braces.
        QCOMPARE(projectAnimationFileName(*unnamed, folder, handedOut, claims),
                 unnamed->id.toString(QUuid::WithoutBraces) + ".hanim");
        // A preset keeps the file it claims in the folder.
        fire->filePath = QDir(folder).filePath("Special.hanim");
        // Claims are collected from the library, so it needs a preset with the same id and the
        // same path as the one that is asked about.
        ilo::PresetLibrary library;
        library.emplace(fireId, makePreset(36, fireId, "Fire", false));
        library[fireId]->filePath = fire->filePath;
        QSet<QString> second;
        // "Fire.hanim" would be free in the new set, yet the claimed name wins. "Special.hanim"
        // was not created on disk, so the claim rests on the preset's path alone.
        QCOMPARE(projectAnimationFileName(*fire, folder, second,
                                          animationFileClaims(library, folder)),
                 QString("Special.hanim"));
        QVERIFY(isSameDirectory(folder + "/./", folder));
        QCOMPARE(presetIdInFile(QDir(folder).filePath("missing.hanim")), QUuid());
    }

    // A file already in the folder under another spelling of a candidate's name (case, the
    // composition of an accent) is that candidate's file wherever names ignore those: another
    // preset's is never written over, the preset's own is taken in its spelling.
    void fileNameChoiceAcrossSpellings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lying");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("another's, upper case") << "Fire" << "FIRE.hanim" << false << "Fire_2.hanim";
        QTest::newRow("another's, decomposed") << QStringLiteral("Caf\u00e9")
                                               << QStringLiteral("Cafe\u0301.hanim") << false
                                               << QStringLiteral("Caf\u00e9_2.hanim");
        // The two forms of the Greek small sigma are different characters that become the same
        // letter when case is ignored. Comparing lower-case texts alone would miss this pair.
        QTest::newRow("another's, final sigma") << QStringLiteral("Φωσ")
                                                << QStringLiteral("Φως.hanim") << false
                                                << QStringLiteral("Φωσ_2.hanim");
        QTest::newRow("its own, upper case") << "Fire" << "FIRE.hanim" << true << "FIRE.hanim";
        QTest::newRow("its own, decomposed") << QStringLiteral("Caf\u00e9")
                                             << QStringLiteral("Cafe\u0301.hanim") << true
                                             << QStringLiteral("Cafe\u0301.hanim");
    }
    void fileNameChoiceAcrossSpellings()
    {
        QFETCH(QString, name);
        QFETCH(QString, lying);
        QFETCH(bool, own);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const auto preset = makePreset(36, QUuid::createUuid(), name, false);
        // Ownership is decided by the id inside the file that lies in the folder. No claims are
        // passed below, so this is the single hint that the file is the preset's own.
        const QUuid holder = own ? preset->id : QUuid::createUuid();
        writeFile(QDir(folder).filePath(lying),
                  QJsonDocument(QJsonObject{{"presetId", holder.toString()}}).toJson());
        QSet<QString> handedOut;
        QCOMPARE(projectAnimationFileName(*preset, folder, handedOut, {}), chosen);
        // Choosing a name must not create, rename or remove a file; the one written above is still
        // alone.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }

    // ---- project file ----
    void projectFileKeys()
    {
        QTemporaryDir dir;
        // The name holds a dot of its own. Just the last suffix may be cut off, giving
        // "Stage.East" and not "Stage".
        const QString path = QDir(dir.path()).filePath("Stage.East.hproj");
        const QUuid id = QUuid::createUuid();
        const QJsonObject document = projectDocument(
            path, {{id, 7, "Animations/a.hanim"}}, {"/v.mp4"}, "Stage.East.hpatch",
            QJsonObject{{"selectedGroupIndex", 0}});
        QVERIFY(writeProjectFile(path, document));
        const ProjectFileRead read = readProjectFile(path);
        QVERIFY(read.opened);
        QVERIFY(read.parseError.isEmpty());
        QCOMPARE(read.object.value("projectName").toString(), QString("Stage.East"));
        QCOMPARE(read.object.value("fileFormatVersion").toString(), QString("1.0"));
        // This key was not passed in, so projectDocument adds it by itself, like the format
        // version and the project name.
        QCOMPARE(read.object.value("animationFolderScan").toBool(), true);
        const QJsonObject entry = read.object.value("animationIndex").toArray().at(0).toObject();
        QCOMPARE(entry.value("id").toString(), id.toString(QUuid::WithoutBraces));
        QCOMPARE(entry.value("type").toInt(), 7);
        QCOMPARE(read.object.value("patch").toString(), QString("Stage.East.hpatch"));
        QCOMPARE(projectNameOfFile(path), QString("Stage.East"));

        writeFile(path, "{ not json");
        // A file that opens but does not parse and a file that is not there are told apart: the
        // first has opened set and an error text, the second has opened false.
        const ProjectFileRead broken = readProjectFile(path);
        QVERIFY(broken.opened);
        QVERIFY(!broken.parseError.isEmpty());
        QVERIFY(!readProjectFile(QDir(dir.path()).filePath("none.hproj")).opened);
    }

    // ---- recent projects ----
    void recentReplacedInPlace()
    {
        QJsonArray list;
        const QDateTime t0(QDate(2026, 1, 1), QTime(10, 0));
        recordRecentProject(list, "A", "/p", t0);
        recordRecentProject(list, "B", "/p", t0.addSecs(60));
        // The entry keeps its place at index 0 and gets the new time: 10:00 plus 120 seconds is
        // 10:02. It is neither added again nor moved to the end.
        recordRecentProject(list, "A", "/p", t0.addSecs(120));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toObject().value("fileName").toString(), QString("A"));
        QCOMPARE(list.at(0).toObject().value("lastBuildTime").toString(),
                 QString("01.01.2026 10:02"));
        // Identity is name and folder, case included.
        recordRecentProject(list, "a", "/p", t0);
        recordRecentProject(list, "A", "/P", t0);
        // The entries are now A and B in "/p", "a" in "/p", and A in "/P". A difference in case,
        // in the name or in the folder, makes another project.
        QCOMPARE(list.size(), 4);
    }

    void recentAtMostThousand()
    {
        QJsonArray list;
        const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
        // The list is filled exactly to the limit, so the next new entry must push one out. The
        // times rise by a minute per entry, which leaves no doubt about which one is oldest.
        for (int i = 0; i < kRecentProjectsLimit; ++i)
            list.append(QJsonObject{{"fileName", QString::number(i)},
                                    {"location", "/x"},
                                    {"lastBuildTime",
                                     base.addSecs(60 * (i + 10)).toString("dd.MM.yyyy hh:mm")}});
        // Entry 500 is the oldest.
        list.replace(500, QJsonObject{{"fileName", "old"}, {"location", "/x"},
                                      {"lastBuildTime", "01.01.2025 00:00"}});
        recordRecentProject(list, "new", "/x", base.addDays(30));
        QCOMPARE(list.size(), kRecentProjectsLimit);
        // The oldest entry sits in the middle, so dropping the first or the last element instead
        // would leave it here and fail.
        for (const QJsonValue &value : list)
            QVERIFY(value.toObject().value("fileName").toString() != "old");
        QCOMPARE(list.last().toObject().value("fileName").toString(), QString("new"));
        // A time that does not parse counts as oldest.
        list.replace(7, QJsonObject{{"fileName", "broken"}, {"lastBuildTime", "soon"}});
        recordRecentProject(list, "newer", "/x", base.addDays(31));
        QCOMPARE(list.size(), kRecentProjectsLimit);
        // The entry with the unreadable time was removed, and the one behind it has moved up to
        // index 7.
        QVERIFY(list.at(7).toObject().value("fileName").toString() != "broken");
    }

    // A list already over the limit (written before the list was trimmed) is brought back to it
    // on the next save, the oldest going first.
    void recentTrimmedToTheLimit()
    {
        QJsonArray list;
        const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
        // One entry over the limit plus the new one makes two too many, so a single save has to
        // remove both of the old ones put in below.
        for (int i = 0; i < kRecentProjectsLimit + 1; ++i)
            list.append(QJsonObject{{"fileName", QString::number(i)},
                                    {"location", "/x"},
                                    {"lastBuildTime",
                                     base.addSecs(60 * (i + 10)).toString("dd.MM.yyyy hh:mm")}});
        list.replace(300, QJsonObject{{"fileName", "older"}, {"location", "/x"},
                                      {"lastBuildTime", "01.01.2025 00:01"}});
        list.replace(700, QJsonObject{{"fileName", "oldest"}, {"location", "/x"},
                                      {"lastBuildTime", "01.01.2025 00:00"}});
        recordRecentProject(list, "new", "/x", base.addDays(30));
        QCOMPARE(list.size(), kRecentProjectsLimit);
        for (const QJsonValue &value : list) {
            const QString name = value.toObject().value("fileName").toString();
            QVERIFY(name != "older" && name != "oldest");
        }
        // With index 300 gone, the entry after it moves up one place. The rest of the list keeps
        // its order and is not sorted by time.
        QCOMPARE(list.at(300).toObject().value("fileName").toString(), QString("301"));
        QCOMPARE(list.last().toObject().value("fileName").toString(), QString("new"));
    }

    void recentFile()
    {
        QTemporaryDir dir;
        // The folder does not exist yet, so the update has to create it before it can write. The
        // doubled slashes must not matter.
        const QString path = dir.path() + "//IloV2//recent.json";
        const QDateTime when(QDate(2026, 5, 6), QTime(7, 8));
        QVERIFY(updateRecentProjectsFile(path, "Show", "/shows/Show", when));
        QVERIFY(updateRecentProjectsFile(path, "Show", "/shows/Show", when));
        QJsonArray list = QJsonDocument::fromJson(readFile(path)).array();
        QCOMPARE(list.size(), 1);
        // Content that is no array is replaced by the current entry.
        writeFile(path, "{\"x\": 1}");
        // The file holds valid JSON, but an object. The update still succeeds and starts a new
        // list, so an unusable file does not stop later projects from being recorded.
        QVERIFY(updateRecentProjectsFile(path, "Other", "/o", when));
        list = QJsonDocument::fromJson(readFile(path)).array();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).toObject().value("location").toString(), QString("/o"));
    }
};

// This runs the slots with a QCoreApplication and no graphical one, so a test added here must not
// create widgets or pixmaps.
QTEST_GUILESS_MAIN(TestProjectState)
#include "test_projectstate.moc"
