// Video sides of a scene: pictures and state come from the GUI thread's players through their
// snapshots, trim seeks travel back as queued commands, and exports read the video by the export
// clock.

#include "engine/render/framerendererthread.h"
#include "core/params/exportvideoreader.h"

#include "core/core.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QEvent>
#include <QMutexLocker>
#include <QThread>

#include <cmath>

namespace {

// Averages on the 0 to 255 scale of a colour channel. A null picture leaves them at zero, so to
// isBlack it looks like a black one.
struct Mean {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Adds up each channel over the whole picture and divides by the pixel count. The mean hardly
// changes with scaling, so pictures of different sizes can be compared by it.
Mean meanColour(const QImage &image)
{
    Mean m;
    // A null image has no pixels: going on would divide zero by zero and make the means NaN, which
    // fail every comparison.
    if (image.isNull())
        return m;
    // The cast to QRgb below needs four bytes per pixel in this layout, whatever format the
    // picture came in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            m.r += qRed(line[x]);
            m.g += qGreen(line[x]);
            m.b += qBlue(line[x]);
        }
    }
    // The width becomes a double before the multiplication, so the pixel count is not worked out
    // in int.
    const double n = double(rgb.width()) * rgb.height();
    return {m.r / n, m.g / n, m.b / n};
}

// The largest difference of one channel, not the sum: (10, 20, 30) and (12, 15, 30) are 5 apart.
double distance(const Mean &a, const Mean &b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Less than one level per channel on average counts as black, which leaves room for a few stray
// pixels. A picture filled with (1, 1, 1) adds up to 3.0 and is not black. A null picture is, so a
// wait for the first picture goes on while there is none.
bool isBlack(const QImage &image)
{
    const Mean m = meanColour(image);
    return m.r + m.g + m.b < 3.0;
}

// Makes a two-second 64x48 clip at 10 frames per second from a lavfi source, with a sound track
// from a second lavfi source when one is given; empty on failure.
QString makeClip(const QTemporaryDir &dir, const QString &name, const QString &source,
                 const QString &sound = QString())
{
    // Searched for on the program path. Without it the empty result makes initTestCase skip the
    // tests instead of failing them.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QString();
    const QString path = dir.filePath(name);
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          source};
    // ffmpeg applies an option to the next file named after it. The sound input therefore follows
    // the complete video input, and the audio codec comes after both inputs so that it belongs to
    // the output.
    if (!sound.isEmpty())
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << sound << QStringLiteral("-c:a") << QStringLiteral("aac");
    // The lavfi sources have no end of their own. The two seconds given here, as an output option,
    // stop the encoder after 20 frames. The low quantiser keeps the colours close to the source,
    // which the tests read back.
    arguments << QStringLiteral("-t") << QStringLiteral("2") << QStringLiteral("-c:v")
              << QStringLiteral("mpeg4") << QStringLiteral("-q:v") << QStringLiteral("2") << path;
    QProcess process;
    process.start(ffmpeg, arguments);
    // waitForFinished also returns false when the program could not be started, so a failed start,
    // a run of over 30 seconds and an error exit all give the empty path.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return path;
}

// Frame i of this clip is red 12 * i: the picture tells the time it was taken from.
const QString kTimeCodeSource =
    QStringLiteral("color=c=black:size=64x48:rate=10,format=rgb24,geq=r='N*12':g='64':b='0'");

// Rounding absorbs a coding error of less than 6 levels: a mean red of 61 gives 5.08 and so frame
// 5. The last frame of the clip, 19, has red 228 and still fits into 8 bits. A null picture would
// read as frame 0, which is why showsTime tests for null first.
int timeCodeFrame(const QImage &picture)
{
    return int(std::lround(meanColour(picture).r / 12.0));
}

