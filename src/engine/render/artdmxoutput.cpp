#include "artdmxoutput.h"

#include "core/core.h"
#include "packetlog/packetjournal.h"
#include "platform/ilolog.h"

#include <QDebug>
#include <QMutexLocker>
#include <QUdpSocket>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace ilo {

// The sends of one frame, gathered so that one system call carries many datagrams (sendmmsg on
// Linux). Each datagram passes the socket's destination gate first: one it holds is logged as not
// sent (its address does not answer) and the datagrams around it go on. Every datagram still gets
// its own journal record, in the order of sending, with what the system took of it; a skip
// between two sends ends the batch first, so the journal's order stays that of the universes.
// The storage is kept between frames.
class DatagramBatch
{
public:
    static constexpr int kMaxBatch = 64;

    bool isEmpty() const { return m_count == 0; }
    bool isFull() const { return m_count == kMaxBatch; }

    // `held` is the reason a datagram the gate holds is logged with.
    void add(const QByteArray &packet, const QHostAddress &target, quint16 portAddress,
             PacketLog::SkipReason held)
    {
        if (int(m_packets.size()) <= m_count) {
            m_packets.resize(size_t(m_count) + 1);
            m_targets.resize(size_t(m_count) + 1);
            m_portAddresses.resize(size_t(m_count) + 1);
            m_held.resize(size_t(m_count) + 1);
            m_admitted.resize(size_t(m_count) + 1);
        }
        m_packets[size_t(m_count)] = packet;
        m_targets[size_t(m_count)] = target;
        m_portAddresses[size_t(m_count)] = portAddress;
        m_held[size_t(m_count)] = held;
        ++m_count;
    }

    // Sends what is gathered under the socket lock and logs each datagram; the universes whose
    // destination the gate backs off are added to `unreached`.
    void send(Core &core, PacketLog::PacketJournal *journal, QList<UnreachedUniverse> &unreached)
    {
        if (m_count == 0)
            return;
        {
            QMutexLocker lock(&core.udpSendMutex);
            QUdpSocket *socket = core.artnetSocket;
            if (!socket) {
                for (int i = 0; i < m_count; ++i) {
                    if (journal)
                        journal->logSkip(m_targets[size_t(i)], kPort,
                                         m_packets[size_t(i)].constData(),
                                         int(m_packets[size_t(i)].size()),
                                         PacketLog::SkipReason::NoSocket);
                }
            } else {
                sendThroughGate(core.artnetGate, *socket, journal, unreached);
            }
        }
        for (int i = 0; i < m_count; ++i)
            m_packets[size_t(i)] = QByteArray(); // the buffers go back now, not next frame
        m_count = 0;
    }

private:
    static constexpr quint16 kPort = artnet::kUdpPort;

    void sendThroughGate(DestinationGate &gate, QUdpSocket &socket,
                         PacketLog::PacketJournal *journal, QList<UnreachedUniverse> &unreached)
    {
        const qint64 now = DestinationGate::nowMs();
        const qintptr descriptor = socket.socketDescriptor();
        for (int i = 0; i < m_count; ++i)
            m_admitted[size_t(i)] = gate.admit(m_targets[size_t(i)], now, descriptor);
        int begin = 0;
        while (begin < m_count) {
            if (!m_admitted[size_t(begin)]) {
                if (journal)
                    journal->logSkip(m_targets[size_t(begin)], kPort,
                                     m_packets[size_t(begin)].constData(),
                                     int(m_packets[size_t(begin)].size()),
                                     m_held[size_t(begin)], PacketLog::SendingEnd::of(socket));
                ++begin;
                continue;
            }
            int end = begin + 1;
            while (end < m_count && m_admitted[size_t(end)])
                ++end;
            if (!sendTogether(socket, journal, gate, now, begin, end)) {
                for (int i = begin; i < end; ++i)
                    sendOne(socket, journal, gate, now, i);
            }
            begin = end;
        }
        for (int i = 0; i < m_count; ++i) {
            const QHostAddress &target = m_targets[size_t(i)];
            bool ipv4 = false;
            const quint32 node = target.toIPv4Address(&ipv4);
            if (ipv4 && gate.isBackedOff(target))
                unreached.append({node, m_portAddresses[size_t(i)], NodeProblem::Unreachable});
        }
    }

