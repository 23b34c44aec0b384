/*
 * Fills per-universe channel buffers from a running sequence of colours and keeps those buffers
 * alive from frame to frame. Both accumulateDmxData overloads feed one template that walks
 * Corvanes, fixtures, kinetic items and LEDs, handing each item or LED the next colour, so the
 * colour order must match that walk. A frame runs beginUniverseFrame, then the mapping of its
 * groups, then dropStaleUniverses; the stale flag tells these steps which universes the frame has
 * used. Kinetic items go through writeKinetic, while LEDs use a cached slot layout and either a
 * direct copy or writeLed.
 */
#include "dmxmapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace ilo {

unsigned long long universeKey(const Corvane &corvane)
{
    // An address with fewer than four numbers leaves ip at 0, so such Corvanes are told apart by
    // Net, subNet and universe alone.
    unsigned long long ip = 0;
    if (corvane.targetIP.size() >= 4) {
        // The first number ends up in the highest byte: 2, 0, 0, 1 becomes 0x02000001. With Net 1,
        // subNet 2 and universe 3 the key is 0x0200000100010203.
        for (int i = 0; i < 4; ++i)
            ip = (ip << 8) | (quint32(corvane.targetIP.at(i)) & 0xFF);
    }
    return (ip << 32) | (static_cast<unsigned long long>(corvane.Net) << 16)
           | (static_cast<unsigned long long>(corvane.subNet) << 8)
           | static_cast<unsigned long long>(corvane.universe);
}

int ChannelFunctionCalculator::getMinChannel_8bit(const int &r, const int &g, const int &b)
{
    return std::min({r, g, b});
}

int ChannelFunctionCalculator::getMedianChannel_8bit(const int &r, const int &g, const int &b)
{
    // Three compare-and-swap steps sort the copy, leaving the median in the middle. For 3, 2, 1
    // the steps give 2, 3, 1, then 2, 1, 3, then 1, 2, 3, which shows why the first pair has to be
    // compared again.
    int v[3] = {r, g, b};
    if (v[1] < v[0])
        std::swap(v[0], v[1]);
    if (v[2] < v[1])
        std::swap(v[1], v[2]);
    if (v[1] < v[0])
        std::swap(v[0], v[1]);
    return v[1];
}

int ChannelFunctionCalculator::getMaxChannel_8bit(const int &r, const int &g, const int &b)
{
    return std::max({r, g, b});
}

namespace {

int kineticByte(int function, int r, int g, int b)
{
    using C = ChannelFunctionCalculator;
    switch (function) {
    case KineticRed:
    case KineticAnimationRelated:
        return C::getRChannel_8bit(r, g, b);
    case KineticGreen:
        return C::getGChannel_8bit(r, g, b);
    case KineticBlue:
        return C::getBChannel_8bit(r, g, b);
    case KineticMeanRedGreen:
        return C::getMeanRGChannel_8bit(r, g, b);
    case KineticMeanRedBlue:
        return C::getMeanRBChannel_8bit(r, g, b);
    case KineticMeanGreenBlue:
        return C::getMeanGBChannel_8bit(r, g, b);
    case KineticMeanRedGreenBlue:
        // The sum is divided once, so at most one truncation occurs: 255, 255, 254 gives 764 / 3 =
        // 254.
        return (r + g + b) / 3;
    case KineticMinimum:
        return C::getMinChannel_8bit(r, g, b);
    case KineticMedian:
        return C::getMedianChannel_8bit(r, g, b);
    case KineticMaximum:
        return C::getMaxChannel_8bit(r, g, b);
    default:
        return 0;
    }
}

int kineticValue(const KineticStructure &s, int r, int g, int b)
{
    if (s.channel == KineticNone)
        return 0;
    const int value = kineticByte(s.channel, r, g, b);
    // 257 is 65535 / 255, so full scale maps to full scale and both bytes of the result equal the
    // 8-bit value: 128 becomes 32896, which is 0x80 0x80.
    return s.bitRes == Bits16 ? int(std::lround(value * 257.0)) : value;
}

struct Rgb {
    int r;
    int g;
    int b;
};

void writeKinetic(QByteArray &data, quint16 &used, const KineticItem &item, Rgb c)
{
    auto *buf = reinterpret_cast<quint8 *>(data.data());
    const int size = int(data.size());
    // Items may come in any address order and groups share buffers, so the mark only ever rises; a
    // later item at a lower address must not shorten the used range.
    const auto raiseMax = [&used](int end) {
        if (end > used)
            used = quint16(end);
    };
    int offset = 0;
    for (const KineticStructure &s : item.structures) {
        // An unused structure takes up no channel, so the next one closes the gap. At address 10,
        // an 8-bit, an unused and a 16-bit structure write byte 10, then 11 and 12, and raise the
        // mark to 13.
        if (s.channel == KineticNone)
            continue;
        const int idx = int(item.address) + offset;
        if (idx >= size)
            break;
        const int value = kineticValue(s, c.r, c.g, c.b);
        if (s.bitRes == Bits16) {
            // A 16-bit value is written whole or not at all: if only its high byte would fit,
            // neither byte is written and the mark stays.
            if (idx + 1 < size) {
                buf[idx] = quint8(value >> 8);
                buf[idx + 1] = quint8(value & 0xFF);
                raiseMax(idx + 2);
            }
            offset += 2;
        } else {
            buf[idx] = quint8(value);
            raiseMax(idx + 1);
            offset += 1;
        }
    }
}

// Where an LED's channel slots take their values from. LEDs of one fixture nearly always share
// one slot list, so the layout is worked out once per run of equal lists, not per LED and frame.
struct LedLayout {
    // The order is also the index order of values in writeLed, and its first three entries index
    // rgb in accumulate. Reordering it means changing both arrays.
    enum Source : quint8 { Red, Green, Blue, White, ColdWhite, WarmWhite };

