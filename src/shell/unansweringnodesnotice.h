#pragma once

// The live window's notice of nodes that do not answer: the universes of the live output that do
// not reach their node, as the output engine finds them (Core::outputReach), because the node
// has not answered the polls for a liveness window or its address does not answer at all. The
// line names the node and its universes, the tool tip each node and why; it follows the output
// a few times a second and goes as soon as every node is reached again.

#include "core/model/outputreach.h"
#include "statusnotice.h"

#include <QList>

class QTimer;

class UnansweringNodesNotice : public StatusNotice
{
    Q_OBJECT

public:
    static constexpr int kFollowIntervalMs = 250;

    UnansweringNodesNotice(const ilo::OutputReach &reach, QWidget *parent = nullptr);

    const QList<ilo::UnreachedUniverse> &unreached() const { return m_unreached; }

    // The line for a list (empty when every node is reached) and its tool tip.
    static QString summary(const QList<ilo::UnreachedUniverse> &unreached);
    static QString details(const QList<ilo::UnreachedUniverse> &unreached);

private:
    void follow();
    void refresh() override;

    const ilo::OutputReach &m_reach;
    QTimer *m_timer = nullptr;
    quint64 m_changes = 0;
    QList<ilo::UnreachedUniverse> m_unreached;
};
