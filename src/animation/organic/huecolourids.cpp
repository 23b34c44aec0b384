/*
 * Gives each distinct colour of the hue table a number in order of first appearance, so that
 * colours[idOfEntry[e]] is always entry e's colour.
 */
#include "huecolourids.h"

#include "organiccolor.h"

#include <unordered_map>

namespace ilo::organic {

const HueColourIds &hueColourIds()
{
    static const HueColourIds ids = [] {
        HueColourIds made;
        const QRgb *hues = fullHueTable();
        made.idOfEntry.resize(size_t(kFullHueSteps) + 1);
        std::unordered_map<QRgb, quint16> idOfColour;
        for (size_t entry = 0; entry <= size_t(kFullHueSteps); ++entry) {
            const auto found = idOfColour.find(hues[entry]);
            if (found != idOfColour.end()) {
                made.idOfEntry[entry] = found->second;
                continue;
            }
            // Taken before push_back, so it is the index the colour is about to get; the table's
            // last entry repeats the first and finds id 0.
            const quint16 id = quint16(made.colours.size());
            idOfColour.emplace(hues[entry], id);
            made.colours.push_back(hues[entry]);
            made.idOfEntry[entry] = id;
        }
        return made;
    }();
    return ids;
}

} // namespace ilo::organic
