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
#include <optional>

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
        return next(wanted, ms).has_value();
    }
    // The first ArtDmx within ms that `wanted` accepts (each one heard is kept in `last`).
    std::optional<ArtDmx> next(const std::function<bool(const ArtDmx &)> &wanted,
                               int ms = kWireWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = parseArtDmx(socket.receiveDatagram().data());
                if (!dmx)
                    continue;
                last = dmx->data;
                if (wanted(*dmx))
                    return dmx;
            }
            QTest::qWait(10);
        }
        return std::nullopt;
    }
    // The data of the first ArtDmx within ms whose data `wanted` accepts.
    std::optional<QByteArray> nextData(const std::function<bool(const QByteArray &)> &wanted,
                                       int ms = kWireWaitMs)
    {
        const auto dmx = next([&wanted](const ArtDmx &heard) { return wanted(heard.data); }, ms);
        return dmx ? std::optional<QByteArray>(dmx->data) : std::nullopt;
    }
    // No ArtDmx at all for ms.
    bool silentFor(int ms)
    {
        return !next([](const ArtDmx &) { return true; }, ms);
    }
    // Hands the data of every ArtDmx waiting now to `take`, oldest first.
    void takeAll(const std::function<void(const QByteArray &)> &take)
    {
        while (socket.hasPendingDatagrams()) {
            if (const auto dmx = parseArtDmx(socket.receiveDatagram().data()))
                take(dmx->data);
        }
    }
    // What the controller shows once it has settled on what `agrees` accepts, the first `bytes`
    // of each ArtDmx heard after this call: an accepted reading, then for holdMs nothing but
    // accepted readings (with sameOnly, nothing but that very reading again). When that does
    // not come within withinMs, the newest reading heard (empty when nothing came), which the
    // caller's check then shows.
    QByteArray settledOn(int bytes, const std::function<bool(const QByteArray &)> &agrees,
                         int holdMs, int withinMs, bool sameOnly)
    {
        drain(); // what was sent before the change is not what the controller shows after it
        QByteArray newest;
        QByteArray held; // an accepted reading, watched while it holds
        QElapsedTimer still;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < withinMs) {
            while (socket.hasPendingDatagrams()) {
                const auto dmx = parseArtDmx(socket.receiveDatagram().data());
                if (!dmx)
                    continue;
                newest = dmx->data.left(bytes);
                if (!held.isEmpty() && (sameOnly ? newest == held : agrees(newest)))
                    continue; // the hold goes on
                held = agrees(newest) ? newest : QByteArray();
                still.start();
            }
            if (!held.isEmpty() && still.elapsed() >= holdMs)
                return sameOnly ? held : newest;
            QTest::qWait(10);
        }
        return newest;
    }

    // The data of the last ArtDmx that next() heard.
    QByteArray last;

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
