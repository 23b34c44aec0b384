/*
 * Collects what is heard of other controllers and merging nodes, and reports the part that
 * concerns universes in the latest sent list. heardArtDmx() and heardMerging() first drop aged
 * pairs, then pass the new one to note(). setSentUniverses() stores its list sorted and without
 * duplicates, which the binary search in report() depends on. The public functions lock the mutex
 * themselves; forgetOld() and note() expect it to be held already.
 */
#include "networkwatch.h"

#include <QMutexLocker>

#include <algorithm>

namespace ilo {

namespace {

// operator== leaves lastMs out, so a repeat of the same sender, node and universe moves the time
// on and takes no second slot.
void note(QList<NetworkWatch::OtherSender> &senders, const NetworkWatch::OtherSender &heard)
{
    for (NetworkWatch::OtherSender &kept : senders) {
        if (kept == heard) {
            kept.lastMs = heard.lastMs;
            return;
        }
    }
    if (senders.size() >= NetworkWatch::kMaxSenders) {
        const auto oldest = std::min_element(
            senders.begin(), senders.end(),
            [](const NetworkWatch::OtherSender &a, const NetworkWatch::OtherSender &b) {
                return a.lastMs < b.lastMs;
            });
        senders.erase(oldest);
    }
    senders.append(heard);
}

} // namespace

void NetworkWatch::forgetOld(qint64 nowMs)
{
    m_senders.erase(std::remove_if(m_senders.begin(), m_senders.end(),
                                   [nowMs](const OtherSender &s) {
                                       return nowMs - s.lastMs >= kForgetMs;
                                   }),
                    m_senders.end());
}

void NetworkWatch::heardArtDmx(quint32 sender, quint16 portAddress, qint64 nowMs)
{
    const QMutexLocker lock(&m_mutex);
    forgetOld(nowMs);
    // Only the low 15 bits are kept, so 0x8001 and 0x0001 count as one universe.
    note(m_senders, {sender, 0, quint16(portAddress & 0x7FFF), nowMs});
}

void NetworkWatch::heardMerging(quint32 node, quint16 portAddress, qint64 nowMs)
{
    const QMutexLocker lock(&m_mutex);
    forgetOld(nowMs);
    note(m_senders, {0, node, quint16(portAddress & 0x7FFF), nowMs});
}

void NetworkWatch::setSentUniverses(const QList<quint16> &portAddresses)
{
    // The copy is sorted before locking, so the lock covers just the assignment.
    QList<quint16> sorted = portAddresses;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const QMutexLocker lock(&m_mutex);
    m_sent = sorted;
}

QList<quint16> NetworkWatch::sentUniverses() const
{
    const QMutexLocker lock(&m_mutex);
    return m_sent;
}

void NetworkWatch::setMovedNodes(const QList<MovedNode> &moved)
{
    const QMutexLocker lock(&m_mutex);
    m_moved = moved;
}

void NetworkWatch::setMissingAdapter(const QString &name)
{
    const QMutexLocker lock(&m_mutex);
    m_missingAdapter = name;
}

NetworkWatch::Report NetworkWatch::report(qint64 nowMs) const
{
    const QMutexLocker lock(&m_mutex);
    Report report;
    for (const OtherSender &s : m_senders) {
        // Being const, this drops nothing and must test the age again: a pair heard at 1000 is
        // reported at 5999 but not at 6000.
        if (nowMs - s.lastMs < kForgetMs
            && std::binary_search(m_sent.cbegin(), m_sent.cend(), s.portAddress))
            report.senders.append(s);
    }
    // The stored order depends on arrival and eviction; a fixed order lets two reports with the
    // same senders compare equal.
    std::sort(report.senders.begin(), report.senders.end(),
              [](const OtherSender &a, const OtherSender &b) {
                  if (a.portAddress != b.portAddress)
                      return a.portAddress < b.portAddress;
                  if (a.sender != b.sender)
                      return a.sender < b.sender;
                  return a.node < b.node;
              });
    report.moved = m_moved;
    report.missingAdapter = m_missingAdapter;
    return report;
}

int NetworkWatch::keptSenders() const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_senders.size());
}

} // namespace ilo
