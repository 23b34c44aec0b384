#pragma once

// Where the patched nodes answer from: a node that the show sends to at one address and whose
// replies now come from another (it took a new address, from DHCP or by hand) is told, so a rig
// that goes dark for it is not left unexplained. A node is known by what its ArtPollReply says it
// is: its MAC address when it gives one (a device's own, whatever address it takes), else its
// short and long names; either with its BindIndex (which of the device's replies it is: two
// replies of one device differ only there). What the reply claims as its IP address counts for
// nothing: the sender's address is where it answers.
//
// A patched node has moved when a reply of its identity comes from an address the show does not
// send to while its patched address has not answered for kQuietMs (two polls); the move is
// forgotten as soon as the patched address answers again, and once the new address has been
// silent for kForgetMs. Only patched addresses are remembered (at most kMaxRemembered), so the
// table stays bounded whatever strangers send. Plain data, used on the GUI thread.

#include "artnet.h"
#include "networkwatch.h"

#include <QHash>
#include <QSet>

namespace ilo {

class NodeWhereabouts
{
public:
    static constexpr qint64 kQuietMs = 2500;
    static constexpr qint64 kForgetMs = 30000;
    static constexpr int kMaxRemembered = 1024;

    // What a reply says the node is, as a key: equal for two replies of one node.
    static QString identityOf(const artnet_reply_s &reply);

    // The addresses the show sends to (IPv4, host byte order); what is remembered of others goes.
    // True when the moves changed.
    bool setPatched(const QSet<quint32> &patched);
    // A reply from sender at nowMs (milliseconds of any clock the caller keeps); true when the
    // moves changed.
    bool heard(const artnet_reply_s &reply, quint32 sender, qint64 nowMs);
    // Forgets moves whose new address has been silent for kForgetMs; true when the moves changed.
    bool age(qint64 nowMs);
    void clear();

    QList<NetworkWatch::MovedNode> moves() const;
    int remembered() const { return int(m_atPatched.size()); }

private:
    struct Known {
        QString identity;
        QString name;
        qint64 lastMs = 0;
    };
    struct Move {
        NetworkWatch::MovedNode node;
        qint64 lastMs = 0;
    };

    QSet<quint32> m_patched;
    QHash<quint32, Known> m_atPatched;           // patched address: who answered there last
    QHash<QString, QList<quint32>> m_byIdentity; // identity: the patched addresses it answered at
    QHash<quint32, Move> m_moved;                // patched address: where it answers now
};

} // namespace ilo
