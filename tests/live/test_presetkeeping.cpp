// Presets made from scene sides and taken out again: a preset from a side's parameters is the
// inverse of putting a preset on a side, "keep as preset" moves the side to the copy, purging
// clears every side (backups included), and edited root presets are copied away once.

#include "core/core.h"
#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "live/presetkeeping.h"
#include "live/scenesides.h"
#include "presets/settingsjson.h"

#include <QTest>

namespace {

// A root preset's id is derived from its name, so a test can find a preset that addRootPresets
// stored without searching the library.
QUuid root(const char *name)
{
    return ilo::rootPresetId(QString::fromLatin1(name));
}

} // namespace

// The tests share no state: each one builds its own library or Core, because the functions under
// test change the sides and the library handed to them.
class TestPresetKeeping : public QObject
{
    Q_OBJECT

private slots:
    // Each name serves twice, as the row's label in the test output and as the root preset to look
    // up.
    void presetFromParamsInvertsTheSeedingCopy_data()
    {
        QTest::addColumn<QString>("rootName");
        for (const char *name : {"Bouncing Balls", "Simple Color", "Sliding Text", "Spider Web",
                                 "Color Wipe", "Organic Monochrome", "Helix Snake"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Goes from preset to side entry with instanceFromPreset and back with presetFromParams; the
    // result must have the type and settings it started from.
    void presetFromParamsInvertsTheSeedingCopy()
    {
        QFETCH(QString, rootName);
        ilo::PresetLibrary library;
        ilo::addRootPresets(library);
        const ilo::AnimationPreset &preset = *library.at(ilo::rootPresetId(rootName));
        const ilo::AnimationInstanceData entry = ilo::instanceFromPreset(preset);
        // The returned pointer owns a new preset and is null when the type is refused, so it is
        // checked before it is dereferenced.
        const std::unique_ptr<ilo::AnimationPreset> back = ilo::presetFromParams(entry.animationParams);
        QVERIFY(back);
        QCOMPARE(back->type, preset.type);
        // Comparing the JSON lets one line check the settings whatever concrete preset class holds
        // them.
        QCOMPARE(ilo::animationSettingsJson(back.get()), ilo::animationSettingsJson(&preset));
    }

    // The refused types are not one simple range: 119 is refused here, while its neighbour 118 is
    // accepted in videoParamsTravelWhole.
    void presetFromParamsRefusesSources_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {0, 1, 16, 17, 41, 119, 120, -1})
            QTest::addRow("%d", type) << type;
    }

    void presetFromParamsRefusesSources()
    {
        QFETCH(int, type);
        ilo::AnimationParams params;
        // Only the type differs from default parameters, so the type alone decides the refusal.
        params.type = type;
        QVERIFY(!ilo::presetFromParams(params));
    }

    void videoParamsTravelWhole()
    {
        ilo::AnimationParams params;
        params.type = 118;
        params.videoParams.videoPath = QStringLiteral("/tmp/show.mp4");
        params.videoParams.trimStartMs = 1500;
        const auto preset = ilo::presetFromParams(params);
        QVERIFY(preset);
        // The cast gives null for any other preset class, which proves that type 118 produced a
        // VideoPreset before its fields are read.
        const auto *video = dynamic_cast<const ilo::VideoPreset *>(preset.get());
        QVERIFY(video);
        QCOMPARE(video->params.videoPath, QStringLiteral("/tmp/show.mp4"));
        // QCOMPARE wants both sides of the same type, hence the qint64 around the literal.
        QCOMPARE(video->params.trimStartMs, qint64(1500));
    }

    // Follows one side through three keeps, because a root preset and a user preset leave
    // different things behind on the side.
    void keepingARootSideMovesTheSideToTheCopy()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        ilo::PanelData side;
        const QUuid white = root("Simple Color");
        ilo::applyPresetToSide(side, white, core.presetLibrary);
        // Changes the entry that applyPresetToSide has just made on the side; the library's own
        // white preset stays as it was. The filter value is changed too, to show that both kinds
        // of edit reach the copy's entry.
        side.instances[white].animationParams.simpleColorSettings.color = Qt::green;
        side.instances[white].filterParams.brightness = 7;
        const QUuid kept = ilo::keepSideAsPreset(core, side, white, QStringLiteral("Green"));
        QVERIFY(!kept.isNull());
        // The 113 root presets and the one copy.
        QCOMPARE(int(core.presetLibrary.size()), 114);
        const ilo::AnimationPreset &preset = *core.presetLibrary.at(kept);
        QCOMPARE(preset.name, QStringLiteral("Green"));
        QVERIFY(!preset.isRoot);
        QCOMPARE(side.selectedPreset, kept);
        QCOMPARE(side.instances.value(kept).filterParams.brightness, 7);
        QCOMPARE(dynamic_cast<const ilo::SimpleColorPreset &>(preset).settings.color,
                 QColor(Qt::green));
        // The root starts from its own settings again on this side.
        QVERIFY(!side.instances.contains(white));
        // With its entry gone, the root is seeded from the library again and comes out white. An
        // entry left behind would have been reused and shown the green edit.
        ilo::applyPresetToSide(side, white, core.presetLibrary);
        QCOMPARE(side.instances.value(white).animationParams.simpleColorSettings.color,
                 QColor(Qt::white));

        // Keeping a user preset keeps the old entry.
        const QUuid again = ilo::keepSideAsPreset(core, side, white, QStringLiteral("x"));
        QVERIFY(!again.isNull());
        // The side now stands on the copy named x, so this selects the earlier one. Applying a
        // preset that is already selected would take it off instead.
        ilo::applyPresetToSide(side, kept, core.presetLibrary);
        const QUuid third = ilo::keepSideAsPreset(core, side, kept, QStringLiteral("y"));
        QVERIFY(!third.isNull());
        // Only a root's entry is removed by keeping; a user preset's entry stays beside that of
        // its copy.
        QVERIFY(side.instances.contains(kept));
    }

