/*
 * Finds the Corvane that sends the most channels and derives a frame rate from its load. The first
 * pass over the groups picks that Corvane and its target address; the second adds up the Corvanes
 * sending to the same target. The totals are for information only, as the rate depends on the
 * heaviest count alone. Each early return leaves `offered` false.
 */
#include "fpssuggestion.h"

#include "core/model/artnet.h"

#include <algorithm>

namespace ilo {

namespace {

// A full universe of 512 channels takes 512 * 44 = 22528 microseconds, about 22.5 ms.
constexpr double kMicrosecondsPerChannel = 44.0;

// The channels of a Corvane that reach the wire: plain Art-Net sends a standard node one
// universe of 512 and leaves the rest behind; every packet carries at most its longest data block.
int sentChannelCount(const Corvane *corvane, int device)
{
    const int highest = Core::corvaneChannelCount(corvane);
    const int carried = deviceHoldsStandardUniverse(device) ? kStandardUniverseChannels
                                                            : artnet::kMaxDmxLength;
    return std::min(highest, carried);
}

} // namespace

bool deviceTakesStandardArtDmx(int device)
{
    switch (device) {
    case 0: // Art-Net
    case 3: // Balno
    case 4: // Ivra
    case 6: // Pelor
    case 7: // Dravo
        return true;
    default:
        return false;
    }
}

FpsSuggestion suggestFpsForChannelLoad(const QList<Group> &groups, int device, int currentFps,
                                       int minFps, int maxFps)
{
    FpsSuggestion result;
    if (!deviceTakesStandardArtDmx(device))
        return result;

    const Corvane *heaviest = nullptr;
    for (const Group &group : groups) {
        if (group.isAllGroups)
            continue;
        for (const auto &corvane : group.corvanes) {
            const int count = sentChannelCount(corvane.get(), device);
            // On a tie the first Corvane stays the heaviest, and one that sends no channels is
            // never chosen.
            if (count > result.heaviestChannels) {
                result.heaviestChannels = count;
                heaviest = corvane.get();
            }
        }
    }
    if (!heaviest)
        return result;

    result.target = Core::IntIPtoQString(heaviest->targetIP);
    for (const Group &group : groups) {
        if (group.isAllGroups)
            continue;
        for (const auto &corvane : group.corvanes) {
            // Needs its own pass, since the target is known only once all Corvanes have been
            // compared. The heaviest one counts here too.
            if (!corvane || Core::IntIPtoQString(corvane->targetIP) != result.target)
                continue;
            result.totalChannels += sentChannelCount(corvane.get(), device);
            ++result.universes;
        }
    }
    if (result.totalChannels <= 0)
        return result;

    result.frameTimeUs = kMicrosecondsPerChannel * result.heaviestChannels;
    result.theoreticalFps = Core::theoreticalFpsForChannelCount(result.heaviestChannels);
    // std::clamp needs its lower limit not above its upper one. If maxFps is below minFps, both
    // limits become minFps.
    result.recommendedFps = std::clamp(
        Core::recommendedFpsForChannelCount(result.heaviestChannels), minFps, std::max(minFps, maxFps));
    // A recommended rate equal to the current one isn't offered.
    result.offered = result.recommendedFps < currentFps;
    return result;
}

} // namespace ilo
