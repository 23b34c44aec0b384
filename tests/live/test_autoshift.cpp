/*
 * Checks the pure functions that pick the next scene, the wait before it, the transition and the
 * fade steps, without any timer or window. The helpers build scenes and groups from small
 * integers, so a table row such as 1, 0, 1, 0 stands for a whole group, and the answers are scene
 * indexes with -1 for no target. Step functions hold no state here: the tests feed each returned
 * value and direction into the next call. Several tests add an entry with isAllGroups set, to
 * check that functions working on the real groups leave it out.
 */
#include "core/core.h"
#include "live/autoshift.h"
#include "live/scenedisplaycontrols.h"

#include <QTest>

namespace {

// A scene played by preset `marker` on its left side; marker 0 leaves the scene empty.
ilo::Scene_S sceneWith(int marker)
{
    // The marker becomes the first field of the id, and the same id goes into both the selection
    // and the instances. A marker above 0 makes the id non-null, which is what markerOf relies on
    // to read it back.
    ilo::Scene_S scene;
    if (marker > 0) {
        const QUuid id(quint32(marker), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        scene.left.selectedPreset = id;
        scene.left.instances.insert(id, ilo::AnimationInstanceData());
    }
    return scene;
}

// One entry per scene: 0 empty, otherwise the scene's preset marker.
ilo::Group groupOf(const QList<int> &scenes, int current)
{
    // The current index is stored as given, without clamping, so that rows can pass -1 or an index
    // past the end.
    ilo::Group group;
    for (int marker : scenes)
        group.scenes.append(sceneWith(marker));
    group.currentScene = current;
    return group;
}

// Inverse of sceneWith: a null selection reads as 0, otherwise the marker comes back out of data1.
int markerOf(const ilo::Scene_S &scene)
{
    return scene.left.selectedPreset.isNull() ? 0 : int(scene.left.selectedPreset.data1);
}

} // namespace

// QTest runs each test slot once per row of the slot with the same name plus _data, and fetches
// the columns by their names. A renamed column must therefore be renamed in the matching QFETCH
// too.
class TestAutoShift : public QObject
{
    Q_OBJECT
private slots:
    void nextScene_data()
    {
        QTest::addColumn<QList<int>>("scenes");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("waitOnEmpty");
        QTest::addColumn<int>("expected");
        // Scene 1 has no preset and waiting on empty scenes is off, so the search passes it and
        // stops at 2.
        QTest::newRow("empty skipped 0 -> 2") << QList<int>{1, 0, 1, 0} << 0 << false << 2;
        QTest::newRow("empty skipped 2 -> 0") << QList<int>{1, 0, 1, 0} << 2 << false << 0;
        QTest::newRow("empty waited on 0 -> 1") << QList<int>{1, 0, 1, 0} << 0 << true << 1;
        QTest::newRow("empty waited on wraps") << QList<int>{1, 0, 1, 0} << 3 << true << 0;
        // The search goes all the way round: from 1 it passes 2 and 0, both empty, and comes back
        // to 1. The current scene is thus a valid answer, while -1 is kept for groups with nothing
        // to show.
        QTest::newRow("only the current one") << QList<int>{0, 1, 0} << 1 << false << 1;
        QTest::newRow("nothing animated") << QList<int>{0, 0, 0} << 1 << false << -1;
        QTest::newRow("no scenes") << QList<int>{} << 0 << true << -1;
        QTest::newRow("negative counts as 0") << QList<int>{1, 1, 1} << -1 << false << 1;
        // Index 7 does not exist in three scenes, so the search starts from 0, passes empty scene
        // 1 and ends at 2.
        QTest::newRow("beyond the end counts as 0") << QList<int>{1, 0, 1} << 7 << false << 2;
        QTest::newRow("one scene") << QList<int>{1} << 0 << true << 0;
    }
    void nextScene()
    {
        QFETCH(QList<int>, scenes);
        QFETCH(int, current);
        QFETCH(bool, waitOnEmpty);
        QFETCH(int, expected);
        QCOMPARE(ilo::nextAutoShiftScene(groupOf(scenes, current), waitOnEmpty), expected);
    }

