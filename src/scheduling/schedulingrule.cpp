#include "schedulingrule.h"

#include "noaasuncalc.h"

namespace ilo::scheduling {

namespace {

bool dayAdmits(const SchedulingSchedule &s, const QDate &day)
{
    if (!day.isValid() || !s.startDate.isValid() || !s.endDate.isValid())
        return false;
    if (day < s.startDate || day > s.endDate)
        return false;
    return s.activeDays[size_t(day.dayOfWeek() - 1)];
}

} // namespace

bool scheduleCovers(const SchedulingSchedule &s, const QDateTime &now)
{
    if (s.playForever)
        return true;
    const QDateTime local = now.toLocalTime();
    const QDate day = local.date();
    const QTime time = local.time();
    if (!time.isValid() || !day.isValid())
        return false;
    // A sunrise or sunset side is worked out for the day in question; its stored time is what
    // is left when the sun does not rise or set that day.
    const QTime start = localStartTime(s, day);
    const QTime end = localEndTime(s, day);
    if (!start.isValid() || !end.isValid())
        return false;
    if (start <= end) {
        if (dayAdmits(s, day) && time >= start && time <= end)
            return true;
    } else if (time >= start && dayAdmits(s, day)) {
        return true; // the evening part of a window over midnight
    }
    // The morning part of yesterday's window over midnight, up to this morning's end time.
    const QDate yesterday = day.addDays(-1);
    const QTime yesterdayStart = localStartTime(s, yesterday);
    const QTime yesterdayEnd = localEndTime(s, yesterday);
    if (!yesterdayStart.isValid() || !yesterdayEnd.isValid() || yesterdayStart <= yesterdayEnd)
        return false;
    return time <= end && dayAdmits(s, yesterday);
}

int findActiveSchedulingIndex(const SchedulingTable &table, const QDateTime &now)
{
    int result = -1;
    qint32 best = 0;
    for (int i = 0; i < int(table.size()); ++i) {
        const Scheduling_S &slot = table[size_t(i)];
        if (!slot.active || !scheduleCovers(slot.schedule, now))
            continue;
        if (result < 0 || slot.priority < best) {
            result = i;
            best = slot.priority;
        }
    }
    return result;
}

} // namespace ilo::scheduling
