/*
 * Checks how LEDs and kinetics map to channel slots, how Corvanes are counted, addressed and
 * limited, and which channels or addresses stay unsent or clash between groups. The helpers build
 * small LEDs, fixtures and Corvanes, and each test owns what it builds, so no state passes between
 * tests. A slot ending in _data fills the table for the slot of the same name, which fetches the
 * columns by name; names and types must agree on both sides.
 */
#include "patch/channelaccounting.h"

#include <QTest>
#include <QSet>

using namespace ilo;

using SlotCodes = std::array<int, 6>;

namespace {

// Sets the address by hand, so a test can place an LED on any slot without assignFixtureAddresses.
LED makeLed(std::array<int, 6> channels, quint16 address)
{
    LED led;
    led.channels = channels;
    led.address = address;
    return led;
}

// Fills the structures from the front and leaves the rest at their defaults; the list must not be
// longer than the item's structure array. The second number of a pair is a flag and not a count of
// bits: 1 takes two slots, 0 takes one.
KineticItem makeKinetic(std::initializer_list<std::pair<int, int>> channelAndBits, quint16 address)
{
    KineticItem item;
    int i = 0;
    for (const auto &[channel, bits] : channelAndBits) {
        item.structures[i].channel = channel;
        item.structures[i].bitRes = bits;
        ++i;
    }
    item.address = address;
    return item;
}

// The universe keeps 16 bits while the other two are cut to 8, so a universe of 300 reaches the
// Corvane unchanged.
std::unique_ptr<Corvane> makeCorvane(int net, int subNet, int universe)
{
    auto corvane = std::make_unique<Corvane>();
    corvane->Net = quint8(net);
    corvane->subNet = quint8(subNet);
    corvane->universe = quint16(universe);
    return corvane;
}

// Relies on a default LED taking three slots: 33 LEDs from 0 fill 0 to 98. The LEDs must exist
// before the addresses are assigned.
std::unique_ptr<Fixture> rgbFixture(int ledCount, quint16 start)
{
    auto fixture = std::make_unique<Fixture>();
    fixture->cStartAdd = start;
    fixture->leds.resize(std::size_t(ledCount));
    assignFixtureAddresses(*fixture);
    return fixture;
}

} // namespace

class ChannelAccountingTest : public QObject
{
    Q_OBJECT

private slots:
    void ledSlots_data()
    {
        QTest::addColumn<SlotCodes>("channels");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("rgb") << SlotCodes{1, 2, 3, 0, 0, 0} << 3 << QList<int>{10, 11, 12};
        // A slot's position is the address plus its index, so the unused second slot leaves 11 out
        // and the third stays at 10 + 2 = 12.
        QTest::newRow("gap keeps slot position")
            << SlotCodes{1, 0, 3, 0, 0, 0} << 2 << QList<int>{10, 12};
        QTest::newRow("all none") << SlotCodes{} << 0 << QList<int>{};
        QTest::newRow("six slots") << SlotCodes{1, 2, 3, 4, 5, 6} << 6
                                   << QList<int>{10, 11, 12, 13, 14, 15};
    }
    void ledSlots()
    {
        // The alias keeps the comma of std::array<int, 6> out of the macro's argument list.
        QFETCH(SlotCodes, channels);
        QFETCH(int, count);
        QFETCH(QList<int>, positions);
        const LED led = makeLed(channels, 10);
        QCOMPARE(ledChannelCount(led), count);
        QCOMPARE(ledChannelPositions(led), positions);
    }

    // Unlike an LED, a kinetic closes its gaps: channel 5 takes 7 and 8, the unused structure
    // takes nothing although its flag is 1, and channel 2 follows at 9.
    void kineticPacking()
    {
        // 16-bit structure, unused structure, 8-bit structure.
        const KineticItem item = makeKinetic({{5, 1}, {0, 1}, {2, 0}}, 7);
        QCOMPARE(kineticChannelCount(item), 3);
        // The outer parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(kineticChannelPositions(item), (QList<int>{7, 8, 9}));
        QCOMPARE(kineticChannelCount(KineticItem()), 0);
    }

