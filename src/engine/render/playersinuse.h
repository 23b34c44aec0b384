#pragma once

// The video players one pass of the loop draws from, each named by its preset and its context.
// A pass notes every player it asks to play; when the pass ends, the players the pass before it
// drew from and this one did not are handed back, to be paused: a block that ended, a transition
// that is over, a mode left behind (the live scenes, an export that reads its own frames). A
// player that comes back later is started again by the pass that draws from it.

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <utility>

namespace ilo {

class PlayersInUse
{
public:
    using Player = std::pair<QUuid, QString>; // preset id, context key

    // The pass in progress draws from this player.
    void note(const QUuid &presetId, const QString &contextKey);
    // Ends a pass: the players the previous pass drew from that this one did not.
    QList<Player> endPass();
    // Ends the run: every player the last passes drew from; none is left noted.
    QList<Player> releaseAll();
    bool isEmpty() const { return m_previous.isEmpty() && m_current.isEmpty(); }

private:
    QSet<Player> m_previous;
    QSet<Player> m_current;
};

} // namespace ilo
