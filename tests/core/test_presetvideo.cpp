#include <QTest>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QEvent>

#include "core/core.h"
#include "core/params/playersource.h"
#include "core/params/presets_media.h"
#include "core/params/videoseek.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QVideoFrame>
#include <QVideoSink>

#include <type_traits>
#include <utility>

namespace {

template<class P, class = void>
struct HasPathAndVolume : std::false_type {};
template<class P>
struct HasPathAndVolume<P, std::void_t<decltype(std::declval<P &>().videoPath),
                                       decltype(std::declval<P &>().volume)>> : std::true_type {};

constexpr bool kVideoParamsComplete = HasPathAndVolume<Core::VideoParams>::value;

template<class P>
void setVideo(P &params, const QString &path, int volume)
{
    if constexpr (HasPathAndVolume<P>::value) {
        params.videoPath = path;
        params.volume = volume;
    }
}

// Counts the queued calls delivered to the application object, i.e. the posted player work.
class PostCounter : public QObject
{
public:
    PostCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PostCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

void runPostedWork()
{
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

std::shared_ptr<Core::VideoInstance> createdInstance(Core::VideoPreset &preset, const QString &context)
{
    if (!preset.getInstance(context))
        runPostedWork();
    return preset.getInstance(context);
}

} // namespace

class TestPresetVideo : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Work left over from the previous test (tear-downs) must not count here.
        runPostedWork();
    }

    void firstRequestPostsOneCreation()
    {
        PostCounter posts;
        Core::VideoPreset preset;
        QVERIFY(!preset.getInstance(QStringLiteral("Main_Left")));
        QVERIFY(!preset.getInstance(QStringLiteral("Main_Left")));
        QVERIFY(!preset.getInstance(QStringLiteral("Main_Left")));
        QCOMPARE(preset.instances.size(), 1);
        const std::shared_ptr<Core::VideoInstance> record = preset.instances.value(QStringLiteral("Main_Left"));
        QVERIFY(record->creationPending);
        QVERIFY(!record->player);

        runPostedWork();
        QCOMPARE(posts.count, 1);
        QVERIFY(!record->creationPending);
        QVERIFY(record->player);
        QVERIFY(record->sink);
        QVERIFY(record->audioOutput);
        QCOMPARE(record->player->videoSink(), record->sink.get());
        // The sound reaches the player only where the system has a sound device to play it on.
        QCOMPARE(record->player->audioOutput(),
                 QMediaDevices::defaultAudioOutput().isNull() ? nullptr
                                                              : record->audioOutput.get());

        const std::shared_ptr<Core::VideoInstance> instance = preset.getInstance(QStringLiteral("Main_Left"));
        QCOMPARE(instance, record);
        QCOMPARE(instance->videoSink(), record->sink);
    }

    void contextsHaveTheirOwnPlayers()
    {
        Core::VideoPreset a;
        Core::VideoPreset b;
        const auto left = createdInstance(a, QStringLiteral("Main_Left"));
        const auto right = createdInstance(a, QStringLiteral("Main_Right"));
        const auto other = createdInstance(b, QStringLiteral("Main_Left"));
        QVERIFY(left && right && other);
        QVERIFY(left->player != right->player);
        QVERIFY(left->player != other->player);
        QVERIFY(left->sink != right->sink);
        QCOMPARE(a.instances.size(), 2);
        QCOMPARE(b.instances.size(), 1);
    }

    void stopAndPauseWithoutPlayersPostNothing()
    {
        PostCounter posts;
        Core::VideoPreset preset;
        preset.stopContext(QStringLiteral("Nowhere"));
        preset.pauseContext(QStringLiteral("Nowhere"));
        QVERIFY(preset.instances.isEmpty());
        QVERIFY(!preset.getInstance(QStringLiteral("Pending")));
        preset.stopContext(QStringLiteral("Pending"));
        preset.pauseContext(QStringLiteral("Pending"));
        runPostedWork();
        QCOMPARE(posts.count, 1); // only the creation
    }

    void emptyPathOnlySetsTheVolume()
    {
        Core::VideoPreset preset;
        setVideo(preset.params, QString(), 40);
        const auto instance = createdInstance(preset, QStringLiteral("Main_Left"));
        QVERIFY(instance);
        runPostedWork();
        QVERIFY(instance->player->source().isEmpty());
        QVERIFY(instance->currentPath.isEmpty());
        if (kVideoParamsComplete)
            QCOMPARE(instance->audioOutput->volume(), 0.4f);
    }

