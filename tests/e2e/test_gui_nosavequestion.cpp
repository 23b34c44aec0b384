// Looking is no change: every window and dialog a user reaches from the main window's menus
// (every action of every menu, as the menu bar holds them, and the windows the main window's
// buttons open), opened and closed again on a project just opened, leaves nothing to save, and
// File > Exit then asks no question. A playlist saved with the editor's Save As is saved: Exit
// asks nothing about it either.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "shell/appoptions.h"

#include "../common/namedchild.h"
#include "windowtour.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMutexLocker>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Actions that are no window to look at: they leave the program or the machine, or edit.
bool noWindow(const QAction *action)
{
    static const QStringList names{
        QStringLiteral("actionExit"),        // the end of every case
        QStringLiteral("actionWebsite"),     // a browser
        QStringLiteral("actionLive_Screen"), // puts the live screen on the scene's side: an edit
    };
    return names.contains(action->objectName()) || action->objectName().isEmpty();
}

// A show as a user has one: a group with LEDs, a scheduled slot following the sun, saved.
void makeShow(const QString &folder)
{
    MainWindow window;
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
    Core &core = window.core();
    {
        QMutexLocker lock(&core.parameterMutex);
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("Front");
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 8; ++i) {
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
    ilo::SchedulingSchedule &s = core.schedulings[0].schedule;
    core.schedulings[0].active = true;
    s.startDate = QDate(2025, 1, 1);
    s.endDate = QDate(2025, 12, 31);
    s.startSolstice = ilo::SchedulingSchedule::Sunset;
    s.endSolstice = ilo::SchedulingSchedule::Sunrise;
    s.country = QStringLiteral("Norway");
    s.city = QStringLiteral("Tromsø");
    s.latitude = 69.6492;
    s.longitude = 18.9553;
    s.timeZoneId = "Europe/Oslo";
    s.activeDays.fill(true);
    QVERIFY(window.saveProject());
}

// Every action of every menu of the menu bar, sub-menus included, in menu order.
QList<QAction *> menuActions(MainWindow &window)
{
    QList<QAction *> found;
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                walk(action->menu());
            else
                found << action;
        }
    };
    for (QAction *top : window.menuBar()->actions()) {
        if (top->menu())
            walk(top->menu());
    }
    return found;
}

QString savingQuestions(const ilo::ScriptedDialogSeam &seam, qsizetype from)
{
    QStringList asked;
    const QList<ilo::DialogSeam::Message> messages = seam.messages();
    for (qsizetype i = from; i < messages.size(); ++i) {
        if (messages.at(i).buttons & (ilo::DialogSeam::Save | ilo::DialogSeam::Discard
                                      | ilo::DialogSeam::Yes | ilo::DialogSeam::No))
            asked << messages.at(i).title + QStringLiteral(": ") + messages.at(i).text;
    }
    return asked.join(QStringLiteral(" | "));
}

} // namespace

class TestNoSaveQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        QVERIFY(m_dir.isValid());
    }
    void cleanup() { m_scope.reset(); }

    void initTestCase()
    {
        makeShow(m_dir.filePath(QStringLiteral("Show")));
    }

    void lookingChangesNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("confirm"); // a dialog is left with OK, else closed
        QTest::newRow("nothing") << QString() << false << false;
        MainWindow window;
        for (QAction *action : menuActions(window)) {
            if (noWindow(action))
                continue;
            for (const bool confirm : {false, true})
                QTest::addRow("menu: %s%s", qPrintable(action->objectName()),
                              confirm ? ", OK" : "")
                    << action->objectName() << true << confirm;
        }
        for (const windowtour::Step &step : windowtour::menuSteps(window))
            QTest::addRow("window: %s", qPrintable(step.name)) << step.name << false << false;
    }

    void lookingChangesNothing()
    {
        QFETCH(QString, what);
        QFETCH(bool, fromMenu);
        QFETCH(bool, confirm);
        auto window = std::make_unique<MainWindow>();
        window->resize(1280, 736);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString file = QDir(m_dir.filePath(QStringLiteral("Show")))
                                 .filePath(QStringLiteral("Show.hproj"));
        QVERIFY(window->loadProject(file));
        QTRY_VERIFY(!window->anyGsiNormalizedPending());
        QVERIFY(!window->hasUnsavedChanges());
        const QList<QWidget *> keep{window.get()};

        // Every question is dismissed, every file dialog cancelled, and a modal dialog (the
        // options) is closed by its window's close button once it shows.
        QTimer closer;
        closer.setInterval(100);
        connect(&closer, &QTimer::timeout, &closer, [confirm] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                QTest::qWait(50);
                auto *dialog = qobject_cast<QDialog *>(modal);
                if (confirm && dialog)
                    dialog->accept();
                else
                    modal->close();
            }
        });
        closer.start();
        if (fromMenu) {
            auto *action = window->findChild<QAction *>(what);
            QVERIFY(action);
            if (action->isEnabled()) {
                action->trigger();
                QCoreApplication::processEvents();
            }
        } else if (!what.isEmpty()) {
            for (const windowtour::Step &step : windowtour::menuSteps(*window)) {
                if (step.name == what)
                    step.open();
            }
            QCoreApplication::processEvents();
        }
        // Shown a moment, as a user looks, then closed.
        QTest::qWait(50);
        windowtour::closeAllBut(keep);
        QCoreApplication::processEvents();
        QVERIFY2(!window->hasUnsavedChanges(), qPrintable(what + QStringLiteral(" left a change")));

        const qsizetype asked = m_seam->messages().size();
        window->form()->actionExit->trigger();
        QTRY_VERIFY(!window->isVisible());
        const QString questions = savingQuestions(*m_seam, asked);
        QVERIFY2(questions.isEmpty(), qPrintable(questions));
    }

    // The playlist editor's Save As writes the timeline: Exit has nothing to ask about it, also
    // after the project is saved under another name (its playlists go along), with the editor
    // open or closed.
    void aPlaylistSavedAsIsSaved_data()
    {
        QTest::addColumn<bool>("projectSavedAs");
        QTest::addColumn<bool>("editorOpen");
        QTest::newRow("playlist Save As") << false << false;
        QTest::newRow("playlist Save As, editor open") << false << true;
        QTest::newRow("then project Save As") << true << false;
        QTest::newRow("then project Save As, editor open") << true << true;
    }
    void aPlaylistSavedAsIsSaved()
    {
        QFETCH(bool, projectSavedAs);
        QFETCH(bool, editorOpen);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString folder =
            m_dir.filePath(QStringLiteral("Tour %1 %2").arg(projectSavedAs).arg(editorOpen));
        QVERIFY(window.createNewProject(QStringLiteral("Tour"), folder));
        PlaylistWindow *playlist = window.playlistWindow();
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        QTRY_VERIFY(playlist->isVisible());
        QUuid root;
        for (const auto &[id, preset] : window.core().presetLibrary) {
            if (preset && preset->isRoot && preset->name == QLatin1String("Fade Pulse"))
                root = id;
        }
        QVERIFY(!root.isNull());
        playlist->placePresetOnTimeline(root, 0.0, 0);
        QVERIFY(playlist->hasUnsavedTimeline());
        const QString saved = QDir(folder).filePath(QStringLiteral("Playlists/Evening.hpn"));
        m_seam->fileAnswers.enqueue({saved});
        QTest::mouseClick(testutil::namedChild<QPushButton>(*playlist, "btn_SaveAs"),
                          Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(saved));
        QVERIFY(!playlist->hasUnsavedTimeline());
        if (!editorOpen)
            playlist->close();
        QVERIFY(window.saveProject());
        if (projectSavedAs) {
            m_seam->fileAnswers.enqueue({m_dir.path()});
            m_seam->textAnswers.enqueue(QStringLiteral("Tour Copy %1").arg(editorOpen));
            window.form()->actionSave_As->trigger();
            QCOMPARE(window.projectName(), QStringLiteral("Tour Copy %1").arg(editorOpen));
            QVERIFY(!playlist->hasUnsavedTimeline());
        }
        QVERIFY(!window.hasUnsavedChanges());

        const qsizetype asked = m_seam->messages().size();
        window.form()->actionExit->trigger();
        QTRY_VERIFY(!window.isVisible());
        const QString questions = savingQuestions(*m_seam, asked);
        QVERIFY2(questions.isEmpty(), qPrintable(questions));
    }

private:
    QTemporaryDir m_dir;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    TestNoSaveQuestion test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_nosavequestion.moc"
