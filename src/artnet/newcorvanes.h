#pragma once

// The Corvanes that the new-Corvane window builds: one at a chosen port address or one for
// every port number of a range, all with the same name and target address and no fixtures.

#include "core/model/patch.h"

#include <QList>
#include <QString>

namespace ilo {

// Ranges of more Corvanes than this are added only after the user agreed.
constexpr int kCorvaneRangeAskAbove = 512;

// The typed name without surrounding white space, as stored (storednames.h: the proposed
// "New Corvane" shown in the interface's language is stored in English); "New Corvane" when
// nothing is left.
QString newCorvaneName(const QString &typed);

// A Corvane at the port number (masked to 15 bits).
Corvane makeNewCorvane(int portNumber, const QString &name, const QList<int> &target);

// One Corvane per port number from startPort to endPort inclusive, in ascending order; empty
// when endPort is below startPort.
QList<Corvane> makeCorvaneRange(int startPort, int endPort, const QString &name,
                                const QList<int> &target);

// How many of the new Corvanes send to an address (target and port number) that one of the
// existing Corvanes already sends to; `firstPort` gets the first such port number.
int countRepeatedAddresses(const QList<Corvane> &added, const QList<Corvane> &existing,
                           int *firstPort = nullptr);

} // namespace ilo
