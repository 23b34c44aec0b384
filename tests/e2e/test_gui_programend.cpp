// The program ends when its main window goes, with every other window. The windows are built as
// the program's main() builds them and its event loop runs; a saved project is opened from the
// command line, and the windows the menus and buttons open are opened (the playlist editor,
// File > Project Manager, the simulation, the Network Log, the device windows, the scheduling
// windows, ...). The playlist editor starts a long export. Then File > Exit, or the main
// window's close: the export is told about first and is cancelled as its Cancel does, the event
// loop returns, no window is left shown and no thread of the run is left running.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/playlistrenderer.h"
#include "playlist/render/renderjob.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"

#include "welcomeproject.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Button = ilo::DialogSeam::Button;

// Answers as a user who wants the program to end: an unsaved timeline is discarded, the running
// export may be cancelled, the project is left as it was saved.
class EndingSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        ScriptedDialogSeam::message(request);
        if (request.buttons & Discard)
            return Discard;
        if (request.title == QStringLiteral("Export Running"))
            return exportAnswer;
        if (request.buttons & No)
            return No;
        return Ok;
    }
    Button exportAnswer = Yes;
};

// The first group's LEDs, given to the window as a patch.
void patchOneGroup(MainWindow &window)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    {
        QMutexLocker lock(&core.parameterMutex);
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 44, 3};
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 2; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        core.groups[0].corvanes.push_back(std::move(corvane));
    }
    emit window.patchWindow()->CreatePatch({core.groups[0].name});
}