    void nextSharedScene_data()
    {
        QTest::addColumn<QList<QList<int>>>("groups"); // per group its scenes
        QTest::addColumn<QList<int>>("currents");
        QTest::addColumn<bool>("allGroupsLast");       // an All Groups entry with scenes follows
        QTest::addColumn<bool>("waitOnEmpty");
        QTest::addColumn<int>("expected");
        // Scene 1 is empty in both groups. Scene 2 is empty in the first group but animated in the
        // second, and one animated group is enough.
        QTest::newRow("any group animated there")
            << QList<QList<int>>{{1, 0, 0, 0}, {1, 0, 1}} << QList<int>{0, 0} << false << false << 2;
        // The larger group has five scenes, so index 4 is its last one and the next index wraps to
        // 0.
        QTest::newRow("counts over the largest group")
            << QList<QList<int>>{{1, 0, 0, 0, 1}, {1, 0, 0}} << QList<int>{4, 4} << false << false << 0;
        // The groups disagree, 0 against 2. The later group in the list wins, so the step goes
        // from 2 to 3.
        QTest::newRow("base is the last group with a scene")
            << QList<QList<int>>{{1, 1, 1, 1}, {1, 1, 1, 1}} << QList<int>{0, 2} << false << false << 3;
        // The second group has no current scene, so the base stays at the 1 of the first group and
        // the result is 2.
        QTest::newRow("negative current ignored")
            << QList<QList<int>>{{1, 1, 1}, {1, 1, 1}} << QList<int>{1, -1} << false << false << 2;
        QTest::newRow("no current anywhere starts at 0")
            << QList<QList<int>>{{1, 1, 1}} << QList<int>{-1} << false << false << 1;
        QTest::newRow("empty screens waited on")
            << QList<QList<int>>{{1, 0, 0}, {0, 0, 0}} << QList<int>{0, 0} << false << true << 1;
        QTest::newRow("nothing animated")
            << QList<QList<int>>{{0, 0}, {0, 0}} << QList<int>{0, 0} << false << false << -1;
        QTest::newRow("no scenes") << QList<QList<int>>{{}, {}} << QList<int>{-1, -1} << false
                                   << true << -1;
        QTest::newRow("All Groups entry is not counted")
            << QList<QList<int>>{{1, 0, 1}} << QList<int>{0} << true << false << 2;
    }
    void nextSharedScene()
    {
        QFETCH(QList<QList<int>>, groups);
        QFETCH(QList<int>, currents);
        QFETCH(bool, allGroupsLast);
        QFETCH(bool, waitOnEmpty);
        QFETCH(int, expected);
        QList<ilo::Group> list;
        for (int i = 0; i < groups.size(); ++i)
            list.append(groupOf(groups.at(i), currents.at(i)));
        if (allGroupsLast) {
            // Eight animated scenes with the current one at 6 would pull the result to 7 if this
            // entry were counted. The row expects 2, which follows from the real group alone.
            ilo::Group all = groupOf({1, 1, 1, 1, 1, 1, 1, 1}, 6);
            all.isAllGroups = true;
            list.append(all);
        }
        QCOMPARE(ilo::nextSharedAutoShiftScene(list, waitOnEmpty), expected);
    }

    void paddingCopiesOwnScenesInOrder()
    {
        // Every scene has its own marker, so a scene copied from another group or in the wrong
        // order shows up in the comparison below. The longest real group has five scenes, which
        // sets the length for the others.
        QList<ilo::Group> groups{groupOf({1, 2, 3}, 1), groupOf({4, 5, 6, 7, 8}, 3), groupOf({}, -1)};
        ilo::Group all = groupOf({9}, 0);
        all.isAllGroups = true;
        groups.append(all);
        // True reports that scenes were added. The first group grows from three to five by
        // repeating its own scenes from the start: 1, 2, 3, then 1, 2.
        QVERIFY(ilo::padRealGroupsToSameSceneCount(groups));
        QList<int> first;
        for (const ilo::Scene_S &s : groups.at(0).scenes)
            first.append(markerOf(s));
        QCOMPARE(first, (QList<int>{1, 2, 3, 1, 2}));
        QCOMPARE(groups.at(1).scenes.size(), 5);
        QCOMPARE(groups.at(2).scenes.size(), 0); // a group without scenes stays empty
        QCOMPARE(groups.at(3).scenes.size(), 1); // the All Groups entry is left alone
        QCOMPARE(ilo::realGroupCount(groups), 3);
        // A second call finds equal lengths and reports no change. The group without scenes must
        // not count as too short, or this would stay true.
        QVERIFY(!ilo::padRealGroupsToSameSceneCount(groups));
    }

