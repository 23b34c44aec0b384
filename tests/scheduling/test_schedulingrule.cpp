// The active-schedule rule over the 150 slots, with the moment given by the test.

#include "scheduling/noaasuncalc.h"
#include "scheduling/schedulingrule.h"

#include "localzone.h"

#include <QTest>

#include <ctime>
#include <memory>

using ilo::Scheduling_S;
using ilo::scheduling::SchedulingTable;

namespace {

// One slot set-up of a row: index, priority and what its schedule holds.
struct SlotSpec {
    int index = 0;
    int priority = 1;
    bool active = true;
    bool playForever = false;
    QDate startDate{2025, 6, 2};  // a Monday
    QDate endDate{2025, 6, 8};    // the Sunday after
    QTime start{12, 0};
    QTime end{13, 0};
    quint8 days = 0x7f;           // bit 0 Monday … bit 6 Sunday
};

} // namespace

class TestSchedulingRule : public QObject {
    Q_OBJECT
private slots:
    void defaultsNeverPlay();
    void rule_data();
    void rule();
    void sunWindows_data();
    void sunWindows();
    void polarDays_data();
    void polarDays();
};

void TestSchedulingRule::defaultsNeverPlay()
{
    const auto table = std::make_unique<SchedulingTable>();
    QCOMPARE(ilo::scheduling::findActiveSchedulingIndex(*table, QDateTime::currentDateTime()), -1);
    for (Scheduling_S &slot : *table)
        slot.active = true; // no weekday ticked by default
    QCOMPARE(ilo::scheduling::findActiveSchedulingIndex(*table, QDateTime::currentDateTime()), -1);
}

