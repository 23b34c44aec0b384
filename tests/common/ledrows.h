#pragma once

// Patches as the tests lay them: rows of RGB LEDs, each LED three channels (red, green, blue)
// after the one before, on one universe of one controller.

#include "core/model/patch.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace testutil {

// A fixture of RGB LEDs at `places` of the patch grid, the first one's red on channel
// firstAddress + 1.
inline std::unique_ptr<ilo::Fixture> rgbFixture(const QList<QPoint> &places, int firstAddress = 0)
{
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < places.size(); ++i) {
        ilo::LED led;
        led.position = {quint16(places.at(i).x()), quint16(places.at(i).y()), 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(firstAddress + 3 * i);
        fixture->leds.push_back(led);
    }
    return fixture;
}

// The places of a row of `leds` at x = 0, 1, ... on grid row y.
inline QList<QPoint> rowPlaces(int leds, int y = 0)
{
    QList<QPoint> places;
    for (int i = 0; i < leds; ++i)
        places.append(QPoint(i, y));
    return places;
}

// A Corvane for `universe` of the controller at `target` whose one fixture has RGB LEDs at
// `places`.
inline std::unique_ptr<ilo::Corvane> rgbCorvane(const QList<int> &target, const QList<QPoint> &places,
                                                int universe = 0)
{
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = target;
    corvane->universe = quint16(universe);
    corvane->fixtures.push_back(rgbFixture(places));
    return corvane;
}

// The same with a row of `leds` RGB LEDs (at grid row y).
inline std::unique_ptr<ilo::Corvane> rgbRow(const QList<int> &target, int leds, int universe = 0,
                                            int y = 0)
{
    return rgbCorvane(target, rowPlaces(leds, y), universe);
}

} // namespace testutil
