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

namespace {

// The longest run of days the sun can stay down or up (polar night and day at the poles last
// about half a year): how far back a window kept open by them is followed.
constexpr int kLongestSunlessRun = 190;

using Kind = SideOnDay::Kind;

// Whether the window of a day that admits the slot is still open when the day ends: it runs
// over midnight, or its end does not come that day (a sunrise in the polar night).
bool ownWindowOpenAtMidnight(const SideOnDay &start, const SideOnDay &end)
{
    if (start.kind == Kind::Never || end.kind == Kind::Never)
        return false;
    if (end.kind == Kind::AllDay)
        return true;
    const QTime opens = start.kind == Kind::AllDay ? QTime(0, 0) : start.time;
    return opens.isValid() && end.time.isValid() && opens > end.time;
}

// Whether a window is open when `day` begins: one that opened on an earlier day and ran over
// midnight, and on through every day after it whose end did not come.
bool openAtStartOf(const SchedulingSchedule &s, const QDate &day)
{
    QDate earlier = day.addDays(-1);
    for (int back = 0; back < kLongestSunlessRun && earlier.isValid(); ++back) {
        const SideOnDay start = startOnDay(s, earlier);
        const SideOnDay end = endOnDay(s, earlier);
        if (dayAdmits(s, earlier) && ownWindowOpenAtMidnight(start, end))
            return true;
        // Through a day whose end never came, a window opened before it stays open.
        if (end.kind != Kind::AllDay)
            return false;
        earlier = earlier.addDays(-1);
    }
    return false;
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
    // A sunrise or sunset side is worked out for the day in question. A sun that does not rise
    // or set that day opens the day's window from midnight or holds it open to the day's end
    // where it stays as the window wants it, and keeps it shut where it stays the other way.
    const SideOnDay start = startOnDay(s, day);
    const SideOnDay end = endOnDay(s, day);
    if ((start.kind == Kind::At && !start.time.isValid())
        || (end.kind == Kind::At && !end.time.isValid()))
        return false;
    if (start.kind != Kind::Never && end.kind != Kind::Never && dayAdmits(s, day)) {
        const QTime opens = start.kind == Kind::AllDay ? QTime(0, 0) : start.time;
        if (end.kind == Kind::AllDay) {
            if (time >= opens)
                return true;
        } else if (opens <= end.time) {
            if (time >= opens && time <= end.time)
                return true;
        } else if (time >= opens) {
            return true; // the evening part of a window over midnight
        }
    }
    // The morning part of a window that ran over midnight, up to this morning's end time (all
    // day when the end does not come today).
    if (end.kind == Kind::Never || !openAtStartOf(s, day))
        return false;
    return end.kind == Kind::AllDay || time <= end.time;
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