    // Places the same preset on a right side, on a left side in another group and in a backup, so
    // a purge that skips one of these places fails.
    void purgeReachesEveryGroupAndBackup()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QUuid id = root("Rainbow");
        ilo::Group a;
        a.scenes.resize(2);
        ilo::applyPresetToSide(a.scenes[1].right, id, core.presetLibrary);
        ilo::Group b;
        b.scenes.resize(1);
        ilo::applyPresetToSide(b.scenes[0].left, id, core.presetLibrary);
        // The list takes copies of the groups, so the sides are filled before this line and the
        // checks below read core.groups, not a and b.
        core.groups = {a, b};
        ilo::GroupSceneBackup backup;
        backup.scenes.resize(1);
        ilo::applyPresetToSide(backup.scenes[0].left, id, core.presetLibrary);
        core.groupSceneBackups.insert(QUuid::createUuid(), backup);

        ilo::purgeAnimationFromAllScenes(core, id);
        QVERIFY(core.groups[0].scenes[1].right.selectedPreset.isNull());
        // The entry must go as well as the selection, since an entry left on the side would be
        // picked up again when the id is next applied.
        QVERIFY(core.groups[0].scenes[1].right.instances.isEmpty());
        QVERIFY(core.groups[1].scenes[0].left.selectedPreset.isNull());
        // The backup's key is a random id that was not kept; as the only backup, it can be reached
        // through the first iterator.
        const ilo::GroupSceneBackup &kept = *core.groupSceneBackups.cbegin();
        QVERIFY(kept.scenes[0].left.selectedPreset.isNull());
        QVERIFY(kept.scenes[0].left.instances.isEmpty());
    }

    void editedRootsAreCopiedOnce()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QUuid white = root("Simple Color");
        const QUuid rainbow = root("Rainbow");
        ilo::Group group;
        group.scenes.resize(3);
        for (int i = 0; i < 3; ++i)
            ilo::applyPresetToSide(group.scenes[i].left, white, core.presetLibrary);
        ilo::applyPresetToSide(group.scenes[2].right, rainbow, core.presetLibrary);
        // The three left sides now cover three cases: a changed animation setting, a changed
        // filter only, and no change at all.
        group.scenes[0].left.instances[white].animationParams.simpleColorSettings.color = Qt::red;
        group.scenes[1].left.instances[white].filterParams.brightness = 1; // filter only
        core.groups = {group};

        QVERIFY(ilo::preserveModifiedRootAnimationConfigs(core));
        // 113 roots plus two copies: each edited side gets its own, although both started from the
        // same root and both copies carry the same name.
        QCOMPARE(int(core.presetLibrary.size()), 115);
        const ilo::Group &g = core.groups[0];
        for (int i = 0; i < 2; ++i) {
            const QUuid copy = g.scenes[i].left.selectedPreset;
            QVERIFY(copy != white);
            QCOMPARE(core.presetLibrary.at(copy)->name, QStringLiteral("Simple Color (Auto-saved)"));
            QVERIFY(!g.scenes[i].left.instances.contains(white));
        }
        QCOMPARE(g.scenes[2].left.selectedPreset, white); // unedited: untouched
        QCOMPARE(g.scenes[2].right.selectedPreset, rainbow);
        // The edited sides now select their copies and hold no entry for the root, so a second
        // pass finds nothing to save and returns false.
        QVERIFY(!ilo::preserveModifiedRootAnimationConfigs(core));
        QCOMPARE(int(core.presetLibrary.size()), 115);
    }
};

// Starts a QCoreApplication only, so tests added here cannot use pixmaps or widgets.
QTEST_GUILESS_MAIN(TestPresetKeeping)
#include "test_presetkeeping.moc"
