#pragma once

// The receiving end of an Art-Net node set up by nodenamespace::start(): a UDP socket on a host of
// its own that keeps the newest ArtDmx data of each universe it hears.

#include "artdmxframe.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

class WireNode
{
public:
    // Takes over the bound socket `descriptor` (-1 when the namespaces could not be made).
    explicit WireNode(int descriptor)
    {
        bound = descriptor >= 0 && socket.setSocketDescriptor(descriptor, QUdpSocket::BoundState);
    }
    // Forgets everything heard so far.
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
        last.clear();
    }
    // Listens for ms and keeps the last data heard per universe.
    void listen(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            while (socket.hasPendingDatagrams()) {
                if (const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data()))
                    last.insert(dmx->universe, dmx->data);
            }
            QTest::qWait(10);
        }
    }
    // Waits up to 15 s until every universe in `universes` was heard.
    bool hears(const QList<int> &universes)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000) {
            listen(100);
            bool all = true;
            for (int universe : universes)
                all = all && last.contains(universe);
            if (all)
                return true;
        }
        return false;
    }

    QUdpSocket socket;
    bool bound = false;
    QHash<int, QByteArray> last;
};
