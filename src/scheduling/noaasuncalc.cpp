#include "noaasuncalc.h"

#include <QTimeZone>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kZenithRefraction = -0.833; // upper edge of the sun with standard refraction

struct SunEvent {
    double cosH = 0.0;
    double ra = 0.0;
    double t = 0.0;
};

SunEvent sunEvent(double t, double latitude)
{
    const double M = 0.9856 * t - 3.289;
    double L = M + 1.916 * std::sin(NOAASunCalc::degToRad(M))
        + 0.020 * std::sin(NOAASunCalc::degToRad(2 * M)) + 282.634;
    L = std::fmod(L, 360.0);
    if (L < 0)
        L += 360.0;
    double RA = NOAASunCalc::radToDeg(std::atan(0.91764 * std::tan(NOAASunCalc::degToRad(L))));
    RA = std::fmod(RA, 360.0);
    if (RA < 0)
        RA += 360.0;
    const int Lq = int(std::floor(L / 90.0));
    const int RAq = int(std::floor(RA / 90.0));
    RA = (RA + 90.0 * (Lq - RAq)) / 15.0;
    const double sinDec = 0.39782 * std::sin(NOAASunCalc::degToRad(L));
    const double cosDec = std::cos(std::asin(sinDec));
    const double cosH = (std::sin(NOAASunCalc::degToRad(kZenithRefraction))
                         - sinDec * std::sin(NOAASunCalc::degToRad(latitude)))
        / (std::cos(NOAASunCalc::degToRad(latitude)) * cosDec);
    return {cosH, RA, t};
}

double universalTime(double H, const SunEvent &e, double lngHour)
{
    const double T = H + e.ra - 0.06571 * e.t - 6.622;
    double UT = std::fmod(T - lngHour, 24.0);
    if (UT < 0)
        UT += 24.0;
    return UT;
}

} // namespace

double NOAASunCalc::degToRad(double degrees)
{
    return degrees * kPi / 180.0;
}

double NOAASunCalc::radToDeg(double radians)
{
    return radians * 180.0 / kPi;
}

int NOAASunCalc::dayOfYear(int year, int month, int day)
{
    const int N1 = (275 * month) / 9;
    const int N2 = (month + 9) / 12;
    const int N3 = int(std::floor((double(year) - 4.0 * double(year / 4) + 2.0) / 3.0)) + 1;
    return N1 - N2 * N3 + day - 30;
}

int NOAASunCalc::sunStaysUpOrDown(int year, int month, int day, double latitude,
                                  double longitude, bool sunrise)
{
    const int N = dayOfYear(year, month, day);
    const double lngHour = longitude / 15.0;
    const SunEvent event = sunEvent(N + ((sunrise ? 6.0 : 18.0) - lngHour) / 24.0, latitude);
    if (!std::isfinite(event.cosH))
        return 0;
    if (event.cosH < -1.0)
        return 1;
    return event.cosH > 1.0 ? -1 : 0;
}

bool NOAASunCalc::calculateEvent(int year, int month, int day, double latitude, double longitude,
                                 bool sunrise, double &hours)
{
    const int N = dayOfYear(year, month, day);
    const double lngHour = longitude / 15.0;
    const SunEvent event = sunEvent(N + ((sunrise ? 6.0 : 18.0) - lngHour) / 24.0, latitude);
    if (!std::isfinite(event.cosH) || event.cosH > 1.0 || event.cosH < -1.0)
        return false;
    const double H = sunrise ? (360.0 - radToDeg(std::acos(event.cosH))) / 15.0
                             : radToDeg(std::acos(event.cosH)) / 15.0;
    hours = universalTime(H, event, lngHour);
    return true;
}