// Whether the picture is the clip's frame at `seconds` (a time inside a frame). The export
// reader may hand out the frame that starts just after the time it was opened at, so the next
// frame counts too.
bool showsTime(const QImage &picture, double seconds)
{
    if (picture.isNull())
        return false;
    // 0.35 s gives 3.5 and so frame 3; red 36 or 48 is accepted. Times in the middle of a frame
    // keep the floor away from a frame's edge, where rounding could choose the neighbour.
    const int frame = int(std::floor(seconds * 10.0));
    const int shown = timeCodeFrame(picture);
    return shown == frame || shown == frame + 1;
}

// Delivers the queued calls addressed to the application object at once, without running an event
// loop. Events of other kinds and those of other receivers stay in the queue.
void runPostedWork()
{
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

// The library owns the preset. The returned pointer is good until the entry is erased or the Core
// is destroyed; it is taken before the move, which leaves `video` null.
Core::VideoPreset *addVideo(Core &core, const QString &path)
{
    auto video = std::make_unique<Core::VideoPreset>();
    video->params.videoPath = path;
    Core::VideoPreset *raw = video.get();
    core.presetLibrary[raw->id] = std::move(video);
    return raw;
}

// The selected preset and the instance entry share one id. Tests that trim or pause the video
// change this same entry, so its parameters belong to the side and not to the preset.
ilo::PanelData videoSide(const QUuid &id)
{
    ilo::PanelData side;
    side.selectedPreset = id;
    side.instances[id].animationParams.type = Core::VideoPreset::kType;
    return side;
}

// The players of a context, made on this (the GUI) thread.
std::shared_ptr<Core::VideoInstance> createPlayers(Core::VideoPreset &preset, const QString &key)
{
    // The first request may return nothing while its work is still posted to the application
    // object. Running that work lets the second request find the instance, and the last run
    // finishes what the second request posted. The result can still be null.
    if (!preset.getInstance(key))
        runPostedWork();
    auto instance = preset.getInstance(key);
    runPostedWork();
    return instance;
}

// Takes the two locks one after the other: the instance is copied out under the preset's lock,
// which is released before the instance's own lock is taken. The returned shared pointer keeps the
// player alive while the caller uses it. Null when the context has no instance or no player.
std::shared_ptr<QMediaPlayer> playerOf(Core::VideoPreset &preset, const QString &key)
{
    std::shared_ptr<Core::VideoInstance> instance;
    {
        QMutexLocker lock(&preset.instancesMutex);
        instance = preset.instances.value(key);
    }
    if (!instance)
        return nullptr;
    QMutexLocker lock(&instance->playersMutex);
    return instance->player;
}

// The recorded arguments stand in the signal's order: preset id, context key, command, value.
// Commands other than seeks are passed over, so a test can ask for an empty list even if the
// thread sent something else.
QList<qint64> seeksIn(const QSignalSpy &spy)
{
    QList<qint64> seeks;
    for (const QList<QVariant> &call : spy) {
        if (call.at(2).value<FrameRendererThread::VideoCommand>() == FrameRendererThread::VideoSeekMs)
            seeks.append(call.at(3).toLongLong());
    }
    return seeks;
}

} // namespace

