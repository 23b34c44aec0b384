#pragma once

// What the network shows about the show that the operator is to be told, beside the nodes that do
// not answer (outputreach.h):
// - another controller sends ArtDmx to a universe the show sends: heard on the Art-Net socket (a
//   broadcast, or a datagram sent to this computer), seen by the adapter capture, or said by a
//   patched node that merges the data of more than one controller on a port of the show's;
// - a patched node answers at another address (nodewhereabouts.h finds it);
// - the Art-Net adapter chosen for the show is not present, and the output waits for it.
// Whatever a stranger sends, it stays bounded: at most kMaxSenders (sender, universe) pairs, each
// forgotten kForgetMs after it was last heard, the oldest first when full.
//
// Written from the GUI thread (the Art-Net socket, the adapter choice), the render thread (the
// universes a pass sent) and the capture thread; read by the live window's notice. It has its
// own lock. Times are steady milliseconds (DestinationGate::nowMs).

#include <QList>
#include <QMutex>
#include <QString>

namespace ilo {

class NetworkWatch
{
public:
    static constexpr int kMaxSenders = 64;
    static constexpr qint64 kForgetMs = 5000;

    struct OtherSender {
        quint32 sender = 0;      // IPv4; 0 when only the node that merges it is known
        quint32 node = 0;        // the patched node that said it merges (0: heard ourselves)
        quint16 portAddress = 0; // 15-bit Port-Address
        qint64 lastMs = 0;

        friend bool operator==(const OtherSender &a, const OtherSender &b)
        {
            return a.sender == b.sender && a.node == b.node && a.portAddress == b.portAddress;
        }
    };

    struct MovedNode {
        quint32 patched = 0; // the address the show sends to
        quint32 now = 0;     // the address its replies come from
        QString name;        // its short name as it gives it

        friend bool operator==(const MovedNode &a, const MovedNode &b)
        {
            return a.patched == b.patched && a.now == b.now && a.name == b.name;
        }
    };

    struct Report {
        // Only those that send a universe the show sends now, by universe and sender.
        QList<OtherSender> senders;
        QList<MovedNode> moved;
        QString missingAdapter;

        friend bool operator==(const Report &a, const Report &b)
        {
            return a.senders == b.senders && a.moved == b.moved
                   && a.missingAdapter == b.missingAdapter;
        }
        friend bool operator!=(const Report &a, const Report &b) { return !(a == b); }
        bool isEmpty() const
        {
            return senders.isEmpty() && moved.isEmpty() && missingAdapter.isEmpty();
        }
    };

    // ArtDmx for portAddress from `sender` (not this computer) at nowMs.
    void heardArtDmx(quint32 sender, quint16 portAddress, qint64 nowMs);
    // A patched node says it merges the data of more than one controller on portAddress.
    void heardMerging(quint32 node, quint16 portAddress, qint64 nowMs);
    // The universes the output sent in its latest pass (any order); none while it sends nothing.
    void setSentUniverses(const QList<quint16> &portAddresses);
    QList<quint16> sentUniverses() const;
    void setMovedNodes(const QList<MovedNode> &moved);
    // The chosen adapter that is not present ("" once it is, or none is chosen).
    void setMissingAdapter(const QString &name);

    Report report(qint64 nowMs) const;
    // How many (sender, universe) pairs are kept now (for tests).
    int keptSenders() const;

private:
    void forgetOld(qint64 nowMs);

    mutable QMutex m_mutex;
    QList<OtherSender> m_senders;
    QList<quint16> m_sent; // sorted
    QList<MovedNode> m_moved;
    QString m_missingAdapter;
};

} // namespace ilo
