// What others do on the show's network, as the live window tells it. The show is one group
// sending universe 0 / 0 / 0 to a real node on a network of its own (tests/common/discoveryflood.h:
// a namespace joined by a veth pair, where another controller, an address the node may move to
// and a raw socket that writes any source address live too):
// - another controller's ArtDmx to the show's universe is told within 2 s, for every way the
//   program can learn of it: a broadcast its socket hears, a datagram sent to this computer, a
//   node that says it merges, and a datagram to a node that only the Network Log's capture sees
//   (its row then names the node as the destination); one to a universe the show does not send
//   is not told, and the notice goes once the other controller stops;
// - the node that takes another address is told while its replies come from there, and the
//   notice goes when it is back;
// - replies forged from the network's broadcast and own addresses list no node and are never
//   polled; a thousand forged senders leave the tables within their bounds, and gone once they
//   were silent for a liveness window;
// - a recording whose node does not answer says so while it does not, and once it answers
//   again says that part of the take was not sent.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "discoveryflood.h"
#include "engine/render/framerendererthread.h"
#include "journalrecorder.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/pcapcapture.h"
#include "packetlog/window/packetlogwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"
#include "shell/networkwatchnotice.h"
#include "shell/startup/programwindows.h"

#include "../common/artnetwindow.h"
#include "../common/namedchild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <memory>

using testutil::namedChild;

namespace {

discoveryflood::Sockets g_peers;

constexpr int kLeds = 6;
// A second Corvane of the show sends to an address no host holds until the test gives it one.
constexpr unsigned char kLateOctets[4] = {10, 77, 0, 6};
constexpr const char *kLateNode = "10.77.0.6";
// An address of the node's network that only this computer's adapter is given as its link
// address: what is sent there crosses the link and passes the capture by.
constexpr const char *kPassingBy = "10.77.0.9";

QByteArray artDmx(quint16 portAddress)
{
    QByteArray bytes(18 + 18, '\0');
    std::memcpy(bytes.data(), "Art-Net", 8);
    bytes[9] = char(0x50);
    bytes[11] = 14;
    bytes[14] = char(portAddress & 0xFF);
    bytes[15] = char((portAddress >> 8) & 0x7F);
    bytes[17] = 18;
    for (int i = 18; i < bytes.size(); ++i)
        bytes[i] = char(0xFF);
    return bytes;
}

bool sendFrom(int fd, const QByteArray &datagram, const char *to)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(6454);
    ::inet_pton(AF_INET, to, &address.sin_addr);
    return ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                    reinterpret_cast<sockaddr *>(&address), sizeof address)
           == datagram.size();
}

// An IPv4 UDP datagram from `source`:6454 to the program's address, written whole (headers
// too) through the raw socket, so its source is whatever the test says.
bool sendForged(int raw, quint32 source, const QByteArray &payload)
{
    QByteArray packet(28 + payload.size(), '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(packet.data());
    bytes[0] = 0x45;
    const quint16 total = quint16(packet.size());
    bytes[2] = quint8(total >> 8);
    bytes[3] = quint8(total);
    bytes[8] = 64;
    bytes[9] = 17;
    const quint32 destination =
        QHostAddress(QString::fromLatin1(discoveryflood::kProgramAddress)).toIPv4Address();
    for (int i = 0; i < 4; ++i) {
        bytes[12 + i] = quint8(source >> (24 - 8 * i));
        bytes[16 + i] = quint8(destination >> (24 - 8 * i));
    }
    bytes[20] = 0x19; // 6454
    bytes[21] = 0x36;
    bytes[22] = 0x19;
    bytes[23] = 0x36;
    const quint16 udpLength = quint16(8 + payload.size());
    bytes[24] = quint8(udpLength >> 8);
    bytes[25] = quint8(udpLength);
    std::memcpy(bytes + 28, payload.constData(), size_t(payload.size()));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(destination);
    return ::sendto(raw, packet.constData(), size_t(packet.size()), 0,
                    reinterpret_cast<sockaddr *>(&to), sizeof to)
           == packet.size();
}

QByteArray forgedReply(const char *name)
{
    const unsigned char none[4] = {0, 0, 0, 0};
    const std::array<unsigned char, 239> bytes = discoveryflood::reply(none, name, 1, {0});
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

bool nodeListed(const Core &core, quint32 sender)
{
    return std::any_of(core.artPollReplies.cbegin(), core.artPollReplies.cend(),
                       [sender](const Core::ArtPollReplyPackage &p) { return p.sender == sender; });
}

bool writeProc(const QString &path, const QByteArray &value)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(value) == value.size();
}

} // namespace

