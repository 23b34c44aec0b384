// The rule every sender on the Art-Net socket goes through: a destination whose address does not
// resolve, or whose sends fail for a reason of its own, is backed off on its own, and the others
// go on. The next hops are scripted here (the system's own are tried against a real kernel in
// tests/engine/test_unansweringdestinations.cpp); the clock is the tests' own.

#include "core/net/destinationgate.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <cerrno>
#include <memory>

using ilo::DestinationGate;
using ilo::platform::NextHop;

namespace {

constexpr qintptr kSocket = 7;

// Next hops as a test says: every address needs resolving unless told otherwise, and is resolved
// once it is in `resolved`.
class ScriptedHops : public ilo::platform::NextHopSource
{
public:
    QHash<quint32, NextHop::Kind> kinds;
    QSet<quint32> resolved;
    int unsent = 0;
    int room = 212992;
    QHash<quint32, int> routeLookups;

    NextHop route(quint32 address) override
    {
        ++routeLookups[address];
        NextHop hop;
        hop.kind = kinds.value(address, NextHop::NeedsResolution);
        hop.hop = address;
        hop.device = "veth0";
        return hop;
    }
    bool isResolved(const NextHop &hop) override { return resolved.contains(hop.hop); }
    int unsentBytes(qintptr) override { return unsent; }
    int sendBufferBytes(qintptr) override { return room; }
};

quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

QHostAddress at(quint32 address)
{
    return QHostAddress(address);
}

} // namespace

class TestDestinationGate : public QObject
{
    Q_OBJECT

    std::unique_ptr<DestinationGate> gate;
    ScriptedHops *hops = nullptr; // owned by the gate

    // The moments (ms) a datagram offered every `everyMs` from `fromMs` up to `toMs` went out.
    QList<qint64> admittedTimes(const QHostAddress &target, qint64 fromMs, qint64 toMs,
                                qint64 everyMs = 33)
    {
        QList<qint64> times;
        for (qint64 t = fromMs; t < toMs; t += everyMs) {
            if (gate->admit(target, t, kSocket))
                times << t;
        }
        return times;
    }

private slots:
    void init()
    {
        auto scripted = std::make_unique<ScriptedHops>();
        hops = scripted.get();
        gate = std::make_unique<DestinationGate>(std::move(scripted));
    }

