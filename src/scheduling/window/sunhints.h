#pragma once

// What the windows say about a sunrise or sunset side that finds no sun time on a day: no city
// is set (the side keeps its stored time, the time the show then plays from), or the sun neither
// rises nor sets there that day (midnight sun, polar night), when the slot plays the whole day,
// from midnight or to the day's end, or not at all, as the sun stays (noaasuncalc.h, dayPlay).
// The overview marks such a start or end with what the slot does ("polar night: all day",
// "midnight sun: skipped") and explains it in the cell's tool tip; the time settings say it
// beside the times.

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
// What the sun does to the slot over its dates (the first kSunDaysLookedAt of them), a line per
// run of days: where it does not play, or plays the whole day, and why; empty when every day
// has its window.
inline constexpr int kSunDaysLookedAt = 400;
QString sunDaysSummary(const SchedulingSchedule &schedule);
// The days of the slot's dates (its weekdays, the first kSunDaysLookedAt) it does not play on
// because the sun does not rise or set.
int skippedDays(const SchedulingSchedule &schedule);
// The overview's start cell of a slot that does not play on some of its days: `shown` with how
// many.
QString markedSkippedDays(int days, const QString &shown);
// Every form a marked cell can take for `shown`, for the room the overview keeps.
QStringList markedSunSideForms(const QString &shown);

} // namespace ilo::scheduling
