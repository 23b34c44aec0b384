/*
 * Receives OSC messages over UDP and turns them into Qt signals in paced batches. A datagram
 * passes the sender check, is decoded, and its commands go into the inbox; a single-shot timer
 * then hands the inbox to emitCommands, which brackets the batch with a begin and an end signal.
 * processDatagram takes a shorter path: it decodes and emits at once, with no sender check, inbox
 * or timer. Inbox, timer and counters outlive the socket, which is replaced at every stop, so
 * commands already waiting are still applied after listening ends.
 */
#include "osc.h"

#include "socketdrops.h"

#include "oscdecoder.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

Q_LOGGING_CATEGORY(lcOsc, "ilo.osc", QtWarningMsg)

namespace {

constexpr int kDefaultFramePeriodMs = 30;

// An IPv4-mapped IPv6 sender (a dual-stack socket's view of an IPv4 one) as plain IPv4.
QHostAddress plainSender(const QHostAddress &sender)
{
    bool mapped = false;
    const quint32 ipv4 = sender.toIPv4Address(&mapped);
    // The flag is also true for a plain IPv4 address, which is then rebuilt unchanged; other IPv6
    // senders are returned as they came.
    return mapped ? QHostAddress(ipv4) : sender;
}

} // namespace

OSC::OSC(QObject *parent)
    : QObject(parent)
    , udpSocket(new QUdpSocket(this))
    , m_applyTimer(new QTimer(this))
    , m_periodMs([] { return kDefaultFramePeriodMs; })
{
    // stopListening repeats this connection for each replacement socket. The timer is connected
    // only here because it lives as long as the object.
    connect(udpSocket, &QUdpSocket::readyRead, this, &OSC::onReadyRead);
    m_applyTimer->setSingleShot(true);
    m_applyTimer->setTimerType(Qt::PreciseTimer);
    connect(m_applyTimer, &QTimer::timeout, this, &OSC::applyWaiting);
}

void OSC::setAdmittedNetworks(const QList<QPair<QHostAddress, int>> &networks)
{
    m_admitted = networks;
}

bool OSC::admits(const QHostAddress &sender) const
{
    if (m_admitted.isEmpty())
        return true;
    // Without the conversion, an IPv4 sender seen through a dual-stack socket would carry the IPv6
    // protocol and fail the comparison with an IPv4 network.
    const QHostAddress plain = plainSender(sender);
    return std::any_of(m_admitted.cbegin(), m_admitted.cend(),
                       [&plain](const QPair<QHostAddress, int> &network) {
                           return plain.protocol() == network.first.protocol()
                                  && plain.isInSubnet(network.first, network.second);
                       });
}

void OSC::setFramePeriod(std::function<int()> periodMs)
{
    // An empty function falls back to the default, so scheduleApply can call m_periodMs without
    // testing it.
    m_periodMs = periodMs ? std::move(periodMs) : [] { return kDefaultFramePeriodMs; };
}

void OSC::startListening(quint16 listenPort)
{
    listenOn(listenPort, QHostAddress(QHostAddress::Any));
}

void OSC::listenOn(quint16 listenPort, const QHostAddress &address)
{
    stopListening();
    port = listenPort;
    // The old socket is already closed here, so a null address ends with nothing bound and no
    // error text, though the new port number is stored.
    if (address.isNull())
        return;
    isListening = udpSocket->bind(address, port, QAbstractSocket::ShareAddress);
    if (!isListening) {
        lastBindError = udpSocket->errorString();
        qCWarning(lcOsc) << "OSC: the listening port could not be bound:" << address.toString()
                         << port << lastBindError;
    }
}

void OSC::stopListening()
{
    // A socket whose bind failed does not bind again; every bind starts from a socket of its own.
    m_systemDroppedClosed += ilo::osc::udpReceiveDrops(udpSocket->socketDescriptor());
    // The drop count has to be read before this: a closed socket has no descriptor to look it up
    // by.
    udpSocket->close();
    // Deletion waits for the event loop, so a stop reached from one of the old socket's own
    // signals does not destroy it while it is still emitting.
    udpSocket->deleteLater();
    udpSocket = new QUdpSocket(this);
    connect(udpSocket, &QUdpSocket::readyRead, this, &OSC::onReadyRead);
    isListening = false;
    lastBindError.clear();
}

QHostAddress OSC::boundAddress() const
{
    return isListening ? udpSocket->localAddress() : QHostAddress();
}

quint64 OSC::systemDroppedCount() const
{
    return m_systemDroppedClosed + ilo::osc::udpReceiveDrops(udpSocket->socketDescriptor());
}

