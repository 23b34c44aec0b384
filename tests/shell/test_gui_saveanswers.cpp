// The answer to "save changes?" is the same for every project, whatever made it. The program is
// started as its main function starts it (the welcome window over the main window), a project
// comes up by each way a project can (origins()), and each command that asks about it
// (closings()) is answered each way. With the edit of a user's report (Fade Pulse on the left,
// File > Save, its Transition from 0.15 to 0.55): Cancel keeps the window, the project and the
// edit; No goes on; neither writes anything into the project's folder (every file's MD5
// compared); Yes writes the edit. With nothing edited nothing is asked. A project that replaces
// another in its folder takes none of the other's presets along; the playlist editor asks
// nothing about a timeline it has just saved; and a scheduled show that brings its playlist's
// presets into the library is no edit of the project. Everything lives in a temporary HOME.

#include "shell/mainwindow.h"
#include "shell/startup/programwindows.h"
#include "shell/welcome/openwindow.h"
#include "shell/welcome/projetitemwindow.h"
#include "shell/welcome/splashscreen.h"
#include "ui_mainwindow.h"
#include "ui_openwindow.h"
#include "ui_projetitemwindow.h"

#include "core/core.h"
#include "core/params/rootpresets.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulingwindow.h"

#include "../common/filebytes.h"
#include "../common/folderentries.h"
#include "../common/librarytiles.h"
#include "ownhome.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Button = ilo::DialogSeam::Button;

// Long enough for a loaded two-core machine; the waits end as soon as their condition holds.
constexpr int kWaitMs = 20000;

const QString kCloseQuestion = QStringLiteral("Do you want to save changes?");
const QString kSwitchQuestion =
    QStringLiteral("Do you want to save changes to the current project?");

QString autoSaveFolder()
{
    return QFileInfo(OpenWindow::autoStartProjectPath()).absolutePath();
}

// Every entry below folder with the MD5 of its bytes.
QStringList folderDigest(const QString &folder)
{
    return testutil::entriesBelow(folder, [](const QString &path) {
        return QFileInfo(path).isDir()
                   ? QStringLiteral("folder")
                   : QString::fromLatin1(QCryptographicHash::hash(testutil::readAll(path),
                                                                  QCryptographicHash::Md5)
                                             .toHex());
    });
}

// What differs between two digests, for a failure's message.
QString digestChange(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (const QString &entry : after)
        if (!before.contains(entry))
            lines << QStringLiteral("now ") + entry;
    for (const QString &entry : before)
        if (!after.contains(entry))
            lines << QStringLiteral("was ") + entry;
    return lines.join(QStringLiteral("; "));
}

// A copy as `cp -a` makes it: the autosave knows the files it wrote by their size and time.
bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

bool splashShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<SplashScreen *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

ilo::ScriptedDialogSeam &seam()
{
    return static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
}

// Every message shown since the seam's records were last cleared: its title and text.
QStringList everythingAsked()
{
    QStringList asked;
    for (const ilo::DialogSeam::Message &message : seam().messages())
        asked << message.title + QStringLiteral(": ") + message.text;
    return asked;
}

void forgetAnswers()
{
    seam().records.clear();
    seam().messageAnswers.clear();
    seam().fileAnswers.clear();
    seam().textAnswers.clear();
}

// Chooses a File menu entry as a user does: the menu opened, the entry activated with Return.
void chooseFileMenuEntry(MainWindow &window, QAction *entry)
{
    QMenu *menu = window.form()->menuFile;
    QVERIFY(menu->actions().contains(entry));
    QVERIFY(entry->isEnabled());
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, kWaitMs));
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }, kWaitMs));
}

// The place a row works in, in a temporary folder: a saved project "Seed" (one group, nothing
// on its scenes), another one "Other" beside it, the recent list naming both, and the autosave
// a run that closed on Seed left behind.
struct Shows {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString seedFolder() const { return dir.filePath(QStringLiteral("Seed")); }
    QString seedFile() const { return dir.filePath(QStringLiteral("Seed/Seed.hproj")); }
    QString otherFolder() const { return dir.filePath(QStringLiteral("Other")); }
    QString otherFile() const { return dir.filePath(QStringLiteral("Other/Other.hproj")); }
};