void TestSchedulingRule::rule_data()
{
    QTest::addColumn<QList<SlotSpec>>("specs");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("expected");

    const auto at = [](int d, int h, int m, int s = 0, int ms = 0) {
        return QDateTime(QDate(2025, 6, d), QTime(h, m, s, ms));
    };
    const auto spec = [](int index, int priority) {
        SlotSpec s;
        s.index = index;
        s.priority = priority;
        return s;
    };

    QTest::newRow("equal priorities: lower index") << QList<SlotSpec>{spec(7, 5), spec(3, 5)}
                                                   << at(4, 12, 30) << 3;
    QTest::newRow("smaller priority wins") << QList<SlotSpec>{spec(3, 5), spec(7, 2)}
                                           << at(4, 12, 30) << 7;
    QTest::newRow("negative beats positive") << QList<SlotSpec>{spec(0, 1), spec(9, -4)}
                                             << at(4, 12, 30) << 9;
    // The spin box allows up to 99999: such a slot still plays.
    QTest::newRow("priority 9999 alone plays") << QList<SlotSpec>{spec(5, 9999)} << at(4, 12, 30) << 5;
    QTest::newRow("priority 99999 alone plays") << QList<SlotSpec>{spec(5, 99999)} << at(4, 12, 30) << 5;
    QTest::newRow("99999 loses to 10000") << QList<SlotSpec>{spec(1, 99999), spec(2, 10000)}
                                         << at(4, 12, 30) << 2;

    QTest::newRow("start inclusive") << QList<SlotSpec>{spec(0, 1)} << at(4, 12, 0) << 0;
    QTest::newRow("end inclusive") << QList<SlotSpec>{spec(0, 1)} << at(4, 13, 0) << 0;
    QTest::newRow("one ms after end") << QList<SlotSpec>{spec(0, 1)} << at(4, 13, 0, 0, 1) << -1;
    QTest::newRow("one ms before start") << QList<SlotSpec>{spec(0, 1)} << at(4, 11, 59, 59, 999) << -1;
    QTest::newRow("on start date") << QList<SlotSpec>{spec(0, 1)} << at(2, 12, 30) << 0;
    QTest::newRow("on end date") << QList<SlotSpec>{spec(0, 1)} << at(8, 12, 30) << 0;
    QTest::newRow("day after end date") << QList<SlotSpec>{spec(0, 1)} << at(9, 12, 30) << -1;
    QTest::newRow("day before start date") << QList<SlotSpec>{spec(0, 1)} << at(1, 12, 30) << -1;

    SlotSpec weekdays = spec(0, 1);
    weekdays.days = 0x1f; // Monday to Friday
    QTest::newRow("weekday ticked (Friday)") << QList<SlotSpec>{weekdays} << at(6, 12, 30) << 0;
    QTest::newRow("weekday unticked (Saturday)") << QList<SlotSpec>{weekdays} << at(7, 12, 30) << -1;
    SlotSpec noDays = spec(0, 1);
    noDays.days = 0;
    QTest::newRow("no weekday ticked") << QList<SlotSpec>{noDays} << at(4, 12, 30) << -1;

    SlotSpec inactive = spec(0, 1);
    inactive.active = false;
    inactive.playForever = true;
    QTest::newRow("inactive never plays") << QList<SlotSpec>{inactive} << at(4, 12, 30) << -1;

    SlotSpec always = spec(4, 3);
    always.playForever = true;
    always.endDate = QDate(2020, 1, 1);
    always.days = 0;
    QTest::newRow("play forever, end date past") << QList<SlotSpec>{always} << at(4, 3, 0) << 4;
    QTest::newRow("play forever competes by priority")
        << QList<SlotSpec>{always, spec(8, 2)} << at(4, 12, 30) << 8;

    SlotSpec reversed = spec(0, 1);
    reversed.startDate = QDate(2025, 6, 10);
    reversed.endDate = QDate(2025, 6, 1);
    QTest::newRow("start date after end date") << QList<SlotSpec>{reversed} << at(4, 12, 30) << -1;

    SlotSpec same = spec(0, 1);
    same.end = same.start;
    QTest::newRow("empty window: its one ms") << QList<SlotSpec>{same} << at(4, 12, 0) << 0;
    QTest::newRow("empty window: next ms") << QList<SlotSpec>{same} << at(4, 12, 0, 0, 1) << -1;

    // Windows over midnight run from the start to the end time of the next day.
    SlotSpec night = spec(0, 1);
    night.start = QTime(22, 0);
    night.end = QTime(2, 0);
    QTest::newRow("overnight: 23:00") << QList<SlotSpec>{night} << at(4, 23, 0) << 0;
    QTest::newRow("overnight: 01:00") << QList<SlotSpec>{night} << at(4, 1, 0) << 0;
    QTest::newRow("overnight: end inclusive") << QList<SlotSpec>{night} << at(4, 2, 0) << 0;
    QTest::newRow("overnight: 02:00:00.001") << QList<SlotSpec>{night} << at(4, 2, 0, 0, 1) << -1;
    QTest::newRow("overnight: noon") << QList<SlotSpec>{night} << at(4, 12, 0) << -1;
    // After midnight the previous day's date range and weekday count.
    QTest::newRow("overnight: morning after end date") << QList<SlotSpec>{night} << at(9, 1, 0) << 0;
    QTest::newRow("overnight: evening after end date") << QList<SlotSpec>{night} << at(9, 23, 0) << -1;
    QTest::newRow("overnight: morning of start date") << QList<SlotSpec>{night} << at(2, 1, 0) << -1;
    SlotSpec fridayNights = night;
    fridayNights.days = 0x10; // Friday only
    QTest::newRow("overnight: Saturday 01:00 of Friday night")
        << QList<SlotSpec>{fridayNights} << at(7, 1, 0) << 0;
    QTest::newRow("overnight: Friday 01:00 (Thursday night)")
        << QList<SlotSpec>{fridayNights} << at(6, 1, 0) << -1;
    QTest::newRow("overnight: Friday 23:00") << QList<SlotSpec>{fridayNights} << at(6, 23, 0) << 0;

    SlotSpec invalidDate = spec(0, 1);
    invalidDate.startDate = QDate();
    QTest::newRow("unread start date never plays") << QList<SlotSpec>{invalidDate} << at(4, 12, 30) << -1;
    SlotSpec invalidTime = spec(0, 1);
    invalidTime.end = QTime();
    QTest::newRow("unread end time never plays") << QList<SlotSpec>{invalidTime} << at(4, 12, 30) << -1;

    SlotSpec last = spec(149, 1);
    QTest::newRow("slot 150 takes part") << QList<SlotSpec>{last} << at(4, 12, 30) << 149;
}

