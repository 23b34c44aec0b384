// Sunrise and sunset: the published figures, polar days, zone conversion and offsets, and an
// independent check against the astral library of the system's Python.

#include "scheduling/noaasuncalc.h"

#include "localzone.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using ilo::SchedulingSchedule;

namespace {

// Checks the solar calculator and the schedule code on top of it, from raw hours up to finished
// start and end times. calculateSunriseSunset is pinned first, as fractional UTC hours. sideTime
// then turns such an hour into a clock time in a named zone and applies the offset, or falls back
// to the manual time, and effectiveStartEnd joins both sides with their dates in the computer's
// zone. The expected clock times derive from the same Istanbul figures, so a change in the
// calculator shows at each of these levels. The last test compares the calculator with a Python
// script's output instead of fixed numbers.
QTime hms(int h, int m, int s)
{
    return QTime(h, m, s);
}

// Time of day cut to whole seconds.
QTime toSecond(const QTime &t)
{
    // QTime compares milliseconds too, while the tables hold whole seconds. A sunset at 17.6603 h
    // is 17:39:37.08, which would not equal 17:39:37 without this cut.
    return QTime(t.hour(), t.minute(), t.second());
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs each X_data with X, which runs
// once per row. The slots share no members, so each can also be run alone.
class TestSunTimes : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void polarDayHasNoResult_data();
    void polarDayHasNoResult();
    void dayOfYear_data();
    void dayOfYear();
    void sideTimes_data();
    void sideTimes();
    void effectiveStartEnd_data();
    void effectiveStartEnd();
    void lastNightOverMidnightEndsNextMorning();
    void agreesWithAstral();
};

void TestSunTimes::figures_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("sunrise");
    QTest::addColumn<double>("sunset");
    // The last two columns are hours in UTC, not local time: 2.5312 is 02:31:52, which a clock in
    // Istanbul shows as 05:31:52.
    QTest::newRow("Istanbul midsummer") << QDate(2025, 6, 21) << 41.0082 << 28.9784 << 2.5312 << 17.6603;
    QTest::newRow("Istanbul midwinter") << QDate(2025, 12, 21) << 41.0082 << 28.9784 << 5.4220 << 14.6456;
    QTest::newRow("equator equinox") << QDate(2025, 3, 20) << 0.0 << 0.0 << 6.0729 << 18.1815;
}

void TestSunTimes::figures()
{
    QFETCH(QDate, date);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, sunrise);
    QFETCH(double, sunset);
    double rise = -1;
    double set = -1;
    QVERIFY(NOAASunCalc::calculateSunriseSunset(date.year(), date.month(), date.day(), latitude,
                                                longitude, rise, set));
    // Rounding to four decimals keeps steps of 0.36 seconds, so the row's figure can be written
    // out exactly and noise in later decimals does not matter.
    QCOMPARE(std::round(rise * 10000) / 10000, sunrise);
    QCOMPARE(std::round(set * 10000) / 10000, sunset);
}

void TestSunTimes::polarDayHasNoResult_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("latitude");
    QTest::newRow("midnight sun") << QDate(2025, 6, 21) << 78.22;
    QTest::newRow("polar night") << QDate(2025, 12, 21) << 78.22;
    QTest::newRow("southern midnight sun") << QDate(2025, 12, 21) << -78.22;
}

void TestSunTimes::polarDayHasNoResult()
{
    QFETCH(QDate, date);
    QFETCH(double, latitude);
    // Two different values that no hour of the day can take: if a failed calculation wrote to
    // either output, or swapped them, the comparisons below would show it. The return value alone
    // reports that there is no sunrise or sunset.
    double rise = -7;
    double set = -8;
    QVERIFY(!NOAASunCalc::calculateSunriseSunset(date.year(), date.month(), date.day(), latitude,
                                                 15.65, rise, set));
    QCOMPARE(rise, -7.0);
    QCOMPARE(set, -8.0);

    // A side in sun mode falls back to its manual time.
    QCOMPARE(ilo::scheduling::sideTime(date, SchedulingSchedule::Sunset, 30, QTime(9, 15), latitude,
                                       15.65, "Arctic/Longyearbyen"),
             QTime(9, 15));
}

