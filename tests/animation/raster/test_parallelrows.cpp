/*
 * Checks how ilo::parallelRows divides a row count into half-open ranges and hands them to a body.
 * The tests set the worker limit, then record the ranges, calls or threads the body sees and
 * compare them once the call has returned. The limit outlives a call, so cleanup resets it to 0
 * after each test.
 */
#include <QTest>
#include <QMutexLocker>

#include "animation/raster/parallelrows.h"

#include <QMutex>
#include <QSet>
#include <QThread>

#include <atomic>
#include <vector>

class TestParallelRows : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ilo::setParallelRowsMaxThreads(0); }

    void everyRowOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("maxThreads");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("one row") << 1 << 0;
        // With more workers than rows an even split would leave empty ranges, which the begin <
        // end check forbids.
        QTest::newRow("fewer rows than workers") << 7 << 64;
        QTest::newRow("720 default pool") << 720 << 0;
        QTest::newRow("720 single worker") << 720 << 1;
        QTest::newRow("721 three workers") << 721 << 3;
        QTest::newRow("odd split") << 1013 << 17;
    }
    void everyRowOnce()
    {
        QFETCH(int, rows);
        QFETCH(int, maxThreads);
        ilo::setParallelRowsMaxThreads(maxThreads);

        // The row count may be -5, and cast to size_t unclamped it would ask for a huge vector.
        std::vector<std::atomic<int>> visits(static_cast<size_t>(std::max(0, rows)));
        std::atomic<int> calls{0};
        ilo::parallelRows(rows, [&](int begin, int end) {
            ++calls;
            QVERIFY(begin >= 0);
            QVERIFY(begin < end);
            QVERIFY(end <= rows);
            for (int row = begin; row < end; ++row)
                ++visits[static_cast<size_t>(row)];
        });
        for (int row = 0; row < rows; ++row)
            QCOMPARE(visits[static_cast<size_t>(row)].load(), 1);
        // Zero or negative rows must not call the body at all.
        QCOMPARE(calls.load() > 0, rows > 0);
    }

    void singleWorkerRunsOnCallingThread()
    {
        // With one worker the body stays on this thread, so the plain set and counter need no
        // lock.
        ilo::setParallelRowsMaxThreads(1);
        QSet<QThread *> threads;
        int calls = 0;
        ilo::parallelRows(500, [&](int begin, int end) {
            ++calls;
            threads.insert(QThread::currentThread());
            QCOMPARE(begin, 0);
            QCOMPARE(end, 500);
        });
        QCOMPARE(calls, 1);
        QCOMPARE(threads, QSet<QThread *>{QThread::currentThread()});
    }

    void severalWorkersSplitTheRows()
    {
        ilo::setParallelRowsMaxThreads(4);
        QMutex mutex;
        int calls = 0;
        ilo::parallelRows(400, [&](int, int) {
            QMutexLocker lock(&mutex);
            ++calls;
        });
        // With 400 rows for 4 workers the number of calls is exact, not just an upper limit.
        QCOMPARE(calls, 4);
    }

    // A body that itself splits rows (an animation rendered from a pool thread) must not hang.
    void nestedCallsFinish()
    {
        std::atomic<long> total{0};
        ilo::parallelRows(64, [&](int begin, int end) {
            for (int row = begin; row < end; ++row)
                ilo::parallelRows(64, [&](int b, int e) { total += e - b; });
        });
        // Every outer row adds the full 64 inner rows, 4096 in total, so a lost inner range shows
        // too.
        QCOMPARE(total.load(), 64L * 64L);
    }
};

QTEST_GUILESS_MAIN(TestParallelRows)
#include "test_parallelrows.moc"
