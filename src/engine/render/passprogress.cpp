/*
 * Keeps one process-wide count of pass steps and reads the processor time of a single thread
 * through its POSIX CPU clock.
 */
#include "passprogress.h"

#include <atomic>

#include <pthread.h>

namespace ilo::render {

namespace {
std::atomic<quint64> g_passProgress{0};
} // namespace

void notePassProgress()
{
    // Relaxed order keeps the count exact but orders no other data for a reader.
    g_passProgress.fetch_add(1, std::memory_order_relaxed);
}

quint64 passProgress()
{
    return g_passProgress.load(std::memory_order_relaxed);
}

ThreadCpuClock ThreadCpuClock::ofCurrentThread()
{
    ThreadCpuClock clock;
    clock.m_valid = pthread_getcpuclockid(pthread_self(), &clock.m_id) == 0;
    return clock;
}

qint64 ThreadCpuClock::nanoseconds() const
{
    if (!m_valid)
        return -1;
    timespec now{};
    if (clock_gettime(m_id, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace ilo::render
