#pragma once

// What the settings windows let a user set each number field of a settings struct to: for every
// field a control of the type's window edits, the control's range in the field's own units (a
// slider's positions divided by its scale, a spin box's range times its field value per unit, a
// list's item numbers or stored values, a check box's two states). The ranges are read from the
// same row tables and cells the windows are built from (and, for the two windows written by
// hand, from the constants they set their controls with), so what a window offers and what is
// found here cannot drift apart. Remote control keeps what it stores within these ranges.

#include "core/params/animationparams.h"
#include "core/params/valuerange.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace ilo::settingswindows {

struct TableRow;
struct KineticCellTable;

// One control's offer for the field it edits.
struct FieldOffer {
    QByteArray field;
    ValueRange range;
};
using FieldOffers = std::vector<FieldOffer>;

// The offers of a window's rows, and of a kinetic window's cells.
FieldOffers offersOfRows(const std::vector<TableRow> &rows);
FieldOffers offersOfCells(const std::vector<KineticCellTable> &cells);
// The range of every offer over `field` together; nullopt when no control edits the field.
std::optional<ValueRange> rangeIn(const FieldOffers &offers, const char *field);

// What the settings window of `type` offers for its field `field` (the video panel for type
// 118); nullopt when no control of that window edits the field, or the type has no window.
std::optional<ValueRange> offeredRange(AnimationType type, const char *field);

} // namespace ilo::settingswindows
