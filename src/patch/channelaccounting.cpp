/*
 * Counts the DMX channels that patch records use, lays out device addresses and finds output
 * addresses that do not collide. Counts build upwards: LEDs and kinetic items add up to a fixture,
 * fixtures to a Corvane. Address assignment takes its step from the fixture's own channel
 * template, which it also copies into each device. For output, addressesOfOtherGroups gathers the
 * keys that nextFreeCorvAddress accepts as extraUsed, so both must build keys by the same formula.
 * No state is kept between calls; only assignFixtureAddresses and nextFreeCorvAddress change their
 * arguments.
 */
#include "channelaccounting.h"

#include <algorithm>

namespace ilo {

// Net 1, SubNet 2, Universe 3 give 256 + 32 + 3 = 291. As nothing is masked, keys are distinct
// only for values in range: Universe 16 in SubNet 0 gives 16, the same as Universe 0 in SubNet 1.
int portAddressKey(int net, int subNet, int universe)
{
    // Unsigned, so that values from damaged files cannot shift into undefined behaviour.
    return int((quint32(net) << 8) | (quint32(subNet) << 4) | quint32(universe));
}

int corvanePortAddress(const Corvane &corvane)
{
    return portAddressKey(corvane.Net, corvane.subNet, corvane.universe);
}

int ledChannelCount(const LED &led)
{
    return int(std::count_if(led.channels.begin(), led.channels.end(),
                             [](int code) { return code != ChannelNone; }));
}

int kineticChannelCount(const KineticItem &item)
{
    int count = 0;
    for (const KineticStructure &structure : item.structures) {
        if (structure.channel != KineticNone)
            count += structure.width();
    }
    return count;
}

int fixtureChannelCount(const Fixture &fixture)
{
    int count = 0;
    for (const LED &led : fixture.leds)
        count += ledChannelCount(led);
    for (const KineticItem &item : fixture.kinetics)
        count += kineticChannelCount(item);
    return count;
}

int corvaneChannelUsage(const Corvane *corvane)
{
    if (!corvane)
        return 0;
    int count = 0;
    for (const auto &fixture : corvane->fixtures) {
        if (fixture)
            count += fixtureChannelCount(*fixture);
    }
    return count;
}

int calculateTotalDeviceCount(const Fixture &fixture)
{
    return int(fixture.leds.size() + fixture.kinetics.size());
}

QList<int> ledChannelPositions(const LED &led)
{
    QList<int> positions;
    // The slot index is added even after a gap: with address 10 and only slots 0 and 2 used, the
    // result is 10 and 12.
    for (int slot = 0; slot < kLedChannelSlots; ++slot) {
        if (led.channels[slot] != ChannelNone)
            positions.append(led.address + slot);
    }
    return positions;
}

QList<int> kineticChannelPositions(const KineticItem &item)
{
    QList<int> positions;
    // Unlike LED slots, unused structures leave no gap: from address 10, an unused, a 16-bit and
    // an 8-bit structure give 10, 11 and 12.
    int next = item.address;
    for (const KineticStructure &structure : item.structures) {
        if (structure.channel == KineticNone)
            continue;
        for (int i = 0; i < structure.width(); ++i)
            positions.append(next++);
    }
    return positions;
}

int fixtureAddressStride(const Fixture &fixture)
{
    if (fixture.fixtureType != 0) {
        int stride = 0;
        for (const KineticStructure &structure : fixture.kineticStructures) {
            if (structure.channel != KineticNone)
                stride += structure.bitRes != 0 ? 2 : 1;
        }
        return stride;
    }
    return int(std::count_if(fixture.ledChannels.begin(), fixture.ledChannels.end(),
                             [](int code) { return code != ChannelNone; }));
}

void assignFixtureAddresses(Fixture &fixture)
{
    // Taken from the template before the loops, which is why each device also receives that
    // template: its own channels then match the step. With a start of 0 and three used channels,
    // the devices land on 0, 3 and 6.
    const int stride = fixtureAddressStride(fixture);
    int address = fixture.cStartAdd;
    if (fixture.fixtureType != 0) {
        for (KineticItem &item : fixture.kinetics) {
            item.structures = fixture.kineticStructures;
            item.address = quint16(address);
            address += stride;
        }
    } else {
        for (LED &led : fixture.leds) {
            led.channels = fixture.ledChannels;
            led.address = quint16(address);
            address += stride;
        }
    }
}

bool startAddressAllowed(int cStartAdd, int selectedChLimit)
{
    return cStartAdd <= selectedChLimit;
}

int clampCorvaneChannelLimit(int value)
{
    return std::clamp(value, kMinCorvaneChannelLimit, kMaxCorvaneChannelLimit);
}

int corvaneLedSlotUsage(const Corvane &corvane)
{
    int count = 0;
    for (const auto &fixture : corvane.fixtures) {
        if (!fixture)
            continue;
        for (const LED &led : fixture->leds)
            count += ledChannelCount(led);
    }
    return count;
}

bool ledMoveNeedsSpill(const Corvane &corvane, const Fixture &destination, const LED &moved)
{
    // Reaching the limit exactly is still allowed: with a limit of 512 and 509 slots used, a
    // three-slot LED fits and a four-slot one spills. The moved LED is added on top, so one
    // already in this Corvane counts twice.
    return destination.maxChannelCount < corvaneLedSlotUsage(corvane) + ledChannelCount(moved);
}

int ledMoveCapacity(const Fixture &destination, int device)
{
    const int limit = destination.maxChannelCount;
    return deviceHoldsStandardUniverse(device) ? std::min(limit, kStandardUniverseChannels) : limit;
}

QList<UnsentChannels> unsentChannels(const QList<Group> &groups, int device)
{
    QList<UnsentChannels> unsent;
    if (!deviceHoldsStandardUniverse(device))
        return unsent;
    for (const Group &group : groups) {
        if (group.isAllGroups)
            continue;
        for (const auto &corvane : group.corvanes) {
            // This is one past the last used address, hence the - 1 below: 520 reports addresses
            // 512 to 519 as unsent.
            const int highest = corvaneChannelCount(corvane.get());
            if (highest > kStandardUniverseChannels)
                unsent.append({group.name, corvane->name, kStandardUniverseChannels, highest - 1});
        }
    }
    return unsent;
}

namespace {

// Packs the first number into the highest byte, the order toIPv4Address uses, so both can be
// compared directly: 10, 0, 0, 1 becomes 0x0A000001.
quint32 targetNumber(const QList<int> &target)
{
    quint32 number = 0;
    if (target.size() >= 4) {
        for (int i = 0; i < 4; ++i)
            number = (number << 8) | (quint32(target.at(i)) & 0xFF);
    }
    return number;
}

} // namespace

bool sameTargetAddress(const QList<int> &a, const QList<int> &b)
{
    return targetNumber(a) == targetNumber(b);
}

bool isBroadcastTarget(const QList<int> &target, const QList<QHostAddress> &broadcasts)
{
    const quint32 number = targetNumber(target);
    if (number == QHostAddress(QHostAddress::Broadcast).toIPv4Address())
        return true;
    return std::any_of(broadcasts.cbegin(), broadcasts.cend(), [number](const QHostAddress &broadcast) {
        bool isIPv4 = false;
        const quint32 address = broadcast.toIPv4Address(&isIPv4);
        return isIPv4 && address != 0 && address == number;
    });
}

bool targetsShareANode(const QList<int> &a, const QList<int> &b,
                       const QList<QHostAddress> &broadcasts)
{
    return sameTargetAddress(a, b) || isBroadcastTarget(a, broadcasts)
        || isBroadcastTarget(b, broadcasts);
}

QSet<int> addressesOfOtherGroups(const QList<Group> &groups, int group, const QList<int> &target,
                                 const QList<QHostAddress> &broadcasts)
{
    QSet<int> keys;
    for (int g = 0; g < groups.size(); ++g) {
        if (g == group || groups.at(g).isAllGroups)
            continue;
        for (const auto &corvane : groups.at(g).corvanes) {
            if (corvane && targetsShareANode(corvane->targetIP, target, broadcasts))
                keys.insert(corvane->Net * 256 + corvane->subNet * 16 + corvane->universe);
        }
    }
    return keys;
}

void nextFreeCorvAddress(const DeepCopyList<Corvane> &corvanes, const QSet<int> &extraUsed,
                         int &net, int &subNet, int &universe)
{
    const auto inUse = [&](int n, int s, int u) {
        if (extraUsed.contains(n * 256 + s * 16 + u))
            return true;
        return std::any_of(corvanes.begin(), corvanes.end(), [&](const auto &corvane) {
            return corvane && corvane->Net == n && corvane->subNet == s && corvane->universe == u;
        });
    };

    // Counts like an odometer, Universe fastest: 0/0/15 moves to 0/1/0, and 127/15/15 wraps to
    // 0/0/0. Stepping before testing passes over the starting address, and the bound of one full
    // circle ends the search when everything is taken.
    for (int step = 0; step < kArtNetAddressCount; ++step) {
        ++universe;
        if (universe > kMaxArtNetUniverse) {
            universe = 0;
            ++subNet;
            if (subNet > kMaxArtNetSubNet) {
                subNet = 0;
                ++net;
            }
        }
        if (net > kMaxArtNetNet)
            net = 0;
        if (!inUse(net, subNet, universe))
            return;
    }
}

} // namespace ilo
