/*
 * Stores the latest reply for each pair of sender and BindIndex in a list, with a hash from key to
 * list index for quick lookup. accept() and assign() add to both together, and dropSilent()
 * rebuilds the hash after removing entries. The two must stay in step, since a stored index is
 * used on the list unchecked.
 */
#include "nodetable.h"

#include <QDateTime>

namespace ilo {

namespace {

QDateTime timeOf(qint64 nowMs)
{
    // Kept as UTC: no time zone is looked up for every reply.
    return QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC);
}

// An entry made without its sender (not heard from the network) goes by the address it names.
quint32 senderOf(const ArtPollReplyPackage &entry)
{
    return entry.sender != 0 ? entry.sender : entry.reply.ipAddress();
}

} // namespace

quint64 NodeTable::keyOf(quint32 sender, quint8 bindIndex)
{
    // The low 8 bits hold the BindIndex and the sender sits above them, so pairs cannot collide:
    // 0x0A000001 with index 2 gives 0x0A00000102.
    return (quint64(sender) << 8) | bindIndex;
}

NodeTable::Change NodeTable::accept(const artnet_reply_s &reply, quint32 sender, qint64 nowMs)
{
    const quint64 key = keyOf(sender, reply.bindIndex());
    const auto found = m_positions.constFind(key);
    if (found != m_positions.cend()) {
        ArtPollReplyPackage &entry = m_entries[found.value()];
        entry.lastSeen = timeOf(nowMs);
        if (entry.reply.bytes == reply.bytes)
            return Change::Refreshed;
        entry.reply = reply;
        return Change::Replaced;
    }
    // Tested after the lookup, so a full table still refreshes and replaces the entries it has.
    if (m_entries.size() >= kMaxEntries)
        return Change::Refused;
    // The size before the append is the index the new entry will get, so this has to come first.
    m_positions.insert(key, m_entries.size());
    m_entries.append(ArtPollReplyPackage{reply, timeOf(nowMs), sender});
    return Change::Added;
}

bool NodeTable::dropSilent(qint64 nowMs)
{
    const qsizetype removed = m_entries.removeIf([nowMs](const ArtPollReplyPackage &entry) {
        return entry.lastSeen.isValid()
               && nowMs - entry.lastSeen.toMSecsSinceEpoch() >= kEntryLifetimeMs;
    });
    if (removed == 0)
        return false;
    // Removal shifts the later entries down, which leaves their stored indices wrong until
    // rebuilt.
    reindex();
    return true;
}

void NodeTable::clear()
{
    m_entries.clear();
    m_positions.clear();
}

void NodeTable::assign(const QList<ArtPollReplyPackage> &entries)
{
    clear();
    for (const ArtPollReplyPackage &entry : entries) {
        const quint64 key = keyOf(senderOf(entry), entry.reply.bindIndex());
        const auto found = m_positions.constFind(key);
        if (found != m_positions.cend()) {
            m_entries[found.value()] = entry;
            continue;
        }
        // Skips rather than stops, because a later entry may still replace a key already in the
        // table.
        if (m_entries.size() >= kMaxEntries)
            continue;
        m_positions.insert(key, m_entries.size());
        m_entries.append(entry);
    }
}

void NodeTable::reindex()
{
    m_positions.clear();
    m_positions.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_positions.insert(keyOf(senderOf(m_entries.at(i)), m_entries.at(i).reply.bindIndex()), i);
}

} // namespace ilo
