#include "schedulingrule.h"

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
    const QDate day = now.date();
    const QTime time = now.time();
    const QTime &start = s.manualStartTime;
    const QTime &end = s.manualEndTime;
    if (!start.isValid() || !end.isValid() || !time.isValid())
        return false;
    if (start <= end)
        return dayAdmits(s, day) && time >= start && time <= end;
    // Over midnight: the evening part belongs to today, the morning part to yesterday.
    if (time >= start)
        return dayAdmits(s, day);
    if (time <= end)
        return dayAdmits(s, day.addDays(-1));
    return false;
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
