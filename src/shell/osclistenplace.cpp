/*
 * Turns the operator's listening choice and a list of adapter addresses into the address to bind
 * and the networks a sender may lie on. currentAdapterAddresses reads the system; the other two
 * work only on the list they are given. oscAdmittedNetworks calls oscListenAddress itself, so the
 * two answers agree as long as the same list is passed.
 */
#include "osclistenplace.h"

#include <QNetworkInterface>

namespace ilo {

QList<AdapterAddress> currentAdapterAddresses()
{
    QList<AdapterAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (!iface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append({iface.humanReadableName(), entry.ip(), entry.prefixLength()});
        }
    }
    return addresses;
}

QHostAddress oscListenAddress(const OscListenChoice &choice, const QList<AdapterAddress> &now)
{
    switch (choice.mode) {
    case OscListenMode::Off:
        return {};
    case OscListenMode::EveryAddress:
        return QHostAddress(QHostAddress::Any);
    case OscListenMode::OneAdapter:
        break;
    }
    const QHostAddress chosen(choice.adapterAddress);
    // Three passes, from the strictest match to the loosest: name and address, name alone, address
    // alone. An adapter that lost its chosen address A and now has B gives B, even when another
    // adapter holds A.
    for (const AdapterAddress &entry : now) {
        if (entry.adapterName == choice.adapterName && entry.address == chosen)
            return entry.address;
    }
    for (const AdapterAddress &entry : now) {
        if (entry.adapterName == choice.adapterName)
            return entry.address;
    }
    for (const AdapterAddress &entry : now) {
        if (!chosen.isNull() && entry.address == chosen)
            return entry.address;
    }
    return {};
}

QList<QPair<QHostAddress, int>> oscAdmittedNetworks(const OscListenChoice &choice,
                                                    const QList<AdapterAddress> &now)
{
    if (choice.mode != OscListenMode::OneAdapter)
        return {};
    const QHostAddress bound = oscListenAddress(choice, now);
    if (bound.isNull())
        return {};
    // Two adapters can hold the same address: the first one found counts as the holder until one
    // with the chosen name replaces it.
    QString holder;
    for (const AdapterAddress &entry : now) {
        if (entry.address == bound && (holder.isEmpty() || entry.adapterName == choice.adapterName))
            holder = entry.adapterName;
    }
    QList<QPair<QHostAddress, int>> networks;
    for (const AdapterAddress &entry : now) {
        if (entry.adapterName != holder)
            continue;
        // A prefix length outside 0 to 32, such as -1 for unknown, becomes 32, which covers the
        // entry's own address alone.
        const int prefix = entry.prefixLength >= 0 && entry.prefixLength <= 32 ? entry.prefixLength
                                                                                : 32;
        networks.append({entry.address, prefix});
    }
    // The bound address itself at least: a sender on this computer always reaches it.
    if (networks.isEmpty())
        networks.append({bound, 32});
    return networks;
}

} // namespace ilo