// The titles (or class names) of the top-level windows still shown.
QStringList shownWindows()
{
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << (widget->windowTitle().isEmpty()
                          ? QString::fromLatin1(widget->metaObject()->className())
                          : widget->windowTitle());
    }
    return shown;
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto seam = std::make_unique<EndingSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_seamScope.reset(); }

    void initTestCase()
    {
        // A saved project with a patch, made through the welcome window.
        QVERIFY(m_shows.isValid());
        ilo::ScopedDialogSeam scope(std::make_unique<EndingSeam>());
        auto &seam = static_cast<EndingSeam &>(ilo::dialogs());
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        MainWindow &window = program.mainWindow();
        welcomeproject::create(program, seam, QStringLiteral("Ending"), m_shows.path());
        if (QTest::currentTestFailed())
            return;
        patchOneGroup(window);
        window.form()->actionSave->trigger();
        QVERIFY(QFileInfo::exists(project()));
        QVERIFY(window.close());
    }

    void theRunEndsWithEveryWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("File > Exit") << "exit";
        QTest::newRow("the main window closed") << "close";
    }
    void theRunEndsWithEveryWindow()
    {
        QFETCH(QString, how);
        QApplication::setQuitOnLastWindowClosed(true);
        QTemporaryDir exports;
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project()});
        MainWindow &window = program.mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The simulation, every window the menus and buttons open and the Project Manager.
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        QVERIFY(window.simulationWindow());
        // This patch has no canvas for it to show: it is shown all the same.
        window.simulationWindow()->show();
        for (const windowtour::Step &step : windowtour::menuSteps(window)) {
            if (step.name == QLatin1String("new patch") || step.name == QLatin1String("add device")
                || step.name == QLatin1String("fixture window")
                || step.name == QLatin1String("corvane window"))
                continue; // questions of their own, answered before anything else is used
            step.open();
        }
        window.form()->actionProject_Manager->trigger();
        QVERIFY(program.welcomeWindow().isVisible());

        // A long export from the playlist editor.
        PlaylistWindow *editor = window.playlistWindow();
        QVERIFY(editor);
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        QTRY_VERIFY(editor->isVisible());
        const QUuid block = editor->placePresetOnTimeline(
            ilo::rootPresetId(QStringLiteral("Simple Color")), 0.0, 0);
        QVERIFY(!block.isNull());
        editor->updateBlockInModel(block, 0.0, 10.0, 0, 0.0);
        PlaylistRender::RenderRequest request;
        request.directory = exports.path();
        request.baseName = QStringLiteral("long");
        request.lengthMode = 3;
        request.value = 1000000;
        editor->onRenderRequested(request);
        const QPointer<ilo::playlistrender::PlaylistRenderer> renderer = editor->activeRenderer();
        QVERIFY(renderer);
        QTRY_VERIFY(renderer->isRunning());
        const QPointer<QThread> output = window.renderThread();

        // The program is ended from inside its event loop, as a user ends it; a run that does
        // not end is ended by the guard (and fails).
        m_seam->records.clear();
        QTimer::singleShot(0, &window, [&window, how] {
            if (how == QLatin1String("exit"))
                window.form()->actionExit->trigger();
            else
                window.close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(120000);
        const int code = QApplication::exec();
        guard.stop();
        QApplication::setQuitOnLastWindowClosed(false);

        QStringList titles;
        for (const ilo::DialogSeam::Message &message : m_seam->messages())
            titles << message.title;
        QVERIFY2(code == 0, qPrintable(QStringLiteral("the run did not end; shown: ")
                                       + shownWindows().join(QStringLiteral(", "))
                                       + QStringLiteral("; asked: ")
                                       + titles.join(QStringLiteral(", "))));
        QCOMPARE(shownWindows(), QStringList());
        // The export was told about once and ended; the output ended too.
        QCOMPARE(titles.count(QStringLiteral("Export Running")), 1);
        QVERIFY(!editor->activeRenderer());
        QVERIFY(!renderer || !renderer->isRunning());
        QVERIFY(output && !output->isRunning());
        QVERIFY(!editor->isVisible());
    }

    // Told about the export, the user keeps it: nothing ends.
    void aRunningExportCanKeepTheProgramOpen()
    {
        m_seam->exportAnswer = Button::No;
        QTemporaryDir exports;
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project()});
        MainWindow &window = program.mainWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        PlaylistWindow *editor = window.playlistWindow();
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        QTRY_VERIFY(editor->isVisible());
        const QUuid block = editor->placePresetOnTimeline(
            ilo::rootPresetId(QStringLiteral("Simple Color")), 0.0, 0);
        editor->updateBlockInModel(block, 0.0, 10.0, 0, 0.0);
        PlaylistRender::RenderRequest request;
        request.directory = exports.path();
        request.baseName = QStringLiteral("long");
        request.lengthMode = 3;
        request.value = 1000000;
        editor->onRenderRequested(request);
        QVERIFY(editor->activeRenderer());
        window.form()->actionExit->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(editor->activeRenderer() && editor->activeRenderer()->isRunning());
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QVERIFY(editor->exportRunning());
        // The test ends it as a user does, with the progress window's Cancel.
        m_seam->exportAnswer = Button::Yes;
        QVERIFY(editor->cancelExportForClosing());
    }

    // The program as a process of its own, driven through the keyboard as a user drives it:
    // File > Project Manager opens the welcome window beside the main window, then File > Exit
    // ends the process.
    void theProgramProcessEndsWithExit()
    {
        if (qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER"))
            QSKIP("keyboard focus needs a window manager (see e2e_test_gui_programend_openbox)");
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(ILO_PROGRAM_PATH), {project()});
        QVERIFY(run.waitForStarted());
        auto stop = qScopeGuard([&run] {
            if (run.state() != QProcess::NotRunning) {
                run.kill();
                run.waitForFinished();
            }
        });
        const QString main = shownWindowNamed(QStringLiteral("^Halvora ILO - "));
        QVERIFY2(!main.isEmpty(), run.readAll().constData());
        // File (the menu bar by Alt, as in the program's style), four down: Project Manager.
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"),
                         QStringLiteral("alt"), QStringLiteral("Return"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Return")}));
        QVERIFY2(!shownWindowNamed(QStringLiteral("^Welcome to Halvora ILO")).isEmpty(),
                 run.readAll().constData());
        // File > Exit: up from the first entry to the last.
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"),
                         QStringLiteral("alt"), QStringLiteral("Return"), QStringLiteral("Up"),
                         QStringLiteral("Return")}));
        const bool ended = run.waitForFinished(60000);
        QVERIFY2(ended, qPrintable(QStringLiteral("the process still runs; shown: ")
                                   + xdotoolOutput({QStringLiteral("search"),
                                                    QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--pid"),
                                                    QString::number(run.processId()),
                                                    QStringLiteral("--name"), QStringLiteral(".")})));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }

    // A start while the program runs asks first instead of opening a second welcome window
    // beside the first: the running copy comes in front (Return takes it), or another copy
    // starts (the second button). A run that was killed left its socket behind: the next start
    // asks nothing and opens as usual.
    void aSecondStartAsksFirst_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("anotherCopy");
        QTest::addColumn<bool>("firstKilled");
        QTest::newRow("Show the Running Copy") << QStringList{QStringLiteral("Return")} << false
                                               << false;
        QTest::newRow("Start Another Copy")
            << QStringList{QStringLiteral("Tab"), QStringLiteral("space")} << true << false;
        QTest::newRow("the running copy was killed") << QStringList() << true << true;
    }
    void aSecondStartAsksFirst()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, anotherCopy);
        QFETCH(bool, firstKilled);
        if (qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER"))
            QSKIP("keyboard focus needs a window manager (see e2e_test_gui_programend_openbox)");
        const auto stopper = [](QProcess &run) {
            return qScopeGuard([&run] {
                if (run.state() != QProcess::NotRunning) {
                    run.kill();
                    run.waitForFinished();
                }
            });
        };
        QProcess first;
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(QStringLiteral(ILO_PROGRAM_PATH), QStringList());
        QVERIFY(first.waitForStarted());
        auto stopFirst = stopper(first);
        const QString welcome = shownWindowNamed(QStringLiteral("^Welcome to Halvora ILO"), first);
        QVERIFY2(!welcome.isEmpty(), first.readAll().constData());
        if (firstKilled) {
            first.kill();
            QVERIFY(first.waitForFinished());
        }

        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QStringLiteral(ILO_PROGRAM_PATH), QStringList());
        QVERIFY(second.waitForStarted());
        auto stopSecond = stopper(second);
        if (firstKilled) {
            QVERIFY2(!shownWindowNamed(QStringLiteral("^Welcome to Halvora ILO"), second).isEmpty(),
                     second.readAll().constData());
            QCOMPARE(shownWindowNamed(QStringLiteral("^Halvora ILO$"), second, 0), QString());
            return;
        }
        const QString question = shownWindowNamed(QStringLiteral("^Halvora ILO$"), second);
        QVERIFY2(!question.isEmpty(),
                 qPrintable(QStringLiteral("no question; the second start shows: ")
                            + xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--all"), QStringLiteral("--pid"),
                                             QString::number(second.processId()),
                                             QStringLiteral("--name"), QStringLiteral(".")})));
        // Nothing else of the second start is on the screen while it asks.
        QCOMPARE(shownWindowNamed(QStringLiteral("^Welcome to Halvora ILO"), second, 0), QString());
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), question}));
        QVERIFY(xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                    QStringLiteral("150")}
                        + keys));
        if (anotherCopy) {
            QVERIFY2(!shownWindowNamed(QStringLiteral("^Welcome to Halvora ILO"), second).isEmpty(),
                     second.readAll().constData());
            QCOMPARE(first.state(), QProcess::Running);
            return;
        }
        QVERIFY2(second.waitForFinished(60000), second.readAll().constData());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The running copy's welcome window is the one in front.
        QTRY_COMPARE_WITH_TIMEOUT(xdotoolOutput({QStringLiteral("getactivewindow")}).toULongLong(),
                                  welcome.toULongLong(), 20000);
        QCOMPARE(first.state(), QProcess::Running);
    }

