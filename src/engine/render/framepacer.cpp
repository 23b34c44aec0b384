#include "framepacer.h"

#include <cmath>

namespace ilo {

qint64 FramePacer::nextDeadline(qint64 nowNs, double periodNs)
{
    if (!(periodNs > 0.0) || !std::isfinite(periodNs)) {
        m_anchored = false;
        return nowNs;
    }
    if (!m_anchored || periodNs != m_periodNs) {
        m_anchored = true;
        m_anchorNs = nowNs;
        m_frames = 0;
        m_periodNs = periodNs;
    }
    ++m_frames;
    // From the anchor, not from the previous deadline: the fractions of a nanosecond never add
    // up (the product stays within a nanosecond for months of frames).
    const qint64 deadline = m_anchorNs + std::llround(double(m_frames) * m_periodNs);
    if (double(nowNs - deadline) > m_periodNs) {
        m_anchorNs = nowNs;
        m_frames = 0;
        return nowNs;
    }
    return deadline;
}

} // namespace ilo