void TestSchedulingRule::rule()
{
    QFETCH(QList<SlotSpec>, specs);
    QFETCH(QDateTime, now);
    QFETCH(int, expected);

    const auto table = std::make_unique<SchedulingTable>();
    for (const SlotSpec &spec : specs) {
        Scheduling_S &slot = (*table)[size_t(spec.index)];
        slot.priority = spec.priority;
        slot.active = spec.active;
        slot.schedule.playForever = spec.playForever;
        slot.schedule.startDate = spec.startDate;
        slot.schedule.endDate = spec.endDate;
        // Typed times (a new slot's end side follows the sunrise).
        slot.schedule.startSolstice = ilo::SchedulingSchedule::Manual;
        slot.schedule.endSolstice = ilo::SchedulingSchedule::Manual;
        slot.schedule.manualStartTime = spec.start;
        slot.schedule.manualEndTime = spec.end;
        for (int d = 0; d < 7; ++d)
            slot.schedule.activeDays[size_t(d)] = (spec.days >> d) & 1;
    }
    QCOMPARE(ilo::scheduling::findActiveSchedulingIndex(*table, now), expected);
}

// A "Sunset -> Sunrise" slot opens at each day's own sunset and closes at the next sunrise, in
// the computer's local zone whatever the slot's zone. The moments are the astral library's
// (python3-astral 1.6, sunset_utc and sunrise_utc), worked out once; the slot's stored times are
// those the settings window stores for its start date, and stay the fallback on days without a
// sunset or sunrise (polar summer).
void TestSchedulingRule::sunWindows_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("slotZone");
    QTest::addColumn<QByteArray>("computerZone");
    QTest::addColumn<QDate>("startDate");
    QTest::addColumn<QDate>("endDate");
    QTest::addColumn<QDateTime>("moment"); // UTC
    QTest::addColumn<bool>("opens");       // else closes

    const auto utc = [](int m, int d, int h, int min, int s) {
        return QDateTime(QDate(2025, m, d), QTime(h, min, s), Qt::UTC);
    };
    const QDate june1(2025, 6, 1);
    const QDate september30(2025, 9, 30);
    const QByteArray berlin("Europe/Berlin");
    const auto berlinRow = [&](const char *name, const QDateTime &moment, bool opens) {
        QTest::newRow(name) << 52.52 << 13.405 << berlin << berlin << june1 << september30
                            << moment << opens;
    };
    berlinRow("Berlin 21 June sunset", utc(6, 21, 19, 33, 11), true);
    berlinRow("Berlin 22 June sunrise", utc(6, 22, 2, 43, 20), false);
    berlinRow("Berlin 15 July sunset", utc(7, 15, 19, 23, 2), true);
    berlinRow("Berlin 16 July sunrise", utc(7, 16, 3, 2, 57), false);
    berlinRow("Berlin 10 August sunset", utc(8, 10, 18, 43, 1), true);
    berlinRow("Berlin 11 August sunrise", utc(8, 11, 3, 42, 13), false);
    berlinRow("Berlin 20 September sunset", utc(9, 20, 17, 11, 0), true);
    berlinRow("Berlin 21 September sunrise", utc(9, 21, 4, 50, 30), false);

    const QByteArray sydney("Australia/Sydney");
    QTest::newRow("Sydney 21 June sunset") << -33.8688 << 151.2093 << sydney << sydney << june1
                                           << september30 << utc(6, 21, 6, 53, 49) << true;
    QTest::newRow("Sydney 20 September sunset") << -33.8688 << 151.2093 << sydney << sydney
                                                << june1 << september30
                                                << utc(9, 20, 7, 49, 49) << true;
    QTest::newRow("Sydney 21 September sunrise") << -33.8688 << 151.2093 << sydney << sydney
                                                 << june1 << september30
                                                 << utc(9, 20, 19, 46, 11) << false;

    // The computer runs in another zone than the place the slot names.
    const QByteArray london("Europe/London");
    QTest::newRow("London sunset on a Berlin clock")
        << 51.5074 << -0.1278 << london << berlin << june1 << september30
        << utc(6, 21, 20, 21, 27) << true;
    QTest::newRow("London sunrise on a Berlin clock")
        << 51.5074 << -0.1278 << london << berlin << june1 << september30
        << utc(9, 21, 5, 44, 53) << false;
    QTest::newRow("Sydney sunset on a UTC clock")
        << -33.8688 << 151.2093 << sydney << QByteArray("UTC") << june1 << september30
        << utc(6, 21, 6, 53, 49) << true;
    QTest::newRow("Sydney sunrise on a UTC clock")
        << -33.8688 << 151.2093 << sydney << QByteArray("UTC") << june1 << september30
        << utc(9, 20, 19, 46, 11) << false;

    // Tromsø: the sun does not set from late May to late July; an August slot follows the sun
    // again (the midnight sun itself is polarDays' table).
    const QByteArray oslo("Europe/Oslo");
    const QDate august1(2025, 8, 1);
    const QDate august31(2025, 8, 31);
    QTest::newRow("Tromsø 20 August sunset") << 69.6492 << 18.9553 << oslo << oslo << august1
                                            << august31 << utc(8, 20, 19, 25, 53) << true;
    QTest::newRow("Tromsø 21 August sunrise") << 69.6492 << 18.9553 << oslo << oslo << august1
                                             << august31 << utc(8, 21, 2, 13, 58) << false;
}

