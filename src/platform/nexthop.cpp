/*
 * Answers from the kernel's tables whether a datagram to an IPv4 address must wait for address
 * resolution, and how full a socket's send queue is. On Linux route() sends one netlink request
 * and routeOf() turns the reply into a NextHop, which the caller can then pass to isResolved() for
 * a look at the neighbour table. Where a socket or a lookup is not available, the answers fall
 * back to "no resolution", "resolved" or -1, so a caller does not hold datagrams back without a
 * reason. Elsewhere a stand-alone class gives these fallback answers throughout.
 */
#include "nexthop.h"

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#endif

namespace ilo::platform {

namespace {

#ifdef Q_OS_LINUX

// A route request over netlink, a neighbour request with SIOCGARP. Both are answered by the
// kernel from its tables; nothing goes onto the network.
class LinuxNextHops final : public NextHopSource
{
public:
    // Neither socket is required: a failed one stays at -1, and the methods that need it check for
    // that.
    LinuxNextHops()
    {
        m_netlink = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_ROUTE);
        if (m_netlink >= 0) {
            // The kernel answers at once; a bound keeps a caller from waiting on a lost answer.
            timeval limit{};
            limit.tv_usec = 200 * 1000;
            ::setsockopt(m_netlink, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        }
        // Carries no traffic; SIOCGARP and SIOCGIFFLAGS merely need some IPv4 socket to be issued
        // on.
        m_query = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    }
    ~LinuxNextHops() override
    {
        if (m_netlink >= 0)
            ::close(m_netlink);
        if (m_query >= 0)
            ::close(m_query);
    }

    NextHop route(quint32 address) override
    {
        NextHop found;
        if (m_netlink < 0)
            return found;
        // The message as the kernel reads it: header, route part, then room for a single attribute
        // with a 4-byte address. Zeroing it leaves the fields not set below at "unspecified".
        struct {
            nlmsghdr header;
            rtmsg route;
            char attributes[RTA_SPACE(4)];
        } request{};
        request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
        request.header.nlmsg_type = RTM_GETROUTE;
        request.header.nlmsg_flags = NLM_F_REQUEST;
        // Each request gets its own number, by which the read loop tells its reply from a late
        // one.
        request.header.nlmsg_seq = ++m_sequence;
        request.route.rtm_family = AF_INET;
        request.route.rtm_dst_len = 32;
        // The attribute begins at the aligned end of header and route part. These take 16 + 12 =
        // 28 bytes; the attribute adds 4 + 4, so the final nlmsg_len is 36. The length must be
        // raised after this pointer is computed, since the pointer is derived from the shorter
        // one.
        auto *destination = reinterpret_cast<rtattr *>(reinterpret_cast<char *>(&request)
                                                       + NLMSG_ALIGN(request.header.nlmsg_len));
        destination->rta_type = RTA_DST;
        destination->rta_len = RTA_LENGTH(4);
        // Addresses are in host byte order in this interface and in network order inside the
        // message.
        const quint32 wire = htonl(address);
        std::memcpy(RTA_DATA(destination), &wire, 4);
        request.header.nlmsg_len = NLMSG_ALIGN(request.header.nlmsg_len) + RTA_LENGTH(4);

        sockaddr_nl kernel{};
        kernel.nl_family = AF_NETLINK;
        if (::sendto(m_netlink, &request, request.header.nlmsg_len, 0,
                     reinterpret_cast<sockaddr *>(&kernel), sizeof kernel)
            < 0)
            return found;

        alignas(nlmsghdr) char answer[8192];
        // Bounded so that stale replies cannot keep the caller here: at most eight reads, each
        // limited by the receive timeout of 200 ms.
        for (int reads = 0; reads < 8; ++reads) {
            const ssize_t length = ::recv(m_netlink, answer, sizeof answer, 0);
            if (length < 0)
                return found; // no answer in time: nothing is known, nothing is held
            int left = int(length);
            for (auto *message = reinterpret_cast<nlmsghdr *>(answer); NLMSG_OK(message, left);
                 message = NLMSG_NEXT(message, left)) {
                if (message->nlmsg_seq != m_sequence)
                    continue; // the late answer to an earlier request
                if (message->nlmsg_type == NLMSG_ERROR) {
                    const auto *error = static_cast<const nlmsgerr *>(NLMSG_DATA(message));
                    // Only these two errors prove that there is no route; after another one the
                    // result stays NoResolution.
                    if (error->error == -ENETUNREACH || error->error == -EHOSTUNREACH)
                        found.kind = NextHop::NoRoute;
                    return found;
                }
                if (message->nlmsg_type == RTM_NEWROUTE)
                    return routeOf(message, address);
            }
        }
        return found;
    }