// The program as one run builds it, and the folder of the project the row watches.
struct Run {
    std::unique_ptr<ProgramWindows> windows;
    QString folder;
    MainWindow &window() { return windows->mainWindow(); }
    OpenWindow &welcome() { return windows->welcomeWindow(); }
};

// A run started with the files (or nothing) named on the command line.
void startProgram(Run &run, const QStringList &named)
{
    run.windows = std::make_unique<ProgramWindows>(QStringList{QStringLiteral("ilo")} + named);
}

// The main window shows the project in folder, its load settled.
void waitForProject(Run &run, const QString &folder)
{
    MainWindow &window = run.window();
    QVERIFY2(QTest::qWaitFor([&] {
                 return window.isVisible() && !splashShown()
                        && QDir::cleanPath(window.projectFolder()) == QDir::cleanPath(folder)
                        && !window.hasUnsavedChanges();
             }, kWaitMs),
             qPrintable(window.projectFolder() + QStringLiteral(" | ")
                        + everythingAsked().join(QStringLiteral(" | "))));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    run.folder = QDir::cleanPath(folder);
}

// The main window up over Other, for the origins that start from its File menu.
void startOnOther(Run &run, const Shows &shows)
{
    startProgram(run, {shows.otherFile()});
    waitForProject(run, shows.otherFolder());
}

void newFromTheWelcomeWindow(Run &run, const Shows &shows, const QString &name)
{
    startProgram(run, {});
    OpenWindow &welcome = run.welcome();
    QVERIFY(QTest::qWaitFor([&] { return welcome.isVisible(); }, kWaitMs));
    QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
    welcome.form()->txt_ProjectName->clear();
    QTest::keyClicks(welcome.form()->txt_ProjectName, name);
    welcome.form()->txt_Directory->setText(shows.path());
    QTest::mouseClick(welcome.form()->btn_Create, Qt::LeftButton);
}

void newFromTheMenu(Run &run, const Shows &shows, const QString &name)
{
    startOnOther(run, shows);
    if (QTest::currentTestFailed())
        return;
    seam().fileAnswers.enqueue({shows.path()});
    seam().textAnswers.enqueue(name);
    chooseFileMenuEntry(run.window(), run.window().form()->actionNew);
}

// Every way a project becomes the open one; the rows of the table are made from this list.
struct Origin {
    const char *name;
    std::function<void(Run &, const Shows &)> bringUp; // ends with waitForProject
    bool opensTheAutoSave = false; // closing refreshes the project's folder as after a save
};