void TestSunTimes::dayOfYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("day");
    // The count starts at 1 for 1 January. In a leap year 1 March is 31 + 29 + 1 = 61, in the next
    // row's common year 31 + 28 + 1 = 60.
    QTest::newRow("1 March 2024") << QDate(2024, 3, 1) << 61;
    QTest::newRow("1 March 2025") << QDate(2025, 3, 1) << 60;
    QTest::newRow("1 March 2100") << QDate(2100, 3, 1) << 61;
    QTest::newRow("1 January") << QDate(2025, 1, 1) << 1;
    QTest::newRow("31 December 2024") << QDate(2024, 12, 31) << 366;
}

void TestSunTimes::dayOfYear()
{
    QFETCH(QDate, date);
    QFETCH(int, day);
    QCOMPARE(NOAASunCalc::dayOfYear(date.year(), date.month(), date.day()), day);
}

void TestSunTimes::sideTimes_data()
{
    QTest::addColumn<QDate>("date");
    // The mode is a plain integer that sideTimes casts back to SolsticeType. The rows use 0 for
    // sunset, 1 for sunrise and 2 for manual, so renumbering the enum breaks this table.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QTime>("expected");

    // In UTC the June sunrise is 2.5312 h = 02:31:52 and the sunset 17.6603 h = 17:39:37. Each
    // June sun row adds its zone's shift to one of these, then the offset in minutes.
    const QDate june(2025, 6, 21);
    const QDate december(2025, 12, 21);
    const double lat = 41.0082;
    const double lng = 28.9784;
    QTest::newRow("Istanbul sunrise +3 h") << june << 1 << 0 << lat << lng << QByteArray("Europe/Istanbul") << hms(5, 31, 52);
    QTest::newRow("Istanbul sunset +3 h") << june << 0 << 0 << lat << lng << QByteArray("Europe/Istanbul") << hms(20, 39, 37);
    QTest::newRow("offset +15 min") << june << 0 << 15 << lat << lng << QByteArray("Europe/Istanbul") << hms(20, 54, 37);
    // 20:39:37 plus 240 minutes is 24:39:37, which becomes 00:39:37. Only a time of day is
    // returned, so the change of day is not visible to the caller.
    QTest::newRow("offset wraps past midnight") << june << 0 << 240 << lat << lng << QByteArray("Europe/Istanbul") << hms(0, 39, 37);
    // 05:31:52 minus 360 minutes falls 28 minutes and 8 seconds before midnight, hence 23:31:52.
    QTest::newRow("negative offset wraps back") << june << 1 << -360 << lat << lng << QByteArray("Europe/Istanbul") << hms(23, 31, 52);
    // Daylight saving time as the zone database has it: UTC+2 in June, UTC+1 in December.
    QTest::newRow("Berlin zone, summer") << june << 1 << 0 << lat << lng << QByteArray("Europe/Berlin") << hms(4, 31, 52);
    // The December sunrise is 5.4220 h = 05:25:19 in UTC, and one hour is added here where the
    // summer row adds two.
    QTest::newRow("Berlin zone, winter") << december << 1 << 0 << lat << lng << QByteArray("Europe/Berlin") << hms(6, 25, 19);
    QTest::newRow("UTC zone") << june << 1 << 0 << lat << lng << QByteArray("UTC") << hms(2, 31, 52);
    // The zone conversion crosses midnight: the day is dropped.
    QTest::newRow("conversion crosses midnight") << june << 0 << 0 << lat << lng << QByteArray("Pacific/Kiritimati") << hms(7, 39, 37);
    QTest::newRow("manual ignores offset") << june << 2 << 30 << lat << lng << QByteArray("Europe/Istanbul") << hms(8, 0, 0);
    // Without a usable zone or date a sun mode cannot be worked out, so this row and the two after
    // it expect the manual time instead of an error.
    QTest::newRow("empty zone: manual time") << june << 1 << 0 << lat << lng << QByteArray() << hms(8, 0, 0);
    QTest::newRow("unknown zone: manual time") << june << 1 << 0 << lat << lng << QByteArray("Nowhere/Atlantis") << hms(8, 0, 0);
    QTest::newRow("invalid date: manual time") << QDate() << 1 << 0 << lat << lng << QByteArray("Europe/Istanbul") << hms(8, 0, 0);
}

void TestSunTimes::sideTimes()
{
    QFETCH(QDate, date);
    QFETCH(int, mode);
    QFETCH(int, offset);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(QTime, expected);
    // The manual time of 08:00 differs from every sun result in the table, so a row that expects
    // it can pass only through the manual path.
    const QTime result = ilo::scheduling::sideTime(date, SchedulingSchedule::SolsticeType(mode),
                                                   offset, QTime(8, 0), latitude, longitude, zone);
    QCOMPARE(toSecond(result), expected);
}