    void fixtureCountsAndDevices()
    {
        Fixture fixture;
        fixture.leds.resize(100);
        assignFixtureAddresses(fixture);
        // Added after the addresses were assigned, so it keeps 300, the first slot behind 100 LEDs
        // of three slots.
        fixture.kinetics.push_back(makeKinetic({{1, 1}, {2, 1}}, 300));
        // 100 * 3 slots for the LEDs plus 2 * 2 for the two 16-bit structures. As a device the
        // kinetic counts once, and the last LED starts at 99 * 3 = 297.
        QCOMPARE(fixtureChannelCount(fixture), 304);
        QCOMPARE(calculateTotalDeviceCount(fixture), 101);
        QCOMPARE(fixture.leds.back().address, quint16(297));
    }

    // The two counts answer different questions: usage adds up occupied slots, while the channel
    // count runs from 0 to the highest occupied one. A change that makes them agree here would
    // lose the gap from 100 to 399.
    void usageIgnoresGapsButHighestChannelSeesThem()
    {
        Corvane corvane;
        corvane.fixtures.push_back(rgbFixture(33, 0));   // 0..98 plus one more slot
        // A fixture list may hold null entries; both counts have to pass over them.
        corvane.fixtures.push_back(nullptr);
        auto single = std::make_unique<Fixture>();
        single->leds.push_back(makeLed({1, 0, 0, 0, 0, 0}, 99));
        corvane.fixtures.push_back(std::move(single));   // position 99
        corvane.fixtures.push_back(rgbFixture(33, 400)); // 400..498
        auto last = std::make_unique<Fixture>();
        last->leds.push_back(makeLed({1, 0, 0, 0, 0, 0}, 499));
        corvane.fixtures.push_back(std::move(last));     // position 499
        // 99 + 1 + 99 + 1 = 200 occupied slots. The highest position is 499, which makes 500
        // channels.
        QCOMPARE(corvaneChannelUsage(&corvane), 200);
        QCOMPARE(Core::corvaneChannelCount(&corvane), 500);
        QCOMPARE(corvaneChannelUsage(nullptr), 0);
    }

    // The stride is the number of slots one kinetic takes: 2 for the 16-bit structure, 0 for the
    // one without a channel, 1 for the 8-bit one.
    void strideForKineticFixture()
    {
        Fixture fixture;
        fixture.fixtureType = 1;
        fixture.kineticStructures[0] = {3, 2, 1};
        fixture.kineticStructures[1] = {0, 0, 1};
        fixture.kineticStructures[2] = {4, 1, 0};
        fixture.cStartAdd = 5;
        fixture.kinetics.resize(3);
        assignFixtureAddresses(fixture);
        QCOMPARE(fixtureAddressStride(fixture), 3);
        // Start 5 plus two strides of 3.
        QCOMPARE(fixture.kinetics[2].address, quint16(11));
        // Only the fixture's layout was set above, so channel 4 shows that assigning addresses
        // also hands the layout to each kinetic.
        QCOMPARE(fixture.kinetics[1].structures[2].channel, 4);
    }

    void ledMoveCapacity()
    {
        Corvane corvane;
        corvane.fixtures.push_back(rgbFixture(3, 0)); // 9 used slots
        // The Corvane keeps owning the fixture; changes through this reference are what the checks
        // below see.
        Fixture &destination = *corvane.fixtures.front();
        destination.maxChannelCount = 12;
        const LED rgb = makeLed({1, 2, 3, 0, 0, 0}, 0);
        QVERIFY(!ledMoveNeedsSpill(corvane, destination, rgb)); // 9 + 3 = 12 fits
        // A fourth channel makes 9 + 4 = 13, one over the limit of 12.
        QVERIFY(ledMoveNeedsSpill(corvane, destination, makeLed({1, 2, 3, 4, 0, 0}, 0)));
        // Counting its two slots would give 9 + 2 + 3 = 14 and turn the next answer into a spill.
        destination.kinetics.push_back(makeKinetic({{1, 1}}, 40)); // kinetic channels not counted
        QVERIFY(!ledMoveNeedsSpill(corvane, destination, rgb));
        // Plain Art-Net holds one universe whatever the fixture's limit; the others keep it.
        destination.maxChannelCount = 4096;
        // The ilo:: prefix is required: this test method has the same name and would hide the free
        // function.
        QCOMPARE(ilo::ledMoveCapacity(destination, DeviceArtNet), 512);
        QCOMPARE(ilo::ledMoveCapacity(destination, DeviceBalno), 4096);
        QCOMPARE(ilo::ledMoveCapacity(destination, DeviceTov8), 4096);
        // Below 512 the fixture's own limit is the smaller one and wins on plain Art-Net too.
        destination.maxChannelCount = 300;
        QCOMPARE(ilo::ledMoveCapacity(destination, DeviceArtNet), 300);
    }