const QList<Origin> &origins()
{
    static const QList<Origin> list = {
        {"New from the welcome window",
         [](Run &run, const Shows &shows) {
             newFromTheWelcomeWindow(run, shows, QStringLiteral("Fresh"));
             waitForProject(run, QDir(shows.path()).filePath(QStringLiteral("Fresh")));
         }},
        {"New from the menu",
         [](Run &run, const Shows &shows) {
             newFromTheMenu(run, shows, QStringLiteral("Fresh"));
             waitForProject(run, QDir(shows.path()).filePath(QStringLiteral("Fresh")));
         }},
        {"File > Open",
         [](Run &run, const Shows &shows) {
             startOnOther(run, shows);
             if (QTest::currentTestFailed())
                 return;
             seam().fileAnswers.enqueue({shows.seedFile()});
             chooseFileMenuEntry(run.window(), run.window().form()->actionOpen);
             waitForProject(run, shows.seedFolder());
         }},
        {"Open in the welcome window",
         [](Run &run, const Shows &shows) {
             startProgram(run, {});
             QVERIFY(QTest::qWaitFor([&] { return run.welcome().isVisible(); }, kWaitMs));
             seam().fileAnswers.enqueue({shows.seedFile()});
             QTest::mouseClick(run.welcome().form()->pushButton_2, Qt::LeftButton);
             waitForProject(run, shows.seedFolder());
         }},
        {"Recent Projects",
         [](Run &run, const Shows &shows) {
             startProgram(run, {});
             QVERIFY(QTest::qWaitFor([&] { return run.welcome().isVisible(); }, kWaitMs));
             ProjetItemWindow *row = nullptr;
             for (ProjetItemWindow *candidate : run.welcome().rows()) {
                 if (QFileInfo(candidate->hprojFilePath()) == QFileInfo(shows.seedFile()))
                     row = candidate;
             }
             QVERIFY(row);
             QTest::mouseClick(row->form()->pushButton_2, Qt::LeftButton);
             waitForProject(run, shows.seedFolder());
         }},
        {"the command line",
         [](Run &run, const Shows &shows) {
             startProgram(run, {shows.seedFile()});
             waitForProject(run, shows.seedFolder());
         }},
        {"Save As",
         [](Run &run, const Shows &shows) {
             startProgram(run, {shows.seedFile()});
             waitForProject(run, shows.seedFolder());
             if (QTest::currentTestFailed())
                 return;
             seam().fileAnswers.enqueue({shows.path()});
             seam().textAnswers.enqueue(QStringLiteral("Moved"));
             chooseFileMenuEntry(run.window(), run.window().form()->actionSave_As);
             waitForProject(run, QDir(shows.path()).filePath(QStringLiteral("Moved")));
         }},
        {"auto start",
         [](Run &run, const Shows &) {
             OpenWindow::saveAutoStartSetting(true);
             startProgram(run, {});
             OpenWindow::saveAutoStartSetting(false);
             waitForProject(run, autoSaveFolder());
         },
         true},
        {"New over another project (Replace)",
         [](Run &run, const Shows &shows) {
             // "Replace it with a new, empty project?"
             seam().messageAnswers.enqueue(Button::Yes);
             newFromTheMenu(run, shows, QStringLiteral("Seed"));
             waitForProject(run, shows.seedFolder());
         }},
    };
    return list;
}

// Every command that asks about the open project before it goes. File > New and File > Open
// find their next dialog (the new project's place, the file to open) cancelled, so the project
// stays open whatever the answer was.
struct Closing {
    const char *name;
    bool endsTheProgram;
    std::function<void(MainWindow &)> run;
};

const QList<Closing> &closings()
{
    static const QList<Closing> list = {
        {"File > New", false,
         [](MainWindow &window) { chooseFileMenuEntry(window, window.form()->actionNew); }},
        {"File > Open", false,
         [](MainWindow &window) { chooseFileMenuEntry(window, window.form()->actionOpen); }},
        {"File > Exit", true,
         [](MainWindow &window) { chooseFileMenuEntry(window, window.form()->actionExit); }},
        {"the window's X", true, [](MainWindow &window) { window.close(); }},
    };
    return list;
}

QString questionOf(const Closing &closing)
{
    return closing.endsTheProgram ? kCloseQuestion : kSwitchQuestion;
}

// The button of an answer in the question the command asks.
Button buttonOf(const Closing &closing, const QString &answer)
{
    const bool yesNo = closing.endsTheProgram;
    if (answer == QLatin1String("Yes"))
        return yesNo ? Button::Yes : Button::Save;
    if (answer == QLatin1String("No"))
        return yesNo ? Button::No : Button::Discard;
    return Button::Cancel;
}

// Runs the command with the answer queued for its question (none: nothing may be asked) and
// checks that the question was asked once and nothing else was said.
void runAnswering(MainWindow &window, const Closing &closing, const QString &answer)
{
    forgetAnswers();
    const bool asks = !answer.isEmpty();
    if (asks)
        seam().messageAnswers.enqueue(buttonOf(closing, answer));
    closing.run(window);
    const QStringList expected =
        asks ? QStringList{QStringLiteral("Warning: ") + questionOf(closing)} : QStringList();
    QVERIFY2(everythingAsked() == expected,
             qPrintable(QLatin1String(closing.name) + QStringLiteral(", asked: ")
                        + everythingAsked().join(QStringLiteral(" | "))));
}