void TestSchedulingRule::sunWindows()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, slotZone);
    QFETCH(QByteArray, computerZone);
    QFETCH(QDate, startDate);
    QFETCH(QDate, endDate);
    QFETCH(QDateTime, moment);
    QFETCH(bool, opens);

    const testutil::LocalZone zone(computerZone);
    ilo::SchedulingSchedule s;
    s.startDate = startDate;
    s.endDate = endDate;
    s.startSolstice = ilo::SchedulingSchedule::Sunset;
    s.endSolstice = ilo::SchedulingSchedule::Sunrise;
    s.manualStartTime = QTime(23, 0);
    s.manualEndTime = QTime(1, 0);
    s.latitude = latitude;
    s.longitude = longitude;
    s.timeZoneId = slotZone;
    s.activeDays.fill(true);
    // What the settings window stores: the sun times of the start and end dates.
    s.manualStartTime = ilo::scheduling::startSideTime(s);
    s.manualEndTime = ilo::scheduling::endSideTime(s);

    // Four minutes either side: the two calculations agree within two.
    const QDateTime before = moment.addSecs(-4 * 60).toLocalTime();
    const QDateTime after = moment.addSecs(4 * 60).toLocalTime();
    QCOMPARE(before.timeSpec(), Qt::LocalTime);
    QCOMPARE(ilo::scheduling::scheduleCovers(s, before), !opens);
    QCOMPARE(ilo::scheduling::scheduleCovers(s, after), opens);
}

