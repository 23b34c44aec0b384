#pragma once

// An Art-Net node on a host of its own, inside the test process: a UDP socket bound to port 6454
// in a second network namespace, joined to the test's namespace by a veth pair ("e2e-a"
// 10.88.0.1/24 here, "e2e-b" 10.88.0.2/24 on the node's side). The namespace is entered by the
// calling thread only for as long as the set-up takes; the socket keeps its namespace after the
// thread has come back, so the node is read from the test's own thread. Call from main before
// any other thread exists.

#include "privatenetwork.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace nodenamespace {

constexpr const char *kNodeAddress = "10.88.0.2";

// The bound socket of the node, or -1 when the namespaces could not be made.
inline int start()
{
    const int home = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (home < 0)
        return -1;
    int node = -1;
    int fd = -1;
    if (::unshare(CLONE_NEWNET) == 0) {
        node = ::open("/proc/thread-self/ns/net", O_RDONLY); // left open for `ip` below
        const bool inside = node >= 0 && privatenetwork::run({"ip", "link", "set", "lo", "up"});
        if (::setns(home, CLONE_NEWNET) != 0)
            return -1;
        const std::string nodePath =
            "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(node);
        const bool linked =
            inside
            && privatenetwork::run({"ip", "link", "add", "e2e-a", "type", "veth", "peer", "name",
                                    "e2e-b", "netns", nodePath.c_str()})
            && privatenetwork::run({"ip", "addr", "add", "10.88.0.1/24", "brd", "+", "dev", "e2e-a"})
            && privatenetwork::run({"ip", "link", "set", "e2e-a", "up"});
        if (linked && ::setns(node, CLONE_NEWNET) == 0) {
            if (privatenetwork::run({"ip", "addr", "add", "10.88.0.2/24", "brd", "+", "dev", "e2e-b"})
                && privatenetwork::run({"ip", "link", "set", "e2e-b", "up"})) {
                fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
                sockaddr_in local{};
                local.sin_family = AF_INET;
                local.sin_port = htons(6454);
                local.sin_addr.s_addr = htonl(INADDR_ANY);
                if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
                    ::close(fd);
                    fd = -1;
                }
            }
            if (::setns(home, CLONE_NEWNET) != 0) {
                if (fd >= 0)
                    ::close(fd);
                return -1;
            }
        }
        if (node >= 0)
            ::close(node);
    }
    ::close(home);
    return fd;
}

} // namespace nodenamespace
