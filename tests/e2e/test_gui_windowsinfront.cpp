// The commands that show a window bring it back when the user left it minimised: the window
// returns to the screen, in front and active, as the command promises. Minimising and
// activation need a window manager: the test runs as e2e_test_gui_windowsinfront_openbox
// (tests/common/with-openbox.sh) and skips elsewhere.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/preview3dpatchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/windows/aboutwindow.h"
#include "simulation/abstractsimulationwindow.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"
#include "xstacking.h"
#include "ownhome.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimeEdit>
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

bool underWindowManager()
{
    return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
}

// Three LEDs of the first group placed on a canvas, so that the simulation has something to show.
void placeThreeLeds(MainWindow &window, QGraphicsScene &canvas)
{
    Core &core = window.core();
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
    auto *item = new LedItem(placed, {});
    item->setRect(QRectF(0, 0, 90, 30));
    canvas.addItem(item);
    const int corvaneIndex = int(core.groups[0].corvanes.size()) - 1;
    window.patchWindow()->getLedItems().append({item, 0, corvaneIndex, 0});
}

} // namespace

class TestWindowsInFront : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        placeThreeLeds(*m_window, m_canvas);
    }

    void cleanupTestCase()
    {
        m_window->patchWindow()->getLedItems().clear();
        m_window.reset();
        m_seamScope.reset();
    }

    void commandBringsTheMinimisedWindowBack_data() { addCommandRows(); }

    // The user minimises the main window with one of its windows open; the window goes too
    // (the window manager takes it along, or the user minimises it while the main window is
    // away). The main window brought back brings the window back. A window the user had
    // minimised before the main window went stays minimised.
    void theMainWindowComingBackBringsItsWindowsBack_data() { addCommandRows(); }
    void theMainWindowComingBackBringsItsWindowsBack()
    {
        using Command = std::function<void(MainWindow &)>;
        using Shown = std::function<QWidget *(MainWindow &)>;
        QFETCH(Command, command);
        QFETCH(Shown, shown);
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see e2e_test_gui_windowsinfront_openbox)");
        MainWindow &window = *m_window;
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 2000);
        command(window);
        if (QTest::currentTestFailed())
            return;
        QWidget *target = shown(window);
        QVERIFY(target);
        QVERIFY(QTest::qWaitForWindowExposed(target));
        // Minimised once the window manager has taken it off the screen.
        const auto minimise = [](QWidget *shownWindow) {
            shownWindow->showMinimized();
            QTRY_VERIFY(shownWindow->isMinimized());
            QTRY_VERIFY(!shownWindow->windowHandle()->isExposed());
        };
        const auto bringBack = [&window] {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.activateWindow();
            QTRY_VERIFY(!window.isMinimized());
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        };

        // Away together: back together.
        minimise(&window);
        minimise(target);
        bringBack();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!target->isMinimized());
        QVERIFY(QTest::qWaitForWindowExposed(target));

        // Minimised on its own first: it stays where the user put it.
        minimise(target);
        minimise(&window);
        bringBack();
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(300);
        QVERIFY(target->isMinimized());
        QVERIFY(!target->windowHandle()->isExposed());

        target->close();
        QTRY_VERIFY(!target->isVisible());
        for (QWidget *opened : {static_cast<QWidget *>(window.patchWindow()),
                                static_cast<QWidget *>(window.schedulingInfoWindow())}) {
            if (opened && opened->isVisible())
                opened->close();
        }
        window.activateWindow();
    }

    // A simulation clip hides live control while it records; at its end live control comes
    // back behind the patch editor the user had open (which holds the output, and for which
    // live control gives up its "All Groups" tab), and gets that tab back when the editor
    // closes.
    void aClipEndLeavesThePatchEditorInFront()
    {
        if (!underWindowManager())
            QSKIP("stacking needs a window manager (see e2e_test_gui_windowsinfront_openbox)");
        MainWindow &window = *m_window;
        const int tabsBefore = window.form()->tabWidget->count();
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *editor = window.patchWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTRY_VERIFY(xstacking::above(editor, &window));
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *sim = qobject_cast<SimulationWindow *>(window.simulationWindow());
        if (!sim)
            QSKIP("the classic simulation window is set; this row needs the realistic one");
        QVERIFY(QTest::qWaitForWindowExposed(sim));
        sim->recordMenuAction()->trigger();
        SimulationExportSession *session = sim->exportSession();
        SimulationExportDialog *dialog = session->dialog();
        QVERIFY(dialog && dialog->isVisible());
        dialog->keepAspectBox()->setChecked(false);
        dialog->widthField()->setText(QStringLiteral("320"));
        dialog->heightField()->setText(QStringLiteral("180"));
        dialog->durationField()->setTime(QTime(0, 0, 1));
        QTest::mouseClick(dialog->recordClipButton(), Qt::LeftButton);
        QVERIFY(session->clipRecording());
        QTRY_VERIFY(!window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!session->clipRecording(), 120000);
        QTRY_VERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(xstacking::above(editor, &window));
        QTest::qWait(300); // nothing comes up over the editor afterwards
        QVERIFY2(xstacking::above(editor, &window), "live control came up over the patch editor");

        session->cancelRecording();
        QTRY_VERIFY(!session->sessionActive());
        sim->close();
        editor->close();
        QTRY_VERIFY(!editor->isVisible());
        QTRY_COMPARE(window.form()->tabWidget->count(), tabsBefore);
        window.activateWindow();
    }

