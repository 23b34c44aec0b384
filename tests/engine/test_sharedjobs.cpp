// Independent jobs shared between the calling thread and the global pool: every job runs once,
// the caller's own work stays on the caller, and jobs that split their own work over the same
// pool (row bands, Qt's image scaling) finish even when the pool is small or fully taken.

#include "engine/render/sharedjobs.h"

#include "animation/raster/parallelrows.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Runs `work` on a thread of its own and waits up to 60 s for it: a dead-lock fails the test
// instead of hanging it (the stuck thread is left behind).
bool finishesInTime(const std::function<void()> &work)
{
    auto done = std::make_shared<QSemaphore>();
    std::thread([work, done] {
        work();
        done->release();
    }).detach();
    return done->tryAcquire(1, 60000);
}

} // namespace

class TestSharedJobs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_poolSize = QThreadPool::globalInstance()->maxThreadCount(); }
    void cleanup() { QThreadPool::globalInstance()->setMaxThreadCount(m_poolSize); }

    void everyJobRunsOnceAndTheCallersWorkStaysOnTheCaller_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("callerWork");
        QTest::addColumn<int>("poolThreads");
        QTest::newRow("none") << 0 << true << 4;
        QTest::newRow("one, nothing else: on the caller") << 1 << false << 4;
        QTest::newRow("one beside the caller's work") << 1 << true << 4;
        QTest::newRow("more jobs than threads") << 37 << true << 3;
        QTest::newRow("a pool of one") << 9 << false << 1;
    }
    void everyJobRunsOnceAndTheCallersWorkStaysOnTheCaller()
    {
        QFETCH(int, count);
        QFETCH(bool, callerWork);
        QFETCH(int, poolThreads);
        QThreadPool::globalInstance()->setMaxThreadCount(poolThreads);
        std::vector<std::atomic<int>> runs(size_t(std::max(count, 1)));
        QThread *const caller = QThread::currentThread();
        std::atomic<int> onCallerMismatch{0};
        QThread *workThread = nullptr;
        std::atomic<int> callerJobs{0};
        int callerJobsBeforeWork = -1;
        std::atomic<int> started{0};
        ilo::runSharedJobs(
            count,
            [&](int index, bool onCaller) {
                ++started;
                ++runs[size_t(index)];
                if (onCaller)
                    ++callerJobs;
                if (onCaller != (QThread::currentThread() == caller))
                    ++onCallerMismatch;
            },
            callerWork ? std::function<void()>([&] {
                // Helpers may already be at work; the caller has taken no job yet.
                workThread = QThread::currentThread();
                callerJobsBeforeWork = callerJobs.load();
            })
                       : std::function<void()>());
        for (int i = 0; i < count; ++i)
            QCOMPARE(runs[size_t(i)].load(), 1);
        QCOMPARE(started.load(), count);
        QCOMPARE(onCallerMismatch.load(), 0);
        if (callerWork) {
            QCOMPARE(workThread, caller);
            QCOMPARE(callerJobsBeforeWork, 0);
        }
    }

    void jobsThatSplitTheirWorkOverThePoolFinish_data()
    {
        QTest::addColumn<int>("poolThreads");
        QTest::addColumn<int>("count");
        QTest::newRow("pool of two, sixteen jobs") << 2 << 16;
        QTest::newRow("pool of four, four jobs") << 4 << 4;
        QTest::newRow("pool of eight, three jobs") << 8 << 3;
    }
    void jobsThatSplitTheirWorkOverThePoolFinish()
    {
        QFETCH(int, poolThreads);
        QFETCH(int, count);
        QThreadPool::globalInstance()->setMaxThreadCount(poolThreads);
        std::vector<long long> sums(size_t(count), 0);
        std::vector<QRgb> corners(size_t(count), 0);
        QVERIFY(finishesInTime([&] {
            ilo::runSharedJobs(count, [&](int index, bool) {
                // Row bands on the same pool, then a smooth scale that Qt splits over it too.
                std::vector<int> rows(512, 0);
                ilo::parallelRows(512, [&](int begin, int end) {
                    for (int r = begin; r < end; ++r)
                        rows[size_t(r)] = r + index;
                });
                long long sum = 0;
                for (int r : rows)
                    sum += r;
                sums[size_t(index)] = sum;
                QImage picture(1280, 720, QImage::Format_ARGB32_Premultiplied);
                picture.fill(qRgb(index, 2 * index, 3 * index));
                corners[size_t(index)] = picture
                                             .scaled(640, 480, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation)
                                             .pixel(0, 0);
            });
        }));
        for (int i = 0; i < count; ++i) {
            QCOMPARE(sums[size_t(i)], 511LL * 512 / 2 + 512LL * i);
            QCOMPARE(corners[size_t(i)], qRgb(i, 2 * i, 3 * i));
        }
    }

    void aPoolWithoutAnIdleThreadLeavesEveryJobToTheCaller()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(2);
        QSemaphore release;
        QSemaphore holding;
        for (int i = 0; i < 2; ++i) {
            pool->start([&] {
                holding.release();
                release.acquire();
            });
        }
        holding.acquire(2);
        std::atomic<int> onHelpers{0};
        std::atomic<int> done{0};
        const bool finished = finishesInTime([&] {
            ilo::runSharedJobs(6, [&](int, bool onCaller) {
                if (!onCaller)
                    ++onHelpers;
                ++done;
            });
        });
        release.release(2);
        pool->waitForDone();
        QVERIFY(finished);
        QCOMPARE(done.load(), 6);
        QCOMPARE(onHelpers.load(), 0);
    }

private:
    int m_poolSize = 0;
};

QTEST_GUILESS_MAIN(TestSharedJobs)
#include "test_sharedjobs.moc"
