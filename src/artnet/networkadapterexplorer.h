#pragma once

// Lists the computer's network adapters on its own thread, so a slow interface query never
// holds up the windows. Only adapters with an IPv4 address are offered: a bridge's ports and
// other links without one reach no node the program could talk to.

#include <QList>
#include <QString>
#include <QThread>

class NetworkAdapterExplorer : public QThread
{
    Q_OBJECT

public:
    explicit NetworkAdapterExplorer(QObject *parent = nullptr);

    // The human-readable names of the interfaces that have an IPv4 address, in the order the
    // system lists them, loopback, down and virtual ones included.
    static QList<QString> adapterNames();

signals:
    // Emitted once per run with the complete list.
    void adaptersUpdated(const QList<QString> &names);

protected:
    void run() override;
};