private:
    static void addCommandRows()
    {
        using Command = std::function<void(MainWindow &)>;
        using Shown = std::function<QWidget *(MainWindow &)>;
        QTest::addColumn<Command>("command");
        QTest::addColumn<Shown>("shown");
        QTest::newRow("Configuration > Network Log")
            << Command([](MainWindow &w) { w.form()->actionNetwork_Log->trigger(); })
            << Shown([](MainWindow &w) -> QWidget * { return w.packetLogWindow(); });
        QTest::newRow("Simulation button")
            << Command([](MainWindow &w) { QTest::mouseClick(w.simulationButton(), Qt::LeftButton); })
            << Shown([](MainWindow &w) -> QWidget * { return w.simulationWindow(); });
        QTest::newRow("Patch > Patch Editor")
            << Command([](MainWindow &w) { w.form()->actionPatch_Editor->trigger(); })
            << Shown([](MainWindow &w) -> QWidget * { return w.patchWindow(); });
        QTest::newRow("Configuration > Device Manager")
            << Command([](MainWindow &w) { w.form()->actionDevice_Manager->trigger(); })
            << Shown([](MainWindow &w) -> QWidget * { return w.artNet()->deviceManager(); });
        QTest::newRow("Art-Net button")
            << Command([](MainWindow &w) { QTest::mouseClick(w.artNetButton(), Qt::LeftButton); })
            << Shown([](MainWindow &w) -> QWidget * { return w.artNet()->adaptorWindow(); });
        QTest::newRow("Record button")
            << Command([](MainWindow &w) { QTest::mouseClick(w.recordButton(), Qt::LeftButton); })
            << Shown([](MainWindow &w) -> QWidget * { return w.artNet()->recordWindow(); });
        QTest::newRow("scheduling overview button")
            << Command([](MainWindow &w) {
                   auto *button = w.schedulingWindow()->findChild<QPushButton *>(
                       QStringLiteral("btnSchedulingInfo"));
                   QVERIFY(button);
                   button->click();
               })
            << Shown([](MainWindow &w) -> QWidget * { return w.schedulingInfoWindow(); });
        QTest::newRow("overview's Time Settings")
            << Command([](MainWindow &w) {
                   w.schedulingWindow()
                       ->findChild<QPushButton *>(QStringLiteral("btnSchedulingInfo"))
                       ->click();
                   QTableWidget *table = w.schedulingInfoWindow()->table();
                   auto *gear = table->cellWidget(0, 1)->findChild<QPushButton *>();
                   QVERIFY(gear);
                   QTRY_VERIFY(gear->isVisible());
                   QTest::mouseClick(gear, Qt::LeftButton);
               })
            << Shown([](MainWindow &w) -> QWidget * {
                   return w.schedulingInfoWindow()->settingsWindow();
               });
        QTest::newRow("patch editor's 3D Preview")
            << Command([](MainWindow &w) {
                   w.form()->actionPatch_Editor->trigger();
                   auto *button = w.patchWindow()->findChild<QPushButton *>(
                       QStringLiteral("btn_3DPreview"));
                   QVERIFY(button);
                   QTRY_VERIFY(button->isVisible());
                   QTest::mouseClick(button, Qt::LeftButton);
               })
            << Shown([](MainWindow &w) -> QWidget * {
                   return w.patchWindow()->findChild<_3DPreviewPatchWindow *>();
               });
        QTest::newRow("patch editor's Add Fixture")
            << Command([](MainWindow &w) {
                   w.form()->actionPatch_Editor->trigger();
                   auto *button = w.patchWindow()->findChild<QPushButton *>(
                       QStringLiteral("btn_AddFixture"));
                   QVERIFY(button);
                   QTRY_VERIFY(button->isVisible());
                   QTest::mouseClick(button, Qt::LeftButton);
               })
            << Shown([](MainWindow &w) -> QWidget * {
                   return w.patchWindow()->fixtureDefinitionWindow();
               });
        // Edit on a fixture while the window is still open from an earlier Add.
        QTest::newRow("patch editor's Edit Fixture")
            << Command([](MainWindow &w) {
                   w.form()->actionPatch_Editor->trigger();
                   QTRY_VERIFY(w.patchWindow()->isVisible());
                   w.patchWindow()->onFixtureEditRequested(0, int(w.core().groups[0].corvanes.size()) - 1, 0);
               })
            << Shown([](MainWindow &w) -> QWidget * {
                   return w.patchWindow()->fixtureDefinitionWindow();
               });
        QTest::newRow("Help > About")
            << Command([](MainWindow &w) { w.form()->actionAbout->trigger(); })
            << Shown([](MainWindow &w) -> QWidget * { return w.aboutWindow(); });
    }

