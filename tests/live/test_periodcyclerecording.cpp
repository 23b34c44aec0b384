/*
 * Checks how a recording that runs through the animation periods of a group's scenes is planned,
 * started and counted when cut short. Small helpers put preset periods and a group of scenes into
 * a fresh Core; ilo::requestPeriodCycleRecording turns them into a frame target and a number of
 * scene shifts, which it returns as a plan and also stores in the Core. ilo::wholeCyclesRecorded
 * then takes that plan together with the shifts still left and the frames recorded. Frame rate,
 * groups and selection have to be set before the request, because the plan is worked out from them
 * at that moment.
 */
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "live/periodcyclerecording.h"

#include <QTest>

namespace {

// Presets of the root library with the given periods (table frames), one per entry.
QList<QUuid> presetsWithPeriods(Core &core, const QList<int> &periods)
{
    // Four names, so a caller can pass at most four periods; each entry gets a preset of its own,
    // which keeps the periods from overwriting one another.
    static const char *const names[] = {"Bubbles", "Bouncing Balls", "Circle", "Color Wipe"};
    QList<QUuid> ids;
    for (int i = 0; i < periods.size(); ++i) {
        const QUuid id = ilo::rootPresetId(QString::fromLatin1(names[i]));
        // Periods count table frames at 60 to the second: 60 stands for 1 s and 180 for 3 s in the
        // targets expected below.
        core.periodsById.insert(id, periods.at(i));
        ids.append(id);
    }
    return ids;
}

// A scene that counts as animated: a preset selected on its right side, with an instance stored
// under the same id. A default Scene_S serves as the empty one.
ilo::Scene_S animated(const QUuid &id)
{
    ilo::Scene_S scene;
    scene.right.selectedPreset = id;
    scene.right.instances.insert(id, ilo::AnimationInstanceData());
    return scene;
}

// scenes: one entry per scene, -1 empty, otherwise an index into ids.
ilo::Group groupOf(const QList<QUuid> &ids, const QList<int> &scenes)
{
    ilo::Group group;
    for (int s : scenes)
        group.scenes.append(s < 0 ? ilo::Scene_S() : animated(ids.at(s)));
    group.currentScene = 0;
    return group;
}

} // namespace

class TestPeriodCycleRecording : public QObject
{
    Q_OBJECT
private slots:
    void sceneOrder_data()
    {
        QTest::addColumn<QList<int>>("scenes");
        QTest::addColumn<bool>("waitOnEmpty");
        // Prefix and cycle hold positions in the scene list, not indices into the presets.
        QTest::addColumn<QList<int>>("prefix");
        QTest::addColumn<QList<int>>("cycle");
        QTest::newRow("all animated") << QList<int>{0, 1, 2} << false << QList<int>{}
                                      << QList<int>{0, 1, 2};
        // The second animated scene sits at position 2, so the cycle is 0, 2 although it uses
        // preset 1.
        QTest::newRow("empty screens skipped")
            << QList<int>{0, -1, 1, -1} << false << QList<int>{} << QList<int>{0, 2};
        // Recording starts at scene 0 even though it is empty, so it is played once as prefix and
        // left out of the repeated part.
        QTest::newRow("empty first scene is a lead-in")
            << QList<int>{-1, 0, 1} << false << QList<int>{0} << QList<int>{1, 2};
        QTest::newRow("empty screens waited on")
            << QList<int>{0, -1, 1} << true << QList<int>{} << QList<int>{0, 1, 2};
        QTest::newRow("one scene") << QList<int>{0} << false << QList<int>{} << QList<int>{0};
        // With no animated scene to cycle through, the order falls back to the first scene alone;
        // only a group without scenes gives an empty cycle.
        QTest::newRow("nothing animated") << QList<int>{-1, -1} << false << QList<int>{}
                                          << QList<int>{0};
        QTest::newRow("no scenes") << QList<int>{} << false << QList<int>{} << QList<int>{};
    }
    void sceneOrder()
    {
        QFETCH(QList<int>, scenes);
        QFETCH(bool, waitOnEmpty);
        QFETCH(QList<int>, prefix);
        QFETCH(QList<int>, cycle);
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const ilo::Group group = groupOf(presetsWithPeriods(core, {60, 120}), scenes);
        const ilo::SceneCycle order = ilo::recordCycleSceneOrder(group, waitOnEmpty);
        QCOMPARE(order.prefix, prefix);
        QCOMPARE(order.cycle, cycle);
    }

