/*
 * Checks the patch data model: how many channels an output needs, how groups and outputs copy,
 * what new records start with, and how numbers turn into display texts and back. Groups own
 * outputs and outputs own fixtures through unique pointers, either of which may be null, so the
 * copy tests look for separate objects at both levels and for nulls kept in place. The helpers at
 * the top build small trees whose channel counts can be worked out by hand. The text tests also
 * pin the fallback for unknown input, which differs from one converter to the next.
 */
#include <QTest>

#include "core/core.h"

#include <memory>

namespace {

// Builds a fixture with one LED that uses a single slot. Its highest channel is address + slot +
// 1, so address 9 with slot 2 needs 12 channels.
std::unique_ptr<Core::Fixture> fixtureWithLed(quint16 address, int slot)
{
    auto fixture = std::make_unique<Core::Fixture>();
    Core::LED led;
    led.address = address;
    led.channels[slot] = ilo::ChannelRed;
    fixture->leds.push_back(led);
    return fixture;
}

// Giving a structure a channel is what makes it count as used; bitRes then decides whether it
// takes one or two channels.
Core::KineticStructure usedStructure(int channel, int bitRes)
{
    Core::KineticStructure structure;
    structure.channel = channel;
    structure.bitRes = bitRes;
    return structure;
}

// A group with two outputs (the second one null) holding one fixture each.
Core::Group groupWithOutputs()
{
    Core::Group group;
    group.name = QStringLiteral("Facade");
    auto corvane = std::make_unique<Core::Corvane>();
    corvane->name = QStringLiteral("Out 1");
    corvane->targetIP = {10, 0, 0, 5};
    corvane->Net = 1;
    corvane->subNet = 2;
    corvane->universe = 3;
    // Has to follow the three assignments above, as the port number is worked out from them: Net
    // 1, subNet 2 and universe 3 give 0x123.
    corvane->PortNo = corvane->computedPortNo();
    corvane->fixtures.push_back(fixtureWithLed(9, 2));
    // A null at this level and another among the outputs make each copy of the group deal with
    // both.
    corvane->fixtures.push_back(nullptr);
    group.corvanes.push_back(std::move(corvane));
    group.corvanes.push_back(nullptr);
    return group;
}

} // namespace