private slots:

    void commandBringsTheMinimisedWindowBack()
    {
        using Command = std::function<void(MainWindow &)>;
        using Shown = std::function<QWidget *(MainWindow &)>;
        QFETCH(Command, command);
        QFETCH(Shown, shown);
        if (!underWindowManager())
            QSKIP("minimising needs a window manager (see e2e_test_gui_windowsinfront_openbox)");
        MainWindow &window = *m_window;
        // The user starts from the main window; where the window manager leaves the focus after
        // the previous row is its own choice.
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 2000);

        command(window);
        if (QTest::currentTestFailed())
            return;
        QWidget *target = shown(window);
        QVERIFY(target);
        QVERIFY(QTest::qWaitForWindowExposed(target));
        QTRY_VERIFY(target->isActiveWindow());

        // Left minimised while the user works elsewhere (the window manager decides which window
        // takes the focus then).
        target->showMinimized();
        QTRY_VERIFY(target->isMinimized());
        QTRY_VERIFY(!target->isActiveWindow());

        // The same command again: the window is back on the screen, in front and active.
        command(window);
        QTRY_VERIFY(!target->isMinimized());
        QVERIFY(target->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(target));
        QTRY_VERIFY(target->isActiveWindow());

        target->close();
        QTRY_VERIFY(!target->isVisible());
        // The windows a row opened on the way close too.
        for (QWidget *opened : {static_cast<QWidget *>(window.patchWindow()),
                                static_cast<QWidget *>(window.schedulingInfoWindow())}) {
            if (opened && opened->isVisible())
                opened->close();
        }
        window.activateWindow();
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    std::unique_ptr<MainWindow> m_window;
    QGraphicsScene m_canvas;
};

int main(int argc, char *argv[])
{
    // The window binds 0.0.0.0:6454.
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestWindowsInFront test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_windowsinfront.moc"
