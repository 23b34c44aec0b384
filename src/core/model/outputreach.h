#pragma once

// Which universes of the live output do not reach their node, as the output engine found them in
// its latest pass: the node has not answered a poll within the liveness window (silent), or its
// address does not answer at all (the destination gate backs it off: its next hop does not
// resolve, or sends to it fail). A node counts once it has gone unreached for a second on end,
// so the first frames to a node whose address is still being resolved do not. While a recording
// runs, every universe counted during it is kept until the next recording starts: the record
// file holds frames for them that were not sent.
//
// The render thread tells it once per pass; the live window and the Record window read it. It
// holds only the universes of the output (the patch's), and has its own lock.

#include <QHash>
#include <QList>
#include <QMutex>

#include <atomic>

namespace ilo {

enum class NodeProblem : quint8 {
    Silent,      // no ArtPollReply within the liveness window
    Unreachable, // its address does not resolve, or sends to it fail
};

struct UnreachedUniverse {
    quint32 node = 0;        // IPv4 address
    quint16 portAddress = 0; // 15-bit Port-Address: Net, Sub-Net, Universe
    NodeProblem problem = NodeProblem::Silent;

    friend bool operator==(const UnreachedUniverse &a, const UnreachedUniverse &b)
    {
        return a.node == b.node && a.portAddress == b.portAddress && a.problem == b.problem;
    }
    friend bool operator!=(const UnreachedUniverse &a, const UnreachedUniverse &b)
    {
        return !(a == b);
    }
};

class OutputReach
{
public:
    static constexpr qint64 kSettleMs = 1000;

    // A pass that meant to send: the universes it did not get to their node. nowMs is steady.
    void passDone(const QList<UnreachedUniverse> &unreached, bool recording, qint64 nowMs);
    // A pass that meant to send nothing (output off, test mode): no node is unreached.
    void nothingMeant();

    // The universes unreached now, by node and Port-Address.
    QList<UnreachedUniverse> unreached() const;
    // Raised with every change of unreached() or unsentInTake().
    quint64 changes() const { return m_changes.load(std::memory_order_acquire); }

    // A new recording starts (before it is published): forgets the last one's universes.
    void startTake();
    // Every universe unreached while the current or last recording ran, once each, by node
    // and Port-Address, with the problem it was first counted with.
    QList<UnreachedUniverse> unsentInTake() const;

private:
    mutable QMutex m_mutex;
    QHash<quint32, qint64> m_since; // node: since when it has gone unreached on end
    QList<UnreachedUniverse> m_settled;
    QList<UnreachedUniverse> m_take;
    std::atomic<quint64> m_changes{0};
};

} // namespace ilo
