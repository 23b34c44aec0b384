// The video side's panel under Xvfb: it finds the side it stands for, writes the side's video
// parameters (pause, volume, trims, one-shot requests, seek) when the user works its controls,
// keeps the trim start before a positive end, ignores everything while unbound and stays
// disabled while scheduling plays.

#include "settingswindows/videosettingswindow.h"

#include "core/params/presets_media.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using ilo::settingswindows::VideoSettingsWindow;

namespace {

struct Fixture {
    Core core;
    QUuid videoId;

    Fixture()
    {
        auto video = std::make_unique<ilo::VideoPreset>();
        video->name = QStringLiteral("Clip");
        videoId = video->id;
        core.presetLibrary[videoId] = std::move(video);
        ilo::Group group;
        group.scenes.resize(2);
        group.currentScene = 1;
        ilo::AnimationInstanceData data;
        data.animationParams.type = ilo::VideoPreset::kType;
        data.animationParams.videoParams.videoPath = QStringLiteral("/videos/clip.mp4");
        data.animationParams.videoParams.knownLength = QTime(0, 0, 20);
        group.scenes[1].left.selectedPreset = videoId;
        group.scenes[1].left.instances.insert(videoId, data);
        core.groups.append(group);
        core.selectedGroupIndex = 0;
    }

    ilo::VideoParams &left() { return core.groups[0].scenes[1].left.instances[videoId].animationParams.videoParams; }
};

// Types a time into a time edit the way a user does: select all, type, confirm.
void typeTime(QTimeEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestGuiVideoSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void volumeIcons_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("icon");
        QTest::newRow("0") << 0 << QStringLiteral("🔈");
        QTest::newRow("5") << 5 << QStringLiteral("🔈");
        QTest::newRow("6") << 6 << QStringLiteral("🔉");
        QTest::newRow("40") << 40 << QStringLiteral("🔉");
        QTest::newRow("41") << 41 << QStringLiteral("🔊");
        QTest::newRow("100") << 100 << QStringLiteral("🔊");
    }
    void volumeIcons()
    {
        QFETCH(int, volume);
        QFETCH(QString, icon);
        QCOMPARE(VideoSettingsWindow::volumeIconText(volume), icon);
    }

