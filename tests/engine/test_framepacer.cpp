#include "engine/render/framepacer.h"

#include <QList>
#include <QTest>

#include <algorithm>

using ilo::FramePacer;

namespace {

constexpr qint64 kUs = 1000;

// A render loop on a made-up clock: every pass takes `workNs` (every `slowEvery`-th pass
// `slowNs` instead) and every sleep wakes `slackNs` after its deadline, as a loaded machine's
// scheduler does. Returns how many passes began in the first `spanNs` of the run.
int passesBegunWithin(double fps, qint64 workNs, qint64 slackNs, int slowEvery, qint64 slowNs,
                      qint64 spanNs)
{
    FramePacer pacer;
    qint64 now = 1'000'000'000;
    const qint64 first = now;
    int passes = 0;
    while (now - first < spanNs) {
        ++passes;
        now += (slowEvery > 0 && passes % slowEvery == 0) ? slowNs : workNs;
        const qint64 due = pacer.nextDeadline(now, 1e9 / fps);
        if (due > now)
            now = due + slackNs;
    }
    return passes;
}

} // namespace

class TestFramePacer : public QObject
{
    Q_OBJECT

private slots:
    void deadlines_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<QList<qint64>>("passEndsUs");
        QTest::addColumn<QList<qint64>>("dueUs");
        // 50 frames/s: a period of 20 ms.
        QTest::newRow("on time: one period after the previous deadline, whatever the pass took")
            << 50.0 << QList<qint64>{5000, 33000, 52000, 65400}
            << QList<qint64>{25000, 45000, 65000, 85000};
        QTest::newRow("late by less than a period: at once, the schedule kept")
            << 50.0 << QList<qint64>{0, 35000, 41000} << QList<qint64>{20000, 40000, 60000};
        QTest::newRow("late by exactly a period: the schedule kept")
            << 50.0 << QList<qint64>{0, 60000, 61000} << QList<qint64>{20000, 40000, 60000};
        QTest::newRow("late by more than a period: at once, then a new schedule")
            << 50.0 << QList<qint64>{0, 70000, 75000, 96000}
            << QList<qint64>{20000, 70000, 90000, 110000};
        QTest::newRow("no rate: at once") << 0.0 << QList<qint64>{1000, 2000}
                                          << QList<qint64>{1000, 2000};
    }
    void deadlines()
    {
        QFETCH(double, fps);
        QFETCH(QList<qint64>, passEndsUs);
        QFETCH(QList<qint64>, dueUs);
        FramePacer pacer;
        const double periodNs = fps > 0.0 ? 1e9 / fps : 0.0;
        for (int i = 0; i < passEndsUs.size(); ++i)
            QCOMPARE(pacer.nextDeadline(passEndsUs.at(i) * kUs, periodNs), dueUs.at(i) * kUs);
    }

    void aNewPeriodOrAResetStartsANewSchedule()
    {
        FramePacer pacer;
        QCOMPARE(pacer.nextDeadline(0, 20e6), 20 * 1000 * kUs);
        QCOMPARE(pacer.nextDeadline(21 * 1000 * kUs, 40e6), 61 * 1000 * kUs);
        QCOMPARE(pacer.nextDeadline(62 * 1000 * kUs, 40e6), 101 * 1000 * kUs);
        pacer.reset();
        QCOMPARE(pacer.nextDeadline(70 * 1000 * kUs, 40e6), 110 * 1000 * kUs);
    }

    // The rate the loop holds over ten seconds on a clock where passes take their time and
    // sleeps wake late: the set rate, give or take one frame.
    void holdsTheSetRate_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<qint64>("workUs");
        QTest::addColumn<qint64>("slackUs");
        QTest::addColumn<int>("slowEvery");
        QTest::addColumn<qint64>("slowUs");
        QTest::newRow("33 fps, short passes, 0.5 ms late wake-ups") << 33.0 << qint64(10000)
                                                                     << qint64(500) << 0 << qint64(0);
        QTest::newRow("33 fps, passes of almost a period, 1 ms late wake-ups")
            << 33.0 << qint64(29000) << qint64(1000) << 0 << qint64(0);
        QTest::newRow("33 fps, every 7th pass 45 ms long")
            << 33.0 << qint64(12000) << qint64(300) << 7 << qint64(45000);
        QTest::newRow("60 fps, 3 ms late wake-ups") << 60.0 << qint64(2000) << qint64(3000) << 0
                                                    << qint64(0);
        QTest::newRow("7 fps") << 7.0 << qint64(100000) << qint64(2000) << 0 << qint64(0);
    }
    void holdsTheSetRate()
    {
        QFETCH(double, fps);
        QFETCH(qint64, workUs);
        QFETCH(qint64, slackUs);
        QFETCH(int, slowEvery);
        QFETCH(qint64, slowUs);
        const int passes = passesBegunWithin(fps, workUs * kUs, slackUs * kUs, slowEvery,
                                             slowUs * kUs, 10'000'000 * kUs);
        QVERIFY2(std::abs(passes - int(fps * 10)) <= 1, qPrintable(QString::number(passes)));
    }

    void passesLongerThanThePeriodRunBackToBackWithoutCatchingUp()
    {
        // 40 ms passes at 33 fps: every pass starts as soon as the one before ends, and a later
        // run of short passes is paced again from there instead of racing to make up the frames.
        FramePacer pacer;
        const double periodNs = 1e9 / 33;
        qint64 now = 0;
        qint64 due = pacer.nextDeadline(now, periodNs);
        now = due;
        for (int i = 0; i < 50; ++i) {
            now += 40 * 1000 * kUs;
            due = pacer.nextDeadline(now, periodNs);
            QVERIFY2(due <= now, qPrintable(QStringLiteral("pass %1").arg(i)));
        }
        now += 5 * 1000 * kUs;
        due = pacer.nextDeadline(now, periodNs);
        for (int i = 0; i < 30; ++i) {
            QVERIFY2(due > now, qPrintable(QStringLiteral("pass %1").arg(i)));
            now = due + 5 * 1000 * kUs;
            const qint64 next = pacer.nextDeadline(now, periodNs);
            QVERIFY(std::abs(double(next - due) - periodNs) <= 1.0);
            due = next;
        }
    }

    void deadlinesStayExactOverAMonth()
    {
        // A month at 33 fps: the n-th deadline is n x 1e9 / 33 ns after the first, to the
        // nanosecond: the fractions of a nanosecond of each period do not add up.
        FramePacer pacer;
        const qint64 start = 5'000'000'000;
        pacer.nextDeadline(start, 1e9 / 33);
        const qint64 frames = qint64(33) * 3600 * 24 * 31;
        qint64 due = 0;
        qint64 now = start;
        for (qint64 n = 1; n <= frames; ++n) {
            due = pacer.nextDeadline(now, 1e9 / 33);
            now = due;
        }
        // The call at `start` set the anchor and gave frame 1; `frames` more calls followed.
        const qint64 exact = start + ((frames + 1) * 1'000'000'000 + 16) / 33;
        QVERIFY2(std::abs(due - exact) <= 2, qPrintable(QString::number(due - exact)));
    }
};

QTEST_GUILESS_MAIN(TestFramePacer)
#include "test_framepacer.moc"
