// Ending the program while the screen recorder (the playlist editor's "Screen Recorder" tile) or
// the live screen is in use, with the real message boxes and real clicks of the X server's
// pointer (xdotool), on a desktop with a window manager (e2e_test_gui_closewhilecapturing_openbox):
// - a video or snapshot that runs when File > Exit or the title bar's close is used is finished
//   and saved as its Stop does (it becomes a playlist block), whatever the answers to the
//   questions that follow, and their buttons can be clicked; an encoder that does not finish in
//   time is abandoned and the user is told before the program ends;
// - the recorder's frame and the live-screen frame, which stay above every window, step aside
//   while a question is open, so a click on "No" reaches "No", and come back after "Cancel".

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../simulation/videoprobe.h"
#include "capture/livescreenoverlay.h"
#include "capture/livescreensource.h"
#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"
#include "core/core.h"
#include "dialogseam_widgets.h"
#include "live/animationblockitem.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/screencapturecard.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "ownhome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

bool underWindowManager()
{
    return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
}

bool haveXdotool()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// A click of the X server's pointer at a point of the screen: it reaches whatever window is on
// top there, as the user's click does.
void clickOnScreen(const QPoint &point)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                       QString::number(point.x()), QString::number(point.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// The program's real message boxes, answered by clicking on the screen. Before each click a
// hook may put something in the way (a frame over the button). A box that is still open two
// seconds after its click was not reachable: it is then answered from inside, and counted.
class ClickingSeam : public WidgetsDialogSeam
{
public:
    using BeforeClick = std::function<void(const QPoint &button)>;

    QList<Button> answers;   // in order; Ok for a message with only Ok
    QStringList texts;       // every message's text
    int unreachable = 0;     // boxes whose button the click did not reach
    BeforeClick beforeClick; // called with the button's centre on the screen

    Button message(const Message &request) override
    {
        texts << request.text;
        const Button wanted = answers.isEmpty() ? Ok : answers.takeFirst();
        QTimer poll;
        int clickedAt = -1;
        int ticks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            ++ticks;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QAbstractButton *button = box->button(QMessageBox::StandardButton(unsigned(wanted)));
            if (!button)
                return;
            if (clickedAt < 0) {
                if (!QTest::qWaitForWindowExposed(box, 5000))
                    return;
                const QPoint centre = button->mapToGlobal(button->rect().center());
                if (beforeClick)
                    beforeClick(centre);
                QTest::qWait(300); // the desktop settles (a frame stepping aside, a restack)
                clickedAt = ticks;
                clickOnScreen(button->mapToGlobal(button->rect().center()));
            } else if (ticks - clickedAt > 40) {
                ++unreachable;
                button->click();
            }
        });
        poll.start(50);
        return WidgetsDialogSeam::message(request);
    }
};

// Frames of the recorder and the live screen, wherever they are in the widget tree.
ilo::LiveScreenOverlay *liveScreenFrame()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<ilo::LiveScreenOverlay *>(widget))
            return frame;
    }
    return nullptr;
}

