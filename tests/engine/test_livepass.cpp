// The live pass beyond the plain case: which sides colour the LEDs per position, automatic scene
// shifting, the 3D view's lists, the shown group, the last side pictures and the hand-over of the
// playlist editor's colours (sent and recorded per group).

#include "engine/render/framerendererthread.h"

#include "animation/ianimation.h"
#include "artdmxframe.h"
#include "core/core.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QSet>

using namespace renderpatch;
using namespace rendertestkit;

namespace {

constexpr int kKineticType = 94; // "Kinetic" tab
constexpr int kVolumeType = 78;  // "3D Anim" tab
constexpr int kVolumeType2 = 79;

// The gradient picture, and one grey per LED position whose level names the type.
class VolumeGradient : public GradientAnimation
{
public:
    explicit VolumeGradient(int type) : GradientAnimation(blueForType(type)), m_grey(type) {}
    void render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors, double,
                        const AudioFrameData &) override
    {
        colors = QList<QColor>(positions.size(), QColor(m_grey, m_grey, m_grey));
    }

private:
    int m_grey;
};

ilo::RenderHooks volumeHooks()
{
    ilo::RenderHooks hooks = gradientHooks();
    hooks.makeAnimation = [](const ilo::AnimationParams &params) -> std::unique_ptr<IAnimation> {
        return std::make_unique<VolumeGradient>(params.type);
    };
    return hooks;
}

// The transitions of the pass, as they were asked for.
struct TransitionCall {
    QImage a;
    QImage b;
    double wa = 0;
    double wb = 0;
    int effect = -1;
};
QList<TransitionCall> g_transitions;

QImage recordingTransition(const QImage &a, const QImage &b, double wa, double wb, int effect)
{
    g_transitions.append({a, b, wa, wb, effect});
    return ilo::crossfadeTransition(a, b, wa, wb, effect);
}

QUuid addTypedPreset(Core &core, int type)
{
    return addPreset(core, type);
}

ilo::Scene_S sceneOf(Core &core, int type)
{
    const QUuid id = addTypedPreset(core, type);
    return sceneWith(id, type, id, type);
}

// Per-channel mix b * v + (1 - v) * a, truncated.
QColor mixed(const QColor &a, const QColor &b, float v)
{
    const auto c = [v](int x, int y) { return int(float(y) * v + (1.0f - v) * float(x)); };
    return QColor(c(a.red(), b.red()), c(a.green(), b.green()), c(a.blue(), b.blue()));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

std::optional<testutil::ArtDmx> receiveDmx(QUdpSocket &socket)
{
    for (int i = 0; i < 100 && !socket.hasPendingDatagrams(); ++i)
        socket.waitForReadyRead(50);
    if (!socket.hasPendingDatagrams())
        return std::nullopt;
    return testutil::parseArtDmx(socket.receiveDatagram().data());
}

// The playlist hand-over on the wire: a core sending Art-Net out of a loopback socket, and a
// device listening on 127.0.43.<last> that the groups' Corvanes name as their node.
struct PlaylistWire {
    explicit PlaylistWire(int last)
        : sender(core)
        , m_last(last)
    {
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        deviceBound = device.bind(QHostAddress(QStringLiteral("127.0.43.%1").arg(last)), 6454);
    }

    // A group of one Corvane, with one RGB LED on the given universe of the device.
    ilo::Group group(const QString &name, int universe) const
    {
        ilo::Group g;
        g.name = name;
        g.corvanes.push_back(corvane({127, 0, 43, m_last}, 0, 0, universe, rgbRow(1)));
        return g;
    }

    Core core;
    LoopbackArtNetSocket sender;
    QUdpSocket device;
    bool deviceBound = false;

private:
    int m_last;
};

} // namespace

