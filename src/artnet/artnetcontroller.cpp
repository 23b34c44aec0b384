// Sockets, polling and the node list.

#include "artnetcontroller.h"

#include "artnetlog.h"
#include "devicescantarget.h"
#include "networkadapterexplorer.h"
#include "packetlog/packetjournal.h"
#include "udpsocketoptions.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QReadLocker>
#include <QTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr quint16 kArtNetPort = ilo::artnet::kUdpPort;

const char *pollBytes(const Core &core)
{
    return reinterpret_cast<const char *>(&core.artPoll);
}
constexpr int kPollSize = int(sizeof(Core::artnet_poll_s));

QHostAddress ipv4Of(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 value = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(value) : QHostAddress();
}

} // namespace

ArtNetController::ArtNetController(Core &core, QObject *parent)
    : QObject(parent)
    , m_core(core)
    , m_adapterExplorer(new NetworkAdapterExplorer(this))
    , m_publishTimer(new QTimer(this))
    , m_nowMs([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    connect(m_adapterExplorer, &NetworkAdapterExplorer::adaptersUpdated, this,
            &ArtNetController::onAdaptersUpdated);
    m_publishTimer->setSingleShot(true);
    connect(m_publishTimer, &QTimer::timeout, this, &ArtNetController::publishNodeList);
    m_relistTimer = new QTimer(this);
    m_relistTimer->setSingleShot(true);
    connect(m_relistTimer, &QTimer::timeout, this, &ArtNetController::startAdapterListing);
}

void ArtNetController::setClock(std::function<qint64()> nowMs)
{
    m_nowMs = std::move(nowMs);
}

ArtNetController::~ArtNetController()
{
    if (m_adapterExplorer->isRunning()) {
        m_adapterExplorer->requestInterruption();
        m_adapterExplorer->wait();
    }
    if (m_artPollTimer)
        m_artPollTimer->stop();
    deleteArtNetSocket(); // no other thread may keep sending through it
}

void ArtNetController::setDeviceScanTarget(ilo::DeviceScanTarget *target)
{
    m_deviceScanTarget = target;
}

void ArtNetController::initialArtNetProtocol()
{
    // A socket left from an earlier call would keep port 6454 and its readers alive.
    deleteArtNetSocket();
    if (m_localAddresses.isEmpty())
        noteLocalAddresses(QNetworkInterface::allInterfaces());

    auto *socket = new QUdpSocket(this);
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
    connect(socket, &QUdpSocket::readyRead, this, &ArtNetController::ReadyRead);

    const bool bound = socket->bind(QHostAddress(QHostAddress::AnyIPv4), m_listenPort,
                                    QAbstractSocket::ShareAddress
                                        | QAbstractSocket::ReuseAddressHint);
    if (bound) {
        // Asked again now that the socket exists at the system level.
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                kReceiveBufferBytes);
        QHostAddress pollTarget;
        {
            const QReadLocker lock(&m_core.deviceLivenessLock);
            pollTarget = m_core.adapterBroadcast;
        }
        qCDebug(lcArtNet).noquote() << "Art-Net socket bound (AnyIPv4:" << m_listenPort << ")."
                                    << "Adapter:" << m_adapterIpText
                                    << "Poll target:" << pollTarget.toString();
        if (socket->socketDescriptor() != -1) {
            if (const int error = ilo::ignoreIcmpErrors(*socket))
                qCDebug(lcArtNet) << "SIO_UDP_CONNRESET could not be set:" << error;
        }
    } else {
        qCDebug(lcArtNet).noquote() << "Art-Net bind FAILED:" << socket->errorString();
    }

    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        m_core.artnetSocket = socket; // kept even unbound: sends are tried and journaled
    }
    m_core.startLivenessWindow(); // every node gets a liveness window to answer the polls in

    deletePollSenderSocket();
    m_pollSenderSocket = new QUdpSocket(this);
    QHostAddress adapterAddress;
    {
        const QReadLocker lock(&m_core.deviceLivenessLock);
        adapterAddress = m_core.adapterAddress;
    }
    if (!m_pollSenderSocket->bind(adapterAddress, 0, QAbstractSocket::ShareAddress))
        m_pollSenderSocket->bind(QHostAddress(QHostAddress::AnyIPv4), 0,
                                 QAbstractSocket::ShareAddress);
    connect(m_pollSenderSocket, &QUdpSocket::readyRead, this,
            &ArtNetController::ReadyReadPollSender);

    if (!m_artPollTimer) {
        m_artPollTimer = new QTimer(this);
        connect(m_artPollTimer, &QTimer::timeout, this, &ArtNetController::sendArtNetPoll);
    }
    m_artPollTimer->start(kFirstPollDelayMs);
}