// The first group gets a row of RGB LEDs; the patch announces it.
void patchOneGroup(MainWindow &window)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    ilo::Group &group = core.groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < 4; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// A stand-in for ffmpeg that takes the frames and then never ends.
QString writeStuckEncoder(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("stuck-ffmpeg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\ncat > /dev/null\nexec sleep 600\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class TestCloseWhileCapturing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!underWindowManager())
            QSKIP("stacking and real clicks need a window manager "
                  "(see e2e_test_gui_closewhilecapturing_openbox)");
        if (!haveXdotool())
            QSKIP("xdotool is not installed");
    }

    void captureRunningWhenTheProgramEnds_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("viaExit");   // File > Exit, else the title bar's close
        QTest::addColumn<int>("answer");     // to "Do you want to save changes?"
        QTest::addColumn<bool>("stuck");     // the encoder never finishes
        QTest::newRow("video, Exit, No") << true << true << int(ilo::DialogSeam::No) << false;
        QTest::newRow("video, Exit, Yes") << true << true << int(ilo::DialogSeam::Yes) << false;
        QTest::newRow("video, Exit, Cancel") << true << true << int(ilo::DialogSeam::Cancel) << false;
        QTest::newRow("video, close, No") << true << false << int(ilo::DialogSeam::No) << false;
        QTest::newRow("snapshot, Exit, No") << false << true << int(ilo::DialogSeam::No) << false;
        QTest::newRow("video, encoder stuck") << true << true << int(ilo::DialogSeam::No) << true;
    }

    void captureRunningWhenTheProgramEnds()
    {
        QFETCH(bool, video);
        QFETCH(bool, viaExit);
        QFETCH(int, answer);
        QFETCH(bool, stuck);
        QTemporaryDir dir;
        auto window = std::make_unique<MainWindow>();
        QString project;
        openSavedProject(*window, dir.path(), project);
        if (QTest::currentTestFailed())
            return;
        const QString captures = QDir(QFileInfo(project).absolutePath()).filePath(QStringLiteral("Captures"));
        const QByteArray savedProject = readFile(project);

        auto seam = std::make_unique<ClickingSeam>();
        ClickingSeam *clicking = seam.get();
        const ilo::ScopedDialogSeam scope(std::move(seam));
        ilo::ScreenCaptureRecorder *recorder = nullptr;
        startCapture(*window, video, stuck ? writeStuckEncoder(dir) : QString(), recorder);
        if (QTest::currentTestFailed())
            return;

        QSignalSpy finished(recorder, &ilo::ScreenCaptureRecorder::recordingFinished);
        QSignalSpy snapshot(recorder, &ilo::ScreenCaptureRecorder::snapshotFinished);
        if (stuck)
            clicking->answers << ilo::DialogSeam::Ok; // the message that the video was lost
        else
            clicking->answers << ilo::DialogSeam::Discard; // the playlist with the capture's block
        clicking->answers << ilo::DialogSeam::Button(answer);
        if (viaExit)
            window->form()->actionExit->trigger();
        else
            window->close();
        QCOMPARE(clicking->unreachable, 0);
        QVERIFY(!recorder->isBusy());

        const bool stays = answer == ilo::DialogSeam::Cancel;
        QCOMPARE(window->isVisible(), stays);
        if (stuck) {
            // Told before the end, and nothing half-written is left behind.
            QVERIFY2(!clicking->texts.isEmpty()
                         && clicking->texts.first().contains(QStringLiteral("could not be finished")),
                     qPrintable(clicking->texts.join(QStringLiteral(" | "))));
            QVERIFY2(filesBelow(captures).isEmpty(), qPrintable(filesBelow(captures).join(' ')));
            return;
        }
        // The capture was saved whole, as its Stop saves it, before the questions: it became a
        // block of the playlist, which the editor's question offers to save, then the project's.
        QVERIFY2(clicking->texts.size() == 2
                     && clicking->texts.at(0).contains(QStringLiteral("playlist timeline"))
                     && clicking->texts.at(1).contains(QStringLiteral("save changes")),
                 qPrintable(clicking->texts.join(QStringLiteral(" | "))));
        QCOMPARE((video ? finished : snapshot).size(), 1);
        const QString file = (video ? finished : snapshot).first().first().toString();
        QCOMPARE(filesBelow(captures), QStringList{file});
        if (video) {
            QVERIFY(file.endsWith(QStringLiteral(".mp4")));
            QVERIFY2(videoprobe::frameCount(file) >= 10, qPrintable(file));
            QCOMPARE(videoprobe::videoCodec(file), QStringLiteral("h264"));
        } else {
            QVERIFY(file.endsWith(QStringLiteral(".png")));
            QVERIFY(!QImage(file).isNull());
        }
        // Yes keeps the capture's source in the project; No leaves the project as it was.
        const QByteArray projectNow = readFile(project);
        if (answer == ilo::DialogSeam::Yes)
            QVERIFY(projectNow != savedProject);
        else
            QCOMPARE(projectNow, savedProject);
        QCOMPARE(projectMentions(QFileInfo(project).absolutePath(), QFileInfo(file).fileName()),
                 answer == ilo::DialogSeam::Yes);
        if (stays) {
            clicking->answers << ilo::DialogSeam::Discard << ilo::DialogSeam::No;
            window->close();
            QVERIFY(!window->isVisible());
        }
    }

    // A frame of ours left over the question's "No": it steps aside while the question is
    // open, the click ends the program; after Cancel the frame is back.
    void framesStepAsideForTheQuestion_data()
    {
        QTest::addColumn<bool>("liveScreen"); // the live-screen frame, else the recorder's frame
        QTest::addColumn<int>("answer");
        QTest::newRow("recorder frame, No") << false << int(ilo::DialogSeam::No);
        QTest::newRow("recorder frame, Cancel") << false << int(ilo::DialogSeam::Cancel);
        QTest::newRow("live-screen frame, No") << true << int(ilo::DialogSeam::No);
        QTest::newRow("live-screen frame, Cancel") << true << int(ilo::DialogSeam::Cancel);
    }

    void framesStepAsideForTheQuestion()
    {
        QFETCH(bool, liveScreen);
        QFETCH(int, answer);
        QTemporaryDir dir;
        auto window = std::make_unique<MainWindow>();
        QString project;
        openSavedProject(*window, dir.path(), project);
        if (QTest::currentTestFailed())
            return;
        QWidget *frame = nullptr;
        if (liveScreen) {
            QTest::mouseClick(window->form()->btn_Capture, Qt::LeftButton);
            QTRY_VERIFY(ilo::LiveScreenSource::instance()->isActive());
            frame = liveScreenFrame();
        } else {
            // The playlist editor's recorder with its frame open, nothing captured yet.
            PlaylistWindow *editor = openPlaylistEditor(*window);
            QVERIFY(editor);
            AnimationBlockItem *tile = editor->sourceTile(ScreenCaptureCard::id());
            QVERIFY(tile);
            QTRY_VERIFY(tile->isVisible());
            QTest::mouseClick(tile, Qt::LeftButton);
            auto *panel = editor->findChild<ilo::ScreenCaptureSelector *>();
            QVERIFY(panel);
            QVERIFY(QTest::qWaitForWindowExposed(panel));
            QTest::mouseClick(panel->snapshotButton(), Qt::LeftButton);
            frame = panel->overlay();
        }
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // A change, so that closing asks.
        window->core().groups[0].name += QStringLiteral(" (edited)");

        auto seam = std::make_unique<ClickingSeam>();
        ClickingSeam *clicking = seam.get();
        const ilo::ScopedDialogSeam scope(std::move(seam));
        clicking->answers << ilo::DialogSeam::Button(answer);
        // The frame's left edge lies over the button the user is about to click.
        clicking->beforeClick = [frame, liveScreen](const QPoint &button) {
            const QRect inside(button.x() + 4, button.y() - 100, 300, 200);
            if (liveScreen)
                static_cast<ilo::LiveScreenOverlay *>(frame)->setCaptureRect(inside);
            else
                static_cast<ilo::ScreenCaptureOverlay *>(frame)->setCaptureRect(inside);
        };
        window->form()->actionExit->trigger();
        QCOMPARE(clicking->texts.size(), 1);
        QCOMPARE(clicking->unreachable, 0);
        if (answer == ilo::DialogSeam::No) {
            QVERIFY(!window->isVisible());
        } else {
            QVERIFY(window->isVisible());
            QTRY_VERIFY(frame->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(frame));
        }
        if (liveScreen)
            ilo::LiveScreenSource::instance()->stop();
        if (window->isVisible()) {
            clicking->answers << ilo::DialogSeam::No;
            window->close();
            QVERIFY(!window->isVisible());
        }
    }

