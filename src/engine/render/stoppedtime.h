#pragma once

// Time the program could not run: the computer was suspended, the process was stopped (a
// debugger, a job control stop, a paused virtual machine) or starved. The show's own loop finds
// it by the intervals between its passes, the recorder by those between its frames: an interval
// longer than a running program ever has at the loop's rate is such a time. Whoever finds it
// says so (a take ends there, a node's silence does not count it): nothing the program does
// hides time it did not run.
//
// Measured on the boot clock, which runs on through a suspend (the monotonic clock does not).

#include <QtGlobal>

namespace ilo {

// An interval between two frames of a loop at fps is a stop once it is longer than this: a
// few frames, and never less than a second (a busy machine's late passes are shorter).
qint64 stoppedTimeLimitMs(int fps);
// Milliseconds on the boot clock, any origin.
qint64 bootClockMs();

// The intervals of one loop (the render thread's): fed where the loop runs, told where it
// waits on purpose. One thread only.
class StoppedTimeWatch
{
public:
    // The loop runs at nowMs at fps (a pass begins, or sends): the time it could not run since
    // it last ran or waited (the interval less one frame), or 0 when the interval is one a
    // running program has.
    qint64 ran(qint64 nowMs, int fps);
    // The loop waited on purpose until nowMs (it was held, paused or waited for an export's
    // grant): that wait was no stop.
    void waited(qint64 nowMs)
    {
        m_lastMs = nowMs;
        m_known = true;
    }

private:
    qint64 m_lastMs = 0;
    bool m_known = false;
};

} // namespace ilo
