#pragma once

// Peers for a flood of ArtPollReply on a network of its own: a second network namespace joined to
// the caller's by a veth pair ("flood-a" 10.77.0.1/16 here, "flood-b" there), holding
//   - a real node at 10.77.0.2: it answers every ArtPoll with one reply (one output port on
//     universe 0, short name "Real") and counts the ArtDmx of universe 0 it hears, per 100 ms;
//   - a stranger at 10.77.0.3: on request it sends ArtPollReply at a given rate for a given
//     time, each claiming one of K made-up nodes on the subnet (10.77.1.2 and up), each node
//     with its own BindIndex (1..255, round), short name and four output ports;
//   - for tests of what others do on the network: a socket at 10.77.0.4 (another controller), a
//     socket at 10.77.0.5 (the address the real node may move to), and a raw socket that writes
//     datagrams with any source address (runInPeers runs a command in the peers' namespace).
// The sockets are made in the peers' namespace and keep it; both peers run on threads of their
// own with plain sockets, so a busy GUI thread never slows them. Call start() from main before
// any thread exists. Used by the flood test (tests/e2e) and bench/bench_discovery_flood.

#include "privatenetwork.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace discoveryflood {

constexpr const char *kAdapter = "flood-a";
constexpr const char *kProgramAddress = "10.77.0.1";
constexpr const char *kNodeAddress = "10.77.0.2";
constexpr const char *kStrangerAddress = "10.77.0.3";
constexpr unsigned char kNodeOctets[4] = {10, 77, 0, 2};

// Milliseconds of the steady clock.
inline qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr const char *kControllerAddress = "10.77.0.4";
constexpr const char *kMovedAddress = "10.77.0.5";

struct Sockets {
    int node = -1;
    int stranger = -1;
    int controller = -1;     // 10.77.0.4:6454
    int moved = -1;          // 10.77.0.5:6454
    int raw = -1;            // IPv4 with its own headers (IPPROTO_RAW)
    int peersNamespace = -1; // kept open for runInPeers
    int homeNamespace = -1;
    bool valid() const { return node >= 0 && stranger >= 0; }
};

