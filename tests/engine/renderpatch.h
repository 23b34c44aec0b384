#pragma once

// Small patches built in code for the render and output tests.

#include "core/core.h"

#include <memory>

namespace renderpatch {

// An LED at (x, y) whose slots start at `address`.
inline ilo::LED led(quint16 address, std::array<int, ilo::kLedChannelSlots> channels,
                    quint16 x = 0, quint16 y = 0)
{
    ilo::LED l;
    l.address = address;
    l.channels = channels;
    l.position = {x, y, 0};
    return l;
}

constexpr std::array<int, ilo::kLedChannelSlots> kRgb{ilo::ChannelRed, ilo::ChannelGreen,
                                                      ilo::ChannelBlue, 0, 0, 0};
constexpr std::array<int, ilo::kLedChannelSlots> kRgbw{ilo::ChannelRed, ilo::ChannelGreen,
                                                       ilo::ChannelBlue, ilo::ChannelWhite, 0, 0};

// A Corvane sending to `ip` with one fixture holding the given LEDs and kinetic items.
inline std::unique_ptr<ilo::Corvane> corvane(QList<int> ip, int net, int subNet, int universe,
                                             std::vector<ilo::LED> leds,
                                             std::vector<ilo::KineticItem> kinetics = {})
{
    auto c = std::make_unique<ilo::Corvane>();
    c->targetIP = ip;
    c->Net = quint8(net);
    c->subNet = quint8(subNet);
    c->universe = quint16(universe);
    auto fixture = std::make_unique<ilo::Fixture>();
    fixture->leds = std::move(leds);
    fixture->kinetics = std::move(kinetics);
    c->fixtures.push_back(std::move(fixture));
    return c;
}

// A row of `count` RGB LEDs, three channels each from address 0, at x = 0 .. count - 1.
inline std::vector<ilo::LED> rgbRow(int count)
{
    std::vector<ilo::LED> leds;
    for (int i = 0; i < count; ++i)
        leds.push_back(led(quint16(3 * i), kRgb, quint16(i), 0));
    return leds;
}

} // namespace renderpatch