class TestPatchModel : public QObject
{
    Q_OBJECT
private slots:
    // Modes 1 to 4 replace the length by 512 doubled mode - 1 times, so mode 3 gives 2048. Any
    // other mode, negative ones included, hands back the given length.
    void channelModeLength_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        QTest::newRow("mode 0 keeps the length") << 0 << 170 << 170;
        QTest::newRow("mode 1") << 1 << 170 << 512;
        QTest::newRow("mode 2") << 2 << 170 << 1024;
        QTest::newRow("mode 3") << 3 << 170 << 2048;
        QTest::newRow("mode 4") << 4 << 170 << 4096;
        QTest::newRow("mode 7 keeps the length") << 7 << 170 << 170;
        QTest::newRow("negative mode keeps the length") << -1 << 33 << 33;
    }
    void channelModeLength()
    {
        QFETCH(int, mode);
        QFETCH(int, length);
        QFETCH(int, expected);
        QCOMPARE(Core::channelModeLength(mode, quint16(length)), expected);
    }

    // A null output, one without fixtures, a null fixture and a fixture without LEDs or kinetics
    // all count as 0, so callers need no check of their own.
    void channelCountOfEmptyOrNullCorvane()
    {
        QCOMPARE(Core::corvaneChannelCount(nullptr), 0);
        Core::Corvane corvane;
        QCOMPARE(Core::corvaneChannelCount(&corvane), 0);
        corvane.fixtures.push_back(nullptr);
        corvane.fixtures.push_back(std::make_unique<Core::Fixture>());
        QCOMPARE(Core::corvaneChannelCount(&corvane), 0);
    }

    // Used structures are packed without gaps: address 10, plus 2 channels for the 16-bit one,
    // plus 1 for the 8-bit one gives 13. The unused places 1 and 2 take no room.
    void channelCountPacksUsedKineticStructures()
    {
        Core::Corvane corvane;
        auto fixture = std::make_unique<Core::Fixture>();
        Core::KineticItem item;
        item.address = 10;
        item.structures[0] = usedStructure(ilo::KineticRed, ilo::Bits16);
        item.structures[3] = usedStructure(ilo::KineticGreen, ilo::Bits8); // gap before it
        fixture->kinetics.push_back(item);
        corvane.fixtures.push_back(std::move(fixture));
        QCOMPARE(Core::corvaneChannelCount(&corvane), 13);
    }

    // LED slots are not packed as kinetic structures are: a slot keeps its position even if those
    // before it are unused. Slot 5 at address 0 therefore needs 6 channels, and slot 2 at address
    // 509 ends at 512.
    void channelCountOfLedSlots_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("expected");
        QTest::newRow("only slot 5 at address 0") << 0 << 5 << 6;
        QTest::newRow("slot 0 at address 0") << 0 << 0 << 1;
        QTest::newRow("slot 2 at address 509") << 509 << 2 << 512;
    }
    void channelCountOfLedSlots()
    {
        QFETCH(int, address);
        QFETCH(int, slot);
        QFETCH(int, expected);
        Core::Corvane corvane;
        corvane.fixtures.push_back(fixtureWithLed(quint16(address), slot));
        QCOMPARE(Core::corvaneChannelCount(&corvane), expected);
    }

    // The fixtures end at 101 (100 + 0 + 1) and 26 (20 + 5 + 1). The result is the highest end,
    // not the sum or the last one, and the null between them is skipped.
    void channelCountIsTheHighestOverFixtures()
    {
        Core::Corvane corvane;
        corvane.fixtures.push_back(fixtureWithLed(100, 0));
        corvane.fixtures.push_back(nullptr);
        corvane.fixtures.push_back(fixtureWithLed(20, 5));
        QCOMPARE(Core::corvaneChannelCount(&corvane), 101);
    }

    // A copied group keeps its id and name but gets outputs and fixtures of its own. Sharing them
    // is impossible with unique pointers, so the copy has to clone each level and carry nulls over
    // at the same index.
    void groupCopyDuplicatesTheOutputTree()
    {
        Core::Group original = groupWithOutputs();
        const Core::Group copy = original;

        QCOMPARE(copy.id, original.id);
        QCOMPARE(copy.name, original.name);
        QCOMPARE(copy.corvanes.size(), std::size_t(2));
        QVERIFY(copy.corvanes[1] == nullptr);
        QVERIFY(copy.corvanes[0] != nullptr);
        QVERIFY(copy.corvanes[0].get() != original.corvanes[0].get());
        QCOMPARE(copy.corvanes[0]->PortNo, original.corvanes[0]->PortNo);
        // Comparing the two copies alone would also pass if both held 0, so the value itself is
        // pinned.
        QCOMPARE(copy.corvanes[0]->PortNo, 0x123);
        QCOMPARE(copy.corvanes[0]->targetIP, original.corvanes[0]->targetIP);
        QCOMPARE(copy.corvanes[0]->fixtures.size(), std::size_t(2));
        QVERIFY(copy.corvanes[0]->fixtures[1] == nullptr);
        QVERIFY(copy.corvanes[0]->fixtures[0].get() != original.corvanes[0]->fixtures[0].get());

        // The copy is independent: changing the original's fixture leaves the copy alone.
        original.corvanes[0]->fixtures[0]->leds[0].address = 400;
        QCOMPARE(copy.corvanes[0]->fixtures[0]->leds[0].address, quint16(9));
        // Still 9 + 2 + 1 = 12. A shared fixture would give 403 after the change to address 400.
        QCOMPARE(Core::corvaneChannelCount(copy.corvanes[0].get()), 12);
    }

    // The two groups start with different ids, since each new group gets its own, so equal ids
    // afterwards show that the assignment took over the source's.
    void groupAssignmentReplacesAndSelfAssignmentKeeps()
    {
        Core::Group target = groupWithOutputs();
        const Core::Group source = groupWithOutputs();
        target = source;
        QCOMPARE(target.id, source.id);
        QVERIFY(target.corvanes[0].get() != source.corvanes[0].get());

        Core::Fixture *before = target.corvanes[0]->fixtures[0].get();
        // Assigning through a reference to itself must leave the tree untouched. An assignment
        // that cleared its outputs before copying would destroy what it is about to read, and an
        // unchanged fixture address shows that nothing was rebuilt.
        Core::Group &alias = target;
        target = alias;
        QCOMPARE(target.corvanes[0]->fixtures[0].get(), before);
    }

    void groupMoveTakesOverTheOutputs()
    {
        Core::Group source = groupWithOutputs();
        // The raw pointer is taken before the move, because the source's outputs belong to the new
        // group afterwards. Finding the same address there shows that the move did not clone.
        Core::Corvane *corvane = source.corvanes[0].get();
        const Core::Group moved = std::move(source);
        QCOMPARE(moved.corvanes[0].get(), corvane);
    }

    // Copy construction and copy assignment are separate functions, so each is checked for cloning
    // its fixtures.
    void corvaneCopyNeverSharesFixtures()
    {
        Core::Corvane corvane;
        corvane.fixtures.push_back(fixtureWithLed(0, 0));
        Core::Corvane copy = corvane;
        QVERIFY(copy.fixtures[0].get() != corvane.fixtures[0].get());
        copy = corvane;
        QVERIFY(copy.fixtures[0].get() != corvane.fixtures[0].get());
    }

    // QList shares its data until one side is written to. The non-const first() forces the split,
    // which copies the groups, so the rename reaches only the copy if that copy is deep.
    void groupListsCopyDeeply()
    {
        QList<Core::Group> groups{groupWithOutputs()};
        QList<Core::Group> copy = groups;
        copy.first().corvanes[0]->name = QStringLiteral("changed"); // detaches
        QCOMPARE(groups.first().corvanes[0]->name, QStringLiteral("Out 1"));
    }

    // Pins the values a new record starts with, as code that builds one and sets only some fields
    // relies on the rest. The group id is the exception: it has no fixed value but must be
    // non-null and differ between two groups.
    void recordDefaults()
    {
        const Core::Group group;
        QVERIFY(!group.id.isNull());
        QVERIFY(group.id != Core::Group().id);
        QCOMPARE(group.color, QColor(240, 130, 32, 255));
        QCOMPARE(group.name, QStringLiteral("Group 1"));
        QCOMPARE(group.currentScene, -1);
        QCOMPARE(group.displayRect, QRectF(0, 0, 225, 138));
        QCOMPARE(group.displayScale, 1.0);
        QVERIFY(group.normalizedRect.isNull());

        const Core::Corvane corvane;
        // A new output targets the limited broadcast address until it is given a node's own.
        QCOMPARE(corvane.targetIP, QList<int>({255, 255, 255, 255}));
        QCOMPARE(corvane.PortNo, 0);

        const Core::Fixture fixture;
        // The first three slots carry channels 1 to 3; 0 marks the others as unused.
        QCOMPARE(fixture.ledChannels, (std::array<int, 6>{1, 2, 3, 0, 0, 0}));
        QCOMPARE(fixture.uStartAdd, quint16(1));
        QCOMPARE(fixture.arcEndAngle, 180.0);
        QCOMPARE(fixture.countX, quint16(1));
        QCOMPARE(fixture.dimZ, 1);
        QVERIFY(fixture.cornerWarp.isIdentity());

        const Core::LED led;
        QCOMPARE(led.color, QColor(Qt::black));

        const Core::GroupSceneBackup backup;
        QVERIFY(!backup.valid);
        QVERIFY(backup.displayRect.isNull());

        const Core::CurrentPatchProjectParams params;
        QCOMPARE(params.projectName, QStringLiteral("NewPatch"));
        QCOMPARE(params.selectedChLimit, quint16(4096));
    }

    // Each row is checked in both directions, so a text has to lead back to the very number it
    // came from.
    void kineticChannelTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "None";
        QTest::newRow("1") << 1 << "R Channel";
        QTest::newRow("4") << 4 << "Mean R-G Channels";
        QTest::newRow("7") << 7 << "Mean R-G-B Channels";
        QTest::newRow("9") << 9 << "Median Channel Value";
        QTest::newRow("10") << 10 << "Maximum Channel Value";
        QTest::newRow("11") << 11 << "Animation Related";
    }
    void kineticChannelTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(Core::kineticChannelToString(value), text);
        QCOMPARE(Core::stringToKineticChannel(text), value);
    }

    // Unknown numbers and unknown texts both end at 11. The way back is therefore not exact: 12
    // becomes Animation Related, which reads back as 11. Matching is case-sensitive, so r channel
    // does not give 1.
    void kineticChannelFallbacks()
    {
        QCOMPARE(Core::kineticChannelToString(12), QStringLiteral("Animation Related"));
        QCOMPARE(Core::kineticChannelToString(-1), QStringLiteral("Animation Related"));
        QCOMPARE(Core::stringToKineticChannel(QStringLiteral("r channel")), 11);
        QCOMPARE(Core::stringToKineticChannel(QString()), 11);
    }

    void kineticRoleTexts()
    {
        // The index in this list is the role's number, so the order matters as much as the
        // wording.
        const QStringList texts{"Switch", "Pan", "Tilt", "Speed", "Direction", "Position",
                                "Pump Power"};
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(Core::kineticRoleToString(i), texts[i]);
            QCOMPARE(Core::stringToKineticRole(texts[i]), i);
        }
        QVERIFY(Core::kineticRoleToString(7).isEmpty());
        QVERIFY(Core::kineticRoleToString(-1).isEmpty());
        // An unknown text gives 0, the same as Switch, so a caller cannot tell the two apart. An
        // unknown number gives an empty text instead.
        QCOMPARE(Core::stringToKineticRole(QStringLiteral("pan")), 0);
    }

    // Only the exact text 16 bit gives 1; anything else, even with a capital B, reads as 0, which
    // is 8 bit.
    void bitResolutionTexts()
    {
        QCOMPARE(Core::bitResolutionToString(0), QStringLiteral("8 bit"));
        QCOMPARE(Core::bitResolutionToString(1), QStringLiteral("16 bit"));
        QVERIFY(Core::bitResolutionToString(2).isEmpty());
        QCOMPARE(Core::stringToBitResolution(QStringLiteral("16 bit")), 1);
        QCOMPARE(Core::stringToBitResolution(QStringLiteral("8 bit")), 0);
        QCOMPARE(Core::stringToBitResolution(QStringLiteral("16 Bit")), 0);
    }

    // The dialect flag is true for devices 1, 2 and 5. Numbers outside the list get the unknown
    // text and no dialect.
    void deviceTexts_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dialect");
        QTest::newRow("0") << 0 << "Art-Net" << false;
        QTest::newRow("1") << 1 << "Tov 6S" << true;
        QTest::newRow("2") << 2 << "Tov 8" << true;
        QTest::newRow("3") << 3 << "Balno" << false;
        QTest::newRow("4") << 4 << "Ivra" << false;
        QTest::newRow("5") << 5 << "Cador" << true;
        QTest::newRow("6") << 6 << "Pelor" << false;
        QTest::newRow("7") << 7 << "Dravo" << false;
        QTest::newRow("8") << 8 << "Unknown Device" << false;
        QTest::newRow("-1") << -1 << "Unknown Device" << false;
    }
    void deviceTexts()
    {
        QFETCH(int, device);
        QFETCH(QString, text);
        QFETCH(bool, dialect);
        QCOMPARE(Core::deviceToString(device), text);
        QCOMPARE(ilo::deviceUsesDialect(device), dialect);
    }

    // The text is split at its dots and each part is read by itself, a part that is no number
    // becoming 0. The list has as many entries as there are parts, not always four: an empty text
    // gives a single 0.
    void ipTextToOctets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("octets");
        QTest::newRow("plain") << "10.0.0.5" << QList<int>{10, 0, 0, 5};
        QTest::newRow("spaces") << "192.168.1. 10" << QList<int>{192, 168, 1, 10};
        QTest::newRow("empty") << "" << QList<int>{0};
        QTest::newRow("empty parts kept") << "1..3" << QList<int>{1, 0, 3};
        QTest::newRow("not a number") << "a.2" << QList<int>{0, 2};
    }
    void ipTextToOctets()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, octets);
        QCOMPARE(Core::QStringIPtoInt(text), octets);
    }

    // Joins whatever it is given without asking for four octets. An empty list gives an empty
    // text, which QStringIPtoInt would turn into {0}, so the two do not undo each other there.
    void octetsToIpText()
    {
        QCOMPARE(Core::IntIPtoQString({192, 168, 1, 10}), QStringLiteral("192.168.1.10"));
        QCOMPARE(Core::IntIPtoQString({}), QString());
        QCOMPARE(Core::IntIPtoQString({7}), QStringLiteral("7"));
    }

    // Name and channel length do not take part in a row's identity, so a device that changes them
    // keeps its row. The direction does: input and output with the same address and universe are
    // two rows.
    void deviceRowIdentity()
    {
        Core::DeviceManagerEntry a;
        a.ip = QStringLiteral("10.0.0.5");
        a.universeNumber = 3;
        Core::DeviceManagerEntry b = a;
        b.name = QStringLiteral("other name");
        b.ch_Lenght = 512;
        QVERIFY(a.sameRow(b));
        b.isInput = true;
        QVERIFY(!a.sameRow(b));
    }

    void schedulingDefaults()
    {
        const Core::Scheduling_S slot;
        QCOMPARE(slot.priority, -1);
        QCOMPARE(slot.blockColor, QColor(60, 60, 60));
        QCOMPARE(slot.color, QColor(225, 135, 60));
        QCOMPARE(slot.name, QStringLiteral("New Scheduling"));
        QVERIFY(!slot.active);
        const Core::SchedulingSchedule &schedule = slot.schedule;
        QCOMPARE(schedule.startDate, QDate::currentDate());
        QCOMPARE(schedule.startSolstice, Core::SchedulingSchedule::Manual);
        QCOMPARE(schedule.endSolstice, Core::SchedulingSchedule::Sunrise);
        QCOMPARE(schedule.manualStartTime, QTime(12, 0));
        QCOMPARE(schedule.manualEndTime, QTime(13, 0));
        QVERIFY(schedule.timeZoneId.isEmpty()); // no city, no zone
        // Braces without values set all seven days to false, so a new slot runs on no day until
        // one is chosen.
        QCOMPARE(schedule.activeDays, (std::array<bool, 7>{}));
    }

    // An empty label does not only mean a number out of range such as 13: FadeWipe is a named
    // effect and has none either, so callers must expect an empty text for it.
    void fadeEffectLabels()
    {
        QCOMPARE(ilo::fadeEffectLabel(Core::FadeEffect(0)), QStringLiteral("Blur"));
        QCOMPARE(ilo::fadeEffectLabel(ilo::FadeCrossfade), QStringLiteral("Crossfade"));
        QCOMPARE(ilo::fadeEffectLabel(ilo::FadeHorizontalStrips),
                 QStringLiteral("Horizontal Strips"));
        QCOMPARE(ilo::fadeEffectLabel(11), QStringLiteral("Swirl"));
        QVERIFY(ilo::fadeEffectLabel(ilo::FadeWipe).isEmpty());
        QVERIFY(ilo::fadeEffectLabel(13).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPatchModel)
#include "test_patchmodel.moc"
