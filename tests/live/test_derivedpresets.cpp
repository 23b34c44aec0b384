// Derived presets: which presets take part, bindings that follow scene removal and never reach a
// scene side that is gone, commits that carry a side's edits into the preset and every other
// scene side (backups included) and nothing else, the file snapshot, and file ownership checks.

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "live/derivedpresets.h"
#include "live/presetkeeping.h"
#include "live/scenesides.h"
#include "presets/settingsjson.h"

#include <QTest>
#include <QHash>

namespace {

struct PlainPreset : ilo::AnimationPreset {
};

// A user copy of "Simple Color" in the library.
QUuid addUserPreset(Core &core, const QString &name)
{
    auto preset = ilo::createPreset(29);
    auto *root = core.presetLibrary.at(ilo::rootPresetId(QStringLiteral("Simple Color"))).get();
    ilo::AnimationParams params;
    params.type = 29;
    ilo::copyPresetSettingsToParams(root, params);
    ilo::copyParamsToPresetSettings(params, preset.get());
    preset->id = QUuid::createUuid();
    preset->name = name;
    preset->type = 29;
    preset->isRoot = false;
    const QUuid id = preset->id;
    core.presetLibrary[id] = std::move(preset);
    return id;
}

QColor presetColor(const Core &core, const QUuid &id)
{
    return dynamic_cast<const ilo::SimpleColorPreset &>(*core.presetLibrary.at(id)).settings.color;
}

} // namespace