    void waitMs_data()
    {
        QTest::addColumn<bool>("inPeriods");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("periodFrames");
        QTest::addColumn<double>("frameIntervalMs");
        QTest::addColumn<bool>("cycle");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 s") << false << 10 << 1 << 600 << 1000.0 / 33 << false << 10000;
        QTest::newRow("1 s") << false << 1 << 9 << 600 << 1000.0 / 33 << false << 1000;
        QTest::newRow("0 s is at least 1 ms") << false << 0 << 1 << 600 << 30.0 << false << 1;
        // 2 x 600 frames x 1000/33 ms is 36363.6 ms. The expected 36364 requires rounding to the
        // nearest millisecond, since cutting off would give 36363.
        QTest::newRow("2 periods of 600 at 33 fps")
            << true << 10 << 2 << 600 << 1000.0 / 33 << false << 36364;
        // A period of 0 frames is replaced by 600, so one period lasts 600 x 1000/33 = 18181.8 ms,
        // rounded to 18182.
        QTest::newRow("no period uses 600 frames")
            << true << 10 << 1 << 0 << 1000.0 / 33 << false << 18182;
        QTest::newRow("periods below 1 count as 1")
            << true << 10 << 0 << 120 << 1000.0 / 60 << false << 2000;
        // The flag overrides both the seconds and the 5 periods. 300 frames give 5000 ms, so a
        // frame counts as 1000/60 ms here; the passed interval of 1000/33 ms would give 9091.
        QTest::newRow("cycle recording: one period in table time")
            << false << 10 << 5 << 300 << 1000.0 / 33 << true << 5000;
        QTest::newRow("cycle recording without a period")
            << true << 10 << 5 << -4 << 1000.0 / 33 << true << 10000;
    }
    void waitMs()
    {
        ilo::AutoShiftWait wait;
        QFETCH(bool, inPeriods);
        QFETCH(int, seconds);
        QFETCH(int, periods);
        QFETCH(int, periodFrames);
        QFETCH(double, frameIntervalMs);
        QFETCH(bool, cycle);
        QFETCH(int, expected);
        wait.inPeriods = inPeriods;
        wait.seconds = seconds;
        wait.periods = periods;
        wait.periodFrames = periodFrames;
        wait.frameIntervalMs = frameIntervalMs;
        wait.periodCycleRecording = cycle;
        QCOMPARE(ilo::autoShiftWaitMs(wait), expected);
    }

    void randomTransition_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("expected");
        QTest::newRow("different kept") << 3 << 7 << 7;
        // A draw equal to the current transition moves on by one, which avoids a repeat without
        // drawing again.
        QTest::newRow("same moves on") << 3 << 3 << 4;
        QTest::newRow("wipe may be drawn") << 0 << 12 << 12;
        QTest::newRow("wipe again wraps to blur") << 12 << 12 << 0;
    }
    void randomTransition()
    {
        QFETCH(int, current);
        QFETCH(int, drawn);
        QFETCH(int, expected);
        QCOMPARE(ilo::nextShiftTransition(current, drawn), expected);
    }
    void randomTransitionNeverRepeatsAndStaysInRange()
    {
        // Goes through every pair of current and drawn value, so the rule holds for whatever a
        // random source delivers within the range.
        for (int current = 0; current < ilo::kShiftTransitionCount; ++current) {
            for (int drawn = 0; drawn < ilo::kShiftTransitionCount; ++drawn) {
                const int r = ilo::nextShiftTransition(current, drawn);
                QVERIFY(r != current);
                // The upper bound is written out and not taken from kShiftTransitionCount, so a
                // result above 12 fails here even if the count is raised.
                QVERIFY(r >= 0 && r <= 12);
            }
        }
    }