    bool isResolved(const NextHop &hop) override
    {
        // Hops that need no resolution count as resolved, and so does every hop when there is no
        // socket to ask with.
        if (hop.kind != NextHop::NeedsResolution || m_query < 0)
            return true;
        arpreq entry{};
        auto *address = reinterpret_cast<sockaddr_in *>(&entry.arp_pa);
        address->sin_family = AF_INET;
        address->sin_addr.s_addr = htonl(hop.hop);
        // The entry is zeroed and the copy stops one byte short, so the device name stays
        // terminated.
        std::strncpy(entry.arp_dev, hop.device.constData(), sizeof entry.arp_dev - 1);
        // An entry can exist while its resolution is still running or has failed; ATF_COM marks
        // one that holds a link-layer address.
        if (::ioctl(m_query, SIOCGARP, &entry) == 0)
            return (entry.arp_flags & ATF_COM) != 0;
        // No entry yet: the first datagram starts the resolution. Anything else: unknown.
        return errno != ENXIO;
    }

    int unsentBytes(qintptr descriptor) override
    {
        int bytes = 0;
        // SIOCOUTQ reports what is still charged to the socket's send queue.
        if (descriptor < 0 || ::ioctl(int(descriptor), SIOCOUTQ, &bytes) != 0)
            return -1;
        return bytes;
    }

    int sendBufferBytes(qintptr descriptor) override
    {
        int bytes = 0;
        socklen_t size = sizeof bytes;
        // Linux reports the size with its own bookkeeping overhead included, twice what was asked
        // for with SO_SNDBUF.
        if (descriptor < 0
            || ::getsockopt(int(descriptor), SOL_SOCKET, SO_SNDBUF, &bytes, &size) != 0)
            return -1;
        return bytes;
    }

private:
    // Reads the reply's attributes for gateway and outgoing interface. NeedsResolution is set only
    // at the end, once the interface is known and not found to work without ARP; each earlier
    // return means NoResolution.
    NextHop routeOf(const nlmsghdr *message, quint32 address)
    {
        NextHop found;
        const auto *route = static_cast<const rtmsg *>(NLMSG_DATA(message));
        if (route->rtm_type != RTN_UNICAST)
            return found; // local, broadcast, multicast: no neighbour to resolve
        int left = int(RTM_PAYLOAD(message));
        quint32 gateway = 0;
        int device = 0;
        for (auto *attribute = RTM_RTA(route); RTA_OK(attribute, left);
             attribute = RTA_NEXT(attribute, left)) {
            // The size is checked before each copy, so an attribute of another length is passed
            // over.
            const int size = int(RTA_PAYLOAD(attribute));
            if (attribute->rta_type == RTA_GATEWAY && size == 4)
                std::memcpy(&gateway, RTA_DATA(attribute), 4);
            else if (attribute->rta_type == RTA_OIF && size == 4)
                std::memcpy(&device, RTA_DATA(attribute), 4);
        }
        char name[IF_NAMESIZE] = {};
        if (device <= 0 || !::if_indextoname(unsigned(device), name))
            return found;
        ifreq flags{};
        // Both hold a name of at most IF_NAMESIZE - 1 characters; the last byte stays the end.
        static_assert(sizeof flags.ifr_name == sizeof name);
        std::memcpy(flags.ifr_name, name, sizeof name - 1);
        // When the flags cannot be read, the device is taken as one that uses ARP.
        if (m_query >= 0 && ::ioctl(m_query, SIOCGIFFLAGS, &flags) == 0
            && (flags.ifr_flags & (IFF_NOARP | IFF_LOOPBACK)))
            return found;
        found.kind = NextHop::NeedsResolution;
        found.hop = gateway != 0 ? ntohl(gateway) : address;
        found.device = QByteArray(name);
        return found;
    }

    int m_netlink = -1;
    int m_query = -1;
    // Incremented before use, so requests start at 1 and an unsolicited message numbered 0 does
    // not match the first ones.
    quint32 m_sequence = 0;
};

#endif

// Where the system cannot tell: every address is ready and every queue empty.
class ReadyNextHops final : public NextHopSource
{
public:
    // A default NextHop has the kind NoResolution.
    NextHop route(quint32) override { return {}; }
    bool isResolved(const NextHop &) override { return true; }
    int unsentBytes(qintptr) override { return -1; }
    int sendBufferBytes(qintptr) override { return -1; }
};

} // namespace

std::unique_ptr<NextHopSource> systemNextHops()
{
#ifdef Q_OS_LINUX
    return std::make_unique<LinuxNextHops>();
#else
    return std::make_unique<ReadyNextHops>();
#endif
}

} // namespace ilo::platform
