#include "osc.h"

#include "oscdecoder.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QUdpSocket>

Q_LOGGING_CATEGORY(lcOsc, "ilo.osc", QtWarningMsg)

OSC::OSC(QObject *parent) : QObject(parent), udpSocket(new QUdpSocket(this))
{
    connect(udpSocket, &QUdpSocket::readyRead, this, &OSC::onReadyRead);
}

void OSC::startListening(quint16 listenPort)
{
    listenOn(listenPort, QHostAddress(QHostAddress::Any));
}

void OSC::listenOn(quint16 listenPort, const QHostAddress &address)
{
    stopListening();
    port = listenPort;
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
    udpSocket->close();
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

void OSC::onReadyRead()
{
    // Every pending datagram is read now: one that cannot be used is dropped and the next one is
    // read, so nothing waits for a notification that may never come.
    while (udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = udpSocket->receiveDatagram();
        processDatagram(datagram.data());
    }
}

void OSC::processDatagram(const QByteArray &payload)
{
    const ilo::osc::DecodedDatagram decoded = ilo::osc::decodeDatagram(payload);
    // Texts from the network are shortened before they reach the log.
    qCDebug(lcOsc).noquote() << "Address:" << decoded.address.left(256)
                             << "Tags:" << decoded.typeTags.left(64);
    if (!decoded.problem.isEmpty())
        qCDebug(lcOsc).noquote() << decoded.problem;
    for (const ilo::osc::OscCommand &command : decoded.commands) {
        switch (command.kind) {
        case ilo::osc::OscCommand::AnimParam:
            emit animParamChanged(command.gID, command.sID, command.side, command.animID,
                                  command.key, command.value);
            break;
        case ilo::osc::OscCommand::PresetSelect:
            qCDebug(lcOsc).noquote() << "OSC Preset Select -> Name:" << command.text.left(256);
            emit presetSelectByName(command.gID, command.sID, command.side, command.text);
            break;
        case ilo::osc::OscCommand::ArtNet:
            emit artNetUIUpdate(command.key, command.value, command.text);
            break;
        }
    }
}

#include "moc_osc.cpp"
