#pragma once

// Where remote control listens: the operator's choice as the Options window keeps it (off, every
// address, or the address of one adapter), and the address the OSC listener binds for it on the
// adapters this computer has now. Plain rules over plain facts, so they hold the same for the
// adapters of this computer and for those a test makes up.

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

namespace ilo {

enum class OscListenMode { Off, EveryAddress, OneAdapter };

struct OscListenChoice {
    OscListenMode mode = OscListenMode::EveryAddress;
    // For OneAdapter: the adapter's name and the IPv4 address chosen on it.
    QString adapterName;
    QString adapterAddress;

    bool operator==(const OscListenChoice &other) const
    {
        return mode == other.mode && adapterName == other.adapterName
               && adapterAddress == other.adapterAddress;
    }
};

// One IPv4 address of one adapter, with the prefix length of its network (-1: not known, the
// address alone).
struct AdapterAddress {
    QString adapterName;
    QHostAddress address;
    int prefixLength = -1;
};

// Every IPv4 address of every adapter that is up, loopback ones included (a controller on this
// computer only), in the system's order.
QList<AdapterAddress> currentAdapterAddresses();

// The address the listener binds for `choice`: QHostAddress::Any for every address; for one
// adapter the chosen address while the adapter of that name still holds it, else that adapter's
// first IPv4 address, else the chosen address when another adapter holds it now; a null address
// (no socket at all) when remote control is off or the adapter is gone.
QHostAddress oscListenAddress(const OscListenChoice &choice, const QList<AdapterAddress> &now);

// The networks (address, prefix length) a sender must lie on for the listener of `choice`: for
// one adapter every IPv4 network of the adapter that holds the address oscListenAddress binds
// (a computer on another adapter's network, which can send to that address too, is no sender
// of it); empty (every sender) for every address, and when nothing is bound.
QList<QPair<QHostAddress, int>> oscAdmittedNetworks(const OscListenChoice &choice,
                                                    const QList<AdapterAddress> &now);

} // namespace ilo
