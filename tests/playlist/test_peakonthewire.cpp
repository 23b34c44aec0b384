// A picture's full level reaches the wire: white Apartment (its stored defaults, white rings on
// black) sent by the live pass at every render size the program offers, read by a real UDP
// listener, and written by the playlist renderer into an `.hpx`, both hold 255 at the LEDs that
// sit on a ring's crest, not 254 at best.

#include "playlist/render/playlistrenderer.h"

#include "../engine/rendertestkit.h"
#include "animation/animationfactory.h"
#include "artdmxframe.h"
#include "core/core.h"
#include "core/model/resolution.h"
#include "core/params/catalogue.h"
#include "core/params/presets.h"
#include "core/params/presets_convert.h"
#include "engine/render/framerendererthread.h"

#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

using namespace rendertestkit;
using ilo::playlistrender::PlaylistRenderer;

namespace {

// 12 x 12 gives 144 LEDs, and at three channels each 432 channels, which fit into one DMX universe
// of 512.
constexpr int kSide = 12;
constexpr int kLeds = kSide * kSide;
constexpr int kFrames = 8;
// Used both to create the preset and as the type of the scene's instance; the two have to agree.
constexpr int kApartment = 52;

// Centres of a 12 x 12 grid in the range 0 to 1, row by row: entry 0 is at 0.5 / 12 in both
// directions, entry 13 at 1.5 / 12 = 0.125. The order must match the LED numbering in rgbRow,
// where LED i has x = i % 12 and y = i / 12.
QList<QPointF> places()
{
    QList<QPointF> at;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            at.append(QPointF((x + 0.5) / kSide, (y + 0.5) / kSide));
    return at;
}

std::unique_ptr<ilo::Corvane> rgbRow()
{
    auto c = std::make_unique<ilo::Corvane>();
    // The loopback address the live test binds its listener to; the packets are read there.
    c->targetIP = {127, 0, 48, 3};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < kLeds; ++i) {
        ilo::LED led;
        // Addresses count from 0 without gaps: LED 1 takes 3 to 5, the last one, 143, takes 429 to
        // 431. highest relies on this when it reads the first 432 bytes.
        led.address = quint16(3 * i);
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.position = {quint16(i % kSide), quint16(i / kSide), 0};
        fixture->leds.push_back(led);
    }
    c->fixtures.push_back(std::move(fixture));
    return c;
}

// The DMX data of each frame of an .hpx file of one universe.
QList<QByteArray> hpxFrames(const QString &path)
{
    // A file that cannot be opened gives an empty list, which the frame count in the export test
    // then catches.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QList<QByteArray> frames;
    qsizetype at = 0;
    while (at + 18 <= bytes.size()) {
        // The length is stored high byte first at offsets 16 and 17 of an 18-byte header. Two
        // further bytes follow the data, so 512 channels (2, 0) move on by 532. Without the casts,
        // bytes from 128 up could turn negative.
        const int length = (quint8(bytes[at + 16]) << 8) | quint8(bytes[at + 17]);
        frames.append(bytes.mid(at + 18, length));
        at += 18 + length + 2;
    }
    return frames;
}

int highest(const QByteArray &dmx)
{
    // Starts at -1 so that a frame without data differs from a black one, which gives 0. The cast
    // matters here as well: 255 read as a signed char would be -1.
    int most = -1;
    for (char c : dmx.left(3 * kLeds))
        most = std::max(most, int(quint8(c)));
    return most;
}

} // namespace

class TestPeakOnTheWire : public QObject
{
    Q_OBJECT

    std::unique_ptr<ilo::AnimationPreset> m_preset;
    // Ties the scene together: the preset's own id, the selected preset, the key of its instance
    // and, in the live test, the key in the library. Tests and data rows share one object, so
    // setUpScene makes a new preset and id each time.
    QUuid m_id;

