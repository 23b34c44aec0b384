#include "dmxmapping.h"

#include <algorithm>
#include <cmath>

namespace ilo {

unsigned long long universeKey(const Corvane &corvane)
{
    unsigned long long ip = 0;
    if (corvane.targetIP.size() >= 4) {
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

void raiseMax(GlobalUniverseData &u, int channelEnd)
{
    if (channelEnd > u.maxChannel)
        u.maxChannel = quint16(channelEnd);
}

void writeKinetic(GlobalUniverseData &u, const KineticItem &item, const QColor &c)
{
    auto *buf = reinterpret_cast<quint8 *>(u.data.data());
    const int size = int(u.data.size());
    int offset = 0;
    for (const KineticStructure &s : item.structures) {
        if (s.channel == KineticNone)
            continue;
        const int idx = int(item.address) + offset;
        if (idx >= size)
            break;
        const int value = calculateKineticValue(s, c);
        if (s.bitRes == Bits16) {
            if (idx + 1 < size) {
                buf[idx] = quint8(value >> 8);
                buf[idx + 1] = quint8(value & 0xFF);
                raiseMax(u, idx + 2);
            }
            offset += 2;
        } else {
            buf[idx] = quint8(value);
            raiseMax(u, idx + 1);
            offset += 1;
        }
    }
}

void writeLed(GlobalUniverseData &u, const LED &led, const QColor &c,
              const WhiteChannelParams &white)
{
    WhiteSlots whiteSlots;
    for (int type : led.channels) {
        whiteSlots.white |= type == ChannelWhite;
        whiteSlots.coldWhite |= type == ChannelColdWhite;
        whiteSlots.warmWhite |= type == ChannelWarmWhite;
    }
    const LedChannelValues v = applyWhiteChannels(white, c.red(), c.green(), c.blue(), whiteSlots);
    auto *buf = reinterpret_cast<quint8 *>(u.data.data());
    const int size = int(u.data.size());
    for (int k = 0; k < kLedChannelSlots; ++k) {
        const int idx = int(led.address) + k;
        int value = 0;
        switch (led.channels[size_t(k)]) {
        case ChannelRed: value = v.red; break;
        case ChannelGreen: value = v.green; break;
        case ChannelBlue: value = v.blue; break;
        case ChannelWhite: value = v.white; break;
        case ChannelColdWhite: value = v.coldWhite; break;
        case ChannelWarmWhite: value = v.warmWhite; break;
        default: continue;
        }
        if (idx >= size)
            continue;
        buf[idx] = quint8(std::clamp(value, 0, 255));
        raiseMax(u, idx + 1);
    }
}

} // namespace

int calculateKineticValue(const KineticStructure &s, const QColor &c)
{
    if (s.channel == KineticNone)
        return 0;
    const int b = kineticByte(s.channel, c.red(), c.green(), c.blue());
    return s.bitRes == Bits16 ? int(std::lround(b * 257.0)) : b;
}

void accumulateDmxData(const Group &group, const QList<QColor> &colors, UniverseMap &map,
                       const WhiteChannelParams &white, const TargetResolver &resolveTarget)
{
    if (colors.isEmpty())
        return;
    qsizetype next = 0;
    const qsizetype count = colors.size();
    for (const auto &corvane : group.corvanes) {
        if (!corvane)
            continue;
        const unsigned long long key = universeKey(*corvane);
        auto it = map.find(key);
        if (it == map.end()) {
            GlobalUniverseData u;
            u.data = QByteArray(kUniverseBufferSize, '\0');
            const QHostAddress target(IntIPtoQString(corvane->targetIP));
            u.target = resolveTarget ? resolveTarget(target) : target;
            u.net = corvane->Net;
            u.subnet = corvane->subNet;
            u.universe = quint8(corvane->universe & 0xFF);
            it = map.insert(key, u);
        }
        GlobalUniverseData &u = it.value();
        for (const auto &fixture : corvane->fixtures) {
            if (!fixture)
                continue;
            for (const KineticItem &item : fixture->kinetics) {
                if (next >= count)
                    break;
                writeKinetic(u, item, colors.at(next++));
            }
            for (const LED &led : fixture->leds) {
                if (next >= count)
                    break;
                writeLed(u, led, colors.at(next++), white);
            }
        }
    }
}

} // namespace ilo
