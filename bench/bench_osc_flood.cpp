// The program under a stranger's OSC flood. It starts the program's main window in this process
// with a new project whose one group plays "Simple Color" on six LEDs of universe 0 of a real
// node, Art-Net output on and the node's adapter chosen, and two peers in a network namespace of
// their own joined by a veth pair (tests/common/discoveryflood.h): the real node, which answers
// the polls and notes when each ArtDmx arrives, and a stranger, which sends R OSC messages a
// second for S seconds to the program's OSC port (remote control listening on every address, as
// it does by default): random parameters, colours, enhancements, frame edits, audio gains, fades
// and preset names on random groups, scenes, sides and types, with random numbers
// (tests/common/oscflood.h). It reports, over the flood and the three seconds after it:
//   longest GUI stall X ms     the longest time between two ticks of a 10 ms timer of the GUI
//                              thread
//   output rate Z fps          the ArtDmx per second the real node heard for its universe
//                              during the flood
//   longest output gap G ms    the longest time the node heard no ArtDmx
// and, on lines of their own starting with "#", the lowest and highest count of ArtDmx in a
// second, what the program dropped and what the system dropped at its socket, the process's
// processor time before, during and after the flood and its resident memory, and the threads'
// shares of a core. It fails (status 1, with a line "bench_osc_flood: FAILED: ...") when the
// stranger sent nothing or no frame reached the wire during the flood.
//
// The stranger's messages change the show itself (they put other animations on the sides, with
// other settings and frame edits), and what that show costs to draw is the show's: with
// --plain-pictures every side is drawn as a plain gradient and frame edits are left out, so the
// figures tell what remote control itself costs, whatever the messages put on display.
//
// Run it as root (it makes the namespaces) under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24"
//     build/bench/bench_osc_flood --messages-per-second 20000 --seconds 10'
// Options: --messages-per-second R (20000), --seconds S (10), --warmup S (3), --seed N (1),
// --plain-pictures.

#include "../tests/common/oscflood.h"
#include "../tests/common/floodshow.h"
#include "../tests/common/processmeasures.h"
#include "benchsupport.h"
#include "floodbench.h"