    void setUpScene(Core &core)
    {
        m_preset = ilo::createPreset(kApartment);
        QVERIFY(m_preset);
        m_id = QUuid::createUuid();
        m_preset->id = m_id;
        ilo::Group group;
        group.corvanes.push_back(rgbRow());
        ilo::Scene_S scene;
        scene.left.selectedPreset = m_id;
        scene.left.instances[m_id].animationParams.type = kApartment;
        // Gives the instance the preset's stored settings, so the scene shows the defaults the
        // preset was created with.
        QVERIFY(ilo::copyPresetSettingsToParams(m_preset.get(),
                                                scene.left.instances[m_id].animationParams));
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups.append(group);
        core.selectedGroupIndex = 0;
    }

private slots:
    void theLivePassSendsTheFullLevel_data()
    {
        QTest::addColumn<int>("resolution");
        // Steps through the enum by number, so a resolution added between the two ends gets a row
        // by itself.
        for (int r = ilo::Resolution640x480; r <= ilo::Resolution3840x2160; ++r)
            QTest::addRow("resolution %d", r) << r;
    }
    void theLivePassSendsTheFullLevel()
    {
        QFETCH(int, resolution);
        Core core;
        core.resolution = ilo::RenderResolution(resolution);
        core.artnetEnabled = true;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket node;
        // Bound before the first pass, since a datagram sent to a port nobody listens on is lost.
        // 6454 is the Art-Net port.
        QVERIFY(node.bind(QHostAddress(QStringLiteral("127.0.48.3")), 6454));
        setUpScene(core);
        // Leaves m_preset null; from here on the library owns the preset.
        core.presetLibrary[m_id] = std::move(m_preset);

        FrameRendererThread thread(&core);
        double clock = 0.0;
        ilo::RenderHooks hooks;
        // Captured by reference, so setting the variable in the loop moves the render time; the
        // wall clock stands still at 0.
        hooks.clock = [&clock] { return clock; };
        hooks.wallClockMs = [] { return qint64(0); };
        thread.setHooks(hooks);
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<RecordingTarget>(places()));
        QList<int> tops;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The passes are at 0, 0.37 and so on up to 2.59 s, so the rings stand differently
            // over the LEDs in each.
            clock = 0.37 * frame;
            thread.renderOnePass();
            QByteArray wire;
            QVERIFY(node.waitForReadyRead(2000));
            // Empties the queue so that no packet is left for the next frame; the last DMX packet
            // counts and other packets are skipped.
            while (node.hasPendingDatagrams()) {
                if (const auto dmx = testutil::parseArtDmx(node.receiveDatagram().data()))
                    wire = dmx->data;
            }
            tops.append(highest(wire));
        }
        // One frame with a crest on an LED is enough. On failure the message lists the highest
        // level of all eight frames.
        QVERIFY2(*std::max_element(tops.cbegin(), tops.cend()) == 255,
                 qPrintable(QStringLiteral("the highest level of each frame: %1")
                                .arg([&] {
                                    QStringList t;
                                    for (int v : tops)
                                        t.append(QString::number(v));
                                    return t.join(u' ');
                                }())));
    }

    void theExportWritesTheFullLevel()
    {
        Core core;
        setUpScene(core);
        PlaylistRender::GroupOut out;
        out.index = 0;
        out.name = QStringLiteral("G");
        out.corvanes.append(PlaylistRender::corvaneOut(*core.groups[0].corvanes.front()));
        out.ledPositions = places();
        for (int i = 0; i < kLeds; ++i)
            out.positions.append(QVector3D(i % kSide, i / kSide, 0));
        out.frameSize = QSize(720, 720);
        PlaylistRender::BlockOut block;
        block.kind = 0;
        block.id = QUuid::createUuid();
        block.group = 0;
        block.end = 10.0;
        // Here the preset stays with the test object, and the animation is built from it directly
        // instead of through the library.
        block.animation =
            std::shared_ptr<IAnimation>(AnimationFactory::createAnimation(m_preset.get()));

        QTemporaryDir dir;
        PlaylistRender::Job job;
        job.format = PlaylistRender::Hpx;
        job.directory = dir.path();
        job.baseName = QStringLiteral("show");
        job.fps = 10;
        job.timelineSeconds = 10.0;
        job.timelineFrames = 100;
        // 10 s at 10 FPS are 100 timeline frames, but the render ends after eight of them, 0.8 s
        // in and well before the block ends.
        job.totalFrames = kFrames;
        job.groups = {out};
        job.blocks = {block};
        PlaylistRenderer renderer(job);
        // Connected before start, so a render that ends quickly cannot finish unseen.
        QSignalSpy finished(&renderer, &QThread::finished);
        renderer.start();
        QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
        const QList<QByteArray> frames = hpxFrames(dir.filePath(QStringLiteral("show.hpx")));
        // The finished signal says only that the thread ended; the count shows that every frame
        // was written.
        QCOMPARE(frames.size(), kFrames);
        int top = -1;
        for (const QByteArray &frame : frames)
            top = std::max(top, highest(frame));
        QCOMPARE(top, 255);
    }
};

QTEST_MAIN(TestPeakOnTheWire)
#include "test_peakonthewire.moc"
