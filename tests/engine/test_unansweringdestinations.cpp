// Sending to one node never delays another. A healthy node on a host of its own (a network
// namespace joined by a veth pair, tests/e2e/nodenamespace.h) and, in the same patch, addresses
// that do not answer: on its subnet with no host behind them (their resolution never ends), or
// without a route at all. The output runs at its frame rate on a real Art-Net socket bound as the
// program binds it; the node counts what it gets, second by second, from the first pass. It must
// get every frame: what waits for an address that does not answer is charged to the same socket,
// and without a gate it fills the socket's buffer until every send fails.

#include "engine/render/artdmxoutput.h"

#include "core/core.h"
#include "core/net/destinationgate.h"
#include "journalrecorder.h"
#include "packetlog/packetjournal.h"
#include "platform/nexthop.h"
#include "privatenetwork.h"
#include "testutil.h"

#include "../common/artdmxframe.h"
#include "../e2e/nodenamespace.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QNetworkDatagram>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include <memory>

namespace {

int g_nodeSocket = -1;
bool g_wideSubnet = false; // 10.77.0.1/16 on the test's end of the veth pair as well

constexpr const char *kNode = "10.88.0.2";
constexpr int kFps = 33;

quint32 ip(const QString &text)
{
    return QHostAddress(text).toIPv4Address();
}

ilo::GlobalUniverseData universe(quint32 target, int number, int channels = 120)
{
    ilo::GlobalUniverseData u;
    u.data = QByteArray(4096, '\0');
    for (int i = 0; i < channels; ++i)
        u.data[i] = char(i + number);
    u.maxChannel = quint16(channels);
    u.target = QHostAddress(target);
    u.net = quint8(number >> 8);
    u.subnet = quint8((number >> 4) & 0x0F);
    u.universe = quint8(number & 0x0F);
    return u;
}

unsigned long long keyOf(const ilo::GlobalUniverseData &u)
{
    return (quint64(u.target.toIPv4Address()) << 32) | (quint64(u.net) << 16)
           | (quint64(u.subnet) << 8) | u.universe;
}

void add(ilo::UniverseMap &map, const ilo::GlobalUniverseData &u)
{
    map.insert(keyOf(u), u);
}

} // namespace

class TestUnansweringDestinations : public QObject
{
    Q_OBJECT

    std::unique_ptr<QUdpSocket> m_node;
    std::unique_ptr<Core> m_core;
    std::unique_ptr<QUdpSocket> m_socket;
    PacketLog::PacketJournal m_journal;

    // Frames per second the node heard of each healthy universe while `passes` passes ran at
    // the frame rate; `sent` gets the passes of each second.
    QList<QHash<int, int>> runAndCount(ilo::ArtDmxOutput &output, const ilo::UniverseMap &map,
                                       int passes, QList<int> *sent)
    {
        QList<QHash<int, int>> heard;
        QElapsedTimer clock;
        clock.start();
        const qint64 periodNs = 1'000'000'000 / kFps;
        for (int pass = 0; pass < passes; ++pass) {
            const int second = pass / kFps;
            while (heard.size() <= second) {
                heard.append(QHash<int, int>());
                sent->append(0);
            }
            output.flush(map);
            ++(*sent)[second];
            drainInto(heard[second]);
            const qint64 wait = (pass + 1) * periodNs - clock.nsecsElapsed();
            if (wait > 0)
                QThread::usleep(quint64(wait / 1000));
        }
        // The last datagrams are on their way over the veth pair for a moment.
        QTest::qWait(50);
        drainInto(heard.last());
        return heard;
    }

    void drainInto(QHash<int, int> &counts)
    {
        while (m_node->hasPendingDatagrams()) {
            if (const auto dmx = testutil::parseArtDmx(m_node->receiveDatagram().data()))
                ++counts[dmx->universe];
        }
    }

    static QString describe(const QList<QHash<int, int>> &heard, const QList<int> &sent)
    {
        QStringList seconds;
        for (int i = 0; i < heard.size(); ++i)
            seconds << QStringLiteral("%1 passes: universe 0 %2, universe 1 %3")
                           .arg(sent.at(i))
                           .arg(heard.at(i).value(0))
                           .arg(heard.at(i).value(1));
        return seconds.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase()
    {
        if (g_nodeSocket < 0)
            QSKIP("needs network namespaces of its own");
        m_node = std::make_unique<QUdpSocket>();
        QVERIFY(m_node->setSocketDescriptor(g_nodeSocket, QUdpSocket::BoundState));
        // A second pair of hands would take a while to read: room for a few seconds of frames.
        m_node->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8 << 20);
        QVERIFY(g_wideSubnet);
    }

