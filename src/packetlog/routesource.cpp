/*
 * Answers from a small per-destination table and, on a miss, connects a throwaway UDP socket to
 * the destination and reads back the local address the kernel gave it.
 */
#include "routesource.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace PacketLog {

quint32 RouteSource::sourceFor(quint32 destination, qint64 nowMs)
{
    const auto found = m_answers.constFind(destination);
    // An answer stamped later than nowMs counts as stale, so a clock that steps back cannot keep
    // it alive: one taken at 5000 serves 5000 to 5999.
    if (found != m_answers.constEnd() && nowMs >= found->at && nowMs - found->at < kKeepMs)
        return found->source;
    // Emptying the whole table bounds it at 4096 entries without ordering them by age.
    if (m_answers.size() >= kMaxDestinations)
        m_answers.clear();
    const quint32 source = lookUp(destination);
    m_answers.insert(destination, {source, nowMs});
    return source;
}

quint32 RouteSource::lookUp(quint32 destination)
{
    if (destination == 0)
        return 0;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    // A broadcast destination is connected to as the program sends to it.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(6454);
    to.sin_addr.s_addr = htonl(destination);
    quint32 source = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) == 0) {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) == 0
            && local.sin_family == AF_INET)
            source = ntohl(local.sin_addr.s_addr);
    }
    ::close(fd);
    return source;
}

} // namespace PacketLog
