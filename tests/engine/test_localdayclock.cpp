#include "engine/render/localdayclock.h"
#include "engine/render/renderhooks.h"

#include "localzone.h"

#include <QDateTime>
#include <QList>
#include <QTest>
#include <QTime>

#include <atomic>
#include <thread>
#include <vector>

using ilo::LocalDayClock;

namespace {

constexpr qint64 kMsPerDay = 86400000;

// What QTime::currentTime() gives when the wall clock reads utcMs: the full local conversion.
int fullLocal(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).time().msecsSinceStartOfDay();
}

qint64 offsetAt(qint64 utcMs)
{
    const qint64 d = (fullLocal(utcMs) - utcMs % kMsPerDay) % kMsPerDay;
    return d < 0 ? d + kMsPerDay : d;
}

// The first whole second in [from, to) at which the local offset differs from the one at from
// (the zone's transition), found by halving; -1 when the offset stays the same.
qint64 transitionBetween(qint64 from, qint64 to)
{
    const qint64 first = offsetAt(from);
    if (offsetAt(to) == first)
        return -1;
    qint64 lo = from / 1000, hi = to / 1000; // offset(lo) == first, offset(hi) != first
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        (offsetAt(mid * 1000) == first ? lo : hi) = mid;
    }
    return hi * 1000;
}

qint64 utcMs(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Reads `clock` between two readings of QTime::currentTime and says whether it lay between them
// (true also when midnight passed in between, which cannot be judged).
bool readsTheLocalTimeNow(const std::function<double()> &clock)
{
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    const int read = int(clock() * 1000.0 + 0.5);
    const int after = QTime::currentTime().msecsSinceStartOfDay();
    if (after < before)
        return true;
    return read >= before && read <= after;
}

} // namespace

class TestLocalDayClock : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFullConversionAcrossTheZonesChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("Lord Howe (half an hour)") << QByteArray("Australia/Lord_Howe");
        QTest::newRow("Santiago (southern summer)") << QByteArray("America/Santiago");
        QTest::newRow("POSIX rule") << QByteArray("XST-1XDT,M3.5.0/2,M10.5.0/3");
    }
    void readsTheFullConversionAcrossTheZonesChanges()
    {
        QFETCH(QByteArray, zone);
        const testutil::LocalZone local(zone);
        const qint64 start = utcMs(2026, 1, 1), middle = utcMs(2026, 7, 1),
                     end = utcMs(2027, 1, 1);
        QList<qint64> transitions;
        for (const auto &[from, to] : {std::pair{start, middle}, std::pair{middle, end}}) {
            const qint64 t = transitionBetween(from, to);
            if (t >= 0)
                transitions.append(t);
        }
        QCOMPARE(transitions.size(), 2); // the test's premise: the zone changes twice a year

        qint64 now = 0;
        LocalDayClock clock([&now] { return now; });
        for (const qint64 t : transitions) {
            QVERIFY(offsetAt(t - 1) != offsetAt(t));
            // Readings at the output rate and in single steps on both sides of the change.
            QList<qint64> readings;
            for (qint64 at = t - 2000; at < t + 2000; at += 30)
                readings.append(at);
            for (const qint64 step : {-1001, -1000, -999, -1, 0, 1, 999, 1000, 1001, 3599999,
                                      3600000, 86400000})
                readings.append(t + step);
            for (const qint64 at : readings) {
                now = at;
                const int read = clock.msecsSinceStartOfDay();
                if (read != fullLocal(at))
                    QFAIL(qPrintable(QStringLiteral("at %1 (%2 ms from the change): %3, not %4")
                                         .arg(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC)
                                                  .toString(Qt::ISODateWithMs))
                                         .arg(at - t)
                                         .arg(read)
                                         .arg(fullLocal(at))));
            }
        }
    }

    void aZoneChangedByHandIsSeenFromTheNextSecond_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("UTC to Kathmandu") << QByteArray("UTC") << QByteArray("Asia/Kathmandu");
        QTest::newRow("Berlin to Los Angeles")
            << QByteArray("Europe/Berlin") << QByteArray("America/Los_Angeles");
    }
    void aZoneChangedByHandIsSeenFromTheNextSecond()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        qint64 now = utcMs(2026, 5, 12) + 12 * 3600000 + 250;
        LocalDayClock clock([&now] { return now; });
        qint64 firstOffset = 0;
        {
            const testutil::LocalZone first(from);
            firstOffset = offsetAt(now + 1400);
            QCOMPARE(clock.msecsSinceStartOfDay(), fullLocal(now));
            now += 400;
            QCOMPARE(clock.msecsSinceStartOfDay(), fullLocal(now));
        }
        const testutil::LocalZone second(to);
        now += 1000;
        QVERIFY(offsetAt(now) != firstOffset); // the test's premise: the offsets differ
        QCOMPARE(clock.msecsSinceStartOfDay(), fullLocal(now));
    }

    // The clock the live passes use by default, on the real wall clock.
    void theRenderClockFollowsTheComputersZone()
    {
        ilo::RenderHooks hooks;
        hooks.fillDefaults();
        QVERIFY(hooks.clock);
        {
            const testutil::LocalZone first("Asia/Kathmandu");
            QTRY_VERIFY_WITH_TIMEOUT(readsTheLocalTimeNow(hooks.clock), 3000);
            QVERIFY(readsTheLocalTimeNow(hooks.clock));
        }
        const testutil::LocalZone second("America/Los_Angeles");
        // Seen within about a second, not at once.
        QTRY_VERIFY_WITH_TIMEOUT(readsTheLocalTimeNow(hooks.clock), 3000);
        QVERIFY(readsTheLocalTimeNow(hooks.clock));
    }

    // Threads that read one clock at once (the groups rendered side by side) each get the full
    // conversion of their own time, across a change of the zone's offset.
    void threadsReadingAtOnceEachGetTheirOwnTime()
    {
        const testutil::LocalZone local("Europe/Berlin");
        const qint64 change = transitionBetween(utcMs(2026, 7, 1), utcMs(2027, 1, 1));
        QVERIFY(change > 0);
        static thread_local qint64 threadNow = 0;
        LocalDayClock clock([] { return threadNow; });
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int n = 0; n < 6; ++n) {
            threads.emplace_back([&, n] {
                for (int i = 0; i < 4000; ++i) {
                    // Each thread walks its own way to and fro across the change.
                    threadNow = change - 3000 + ((i * (37 + 11 * n)) % 6000);
                    if (clock.msecsSinceStartOfDay() != fullLocal(threadNow))
                        wrong.fetch_add(1);
                }
            });
        }
        for (auto &t : threads)
            t.join();
        QCOMPARE(wrong.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalDayClock)
#include "test_localdayclock.moc"
