/*
 * Counts passes over spans of at least kSpanNs and publishes, as each span ends, the share of due
 * frames that were sent, capped at 1000.
 */
#include "outputpace.h"

#include <algorithm>
#include <cmath>

namespace ilo {

void OutputPace::notePass(qint64 nowNs, double periodNs)
{
    if (periodNs <= 0.0)
        return;
    if (m_spanStartNs == 0 || periodNs != m_periodNs) {
        // The first pass of a span only opens it: the frames due are counted from here.
        m_spanStartNs = nowNs;
        m_passes = 0;
        m_periodNs = periodNs;
        return;
    }
    ++m_passes;
    const qint64 spanNs = nowNs - m_spanStartNs;
    if (spanNs < kSpanNs)
        return;
    // At a 20 ms period a span of exactly 500 ms has 25 frames due, so 20 passes give 800.
    const double due = double(spanNs) / periodNs;
    const int permille = int(std::lround(std::min(1.0, double(m_passes) / due) * 1000.0));
    m_keptPermille.store(permille, std::memory_order_relaxed);
    // Stored last, with release: a reader that acquires this time sees its share or a newer one.
    m_atNs.store(nowNs, std::memory_order_release);
    m_spanStartNs = nowNs;
    m_passes = 0;
}

OutputPace::Reading OutputPace::reading() const
{
    Reading reading;
    reading.atNs = m_atNs.load(std::memory_order_acquire);
    reading.keptPermille = m_keptPermille.load(std::memory_order_relaxed);
    return reading;
}

} // namespace ilo
