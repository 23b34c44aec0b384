// Every media player gets its file one way (ilo::setPlayerFile), whatever the file's folder and
// name are called: for names with letters beyond ASCII, Japanese, an emoji, "%", "#" and spaces,
// a Qt player given the file opens it and plays (where a player given the file's URL does not),
// the program still names the file as the user did, and the descriptor it opened for the player
// is closed when the player gets another file or goes. The simulation's background sound box
// shows and plays the file it was given the same way.

#include "core/params/playersource.h"
#include "simulation/export/backgroundaudiowidget.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

namespace {

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System
                                                               | QDir::Files).size());
}

bool makeClip(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=32x32:r=10:d=1", "-f",
                  "lavfi", "-i", "sine=f=440:d=1", "-c:v", "mpeg4", "-c:a", "aac", path});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

// Whether the player opens its source and hands over a frame within the time.
bool plays(QMediaPlayer &player, QVideoSink &sink)
{
    bool framed = false;
    const auto connection = QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                                             [&framed](const QVideoFrame &frame) {
                                                 framed = framed || frame.isValid();
                                             });
    player.play();
    const bool ok = QTest::qWaitFor(
        [&] { return framed || player.error() != QMediaPlayer::NoError; }, 15000);
    QObject::disconnect(connection);
    player.stop();
    return ok && framed && player.error() == QMediaPlayer::NoError;
}

} // namespace

class TestPlayerFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg is needed to make the clips");
    }

    void anyNamePlays_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("urlOpens"); // whether the file's own URL opens in this Qt
        QTest::newRow("plain") << "plain" << "clip.mp4" << true;
        QTest::newRow("umlauts") << "ÄÖÜ" << "clip.mp4" << false;
        QTest::newRow("a show's folder") << "My Show ÄÖÜ 日本 🎆" << "clip.mp4" << false;
        QTest::newRow("Japanese name") << "show" << "日本の映像.mp4" << false;
        QTest::newRow("emoji name") << "show" << "🎆.mp4" << false;
        QTest::newRow("percent") << "100%" << "50% off.mp4" << true;
        QTest::newRow("hash") << "#1" << "#take 2.mp4" << true;
        QTest::newRow("spaces") << "a folder" << "a clip.mp4" << true;
    }

    void anyNamePlays()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(bool, urlOpens);
        const QString path = QDir(m_dir.filePath(folder)).filePath(file);
        QVERIFY(makeClip(path));

        {
            // How this Qt's player takes the file's own URL: the reason for the helper.
            QMediaPlayer byUrl;
            QVideoSink sink;
            byUrl.setVideoSink(&sink);
            byUrl.setSource(QUrl::fromLocalFile(path));
            QCOMPARE(plays(byUrl, sink), urlOpens);
        }

        const int before = openDescriptors();
        auto player = std::make_unique<QMediaPlayer>();
        QVideoSink sink;
        player->setVideoSink(&sink);
        ilo::setPlayerFile(*player, path);
        QCOMPARE(ilo::playerFile(*player), path);
        QVERIFY2(plays(*player, sink), qPrintable(player->errorString()));
        // Another file, then none: the first descriptor is given up, and the last.
        const QString other = m_dir.filePath(QStringLiteral("plain/clip.mp4"));
        QVERIFY(QFileInfo(other).isFile() || makeClip(other));
        ilo::setPlayerFile(*player, other);
        QCOMPARE(ilo::playerFile(*player), other);
        QVERIFY(plays(*player, sink));
        ilo::setPlayerFile(*player, QString());
        QVERIFY(ilo::playerFile(*player).isEmpty());
        QVERIFY(player->source().isEmpty());
        player.reset();
        QTRY_VERIFY2(openDescriptors() <= before,
                     qPrintable(QStringLiteral("%1 descriptors open, %2 before")
                                    .arg(openDescriptors())
                                    .arg(before)));
    }

    // The background sound of a simulation video, chosen in a folder named beyond ASCII.
    void theSimulationsSoundPlaysItsFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("Musik ÄÖÜ 日本/Song 🎆.mp3"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=440:d=2", path});
        QVERIFY(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        seam->fileAnswers.enqueue({path});
        const ilo::ScopedDialogSeam scope(std::move(seam));
        QMediaPlayer player;
        BackgroundAudioWidget box(nullptr, &player);
        box.show();
        QPushButton *browse = nullptr;
        for (QPushButton *button : box.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Browse..."))
                browse = button;
        QVERIFY(browse);
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(box.filePath(), path);
        QCOMPARE(box.findChild<QLineEdit *>()->text(), path);
        QCOMPARE(ilo::playerFile(player), path);
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::LoadedMedia
                                     || player.error() != QMediaPlayer::NoError,
                                 15000);
        QVERIFY2(player.error() == QMediaPlayer::NoError, qPrintable(player.errorString()));
        QVERIFY(player.duration() > 1000);
    }

private:
    QTemporaryDir m_dir;
};

// The players decode through Qt's ffmpeg backend, as in the program.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestPlayerFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_playerfile.moc"
