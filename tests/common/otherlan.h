#pragma once

// A host on another network of this computer: a network namespace of its own joined to the
// caller's by a veth pair ("lan2-a" 10.98.0.1/24 here, "lan2-b" 10.98.0.2/24 there) with its
// default route through this computer, so it can send to any address this computer has, as a
// host on a second adapter's LAN can. One UDP socket is bound there (10.98.0.2, any port). Call
// from main before any thread exists; the socket keeps its namespace afterwards.

#include "privatenetwork.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace otherlan {

constexpr const char *kAdapter = "lan2-a";
constexpr const char *kThisComputer = "10.98.0.1";
constexpr const char *kHost = "10.98.0.2";

// The host's bound socket, or -1 when the namespaces could not be made.
inline int start()
{
    const int home = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (home < 0)
        return -1;
    int fd = -1;
    if (::unshare(CLONE_NEWNET) == 0) {
        const int lan = ::open("/proc/thread-self/ns/net", O_RDONLY); // left open for `ip`
        const bool inside = lan >= 0 && privatenetwork::run({"ip", "link", "set", "lo", "up"});
        if (::setns(home, CLONE_NEWNET) != 0)
            return -1;
        const std::string lanPath =
            "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(lan);
        const bool linked =
            inside
            && privatenetwork::run({"ip", "link", "add", kAdapter, "type", "veth", "peer", "name",
                                    "lan2-b", "netns", lanPath.c_str()})
            && privatenetwork::run({"ip", "addr", "add", "10.98.0.1/24", "brd", "+", "dev", kAdapter})
            && privatenetwork::run({"ip", "link", "set", kAdapter, "up"});
        if (linked && ::setns(lan, CLONE_NEWNET) == 0) {
            if (privatenetwork::run({"ip", "addr", "add", "10.98.0.2/24", "brd", "+", "dev", "lan2-b"})
                && privatenetwork::run({"ip", "link", "set", "lan2-b", "up"})
                && privatenetwork::run({"ip", "route", "add", "default", "via", kThisComputer})) {
                fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
                sockaddr_in local{};
                local.sin_family = AF_INET;
                ::inet_pton(AF_INET, kHost, &local.sin_addr);
                if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
                    ::close(fd);
                    fd = -1;
                }
            }
            if (::setns(home, CLONE_NEWNET) != 0 && fd >= 0) {
                ::close(fd);
                fd = -1;
            }
        }
        if (lan >= 0)
            ::close(lan);
    }
    ::close(home);
    return fd;
}

// Sends one datagram from the host to `address`:`port`.
inline bool send(int fd, const QByteArray &datagram, const char *address, quint16 port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &to.sin_addr);
    return ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                    reinterpret_cast<const sockaddr *>(&to), sizeof to)
           == datagram.size();
}

} // namespace otherlan
