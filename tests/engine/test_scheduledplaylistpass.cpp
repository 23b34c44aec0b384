// Scheduled playlist playback in the render thread: the playlist position repeats over the
// playlist, the mode follows "Play From Scheduling" and the editor, the LEDs sample the group's
// rectangle of the composed picture and reach a loopback node as ArtDmx, an empty hand-over gives
// the live scenes back, and the last audible audio block drives the playlist audio levels.

#include "engine/render/framerendererthread.h"

#include "animation/animationfactory.h"
#include "animation/ianimation.h"
#include "artdmxframe.h"
#include "core/core.h"
#include "core/params/presets_convert.h"
#include "engine/playlist/playlistpicture.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QIODevice>
#include <QMap>

#include <cmath>

using namespace renderpatch;
using namespace rendertestkit;

namespace {

constexpr int kPlaylistBlue = 123;

// The gradient, remembering the local times it was asked for.
class TimedGradient : public GradientAnimation
{
public:
    explicit TimedGradient(QList<double> *times) : GradientAnimation(kPlaylistBlue), m_times(times) {}
    QImage renderFrame(QSize size, double t, double speed, const AudioFrameData &audio) override
    {
        if (m_times)
            m_times->append(t);
        return GradientAnimation::renderFrame(size, t, speed, audio);
    }

private:
    QList<double> *m_times;
};

// Where a playlist file lays a group: its rectangle's size and top-left, fractions of the frame.
ilo::HpnGroupData placement(const QString &name, const QRectF &size, const QPointF &topLeft)
{
    ilo::HpnGroupData group;
    group.groupName = name;
    group.normSize = size;
    group.normPos = topLeft;
    return group;
}

std::optional<testutil::ArtDmx> receiveDmx(QUdpSocket &socket)
{
    for (int i = 0; i < 100 && !socket.hasPendingDatagrams(); ++i)
        socket.waitForReadyRead(50);
    if (!socket.hasPendingDatagrams())
        return std::nullopt;
    return testutil::parseArtDmx(socket.receiveDatagram().data());
}

void drain(QUdpSocket &socket)
{
    while (socket.hasPendingDatagrams())
        socket.receiveDatagram();
}

ilo::AnimationBlockParams blockOf(const QUuid &preset, double start, double duration, int group)
{
    ilo::AnimationBlockParams block;
    block.presetId = preset;
    block.startTime = ilo::TimeCode::fromSeconds(start);
    block.duration = ilo::TimeCode::fromSeconds(duration);
    block.groupIndex = group;
    block.layerIndex = 0;
    return block;
}

// A mono 16-bit WAV of a sine at `hz`.
bool writeSine(const QString &path, double hz, double seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int rate = 44100;
    const int frames = int(rate * seconds);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i)
        out << qint16(std::lround(20000.0 * std::sin(2.0 * M_PI * hz * i / rate)));
    return true;
}

} // namespace

class TestScheduledPlaylistPass : public QObject
{
    Q_OBJECT

private slots:
    void positionRepeatsOverThePlaylist_data()
    {
        QTest::addColumn<double>("clock");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("expected");
        QTest::newRow("25 s of 10 s") << 25.0 << 10.0 << 5.0;
        QTest::newRow("start") << 0.0 << 10.0 << 0.0;
        QTest::newRow("one full round") << 10.0 << 10.0 << 0.0;
        QTest::newRow("inside") << 7.25 << 10.0 << 7.25;
        QTest::newRow("no length") << 3.0 << 0.0 << 0.0;
        QTest::newRow("negative length") << 3.0 << -2.0 << 0.0;
    }
    void positionRepeatsOverThePlaylist()
    {
        QFETCH(double, clock);
        QFETCH(double, total);
        QFETCH(double, expected);
        QCOMPARE(ilo::playlistPosition(clock, total), expected);
    }

    void passSendsTheGroupsRectangleAndLiveScenesComeBack()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket node;
        QVERIFY(node.bind(QHostAddress(QStringLiteral("127.0.43.3")), 6454));