// The Transition field of the left side's Fade Pulse window.
QDoubleSpinBox *transitionField(MainWindow &window)
{
    QWidget *editor = window.sideEditor(true);
    if (!editor)
        return nullptr;
    for (QDoubleSpinBox *box : editor->findChildren<QDoubleSpinBox *>()) {
        if (box->decimals() == 2 && box->maximum() == 5.0 && box->isEnabled())
            return box;
    }
    return nullptr;
}

// Up by `steps` of 0.05 with the arrow key, as a user does.
void stepTransition(MainWindow &window, int steps, double expected)
{
    QDoubleSpinBox *field = transitionField(window);
    QVERIFY(field);
    field->setFocus();
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->value(), expected);
    QVERIFY(window.hasUnsavedChanges());
}

// The report's edit: Basic > Fade Pulse on the left, File > Save, Transition 0.15 -> 0.55.
void editAsReported(MainWindow &window)
{
    const QUuid fadePulse = ilo::rootPresetId(QStringLiteral("Fade Pulse"));
    QVERIFY(!fadePulse.isNull());
    testutil::clickLibraryTile(window, fadePulse, true);
    if (QTest::currentTestFailed())
        return;
    chooseFileMenuEntry(window, window.form()->actionSave);
    QVERIFY(!window.hasUnsavedChanges());
    QVERIFY(QTest::qWaitFor([&] { return transitionField(window) != nullptr; }, kWaitMs));
    QCOMPARE(transitionField(window)->value(), 0.15);
    stepTransition(window, 8, 0.55);
}

// The Transition the project in folder keeps for the left side of its shown scene, read from
// its project file and the preset file that names; -1 when there is none.
double savedTransition(const QString &folder)
{
    QString projectFile;
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.hproj")}))
        projectFile = file.absoluteFilePath();
    const QJsonObject project = QJsonDocument::fromJson(testutil::readAll(projectFile)).object();
    const QJsonObject state = project.value(QStringLiteral("coreState")).toObject();
    const QJsonObject group = state.value(QStringLiteral("groups"))
                                  .toArray()
                                  .at(state.value(QStringLiteral("selectedGroupIndex")).toInt(-1))
                                  .toObject();
    const QJsonObject scene =
        group.value(QStringLiteral("scenes"))
            .toArray()
            .at(group.value(QStringLiteral("selectedSceneIndex")).toInt(0))
            .toObject();
    const QString left = scene.value(QStringLiteral("left")).toString();
    for (const QJsonValue &value : project.value(QStringLiteral("animationIndex")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("id")).toString() != left)
            continue;
        const QString file = QDir(folder).filePath(entry.value(QStringLiteral("file")).toString());
        return QJsonDocument::fromJson(testutil::readAll(file))
            .object()
            .value(QStringLiteral("settings"))
            .toObject()
            .value(QStringLiteral("transitionDuration"))
            .toDouble(-1);
    }
    return -1;
}

// The playlist editor, opened with the Playlist button of the scheduling page.
void showPlaylistEditor(MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QVERIFY(tabs);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QPushButton *button = window.schedulingWindow()->playlistButton();
    QVERIFY(QTest::qWaitFor([button] { return button->isVisible(); }, kWaitMs));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return window.playlistWindow()->isVisible(); }, kWaitMs));
}

// "Add to List" on the left side: what it shows becomes a preset of the library, named so.
void keepLeftSideAs(MainWindow &window, const QString &name)
{
    seam().textAnswers.enqueue(name);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btn_AddToList_Left")),
                      Qt::LeftButton);
    QVERIFY(seam().textAnswers.isEmpty());
}

// The user presets of a library, by name.
QStringList userPresets(const Core &core)
{
    QStringList names;
    for (const auto &[id, preset] : core.presetLibrary) {
        if (preset && !preset->isRoot)
            names << preset->name;
    }
    names.sort();
    return names;
}

} // namespace

class TestSaveAnswers : public QObject
{
    Q_OBJECT

    // Seed and Other as a run leaves them, and the autosave it wrote; each row gets copies.
    QTemporaryDir m_made;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;

