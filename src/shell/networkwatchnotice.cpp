/*
 * Polls the network watch on a timer and turns its report into a status notice. A changed report
 * is stored first and then refreshed, because refresh() works from the stored copy and not from
 * the watch. The report becomes a list of sentences: the first is shown in the status bar, and the
 * tool tip holds them all.
 */
#include "networkwatchnotice.h"

#include "artnet/unreachednodes.h"

#include <QHostAddress>
#include <QStringList>
#include <QTimer>

namespace {

QString address(quint32 ip)
{
    return QHostAddress(ip).toString();
}

} // namespace

NetworkWatchNotice::NetworkWatchNotice(const ilo::NetworkWatch &watch,
                                       std::function<qint64()> nowMs, QWidget *parent)
    : StatusNotice(QStringLiteral("networkWatch"), QColor(255, 170, 60), parent)
    , m_watch(watch)
    , m_nowMs(std::move(nowMs))
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kFollowIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &NetworkWatchNotice::follow);
    m_timer->start();
}

void NetworkWatchNotice::follow()
{
    const ilo::NetworkWatch::Report report = m_watch.report(m_nowMs());
    // An unchanged report ends here, so the notice is not rewritten at every tick.
    if (report == m_report)
        return;
    m_report = report;
    refresh();
}

// The order sets the priority, as the first line is the one shown: a missing adapter, then moved
// nodes, then other senders.
QStringList NetworkWatchNotice::lines(const ilo::NetworkWatch::Report &report)
{
    QStringList lines;
    if (!report.missingAdapter.isEmpty())
        lines << tr("The Art-Net adapter %1 is not present: the output waits for it.")
                     .arg(report.missingAdapter);
    for (const ilo::NetworkWatch::MovedNode &node : report.moved) {
        const QString name = node.name.isEmpty() ? address(node.patched) : node.name;
        // All three values go in with one arg() call, so a node name that contains "%2" is not
        // itself filled in.
        lines << tr("The node %1 now answers at %2; the show still sends to %3.")
                     .arg(name, address(node.now), address(node.patched));
    }
    for (const ilo::NetworkWatch::OtherSender &other : report.senders) {
        const QString universe = ilo::portAddressText(other.portAddress);
        // A sender of 0 means no source address to name, so the merging node is named instead.
        if (other.sender != 0)
            lines << tr("Another controller sends to universe %1 from %2.")
                         .arg(universe, address(other.sender));
        else
            lines << tr("Another controller sends to universe %1: the node at %2 merges its "
                        "data with the show's.")
                         .arg(universe, address(other.node));
    }
    return lines;
}

void NetworkWatchNotice::refresh()
{
    const QStringList all = lines(m_report);
    if (all.isEmpty()) {
        clear();
        return;
    }
    // Three lines give the first one followed by "(2 more in the tool tip)".
    QString text = all.first();
    if (all.size() > 1)
        text += QLatin1Char(' ') + tr("(%1 more in the tool tip)").arg(all.size() - 1);
    tell(text, all.join(QLatin1Char('\n')));
}

#include "moc_networkwatchnotice.cpp"
