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
#include <QFileInfo>
#include <QImage>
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
    // The names are object names, not menu texts, so a change of wording or language in the menus
    // leaves this list working.
    static const QStringList names{
        QStringLiteral("actionExit"),        // the end of every case
        QStringLiteral("actionWebsite"),     // a browser
        QStringLiteral("actionLive_Screen"), // puts the live screen on the scene's side: an edit
    };
    // An action without an object name is left out as well: the rows find their action again with
    // findChild by that name, and an empty name is what the row "nothing" stands on.
    return names.contains(action->objectName()) || action->objectName().isEmpty();
}

// A show as a user has one: a group with LEDs, a scheduled slot following the sun, saved.
void makeShow(const QString &folder)
{
    // This window lives only as long as the function. The cases load what it saved from disk into
    // windows of their own, so what counts is the project file and not anything left in memory.
    MainWindow window;
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Group 0 and scheduling 0 are indexed below without a check, so they rely on the new project
    // bringing both.
    QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));
    Core &core = window.core();
    {
        // The corvane is built and added under the parameter mutex, and the block ends before
        // CreatePatch is emitted, so the signal goes out with the lock released.
        QMutexLocker lock(&core.parameterMutex);
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("Front");
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 8; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            // Three channels for each LED, so the addresses step by three: LED 0 is at 0, LED 1 at
            // 3 and LED 7 at 21, and no two overlap.
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        core.groups[0].corvanes.push_back(std::move(corvane));
    }
    emit window.patchWindow()->CreatePatch({core.groups[0].name});
    ilo::SchedulingSchedule &s = core.schedulings[0].schedule;
    core.schedulings[0].active = true;
    // The dates span a whole year at almost 70 degrees north, where the sun does not set for part
    // of the summer and does not rise for part of the winter. The schedule so holds days that have
    // no sunset or no sunrise to follow.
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
    // Without this save the file Show.hproj would lack the group and the schedule, and the cases
    // would look at a bare project.
    QVERIFY(window.saveProject());
}

// Every action of every menu of the menu bar, sub-menus included, in menu order.
QList<QAction *> menuActions(MainWindow &window)
{
    QList<QAction *> found;
    // A std::function and not a plain lambda, because it calls itself for sub-menus. An action
    // that opens a sub-menu is not listed itself, only the actions inside it, which keeps the
    // result in the order a reader of the menu sees.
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
    // The actions belong to the window they were read from. Whoever needs them after that window
    // is gone has to keep their names, as the data function below does.
    return found;
}

// Looks only at messages from index `from` on, which callers take as the message count before the
// step they check: with two messages so far, `from` is 2 and the third is the first one read. A
// message counts as a question if it offers Save, Discard, Yes or No; one with just an OK button
// does not. An empty result means nothing was asked.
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

