// The live control window's waits for the render thread, met with a render step that computes
// past the pause's ceiling (a step that never returns, yet moves): File > New and File > Open are
// refused with the "busy" message and change nothing; the scene sides' editors wait once for both
// sides and say so once; No closes a project made in this run without trying a save, while the
// busy output refuses the save of Yes; and File > Exit ends the program (a child run of this
// test) once the close has written its files, instead of waiting for the step for ever.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "artnet/artnetrecordwindow.h"
#include "core/model/recording.h"
#include "shell/artnetcomponents.h"
#include "simulation/realistic/simfixturestatestore.h"
#include "simulation/realistic/simulationwindow.h"
#include "../common/namedchild.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/passprogress.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenesides.h"
#include "osc/osc.h"
#include "osc/oscdispatch.h"
#include "patcheditor/patchwindow.h"
#include "platform/processend.h"
#include "platform/scripteddialogseam.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/welcome/openwindow.h"
#include "ui_openwindow.h"

#include "../common/filebytes.h"
#include "../common/librarytiles.h"
#include "../common/privatenetwork.h"
#include "patchedwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtEndian>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using Button = ilo::DialogSeam::Button;

// The pause's ceiling in these runs: a step that computes is waited for this long.
constexpr int kCeilingMs = 1000;
// How long a stuck step of this test program computes at most: a wait without a bound then ends
// with the step and fails the test instead of hanging it. A child run's step never ends.
constexpr int kStepCapMs = 30000;
// A child run that ends by itself does so well within this.
constexpr int kChildBoundMs = 180000;
// How long the long pass of a child run computes: longer than the stop's time-out without a
// sign of life, well within the program's ceiling.
constexpr int kLongPassMs = 9000;

// Counts the pictures the render thread hands over, delivered on this thread: unlike a signal
// spy (called on the render thread), it may go while the window's thread still renders.
class FrameCount : public QObject
{
public:
    explicit FrameCount(FrameRendererThread *thread)
    {
        connect(thread, &FrameRendererThread::frameReady, this, [this] { ++m_frames; },
                Qt::QueuedConnection);
    }
    // True once a picture came after this call, within timeoutMs.
    bool wait(int timeoutMs)
    {
        const int before = m_frames;
        return QTest::qWaitFor([&] { return m_frames > before; }, timeoutMs);
    }

private:
    int m_frames = 0;
};

const char *const kChildOption = "--exit-while-a-render-step-computes";
const QString kBusy = QStringLiteral("The output is busy and did not pause in time; nothing was "
                                     "changed. Please try again.");

// A render step (the animation clock of a scene side) that, once stuck, computes and notes its
// progress until it is released, or until its cap when it has one. Stuck at the end instead, the
// step is the last one of a run that was asked to stop (the hook that ends a run's readers): the
// thread winds down and does not end. The step computes in short bursts, noting its progress
// after each and resting a moment between them: to the waits it moves as a long step does (notes
// and processor time), without holding a whole core for every second it is stuck.
class StuckStep
{
public:
    explicit StuckStep(int capMs) : m_capMs(capMs) {}

    ilo::RenderHooks hooks()
    {
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.clock = [this] {
            computeWhile(m_stuck);
            return 0.0;
        };
        hooks.exportEnded = [this] { computeWhile(m_stuckAtEnd); };
        return hooks;
    }
    void stick() { m_stuck = true; }
    void stickAtEnd() { m_stuckAtEnd = true; }
    void release()
    {
        m_stuck = false;
        m_stuckAtEnd = false;
    }
    bool computing() const { return m_computing.load(); }

private:
    void computeWhile(const std::atomic<bool> &stuck)
    {
        if (!stuck.load())
            return;
        m_computing = true;
        QElapsedTimer clock;
        clock.start();
        volatile double sink = 0.0;
        while (stuck.load() && (m_capMs < 0 || clock.elapsed() < m_capMs)) {
            for (int i = 0; i < 2000; ++i)
                sink = sink + std::sqrt(double(i));
            ilo::render::notePassProgress();
            QThread::msleep(kRestMs);
        }
        m_computing = false;
    }

