#pragma once

// Which scheduling slot plays at a given moment.

#include "core/model/scheduling.h"

#include <QDateTime>

#include <array>

namespace ilo::scheduling {

using SchedulingTable = std::array<Scheduling_S, kSchedulingSlotCount>;

// True when the slot's own dates, weekdays and daily window admit `now` (taken as local
// wall-clock time), ignoring its active flag. A sunrise or sunset side is the sun time of the day
// being evaluated in the local zone (its stored time when the sun does not rise or set that day). A window whose end lies before its start runs over midnight: the part
// after midnight belongs to the previous day, whose date range and weekday apply.
bool scheduleCovers(const SchedulingSchedule &schedule, const QDateTime &now);

// The index of the active slot that is to play at `now`, or -1 when none qualifies. The smallest
// priority wins, whatever its value; on equal priorities the lower index wins. Pure.
int findActiveSchedulingIndex(const SchedulingTable &table, const QDateTime &now);

} // namespace ilo::scheduling