private:
    static bool xdotool(const QStringList &arguments)
    {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    }
    static QString xdotoolOutput(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }
    // The id of a shown window whose name matches, waited for up to a minute; empty when none.
    static QString shownWindowNamed(const QString &pattern)
    {
        return shownWindowOf(QStringList(), pattern, 60000);
    }
    // The same among the windows of one process, waited for up to `waitMs`.
    static QString shownWindowNamed(const QString &pattern, const QProcess &run,
                                    int waitMs = 60000)
    {
        return shownWindowOf({QStringLiteral("--all"), QStringLiteral("--pid"),
                              QString::number(run.processId())},
                             pattern, waitMs);
    }
    static QString shownWindowOf(const QStringList &filter, const QString &pattern, int waitMs)
    {
        QString id;
        const auto find = [&] {
            id = xdotoolOutput(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")}
                               + filter + QStringList{QStringLiteral("--name"), pattern})
                     .section(QLatin1Char('\n'), 0, 0);
            return !id.isEmpty();
        };
        if (!find() && !QTest::qWaitFor(find, waitMs))
            return {};
        return id;
    }

    QString project() const
    {
        return QDir(m_shows.path()).filePath(QStringLiteral("Ending/Ending.hproj"));
    }

    QTemporaryDir m_shows;
    EndingSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestProgramEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_programend.moc"