bool NOAASunCalc::calculateSunriseSunset(int year, int month, int day, double latitude,
                                         double longitude, double &sunriseHours,
                                         double &sunsetHours)
{
    const int N = dayOfYear(year, month, day);
    const double lngHour = longitude / 15.0;
    const SunEvent rise = sunEvent(N + (6.0 - lngHour) / 24.0, latitude);
    const SunEvent set = sunEvent(N + (18.0 - lngHour) / 24.0, latitude);
    if (!std::isfinite(rise.cosH) || !std::isfinite(set.cosH))
        return false;
    if (rise.cosH > 1.0 || rise.cosH < -1.0 || set.cosH > 1.0 || set.cosH < -1.0)
        return false;
    const double Hrise = (360.0 - radToDeg(std::acos(rise.cosH))) / 15.0;
    const double Hset = radToDeg(std::acos(set.cosH)) / 15.0;
    sunriseHours = universalTime(Hrise, rise, lngHour);
    sunsetHours = universalTime(Hset, set, lngHour);
    return true;
}

namespace ilo::scheduling {

bool hasPlace(const SchedulingSchedule &s)
{
    // The zone comes with the city chosen (the readers drop a zone stored without a city).
    return !s.timeZoneId.isEmpty() && QTimeZone::isTimeZoneIdAvailable(s.timeZoneId);
}

SideSun sideSun(const SchedulingSchedule &s, bool startSide, const QDate &date)
{
    const SchedulingSchedule::SolsticeType mode = startSide ? s.startSolstice : s.endSolstice;
    if (mode != SchedulingSchedule::Sunrise && mode != SchedulingSchedule::Sunset)
        return SideSun::Manual;
    if (!hasPlace(s))
        return SideSun::NoPlace;
    if (!date.isValid())
        return SideSun::Manual;
    // The side's own event decides: on the first or last day of a polar night or a midnight
    // sun the sun may still rise but no longer set (or the other way round).
    double hours = 0.0;
    if (NOAASunCalc::calculateEvent(date.year(), date.month(), date.day(), s.latitude,
                                    s.longitude, mode == SchedulingSchedule::Sunrise, hours))
        return SideSun::SunTime;
    const int stays = NOAASunCalc::sunStaysUpOrDown(date.year(), date.month(), date.day(),
                                                    s.latitude, s.longitude,
                                                    mode == SchedulingSchedule::Sunrise);
    return stays < 0 ? SideSun::PolarNight : SideSun::MidnightSun;
}

namespace {

// The moment (UTC) of the side's sun event on `date`, plus the offset; invalid when the side
// falls back to its manual time (manual mode, invalid date or zone, no sunrise or sunset).
QDateTime sunMoment(const QDate &date, SchedulingSchedule::SolsticeType mode, int offsetMinutes,
                    double latitude, double longitude, const QByteArray &timeZoneId)
{
    if (!date.isValid())
        return {};
    if (mode != SchedulingSchedule::Sunrise && mode != SchedulingSchedule::Sunset)
        return {};
    if (timeZoneId.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(timeZoneId))
        return {};
    double hours = 0.0;
    if (!NOAASunCalc::calculateEvent(date.year(), date.month(), date.day(), latitude, longitude,
                                     mode == SchedulingSchedule::Sunrise, hours))
        return {};
    const int ms = int(hours * 3600.0 * 1000.0);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms), Qt::UTC)
        .addSecs(qint64(offsetMinutes) * 60 % 86400);
}

} // namespace

QTime sideTime(const QDate &date, SchedulingSchedule::SolsticeType mode, int offsetMinutes,
               const QTime &manualTime, double latitude, double longitude,
               const QByteArray &timeZoneId)
{
    const QDateTime moment =
        sunMoment(date, mode, offsetMinutes, latitude, longitude, timeZoneId);
    if (!moment.isValid())
        return manualTime;
    const QTimeZone zone(timeZoneId);
    if (!zone.isValid())
        return manualTime;
    return moment.toTimeZone(zone).time();
}

QTime localSideTime(const QDate &date, SchedulingSchedule::SolsticeType mode, int offsetMinutes,
                    const QTime &manualTime, double latitude, double longitude,
                    const QByteArray &timeZoneId)
{
    const QDateTime moment =
        sunMoment(date, mode, offsetMinutes, latitude, longitude, timeZoneId);
    return moment.isValid() ? moment.toLocalTime().time() : manualTime;
}