    void shiftFadeTakesHundredSteps()
    {
        int step = 0;
        QList<int> seen;
        // The step starts at 0 and the first call already returns 1, so the call with i = 99
        // returns 100 and is the only one allowed to report the end.
        for (int i = 0; i < 100; ++i) {
            const ilo::ShiftFadeStep next = ilo::nextShiftFadeStep(step);
            QCOMPARE(next.finished, i == 99);
            seen.append(next.step);
            step = next.step;
        }
        QCOMPARE(seen.first(), 1);
        QCOMPARE(seen.last(), 100);
        // A call after the end stays at 100 and does not run past it.
        QCOMPARE(ilo::nextShiftFadeStep(100).step, 100);
    }

    void crossfadeSequence_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("directionAfter");
        // Direction 0 counts up and 1 counts down. The direction is flipped on arrival, so the
        // next fade runs back the other way.
        QTest::newRow("up from 0") << 0 << 0 << 100 << 100 << 1;
        QTest::newRow("down from 100") << 100 << 1 << 0 << 100 << 0;
        QTest::newRow("up from 99") << 99 << 0 << 100 << 1 << 1;
    }
    void crossfadeSequence()
    {
        QFETCH(int, start);
        QFETCH(int, direction);
        QFETCH(int, end);
        QFETCH(int, frames);
        QFETCH(int, directionAfter);
        int value = start;
        int count = 0;
        ilo::FadeStep step;
        do {
            step = ilo::nextFadeStep(value, direction);
            value = step.value;
            direction = step.direction;
            ++count;
            // Bounds the loop: a fade that never reports its end fails after 200 frames and does
            // not hang the test.
            QVERIFY(count <= 200);
        } while (!step.finished);
        QCOMPARE(value, end);
        QCOMPARE(count, frames);
        QCOMPARE(direction, directionAfter);
    }

    void targets_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("currents");
        QTest::addColumn<int>("t");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("due");
        QTest::newRow("all move") << QList<int>{3, 3} << QList<int>{0, 0} << 2 << QList<int>{2, 2}
                                  << true;
        // The second group has only scenes 0 and 1, so target 3 gives it -1. The first group can
        // still move, which keeps the shift due.
        QTest::newRow("short group left out") << QList<int>{5, 2} << QList<int>{1, 1} << 3
                                              << QList<int>{3, -1} << true;
        // The targets are still filled in, but each group is already on scene 2, so nothing is
        // due.
        QTest::newRow("already there") << QList<int>{3, 3} << QList<int>{2, 2} << 2
                                       << QList<int>{2, 2} << false;
        QTest::newRow("no target") << QList<int>{3} << QList<int>{0} << -1 << QList<int>{-1}
                                   << false;
    }
    void targets()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, currents);
        QFETCH(int, t);
        QFETCH(QList<int>, expected);
        QFETCH(bool, due);
        QList<ilo::Group> groups;
        for (int i = 0; i < counts.size(); ++i)
            groups.append(groupOf(QList<int>(counts.at(i), 1), currents.at(i)));
        // With four scenes this entry could reach targets 2 and 3. The -1 expected for it
        // therefore comes from the flag and not from its length.
        ilo::Group all = groupOf({1, 1, 1, 1}, 0);
        all.isAllGroups = true;
        groups.append(all);
        expected.append(-1); // the All Groups entry never shifts with the real groups
        const ilo::ShiftTargets shared = ilo::sharedShiftTargets(groups, t);
        QCOMPARE(shared.targets, expected);
        QCOMPARE(shared.due, due);

        // Shifting one entry by its index works for the All Groups entry too. It alone gets target
        // 3, and every other entry keeps -1.
        const ilo::ShiftTargets single = ilo::singleShiftTargets(groups, int(groups.size()) - 1, 3);
        QCOMPARE(single.targets.last(), 3);
        QVERIFY(single.due);
        QCOMPARE(single.targets.count(-1), groups.size() - 1);
        // The entry is already on scene 0, so asking for 0 leaves nothing to do.
        QVERIFY(!ilo::singleShiftTargets(groups, int(groups.size()) - 1, 0).due);
    }
};

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestAutoShift)
#include "test_autoshift.moc"
