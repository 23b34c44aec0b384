// Recording the simulation through the main window's real render thread in lock-step: clips and
// their frame counts, the even video size, background music, cancelling, saving over a file,
// a destination that cannot take the video, reopening after Escape and a failing encoder. After each way a recording ends the render
// thread runs freely again.

#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "shell/mainwindow.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/backgroundaudiowidget.h"
#include "simulation/export/ffmpegpipewriter.h"
#include "simulation/export/simexportfiles.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"

#include "failingdisk.h"
#include "privatenetwork.h"
#include "queuedsignalcounter.h"
#include "../engine/rendertestkit.h"
#include "../simulation/videoprobe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <atomic>
#include <cmath>
#include <sys/stat.h>
#include <thread>

namespace {

// The mode bits of the file at path, and what a new file of the user's gets (0666 less the
// umask).
mode_t modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

mode_t newUserFileMode()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

struct SeamLog
{
    QStringList titles;
    QStringList texts;
    QString saveAnswer;
    QStringList saveAnswers; // taken first, one per save dialog; "" cancels
    QString openAnswer;
    ilo::DialogSeam::Button questionAnswer = ilo::DialogSeam::Yes;
    QList<int> choiceAnswers; // one per choice box; none left: the box is closed
    QList<ilo::DialogSeam::ChoiceMessage> choices;
};

class ScriptedSeam : public ilo::DialogSeam
{
public:
    explicit ScriptedSeam(SeamLog *log) : m_log(log) {}
    Button message(const Message &request) override
    {
        m_log->titles << request.title;
        m_log->texts << request.text;
        return (request.buttons & Yes) ? m_log->questionAnswer : Ok;
    }
    QString openFileName(const FileRequest &) override { return m_log->openAnswer; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override
    {
        return m_log->saveAnswers.isEmpty() ? m_log->saveAnswer : m_log->saveAnswers.takeFirst();
    }
    QString existingDirectory(const FileRequest &) override { return {}; }
    int choiceMessage(const ChoiceMessage &request) override
    {
        m_log->choices << request;
        return m_log->choiceAnswers.isEmpty() ? request.escapeIndex
                                              : m_log->choiceAnswers.takeFirst();
    }

private:
    SeamLog *m_log;
};

// Red, green, blue, red, ...: one colour per 1/30 s of animation time, so that consecutive
// render passes of an export (1/30 s apart) show consecutive markers.
const QList<QColor> kPassMarkers = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

class PassMarkerAnimation : public IAnimation
{
public:
    QImage renderFrame(QSize size, double time, double, const AudioFrameData &) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(kPassMarkers.at(int(std::floor(time * 30.0 + 0.5)) % 3));
        return image;
    }
};

ilo::RenderHooks passMarkerHooks()
{
    ilo::RenderHooks hooks = rendertestkit::gradientHooks();
    hooks.makeAnimation = [](const ilo::AnimationParams &) -> std::unique_ptr<IAnimation> {
        return std::make_unique<PassMarkerAnimation>();
    };
    return hooks;
}

// 0 red, 1 green, 2 blue: the strongest channel.
int dominant(const QColor &c)
{
    if (c.red() >= c.green() && c.red() >= c.blue())
        return 0;
    return c.green() >= c.blue() ? 1 : 2;
}

// The size of a clip whose pictures nobody looks at.
const QSize kSmallClip(160, 90);

bool lockStepOn(Core &core)
{
    QMutexLocker lock(&core.exportMutex);
    return core.exportLockStep;
}

} // namespace

class TestSimExport : public QObject
{
    Q_OBJECT

private:
    SeamLog seam;
    std::unique_ptr<ilo::ScopedDialogSeam> scoped;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QGraphicsScene> canvas;
    QTemporaryDir dir;
    QTemporaryDir settingsDir;

