// Every window the program opens lies wholly inside the free area of its screen, and a window
// the program gives no place of its own opens centred on the window it belongs to. The windows
// are opened as a user reaches them (tests/e2e/windowtour.h, and the dialogs, the playlist
// export, the simulation windows, the patch editor's image adjuster and 3D preview and the live
// window), in English and German. Meant to run under a window manager that frames the windows
// (tests/common/with-openbox.sh, once at 1920 × 1080 and once at 1366 × 768); on a bare display
// the windows have no frames and the same checks hold.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "capture/screencaptureselector.h"
#include "core/core.h"
#include "patcheditor/nightconverterdialog.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "platform/windowplacement.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "shell/language/languagemanager.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/namedchild.h"
#include "welcomeproject.h"
#include "everywindow.h"
#include "windowtour.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <functional>
#include <set>

using testutil::namedChild;

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString nameOf(const QWidget *window)
{
    const QString name = window->objectName().isEmpty()
                             ? QString::fromLatin1(window->metaObject()->className())
                             : window->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, window->windowTitle());
}

// The frame as the window system has it now (QWidget::frameGeometry may hold an earlier one).
QRect frameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

bool framed(const QWidget *window)
{
    const QRect frame = frameOf(window);
    return frame != window->geometry() && frame.contains(window->geometry());
}

bool underWindowManager()
{
    return !qEnvironmentVariableIsEmpty("ILO_TEST_WINDOW_MANAGER");
}

// Looks at the windows one opening at a time and gathers those that open off the screen or
// away from their parent.
class PlacementTour
{
public:
    explicit PlacementTour(const QString &language) : m_language(language) {}

    void checkOpenWindows(const QString &step, const QList<QWidget *> &checked = {})
    {
        QCoreApplication::processEvents();
        // Checking a window lets events run, and a window that closes itself meanwhile is gone
        // before the list reaches it.
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : windows) {
            if (window && windowtour::isTourWindow(window) && !checked.contains(window))
                checkWindow(window, step);
        }
    }

    void checkWindow(QWidget *window, const QString &step)
    {
        const QString where = QStringLiteral("[%1] %2 | %3").arg(m_language, step, nameOf(window));
        if (!QTest::qWaitForWindowExposed(window, 10000)) {
            m_lines.insert(where + QStringLiteral(": did not open"));
            return;
        }
        // The window manager frames the window after it shows; wait for the frame.
        if (underWindowManager() && !window->windowFlags().testFlag(Qt::FramelessWindowHint)
            && !QTest::qWaitFor([window] { return framed(window); }, 10000)) {
            m_lines.insert(where + QStringLiteral(": no frame"));
            return;
        }
        const QScreen *screen = window->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        // A window the program moves inside once its frame is known is given time to get there.
        (void)QTest::qWaitFor([&] { return area.contains(frameOf(window)); }, 3000);
        const QRect frame = frameOf(window);
        if (!area.contains(frame)) {
            m_lines.insert(QStringLiteral("%1: frame %2 outside the free area %3")
                               .arg(where, describe(frame), describe(area)));
            return;
        }
        if (window->isMaximized())
            return;
        // Centred on the window it belongs to, as far as the screen lets it be.
        const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!parent || !parent->isVisible() || !m_firstShows.insert(window).second)
            return;
        QRect centred = frame;
        centred.moveCenter(frameOf(parent).center());
        centred = ilo::movedInside(centred, area);
        const QPoint off = frame.topLeft() - centred.topLeft();
        if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
            m_lines.insert(QStringLiteral("%1: frame %2, not centred on %3 at %4 (%5)")
                               .arg(where, describe(frame), nameOf(parent),
                                    describe(frameOf(parent)), describe(centred)));
    }

    // The modal dialog that `open` runs: checked once it shows, then closed.
    void checkModal(const QString &step, const std::function<void()> &open)
    {
        bool seen = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, step, &seen, &timer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer.stop();
            seen = true;
            checkWindow(modal, step);
            modal->close();
        });
        timer.start();
        open();
        if (!seen)
            m_lines.insert(QStringLiteral("[%1] %2: did not open").arg(m_language, step));
    }

    QStringList report() const
    {
        QStringList lines;
        for (const QString &line : m_lines)
            lines << line;
        return lines;
    }

