// The LED simulation windows follow the project: with a simulation window open, File > Open (of
// the same project or another), File > New and New Patch bring the new patch's LEDs into the open
// window with the next frames, lit as the live output is, without closing or clicking anything.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "simulation/abstractsimulationwindow.h"
#include "simulation/classic/simulationglwidgetlegacy.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/feed/simulationfeed.h"
#include "simulation/realistic/simulationglwidget.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/namedchild.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using testutil::namedChild;

namespace {

// Asks for activation up to five times and waits up to two seconds after each request, so a window
// that never becomes active costs about ten seconds before false is returned.
bool activate(QWidget *window)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 2000))
            return true;
    }
    return false;
}

// Enters the value through the keyboard, as a user would, which needs the box's window to be
// active first. A failed check here returns only from this helper, so callers must look at
// QTest::currentTestFailed() before going on.
void typeInto(QSpinBox *box, int value)
{
    QVERIFY(activate(box->window()));
    box->setFocus();
    // With the old text selected, the typed digits replace it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), value);
}

// The brightest pixel of what the simulation view shows on the screen.
int brightestShown(AbstractSimulationWindow *window)
{
    QWidget *view = nullptr;
    if (auto *realistic = qobject_cast<SimulationWindow *>(window))
        view = realistic->view();
    else if (auto *legacy = qobject_cast<SimulationWindowLegacy *>(window))
        view = legacy->findChild<SimulationGLWidgetLegacy *>();
    // A window of neither version, or one without its view, gives -1, which can never pass the
    // brightness check in expectAllLit().
    if (!view)
        return -1;
    // The grab is taken from the whole screen, hence the global coordinates. It reads what is
    // really displayed at that place, so the view must not be covered by another window.
    const QPoint topLeft = view->mapToGlobal(QPoint(0, 0));
    // Read as plain 8-bit channels once, not colour by colour.
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, topLeft.x(), topLeft.y(), view->width(), view->height())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    int best = 0;
    // Every second pixel of every second row is read, about a quarter of the picture. The bounds
    // come from the grabbed image, not from the view, because on a scaled screen the two sizes
    // differ.
    for (int y = 0; y < shown.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); x += 2)
            best = std::max({best, qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
    }
    return best;
}

} // namespace