void ArtNetController::deleteArtNetSocket()
{
    QUdpSocket *old = nullptr;
    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        old = m_core.artnetSocket;
        m_core.artnetSocket = nullptr;
    }
    if (old) {
        old->close();
        delete old;
    }
}

void ArtNetController::deletePollSenderSocket()
{
    if (!m_pollSenderSocket)
        return;
    QUdpSocket *old = m_pollSenderSocket;
    m_pollSenderSocket = nullptr;
    old->close();
    delete old;
}

void ArtNetController::logSend(const QAbstractSocket &socket, const QHostAddress &target,
                               qint64 written)
{
    if (m_core.packetJournal)
        m_core.packetJournal->logSend(target, kArtNetPort, pollBytes(m_core), kPollSize, written,
                                      PacketLog::SendingEnd::of(socket));
}

void ArtNetController::pollThroughGate(QUdpSocket &socket, const QHostAddress &target)
{
    // A node whose address does not answer is polled at the gate's low rate: the datagrams
    // waiting for its address would hold up every other send on the socket.
    const ilo::DestinationGate::Write write =
        m_core.artnetGate.write(socket, pollBytes(m_core), kPollSize, target, kArtNetPort);
    if (!write.held)
        logSend(socket, target, write.written);
    else if (m_core.packetJournal)
        m_core.packetJournal->logSkip(target, kArtNetPort, pollBytes(m_core), kPollSize,
                                      PacketLog::SkipReason::Unreachable,
                                      PacketLog::SendingEnd::of(socket));
}

void ArtNetController::sendArtNetPoll()
{
    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        if (!m_core.artnetSocket)
            return;
    }
    pruneStaleArtPollReplies();
    followPatchedNodes();

    QHostAddress broadcast;
    {
        const QReadLocker lock(&m_core.deviceLivenessLock);
        broadcast = m_core.adapterBroadcast;
    }
    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        QUdpSocket *socket = m_core.artnetSocket;
        if (socket) {
            pollThroughGate(*socket, broadcast);
            // Where replies came from: an address a reply only claims may have no host behind
            // it, and a poll sent there waits for an answer to ARP that never comes.
            std::set<quint32> polled;
            for (const Core::ArtPollReplyPackage &node : m_core.artPollReplies) {
                const quint32 address = node.sender;
                if (address == 0 || !polled.insert(address).second)
                    continue;
                pollThroughGate(*socket, QHostAddress(address));
            }
        }
    }

    const QHostAddress limitedBroadcast(QHostAddress::Broadcast);
    if (m_pollSenderSocket && broadcast != limitedBroadcast) {
        logSend(*m_pollSenderSocket, limitedBroadcast,
                m_pollSenderSocket->writeDatagram(pollBytes(m_core), kPollSize, limitedBroadcast,
                                                  kArtNetPort));
    }

    if (m_artPollTimer)
        m_artPollTimer->start(kPollIntervalMs);
}

void ArtNetController::pruneStaleArtPollReplies()
{
    if (m_core.artPollReplies.dropSilent(m_nowMs()))
        nodeListChanged(true);
}

void ArtNetController::followPatchedNodes()
{
    // What the show sends to: its entries in the liveness map always stay, and a node of it
    // that answers elsewhere is told.
    QSet<quint32> patched;
    QSet<QString> targets;
    for (const QHostAddress &target : configuredTargets()) {
        bool ipv4 = false;
        const quint32 address = target.toIPv4Address(&ipv4);
        if (!ipv4 || address == 0)
            continue;
        patched.insert(address);
        targets.insert(QHostAddress(address).toString());
    }
    const qint64 now = m_nowMs();
    m_core.setLivenessTargets(targets);
    m_core.forgetSilentDevices(now);
    const bool changed = m_whereabouts.setPatched(patched);
    if (m_whereabouts.age(now) || changed)
        m_core.networkWatch.setMovedNodes(m_whereabouts.moves());
}

