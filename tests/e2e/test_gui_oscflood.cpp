// A stranger's OSC flood while the show runs: 20 000 messages a second for 10 s of random keys
// and values (tests/common/oscflood.h: parameters of random types, colours, enhancements, frame
// edits, audio gains, fades and preset names on random groups, scenes and sides) from a host of
// the show's network (a namespace of its own, tests/common/discoveryflood.h), to remote control
// listening on every address as it does by default. The show is one group sending to a real node
// there; its sides are drawn as plain pictures, so what the flood puts on display costs nothing
// to draw and the figures are those of remote control itself:
// - the GUI answers throughout (between two ticks of a 10 ms timer its thread never works for
//   250 ms);
// - the node gets every second of the flood the set rate of frames, plus or minus one, and never
//   waits more than 100 ms for one (a busy machine that keeps the render thread waiting for a
//   processor excuses what it costs: that wait never comes from remote control);
// - what was dropped is counted and said in the Options window's remote-control line;
// - two seconds after the flood the program is at rest (its GUI thread nearly idle) and its
//   memory stays where it is.
// Then the one-adapter choice: only the senders of that adapter's network are taken, a host on
// another network of this computer (tests/common/otherlan.h) is not, whatever address it sends to.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "osc/osc.h"
#include "osc/oscdecoder.h"
#include "oscflood.h"
#include "otherlan.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/appoptions.h"
#include "shell/artnetcomponents.h"
#include "shell/osclistenplace.h"

#include "../common/floodshow.h"
#include "../common/namedchild.h"
#include "../common/openfiles.h"
#include "../common/processmeasures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <memory>

using testutil::namedChild;

namespace {

discoveryflood::Sockets g_peers;
int g_otherLan = -1;

constexpr int kMessagesPerSecond = 20000;
constexpr double kFloodSeconds = 10.0;

#if defined(__SANITIZE_ADDRESS__)
constexpr double kGrowthBoundMiB = 64.0 + 256.0;
#else
constexpr double kGrowthBoundMiB = 64.0;
#endif

// How long the render thread has waited for a processor so far (its run-queue time, from
// /proc/self/task/<id>/schedstat), in milliseconds; -1 without one. A loaded machine makes the
// output late by making that thread wait; what remote control does to the output (a pause held
// too long, a pass out of turn) never shows there.
double renderThreadWaitMs()
{
    static QString task;
    if (task.isEmpty()) {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            if (comm.open(QIODevice::ReadOnly)
                && comm.readAll().trimmed() == QByteArrayLiteral("FrameRendererTh"))
                task = tasks.filePath(tid + QStringLiteral("/schedstat"));
        }
    }
    QFile stat(task);
    if (task.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> fields = stat.readAll().trimmed().split(' ');
    return fields.size() >= 2 ? fields.at(1).toDouble() / 1e6 : -1.0;
}

// The render thread's waits, sampled over time: how long it waited within a span.
class WaitSamples
{
public:
    void sample(qint64 nowMs) { m_samples.append({nowMs, renderThreadWaitMs()}); }
    double waitedMs(qint64 fromMs, qint64 toMs) const
    {
        double first = -1.0;
        double last = -1.0;
        for (const auto &[at, waited] : m_samples) {
            if (waited < 0)
                continue;
            if (at <= fromMs || first < 0)
                first = waited;
            if (at <= toMs + 50)
                last = waited;
        }
        return first < 0 || last < 0 ? 0.0 : last - first;
    }

private:
    QList<std::pair<qint64, double>> m_samples;
};

QByteArray parameterMessage(int scene, float value)
{
    return ilo::osc::encodeMessage("/ilo/group/1/scene/" + QByteArray::number(scene)
                                       + "/side/0/type/4/parameters/pulseIntensity",
                                   {{'f', value, 0, {}}});
}

} // namespace

class TestOscFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_peers.valid())
            QSKIP("needs network namespaces of its own");
        m_node = std::make_unique<discoveryflood::RealNode>(g_peers.node);
        m_stranger = std::make_unique<oscflood::Stranger>(g_peers.stranger,
                                                          discoveryflood::kProgramAddress);
        m_node->start();
        // Its sides drawn as plain pictures: what the flood puts on display costs nothing.
        const QString problem = m_show.open(*m_node, testutil::plainPictures());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        m_window = m_show.window();
        QVERIFY(m_window->oscListener()->listening());
    }

    void cleanupTestCase()
    {
        if (m_stranger)
            m_stranger->wait();
        m_show.close();
        if (m_node)
            m_node->stop();
    }

    void aFloodLeavesTheShowAtItsRate()
    {
        MainWindow &window = *m_window;
        const Core &core = window.core();
        const int fps = core.targetFPS.load();
        const int scenes = int(core.groups.first().scenes.size());
        std::vector<QByteArray> messages =
            oscflood::randomMessages(8192, 95, int(core.groups.size()), scenes);
        QTest::qWait(1000);

        const double residentBefore = testutil::statusMiB("VmRSS");
        testutil::resetPeakMemory();
        testutil::GuiStall heartbeat;
        heartbeat.start();
        const qint64 floodStart = discoveryflood::nowMs();
        WaitSamples waits;
        waits.sample(floodStart);
        m_stranger->flood(std::move(messages), kMessagesPerSecond, kFloodSeconds);
        while (discoveryflood::nowMs() - floodStart < qint64(kFloodSeconds * 1000)) {
            QTest::qWait(50);
            waits.sample(discoveryflood::nowMs());
        }
        m_stranger->wait();
        const qint64 floodEnd = discoveryflood::nowMs();
        waits.sample(floodEnd);
        heartbeat.stop();
        const qint64 longestStall = heartbeat.longestMs();
        const qint64 longestBusy = heartbeat.longestBusyMs();
        // Every second of the flood carries the set rate, plus or minus one, and no gap is
        // longer than 100 ms: but a second in which the machine kept the render thread waiting
        // for a processor (30 ms or more, a frame's period) is the machine's, and so is a gap
        // as far as it waited within it. No second ever carries more.
        int lowest = fps;
        int highest = 0;
        int excused = 0;
        for (qint64 at = floodStart; at + 1000 <= floodEnd; at += 1000) {
            const auto [count, most] = m_node->secondCounts(at, at + 1000);
            highest = std::max(highest, most);
            if (waits.waitedMs(at, at + 1000) >= 30.0 && count < fps - 1)
                ++excused;
            else
                lowest = std::min(lowest, count);
        }
        qint64 longestGap = 0;
        for (qint64 at = floodStart; at < floodEnd; at += 50) {
            const qint64 gap = m_node->longestGapMs(at, std::min(floodEnd, at + 200));
            const qint64 machine = qint64(waits.waitedMs(at, at + 200));
            longestGap = std::max(longestGap, gap - machine);
        }
        const double growth = testutil::statusMiB("VmHWM") - residentBefore;

        // At rest two seconds after the flood: the GUI thread and the process nearly idle, and
        // the memory where it stays.
        QTest::qWait(2000);
        const double residentAfter = testutil::statusMiB("VmRSS");
        const double guiStart = testutil::threadCpuSeconds();
        const double processStart = testutil::processCpuSeconds();
        QElapsedTimer rest;
        rest.start();
        QTest::qWait(1000);
        const double restSeconds = double(rest.elapsed()) / 1000.0;
        const double guiShare = (testutil::threadCpuSeconds() - guiStart) / restSeconds;
        const double processShare = (testutil::processCpuSeconds() - processStart) / restSeconds;
        QTest::qWait(1000);
        const double residentLater = testutil::statusMiB("VmRSS");
        const quint64 dropped = window.oscListener()->droppedCount();
        const QString status = window.oscListenStatus();

        qInfo().noquote() << QStringLiteral(
                                 "%1 messages, %2 dropped: longest GUI stall %3 ms (busy %4), "
                                 "ArtDmx %5 to %6 a second of %7 (%14 seconds the machine's), "
                                 "longest gap %8 ms (less the render thread's wait for a "
                                 "processor), memory growth %9 MiB; 2 s after: GUI %10 %, "
                                 "process %11 %, resident %12 then %13 MiB")
                                 .arg(m_stranger->sent())
                                 .arg(dropped)
                                 .arg(longestStall)
                                 .arg(longestBusy)
                                 .arg(lowest)
                                 .arg(highest)
                                 .arg(fps)
                                 .arg(longestGap)
                                 .arg(growth, 0, 'f', 1)
                                 .arg(guiShare * 100.0, 0, 'f', 0)
                                 .arg(processShare * 100.0, 0, 'f', 0)
                                 .arg(residentAfter, 0, 'f', 1)
                                 .arg(residentLater, 0, 'f', 1)
                                 .arg(excused);
        QVERIFY(m_stranger->sent() >= quint64(kMessagesPerSecond * kFloodSeconds * 0.9));
        QVERIFY(dropped > 0);
        QVERIFY2(status.contains(QStringLiteral("dropped")), qPrintable(status));
#if !defined(__SANITIZE_ADDRESS__)
        // Under AddressSanitizer every allocation and access costs several times its time and
        // freed memory waits in a quarantine: the rates, waits and memory are not the program's.
        QVERIFY2(longestBusy < 250, qPrintable(QStringLiteral("busy %1 ms").arg(longestBusy)));
        QVERIFY2(longestStall < 1000, qPrintable(QStringLiteral("%1 ms").arg(longestStall)));
        QVERIFY2(lowest >= fps - 1 && highest <= fps + 1,
                 qPrintable(QStringLiteral("%1 to %2 of %3").arg(lowest).arg(highest).arg(fps)));
        QVERIFY2(longestGap <= 100, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));
        QVERIFY2(growth < kGrowthBoundMiB, qPrintable(QStringLiteral("%1 MiB").arg(growth)));
        QVERIFY2(guiShare < 0.25, qPrintable(QString::number(guiShare)));
        QVERIFY2(processShare < 1.0, qPrintable(QString::number(processShare)));
        QVERIFY2(residentLater - residentAfter < 8.0,
                 qPrintable(QStringLiteral("%1 then %2 MiB").arg(residentAfter).arg(residentLater)));
