/*
 * Turns the per-pass lists of unreached universes into a settled list and a list gathered over a
 * recording. passDone() times each node in m_since and lets its universes through once kSettleMs
 * has passed. nothingMeant() ends all the timing and empties the settled list but leaves the
 * recording's list, which startTake() clears. The change counter rises under the same lock as the
 * lists.
 */
#include "outputreach.h"

#include <QMutexLocker>

#include <algorithm>

namespace ilo {

namespace {

bool unreachedOrder(const UnreachedUniverse &a, const UnreachedUniverse &b)
{
    if (a.node != b.node)
        return a.node < b.node;
    if (a.portAddress != b.portAddress)
        return a.portAddress < b.portAddress;
    return a.problem < b.problem;
}

bool sameUnreachedUniverse(const UnreachedUniverse &a, const UnreachedUniverse &b)
{
    return a.node == b.node && a.portAddress == b.portAddress;
}

} // namespace

void OutputReach::passDone(const QList<UnreachedUniverse> &unreached, bool recording,
                           qint64 nowMs)
{
    const QMutexLocker lock(&m_mutex);
    if (unreached.isEmpty() && m_since.isEmpty() && m_settled.isEmpty())
        return; // the usual pass: everything reached
    for (auto it = m_since.begin(); it != m_since.end();) {
        const quint32 node = it.key();
        const bool still =
            std::any_of(unreached.cbegin(), unreached.cend(),
                        [node](const UnreachedUniverse &u) { return u.node == node; });
        // A node missing from this pass loses its start time, so its next failure has to last the
        // full second again.
        it = still ? std::next(it) : m_since.erase(it);
    }
    QList<UnreachedUniverse> settled;
    for (const UnreachedUniverse &u : unreached) {
        // Timing is per node: first unreached at 5000, its universes settle from 6000 on,
        // including one that joins the list later.
        const qint64 since = m_since.value(u.node, -1);
        if (since < 0)
            m_since.insert(u.node, nowMs);
        else if (nowMs - since >= kSettleMs)
            settled.append(u);
    }
    std::sort(settled.begin(), settled.end(), unreachedOrder);
    // Duplicates differ only in their problem and lie side by side after the sort; the first
    // stays, so Silent wins over Unreachable.
    settled.erase(std::unique(settled.begin(), settled.end(), sameUnreachedUniverse),
                  settled.end());
    bool changed = settled != m_settled;
    if (changed)
        m_settled = settled;
    if (recording) {
        for (const UnreachedUniverse &u : std::as_const(settled)) {
            // The position follows the full order and keeps m_take sorted, while the check for a
            // known universe ignores the problem, so a universe that goes from Silent to
            // Unreachable is not added twice.
            const auto at = std::lower_bound(m_take.begin(), m_take.end(), u, unreachedOrder);
            const bool known = std::any_of(
                m_take.cbegin(), m_take.cend(),
                [&u](const UnreachedUniverse &t) { return sameUnreachedUniverse(t, u); });
            if (!known) {
                m_take.insert(at, u);
                changed = true;
            }
        }
    }
    if (changed)
        m_changes.fetch_add(1, std::memory_order_acq_rel);
}

void OutputReach::nothingMeant()
{
    const QMutexLocker lock(&m_mutex);
    m_since.clear();
    // Clearing the start times alone is not visible to readers, so the counter stays put.
    if (m_settled.isEmpty())
        return;
    m_settled.clear();
    m_changes.fetch_add(1, std::memory_order_acq_rel);
}

QList<UnreachedUniverse> OutputReach::unreached() const
{
    const QMutexLocker lock(&m_mutex);
    return m_settled;
}

void OutputReach::startTake()
{
    const QMutexLocker lock(&m_mutex);
    if (m_take.isEmpty())
        return;
    m_take.clear();
    m_changes.fetch_add(1, std::memory_order_acq_rel);
}

QList<UnreachedUniverse> OutputReach::unsentInTake() const
{
    const QMutexLocker lock(&m_mutex);
    return m_take;
}

} // namespace ilo
