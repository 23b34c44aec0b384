#include "artnet/newcorvanes.h"

#include "artnet/portaddress.h"

namespace ilo {

QString newCorvaneName(const QString &typed)
{
    const QString name = typed.trimmed();
    return name.isEmpty() ? QStringLiteral("New Corvane") : name;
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
    corvane.PortNo = portNumber & 0x7FFF;
    return corvane;
}

QList<Corvane> makeCorvaneRange(int startPort, int endPort, const QString &name,
                                const QList<int> &target)
{
    QList<Corvane> corvanes;
    if (endPort < startPort)
        return corvanes;
    corvanes.reserve(endPort - startPort + 1);
    for (int port = startPort; port <= endPort; ++port)
        corvanes.append(makeNewCorvane(port, name, target));
    return corvanes;
}

} // namespace ilo
