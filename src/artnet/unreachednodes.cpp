/*
 * Turns a list of unreached universes into text for the user, either as one short line or as one
 * line per node. Both forms and the node count start from universesByNode, so they agree on what
 * counts as a node. Long lists are cut at fixed limits, and the remainder is given as a number.
 */
#include "unreachednodes.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace ilo {

namespace {

constexpr int kUnreachedUniversesNamed = 8;
constexpr int kUnreachedNodesNamed = 3;
constexpr int kUnreachedNodeLines = 20;

struct NodeUniverses {
    quint32 node = 0;
    NodeProblem problem = NodeProblem::Silent;
    QList<quint16> portAddresses;
};

// The universes by node, in the order given (by node and Port-Address).
QList<NodeUniverses> universesByNode(const QList<UnreachedUniverse> &universes)
{
    QList<NodeUniverses> nodes;
    for (const UnreachedUniverse &u : universes) {
        // Compares with the last node only, so the input must keep a node's universes together:
        // the order A, B, A would give three entries. The problem is taken from the node's first
        // universe.
        if (nodes.isEmpty() || nodes.last().node != u.node)
            nodes.append({u.node, u.problem, {}});
        // A Port-Address listed twice for a node is named and counted once.
        if (!nodes.last().portAddresses.contains(u.portAddress))
            nodes.last().portAddresses.append(u.portAddress);
    }
    return nodes;
}

QString universeListText(const QList<quint16> &portAddresses)
{
    QStringList named;
    for (qsizetype i = 0; i < portAddresses.size() && i < kUnreachedUniversesNamed; ++i)
        named << portAddressText(portAddresses.at(i));
    QString text = named.join(QStringLiteral(", "));
    // Ten universes give eight names followed by "and 2 more".
    if (portAddresses.size() > kUnreachedUniversesNamed)
        text = QCoreApplication::translate("UnreachedNodes", "%1 and %2 more")
                   .arg(text)
                   .arg(portAddresses.size() - kUnreachedUniversesNamed);
    return text;
}

QString nodeProblemText(NodeProblem problem)
{
    return problem == NodeProblem::Silent
               ? QCoreApplication::translate("UnreachedNodes",
                                             "no answer to the polls for 30 s; sent again once it "
                                             "answers")
               : QCoreApplication::translate(
                     "UnreachedNodes", "its address does not answer; tried again now and then");
}

} // namespace

// Writes net, subnet and universe in that order: 0x0123 becomes "1 / 2 / 3". The top bit is masked
// off.
QString portAddressText(quint16 portAddress)
{
    return QStringLiteral("%1 / %2 / %3")
        .arg((portAddress >> 8) & 0x7F)
        .arg((portAddress >> 4) & 0x0F)
        .arg(portAddress & 0x0F);
}

// Counts nodes, not universes; several universes on one node add one.
int unreachedNodeCount(const QList<UnreachedUniverse> &universes)
{
    return int(universesByNode(universes).size());
}

// Names the first three nodes with their universes, so five nodes end in "and 2 more nodes". An
// empty list gives an empty text.
QString unreachedNodesText(const QList<UnreachedUniverse> &universes)
{
    const QList<NodeUniverses> nodes = universesByNode(universes);
    QStringList named;
    for (qsizetype i = 0; i < nodes.size() && i < kUnreachedNodesNamed; ++i)
        named << QStringLiteral("%1 (%2)").arg(QHostAddress(nodes.at(i).node).toString(),
                                               universeListText(nodes.at(i).portAddresses));
    QString text = named.join(QStringLiteral("; "));
    if (nodes.size() > kUnreachedNodesNamed)
        text = QCoreApplication::translate("UnreachedNodes", "%1 and %2 more nodes")
                   .arg(text)
                   .arg(nodes.size() - kUnreachedNodesNamed);
    return text;
}

// The closing line comes on top of the limit: 25 nodes give 20 node lines and "and 5 more nodes",
// 21 in total.
QStringList unreachedNodeLines(const QList<UnreachedUniverse> &universes)
{
    const QList<NodeUniverses> nodes = universesByNode(universes);
    QStringList lines;
    for (qsizetype i = 0; i < nodes.size() && i < kUnreachedNodeLines; ++i) {
        const NodeUniverses &node = nodes.at(i);
        lines << QCoreApplication::translate("UnreachedNodes", "%1: %2 - %3")
                     .arg(QHostAddress(node.node).toString(), universeListText(node.portAddresses),
                          nodeProblemText(node.problem));
    }
    if (nodes.size() > kUnreachedNodeLines)
        lines << QCoreApplication::translate("UnreachedNodes", "and %1 more nodes")
                     .arg(nodes.size() - kUnreachedNodeLines);
    return lines;
}

} // namespace ilo
