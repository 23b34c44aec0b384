/*
 * Checks that loading the period tables replaces old entries and that a scene reports the longer
 * period of its two sides.
 */
#include <QTest>

#include "core/core.h"
#include "core/params/rootpresets.h"

// The state object's period look-ups over its own tables and preset library.
class TestCorePeriods : public QObject
{
    Q_OBJECT
private slots:
    void loadsTheBuiltInTable()
    {
        Core core;
        // An entry planted before loading shows that the table is cleared first and not merged.
        core.periodsByName.insert(QStringLiteral("stale"), 1);
        core.loadAnimationPeriods();
        QVERIFY(!core.periodsById.isEmpty());
        QVERIFY(!core.periodsByName.contains(QStringLiteral("stale")));
    }

    void scenePeriodIsTheLongerSide()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QUuid a = ilo::rootPresetId(QStringLiteral("Bouncing Balls"));
        const QUuid b = ilo::rootPresetId(QStringLiteral("Bubbles"));
        QVERIFY(core.presetLibrary.count(a) && core.presetLibrary.count(b));
        // Periods are set by hand, so the expected numbers do not depend on the built-in table.
        core.periodsById.insert(a, 120);
        core.periodsById.insert(b, 300);

        Core::Scene_S scene;
        QCOMPARE(core.scenePeriodFrames(scene), 0);

        scene.left.selectedPreset = a;
        QCOMPARE(core.scenePeriodFrames(scene), 0); // selected but never used on the side
        scene.left.instances.insert(a, Core::AnimationInstanceData());
        QCOMPARE(core.scenePeriodFrames(scene), 120);

        // The left side still counts 120 here. With 300 on the right, the larger value wins and
        // the two are not added.
        scene.right.selectedPreset = b;
        scene.right.instances.insert(b, Core::AnimationInstanceData());
        QCOMPARE(core.scenePeriodFrames(scene), 300);
        QCOMPARE(core.periodFramesForPreset(QUuid()), 0);
    }
};

QTEST_GUILESS_MAIN(TestCorePeriods)
#include "test_coreperiods.moc"
