#pragma once

// Fake Art-Net nodes and helpers for the discovery tests: nodes are UDP sockets bound to their
// own address on port 6454 (the more specific binding gets the unicasts meant for that address
// while the program holds 0.0.0.0:6454).

#include "artnet/devicescantarget.h"
#include "core/core.h"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

#include <memory>

namespace discoverykit {

// The program's address on the fake adapter subnet and on loopback.
inline const QHostAddress kProgram(QStringLiteral("10.99.0.1"));
inline const QHostAddress kProgramLoopback(QStringLiteral("127.0.0.1"));

struct ReplyFields {
    QString reportedIp = QStringLiteral("0.0.0.0");
    quint8 net = 0;
    quint8 sub = 0;
    quint8 swOut0 = 0;
    QByteArray shortName = "Node";
    int size = Core::artnet_reply_s::kSize;
};

// An ArtPollReply datagram of fields.size bytes; bytes past 239 count up from 1.
inline QByteArray replyDatagram(const ReplyFields &f)
{
    QByteArray bytes(qMax(f.size, Core::artnet_reply_s::kSize), '\0');
    bytes.replace(0, 8, QByteArray("Art-Net\0", 8));
    bytes[8] = char(0x00); // OpPollReply, little-endian
    bytes[9] = char(0x21);
    const quint32 ip = QHostAddress(f.reportedIp).toIPv4Address();
    qToBigEndian(ip, bytes.data() + 10);
    bytes[14] = char(0x36); // port 6454, low byte first
    bytes[15] = char(0x19);
    bytes[18] = char(f.net);
    bytes[19] = char(f.sub);
    bytes.replace(26, qMin<qsizetype>(f.shortName.size(), 17), f.shortName.left(17));
    bytes[173] = 1;
    bytes[174] = char(0x80);
    bytes[190] = char(f.swOut0);
    for (int i = Core::artnet_reply_s::kSize; i < bytes.size(); ++i)
        bytes[i] = char(i - Core::artnet_reply_s::kSize + 1);
    bytes.truncate(f.size);
    return bytes;
}

class FakeNode
{
public:
    explicit FakeNode(const QString &address)
        : m_address(address)
    {
        m_ok = m_socket.bind(m_address, ilo::artnet::kUdpPort,
                             QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    }
    bool isBound() const { return m_ok; }
    QHostAddress address() const { return m_address; }

    // Sends to the program's Art-Net port at to.
    void send(const QByteArray &datagram, const QHostAddress &to = kProgram)
    {
        m_socket.writeDatagram(datagram, to, ilo::artnet::kUdpPort);
    }
    void reply(ReplyFields fields, const QHostAddress &to = kProgram)
    {
        send(replyDatagram(fields), to);
    }
    // Every datagram queued for the node so far.
    QList<QByteArray> received()
    {
        QList<QByteArray> got;
        while (m_socket.hasPendingDatagrams())
            got.append(m_socket.receiveDatagram().data());
        return got;
    }

private:
    QHostAddress m_address;
    QUdpSocket m_socket;
    bool m_ok = false;
};

struct FakeScanTarget : ilo::DeviceScanTarget {
    int scans = 0;
    bool visible = false;
    void scanDevicesFromArtPollReply() override { ++scans; }
    bool isDeviceListVisible() const override { return visible; }
};

} // namespace discoverykit
