/*
 * Judges from the gap between two clock readings whether a loop stood still, and for how long.
 */
#include "stoppedtime.h"

#include <algorithm>
#include <ctime>

namespace ilo {

namespace {

constexpr qint64 kStopFrames = 8;
constexpr qint64 kStopFloorMs = 1000;

qint64 periodMs(int fps)
{
    return 1000 / std::max(1, fps);
}

} // namespace

qint64 stoppedTimeLimitMs(int fps)
{
    // At 25 fps eight frames are 320 ms, so 1000 holds; at 5 fps they are 1600.
    return std::max(kStopFloorMs, kStopFrames * periodMs(fps));
}

qint64 bootClockMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 StoppedTimeWatch::ran(qint64 nowMs, int fps)
{
    const bool known = m_known;
    const qint64 interval = nowMs - m_lastMs;
    m_lastMs = nowMs;
    m_known = true;
    if (!known || interval <= stoppedTimeLimitMs(fps))
        return 0;
    // At 25 fps a 5000 ms gap gives 4960.
    return interval - periodMs(fps);
}

} // namespace ilo