    std::array<int, kLedChannelSlots> channels{};
    WhiteSlots whiteSlots;
    int count = 0;                                 // slots that carry a value
    std::array<quint8, kLedChannelSlots> offset{}; // slot index, ascending
    std::array<quint8, kLedChannelSlots> source{};
    bool colourOnly = false; // every slot that carries a value takes red, green or blue
    bool plainRgb = false;   // slots 0, 1, 2 are red, green, blue and nothing else is sent
    bool valid = false;

    static bool same(const std::array<int, kLedChannelSlots> &a,
                     const std::array<int, kLedChannelSlots> &b)
    {
        // Compared as three 64-bit words: this runs once per LED.
        static_assert(sizeof(a) == 3 * sizeof(quint64));
        quint64 x[3];
        quint64 y[3];
        std::memcpy(x, a.data(), sizeof(x));
        std::memcpy(y, b.data(), sizeof(y));
        return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2])) == 0;
    }

    void update(const std::array<int, kLedChannelSlots> &types)
    {
        // The valid flag forces the first rebuild: a fresh layout has all-zero channels, which
        // could equal the first LED's list and pass for an already computed layout.
        if (!valid || !same(types, channels))
            rebuild(types);
    }

    Q_NEVER_INLINE void rebuild(const std::array<int, kLedChannelSlots> &types)
    {
        channels = types;
        whiteSlots = WhiteSlots();
        count = 0;
        // Packs the slots that carry a value to the front and remembers their original positions.
        // Red, an unused slot, blue gives offset 0, 2, source Red, Blue and count 2; the unused
        // slot's byte is never written.
        for (int k = 0; k < kLedChannelSlots; ++k) {
            const int type = types[size_t(k)];
            whiteSlots.white |= type == ChannelWhite;
            whiteSlots.coldWhite |= type == ChannelColdWhite;
            whiteSlots.warmWhite |= type == ChannelWarmWhite;
            Source from;
            switch (type) {
            case ChannelRed: from = Red; break;
            case ChannelGreen: from = Green; break;
            case ChannelBlue: from = Blue; break;
            case ChannelWhite: from = White; break;
            case ChannelColdWhite: from = ColdWhite; break;
            case ChannelWarmWhite: from = WarmWhite; break;
            default: continue;
            }
            offset[size_t(count)] = quint8(k);
            source[size_t(count)] = from;
            ++count;
        }
        // The count check matters to accumulate, which reads offset[count - 1] whenever this flag
        // is set.
        colourOnly = count > 0 && !whiteSlots.any();
        plainRgb = count == 3 && offset[0] == 0 && offset[1] == 1 && offset[2] == 2
            && source[0] == Red && source[1] == Green && source[2] == Blue;
        valid = true;
    }
};