    // The rest between two bursts: far below any time-out of the waits, so every poll of a
    // wait sees the step move.
    static constexpr unsigned long kRestMs = 2;

    const int m_capMs;
    std::atomic<bool> m_stuck{false};
    std::atomic<bool> m_stuckAtEnd{false};
    std::atomic<bool> m_computing{false};
};

ilo::ScriptedDialogSeam &scriptedSeam()
{
    return static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
}

QStringList messageTexts()
{
    QStringList texts;
    for (const ilo::DialogSeam::Message &message : scriptedSeam().messages())
        texts.append(message.text);
    return texts;
}

void showWindow(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// File > New into parent/name; the open project's changes are discarded.
void newProject(MainWindow &window, const QString &parent, const QString &name)
{
    scriptedSeam().messageAnswers.enqueue(Button::Discard);
    scriptedSeam().fileAnswers.enqueue({parent});
    scriptedSeam().textAnswers.enqueue(name);
    window.form()->actionNew->trigger();
    scriptedSeam().messageAnswers.clear();
}

// The first group gets a row of three RGB LEDs; the patch announces it.
void patchRow(MainWindow &window)
{
    testutil::patchRgbRow(window, {127, 0, 44, 31}, 3);
}

// A project "Show" made in this run under parent, its group on its tab with a solid colour on
// the left of scene 1: the render thread runs the stuck step's clock in every pass.
void liveProject(MainWindow &window, StuckStep &step, const QString &parent)
{
    window.renderThread()->setHooks(step.hooks());
    window.renderThread()->setPauseCeiling(kCeilingMs);
    showWindow(window);
    newProject(window, parent, QStringLiteral("Show"));
    patchRow(window);
    QTabWidget *tabs = window.form()->tabWidget;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true);
}

// The live project of liveProject() with a step that may be held past the ceiling; whatever a
// test found, the step ends before the window goes.
struct LiveShow {
    QTemporaryDir parent;
    StuckStep step{kStepCapMs};
    MainWindow window;

    LiveShow() = default;
    LiveShow(const LiveShow &) = delete;
    LiveShow &operator=(const LiveShow &) = delete;
    ~LiveShow() { step.release(); }

    // False when making the project failed (the test has failed then).
    bool start()
    {
        liveProject(window, step, parent.path());
        return !QTest::currentTestFailed();
    }
};

void stickAndWait(StuckStep &step)
{
    step.stick();
    QTRY_VERIFY_WITH_TIMEOUT(step.computing(), 30000);
}

void chooseExit(MainWindow &window)
{
    QMenu *file = window.form()->menuFile;
    file->popup(window.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(file->isVisible());
    file->setActiveAction(window.form()->actionExit);
    QTest::keyClick(file, Qt::Key_Return);
}

// An OSC message as a controller sends it to the program's listener on 127.0.0.1:8000: the
// address and the type tags as NUL-terminated texts padded to four bytes, then one 32-bit float.
void sendOsc(const QString &address, float value)
{
    const auto padded = [](QByteArray text) {
        text.append('\0');
        while (text.size() % 4 != 0)
            text.append('\0');
        return text;
    };
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray datagram = padded(address.toUtf8()) + padded(QByteArrayLiteral(",f"));
    for (int shift = 24; shift >= 0; shift -= 8)
        datagram.append(char((bits >> shift) & 0xff));
    QUdpSocket controller;
    QCOMPARE(controller.writeDatagram(datagram, QHostAddress::LocalHost, 8000),
             qint64(datagram.size()));
}

// Counts the render thread's refused pauses as it logs them: those that waited for the loop,
// and those refused at once because the loop had not come back since.
class RefusalCount
{
public:
    RefusalCount()
    {
        s_count = this;
        m_previous = qInstallMessageHandler(&RefusalCount::note);
    }
    ~RefusalCount()
    {
        qInstallMessageHandler(m_previous);
        s_count = nullptr;
    }
    RefusalCount(const RefusalCount &) = delete;
    RefusalCount &operator=(const RefusalCount &) = delete;

    int waited() const { return m_waited.load(); }
    int atOnce() const { return m_atOnce.load(); }

private:
    static void note(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        RefusalCount *count = s_count;
        if (!count)
            return;
        if (text.contains(QLatin1String("did not reach its safe point")))
            ++count->m_waited;
        else if (text.contains(QLatin1String("this pause is refused at once")))
            ++count->m_atOnce;
        if (count->m_previous)
            count->m_previous(type, context, text);
    }

    static inline RefusalCount *s_count = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::atomic<int> m_waited{0};
    std::atomic<int> m_atOnce{0};
};

// The primary colour of what the left side of group 1's scene 1 shows.
QColor leftPrimaryColour(const Core &core)
{
    const ilo::Scene_S &scene = core.groups.at(0).scenes.at(0);
    ilo::AnimationParams params =
        scene.left.instances.value(scene.left.selectedPreset).animationParams;
    const QColor *colour = ilo::osc::colorSlot(params, QStringLiteral("primary"));
    return colour ? *colour : QColor();
}

const QString kFadePulseRed = QStringLiteral("/ilo/group/1/scene/1/side/0/type/4/color/primary");

// Records every message on standard output, so the test that started the run reads what the
// user was told; answers as scripted.
class PrintingSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        std::printf("message: %s | %s | %s\n", qPrintable(request.title), qPrintable(request.text),
                    qPrintable(request.informativeText));
        std::fflush(stdout);
        return ScriptedDialogSeam::message(request);
    }
};