class TestNetworkNeighbours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_peers.valid() || g_peers.controller < 0 || g_peers.moved < 0)
            QSKIP("needs network namespaces of its own");
        m_node = std::make_unique<discoveryflood::RealNode>(g_peers.node);
        m_node->start();
        QVERIFY(m_shows.isValid());
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        MainWindow &window = *m_window;
        window.renderThread()->setHooks(rendertestkit::gradientHooks());
        QString problem = testutil::showWithArtNet(window);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        newProject();
        if (QTest::currentTestFailed())
            return;
        patch();
        problem = testutil::chooseAdapter(window, QString::fromLatin1(discoveryflood::kAdapter));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = testutil::showSimpleColour(window, window.form()->tabWidget);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QTRY_VERIFY_WITH_TIMEOUT(nodeListed(window.core(), ip(discoveryflood::kNodeAddress)), 20000);
        const quint64 heard = m_node->dmxCount();
        QTRY_VERIFY_WITH_TIMEOUT(m_node->dmxCount() > heard + 30, 20000);
        QVERIFY(window.networkWatchNotice());
        QCOMPARE(window.networkWatchNotice()->parentWidget(),
                 static_cast<QWidget *>(window.statusBar()));
        QVERIFY(!window.networkWatchNotice()->isVisible());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_seamScope.reset();
        if (m_node)
            m_node->stop();
    }

    void anotherControllerIsTold_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("told");
        const QString from = QStringLiteral("Another controller sends to universe 0 / 0 / 0 from "
                                            "10.77.0.4.");
        QTest::newRow("a broadcast") << "broadcast" << from;
        QTest::newRow("to this computer") << "this computer" << from;
        QTest::newRow("merged by the node")
            << "merging"
            << "Another controller sends to universe 0 / 0 / 0: the node at 10.77.0.2 merges its "
               "data with the show's.";
        QTest::newRow("to a node, seen by the capture") << "capture" << from;
    }
    void anotherControllerIsTold()
    {
        QFETCH(QString, way);
        QFETCH(QString, told);
        MainWindow &window = *m_window;
        NetworkWatchNotice *notice = window.networkWatchNotice();
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
        const bool capture = way == QLatin1String("capture");
        const QByteArray dmx = artDmx(0);
        const char *to = way == QLatin1String("broadcast") ? "10.77.255.255"
                         : capture                         ? kPassingBy
                                                           : discoveryflood::kProgramAddress;
        if (capture && !startCapture())
            return;
        // A universe the show does not send is not told.
        for (int i = 0; i < 30 && way != QLatin1String("merging"); ++i) {
            QVERIFY(sendFrom(g_peers.controller, artDmx(5), to));
            QTest::qWait(33);
        }
        QVERIFY2(!notice->isVisible(), qPrintable(notice->text()));

        QElapsedTimer sending;
        sending.start();
        qint64 toldAfter = -1;
        if (way == QLatin1String("merging"))
            m_node->setMerging(true);
        while (sending.elapsed() < 5000 && toldAfter < 0) {
            if (way != QLatin1String("merging"))
                QVERIFY(sendFrom(g_peers.controller, dmx, to));
            QTest::qWait(33);
            if (notice->isVisible())
                toldAfter = sending.elapsed();
        }
        QVERIFY2(toldAfter >= 0, qPrintable(way));
        QVERIFY2(toldAfter <= 2000, qPrintable(QStringLiteral("told after %1 ms").arg(toldAfter)));
        QCOMPARE(notice->text(), told);
        QVERIFY(notice->toolTip().contains(told));
        if (capture) {
            // The Network Log shows where the other controller sent it.
            PacketLog::PacketLogModel *model = window.packetLogWindow()->model();
            bool toTheNode = false;
            for (int row = 0; row < model->rowCount() && !toTheNode; ++row) {
                const PacketLog::PacketRecord *r = model->recordAt(row);
                toTheNode = r && r->byCapture && r->srcIp == ip(discoveryflood::kControllerAddress)
                            && model->data(model->index(row, 3)).toString()
                                   == QLatin1String(kPassingBy);
            }
            QVERIFY(toTheNode);
            QTest::mouseClick(namedChild<QPushButton>(*window.packetLogWindow(), "btnStop"),
                              Qt::LeftButton);
            window.packetLogWindow()->close();
        }
        // It stopped: the notice goes.
        m_node->setMerging(false);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
    }

    void aNodeThatMovesIsTold()
    {
        MainWindow &window = *m_window;
        NetworkWatchNotice *notice = window.networkWatchNotice();
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
        m_node->answerFrom(g_peers.moved);
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
        QCOMPARE(notice->text(),
                 QStringLiteral("The node Real now answers at 10.77.0.5; the show still sends to "
                                "10.77.0.2."));
        m_node->answerFrom(-1);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
    }

    // Replies with the network's broadcast or own address as their source list no node and
    // make no poll; a thousand forged senders stay within the tables' bounds and are gone once
    // they were silent for a liveness window.
    void forgedSendersStayInTheirPlace()
    {
        if (g_peers.raw < 0)
            QSKIP("needs a raw socket");
        MainWindow &window = *m_window;
        Core &core = window.core();
        ArtNetController *controller = window.artNet()->controller();
        // As on networks that take any source: the kernel of this test filters none.
        writeProc(QStringLiteral("/proc/sys/net/ipv4/conf/all/rp_filter"), "0");
        writeProc(QStringLiteral("/proc/sys/net/ipv4/conf/flood-a/rp_filter"), "0");
        const quint32 broadcast = ip("10.77.255.255");
        const quint32 network = ip("10.77.0.0");
        const quint32 checkSource = ip("10.77.0.77");
        JournalRecorder journal(core.packetJournal);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(sendForged(g_peers.raw, broadcast, forgedReply("Broadcast")));
            QVERIFY(sendForged(g_peers.raw, network, forgedReply("Network")));
            QVERIFY(sendForged(g_peers.raw, checkSource, forgedReply("Forged")));
            QTest::qWait(100);
        }
        // The forged source of an ordinary host is taken (the raw socket works), the others not.
        QTRY_VERIFY_WITH_TIMEOUT(nodeListed(core, checkSource), 5000);
        QTest::qWait(2500); // two polls
        QVERIFY(!nodeListed(core, broadcast));
        QVERIFY(!nodeListed(core, network));
        {
            QReadLocker lock(&core.deviceLivenessLock);
            QVERIFY(!core.deviceLastSeen.contains(QStringLiteral("10.77.255.255")));
            QVERIFY(!core.deviceLastSeen.contains(QStringLiteral("10.77.0.0")));
        }
        bool polledNetwork = false;
        for (const PacketLog::PacketRecord &r : journal.records())
            polledNetwork = polledNetwork
                            || (r.direction == PacketLog::Direction::Out
                                && r.artnetOpcode == PacketLog::kOpArtPoll && r.dstIp == network);
        QVERIFY(!polledNetwork);

        // A thousand forged senders.
        for (int i = 0; i < 1000; ++i) {
            const quint32 source = ip("10.77.50.1") + quint32(i / 250) * 256 + quint32(i % 250);
            QVERIFY(sendForged(g_peers.raw, source, forgedReply("Forged")));
            if (i % 100 == 99)
                QTest::qWait(20);
        }
        QTRY_VERIFY_WITH_TIMEOUT(core.artPollReplies.size() >= 1000, 10000);
        QVERIFY(core.artPollReplies.size() <= ilo::NodeTable::kMaxEntries);
        QVERIFY(core.livenessEntryCount() <= Core::kMaxLivenessEntries + 2);
        QVERIFY(nodeListed(core, ip(discoveryflood::kNodeAddress)));
        // A liveness window later (the controller's clock moved on), the next poll forgets them;
        // the real node answers that poll and stays.
        const qint64 later = QDateTime::currentMSecsSinceEpoch() + Core::kDeviceOfflineAfterMs + 1000;
        QElapsedTimer since;
        since.start();
        controller->setClock([later, since] { return later + since.elapsed(); });
        controller->sendArtNetPoll();
        QTRY_VERIFY_WITH_TIMEOUT(core.artPollReplies.size() <= 1, 5000);
        QVERIFY(core.livenessEntryCount() <= 2);
        QTRY_VERIFY_WITH_TIMEOUT(nodeListed(core, ip(discoveryflood::kNodeAddress)), 5000);
        controller->setClock([] { return QDateTime::currentMSecsSinceEpoch(); });
    }

    // The late node does not answer: told while it does not; given its address, it answers and
    // the notice says so, in the past tense, while the take goes on.
    void aRecordingFollowsTheNode()
    {
        MainWindow &window = *m_window;
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        QVERIFY(QTest::qWaitForWindowExposed(record));
        auto *name = namedChild<QLineEdit>(*record, "lEdit_FileName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Take"));
        m_seam->fileAnswers.enqueue({m_shows.path()});
        QTest::mouseClick(namedChild<QToolButton>(*record, "tBtn_Location"), Qt::LeftButton);
        auto *button = namedChild<QPushButton>(*record, "btn_Record");
        auto *notice = namedChild<QLabel>(*record, "lbl_Notice");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 15000);
        QCOMPARE(notice->text(),
                 QStringLiteral("Recorded but not sent, the node does not answer: 10.77.0.6 (0 / 0 / 1)."));
        QVERIFY(discoveryflood::runInPeers(
            g_peers, {"ip", "addr", "add", "10.77.0.6/16", "brd", "+", "dev", "flood-b"}));
        QTRY_VERIFY_WITH_TIMEOUT(window.core().outputReach.unreached().isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(
            notice->text(),
            QStringLiteral("Part of this recording was not sent, the node did not answer for a "
                           "while; it answers again: 10.77.0.6 (0 / 0 / 1)."),
            5000);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), 60000);
        QCOMPARE(notice->text(),
                 QStringLiteral("The last recording holds universes that were not sent, their node "
                                "did not answer: 10.77.0.6 (0 / 0 / 1)."));
        record->close();
    }

