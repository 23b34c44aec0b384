// Every sender of frames stays off the wire while the output's hold holds a reason, a pass that
// was under way when the hold began included. The render loop's three kinds of pass that send
// (the live scenes, the playlist editor's preview hand-over, scheduled playback) are each
// stopped inside their pass, after the loop's safe point, while a reason of the hold's list
// begins to hold; let go, the pass must not send what it rendered. The test broadcast sends
// while test mode holds the output, and not while another reason alone does. Once the last
// reason is released, each sender is on the wire again. A node on loopback notes when each
// frame reached it (the kernel's stamp), so a frame is before or after the hold, never in doubt.

#include "artnet/devicetable.h"
#include "artnet/testbroadcastthread.h"
#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "stampedwire.h"

#include "../engine/renderpatch.h"
#include "../engine/rendertestkit.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <mutex>

using Reason = ilo::OutputHold::Reason;
using testutil::StampedWire;

namespace {

const QHostAddress kNode(QStringLiteral("127.0.47.9"));
const QList<int> kNodeIp{127, 0, 47, 9};

// Where a pass is stopped when the test asks for it, until the test lets it go.
class PassStop
{
public:
    void arm()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = true;
        m_inside = false;
        m_go = false;
    }
    // Called by the pass: stops it here when armed.
    void here()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_armed)
            return;
        m_armed = false;
        m_inside = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_go; });
    }
    bool waitInside()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_inside; });
    }
    void letGo()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_go = true;
        m_armed = false;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_armed = false;
    bool m_inside = false;
    bool m_go = false;
};

// The gradient of the render test kit, stopping where the test asks.
class StoppingGradient : public rendertestkit::GradientAnimation
{
public:
    explicit StoppingGradient(PassStop &stop) : GradientAnimation(90), m_stop(stop) {}
    QImage renderFrame(QSize size, double t, double speed, const AudioFrameData &audio) override
    {
        m_stop.here();
        return GradientAnimation::renderFrame(size, t, speed, audio);
    }

private:
    PassStop &m_stop;
};

// A display target that stops the pass as it hands the group's colours over.
class StoppingTarget : public rendertestkit::RecordingTarget
{
public:
    explicit StoppingTarget(PassStop &stop)
        : RecordingTarget({{0.2, 0.5}, {0.8, 0.5}}), m_stop(stop)
    {
    }
    void publishColors(const QList<QColor> &colors) override
    {
        m_stop.here();
        RecordingTarget::publishColors(colors);
    }

private:
    PassStop &m_stop;
};

} // namespace