// The start and end as the computer plays them: the Istanbul sunset in the computer's own zone.
void TestSunTimes::effectiveStartEnd_data()
{
    QTest::addColumn<QByteArray>("computerZone");
    QTest::addColumn<QTime>("sunset");
    QTest::newRow("computer in Istanbul") << QByteArray("Europe/Istanbul") << hms(20, 39, 37);
    QTest::newRow("computer in UTC") << QByteArray("UTC") << hms(17, 39, 37);
}

void TestSunTimes::effectiveStartEnd()
{
    QFETCH(QByteArray, computerZone);
    QFETCH(QTime, sunset);
    // The expected sunset depends on this zone, so it has to be in place before effectiveStartEnd
    // runs. Keep it a named variable: a temporary would be destroyed at the end of its own
    // statement.
    const testutil::LocalZone zone(computerZone);
    SchedulingSchedule s;
    s.startDate = QDate(2025, 6, 21);
    s.endDate = QDate(2025, 6, 30);
    s.startSolstice = SchedulingSchedule::Sunset;
    s.endSolstice = SchedulingSchedule::Manual;
    s.manualEndTime = QTime(23, 0);
    s.latitude = 41.0082;
    s.longitude = 28.9784;
    // This is the schedule's zone and stays Istanbul in both rows. The result is still given in
    // the computer's zone, so 20:39:37 in Istanbul becomes 17:39:37 on a computer in UTC.
    s.timeZoneId = "Europe/Istanbul";

    QDateTime start;
    QDateTime end;
    QVERIFY(ilo::scheduling::effectiveStartEnd(s, start, end));
    QCOMPARE(start.date(), QDate(2025, 6, 21));
    QCOMPARE(toSecond(start.time()), sunset);
    QCOMPARE(start.timeSpec(), Qt::LocalTime);
    // The manual end is not converted from the schedule's zone: it is 23:00 on the computer's
    // clock in both rows. It lies after the sunset, so the end stays on the last day itself.
    QCOMPARE(end, QDateTime(QDate(2025, 6, 30), QTime(23, 0), Qt::LocalTime));

    s.timeZoneId.clear(); // both sides give their manual times
    QVERIFY(ilo::scheduling::effectiveStartEnd(s, start, end));
    // The test leaves manualStartTime as the struct sets it, so this compares with the default,
    // whatever that is.
    QCOMPARE(start.time(), s.manualStartTime);

    s.endDate = QDate(); // an unread date
    QVERIFY(!ilo::scheduling::effectiveStartEnd(s, start, end));
    // The call above left a valid end here, so this failure does write to the output: an invalid
    // end date has to give an invalid end time.
    QVERIFY(!end.isValid());

    s.playForever = true;
    // Marker values for the other kind of failure. A schedule that plays forever has no end to
    // report, and both outputs must come back untouched, even though endDate is still invalid at
    // this point.
    const QDateTime before(QDate(2001, 2, 3), QTime(4, 5));
    start = before;
    end = before;
    QVERIFY(!ilo::scheduling::effectiveStartEnd(s, start, end));
    QCOMPARE(start, before);
    QCOMPARE(end, before);
}

// A last day whose window runs over midnight plays on into the next morning, and the end shown
// is that morning's.
void TestSunTimes::lastNightOverMidnightEndsNextMorning()
{
    // UTC has no clock changes, so 22:00 and 02:00 exist on all the dates used and the comparison
    // does not depend on the computer.
    const testutil::LocalZone zone("UTC");
    SchedulingSchedule s;
    s.startDate = QDate(2025, 3, 1);
    s.endDate = QDate(2025, 3, 31);
    s.startSolstice = SchedulingSchedule::Manual;
    s.endSolstice = SchedulingSchedule::Manual;
    s.manualStartTime = QTime(22, 0);
    // An end earlier than the start means the window passes midnight. The last night begins on 31
    // March at 22:00, so the end moves to 1 April at 02:00.
    s.manualEndTime = QTime(2, 0);
    QDateTime start;
    QDateTime end;
    QVERIFY(ilo::scheduling::effectiveStartEnd(s, start, end));
    QCOMPARE(start, QDateTime(QDate(2025, 3, 1), QTime(22, 0), Qt::LocalTime));
    QCOMPARE(end, QDateTime(QDate(2025, 4, 1), QTime(2, 0), Qt::LocalTime));
}

