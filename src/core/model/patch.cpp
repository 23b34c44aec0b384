/*
 * Computes DMX channel counts for the patch and converts kinetic enum values to English texts and
 * back. Each text table is indexed by enum value, so the order of its entries is the mapping
 * itself. Out-of-range numbers and unknown texts never fail: each converter settles on a fallback
 * value or a null string.
 */
#include "patch.h"

#include <algorithm>
#include <iterator>

namespace ilo {

Fixture::Fixture() = default;
Fixture::Fixture(const Fixture &other) = default;
Fixture::Fixture(Fixture &&other) noexcept = default;
Fixture &Fixture::operator=(const Fixture &other) = default;
Fixture &Fixture::operator=(Fixture &&other) noexcept = default;
Fixture::~Fixture() = default;

Group::Group() = default;
Group::Group(const Group &other) = default;
Group::Group(Group &&other) noexcept = default;
Group &Group::operator=(const Group &other) = default;
Group &Group::operator=(Group &&other) noexcept = default;
Group::~Group() = default;

namespace {

const char *const kKineticChannelTexts[] = {
    "None",
    "R Channel",
    "G Channel",
    "B Channel",
    "Mean R-G Channels",
    "Mean R-B Channels",
    "Mean G-B Channels",
    "Mean R-G-B Channels",
    "Minimum Channel Value",
    "Median Channel Value",
    "Maximum Channel Value",
    "Animation Related",
};
// Checks only the number of entries; swapping two texts still compiles but changes what both
// values mean.
static_assert(std::size(kKineticChannelTexts) == KineticAnimationRelated + 1);

const char *const kKineticRoleTexts[] = {
    "Switch", "Pan", "Tilt", "Speed", "Direction", "Position", "Pump Power",
};
static_assert(std::size(kKineticRoleTexts) == RolePumpPower + 1);

const char *const kBitResolutionTexts[] = {"8 bit", "16 bit"};
static_assert(std::size(kBitResolutionTexts) == Bits16 + 1);

template <std::size_t N>
int indexOfText(const char *const (&texts)[N], const QString &text)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The match is exact and case-sensitive, so "pan" does not find "Pan".
        if (text == QLatin1String(texts[i]))
            return int(i);
    }
    return -1;
}

template <std::size_t N>
QString textAt(const char *const (&texts)[N], int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return QString::fromLatin1(texts[index]);
}

} // namespace

// Modes 1 to 4 ignore the length even when it is larger: mode 1 with length 600 gives 512.
int channelModeLength(int mode, quint16 length)
{
    switch (mode) {
    case 1:
        return 512;
    case 2:
        return 1024;
    case 3:
        return 2048;
    case 4:
        return 4096;
    default:
        return length;
    }
}

int corvaneChannelCount(const Corvane *corvane)
{
    if (!corvane)
        return 0;
    int result = 0;
    for (const auto &fixture : corvane->fixtures) {
        if (!fixture)
            continue;
        for (const KineticItem &item : fixture->kinetics) {
            // Used structures are packed one after the other from the item's address.
            int offset = 0;
            for (const KineticStructure &structure : item.structures) {
                if (structure.channel == KineticNone)
                    continue;
                const int width = structure.width();
                // A 0-based address plus a width gives the 1-based last channel. At address 10, an
                // 8 bit structure ends at 0 + 10 + 1 = 11 and a following 16 bit one at 1 + 10 + 2
                // = 13.
                result = std::max(result, offset + item.address + width);
                offset += width;
            }
        }
        for (const LED &led : fixture->leds) {
            for (int slot = 0; slot < kLedChannelSlots; ++slot) {
                // Unlike kinetic structures, LED slots keep their place: at address 0 with only
                // slots 0 and 2 in use, the result is 3, counting the gap.
                if (led.channels[slot] != ChannelNone)
                    result = std::max(result, led.address + slot + 1);
            }
        }
    }
    return result;
}

QString kineticChannelToString(int channel)
{
    const QString text = textAt(kKineticChannelTexts, channel);
    // Only an out-of-range channel gives a null text, and it is then shown as the last entry.
    return text.isNull() ? textAt(kKineticChannelTexts, KineticAnimationRelated) : text;
}

int stringToKineticChannel(const QString &text)
{
    const int index = indexOfText(kKineticChannelTexts, text);
    return index < 0 ? KineticAnimationRelated : index;
}

QString kineticRoleToString(int role)
{
    return textAt(kKineticRoleTexts, role);
}

int stringToKineticRole(const QString &text)
{
    const int index = indexOfText(kKineticRoleTexts, text);
    // The null text of an out-of-range role is not found either, so it reads back as RoleSwitch.
    return index < 0 ? RoleSwitch : index;
}

QString bitResolutionToString(int resolution)
{
    return textAt(kBitResolutionTexts, resolution);
}

int stringToBitResolution(const QString &text)
{
    // Anything but the exact 16 bit text, including an empty one, yields Bits8.
    return text == QLatin1String(kBitResolutionTexts[Bits16]) ? Bits16 : Bits8;
}

} // namespace ilo