void ArtNetController::nodeListChanged(bool removed)
{
    m_removedSincePublish = m_removedSincePublish || removed;
    if (m_publishTimer->isActive())
        return;
    const qint64 since = m_sincePublish.isValid() ? m_sincePublish.elapsed() : m_publishGapMs;
    if (since >= m_publishGapMs) {
        publishNodeList();
        return;
    }
    m_publishTimer->start(int(m_publishGapMs - since));
}

void ArtNetController::publishNodeList()
{
    m_publishTimer->stop();
    m_sincePublish.start();
    const bool removed = std::exchange(m_removedSincePublish, false);
    refreshTargetIpLists();
    // A hidden device manager is rescanned when it is opened, but not left holding rows of
    // nodes that went away.
    rescanDevices(!removed);
    // What it costs to tell sets the pace: never more than a fifth of the GUI thread's time.
    m_publishGapMs = std::max<qint64>(kNodeListPublishMs, 4 * m_sincePublish.elapsed());
}

void ArtNetController::ReadyRead()
{
    QUdpSocket *socket = nullptr;
    {
        const QMutexLocker lock(&m_core.udpSendMutex);
        socket = m_core.artnetSocket;
    }
    drainArtNetSocket(socket);
}

void ArtNetController::ReadyReadPollSender()
{
    drainArtNetSocket(m_pollSenderSocket);
}

void ArtNetController::drainArtNetSocket(QUdpSocket *socket)
{
    if (!socket)
        return;
    // Room for a whole ArtDmx (another controller's is logged as it came), and for a reply.
    std::array<char, 1024> buffer{};
    // The rest waits for the next pass of the event loop: the socket notifies again while
    // datagrams are pending.
    for (int handled = 0; handled < kMaxDatagramsPerRead && socket->hasPendingDatagrams();
         ++handled) {
        // The datagram with the address it was sent to (a broadcast, or this computer's own).
        const QNetworkDatagram datagram = socket->receiveDatagram(qint64(buffer.size()));
        if (!datagram.isValid())
            break; // try again at the next notification
        QHostAddress sender = datagram.senderAddress();
        const quint16 senderPort = quint16(datagram.senderPort());
        const qint64 read = qMin<qint64>(datagram.data().size(), qint64(buffer.size()));
        if (read == 0)
            continue;
        std::memcpy(buffer.data(), datagram.data().constData(), size_t(read));
        const QHostAddress destination = datagram.destinationAddress().isNull()
                                             ? socket->localAddress()
                                             : datagram.destinationAddress();
        const quint16 destinationPort = datagram.destinationPort() > 0
                                            ? quint16(datagram.destinationPort())
                                            : socket->localPort();

        if (noteArtDmx(QByteArrayView(buffer.data(), read), sender, senderPort, destination,
                       destinationPort))
            continue;
        std::optional<Core::artnet_reply_s> reply =
            ilo::parseArtPollReply(QByteArrayView(buffer.data(), read));
        if (!reply) {
            if (read >= ilo::artnet::kIdSize + 2
                && std::memcmp(buffer.data(), ilo::artnet::kPacketId.data(),
                               ilo::artnet::kIdSize) == 0
                && qFromLittleEndian<quint16>(buffer.data() + ilo::artnet::kIdSize)
                       == ilo::artnet::OpPollReply)
                qCDebug(lcArtNet) << "Short ArtPollReply dropped:" << read << "bytes from"
                                  << sender.toString();
            continue;
        }
        // A node is a host of the adapter's networks: a reply whose source is a network's own
        // address or its broadcast address was written by someone who is not there.
        sender = ipv4Of(sender);
        if (sender.isNull() || !m_core.isNodeAddress(sender))
            continue;

        const QHostAddress reported(reply->ipAddress());
        if (reply->ipAddress() == 0 || !m_core.isNodeAddress(reported))
            reply->setIpAddress(sender.toIPv4Address());

        if (m_core.packetJournal) {
            // The datagram as it came, with the address the reply was given here; the reply's
            // own bytes are of a fixed size, a datagram may be longer.
            std::memcpy(buffer.data(), reply->bytes.data(),
                        size_t(qMin<qint64>(read, qint64(reply->bytes.size()))));
            m_core.packetJournal->logReceive(sender, senderPort, buffer.data(), int(read),
                                             ipv4Of(destination), destinationPort);
        }
        // Only the sender proved to be there; the address a reply names is a claim anyone can
        // make, also for a node that went away or for this computer.
        m_core.updateDeviceLiveliness(sender.toString(), m_nowMs());
        processArtNetReply(*reply, sender.toIPv4Address());
    }
    // What came while the buffer was full never becomes a row: the log counts it as lost.
    if (m_core.packetJournal)
        m_core.packetJournal->noteReceiveDrops(socket->socketDescriptor());
}

