// The program's start-up path as the main function builds it: the welcome window over the main
// window. A new user creates a project in the welcome window, the main window shows it; the
// program starts again with that project on the command line and shows it with its groups and
// scenes; File > Project Manager brings the welcome window back. A new project over an existing
// one that the user declines to replace leaves the welcome window up. A file that is no project
// is told once, after the splash; files named on the command line and not opened are listed.

#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/language/languagemanager.h"
#include "shell/startup/programwindows.h"
#include "shell/welcome/openwindow.h"
#include "shell/welcome/splashscreen.h"
#include "ui_mainwindow.h"
#include "ui_openwindow.h"
#include "librarytiles.h"

#include "core/params/rootpresets.h"
#include "live/animationblockitem.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QIODevice>

namespace {

// Notes for every message whether a splash screen was on the screen when it came.
class SplashWatchingSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        bool splash = false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            splash = splash || (qobject_cast<SplashScreen *>(widget) && widget->isVisible());
        splashShownAtMessage.append(splash);
        return ilo::ScriptedDialogSeam::message(request);
    }
    QList<bool> splashShownAtMessage;
};

} // namespace

class TestStartupFlow : public QObject
{
    Q_OBJECT

private slots:
    void createThenReopenFromTheCommandLine()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        const QString shows =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Shows";
        QVERIFY(QDir().mkpath(shows));
        const QString project = QDir(shows).filePath(QStringLiteral("Festival/Festival.hproj"));
        int groups = 0;
        {
            // As main() does without a project argument and with auto start off.
            MainWindow window;
            MainWindowProjectHost host(window);
            OpenWindow welcome(&host);
            window.setProjectManagerHook([&welcome] { welcome.showFromMainWindow(); });
            QVERIFY(!welcome.openProjectFromPath(QString()));
            QVERIFY(!welcome.tryAutoStart());
            welcome.show();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            QVERIFY(!window.isVisible());

            // A new project from the welcome window.
            Ui::OpenWindow *ui = welcome.form();
            QTest::mouseClick(ui->pushButton, Qt::LeftButton);
            QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("Festival"));
            ui->txt_Directory->setText(shows);
            QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
            QTRY_VERIFY(!welcome.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(project), 10000);
            QCOMPARE(window.projectName(), QStringLiteral("Festival"));
            QVERIFY(window.windowTitle().startsWith(QStringLiteral("Halvora ILO - ")));
            groups = window.core().groups.size();
            QVERIFY(groups > 0);