        // One group of three LEDs at x = 0, 2, 4, whose live scene shows the type-36 gradient.
        addSingleSceneGroup(core);
        std::vector<ilo::LED> leds{led(0, kRgb, 0, 0), led(3, kRgb, 2, 0), led(6, kRgb, 4, 0)};
        core.groups[0].name = QStringLiteral("Facade");
        core.groups[0].corvanes.push_back(corvane({127, 0, 43, 3}, 0, 0, 1, leds));
        core.crossfaderValue = 0;

        QList<double> times;
        FrameRendererThread thread(&core);
        // The live pass sends only for groups with a display item.
        thread.ledTargets().setTarget(
            core.groups[0].id,
            std::make_shared<RecordingTarget>(QList<QPointF>{{0.1, 0.1}, {0.5, 0.5}, {0.9, 0.9}}));
        ilo::RenderHooks hooks = gradientHooks();
        hooks.makePresetAnimation = [&times](const ilo::AnimationPreset &) {
            return std::make_unique<TimedGradient>(&times);
        };
        thread.setHooks(hooks);
        double clock = 25.0;
        thread.setPlaylistClock([&clock] { return clock; });

        const QUuid preset = addPreset(core, 36);
        ilo::HpnPlaylistData playlist;
        playlist.valid = true;
        playlist.totalDurationSec = 10.0;
        playlist.blocks = {blockOf(preset, 0.0, 10.0, 0)};
        playlist.groups = {
            placement(QStringLiteral("Facade"), QRectF(0, 0, 0.5, 0.25), QPointF(0.5, 0.5))};
        core.playFromScheduling = true;
        thread.updatePlaylistData(playlist);

        QSignalSpy previews(&thread, &FrameRendererThread::playlistPreviewReady);
        thread.renderOnePass();
        QCOMPARE(previews.count(), 1);
        QCOMPARE(thread.lastPlaylistTime(), 5.0); // 25 s into a 10 s playlist
        QCOMPARE(times, QList<double>{5.0});

        // The LEDs sample the rectangle (x from 0.5 to 1.0, y from 0.5 to 0.75 of the picture)
        // where the editor's layout item lays them: without shapes from the editor, a square of
        // one unit at each patch place, the squares' box stretched onto the rectangle, each LED
        // at its square's middle (x 0.55, 0.75 and 0.95, y 0.625), the nearest pixel.
        const QSize size = ilo::playlistpicture::groupPictureSize(core.resolution.load());
        QCOMPARE(size, QSize(480, 480));
        const QImage gradient = GradientAnimation(kPlaylistBlue).renderFrame(size, 0, 1, {});
        QByteArray expected;
        for (const double x : {0.55, 0.75, 0.95}) {
            const int px = int(std::floor(x * size.width() + 0.5));
            const int py = int(std::floor(0.625 * size.height() + 0.5));
            const QColor c = gradient.pixelColor(px, py);
            expected.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        }
        auto dmx = receiveDmx(node);
        QVERIFY(dmx);
        QCOMPARE(dmx->data.left(9), expected);
        QCOMPARE(quint8(dmx->data.at(2)), quint8(kPlaylistBlue));

        // The preview gets the group's picture and its rectangle.
        const auto frames = previews.first().at(0).value<QMap<QString, QImage>>();
        const auto rects = previews.first().at(1).value<QMap<QString, QRectF>>();
        QCOMPARE(frames.value(QStringLiteral("Facade")).size(), size);
        QCOMPARE(rects.value(QStringLiteral("Facade")), QRectF(0.5, 0.5, 0.5, 0.25));

        // The animation is kept for the playlist: a later pass renders it at the new time.
        clock = 31.5;
        drain(node);
        thread.renderOnePass();
        QCOMPARE(times, (QList<double>{5.0, 1.5}));

        // The editor shown: live scenes, not the playlist.
        core.playlistEditorVisible = true;
        drain(node);
        thread.renderOnePass();
        QCOMPARE(times.size(), 2);
        core.playlistEditorVisible = false;

        // No winner: the empty playlist gives the live scenes back.
        thread.updatePlaylistData(ilo::HpnPlaylistData{});
        drain(node);
        thread.renderOnePass();
        QCOMPARE(times.size(), 2);
        dmx = receiveDmx(node);
        QVERIFY(dmx);
        QCOMPARE(quint8(dmx->data.at(2)), quint8(blueForType(36)));