    // s = start, e = end (ms) typed by the user; the stored trim afterwards.
    void trimTable_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("storedStart");
        QTest::addColumn<qint64>("storedEnd");
        QTest::newRow("end 5 s under start 7 s") << "00:07.000" << "00:05.000" << qint64(4000) << qint64(5000);
        QTest::newRow("end 0 keeps start") << "00:07.000" << "00:00.000" << qint64(7000) << qint64(0);
        QTest::newRow("start before end") << "00:02.500" << "00:09.000" << qint64(2500) << qint64(9000);
        QTest::newRow("equal") << "00:03.000" << "00:03.000" << qint64(2000) << qint64(3000);
        QTest::newRow("end under 1 s") << "00:00.900" << "00:00.500" << qint64(0) << qint64(500);
    }
    void trimTable()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, storedStart);
        QFETCH(qint64, storedEnd);
        Fixture f;
        VideoSettingsWindow w(&f.core, f.videoId, QStringLiteral("Main_Left"), QStringLiteral("Clip"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *startEdit = w.findChild<QTimeEdit *>(QStringLiteral("trimStartEdit"));
        auto *endEdit = w.findChild<QTimeEdit *>(QStringLiteral("trimEndEdit"));
        // The end shows the stored length while no end is set.
        QCOMPARE(endEdit->time(), QTime(0, 0, 20));
        typeTime(endEdit, QStringLiteral("00:19.000"));
        typeTime(startEdit, start);
        typeTime(endEdit, end);
        QCOMPARE(f.left().trimStartMs, storedStart);
        QCOMPARE(f.left().trimEndMs, storedEnd);
        QCOMPARE(QTime(0, 0).msecsTo(startEdit->time()), storedStart);
    }

    void controlsWriteTheSide()
    {
        Fixture f;
        f.left().volume = 30;
        VideoSettingsWindow w(&f.core, f.videoId, QStringLiteral("Main_Left"), QString());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Without a title the file name is shown; the slider covers the stored length.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("clip.mp4"));
        auto *position = w.findChild<QSlider *>(QStringLiteral("videoProgressSlider"));
        QCOMPARE(position->maximum(), 20);
        auto *volume = w.findChild<QSlider *>(QStringLiteral("volumeSlider"));
        QCOMPARE(volume->value(), 30);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("volumeIconLabel"))->text(), QStringLiteral("🔉"));

        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnPlayPause")), Qt::LeftButton);
        QVERIFY(f.left().playPauseState);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnPlayPause")), Qt::LeftButton);
        QVERIFY(!f.left().playPauseState);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnToStart")), Qt::LeftButton);
        QVERIFY(f.left().returnStart);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnToEnd")), Qt::LeftButton);
        QVERIFY(f.left().goEnd);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnRewind")), Qt::LeftButton);
        QVERIFY(f.left().vid10SecBack);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnForward")), Qt::LeftButton);
        QVERIFY(f.left().vid10SecFront);

        volume->setFocus();
        QTest::keyClick(volume, Qt::Key_End);
        QCOMPARE(f.left().volume, 100);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("volumeIconLabel"))->text(), QStringLiteral("🔊"));

        // Letting go of the position slider asks for a seek there.
        QVERIFY(!f.left().seekTime.isValid());
        position->setValue(7);
        emit position->sliderPressed();
        emit position->sliderReleased();
        QCOMPARE(f.left().seekTime, QTime(0, 0, 7));
        // The right side was never touched.
        QVERIFY(f.core.groups[0].scenes[1].right.instances.isEmpty());
    }

    // Another context, a preset not on the side or no valid scene: no binding, nothing written.
    void unboundWindowIgnoresControls_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<int>("scene");
        QTest::newRow("right side lacks it") << "Main_Right" << 1;
        QTest::newRow("shift context") << "Shift_Left" << 1;
        QTest::newRow("no scene") << "Main_Left" << -1;
    }
    void unboundWindowIgnoresControls()
    {
        QFETCH(QString, context);
        QFETCH(int, scene);
        Fixture f;
        f.core.groups[0].currentScene = scene;
        VideoSettingsWindow w(&f.core, f.videoId, context, QStringLiteral("Clip"));
        QVERIFY(!w.getParams());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnPlayPause")), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnToEnd")), Qt::LeftButton);
        f.core.groups[0].currentScene = 1;
        QVERIFY(!f.left().playPauseState);
        QVERIFY(!f.left().goEnd);
    }

    void schedulingDisablesTheWindow()
    {
        Fixture f;
        f.core.playFromScheduling = true;
        VideoSettingsWindow w(&f.core, f.videoId, QStringLiteral("Main_Left"), QStringLiteral("Clip"));
        QVERIFY(!w.isEnabled());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
                 QStringLiteral("Scheduling Mode Active"));
        f.core.playFromScheduling = false;
        QTRY_VERIFY(w.isEnabled());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Clip"));
    }

    // With the program's answer of whether a scheduled playlist plays now, only a playing one
    // greys the window: "Play From Scheduling" ticked outside every slot leaves the live
    // scene's video in the user's hands.
    void onlyAPlayingScheduleDisablesTheWindow()
    {
        Fixture f;
        f.core.playFromScheduling = true;
        bool plays = false;
        VideoSettingsWindow w(&f.core, f.videoId, QStringLiteral("Main_Left"), QStringLiteral("Clip"));
        w.setSchedulePlays([&plays] { return plays; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.isEnabled());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Clip"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnPlayPause")), Qt::LeftButton);
        QVERIFY(f.left().playPauseState);
        plays = true;
        QTRY_VERIFY(!w.isEnabled());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
                 QStringLiteral("Scheduling Mode Active"));
        plays = false;
        QTRY_VERIFY(w.isEnabled());
    }

    // The tick follows the context's real player: its length sets the slider and the label.
    void tickFollowsThePlayer()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t",
                      "2", "-c:v", "mpeg4", clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        Fixture f;
        auto *video = static_cast<ilo::VideoPreset *>(f.core.presetLibrary.at(f.videoId).get());
        video->params.videoPath = clip;
        f.left().knownLength = QTime(0, 0);
        VideoSettingsWindow w(&f.core, f.videoId, QStringLiteral("Main_Left"), QStringLiteral("Clip"));
        auto *position = w.findChild<QSlider *>(QStringLiteral("videoProgressSlider"));
        QCOMPARE(position->maximum(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(position->maximum(), 2, 10000);
        QTRY_VERIFY(w.findChild<QLabel *>(QStringLiteral("timeLabel"))->text().endsWith(" / 00:00:02"));
    }

    // A side restored from a project knows no length until its player reports one: an end that
    // is not set (none, 0 or past the clip) then shows the clip's length, a set end stays, and
    // a start typed afterwards stores that end, not the 0 the field showed before the player knew.
    void endFollowsThePlayer_data()
    {
        QTest::addColumn<qint64>("storedEnd");
        QTest::addColumn<QTime>("shownEnd");
        QTest::addColumn<qint64>("endAfterStart");
        QTest::newRow("no end") << qint64(-1) << QTime(0, 0, 2) << qint64(2000);
        QTest::newRow("end 0") << qint64(0) << QTime(0, 0, 2) << qint64(2000);
        QTest::newRow("end past the clip") << qint64(9000) << QTime(0, 0, 2) << qint64(2000);
        QTest::newRow("end inside the clip") << qint64(1500) << QTime(0, 0, 1, 500) << qint64(1500);
    }
    void endFollowsThePlayer()
    {
        QFETCH(qint64, storedEnd);
        QFETCH(QTime, shownEnd);
        QFETCH(qint64, endAfterStart);
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t",
                      "2", "-c:v", "mpeg4", clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        Fixture f;
        auto *video = static_cast<ilo::VideoPreset *>(f.core.presetLibrary.at(f.videoId).get());
        video->params.videoPath = clip;
        f.left().knownLength = QTime(0, 0);
        f.left().trimEndMs = storedEnd;
        VideoSettingsWindow w(&f.core, f.videoId, QStringLiteral("Main_Left"), QStringLiteral("Clip"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *startEdit = w.findChild<QTimeEdit *>(QStringLiteral("trimStartEdit"));
        auto *endEdit = w.findChild<QTimeEdit *>(QStringLiteral("trimEndEdit"));
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QSlider *>(QStringLiteral("videoProgressSlider"))->maximum(),
                                  2, 10000);
        QTRY_COMPARE(endEdit->time(), shownEnd);
        // Following the player writes nothing into the side.
        QCOMPARE(f.left().trimEndMs, storedEnd);
        typeTime(startEdit, QStringLiteral("00:00.400"));
        QCOMPARE(f.left().trimStartMs, qint64(400));
        QCOMPARE(f.left().trimEndMs, endAfterStart);
    }

    // The registry is asked for the context's players only for a video preset.
    void instanceOnlyForVideos()
    {
        Fixture f;
        VideoSettingsWindow w(&f.core, QUuid::createUuid(), QStringLiteral("Main_Left"), QString());
        QVERIFY(!w.getInstance());
        VideoSettingsWindow v(&f.core, f.videoId, QStringLiteral("Main_Left"), QString());
        // The players are created by a job on this thread; the second ask finds them.
        QTRY_VERIFY(v.getInstance() != nullptr);
        QCOMPARE(v.getPresetId(), f.videoId);
        QCOMPARE(v.getContextId(), QStringLiteral("Main_Left"));
    }
};

int main(int argc, char *argv[])
{
    // The program's media back end (app/main.cpp).
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestGuiVideoSettingsWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_videosettingswindow.moc"
