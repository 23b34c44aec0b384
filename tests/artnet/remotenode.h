#pragma once

// An Art-Net node on a separate host: this test program started again in a network namespace of
// its own, joined to the test's namespace by a veth pair ("ilo-va" 10.88.0.1/24 here, "ilo-vb"
// 10.88.0.2/24 in the node's namespace). It answers every ArtPoll, broadcast or unicast, with an
// ArtPollReply that reports 10.88.0.2, sent to the poller's address on port 6454.

#include "privatenetwork.h"

#include <QByteArray>
#include <QFile>

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace remotenode {

constexpr const char *kArgument = "--remote-art-net-node";

// The node's main loop; ends with the test program (or after a minute at most).
inline int run()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::alarm(60);
    bool linked = false;
    for (int i = 0; i < 400 && !linked; ++i) {
        linked = privatenetwork::run({"ip", "link", "show", "ilo-vb"});
        if (!linked)
            ::usleep(25000);
    }
    if (!linked || !privatenetwork::run({"ip", "link", "set", "lo", "up"})
        || !privatenetwork::run({"ip", "addr", "add", "10.88.0.2/24", "brd", "+", "dev", "ilo-vb"})
        || !privatenetwork::run({"ip", "link", "set", "ilo-vb", "up"}))
        return 2;

    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(6454);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
        return 3;

    unsigned char reply[239] = {};
    std::memcpy(reply, "Art-Net", 8);
    reply[9] = 0x21;
    const unsigned char ip[4] = {10, 88, 0, 2};
    std::memcpy(reply + 10, ip, 4);
    std::memcpy(reply + 26, "Remote", 6);
    reply[173] = 1;
    reply[174] = 0x80;
    for (;;) {
        unsigned char buffer[512];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0,
                                     reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (n < 10 || std::memcmp(buffer, "Art-Net", 8) != 0 || buffer[8] != 0x00
            || buffer[9] != 0x20)
            continue;
        from.sin_port = htons(6454);
        ::sendto(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr *>(&from), sizeof from);
    }
}

// Starts the node and links it; returns its process id, or 0 when that failed.
inline pid_t start(const char *program)
{
    const char *argv[] = {"unshare", "-n", "--", program, kArgument, nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "unshare", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
        return 0;
    // Move the far end only once the node has its own namespace.
    const QByteArray own = QFile::symLinkTarget(QStringLiteral("/proc/self/ns/net")).toLatin1();
    const QString theirs = QStringLiteral("/proc/%1/ns/net").arg(pid);
    bool separate = false;
    for (int i = 0; i < 400 && !separate; ++i) {
        const QByteArray target = QFile::symLinkTarget(theirs).toLatin1();
        separate = !target.isEmpty() && target != own;
        if (!separate)
            ::usleep(25000);
    }
    const QByteArray pidText = QByteArray::number(pid);
    if (!separate
        || !privatenetwork::run({"ip", "link", "add", "ilo-va", "type", "veth", "peer", "name",
                                 "ilo-vb"})
        || !privatenetwork::run({"ip", "link", "set", "ilo-vb", "netns", pidText.constData()})
        || !privatenetwork::run({"ip", "addr", "add", "10.88.0.1/24", "brd", "+", "dev", "ilo-va"})
        || !privatenetwork::run({"ip", "link", "set", "ilo-va", "up"})) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return 0;
    }
    return pid;
}

inline void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    privatenetwork::run({"ip", "link", "del", "ilo-va"});
}

} // namespace remotenode
