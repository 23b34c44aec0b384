/*
 * Finds the players that fell out of use by comparing two sets, those noted in the running pass
 * and those of the pass before it, which endPass() then rolls forward.
 */
#include "playersinuse.h"

#include <algorithm>

namespace ilo {

namespace {

// In a fixed order, so the pauses go out in the same order on every run.
QList<PlayersInUse::Player> sorted(QList<PlayersInUse::Player> players)
{
    std::sort(players.begin(), players.end(),
              [](const PlayersInUse::Player &a, const PlayersInUse::Player &b) {
                  // Context key first; presets sharing a key are ordered by their id's text.
                  return a.second != b.second ? a.second < b.second
                                              : a.first.toString() < b.first.toString();
              });
    return players;
}

} // namespace

void PlayersInUse::note(const QUuid &presetId, const QString &contextKey)
{
    m_current.insert({presetId, contextKey});
}

QList<PlayersInUse::Player> PlayersInUse::endPass()
{
    QList<Player> left;
    for (const Player &player : std::as_const(m_previous))
        if (!m_current.contains(player))
            left.append(player);
    // After passes noting {A, B} and then {B}, A is returned and {B} is the next baseline.
    m_previous = std::move(m_current);
    m_current.clear();
    return sorted(left);
}

QList<PlayersInUse::Player> PlayersInUse::releaseAll()
{
    QSet<Player> all = m_previous;
    all.unite(m_current);
    m_previous.clear();
    m_current.clear();
    return sorted(QList<Player>(all.cbegin(), all.cend()));
}

} // namespace ilo
