/*
 * Works out which values a settings window can produce for a field, without opening the window.
 * Rows and cells are turned into lists of field and range pairs, and a lookup by field name merges
 * the pairs that share a name. The conversions repeat the rounding and truncation of the real
 * controls, so a change in how a control is set up needs the same change here.
 */
#include "offeredranges.h"

#include "kineticsettingswindow.h"
#include "settingsrows.h"
#include "videosettingswindow.h"
#include "windowtables.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace ilo::settingswindows {

namespace {

// The toolkit's ranges for a control that a row gives none.
constexpr double kSpinBoxMaximum = 99.0;
constexpr double kDoubleSpinBoxMaximum = 99.99;
constexpr double kSliderMaximum = 99.0;
constexpr int kDoubleSpinBoxDecimals = 2;

// A double spin box keeps its range at its decimals, as it rounds every value it shows.
double atDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

// Orders the two ends, since a negative factor swaps them: 0 to 10 at -1 per unit becomes -10 to
// 0.
ValueRange offeredSpan(double a, double b)
{
    ValueRange range;
    range.minimum = std::min(a, b);
    range.maximum = std::max(a, b);
    return range;
}

ValueRange rowRange(const TableRow &row)
{
    switch (row.control) {
    case Control::SpinBox:
        // The bounds are cut to whole numbers before the multiplication, as an integer box holds
        // them: a maximum of 2.5 at 10 per unit gives 20, not 25.
        return offeredSpan(int(row.minimum.value_or(0.0)) * row.perUnit,
                    int(row.maximum.value_or(kSpinBoxMaximum)) * row.perUnit);
    case Control::DoubleSpinBox: {
        // A negative count stands for a row that sets no decimals. With two decimals, a bound of
        // 0.126 counts as 0.13.
        const int decimals = row.decimals >= 0 ? row.decimals : kDoubleSpinBoxDecimals;
        return offeredSpan(atDecimals(row.minimum.value_or(0.0), decimals) * row.perUnit,
                    atDecimals(row.maximum.value_or(kDoubleSpinBoxMaximum), decimals)
                        * row.perUnit);
    }
    case Control::CheckBox:
        return offeredSpan(0.0, 1.0);
    case Control::ComboBox: {
        const int items = int(row.items.size());
        // Without stored values the field holds the item's index, so four items give 0 to 3 and an
        // empty list gives 0 to 0.
        if (row.itemValues.empty())
            return offeredSpan(0.0, std::max(0, items - 1));
        ValueRange range;
        // Takes no more values than there are items, since a value without an item cannot be
        // picked: three items with five values keep the first three.
        range.choices.assign(row.itemValues.begin(),
                             row.itemValues.begin()
                                 + std::min<std::ptrdiff_t>(items, std::ptrdiff_t(row.itemValues.size())));
        // Sorting puts the smallest and largest choice at the ends, where minimum and maximum are
        // read.
        std::sort(range.choices.begin(), range.choices.end());
        if (!range.choices.empty()) {
            range.minimum = range.choices.front();
            range.maximum = range.choices.back();
        }
        return range;
    }
    case Control::Slider:
        // Slider positions are whole numbers, so the bounds are truncated first and then divided:
        // 0 to 200 at a scale of 100 gives 0 to 2.
        return offeredSpan(int(row.minimum.value_or(0.0)) / row.scale,
                    int(row.maximum.value_or(kSliderMaximum)) / row.scale);
    }
    return {};
}

} // namespace

FieldOffers offersOfRows(const std::vector<TableRow> &rows)
{
    FieldOffers offers;
    for (const TableRow &row : rows) {
        // Rows without a key edit no named field and are left out. A key may occur in several
        // rows; rangeIn() joins them.
        if (!row.key.isEmpty())
            offers.push_back({row.key, rowRange(row)});
    }
    return offers;
}

FieldOffers offersOfCells(const std::vector<KineticCellTable> &cells)
{
    FieldOffers offers;
    for (const KineticCellTable &cell : cells) {
        if (cell.key.isEmpty())
            continue;
        offers.push_back({cell.key, cell.kind == KineticCellLook::Int
                                        ? offeredSpan(int(cell.minimum), int(cell.maximum))
                                        : offeredSpan(cell.minimum, cell.maximum)});
    }
    return offers;
}

// The first match is copied and later ones are merged into it, so two controls over one field
// count together. The result stays empty if nothing matches.
std::optional<ValueRange> rangeIn(const FieldOffers &offers, const char *field)
{
    std::optional<ValueRange> range;
    for (const FieldOffer &offer : offers) {
        if (std::strcmp(offer.field.constData(), field) != 0)
            continue;
        if (range)
            range->unite(offer.range);
        else
            range = offer.range;
    }
    return range;
}

std::optional<ValueRange> offeredRange(AnimationType type, const char *field)
{
    constexpr AnimationType kVideoType = 118;
    if (type == kVideoType) {
        // Built on the first request for this type and kept for later calls.
        static const FieldOffers video = VideoSettingsWindow::offers();
        return rangeIn(video, field);
    }
    const SettingsWindowEntry *entry = settingsWindowEntry(type);
    return entry ? rangeIn(entry->offers, field) : std::nullopt;
}

} // namespace ilo::settingswindows