#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "osc/osc.h"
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

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Processor seconds (user + system) of this process's threads by name, numbered names
// ("llvmpipe-3") together.
std::map<QString, double> threadSeconds()
{
    std::map<QString, double> result;
    const double tick = double(::sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        const QList<QByteArray> fields = close < 0 ? QList<QByteArray>() : text.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        QString name = QString::fromUtf8(comm.readAll()).trimmed();
        if (tid == QString::number(::getpid()))
            name = QStringLiteral("GUI");
        while (!name.isEmpty() && (name.back().isDigit() || name.back() == QLatin1Char('-')))
            name.chop(1);
        result[name] += (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    return result;
}

// The threads' shares of a core between two readings, the largest first.
QString threadShares(const std::map<QString, double> &before, const std::map<QString, double> &after,
                     double wallSeconds)
{
    std::vector<std::pair<double, QString>> shares;
    for (const auto &[name, seconds] : after) {
        const auto it = before.find(name);
        const double share = (seconds - (it == before.end() ? 0.0 : it->second)) / wallSeconds;
        if (share >= 0.02)
            shares.emplace_back(share, name);
    }
    std::sort(shares.rbegin(), shares.rend());
    QStringList parts;
    for (const auto &[share, name] : shares)
        parts << QStringLiteral("%1 %2 %").arg(name).arg(share * 100.0, 0, 'f', 0);
    return parts.join(QStringLiteral(", "));
}

// The process's share of one core over the next `ms`, the event loop running.
double processShare(int ms)
{
    const double before = testutil::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    return (testutil::processCpuSeconds() - before) / (double(clock.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    bench::FloodBench flood(argc, argv);
    const QCommandLineOption rateOption(QStringLiteral("messages-per-second"),
                                        QStringLiteral("OSC messages the stranger sends a second."),
                                        QStringLiteral("R"), QStringLiteral("20000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Messages' seed."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption plainOption(QStringLiteral("plain-pictures"),
                                         QStringLiteral("Every side a plain gradient, no frame edit."));
    flood.parse({rateOption, seedOption, plainOption});
    const int rate = std::max(1, flood.parser.value(rateOption).toInt());
    const double seconds = flood.seconds();
    const double warmup = flood.warmup();
    const quint32 seed = flood.parser.value(seedOption).toUInt();
    if (!flood.start())
        return 2;
    const discoveryflood::Sockets &peers = flood.peers;
    discoveryflood::RealNode node(peers.node);
    oscflood::Stranger stranger(peers.stranger, discoveryflood::kProgramAddress);
    node.start();

    testutil::FloodShow show;
    const std::optional<ilo::RenderHooks> hooks =
        flood.parser.isSet(plainOption) ? std::optional(testutil::plainPictures()) : std::nullopt;
    if (const QString problem = show.open(node, hooks); !problem.isEmpty()) {
        out() << problem << Qt::endl;
        return 1;
    }
    MainWindow *window = show.window();
    const Core &core = window->core();
    if (!window->oscListener()->listening()) {
        out() << "remote control is not listening" << Qt::endl;
        return 1;
    }
    QTest::qWait(int(warmup * 1000));
    const int scenes = int(core.groups.isEmpty() ? 1 : core.groups.first().scenes.size());
    std::vector<QByteArray> messages =
        oscflood::randomMessages(8192, seed, int(core.groups.size()), scenes);

    const double shareBefore = processShare(1000);
    const double residentBefore = testutil::statusMiB("VmRSS");

    QTimer beat;
    beat.setInterval(10);
    beat.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceBeat;
    qint64 longest = 0;
    QObject::connect(&beat, &QTimer::timeout,
                     [&] { longest = std::max(longest, sinceBeat.restart()); });
    const double processAtStart = testutil::processCpuSeconds();
    const std::map<QString, double> threadsAtStart = threadSeconds();
    const qint64 start = discoveryflood::nowMs();
    sinceBeat.start();
    beat.start();
    stranger.flood(std::move(messages), rate, seconds);
    while (discoveryflood::nowMs() - start < qint64(seconds * 1000))
        QTest::qWait(50);
    stranger.wait();
    const qint64 end = discoveryflood::nowMs();
    const double shareDuring = (testutil::processCpuSeconds() - processAtStart) / (double(end - start) / 1000.0);
    const std::map<QString, double> threadsAtEnd = threadSeconds();
    // What the flood leaves behind: the three seconds after it.
    QTest::qWait(2000);
    const std::map<QString, double> threadsAfter = threadSeconds();
    const double shareAfter = processShare(1000);
    const std::map<QString, double> threadsLater = threadSeconds();
    const qint64 after = discoveryflood::nowMs();
    beat.stop();
    longest = std::max(longest, sinceBeat.elapsed());
    const double residentAfter = testutil::statusMiB("VmRSS");
    const double shareLater = [] {
        QTest::qWait(4000);
        return processShare(1000);
    }();

    const double wire = node.rate(start, end);
    const auto [lowest, highest] = node.secondCounts(start, end);
    out() << "# " << stranger.sent() << " OSC messages in "
          << QString::number(double(end - start) / 1000.0, 'f', 1) << " s; the program dropped "
          << window->oscListener()->droppedCount() << ", the system "
          << window->oscListener()->systemDroppedCount() << " at its socket (a full receive buffer)"
          << Qt::endl;
    out() << "longest GUI stall " << longest << " ms" << Qt::endl;
    out() << "output rate " << QString::number(wire, 'f', 1) << " fps" << Qt::endl;
    out() << "longest output gap " << node.longestGapMs(start, after) << " ms" << Qt::endl;
    out() << "# ArtDmx in a second of the flood: " << lowest << " to " << highest << " of "
          << core.targetFPS.load() << "; process " << QString::number(shareBefore * 100.0, 'f', 0)
          << " % of a core before, " << QString::number(shareDuring * 100.0, 'f', 0)
          << " % during, " << QString::number(shareAfter * 100.0, 'f', 0) << " % 2 s after, "
          << QString::number(shareLater * 100.0, 'f', 0) << " % 7 s after; resident "
          << QString::number(residentBefore, 'f', 1) << " MiB before, "
          << QString::number(residentAfter, 'f', 1) << " MiB 3 s after" << Qt::endl;
    out() << "# threads during the flood: "
          << threadShares(threadsAtStart, threadsAtEnd, double(end - start) / 1000.0) << Qt::endl;
    out() << "# threads 2 s after: " << threadShares(threadsAfter, threadsLater, 1.0) << Qt::endl;

    // The flood was sent and the show went on: without either the figures measure nothing.
    bench::Expectations expect("bench_osc_flood");
    expect.require(stranger.sent() > 0, QStringLiteral("the stranger sent no message"));
    expect.require(wire > 0.0, QStringLiteral("no frame reached the wire during the flood"));
    show.close();
    node.stop();
    return expect.status();
}