namespace {

// The zone a schedule's sun times are worked out for: none without a place.
QByteArray zoneOfPlace(const SchedulingSchedule &s)
{
    return hasPlace(s) ? s.timeZoneId : QByteArray();
}

} // namespace

QTime localStartTime(const SchedulingSchedule &s, const QDate &date)
{
    return localSideTime(date, s.startSolstice, s.startOffsetMinutes, s.manualStartTime,
                         s.latitude, s.longitude, zoneOfPlace(s));
}

QTime localEndTime(const SchedulingSchedule &s, const QDate &date)
{
    return localSideTime(date, s.endSolstice, s.endOffsetMinutes, s.manualEndTime, s.latitude,
                         s.longitude, zoneOfPlace(s));
}

namespace {

// `waited`: the sun's state (up) that the side's event brings about for a start side, or that
// lasts until the event for an end side.
SideOnDay sideOnDay(const SchedulingSchedule &s, bool startSide, const QDate &date)
{
    SideOnDay side;
    side.sun = sideSun(s, startSide, date);
    if (side.sun != SideSun::MidnightSun && side.sun != SideSun::PolarNight) {
        side.time = startSide ? localStartTime(s, date) : localEndTime(s, date);
        return side;
    }
    const bool sunrise =
        (startSide ? s.startSolstice : s.endSolstice) == SchedulingSchedule::Sunrise;
    // A start opens once the sun is as its event leaves it (up after a sunrise); an end holds
    // the window open while the sun is as it is before the event (down before a sunrise).
    const bool wantsSunUp = startSide ? sunrise : !sunrise;
    const bool sunUp = side.sun == SideSun::MidnightSun;
    side.kind = sunUp == wantsSunUp ? SideOnDay::Kind::AllDay : SideOnDay::Kind::Never;
    return side;
}

} // namespace

SideOnDay startOnDay(const SchedulingSchedule &s, const QDate &date)
{
    return sideOnDay(s, true, date);
}

SideOnDay endOnDay(const SchedulingSchedule &s, const QDate &date)
{
    return sideOnDay(s, false, date);
}

DayPlay dayPlay(const SchedulingSchedule &s, const QDate &date)
{
    const SideOnDay start = startOnDay(s, date);
    const SideOnDay end = endOnDay(s, date);
    if (start.kind == SideOnDay::Kind::Never || end.kind == SideOnDay::Kind::Never)
        return DayPlay::Skipped;
    if (start.kind == SideOnDay::Kind::AllDay && end.kind == SideOnDay::Kind::AllDay)
        return DayPlay::WholeDay;
    return DayPlay::Window;
}

QTime startSideTime(const SchedulingSchedule &s)
{
    return localStartTime(s, s.startDate);
}

QTime endSideTime(const SchedulingSchedule &s)
{
    return localEndTime(s, s.endDate);
}

bool effectiveStartEnd(const SchedulingSchedule &s, QDateTime &start, QDateTime &end)
{
    if (s.playForever)
        return false;
    const SideOnDay first = startOnDay(s, s.startDate);
    start = QDateTime(s.startDate,
                      first.kind == SideOnDay::Kind::AllDay ? QTime(0, 0) : startSideTime(s),
                      Qt::LocalTime);
    // On a last day whose window ends before it starts, the show plays on over midnight up to
    // the next morning's end time; one open to the day's end ends at its last moment.
    QDate endDay = s.endDate;
    if (endDay.isValid()) {
        const QTime from = localStartTime(s, endDay);
        const QTime to = localEndTime(s, endDay);
        if (from.isValid() && to.isValid() && to < from)
            endDay = endDay.addDays(1);
    }
    const SideOnDay last = endOnDay(s, endDay);
    end = QDateTime(endDay,
                    last.kind == SideOnDay::Kind::AllDay ? QTime(23, 59, 59, 999)
                                                         : localEndTime(s, endDay),
                    Qt::LocalTime);
    return start.isValid() && end.isValid();
}

} // namespace ilo::scheduling