class TestDerivedPresets : public QObject
{
    Q_OBJECT

private slots:
    void linkableDerivedPresets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("linkable");
        for (int type : {0, 1, 16, 17, 41, 118, 119})
            QTest::addRow("source or special %d", type) << type << false << false;
        for (int type : {2, 29, 6, 26, 117})
            QTest::addRow("user %d", type) << type << false << true;
        QTest::newRow("root 29") << 29 << true << false;
    }

    void linkableDerivedPresets()
    {
        QFETCH(int, type);
        QFETCH(bool, root);
        QFETCH(bool, linkable);
        PlainPreset preset;
        preset.type = type;
        preset.isRoot = root;
        QCOMPARE(ilo::isLinkableDerivedPreset(&preset), linkable);
        QVERIFY(!ilo::isLinkableDerivedPreset(nullptr));
    }

    void bindingFollowsScenesAndNeverDangles()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QUuid id = addUserPreset(core, QStringLiteral("Wash"));
        ilo::Group group;
        group.scenes.resize(4);
        core.groups.append(group);
        for (int scene : {1, 3})
            ilo::applyPresetToSide(core.groups[0].scenes[scene].left, id, core.presetLibrary);
        ilo::DerivedBinding binding{id, core.groups[0].id, 3, true};
        ilo::AnimationInstanceData *bound = ilo::resolveDerivedInstance(core, binding);
        QVERIFY(bound);

        // Scenes are added (the list detaches and grows) and an earlier one removed.
        for (int i = 0; i < 30; ++i)
            core.groups[0].scenes.append(ilo::Scene_S());
        core.groups[0].scenes.removeAt(0);
        ilo::followSceneRemoval(binding, core.groups[0].id, 0);
        QCOMPARE(binding.scene, 2);
        ilo::followSceneRemoval(binding, QUuid::createUuid(), 0); // another group: untouched
        QCOMPARE(binding.scene, 2);
        bound = ilo::resolveDerivedInstance(core, binding);
        QVERIFY(bound);
        QCOMPARE(bound, &core.groups[0].scenes[2].left.instances[id]);

        // The bound side is edited and committed: the preset and the other side follow.
        bound->animationParams.simpleColorSettings.color = Qt::red;
        core.groups[0].scenes[0].left.instances[id].filterParams.brightness = 11;
        QCOMPARE(ilo::commitDerivedBinding(core, binding), ilo::DerivedCommit::Copied);
        QCOMPARE(presetColor(core, id), QColor(Qt::red));
        const ilo::AnimationInstanceData &other = core.groups[0].scenes[0].left.instances[id];
        QCOMPARE(other.animationParams.simpleColorSettings.color, QColor(Qt::red));
        QCOMPARE(other.filterParams.brightness, 11); // filters stay the side's own
        QCOMPARE(core.groups[0].scenes[2].left.instances[id].animationParams
                     .simpleColorSettings.color,
                 QColor(Qt::red));

        // The bound scene goes: the binding is cleared and a commit changes nothing.
        ilo::DerivedBinding stale = binding;
        core.groups[0].scenes.removeAt(2);
        ilo::followSceneRemoval(binding, core.groups[0].id, 2);
        QVERIFY(!binding.isBound());
        QVERIFY(!ilo::resolveDerivedInstance(core, binding));
        // A binding nobody told about it resolves to whatever holds that place now: no entry.
        QVERIFY(!ilo::resolveDerivedInstance(core, stale));
        QCOMPARE(ilo::commitDerivedBinding(core, stale), ilo::DerivedCommit::Dead);

        // Groups rebuilt by a new patch have new ids: the binding is dead.
        ilo::DerivedBinding first{id, core.groups[0].id, 0, true};
        QVERIFY(ilo::resolveDerivedInstance(core, first));
        core.groups = {ilo::Group(), ilo::Group()};
        QVERIFY(!ilo::resolveDerivedInstance(core, first));
        QCOMPARE(ilo::commitDerivedBinding(core, first), ilo::DerivedCommit::Dead);
        QCOMPARE(presetColor(core, id), QColor(Qt::red));
    }

    void commitReachesBackupsButNotRootsOrOtherTypes()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QUuid id = addUserPreset(core, QStringLiteral("Wash"));
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        ilo::Group group;
        group.scenes.resize(2);
        ilo::applyPresetToSide(group.scenes[0].right, id, core.presetLibrary);
        ilo::applyPresetToSide(group.scenes[1].left, white, core.presetLibrary);
        core.groups.append(group);
        ilo::GroupSceneBackup backup;
        backup.scenes.resize(1);
        ilo::applyPresetToSide(backup.scenes[0].left, id, core.presetLibrary);
        core.groupSceneBackups.insert(QUuid::createUuid(), backup);

        ilo::DerivedBinding binding{id, core.groups[0].id, 0, false};
        core.groups[0].scenes[0].right.instances[id].animationParams.simpleColorSettings.color
            = Qt::cyan;
        QCOMPARE(ilo::commitDerivedBinding(core, binding), ilo::DerivedCommit::Copied);
        QCOMPARE(core.groupSceneBackups.begin()->scenes[0].left.instances[id].animationParams
                     .simpleColorSettings.color,
                 QColor(Qt::cyan));
        // The root's side and the root itself keep their white.
        QCOMPARE(core.groups[0].scenes[1].left.instances[white].animationParams
                     .simpleColorSettings.color,
                 QColor(Qt::white));
        QCOMPARE(presetColor(core, white), QColor(Qt::white));

        // A root binding commits nothing.
        ilo::DerivedBinding rootBinding{white, core.groups[0].id, 1, true};
        core.groups[0].scenes[1].left.instances[white].animationParams.simpleColorSettings.color
            = Qt::black;
        QCOMPARE(ilo::commitDerivedBinding(core, rootBinding), ilo::DerivedCommit::NotLinkable);
        QCOMPARE(presetColor(core, white), QColor(Qt::white));

        // A side whose entry now holds another type is left alone.
        core.groups[0].scenes[0].right.instances[id].animationParams.type = 6;
        core.groups[0].scenes[0].right.instances[id].animationParams.simpleColorSettings.color
            = Qt::yellow;
        QCOMPARE(ilo::commitDerivedBinding(core, binding), ilo::DerivedCommit::TypeMismatch);
        QCOMPARE(presetColor(core, id), QColor(Qt::cyan));
    }

    void snapshotAndFileOwnership()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QUuid a = addUserPreset(core, QStringLiteral("A"));
        const QUuid b = addUserPreset(core, QStringLiteral("B"));
        addUserPreset(core, QStringLiteral("no file"));
        core.presetLibrary.at(a)->filePath = QStringLiteral("/shows/Wash.hnm");
        core.presetLibrary.at(b)->filePath = QStringLiteral("/shows/b.hnm");
        core.presetLibrary.at(ilo::rootPresetId(QStringLiteral("Rainbow")))->filePath
            = QStringLiteral("/shows/rainbow.hnm");
        const QHash<QUuid, QString> snapshot = ilo::derivedPresetFileSnapshot(core.presetLibrary);
        QCOMPARE(snapshot.size(), 2);
        QCOMPARE(snapshot.value(a), QStringLiteral("/shows/Wash.hnm"));

        QCOMPARE(ilo::presetOwningFile(core.presetLibrary, QStringLiteral("/shows/WASH.hnm"), b),
                 a);
        QVERIFY(ilo::presetOwningFile(core.presetLibrary, QStringLiteral("/shows/wash.hnm"), a)
                    .isNull());
        QVERIFY(ilo::presetOwningFile(core.presetLibrary, QStringLiteral("/shows/new.hnm"), a)
                    .isNull());
        QVERIFY(ilo::presetOwningFile(core.presetLibrary, QString(), a).isNull());
    }

    // Only user presets own files. A root preset saved somewhere remembers the path, but a copy
    // opened from that file (a user preset with the same path) owns it, and the root preset's
    // own save onto it is refused; a path only a root preset names belongs to nobody.
    void rootPresetsOwnNoFile_data()
    {
        QTest::addColumn<bool>("copyOpened");
        QTest::addColumn<bool>("askedByRoot");
        QTest::addColumn<bool>("ownedByCopy");
        QTest::newRow("copy asks, root holds the path") << true << false << false;
        QTest::newRow("root asks, copy holds the path") << true << true << true;
        QTest::newRow("another user preset asks, only the root holds it") << false << false << false;
    }

    void rootPresetsOwnNoFile()
    {
        QFETCH(bool, copyOpened);
        QFETCH(bool, askedByRoot);
        QFETCH(bool, ownedByCopy);
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        const QString path = QStringLiteral("/show/Animations/Glow3.hnm");
        const QUuid root = ilo::rootPresetId(QStringLiteral("Simple Color"));
        core.presetLibrary.at(root)->filePath = path;
        const QUuid user = addUserPreset(core, QStringLiteral("Glow3"));
        if (copyOpened)
            core.presetLibrary.at(user)->filePath = path;
        const QUuid owner = ilo::presetOwningFile(core.presetLibrary,
                                                  QStringLiteral("/show/Animations/GLOW3.hnm"),
                                                  askedByRoot ? root : user);
        QCOMPARE(owner, ownedByCopy ? user : QUuid());
    }

    void presetFileSuffix_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << "/s/wash" << "/s/wash.hnm";
        QTest::newRow("lower") << "/s/wash.hnm" << "/s/wash.hnm";
        QTest::newRow("upper") << "/s/wash.HNM" << "/s/wash.HNM";
        QTest::newRow("project suffix") << "/s/wash.hanim" << "/s/wash.hanim.hnm";
        QTest::newRow("dot only") << "/s/wash." << "/s/wash..hnm";
    }

    void presetFileSuffix()
    {
        QFETCH(QString, answer);
        QFETCH(QString, path);
        QCOMPARE(ilo::withPresetFileSuffix(answer), path);
    }
};

QTEST_GUILESS_MAIN(TestDerivedPresets)
#include "test_derivedpresets.moc"