// Except in trimSeeksTravelAsQueuedCommands the render thread is not started: the tests call its
// render methods on their own thread, so a change to the snapshot or the export clock is complete
// before the next pass reads it. The two clips made in initTestCase are shared; Core, preset and
// thread belong to a single test.
class TestVideoSides : public QObject
{
    Q_OBJECT

private slots:
    // A skip here ends the run before the first test, so the tests below can rely on both clips
    // being present.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_testClip = makeClip(m_dir, QStringLiteral("testsrc.mp4"),
                              QStringLiteral("testsrc=size=64x48:rate=10"));
        m_timeClip = makeClip(m_dir, QStringLiteral("timecode.mp4"), kTimeCodeSource);
        if (m_testClip.isEmpty() || m_timeClip.isEmpty())
            QSKIP("ffmpeg is needed to make the test clips");
    }

    // Runs after each test and each data row, when their Core is already gone. Calls still posted
    // to the application object are delivered here and do not reach into the next test.
    void cleanup() { runPostedWork(); }

    // A preset removed on the GUI thread lets its players go at once, not through posted work
    // that may never run: destroyed with the application's pending events, a player would wait
    // for its decoding thread while that thread waits to post an event, and the program would
    // hang as it ends.
    void removedPresetLetsItsPlayersGoAtOnce()
    {
        Core core;
        Core::VideoPreset *video = addVideo(core, m_testClip);
        createPlayers(*video, QStringLiteral("Main_Left"));
        // Only a weak pointer may be held here. A shared one would keep the player alive by
        // itself, and the check after the erase could not succeed.
        std::weak_ptr<QMediaPlayer> player = playerOf(*video, QStringLiteral("Main_Left"));
        QVERIFY(!player.expired());
        // No posted work is run between the erase and the check: doing so would also let a player
        // pass that was released late.
        core.presetLibrary.erase(video->id);
        QVERIFY(player.expired());
    }

    void playerFramesReachTheSide()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        Core::VideoPreset *video = addVideo(core, m_testClip);
        FrameRendererThread thread(&core);
        ilo::PanelData side = videoSide(video->id);
        QList<QColor> colors;
        QImage picture;
        // Each try renders anew, and the macro runs the event loop between tries, which the player
        // needs to deliver its frames. The wait ends with the first picture that is not black.
        QTRY_VERIFY_WITH_TIMEOUT(
            !isBlack(picture = thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {},
                                                       colors)),
            15000);
        QCOMPARE(picture.size(), thread.renderSize());
        QVERIFY(colors.isEmpty());

        // The picture is one of the clip's frames (mean colour, tolerant of scaling and decoding).
        ilo::ExportVideoReader reader(m_testClip, 10.0, QSize(64, 48));
        // Which frame the player had reached is not known, so the picture is compared with all 20
        // frames of the clip. The nearest one must agree within 12 levels in its worst channel.
        double nearest = 1e9;
        for (int frame = 0; frame < 20; ++frame)
            nearest = std::min(nearest, distance(meanColour(picture),
                                                 meanColour(reader.frameAt(frame / 10.0))));
        QVERIFY2(nearest < 12.0, qPrintable(QString::number(nearest)));
    }

    // A video with a sound track plays on a computer that has no sound device (an installation
    // PC often has none): the picture reaches the side and the program goes on running.
    void clipWithSoundPlaysWithoutSoundDevice()
    {
        // With a sound device present this test would not reach the case it is about, so it is
        // skipped there.
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this computer has a sound device");
        const QString clip = makeClip(m_dir, QStringLiteral("withsound.mp4"),
                                      QStringLiteral("testsrc=size=64x48:rate=10"),
                                      QStringLiteral("sine=frequency=440:sample_rate=44100"));
        QVERIFY(!clip.isEmpty());
        Core core;
        core.resolution = ilo::Resolution640x480;
        Core::VideoPreset *video = addVideo(core, clip);
        FrameRendererThread thread(&core);
        ilo::PanelData side = videoSide(video->id);
        QList<QColor> colors;
        QImage picture;
        QTRY_VERIFY_WITH_TIMEOUT(
            !isBlack(picture = thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {},
                                                       colors)),
            15000);
        // Past the clip's end and into its loop, where the sound would have been written.
        QElapsedTimer playing;
        playing.start();
        while (playing.elapsed() < 3000) {
            thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {}, colors);
            // qWait runs the event loop for about 40 ms, so the player goes on working between the
            // passes. The loop lasts 3 s, one second longer than the clip.
            QTest::qWait(40);
        }
        const auto player = playerOf(*video, QStringLiteral("Main_Left"));
        QVERIFY(player);
        QCOMPARE(player->error(), QMediaPlayer::NoError);
    }

    // The preset has no video path, so nothing but the test puts a frame into the snapshot, and
    // the first picture must be black.
    void fedFrameIsScaledToTheSide()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        Core::VideoPreset *video = addVideo(core, QString());
        FrameRendererThread thread(&core);
        const auto instance = createPlayers(*video, QStringLiteral("Main_Right"));
        QVERIFY(instance);
        ilo::PanelData side = videoSide(video->id);
        QList<QColor> colors;
        QVERIFY(isBlack(thread.renderPanelImage(side, QStringLiteral("Main_Right"), false, {},
                                                colors)));

        // A single colour comes out of any scaling unchanged. The exact values at two opposite
        // corners therefore show that the small frame fills the whole side, without a border.
        QImage frame(8, 6, QImage::Format_RGB32);
        frame.fill(qRgb(200, 40, 10));
        instance->snapshot->setFrame(frame);
        const QImage picture =
            thread.renderPanelImage(side, QStringLiteral("Main_Right"), false, {}, colors);
        QCOMPARE(picture.size(), thread.renderSize());
        QCOMPARE(picture.pixel(0, 0), qRgb(200, 40, 10));
        QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(200, 40, 10));

        // Another context has players of its own and shows nothing yet.
        QVERIFY(isBlack(thread.renderPanelImage(side, QStringLiteral("Shift_Right"), false, {},
                                                colors)));
        // Clearing the snapshot must turn the side black again; the picture rendered before may
        // not linger.
        instance->snapshot->clear();
        QVERIFY(isBlack(thread.renderPanelImage(side, QStringLiteral("Main_Right"), false, {},
                                                colors)));
    }

    // The player's state, the trim window in milliseconds and the seeks that one render pass must
    // ask for. A trim end of -1 means none, and the window then ends with the video.
    void trimDecisions_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("trimStart");
        QTest::addColumn<qint64>("trimEnd");
        QTest::addColumn<QList<qint64>>("seeks");
        using S = QList<qint64>;
        // 0 lies 1000 ms before the window, far more than the leeway, so the pass asks for its
        // start.
        QTest::newRow("before the trim start") << true << qint64(0) << qint64(5000) << qint64(1000)
                                               << qint64(-1) << S{1000};
        // 901 is 99 ms short of 1000. A seek that lands a little early is therefore not followed
        // by another one.
        QTest::newRow("within 100 ms of the start") << true << qint64(901) << qint64(5000)
                                                    << qint64(1000) << qint64(-1) << S{};
        QTest::newRow("inside the window") << true << qint64(2000) << qint64(5000) << qint64(1000)
                                           << qint64(3000) << S{};
        // 50 ms before the trim end already counts as the end, and playback goes back to the trim
        // start.
        QTest::newRow("near the trim end") << true << qint64(2950) << qint64(5000) << qint64(1000)
                                           << qint64(3000) << S{1000};
        QTest::newRow("near the end of the video") << true << qint64(4950) << qint64(5000)
                                                   << qint64(0) << qint64(-1) << S{0};
        // The end used is the smaller of trim end and duration: 4960 is 40 ms from 5000, while
        // 9000 would not be reached.
        QTest::newRow("trim end beyond the video") << true << qint64(4960) << qint64(5000)
                                                   << qint64(0) << qint64(9000) << S{0};
        // The same numbers as in the first row, but a paused player is left where it stands.
        QTest::newRow("paused player") << false << qint64(0) << qint64(5000) << qint64(1000)
                                       << qint64(-1) << S{};
        // A duration of 0 must not be taken as the window's end: position 500 would lie past it
        // and cause a seek in every pass.
        QTest::newRow("duration not known yet") << true << qint64(500) << qint64(0) << qint64(0)
                                                << qint64(-1) << S{};
        // A window that ends before it starts is not applied. Position 3200 is past the end 1000,
        // and a seek to 3000 would land past it again, without end.
        QTest::newRow("end before start") << true << qint64(3200) << qint64(5000) << qint64(3000)
                                          << qint64(1000) << S{};
        // A seek to a negative time must not be asked for.
        QTest::newRow("negative start") << true << qint64(0) << qint64(5000) << qint64(-500)
                                        << qint64(-1) << S{};
    }

    // The empty path leaves the player without a video, so the state written into the snapshot is
    // what the pass reads. It is set after createPlayers, which has already run the posted work.
    void trimDecisions()
    {
        QFETCH(bool, playing);
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(qint64, trimStart);
        QFETCH(qint64, trimEnd);
        QFETCH(QList<qint64>, seeks);

        Core core;
        core.resolution = ilo::Resolution640x480;
        Core::VideoPreset *video = addVideo(core, QString());
        FrameRendererThread thread(&core);
        const auto instance = createPlayers(*video, QStringLiteral("Main_Left"));
        QVERIFY(instance);
        instance->snapshot->setPlaying(playing);
        instance->snapshot->setPosition(position);
        instance->snapshot->setDuration(duration);
        ilo::PanelData side = videoSide(video->id);
        ilo::VideoParams &params = side.instances[video->id].animationParams.videoParams;
        params.trimStartMs = trimStart;
        params.trimEndMs = trimEnd;

        // The spy has to exist before the pass: the signal is emitted during the render call and
        // would otherwise be lost.
        QSignalSpy commands(&thread, &FrameRendererThread::videoCommandRequested);
        QList<QColor> colors;
        thread.renderPanelImage(side, QStringLiteral("Main_Left"), true, {}, colors);
        QCOMPARE(seeksIn(commands), seeks);
        // Whatever the command, it must name the preset and the context it is meant for, since the
        // receiver finds the player by them.
        for (const QList<QVariant> &call : commands) {
            QCOMPARE(call.at(0).toUuid(), video->id);
            QCOMPARE(call.at(1).toString(), QStringLiteral("Main_Left"));
        }
    }

    // The render thread never touches the player: its trim seeks arrive on the GUI thread, where
    // this test plays the main window's part and executes them. (The seeks at the trim end are
    // covered by trimDecisions: playback after a seek is too slow on a loaded machine to wait
    // for the end of the window.)
    void trimSeeksTravelAsQueuedCommands()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 50;
        Core::VideoPreset *video = addVideo(core, m_testClip);
        ilo::Group group;
        ilo::Scene_S scene;
        scene.left = videoSide(video->id);
        ilo::VideoParams &params = scene.left.instances[video->id].animationParams.videoParams;
        // Playback begins at 0, which is 1000 ms before this window, so at least one seek to 1000
        // is needed.
        params.trimStartMs = 1000;
        params.trimEndMs = 1500;
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};

        FrameRendererThread thread(&core);
        // Lives on the test's thread. As the receiver of a queued connection it makes the lambda
        // run in this thread's event loop, although the signal comes from the render thread.
        QObject window;
        QList<qint64> seeks;
        bool elsewhere = false;
        QObject::connect(
            &thread, &FrameRendererThread::videoCommandRequested, &window,
            [&](const QUuid &, const QString &key, FrameRendererThread::VideoCommand command,
                qint64 value) {
                // Once true it stays true, so a single call on a wrong thread is still seen at the
                // end.
                elsewhere = elsewhere || QThread::currentThread() != window.thread();
                if (command != FrameRendererThread::VideoSeekMs)
                    return;
                seeks.append(value);
                if (const auto player = playerOf(*video, key))
                    player->setPosition(value);
            },
            Qt::QueuedConnection);

        // The player's position once a seek was carried out.
        qint64 latest = -1;
        // Polled while the event loop runs. The position may end up to 100 ms short of the trim
        // start, the same leeway the trim decisions give, hence 900 and not 1000.
        const auto observe = [&] {
            if (seeks.isEmpty())
                return false;
            if (const auto player = playerOf(*video, QStringLiteral("Main_Left")))
                latest = player->position();
            return latest >= 900;
        };
        // Text for a timeout: it tells whether no seek came, the player did not play or no frame
        // was decoded.
        const auto describe = [&] {
            const auto instance = video->instances.value(QStringLiteral("Main_Left"));
            const auto state = instance ? instance->snapshot->state()
                                        : ilo::VideoFrameSnapshot::State();
            return QStringLiteral("seeks %1, playing %2, position %3, duration %4, frames %5")
                .arg(seeks.size())
                .arg(state.playing)
                .arg(state.positionMs)
                .arg(state.durationMs)
                .arg(state.frameSerial);
        };
        thread.start();
        QTRY_VERIFY2_WITH_TIMEOUT(observe(), qPrintable(describe()), 20000);
        // The thread reads the Core and must have ended before the locals are destroyed.
        thread.Stop();
        QVERIFY(thread.wait(5000));

        QVERIFY(!elsewhere);
        // How many seeks were needed depends on the speed of the machine, so only their target is
        // compared: a list of the same length filled with 1000.
        QCOMPARE(seeks, QList<qint64>(seeks.size(), 1000));
    }

    // The expected time is the start position plus the clock since the first pass, wrapped into
    // the trim window. Positions are in milliseconds; clocks and times are in seconds.
    void exportReadsTheVideoByTheExportClock_data()
    {
        QTest::addColumn<qint64>("trimStart");
        QTest::addColumn<qint64>("trimEnd");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QList<double>>("clocks");
        QTest::addColumn<QList<double>>("times"); // the video time each pass must show
        using C = QList<double>;
        using F = QList<double>;
        QTest::newRow("unpaused advances") << qint64(0) << qint64(-1) << false << qint64(50)
                                           << qint64(2000) << C{0, 0.3, 0.6} << F{0.05, 0.35, 0.65};
        // The clock runs on but the video does not: 0.45 in all three passes.
        QTest::newRow("paused stays on one frame") << qint64(0) << qint64(-1) << true
                                                   << qint64(450) << qint64(2000)
                                                   << C{0, 0.3, 0.6} << F{0.45, 0.45, 0.45};
        // The window is 600 ms long. Position 0 lies before it, so reading begins at 250; 300 ms
        // later it is at 550, and after 700 ms 950 wraps to 350.
        QTest::newRow("wraps at the trim end") << qint64(250) << qint64(850) << false << qint64(0)
                                               << qint64(2000) << C{0, 0.3, 0.7} << F{0.25, 0.55, 0.35};
        // 1200 lies outside the window from 250 to 850, so the first frame is the one at 250.
        QTest::newRow("position past the trim end starts at the trim start")
            << qint64(250) << qint64(850) << false << qint64(1200) << qint64(2000) << C{0}
            << F{0.25};
        // The duration closes the window: 50 + 1200 = 1250, which wraps at 1000 to 250.
        QTest::newRow("no trim end wraps at the duration") << qint64(0) << qint64(-1) << false
                                                           << qint64(50) << qint64(1000)
                                                           << C{0, 1.2} << F{0.05, 0.25};
        // A trim end of 5000 is cut to the duration of 1000, so the numbers are those of the row
        // before.
        QTest::newRow("trim end beyond the duration") << qint64(0) << qint64(5000) << false
                                                      << qint64(50) << qint64(1000) << C{0, 1.2}
                                                      << F{0.05, 0.25};
    }

    void exportReadsTheVideoByTheExportClock()
    {
        QFETCH(qint64, trimStart);
        QFETCH(qint64, trimEnd);
        QFETCH(bool, paused);
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QList<double>, clocks);
        QFETCH(QList<double>, times);

        Core core;
        core.resolution = ilo::Resolution640x480;
        // The players are made while the path is still empty and the clip is named afterwards, so
        // the snapshot keeps the position and duration the test writes.
        Core::VideoPreset *video = addVideo(core, QString());
        const auto instance = createPlayers(*video, QStringLiteral("Main_Left"));
        QVERIFY(instance);
        // The player stood here when the export began; the export itself never plays it.
        video->params.videoPath = m_timeClip;
        instance->snapshot->setPosition(position);
        instance->snapshot->setDuration(duration);

        ilo::Group group;
        ilo::Scene_S scene;
        scene.left = videoSide(video->id);
        ilo::VideoParams &params = scene.left.instances[video->id].animationParams.videoParams;
        params.trimStartMs = trimStart;
        params.trimEndMs = trimEnd;
        // True means paused here.
        params.playPauseState = paused;
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};

        FrameRendererThread thread(&core);
        QSignalSpy commands(&thread, &FrameRendererThread::videoCommandRequested);
        QImage previous;
        for (int pass = 0; pass < clocks.size(); ++pass) {
            {
                // Lock step and clock are set under one lock, and the block gives it back before
                // the pass starts on this same thread.
                QMutexLocker lock(&core.exportMutex);
                core.exportLockStep = true;
                // The clock starts at 7 s on purpose. The video time must count from the clock of
                // the first pass: 7.3 shows 0.35 in the first row, not a time worked out from 7.3
                // itself.
                core.exportClock = 7.0 + clocks.at(pass);
            }
            thread.renderOnePass();
            const QImage picture = thread.lastPanelFrame(true, video->id);
            QVERIFY2(showsTime(picture, times.at(pass)),
                     qPrintable(QStringLiteral("pass %1 shows frame %2")
                                    .arg(pass)
                                    .arg(timeCodeFrame(picture))));
            // Only the paused row has equal times in a row. The table's values are compared with
            // themselves, so the exact comparison of doubles holds.
            if (pass > 0 && times.at(pass) == times.at(pass - 1))
                QCOMPARE(picture, previous); // the same time reads no further frame
            previous = picture;
        }
        QVERIFY(seeksIn(commands).isEmpty()); // an export never seeks the player
    }

    // An export notes the player's position at its first pass and keeps to it. The note has to go
    // when the export ends, or the next one would begin at the old place.
    void exportEndDropsTheFixedStartPosition()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        Core::VideoPreset *video = addVideo(core, QString());
        const auto instance = createPlayers(*video, QStringLiteral("Main_Left"));
        QVERIFY(instance);
        video->params.videoPath = m_timeClip;
        instance->snapshot->setPosition(350);
        instance->snapshot->setDuration(2000);
        ilo::Group group;
        ilo::Scene_S scene;
        scene.left = videoSide(video->id);
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};
        FrameRendererThread thread(&core);

        // Sets the export state, renders one pass and returns the left side's picture. With
        // `exporting` false the pass serves only to let the thread see that the export is over.
        const auto exportPass = [&](bool exporting, double clock) {
            {
                QMutexLocker lock(&core.exportMutex);
                core.exportLockStep = exporting;
                core.exportClock = clock;
            }
            thread.renderOnePass();
            return thread.lastPanelFrame(true, video->id);
        };
        QVERIFY(showsTime(exportPass(true, 0.0), 0.35));
        instance->snapshot->setPosition(1250); // the player moved on: not read during this export
        // 350 + 100 = 450; the new position of 1250 plays no part yet.
        QVERIFY(showsTime(exportPass(true, 0.1), 0.45));
        exportPass(false, 0.1); // the export ends
        QVERIFY(showsTime(exportPass(true, 0.1), 1.25)); // the next one starts where the player is
    }

private:
    // Holds the clips for the whole run and deletes them together with the test object.
    QTemporaryDir m_dir;
    QString m_testClip;
    QString m_timeClip;
};

// The program decodes with Qt's FFmpeg media backend; the tests use the same one.
int main(int argc, char *argv[])
{
    // Must be set before Qt Multimedia loads its backend at the first use of a media class. A
    // value already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    TestVideoSides test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_videosides.moc"
