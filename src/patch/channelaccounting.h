#pragma once

// DMX channel accounting and output addressing of a patch: how many channels LEDs, kinetic
// items, fixtures and Corvanes use, where their channels lie, and the next free Art-Net address.
// Everything here is pure computation over the patch records.

#include "core/core.h"

#include <QHostAddress>
#include <QList>
#include <QSet>

namespace ilo {

// Art-Net addresses: Net 0..127, SubNet 0..15, Universe 0..15.
constexpr int kMaxArtNetNet = 127;
constexpr int kMaxArtNetSubNet = 15;
constexpr int kMaxArtNetUniverse = 15;
constexpr int kArtNetAddressCount = (kMaxArtNetNet + 1) * (kMaxArtNetSubNet + 1) * (kMaxArtNetUniverse + 1);

// Bounds of the per-user Corvane channel limit (a warning threshold, default 1024).
constexpr int kDefaultCorvaneChannelLimit = 1024;
constexpr int kMinCorvaneChannelLimit = 1;
constexpr int kMaxCorvaneChannelLimit = 4096;

// The port address key: (Net << 8) | (SubNet << 4) | Universe, no operand masked.
// Computed on the unsigned bit patterns, so negative operands give defined results.
int portAddressKey(int net, int subNet, int universe);
// The port address a Corvane gets from its Net, SubNet and Universe.
int corvanePortAddress(const Corvane &corvane);

// Used slots of an LED (0..6).
int ledChannelCount(const LED &led);
// Channels of a kinetic item: two per used 16-bit structure, one per used 8-bit one (0..16).
int kineticChannelCount(const KineticItem &item);
// Channels of all LEDs and kinetic items of a fixture.
int fixtureChannelCount(const Fixture &fixture);
// Sum of the channels of all fixtures of a Corvane (null fixtures skipped); 0 for null.
// Addresses play no part: gaps and overlaps are not seen.
int corvaneChannelUsage(const Corvane *corvane);
// LEDs plus kinetic items of a fixture.
int calculateTotalDeviceCount(const Fixture &fixture);

// 0-based positions in the Corvane's universe that an LED's used slots occupy: slot i lies at
// address + i whether or not the slots before it are used.
QList<int> ledChannelPositions(const LED &led);
// 0-based positions of a kinetic item: used structures packed from its address, a 16-bit
// structure taking two (most significant byte first).
QList<int> kineticChannelPositions(const KineticItem &item);

// Distance between the addresses of consecutive LEDs (or kinetic items for a kinetic fixture)
// when a fixture is defined.
int fixtureAddressStride(const Fixture &fixture);
// Gives the fixture's LEDs (or kinetic items) consecutive addresses from cStartAdd in their list
// order, with the fixture's channel codes or kinetic structures.
void assignFixtureAddresses(Fixture &fixture);
// A fixture's channel start address may equal the patch's selected limit but not exceed it.
bool startAddressAllowed(int cStartAdd, int selectedChLimit);
// The Corvane channel limit option as the program uses it: clamped to 1..4096.
int clampCorvaneChannelLimit(int value);

// Used LED slots over all LEDs of all fixtures of a Corvane (kinetic items not counted).
int corvaneLedSlotUsage(const Corvane &corvane);
// Whether moving an LED into destination (a fixture of corvane) passes that fixture's channel
// limit, so the user is asked to spill it into a new Corvane.
bool ledMoveNeedsSpill(const Corvane &corvane, const Fixture &destination, const LED &moved);
// The LED slots a Corvane may hold when an LED moves into destination, one of its fixtures: the
// fixture's channel limit, and on plain Art-Net at most the one universe a standard node takes,
// whatever that limit says (above it the move asks to spill, as adding a fixture asks to slice).
int ledMoveCapacity(const Fixture &destination, int device);

// A Corvane whose channels reach beyond the universe its output device carries, and the
// addresses that therefore stay behind (0-based, as the patch editor shows addresses).
struct UnsentChannels {
    QString groupName;
    QString corvaneName;
    int firstAddress = 0;
    int lastAddress = 0;
};
// Plain Art-Net sends one universe of 512 channels per Corvane: every Corvane of the patch
// (the all-groups entry left out) whose highest used channel lies beyond it, in patch order.
// Empty for the device types that carry longer universes.
QList<UnsentChannels> unsentChannels(const QList<Group> &groups, int device);

// Whether two Corvane target addresses name the same controller as the output keys them: the
// first four numbers, each taken as a byte; a list of fewer than four numbers counts as 0.0.0.0.
bool sameTargetAddress(const QList<int> &a, const QList<int> &b);
// Whether a Corvane target reaches every node: 255.255.255.255, or one of `broadcasts` (the
// subnet broadcast of the adapter Art-Net goes out on). Numbers are taken as bytes, as above.
bool isBroadcastTarget(const QList<int> &target, const QList<QHostAddress> &broadcasts);
// Whether a node can receive what Corvanes sending to `a` and to `b` send: the same address, or
// either of them a broadcast, which every node hears.
bool targetsShareANode(const QList<int> &a, const QList<int> &b,
                       const QList<QHostAddress> &broadcasts);
// The port-address keys of the Corvanes of every group but `group` (the all-groups entry left
// out) that a node receiving `target` also receives (targetsShareANode). The node takes both
// universes as one, so a Corvane the program makes for overflow keeps clear of these; a universe
// the user shares by hand stays as it is.
QSet<int> addressesOfOtherGroups(const QList<Group> &groups, int group, const QList<int> &target,
                                 const QList<QHostAddress> &broadcasts);

// Moves Net/SubNet/Universe on to the next address that no Corvane of the list and no key of
// extraUsed holds. The starting address itself is never taken; when all addresses are in use
// the search ends where it started.
void nextFreeCorvAddress(const DeepCopyList<Corvane> &corvanes, const QSet<int> &extraUsed,
                         int &net, int &subNet, int &universe);

} // namespace ilo
