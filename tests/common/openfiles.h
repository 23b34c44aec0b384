#pragma once

// How many descriptors a process holds at most while a step runs: a thread of its own counts the
// entries of /proc/self/fd every millisecond (a batch that holds one per file it writes shows at
// once). And the longest time the GUI thread left a 10 ms timer waiting while a step ran, and
// the longest processor time it spent between two of the timer's ticks.

#include "processmeasures.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <dirent.h>
#include <thread>

namespace testutil {

// The descriptors the process holds now (the count's own excluded); -1 without /proc.
inline int openDescriptors()
{
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    ::closedir(dir);
    return count - 1;
}

class DescriptorPeak
{
public:
    DescriptorPeak()
        : m_sampler([this] {
              while (!m_stop.load()) {
                  m_peak.store(std::max(m_peak.load(), openDescriptors()));
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~DescriptorPeak() { stop(); }
    // Stops counting; the most seen since the start.
    int stop()
    {
        m_stop.store(true);
        if (m_sampler.joinable())
            m_sampler.join();
        return m_peak.load();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_peak{0};
    std::thread m_sampler;
};

// The ticks of a 10 ms timer of the GUI thread while it runs (from its making or the last start()
// until stop()): the longest wait between two ticks, and the longest processor time the GUI thread
// spent between two ticks, which a busy machine does not lengthen (a thread that waits for a
// processor spends none).
class GuiStall
{
public:
    GuiStall()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        start();
    }
    // Starts measuring anew.
    void start()
    {
        m_longest = 0;
        m_longestBusy = 0.0;
        m_stopped = false;
        m_clock.start();
        m_busyAtTick = threadCpuSeconds();
        m_timer.start();
    }
    // Ends the measure with a last tick; the longest times stay as they are then.
    void stop()
    {
        tick();
        m_timer.stop();
        m_stopped = true;
    }
    qint64 longestMs() const
    {
        return m_stopped ? m_longest : std::max(m_longest, m_clock.elapsed());
    }
    qint64 longestBusyMs() const { return qint64(m_longestBusy * 1000.0); }

private:
    void tick()
    {
        m_longest = std::max(m_longest, m_clock.restart());
        const double busy = threadCpuSeconds();
        m_longestBusy = std::max(m_longestBusy, busy - m_busyAtTick);
        m_busyAtTick = busy;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    double m_busyAtTick = 0.0;
    double m_longestBusy = 0.0;
    bool m_stopped = false;
};

} // namespace testutil
