#pragma once

// The node table: what the ArtPollReply datagrams heard on the network say about its nodes, one
// entry per (sender, BindIndex): the address a reply came from, and which of that node's replies
// it is. Whatever arrives goes through accept(), so whoever sends and whatever they claim, the
// table stays bounded and current:
// - a reply replaces its entry whole (bytes and time): a node that restarted or was patched anew
//   shows what it says now, never its first reply beside the later ones;
// - an entry leaves once its sender has not repeated it for kEntryLifetimeMs, whatever address
//   it claims (a stranger can claim any address, and keep claiming it);
// - the table holds at most kMaxEntries (one sender at most 256, one per BindIndex); a reply that
//   would add one more is refused, so the nodes listed stay listed under a flood of made-up ones.
// The address a reply claims (its IP field) stays in its bytes as what it is, a claim; what the
// program lists, polls and sends to is the sender's address (ArtPollReplyPackage::addressText).
// Entries keep the order in which their keys were first heard. Used on the GUI thread only.

#include "artnet.h"

#include <QHash>
#include <QList>

namespace ilo {

class NodeTable
{
public:
    static constexpr qsizetype kMaxEntries = 1024;
    // As long as a device counts as online after its last reply.
    static constexpr qint64 kEntryLifetimeMs = 30000;

    enum class Change {
        Refreshed, // the same bytes again: only the time moved on
        Added,
        Replaced,  // the entry's bytes changed
        Refused,   // a new key while the table is full
    };

    // One reply from `sender` (IPv4, host byte order) received at nowMs (milliseconds since the
    // epoch): it becomes the entry of (sender, its BindIndex).
    Change accept(const artnet_reply_s &reply, quint32 sender, qint64 nowMs);
    // Drops the entries last heard kEntryLifetimeMs or more before nowMs; true when any went.
    // An entry without a time (one given to assign) stays.
    bool dropSilent(qint64 nowMs);
    void clear();
    // Replaces the whole table with entries made elsewhere (tests, a saved state), through the
    // same rules: a later entry of a key already given replaces it, and at most kMaxEntries. An
    // entry without its sender goes by the address its reply names.
    void assign(const QList<ArtPollReplyPackage> &entries);

    const QList<ArtPollReplyPackage> &entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const ArtPollReplyPackage &at(qsizetype i) const { return m_entries.at(i); }
    const ArtPollReplyPackage &first() const { return m_entries.first(); }
    QList<ArtPollReplyPackage>::const_iterator begin() const { return m_entries.cbegin(); }
    QList<ArtPollReplyPackage>::const_iterator end() const { return m_entries.cend(); }
    QList<ArtPollReplyPackage>::const_iterator cbegin() const { return m_entries.cbegin(); }
    QList<ArtPollReplyPackage>::const_iterator cend() const { return m_entries.cend(); }

private:
    static quint64 keyOf(quint32 sender, quint8 bindIndex);
    void reindex();

    QList<ArtPollReplyPackage> m_entries;
    QHash<quint64, qsizetype> m_positions; // key -> index into m_entries
};

} // namespace ilo