bool ArtNetController::noteArtDmx(QByteArrayView datagram, const QHostAddress &sender,
                                  quint16 senderPort, const QHostAddress &destination,
                                  quint16 destinationPort)
{
    constexpr int kArtDmxHeader = 18;
    if (datagram.size() < kArtDmxHeader
        || std::memcmp(datagram.data(), ilo::artnet::kPacketId.data(), ilo::artnet::kIdSize) != 0
        || qFromLittleEndian<quint16>(datagram.data() + ilo::artnet::kIdSize)
               != ilo::artnet::OpDmx)
        return false;
    const QHostAddress from = ipv4Of(sender);
    bool ipv4 = false;
    const quint32 address = from.toIPv4Address(&ipv4);
    // This program's own broadcasts come back to its socket.
    if (!ipv4 || m_localAddresses.contains(address) || from.isLoopback())
        return true;
    const auto *bytes = reinterpret_cast<const quint8 *>(datagram.data());
    const quint16 portAddress = quint16(bytes[14] | ((bytes[15] & 0x7F) << 8));
    m_core.networkWatch.heardArtDmx(address, portAddress, ilo::DestinationGate::nowMs());
    if (m_core.packetJournal)
        m_core.packetJournal->logReceive(from, senderPort, datagram.data(), int(datagram.size()),
                                         ipv4Of(destination), destinationPort);
    return true;
}

void ArtNetController::processArtNetReply(const Core::artnet_reply_s &reply, quint32 sender)
{
    using Change = ilo::NodeTable::Change;
    if (m_whereabouts.heard(reply, sender, m_nowMs()))
        m_core.networkWatch.setMovedNodes(m_whereabouts.moves());
    // A node of the show that merges the data of more than one controller on a port: another
    // controller sends to that universe.
    for (int port = 0; port < reply.numPorts(); ++port) {
        if (reply.portCanOutput(port) && reply.portMergesData(port))
            m_core.networkWatch.heardMerging(
                sender,
                quint16(((reply.netSwitch() & 0x7F) << 8) | ((reply.subSwitch() & 0x0F) << 4)
                        | (reply.swOut(port) & 0x0F)),
                ilo::DestinationGate::nowMs());
    }
    const Change change = m_core.artPollReplies.accept(reply, sender, m_nowMs());
    if (change == Change::Refused) {
        if (!std::exchange(m_tableFullTold, true))
            qCDebug(lcArtNet).noquote() << "Node table full (" << ilo::NodeTable::kMaxEntries
                                        << "entries): new nodes are dropped, the first from"
                                        << QHostAddress(sender).toString();
        return;
    }
    if (change == Change::Refreshed)
        return;
    if (change == Change::Added)
        m_tableFullTold = false;
    nodeListChanged(false);
}

void ArtNetController::rescanDevices(bool onlyWhenVisible)
{
    if (!m_deviceScanTarget)
        return;
    if (onlyWhenVisible && !m_deviceScanTarget->isDeviceListVisible())
        return;
    m_deviceScanTarget->scanDevicesFromArtPollReply();
}

#include "moc_artnetcontroller.cpp"
