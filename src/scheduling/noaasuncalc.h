#pragma once

// Sunrise and sunset (hours of UTC) for a date and a position, and the clock times a schedule
// derives from them.

#include "core/model/scheduling.h"

#include <QDateTime>
#include <QTime>

class NOAASunCalc {
public:
    // True and both outputs written when the sun rises and sets on that date at that position;
    // false with both outputs untouched during polar day or night. month 1-12, day 1-31.
    static bool calculateSunriseSunset(int year, int month, int day, double latitude,
                                       double longitude, double &sunriseHours,
                                       double &sunsetHours);
    // The one event (sunrise, or sunset) on that date: true with its hours of UTC when it
    // happens, also on a day that has no event of the other kind (the first or last day of a
    // polar night or a midnight sun); false with `hours` untouched when it does not.
    static bool calculateEvent(int year, int month, int day, double latitude, double longitude,
                               bool sunrise, double &hours);
    static double degToRad(double degrees);
    static double radToDeg(double radians);
    // Day of the year as the calculation counts it (every fourth year is a leap year).
    static int dayOfYear(int year, int month, int day);
    // On a date when calculateSunriseSunset finds no sunrise or sunset: +1 when the sun stays up
    // at the side's event (midnight sun), -1 when it stays down (polar night), 0 when it rises
    // and sets. `sunrise` chooses the event looked at.
    static int sunStaysUpOrDown(int year, int month, int day, double latitude, double longitude,
                                bool sunrise);
};

namespace ilo::scheduling {

// Whether the schedule has a place for its sun times: the time zone of the city chosen. A slot
// with no city holds no zone (the readers drop one stored without a city) and its sun sides
// keep their stored times.
bool hasPlace(const SchedulingSchedule &schedule);

// What one side of a schedule finds on a date: a manual time, a sun time, or no sun time (no
// place is set; or the sun neither rises nor sets there that day), when the side keeps its
// stored manual time.
enum class SideSun { Manual, SunTime, NoPlace, MidnightSun, PolarNight };
SideSun sideSun(const SchedulingSchedule &schedule, bool startSide, const QDate &date);

// How one side of a schedule meets a day. A sunrise or sunset that does not happen that day is
// no time at all: the sun stays up (midnight sun) or down (polar night) the whole day, which is
// either the state the side waits for or its opposite. A start side at sunset in the polar night
// finds the sun set the whole day (AllDay: the window is open from midnight); at sunset under
// the midnight sun it never comes (Never: the window does not open that day). An end side at
// sunrise in the polar night never closes the window (AllDay: open to the day's end); at sunset
// in the polar night the sun has set already (Never: closed the whole day). Manual sides, and sun
// sides with a sun time or without a place (their stored time), are At their time.
struct SideOnDay {
    enum class Kind { At, AllDay, Never };
    Kind kind = Kind::At;
    QTime time; // for At, in this computer's local zone
    SideSun sun = SideSun::Manual;
};
SideOnDay startOnDay(const SchedulingSchedule &schedule, const QDate &date);
SideOnDay endOnDay(const SchedulingSchedule &schedule, const QDate &date);

// What a slot does on a day because of its sides: it plays between times (Window), from
// midnight to midnight (WholeDay: the sun stays as the window wants it), or not at all (Skipped:
// the sun stays as the window does not want it). Date range and weekdays are not looked at.
enum class DayPlay { Window, WholeDay, Skipped };
DayPlay dayPlay(const SchedulingSchedule &schedule, const QDate &date);

// The clock time of one side of a schedule in the location's own zone: the manual time in manual
// mode, with an invalid date or zone, or when the sun does not both rise and set; else the sun
// time converted to the zone plus the offset, wrapping at midnight.
QTime sideTime(const QDate &date, SchedulingSchedule::SolsticeType mode, int offsetMinutes,
               const QTime &manualTime, double latitude, double longitude,
               const QByteArray &timeZoneId);

// The same side's clock time in this computer's local zone, the zone schedules are played in:
// the sun event of `date` at the schedule's place, plus the offset; the same fallbacks.
QTime localSideTime(const QDate &date, SchedulingSchedule::SolsticeType mode, int offsetMinutes,
                    const QTime &manualTime, double latitude, double longitude,
                    const QByteArray &timeZoneId);
QTime localStartTime(const SchedulingSchedule &schedule, const QDate &date);
QTime localEndTime(const SchedulingSchedule &schedule, const QDate &date);

// The computer-time clock times of the start side on the start date and of the end side on the
// end date: what the windows show and store as the sides' manual times.
QTime startSideTime(const SchedulingSchedule &schedule);
QTime endSideTime(const SchedulingSchedule &schedule);

// False at once (outputs untouched) for a schedule that plays forever; else assigns the first
// start and the last end in this computer's local zone, as the slot plays them (a last day whose
// window runs over midnight ends on the next morning; a side open all day starts at midnight or
// ends at the day's end), and says whether both are valid.
bool effectiveStartEnd(const SchedulingSchedule &schedule, QDateTime &start, QDateTime &end);

} // namespace ilo::scheduling
