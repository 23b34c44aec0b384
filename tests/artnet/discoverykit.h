#pragma once

// Fake Art-Net nodes and helpers for the discovery tests: nodes are UDP sockets bound to their
// own address on port 6454 (the more specific binding gets the unicasts meant for that address
// while the program holds 0.0.0.0:6454).

#include "artnet/devicescantarget.h"
#include "artpollreplydatagram.h"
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

using testutil::ReplyFields;
using testutil::replyDatagram;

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
