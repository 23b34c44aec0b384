#pragma once

// The deadlines of a loop that runs at a set rate. Each deadline is the previous one plus the
// period, counted from one anchor on the monotonic clock, so neither the pass's own time nor the
// slack of waking up adds to the next frame: the loop holds the set rate on average. A pass that
// ends more than a period late (a long pass, a park, a busy machine) starts a new schedule at
// once instead of running the missed frames back to back; one that ends late by less keeps the
// schedule and simply starts the next pass at once.

#include <QtGlobal>

namespace ilo {

class FramePacer
{
public:
    // The time (nanoseconds on the caller's monotonic clock) at which the next pass is due, after
    // a pass that ended at nowNs; a value not after nowNs means: start the next pass at once.
    // A change of the period starts a new schedule; a period that is not positive gives nowNs.
    qint64 nextDeadline(qint64 nowNs, double periodNs);

    // Forgets the schedule: the next call starts a new one (after passes that did not follow
    // the rate, such as the granted passes of a lock-step export).
    void reset() { m_anchored = false; }

private:
    bool m_anchored = false;
    qint64 m_anchorNs = 0;
    qint64 m_frames = 0;
    double m_periodNs = 0.0;
};

} // namespace ilo