void OSC::onReadyRead()
{
    // A batch at a time: the socket notifies again at the next pass of the event loop while
    // datagrams are pending, so a flood never holds the GUI thread. One that cannot be used is
    // dropped and the next one is read.
    QUdpSocket *socket = udpSocket;
    for (int handled = 0; handled < kMaxDatagramsPerRead && socket->hasPendingDatagrams();
         ++handled) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            break;
        receiveDatagram(datagram.data(), datagram.senderAddress());
    }
}

void OSC::receiveDatagram(const QByteArray &payload, const QHostAddress &sender)
{
    if (!admits(sender)) {
        ++m_refusedSenders;
        return;
    }
    const ilo::osc::DecodedDatagram decoded = ilo::osc::decodeDatagram(payload);
    if (!decoded.problem.isEmpty())
        qCDebug(lcOsc).noquote() << decoded.problem;
    for (const ilo::osc::OscCommand &command : decoded.commands)
        m_inbox.offer(command);
    scheduleApply();
}

void OSC::scheduleApply()
{
    // With the timer already running, new commands just join its batch. Restarting it for each
    // datagram would let a steady stream postpone the application again and again.
    if (m_inbox.isEmpty() || m_applyTimer->isActive())
        return;
    // At most once per frame period: what comes meanwhile waits for the next application.
    const int period = std::max(1, m_periodMs());
    const qint64 since = m_sinceApply.isValid() ? m_sinceApply.elapsed() : period;
    // With a period of 30 ms and 12 ms gone since the last application, the timer runs 18 ms;
    // after 500 ms the difference is negative and clamps to 0. The first application ever counts a
    // full period as gone, so it also starts with 0.
    m_applyTimer->start(int(std::clamp<qint64>(period - since, 0, period)));
}

void OSC::applyWaiting()
{
    m_applyTimer->stop();
    // Restarted before the handlers run, so their time counts toward the next period.
    m_sinceApply.start();
    emitCommands(m_inbox.take());
    logDrops();
}

void OSC::logDrops()
{
    const quint64 dropped = m_inbox.counts().dropped();
    // A skipped note leaves the logged totals alone, so its drops show up in the next one. With 40
    // logged and 100 now, the note reports 60 new and 100 in all. System drops are printed but do
    // not trigger a note by themselves.
    if ((dropped == m_droppedLogged && m_refusedSenders == m_refusedLogged)
        || (m_sinceDropLog.isValid() && m_sinceDropLog.elapsed() < kDropLogGapMs))
        return;
    qCWarning(lcOsc).noquote()
        << QStringLiteral("OSC: %1 messages came faster than they can be applied and were "
                          "dropped (the newest value of each key is applied once a frame, at most "
                          "%2 keys), and %3 came from senders off the adapter's network, since "
                          "the last note; %4 and %5 in all; the system dropped %6 before they "
                          "were read (the socket's receive buffer full).")
               .arg(dropped - m_droppedLogged)
               .arg(ilo::osc::OscInbox::kMaxKeys)
               .arg(m_refusedSenders - m_refusedLogged)
               .arg(dropped)
               .arg(m_refusedSenders)
               .arg(systemDroppedCount());
    m_droppedLogged = dropped;
    m_refusedLogged = m_refusedSenders;
    m_sinceDropLog.start();
}

void OSC::processDatagram(const QByteArray &payload)
{
    const ilo::osc::DecodedDatagram decoded = ilo::osc::decodeDatagram(payload);
    // Texts from the network are shortened before they reach the log.
    qCDebug(lcOsc).noquote() << "Address:" << decoded.address.left(256)
                             << "Tags:" << decoded.typeTags.left(64);
    if (!decoded.problem.isEmpty())
        qCDebug(lcOsc).noquote() << decoded.problem;
    emitCommands(decoded.commands);
}

void OSC::emitCommands(const QList<ilo::osc::OscCommand> &commands)
{
    // An empty batch sends neither signal; any other sends both, so handlers can rely on the pair.
    if (commands.isEmpty())
        return;
    emit commandsBegin();
    for (const ilo::osc::OscCommand &command : commands) {
        switch (command.kind) {
        case ilo::osc::OscCommand::AnimParam:
            emit animParamChanged(command.gID, command.sID, command.side, command.animID,
                                  command.key, command.value);
            break;
        case ilo::osc::OscCommand::PresetSelect:
            // Only the log text is cut; the signal carries the whole name.
            qCDebug(lcOsc).noquote() << "OSC Preset Select -> Name:" << command.text.left(256);
            emit presetSelectByName(command.gID, command.sID, command.side, command.text);
            break;
        case ilo::osc::OscCommand::ArtNet:
            emit artNetUIUpdate(command.key, command.value, command.text);
            break;
        }
    }
    emit commandsEnd();
}

#include "moc_osc.cpp"
