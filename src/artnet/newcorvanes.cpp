/*
 * Builds Corvanes for one port number or for a range of them, and counts how many would share an
 * address with existing ones. The range function calls makeNewCorvane for each port, so single and
 * ranged Corvanes are filled in the same way.
 */
#include "artnet/newcorvanes.h"

#include "artnet/portaddress.h"
#include "core/util/storednames.h"

#include <algorithm>

namespace ilo {

QString newCorvaneName(const QString &typed)
{
    // The proposed name as the window shows it is stored as the program's own, in English.
    const QString name = storednames::stored(typed.trimmed());
    return name.isEmpty() ? QString::fromLatin1(storednames::kNewCorvane) : name;
}

Corvane makeNewCorvane(int portNumber, const QString &name, const QList<int> &target)
{
    const PortAddressParts parts = splitPortNumber(portNumber);
    Corvane corvane;
    corvane.targetIP = target;
    corvane.name = name;
    corvane.universe = quint16(parts.universe);
    corvane.subNet = quint8(parts.subNet);
    corvane.Net = quint8(parts.net);
    // Bits above the fifteenth are dropped, as splitPortNumber does for the net: 0x8001 is stored
    // as port 1 with net 0.
    corvane.PortNo = portNumber & 0x7FFF;
    return corvane;
}

QList<Corvane> makeCorvaneRange(int startPort, int endPort, const QString &name,
                                const QList<int> &target)
{
    QList<Corvane> corvanes;
    // Checked before reserve, which would otherwise get a zero or negative size. Ports 5 to 7 give
    // 3 Corvanes.
    if (endPort < startPort)
        return corvanes;
    corvanes.reserve(endPort - startPort + 1);
    for (int port = startPort; port <= endPort; ++port)
        corvanes.append(makeNewCorvane(port, name, target));
    return corvanes;
}

int countRepeatedAddresses(const QList<Corvane> &added, const QList<Corvane> &existing,
                           int *firstPort)
{
    int repeated = 0;
    for (const Corvane &corvane : added) {
        const bool taken = std::any_of(existing.cbegin(), existing.cend(), [&](const Corvane &old) {
            return old.targetIP == corvane.targetIP && old.computedPortNo() == corvane.PortNo;
        });
        // The count is 0 only at the first hit, so firstPort is written once and stays untouched
        // when nothing repeats.
        if (taken && repeated++ == 0 && firstPort)
            *firstPort = corvane.PortNo;
    }
    return repeated;
}

} // namespace ilo
