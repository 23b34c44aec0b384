#pragma once

// What the windows say about a sunrise or sunset side that finds no sun time on a day and so
// keeps its stored time (the time the show then plays from): no city is set, or the sun neither
// rises nor sets there that day (midnight sun, polar night). The overview marks such a start or
// end and explains it in the cell's tool tip; the time settings say it beside the times.

#include "core/model/scheduling.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ilo::scheduling {

// The explanation; empty for a manual side or one with a sun time that day.
QString sunHint(const SchedulingSchedule &schedule, bool startSide, const QDate &date);
// The overview's cell text for that side: `shown` (its date and time) with a short mark, or
// `shown` alone when the side has its sun time.
QString markedSunSide(const SchedulingSchedule &schedule, bool startSide, const QDate &date,
                      const QString &shown);
// Every form a marked cell can take for `shown`, for the room the overview keeps.
QStringList markedSunSideForms(const QString &shown);

} // namespace ilo::scheduling