// A per-group recording that has frames, as the teardown finishes its files. 0 when it runs.
int prepareGroupRecording(MainWindow &window, const QString &parent)
{
    Core &core = window.core();
    core.currentPatchProjectParams.device = ilo::DeviceBalno;
    window.artNet()->showRecordWindow();
    ArtNetRecordWindow *record = window.artNet()->recordWindow();
    const QString records = QDir(parent).filePath(QStringLiteral("records"));
    QDir().mkpath(records);
    testutil::namedChild<QLineEdit>(*record, "lEdit_Location")->setText(records);
    record->refreshSyncBoxAvailability();
    scriptedSeam().messageAnswers.enqueue(Button::Yes);
    QTest::mouseClick(testutil::namedChild<QCheckBox>(*record, "chBox_GpsSync"), Qt::LeftButton);
    if (!testutil::namedChild<QCheckBox>(*record, "chBox_GpsSync")->isChecked())
        return 91;
    QTest::mouseClick(testutil::namedChild<QPushButton>(*record, "btn_Record"), Qt::LeftButton);
    if (!QTest::qWaitFor([&core] { return core.recordedFrames.load() >= 3; }, 30000))
        return 92;
    return 0;
}

// A simulation fixture state whose save is due. 0 when it is.
int prepareSimulationSave(MainWindow &window)
{
    QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
    auto *simulation = qobject_cast<SimulationWindow *>(window.simulationWindow());
    if (!simulation)
        return 93;
    // What opening it saved is saved; the per-user copy goes, and a change asks for a save.
    if (!QTest::qWaitFor([simulation] { return !simulation->stateStore()->savePending(); },
                         10000))
        return 95;
    {
        QSettings settings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"));
        settings.remove(QStringLiteral("simulation/fixtureState"));
        settings.sync();
    }
    for (int row = 0; row < 64; ++row) {
        QComboBox *box = simulation->combo(row);
        if (box && box->count() > 1) {
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
            break;
        }
    }
    return simulation->stateStore()->savePending() ? 0 : 94;
}

