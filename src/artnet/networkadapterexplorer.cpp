/*
 * Collects the readable names of the network interfaces that have an IPv4 address, either directly
 * through the static function or on a thread that emits them as a signal.
 */
#include "networkadapterexplorer.h"

#include <QNetworkInterface>

#include <algorithm>

NetworkAdapterExplorer::NetworkAdapterExplorer(QObject *parent)
    : QThread(parent)
{
}

QList<QString> NetworkAdapterExplorer::adapterNames()
{
    QList<QString> names;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    names.reserve(interfaces.size());
    for (const QNetworkInterface &iface : interfaces) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        // One IPv4 entry among the addresses is enough, and an interface with several is still
        // listed once.
        const bool ipv4 = std::any_of(entries.cbegin(), entries.cend(),
                                      [](const QNetworkAddressEntry &entry) {
                                          return entry.ip().protocol()
                                                 == QAbstractSocket::IPv4Protocol;
                                      });
        if (ipv4)
            names.append(iface.humanReadableName());
    }
    return names;
}

void NetworkAdapterExplorer::run()
{
    const QList<QString> names = adapterNames();
    // The query cannot be broken off halfway, so a request to interrupt is honoured after it: the
    // names are dropped and no signal goes out.
    if (isInterruptionRequested())
        return;
    emit adaptersUpdated(names);
}

#include "moc_networkadapterexplorer.cpp"
