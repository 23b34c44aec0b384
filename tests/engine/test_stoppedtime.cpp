// Time the program could not run: which intervals between a loop's passes count as a stop, at
// every frame rate the FPS box offers, and what a stop does to the nodes' liveness (seen before
// it, seen since, never seen, the polls' liveness window), for stops shorter and longer than a
// liveness window.

#include "engine/render/stoppedtime.h"

#include "core/core.h"

#include <QTest>

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

} // namespace

class TestStoppedTime : public QObject
{
    Q_OBJECT

private slots:
    // A few frames, never less than a second: at every rate, an interval a running program has
    // (a frame, a late frame of a busy machine) is no stop, and one past the limit is.
    void theLimitAtEveryRate_data()
    {
        QTest::addColumn<int>("fps");
        for (const int fps : {1, 2, 5, 10, 25, 30, 33, 40, 44, 60, 100, 120, 240, 1000})
            QTest::addRow("%d fps", fps) << fps;
    }
    void theLimitAtEveryRate()
    {
        QFETCH(int, fps);
        const qint64 period = 1000 / fps;
        const qint64 limit = ilo::stoppedTimeLimitMs(fps);
        QVERIFY(limit >= 1000);
        QVERIFY(limit >= 4 * period);
        QVERIFY(limit <= std::max<qint64>(1000, 10 * period));

        ilo::StoppedTimeWatch watch;
        QCOMPARE(watch.ran(kNow, fps), qint64(0)); // the first pass has no interval
        qint64 at = kNow;
        for (int frame = 0; frame < 3 * fps; ++frame)
            QCOMPARE(watch.ran(at += period, fps), qint64(0));
        QCOMPARE(watch.ran(at += limit, fps), qint64(0)); // as late as a running program gets
        QCOMPARE(watch.ran(at += limit + 1, fps), limit + 1 - period);
        QCOMPARE(watch.ran(at += period, fps), qint64(0)); // on at its rate
        // A wait on purpose (held, paused, a grant) is no stop, however long.
        watch.waited(at += 3'600'000);
        QCOMPARE(watch.ran(at += period, fps), qint64(0));
        QCOMPARE(watch.ran(at += 60'000, fps), 60'000 - period);
    }

    // The boot clock runs forward.
    void theBootClockRuns()
    {
        const qint64 before = ilo::bootClockMs();
        QTest::qSleep(20);
        QVERIFY(ilo::bootClockMs() - before >= 20);
    }

    // After a stop, every node keeps the age it had when the stop began; one seen since the
    // program runs again keeps its time; none is taken as seen after now.
    void aStopCountsAgainstNoNode_data()
    {
        QTest::addColumn<qint64>("stoppedMs");
        QTest::addColumn<qint64>("lastSeenAgo"); // before now; -1: never seen
        QTest::addColumn<qint64>("pollingSince"); // ms before now; -1: not polling
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<int>("before"); // Core::Liveness without the discount
        QTest::addColumn<int>("after");  // with it
        using L = Core::Liveness;
        const auto row = [](const char *name, qint64 stopped, qint64 seen, qint64 polling,
                            bool unreachable, L before, L after) {
            QTest::newRow(name) << stopped << seen << polling << unreachable << int(before)
                                << int(after);
        };
        row("seen 5 s before a 60 s stop", 60000, 65000, -1, false, L::Silent, L::Online);
        row("seen 25 s before a 462 s stop", 462000, 487000, -1, false, L::Silent, L::Online);
        row("seen 25 s before a 5 s stop", 5000, 30000, -1, false, L::Silent, L::Online);
        row("seen 40 s before a 5 s stop", 5000, 45000, -1, false, L::Silent, L::Silent);
        row("seen 1 s before a 5 s stop", 5000, 6000, -1, false, L::Online, L::Online);
        row("seen since a 60 s stop", 60000, 100, -1, false, L::Online, L::Online);
        row("seen as it began", 60000, 60000, -1, false, L::Silent, L::Online);
        row("never seen, window began 10 s before a 60 s stop", 60000, -1, 70000, true, L::Absent,
            L::Online);
        row("never seen, window began 40 s before a 5 s stop", 5000, -1, 45000, true, L::Absent,
            L::Absent);
        row("no stop", 0, 65000, -1, false, L::Silent, L::Silent);
    }
    void aStopCountsAgainstNoNode()
    {
        QFETCH(qint64, stoppedMs);
        QFETCH(qint64, lastSeenAgo);
        QFETCH(qint64, pollingSince);
        QFETCH(bool, unreachable);
        QFETCH(int, before);
        QFETCH(int, after);
        const QString ip = QStringLiteral("10.99.0.2");
        Core core;
        if (lastSeenAgo >= 0)
            core.updateDeviceLiveliness(ip, kNow - lastSeenAgo);
        if (pollingSince >= 0)
            core.startLivenessWindow(kNow - pollingSince);
        core.setAddressUnreachable(ip, unreachable);
        QCOMPARE(int(core.deviceLiveness(ip, kNow)), before);
        core.discountStoppedTime(stoppedMs, kNow);
        QCOMPARE(int(core.deviceLiveness(ip, kNow)), after);
        if (lastSeenAgo >= 0) {
            const qint64 seen = core.deviceLastSeen.value(ip);
            QVERIFY(seen <= kNow);
            const qint64 expected = lastSeenAgo >= stoppedMs && stoppedMs > 0 ? kNow - lastSeenAgo + stoppedMs
                                                             : kNow - lastSeenAgo;
            QCOMPARE(seen, expected);
        }
        // The same node a liveness window later, without a reply: silent again.
        if (lastSeenAgo >= 0)
            QCOMPARE(core.deviceLiveness(ip, kNow + Core::kDeviceOfflineAfterMs),
                     Core::Liveness::Silent);
    }
};

QTEST_MAIN(TestStoppedTime)
#include "test_stoppedtime.moc"