// A run as the program makes it: a project on a live output, a render step that computes for
// ever, File > Exit; then the window is torn down after the event loop, as the program's are.
// With "saved": a per-group recording runs into parent/records, and the simulation holds a
// fixture state that waits for its save. With "long pass": the step computes for a while (past
// the time-out, with signs of life) and then ends, under the program's own ceiling.
int runChild(const QString &way, const QString &parent)
{
    ilo::ScopedDialogSeam scope(std::make_unique<PrintingSeam>());
    const bool longPass = way == QLatin1String("long pass");
    StuckStep step(longPass ? kLongPassMs : -1);
    MainWindow window;
    liveProject(window, step, parent);
    if (longPass)
        window.renderThread()->setPauseCeiling(FrameRendererThread::kPauseCeilingMs);
    const bool teardownFiles = way == QLatin1String("saved");
    if (teardownFiles) {
        if (const int failed = prepareGroupRecording(window, parent))
            return failed;
    }
    if (teardownFiles || longPass)
        window.form()->actionSave->trigger();
    if (!window.renderThread()->isRunning())
        return 90;
    if (teardownFiles) {
        if (const int failed = prepareSimulationSave(window))
            return failed;
    }
    step.stick();
    if (!QTest::qWaitFor([&step] { return step.computing(); }, 30000))
        return 96;
    if (way == QLatin1String("new project, No"))
        scriptedSeam().messageAnswers.enqueue(Button::No);
    QTimer::singleShot(0, &window, [&window] { window.form()->actionExit->trigger(); });
    const int code = QApplication::exec();
    ilo::platform::setRunExitCode(code);
    return code;
}

} // namespace

