#pragma once

// The hue table of fullHueTable() holds 36001 entries but far fewer distinct colours (hues that
// QColor stores in the same whole step). Animations that adjust each colour of a frame once
// (audio tint, lightening, opacity) look the colours up by their index here, so a band adjusts
// each distinct colour once instead of once per table entry.

#include <QRgb>
#include <QtGlobal>

#include <vector>

namespace ilo::organic {

struct HueColourIds
{
    std::vector<quint16> idOfEntry; // per entry of fullHueTable()
    std::vector<QRgb> colours;      // per id: the entry's colour
};

// Made once on first use.
const HueColourIds &hueColourIds();

// line[x] = adjustedColours[id of entries[x]]; a colour whose known flag is 0 first gets
// adjustedColours[id] = adjust(colour) and its flag set. Both lists have one item per id.
template <typename Adjust>
void adjustedHueRow(const HueColourIds &ids, const int *entries, int width,
                    QRgb *adjustedColours, quint8 *known, Adjust &adjust, QRgb *line)
{
    const quint16 *idOfEntry = ids.idOfEntry.data();
    const QRgb *colours = ids.colours.data();
    for (int x = 0; x < width; ++x) {
        const size_t id = idOfEntry[entries[x]];
        if (!known[id]) {
            adjustedColours[id] = adjust(colours[id]);
            known[id] = 1;
        }
        line[x] = adjustedColours[id];
    }
}

} // namespace ilo::organic