// One long scenario run once per simulation version. The helpers drive the real windows by
// actions, clicks and keys, while the dialogs that would block are answered from queues in the
// scripted seam.
class TestSimulationFollowsProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Starts from empty settings, so that nothing stored by an earlier run decides how the
        // windows open.
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
    }
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // The plain pointer has to be taken before the move, since the unique_ptr is empty
        // afterwards. It may be used until cleanup() resets the scope.
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_seamScope.reset(); }

    // Each row runs the whole scenario again, with init() and cleanup() around it and therefore
    // with fresh answer queues.
    void openWindowFollowsTheProject_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::newRow("realistic") << false;
        QTest::newRow("classic") << true;
    }

    // Two saved projects (8 and 12 LEDs in white), the simulation window open on the first;
    // then, one after the other without touching the simulation window: File > Open of the same
    // project and of the other, with the patch editor left open, after a switch of the window's
    // version, File > New with a new patch, and Patch > New Patch. After each, the open window
    // shows every LED of the patch now open, lit.
    void openWindowFollowsTheProject()
    {
        QFETCH(bool, legacy);
        // Written for both rows, because the settings are cleared only once for the whole run and
        // the first row's choice would otherwise carry over.
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO"))
            .setValue(QStringLiteral("simulation/useLegacyRenderer"), legacy);
        QTemporaryDir dir;
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // B is made first so that A, with 8 LEDs, is the project left open when the simulation
        // window appears.
        const QString projectB = makeProject(window, dir.path(), QStringLiteral("B"), 12);
        const QString projectA = makeProject(window, dir.path(), QStringLiteral("A"), 8);
        // Checks that fail inside a helper do not end this function, so it has to stop by itself.
        if (QTest::currentTestFailed())
            return;

        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        QVERIFY(window.simulationWindow());
        QCOMPARE(window.simulationWindow()->isLegacyVersion(), legacy);
        QVERIFY(QTest::qWaitForWindowExposed(window.simulationWindow()));
        expectAllLit(window, 8);
        if (!legacy) {
            // A tuned look is kept in the project's patch folder, and read again on a switch.
            QSlider *slider = qobject_cast<SimulationWindow *>(window.simulationWindow())->slider(23);
            // Moves the slider a third of the way to its maximum: from 40 with a maximum of 100 it
            // goes to 60. The change makes the window have something to store.
            slider->setValue(slider->value() + (slider->maximum() - slider->value()) / 3);
            QTRY_VERIFY(QFile::exists(
                QDir(dir.path()).filePath(QStringLiteral("A/Patch/simulation_fixture.json"))));
        }

        struct Step {
            const char *what;
            std::function<void()> run;
            int leds;
        };
        // The answers must be queued before the action is triggered, because its dialogs take them
        // while it runs. A Discard that no question used up is cleared afterwards, or it would
        // answer a later, unrelated message.
        const auto open = [&](const QString &project) {
            m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
            m_seam->fileAnswers.enqueue({project});
            window.form()->actionOpen->trigger();
            m_seam->messageAnswers.clear();
        };
        const auto withEditorOpen = [&](const QString &project) {
            window.form()->actionPatch_Editor->trigger();
            QTRY_VERIFY(window.patchWindow()->isVisible());
            open(project);
        };
        // Each version's window offers the action that leads to the other one. The main window
        // then hands out a different window object, so pointers to the earlier one must not be
        // kept across this step.
        const auto switchVersion = [&]() {
            AbstractSimulationWindow *before = window.simulationWindow();
            if (auto *realistic = qobject_cast<SimulationWindow *>(before))
                realistic->classicMenuAction()->trigger();
            else
                qobject_cast<SimulationWindowLegacy *>(before)->realisticMenuAction()->trigger();
            QTRY_VERIFY(window.simulationWindow() != before);
            QVERIFY(QTest::qWaitForWindowExposed(window.simulationWindow()));
        };
        // The steps build on each other and their order matters. A version switch opens no
        // project, so it expects the count of the project before it: 8 after A, 12 after B. The
        // two switches together bring back the version the row began with.
        const QList<Step> steps{
            {"File > Open, the same project", [&] { open(projectA); }, 8},
            {"File > Open, the other project", [&] { open(projectB); }, 12},
            {"File > Open with the patch editor open", [&] { withEditorOpen(projectA); }, 8},
            {"the window's version switched", switchVersion, 8},
            {"File > Open after the switch", [&] { open(projectB); }, 12},
            {"the version switched back", switchVersion, 12},
            {"File > New, then a patch",
             [&] {
                 newProject(window, dir.path(), QStringLiteral("C"));
                 patchLeds(window, 5);
                 playSolidColour(window);
             },
             5},
            {"Patch > New Patch",
             [&] {
                 patchLeds(window, 6);
                 playSolidColour(window);
             },
             6},
            {"File > Open once more", [&] { open(projectA); }, 8},
        };
        for (const Step &step : steps) {
            step.run();
            if (QTest::currentTestFailed())
                return;
            expectAllLit(window, step.leds);
            // The failure itself is reported from the shared helper, so the warning tells which
            // step led to it.
            if (QTest::currentTestFailed())
                qWarning() << "after:" << step.what;
        }
    }

