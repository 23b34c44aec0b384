// The render thread's video commands carried out on a real player playing a generated clip.

#include "engine/video/videocommand.h"

#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QUrl>
#include <QTest>

using ilo::VideoPlayerCommand;

namespace {

// Positions are compared with this slack: the backend reports the frame it landed on.
constexpr qint64 kSlackMs = 150;
// The sentinel for "the clip's duration" in the tables.
constexpr qint64 kEnd = -1;

} // namespace

class TestVideoCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is needed to make the test clip");
        QVERIFY(m_dir.isValid());
        m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        // 15 s, every frame a key frame, so seeks land where they are sent.
        QProcess process;
        process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                               QStringLiteral("15"), QStringLiteral("-c:v"),
                               QStringLiteral("mpeg4"), QStringLiteral("-g"), QStringLiteral("1"),
                               m_clip});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
    }

    void positions_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("command");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("seek") << qint64(0) << int(VideoPlayerCommand::Seek) << qint64(6500)
                              << qint64(6500);
        QTest::newRow("seek to start") << qint64(7000) << int(VideoPlayerCommand::SeekToStart)
                                       << qint64(0) << qint64(0);
        QTest::newRow("seek to end") << qint64(1000) << int(VideoPlayerCommand::SeekToEnd)
                                     << qint64(0) << kEnd;
        QTest::newRow("skip forward") << qint64(1000) << int(VideoPlayerCommand::SkipForward)
                                      << qint64(0) << qint64(11000);
        QTest::newRow("skip forward 3 s before the end")
            << qint64(12000) << int(VideoPlayerCommand::SkipForward) << qint64(0) << kEnd;
        QTest::newRow("skip backward") << qint64(12000) << int(VideoPlayerCommand::SkipBackward)
                                       << qint64(0) << qint64(2000);
        QTest::newRow("skip backward 4 s after the start")
            << qint64(4000) << int(VideoPlayerCommand::SkipBackward) << qint64(0) << qint64(0);
        QTest::newRow("unknown command") << qint64(3000) << 42 << qint64(9000) << qint64(3000);
    }

    void positions()
    {
        QFETCH(qint64, start);
        QFETCH(int, command);
        QFETCH(qint64, value);
        QFETCH(qint64, expected);

        QMediaPlayer player;
        loadPaused(player);
        player.setPosition(start);
        QTRY_VERIFY(std::abs(player.position() - start) <= kSlackMs);
        if (expected == kEnd)
            expected = player.duration();

        ilo::executeVideoCommand(player, command, value);
        QTRY_VERIFY2(std::abs(player.position() - expected) <= kSlackMs,
                     qPrintable(QStringLiteral("position %1, expected %2")
                                    .arg(player.position())
                                    .arg(expected)));
    }

    // A playing player moves to the new place and plays on from there: the frames shown after
    // the command are the new place's, also once the player's reader has come to the file's end
    // (a short clip is read to its end at once).
    void aPlayingPlayerShowsTheNewPlace_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("seek") << int(VideoPlayerCommand::Seek) << qint64(300) << qint64(300);
        QTest::newRow("seek to start")
            << int(VideoPlayerCommand::SeekToStart) << qint64(0) << qint64(0);
        QTest::newRow("skip backward")
            << int(VideoPlayerCommand::SkipBackward) << qint64(0) << qint64(0);
    }

    void aPlayingPlayerShowsTheNewPlace()
    {
        QFETCH(int, command);
        QFETCH(qint64, value);
        QFETCH(qint64, expected);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        const QString clip = m_dir.filePath(QStringLiteral("short.mp4"));
        QProcess process;
        process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=size=64x48:rate=25"), QStringLiteral("-t"),
                               QStringLiteral("3"), QStringLiteral("-c:v"),
                               QStringLiteral("mpeg4"), clip});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);

        QMediaPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        qint64 shownMs = -1;
        // The sink tells its frames from the decoder's thread: a call still queued when the test
        // ends goes with this context instead of writing into a later test's frame.
        QObject watcher;
        connect(&sink, &QVideoSink::videoFrameChanged, &watcher, [&shownMs](const QVideoFrame &frame) {
            if (frame.isValid() && frame.startTime() >= 0)
                shownMs = frame.startTime() / 1000;
        });
        player.setSource(QUrl::fromLocalFile(clip));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(shownMs >= 2000, 20000);
        QCOMPARE(player.playbackState(), QMediaPlayer::PlayingState);

        ilo::executeVideoCommand(player, command, value);
        QTRY_VERIFY2_WITH_TIMEOUT(shownMs >= 0 && shownMs < expected + 400, qPrintable(
            QStringLiteral("the frame shown is at %1 ms, the player at %2 ms, sent to %3 ms")
                .arg(shownMs)
                .arg(player.position())
                .arg(expected)), 3000);
        // ... and plays on from there.
        QTRY_VERIFY2_WITH_TIMEOUT(shownMs >= expected + 800,
                                  qPrintable(QStringLiteral("the frame shown is at %1 ms")
                                                 .arg(shownMs)), 3000);
        QCOMPARE(player.playbackState(), QMediaPlayer::PlayingState);
    }

    // Without media the duration is 0: the end is unknown, so nothing moves there.
    void withoutDurationTheEndIsNotSought()
    {
        QMediaPlayer player;
        QCOMPARE(player.duration(), qint64(0));
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::SeekToEnd), 0);
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::SkipForward), 0);
        QCOMPARE(player.position(), qint64(0));
    }

    void playAndPause()
    {
        QMediaPlayer player;
        loadPaused(player);
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::Play), 0);
        QTRY_COMPARE(player.playbackState(), QMediaPlayer::PlayingState);
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::Pause), 0);
        QTRY_COMPARE(player.playbackState(), QMediaPlayer::PausedState);
    }

    void volume()
    {
        QMediaPlayer player;
        // A player without audio output ignores the command.
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::SetVolume), 35);
        QAudioOutput output;
        output.setVolume(1.0f);
        player.setAudioOutput(&output);
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::SetVolume), 35);
        QVERIFY(qFuzzyCompare(output.volume(), 0.35f));
        ilo::executeVideoCommand(player, int(VideoPlayerCommand::SetVolume), 0);
        QCOMPARE(output.volume(), 0.0f);
    }

private:
    void loadPaused(QMediaPlayer &player)
    {
        player.setSource(QUrl::fromLocalFile(m_clip));
        QTRY_VERIFY_WITH_TIMEOUT(player.duration() > 0, 20000);
        player.pause();
        QTRY_COMPARE(player.playbackState(), QMediaPlayer::PausedState);
    }

    QTemporaryDir m_dir;
    QString m_clip;
};

// The program decodes with Qt's FFmpeg media backend; the test uses the same one.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    TestVideoCommand test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_videocommand.moc"