    // What needs no resolution, what is resolved, and what the gate never holds.
    void readyDestinationsAlwaysGo_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("resolved");
        QTest::newRow("resolved neighbour") << "10.88.0.2" << int(NextHop::NeedsResolution) << true;
        QTest::newRow("this computer, a broadcast, no ARP")
            << "10.88.0.255" << int(NextHop::NoResolution) << false;
        QTest::newRow("limited broadcast") << "255.255.255.255" << int(NextHop::NeedsResolution)
                                           << false;
        QTest::newRow("IPv6") << "fe80::1" << int(NextHop::NeedsResolution) << false;
    }
    void readyDestinationsAlwaysGo()
    {
        QFETCH(QString, target);
        QFETCH(int, kind);
        QFETCH(bool, resolved);
        const QHostAddress address(target);
        hops->kinds.insert(address.toIPv4Address(), NextHop::Kind(kind));
        if (resolved)
            hops->resolved.insert(address.toIPv4Address());
        for (int i = 0; i < 64; ++i)
            QVERIFY(gate->admit(address, 1000, kSocket)); // one frame of many universes
        QCOMPARE(admittedTimes(address, 1000, 11000).size(), 304);
        QVERIFY(!gate->isBackedOff(address));
    }

    // No host behind the address: one try per back-off (1, 2, 4, 8, 8 s), each with the
    // datagrams offered at its moment (at most 8); everything else is held.
    void anUnresolvedDestinationIsTriedOncePerBackOff()
    {
        const QHostAddress away = at(ip("10.88.0.3"));
        int first = 0;
        for (int i = 0; i < 12; ++i)
            first += gate->admit(away, 0, kSocket) ? 1 : 0;
        QCOMPARE(first, DestinationGate::kDatagramsPerTry);
        QVERIFY(gate->isBackedOff(away));
        QCOMPARE(admittedTimes(away, 33, 30000, 1),
                 (QList<qint64>{1000, 3000, 7000, 15000, 23000}));
        QVERIFY(gate->isBackedOff(away));
    }

    // The first try starts the resolution; once it has, every datagram goes at once and the
    // back-off starts again from its shortest. A neighbour that stops resolving is found within
    // a quarter of a second.
    void aDestinationThatResolvesIsSentInFull()
    {
        const quint32 node = ip("10.88.0.2");
        QVERIFY(gate->admit(at(node), 0, kSocket));
        hops->resolved.insert(node);
        QCOMPARE(admittedTimes(at(node), 33, 5000).size(), 151);
        QVERIFY(!gate->isBackedOff(at(node)));

        hops->resolved.remove(node);
        const QList<qint64> after = admittedTimes(at(node), 5000, 9000);
        // Sent until the next look (within 250 ms and a frame), which is a try at once; then
        // tried after 1 s and 2 s more (the first frames after each), not after 8 s.
        QList<qint64> late;
        for (qint64 t : after) {
            if (t >= 5000 + DestinationGate::kRecheckMs + 33)
                late << t;
        }
        QCOMPARE(late.size(), 2);
        QVERIFY2(late.at(0) < 5000 + DestinationGate::kRecheckMs + 33 + 1000,
                 qPrintable(QString::number(late.at(0))));
        QCOMPARE(late.at(1) - late.at(0), qint64(2013));
        QVERIFY(gate->isBackedOff(at(node)));
    }

    // What the system said to a send: a fault of the destination backs it off, a full socket
    // (everyone's trouble) does not.
    void failuresOfTheDestinationBackItOff_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("backedOff");
        QTest::newRow("no route to host") << EHOSTUNREACH << true;
        QTest::newRow("network unreachable") << ENETUNREACH << true;
        QTest::newRow("network down") << ENETDOWN << true;
        QTest::newRow("host down") << EHOSTDOWN << true;
        QTest::newRow("refused by a rule") << EPERM << true;
        QTest::newRow("broadcast not allowed") << EACCES << true;
        QTest::newRow("address not available") << EADDRNOTAVAIL << true;
        QTest::newRow("socket buffer full") << ENOBUFS << false;
        QTest::newRow("would block") << EAGAIN << false;
        QTest::newRow("too large") << EMSGSIZE << false;
    }
    void failuresOfTheDestinationBackItOff()
    {
        QFETCH(int, error);
        QFETCH(bool, backedOff);
        const quint32 node = ip("10.88.0.2");
        hops->resolved.insert(node);
        QVERIFY(gate->admit(at(node), 0, kSocket));
        gate->sent(at(node), error, 0);
        QCOMPARE(gate->isBackedOff(at(node)), backedOff);
        const QList<qint64> sent = admittedTimes(at(node), 33, 1500);
        if (!backedOff) {
            QCOMPARE(sent.size(), 45);
            return;
        }
        QCOMPARE(sent, (QList<qint64>{1023}));
        gate->sent(at(node), 0, 1023); // the try went: sent in full again
        QVERIFY(!gate->isBackedOff(at(node)));
        QCOMPARE(admittedTimes(at(node), 1056, 2000).size(), 29);
    }

    // A route the system does not have fails at once; it is tried again, looked up again each
    // time, and sent in full once the route is there.
    void aDestinationWithoutARouteIsBackedOff()
    {
        const quint32 node = ip("192.0.2.9");
        hops->kinds.insert(node, NextHop::NoRoute);
        QCOMPARE(admittedTimes(at(node), 0, 2500), (QList<qint64>{0, 1023}));
        QVERIFY(gate->isBackedOff(at(node)));
        hops->kinds.insert(node, NextHop::NoResolution);
        QCOMPARE(admittedTimes(at(node), 2500, 3023).size(), 0); // until the next try ...
        QCOMPARE(admittedTimes(at(node), 3023, 4000).size(), 30); // ... and then in full
    }

    // A thousand made-up addresses offered every frame: at most 20 tries a second over them
    // all (a full bucket to begin with), and a real node among them is never held.
    void triesAreBoundedOverAllDestinations()
    {
        const quint32 real = ip("10.88.0.2");
        hops->resolved.insert(real);
        int tries = 0;
        int realSent = 0;
        int offered = 0;
        for (qint64 t = 0; t < 3000; t += 33) {
            for (quint32 i = 0; i < 1000; ++i)
                tries += gate->admit(at(ip("10.89.0.0") + i), t, kSocket) ? 1 : 0;
            realSent += gate->admit(at(real), t, kSocket) ? 1 : 0;
            ++offered;
        }
        QVERIFY2(tries >= 60 && tries <= 20 + 3 * DestinationGate::kTriesPerSecond,
                 qPrintable(QString::number(tries)));
        QCOMPARE(realSent, offered);
        QCOMPARE(gate->destinationCount(), 1001);
    }

    // While the socket's queue holds a quarter of its buffer, nothing is tried; the ready
    // destinations go on.
    void triesWaitWhileTheSocketQueueIsFull()
    {
        const quint32 real = ip("10.88.0.2");
        const quint32 away = ip("10.88.0.3");
        hops->resolved.insert(real);
        hops->unsent = hops->room / 4;
        QCOMPARE(admittedTimes(at(away), 0, 2000).size(), 0);
        QCOMPARE(admittedTimes(at(real), 0, 2000).size(), 61);
        hops->unsent = hops->room / 4 - 1;
        QCOMPARE(admittedTimes(at(away), 2000, 2100), (QList<qint64>{2000}));
        // Without a descriptor's answer (unknown), tries go as the back-off says.
        hops->unsent = -1;
        QCOMPARE(admittedTimes(at(away), 2100, 3100), (QList<qint64>{3024}));
    }

    // Ten thousand destinations offered once each: the gate keeps at most 1024, forgetting the
    // one asked for least recently; the real node, asked for every frame, stays known (its route
    // is looked up once in 10 s, as for a node that was never forgotten).
    void theGateKeepsABoundedTable()
    {
        const quint32 real = ip("10.88.0.2");
        hops->resolved.insert(real);
        qint64 t = 0;
        for (quint32 i = 0; i < 10000; ++i) {
            gate->admit(at(ip("10.90.0.0") + i), t, kSocket);
            if (i % 33 == 0) {
                QVERIFY(gate->admit(at(real), t, kSocket));
                ++t;
            }
        }
        QVERIFY(gate->destinationCount() <= DestinationGate::kMaxDestinations);
        QCOMPARE(hops->routeLookups.value(real), 1);
        // One not asked for in a minute is forgotten first.
        QVERIFY(gate->admit(at(real), t + DestinationGate::kForgetAfterMs, kSocket));
        gate->admit(at(ip("10.91.0.1")), t + DestinationGate::kForgetAfterMs, kSocket);
        QCOMPARE(gate->destinationCount(), 2);
    }

    // A destination never offered is not backed off, and telling the gate of a send to it
    // keeps nothing.
    void aDestinationNeverOfferedIsNotKept()
    {
        gate->sent(at(ip("10.88.0.7")), EHOSTUNREACH, 0);
        QVERIFY(!gate->isBackedOff(at(ip("10.88.0.7"))));
        QCOMPARE(gate->destinationCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDestinationGate)
#include "test_destinationgate.moc"
