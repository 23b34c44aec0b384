/*
 * Checks the starting values of a Core and the small calculations and look-ups it offers on its
 * own state: group selection, frame timing, patch size, project folder, scene backups and the
 * record header. Each test builds a fresh Core, writes its public fields directly and then calls
 * the method under test. The scene tests depend on call order: stashGroupScenes must run while the
 * groups still hold their scenes, and restoreGroupScenes after the group list has been replaced.
 * Helper functions build groups, scenes and one-light patches with only the fields a test needs.
 */
#include <QTest>

#include "testutil.h"
#include "core/core.h"
#include "core/params/catalogue.h"

#include <cstring>

namespace {

// The id is left as the constructor set it. Tests that need two groups to count as the same one
// copy the id over themselves, as an equal name is not enough.
Core::Group groupNamed(const QString &name, bool allGroups = false)
{
    Core::Group group;
    group.name = name;
    group.isAllGroups = allGroups;
    return group;
}

// Only the left side gets a preset. Its id serves as a tag by which a test can recognise the scene
// later.
Core::Scene_S sceneWithPreset(const QUuid &preset)
{
    Core::Scene_S scene;
    scene.left.selectedPreset = preset;
    return scene;
}

// Builds the smallest patch that reaches a given address: one fixture with one light that uses one
// channel. Addresses count from 0, so address 299 means 300 channels. The caller owns the result.
std::unique_ptr<Core::Corvane> corvaneUpTo(quint16 address)
{
    auto corvane = std::make_unique<Core::Corvane>();
    auto fixture = std::make_unique<Core::Fixture>();
    Core::LED led;
    led.address = address;
    led.channels[0] = ilo::ChannelRed;
    fixture->leds.push_back(led);
    corvane->fixtures.push_back(std::move(fixture));
    return corvane;
}

} // namespace