private:
    void newProject()
    {
        const QString problem = testutil::newProject(*m_window, *m_seam, m_window->form()->actionNew,
                                                     m_shows.path(), QStringLiteral("Neighbours"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // kLeds RGB LEDs on universe 0 of the real node, and as many on universe 1 of the late node.
    void patch()
    {
        ilo::Group &group = m_window->core().groups[0];
        const auto corvane = [](const char *name, const unsigned char *octets, int universe) {
            auto c = std::make_unique<ilo::Corvane>();
            c->name = QString::fromLatin1(name);
            c->targetIP = {octets[0], octets[1], octets[2], octets[3]};
            c->universe = quint16(universe);
            c->PortNo = c->computedPortNo();
            auto fixture = std::make_unique<ilo::Fixture>();
            for (int i = 0; i < kLeds; ++i) {
                ilo::LED led;
                led.position = {quint16(i), quint16(universe), 0};
                led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
                led.address = quint16(3 * i);
                fixture->leds.push_back(led);
            }
            c->fixtures.push_back(std::move(fixture));
            return c;
        };
        group.corvanes.push_back(corvane("Row", discoveryflood::kNodeOctets, 0));
        group.corvanes.push_back(corvane("Late", kLateOctets, 1));
        emit m_window->patchWindow()->CreatePatch({group.name});
    }
    // The Network Log's capture on the node's network, and this computer's link address given
    // to kPassingBy there: what the other controller sends to it passes the capture by.
    bool startCapture()
    {
        m_window->form()->actionNetwork_Log->trigger();
        PacketLog::PacketLogWindow *log = m_window->packetLogWindow();
        if (!log) {
            QTest::qFail("no Network Log", __FILE__, __LINE__);
            return false;
        }
        if (!PacketLog::PcapCapture::isAvailable()) {
            QTest::qSkip("no libpcap", __FILE__, __LINE__);
            return false;
        }
        // The node's adapter, then Start, as a user does.
        auto *adapters = namedChild<QComboBox>(*log, "cmbAdapter");
        for (int i = 0; i < adapters->count(); ++i) {
            if (adapters->itemData(i).value<quint32>() == ip(discoveryflood::kProgramAddress))
                adapters->setCurrentIndex(i);
        }
        QTest::mouseClick(namedChild<QPushButton>(*log, "btnStart"), Qt::LeftButton);
        if (!QTest::qWaitFor([log] { return log->capture()->isRunning(); }, 10000)) {
            QTest::qFail("the adapter capture did not start", __FILE__, __LINE__);
            return false;
        }
        const QByteArray mac =
            QNetworkInterface::interfaceFromName(QString::fromLatin1(discoveryflood::kAdapter))
                .hardwareAddress()
                .toLatin1();
        if (mac.isEmpty()) {
            QTest::qFail("no link address", __FILE__, __LINE__);
            return false;
        }
        discoveryflood::runInPeers(g_peers, {"ip", "neigh", "replace", kPassingBy, "lladdr",
                                             mac.constData(), "dev", "flood-b", "nud", "permanent"});
        return true;
    }

    QTemporaryDir m_shows;
    std::unique_ptr<discoveryflood::RealNode> m_node;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    std::unique_ptr<MainWindow> m_window;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the peers', before any thread exists.
    if (privatenetwork::enter())
        g_peers = discoveryflood::start();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestNetworkNeighbours test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_networkneighbours.moc"