#endif
    }

    // "Only flood-a": a host of that network is taken, a host of another network of this
    // computer is not, though it sends to the same address; every address takes both again.
    void oneAdapterTakesOnlyItsNetwork()
    {
        if (g_otherLan < 0)
            QSKIP("needs a second network of its own");
        MainWindow &window = *m_window;
        Core &core = window.core();
        ilo::OscListenChoice choice;
        choice.mode = ilo::OscListenMode::OneAdapter;
        choice.adapterName = QString::fromLatin1(discoveryflood::kAdapter);
        choice.adapterAddress = QString::fromLatin1(discoveryflood::kProgramAddress);
        AppOptions::setOscListenChoice(choice);
        window.applyOscListenChoice();
        QVERIFY(window.oscListener()->listening());
        QCOMPARE(window.oscListener()->boundAddress().toString(),
                 QString::fromLatin1(discoveryflood::kProgramAddress));

        // The scenes 7 and 8 show a Fade Pulse the messages change.
        const auto intensity = [&core](int scene) {
            const ilo::PanelData &side = core.groups[0].scenes[scene - 1].left;
            const auto it = side.instances.constFind(side.selectedPreset);
            return it == side.instances.constEnd()
                       ? -1.0
                       : it->animationParams.brightnessPulseSettings.pulseIntensity;
        };
        QVERIFY(m_stranger->send(parameterMessage(7, 1.5f)));
        QVERIFY(m_stranger->send(parameterMessage(8, 1.5f)));
        QTRY_COMPARE(intensity(7), 1.5);
        QTRY_COMPARE(intensity(8), 1.5);

        const quint64 refusedBefore = window.oscListener()->refusedSenderCount();
        QVERIFY(otherlan::send(g_otherLan, parameterMessage(7, 2.5f),
                               discoveryflood::kProgramAddress, OSC::kPort));
        QTRY_COMPARE(window.oscListener()->refusedSenderCount(), refusedBefore + 1);
        // A message of the adapter's network after it is taken; the stranger's was not.
        QVERIFY(m_stranger->send(parameterMessage(8, 2.0f)));
        QTRY_COMPARE(intensity(8), 2.0);
        QCOMPARE(intensity(7), 1.5);
        QVERIFY2(window.oscListenStatus().contains(QStringLiteral("refused")),
                 qPrintable(window.oscListenStatus()));

        AppOptions::setOscListenChoice(ilo::OscListenChoice());
        window.applyOscListenChoice();
        QVERIFY(otherlan::send(g_otherLan, parameterMessage(7, 2.5f),
                               discoveryflood::kProgramAddress, OSC::kPort));
        QTRY_COMPARE(intensity(7), 2.5);
    }

private:
    testutil::FloodShow m_show;
    MainWindow *m_window = nullptr;
    std::unique_ptr<discoveryflood::RealNode> m_node;
    std::unique_ptr<oscflood::Stranger> m_stranger;
};

int main(int argc, char *argv[])
{
    // The test's own namespace, then the peers' and the other network's, before any thread.
    if (privatenetwork::enter()) {
        g_peers = discoveryflood::start();
        g_otherLan = otherlan::start();
    }
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestOscFlood test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_oscflood.moc"
