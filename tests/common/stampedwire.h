#pragma once

// A controller on the wire that knows when each frame reached it: a socket on address:6454 whose
// datagrams carry the kernel's receive time (SO_TIMESTAMPNS), read by a thread of its own. On
// loopback the kernel stamps a datagram as it is sent, so a test can tell, with no allowance for
// draining, whether a frame went out before or after a moment it noted with now(): however late
// the test gets round to reading, and however busy the machine is.

#include "artdmxframe.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace testutil {

class StampedWire
{
public:
    struct Frame {
        qint64 ns = 0; // the kernel's receive time, CLOCK_REALTIME
        ArtDmx dmx;
    };

    explicit StampedWire(const QHostAddress &address)
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (m_socket < 0)
            return;
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::setsockopt(m_socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        const timeval wake{0, 50000}; // the reader looks at its stop flag this often
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(6454);
        where.sin_addr.s_addr = htonl(address.toIPv4Address());
        if (::bind(m_socket, reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0)
            return;
        m_bound = true;
        m_reader = std::thread([this] { read(); });
    }
    // The same on a socket bound already (a node's in a namespace of its own, see
    // tests/e2e/nodenamespace.h); the wire takes it over. `other` gets every datagram that is
    // no ArtDmx, with its sender, on the reader's thread (a node's polls, to answer them).
    using OtherDatagram = std::function<void(const QByteArray &datagram, const sockaddr_in &from)>;
    explicit StampedWire(int boundSocket, OtherDatagram other = {}) : m_other(std::move(other))
    {
        m_socket = boundSocket;
        if (m_socket < 0)
            return;
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        const timeval wake{0, 50000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
        m_bound = true;
        m_reader = std::thread([this] { read(); });
    }
    // Sends a datagram from the wire's own socket (a node's reply from its own address).
    bool sendTo(const QByteArray &datagram, const sockaddr_in &to) const
    {
        return ::sendto(m_socket, datagram.constData(), size_t(datagram.size()), 0,
                        reinterpret_cast<const sockaddr *>(&to), sizeof to)
               == datagram.size();
    }
    ~StampedWire()
    {
        m_stop.store(true);
        if (m_reader.joinable())
            m_reader.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    StampedWire(const StampedWire &) = delete;
    StampedWire &operator=(const StampedWire &) = delete;

    bool bound() const { return m_bound; }

    // The moment to compare frames with (CLOCK_REALTIME, ns).
    static qint64 now()
    {
        timespec t{};
        ::clock_gettime(CLOCK_REALTIME, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    // Every ArtDmx stamped from `from` up to `to` (inclusive).
    QList<Frame> between(qint64 from, qint64 to) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        QList<Frame> found;
        for (const Frame &frame : m_frames) {
            if (frame.ns >= from && frame.ns <= to)
                found.append(frame);
        }
        return found;
    }
    // The first ArtDmx stamped after `from` that `wanted` accepts, waiting up to `ms` for it.
    std::optional<Frame> firstAfter(qint64 from, const std::function<bool(const ArtDmx &)> &wanted,
                                    int ms = kWireWaitMs) const
    {
        const qint64 until = now() + qint64(ms) * 1000000;
        for (;;) {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                for (const Frame &frame : m_frames) {
                    if (frame.ns > from && wanted(frame.dmx))
                        return frame;
                }
            }
            if (now() > until)
                return std::nullopt;
            QTest::qWait(5);
        }
    }
    // Forgets what arrived so far.
    void clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.clear();
    }

private:
    void read()
    {
        char data[2048];
        char control[CMSG_SPACE(sizeof(timespec))];
        while (!m_stop.load()) {
            iovec part{data, sizeof data};
            sockaddr_in from{};
            msghdr message{};
            message.msg_name = &from;
            message.msg_namelen = sizeof from;
            message.msg_iov = &part;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t size = ::recvmsg(m_socket, &message, 0);
            if (size < 0)
                continue; // the wake-up time-out, or an interrupted call
            qint64 stamp = now();
            for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                    timespec t{};
                    std::memcpy(&t, CMSG_DATA(c), sizeof t);
                    stamp = qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
                }
            }
            const auto dmx = parseArtDmx(QByteArray(data, int(size)));
            if (!dmx) {
                if (m_other)
                    m_other(QByteArray(data, int(size)), from);
                continue;
            }
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_frames.size() >= kKept)
                m_frames.remove(0, kKept / 2);
            m_frames.append({stamp, *dmx});
        }
    }

    static constexpr qsizetype kKept = 200000;
    OtherDatagram m_other;
    int m_socket = -1;
    bool m_bound = false;
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
    mutable std::mutex m_mutex;
    QList<Frame> m_frames;
};

} // namespace testutil