    // A main window with three patched LEDs, its simulation window open and the render thread
    // running freely; with `hooks`, group 0 plays one preset through them.
    AbstractSimulationWindow *openSimulation(bool legacy, const ilo::RenderHooks *hooks = nullptr,
                                             bool startRenderer = true)
    {
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"))
            .setValue(QStringLiteral("simulation/useLegacyRenderer"), false);
        window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        Core &core = window->core();
        auto corvane = std::make_unique<Core::Corvane>();
        auto fixture = std::make_unique<Core::Fixture>();
        for (int i = 0; i < 3; ++i) {
            Core::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {1, 2, 3, 0, 0, 0};
            fixture->leds.push_back(led);
        }
        Core::Fixture *placed = fixture.get();
        corvane->fixtures.push_back(std::move(fixture));
        core.groups[0].corvanes.push_back(std::move(corvane));
        canvas = std::make_unique<QGraphicsScene>();
        auto *item = new LedItem(placed, {});
        item->setRect(QRectF(0, 0, 90, 30));
        canvas->addItem(item);
        window->patchWindow()->getLedItems().append(
            {item, 0, int(core.groups[0].corvanes.size()) - 1, 0});
        // No group is selected: clips still get every frame.
        core.selectedGroupIndex = -1;
        QTest::mouseClick(window->simulationButton(), Qt::LeftButton);
        AbstractSimulationWindow *sim = window->simulationWindow();
        if (!sim || !QTest::qWaitForWindowExposed(sim))
            return nullptr;
        if (legacy) {
            // "Version" → "Classic (Legacy)" replaces the window and remembers the choice.
            auto *realistic = qobject_cast<SimulationWindow *>(sim);
            if (!realistic || !realistic->classicMenuAction()->isEnabled())
                return nullptr;
            realistic->classicMenuAction()->trigger();
            sim = window->simulationWindow();
            if (!sim || !sim->isLegacyVersion() || !QTest::qWaitForWindowExposed(sim))
                return nullptr;
            if (!QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"))
                     .value(QStringLiteral("simulation/useLegacyRenderer"))
                     .toBool())
                return nullptr;
        }
        if (hooks) {
            // The group gets its display item, which samples the picture for the LEDs.
            window->onCreatePatch({QStringLiteral("Group 1")});
            const QUuid preset = rendertestkit::addPreset(core, 36);
            QMutexLocker lock(&core.parameterMutex);
            core.groups[0].scenes = {rendertestkit::sceneWith(preset, 36, preset, 36)};
            core.groups[0].currentScene = 0;
            core.selectedGroupIndex = 0; // not "All Groups", which the new patch selects
            window->renderThread()->setHooks(*hooks);
        }
        if (startRenderer)
            window->renderThread()->start();
        return sim;
    }

    void closeMainWindow()
    {
        if (window) {
            window->patchWindow()->getLedItems().clear();
            window.reset();
        }
        canvas.reset();
    }

    static SimulationExportSession *sessionOf(AbstractSimulationWindow *sim)
    {
        if (auto *realistic = qobject_cast<SimulationWindow *>(sim))
            return realistic->exportSession();
        if (auto *classic = qobject_cast<SimulationWindowLegacy *>(sim))
            return classic->exportSession();
        return nullptr;
    }

    static QAction *recordActionOf(AbstractSimulationWindow *sim)
    {
        if (auto *realistic = qobject_cast<SimulationWindow *>(sim))
            return realistic->recordMenuAction();
        return qobject_cast<SimulationWindowLegacy *>(sim)->recordMenuAction();
    }

