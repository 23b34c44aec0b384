// Group, scene and scene-side rules of the live window: tabs and groups, the selected group,
// keeping the selection valid, the scene limit, putting presets on sides and taking them off, one
// crossfade step, the fit-to-window look and overlay snapshots moved to another carousel size.

#include "core/params/rootpresets.h"
#include "live/scenedisplaycontrols.h"
#include "live/scenesides.h"

#include <QTest>

namespace {

// The current scene is stored as given, without clamping, so that tests can pass an index outside
// the scenes.
ilo::Group group(int scenes, int current, bool all = false)
{
    ilo::Group g;
    g.scenes = QList<ilo::Scene_S>(scenes);
    g.currentScene = current;
    g.isAllGroups = all;
    return g;
}

} // namespace

// Most tests change a PanelData or Group built on the spot and then read its fields back; the
// fade, limit and style tests need only plain values.
class TestSceneSides : public QObject
{
    Q_OBJECT

private slots:
    // The All Groups entry stands last in the list but is shown as the first tab, so the other
    // groups move one tab to the right: with it present, tab 1 is group 0 and tab 3 is group 2.
    void tabsMapToGroups_data()
    {
        QTest::addColumn<int>("allAt"); // -1: no "All Groups" entry
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("groupIndex");
        QTest::newRow("plain 0") << -1 << 0 << 0;
        QTest::newRow("plain 2") << -1 << 2 << 2;
        // Three groups have tabs 0 to 2; a tab outside them gives -1.
        QTest::newRow("plain outside") << -1 << 3 << -1;
        QTest::newRow("all first tab") << 3 << 0 << 3;
        QTest::newRow("all tab 1") << 3 << 1 << 0;
        QTest::newRow("all tab 3") << 3 << 3 << 2;
        QTest::newRow("negative") << 3 << -1 << -1;
    }

    void tabsMapToGroups()
    {
        QFETCH(int, allAt);
        QFETCH(int, tab);
        QFETCH(int, groupIndex);
        QList<ilo::Group> groups{group(1, 0), group(1, 0), group(1, 0)};
        // Only the sign of allAt matters here: the entry is appended after the three plain groups
        // and so lands at index 3.
        if (allAt >= 0)
            groups.append(group(1, 0, true));
        QCOMPARE(ilo::tabIndexToGroupIndex(groups, tab), groupIndex);
        // Where a group exists, the way back must lead to the same tab. A result of -1 has no tab
        // to return to.
        if (groupIndex >= 0)
            QCOMPARE(ilo::groupIndexToTabIndex(groups, groupIndex), tab);
    }

    // An index past the end moves to the last scene, and a negative one becomes -1, meaning no
    // scene. In a group without scenes any index becomes -1, here 3.
    void selectionIsNormalized()
    {
        QList<ilo::Group> groups{group(0, 3), group(4, 9), group(4, -5), group(4, 2)};
        // The group index is treated alike: 7 is past the four groups, so the last one, 3, is
        // returned. The scenes of all the groups are corrected in the same call.
        QCOMPARE(ilo::normalizeGroupSelection(groups, 7), 3);
        QCOMPARE(groups[0].currentScene, -1);
        QCOMPARE(groups[1].currentScene, 3);
        QCOMPARE(groups[2].currentScene, -1);
        QCOMPARE(groups[3].currentScene, 2);
        QList<ilo::Group> none;
        // With no groups there is nothing to select, so the result is -1.
        QCOMPARE(ilo::normalizeGroupSelection(none, 0), -1);
    }

    void selectedGroupFollowsTheIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected"); // position in the list, -1: none
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 1 << 1;
        QTest::newRow("past the end") << 2 << -1;
        QTest::newRow("none selected") << -1 << -1;
    }

    // Checks the const and the non-const overload together; both must point at the same element
    // inside core.groups, not at a copy.
    void selectedGroupFollowsTheIndex()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        Core core;
        core.groups = {group(1, 0), group(2, 1)};
        core.selectedGroupIndex.store(index);
        const Core &constCore = core;
        const ilo::Group *found = ilo::selectedGroup(constCore);
        QCOMPARE(static_cast<const ilo::Group *>(ilo::selectedGroup(core)), found);
        // A negative expectation stands for null and is sorted out first, because at() must not be
        // called with -1.
        QCOMPARE(found, expected < 0 ? nullptr : &constCore.groups.at(expected));
    }

    // The rows fix the limit at 100 scenes: 95 existing leave room for 5 of the 10 wanted, and 100
    // leave none. What does not fit is cut off; the request is not refused as a whole.
    void sceneLimit_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("added");
        QTest::newRow("room") << 10 << 10 << 10;
        QTest::newRow("95 + 10") << 95 << 10 << 5;
        QTest::newRow("full") << 100 << 1 << 0;
        QTest::newRow("nothing asked") << 3 << 0 << 0;
    }

    void sceneLimit()
    {
        QFETCH(int, existing);
        QFETCH(int, wanted);
        QFETCH(int, added);
        QCOMPARE(ilo::scenesThatFit(existing, wanted), added);
    }

    // Selecting, taking off and coming back all go through applyPresetToSide; which one happens
    // depends on the side's selected id and on whether it already has an entry.
    void selectingOnASideKeepsEdits()
    {
        ilo::PresetLibrary library;
        ilo::addRootPresets(library);
        const QUuid simple = ilo::rootPresetId(QStringLiteral("Simple Color"));
        const QUuid rainbow = ilo::rootPresetId(QStringLiteral("Rainbow"));
        ilo::PanelData side;

        ilo::SideSelection first = ilo::applyPresetToSide(side, simple, library);
        // The first use of a preset on a side copies its settings into a new entry, here type 29
        // in white.
        QVERIFY(first.entryCreated);
        QCOMPARE(side.selectedPreset, simple);
        QCOMPARE(side.instances.value(simple).animationParams.type, 29);
        QCOMPARE(side.instances.value(simple).animationParams.simpleColorSettings.color,
                 QColor(255, 255, 255));
        // Edits this side's entry only. The red colour is the mark that later shows whether the
        // entry was reused or made again.
        side.instances[simple].animationParams.simpleColorSettings.color = Qt::red;

        // The same tile again takes the preset off and keeps its entry.
        const ilo::SideSelection off = ilo::applyPresetToSide(side, simple, library);
        QVERIFY(off.emptied);
        QVERIFY(side.selectedPreset.isNull());
        QVERIFY(!ilo::sideHasAnimation(side));
        QVERIFY(side.instances.contains(simple));

        // Another preset has to be selected in between, so that the next call reports it as the
        // old one.
        ilo::applyPresetToSide(side, rainbow, library);
        const ilo::SideSelection back = ilo::applyPresetToSide(side, simple, library);
        QCOMPARE(back.oldId, rainbow);
        // The entry was still there and is used as it stands; a new one would have been white
        // again.
        QVERIFY(!back.entryCreated);
        QCOMPARE(side.instances.value(simple).animationParams.simpleColorSettings.color,
                 QColor(Qt::red));

        // An id the library lacks is selected without an entry: no animation.
        const QUuid missing = QUuid::createUuid();
        const ilo::SideSelection unknown = ilo::applyPresetToSide(side, missing, library);
        QVERIFY(!unknown.entryCreated);
        QCOMPARE(side.selectedPreset, missing);
        // A selected id alone is not enough: an animation also needs an entry for that id on the
        // side.
        QVERIFY(!ilo::sideHasAnimation(side));
    }

    // A scene is flagged when just one of its sides has an animation, while a group is active only
    // through its current scene.
    void animationFlagsAndActiveGroups()
    {
        ilo::PresetLibrary library;
        ilo::addRootPresets(library);
        // The second group starts on scene 2, so the animation put on its scene 1 does not count
        // at first.
        QList<ilo::Group> groups{group(3, 0), group(3, 2)};
        QVERIFY(!ilo::anyActiveGroupHasAnimation(groups));
        ilo::applyPresetToSide(groups[1].scenes[1].right,
                               ilo::rootPresetId(QStringLiteral("Rainbow")), library);
        QCOMPARE(ilo::sceneAnimationFlags(groups[1]), (QList<bool>{false, true, false}));
        QVERIFY(!ilo::anyActiveGroupHasAnimation(groups)); // scene 1 is not current
        groups[1].currentScene = 1;
        // One group is enough; the first still has no animation at all.
        QVERIFY(ilo::anyActiveGroupHasAnimation(groups));
    }

    // Direction 0 raises the value and 1 lowers it, one per step. From 40 to 100 takes 60 steps,
    // and the step that reaches the end also turns the direction round for the next fade.
    void fadeRunsToTheEndAndTurns()
    {
        int value = 40;
        int direction = 0;
        int frames = 0;
        ilo::FadeStep step;
        do {
            step = ilo::nextFadeStep(value, direction);
            value = step.value;
            direction = step.direction;
            ++frames;
        } while (!step.finished);
        QCOMPARE(frames, 60);
        QCOMPARE(value, 100);
        QCOMPARE(direction, 1);
        // Uses the direction handed back by the last step, so the next fade runs down from 100.
        step = ilo::nextFadeStep(value, direction);
        QCOMPARE(step.value, 99);
        QVERIFY(!step.finished);
        // The lower end works the same way: 1 falls to 0, finishes and turns back to rising.
        step = ilo::nextFadeStep(1, 1);
        QCOMPARE(step.value, 0);
        QCOMPARE(step.direction, 0);
        QVERIFY(step.finished);
    }

    void transitionsAccepted()
    {
        QVERIFY(ilo::isValidTransition(0));
        // The accepted numbers run from 0 to 12, both included.
        QVERIFY(ilo::isValidTransition(12));
        QVERIFY(!ilo::isValidTransition(13));
        QVERIFY(!ilo::isValidTransition(-1));
    }

    // The button's state is read from its style text. Any text that is not the off style leads to
    // off, so from the form's own look it takes two presses to reach on.
    void fitToWindowAlternates()
    {
        QVERIFY(!ilo::fitToWindowNextOn(QStringLiteral("the form's grey look")));
        QVERIFY(ilo::fitToWindowNextOn(ilo::fitToWindowStyle(false)));
        QVERIFY(!ilo::fitToWindowNextOn(ilo::fitToWindowStyle(true)));
        QVERIFY(ilo::fitToWindowStyle(true).contains(QStringLiteral("rgb(227, 128, 58)")));
        QVERIFY(ilo::fitToWindowStyle(false).contains(QStringLiteral("rgb(45, 45, 45)")));
    }

    // The snapshot is taken at 800 x 600. Width and height scale apart from each other: 1600 x 600
    // doubles x and the rectangle's width but leaves y at 60 and the height at 120.
    void snapshotFollowsTheCarouselSize_data()
    {
        QTest::addColumn<QSize>("current");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRectF>("rect");
        const QPointF p(100, 60);
        const QRectF r(0, 0, 200, 120);
        QTest::newRow("double width") << QSize(1600, 600) << QPointF(200, 60)
                                      << QRectF(0, 0, 400, 120);
        QTest::newRow("same size") << QSize(800, 600) << p << r;
        // A default QSize is invalid and gives no ratio to scale by, so the snapshot comes back
        // unchanged.
        QTest::newRow("invalid size") << QSize() << p << r;
        QTest::newRow("half") << QSize(400, 300) << QPointF(50, 30) << QRectF(0, 0, 100, 60);
    }

    void snapshotFollowsTheCarouselSize()
    {
        QFETCH(QSize, current);
        QFETCH(QPointF, pos);
        QFETCH(QRectF, rect);
        ilo::GsiGeometrySnapshot snapshot;
        snapshot.pos = QPointF(100, 60);
        snapshot.rect = QRectF(0, 0, 200, 120);
        snapshot.carouselSize = QSize(800, 600);
        snapshot.rotation = 15;
        snapshot.scale = 1.5;
        snapshot.valid = true;
        const ilo::GsiGeometrySnapshot moved = ilo::scaledSnapshot(snapshot, current);
        QCOMPARE(moved.pos, pos);
        QCOMPARE(moved.rect, rect);
        // Only position and rectangle depend on the carousel's size; rotation and item scale are
        // carried over, even when just one axis is stretched.
        QCOMPARE(moved.rotation, 15.0);
        QCOMPARE(moved.scale, 1.5);
    }
};

QTEST_GUILESS_MAIN(TestSceneSides)
#include "test_scenesides.moc"
