#pragma once

// Whether a datagram to an IPv4 address leaves this computer at once or waits for the address to
// be resolved. On a local network the system first asks for the link-layer address of the next
// hop (ARP); until the answer comes, every datagram for that hop waits in the system's queue of
// unresolved packets, and that queue is charged to the socket that sent them. Sending frame after
// frame to a host that never answers therefore fills the socket's send buffer, and then sends to
// every other destination of the same socket fail too.
//
// `NextHopSource` tells, for one address, the hop that has to be resolved (the kernel's own route
// lookup, as a send makes it), whether it is resolved now (its neighbour entry), and how full a
// socket's send queue is. `systemNextHops()` asks the system (Linux: a route request over
// netlink, SIOCGARP, SIOCOUTQ); elsewhere every address counts as ready and queues as empty. No
// call sends anything onto the network.

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace ilo::platform {

struct NextHop {
    enum Kind : quint8 {
        NoResolution,    // sent at once: this computer, a broadcast, a device without ARP
        NeedsResolution, // a hop on a link that resolves addresses (`hop` on `device`)
        NoRoute,         // the system has no route: a send fails at once
    };
    Kind kind = NoResolution;
    quint32 hop = 0;   // the address whose link-layer address is needed
    QByteArray device; // the interface the hop lies on
};

class NextHopSource
{
public:
    virtual ~NextHopSource() = default;
    // The route a datagram to `address` takes now.
    virtual NextHop route(quint32 address) = 0;
    // True when the hop's link-layer address is known, and when the system cannot tell.
    virtual bool isResolved(const NextHop &hop) = 0;
    // Bytes a socket has handed to the system that are not sent yet (queued for resolution
    // among them), and the most it may have so; -1 when unknown.
    virtual int unsentBytes(qintptr descriptor) = 0;
    virtual int sendBufferBytes(qintptr descriptor) = 0;
};

// The system's own answers; made once per owner (it keeps a netlink socket open).
std::unique_ptr<NextHopSource> systemNextHops();

} // namespace ilo::platform
