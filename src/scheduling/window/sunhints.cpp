/*
 * Words what a schedule's start or end side does on a day without sunrise or sunset: a full
 * sentence, a short mark added to a cell's text, and a summary of runs of days. sideSun tells why
 * a side has no sun time and dayPlay what the slot does that day; outcomeOf joins the two, so the
 * sentence and the mark agree. No state is kept between calls. The literals are marked for
 * extraction where they stand and looked up at each call, so a change of language shows at the
 * next one.
 */
#include "sunhints.h"

#include "scheduling/noaasuncalc.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ilo::scheduling {

namespace {

// The context must be the one given to QT_TRANSLATE_NOOP in this file; with another the lookup
// finds nothing and the English source text comes back.
QString sunText(const char *text)
{
    return QCoreApplication::translate("SunHints", text);
}

// Reads the manual time even though the side is set to follow the sun; an unset time shows as
// dashes.
QString storedTime(const SchedulingSchedule &s, bool startSide)
{
    const QTime time = startSide ? s.manualStartTime : s.manualEndTime;
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}

} // namespace

namespace {

// What the slot does on the day because of the side that finds no sunrise or sunset.
enum class Outcome { WholeDay, Skipped, FromMidnight, ToDayEnd };

// Meant for a side already found to have midnight sun or polar night. The first two outcomes
// concern the whole day and are the same for both sides; when a window remains, the side itself
// decides, an open start beginning at midnight and an open end running to the day's end.
Outcome outcomeOf(const SchedulingSchedule &s, bool startSide, const QDate &date)
{
    switch (dayPlay(s, date)) {
    case DayPlay::WholeDay:
        return Outcome::WholeDay;
    case DayPlay::Skipped:
        return Outcome::Skipped;
    case DayPlay::Window:
        break;
    }
    return startSide ? Outcome::FromMidnight : Outcome::ToDayEnd;
}

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::WholeDay:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "so the slot plays the whole day"));
    case Outcome::Skipped:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "so the slot does not play that day"));
    case Outcome::FromMidnight:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "so the slot plays from midnight"));
    case Outcome::ToDayEnd:
        return sunText(QT_TRANSLATE_NOOP("SunHints", "so the slot plays to the end of the day"));
    }
    return {};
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
        // The arg() with three strings fills the places in one pass, so a percent sign with a
        // digit in the city's name is not taken for a place.
        return sunText(QT_TRANSLATE_NOOP("SunHints",
                                           "Midnight sun in %1 on %2: the sun neither rises nor "
                                           "sets, %3."))
            .arg(s.city, day, outcomeText(outcomeOf(s, startSide, date)));
    case SideSun::PolarNight:
        return sunText(QT_TRANSLATE_NOOP("SunHints",
                                           "Polar night in %1 on %2: the sun neither rises nor "
                                           "sets, %3."))
            .arg(s.city, day, outcomeText(outcomeOf(s, startSide, date)));
    }
    return {};
}

namespace {

// The marks of a side under the midnight sun or in the polar night, by what the slot does.
const char *const kMidnightSunMarks[] = {
    QT_TRANSLATE_NOOP("SunHints", "%1, midnight sun: all day"),
    QT_TRANSLATE_NOOP("SunHints", "%1, midnight sun: skipped"),
    QT_TRANSLATE_NOOP("SunHints", "%1, midnight sun"),
};
// Same order as the marks above, since markIndex serves both tables. The entries are untranslated
// keys and must go through sunText before they are shown.
const char *const kPolarNightMarks[] = {
    QT_TRANSLATE_NOOP("SunHints", "%1, polar night: all day"),
    QT_TRANSLATE_NOOP("SunHints", "%1, polar night: skipped"),
    QT_TRANSLATE_NOOP("SunHints", "%1, polar night"),
};

// FromMidnight and ToDayEnd share entry 2, the mark that names only the sun's state.
int markIndex(Outcome outcome)
{
    return outcome == Outcome::WholeDay ? 0 : outcome == Outcome::Skipped ? 1 : 2;
}

} // namespace

namespace {

// Below the polar circles (with refraction, about 65.7°) every day has a sunrise and a sunset:
// nothing to look at there, day by day.
constexpr double kNoPolarDaysBelow = 60.0;

// Spares the callers a walk over the days. The absolute value treats both hemispheres alike:
// latitude -70 passes, 59.9 does not. Both dates must be valid because the day loops start and
// stop at them.
bool mayLackSunTimes(const SchedulingSchedule &s)
{
    return !s.playForever && hasPlace(s) && s.startDate.isValid() && s.endDate.isValid()
           && std::abs(s.latitude) >= kNoPolarDaysBelow;
}

} // namespace

