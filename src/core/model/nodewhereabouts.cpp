/*
 * Matches replies to patched nodes by identity and works out which of them now answer from another
 * address. heard() learns an identity from replies sent by patched addresses, then looks up
 * replies from other addresses in that record. m_byIdentity is the reverse of m_atPatched, so both
 * are updated together. setPatched(), heard() and age() return true when the result of moves() may
 * differ.
 */
#include "nodewhereabouts.h"

#include <algorithm>

namespace ilo {

QString NodeWhereabouts::identityOf(const artnet_reply_s &reply)
{
    // A MAC of zero counts as not given and falls through to the names. Otherwise it is padded to
    // 12 hex digits, so 0x0102030405 starts the key as mac:000102030405.
    if (const quint64 mac = reply.macAddress())
        return QStringLiteral("mac:%1/%2").arg(mac, 12, 16, QLatin1Char('0')).arg(reply.bindIndex());
    return QStringLiteral("name:%1\n%2\n%3")
        .arg(reply.shortName(), reply.longName())
        .arg(reply.bindIndex());
}

bool NodeWhereabouts::setPatched(const QSet<quint32> &patched)
{
    m_patched = patched;
    bool changed = false;
    for (auto it = m_atPatched.begin(); it != m_atPatched.end();) {
        if (m_patched.contains(it.key())) {
            ++it;
            continue;
        }
        // The reverse entry goes first, while the iterator still gives the identity; an identity
        // left without addresses is removed too.
        QList<quint32> &at = m_byIdentity[it->identity];
        at.removeAll(it.key());
        if (at.isEmpty())
            m_byIdentity.remove(it->identity);
        it = m_atPatched.erase(it);
    }
    for (auto it = m_moved.begin(); it != m_moved.end();) {
        if (m_patched.contains(it.key())) {
            ++it;
            continue;
        }
        it = m_moved.erase(it);
        changed = true;
    }
    return changed;
}

bool NodeWhereabouts::heard(const artnet_reply_s &reply, quint32 sender, qint64 nowMs)
{
    if (sender == 0)
        return false;
    const QString identity = identityOf(reply);
    if (m_patched.contains(sender)) {
        const auto known = m_atPatched.find(sender);
        if (known == m_atPatched.end()) {
            // When full, a further patched address is not remembered, so no move can be found for
            // it.
            if (m_atPatched.size() < kMaxRemembered) {
                m_atPatched.insert(sender, {identity, reply.shortName(), nowMs});
                m_byIdentity[identity].append(sender);
            }
        } else {
            // Another device, or one with a new name, answers here now: the address changes lists
            // so that replies of the old identity no longer point to it.
            if (known->identity != identity) {
                QList<quint32> &at = m_byIdentity[known->identity];
                at.removeAll(sender);
                if (at.isEmpty())
                    m_byIdentity.remove(known->identity);
                m_byIdentity[identity].append(sender);
                known->identity = identity;
            }
            known->name = reply.shortName();
            known->lastMs = nowMs;
        }
        // Back where the show sends: no longer moved.
        return m_moved.remove(sender) > 0;
    }
    const auto patchedAt = m_byIdentity.constFind(identity);
    if (patchedAt == m_byIdentity.constEnd())
        return false;
    bool changed = false;
    for (const quint32 patched : *patchedAt) {
        // Each address listed under an identity has an entry in m_atPatched, so this finds one and
        // does not insert.
        const Known &known = m_atPatched[patched];
        const auto moved = m_moved.find(patched);
        if (moved != m_moved.end() && moved->node.now == sender) {
            moved->lastMs = nowMs;
            continue;
        }
        // An address that answered lately has not moved, even if its identity is heard elsewhere
        // too: last heard at 10000, a reply from another address counts from 12500 on.
        if (nowMs - known.lastMs < kQuietMs)
            continue;
        // Inserting under the same key overwrites an earlier move, so the latest address wins.
        m_moved.insert(patched, {{patched, sender, reply.shortName()}, nowMs});
        changed = true;
    }
    return changed;
}

bool NodeWhereabouts::age(qint64 nowMs)
{
    bool changed = false;
    for (auto it = m_moved.begin(); it != m_moved.end();) {
        if (nowMs - it->lastMs >= kForgetMs) {
            it = m_moved.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    return changed;
}

void NodeWhereabouts::clear()
{
    m_atPatched.clear();
    m_byIdentity.clear();
    m_moved.clear();
}

QList<NetworkWatch::MovedNode> NodeWhereabouts::moves() const
{
    QList<NetworkWatch::MovedNode> moves;
    for (const Move &move : m_moved)
        moves.append(move.node);
    // QHash iterates in no fixed order, so the list is sorted by patched address.
    std::sort(moves.begin(), moves.end(),
              [](const NetworkWatch::MovedNode &a, const NetworkWatch::MovedNode &b) {
                  return a.patched < b.patched;
              });
    return moves;
}

} // namespace ilo
