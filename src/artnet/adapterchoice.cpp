/*
 * Reads the system's interfaces into plain facts, then picks a name by falling through rules from
 * the strongest to the weakest. The system is asked only in currentAdapterFacts; preferredAdapter
 * works on its arguments alone, so the same input gives the same answer. An adapter's place in the
 * list decides ties.
 */
#include "adapterchoice.h"

#include <QNetworkInterface>

namespace ilo {

namespace {

// Stops at the first matching subnet, so a target counts once per adapter even when several of its
// subnets overlap.
bool holds(const AdapterFacts &adapter, const QHostAddress &target)
{
    for (const AdapterSubnet &subnet : adapter.subnets) {
        if (subnet.prefixLength >= 0 && target.isInSubnet(subnet.address, subnet.prefixLength))
            return true;
    }
    return false;
}

// Text that is no address makes a null QHostAddress, which fails the protocol test; the remembered
// address relies on this when it is empty.
bool countsAsTarget(const QHostAddress &target)
{
    return target.protocol() == QAbstractSocket::IPv4Protocol
           && target != QHostAddress(QHostAddress::Broadcast)
           && target != QHostAddress(QHostAddress::AnyIPv4);
}

} // namespace

QList<AdapterFacts> currentAdapterFacts(const QList<QString> &names)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    QList<AdapterFacts> listed;
    listed.reserve(names.size());
    for (const QString &name : names) {
        // Keeps its defaults, down and without subnets, when no interface has this name.
        AdapterFacts facts;
        facts.name = name;
        for (const QNetworkInterface &iface : interfaces) {
            if (iface.humanReadableName() != name)
                continue;
            facts.up = iface.flags().testFlag(QNetworkInterface::IsUp);
            facts.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
            const QList<QNetworkAddressEntry> entries = iface.addressEntries();
            for (const QNetworkAddressEntry &entry : entries) {
                if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                    facts.subnets.append({entry.ip(), entry.prefixLength()});
            }
            break;
        }
        listed.append(facts);
    }
    return listed;
}

QString preferredAdapter(const QList<AdapterFacts> &listed, const RememberedAdapter &remembered,
                         const QList<QHostAddress> &targets)
{
    if (!remembered.name.isEmpty()) {
        // The up flag is not looked at here: a remembered adapter wins even while it is down.
        for (const AdapterFacts &adapter : listed) {
            if (adapter.name == remembered.name)
                return adapter.name;
        }
    }
    const QHostAddress rememberedAddress(remembered.address);
    if (countsAsTarget(rememberedAddress)) {
        for (const AdapterFacts &adapter : listed) {
            for (const AdapterSubnet &subnet : adapter.subnets) {
                if (subnet.address == rememberedAddress)
                    return adapter.name;
            }
        }
    }

    QString best;
    int bestCount = 0;
    for (const AdapterFacts &adapter : listed) {
        if (!adapter.up)
            continue;
        int count = 0;
        for (const QHostAddress &target : targets)
            count += countsAsTarget(target) && holds(adapter, target) ? 1 : 0;
        // Strictly greater keeps the first of equals, and a count of 0 never wins: counts 1, 3, 3
        // choose the second adapter.
        if (count > bestCount) {
            best = adapter.name;
            bestCount = count;
        }
    }
    if (!best.isEmpty())
        return best;

    QString firstUp;
    for (const AdapterFacts &adapter : listed) {
        if (!adapter.up || adapter.loopback)
            continue;
        if (!adapter.subnets.isEmpty())
            return adapter.name;
        // Only a fallback: a later adapter with a subnet still goes first.
        if (firstUp.isEmpty())
            firstUp = adapter.name;
    }
    return firstUp;
}

} // namespace ilo
