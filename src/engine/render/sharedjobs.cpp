#include "sharedjobs.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>

namespace ilo {

namespace {

// Shared by the caller and the helpers of one call. Helpers hold it by shared pointer: one that
// starts after the call has returned finds no job left and only drops it.
struct JobShare
{
    int count = 0;
    std::atomic<int> next{0};
    const std::function<void(int, bool)> *job = nullptr;

    QMutex mutex;
    QWaitCondition allDone;
    int finished = 0;

    void takeJobs(bool onCaller)
    {
        for (;;) {
            const int index = next.fetch_add(1);
            if (index >= count)
                return;
            (*job)(index, onCaller);
            QMutexLocker lock(&mutex);
            if (++finished == count)
                allDone.wakeAll();
        }
    }
};

} // namespace

void runSharedJobs(int count, const std::function<void(int, bool)> &job,
                   const std::function<void()> &callerWork)
{
    if (count <= 0 || !job) {
        if (callerWork)
            callerWork();
        return;
    }
    if (count == 1 && !callerWork) {
        job(0, true);
        return;
    }

    auto share = std::make_shared<JobShare>();
    share->count = count;
    share->job = &job;

    QThreadPool *pool = QThreadPool::globalInstance();
    const int helpers = std::min(count, std::max(1, pool->maxThreadCount()));
    for (int i = 0; i < helpers; ++i) {
        if (!pool->tryStart([share] { share->takeJobs(false); }))
            break;
    }
    if (callerWork)
        callerWork();
    share->takeJobs(true);

    QMutexLocker lock(&share->mutex);
    while (share->finished < share->count)
        share->allDone.wait(&share->mutex);
}

} // namespace ilo