private:
    // A saved project with a row of `leds` white LEDs.
    QString makeProject(MainWindow &window, const QString &parent, const QString &name, int leds)
    {
        newProject(window, parent, name);
        patchLeds(window, leds);
        playSolidColour(window);
        window.form()->actionSave->trigger();
        // For the name B this gives B/B.hproj below the parent folder.
        const QString project = QDir(parent).filePath(name + QLatin1Char('/') + name
                                                       + QStringLiteral(".hproj"));
        if (!QFile::exists(project))
            qWarning() << "not saved:" << project;
        return project;
    }

    // The open simulation window shows `leds` LEDs, every one of them lit, on the screen.
    void expectAllLit(MainWindow &window, int leds)
    {
        // Follows the LEDs from the feed to the window's view and then to the screen, polling up
        // to ten seconds at each stage, so a failure shows how far the new patch came. The window
        // is fetched anew on each call because a version switch replaces it.
        QTRY_COMPARE_WITH_TIMEOUT(int(window.simulationFeed()->ledPolygons().size()), leds, 10000);
        AbstractSimulationWindow *sim = window.simulationWindow();
        if (auto *realistic = qobject_cast<SimulationWindow *>(sim)) {
            // The view's data holds ten values per LED, so 8 LEDs are expected to give 80.
            QTRY_COMPARE_WITH_TIMEOUT(int(realistic->view()->instanceData().size() / 10), leds, 10000);
            const auto litCount = [realistic] {
                const QList<quint16> levels = realistic->model().levels();
                int lit = 0;
                // Levels come in groups of eight per LED, 96 for 12 LEDs, and one level above zero
                // makes an LED count as lit. The bound i + 7 leaves out an incomplete last group,
                // which keeps the range below inside the list.
                for (qsizetype i = 0; i + 7 < levels.size(); i += 8) {
                    if (std::any_of(levels.begin() + i, levels.begin() + i + 8,
                                    [](quint16 level) { return level > 0; }))
                        ++lit;
                }
                return lit;
            };
            QTRY_COMPARE_WITH_TIMEOUT(litCount(), leds, 10000);
        } else if (auto *legacy = qobject_cast<SimulationWindowLegacy *>(sim)) {
            // Here only the numbers of positions and colours are compared; that something is
            // bright is left to the screen check below.
            QTRY_COMPARE_WITH_TIMEOUT(int(legacy->view()->centres().size()), leds, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(int(legacy->view()->colors().size()), leds, 10000);
        }
        // One colour channel above 120 of 255 at any sampled pixel is enough.
        QTRY_VERIFY_WITH_TIMEOUT(brightestShown(sim) > 120, 10000);
    }

    void newProject(MainWindow &window, const QString &parent, const QString &name)
    {
        // Three kinds of dialog are answered from three queues: the message, the parent folder and
        // the project name. The name is compared right after the trigger, so the new project has
        // to be in place when the action returns.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
        m_seam->fileAnswers.enqueue({parent});
        m_seam->textAnswers.enqueue(name);
        window.form()->actionNew->trigger();
        m_seam->messageAnswers.clear();
        QCOMPARE(window.projectName(), name);
    }

    void patchLeds(MainWindow &window, int leds)
    {
        // Replaces the patch of the open project with a new one, so a project must be open
        // already.
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *newPatch = window.patchStartWindow();
        QTRY_VERIFY(newPatch->isVisible());
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*newPatch, "btn_Create"), Qt::LeftButton);
        m_seam->messageAnswers.clear();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        // Only the count in X is typed; the other fields keep the values the window comes with.
        typeInto(namedChild<QSpinBox>(*fixtures, "sbox_CountX"), leds);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
        // The background picture is handed straight to the editor. Its width grows with the row,
        // 1120 pixels for 8 LEDs and 1280 for 12.
        QImage picture(800 + 40 * leds, 500, QImage::Format_RGB32);
        picture.fill(QColor(40, 60, 90));
        editor->onImageReady(picture);
        // close() returns false when a window refuses to close, so this also checks that the
        // editor accepts it.
        QVERIFY(editor->close());
        QTRY_VERIFY(!editor->isVisible());
    }

    void playSolidColour(MainWindow &window)
    {
        QTabWidget *tabs = window.form()->tabWidget;
        // The second tab has to exist before its rectangle can be clicked.
        QTRY_COMPARE(tabs->count(), 2);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        // The scene button is clicked before the library tile.
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
    }

    // Not owned here; the object was moved into the scope below.
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

// Written by hand instead of using a QTest macro, because the network, the home folder and the
// OpenGL format have to be set up before QApplication exists.
int main(int argc, char *argv[])
{
    privatenetwork::enter();
    // Declared before the application, so it outlives it and stays in place for the whole run.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestSimulationFollowsProject test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_simulationfollowsproject.moc"
