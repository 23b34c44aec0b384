#include "sunhints.h"

#include "scheduling/noaasuncalc.h"

#include <QCoreApplication>

namespace ilo::scheduling {

namespace {

QString sunText(const char *text)
{
    return QCoreApplication::translate("SunHints", text);
}

QString storedTime(const SchedulingSchedule &s, bool startSide)
{
    const QTime time = startSide ? s.manualStartTime : s.manualEndTime;
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}

} // namespace

QString sunHint(const SchedulingSchedule &s, bool startSide, const QDate &date)
{
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    switch (sideSun(s, startSide, date)) {
    case SideSun::Manual:
    case SideSun::SunTime:
        return {};
    case SideSun::NoPlace:
        return sunText(QT_TRANSLATE_NOOP("SunHints",
                                           "No city is set, so there is no sunrise or sunset to "
                                           "follow: this side keeps its stored time, %1. Choose a "
                                           "city in the time settings."))
            .arg(storedTime(s, startSide));
    case SideSun::MidnightSun:
        return sunText(QT_TRANSLATE_NOOP("SunHints",
                                           "Midnight sun in %1 on %2: the sun neither rises nor "
                                           "sets, so this side keeps its stored time, %3."))
            .arg(s.city, day, storedTime(s, startSide));
    case SideSun::PolarNight:
        return sunText(QT_TRANSLATE_NOOP("SunHints",
                                           "Polar night in %1 on %2: the sun neither rises nor "
                                           "sets, so this side keeps its stored time, %3."))
            .arg(s.city, day, storedTime(s, startSide));
    }
    return {};
}

QStringList markedSunSideForms(const QString &shown)
{
    return {shown, sunText(QT_TRANSLATE_NOOP("SunHints", "%1, no city set")).arg(shown),
            sunText(QT_TRANSLATE_NOOP("SunHints", "%1, midnight sun")).arg(shown),
            sunText(QT_TRANSLATE_NOOP("SunHints", "%1, polar night")).arg(shown)};
}

QString markedSunSide(const SchedulingSchedule &s, bool startSide, const QDate &date,
                      const QString &shown)
{
    switch (sideSun(s, startSide, date)) {
    case SideSun::Manual:
    case SideSun::SunTime:
        return shown;
    case SideSun::NoPlace:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "%1, no city set")).arg(shown);
    case SideSun::MidnightSun:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "%1, midnight sun")).arg(shown);
    case SideSun::PolarNight:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "%1, polar night")).arg(shown);
    }
    return shown;
}

} // namespace ilo::scheduling