// buf/size: the universe's buffer, taken once per Corvane; `used` is raised to one past the
// last byte written.
void writeLed(quint8 *buf, int size, quint16 &used, const LED &led, const LedLayout &layout,
              Rgb c, const WhiteChannelParams &white)
{
    LedChannelValues v;
    // Without white emitters, isOnlyWhite leaves v at its initial values, and the slots are still
    // written from those.
    if (layout.whiteSlots.any()) {
        v = applyWhiteChannels(white, c.r, c.g, c.b, layout.whiteSlots);
    } else if (!white.isOnlyWhite) {
        // What applyWhiteChannels gives an LED without white emitters (c is already 0..255).
        v.red = c.r;
        v.green = c.g;
        v.blue = c.b;
    }
    const int values[6] = {v.red, v.green, v.blue, v.white, v.coldWhite, v.warmWhite};
    // Tracks only bytes really written. An LED at index 4094 with three leading slots in a
    // 4096-byte buffer writes two of them and ends at 4096.
    int end = 0;
    for (int i = 0; i < layout.count; ++i) {
        const int idx = int(led.address) + layout.offset[size_t(i)];
        if (idx >= size)
            break; // slots ascend: the rest lie beyond the buffer too
        buf[idx] = quint8(std::clamp(values[layout.source[size_t(i)]], 0, 255));
        end = idx + 1;
    }
    if (end > used)
        used = quint16(end);
}

// The one body of both mapping entries; colourAt(i) gives the i-th colour as Rgb.
template <typename ColourAt>
void accumulate(const Group &group, qsizetype count, ColourAt colourAt, UniverseMap &map,
                const WhiteChannelParams &white, const TargetResolver &resolveTarget)
{
    // Leaves before the walk, so a group without colours neither creates a universe nor clears a
    // stale flag.
    if (count <= 0)
        return;
    // Runs on across fixtures and Corvanes and is never reset. A null Corvane or fixture takes no
    // colour, so the following ones move up.
    qsizetype next = 0;
    LedLayout layout;
    for (const auto &corvane : group.corvanes) {
        if (!corvane)
            continue;
        const unsigned long long key = universeKey(*corvane);
        auto it = map.find(key);
        if (it == map.end()) {
            GlobalUniverseData u;
            u.data = QByteArray(kUniverseBufferSize, '\0');
            it = map.insert(key, u);
            // Marked stale so that a new universe and one kept from an earlier frame both get
            // their target filled in by the block below.
            it->stale = true;
        }
        GlobalUniverseData &u = it.value();
        if (u.stale) {
            // First use in this frame: the address is taken from the patch as it is now.
            // Parsed once per address the patch gives the universe, resolved every frame.
            if (u.patchAddress.isNull() || u.patchIP != corvane->targetIP) {
                u.patchIP = corvane->targetIP;
                u.patchAddress = QHostAddress(IntIPtoQString(corvane->targetIP));
            }
            // An empty resolver is allowed; the patch address is then the target unchanged.
            u.target = resolveTarget ? resolveTarget(u.patchAddress) : u.patchAddress;
            u.net = corvane->Net;
            u.subnet = corvane->subNet;
            u.universe = quint8(corvane->universe & 0xFF);
            // Cleared before any channel is written, so a universe whose colours have run out
            // still survives dropStaleUniverses, and later Corvanes with the same key in this
            // frame keep the target set here.
            u.stale = false;
        }
        for (const auto &fixture : corvane->fixtures) {
            if (!fixture)
                continue;
            for (const KineticItem &item : fixture->kinetics) {
                // Leaves only this loop. The outer loops go on, so the remaining universes of the
                // group are still created or refreshed.
                if (next >= count)
                    break;
                writeKinetic(u.data, u.maxChannel, item, colourAt(next++));
            }
            // Fetched after the kinetic items are written; nothing in the LED loop resizes the
            // array, so the pointer holds for the whole loop.
            auto *buf = reinterpret_cast<quint8 *>(u.data.data());
            const int size = int(u.data.size());
            for (const LED &led : fixture->leds) {
                if (next >= count)
                    break;
                layout.update(led.channels);
                const Rgb c = colourAt(next++);
                if (layout.colourOnly && !white.isOnlyWhite) {
                    // The usual LED: its slots copy red, green and blue (already 0..255).
                    const int base = int(led.address);
                    // Offsets ascend, so if the last slot fits, all do, and one check replaces one
                    // per slot. An LED that crosses the end falls through to writeLed, which
                    // writes the slots that fit.
                    const int last = base + layout.offset[size_t(layout.count - 1)];
                    if (last < size) {
                        if (layout.plainRgb) {
                            buf[base] = quint8(c.r);
                            buf[base + 1] = quint8(c.g);
                            buf[base + 2] = quint8(c.b);
                        } else {
                            const int rgb[3] = {c.r, c.g, c.b};
                            for (int k = 0; k < layout.count; ++k)
                                buf[base + layout.offset[size_t(k)]] =
                                    quint8(rgb[layout.source[size_t(k)]]);
                        }
                        if (last + 1 > u.maxChannel)
                            u.maxChannel = quint16(last + 1);
                        continue;
                    }
                }
                writeLed(buf, size, u.maxChannel, led, layout, c, white);
            }
        }
    }
}

} // namespace