    void portAddress_data()
    {
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("subNet");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("port");
        // 1 * 256 + 2 * 16 + 3 = 291.
        QTest::newRow("1/2/3") << 1 << 2 << 3 << 291;
        // 300 is 0x12C and overlaps the bits of net and subnet, so the result is 300 itself;
        // adding the parts would give 588.
        QTest::newRow("universe 300 or-ed unmasked") << 1 << 2 << 300 << (0x100 | 0x20 | 300);
        // 127 * 256 + 15 * 16 + 15, the highest key when each number stays in its range.
        QTest::newRow("top") << 127 << 15 << 15 << 32767;
    }
    void portAddress()
    {
        QFETCH(int, net);
        QFETCH(int, subNet);
        QFETCH(int, universe);
        QFETCH(int, port);
        QCOMPARE(portAddressKey(net, subNet, universe), port);
        const auto corvane = makeCorvane(net, subNet, universe);
        QCOMPARE(corvanePortAddress(*corvane), port);
    }

    // The search steps the universe first, carries into the subnet after 15 and then into the net,
    // which returns to 0 after 127.
    void nextFree_data()
    {
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<QList<QList<int>>>("listed");
        QTest::addColumn<QList<int>>("extra");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("universe wraps") << QList<int>{0, 0, 15} << QList<QList<int>>{} << QList<int>{}
                                        << QList<int>{0, 1, 0};
        QTest::newRow("subnet wraps") << QList<int>{0, 15, 15} << QList<QList<int>>{} << QList<int>{}
                                      << QList<int>{1, 0, 0};
        QTest::newRow("net wraps") << QList<int>{127, 15, 15} << QList<QList<int>>{} << QList<int>{}
                                   << QList<int>{0, 0, 0};
        // 0/0/1 is taken by a listed Corvane and key 2, which is 0/0/2, by the extra set, so 0/0/3
        // is the first one left.
        QTest::newRow("skips listed and extra") << QList<int>{0, 0, 0} << QList<QList<int>>{{0, 0, 1}}
                                                << QList<int>{2} << QList<int>{0, 0, 3};
        QTest::newRow("start is never tested") << QList<int>{0, 0, 0} << QList<QList<int>>{}
                                               << QList<int>{} << QList<int>{0, 0, 1};
        // The net is reset to 0 before the first step, and that step then leads to 0/0/1.
        QTest::newRow("net above 127 becomes 0") << QList<int>{200, 0, 0} << QList<QList<int>>{}
                                                 << QList<int>{} << QList<int>{0, 0, 1};
    }
    void nextFree()
    {
        QFETCH(QList<int>, start);
        QFETCH(QList<QList<int>>, listed);
        QFETCH(QList<int>, extra);
        QFETCH(QList<int>, expected);
        DeepCopyList<Corvane> corvanes;
        // The list may hold null entries, which occupy no address.
        corvanes.push_back(nullptr);
        for (const QList<int> &address : listed)
            corvanes.push_back(makeCorvane(address[0], address[1], address[2]));
        // These three go in as the start and are overwritten with the address found.
        int net = start[0], subNet = start[1], universe = start[2];
        nextFreeCorvAddress(corvanes, QSet<int>(extra.begin(), extra.end()), net, subNet, universe);
        QCOMPARE((QList<int>{net, subNet, universe}), expected);
    }

    // The search must end after one round of the key space. With no key free, the numbers come
    // back as they went in.
    void nextFreeWithEverythingUsedEndsAtStart()
    {
        QSet<int> all;
        for (int key = 0; key < kArtNetAddressCount; ++key)
            all.insert(key);
        int net = 3, subNet = 4, universe = 5;
        nextFreeCorvAddress(DeepCopyList<Corvane>(), all, net, subNet, universe);
        QCOMPARE((QList<int>{net, subNet, universe}), (QList<int>{3, 4, 5}));
    }