    void sendOne(QUdpSocket &socket, PacketLog::PacketJournal *journal, DestinationGate &gate,
                 qint64 now, int i)
    {
        const QByteArray &packet = m_packets[size_t(i)];
        const QHostAddress &target = m_targets[size_t(i)];
        errno = 0;
        const qint64 written = socket.writeDatagram(packet, target, kPort);
        const int error = written < 0 ? errno : 0;
        // Read after the write, which binds a socket that was not bound yet.
        if (journal)
            journal->logSend(target, kPort, packet.constData(), int(packet.size()), written,
                             PacketLog::SendingEnd::of(socket));
        gate.sent(target, error, now);
        if (written == -1)
            qCDebug(lcEngine) << "[RENDERER] UDP send error:" << socket.errorString()
                     << "target:" << target;
    }

#ifdef Q_OS_LINUX
    // Sends datagrams begin..end-1. False when the socket cannot take a batch (not open yet, or
    // a target of another address family than the socket's); the caller then sends one
    // datagram at a time.
    bool sendTogether(QUdpSocket &socket, PacketLog::PacketJournal *journal, DestinationGate &gate,
                      qint64 now, int begin, int end)
    {
        const qintptr fd = socket.socketDescriptor();
        if (fd == -1)
            return false;
        sockaddr_storage local{};
        socklen_t localLength = sizeof(local);
        if (::getsockname(int(fd), reinterpret_cast<sockaddr *>(&local), &localLength) != 0)
            return false;
        const bool v6 = local.ss_family == AF_INET6;
        if (!v6 && local.ss_family != AF_INET)
            return false;
        const PacketLog::SendingEnd from = PacketLog::SendingEnd::of(socket);
        const int count = end - begin;
        m_addresses.resize(size_t(count));
        m_messages.resize(size_t(count));
        m_vectors.resize(size_t(count));
        for (int k = 0; k < count; ++k) {
            const int i = begin + k;
            const QHostAddress &target = m_targets[size_t(i)];
            bool ipv4 = false;
            const quint32 address = target.toIPv4Address(&ipv4);
            sockaddr_storage &to = m_addresses[size_t(k)];
            std::memset(&to, 0, sizeof(to));
            socklen_t toLength = 0;
            if (v6) {
                // An IPv4 target on a dual-stack socket goes as a mapped address.
                auto *in6 = reinterpret_cast<sockaddr_in6 *>(&to);
                in6->sin6_family = AF_INET6;
                in6->sin6_port = htons(kPort);
                if (ipv4) {
                    in6->sin6_addr.s6_addr[10] = 0xFF;
                    in6->sin6_addr.s6_addr[11] = 0xFF;
                    const quint32 big = htonl(address);
                    std::memcpy(&in6->sin6_addr.s6_addr[12], &big, 4);
                } else {
                    if (target.protocol() != QAbstractSocket::IPv6Protocol)
                        return false;
                    const Q_IPV6ADDR bytes = target.toIPv6Address();
                    std::memcpy(&in6->sin6_addr, &bytes, 16);
                    in6->sin6_scope_id = target.scopeId().toUInt();
                    if (!target.scopeId().isEmpty() && in6->sin6_scope_id == 0)
                        return false; // a named scope: leave it to the socket's own resolution
                }
                toLength = sizeof(sockaddr_in6);
            } else {
                if (!ipv4)
                    return false;
                auto *in4 = reinterpret_cast<sockaddr_in *>(&to);
                in4->sin_family = AF_INET;
                in4->sin_port = htons(kPort);
                in4->sin_addr.s_addr = htonl(address);
                toLength = sizeof(sockaddr_in);
            }
            iovec &vector = m_vectors[size_t(k)];
            vector.iov_base = const_cast<char *>(m_packets[size_t(i)].constData());
            vector.iov_len = size_t(m_packets[size_t(i)].size());
            mmsghdr &message = m_messages[size_t(k)];
            std::memset(&message, 0, sizeof(message));
            message.msg_hdr.msg_name = &to;
            message.msg_hdr.msg_namelen = toLength;
            message.msg_hdr.msg_iov = &vector;
            message.msg_hdr.msg_iovlen = 1;
        }
        int done = 0;
        while (done < count) {
            const int sent = ::sendmmsg(int(fd), m_messages.data() + done,
                                        unsigned(count - done), MSG_NOSIGNAL);
            if (sent < 0) {
                const int error = errno;
                if (error == EINTR)
                    continue;
                // The first datagram of the rest failed; the journal reads errno for its record.
                const int i = begin + done;
                const QByteArray &packet = m_packets[size_t(i)];
                if (journal) {
                    errno = error;
                    journal->logSend(m_targets[size_t(i)], kPort, packet.constData(),
                                     int(packet.size()), -1, from);
                }
                gate.sent(m_targets[size_t(i)], error, now);
                qCDebug(lcEngine) << "[RENDERER] UDP send error:"
                         << QString::fromLocal8Bit(std::strerror(error))
                         << "target:" << m_targets[size_t(i)];
                ++done;
                continue;
            }
            for (int k = done; k < done + sent; ++k) {
                const int i = begin + k;
                if (journal)
                    journal->logSend(m_targets[size_t(i)], kPort, m_packets[size_t(i)].constData(),
                                     int(m_packets[size_t(i)].size()),
                                     qint64(m_messages[size_t(k)].msg_len), from);
                gate.sent(m_targets[size_t(i)], 0, now);
            }
            done += sent;
        }
        return true;
    }

