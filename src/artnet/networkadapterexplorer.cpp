#include "networkadapterexplorer.h"

#include <QNetworkInterface>

NetworkAdapterExplorer::NetworkAdapterExplorer(QObject *parent)
    : QThread(parent)
{
}

QList<QString> NetworkAdapterExplorer::adapterNames()
{
    QList<QString> names;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    names.reserve(interfaces.size());
    for (const QNetworkInterface &iface : interfaces)
        names.append(iface.humanReadableName());
    return names;
}

void NetworkAdapterExplorer::run()
{
    const QList<QString> names = adapterNames();
    if (isInterruptionRequested())
        return;
    emit adaptersUpdated(names);
}

#include "moc_networkadapterexplorer.cpp"