private:
    // A project with one patched group, saved and opened again (so that "No" keeps its file as
    // it was), shown with its group selected; `project` names its file.
    void openSavedProject(MainWindow &window, const QString &parent, QString &project)
    {
        m_scriptedScope.reset();
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        m_scripted = scripted.get();
        m_scriptedScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        m_scripted->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_scripted->fileAnswers.enqueue({parent});
        m_scripted->textAnswers.enqueue(QStringLiteral("Show"));
        window.form()->actionNew->trigger();
        patchOneGroup(window);
        window.form()->actionSave->trigger();
        project = QDir(parent).filePath(QStringLiteral("Show/Show.hproj"));
        QVERIFY(QFile::exists(project));
        m_scripted->fileAnswers.enqueue({project});
        window.form()->actionOpen->trigger();
        QTabWidget *tabs = window.form()->tabWidget;
        QTRY_VERIFY_WITH_TIMEOUT(tabs->count() == 2, 10000);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QTRY_VERIFY(window.hasValidSelectedScene());
        QTRY_VERIFY(QTest::qWaitForWindowActive(&window));
    }

    // The playlist editor's "Screen Recorder" tile, "Leave as is" for the program's windows, a
    // 60 s video at 10 frames per second (or a snapshot) of a corner of the screen, started with
    // the frame's red button. `encoder`: an ffmpeg stand-in, empty for ffmpeg itself.
    void startCapture(MainWindow &window, bool video, const QString &encoder,
                      ilo::ScreenCaptureRecorder *&recorder)
    {
        PlaylistWindow *editor = openPlaylistEditor(window);
        QVERIFY(editor);
        AnimationBlockItem *tile = editor->sourceTile(ScreenCaptureCard::id());
        QVERIFY(tile);
        QTRY_VERIFY(tile->isVisible());
        QTest::mouseClick(tile, Qt::LeftButton);
        auto *panel = editor->findChild<ilo::ScreenCaptureSelector *>();
        recorder = editor->findChild<ilo::ScreenCaptureRecorder *>();
        QVERIFY(panel && recorder);
        if (!encoder.isEmpty()) {
            recorder->setEncoderProgram(encoder);
            recorder->setExitWaitMs(1500);
        }
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        panel->hideModeBox()->setCurrentIndex(2);
        panel->fpsBox()->setValue(10);
        panel->durationBox()->setValue(60);
        QTest::mouseClick(video ? panel->videoButton() : panel->snapshotButton(), Qt::LeftButton);
        ilo::ScreenCaptureOverlay *overlay = panel->overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        overlay->setCaptureRect(QRect(1400, 80, 320, 200));
        QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->primaryHandleRect().center());
        QVERIFY(recorder->isBusy());
        if (video)
            QTRY_VERIFY_WITH_TIMEOUT(recorder->framesSent() >= 10, 10000);
    }

    // The scheduling page's "Playlist" button, as the user opens the playlist editor.
    static PlaylistWindow *openPlaylistEditor(MainWindow &window)
    {
        QTabWidget *tabs = window.form()->tab_MidProfile;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QPushButton *button = window.schedulingWindow()->playlistButton();
        if (!QTest::qWaitFor([&] { return button->isVisible(); }))
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        return QTest::qWaitForWindowExposed(editor) ? editor : nullptr;
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Whether a file of the project (its animations included) names `name`.
    static bool projectMentions(const QString &folder, const QString &name)
    {
        for (const QString &path : filesBelow(folder)) {
            if (path.contains(QStringLiteral("/Captures/")))
                continue;
            if (readFile(path).contains(name.toUtf8()))
                return true;
        }
        return false;
    }

    ilo::ScriptedDialogSeam *m_scripted = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scriptedScope;

private slots:
    void cleanup() { m_scriptedScope.reset(); }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestCloseWhileCapturing test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_closewhilecapturing.moc"