private:
    QString m_language;
    std::set<QString> m_lines;
    std::set<const QWidget *> m_firstShows;
};


} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<ilo::ScriptedDialogSeam>());
    }
    void cleanup()
    {
        LanguageManager::instance()->setLanguage(QStringLiteral("en"));
        m_seamScope.reset();
    }

    void everyWindowOpensInsideTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("de") << QStringLiteral("de");
    }
    void everyWindowOpensInsideTheScreen()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        qInfo().noquote() << "screen" << describe(QGuiApplication::primaryScreen()->geometry())
                          << "free area" << describe(QGuiApplication::primaryScreen()->availableGeometry());
        PlacementTour tour(language);
        windowtour::walkEveryWindow(tour);
        const QStringList lines = tour.report();
        for (const QString &line : lines)
            qWarning().noquote() << line;
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 windows misplaced (listed above)").arg(lines.size())));
    }

    // The Screen Recorder panel opens low on the screen, centred, with its frame's lower edge 20
    // pixels above the bottom of the free area: wholly inside it, in English and German.
    void screenRecorderPanelOpensInsideTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("de") << QStringLiteral("de");
    }
    void screenRecorderPanelOpensInsideTheScreen()
    {
        QFETCH(QString, language);
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        MainWindow &window = program.mainWindow();
        QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
        welcome.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.form()->actionScreen_Recorder_Left->trigger();
        ilo::ScreenCaptureSelector *panel = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *selector = qobject_cast<ilo::ScreenCaptureSelector *>(top))
                panel = selector;
        }
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel, 10000));
        if (underWindowManager())
            QVERIFY(QTest::qWaitFor([panel] { return framed(panel); }, 10000));
        const QRect area = panel->screen()->availableGeometry();
        // Given the time a window moved once its frame is known takes to get there.
        const auto placed = [&] {
            const QRect frame = frameOf(panel);
            return area.contains(frame) && std::abs(frame.bottom() - (area.bottom() - 20)) <= 1
                && std::abs(frame.center().x() - area.center().x()) <= 1;
        };
        (void)QTest::qWaitFor(placed, 3000);
        QVERIFY2(placed(), qPrintable(QStringLiteral("frame %1 in the free area %2")
                                          .arg(describe(frameOf(panel)), describe(area))));
        panel->close();
        windowtour::closeAllBut({});
    }

    // The patch editor's first open in a new project shows its panels whole: the Corvane
    // settings with their Universe, Subnet and Net row and the Create Patch button, as it
    // opens and maximised. (Creating the project saves its first patch, which the editor
    // confirms in its status bar: the panels have the room above it.)
    void patchEditorShowsItsPanelsWholeOnItsFirstOpen_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("as it opens") << false;
        QTest::newRow("maximised") << true;
    }
    void patchEditorShowsItsPanelsWholeOnItsFirstOpen()
    {
        QFETCH(bool, maximised);
        QTemporaryDir shows;
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        MainWindow &window = program.mainWindow();
        welcomeproject::create(program, static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs()),
                               QStringLiteral("First Show"), shows.path());
        if (QTest::currentTestFailed())
            return;

        window.form()->actionPatch_Editor->trigger();
        PatchWindow *patch = window.patchWindow();
        QVERIFY(QTest::qWaitForWindowExposed(patch));
        if (maximised) {
            patch->showMaximized();
            QTRY_VERIFY(patch->isMaximized());
        }
        QWidget *central = patch->centralWidget();
        const auto cut = [central] {
            QStringList names;
            for (const QWidget *panel : central->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (panel->isVisible() && !central->rect().contains(panel->geometry()))
                    names << QStringLiteral("%1 %2 in %3").arg(panel->objectName(), describe(panel->geometry()),
                                                             describe(central->rect()));
            }
            return names;
        };
        // As it opens, the first layout is the final one; maximised, the window manager's
        // new size is given time to arrive.
        if (maximised)
            (void)QTest::qWaitFor([&] { return cut().isEmpty(); }, 3000);
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(QLatin1Char('\n'))));
        const auto *corvaneSettings = namedChild<QWidget>(*patch, "scrArea_CorvaneSettings");
        const auto *createPatch = namedChild<QWidget>(*patch, "btn_CreateFixture");
        // The bottom row keeps the form's margin to the window's bottom edge.
        QCOMPARE(createPatch->geometry().bottom(), central->height() - 11);
        QVERIFY(corvaneSettings->geometry().bottom() <= central->height() - 8);
        windowtour::closeAllBut({});
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_windowplacement.moc"