    void playsPausesAndStops()
    {
        if (!kVideoParamsComplete)
            QSKIP("the video parameters carry no path and volume in this build");
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is needed to make a test video");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("first.mp4"));
        const QString second = dir.filePath(QStringLiteral("second.mp4"));
        for (const QString &path : {first, second}) {
            QProcess process;
            process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-f"), QStringLiteral("lavfi"),
                                   QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10"),
                                   QStringLiteral("-t"), QStringLiteral("3"),
                                   QStringLiteral("-c:v"), QStringLiteral("mpeg4"), path});
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }

        Core::VideoPreset preset;
        setVideo(preset.params, first, 100);
        const QString context = QStringLiteral("PLPV_block");
        const auto instance = createdInstance(preset, context);
        QVERIFY(instance);
        QCOMPARE(instance->currentPath, first);
        runPostedWork();
        QMediaPlayer *player = instance->player.get();
        QCOMPARE(ilo::playerFile(*player), first);
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
        QCOMPARE(instance->audioOutput->volume(), 1.0f);
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        preset.pauseContext(context);
        runPostedWork();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PausedState);

        // The same path only sets the volume: the player stays paused.
        setVideo(preset.params, first, 0);
        QCOMPARE(preset.getInstance(context), instance);
        runPostedWork();
        QCOMPARE(instance->audioOutput->volume(), 0.0f);
        QCOMPARE(player->playbackState(), QMediaPlayer::PausedState);

        // A new path reloads and plays.
        setVideo(preset.params, second, 50);
        QCOMPARE(preset.getInstance(context), instance);
        runPostedWork();
        QCOMPARE(ilo::playerFile(*player), second);
        QCOMPARE(instance->audioOutput->volume(), 0.5f);
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        preset.stopContext(context);
        runPostedWork();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(preset.instances.contains(context));
        QCOMPARE(instance->currentPath, second);
    }

    // A video plays on past its end, from its start again: a scene left on a video must not
    // freeze on its last frame while the player says it plays.
    void aVideoPlaysOnPastItsEnd()
    {
        if (!kVideoParamsComplete)
            QSKIP("the video parameters carry no path and volume in this build");
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is needed to make a test video");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clip = dir.filePath(QStringLiteral("short.mp4"));
        QProcess process;
        process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                               QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                               QStringLiteral("1"), QStringLiteral("-c:v"),
                               QStringLiteral("mpeg4"), clip});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);

        Core::VideoPreset preset;
        setVideo(preset.params, clip, 0);
        const auto instance = createdInstance(preset, QStringLiteral("live_0_0"));
        QVERIFY(instance);
        runPostedWork();
        QMediaPlayer *player = instance->player.get();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QSignalSpy frames(instance->sink.get(), &QVideoSink::videoFrameChanged);
        // Three passes of the one-second clip: frames keep coming after the first end.
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1500);
        const int byFirstEnd = frames.count();
        QTest::qWait(2000);
        const int later = frames.count() - byFirstEnd;
        // A player that stopped at the end gives none; a slow (sanitizer) build decodes a few.
        QVERIFY2(later >= 3, qPrintable(QStringLiteral("%1 frames in the 2 s after the clip's end "
                                                       "(%2 before), the player %3")
                                            .arg(later)
                                            .arg(byFirstEnd)
                                            .arg(int(player->mediaStatus()))));
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    }

    // The end of the file sends the player back to its start once per pass: the backend reports
    // the end several times, and each report must not be taken for the end of a new pass.
    void aLoopStartsAgainOncePerEnd_data()
    {
        QTest::addColumn<QStringList>("encoding");
        QTest::newRow("MPEG-4 picture") << QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4")};
        QTest::newRow("H.264 picture")
            << QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"),
                           QStringLiteral("-preset"), QStringLiteral("ultrafast")};
        QTest::newRow("H.264 picture and AAC sound")
            << QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:sample_rate=44100"),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"),
                           QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                           QStringLiteral("-c:a"), QStringLiteral("aac"),
                           QStringLiteral("-shortest")};
    }
    void aLoopStartsAgainOncePerEnd()
    {
        if (!kVideoParamsComplete)
            QSKIP("the video parameters carry no path and volume in this build");
        QFETCH(QStringList, encoding);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is needed to make a test video");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clip = dir.filePath(QStringLiteral("pass.mp4"));
        constexpr int kClipMs = 1000;
        QProcess process;
        process.start(ffmpeg, QStringList{QStringLiteral("-v"), QStringLiteral("error"),
                                          QStringLiteral("-f"), QStringLiteral("lavfi"),
                                          QStringLiteral("-i"),
                                          QStringLiteral("testsrc=size=64x48:rate=10")}
                                  + encoding
                                  + QStringList{QStringLiteral("-t"), QStringLiteral("1"), clip});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);

        Core::VideoPreset preset;
        setVideo(preset.params, clip, 0);
        const auto instance = createdInstance(preset, QStringLiteral("live_0_0"));
        QVERIFY(instance);
        QMediaPlayer *player = instance->player.get();
        int starts = 0;
        // Each frame's place in the file: a step back is the picture sent to the start.
        QList<qint64> frameTimes;
        // The watchers' context goes before the counts they write: the sink tells its frames
        // from the decoder's thread, and a call still queued when the test ends goes with it
        // instead of running in a later test.
        QObject watchers;
        connect(player, &QMediaPlayer::playbackStateChanged, &watchers,
                [&starts](QMediaPlayer::PlaybackState state) {
                    if (state == QMediaPlayer::PlayingState)
                        ++starts;
                });
        connect(instance->sink.get(), &QVideoSink::videoFrameChanged, &watchers,
                [&frameTimes](const QVideoFrame &frame) {
                    if (frame.isValid())
                        frameTimes.append(frame.startTime());
                });
        runPostedWork();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(3 * kClipMs + kClipMs / 2);
        const qint64 watched = clock.elapsed();
        int stepsBack = 0;
        for (int i = 1; i < frameTimes.size(); ++i) {
            if (frameTimes.at(i) < frameTimes.at(i - 1))
                ++stepsBack;
        }
        // About one start per pass the time allowed (a slow machine makes fewer passes); a
        // start for every report of the end gives thousands.
        const int passes = int(watched / kClipMs) + 1;
        QVERIFY2(starts <= 2 * passes && stepsBack <= passes,
                 qPrintable(QStringLiteral("%1 starts and %2 returns to the start in %3 ms of a "
                                           "%4 ms clip")
                                .arg(starts)
                                .arg(stepsBack)
                                .arg(watched)
                                .arg(kClipMs)));
        // And it still plays on, frames coming after the ends.
        QVERIFY2(stepsBack >= 1, qPrintable(QStringLiteral("%1 frames, never back at the start")
                                                .arg(frameTimes.size())));
        QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    }

    // A move past the end of a looping file lands at the same place of a later pass, for a
    // paused and for a playing player.
    void aMovePastTheEndLandsInALaterPass_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("paused") << false;
        QTest::newRow("playing") << true;
    }
    void aMovePastTheEndLandsInALaterPass()
    {
        if (!kVideoParamsComplete)
            QSKIP("the video parameters carry no path and volume in this build");
        QFETCH(bool, playing);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is needed to make a test video");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clip = dir.filePath(QStringLiteral("pass.mp4"));
        QProcess process;
        process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                               QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                               QStringLiteral("4"), QStringLiteral("-c:v"),
                               QStringLiteral("mpeg4"), clip});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);

        Core::VideoPreset preset;
        setVideo(preset.params, clip, 0);
        const auto instance = createdInstance(preset, QStringLiteral("live_0_0"));
        QVERIFY(instance);
        runPostedWork();
        QMediaPlayer *player = instance->player.get();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        QTRY_VERIFY(player->duration() > 3500);
        if (!playing) {
            player->pause();
            QTRY_COMPARE(player->playbackState(), QMediaPlayer::PausedState);
        }
        const qint64 duration = player->duration();
        // Two passes and 1.5 s on: 1.5 s into the file.
        ilo::seekVideoPlayer(*player, 2 * duration + 1500);
        QTest::qWait(400);
        const qint64 at = player->position();
        QVERIFY2(at >= 1200 && at < 1500 + 1200,
                 qPrintable(QStringLiteral("at %1 ms of a %2 ms file, status %3")
                                .arg(at)
                                .arg(duration)
                                .arg(int(player->mediaStatus()))));
        QCOMPARE(player->playbackState(),
                 playing ? QMediaPlayer::PlayingState : QMediaPlayer::PausedState);
    }

    void aFileThatComesLaterPlaysOnceThere_data()
    {
        // Whether the place played another file first, how long the file stays away (a save moves
        // its copies in from beside them once all are written), and whether its folder is made
        // only then.
        QTest::addColumn<bool>("playedBefore");
        QTest::addColumn<int>("awayMs");
        QTest::addColumn<bool>("folderMadeLater");
        QTest::newRow("a new place, the file moved in later") << false << 2000 << false;
        QTest::newRow("a new place, the file and its folder later") << false << 2000 << true;
        QTest::newRow("a playing place, the file moved in at once") << true << 300 << false;
        QTest::newRow("a playing place, the file moved in later") << true << 2000 << false;
    }

    // A player given a file that is not there plays it once it is there, while its place keeps
    // asking for it as the render thread does at every frame. Meanwhile the place shows what it
    // showed; a file still away after the grace is told missing, once, and shows black.
    void aFileThatComesLaterPlaysOnceThere()
    {
        QFETCH(bool, playedBefore);
        QFETCH(int, awayMs);
        QFETCH(bool, folderMadeLater);
        if (!kVideoParamsComplete)
            QSKIP("the video parameters carry no path and volume in this build");
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is needed to make a test video");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString before = dir.filePath(QStringLiteral("before.mp4"));
        const QString made = dir.filePath(QStringLiteral(".made.mp4"));
        for (const QString &path : {before, made}) {
            QProcess process;
            process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-f"), QStringLiteral("lavfi"),
                                   QStringLiteral("-i"),
                                   QStringLiteral("testsrc=size=64x48:rate=10"),
                                   QStringLiteral("-t"), QStringLiteral("2"),
                                   QStringLiteral("-c:v"), QStringLiteral("mpeg4"), path});
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }
        const QString folder = dir.filePath(folderMadeLater ? QStringLiteral("Media/Clips")
                                                            : QStringLiteral("Media"));
        if (!folderMadeLater)
            QVERIFY(QDir().mkpath(folder));
        const QString clip = QDir(folder).filePath(QStringLiteral("clip.mp4"));

        QStringList missing;
        ilo::setMissingVideoListener([&missing](const QString &path) { missing << path; });
        const auto forget = qScopeGuard([] { ilo::setMissingVideoListener({}); });
        Core::VideoPreset preset;
        setVideo(preset.params, playedBefore ? before : clip, 0);
        const QString context = QStringLiteral("Main_Left");
        const auto instance = createdInstance(preset, context);
        QVERIFY(instance);
        // The place asks at every frame, as the render thread does, and notes when it shows
        // nothing.
        bool shownBlack = false;
        QTimer asking;
        QObject::connect(&asking, &QTimer::timeout, &asking, [&] {
            preset.getInstance(context);
            shownBlack = shownBlack || instance->snapshot->state().frame.isNull();
        });
        asking.start(20);
        if (playedBefore) {
            QTRY_VERIFY_WITH_TIMEOUT(!instance->snapshot->state().frame.isNull(), 10000);
            shownBlack = false;
            setVideo(preset.params, clip, 0);
        }
        QTest::qWait(awayMs);
        const bool toldMissing = awayMs > ilo::kMissingVideoGraceMs + 2 * ilo::kAwaitedVideoLookMs;
        QCOMPARE(missing, toldMissing ? QStringList{clip} : QStringList());
        QCOMPARE(shownBlack, !playedBefore || toldMissing);

        if (folderMadeLater)
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::rename(made, clip));
        QTRY_VERIFY2_WITH_TIMEOUT(
            ilo::playerFile(*instance->player) == clip
                && instance->player->playbackState() == QMediaPlayer::PlayingState
                && instance->snapshot->state().frameMs > 0,
            qPrintable(QStringLiteral("%1 came, and 5 s later the player at status %2, state "
                                      "%3, given %4, its picture %5 ms into it")
                           .arg(clip)
                           .arg(int(instance->player->mediaStatus()))
                           .arg(int(instance->player->playbackState()))
                           .arg(ilo::playerFile(*instance->player))
                           .arg(instance->snapshot->state().frameMs)),
            5000);
        QVERIFY(!instance->snapshot->state().frame.isNull());
        QCOMPARE(missing, toldMissing ? QStringList{clip} : QStringList());
    }

    void destroyingThePresetTearsDownItsPlayers_data()
    {
        // On the GUI thread the players go at once (work posted there may never run once the
        // application ends); from another thread the tear-downs are posted to the GUI thread.
        QTest::addColumn<bool>("onGuiThread");
        QTest::newRow("on the GUI thread") << true;
        QTest::newRow("on another thread") << false;
    }
    void destroyingThePresetTearsDownItsPlayers()
    {
        QFETCH(bool, onGuiThread);
        PostCounter posts;
        auto preset = std::make_unique<Core::VideoPreset>();
        const auto left = createdInstance(*preset, QStringLiteral("Main_Left"));
        const auto right = createdInstance(*preset, QStringLiteral("Main_Right"));
        runPostedWork();
        QVERIFY(left && right && left->player && right->player);
        const std::weak_ptr<QMediaPlayer> player = left->player;
        const int before = posts.count;

        if (onGuiThread) {
            preset.reset();
            QVERIFY(player.expired());
        } else {
            std::unique_ptr<QThread> other(QThread::create([&preset] { preset.reset(); }));
            other->start();
            QVERIFY(other->wait(10000));
        }
        runPostedWork();
        QCOMPARE(posts.count - before, onGuiThread ? 0 : 2);
        // The holders keep their records, but the players are stopped and dropped.
        QVERIFY(!left->player && !left->sink && !left->audioOutput);
        QVERIFY(!right->player);
        QVERIFY(player.expired());
    }
};

// The GStreamer backend of this Qt build crashes where its plugins are incomplete; the FFmpeg
// backend is the one the program relies on for decoding anyway.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    TestPresetVideo test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_presetvideo.moc"
