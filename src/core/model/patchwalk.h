#pragma once

// The one walk over a group's patch: its Corvanes in order, each Corvane's fixtures in order,
// empty slots (null Corvanes or fixtures) skipped. Within a fixture the LED entries come kinetic
// items first, then LEDs. The render thread samples a group's picture in this order and hands
// one colour per entry on, so every reader that pairs something with those colours (the live
// pass, the DMX mapping, the 3D view, the playlist picture, the display items' squares) walks the
// patch through these functions: an entry's index means the same everywhere.

#include "patch.h"

#include <type_traits>
#include <utility>

namespace ilo {

// Calls fn(fixture) for every fixture of the group in patch order. Given a non-const group the
// fixtures are handed on non-const.
template <typename GroupT, typename Fn>
void forEachFixture(GroupT &group, Fn &&fn)
{
    static_assert(std::is_same_v<std::remove_const_t<GroupT>, Group>, "walks a Group");
    for (auto &corvane : group.corvanes) {
        if (!corvane)
            continue;
        for (auto &fixture : corvane->fixtures) {
            if (fixture)
                fn(*fixture);
        }
    }
}

// Calls fn(position) for every LED entry of the group in sampling order: per fixture its
// kinetic items, then its LEDs.
template <typename Fn>
void forEachLedEntryPosition(const Group &group, Fn &&fn)
{
    forEachFixture(group, [&fn](const Fixture &fixture) {
        for (const KineticItem &item : fixture.kinetics)
            fn(item.position);
        for (const LED &led : fixture.leds)
            fn(led.position);
    });
}

// How many LED entries (kinetic items and LEDs) the group's fixtures hold: the number of
// colours the render thread samples for it.
inline int ledEntryCount(const Group &group)
{
    int count = 0;
    forEachFixture(group, [&count](const Fixture &fixture) {
        count += int(fixture.kinetics.size() + fixture.leds.size());
    });
    return count;
}

} // namespace ilo