inline int boundSocket(const char *address)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    const timeval timeout{0, 50000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(6454);
    ::inet_pton(AF_INET, address, &local.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Makes the peers' namespace and the link, and binds both peers; invalid sockets when the
// namespaces could not be made.
inline Sockets start()
{
    Sockets sockets;
    const int home = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (home < 0)
        return sockets;
    if (::unshare(CLONE_NEWNET) != 0) {
        ::close(home);
        return sockets;
    }
    const int peers = ::open("/proc/thread-self/ns/net", O_RDONLY); // left open for `ip` below
    const bool inside = peers >= 0 && privatenetwork::run({"ip", "link", "set", "lo", "up"});
    if (::setns(home, CLONE_NEWNET) != 0)
        return sockets;
    const std::string peersPath =
        "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(peers);
    const bool linked =
        inside
        && privatenetwork::run({"ip", "link", "add", kAdapter, "type", "veth", "peer", "name",
                                "flood-b", "netns", peersPath.c_str()})
        && privatenetwork::run({"ip", "addr", "add", "10.77.0.1/16", "brd", "+", "dev", kAdapter})
        && privatenetwork::run({"ip", "link", "set", kAdapter, "up"});
    if (linked && ::setns(peers, CLONE_NEWNET) == 0) {
        if (privatenetwork::run({"ip", "addr", "add", "10.77.0.2/16", "brd", "+", "dev", "flood-b"})
            && privatenetwork::run({"ip", "addr", "add", "10.77.0.3/16", "brd", "+", "dev", "flood-b"})
            && privatenetwork::run({"ip", "addr", "add", "10.77.0.4/16", "brd", "+", "dev", "flood-b"})
            && privatenetwork::run({"ip", "addr", "add", "10.77.0.5/16", "brd", "+", "dev", "flood-b"})
            && privatenetwork::run({"ip", "link", "set", "flood-b", "up"})) {
            // The node takes the broadcast polls too; replies leave from its address, the
            // first of the link.
            sockets.node = boundSocket("0.0.0.0");
            sockets.stranger = boundSocket(kStrangerAddress);
            sockets.controller = boundSocket(kControllerAddress);
            sockets.moved = boundSocket(kMovedAddress);
            sockets.raw = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_RAW);
        }
        if (::setns(home, CLONE_NEWNET) != 0)
            sockets = Sockets();
    }
    if (peers >= 0 && sockets.valid()) {
        sockets.peersNamespace = peers;
        sockets.homeNamespace = home;
        return sockets;
    }
    if (peers >= 0)
        ::close(peers);
    ::close(home);
    return sockets;
}

// Runs a command in the peers' namespace, from the calling thread (which comes back to its own).
inline bool runInPeers(const Sockets &sockets, std::initializer_list<const char *> args)
{
    if (sockets.peersNamespace < 0 || ::setns(sockets.peersNamespace, CLONE_NEWNET) != 0)
        return false;
    const bool done = privatenetwork::run(args);
    return ::setns(sockets.homeNamespace, CLONE_NEWNET) == 0 && done;
}

// An ArtPollReply of 239 bytes claiming `ip`, with `name`, the BindIndex and output ports on the
// given port addresses (net and sub-net from the first).
inline std::array<unsigned char, 239> reply(const unsigned char ip[4], const char *name,
                                            unsigned char bindIndex,
                                            const std::vector<int> &portAddresses)
{
    std::array<unsigned char, 239> bytes{};
    std::memcpy(bytes.data(), "Art-Net", 8);
    bytes[9] = 0x21;
    std::memcpy(bytes.data() + 10, ip, 4);
    bytes[14] = 0x36; // port 6454, low byte first
    bytes[15] = 0x19;
    const int first = portAddresses.empty() ? 0 : portAddresses.front();
    bytes[18] = (unsigned char)((first >> 8) & 0x7F);
    bytes[19] = (unsigned char)((first >> 4) & 0x0F);
    std::strncpy(reinterpret_cast<char *>(bytes.data() + 26), name, 17);
    const int ports = std::min<int>(4, int(portAddresses.size()));
    bytes[173] = (unsigned char)ports;
    for (int j = 0; j < ports; ++j) {
        bytes[174 + j] = 0x80;
        bytes[190 + j] = (unsigned char)(portAddresses[size_t(j)] & 0x0F);
    }
    bytes[211] = bindIndex;
    return bytes;
}

// The real node (see the top of this file).
class RealNode
{
public:
    static constexpr int kBucketMs = 100;

    // Arrival times kept for the gaps between ArtDmx: over 40 minutes at 40 frames a second.
    static constexpr size_t kKeptArrivals = 100000;

    explicit RealNode(int fd)
        : m_fd(fd), m_start(nowMs()), m_buckets(36000), m_arrivals(kKeptArrivals)
    {
    }
    ~RealNode() { stop(); }
    RealNode(const RealNode &) = delete;
    RealNode &operator=(const RealNode &) = delete;

    void start()
    {
        if (m_fd >= 0 && !m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    quint64 dmxCount() const { return m_dmx.load(); }
    int pollsAnswered() const { return m_polls.load(); }
    // The node answers the polls through `fd` (a socket bound to another address: the node
    // took that address), or through its own socket again with -1.
    void answerFrom(int fd) { m_answerFrom = fd; }
    // The node says it merges the data of more than one controller on its port.
    void setMerging(bool merging) { m_merging = merging; }
    void setAnswering(bool answering) { m_answering = answering; }
    // ArtDmx of universe 0 per second over [fromMs, toMs) of nowMs().
    double rate(qint64 fromMs, qint64 toMs) const
    {
        const qint64 first = std::max<qint64>(0, (fromMs - m_start) / kBucketMs);
        const qint64 last = std::min<qint64>(qint64(m_buckets.size()), (toMs - m_start) / kBucketMs);
        if (last <= first)
            return 0.0;
        quint64 count = 0;
        for (qint64 b = first; b < last; ++b)
            count += m_buckets[size_t(b)].load();
        return double(count) * 1000.0 / double((last - first) * kBucketMs);
    }
    // The longest time without an ArtDmx of universe 0 within [fromMs, toMs) of nowMs(): from
    // fromMs to the first, between two, and from the last to toMs.
    qint64 longestGapMs(qint64 fromMs, qint64 toMs) const
    {
        const size_t count = std::min(m_arrivalCount.load(), m_arrivals.size());
        qint64 previous = fromMs;
        qint64 longest = 0;
        for (size_t i = 0; i < count; ++i) {
            const qint64 at = m_arrivals[i].load();
            if (at < fromMs)
                continue;
            if (at >= toMs)
                break;
            longest = std::max(longest, at - previous);
            previous = at;
        }
        return std::max(longest, toMs - previous);
    }
    // The lowest and the highest count of ArtDmx of universe 0 in any whole second of
    // [fromMs, toMs), counted from fromMs.
    std::pair<int, int> secondCounts(qint64 fromMs, qint64 toMs) const
    {
        const size_t count = std::min(m_arrivalCount.load(), m_arrivals.size());
        int lowest = -1;
        int highest = 0;
        for (qint64 at = fromMs; at + 1000 <= toMs; at += 1000) {
            int inSecond = 0;
            for (size_t i = 0; i < count; ++i) {
                const qint64 t = m_arrivals[i].load();
                inSecond += t >= at && t < at + 1000 ? 1 : 0;
            }
            lowest = lowest < 0 ? inSecond : std::min(lowest, inSecond);
            highest = std::max(highest, inSecond);
        }
        return {std::max(0, lowest), highest};
    }
    // The lowest rate of any whole second in [fromMs, toMs).
    double lowestSecondRate(qint64 fromMs, qint64 toMs) const
    {
        double lowest = -1.0;
        for (qint64 at = fromMs; at + 1000 <= toMs; at += 1000) {
            const double r = rate(at, at + 1000);
            lowest = lowest < 0 ? r : std::min(lowest, r);
        }
        return std::max(0.0, lowest);
    }

private:
    void run()
    {
        std::array<unsigned char, 239> answer = reply(kNodeOctets, "Real", 1, {0});
        unsigned char buffer[1024];
        while (!m_stop) {
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(m_fd, buffer, sizeof buffer, 0,
                                         reinterpret_cast<sockaddr *>(&from), &fromLength);
            if (n < 12 || std::memcmp(buffer, "Art-Net", 8) != 0)
                continue;
            const int opCode = buffer[8] | (buffer[9] << 8);
            if (opCode == 0x2000) {
                if (!m_answering)
                    continue;
                from.sin_port = htons(6454);
                answer[182] = m_merging ? 0x88 : 0x00; // GoodOutputA: data, merging
                const int through = m_answerFrom.load();
                ::sendto(through >= 0 ? through : m_fd, answer.data(), answer.size(), 0,
                         reinterpret_cast<sockaddr *>(&from), sizeof from);
                ++m_polls;
            } else if (opCode == 0x5000 && n >= 18 && (buffer[14] | ((buffer[15] & 0x7F) << 8)) == 0) {
                ++m_dmx;
                const qint64 now = nowMs();
                const size_t arrival = m_arrivalCount.fetch_add(1);
                if (arrival < m_arrivals.size())
                    m_arrivals[arrival].store(now);
                const qint64 bucket = (now - m_start) / kBucketMs;
                if (bucket >= 0 && bucket < qint64(m_buckets.size()))
                    ++m_buckets[size_t(bucket)];
            }
        }
    }

    int m_fd = -1;
    qint64 m_start = 0;
    std::vector<std::atomic<int>> m_buckets;
    std::vector<std::atomic<qint64>> m_arrivals;
    std::atomic<size_t> m_arrivalCount{0};
    std::atomic<quint64> m_dmx{0};
    std::atomic<int> m_polls{0};
    std::atomic<int> m_answerFrom{-1};
    std::atomic<bool> m_merging{false};
    std::atomic<bool> m_answering{true};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The stranger (see the top of this file).
class Stranger
{
public:
    explicit Stranger(int fd) : m_fd(fd) {}
    ~Stranger() { wait(); }
    Stranger(const Stranger &) = delete;
    Stranger &operator=(const Stranger &) = delete;

    // Starts sending repliesPerSecond replies for `seconds`, round the `nodes` made-up nodes.
    void flood(int repliesPerSecond, int nodes, double seconds)
    {
        wait();
        m_sent = 0;
        m_thread = std::thread([this, repliesPerSecond, nodes, seconds] {
            run(repliesPerSecond, std::max(1, nodes), seconds);
        });
    }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    quint64 sent() const { return m_sent.load(); }

private:
    void run(int repliesPerSecond, int nodes, double seconds)
    {
        std::vector<std::array<unsigned char, 239>> replies;
        replies.reserve(size_t(nodes));
        for (int i = 0; i < nodes; ++i) {
            const unsigned char ip[4] = {10, 77, (unsigned char)(1 + i / 250),
                                         (unsigned char)(2 + i % 250)};
            const std::string name = "Stranger " + std::to_string(i);
            std::vector<int> ports;
            for (int j = 0; j < 4; ++j)
                ports.push_back((i * 4 + j) % 32768);
            replies.push_back(reply(ip, name.c_str(), (unsigned char)(1 + i % 255), ports));
        }
        sockaddr_in program{};
        program.sin_family = AF_INET;
        program.sin_port = htons(6454);
        ::inet_pton(AF_INET, kProgramAddress, &program.sin_addr);
        const qint64 start = nowMs();
        const qint64 end = start + qint64(seconds * 1000.0);
        quint64 sent = 0;
        unsigned char sink[1024];
        for (qint64 now = start; now < end; now = nowMs()) {
            const quint64 due = quint64(double(now - start) * repliesPerSecond / 1000.0);
            for (; sent < due; ++sent) {
                const auto &bytes = replies[size_t(sent % quint64(nodes))];
                ::sendto(m_fd, bytes.data(), bytes.size(), 0,
                         reinterpret_cast<sockaddr *>(&program), sizeof program);
            }
            m_sent = sent;
            // Polls meant for the stranger are not answered.
            while (::recv(m_fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int m_fd = -1;
    std::atomic<quint64> m_sent{0};
    std::thread m_thread;
};

} // namespace discoveryflood