// The cases share one temporary folder: initTestCase writes the show there once and later rows
// open it, so no row may save changes into it. Qt Test runs initTestCase and the data functions
// outside init and cleanup, so the scripted dialogs are in place only while a row itself runs.
class TestNoSaveQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings written by the row before would otherwise carry over into this one. Clearing
        // them relies on main having pointed the configuration folder at a temporary home; without
        // that, this would empty the settings of whoever runs the test.
        QSettings(AppOptions::organizationName(), AppOptions::applicationName()).clear();
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // The plain pointer is taken before the seam is moved into the scope. It serves to queue
        // answers and read messages, and must not be used once cleanup has reset the scope. Each
        // row gets a new seam, so no queued answer is left from another row.
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        QVERIFY(m_dir.isValid());
    }
    // The windows of a row are locals of its test function and are destroyed before this runs, so
    // the scripted dialogs outlast them.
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
        // The baseline: the project is opened and left with nothing looked at. If this row fails,
        // the change comes from loading or leaving, and the other rows say little about their
        // windows.
        QTest::newRow("nothing") << QString() << false << false;
        // Needed only to read its menus and steps; it is gone before the first row runs. The rows
        // therefore carry names, and each looks its action or step up again in its own window.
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
        // Work still pending after the load is waited for before the check below, so that the
        // starting point is settled and a later change can be put down to the window looked at.
        QTRY_VERIFY(!window->anyGsiNormalizedPending());
        QVERIFY(!window->hasUnsavedChanges());
        const QList<QWidget *> keep{window.get()};

        // Every question is dismissed, every file dialog cancelled, and a modal dialog (the
        // options) is closed by its window's close button once it shows.
        QTimer closer;
        // The timer has to run before the action is triggered: a dialog run modally keeps
        // trigger() from returning, and only a timer firing in the dialog's own event loop can end
        // it. It repeats, so a second dialog that follows the first is closed too.
        closer.setInterval(100);
        connect(&closer, &QTimer::timeout, &closer, [confirm] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                QTest::qWait(50);
                auto *dialog = qobject_cast<QDialog *>(modal);
                // Only a QDialog can be accepted; any other modal window is closed even in an OK
                // row. Windows that are not modal never get here and are left to closeAllBut
                // below.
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
            // A disabled action would do nothing when triggered, so its row then checks the same
            // as the row "nothing".
            if (action->isEnabled()) {
                action->trigger();
                QCoreApplication::processEvents();
            }
        } else if (!what.isEmpty()) {
            // The steps are made anew for this window, and the one with the row's name is opened.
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
        // Checked before Exit, so that a failure names the window that left the change.
        QVERIFY2(!window->hasUnsavedChanges(), qPrintable(what + QStringLiteral(" left a change")));

        // Counted after the look, so messages shown while windows were open do not count as
        // questions of Exit.
        const qsizetype asked = m_seam->messages().size();
        window->form()->actionExit->trigger();
        QTRY_VERIFY(!window->isVisible());
        const QString questions = savingQuestions(*m_seam, asked);
        QVERIFY2(questions.isEmpty(), qPrintable(questions));
    }

    // The playlist editor's Save As writes the timeline: right after it nothing is asked about
    // the playlist or the project, whatever the user does next (File > Exit, the editor's New,
    // another project opened, the project saved, or saved under another name, and then Exit),
    // with the editor open or closed, for a block of a built-in animation and of a picture the
    // project holds (whose file goes along with a project Save As).
    void aPlaylistSavedAsIsSaved_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("editorOpen");
        for (const bool picture : {false, true}) {
            const char *source = picture ? "picture" : "animation";
            for (const char *next :
                 {"exit", "editor new", "open project", "project save", "project save as"}) {
                for (const bool editorOpen : {false, true}) {
                    // New is a button of the editor, so there is no such row with the editor
                    // closed. Each source has nine rows, five steps twice less this one, and both
                    // together have eighteen.
                    if (QByteArray(next) == "editor new" && !editorOpen)
                        continue;
                    QTest::addRow("%s, %s%s", source, next, editorOpen ? ", editor open" : "")
                        << picture << QString::fromLatin1(next) << editorOpen;
                }
            }
        }
    }
    void aPlaylistSavedAsIsSaved()
    {
        QFETCH(bool, picture);
        QFETCH(QString, next);
        QFETCH(bool, editorOpen);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The row's name goes into folder names with its commas turned into spaces, so "picture,
        // exit" gives "Tour picture  exit". Each row thus has a project folder of its own inside
        // the shared one.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u',', u' ');
        const QString folder = m_dir.filePath(QStringLiteral("Tour ") + tag);
        QVERIFY(window.createNewProject(QStringLiteral("Tour"), folder));
        QUuid source;
        if (picture) {
            // The picture lies beside the project folder and not in it, so the project has to take
            // it in from outside.
            const QString file = m_dir.filePath(QStringLiteral("Media %1/sign.png").arg(tag));
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QImage sign(32, 32, QImage::Format_RGB32);
            sign.fill(Qt::darkCyan);
            QVERIFY(sign.save(file, "PNG"));
            // The answer is queued before the action is triggered, since the file dialog is
            // answered from this queue.
            m_seam->fileAnswers.enqueue({file});
            window.form()->actionAdd_Image_Source->trigger();
            for (const auto &[id, preset] : window.core().presetLibrary) {
                // The added picture is found by its file's base name among the presets that are
                // not root; the built-in animation below is found among those that are. With no
                // match the source stays null and the check after the branches stops the row.
                if (preset && !preset->isRoot && preset->name == QLatin1String("sign"))
                    source = id;
            }
        } else {
            for (const auto &[id, preset] : window.core().presetLibrary) {
                if (preset && preset->isRoot && preset->name == QLatin1String("Fade Pulse"))
                    source = id;
            }
        }
        QVERIFY(!source.isNull());
        // Adding the picture may itself be a change to the project. Saving here makes the playlist
        // the only thing left that could raise a question.
        QVERIFY(window.saveProject());
        QVERIFY(!window.hasUnsavedChanges());

        PlaylistWindow *playlist = window.playlistWindow();
        QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
        QTRY_VERIFY(playlist->isVisible());
        QVERIFY(!playlist->placePresetOnTimeline(source, 0.0, 0).isNull());
        // Shows that there was something to save. Without it, the checks after Save As could pass
        // on a timeline that never counted as changed.
        QVERIFY(playlist->hasUnsavedTimeline());
        // Inside the project's folder on purpose: the project Save As below expects the playlist
        // at the same place within the copy.
        const QString saved = QDir(folder).filePath(QStringLiteral("Playlists/Evening.hpn"));
        m_seam->fileAnswers.enqueue({saved});
        QTest::mouseClick(testutil::namedChild<QPushButton>(*playlist, "btn_SaveAs"),
                          Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(saved));
        QCoreApplication::processEvents();
        QVERIFY(!playlist->hasUnsavedTimeline());
        QVERIFY(!window.hasUnsavedChanges());
        if (!editorOpen)
            playlist->close();

        // Counted again after the set-up, so that only what the next step asks is judged.
        qsizetype asked = m_seam->messages().size();
        if (next == QLatin1String("editor new")) {
            QTest::mouseClick(testutil::namedChild<QPushButton>(*playlist, "btn_New"),
                              Qt::LeftButton);
            QTRY_VERIFY(playlist->currentPlaylistFile().isEmpty());
            QCOMPARE(savingQuestions(*m_seam, asked), QString());
        } else if (next == QLatin1String("open project")) {
            const QString other = QDir(m_dir.filePath(QStringLiteral("Show")))
                                      .filePath(QStringLiteral("Show.hproj"));
            m_seam->fileAnswers.enqueue({other});
            window.form()->actionOpen->trigger();
            // The name changes once the other project is loaded, so this waits for the load before
            // the questions are read.
            QTRY_COMPARE(window.projectName(), QStringLiteral("Show"));
            QTRY_VERIFY(!window.anyGsiNormalizedPending());
            QCOMPARE(savingQuestions(*m_seam, asked), QString());
        } else if (next == QLatin1String("project save")) {
            window.form()->actionSave->trigger();
            QCoreApplication::processEvents();
            QVERIFY(!playlist->hasUnsavedTimeline());
            QCOMPARE(savingQuestions(*m_seam, asked), QString());
        } else if (next == QLatin1String("project save as")) {
            const QString copy = QStringLiteral("Tour Copy ") + tag;
            // Save As takes two answers, the parent folder and the new name, so the copy lands in
            // a folder of that name beside the first project. The editor must then point at the
            // copy's Evening.hpn and no longer at the first project's file.
            m_seam->fileAnswers.enqueue({m_dir.path()});
            m_seam->textAnswers.enqueue(copy);
            window.form()->actionSave_As->trigger();
            QCOMPARE(window.projectName(), copy);
            QCOMPARE(playlist->currentPlaylistFile(),
                     QDir(m_dir.filePath(copy)).filePath(QStringLiteral("Playlists/Evening.hpn")));
            QCoreApplication::processEvents();
            QVERIFY(!playlist->hasUnsavedTimeline());
            QCOMPARE(savingQuestions(*m_seam, asked), QString());
        }
        QVERIFY(!window.hasUnsavedChanges());

        // Exit is judged apart from the step before it, with its own count.
        asked = m_seam->messages().size();
        window.form()->actionExit->trigger();
        QTRY_VERIFY(!window.isVisible());
        const QString questions = savingQuestions(*m_seam, asked);
        QVERIFY2(questions.isEmpty(), qPrintable(questions));
    }

private:
    // Declared first and so destroyed last: the folder is removed only after the dialog scope is
    // gone.
    QTemporaryDir m_dir;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    // The home folder is set before QApplication exists, so that settings and data paths resolve
    // inside it from the start. Being declared before the application, it is also removed after
    // it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    // The rows close their last window again and again in one process; with Qt's default, that
    // would ask the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    TestNoSaveQuestion test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_nosavequestion.moc"
