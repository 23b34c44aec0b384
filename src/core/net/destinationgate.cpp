/*
 * Decides for each datagram whether it goes out now, from what is known about the next hop and the
 * last send to that address. admit() refreshes the route and the hop's state, passes ready
 * destinations and leaves the others to mayTry(), which rations tries by back-off, a shared budget
 * and the socket's queue. sent() feeds the result back, so it must follow each admitted send.
 * write() runs that whole sequence for one datagram.
 */
#include "destinationgate.h"

#include <QUdpSocket>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace ilo {

namespace {

// A send failed because of where it went, not because the socket was full.
bool isDestinationError(int error)
{
    switch (error) {
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
    case EACCES:
    case EPERM:
    case EADDRNOTAVAIL:
        return true;
    default:
        return false;
    }
}

quint32 gatedAddress(const QHostAddress &target, bool *gated)
{
    bool ipv4 = false;
    // The address is meaningful only when the flag comes back true, so callers test the flag
    // before using it as a key.
    const quint32 address = target.toIPv4Address(&ipv4);
    *gated = ipv4 && address != 0xFFFFFFFFu;
    return address;
}

} // namespace

DestinationGate::DestinationGate(std::unique_ptr<platform::NextHopSource> hops)
    : m_hops(std::move(hops))
{
}

DestinationGate::~DestinationGate() = default;

qint64 DestinationGate::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

platform::NextHopSource &DestinationGate::hops()
{
    // Made on first use: most owners of a gate never send.
    if (!m_hops)
        m_hops = platform::systemNextHops();
    return *m_hops;
}

bool DestinationGate::admit(const QHostAddress &target, qint64 now, qintptr descriptor)
{
    bool gated = false;
    const quint32 address = gatedAddress(target, &gated);
    if (!gated)
        return true;
    Destination &d = destination(address, now);
    d.askedAt = now;
    // A due try looks the route up afresh, so a changed route is noticed before the 10 s recheck.
    const bool tryDue = (!d.ready || d.failed) && now >= d.nextTryAt;
    if (!d.routed || now - d.routeAt >= kRouteRecheckMs || tryDue) {
        d.route = hops().route(address);
        d.routeAt = now;
        d.routed = true;
        // The old answer belonged to the old route, so the hop is looked at again at once.
        d.checked = false;
    }
    switch (d.route.kind) {
    case platform::NextHop::NoResolution:
        d.ready = true;
        break;
    case platform::NextHop::NoRoute:
        d.ready = false;
        break;
    case platform::NextHop::NeedsResolution:
        // Ready: looked at every 250 ms; not ready: at each frame, and at each try.
        if (!d.checked || now - d.checkedAt >= (d.ready ? kRecheckMs : kPendingRecheckMs)) {
            d.ready = hops().isResolved(d.route);
            d.checkedAt = now;
            d.checked = true;
        }
        break;
    }
    if (d.ready && !d.failed) {
        // Ending the back-off here means the next trouble starts again at 1 s.
        d.backOffMs = 0;
        d.nextTryAt = 0;
        return true;
    }
    return mayTry(d, now, descriptor);
}

bool DestinationGate::mayTry(Destination &d, qint64 now, qintptr descriptor)
{
    // Datagrams of one try are recognised by an equal time, so a sender must pass the same `now`
    // for the whole batch. They cost nothing further from the shared budget.
    if (d.triedDatagrams > 0 && now == d.triedAt) {
        // The same try: the rest of what was offered with its first datagram.
        if (d.triedDatagrams >= kDatagramsPerTry)
            return false;
        ++d.triedDatagrams;
        return true;
    }
    if (now < d.nextTryAt)
        return false;
    // Refills the budget by elapsed time, capped at 20: 50 ms earns one try, 25 ms half a try. The
    // fraction is kept even when this call is refused.
    m_tries = std::min<double>(kTriesPerSecond,
                               m_tries + double(std::max<qint64>(0, now - m_triesAt))
                                             * kTriesPerSecond / 1000.0);
    m_triesAt = now;
    if (m_tries < 1.0)
        return false;
    // With a 200000-byte buffer, tries stop at 50000 unsent bytes. A negative queue size or a
    // buffer size of zero or less skips the test. Refusal spends no try and leaves the back-off as
    // it was.
    const int unsent = hops().unsentBytes(descriptor);
    const int room = hops().sendBufferBytes(descriptor);
    if (unsent >= 0 && room > 0 && unsent >= room / 4)
        return false;
    m_tries -= 1.0;
    // Successive tries wait 1, 2, 4, 8 and then 8 s again.
    d.backOffMs = d.backOffMs == 0 ? kFirstBackOffMs : std::min(d.backOffMs * 2, kLongestBackOffMs);
    d.nextTryAt = now + d.backOffMs;
    d.triedAt = now;
    d.triedDatagrams = 1;
    return true;
}

void DestinationGate::sent(const QHostAddress &target, int error, qint64 now)
{
    bool gated = false;
    const quint32 address = gatedAddress(target, &gated);
    if (!gated)
        return;
    const auto it = m_destinations.find(address);
    if (it == m_destinations.end())
        return;
    Destination &d = *it;
    if (error == 0) {
        // Only the failure mark is cleared; admit() resets the back-off once the hop is ready as
        // well.
        d.failed = false;
        return;
    }
    if (!isDestinationError(error))
        return; // the socket's own trouble (a full buffer): no one destination's fault
    d.failed = true;
    if (d.backOffMs == 0)
        d.backOffMs = kFirstBackOffMs;
    // The maximum keeps a later time already set by mayTry(), so a failure never shortens the
    // wait.
    d.nextTryAt = std::max(d.nextTryAt, now + d.backOffMs);
}

DestinationGate::Write DestinationGate::write(QUdpSocket &socket, const char *data, qint64 size,
                                              const QHostAddress &target, quint16 port)
{
    Write result;
    // One time serves both calls, so the back-off after a failure counts from the moment of
    // admission.
    const qint64 now = nowMs();
    if (!admit(target, now, socket.socketDescriptor())) {
        result.held = true;
        return result;
    }
    errno = 0;
    result.written = socket.writeDatagram(data, size, target, port);
    result.error = result.written < 0 ? errno : 0;
    sent(target, result.error, now);
    errno = result.error; // for a journal that reads it
    return result;
}

bool DestinationGate::isBackedOff(const QHostAddress &target) const
{
    bool gated = false;
    const quint32 address = gatedAddress(target, &gated);
    if (!gated)
        return false;
    const auto it = m_destinations.constFind(address);
    // Reports what the last admit() or sent() left behind, without a new lookup.
    return it != m_destinations.cend() && (!it->ready || it->failed);
}

DestinationGate::Destination &DestinationGate::destination(quint32 address, qint64 now)
{
    const auto it = m_destinations.find(address);
    if (it != m_destinations.end())
        return *it;
    if (m_destinations.size() >= kMaxDestinations) {
        for (auto old = m_destinations.begin(); old != m_destinations.end();) {
            if (now - old->askedAt >= kForgetAfterMs)
                old = m_destinations.erase(old);
            else
                ++old;
        }
        // Still full means that no entry was old enough to drop, so one is removed to make room.
        if (m_destinations.size() >= kMaxDestinations) {
            const auto least = std::min_element(
                m_destinations.begin(), m_destinations.end(),
                [](const Destination &a, const Destination &b) { return a.askedAt < b.askedAt; });
            m_destinations.erase(least);
        }
    }
    // A new entry has no route and no back-off, so admit() looks it up at once. Inserting may move
    // other entries, so references are not kept between calls.
    return *m_destinations.insert(address, Destination{});
}

} // namespace ilo