// About twenty places and dates, |latitude| at most 60 degrees; the system's astral library
// computes the same events independently. Agreement within two minutes, modulo 24 hours.
void TestSunTimes::agreesWithAstral()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import astral")});
    // waitForFinished returns false when Python cannot be started or takes over 30 seconds. The
    // exit code means something only after a normal exit, so the status is tested before it; a
    // failed import gives a non-zero code.
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0)
        QFAIL("python3-astral is missing: run scripts/setup-deps.sh");

    struct Case {
        QDate date;
        double latitude;
        double longitude;
    };
    // The order matters: the script prints one line per case, and line i is compared with case i
    // below.
    const QList<Case> cases{
        {{2025, 6, 21}, 41.0082, 28.9784},  {{2025, 12, 21}, 41.0082, 28.9784},
        {{2025, 3, 20}, 0.0, 0.0},          {{2024, 2, 29}, 51.5074, -0.1278},
        {{2025, 9, 23}, 40.7128, -74.0060}, {{2025, 1, 15}, 35.6762, 139.6503},
        {{2025, 7, 4}, -33.8688, 151.2093}, {{2025, 11, 2}, -23.5505, -46.6333},
        {{2025, 5, 10}, 59.9139, 10.7522},  {{2025, 8, 30}, -54.8019, -68.3030},
        {{2026, 4, 1}, 19.4326, -99.1332},  {{2025, 10, 12}, 1.3521, 103.8198},
        {{2025, 2, 3}, 59.5, -150.0}, {{2025, 6, 1}, 30.0444, 31.2357},
        {{2025, 12, 1}, -41.2865, 174.7762}, {{2027, 3, 3}, 21.3069, -157.8583},
        {{2025, 4, 20}, 55.7558, 37.6173},  {{2025, 9, 9}, -1.2921, 36.8219},
        {{2028, 12, 31}, 34.0522, -118.2437}, {{2025, 7, 31}, 28.6139, 77.2090},
    };
    // The script's h reduces a time to fractional hours and drops the date, the same form the
    // calculator returns. The text ends inside an open list that the loop below fills.
    QString script = QStringLiteral(
        "import astral, datetime\n"
        "a = astral.Astral()\n"
        "def h(t): return t.hour + t.minute / 60 + t.second / 3600 + t.microsecond / 3.6e9\n"
        "for y, m, d, lat, lng in [\n");
    // Each case becomes one tuple; Python accepts the comma after the last one. Fixed notation
    // with six decimals gives the script plain numbers whatever the size of the value.
    for (const Case &c : cases)
        script += QStringLiteral("  (%1, %2, %3, %4, %5),\n")
                      .arg(c.date.year()).arg(c.date.month()).arg(c.date.day())
                      .arg(c.latitude, 0, 'f', 6).arg(c.longitude, 0, 'f', 6);
    script += QStringLiteral(
        "]:\n"
        "  day = datetime.date(y, m, d)\n"
        "  print('%.6f %.6f' % (h(a.sunrise_utc(day, lat, lng)), h(a.sunset_utc(day, lat, lng))))\n");

    QProcess process;
    process.start(python, {QStringLiteral("-c"), script});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // The output ends with a newline, which would leave an empty last piece and make the count one
    // too high.
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), cases.size());

    // Measures the distance around the clock. For 23.99 and 0.01 the plain difference is 23.98 h,
    // the other way round is 0.02 h, so the result is 1.2 minutes instead of 1438.8. The fmod
    // first removes whole days, should one side lie outside 0 to 24.
    const auto minutesApart = [](double a, double b) {
        double diff = std::fmod(std::abs(a - b), 24.0);
        diff = std::min(diff, 24.0 - diff);
        return diff * 60.0;
    };
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        const QStringList parts = lines.at(i).split(' ');
        QCOMPARE(parts.size(), 2);
        double rise = 0;
        double set = 0;
        QVERIFY(NOAASunCalc::calculateSunriseSunset(c.date.year(), c.date.month(), c.date.day(),
                                                    c.latitude, c.longitude, rise, set));
        // Names the failing case in the message. It is kept in a variable because constData points
        // into it while the checks below use it.
        const QByteArray where = QStringLiteral("%1 at %2, %3")
                                     .arg(c.date.toString(Qt::ISODate)).arg(c.latitude)
                                     .arg(c.longitude).toUtf8();
        QVERIFY2(minutesApart(rise, parts.at(0).toDouble()) <= 2.0, where.constData());
        QVERIFY2(minutesApart(set, parts.at(1).toDouble()) <= 2.0, where.constData());
    }
}

// No widgets are used here, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSunTimes)
#include "test_suntimes.moc"