class TestHeldSenders : public QObject
{
    Q_OBJECT

private slots:
    void aPassUnderWayWhenTheHoldBeginsSendsNothing_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<Reason>("reason");
        const QStringList passes{QStringLiteral("live scenes"),
                                 QStringLiteral("playlist editor's hand-over"),
                                 QStringLiteral("scheduled playback")};
        for (const QString &pass : passes) {
            for (const Reason reason : ilo::OutputHold::reasons())
                QTest::newRow(qPrintable(pass + QStringLiteral(", ")
                                         + ilo::OutputHold::nameOf(reason)))
                    << pass << reason;
        }
    }
    void aPassUnderWayWhenTheHoldBeginsSendsNothing()
    {
        QFETCH(QString, pass);
        QFETCH(Reason, reason);
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        core.targetFPS = 60;
        rendertestkit::LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        StampedWire node(kNode);
        QVERIFY(node.bound());

        PassStop stop;
        rendertestkit::addSingleSceneGroup(core);
        ilo::Group &group = core.groups[0];
        group.name = QStringLiteral("Facade");
        group.corvanes.push_back(renderpatch::corvane(kNodeIp, 0, 0, 1, renderpatch::rgbRow(2)));
        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        const bool handOver = pass == QStringLiteral("playlist editor's hand-over");
        if (!handOver) {
            hooks.makeAnimation = [&stop](const ilo::AnimationParams &) {
                return std::make_unique<StoppingGradient>(stop);
            };
            hooks.makePresetAnimation = [&stop](const ilo::AnimationPreset &) {
                return std::make_unique<StoppingGradient>(stop);
            };
        }
        thread.setHooks(hooks);
        thread.ledTargets().setTarget(group.id, std::make_shared<StoppingTarget>(stop));
        // What keeps the hand-over going: the editor's colours, over and over.
        QTimer handOvers;
        if (handOver) {
            core.playlistEditorVisible = true;
            connect(&handOvers, &QTimer::timeout, &thread, [&thread] {
                thread.onPlaylistArtNetDataReceived(0, {QColor(10, 20, 30), QColor(40, 50, 60)},
                                                    {});
            });
            handOvers.start(5);
        }
        if (pass == QStringLiteral("scheduled playback")) {
            ilo::AnimationBlockParams block;
            block.presetId = rendertestkit::addPreset(core, 36);
            block.duration = ilo::TimeCode::fromSeconds(60);
            block.groupIndex = 0;
            ilo::HpnGroupData placement;
            placement.groupName = group.name;
            placement.normSize = QRectF(0, 0, 1, 1);
            ilo::HpnPlaylistData playlist;
            playlist.valid = true;
            playlist.totalDurationSec = 60;
            playlist.blocks = {block};
            playlist.groups = {placement};
            core.playFromScheduling = true;
            thread.updatePlaylistData(playlist);
        }
        ilo::OutputHold hold(&thread, &core.outputGate);
        thread.start();
        const auto stopThread = qScopeGuard([&] {
            stop.letGo();
            thread.stopAndWait(5000);
        });
        QVERIFY(node.firstAfter(StampedWire::now(), [](const testutil::ArtDmx &) { return true; }));
        QVERIFY(thread.sendsPlaylistColors() == (pass != QStringLiteral("live scenes")));

        // A pass stopped inside itself; the hold begins; the pass goes on to its end.
        stop.arm();
        if (handOver)
            thread.onPlaylistArtNetDataReceived(0, {QColor(10, 20, 30), QColor(40, 50, 60)}, {});
        QVERIFY(stop.waitInside());
        hold.hold(reason, QStringLiteral("Test"));
        const qint64 held = StampedWire::now();
        stop.letGo();
        QTest::qWait(300);
        const qint64 released = StampedWire::now();
        const int heard = int(node.between(held, released).size());
        QVERIFY2(heard == 0, qPrintable(QStringLiteral("%1 ArtDmx while held").arg(heard)));
        hold.release(reason);
        QVERIFY2(node.firstAfter(released, [](const testutil::ArtDmx &) { return true; }, 10000),
                 "nothing on the wire after the release");
    }

    void theTestBroadcastSendsWhileTestModeHolds_data()
    {
        QTest::addColumn<QList<Reason>>("held");
        QTest::addColumn<bool>("sends");
        for (const Reason reason : ilo::OutputHold::reasons()) {
            QTest::newRow(qPrintable(ilo::OutputHold::nameOf(reason)))
                << QList<Reason>{reason} << (reason == Reason::TestMode);
            if (reason != Reason::TestMode)
                QTest::newRow(qPrintable(QStringLiteral("TestMode and ")
                                         + ilo::OutputHold::nameOf(reason)))
                    << QList<Reason>{Reason::TestMode, reason} << true;
        }
    }
    void theTestBroadcastSendsWhileTestModeHolds()
    {
        QFETCH(QList<Reason>, held);
        QFETCH(bool, sends);
        Core core;
        core.artnetEnabled = true;
        rendertestkit::LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        StampedWire node(kNode);
        QVERIFY(node.bound());
        ilo::DeviceManagerEntry row = ilo::newDeviceRow();
        row.ip = kNode.toString();
        row.universeNumber = 2;
        row.ch_Lenght = 12;
        row.isEnabled = true;
        core.devices = {row};
        FrameRendererThread renderer(&core);
        ilo::OutputHold hold(&renderer, &core.outputGate);
        for (const Reason reason : held)
            hold.hold(reason, QStringLiteral("Test"));
        TestBroadcastThread test(&core);
        test.setTestModeEnable(true);
        test.start();
        const auto stopTest = qScopeGuard([&] {
            test.stop();
            test.wait(5000);
        });
        const qint64 from = StampedWire::now();
        QTest::qWait(400);
        const int heard = int(node.between(from, StampedWire::now()).size());
        QCOMPARE(heard > 0, sends);
        // Nothing held: the test broadcast reaches the node.
        for (const Reason reason : held)
            hold.release(reason);
        QVERIFY(node.firstAfter(StampedWire::now(), [](const testutil::ArtDmx &) { return true; },
                                10000));
    }
};

QTEST_GUILESS_MAIN(TestHeldSenders)
#include "test_heldsenders.moc"