    std::vector<sockaddr_storage> m_addresses;
    std::vector<mmsghdr> m_messages;
    std::vector<iovec> m_vectors;
#else
    bool sendTogether(QUdpSocket &, PacketLog::PacketJournal *, DestinationGate &, qint64, int,
                      int)
    {
        return false;
    }
#endif

    std::vector<QByteArray> m_packets;
    std::vector<QHostAddress> m_targets;
    std::vector<quint16> m_portAddresses;
    std::vector<PacketLog::SkipReason> m_held;
    std::vector<char> m_admitted;
    int m_count = 0;
};

namespace {

constexpr quint16 kPort = artnet::kUdpPort;

quint16 portAddressOf(const GlobalUniverseData &u)
{
    return artnet::portAddress(u.net, u.subnet, u.universe);
}

bool validDevice(int device)
{
    return device >= 0 && device < kDeviceTypeCount;
}

template <typename Packet>
void fillData(Packet &packet, const GlobalUniverseData &u, int length)
{
    packet.header.universe = portAddressOf(u);
    packet.header.setLength(length);
    const int available = std::min<int>(length, int(u.data.size()));
    if (available > 0)
        std::memcpy(packet.data.data(), u.data.constData(), size_t(available));
}

} // namespace

ArtDmxOutput::ArtDmxOutput(Core *core) : m_core(core), m_batch(std::make_unique<DatagramBatch>())
{
}

ArtDmxOutput::~ArtDmxOutput() = default;

int ArtDmxOutput::packetDataLength(const GlobalUniverseData &universe, int device, int channelMode)
{
    return artnet::dmxDataLength(universe.maxChannel, channelMode, deviceUsesDialect(device));
}

int ArtDmxOutput::sentDataLength(const GlobalUniverseData &universe, int device, int channelMode)
{
    // A standard node keeps one universe of 512 channels: a channel mode's padding beyond it
    // carries nothing, and of a Corvane patched beyond it the node keeps the first 512 (the
    // live window names the channels that stay behind).
    return deviceDataRoom(device, packetDataLength(universe, device, channelMode));
}

QByteArray ArtDmxOutput::buildPacket(const GlobalUniverseData &universe, int device,
                                     int dataLength, const char *modelName)
{
    if (!validDevice(device))
        return {};
    static const char *const defaultNames[] = {"TOV6S", "TOV8", "CADOR"};
    const int modelIndex = deviceModelNameIndex(device);
    if (modelIndex >= 0) {
        artnet_dmxTOV_s packet;
        packet.marker = 1;
        packet.setModelName(modelName ? modelName : defaultNames[modelIndex]);
        fillData(packet, universe, dataLength);
        return toDatagram(packet);
    }
    artnet_dmx_s packet;
    fillData(packet, universe, dataLength);
    return toDatagram(packet);
}

void ArtDmxOutput::flush(const UniverseMap &map)
{
    flush(map, m_core->recording.load(std::memory_order_acquire));
}

