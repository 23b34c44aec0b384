/*
 * Polls the output's reach on a timer and turns the list of unreached universes into a status line
 * and a tool tip. A cheap change count is compared first, then the list itself, and the line is
 * rebuilt only when the list differs. The last list is kept, so a language change can word it
 * again without asking the output.
 */
#include "unansweringnodesnotice.h"

#include "artnet/unreachednodes.h"

#include <QStringList>
#include <QTimer>

// The reach is held by reference and must outlive the notice.
UnansweringNodesNotice::UnansweringNodesNotice(const ilo::OutputReach &reach, QWidget *parent)
    : StatusNotice(QStringLiteral("unansweringNodes"), QColor(255, 90, 70), parent), m_reach(reach)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kFollowIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &UnansweringNodesNotice::follow);
    m_timer->start();
}

void UnansweringNodesNotice::follow()
{
    // Read before the list: a change arriving between the two calls raises the count again and is
    // picked up at the next tick.
    const quint64 changes = m_reach.changes();
    if (changes == m_changes)
        return;
    m_changes = changes;
    const QList<ilo::UnreachedUniverse> unreached = m_reach.unreached();
    if (unreached == m_unreached)
        return;
    m_unreached = unreached;
    refresh();
}

QString UnansweringNodesNotice::summary(const QList<ilo::UnreachedUniverse> &unreached)
{
    if (unreached.isEmpty())
        return {};
    const int nodes = ilo::unreachedNodeCount(unreached);
    // One node may have several universes, so nodes and list entries are counted apart: three
    // entries on two nodes give "2 nodes" and "3 universes".
    if (nodes == 1)
        return tr("Not sent, no answer from %1.").arg(ilo::unreachedNodesText(unreached));
    return tr("Not sent: %1 nodes do not answer (%2 universes).")
        .arg(nodes)
        .arg(unreached.size());
}

QString UnansweringNodesNotice::details(const QList<ilo::UnreachedUniverse> &unreached)
{
    if (unreached.isEmpty())
        return {};
    QStringList lines = ilo::unreachedNodeLines(unreached);
    lines << QString()
          << tr("A node does not answer when it has not answered the polls for 30 s, or when its "
                "address does not answer at all. Its universes go out again as soon as it "
                "answers; the other nodes are sent to as always. A node that never answers polls "
                "can be added by hand in the Device Manager.");
    return lines.join(QLatin1Char('\n'));
}

void UnansweringNodesNotice::refresh()
{
    if (m_unreached.isEmpty()) {
        clear();
        return;
    }
    tell(summary(m_unreached), details(m_unreached));
}

#include "moc_unansweringnodesnotice.cpp"