        // Switching "Play From Scheduling" off also plays the live scenes.
        thread.updatePlaylistData(playlist);
        core.playFromScheduling = false;
        drain(node);
        thread.renderOnePass();
        QCOMPARE(times.size(), 2);
    }

    void groupsWithoutPlacementOrBlocksSendBlack()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket node;
        QVERIFY(node.bind(QHostAddress(QStringLiteral("127.0.43.4")), 6454));
        addSingleSceneGroup(core);
        core.groups[0].name = QStringLiteral("Roof");
        core.groups[0].corvanes.push_back(corvane({127, 0, 43, 4}, 0, 0, 1, rgbRow(2)));

        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = gradientHooks();
        hooks.makePresetAnimation = [](const ilo::AnimationPreset &) {
            return std::make_unique<TimedGradient>(nullptr);
        };
        thread.setHooks(hooks);
        thread.setPlaylistClock([] { return 1.0; });
        const QUuid preset = addPreset(core, 36);
        ilo::HpnPlaylistData playlist;
        playlist.valid = true;
        playlist.totalDurationSec = 4.0;
        // The block's group name matched no patch group; the placement names another group.
        playlist.blocks = {blockOf(preset, 0.0, 4.0, -1)};
        playlist.groups = {placement(QStringLiteral("Facade"), QRectF(0, 0, 1, 1), QPointF(0, 0))};
        core.playFromScheduling = true;
        thread.updatePlaylistData(playlist);
        thread.renderOnePass();
        const auto dmx = receiveDmx(node);
        QVERIFY(dmx);
        QCOMPARE(dmx->data.left(6), QByteArray(6, '\0'));
    }

    // A block plays its library preset as the preset is now: a change of the preset's settings
    // after the hand-over (a live edit carried into the preset) reaches the next pass, and the
    // block's animation is made again only then.
    void aChangedPresetReachesTheNextPass()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket node;
        QVERIFY(node.bind(QHostAddress(QStringLiteral("127.0.43.6")), 6454));
        addSingleSceneGroup(core);
        core.groups[0].name = QStringLiteral("Facade");
        core.groups[0].corvanes.push_back(corvane({127, 0, 43, 6}, 0, 0, 1, rgbRow(2)));

        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = gradientHooks();
        int made = 0;
        hooks.makePresetAnimation = [&made](const ilo::AnimationPreset &preset) {
            ++made;
            return AnimationFactory::createAnimation(&preset);
        };
        thread.setHooks(hooks);
        thread.setPlaylistClock([] { return 1.0; });
        auto glow = std::make_unique<ilo::SimpleColorPreset>();
        glow->id = QUuid::createUuid();
        glow->name = QStringLiteral("Evening Glow");
        glow->settings.color = Qt::white;
        ilo::AnimationPreset *preset = glow.get();
        const QUuid id = glow->id;
        core.presetLibrary[id] = std::move(glow);
        ilo::HpnPlaylistData playlist;
        playlist.valid = true;
        playlist.totalDurationSec = 4.0;
        playlist.blocks = {blockOf(id, 0.0, 4.0, 0)};
        playlist.groups = {placement(QStringLiteral("Facade"), QRectF(0, 0, 1, 1), QPointF(0, 0))};
        core.playFromScheduling = true;
        thread.updatePlaylistData(playlist);
        thread.renderOnePass();
        auto dmx = receiveDmx(node);
        QVERIFY(dmx);
        QCOMPARE(dmx->data.left(6), QByteArray(6, char(255)));
        thread.renderOnePass();
        QCOMPARE(made, 1);

        // The preset turns orange, as a live side's edit is carried into it.
        ilo::AnimationParams orange;
        orange.type = preset->type;
        orange.simpleColorSettings.color = QColor(255, 128, 0);
        QVERIFY(ilo::copyParamsToPresetSettings(orange, preset));
        drain(node);
        thread.renderOnePass();
        dmx = receiveDmx(node);
        QVERIFY(dmx);
        QCOMPARE(dmx->data.left(6), QByteArray::fromHex("ff8000ff8000"));
        QCOMPARE(made, 2);
        thread.renderOnePass();
        QCOMPARE(made, 2);
    }

    void lastAudibleAudioBlockDrivesTheLevels_data()
    {
        QTest::addColumn<bool>("bassLast");
        QTest::newRow("bass block sorts last") << true;
        QTest::newRow("treble block sorts last") << false;
    }
    void lastAudibleAudioBlockDrivesTheLevels()
    {
        QFETCH(bool, bassLast);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bass = dir.filePath(QStringLiteral("bass.wav"));
        const QString treble = dir.filePath(QStringLiteral("treble.wav"));
        QVERIFY(writeSine(bass, 60.0, 4.0));
        QVERIFY(writeSine(treble, 6000.0, 4.0));

        Core core;
        addSingleSceneGroup(core);
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.setPlaylistClock([] { return 0.5; });
        const auto audioPreset = [&core](const QString &path) {
            auto preset = std::make_unique<Core::AudioPreset>();
            preset->id = QUuid::createUuid();
            preset->filePath = path;
            const QUuid id = preset->id;
            core.presetLibrary[id] = std::move(preset);
            return id;
        };
        ilo::AnimationBlockParams low = blockOf(audioPreset(bass), 0.0, 4.0, -1);
        ilo::AnimationBlockParams high = blockOf(audioPreset(treble), 0.0, 4.0, -1);
        // The block id that sorts last is the one that counts, whatever the list order.
        const QUuid first = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
        const QUuid last = QUuid::fromString(QStringLiteral("{ffffffff-0000-0000-0000-000000000001}"));
        low.blockId = bassLast ? last : first;
        high.blockId = bassLast ? first : last;
        ilo::HpnPlaylistData playlist;
        playlist.valid = true;
        playlist.totalDurationSec = 4.0;
        playlist.blocks = {high, low};
        core.playFromScheduling = true;
        thread.updatePlaylistData(playlist);

        thread.renderOnePass();
        QCOMPARE(thread.playlistAudioEngineCount(), 2);
        // Played audio needs its output's time: the peaks follow once the driving block is
        // analysed; its band stands well above the other block's band.
        const int loud = bassLast ? 0 : 2;
        const int quiet = bassLast ? 2 : 0;
        const auto driven = [&] {
            const std::array<double, 3> peaks = thread.playlistAudioPeaks();
            return peaks[loud] > 3.0 * peaks[quiet];
        };
        QElapsedTimer waited;
        waited.start();
        while (!driven() && waited.elapsed() < 5000) {
            QTest::qWait(20);
            thread.renderOnePass();
        }
        const std::array<double, 3> peaks = thread.playlistAudioPeaks();
        QVERIFY2(driven(), qPrintable(QStringLiteral("peaks %1 %2 %3")
                                          .arg(peaks[0]).arg(peaks[1]).arg(peaks[2])));
        QVERIFY(thread.playlistAudioLevels()[loud] > 0.3);

        // Leaving playlist mode stops and drops the engines; without audio the levels decay.
        core.playFromScheduling = false;
        thread.renderOnePass();
        QCOMPARE(thread.playlistAudioEngineCount(), 0);
    }

    void stoppedLoopStopsThePlaylistAudio()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(writeSine(path, 440.0, 2.0));
        Core core;
        addSingleSceneGroup(core);
        auto preset = std::make_unique<Core::AudioPreset>();
        preset->id = QUuid::createUuid();
        preset->filePath = path;
        const QUuid id = preset->id;
        core.presetLibrary[id] = std::move(preset);
        ilo::HpnPlaylistData playlist;
        playlist.valid = true;
        playlist.totalDurationSec = 2.0;
        playlist.blocks = {blockOf(id, 0.0, 2.0, -1)};
        core.playFromScheduling = true;

        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.updatePlaylistData(playlist);
        std::atomic<int> previews{0};
        countEmissions(thread, &FrameRendererThread::playlistPreviewReady, previews);
        thread.start();
        QTRY_VERIFY(previews.load() > 0);
        thread.Stop();
        QVERIFY(thread.wait(5000));
        QCOMPARE(thread.playlistAudioEngineCount(), 0);
    }
};

QTEST_MAIN(TestScheduledPlaylistPass)
#include "test_scheduledplaylistpass.moc"
