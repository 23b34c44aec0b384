#pragma once

// The words for universes of the live output that do not reach their node
// (core/model/outputreach.h), shared by the live window's notice and the Record window. A node is
// named by its address with its universes as Net / Sub-Net / Universe; long lists name the first
// few and count the rest, so a line stays readable whatever the patch holds.

#include "core/model/outputreach.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ilo {

// "0 / 0 / 2": the Net, Sub-Net and Universe of a Port-Address.
QString portAddressText(quint16 portAddress);
// How many nodes the universes belong to.
int unreachedNodeCount(const QList<UnreachedUniverse> &universes);
// "10.88.0.3 (0 / 0 / 2, 0 / 0 / 3)", node after node, the first three nodes named.
QString unreachedNodesText(const QList<UnreachedUniverse> &universes);
// One line per node with why its universes do not reach it: "10.88.0.3: 0 / 0 / 2 - its address
// does not answer"; the first twenty nodes.
QStringList unreachedNodeLines(const QList<UnreachedUniverse> &universes);

} // namespace ilo