    void prepareShows(Shows &shows)
    {
        QVERIFY(shows.dir.isValid());
        QVERIFY(copyFolder(m_made.filePath(QStringLiteral("Seed")), shows.seedFolder()));
        QVERIFY(copyFolder(m_made.filePath(QStringLiteral("Other")), shows.otherFolder()));
        QDir(autoSaveFolder()).removeRecursively();
        QVERIFY(copyFolder(m_made.filePath(QStringLiteral("AutoSave")), autoSaveFolder()));
        QJsonArray recent;
        for (const QString &file : {shows.otherFile(), shows.seedFile()})
            recent.append(QJsonObject{
                {QStringLiteral("fileName"), QFileInfo(file).completeBaseName()},
                {QStringLiteral("location"), QFileInfo(file).absolutePath()},
                {QStringLiteral("lastBuildTime"), QStringLiteral("01.02.2025 10:00")}});
        QVERIFY(testutil::writeAll(MainWindow::recentProjectsFilePath(),
                                   QJsonDocument(recent).toJson()));
    }

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<ilo::ScriptedDialogSeam>());
        QVERIFY(m_made.isValid());
        OpenWindow::saveAutoStartSetting(false);
        for (const char *name : {"Other", "Seed"}) {
            MainWindow window;
            QVERIFY(window.createNewProject(QLatin1String(name),
                                            m_made.filePath(QLatin1String(name))));
            QVERIFY(QTest::qWaitFor([&] { return !window.hasUnsavedChanges(); }, kWaitMs));
            // Seed closes last: the autosave is its.
            seam().messageAnswers.enqueue(Button::Yes);
            QVERIFY(window.close());
            forgetAnswers();
        }
        QVERIFY(QFileInfo::exists(OpenWindow::autoStartProjectPath()));
        QVERIFY(copyFolder(autoSaveFolder(), m_made.filePath(QStringLiteral("AutoSave"))));
    }

    void cleanupTestCase() { m_seam.reset(); }

    void init() { forgetAnswers(); }

    // A row per origin, command that ends the program and answer. Before that command the
    // row asks File > New and File > Open the same (their next dialog cancelled, so the
    // project stays): with nothing edited nothing is asked; after the report's edit, Cancel on
    // every command keeps everything, then No on each writes nothing, or Yes on each saves the
    // edit as it then stands.
    void everyAnswerForEveryProject_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("closing");
        QTest::addColumn<QString>("answer");
        for (int o = 0; o < origins().size(); ++o) {
            for (int c = 0; c < closings().size(); ++c) {
                if (!closings().at(c).endsTheProgram)
                    continue;
                for (const char *answer : {"nothing edited", "No", "Yes"})
                    QTest::addRow("%s, %s, %s", origins().at(o).name, closings().at(c).name,
                                  answer)
                        << o << c << QString::fromLatin1(answer);
            }
        }
    }

    void everyAnswerForEveryProject()
    {
        QFETCH(int, origin);
        QFETCH(int, closing);
        QFETCH(QString, answer);
        const Origin &from = origins().at(origin);
        const Closing &ending = closings().at(closing);
        QList<const Closing *> goingOn;
        for (const Closing &command : closings()) {
            if (!command.endsTheProgram)
                goingOn << &command;
        }
        Shows shows;
        prepareShows(shows);
        if (QTest::currentTestFailed())
            return;
        Run run;
        from.bringUp(run, shows);
        if (QTest::currentTestFailed())
            return;
        MainWindow &window = run.window();
        const QString folder = run.folder;
        QStringList before = folderDigest(folder);
        const auto unchanged = [&](const char *step) {
            const QStringList now = folderDigest(folder);
            QVERIFY2(now == before,
                     qPrintable(QLatin1String(step) + QStringLiteral(": ")
                                + digestChange(before, now)));
        };
        const auto stays = [&] {
            QVERIFY(window.isVisible());
            QCOMPARE(QDir::cleanPath(window.projectFolder()), folder);
        };

        if (answer == QLatin1String("nothing edited")) {
            for (const Closing *command : std::as_const(goingOn)) {
                runAnswering(window, *command, QString());
                if (!QTest::currentTestFailed())
                    stays();
                if (!QTest::currentTestFailed())
                    unchanged(command->name);
                if (QTest::currentTestFailed())
                    return;
            }
            runAnswering(window, ending, QString());
            QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs));
            // The autosave an automatic start opened is refreshed on closing, as after a save.
            if (!from.opensTheAutoSave)
                unchanged(ending.name);
            return;
        }

        editAsReported(window);
        if (QTest::currentTestFailed())
            return;
        before = folderDigest(folder);
        // Cancel: nothing ends and nothing is written; the edit is still there.
        for (const Closing &command : closings()) {
            runAnswering(window, command, QStringLiteral("Cancel"));
            if (!QTest::currentTestFailed())
                stays();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(window.hasUnsavedChanges());
            QCOMPARE(transitionField(window)->value(), 0.55);
            unchanged(command.name);
            if (QTest::currentTestFailed())
                return;
        }

        double saved = 0.55;
        for (const Closing *command : std::as_const(goingOn)) {
            runAnswering(window, *command, answer);
            if (!QTest::currentTestFailed())
                stays();
            if (QTest::currentTestFailed())
                return;
            if (answer == QLatin1String("No")) {
                // Nothing written; the edit is still there, unsaved.
                QVERIFY(window.hasUnsavedChanges());
                unchanged(command->name);
                if (QTest::currentTestFailed())
                    return;
                continue;
            }
            // Saved as it stands; the next edit goes on from there.
            QVERIFY(!window.hasUnsavedChanges());
            QCOMPARE(savedTransition(folder), saved);
            saved += 0.05;
            stepTransition(window, 1, saved);
            if (QTest::currentTestFailed())
                return;
        }
        runAnswering(window, ending, answer);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs));
        if (answer == QLatin1String("Yes"))
            QCOMPARE(savedTransition(folder), saved);
        else
            unchanged(ending.name);
    }

    // A project made over another one in its folder, as the user agreed ("Replace it?"), opens
    // again with its own presets only: none of the other project's preset files (an edited
    // built-in's "(Auto-saved)" copy, a preset kept with Add to List) comes back with it. Those
    // files are set aside in "Animations/Removed", not lost.
    void replacedProjectTakesNothingAlong_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("New from the menu") << "New from the menu";
        QTest::newRow("New from the welcome window") << "New from the welcome window";
        QTest::newRow("Save As") << "Save As";
    }

    void replacedProjectTakesNothingAlong()
    {
        QFETCH(QString, way);
        Shows shows;
        prepareShows(shows);
        if (QTest::currentTestFailed())
            return;
        const QString animations = QDir(shows.seedFolder()).filePath(QStringLiteral("Animations"));
        {
            // Seed gets presets of its own.
            Run run;
            startProgram(run, {shows.seedFile()});
            waitForProject(run, shows.seedFolder());
            if (QTest::currentTestFailed())
                return;
            MainWindow &window = run.window();
            editAsReported(window);
            if (QTest::currentTestFailed())
                return;
            chooseFileMenuEntry(window, window.form()->actionSave);
            testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Rainbow")),
                                       true);
            if (QTest::currentTestFailed())
                return;
            keepLeftSideAs(window, QStringLiteral("Kept"));
            if (QTest::currentTestFailed())
                return;
            chooseFileMenuEntry(window, window.form()->actionSave);
            QCOMPARE(userPresets(window.core()),
                     (QStringList{QStringLiteral("Fade Pulse (Auto-saved)"),
                                  QStringLiteral("Kept")}));
            window.close();
        }
        const QStringList seedFiles =
            QDir(animations).entryList({QStringLiteral("*.hanim")}, QDir::Files);
        QCOMPARE(seedFiles.size(), 2);

        QStringList own;
        {
            Run run;
            if (way == QLatin1String("Save As")) {
                startOnOther(run, shows);
                if (QTest::currentTestFailed())
                    return;
                testutil::clickLibraryTile(run.window(),
                                           ilo::rootPresetId(QStringLiteral("Rainbow")), true);
                if (QTest::currentTestFailed())
                    return;
                keepLeftSideAs(run.window(), QStringLiteral("Mine"));
                own << QStringLiteral("Mine");
                forgetAnswers();
                seam().fileAnswers.enqueue({shows.path()});
                seam().textAnswers.enqueue(QStringLiteral("Seed"));
                seam().messageAnswers.enqueue(Button::Yes); // "... Replace it with this project?"
                chooseFileMenuEntry(run.window(), run.window().form()->actionSave_As);
            } else {
                // "... Replace it with a new, empty project?"
                seam().messageAnswers.enqueue(Button::Yes);
                if (way == QLatin1String("New from the menu"))
                    newFromTheMenu(run, shows, QStringLiteral("Seed"));
                else
                    newFromTheWelcomeWindow(run, shows, QStringLiteral("Seed"));
            }
            waitForProject(run, shows.seedFolder());
            if (QTest::currentTestFailed())
                return;
            const QString asked = everythingAsked().join(QLatin1Char('|'));
            QVERIFY2(asked.contains(QStringLiteral("Replace it")), qPrintable(asked));
            QCOMPARE(userPresets(run.window().core()), own);
            run.window().close();
        }

        // Opened again, it holds its own presets alone.
        MainWindow window;
        QVERIFY(window.loadProject(shows.seedFile()));
        QCOMPARE(userPresets(window.core()), own);
        // The other project's files are kept aside.
        const QStringList setAside = QDir(QDir(animations).filePath(QStringLiteral("Removed")))
                                         .entryList({QStringLiteral("*.hanim")}, QDir::Files);
        for (const QString &file : seedFiles)
            QVERIFY2(setAside.contains(file), qPrintable(file + QStringLiteral(" not in ")
                                                         + setAside.join(QLatin1Char(' '))));
    }

    // The playlist editor asks about its timeline only when it holds blocks that no playlist
    // file holds: with a block added since the last save, its New, its Open, a new or another
    // project and closing ask (Cancel keeps the timeline); right after the playlist was saved,
    // none of them asks.
    void playlistQuestionsOnlyAboutChanges_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"the editor's New", "the editor's Open", "File > New",
                                    "File > Open", "the window's X"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    void playlistQuestionsOnlyAboutChanges()
    {
        QFETCH(QString, command);
        Shows shows;
        prepareShows(shows);
        if (QTest::currentTestFailed())
            return;
        Run run;
        startProgram(run, {shows.seedFile()});
        waitForProject(run, shows.seedFolder());
        if (QTest::currentTestFailed())
            return;
        MainWindow &window = run.window();
        PlaylistWindow *editor = window.playlistWindow();
        showPlaylistEditor(window);
        if (QTest::currentTestFailed())
            return;
        const QUuid rainbow = ilo::rootPresetId(QStringLiteral("Rainbow"));
        QVERIFY(!editor->placePresetOnTimeline(rainbow, 0.0, 0).isNull());
        seam().textAnswers.enqueue(QStringLiteral("Evening"));
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_Save")),
                          Qt::LeftButton);
        const QString playlist = editor->currentPlaylistFile();
        QVERIFY2(QFileInfo::exists(playlist), qPrintable(playlist));
        QVERIFY(!window.hasUnsavedChanges());

        const auto runCommand = [&] {
            forgetAnswers();
            seam().messageAnswers.enqueue(Button::Cancel);
            if (command == QLatin1String("the editor's New")) {
                QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_New")),
                                  Qt::LeftButton);
            } else if (command == QLatin1String("the editor's Open")) {
                seam().fileAnswers.enqueue({playlist});
                QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_Open")),
                                  Qt::LeftButton);
            } else if (command == QLatin1String("File > New")) {
                seam().fileAnswers.enqueue({shows.path()});
                seam().textAnswers.enqueue(QStringLiteral("Next"));
                chooseFileMenuEntry(window, window.form()->actionNew);
            } else if (command == QLatin1String("File > Open")) {
                seam().fileAnswers.enqueue({shows.otherFile()});
                chooseFileMenuEntry(window, window.form()->actionOpen);
            } else {
                window.close();
            }
        };

        // A block added since the save: asked once; Cancel keeps it.
        QVERIFY(!editor->placePresetOnTimeline(rainbow, 10.0, 0).isNull());
        QVERIFY(editor->hasUnsavedTimeline());
        runCommand();
        QCOMPARE(everythingAsked().size(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(editor->settings().blocks.size(), 2);
        QVERIFY(editor->hasUnsavedTimeline());

        // Saved: nothing is asked.
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_Save")),
                          Qt::LeftButton);
        QVERIFY(!editor->hasUnsavedTimeline());
        runCommand();
        QVERIFY2(everythingAsked().isEmpty(),
                 qPrintable(everythingAsked().join(QStringLiteral(" | "))));
        if (command == QLatin1String("the window's X"))
            QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs));
    }

    // A scheduled show whose playlist holds a block of a preset the project no longer has
    // brings that preset back into the library to play it: that is no edit, and File > Exit
    // asks nothing and writes nothing into the project's folder.
    void aScheduledShowIsNoEdit()
    {
        Shows shows;
        prepareShows(shows);
        if (QTest::currentTestFailed())
            return;
        QUuid kept;
        {
            Run run;
            startProgram(run, {shows.seedFile()});
            waitForProject(run, shows.seedFolder());
            if (QTest::currentTestFailed())
                return;
            MainWindow &window = run.window();
            testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Fade Pulse")),
                                       true);
            if (QTest::currentTestFailed())
                return;
            keepLeftSideAs(window, QStringLiteral("Kept"));
            if (QTest::currentTestFailed())
                return;
            const ilo::Group *group = ilo::selectedGroup(window.core());
            QVERIFY(group && ilo::currentScene(*group));
            kept = ilo::currentScene(*group)->left.selectedPreset;
            QCOMPARE(window.core().presetLibrary.at(kept)->name, QStringLiteral("Kept"));
            // On the timeline, the playlist saved, then the preset removed from the library:
            // the block keeps its settings.
            PlaylistWindow *editor = window.playlistWindow();
            QVERIFY(!editor->placePresetOnTimeline(kept, 0.0, 0).isNull());
            seam().textAnswers.enqueue(QStringLiteral("Evening"));
            QVERIFY(editor->saveCurrentProject());
            const QString playlist = editor->currentPlaylistFile();
            QTest::mouseClick(window.findChild<QPushButton *>(
                                  QStringLiteral("btn_RemoveFromList_Left")),
                              Qt::LeftButton);
            QCOMPARE(window.core().presetLibrary.count(kept), size_t(0));
            QVERIFY(editor->saveCurrentProject());
            // The first scheduling plays it at any time, from the start of the next run.
            Core &core = window.core();
            core.schedulings[0].active = true;
            core.schedulings[0].schedule.playForever = true;
            core.schedulings[0].playlistFilePath = playlist;
            core.playFromScheduling.store(true);
            chooseFileMenuEntry(window, window.form()->actionSave);
            QVERIFY(!window.hasUnsavedChanges());
            window.close();
            QVERIFY(everythingAsked().isEmpty());
        }

        Run run;
        startProgram(run, {shows.seedFile()});
        waitForProject(run, shows.seedFolder());
        if (QTest::currentTestFailed())
            return;
        MainWindow &window = run.window();
        const QStringList before = folderDigest(run.folder);
        // The show has begun: it brought the block's preset back.
        QVERIFY(QTest::qWaitFor([&] { return window.core().presetLibrary.count(kept) > 0; },
                                kWaitMs));
        QVERIFY(!window.hasUnsavedChanges());
        forgetAnswers();
        chooseFileMenuEntry(window, window.form()->actionExit);
        QVERIFY2(everythingAsked().isEmpty(),
                 qPrintable(everythingAsked().join(QStringLiteral(" | "))));
        QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs));
        const QStringList after = folderDigest(run.folder);
        QVERIFY2(after == before, qPrintable(digestChange(before, after)));
    }
};

int main(int argc, char *argv[])
{
    // A home of its own: no other test's documents, lists or autosave in the way.
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestSaveAnswers test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_saveanswers.moc"