    void cycleOfThreeScenes()
    {
        // Scenes 0 -> 1 -> 2 -> 0 with periods of 1, 2 and 3 s: two cycles take
        // 2 x (1 + 2 + 3 + 3 x 2) s = 24 s, 720 frames at 30 fps; shifts 0 + 3 x 3.
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = 30;
        const QList<QUuid> ids = presetsWithPeriods(core, {60, 120, 180});
        core.groups = {groupOf(ids, {0, 1, 2})};
        core.selectedGroupIndex = 0;
        int started = 0;
        const ilo::PeriodCycleRecording result =
            ilo::requestPeriodCycleRecording(core, 2, [&] {
                ++started;
                QVERIFY(core.periodCycleRecording.load()); // flag stands before shifting starts
            });
        QCOMPARE(started, 1);
        QVERIFY(result.startShifting);
        QCOMPARE(result.targetFrames, qint64(720));
        // The shifts cover one cycle more than the frame target does: 3 per cycle x (2 + 1) = 9.
        QCOMPARE(result.shifts, 9);
        QVERIFY(core.periodCycleRecording.load());
        QCOMPARE(core.recordTargetFrames.load(), qint64(720));
        QCOMPARE(core.periodCycleShifts.load(), 9);
    }

    void leadInAndUnknownPeriods()
    {
        // Scene 0 is empty (lead-in with the default 10 s plus one fade), scenes 1 and 2 cycle;
        // scene 2's preset has no period of its own and counts 600 table frames.
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = 10;
        const QList<QUuid> ids = presetsWithPeriods(core, {60, 0});
        // Removes the entry altogether, so that the lookup finds no period at all for scene 2.
        core.periodsById.remove(ids.at(1));
        core.groups = {groupOf(ids, {-1, 0, 1})};
        core.selectedGroupIndex = 0;
        // Zero cycles are planned as one, which the single cycle in the target below shows.
        const ilo::PeriodCycleRecording result = ilo::requestPeriodCycleRecording(core, 0);
        // lead-in 10 + 2 s; one cycle 1 + 10 + 2 x 2 s: 27 s at 10 fps.
        QVERIFY(result.startShifting);
        QCOMPARE(result.targetFrames, qint64(270));
        // One shift leaves the lead-in; then come two per cycle, for the one cycle and a spare
        // one.
        QCOMPARE(result.shifts, 1 + 2 * 2);
    }