QString sunDaysSummary(const SchedulingSchedule &s)
{
    if (!mayLackSunTimes(s))
        return {};
    const bool sunSides = s.startSolstice != SchedulingSchedule::Manual
                          || s.endSolstice != SchedulingSchedule::Manual;
    if (!sunSides)
        return {};
    // The last day counts, hence the minus one: 400 days from 2024-01-01 end on 2025-02-03. An end
    // before the start leaves the loop without a turn and the summary empty.
    const QDate last = std::min(s.endDate, s.startDate.addDays(kSunDaysLookedAt - 1));
    QStringList lines;
    QDate runStart;
    DayPlay runPlay = DayPlay::Window;
    SideSun runSun = SideSun::SunTime;
    // Writes the line for the open run and clears runStart; an invalid runStart means that no run
    // is open, and the call then does nothing.
    const auto close = [&](const QDate &runEnd) {
        if (!runStart.isValid())
            return;
        const QString from = runStart.toString(QStringLiteral("yyyy-MM-dd"));
        const QString to = runEnd.toString(QStringLiteral("yyyy-MM-dd"));
        // Both ends belong to the run: from the 3rd to the 5th is 2 days apart and counts as 3.
        const qint64 days = runStart.daysTo(runEnd) + 1;
        const QString why = runSun == SideSun::PolarNight
                                ? sunText(QT_TRANSLATE_NOOP("SunHints", "polar night"))
                                : sunText(QT_TRANSLATE_NOOP("SunHints", "midnight sun"));
        lines << (runPlay == DayPlay::Skipped
                      ? sunText(QT_TRANSLATE_NOOP("SunHints",
                                                  "Does not play from %1 to %2 (%3 days, %4)."))
                      : sunText(QT_TRANSLATE_NOOP("SunHints",
                                                  "Plays the whole day from %1 to %2 (%3 days, "
                                                  "%4).")))
                     .arg(from, to)
                     .arg(days)
                     .arg(why);
        runStart = QDate();
    };
    for (QDate day = s.startDate; day <= last; day = day.addDays(1)) {
        const DayPlay play = dayPlay(s, day);
        // The end side is asked only when the start has no such state, for example because the
        // start is manual.
        SideSun sun = sideSun(s, true, day);
        if (sun != SideSun::MidnightSun && sun != SideSun::PolarNight)
            sun = sideSun(s, false, day);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so activeDays[0] is Monday. A
        // weekday that is off breaks a run: a slot active from Monday to Friday gets a line for
        // each week.
        const bool told = play != DayPlay::Window && s.activeDays[size_t(day.dayOfWeek() - 1)];
        // Closing comes before opening, so a day on which the outcome or the sun's state changes
        // ends the old run on the day before and starts the new one itself.
        if (runStart.isValid() && (!told || play != runPlay || sun != runSun))
            close(day.addDays(-1));
        if (told && !runStart.isValid()) {
            runStart = day;
            runPlay = play;
            runSun = sun;
        }
    }
    // A run that reaches the last day meets no later day to close it.
    close(last);
    return lines.join(QLatin1Char('\n'));
}

// Counts over the same span as sunDaysSummary, on active weekdays; days played whole are not
// counted.
int skippedDays(const SchedulingSchedule &s)
{
    if (!mayLackSunTimes(s))
        return 0;
    const QDate last = std::min(s.endDate, s.startDate.addDays(kSunDaysLookedAt - 1));
    int skipped = 0;
    for (QDate day = s.startDate; day <= last; day = day.addDays(1)) {
        if (s.activeDays[size_t(day.dayOfWeek() - 1)] && dayPlay(s, day) == DayPlay::Skipped)
            ++skipped;
    }
    return skipped;
}

// Each arg() fills the lowest place left, so the text has to go in before the number.
QString markedSkippedDays(int days, const QString &shown)
{
    return sunText(QT_TRANSLATE_NOOP("SunHints", "%1, skipped on %2 days")).arg(shown).arg(days);
}

// The 366 stands for a three-digit count; with 400 days looked at, a real count has no more digits
// than that.
QStringList markedSunSideForms(const QString &shown)
{
    QStringList forms{shown, sunText(QT_TRANSLATE_NOOP("SunHints", "%1, no city set")).arg(shown),
                      markedSkippedDays(366, shown)};
    for (const char *mark : kMidnightSunMarks)
        forms << sunText(mark).arg(shown);
    for (const char *mark : kPolarNightMarks)
        forms << sunText(mark).arg(shown);
    return forms;
}

// Follows the same cases as sunHint, so a cell carries a mark just when there is an explanation
// for that side and day.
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
        return sunText(kMidnightSunMarks[markIndex(outcomeOf(s, startSide, date))]).arg(shown);
    case SideSun::PolarNight:
        return sunText(kPolarNightMarks[markIndex(outcomeOf(s, startSide, date))]).arg(shown);
    }
    return shown;
}

} // namespace ilo::scheduling