class TestBoundedWaits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<ilo::ScriptedDialogSeam>());
    }

    void cleanup() { m_seam.reset(); }

    // File > New and File > Open empty the model for the next project only once the render
    // thread has ended. A thread that does not even park in time leaves everything as it was:
    // the project, its groups, its changes, its folder and its output.
    void newAndOpenAreRefusedWhileTheOutputIsBusy_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("File > New") << "new";
        QTest::newRow("File > Open") << "open";
        // The welcome window tells the refusal in its own box once its splash screen is gone.
        QTest::newRow("File > Project Manager, Open") << "welcome";
        // Its New makes no folder that stays behind.
        QTest::newRow("File > Project Manager, New") << "welcome new";
    }

    void newAndOpenAreRefusedWhileTheOutputIsBusy()
    {
        QFETCH(QString, way);
        const bool open = way != QLatin1String("new") && way != QLatin1String("welcome new");
        QTemporaryDir parent;
        StuckStep step(kStepCapMs);
        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        window.setProjectManagerHook([&welcome] { welcome.showFromMainWindow(); });
        // Whatever the test found, the step ends before the window goes.
        const auto release = qScopeGuard([&step] { step.release(); });
        liveProject(window, step, parent.path());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        QTRY_VERIFY(window.renderThread()->isRunning());
        const QString projectFile =
            QDir(window.projectFolder()).filePath(QStringLiteral("Show.hproj"));
        if (open) {
            window.form()->actionSave->trigger();
            QTRY_VERIFY(!window.hasUnsavedChanges());
        }
        const QByteArray projectBefore = testutil::readAll(projectFile);
        const QUuid group = window.core().groups[0].id;
        const qsizetype groups = window.core().groups.size();
        const QString title = window.windowTitle();
        stickAndWait(step);
        scriptedSeam().records.clear();

        if (way.startsWith(QLatin1String("welcome"))) {
            window.form()->actionProject_Manager->trigger();
            QTRY_VERIFY(welcome.isVisible());
            if (open) {
                scriptedSeam().fileAnswers.enqueue({projectFile});
                QTest::mouseClick(welcome.form()->pushButton_2, Qt::LeftButton);
            } else {
                // The changed project's question first, then the busy message.
                scriptedSeam().messageAnswers.enqueue(Button::Discard);
                QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
                QTRY_VERIFY(welcome.form()->btn_Create->isVisible());
                welcome.form()->txt_ProjectName->setText(QStringLiteral("Next"));
                welcome.form()->txt_Directory->setText(parent.path());
                QTest::mouseClick(welcome.form()->btn_Create, Qt::LeftButton);
            }
            QTRY_VERIFY_WITH_TIMEOUT(messageTexts().contains(kBusy), 30000);
            QVERIFY(welcome.isVisible());
            QCOMPARE(scriptedSeam().messages().last().title, QStringLiteral("Error"));
        } else if (open) {
            scriptedSeam().fileAnswers.enqueue({projectFile});
            window.form()->actionOpen->trigger();
        } else {
            scriptedSeam().messageAnswers.enqueue(Button::Discard);
            scriptedSeam().fileAnswers.enqueue({parent.path()});
            scriptedSeam().textAnswers.enqueue(QStringLiteral("Next"));
            window.form()->actionNew->trigger();
        }

        // One message, the busy one; nothing else is said or asked afterwards.
        QStringList told = messageTexts();
        if (!open)
            told.removeFirst(); // the save question of File > New
        QCOMPARE(told, QStringList{kBusy});
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.core().groups.size(), groups);
        QCOMPARE(window.core().groups[0].id, group);
        QCOMPARE(ilo::currentScene(window.core().groups[0])->left.selectedPreset,
                 ilo::rootPresetId(QStringLiteral("Simple Color")));
        QCOMPARE(window.hasUnsavedChanges(), !open);
        QVERIFY(!QFileInfo::exists(QDir(parent.path()).filePath(QStringLiteral("Next"))));
        QCOMPARE(testutil::readAll(projectFile), projectBefore);

        // The output was never stopped: once the step ends it renders on.
        QVERIFY(window.renderThread()->isRunning());
        QVERIFY(!window.renderThread()->isPaused());
        FrameCount frames(window.renderThread());
        step.release();
        QVERIFY(frames.wait(10000));
    }

    // The output is started while the render thread still winds down from a stop (its last step
    // does not end): the start waits for it a few seconds, once, and is made as soon as the
    // thread has ended, instead of leaving the output stopped behind a scene that animates. A
    // File > New refused because the thread did not end leaves the output to start again too.
    void outputStartsOnceAWindingDownThreadHasEnded_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("scene button") << "scene";
        QTest::newRow("OSC message") << "osc";
        QTest::newRow("File > New refused") << "new";
    }

    void outputStartsOnceAWindingDownThreadHasEnded()
    {
        QFETCH(QString, way);
        LiveShow show;
        if (!show.start())
            return;
        MainWindow &window = show.window;
        StuckStep &step = show.step;
        QVERIFY(window.oscListener()->listening());
        QTRY_VERIFY(window.renderThread()->isRunning());
        const Core &core = window.core();
        step.stickAtEnd();
        scriptedSeam().records.clear();

        if (way == QLatin1String("new")) {
            scriptedSeam().messageAnswers.enqueue(Button::Discard);
            scriptedSeam().fileAnswers.enqueue({show.parent.path()});
            scriptedSeam().textAnswers.enqueue(QStringLiteral("Next"));
            window.form()->actionNew->trigger();
            QStringList told = messageTexts();
            told.removeFirst(); // the save question of File > New
            QCOMPARE(told, QStringList{kBusy});
            QCOMPARE(window.projectName(), QStringLiteral("Show"));
        } else {
            // Scene 2 shows nothing: the output stops, and its last step does not end.
            QTest::mouseClick(window.sceneButtons()->buttonAt(1), Qt::LeftButton);
            QCOMPARE(core.groups[0].currentScene, 1);
            QTRY_VERIFY_WITH_TIMEOUT(step.computing(), 30000);
            if (way == QLatin1String("scene")) {
                QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
                QCOMPARE(core.groups[0].currentScene, 0);
            } else {
                // Simple Color onto the left side of scene 2, the one shown.
                sendOsc(QStringLiteral("/ilo/group/1/scene/2/side/0/type/29/parameters/speedFactor"),
                        1.0f);
                QTRY_COMPARE(core.groups[0].scenes.at(1).left.selectedPreset,
                             ilo::rootPresetId(QStringLiteral("Simple Color")));
            }
            QVERIFY(messageTexts().isEmpty());
        }
        QVERIFY(step.computing());

        // The step ends, and with it the thread's run: the output starts again by itself.
        step.release();
        QTRY_VERIFY_WITH_TIMEOUT(window.renderThread()->isRunning(), 30000);
        FrameCount frames(window.renderThread());
        QVERIFY(frames.wait(10000));
    }

    // The patch editor finds groups by their position, so it opens only once the "All Groups"
    // entry has left the model. When the busy output refuses that, the editor closes again with
    // the busy message and live control goes on; the next try opens it.
    void patchEditorStaysClosedWhileTheOutputIsBusy()
    {
        LiveShow show;
        if (!show.start())
            return;
        MainWindow &window = show.window;
        StuckStep &step = show.step;
        QTRY_VERIFY(window.renderThread()->isRunning());
        const Core &core = window.core();
        QVERIFY(core.allGroupsIndex() >= 0);
        const qsizetype groups = core.groups.size();
        stickAndWait(step);
        scriptedSeam().records.clear();

        window.form()->actionPatch_Editor->trigger();

        QCOMPARE(messageTexts(), QStringList{kBusy});
        QTRY_VERIFY(!window.patchWindow()->isVisible());
        QVERIFY(core.allGroupsIndex() >= 0);
        QCOMPARE(core.groups.size(), groups);
        // Live control goes on: the output runs once the step ends.
        step.release();
        FrameCount frames(window.renderThread());
        QVERIFY(frames.wait(10000));
        QVERIFY(!window.renderThread()->isPaused());

        window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(window.patchWindow()->isVisible());
        QCOMPARE(core.allGroupsIndex(), -1);
        QCOMPARE(messageTexts(), QStringList{kBusy});
    }

    // Remote messages that each need the side to switch its animation, arriving while a step
    // computes past the ceiling: the output is waited for once, not once per message (those of
    // one frame are one batch); the loop that was waited for in vain refuses the next frame's at
    // once. Remote messages show no box. Once the loop has moved on, the next message switches
    // the side as before.
    void oscMessagesWaitOnceForABusyOutput()
    {
        LiveShow show;
        if (!show.start())
            return;
        MainWindow &window = show.window;
        StuckStep &step = show.step;
        QVERIFY(window.oscListener()->listening());
        QTRY_VERIFY(window.renderThread()->isRunning());
        const Core &core = window.core();
        const QUuid simpleColor = ilo::rootPresetId(QStringLiteral("Simple Color"));
        stickAndWait(step);
        scriptedSeam().records.clear();

        constexpr int kMessages = 4;
        {
            const RefusalCount refusals;
            for (int i = 0; i < kMessages; ++i)
                sendOsc(kFadePulseRed, 1.0f);
            QTRY_COMPARE_WITH_TIMEOUT(refusals.waited(), 1, 120000);
            // A message of a later frame, after the wait in vain.
            sendOsc(kFadePulseRed, 1.0f);
            QTRY_COMPARE_WITH_TIMEOUT(refusals.atOnce(), 1, 10000);
            QCOMPARE(refusals.waited(), 1);
        }
        QCOMPARE(core.groups.at(0).scenes.at(0).left.selectedPreset, simpleColor);
        QVERIFY(messageTexts().isEmpty());

        step.release();
        FrameCount frames(window.renderThread());
        QVERIFY(frames.wait(10000));
        sendOsc(kFadePulseRed, 1.0f);
        QTRY_COMPARE(core.groups.at(0).scenes.at(0).left.selectedPreset,
                     ilo::rootPresetId(QStringLiteral("Fade Pulse")));
        QTRY_COMPARE(leftPrimaryColour(core).red(), 255);
    }

    // A remote value for another animation than the side shows switches the side first. When
    // the busy output refuses that switch, the value is dropped with it: the animation still
    // shown keeps its colour.
    void oscValueOfARefusedSwitchChangesNothing()
    {
        LiveShow show;
        if (!show.start())
            return;
        MainWindow &window = show.window;
        StuckStep &step = show.step;
        QVERIFY(window.oscListener()->listening());
        QTRY_VERIFY(window.renderThread()->isRunning());
        const Core &core = window.core();
        const QColor before = leftPrimaryColour(core);
        QVERIFY(before.isValid());
        // A red the shown colour does not have.
        const float red = before.red() > 127 ? 0.0f : 1.0f;
        stickAndWait(step);

        {
            const RefusalCount refusals;
            sendOsc(kFadePulseRed, red);
            QTRY_COMPARE_WITH_TIMEOUT(refusals.waited() + refusals.atOnce(), 1, 120000);
        }
        QCOMPARE(core.groups.at(0).scenes.at(0).left.selectedPreset,
                 ilo::rootPresetId(QStringLiteral("Simple Color")));
        QCOMPARE(leftPrimaryColour(core), before);
    }

    // Edits held by both scene sides' editors go into their presets under one pause: a busy
    // output is waited for once and told once, and both sides keep their edits for the next try.
    void sideEditorsWaitOnceForBothSides()
    {
        LiveShow show;
        if (!show.start())
            return;
        MainWindow &window = show.window;
        StuckStep &step = show.step;
        Core &core = window.core();
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        testutil::clickLibraryTile(window, white, false);
        for (const char *add : {"btn_AddToList_Left", "btn_AddToList_Right"}) {
            scriptedSeam().textAnswers.enqueue(QString::fromLatin1(add));
            QTest::mouseClick(window.findChild<QPushButton *>(QString::fromLatin1(add)),
                              Qt::LeftButton);
        }
        const ilo::Scene_S &scene = *ilo::currentScene(core.groups[0]);
        QVERIFY(window.derivedBinding(0).presetId == scene.left.selectedPreset);
        QVERIFY(window.derivedBinding(1).presetId == scene.right.selectedPreset);
        QVERIFY(scene.left.selectedPreset != white && scene.right.selectedPreset != white);
        for (const char *area : {"scrArea_LeftAnimationWindow", "scrArea_RightAnimationWindow"}) {
            auto *editor = window.findChild<QScrollArea *>(QString::fromLatin1(area));
            QTRY_VERIFY(editor->isVisible());
            QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        }
        QVERIFY(window.derivedEditPending(0));
        QVERIFY(window.derivedEditPending(1));
        QTRY_VERIFY(window.renderThread()->isRunning());
        stickAndWait(step);
        scriptedSeam().records.clear();

        // The left side's Save commits what both editors hold first.
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_SaveAnimationLeft")),
                          Qt::LeftButton);

        QCOMPARE(messageTexts(), QStringList{kBusy});
        QVERIFY(window.derivedEditPending(0));
        QVERIFY(window.derivedEditPending(1));
        step.release();
        QVERIFY(window.renderThread()->isRunning());
    }

    // A project made in this run, closed while the output is busy: No closes without trying a
    // save, so nothing is refused and nothing else is said; after Yes the refused save keeps the
    // window open. The autosave and the project file stay as they were.
    void noClosesWhileTheOutputIsBusy_data()
    {
        QTest::addColumn<bool>("throughExit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("close, No") << false << int(Button::No) << true;
        QTest::newRow("File > Exit, No") << true << int(Button::No) << true;
        QTest::newRow("close, Yes: stays open") << false << int(Button::Yes) << false;
    }

    void noClosesWhileTheOutputIsBusy()
    {
        QFETCH(bool, throughExit);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        LiveShow show;
        if (!show.start())
            return;
        MainWindow &window = show.window;
        StuckStep &step = show.step;
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(window.hasUnsavedChanges());
        const QString projectFile =
            QDir(window.projectFolder()).filePath(QStringLiteral("Show.hproj"));
        const QByteArray projectBefore = testutil::readAll(projectFile);
        const QString autoSave = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 + QStringLiteral("/IloV2/AutoSave");
        QDir(autoSave).removeRecursively();
        stickAndWait(step);
        scriptedSeam().records.clear();
        scriptedSeam().messageAnswers.enqueue(Button(answer));

        if (throughExit)
            chooseExit(window);
        else
            window.close();

        QTRY_COMPARE(window.isVisible(), !closes);
        const QList<ilo::DialogSeam::Message> messages = scriptedSeam().messages();
        QCOMPARE(messages.first().text, QStringLiteral("Do you want to save changes?"));
        if (closes) {
            QCOMPARE(messages.size(), 1);
        } else {
            QCOMPARE(messages.size(), 2);
            QCOMPARE(messages.at(1).text,
                     QStringLiteral("The renderer is busy. Please try saving again."));
            QVERIFY(window.hasUnsavedChanges());
        }
        QCOMPARE(testutil::readAll(projectFile), projectBefore);
        QVERIFY(!QFileInfo::exists(autoSave));

        // The step ends; a window that stays open renders on, a closed one has its thread end.
        step.release();
        if (closes)
            QVERIFY(window.renderThread()->wait(30000));
        else
            QVERIFY(window.renderThread()->isRunning());
    }

    // File > Exit while a render step computes for ever: the close writes what it writes, the
    // render thread is waited for within its bound, and the program ends with the run's exit
    // code instead of waiting for the step in a destructor.
    void exitEndsTheProgramWhenTheOutputDoesNotStop_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("saved project") << "saved";
        QTest::newRow("new project, No") << "new project, No";
        // A pass that moves for longer than the time-out is waited out: the program ends as
        // usual, without giving up on it.
        QTest::newRow("a long pass") << "long pass";
    }

    void exitEndsTheProgramWhenTheOutputDoesNotStop()
    {
        QFETCH(QString, way);
        QTemporaryDir home;
        QTemporaryDir parent;
        QDir().mkpath(home.filePath(QStringLiteral("Documents")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildOption), way, parent.path()});
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(kChildBoundMs);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(ended, qPrintable(out + err));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const bool givesUp = way != QLatin1String("long pass");
        QVERIFY2(err.contains(QStringLiteral("The render thread did not stop in time; closing "
                                             "anyway."))
                     == givesUp,
                 qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("MainWindow: the render thread did not stop; the "
                                             "program ends without waiting for it."))
                     == givesUp,
                 qPrintable(err));
        if (way == QLatin1String("saved")) {
            // The teardown's files were written before the process ended: the group file's
            // header counts the frames it holds, and the simulation's fixture state is kept.
            const QDir records(QDir(parent.path()).filePath(QStringLiteral("records")));
            const QStringList groupFiles = records.entryList({QStringLiteral("*.hpx")}, QDir::Files);
            QVERIFY2(!groupFiles.isEmpty(), qPrintable(out + err));
            for (const QString &name : groupFiles) {
                const QByteArray bytes = testutil::readAll(records.filePath(name));
                QVERIFY2(bytes.size() > ilo::RecordGroupHeader::Size, qPrintable(name));
                const auto *header = reinterpret_cast<const uchar *>(bytes.constData());
                const qint64 frameBytes = qFromLittleEndian<qint64>(header);
                const qint64 count = qFromLittleEndian<quint32>(
                    header + ilo::RecordGroupHeader::OffsetFrameCount);
                QVERIFY2(frameBytes > 0 && count > 0
                             && bytes.size() == ilo::RecordGroupHeader::Size + count * frameBytes,
                         qPrintable(QStringLiteral("%1: %2 frames of %3 bytes in %4 bytes")
                                        .arg(name).arg(count).arg(frameBytes).arg(bytes.size())));
            }
        }

        // What the close writes was written first: the window's place, and for a saved project
        // the autosave's output settings (its project copy needs the paused output).
        const QSettings settings(home.filePath(QStringLiteral(".config/Halvora/HalvoraILO.conf")),
                                 QSettings::IniFormat);
        QVERIFY(settings.contains(QStringLiteral("MainWindow/geometry")));
        if (way == QLatin1String("saved"))
            QVERIFY(settings.contains(QStringLiteral("simulation/fixtureState")));
        const QString autoSave = home.filePath(QStringLiteral("Documents/IloV2/AutoSave"));
        if (way != QLatin1String("new project, No")) {
            QVERIFY(QFileInfo::exists(autoSave + QStringLiteral("/presetParams.json")));
        } else {
            // No tries no save: nothing is said after the question, and no autosave is written.
            const qsizetype asked =
                out.lastIndexOf(QStringLiteral("message: Warning | Do you want to save changes? |"));
            QVERIFY2(asked >= 0 && out.indexOf(QStringLiteral("message: "), asked + 1) < 0,
                     qPrintable(out));
            QVERIFY(!QFileInfo::exists(autoSave));
        }
        QVERIFY(QFileInfo::exists(QDir(parent.path()).filePath(QStringLiteral("Show/Show.hproj"))));
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kChildOption) == 0) {
        QApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // Each run its own network: the windows' remote control listens on port 8000 undisturbed.
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestBoundedWaits test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_boundedwaits.moc"