class TestCoreObject : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const Core core;
        QVERIFY(!core.playlistEditorVisible);
        QVERIFY(core.projectFolder.isEmpty());
        QCOMPARE(core.audioPeakLow, 0.1);
        QCOMPARE(core.animationNames, ilo::catalogueAnimationNames());
        QVERIFY(core.presetLibrary.empty());
        QCOMPARE(core.resolution.load(), ilo::Resolution1280x720);
        // The atomics hold plain integers, so the enum value is cast to the same type before
        // comparing.
        QCOMPARE(core.crossfadeEffect.load(), int(ilo::FadeBlur));
        QCOMPARE(core.autoShiftTransition.load(), int(ilo::FadeCrossfade));
        QCOMPARE(core.autoShiftWaitSeconds, 10);
        QCOMPARE(core.autoShiftPeriods, 1);
        QCOMPARE(core.targetFPS, 33);
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        QCOMPARE(int(core.schedulings.size()), 150);
        // The first and last of the 150 entries are sampled, which covers both ends of the table.
        QCOMPARE(core.schedulings[149].priority, -1);
        QCOMPARE(core.schedulings[0].name, QStringLiteral("New Scheduling"));
        QCOMPARE(core.adapterAddress, QHostAddress(QHostAddress::AnyIPv4));
        QCOMPARE(core.adapterBroadcast, QHostAddress(QStringLiteral("255.255.255.255")));
        QCOMPARE(core.adapterPrefixLength, -1);
        QCOMPARE(core.recordAmount, 10);
        QCOMPARE(core.periodsWanted.load(), 1);
        QVERIFY(!core.testMode);
        QVERIFY(core.packetJournal == nullptr);
        QVERIFY(core.artnetSocket == nullptr);
        QVERIFY(core.targetIpCombos[0] == nullptr && core.targetIpCombos[1] == nullptr);
        QCOMPARE(core.currentFace.first, ilo::Front);
        QVERIFY(core.currentFace.second.empty());
    }

    void faceButtonsInButtonOrder()
    {
        const Core core;
        const std::pair<Core::FaceDirection, std::string> expected[] = {
            {ilo::Front, "Front"}, {ilo::Back, "Back"}, {ilo::Top, "Top"},
            {ilo::Bottom, "Bottom"}, {ilo::Left, "Left"}, {ilo::Right, "Right"}};
        // The position in the table matters as well as the pairing of direction and label, so
        // entries are compared index by index.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(core.faceDirections[i], expected[i]);
    }

    void deviceModelNamesAreZeroPadded()
    {
        const Core core;
        // The six names of ten bytes are read as one block of 60 from the first character. The
        // explicit size keeps the padding zeros in the comparison, and these matter because a name
        // fills a fixed field in the device packet.
        const QByteArray names(&core.deviceModelNames[0][0], 60);
        const QByteArray expected = testutil::fromHex("54 4F 56 36 53 00 00 00 00 00"  // TOV6S
                                                      "54 4F 56 38 00 00 00 00 00 00"  // TOV8
                                                      "43 41 44 4F 52 00 00 00 00 00"  // CADOR
                                                      "42 41 4C 4E 4F 00 00 00 00 00"  // BALNO
                                                      "4F 54 48 45 52 00 00 00 00 00"  // OTHER
                                                      "4E 4F 44 45 56 49 43 45 00 00"); // NODEVICE
        ILO_COMPARE_BYTES(names, expected);
        QCOMPARE(ilo::deviceModelNameIndex(ilo::DeviceTov6S), 0);
        QCOMPARE(ilo::deviceModelNameIndex(ilo::DeviceTov8), 1);
        QCOMPARE(ilo::deviceModelNameIndex(ilo::DeviceCador), 2);
        // The look-up gives -1 for this device, so a result has to be checked before it is used as
        // a row of the table.
        QCOMPARE(ilo::deviceModelNameIndex(ilo::DeviceBalno), -1);
    }

    // The highest flagged index wins, and -1 means no group is flagged. In "0101" groups 1 and 3
    // are flagged, so the index is 3, and selecting group 1 does not count as selecting all
    // groups.
    void allGroupsIndex_data()
    {
        QTest::addColumn<QString>("flags"); // one character per group, '1' = all-groups entry
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("allSelected");
        QTest::newRow("no groups") << "" << 0 << -1 << false;
        // Index and selection are both -1 here. Comparing the two alone would report a match, so
        // the missing entry has to be ruled out first.
        QTest::newRow("none flagged, selection -1") << "000" << -1 << -1 << false;
        QTest::newRow("last flagged and selected") << "001" << 2 << 2 << true;
        QTest::newRow("last flagged, other selected") << "001" << 0 << 2 << false;
        QTest::newRow("two flagged: the higher") << "0101" << 3 << 3 << true;
        QTest::newRow("two flagged, lower selected") << "0101" << 1 << 3 << false;
        QTest::newRow("first flagged") << "100" << 0 << 0 << true;
    }
    void allGroupsIndex()
    {
        QFETCH(QString, flags);
        QFETCH(int, selected);
        QFETCH(int, index);
        QFETCH(bool, allSelected);
        Core core;
        // Groups are appended in string order, so a character's position is also its group's
        // index.
        for (const QChar flag : flags)
            core.groups.append(groupNamed(QStringLiteral("g"), flag == QLatin1Char('1')));
        core.selectedGroupIndex = selected;
        QCOMPARE(core.allGroupsIndex(), index);
        QCOMPARE(core.isAllGroupsSelected(), allSelected);
    }

    // Rates below 1 are treated as 1, which gives 1000 ms and avoids dividing by zero or returning
    // a negative interval.
    void frameInterval_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<double>("interval");
        QTest::newRow("0") << 0 << 1000.0;
        QTest::newRow("negative") << -5 << 1000.0;
        QTest::newRow("1") << 1 << 1000.0;
        // The division is done in floating point. Whole numbers would give 30 instead of about
        // 30.303 and make playback run slightly fast.
        QTest::newRow("33") << 33 << 1000.0 / 33;
        QTest::newRow("60") << 60 << 1000.0 / 60;
    }
    void frameInterval()
    {
        QFETCH(int, fps);
        QFETCH(double, interval);
        Core core;
        core.targetFPS = fps;
        QCOMPARE(core.frameIntervalMs(), interval);
    }

    void frameIntervalAtThirtyThreeIsAboutThirtyMs()
    {
        const Core core;
        QVERIFY(qAbs(core.frameIntervalMs() - 30.30) < 0.01);
    }

    void heaviestChannelCountOfAnEmptyPatchIsZero()
    {
        Core core;
        QCOMPARE(core.heaviestPatchChannelCount(), 0);
        core.groups.append(groupNamed(QStringLiteral("empty")));
        // A patch list may contain null entries, and the count has to step over them without
        // dereferencing.
        core.groups.first().corvanes.push_back(nullptr);
        QCOMPARE(core.heaviestPatchChannelCount(), 0);
    }

    // The result is the largest single reach, not a sum. Group a reaches 100 and 300 channels and
    // group b 200, so the answer is 300. The flagged group would give 4001 if it were counted.
    void heaviestChannelCountSkipsTheAllGroupsEntry()
    {
        Core core;
        Core::Group a = groupNamed(QStringLiteral("a"));
        a.corvanes.push_back(corvaneUpTo(99));
        a.corvanes.push_back(nullptr);
        a.corvanes.push_back(corvaneUpTo(299));
        Core::Group b = groupNamed(QStringLiteral("b"));
        b.corvanes.push_back(corvaneUpTo(199));
        Core::Group all = groupNamed(QStringLiteral("All Groups"), true);
        all.corvanes.push_back(corvaneUpTo(4000));
        core.groups.append(a);
        core.groups.append(all);
        core.groups.append(b);
        QCOMPARE(core.heaviestPatchChannelCount(), 300);
    }

    // An empty text and the exact text "NaN" both mean that no folder is set. No directory is
    // created here, so the answer comes from the text alone.
    void projectFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("hasFolder");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("NaN") << "NaN" << false;
        QTest::newRow("folder") << "/tmp/show" << true;
        QTest::newRow("nan in lower case is a name") << "nan" << true;
    }
    void projectFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, hasFolder);
        Core core;
        core.projectFolder = folder;
        QCOMPARE(core.hasProjectFolder(), hasFolder);
    }

    void scenesComeBackToTheGroupWithTheSameId()
    {
        Core core;
        const QUuid preset = QUuid::createUuid();
        Core::Group group = groupNamed(QStringLiteral("facade"));
        // Two scenes are needed so that the current index 1 set below points at an existing one.
        group.scenes = {sceneWithPreset(preset), Core::Scene_S()};
        group.currentScene = 1;
        group.sceneIsExpanded = true;
        group.displayRect = QRectF(1, 2, 30, 40);
        group.displayPos = QPointF(5, 6);
        group.displayRotation = 45.0;
        group.displayScale = 2.0;
        group.normalizedRect = QRectF(0.1, 0.2, 0.3, 0.4);
        group.hasNormalizedRect = true;
        core.groups.append(group);
        // A group without scenes leaves no backup, which is why the count after stashing is 1 and
        // not 2.
        core.groups.append(groupNamed(QStringLiteral("no scenes")));
        core.stashGroupScenes();
        QCOMPARE(core.groupSceneBackups.size(), 1);

        // The patch is rebuilt: same id, no scenes, default geometry.
        Core::Group rebuilt = groupNamed(QStringLiteral("facade"));
        // The shared id is what links the rebuilt group to its backup. The second group has an id
        // of its own and must stay empty.
        rebuilt.id = group.id;
        Core::Group stranger = groupNamed(QStringLiteral("new"));
        // Assigning a new list discards the old groups together with their scenes and geometry, so
        // everything checked below can only have come from the backup.
        core.groups = {rebuilt, stranger};
        core.restoreGroupScenes();

        const Core::Group &restored = core.groups.at(0);
        QCOMPARE(restored.scenes.size(), 2);
        QCOMPARE(restored.scenes.first().left.selectedPreset, preset);
        QCOMPARE(restored.currentScene, 1);
        QVERIFY(restored.sceneIsExpanded);
        QCOMPARE(restored.displayRect, QRectF(1, 2, 30, 40));
        QCOMPARE(restored.displayPos, QPointF(5, 6));
        QCOMPARE(restored.displayRotation, 45.0);
        QCOMPARE(restored.displayScale, 2.0);
        QCOMPARE(restored.normalizedRect, QRectF(0.1, 0.2, 0.3, 0.4));
        QVERIFY(restored.hasNormalizedRect);
        QVERIFY(core.groups.at(1).scenes.isEmpty());
        QCOMPARE(core.groupSceneBackups.size(), 1); // backups stay
    }

    void groupThatHasScenesKeepsThem()
    {
        Core core;
        Core::Group group = groupNamed(QStringLiteral("facade"));
        group.scenes = {sceneWithPreset(QUuid::createUuid())};
        core.groups.append(group);
        core.stashGroupScenes();

        const QUuid current = QUuid::createUuid();
        // The group now differs from its backup, which holds one scene. Restoring over it would
        // lose the newer scenes and leave the current index 2 pointing past the end.
        core.groups[0].scenes = {sceneWithPreset(current), Core::Scene_S(), Core::Scene_S()};
        core.groups[0].currentScene = 2;
        core.restoreGroupScenes();
        QCOMPARE(core.groups.at(0).scenes.size(), 3);
        QCOMPARE(core.groups.at(0).scenes.first().left.selectedPreset, current);
        QCOMPARE(core.groups.at(0).currentScene, 2);
    }

    void laterStashReplacesTheBackup()
    {
        Core core;
        Core::Group group = groupNamed(QStringLiteral("facade"));
        group.scenes = {Core::Scene_S()};
        core.groups.append(group);
        core.stashGroupScenes();
        core.groups[0].scenes.append(Core::Scene_S());
        // Backups are keyed by group id, so a second stash overwrites the first entry. The one
        // read back holds two scenes.
        core.stashGroupScenes();
        QCOMPARE(core.groupSceneBackups.value(group.id).scenes.size(), 2);
    }

    void invalidBackupIsNotRestored()
    {
        Core core;
        Core::Group group = groupNamed(QStringLiteral("facade"));
        Core::GroupSceneBackup backup;
        // Only the scenes are filled in, so the backup keeps its default state of not being valid.
        // A matching id and a non-empty scene list are not enough for a restore.
        backup.scenes = {Core::Scene_S()};
        core.groupSceneBackups.insert(group.id, backup);
        core.groups.append(group);
        core.restoreGroupScenes();
        QVERIFY(core.groups.at(0).scenes.isEmpty());
    }

    void recordGroupHeaderBytes()
    {
        Core::RecordGroupHeader header;
        // Distinct byte values make the order visible: the lowest byte comes first in each field.
        header.frameBytes = 0x0102030405060708;
        header.frameCount = 0xAABBCCDD;
        header.universeCount = 2;
        // 514 is 0x0202 and looks the same in either byte order, so the next length, 0x1234, is
        // the one that proves the order.
        header.packetLengths[0] = 514;
        header.packetLengths[1] = 0x1234;
        header.packetLengths[2] = 999; // beyond the count: written as 0
        header.frameRate = 33;

        // The layout is 8 + 4 + 1 bytes, then 64 two-byte lengths, then 2 bytes of frame rate, 143
        // in all. With two lengths in use, the other 62 are zeros.
        const QByteArray expected = testutil::fromHex("08 07 06 05 04 03 02 01" // frame bytes
                                                      "DD CC BB AA"             // frame count
                                                      "02"                      // universes
                                                      "02 02 34 12")            // lengths
                                    + QByteArray(2 * 62, '\0')
                                    + testutil::fromHex("21 00"); // frame rate
        ILO_COMPARE_BYTES(header.toBytes(), expected);
    }

    void recordGroupHeaderLimitsTheUniverseCount()
    {
        Core::RecordGroupHeader header;
        header.universeCount = 200;
        header.packetLengths.fill(1);
        const QByteArray bytes = header.toBytes();
        QCOMPARE(bytes.size(), 143);
        // The count sits at offset 12, after the 8-byte and 4-byte fields, and 200 is written as
        // 64. The last length starts at 13 + 2 * 63 = 139 and must still carry its value.
        QCOMPARE(quint8(bytes[12]), quint8(64));
        QCOMPARE(quint8(bytes[13 + 2 * 63]), quint8(1));
    }
};

QTEST_GUILESS_MAIN(TestCoreObject)
#include "test_coreobject.moc"
