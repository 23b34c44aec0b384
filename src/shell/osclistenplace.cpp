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
                addresses.append({iface.humanReadableName(), entry.ip()});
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

} // namespace ilo
