// The program under a flood of ArtPollReply. It starts the program's main window in this process
// with a new project whose one group plays "Simple Color" on six LEDs of universe 0 of a real node,
// Art-Net output on and the node's adapter chosen, and two peers in a network namespace of their
// own joined by a veth pair (tests/common/discoveryflood.h): the real node, which answers the
// polls and counts the ArtDmx it hears, and a stranger, which sends R ArtPollReply a second for S
// seconds, each claiming one of K made-up nodes on the subnet (each with a BindIndex of its own,
// 1..255 round, and four output ports). With the Device Manager open (the default), minimised or
// closed it reports, over the flood:
//   longest GUI stall X ms   the longest time between two ticks of a 10 ms timer of the GUI thread
//   memory growth Y MiB      the process's peak resident memory (VmHWM, reset just before) less
//                            its resident memory before the flood
//   output rate Z fps        the ArtDmx per second the real node heard for its universe
// and, on lines of their own starting with "#", the lowest one-second output rate, the GUI
// thread's processor time and what the program holds afterwards (node table, device rows).
//
// Run it as root (it makes the namespaces) under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24"
//     build/bench/bench_discovery_flood --replies-per-second 10000 --nodes 1000 --seconds 10'
// Options: --replies-per-second R (10000), --nodes K (1000), --seconds S (10),
// --device-manager open|minimised|closed (open), --warmup S (3).

#include "../tests/common/discoveryflood.h"
#include "../tests/common/floodshow.h"
#include "../tests/common/processmeasures.h"
#include "benchsupport.h"
#include "floodbench.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"
#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <memory>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool nodeIsListed(const Core &core)
{
    const quint32 node = QHostAddress(QString::fromLatin1(discoveryflood::kNodeAddress)).toIPv4Address();
    return std::any_of(core.artPollReplies.cbegin(), core.artPollReplies.cend(),
                       [node](const Core::ArtPollReplyPackage &p) { return p.sender == node; });
}

} // namespace

int main(int argc, char **argv)
{
    bench::FloodBench flood(argc, argv);
    const QCommandLineOption rateOption(QStringLiteral("replies-per-second"),
                                        QStringLiteral("Replies the stranger sends a second."),
                                        QStringLiteral("R"), QStringLiteral("10000"));
    const QCommandLineOption nodesOption(QStringLiteral("nodes"),
                                         QStringLiteral("Made-up nodes the replies claim."),
                                         QStringLiteral("K"), QStringLiteral("1000"));
    const QCommandLineOption managerOption(QStringLiteral("device-manager"),
                                           QStringLiteral("open, minimised or closed."),
                                           QStringLiteral("STATE"), QStringLiteral("open"));
    flood.parse({rateOption, nodesOption, managerOption});
    const int rate = std::max(1, flood.parser.value(rateOption).toInt());
    const int nodes = std::max(1, flood.parser.value(nodesOption).toInt());
    const double seconds = flood.seconds();
    const double warmup = flood.warmup();
    const QString managerState = flood.parser.value(managerOption);
    if (!QStringList{"open", "minimised", "closed"}.contains(managerState)) {
        out() << "--device-manager takes open, minimised or closed" << Qt::endl;
        return 2;
    }
    if (!flood.start())
        return 2;
    const discoveryflood::Sockets &peers = flood.peers;
    discoveryflood::RealNode node(peers.node);
    discoveryflood::Stranger stranger(peers.stranger);
    node.start();

    testutil::FloodShow show;
    if (const QString problem = show.open(node); !problem.isEmpty()) {
        out() << problem << Qt::endl;
        return 1;
    }
    MainWindow *window = show.window();
    const Core &core = window->core();
    if (!testutil::waitUntil([&] { return nodeIsListed(core); }, 30000)) {
        out() << "the real node was not listed" << Qt::endl;
        return 1;
    }

    DeviceManagerWindow *manager = window->artNet()->deviceManager();
    if (managerState != QLatin1String("closed")) {
        window->form()->actionDevice_Manager->trigger();
        testutil::waitUntil([&] { return manager->isVisible(); }, 10000);
        if (managerState == QLatin1String("minimised")) {
            manager->showMinimized();
            QTest::qWait(500);
        }
    }
    QTest::qWait(int(warmup * 1000));

    // The flood.
    QTimer beat;
    beat.setInterval(10);
    beat.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceBeat;
    qint64 longest = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] { longest = std::max(longest, sinceBeat.restart()); });
    const double residentBefore = testutil::statusMiB("VmRSS");
    testutil::resetPeakMemory();
    const double guiBefore = testutil::threadCpuSeconds();
    const qint64 start = discoveryflood::nowMs();
    sinceBeat.start();
    beat.start();
    stranger.flood(rate, nodes, seconds);
    bool listedThroughout = true;
    while (discoveryflood::nowMs() - start < qint64(seconds * 1000)) {
        QTest::qWait(100);
        listedThroughout = listedThroughout && nodeIsListed(core);
    }
    stranger.wait();
    const qint64 end = discoveryflood::nowMs();
    beat.stop();
    longest = std::max(longest, sinceBeat.elapsed());
    const double guiSeconds = testutil::threadCpuSeconds() - guiBefore;
    const double growth = testutil::statusMiB("VmHWM") - residentBefore;
    const double wall = double(end - start) / 1000.0;

    out() << "# " << stranger.sent() << " replies in " << QString::number(wall, 'f', 1)
          << " s claiming " << nodes << " nodes, device manager " << managerState;
    if (managerState == QLatin1String("minimised") && !manager->isMinimized())
        out() << " (not minimised: no window manager)";
    out() << Qt::endl;
    out() << "longest GUI stall " << longest << " ms" << Qt::endl;
    out() << "memory growth " << QString::number(std::max(0.0, growth), 'f', 1) << " MiB" << Qt::endl;
    out() << "output rate " << QString::number(node.rate(start, end), 'f', 1) << " fps" << Qt::endl;
    out() << "# lowest one-second output rate " << QString::number(node.lowestSecondRate(start, end), 'f', 1)
          << " fps of " << core.targetFPS.load() << "; GUI thread "
          << QString::number(guiSeconds / wall * 100.0, 'f', 0) << " % of a core; real node listed "
          << (listedThroughout ? "throughout" : "not throughout") << "; node table "
          << core.artPollReplies.size() << " entries, device table " << core.devices.size()
          << " rows" << Qt::endl;

    // The flood was sent and the show went on: without either the figures measure nothing.
    bench::Expectations expect("bench_discovery_flood");
    expect.require(stranger.sent() > 0, QStringLiteral("the stranger sent no reply"));
    expect.require(node.rate(start, end) > 0,
                   QStringLiteral("the real node heard no ArtDmx during the flood"));
    expect.require(managerState == QLatin1String("closed") || manager->isVisible(),
                   QStringLiteral("the Device Manager was not shown"));
    show.close();
    node.stop();
    return expect.status();
}