    // The limit is held to 1 to 4096, and the default lies inside that range and passes unchanged.
    void limits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("clamped");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("too big") << 5000 << 4096;
        QTest::newRow("default") << kDefaultCorvaneChannelLimit << 1024;
    }
    void limits()
    {
        QFETCH(int, value);
        QFETCH(int, clamped);
        QCOMPARE(clampCorvaneChannelLimit(value), clamped);
    }

    // The limit is inclusive: 512 is accepted, 513 is not.
    void startAddressAgainstSelectedLimit()
    {
        QVERIFY(startAddressAllowed(512, 512));
        QVERIFY(!startAddressAllowed(513, 512));
    }

    // What a plain Art-Net patch cannot send: the addresses of each Corvane beyond 512, counted
    // from its highest used channel (gaps included).
    void unsentChannelsOfPlainArtNet_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("lastUnsent"); // -1: everything goes out
        // Three slots per LED: 200 LEDs from 0 fill 0 to 599, and 599 is the last address left
        // behind.
        QTest::newRow("600 channels") << 0 << 200 << 0 << 599;
        // 170 * 3 = 510 slots from 2 end at 511, the last address that still goes out.
        QTest::newRow("exactly one universe") << 0 << 170 << 2 << -1;
        QTest::newRow("one channel beyond") << 0 << 171 << 0 << 512;
        // Only 30 slots are used, but they run from 500 to 529; the position decides and not the
        // number used.
        QTest::newRow("a gap pushes it beyond") << 0 << 10 << 500 << 529;
        QTest::newRow("Balno carries longer universes") << 3 << 200 << 0 << -1;
        QTest::newRow("a dialect carries longer universes") << 1 << 200 << 0 << -1;
    }
    void unsentChannelsOfPlainArtNet()
    {
        QFETCH(int, device);
        QFETCH(int, leds);
        QFETCH(int, start);
        QFETCH(int, lastUnsent);
        QList<Group> groups(2);
        groups[0].name = QStringLiteral("Front");
        auto strip = makeCorvane(0, 0, 0);
        strip->name = QStringLiteral("Strip");
        strip->fixtures.push_back(rgbFixture(leds, quint16(start)));
        groups[0].corvanes.push_back(std::move(strip));
        // Ends at address 29, so it must be missing from the result in every row.
        auto small = makeCorvane(0, 0, 1);
        small->name = QStringLiteral("Small");
        small->fixtures.push_back(rgbFixture(10, 0));
        groups[0].corvanes.push_back(std::move(small));
        // The all-groups entry repeats the groups' Corvanes: it is never reported twice.
        groups[1] = groups[0];
        // The flag alone marks the copy as the all-groups entry. It is set after the copy so that
        // Front remains an ordinary group.
        groups[1].isAllGroups = true;

        const QList<UnsentChannels> unsent = unsentChannels(groups, device);
        if (lastUnsent < 0) {
            QVERIFY(unsent.isEmpty());
            return;
        }
        QCOMPARE(unsent.size(), 1);
        QCOMPARE(unsent[0].groupName, QStringLiteral("Front"));
        QCOMPARE(unsent[0].corvaneName, QStringLiteral("Strip"));
        // Addresses count from 0, so one universe covers 0 to 511 and the unsent range begins at
        // 512.
        QCOMPARE(unsent[0].firstAddress, 512);
        QCOMPARE(unsent[0].lastAddress, lastUnsent);
    }

    // The universes a new overflow or spill Corvane must pass over besides its own group's: those
    // other groups send to a node that it reaches too (the node would merge them), never its own
    // group's nor the all-groups entry's. A broadcast reaches every node: a Corvane sending to
    // 255.255.255.255 or to the adapter's subnet broadcast meets every other target, whichever
    // side sends it.
    void addressesOfOtherGroupsOnTheSameTarget_data()
    {
        // The keys are port addresses: 0x123 stands for 1/2/3, 0x201 for 2/0/1 and 0x305 for
        // 3/0/5.
        QTest::addColumn<QList<int>>("target");
        QTest::addColumn<QString>("adapterBroadcast");
        QTest::addColumn<QList<int>>("keys");
        const QString adapter = QStringLiteral("10.0.0.255");
        QTest::newRow("same target") << QList<int>{10, 0, 0, 7} << adapter << QList<int>{2, 0x123, 0x201};
        // Numbers as bytes, as the output keys its universes.
        QTest::newRow("same target as bytes")
            << QList<int>{266, 0, 0, 7} << adapter << QList<int>{2, 0x123, 0x201};
        QTest::newRow("another target") << QList<int>{10, 0, 0, 8} << adapter << QList<int>{4, 0x201};
        QTest::newRow("a target only the broadcasts reach")
            << QList<int>{10, 0, 0, 9} << adapter << QList<int>{0x201};
        // Every ordinary foreign Corvane is met. Keys 1 and 6 of the source's group and 9 of the
        // all-groups entry stay out even here.
        QTest::newRow("broadcast") << QList<int>{255, 255, 255, 255} << adapter
                                   << QList<int>{2, 4, 0x123, 0x201, 0x305};
        QTest::newRow("the adapter's broadcast") << QList<int>{10, 0, 0, 255} << adapter
                                                 << QList<int>{2, 4, 0x123, 0x201, 0x305};
        // A subnet's last address is a broadcast only while the adapter is in that subnet.
        QTest::newRow("another adapter") << QList<int>{10, 0, 0, 9} << QStringLiteral("10.1.0.255")
                                         << QList<int>{0x201, 0x305};
        QTest::newRow("no adapter") << QList<int>{10, 0, 0, 8} << QString() << QList<int>{4, 0x201};
    }
    void addressesOfOtherGroupsOnTheSameTarget()
    {
        QFETCH(QList<int>, target);
        QFETCH(QString, adapterBroadcast);
        QFETCH(QList<int>, keys);
        const auto on = [](int net, int subNet, int universe, const QList<int> &ip) {
            auto corvane = makeCorvane(net, subNet, universe);
            corvane->targetIP = ip;
            return corvane;
        };
        QList<Group> groups(5);
        groups[0].corvanes.push_back(on(0, 0, 1, {10, 0, 0, 7})); // the source's own group
        // A broadcast from the source's own group: key 6 must not appear in any row.
        groups[0].corvanes.push_back(on(0, 0, 6, {255, 255, 255, 255}));
        groups[1].corvanes.push_back(on(0, 0, 2, {10, 0, 0, 7}));
        groups[1].corvanes.push_back(nullptr);
        groups[1].corvanes.push_back(on(0, 0, 4, {10, 0, 0, 8}));
        groups[2].corvanes.push_back(on(1, 2, 3, {10, 0, 0, 7}));
        groups[2].corvanes.push_back(on(2, 0, 1, {255, 255, 255, 255}));
        groups[3] = groups[0];
        groups[3].isAllGroups = true;
        // Present only in the all-groups entry. If key 9 turned up, that entry would have been
        // searched instead of skipped.
        groups[3].corvanes.push_back(on(0, 0, 9, {10, 0, 0, 7}));
        groups[4].corvanes.push_back(on(3, 0, 5, {10, 1, 0, 255}));
        const QList<QHostAddress> broadcasts =
            adapterBroadcast.isEmpty() ? QList<QHostAddress>() : QList{QHostAddress(adapterBroadcast)};
        const QSet<int> got = addressesOfOtherGroups(groups, 0, target, broadcasts);
        QCOMPARE(got, QSet<int>(keys.cbegin(), keys.cend()));
    }

    void broadcastTargets_data()
    {
        QTest::addColumn<QList<int>>("target");
        QTest::addColumn<bool>("broadcast");
        QTest::newRow("limited broadcast") << QList<int>{255, 255, 255, 255} << true;
        // Each number is reduced to its low byte: 511 and -1 both become 255.
        QTest::newRow("as bytes") << QList<int>{511, 255, 255, -1} << true;
        QTest::newRow("the adapter's") << QList<int>{192, 168, 4, 255} << true;
        QTest::newRow("a node") << QList<int>{192, 168, 4, 20} << false;
        QTest::newRow("another subnet's last address") << QList<int>{192, 168, 5, 255} << false;
        QTest::newRow("too short") << QList<int>{255, 255, 255} << false;
    }
    void broadcastTargets()
    {
        QFETCH(QList<int>, target);
        QFETCH(bool, broadcast);
        // The null address stands for an entry without a broadcast and must match no target.
        const QList<QHostAddress> adapter{QHostAddress(QStringLiteral("192.168.4.255")), QHostAddress()};
        QCOMPARE(isBroadcastTarget(target, adapter), broadcast);
        QCOMPARE(targetsShareANode(target, {192, 168, 9, 9}, adapter), broadcast);
        QCOMPARE(targetsShareANode({192, 168, 9, 9}, target, adapter), broadcast);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include below belongs here because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ChannelAccountingTest)
#include "test_channelaccounting.moc"
