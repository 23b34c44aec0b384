#pragma once

// Which network adapter Art-Net uses when nobody chose one in this run: the operator's choice
// kept from an earlier run (by name, else by its address), else the adapter whose subnet holds
// the configured targets, else the first adapter that is up and not a loopback. Pure rules over
// plain facts, so they are the same for the adapters this computer has and for those a test
// makes up.

#include <QHostAddress>
#include <QList>
#include <QString>

namespace ilo {

// The operator's choice as it is kept between runs: the adapter's name and its IPv4 address at
// the time ("" when it had none).
struct RememberedAdapter {
    QString name;
    QString address;
    bool isEmpty() const { return name.isEmpty() && address.isEmpty(); }
};

// One IPv4 network of an adapter.
struct AdapterSubnet {
    QHostAddress address;
    int prefixLength = -1;
};

// What the choice needs to know of one listed adapter.
struct AdapterFacts {
    QString name;
    bool up = false;
    bool loopback = false;
    // IPv4 networks that are not loopback addresses, in the system's order.
    QList<AdapterSubnet> subnets;
};

// The facts of the listed adapters as the system reports them now, in the order of names; a
// name the system no longer knows gives an adapter that is down and has no subnet.
QList<AdapterFacts> currentAdapterFacts(const QList<QString> &names);

// The name of the adapter to use among listed, or "" when none qualifies:
// 1. the remembered adapter's name when it is listed; else the listed adapter holding its
//    address;
// 2. the adapter that is up whose subnets hold the most targets (the first of equals in list
//    order); broadcast and unspecified targets are left out;
// 3. the first adapter that is up, not a loopback and has an IPv4 subnet; else the first that is
//    up and not a loopback.
QString preferredAdapter(const QList<AdapterFacts> &listed, const RememberedAdapter &remembered,
                         const QList<QHostAddress> &targets);

} // namespace ilo