    void recordClip(SimulationExportSession *session)
    {
        QTest::mouseClick(session->dialog()->recordClipButton(), Qt::LeftButton);
        QVERIFY(session->clipRecording());
        QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 120000);
    }

    // The render thread goes on without grants.
    void verifyRunsFreely()
    {
        QVERIFY(!lockStepOn(window->core()));
        QueuedSignalCounter frames(window->renderThread(), &FrameRendererThread::frameReady);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 20000);
    }

    void setSize(SimulationExportSession *session, int w, int h)
    {
        SimulationExportDialog *d = session->dialog();
        d->keepAspectBox()->setChecked(false);
        d->widthField()->setText(QString::number(w));
        d->heightField()->setText(QString::number(h));
        d->durationField()->setTime(QTime(0, 0, 1));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Settings of this test stay in its own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        scoped = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<ScriptedSeam>(&seam));
        QVERIFY(!locateMediaTool(QStringLiteral("ffmpeg")).isEmpty());
    }

    void cleanup()
    {
        closeMainWindow();
        seam = SeamLog();
    }

    void cleanupTestCase() { scoped.reset(); }

    void twoClipsAtAnOddSize()
    {
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        QVERIFY(recordActionOf(sim)->isEnabled());
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        QVERIFY(d && d->isVisible());
        QVERIFY(!sim->isVisible());

        // Keep aspect ratio: 1280 wide is 720 high, 1000 high is 1777 wide.
        d->widthField()->setText(QStringLiteral("1280"));
        QCOMPARE(d->heightField()->text(), QStringLiteral("720"));
        d->heightField()->setText(QStringLiteral("1000"));
        QCOMPARE(d->widthField()->text(), QStringLiteral("1777"));

        seam.saveAnswer = dir.filePath(QStringLiteral("two-clips"));
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        QCOMPARE(d->getOutputLocation(), dir.filePath(QStringLiteral("two-clips.mp4")));
        // Both sides odd; the encoder takes even sides, not multiples of 16.
        setSize(session, 481, 271);

        QSignalSpy started(sim, &AbstractSimulationWindow::recordingStarted);
        QSignalSpy finished(sim, &AbstractSimulationWindow::recordingFinished);
        recordClip(session);
        QCOMPARE(session->clipFrameCount(), 30);
        QCOMPARE(session->exportSize(), QSize(480, 270));
        QCOMPARE(d->recordClipButton()->text(), QStringLiteral("Record Clip"));
        verifyRunsFreely();
        FfmpegPipeWriter *writer = session->pipeWriter();
        QVERIFY(writer);
        // Closing the dialog with Escape keeps the session and brings the window back; its
        // menu entry shows the session again.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QVERIFY(sim->isVisible());
        recordActionOf(sim)->trigger();
        QVERIFY(!sim->isVisible());
        QVERIFY(d->isVisible());
        QVERIFY(session->sessionActive());
        QCOMPARE(d->totalText()->text(), QStringLiteral("Total Recorded: 00:00:01.00"));
        recordClip(session);
        QCOMPARE(session->pipeWriter(), writer); // one encoder for the whole session
        QCOMPARE(d->totalText()->text(), QStringLiteral("Total Recorded: 00:00:02.00"));
        QCOMPARE(started.count(), 2);
        QCOMPARE(finished.count(), 2);
        const QString temp = session->tempRecordingPath();
        QVERIFY(QFile::exists(temp));

        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
        const QString out = dir.filePath(QStringLiteral("two-clips.mp4"));
        QCOMPARE(seam.texts.last(), QStringLiteral("Recording saved successfully!\n%1").arg(out));
        QVERIFY(!QFile::exists(temp));
        QVERIFY(!d->isVisible());
        QVERIFY(sim->isVisible());
        QVERIFY(!session->sessionActive());
        QCOMPARE(videoprobe::frameCount(out), 60);
        // The scratch recording is private; the saved video is the user's file.
        QCOMPARE(modeOf(out), newUserFileMode());
        QCOMPARE(videoprobe::videoSize(out), QSize(480, 270));
        QCOMPARE(videoprobe::videoCodec(out), QStringLiteral("h264"));
        verifyRunsFreely();
    }

    void backgroundMusicAndSavingOverAFile()
    {
        const QString mp3 = dir.filePath(QStringLiteral("tone; x.mp3"));
        QVERIFY(videoprobe::makeMp3(mp3, 0.4)); // shorter than the clip: it loops
        const QString out = dir.filePath(QStringLiteral("music.mp4"));
        {
            QFile old(out);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        seam.openAnswer = mp3;
        QTest::mouseClick(d->audioBox()->browseButton(), Qt::LeftButton);
        QCOMPARE(d->backgroundAudioPath(), mp3);
        // The side panel's box shares the player and shows the same file.
        if (auto *realistic = qobject_cast<SimulationWindow *>(sim))
            QCOMPARE(realistic->backgroundAudio()->filePath(), mp3);
        seam.saveAnswer = out;
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        setSize(session, kSmallClip.width(), kSmallClip.height());
        recordClip(session);
        QVERIFY(!d->audioBox()->isEnabled()); // locked for the session
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
        QVERIFY(d->audioBox()->isEnabled());
        QCOMPARE(videoprobe::streamTypes(out), QStringList({QStringLiteral("video"),
                                                            QStringLiteral("audio")}));
        QCOMPARE(videoprobe::frameCount(out), 30);
        const double video = videoprobe::streamDuration(out, QStringLiteral("v:0"));
        const double audio = videoprobe::streamDuration(out, QStringLiteral("a:0"));
        QVERIFY2(qAbs(video - 1.0) < 0.05, qPrintable(QString::number(video)));
        QVERIFY2(audio > 0.5 && audio <= video + 0.1, qPrintable(QString::number(audio)));
        verifyRunsFreely();
    }

    // With both main windows hidden the clip still gets its frames when the render thread was
    // stopped (nothing animates) or parked by the open patch editor; afterwards the thread is
    // back as it was.
    void recordsWithTheRendererStoppedOrParked_data()
    {
        QTest::addColumn<bool>("parked");
        QTest::newRow("stopped") << false;
        QTest::newRow("parked by the patch editor") << true;
    }

    void recordsWithTheRendererStoppedOrParked()
    {
        QFETCH(bool, parked);
        AbstractSimulationWindow *sim = openSimulation(false, nullptr, false);
        QVERIFY(sim);
        FrameRendererThread *renderer = window->renderThread();
        QVERIFY(!renderer->isRunning());
        if (parked) {
            // Shown, the editor holds the output.
            window->patchWindow()->show();
            renderer->start();
            QTRY_VERIFY(renderer->isPaused());
        }
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        setSize(session, kSmallClip.width(), kSmallClip.height());
        QTest::mouseClick(session->dialog()->recordClipButton(), Qt::LeftButton);
        QVERIFY(session->clipRecording());
        QVERIFY(!window->isVisible());
        QVERIFY(!sim->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 60000);
        QCOMPARE(session->clipFrameCount(), 30);
        QVERIFY(!lockStepOn(window->core()));
        if (parked)
            QVERIFY(renderer->isPaused());
        else
            QTRY_VERIFY_WITH_TIMEOUT(!renderer->isRunning(), 10000);
        seam.questionAnswer = ilo::DialogSeam::Yes;
        QTest::mouseClick(session->dialog()->cancelAbortButton(), Qt::LeftButton);
        QVERIFY(!session->sessionActive());
        if (parked) {
            window->patchWindow()->hide();
            window->outputHold()->release(ilo::OutputHold::Reason::PatchEditor);
        }
    }

    void missingMusicStartsNothing()
    {
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        seam.openAnswer = dir.filePath(QStringLiteral("gone.mp3"));
        QTest::mouseClick(session->dialog()->audioBox()->browseButton(), Qt::LeftButton);
        QTest::mouseClick(session->dialog()->recordClipButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Background music"));
        QVERIFY(!session->sessionActive());
        QVERIFY(!lockStepOn(window->core()));
    }

    // However the dialog goes (Escape, its title bar's close, before a clip, after one, while
    // one records), the simulation window comes back: at once, or once the recording clip ends.
    // A session goes on with its clips, and Record shows it again.
    void closingTheDialogBringsTheWindowBack_data()
    {
        QTest::addColumn<bool>("escape");   // else the title bar's close
        QTest::addColumn<int>("clipsBefore"); // clips recorded before the dialog goes
        QTest::addColumn<bool>("whileRecording");
        for (const bool escape : {true, false}) {
            const char *how = escape ? "Escape" : "close";
            QTest::addRow("%s before any clip", how) << escape << 0 << false;
            QTest::addRow("%s after a clip", how) << escape << 1 << false;
            QTest::addRow("%s while a clip records", how) << escape << 0 << true;
            QTest::addRow("%s while a second clip records", how) << escape << 1 << true;
        }
    }
    void closingTheDialogBringsTheWindowBack()
    {
        QFETCH(bool, escape);
        QFETCH(int, clipsBefore);
        QFETCH(bool, whileRecording);
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        QVERIFY(d->isVisible());
        QVERIFY(!sim->isVisible());
        setSize(session, kSmallClip.width(), kSmallClip.height());
        for (int i = 0; i < clipsBefore; ++i)
            recordClip(session);
        QVERIFY(!sim->isVisible());
        if (whileRecording) {
            QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
            QVERIFY(session->clipRecording());
        }
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QVERIFY(d->close());
        QVERIFY(!d->isVisible());
        if (whileRecording) {
            // The clip records on, off-screen, into its frames.
            QVERIFY(!sim->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 120000);
        }
        QVERIFY(sim->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(sim));
        QVERIFY(window->isVisible());
        const int clips = clipsBefore + (whileRecording ? 1 : 0);
        QCOMPARE(session->sessionActive(), clips > 0);
        verifyRunsFreely();
        // Record shows the session as it is.
        recordActionOf(sim)->trigger();
        QVERIFY(d->isVisible());
        QVERIFY(!sim->isVisible());
        QCOMPARE(d->totalText()->text(),
                 QStringLiteral("Total Recorded: 00:00:%1.00").arg(clips, 2, 10, QLatin1Char('0')));
    }

    void cancelDeletesTheTemporaryFile()
    {
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        setSize(session, kSmallClip.width(), kSmallClip.height());
        recordClip(session);
        const QString temp = session->tempRecordingPath();
        QVERIFY(QFile::exists(temp));
        // "No" keeps the session.
        seam.questionAnswer = ilo::DialogSeam::No;
        QTest::mouseClick(d->cancelAbortButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Cancel Session"));
        QVERIFY(session->sessionActive());
        seam.questionAnswer = ilo::DialogSeam::Yes;
        QTest::mouseClick(d->cancelAbortButton(), Qt::LeftButton);
        QVERIFY(!session->sessionActive());
        QVERIFY(!session->pipeWriter());
        QVERIFY(!QFile::exists(temp));
        QVERIFY(sim->isVisible());
        QVERIFY(!d->isVisible());
        verifyRunsFreely();
    }

    // An aborted clip ends the clip, not the session. The frames the encoder took of it stay in
    // the video: "Total Recorded" and the message say what the saved video holds, whether
    // clips came before it or not.
    void abortingAClipKeepsTheSession_data()
    {
        QTest::addColumn<int>("clipsBefore");
        QTest::newRow("the first clip") << 0;
        QTest::newRow("after a clip") << 1;
    }
    void abortingAClipKeepsTheSession()
    {
        QFETCH(int, clipsBefore);
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        setSize(session, kSmallClip.width(), kSmallClip.height());
        for (int i = 0; i < clipsBefore; ++i)
            recordClip(session);
        d->durationField()->setTime(QTime(0, 10, 0));
        QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
        QTRY_VERIFY(session->clipFrameCount() >= 3);
        QTest::mouseClick(d->cancelAbortButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.at(seam.titles.size() - 2), QStringLiteral("Abort Recording"));
        QVERIFY(!session->clipRecording());
        QVERIFY(session->sessionActive());
        const QString total = d->totalText()->text();
        QCOMPARE(seam.texts.last(),
                 QStringLiteral("Clip recording aborted. The video keeps what was recorded so far (%1).")
                     .arg(total.section(QStringLiteral(": "), 1)));
        verifyRunsFreely();
        const QString out = dir.filePath(QStringLiteral("aborted-%1.mp4").arg(clipsBefore));
        seam.saveAnswer = out;
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
        const int frames = videoprobe::frameCount(out);
        QVERIFY(frames >= clipsBefore * 30 + 3);
        QCOMPARE(total, QStringLiteral("Total Recorded: %1")
                            .arg(simexport::durationText(frames / 30.0)));
    }

    // One video has one size: after the first clip of a session the size fields show the
    // video's size and take no other until the session ends; a new session takes a new size.
    void theSizeHoldsForTheWholeSession()
    {
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        setSize(session, 321, 181);
        recordClip(session);
        QCOMPARE(session->exportSize(), QSize(320, 180));
        QCOMPARE(d->widthField()->text(), QStringLiteral("320"));
        QCOMPARE(d->heightField()->text(), QStringLiteral("180"));
        // Typed as a user types: a locked field takes nothing.
        QVERIFY(!d->widthField()->isEnabled());
        QVERIFY(!d->heightField()->isEnabled());
        QVERIFY(!d->keepAspectBox()->isEnabled());
        QVERIFY(d->durationField()->isEnabled()); // each clip has a length of its own
        QTest::keyClicks(d->widthField(), QStringLiteral("1280"));
        QCOMPARE(d->widthField()->text(), QStringLiteral("320"));
        recordClip(session);
        QCOMPARE(session->exportSize(), QSize(320, 180));
        const QString out = dir.filePath(QStringLiteral("one-size.mp4"));
        seam.saveAnswer = out;
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
        QCOMPARE(videoprobe::videoSize(out), QSize(320, 180));
        QCOMPARE(videoprobe::frameCount(out), 60);
        // The session is over: the fields are free again.
        recordActionOf(sim)->trigger();
        QVERIFY(d->isVisible());
        QVERIFY(d->widthField()->isEnabled());
        QVERIFY(d->heightField()->isEnabled());
        QVERIFY(d->keepAspectBox()->isEnabled());
    }

    // The destination cannot take the video (a read-only or a full disk): the question says why
    // and offers another place, which may fail as well or be cancelled; a video that reaches no
    // destination is moved into the kept folder, whose file the message names and the next
    // session leaves alone. Both windows share this.
    void aFailedCopyNeverLosesTheRecording_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("elsewhere"); // "": kept at once; "cancel", "fails", "works"
        QTest::newRow("read-only, kept for later") << false << false << QString();
        QTest::newRow("full, saved elsewhere (classic)") << true << true << QStringLiteral("works");
        QTest::newRow("full, other place cancelled") << false << true << QStringLiteral("cancel");
        QTest::newRow("read-only, other place read-only too (classic)")
            << true << false << QStringLiteral("fails");
    }

    void aFailedCopyNeverLosesTheRecording()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, full);
        QFETCH(QString, elsewhere);
        QTemporaryDir here;
        failingdisk::SmallDisk disk(QDir(here.path()).filePath(QStringLiteral("disk")), 1 << 20);
        if (!disk.mounted())
            QSKIP("needs a mount namespace of its own");
        QVERIFY(full ? disk.fill() : disk.makeReadOnly());
        const QString destination = QDir(disk.path()).filePath(QStringLiteral("clip.mp4"));
        const QString other = QDir(disk.path()).filePath(QStringLiteral("other.mp4"));
        const QString writable = QDir(here.path()).filePath(QStringLiteral("elsewhere.mp4"));

        AbstractSimulationWindow *sim = openSimulation(legacy);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        seam.saveAnswer = destination;
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        setSize(session, kSmallClip.width(), kSmallClip.height());
        recordClip(session);
        const QString temp = session->tempRecordingPath();
        QVERIFY(QFile::exists(temp));

        if (elsewhere.isEmpty()) {
            seam.choiceAnswers = {1};
        } else if (elsewhere == QLatin1String("cancel")) {
            seam.choiceAnswers = {0};
            seam.saveAnswers = {QString()};
        } else if (elsewhere == QLatin1String("fails")) {
            seam.choiceAnswers = {0, 1};
            seam.saveAnswers = {other};
        } else {
            seam.choiceAnswers = {0};
            seam.saveAnswers = {writable};
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved to")));
        if (elsewhere == QLatin1String("fails"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved to")));
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);

        // The question names the file and the reason, and offers another place.
        QVERIFY(!seam.choices.isEmpty());
        const ilo::DialogSeam::ChoiceMessage asked = seam.choices.first();
        QCOMPARE(asked.title, QStringLiteral("Error"));
        QCOMPARE(asked.text, QStringLiteral("Failed to save video to destination."));
        QVERIFY2(asked.informativeText.contains(QDir::toNativeSeparators(destination)),
                 qPrintable(asked.informativeText));
        QVERIFY2(asked.informativeText.contains(QStringLiteral("Reason: ")),
                 qPrintable(asked.informativeText));
        QCOMPARE(asked.buttonTexts,
                 QStringList({QStringLiteral("Save Elsewhere..."), QStringLiteral("Keep for Later")}));
        if (elsewhere == QLatin1String("fails")) {
            QCOMPARE(seam.choices.size(), 2);
            QVERIFY(seam.choices.last().informativeText.contains(QDir::toNativeSeparators(other)));
        } else {
            QCOMPARE(seam.choices.size(), 1);
        }
        // The dialog closes whatever became of the copy.
        QVERIFY(!d->isVisible());
        QVERIFY(sim->isVisible());
        QVERIFY(!QFile::exists(temp));

        QString kept;
        if (elsewhere == QLatin1String("works")) {
            QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
            QCOMPARE(seam.texts.last(), QStringLiteral("Recording saved successfully!\n%1").arg(writable));
            QCOMPARE(videoprobe::frameCount(writable), 30);
            QCOMPARE(modeOf(writable), newUserFileMode());
            QCOMPARE(d->getOutputLocation(), writable); // the next save goes there too
        } else {
            QCOMPARE(seam.titles.last(), QStringLiteral("Recording Kept"));
            const QString prefix = QStringLiteral("The recording was kept here:\n");
            QVERIFY2(seam.texts.last().startsWith(prefix), qPrintable(seam.texts.last()));
            kept = QDir::fromNativeSeparators(seam.texts.last().mid(prefix.size()));
            QCOMPARE(QFileInfo(kept).absolutePath(), simexport::keptRecordingsFolder());
            // Named after the last place tried.
            const QString name = elsewhere == QLatin1String("fails") ? QStringLiteral("other ")
                                                                    : QStringLiteral("clip ");
            QVERIFY2(QFileInfo(kept).fileName().startsWith(name), qPrintable(kept));
            QCOMPARE(videoprobe::frameCount(kept), 30);
            QCOMPARE(modeOf(kept), newUserFileMode());
        }
        verifyRunsFreely();

        // The next session starts a new temporary file; the kept video stays.
        recordActionOf(sim)->trigger();
        recordClip(session);
        QVERIFY(QFile::exists(session->tempRecordingPath()));
        seam.questionAnswer = ilo::DialogSeam::Yes;
        QTest::mouseClick(d->cancelAbortButton(), Qt::LeftButton);
        QVERIFY(!session->sessionActive());
        if (!kept.isEmpty()) {
            QCOMPARE(videoprobe::frameCount(kept), 30);
            QVERIFY(QFile::remove(kept));
        }
    }

    void failingEncoders_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("failsDuringClip");
        QTest::newRow("exit code 1") << QStringLiteral("cat > /dev/null; exit 1") << false;
        QTest::newRow("never reads") << QStringLiteral("exec sleep 30") << true;
    }

    void failingEncoders()
    {
        QFETCH(QString, script);
        QFETCH(bool, failsDuringClip);
        const QString program = dir.filePath(QStringLiteral("encoder.sh"));
        {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(("#!/bin/sh\n" + script + "\n").toUtf8());
        }
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        session->setEncoderProgram(program);
        session->setStallLimit(300);
        SimulationExportDialog *d = session->dialog();
        // Each frame is several times what a pipe holds: an encoder that never reads stalls at
        // the first one.
        setSize(session, 320, 180);
        QTest::mouseClick(d->recordClipButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 120000);
        if (failsDuringClip) {
            QVERIFY(!session->sessionActive());
        } else {
            QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        }
        QCOMPARE(seam.titles.last(), QStringLiteral("Export failed"));
        QCOMPARE(seam.texts.last(),
                 QStringLiteral("The video could not be encoded. Check the selected MP3 file and "
                                "try again."));
        QVERIFY(!session->pipeWriter());
        QVERIFY(d->isVisible()); // the dialog stays
        verifyRunsFreely();
    }

    void saveBeforeAnyClipReportsFailure()
    {
        AbstractSimulationWindow *sim = openSimulation(false);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        QTest::mouseClick(session->dialog()->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Export failed"));
        QVERIFY(session->dialog()->isVisible());
    }

    // A window that goes while a clip records switches the lock-step off and wakes the waiter.
    void closingTheWindowEndsTheLockStep()
    {
        Core core;
        auto *sim = new SimulationWindowLegacy(&core);
        SimulationExportSession *session = sim->exportSession();
        session->openDialog();
        setSize(session, 320, 180);
        session->dialog()->durationField()->setTime(QTime(0, 10, 0));
        QTest::mouseClick(session->dialog()->recordClipButton(), Qt::LeftButton);
        QVERIFY(session->clipRecording());
        std::atomic<bool> released{false};
        std::thread waiter([&]() {
            QMutexLocker lock(&core.exportMutex);
            while (core.exportLockStep)
                core.exportCondition.wait(&core.exportMutex);
            released = true;
        });
        for (int k = 0; k < 3; ++k)
            sim->updateWithLedColors({}); // not rendered, still counted
        QCOMPARE(session->clipFrameCount(), 3);
        QVERIFY(lockStepOn(core));
        delete sim;
        waiter.join();
        QVERIFY(released.load());
        QVERIFY(!lockStepOn(core));
    }

    // Frame k of the video is render pass k: the markers follow each other in the video as the
    // passes rendered them, none repeated or left out.
    void frameKShowsRenderPassK()
    {
        const ilo::RenderHooks hooks = passMarkerHooks();
        AbstractSimulationWindow *sim = openSimulation(false, &hooks);
        QVERIFY(sim);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        const QString out = dir.filePath(QStringLiteral("passes.mp4"));
        seam.saveAnswer = out;
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        setSize(session, 320, 180);
        recordClip(session);
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
        QCOMPARE(videoprobe::frameCount(out), 30);
        const QSize size(320, 180);
        const QByteArray rgb = videoprobe::decodeRgb(out);
        QCOMPARE(rgb.size(), qsizetype(30) * 320 * 180 * 3);
        QList<int> markers;
        for (int k = 0; k < 30; ++k) {
            // The LEDs are the brightest part of the picture.
            QColor brightest(Qt::black);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const QColor c = videoprobe::pixel(rgb, size, k, x, y);
                    if (c.red() + c.green() + c.blue()
                        > brightest.red() + brightest.green() + brightest.blue())
                        brightest = c;
                }
            }
            QVERIFY2(brightest.red() + brightest.green() + brightest.blue() > 150,
                     qPrintable(QStringLiteral("frame %1: %2").arg(k).arg(brightest.name())));
            markers << dominant(brightest);
        }
        // Once running, no pass is left out or shown twice.
        for (int k = 4; k < 30; ++k)
            QVERIFY2(markers.at(k) == (markers.at(k - 1) + 1) % 3,
                     qPrintable(QStringLiteral("frame %1 shows marker %2 after %3")
                                    .arg(k).arg(markers.at(k)).arg(markers.at(k - 1))));
        // The first pass of the clip runs at export time 0: frame k is pass k, marker k mod 3.
        QList<int> passes;
        for (int k = 0; k < 30; ++k)
            passes << k % 3;
        // Neither a frame of a free pass queued before the clip began nor an ungranted pass may
        // take a place in the video.
        QCOMPARE(markers, passes);
        verifyRunsFreely();
    }

    void classicWindowRecordsTopRowFirst()
    {
        AbstractSimulationWindow *sim = openSimulation(true);
        QVERIFY(sim);
        auto *classic = qobject_cast<SimulationWindowLegacy *>(sim);
        QVERIFY(classic);
        recordActionOf(sim)->trigger();
        SimulationExportSession *session = sessionOf(sim);
        SimulationExportDialog *d = session->dialog();
        QVERIFY(!d->nightCycleBox()->isVisibleTo(d));
        const QString out = dir.filePath(QStringLiteral("classic.mp4"));
        seam.saveAnswer = out;
        QTest::mouseClick(d->browseLocationButton(), Qt::LeftButton);
        setSize(session, 321, 181);
        recordClip(session);
        QTest::mouseClick(d->saveFinishButton(), Qt::LeftButton);
        QCOMPARE(seam.titles.last(), QStringLiteral("Success"));
        QCOMPARE(videoprobe::frameCount(out), 30);
        QCOMPARE(videoprobe::videoSize(out), QSize(320, 180));
        verifyRunsFreely();
    }
};

int main(int argc, char *argv[])
{
    // Read-only and full disks of the test's own, made while the process has one thread.
    failingdisk::enterPrivateMounts();
    // The main window binds 0.0.0.0:6454.
    privatenetwork::enter();
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestSimExport test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_simexport.moc"