            // File > Project Manager brings the welcome window back over the project.
            QVERIFY(window.form()->actionProject_Manager->isEnabled());
            window.form()->actionProject_Manager->trigger();
            QTRY_VERIFY(welcome.isVisible());
            QVERIFY(welcome.isOpenedFromMainWindow());
            welcome.hide();
        }

        // The next start names the project on the command line.
        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        QVERIFY(welcome.openProjectFromPath(project));
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(!welcome.isVisible());
        QCOMPARE(window.projectName(), QStringLiteral("Festival"));
        QCOMPARE(QDir::cleanPath(window.projectFolder()), QDir::cleanPath(shows + "/Festival"));
        QCOMPARE(window.core().groups.size(), groups);
    }

    void declinedReplaceStaysOnTheWelcomeWindow()
    {
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        const QString shows =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Kept";
        const QString folder = QDir(shows).filePath(QStringLiteral("Gala"));
        QVERIFY(QDir().mkpath(folder));
        const QString project = QDir(folder).filePath(QStringLiteral("Gala.hproj"));
        {
            QFile file(project);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }

        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        Ui::OpenWindow *ui = welcome.form();
        QTest::mouseClick(ui->pushButton, Qt::LeftButton);
        QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("Gala"));
        ui->txt_Directory->setText(shows);
        // "Replace it?" is answered No.
        seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!seam->messages().isEmpty(), 10000);
        QVERIFY(seam->messages().first().text.contains(QStringLiteral("Replace it")));
        QTRY_VERIFY(welcome.isEnabled());
        QTest::qWait(200);
        QVERIFY(welcome.isVisible());
        QVERIFY(!window.isVisible());
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{}"));
    }

    // File > Project Manager, then the welcome window's Open while the playlist editor holds
    // an unsaved timeline: the editor asks first. Cancel keeps the project and the timeline and
    // is no error; Discard opens the other project with an empty timeline.
    void projectManagerOpenAsksAboutAnUnsavedPlaylist()
    {
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QTemporaryDir dir;
        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        window.setProjectManagerHook([&welcome] { welcome.showFromMainWindow(); });
        QVERIFY(window.createNewProject(QStringLiteral("Other"), dir.filePath(QStringLiteral("Other"))));
        const QString other = dir.filePath(QStringLiteral("Other/Other.hproj"));
        QVERIFY(window.createNewProject(QStringLiteral("Show"), dir.filePath(QStringLiteral("Show"))));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PlaylistWindow *playlist = window.playlistWindow();
        QVERIFY(playlist);
        QVERIFY(!window.core().presetLibrary.empty());
        QVERIFY(!playlist->placePresetOnTimeline(window.core().presetLibrary.begin()->first, 0.0, 0)
                     .isNull());
        QVERIFY(playlist->hasUnsavedTimeline());
        QVERIFY(window.saveProject());
        QTRY_VERIFY(!window.hasUnsavedChanges());

        const auto told = [seam](const QString &title) {
            QStringList texts;
            for (const ilo::DialogSeam::Message &message : seam->messages()) {
                if (message.title == title)
                    texts << message.text;
            }
            return texts;
        };
        const auto openFromTheProjectManager = [&](ilo::DialogSeam::Button answer) {
            window.form()->actionProject_Manager->trigger();
            QTRY_VERIFY(welcome.isVisible());
            seam->fileAnswers.enqueue({other});
            seam->messageAnswers.enqueue(answer);
            QTest::mouseClick(welcome.form()->pushButton_2, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(seam->messageAnswers.isEmpty(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(![] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if (qobject_cast<SplashScreen *>(widget) && widget->isVisible())
                        return true;
                }
                return false;
            }(), 10000);
        };

        openFromTheProjectManager(ilo::DialogSeam::Cancel);
        QCOMPARE(told(QStringLiteral("Open Project")),
                 QStringList{QStringLiteral("Another project is being opened.")});
        QTest::qWait(100);
        QCOMPARE(told(QStringLiteral("Error")), QStringList());
        QCOMPARE(window.projectName(), QStringLiteral("Show"));
        QVERIFY(playlist->hasUnsavedTimeline());
        QTRY_VERIFY(welcome.isVisible());
        welcome.hide();

        openFromTheProjectManager(ilo::DialogSeam::Discard);
        QTRY_COMPARE(window.projectName(), QStringLiteral("Other"));
        QCOMPARE(told(QStringLiteral("Error")), QStringList());
        QCOMPARE(playlist->settings().blocks.size(), 0);
        QVERIFY(!playlist->hasUnsavedTimeline());
    }

    // A file named like a project that holds none, opened from the command line or the welcome
    // window's Open button: one message, shown once the "Loading..." splash has gone, in the
    // language the user chose, naming the file; the welcome window is back and nothing opened.
    void badProjectFileIsToldOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        QByteArray random(4096, Qt::Uninitialized);
        for (int i = 0; i < random.size(); ++i)
            random[i] = char((i * 7919 + 13) % 251);
        const QByteArray valid = "{\"fileFormatVersion\": \"1.0\", \"animationIndex\": [], "
                                 "\"patch\": \"Cut.hpatch\", \"coreState\": {}}";
        QTest::newRow("command line, random bytes") << "command line" << random << "en";
        QTest::newRow("command line, empty") << "command line" << QByteArray() << "en";
        QTest::newRow("command line, cut in half") << "command line" << valid.left(valid.size() / 2)
                                                   << "en";
        QTest::newRow("Open button, random bytes") << "open" << random << "en";
        QTest::newRow("command line, German") << "command line" << random << "de";
        QTest::newRow("Open button, Japanese") << "open" << random << "ja";
    }

    void badProjectFileIsToldOnce()
    {
        QFETCH(QString, way);
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        auto owned = std::make_unique<SplashWatchingSeam>();
        SplashWatchingSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QVERIFY(LanguageManager::instance()->setLanguage(language));
        auto english = qScopeGuard([] { LanguageManager::instance()->setLanguage("en"); });
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Cut.hproj"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }

        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        if (way == QLatin1String("command line")) {
            QVERIFY(welcome.openProjectFromPath(file));
        } else {
            welcome.show();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome));
            seam->fileAnswers.enqueue({file});
            QTest::mouseClick(welcome.form()->pushButton_2, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!seam->messages().isEmpty(), 10000);
        QTest::qWait(300);
        QCOMPARE(seam->messages().size(), 1);
        QCOMPARE(seam->splashShownAtMessage, QList<bool>{false});
        const ilo::DialogSeam::Message message = seam->messages().first();
        const QString headline = QCoreApplication::translate("MainWindow",
                                                             "The project could not be opened.");
        QCOMPARE(message.text, headline);
        if (language != QLatin1String("en"))
            QVERIFY(headline != QStringLiteral("The project could not be opened."));
        QVERIFY2(message.informativeText.contains(QDir::toNativeSeparators(file)),
                 qPrintable(message.informativeText));
        QTRY_VERIFY(welcome.isVisible());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.projectName(), QStringLiteral("NaN"));
    }

    // A run that auto start opened shows the autosaved project. Saving it with File > Save
    // leaves nothing to ask about when the window closes, and keeps the window title and the
    // recent-projects list as they were.
    void saveInAnAutoStartedRunLeavesNothingToAsk()
    {
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QTemporaryDir dir;
        OpenWindow::saveAutoStartSetting(true);
        auto off = qScopeGuard([] { OpenWindow::saveAutoStartSetting(false); });
        {
            // The run before closed with a project open: that wrote the autosave.
            MainWindow before;
            QVERIFY(before.createNewProject(QStringLiteral("Gala"),
                                            dir.filePath(QStringLiteral("Gala"))));
            QTRY_VERIFY(before.core().groups.isEmpty() || before.core().groups[0].sceneIsExpanded);
            // Yes, should the save question come: the box closed keeps the window open.
            seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QVERIFY(before.close());
            seam->records.clear();
            seam->messageAnswers.clear();
        }
        QVERIFY(QFile::exists(OpenWindow::autoStartProjectPath()));
        const QString recent = MainWindow::recentProjectsFilePath();
        const auto recentBytes = [&recent] {
            QFile file(recent);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray recentBefore = recentBytes();

        MainWindow window;
        MainWindowProjectHost host(window);
        OpenWindow welcome(&host);
        QVERIFY(welcome.tryAutoStart());
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.projectName(), QStringLiteral("autosave"));
        // The opened project counts as saved once its load has settled (a few passes of the
        // event loop after the window shows).
        QTRY_VERIFY(!window.hasUnsavedChanges());
        const QString title = window.windowTitle();

        // The operator puts Simple Color on the left side of the shown scene.
        const QUuid simple = ilo::rootPresetId(QStringLiteral("Simple Color"));
        testutil::clickLibraryTile(window, simple);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window.hasUnsavedChanges());

        window.form()->actionSave->trigger();
        QVERIFY(seam->messages().isEmpty());
        QVERIFY(!window.hasUnsavedChanges());
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(recentBytes(), recentBefore);

        // Closing asks nothing.
        QVERIFY(window.close());
        for (const ilo::DialogSeam::Message &message : seam->messages())
            QVERIFY2(message.text != QStringLiteral("Do you want to save changes?"),
                     qPrintable(message.text));
    }

    // What an auto-started run changes goes back into the project it came from through File >
    // Save As: File > Save writes the auto-start copy and leaves the project as it was; Save As
    // with the folder that holds the project and the project's name writes the project itself,
    // which then opens with the change.
    void saveAsCarriesAnAutoStartedRunBackIntoItsProject()
    {
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("Gala/Gala.hproj"));
        OpenWindow::saveAutoStartSetting(true);
        auto off = qScopeGuard([] { OpenWindow::saveAutoStartSetting(false); });
        {
            MainWindow before;
            QVERIFY(before.createNewProject(QStringLiteral("Gala"), dir.filePath(QStringLiteral("Gala"))));
            QTRY_VERIFY(before.core().groups.isEmpty() || before.core().groups[0].sceneIsExpanded);
            // Yes, should the save question come: the box closed keeps the window open.
            seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QVERIFY(before.close());
            seam->records.clear();
            seam->messageAnswers.clear();
        }
        const auto bytesOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray projectBefore = bytesOf(project);
        QVERIFY(!projectBefore.isEmpty());
        const QUuid simple = ilo::rootPresetId(QStringLiteral("Simple Color"));
        const auto leftType = [](MainWindow &window) {
            const Core &core = window.core();
            const int shown = core.selectedGroupIndex.load();
            if (shown < 0 || shown >= core.groups.size())
                return -1;
            const ilo::Group &group = core.groups.at(shown);
            const QUuid id = group.scenes.at(group.currentScene).left.selectedPreset;
            return core.presetLibrary.count(id) ? int(core.presetLibrary.at(id)->type) : -1;
        };

        {
            MainWindow window;
            MainWindowProjectHost host(window);
            OpenWindow welcome(&host);
            QVERIFY(welcome.tryAutoStart());
            QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
            QTRY_VERIFY(!window.hasUnsavedChanges());
            testutil::clickLibraryTile(window, simple);
            if (QTest::currentTestFailed())
                return;
            const int type = leftType(window);
            QCOMPARE(type, int(window.core().presetLibrary.at(simple)->type));

            // File > Save: the auto-start copy; the project stays as it was.
            window.form()->actionSave->trigger();
            QCOMPARE(window.projectName(), QStringLiteral("autosave"));
            QCOMPARE(bytesOf(project), projectBefore);

            // File > Save As into the project's own place: asked first, as the place holds a
            // project that is not the one open.
            seam->fileAnswers.enqueue({dir.path()});
            seam->textAnswers.enqueue(QStringLiteral("Gala"));
            seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            seam->records.clear();
            window.form()->actionSave_As->trigger();
            bool asked = false;
            for (const ilo::DialogSeam::Message &message : seam->messages())
                asked = asked || message.text.contains(QStringLiteral("already holds a project named Gala"));
            QVERIFY(asked);
            QCOMPARE(window.projectName(), QStringLiteral("Gala"));
            QVERIFY(bytesOf(project) != projectBefore);
            QVERIFY(!window.hasUnsavedChanges());
            QVERIFY(window.close());
        }

        // The project itself opens with the change.
        MainWindow window;
        QVERIFY(window.loadProject(project));
        QCOMPARE(leftType(window), int(window.core().presetLibrary.at(simple)->type));
    }

    // Files named on the command line are never passed over in silence: whatever is not opened
    // (a file that does not exist, a patch, a folder, a second project) is listed with its reason
    // in one message over the window that comes up: the welcome window, or the main window when
    // a project named with them opened.
    void commandLineFilesAreNeverIgnored_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::newRow("nothing opened") << false;
        QTest::newRow("a project opened as well") << true;
    }

    void commandLineFilesAreNeverIgnored()
    {
        QFETCH(bool, withProject);
        auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
        ilo::ScriptedDialogSeam *seam = owned.get();
        ilo::ScopedDialogSeam scope(std::move(owned));
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.hproj"));
        const QString patch = dir.filePath(QStringLiteral("stage.hpatch"));
        const QString folder = dir.filePath(QStringLiteral("Shows.hproj"));
        QVERIFY(QDir().mkpath(folder));
        {
            QFile out(patch);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("{}");
        }
        QString project;
        QStringList arguments{QStringLiteral("ilo")};
        if (withProject) {
            MainWindow maker;
            project = dir.filePath(QStringLiteral("Gala/Gala.hproj"));
            QVERIFY(maker.createNewProject(QStringLiteral("Gala"), dir.filePath(QStringLiteral("Gala"))));
            maker.hide();
            arguments << project;
        }
        arguments << missing << QStringLiteral("-style") << patch << folder;
        const QString second = dir.filePath(QStringLiteral("Gala/Gala.hproj"));
        if (withProject)
            arguments << second;

        ProgramWindows windows(arguments);
        QTRY_VERIFY_WITH_TIMEOUT(!seam->messages().isEmpty(), 10000);
        QTest::qWait(300);
        QCOMPARE(seam->messages().size(), 1);
        const ilo::DialogSeam::Message message = seam->messages().first();
        QCOMPARE(message.title, QStringLiteral("Files Not Opened"));
        const QString details = message.informativeText;
        const QList<std::pair<QString, QString>> expected{
            {missing, QStringLiteral("The file does not exist.")},
            {patch, QStringLiteral("Only project files (.hproj) are opened at start.")},
            {folder, QStringLiteral("This is a folder, not a project file.")}};
        for (const auto &[path, reason] : expected) {
            QVERIFY2(details.contains(QDir::toNativeSeparators(path)), qPrintable(details));
            QVERIFY2(details.contains(reason), qPrintable(details));
        }
        QCOMPARE(details.contains(QStringLiteral("Only one project is opened at a time")),
                 withProject);
        if (withProject) {
            QTRY_VERIFY(windows.mainWindow().isVisible());
            QCOMPARE(windows.mainWindow().projectName(), QStringLiteral("Gala"));
            QCOMPARE(message.parent, &windows.mainWindow());
        } else {
            QVERIFY(windows.welcomeWindow().isVisible());
            QCOMPARE(message.parent, &windows.welcomeWindow());
        }
    }
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestStartupFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_startupflow.moc"
