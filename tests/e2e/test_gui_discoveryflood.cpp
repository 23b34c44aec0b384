// A stranger floods the network with ArtPollReply while the show runs: 10 000 replies a second
// for 10 s from one host, claiming 1 000 made-up nodes on the subnet, each with a BindIndex of
// its own and four ports. The program (one patched group sending to a real node in a network
// namespace of its own, tests/common/discoveryflood.h) goes through it with the Device Manager
// open and again with it closed:
// - the GUI answers throughout (between two ticks of a 10 ms timer its thread never works for
//   250 ms);
// - the process's memory grows by less than 64 MiB (its peak, reset before the flood);
// - the real node stays listed, in the node table and in an open Device Manager;
// - the real node's output keeps its rate, every second of the flood;
// - two seconds after the flood the program is at rest again (its GUI thread nearly idle);
// - opened after the flood, the Device Manager comes up at once with what the flood left.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "discoveryflood.h"
#include "engine/render/framerendererthread.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"

#include "../common/floodshow.h"
#include "../common/namedchild.h"
#include "../common/openfiles.h"
#include "../common/processmeasures.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <memory>

using testutil::namedChild;

namespace {

discoveryflood::Sockets g_peers;

constexpr int kRepliesPerSecond = 10000;
constexpr int kClaimedNodes = 1000;
constexpr double kFloodSeconds = 10.0;

// The memory a flood may add. AddressSanitizer keeps freed blocks in a quarantine of its own
// (256 MiB by default) before they can be used again, so there the bound allows that on top;
// growth without end still exceeds it within seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kGrowthBoundMiB = 64.0 + 256.0;
#else
constexpr double kGrowthBoundMiB = 64.0;
#endif

bool nodeIsListed(const Core &core)
{
    const quint32 node = QHostAddress(QString::fromLatin1(discoveryflood::kNodeAddress)).toIPv4Address();
    return std::any_of(core.artPollReplies.cbegin(), core.artPollReplies.cend(),
                       [node](const Core::ArtPollReplyPackage &p) {
                           return p.sender == node && p.reply.shortName() == QLatin1String("Real");
                       });
}

bool listShowsNode(QTableWidget *list)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem *address = list->item(row, 2);
        const QTableWidgetItem *name = list->item(row, 1);
        if (address && name && address->text() == QLatin1String(discoveryflood::kNodeAddress)
            && name->text() == QLatin1String("Real"))
            return true;
    }
    return false;
}

} // namespace

class TestDiscoveryFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_peers.valid())
            QSKIP("needs network namespaces of its own");
        m_node = std::make_unique<discoveryflood::RealNode>(g_peers.node);
        m_stranger = std::make_unique<discoveryflood::Stranger>(g_peers.stranger);
        m_node->start();
        const QString problem = m_show.open(*m_node, rendertestkit::gradientHooks());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        m_window = m_show.window();
        QTRY_VERIFY_WITH_TIMEOUT(nodeIsListed(m_window->core()), 20000);
        const quint64 heard = m_node->dmxCount();
        QTRY_VERIFY_WITH_TIMEOUT(m_node->dmxCount() > heard + 30, 20000);
    }

    void cleanupTestCase()
    {
        if (m_stranger)
            m_stranger->wait();
        m_show.close();
        if (m_node)
            m_node->stop();
    }

    void aFloodLeavesTheShowAlone_data()
    {
        QTest::addColumn<bool>("deviceManagerOpen");
        // Closed first: the Device Manager is opened for the first time after that flood.
        QTest::newRow("device manager closed") << false;
        QTest::newRow("device manager open") << true;
    }
    void aFloodLeavesTheShowAlone()
    {
        QFETCH(bool, deviceManagerOpen);
        MainWindow &window = *m_window;
        const Core &core = window.core();
        DeviceManagerWindow *manager = window.artNet()->deviceManager();
        auto *list = namedChild<QTableWidget>(*manager, "tW_Devices");
        if (deviceManagerOpen) {
            window.form()->actionDevice_Manager->trigger();
            QTRY_VERIFY(manager->isVisible());
            QTRY_VERIFY(listShowsNode(list));
        } else {
            manager->close();
            QTRY_VERIFY(!manager->isVisible());
        }
        QTest::qWait(1000);

        const double residentBefore = testutil::statusMiB("VmRSS");
        testutil::resetPeakMemory();
        testutil::GuiStall heartbeat;
        heartbeat.start();
        const double guiBefore = testutil::threadCpuSeconds();
        const qint64 floodStart = discoveryflood::nowMs();
        m_stranger->flood(kRepliesPerSecond, kClaimedNodes, kFloodSeconds);
        bool listedThroughout = true;
        bool shownThroughout = true;
        while (discoveryflood::nowMs() - floodStart < qint64(kFloodSeconds * 1000)) {
            QTest::qWait(200);
            listedThroughout = listedThroughout && nodeIsListed(core);
            if (deviceManagerOpen)
                shownThroughout = shownThroughout && listShowsNode(list);
        }
        m_stranger->wait();
        const qint64 floodEnd = discoveryflood::nowMs();
        heartbeat.stop();
        const qint64 longestStall = heartbeat.longestMs();
        const qint64 longestBusy = heartbeat.longestBusyMs();
        const double guiDuringFlood = testutil::threadCpuSeconds() - guiBefore;
        const double lowestRate = m_node->lowestSecondRate(floodStart, floodEnd);
        const double target = window.core().targetFPS.load();

        // At rest two seconds after the flood: the GUI thread nearly idle again.
        QTest::qWait(2000);
        const double restStart = testutil::threadCpuSeconds();
        QElapsedTimer rest;
        rest.start();
        heartbeat.start();
        QTest::qWait(1000);
        heartbeat.stop();
        const qint64 restStall = heartbeat.longestMs();
        const double restShare = (testutil::threadCpuSeconds() - restStart) / (double(rest.elapsed()) / 1000.0);
        const double growth = testutil::statusMiB("VmHWM") - residentBefore;

        qInfo().noquote() << QStringLiteral(
                                 "%1 replies sent: longest GUI stall %2 ms, GUI thread %3 s of %4 s, "
                                 "memory growth %5 MiB, lowest output rate %6 of %7 fps, after 2 s the "
                                 "GUI thread used %8 % (longest stall %9 ms)")
                                 .arg(m_stranger->sent())
                                 .arg(QStringLiteral("%1 (busy %2)").arg(longestStall).arg(longestBusy))
                                 .arg(guiDuringFlood, 0, 'f', 1)
                                 .arg(double(floodEnd - floodStart) / 1000.0, 0, 'f', 1)
                                 .arg(growth, 0, 'f', 1)
                                 .arg(lowestRate, 0, 'f', 1)
                                 .arg(target)
                                 .arg(restShare * 100.0, 0, 'f', 1)
                                 .arg(restStall);
        QVERIFY(m_stranger->sent() >= quint64(kRepliesPerSecond * kFloodSeconds * 0.9));
        // The GUI thread never works 250 ms without answering; the time between two answers a
        // busy machine may stretch, but not to a second. (Its figures: bench_discovery_flood.)
        QVERIFY2(longestBusy < 250, qPrintable(QStringLiteral("busy %1 ms").arg(longestBusy)));
        QVERIFY2(longestStall < 1000, qPrintable(QStringLiteral("%1 ms").arg(longestStall)));
        QVERIFY2(growth < kGrowthBoundMiB, qPrintable(QStringLiteral("%1 MiB").arg(growth)));
        QVERIFY(listedThroughout);
        QVERIFY(shownThroughout);
        // Every second of the flood: a stopped show is told from a busy machine's.
        QVERIFY2(lowestRate >= 0.5 * target, qPrintable(QStringLiteral("%1 fps").arg(lowestRate)));
        QVERIFY2(restShare < 0.25, qPrintable(QStringLiteral("%1").arg(restShare)));
        QVERIFY2(restStall < 1000, qPrintable(QStringLiteral("%1 ms").arg(restStall)));
        if (deviceManagerOpen)
            return;

        // Opened after the flood, the Device Manager lists all it left at once, without a
        // thousand rows of cell widgets.
        const double residentClosed = testutil::statusMiB("VmRSS");
        testutil::resetPeakMemory();
        QElapsedTimer opening;
        opening.start();
        window.form()->actionDevice_Manager->trigger();
        const qint64 openingMs = opening.elapsed();
        QTRY_VERIFY(manager->isVisible());
        const double openingGrowth = testutil::statusMiB("VmHWM") - residentClosed;
        qInfo().noquote() << QStringLiteral("opening the Device Manager on %1 rows: %2 ms, %3 MiB")
                                 .arg(list->rowCount())
                                 .arg(openingMs)
                                 .arg(openingGrowth, 0, 'f', 1);
        QVERIFY(list->rowCount() > 1000);
        QVERIFY(listShowsNode(list));
        QVERIFY2(openingMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(openingMs)));
        QVERIFY2(openingGrowth < 32.0, qPrintable(QStringLiteral("%1 MiB").arg(openingGrowth)));
        manager->close();
    }

private:
    testutil::FloodShow m_show;
    MainWindow *m_window = nullptr;
    std::unique_ptr<discoveryflood::RealNode> m_node;
    std::unique_ptr<discoveryflood::Stranger> m_stranger;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the peers', before any thread exists.
    if (privatenetwork::enter())
        g_peers = discoveryflood::start();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestDiscoveryFlood test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_discoveryflood.moc"