void ArtDmxOutput::flush(const UniverseMap &map, bool recording)
{
    Core &core = *m_core;
    const bool enabled = core.artnetEnabled.load();
    if (!recording && (!enabled || !core.artnetSocket)) {
        core.outputReach.nothingMeant();
        if (!m_toldPorts.isEmpty()) {
            m_toldPorts.clear();
            core.networkWatch.setSentUniverses({});
        }
        return;
    }

    const bool testMode = core.testMode.load();
    // Only a pass that means to send can find a node that its universes do not reach.
    const bool meant = enabled && !testMode && core.artnetSocket;
    m_unreached.clear();
    m_attempted.clear();
    m_sentPorts.clear();
    if (recording && m_recorder && !m_recorder->allowFrame(map)) {
        recording = false;
        core.recording.store(false);
    }
    int device = 0;
    {
        // The patch editor's device choice is written under this lock.
        QMutexLocker lock(&core.parameterMutex);
        device = core.currentPatchProjectParams.device;
    }
    // The model name belongs to the device type, not to a position in the device list.
    const int modelIndex = deviceModelNameIndex(device);
    char modelName[Core::kDeviceModelNameSize + 1] = {};
    if (modelIndex >= 0)
        std::memcpy(modelName, core.deviceModelNames[modelIndex], Core::kDeviceModelNameSize);
    const char *name = modelIndex >= 0 ? modelName : nullptr;
    PacketLog::PacketJournal *journal = core.packetJournal;

    DatagramBatch &batch = *m_batch;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const GlobalUniverseData &u = it.value();
        if (u.maxChannel == 0)
            continue;
        const Core::Liveness liveness = core.deviceLiveness(u.target.toString());
        const bool online = liveness == Core::Liveness::Online;
        // A node never seen whose address did not answer is offline, yet its address is still
        // tried at the gate's pace: the first answer brings it back.
        const bool absent = liveness == Core::Liveness::Absent;
        if (!online && meant) {
            bool ipv4 = false;
            const quint32 node = u.target.toIPv4Address(&ipv4);
            if (ipv4)
                m_unreached.append({node, portAddressOf(u), NodeProblem::Silent});
        }
        if (!online && !absent && !recording) {
            if (journal && journal->isCapturing()) {
                batch.send(core, journal, m_unreached);
                journal->logSkipTarget(u.target, kPort, artnet::OpDmx, portAddressOf(u),
                                       u.maxChannel + kArtDmxHeaderSize,
                                       PacketLog::SkipReason::DeviceOffline);
            }
            continue;
        }
        const int length = sentDataLength(u, device, core.artnetChannelMode.load());
        const QByteArray packet = buildPacket(u, device, length, name);
        if (packet.isEmpty())
            continue; // a device type that sends nothing

        if (enabled && (online || absent) && !testMode) {
            batch.add(packet, u.target, portAddressOf(u),
                      absent ? PacketLog::SkipReason::DeviceOffline
                             : PacketLog::SkipReason::Unreachable);
            bool ipv4 = false;
            const quint32 node = u.target.toIPv4Address(&ipv4);
            if (ipv4 && (m_attempted.isEmpty() || m_attempted.last() != node))
                m_attempted.append(node); // the map runs in the order of its targets
            m_sentPorts.append(portAddressOf(u));
            if (batch.isFull())
                batch.send(core, journal, m_unreached);
        } else if (journal) {
            batch.send(core, journal, m_unreached);
            const auto reason = !enabled ? PacketLog::SkipReason::OutputClosed
                                : testMode ? PacketLog::SkipReason::TestMode
                                           : PacketLog::SkipReason::DeviceOffline;
            journal->logSkip(u.target, kPort, packet.constData(), int(packet.size()), reason);
        }

        if (recording && !core.recordPerGroup.load() && m_recorder) {
            const int recordLength = sentDataLength(u, device, core.recordChannelMode.load());
            m_recorder->appendPacket(recordLength == length
                                         ? packet
                                         : buildPacket(u, device, recordLength, name));
        }
    }
    batch.send(core, journal, m_unreached);
    if (meant)
        core.outputReach.passDone(m_unreached, recording, DestinationGate::nowMs());
    else
        core.outputReach.nothingMeant();
    // Which universes the show sends, for telling another controller that sends to them too;
    // told only when it changed (the map runs in the same order every pass).
    if (m_sentPorts != m_toldPorts) {
        m_toldPorts = m_sentPorts;
        core.networkWatch.setSentUniverses(m_toldPorts);
    }
    // What this pass found of each address it sent to: the liveness of a node that never
    // answered a poll depends on whether its address answers (Core::deviceLiveness).
    for (const quint32 node : std::as_const(m_attempted)) {
        const bool unreachable = std::any_of(
            m_unreached.cbegin(), m_unreached.cend(), [node](const UnreachedUniverse &u) {
                return u.node == node && u.problem == NodeProblem::Unreachable;
            });
        core.setAddressUnreachable(QHostAddress(node).toString(), unreachable);
    }

    if (recording) {
        if (m_recorder && !m_recorder->endFrame()) {
            // The recording ended at a failed append; the recorder kept whole frames only.
            core.recording.store(false);
            return;
        }
        const qint64 frames = core.recordedFrames.fetch_add(1) + 1;
        const qint64 target = core.recordTargetFrames.load();
        if (target > 0 && frames >= target)
            core.recording.store(false);
    }
}

} // namespace ilo