// Where the sun neither rises nor sets, a sun side is no time but the sun's state the whole day:
// a night slot (sunset to sunrise) plays through the polar night and not at all under the
// midnight sun, a day slot (sunrise to sunset) the other way round, and a slot with one manual
// side plays from or up to its time. Every tick of five minutes over the whole month is looked
// at, in the place's own zone, in the north and in the south.
void TestSchedulingRule::polarDays_data()
{
    using Mode = ilo::SchedulingSchedule::SolsticeType;
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<int>("endMode");
    QTest::addColumn<QDate>("first"); // the month looked at: every day the sun stays
    QTest::addColumn<QString>("plays"); // "always", "never", or "from HH:mm" / "to HH:mm"

    const int sunset = Mode::Sunset;
    const int sunrise = Mode::Sunrise;
    const int manual = Mode::Manual;
    const QDate december(2025, 12, 1);
    const QDate june(2025, 6, 1);
    struct Place {
        const char *name;
        double latitude;
        double longitude;
        QByteArray zone;
        QDate night;
        QDate midnightSun;
    };
    // Longyearbyen's polar night lasts from November to January, its midnight sun from April to
    // August; McMurdo's the other way round.
    const Place places[] = {
        {"Longyearbyen", 78.2232, 15.6267, "Arctic/Longyearbyen", december, june},
        {"McMurdo", -77.8419, 166.6863, "Antarctica/McMurdo", june, december},
    };
    for (const Place &place : places) {
        const auto row = [&](const char *what, int start, int end, const QDate &month,
                             const QString &plays) {
            QTest::addRow("%s, %s", place.name, what)
                << place.latitude << place.longitude << place.zone << start << end << month
                << plays;
        };
        row("night slot, polar night", sunset, sunrise, place.night, QStringLiteral("always"));
        row("night slot, midnight sun", sunset, sunrise, place.midnightSun, QStringLiteral("never"));
        row("day slot, polar night", sunrise, sunset, place.night, QStringLiteral("never"));
        row("day slot, midnight sun", sunrise, sunset, place.midnightSun, QStringLiteral("always"));
        row("22:00 to sunrise, polar night", manual, sunrise, place.night, QStringLiteral("always"));
        row("sunset to 06:00, polar night", sunset, manual, place.night, QStringLiteral("to 06:00"));
        // The sun never sets: the window opened at 06:00 on the slot's first day stays open.
        row("06:00 to sunset, midnight sun", manual, sunset, place.midnightSun,
            QStringLiteral("always"));
        row("22:00 to sunrise, midnight sun", manual, sunrise, place.midnightSun,
            QStringLiteral("never"));
    }
}

void TestSchedulingRule::polarDays()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(int, startMode);
    QFETCH(int, endMode);
    QFETCH(QDate, first);
    QFETCH(QString, plays);

    const testutil::LocalZone local(zone);
    ilo::SchedulingSchedule s;
    // The slot runs a week before and after the month, so the month's first morning may end a
    // window opened before it.
    s.startDate = first.addDays(-7);
    s.endDate = first.addMonths(1).addDays(7);
    s.startSolstice = ilo::SchedulingSchedule::SolsticeType(startMode);
    s.endSolstice = ilo::SchedulingSchedule::SolsticeType(endMode);
    s.manualStartTime = QTime(22, 0);
    s.manualEndTime = QTime(6, 0);
    if (startMode == ilo::SchedulingSchedule::Manual && endMode == ilo::SchedulingSchedule::Sunset)
        s.manualStartTime = QTime(6, 0);
    s.latitude = latitude;
    s.longitude = longitude;
    s.timeZoneId = zone;
    s.city = QStringLiteral("the place");
    s.activeDays.fill(true);

    QStringList wrong;
    const QDate last = first.addMonths(1);
    for (QDateTime tick(first, QTime(0, 0), Qt::LocalTime); tick.date() < last;
         tick = tick.addSecs(5 * 60)) {
        bool expected = false;
        if (plays == QLatin1String("always"))
            expected = true;
        else if (plays.startsWith(QLatin1String("to ")))
            expected = tick.time() <= QTime::fromString(plays.mid(3), QStringLiteral("HH:mm"));
        else if (plays.startsWith(QLatin1String("from ")))
            expected = tick.time() >= QTime::fromString(plays.mid(5), QStringLiteral("HH:mm"));
        if (ilo::scheduling::scheduleCovers(s, tick) != expected && wrong.size() < 5)
            wrong << tick.toString(Qt::ISODate) + (expected ? QStringLiteral(" silent")
                                                            : QStringLiteral(" plays"));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestSchedulingRule)
#include "test_schedulingrule.moc"