class TestLivePass : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_transitions.clear(); }

    void onlyVolumeTypesColourTheLedsPerPosition_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("followsPicture");
        QTest::newRow("kinetic side") << kKineticType << true;
        QTest::newRow("3D side") << kVolumeType << false;
        QTest::newRow("2D side") << 36 << true;
    }
    void onlyVolumeTypesColourTheLedsPerPosition()
    {
        // A kinetic side's filter (and frame edit) must reach the outputs: its LEDs sample the
        // edited picture; only "3D Anim" sides give their per-position colours to the LEDs.
        QFETCH(int, type);
        QFETCH(bool, followsPicture);
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket device;
        QVERIFY(device.bind(QHostAddress(QStringLiteral("127.0.43.2")), 6454));

        ilo::Scene_S scene = sceneOf(core, type);
        ilo::FilterParams filter;
        filter.red_channel = 60;
        filter.blue_channel = -30;
        scene.left.instances[scene.left.selectedPreset].filterParams = filter;
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 43, 2}, 0, 0, 1, rgbRow(1)));
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};
        core.crossfaderValue = 0;
        QVERIFY(FrameRendererThread(&core).sceneLedsFollowImage(core.groups[0].scenes[0])
                == followsPicture);

        const QList<QPointF> at{{0.25, 0.5}};
        auto target = std::make_shared<RecordingTarget>(at);
        FrameRendererThread thread(&core);
        thread.setHooks(volumeHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);
        QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
        thread.renderOnePass();
        QCOMPARE(frames.count(), 1);

        const QImage shown = frames.first().first().value<QImage>();
        const QColor sampled = ilo::sampleLedColors(shown, {at}).first();
        const QColor unfiltered =
            ilo::sampleLedColors(GradientAnimation(blueForType(type)).renderFrame(
                                     shown.size(), 0, 1, {}), {at})
                .first();
        QCOMPARE(sampled.red(), std::min(255, unfiltered.red() + 60)); // the filter is in it
        const QColor expected = followsPicture ? sampled : QColor(type, type, type);
        QCOMPARE(target->colors(), QList<QColor>{expected});

        const auto dmx = receiveDmx(device);
        QVERIFY(dmx);
        QCOMPARE(dmx->data, bytes({expected.red(), expected.green(), expected.blue(), 0}));
    }

    void skippedWorkLeavesWhatIsSentShownAndKeptUnchanged_data()
    {
        QTest::addColumn<int>("fader");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("emptyRight");
        for (int effect = 0; effect < ilo::kFadeEffectCount; ++effect) {
            for (int fader : {0, 1, 50, 99, 100}) {
                for (bool filtered : {false, true}) {
                    QTest::addRow("effect %d fader %d%s", effect, fader,
                                  filtered ? " filtered" : "")
                        << fader << effect << filtered << false;
                }
            }
            // A side without a preset (its black picture is premultiplied).
            for (int fader : {1, 50})
                QTest::addRow("effect %d fader %d right side empty", effect, fader)
                    << fader << effect << false << true;
        }
    }
    void skippedWorkLeavesWhatIsSentShownAndKeptUnchanged()
    {
        // The pass may leave out a side the fader hides (where no preview keeps it) and a
        // neutral filter; the full pass is the reference. Group 0 is shown, group 1 is not.
        QFETCH(int, fader);
        QFETCH(int, effect);
        QFETCH(bool, filtered);
        QFETCH(bool, emptyRight);
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        core.crossfaderValue = fader;
        core.crossfadeEffect = effect;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket device;
        QVERIFY(device.bind(QHostAddress(QStringLiteral("127.0.45.2")), 6454));

        const QList<QPointF> at{{0.05, 0.1}, {0.3, 0.5}, {0.5, 0.5}, {0.7, 0.2}, {0.95, 0.9}};
        for (int g = 0; g < 2; ++g) {
            const QUuid left = addTypedPreset(core, 36 + 2 * g);
            const QUuid right = addTypedPreset(core, 37 + 2 * g);
            ilo::Scene_S scene = sceneWith(left, 36 + 2 * g, right, 37 + 2 * g);
            if (filtered) {
                ilo::FilterParams filter;
                filter.contrast = 1.4;
                filter.green_channel = 50;
                scene.right.instances[right].filterParams = filter;
            }
            if (emptyRight)
                scene.right.selectedPreset = QUuid();
            ilo::Group group;
            group.corvanes.push_back(corvane({127, 0, 45, 2}, 0, 0, g, rgbRow(int(at.size()))));
            group.scenes.append(scene);
            group.currentScene = 0;
            core.groups.append(group);
        }
        core.selectedGroupIndex = 0;

        struct Pass {
            QList<QByteArray> datagrams;
            QImage shown;
            QImage kept[2];
        };
        const auto run = [&](bool skip) {
            FrameRendererThread thread(&core);
            ilo::RenderHooks hooks = gradientHooks();
            // The kept side frames stay fresh however slow a pass is on a loaded machine (a
            // swirl at 640x480 takes a good part of the 1.5 s on its own).
            hooks.wallClockMs = [] { return qint64(0); };
            thread.setHooks(hooks);
            thread.setSkipInvisibleWork(skip);
            for (const ilo::Group &group : core.groups)
                thread.ledTargets().setTarget(group.id, std::make_shared<RecordingTarget>(at));
            QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
            thread.renderOnePass();
            Pass pass;
            pass.kept[0] = thread.lastPanelFrame(true, {});
            pass.kept[1] = thread.lastPanelFrame(false, {});
            while (pass.datagrams.size() < 2) {
                const auto dmx = receiveDmx(device);
                if (!dmx)
                    break;
                pass.datagrams.append(QByteArray::number(dmx->universe) + ':' + dmx->data);
            }
            if (frames.count() == 1)
                pass.shown = frames.first().first().value<QImage>();
            return pass;
        };
        const Pass full = run(false);
        const Pass skipped = run(true);
        QCOMPARE(full.datagrams.size(), 2);
        QCOMPARE(skipped.datagrams, full.datagrams);
        QVERIFY(!full.shown.isNull());
        QCOMPARE(skipped.shown, full.shown);
        QVERIFY(!full.kept[0].isNull() && !full.kept[1].isNull());
        QCOMPARE(skipped.kept[0], full.kept[0]);
        QCOMPARE(skipped.kept[1], full.kept[1]);
    }

    void automaticShiftFadesTowardsTheTargetScene()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(2)));
        group.scenes = {sceneOf(core, kVolumeType), sceneOf(core, kVolumeType2),
                        sceneOf(core, 36)};
        group.currentScene = 0;
        core.groups = {group};
        core.crossfaderValue = 0;
        core.autoShiftTransition = ilo::FadeCrossfade;
        core.autoShiftInTransition = true;
        core.autoShiftTargetScenes = {1};
        core.autoShiftFadeProgress = 25;
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{{0.0, 0.0}, {1.0, 1.0}});
        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = volumeHooks();
        hooks.transition = &recordingTransition;
        thread.setHooks(hooks);
        thread.ledTargets().setTarget(core.groups[0].id, target);

        // Per-LED colours of two "3D Anim" scenes: a quarter of the way to the target.
        thread.renderOnePass();
        const QColor from(kVolumeType, kVolumeType, kVolumeType);
        const QColor to(kVolumeType2, kVolumeType2, kVolumeType2);
        QCOMPARE(target->colors(), QList<QColor>(2, mixed(from, to, 0.25f)));
        // The pictures: the shift's transition with weights 0.75 and 0.25 (the fader at 0 needs
        // no transition of its own).
        QCOMPARE(g_transitions.size(), 1);
        QCOMPARE(g_transitions[0].effect, int(ilo::FadeCrossfade));
        QCOMPARE(g_transitions[0].wa, 0.75);
        QCOMPARE(g_transitions[0].wb, 0.25);
        QCOMPARE(g_transitions[0].b.pixelColor(0, 0).blue(), blueForType(kVolumeType2));

        // Progress out of range is bounded: the target's colours alone.
        g_transitions.clear();
        core.autoShiftTargetScenes = {2};
        core.autoShiftFadeProgress = 180;
        thread.renderOnePass();
        QCOMPARE(g_transitions.size(), 1);
        QCOMPARE(g_transitions[0].wb, 1.0);
        QCOMPARE(target->colors(), QList<QColor>(2, QColor(36, 36, 36)));

        // A target equal to the current scene, outside the list, or shifting off: no shift.
        for (const QList<int> &targets : {QList<int>{0}, QList<int>{7}, QList<int>{-1}}) {
            g_transitions.clear();
            core.autoShiftTargetScenes = targets;
            thread.renderOnePass();
            QVERIFY(g_transitions.isEmpty());
            QCOMPARE(target->colors(), QList<QColor>(2, from));
        }
        core.autoShiftTargetScenes = {1};
        core.autoShiftInTransition = false;
        thread.renderOnePass();
        QVERIFY(g_transitions.isEmpty());
        QCOMPARE(target->colors(), QList<QColor>(2, from));
    }

    void automaticShiftRendersTheTargetUnderItsOwnKeys()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        auto video = std::make_unique<Core::VideoPreset>();
        video->id = QUuid::createUuid();
        video->type = Core::VideoPreset::kType;
        const QUuid videoId = video->id;
        core.presetLibrary[videoId] = std::move(video);
        ilo::Scene_S target;
        target.left.selectedPreset = videoId;
        target.left.instances[videoId];
        target.right.selectedPreset = videoId;
        target.right.instances[videoId];
        ilo::Group group;
        group.scenes = {sceneOf(core, 36), target};
        group.currentScene = 0;
        core.groups = {group};
        core.autoShiftInTransition = true;
        core.autoShiftTargetScenes = {1};
        core.autoShiftFadeProgress = 50;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        QSignalSpy commands(&thread, &FrameRendererThread::videoCommandRequested);
        thread.renderOnePass();
        QSet<QString> keys;
        for (const auto &call : commands)
            keys.insert(call.at(1).toString());
        QCOMPARE(keys, (QSet<QString>{QStringLiteral("Shift_Left"), QStringLiteral("Shift_Right")}));
        // The pass asked the GUI thread for players of its own; none is made in this test.
        QCoreApplication::removePostedEvents(nullptr);
    }

    void the3DViewGetsTheColoursAndPumpValuesOfEveryRenderedGroup()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.sceneVision = 1;
        const ilo::Scene_S scene = sceneOf(core, kVolumeType);
        ilo::KineticItem pump;
        pump.structures[0] = {ilo::KineticGreen, ilo::RoleSwitch, ilo::Bits8};
        pump.structures[1] = {ilo::KineticRed, ilo::RolePumpPower, ilo::Bits8};
        ilo::KineticItem idle; // no pump structure
        idle.structures[0] = {ilo::KineticRed, ilo::RoleSwitch, ilo::Bits8};
        ilo::Group a;
        a.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(2), {pump, idle}));
        a.scenes = {scene};
        a.currentScene = 0;
        ilo::Group b;
        b.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 2, rgbRow(1)));
        core.groups = {a, b};
        FrameRendererThread thread(&core);
        thread.setHooks(volumeHooks());
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>(4)));
        thread.ledTargets().setTarget(core.groups[1].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>(1)));
        QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
        QSignalSpy colours(&thread, &FrameRendererThread::ledColorsReadyFor3D);
        QSignalSpy pumps(&thread, &FrameRendererThread::pumpValuesReadyFor3D);
        thread.renderOnePass();

        QCOMPARE(frames.count(), 0); // the 3D view shows no picture
        QCOMPARE(colours.count(), 1);
        QCOMPARE(pumps.count(), 1);
        const QColor grey(kVolumeType, kVolumeType, kVolumeType);
        // Group a: two kinetic items then two LEDs (grey); group b samples black.
        QCOMPARE(colours.first().first().value<QList<QColor>>(),
                 (QList<QColor>{grey, grey, QColor(0, 0, 0)}));
        QCOMPARE(pumps.first().first().value<QList<float>>(),
                 (QList<float>{float(kVolumeType / 255.0 * 50.0), 0.0f}));

        // 2D view: the picture again, no 3D lists.
        core.sceneVision = 0;
        thread.renderOnePass();
        QCOMPARE(frames.count(), 1);
        QCOMPARE(colours.count(), 1);
    }

    // Each LED of the 3D list carries the colour sampled at its own place: the positions of a
    // target are fractions of the picture (0 … 1 across and down), so the corners read the
    // gradient's ends; a place outside the picture (as a pixel position would be) reads black.
    void the3DListCarriesEachLedsSampledColour()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.sceneVision = 1;
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(5)));
        group.scenes = {sceneOf(core, 36)};
        group.currentScene = 0;
        core.groups = {group};
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{
            {0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {639.0, 0.0}});
        thread.ledTargets().setTarget(core.groups[0].id, target);
        QSignalSpy colours(&thread, &FrameRendererThread::ledColorsReadyFor3D);
        thread.renderOnePass();

        QCOMPARE(colours.count(), 1);
        const QList<QColor> expected{QColor(0, 0, 40), QColor(255, 0, 40), QColor(0, 255, 40),
                                     QColor(255, 255, 40), QColor(0, 0, 0)};
        QCOMPARE(colours.first().first().value<QList<QColor>>(), expected);
        QCOMPARE(target->colors(), expected); // the same colours as the group's display
    }

    void theShownGroupIsTheSelectionBoundedToTheList_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("blue");
        QTest::newRow("first") << 0 << 40;
        QTest::newRow("last") << 1 << 200;
        QTest::newRow("below the list") << -4 << 40;
        QTest::newRow("beyond the list") << 9 << 200;
    }
    void theShownGroupIsTheSelectionBoundedToTheList()
    {
        QFETCH(int, selected);
        QFETCH(int, blue);
        Core core;
        core.resolution = ilo::Resolution640x480;
        ilo::Group a;
        a.scenes = {sceneOf(core, 36)};
        a.currentScene = 0;
        ilo::Group b;
        b.scenes = {sceneOf(core, 37)};
        b.currentScene = 0;
        core.groups = {a, b};
        core.selectedGroupIndex = selected;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
        thread.renderOnePass();
        QCOMPARE(frames.count(), 1);
        QCOMPARE(frames.first().first().value<QImage>().pixelColor(0, 0).blue(), blue);
        QCOMPARE(thread.lastPanelFrame(true, {}).pixelColor(0, 0).blue(), blue);
    }

    void lastSidePicturesExpireAfterOneAndAHalfSeconds()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        const QUuid left = addPreset(core, 36);
        const QUuid right = addPreset(core, 37);
        ilo::Group group;
        group.scenes = {sceneWith(left, 36, right, 37)};
        group.currentScene = 0;
        core.groups = {group};
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        QVERIFY(thread.lastPanelFrame(true, {}).isNull()); // nothing rendered yet

        // Started before the pass: the pictures are kept from a moment inside it, and a loaded
        // machine may take long to finish the pass after that.
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        thread.renderOnePass();
        QCOMPARE(thread.lastPanelFrame(true, left).pixelColor(0, 0).blue(), 40);
        QCOMPARE(thread.lastPanelFrame(false, right).pixelColor(0, 0).blue(), 200);
        QVERIFY(thread.lastPanelFrame(false, left).isNull()); // another preset on that side
        QTRY_VERIFY_WITH_TIMEOUT(thread.lastPanelFrame(true, left).isNull(), 5000);
        QVERIFY2(sinceFrame.elapsed() >= 1500, qPrintable(QString::number(sinceFrame.elapsed())));
        QVERIFY(thread.lastPanelFrame(false, {}).isNull());
    }

    void playlistColoursAreSentAndRecordedPerGroup()
    {
        // While the playlist editor is shown, its colours for one group are sent, and a
        // per-group recording writes them into that group's file; a pass without colours
        // neither sends nor counts a frame.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        PlaylistWire wire(3);
        QVERIFY(wire.sender.isBound());
        QVERIFY(wire.deviceBound);
        ilo::Group all;
        all.name = QStringLiteral("All");
        all.isAllGroups = true;
        wire.core.groups = {all, wire.group(QStringLiteral("A"), 1), wire.group(QStringLiteral("B"), 2)};
        wire.core.playlistEditorVisible = true;
        wire.core.recordFilePath = dir.filePath(QStringLiteral("rec.hpx"));
        wire.core.recordPerGroup = true;
        wire.core.recordTargetFrames = 2;
        wire.core.recording = true;

        FrameRendererThread thread(&wire.core);
        thread.setHooks(gradientHooks());
        thread.renderOnePass(); // nothing pending
        QCOMPARE(wire.core.recordedFrames.load(), qint64(0));
        QVERIFY(!wire.device.waitForReadyRead(100));

        // The All Groups group has no file of its own: no frame is counted.
        thread.onPlaylistArtNetDataReceived(0, {QColor(9, 8, 7), QColor(6, 5, 4)}, {});
        thread.renderOnePass();
        QCOMPARE(wire.core.recordedFrames.load(), qint64(0));

        for (int frame = 0; frame < 2; ++frame) {
            thread.onPlaylistArtNetDataReceived(2, {QColor(10 + frame, 20, 30)}, {});
            thread.renderOnePass();
            const auto dmx = receiveDmx(wire.device);
            QVERIFY(dmx);
            QCOMPARE(dmx->universe, 2);
            QCOMPARE(dmx->data, bytes({10 + frame, 20, 30, 0})); // padded to even
        }
        QCOMPARE(wire.core.recordedFrames.load(), qint64(2));
        QVERIFY(!wire.core.recording.load()); // the target was reached
        const qint64 record = 18 + 4 + 2; // header, 3 channels raised to 4, time stamp
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("rec_B.hpx"))).size(), 143 + 2 * record);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("rec_A.hpx"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("rec_All.hpx"))));
    }

    void playlistHandOversOfSeveralGroupsGoOutInOnePass()
    {
        // Hand-overs of several groups since the last pass (the editor's displayed group changed
        // in between): the next pass sends every group's newest colours once; a later pass
        // without hand-overs sends nothing.
        PlaylistWire wire(4);
        QVERIFY(wire.sender.isBound());
        QVERIFY(wire.deviceBound);
        wire.core.groups = {wire.group(QStringLiteral("A"), 1), wire.group(QStringLiteral("B"), 2)};
        wire.core.playlistEditorVisible = true;

        FrameRendererThread thread(&wire.core);
        thread.setHooks(gradientHooks());
        thread.onPlaylistArtNetDataReceived(0, {QColor(1, 2, 3)}, {});
        thread.onPlaylistArtNetDataReceived(1, {QColor(40, 50, 60)}, {});
        thread.onPlaylistArtNetDataReceived(0, {QColor(7, 8, 9)}, {}); // newer for A
        thread.renderOnePass();
        QMap<int, QByteArray> heard;
        for (int i = 0; i < 2; ++i) {
            const auto dmx = receiveDmx(wire.device);
            QVERIFY(dmx);
            heard.insert(dmx->universe, dmx->data);
        }
        QCOMPARE(heard.value(1), bytes({7, 8, 9, 0}));
        QCOMPARE(heard.value(2), bytes({40, 50, 60, 0}));
        thread.renderOnePass();
        QVERIFY(!wire.device.waitForReadyRead(100));
    }

    void playlistHandOversOfAnEndedVisitAreNotSent_data()
    {
        QTest::addColumn<QString>("course");
        QTest::newRow("arrived while the editor was hidden") << QStringLiteral("hidden");
        QTest::newRow("left when it hid, a pass while hidden") << QStringLiteral("pass");
        QTest::newRow("left when it hid, shown again before a pass") << QStringLiteral("drop");
    }

    void playlistHandOversOfAnEndedVisitAreNotSent()
    {
        // Colours the editor handed over in one visit never go out in the next one.
        QFETCH(QString, course);
        PlaylistWire wire(5);
        QVERIFY(wire.sender.isBound());
        QVERIFY(wire.deviceBound);
        wire.core.groups = {wire.group(QStringLiteral("A"), 1)};

        FrameRendererThread thread(&wire.core);
        thread.setHooks(gradientHooks());
        const QColor stale(201, 102, 53);
        if (course == QLatin1String("hidden")) {
            wire.core.playlistEditorVisible = false;
            thread.onPlaylistArtNetDataReceived(0, {stale}, {});
        } else {
            wire.core.playlistEditorVisible = true;
            thread.onPlaylistArtNetDataReceived(0, {stale}, {});
            wire.core.playlistEditorVisible = false;
            if (course == QLatin1String("pass"))
                thread.renderOnePass(); // the live pass, whatever it sends
            else
                thread.dropPlaylistHandOvers();
        }
        while (wire.device.waitForReadyRead(100)) {
            while (wire.device.hasPendingDatagrams())
                wire.device.receiveDatagram();
        }
        wire.core.playlistEditorVisible = true;
        thread.renderOnePass();
        if (wire.device.waitForReadyRead(100))
            QFAIL(qPrintable(QStringLiteral("sent: ")
                             + QString::fromLatin1(wire.device.receiveDatagram().data().toHex(' '))));

        // The visit's own colours go out.
        thread.onPlaylistArtNetDataReceived(0, {QColor(7, 8, 9)}, {});
        thread.renderOnePass();
        const auto fresh = receiveDmx(wire.device);
        QVERIFY(fresh);
        QCOMPARE(fresh->data, bytes({7, 8, 9, 0}));
    }
};

QTEST_GUILESS_MAIN(TestLivePass)
#include "test_livepass.moc"
