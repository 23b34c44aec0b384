#pragma once

// Turning the colour list of one group (one colour per kinetic item and LED, in LED order) into
// DMX channel values. All groups of a frame write into one map of 4096-byte universe buffers, so
// groups that address the same universe share its buffer.

#include "core/core.h"

#include <QByteArray>
#include <QColor>
#include <QHostAddress>
#include <QList>
#include <QMap>

#include <functional>

namespace ilo {

struct GlobalUniverseData {
    QByteArray data;         // 4096 bytes when created by the mapping; index 0 = channel 1
    quint16 maxChannel = 0;  // index + 1 of the last byte written this frame
    QHostAddress target;
    quint8 net = 0;
    quint8 subnet = 0;
    quint8 universe = 0; // low byte of the Corvane's universe number
    bool stale = false;  // kept from an earlier frame and not yet written in this one
    // The Corvane address the target was last worked out from, and that address parsed.
    QList<int> patchIP;
    QHostAddress patchAddress;
};

// Keyed by universeKey(); ascending key order is the order of sending and recording.
using UniverseMap = QMap<unsigned long long, GlobalUniverseData>;

constexpr int kUniverseBufferSize = 4096;

// (ip << 32) | (Net << 16) | (SubNet << 8) | Universe, where ip is the target address as a 32-bit
// number (0 when the address has fewer than four numbers) and Universe the full 16-bit number.
unsigned long long universeKey(const Corvane &corvane);

// Kinetic channel functions on three 8-bit values (integer arithmetic, divisions truncate).
struct ChannelFunctionCalculator {
    static int getRChannel_8bit(const int &r, const int &g, const int &b) { return r; }
    static int getGChannel_8bit(const int &r, const int &g, const int &b) { return g; }
    static int getBChannel_8bit(const int &r, const int &g, const int &b) { return b; }
    static int getMeanRGChannel_8bit(const int &r, const int &g, const int &b)
    {
        return (r + g) / 2;
    }
    static int getMeanRBChannel_8bit(const int &r, const int &g, const int &b)
    {
        return (r + b) / 2;
    }
    static int getMeanGBChannel_8bit(const int &r, const int &g, const int &b)
    {
        return (g + b) / 2;
    }
    static int getMinChannel_8bit(const int &r, const int &g, const int &b);
    static int getMedianChannel_8bit(const int &r, const int &g, const int &b);
    static int getMaxChannel_8bit(const int &r, const int &g, const int &b);
};

// The value of one kinetic channel: 0..255 for 8 bit, 0..65535 for 16 bit; 0 for "None".
int calculateKineticValue(const KineticStructure &s, const QColor &c);

// One kinetic item's channels (its used structures on consecutive channels from its address,
// two at 16 bit) or one LED's six slots written into `data` from `c`; `used` is raised to one
// past the last byte written. Channels beyond `data` are dropped. The live mapping and the
// offline recording share these.
void writeKineticChannels(QByteArray &data, quint16 &used, const KineticItem &item,
                          const QColor &c);
void writeLedChannels(QByteArray &data, quint16 &used, const LED &led, const QColor &c,
                      const WhiteChannelParams &white);

// Resolves a Corvane target address (the limited broadcast becomes the adapter's directed one).
using TargetResolver = std::function<QHostAddress(const QHostAddress &)>;

// Writes the group's channels into `map`, creating missing universes. Nothing happens for an
// empty colour list; missing colours leave the remaining channels untouched.
void accumulateDmxData(const Group &group, const QList<QColor> &colors, UniverseMap &map,
                       const WhiteChannelParams &white, const TargetResolver &resolveTarget);
// The same from three bytes (red, green, blue) per colour.
void accumulateDmxData(const Group &group, const QByteArray &rgb, UniverseMap &map,
                       const WhiteChannelParams &white, const TargetResolver &resolveTarget);

// A map kept from frame to frame: beginUniverseFrame clears every buffer and marks it stale (a
// mapping that writes into it takes the Corvane's address anew); after the frame's mapping,
// dropStaleUniverses removes the universes no group wrote, so the map holds exactly what a new
// map of this frame would hold, without allocating in the steady state.
void beginUniverseFrame(UniverseMap &map);
void dropStaleUniverses(UniverseMap &map);

} // namespace ilo