    void init()
    {
        m_core = std::make_unique<Core>();
        m_socket = std::make_unique<QUdpSocket>();
        // As the program binds it: every address, the Art-Net port.
        QVERIFY(m_socket->bind(QHostAddress(QHostAddress::AnyIPv4), 6454,
                               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
        m_core->artnetSocket = m_socket.get();
        m_core->packetJournal = &m_journal;
        m_core->artnetEnabled = true;
        m_core->updateDeviceLiveliness(QString::fromLatin1(kNode));
        m_node->readAll();
        while (m_node->hasPendingDatagrams())
            m_node->receiveDatagram();
    }

    void cleanup()
    {
        m_core->artnetSocket = nullptr;
        m_socket.reset();
        m_core.reset();
    }

    // The healthy node's two universes beside addresses that do not answer: every pass reaches
    // it, from the first on (its own address is resolved at the first datagram). A node of four
    // ports of 20 pixels fills the socket within three seconds without the gate (small datagrams
    // are the most a queue for resolution holds); the rows go up to a thousand addresses.
    void theHealthyNodeGetsEveryFrame_data()
    {
        QTest::addColumn<QStringList>("silent");      // addresses that do not answer
        QTest::addColumn<int>("universesEach");      // universes patched to each of them
        QTest::addColumn<int>("seconds");
        QTest::newRow("a four-port node with no host behind it")
            << QStringList{QStringLiteral("10.88.0.3")} << 4 << 3;
        QTest::newRow("a node on a network without a route")
            << QStringList{QStringLiteral("192.0.2.9")} << 4 << 1;
        QStringList thousand;
        for (int i = 0; i < 1000; ++i)
            thousand << QHostAddress(ip(QStringLiteral("10.77.1.0")) + quint32(i)).toString();
        QTest::newRow("a thousand made-up addresses on the subnet") << thousand << 1 << 2;
    }
    void theHealthyNodeGetsEveryFrame()
    {
        QFETCH(QStringList, silent);
        QFETCH(int, universesEach);
        QFETCH(int, seconds);
        ilo::UniverseMap map;
        add(map, universe(ip(QString::fromLatin1(kNode)), 0));
        add(map, universe(ip(QString::fromLatin1(kNode)), 1));
        int number = 2;
        for (const QString &address : silent) {
            for (int i = 0; i < universesEach; ++i)
                add(map, universe(ip(address), number++ % 0x7FFF, 60));
        }
        JournalRecorder recorded(&m_journal);
        ilo::ArtDmxOutput output(m_core.get());
        QList<int> sent;
        const QList<QHash<int, int>> heard = runAndCount(output, map, seconds * kFps, &sent);
        const QString story = describe(heard, sent);
        for (int second = 0; second < heard.size(); ++second) {
            QVERIFY2(heard.at(second).value(0) == sent.at(second), qPrintable(story));
            QVERIFY2(heard.at(second).value(1) == sent.at(second), qPrintable(story));
        }

        // In the journal: every datagram to the node went out whole, and what went to the
        // others was mostly held back as unreachable, not failed frame after frame.
        int held = 0;
        int tried = 0;
        for (const PacketLog::PacketRecord &record : recorded.records()) {
            if (record.artnetOpcode != PacketLog::kOpArtDmx)
                continue;
            if (record.dstIp == ip(QString::fromLatin1(kNode))) {
                QCOMPARE(int(record.outcome), int(PacketLog::Outcome::Ok));
                continue;
            }
            if (record.outcome == PacketLog::Outcome::NotSent) {
                QCOMPARE(int(record.skipReason), int(PacketLog::SkipReason::Unreachable));
                ++held;
            } else {
                ++tried;
            }
        }
        // (A journal that cannot keep up drops records, never adds any.)
        const int offered = seconds * kFps * int(silent.size()) * universesEach;
        QVERIFY(held + tried <= offered);
        QVERIFY2(tried >= 1 && tried <= offered / 10,
                 qPrintable(QStringLiteral("%1 of %2 tried, %3 held")
                                .arg(tried)
                                .arg(offered)
                                .arg(held)));
        QVERIFY(held >= 1);
    }

    // What the output tells of the nodes it does not reach: after a second on end, the
    // universes of the address that does not answer (its resolution does not end), by node and
    // Port-Address; once its liveness window is over (it never answered a poll), the same
    // universes as silent. The healthy node is never named. A recording that runs meanwhile
    // keeps them, once each, until the next one starts.
    void theUniversesNotReachedAreTold()
    {
        ilo::UniverseMap map;
        add(map, universe(ip(QString::fromLatin1(kNode)), 0));
        for (int i = 2; i < 6; ++i)
            add(map, universe(ip(QStringLiteral("10.88.0.3")), i));
        m_core->startLivenessWindow();
        ilo::ArtDmxOutput output(m_core.get());
        const auto universesOf = [](ilo::NodeProblem problem) {
            QList<ilo::UnreachedUniverse> expected;
            for (quint16 i = 2; i < 6; ++i)
                expected.append({ip(QStringLiteral("10.88.0.3")), i, problem});
            return expected;
        };
        QList<int> sent;
        runAndCount(output, map, kFps / 2, &sent);
        QVERIFY(m_core->outputReach.unreached().isEmpty()); // not for a second yet
        m_core->outputReach.startTake();
        m_core->recording = true;
        QTRY_COMPARE_WITH_TIMEOUT((runAndCount(output, map, 3, &sent),
                                   m_core->outputReach.unreached()),
                                  universesOf(ilo::NodeProblem::Unreachable), 3000);

        m_core->startLivenessWindow(QDateTime::currentMSecsSinceEpoch()
                                    - Core::kDeviceOfflineAfterMs);
        QVERIFY(!m_core->isDeviceOnline(QStringLiteral("10.88.0.3")));
        QVERIFY(m_core->isDeviceOnline(QString::fromLatin1(kNode))); // it answered
        QTRY_COMPARE_WITH_TIMEOUT((runAndCount(output, map, 3, &sent),
                                   m_core->outputReach.unreached()),
                                  universesOf(ilo::NodeProblem::Silent), 3000);
        m_core->recording = false;
        // The take keeps what it met first, once per universe.
        QCOMPARE(m_core->outputReach.unsentInTake(), universesOf(ilo::NodeProblem::Unreachable));

        // The output off: nothing is meant, nothing unreached; the take stays till the next.
        m_core->artnetEnabled = false;
        runAndCount(output, map, 1, &sent);
        QVERIFY(m_core->outputReach.unreached().isEmpty());
        QCOMPARE(m_core->outputReach.unsentInTake().size(), 4);
        m_core->outputReach.startTake();
        QVERIFY(m_core->outputReach.unsentInTake().isEmpty());
    }

    // The system's answers, from a real kernel: which addresses need resolving, on which link,
    // through which hop, and when they are resolved.
    void systemNextHops_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("hop");
        QTest::addColumn<QString>("device");
        using ilo::platform::NextHop;
        QTest::newRow("loopback") << "127.0.0.1" << int(NextHop::NoResolution) << "" << "";
        QTest::newRow("this computer") << "10.88.0.1" << int(NextHop::NoResolution) << "" << "";
        QTest::newRow("on the loopback subnet")
            << "10.99.0.9" << int(NextHop::NoResolution) << "" << "";
        QTest::newRow("directed broadcast") << "10.88.0.255" << int(NextHop::NoResolution) << ""
                                            << "";
        QTest::newRow("a host on the veth link")
            << kNode << int(NextHop::NeedsResolution) << kNode << "e2e-a";
        QTest::newRow("no host behind it")
            << "10.88.0.3" << int(NextHop::NeedsResolution) << "10.88.0.3" << "e2e-a";
        QTest::newRow("behind a gateway")
            << "10.66.1.1" << int(NextHop::NeedsResolution) << kNode << "e2e-a";
        QTest::newRow("no route") << "192.0.2.9" << int(NextHop::NoRoute) << "" << "";
    }
    void systemNextHops()
    {
        QFETCH(QString, address);
        QFETCH(int, kind);
        QFETCH(QString, hop);
        QFETCH(QString, device);
        const auto hops = ilo::platform::systemNextHops();
        const ilo::platform::NextHop found = hops->route(ip(address));
        QCOMPARE(int(found.kind), kind);
        if (kind != int(ilo::platform::NextHop::NeedsResolution))
            return;
        QCOMPARE(QHostAddress(found.hop).toString(), hop);
        QCOMPARE(QString::fromLatin1(found.device), device);
    }

    void systemNextHopsResolve()
    {
        const auto hops = ilo::platform::systemNextHops();
        const ilo::platform::NextHop node = hops->route(ip(QString::fromLatin1(kNode)));
        const ilo::platform::NextHop away = hops->route(ip(QStringLiteral("10.88.0.6")));
        QVERIFY(!hops->isResolved(away));
        m_socket->writeDatagram(QByteArray("x"), QHostAddress(QString::fromLatin1(kNode)), 6454);
        m_socket->writeDatagram(QByteArray("x"), QHostAddress(QStringLiteral("10.88.0.6")), 6454);
        QTRY_VERIFY(hops->isResolved(node));
        QVERIFY(!hops->isResolved(away));
        // The datagram for the address that does not answer waits, charged to the socket.
        QVERIFY(hops->unsentBytes(m_socket->socketDescriptor()) > 0);
        QVERIFY(hops->sendBufferBytes(m_socket->socketDescriptor()) > 0);
        QCOMPARE(hops->unsentBytes(-1), -1);
    }
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the node's, before any thread exists.
    if (privatenetwork::enter()) {
        g_nodeSocket = nodenamespace::start();
        g_wideSubnet = g_nodeSocket >= 0
                       && privatenetwork::run({"ip", "addr", "add", "10.77.0.1/16", "dev", "e2e-a"})
                       && privatenetwork::run({"ip", "route", "add", "10.66.0.0/16", "via",
                                               nodenamespace::kNodeAddress});
    }
    QCoreApplication app(argc, argv);
    TestUnansweringDestinations test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_unansweringdestinations.moc"