void writeKineticChannels(QByteArray &data, quint16 &used, const KineticItem &item,
                          const QColor &c)
{
    writeKinetic(data, used, item, Rgb{c.red(), c.green(), c.blue()});
}

void writeLedChannels(QByteArray &data, quint16 &used, const LED &led, const QColor &c,
                      const WhiteChannelParams &white)
{
    LedLayout layout;
    layout.update(led.channels);
    // Goes straight to writeLed without the direct copy in accumulate; for LEDs that qualify for
    // that copy, both give the same bytes.
    writeLed(reinterpret_cast<quint8 *>(data.data()), int(data.size()), used, led, layout,
             Rgb{c.red(), c.green(), c.blue()}, white);
}

int calculateKineticValue(const KineticStructure &s, const QColor &c)
{
    return kineticValue(s, c.red(), c.green(), c.blue());
}

void accumulateDmxData(const Group &group, const QList<QColor> &colors, UniverseMap &map,
                       const WhiteChannelParams &white, const TargetResolver &resolveTarget)
{
    accumulate(
        group, colors.size(),
        [&colors](qsizetype i) {
            const QColor &c = colors.at(i);
            return Rgb{c.red(), c.green(), c.blue()};
        },
        map, white, resolveTarget);
}

void accumulateDmxData(const Group &group, const QByteArray &rgb, UniverseMap &map,
                       const WhiteChannelParams &white, const TargetResolver &resolveTarget)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(rgb.constData());
    // Bytes left over after the last full triple are ignored: 8 bytes give 2 colours.
    accumulate(
        group, rgb.size() / 3,
        [bytes](qsizetype i) {
            const quint8 *p = bytes + 3 * i;
            return Rgb{p[0], p[1], p[2]};
        },
        map, white, resolveTarget);
}

void beginUniverseFrame(UniverseMap &map)
{
    // Entries keep their buffers and parsed addresses, so a universe used again needs neither a
    // new allocation nor a new parse while its address stays the same.
    for (auto it = map.begin(); it != map.end(); ++it) {
        GlobalUniverseData &u = it.value();
        // Only the first maxChannel bytes were ever written: clearing them gives a new buffer.
        if (u.maxChannel > 0)
            std::memset(u.data.data(), 0, std::min<size_t>(u.maxChannel, size_t(u.data.size())));
        // Reset only after the clearing above, which needs the old mark to know how far the
        // previous frame wrote.
        u.maxChannel = 0;
        u.stale = true;
    }
}

void dropStaleUniverses(UniverseMap &map)
{
    for (auto it = map.begin(); it != map.end();) {
        // erase returns the entry after the removed one, so the iterator is advanced only when an
        // entry is kept.
        if (it->stale)
            it = map.erase(it);
        else
            ++it;
    }
}

} // namespace ilo
