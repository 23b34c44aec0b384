#include "parallelrows.h"

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>

namespace ilo {

namespace {

std::atomic<int> g_maxThreads{0};

// Bands smaller than this cost more in hand-over than they save.
constexpr int kMinRowsPerBand = 8;

// Shared by the calling thread and the pool helpers of one call. Helpers hold it by shared
// pointer: one that starts after the call has returned finds no band left and only drops it.
struct RowJob
{
    int rows = 0;
    int bands = 0;
    std::atomic<int> nextBand{0};
    const std::function<void(int, int)> *work = nullptr;

    QMutex mutex;
    QWaitCondition allDone;
    int finishedBands = 0;

    // Takes bands until none is left; returns when this thread has no more to do.
    void runBands()
    {
        for (;;) {
            const int band = nextBand.fetch_add(1);
            if (band >= bands)
                return;
            const int begin = static_cast<int>(static_cast<long long>(rows) * band / bands);
            const int end = static_cast<int>(static_cast<long long>(rows) * (band + 1) / bands);
            (*work)(begin, end);
            QMutexLocker lock(&mutex);
            if (++finishedBands == bands)
                allDone.wakeAll();
        }
    }
};

} // namespace

void setParallelRowsMaxThreads(int maxThreads)
{
    g_maxThreads.store(std::max(0, maxThreads));
}

int parallelRowsMaxThreads()
{
    return g_maxThreads.load();
}

void parallelRows(int rows, const std::function<void(int begin, int end)> &work)
{
    parallelRows(rows, kMinRowsPerBand, work);
}

void parallelRows(int rows, int minRowsPerBand,
                  const std::function<void(int begin, int end)> &work)
{
    if (rows <= 0 || !work)
        return;

    QThreadPool *pool = QThreadPool::globalInstance();
    int workers = g_maxThreads.load();
    if (workers <= 0)
        workers = std::max(1, pool->maxThreadCount());
    workers = std::min(workers, std::max(1, rows / std::max(1, minRowsPerBand)));

    if (workers <= 1) {
        work(0, rows);
        return;
    }

    auto job = std::make_shared<RowJob>();
    job->rows = rows;
    job->bands = workers;
    job->work = &work;

    // Helpers only start on idle pool threads (tryStart never queues), and the calling thread
    // takes bands itself, so a call from a busy pool thread or a nested call cannot starve.
    for (int i = 1; i < workers; ++i) {
        if (!pool->tryStart([job] { job->runBands(); }))
            break;
    }
    job->runBands();

    QMutexLocker lock(&job->mutex);
    while (job->finishedBands < job->bands)
        job->allDone.wait(&job->mutex);
}

} // namespace ilo
