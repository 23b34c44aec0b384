#pragma once

// The one rule for sending on the Art-Net socket: sends to a destination that does not answer
// never delay the sends to the others. The system keeps every datagram for an address it is
// still resolving (ARP) in a queue charged to the sending socket (platform/nexthop.h), so a
// patched node that is switched off, or a made-up address, would fill the shared socket's buffer
// and make every send fail with it. Each such destination is backed off on its own instead.
//
// Every sender on the socket (the output engine, the polls, the test broadcast) asks admit() for
// each datagram while it holds Core::udpSendMutex (which guards the gate too), and tells the
// system's answer with sent(); a datagram the gate holds is logged by its sender as not sent.
// - A destination is ready while the next hop towards it is resolved, or needs no resolution
//   (this computer, a broadcast, a link without ARP). A ready destination is looked at again
//   every 250 ms, one that is not every 20 ms (each frame); its route every 10 s and at each try.
// - A destination that is not ready, or whose last datagram failed for a reason of its own (no
//   route, refused), is backed off: one try goes out per back-off, to start or test its
//   resolution (the datagrams offered at the moment of the try, at most 8: one frame of a node
//   with a few ports), and the back-off doubles from 1 s to 8 s; the rest are held. It is sent
//   to in full again as soon as it is ready, so a node whose address resolves at its first try
//   misses no frame.
// - Those tries go out at most 20 a second over all destinations, and only while the socket's
//   send queue holds less than a quarter of its send buffer: what waits for resolution can never
//   take enough of the buffer to make a send to a ready destination wait or fail.
// - At most 1024 destinations are kept: one not asked for in a minute goes first, else the one
//   asked for least recently. The limited broadcast and every address but IPv4 always go.

#include "platform/nexthop.h"

#include <QHash>
#include <QHostAddress>

#include <memory>

class QUdpSocket;

namespace ilo {

class DestinationGate
{
public:
    static constexpr int kMaxDestinations = 1024;
    static constexpr qint64 kRecheckMs = 250;
    static constexpr qint64 kPendingRecheckMs = 20;
    static constexpr qint64 kRouteRecheckMs = 10000;
    static constexpr qint64 kFirstBackOffMs = 1000;
    static constexpr qint64 kLongestBackOffMs = 8000;
    static constexpr int kTriesPerSecond = 20;
    static constexpr int kDatagramsPerTry = 8;
    static constexpr qint64 kForgetAfterMs = 60000;

    // The system's next hops unless a source is given (tests give their own).
    explicit DestinationGate(std::unique_ptr<platform::NextHopSource> hops = {});
    ~DestinationGate();
    DestinationGate(const DestinationGate &) = delete;
    DestinationGate &operator=(const DestinationGate &) = delete;

    // A steady clock in milliseconds, for the calls below.
    static qint64 nowMs();

    // Whether a datagram to `target` goes out now on the socket with this descriptor.
    bool admit(const QHostAddress &target, qint64 nowMs, qintptr descriptor);
    // What the system said to a datagram that went out to `target`: 0, or its errno.
    void sent(const QHostAddress &target, int error, qint64 nowMs);
    // One datagram written on `socket` (the Art-Net socket) through the gate: held, or written
    // with what the system said. For senders of one datagram at a time.
    struct Write {
        bool held = false;
        qint64 written = -1;
        int error = 0; // the errno of a failed write
    };
    Write write(QUdpSocket &socket, const char *data, qint64 size, const QHostAddress &target,
                quint16 port);
    // True while `target` is backed off (not ready, or its last datagram failed); false for a
    // destination never offered.
    bool isBackedOff(const QHostAddress &target) const;
    int destinationCount() const { return int(m_destinations.size()); }

private:
    struct Destination {
        platform::NextHop route;
        qint64 routeAt = 0;
        qint64 checkedAt = 0;
        qint64 askedAt = 0;
        qint64 nextTryAt = 0;
        qint64 backOffMs = 0; // 0: not backed off
        qint64 triedAt = 0;   // the moment of the last try
        int triedDatagrams = 0; // datagrams admitted at that moment
        bool routed = false;  // route holds a lookup
        bool checked = false; // checkedAt holds a look at the hop
        bool ready = false;
        bool failed = false;
    };

    platform::NextHopSource &hops();
    Destination &destination(quint32 address, qint64 nowMs);
    // Whether a backed-off destination may have a datagram now (and counts it as its try).
    bool mayTry(Destination &destination, qint64 nowMs, qintptr descriptor);

    std::unique_ptr<platform::NextHopSource> m_hops;
    QHash<quint32, Destination> m_destinations;
    double m_tries = kTriesPerSecond;
    qint64 m_triesAt = 0;
};

} // namespace ilo