    void singleSceneHasNoShifts()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = 30;
        core.groups = {groupOf(presetsWithPeriods(core, {120}), {0})};
        core.selectedGroupIndex = 0;
        const ilo::PeriodCycleRecording result = ilo::requestPeriodCycleRecording(core, 3);
        QCOMPARE(result.targetFrames, qint64(180)); // 3 x 2 s, no fades
        QCOMPARE(result.shifts, 0);
        QCOMPARE(core.periodCycleShifts.load(), 0);
    }

    // The whole cycles a recording holds when it is cut short: with shifts, the cycles whose
    // shift back to the first scene of the cycle was made (a lead-in scene first); with one
    // scene, the cycles its frames cover; never more than were asked for.
    void wholeCyclesHeld_data()
    {
        QTest::addColumn<QList<int>>("periods"); // table frames per preset
        QTest::addColumn<QList<int>>("scenes");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("shiftsLeft");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("held");
        const QList<int> three{60, 120, 180};
        // Two cycles of three scenes plan 9 shifts, so the shifts made are 9 minus shiftsLeft: 7
        // left means 2 made and no full round, 6 left means 3 made and one round, 0 left means
        // three rounds, capped at the 2 asked for.
        QTest::newRow("three scenes, at the start") << three << QList<int>{0, 1, 2} << 2 << 9 << qint64(5) << 0;
        QTest::newRow("three scenes, two shifts made") << three << QList<int>{0, 1, 2} << 2 << 7 << qint64(300) << 0;
        QTest::newRow("three scenes, back at the first") << three << QList<int>{0, 1, 2} << 2 << 6 << qint64(360) << 1;
        QTest::newRow("three scenes, two cycles") << three << QList<int>{0, 1, 2} << 2 << 3 << qint64(720) << 2;
        QTest::newRow("three scenes, every shift") << three << QList<int>{0, 1, 2} << 2 << 0 << qint64(900) << 2;
        // This plan has 1 + 2 x 2 = 5 shifts. With 4 left only the lead-in's shift was made; with
        // 2 left, 3 were made, and the two after the lead-in complete a cycle. The 200 frames are
        // well short of the planned 540, so the shifts decide here and not the frames.
        QTest::newRow("lead-in only") << QList<int>{60, 60} << QList<int>{-1, 0, 1} << 1 << 4 << qint64(130) << 0;
        QTest::newRow("lead-in and a cycle") << QList<int>{60, 60} << QList<int>{-1, 0, 1} << 1 << 2 << qint64(200) << 1;
        // 120 table frames are 2 s, or 60 frames at 30 fps: 59 frames hold no cycle, 179 hold two,
        // and 500 would hold eight but are capped at 3.
        QTest::newRow("one scene, short of a cycle") << QList<int>{120} << QList<int>{0} << 3 << 0 << qint64(59) << 0;
        QTest::newRow("one scene, one cycle") << QList<int>{120} << QList<int>{0} << 3 << 0 << qint64(60) << 1;
        QTest::newRow("one scene, two cycles") << QList<int>{120} << QList<int>{0} << 3 << 0 << qint64(179) << 2;
        QTest::newRow("one scene, past the target") << QList<int>{120} << QList<int>{0} << 3 << 0 << qint64(500) << 3;
    }
    void wholeCyclesHeld()
    {
        QFETCH(QList<int>, periods);
        QFETCH(QList<int>, scenes);
        QFETCH(int, cycles);
        QFETCH(int, shiftsLeft);
        QFETCH(qint64, frames);
        QFETCH(int, held);
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = 30;
        core.groups = {groupOf(presetsWithPeriods(core, periods), scenes)};
        core.selectedGroupIndex = 0;
        const ilo::PeriodCycleRecording plan = ilo::requestPeriodCycleRecording(core, cycles);
        QCOMPARE(plan.cycles, cycles);
        QCOMPARE(ilo::wholeCyclesRecorded(plan, shiftsLeft, frames), held);
    }

    void fallsBackToAFixedTarget_data()
    {
        QTest::addColumn<int>("realGroups");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("animated");
        QTest::addColumn<bool>("warns");
        // Index 0 is the all-groups entry that the test puts in front of the real groups, so here
        // it stands for two of them.
        QTest::newRow("two real groups") << 2 << 0 << true << true;
        // The list holds two entries, the all-groups one and one real group, so index 4 lies
        // outside it.
        QTest::newRow("invalid selection") << 1 << 4 << true << false;
        QTest::newRow("nothing animated") << 1 << 0 << false << false;
    }
    void fallsBackToAFixedTarget()
    {
        QFETCH(int, realGroups);
        QFETCH(int, selected);
        QFETCH(bool, animated);
        QFETCH(bool, warns);
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = 33;
        const QList<QUuid> ids = presetsWithPeriods(core, {60});
        ilo::Group all;
        all.isAllGroups = true;
        core.groups = {all};
        for (int i = 0; i < realGroups; ++i)
            core.groups.append(groupOf(ids, {animated ? 0 : -1}));
        core.selectedGroupIndex = selected;
        // Stale values from an earlier recording; the fallback has to reset both, or the checks at
        // the end fail.
        core.periodCycleRecording = true; // left over
        core.periodCycleShifts = 7;
        // Has to be registered before the request; the test also fails if the announced warning
        // does not come.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg,
                                 "[RECORD] Period cycle recording is not available with several groups; "
                                 "going on with a fixed frame target.");
        bool started = false;
        const ilo::PeriodCycleRecording result =
            ilo::requestPeriodCycleRecording(core, 2, [&] { started = true; });
        // The callback belongs to the shifting path only, so a fixed target must leave it
        // uncalled.
        QVERIFY(!started);
        QVERIFY(!result.startShifting);
        QCOMPARE(result.targetFrames, qint64(660)); // 2 x 10 s at 33 fps
        QCOMPARE(core.recordTargetFrames.load(), qint64(660));
        QVERIFY(!core.periodCycleRecording.load());
        QCOMPARE(core.periodCycleShifts.load(), 0);
    }
};

// Runs with a QCoreApplication only, so tests added here cannot use widgets or pixmaps.
QTEST_GUILESS_MAIN(TestPeriodCycleRecording)
#include "test_periodcyclerecording.moc"
