#pragma once

// The local time of day the animations run on (seconds since local midnight), read at every live
// pass on the render thread and on the helpers that render groups beside it.
//
// A full conversion of the wall clock to local time (`QTime::currentTime`: `tzset`, which looks
// at the zone file again, then `localtime_r`) at every pass was about a sixteenth of a small
// show's render thread. The zone's offset from UTC changes only at whole seconds of UTC (every
// transition of the zone database and of a POSIX TZ rule lies on one), so the clock keeps the
// offset it found for one second of UTC and converts afresh at the first reading in any other
// second. Each reading therefore equals the full conversion, a daylight-saving change included
// from its first second; a zone changed by hand (TZ, /etc/localtime) is seen from the next second
// of UTC on.
//
// The kept second and offset are one atomic word, so any thread may read the clock at any time;
// two threads that refresh it at once store the same value.

#include <QtGlobal>

#include <atomic>
#include <functional>

namespace ilo {

class LocalDayClock
{
public:
    // utcMs: the wall clock in ms since the epoch; localMsOfDay: the full conversion of such a
    // time to ms since local midnight. Defaults: the system clock and Qt's local-time conversion.
    explicit LocalDayClock(std::function<qint64()> utcMs = {},
                           std::function<int(qint64)> localMsOfDay = {});

    // Ms since local midnight, now.
    int msecsSinceStartOfDay() const;
    double seconds() const { return msecsSinceStartOfDay() / 1000.0; }

    // The full conversion: what `QTime::currentTime()` gives at that wall-clock time.
    static int convertToLocalMsOfDay(qint64 utcMs);

private:
    std::function<qint64()> m_utcMs;
    std::function<int(qint64)> m_localMsOfDay;
    // (UTC second + 1) << 17 | the offset in seconds, as a second of the day [0, 86400); 0: none yet.
    mutable std::atomic<quint64> m_kept{0};
};

} // namespace ilo
