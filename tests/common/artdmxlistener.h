#pragma once

// A controller on the wire as a test sees it: a UDP socket on port 6454 that counts and looks for
// the ArtDmx the program sends it, and the whole ArtDmx records of a live recording's file.

#include "artdmxframe.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <QtEndian>

#include <functional>

namespace testutil {

class ArtDmxListener
{
public:
    // Bound to address:6454 beside the program's own socket.
    explicit ArtDmxListener(const QHostAddress &address)
    {
        bound = socket.bind(address, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    // A socket bound already (a node in a namespace of its own); -1 leaves it unbound.
    explicit ArtDmxListener(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }

    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    // The ArtDmx datagrams that arrive within ms.
    int countFor(int ms)
    {
        int count = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            while (socket.hasPendingDatagrams()) {
                if (parseArtDmx(socket.receiveDatagram().data()))
                    ++count;
            }
            QTest::qWait(10);
        }
        return count;
    }
    // Whether an ArtDmx that `wanted` accepts arrives within ms.
    bool hears(const std::function<bool(const ArtDmx &)> &wanted, int ms = kWireWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = parseArtDmx(socket.receiveDatagram().data());
                if (dmx && wanted(*dmx))
                    return true;
            }
            QTest::qWait(10);
        }
        return false;
    }

    QUdpSocket socket;
    bool bound = false;
};

// The ArtDmx records (18-byte header, data, 2-byte time value) of a whole-output record file;
// -1 when the bytes do not end with a whole record.
inline qint64 wholeArtDmxRecords(const QByteArray &bytes)
{
    constexpr qsizetype kHeader = 18;
    qint64 records = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeader)
            return -1;
        at += kHeader + qFromBigEndian<quint16>(bytes.constData() + at + kHeader - 2) + 2;
        ++records;
    }
    return at == bytes.size() ? records : -1;
}

} // namespace testutil
