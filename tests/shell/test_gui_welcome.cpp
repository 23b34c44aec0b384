// The welcome window and the splash as a user meets them, under a temporary HOME: the form by
// introspection, recent projects newest first in 62 px rows, one click opening a row behind the
// splash, a failed load, deleting exactly one row's project, the new-project checks (a bad name
// gets a clear message; "/tmp" from the folder dialog is a real folder), the auto-start menu,
// and the splash's creeping bar and its animation.

#include "shell/welcome/openwindow.h"
#include "shell/welcome/projecthost.h"
#include "shell/welcome/projetitemwindow.h"
#include "shell/welcome/recentprojects.h"
#include "shell/welcome/splashscreen.h"
#include "ui_openwindow.h"
#include "ui_projetitemwindow.h"
#include "ui_splashscreen.h"

#include "namedchild.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "ownhome.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonValue>
#include <QObjectList>
#include <QRegularExpression>
#include <QTimer>

using testutil::namedChild;

namespace {

struct ScriptedHost : ProjectHost {
    QStringList loaded;
    QList<QPair<QString, QString>> created;
    // Read when the load is called, not when the window is built, so a test may set it at any time
    // before the delayed load runs.
    bool loadResult = true;
    // False plays a user who wants to keep the open project; the refused request is still counted
    // in closeAsked, which tells "asked and refused" from "not asked".
    bool closeResult = true;
    int closeAsked = 0;
    int mainShown = 0;
    bool loadProject(const QString &file) override
    {
        loaded << file;
        return loadResult;
    }
    bool createResult = true; // false: the user declined on the way
    // The call is recorded before the result is returned, so a declined creation counts too. In
    // creatingAProject the declined try is entry 0 and the successful one entry 1.
    bool createNewProject(const QString &name, const QString &folder) override
    {
        created.append({name, folder});
        return createResult;
    }
    bool closeCurrentProject() override
    {
        ++closeAsked;
        return closeResult;
    }
    void showMainWindow() override { ++mainShown; }
    // Kept apart from mainShown because a normal load shows the main window too, while the saved
    // auto-start state may be applied only after a loaded autosave.
    int autoStartApplied = 0;
    void applyAutoStartState() override { ++autoStartApplied; }
};

// Asked anew on each call and not cached, so the path follows the HOME in force at that moment.
// The private home in main() therefore has to be in place before the first call.
QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString recentFile()
{
    return documents() + QStringLiteral("/IloV2/recent.json");
}

// Writes the smallest file that can pass as a project and returns its path. The content is never
// parsed here, since ScriptedHost only notes the path it is given. The suffix is appended to the
// whole name, so "Gamma.v2" becomes "Gamma.v2.hproj". An existing file of that name is
// overwritten.
QString makeProject(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".hproj"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("{}");
    return path;
}

// One record of the recent list. The name goes in without the ".hproj" suffix and the location is
// the folder alone; the window has to join the two to find the project file.
QJsonObject entry(const QString &name, const QString &folder, const QString &time)
{
    return QJsonObject{{"fileName", name}, {"location", folder}, {"lastBuildTime", time}};
}

// Replaces the whole recent list. The tests call it before they build the window, so that the
// window finds these entries when it fills its rows. It returns void because QVERIFY leaves the
// function with a plain return when it fails.
void writeRecent(const QJsonArray &entries)
{
    QDir().mkpath(documents() + QStringLiteral("/IloV2"));
    QFile file(recentFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(entries).toJson());
}

// Looks for a splash the user can see. A splash that is hidden but not yet destroyed counts as
// none, and the result is then null.
SplashScreen *findSplash()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<SplashScreen *>(widget); splash && splash->isVisible())
            return splash;
    }
    return nullptr;
}

// Reads the names from the labels, in the order of the rows, so the tests compare what is
// displayed and not what is stored. The two can differ: the entry "Gamma.v2" is displayed as
// "Gamma".
QStringList rowNames(const OpenWindow &window)
{
    QStringList names;
    for (ProjetItemWindow *row : window.rows())
        names << row->form()->lbl_ProjectName->text();
    return names;
}

} // namespace

// Drives real welcome and splash windows with synthetic clicks and keys against a ScriptedHost.
// Each test builds its own host and window; what they share is the disk under documents(), where
// init() resets the recent list and the settings but leaves the project files. Tests that meet a
// dialog install a ScriptedDialogSeam first, queue the answers before the click that needs them,
// and read the recorded messages afterwards.
class TestWelcome : public QObject
{
    Q_OBJECT

private:
    // Parent folder for the projects the tests make. It is set once in initTestCase(), and
    // makeProject() creates it when needed. Projects left by one test are still there for the
    // next.
    QString m_projects;

private slots:
    // When a check fails here, Qt Test runs none of the tests. That matters because an empty
    // documents path would turn m_projects into "/Shows", a folder at the root of the file system.
    void initTestCase()
    {
        QVERIFY(!documents().isEmpty());
        m_projects = documents() + QStringLiteral("/Shows");
    }

    // Qt Test calls this before each test and also before each data row, so no row sees the recent
    // list of the one before. A file that is not there makes remove() return false, which is fine
    // here.
    void init()
    {
        QFile::remove(recentFile());
        // Without this file auto start counts as off. The "off" tick in formByIntrospection() and
        // the first check in autoStartMenu() rely on that.
        QFile::remove(documents() + QStringLiteral("/HalvoraDoc/ilosettings.json"));
    }

    // The animated logo moves while the window is shown and rests behind the main window.
    void logoMovesOnlyWhileShown()
    {
        ScriptedHost host;
        OpenWindow window(&host);
        QMovie *logo = namedChild<QLabel>(window, "lblGif")->movie();
        QVERIFY(logo);
        QVERIFY(logo->frameCount() > 1);
        // Counts the frame changes within a time span. QTest::qWait() keeps the event loop
        // running, without which the movie's timer could not fire and the count would be 0 in any
        // state.
        const auto framesDuring = [logo](int ms) {
            int frames = 0;
            const QMetaObject::Connection counting =
                QObject::connect(logo, &QMovie::frameChanged, [&frames] { ++frames; });
            QTest::qWait(ms);
            // The connected lambda writes to the local counter, so the connection has to end
            // before the function returns.
            QObject::disconnect(counting);
            return frames;
        };
        QCOMPARE(framesDuring(400), 0); // not shown yet
        // The second round shows that the logo also starts again from its pause, not just on the
        // first show.
        for (int round = 0; round < 2; ++round) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(logo->state(), QMovie::Running);
            // Only "more than none" is asked, since the number of frames in 600 ms depends on the
            // clip and on how busy the machine is.
            QVERIFY(framesDuring(600) > 0);
            window.hide();
            QCOMPARE(logo->state(), QMovie::Paused);
            QCOMPARE(framesDuring(600), 0);
        }
    }

    // Compares the form with fixed tables, finding the widgets by object name. A widget that is
    // renamed, moved or given a new text in the form has to be changed here too. The window is not
    // shown in this test, so the values are those it has straight after construction.
    void formByIntrospection()
    {
        ScriptedHost host;
        OpenWindow window(&host);
        QCOMPARE(window.objectName(), QStringLiteral("OpenWindow"));
        QCOMPARE(window.size(), QSize(749, 369));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.windowTitle(), QStringLiteral("Welcome to Halvora ILO"));
        QCOMPARE(window.font().pointSize(), 11);
        QVERIFY(window.font().bold());
        // Each rectangle is x, y, width and height within the widget's parent. The panel begins 20
        // px above its parent's top edge and, being 371 px high, ends at 351.
        const QList<QPair<const char *, QRect>> places = {
            {"lblGif", {180, 10, 81, 71}},          {"lbl_HalvoraILO", {118, 90, 201, 31}},
            {"lbl_version", {118, 120, 201, 16}},   {"pushButton", {150, 139, 60, 61}},
            {"pushButton_2", {220, 139, 60, 61}},   {"lbl_New", {150, 200, 49, 21}},
            {"lbl_Open", {220, 200, 49, 21}},       {"txt_ProjectName", {155, 260, 176, 24}},
            {"txt_Directory", {155, 290, 176, 24}}, {"lbl_ProjectName", {10, 260, 143, 21}},
            {"lbl_Directory", {10, 290, 143, 21}},  {"toolButton", {330, 290, 23, 24}},
            {"lbl_Hproj", {332, 260, 41, 21}},      {"btn_Create", {360, 290, 71, 24}},
            {"lbl_projects", {430, 0, 111, 21}},    {"scrAreaProjects", {440, 20, 301, 311}},
            {"pBar_processState", {10, 30, 391, 16}}, {"lbl_Preparing", {10, 10, 321, 16}},
            {"lbl_Panel", {0, -20, 751, 371}},
        };
        for (const auto &place : places)
            QCOMPARE(namedChild<QWidget>(window, place.first)->geometry(), place.second);
        // Leading and trailing spaces belong to the texts and are compared as well, as in "   New"
        // and "Project Folder:  ".
        const QList<QPair<const char *, const char *>> texts = {
            {"lbl_HalvoraILO", "HALVORA ILO"}, {"lbl_version", "version: 3.1.0-rv039"},
            {"lbl_New", "   New"},             {"lbl_Open", "  Open"},
            {"lbl_ProjectName", "Project Name:"}, {"lbl_Directory", "Project Folder:  "},
            {"lbl_Hproj", ".hproj"},           {"lbl_projects", "Recent Projects"},
            {"lbl_Preparing", "Preparing for update..."},
        };
        for (const auto &text : texts)
            QCOMPARE(namedChild<QLabel>(window, text.first)->text(), QString::fromUtf8(text.second));
        QCOMPARE(namedChild<QToolButton>(window, "toolButton")->text(), QStringLiteral("..."));
        QCOMPARE(namedChild<QPushButton>(window, "btn_Create")->text(), QStringLiteral("Create"));
        QVERIFY(namedChild<QPushButton>(window, "pushButton")->text().isEmpty());
        QCOMPARE(namedChild<QPushButton>(window, "pushButton")->iconSize(), QSize(48, 48));
        QVERIFY(!namedChild<QPushButton>(window, "pushButton_2")->icon().isNull());
        QCOMPARE(namedChild<QLabel>(window, "lbl_HalvoraILO")->font().pointSize(), 18);
        QCOMPARE(namedChild<QLabel>(window, "lbl_version")->font().pointSize(), 10);
        QCOMPARE(namedChild<QProgressBar>(window, "pBar_processState")->value(), 24);
        QCOMPARE(namedChild<QLabel>(window, "lbl_Panel")->styleSheet(),
                 QStringLiteral("background-color: rgba(126, 126, 126, 126);"));
        QVERIFY(namedChild<QLabel>(window, "lblGif")->movie());
        // The window lays out its menu bar itself: at the top, across the whole width.
        QCOMPARE(namedChild<QMenuBar>(window, "menuBar")->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(namedChild<QMenuBar>(window, "menuBar")->width(), 749);
        // The menu: Settings with the two auto-start entries, the "off" pair at first, then
        // the manual update check.
        auto *settings = namedChild<QMenu>(window, "menuSettings");
        QCOMPARE(settings->title(), QStringLiteral("Settings"));
        QCOMPARE(settings->actions().size(), 4);
        QVERIFY(settings->actions().at(2)->isSeparator());
        QCOMPARE(settings->actions().at(3)->text(), QStringLiteral("Check for Updates..."));
        QCOMPARE(settings->actions().at(0)->objectName(), QStringLiteral("actionEnable_Auto_Start"));
        // The tick is part of the entry's text, not a checked state of the action, so it has to be
        // compared as text.
        QCOMPARE(settings->actions().at(1)->text(), QString::fromUtf8("✔ Disable Auto Start"));
        // Hidden at construction: the new-project panel and the update overlay.
        for (const char *name : {"lbl_ProjectName", "lbl_Directory", "lbl_Hproj", "txt_Directory",
                                 "txt_ProjectName", "toolButton", "btn_Create", "pBar_processState",
                                 "lbl_Preparing", "lbl_Panel"})
            QVERIFY2(namedChild<QWidget>(window, name)->isHidden(), name);
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // every widget here, because the window around them is not shown.
        QVERIFY(!namedChild<QWidget>(window, "scrAreaProjects")->isHidden());
        QVERIFY(QDir(documents() + QStringLiteral("/IloV2/LocalAnimIcons")).exists());

        // The row form.
        ProjetItemWindow row;
        QCOMPARE(row.objectName(), QStringLiteral("ProjetItemWindow"));
        // With 61 px of height a row leaves a gap of 1 px in the list, where the rows follow each
        // other every 62 px.
        QCOMPARE(row.size(), QSize(256, 61));
        QVERIFY(row.hprojFilePath().isEmpty());
        QCOMPARE(namedChild<QWidget>(row, "label")->geometry(), QRect(3, 3, 31, 31));
        QCOMPARE(namedChild<QWidget>(row, "lbl_ProjectName")->geometry(), QRect(40, 0, 210, 21));
        QCOMPARE(namedChild<QWidget>(row, "lbl_Date")->geometry(), QRect(165, 42, 91, 20));
        QCOMPARE(namedChild<QWidget>(row, "lbl_directory")->geometry(), QRect(40, 20, 211, 20));
        // The place in the form as designed. In the list the rows are wider and the button sits 25
        // px from the right edge instead, at x = 271 in a row of 296 px.
        QCOMPARE(namedChild<QWidget>(row, "pushButton")->geometry(), QRect(234, 3, 20, 20));
        QCOMPARE(namedChild<QPushButton>(row, "pushButton")->text(), QStringLiteral("X"));
        // The X button lies on top of the click surface, which lies on top of the labels.
        const QObjectList stack = row.form()->centralwidget->children();
        // Among sibling widgets the later child is drawn above the earlier ones and gets the mouse
        // first. With the click surface on top of the X, a click meant to delete a row would open
        // its project.
        QCOMPARE(stack.last()->objectName(), QStringLiteral("pushButton"));
        QCOMPARE(stack.at(stack.size() - 2)->objectName(), QStringLiteral("pushButton_2"));
    }

    void recentProjectsNewestFirstAndOneClickOpens()
    {
        const QString a = makeProject(m_projects, "Alpha");
        const QString b = makeProject(m_projects, "Beta");
        // The second dot matters: the row displays just "Gamma", while its file path has to keep
        // the full "Gamma.v2.hproj".
        const QString c = makeProject(m_projects, "Gamma.v2");
        // The entries are written out of order on purpose. By time they are Gone (04), Gamma.v2
        // (03), Beta (02) and Alpha (01), which neither the order in the file nor the alphabet
        // would give.
        writeRecent({entry("Alpha", m_projects, "01.02.2025 10:00"),
                     entry("Gamma.v2", m_projects, "03.02.2025 10:00"),
                     entry("Gone", m_projects, "04.02.2025 10:00"),
                     entry("Beta", m_projects, "02.02.2025 10:00")});
        ScriptedHost host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // "Gone" has no file: its row is there, marked, so it does not drop out unseen.
        QCOMPARE(rowNames(window), (QStringList{"Gone", "Gamma", "Beta", "Alpha"}));
        QVERIFY(window.rows().at(0)->isMissing());
        for (int k = 0; k < 4; ++k) {
            ProjetItemWindow *row = window.rows().at(k);
            // The list is 301 px wide and each row 5 px less, 296. Row 2 starts at 2 + 124 = 126
            // and ends at 187, 1 px before row 3 at 188.
            QCOMPARE(row->geometry(), QRect(2, 2 + 62 * k, 301 - 5, 61));
            QCOMPARE(row->form()->pushButton->pos(), QPoint(row->width() - 25, 3));
            QCOMPARE(row->form()->pushButton_2->size(), row->size());
        }
        // Four rows give 250 px: the 2 px margin at the top and 62 px for each row.
        QCOMPARE(window.form()->scrAreaProjects->widget()->height(), 62 * 4 + 2);
        // The rows lie wholly inside the list's content.
        QVERIFY(window.form()->scrAreaProjects->widgetResizable());
        QVERIFY(window.form()->scrAreaProjects->widget()->width() >= 290);
        QCOMPARE(window.rows().at(1)->hprojFilePath(), c);
        QVERIFY(!window.rows().at(1)->isMissing());
        QCOMPARE(window.rows().at(2)->form()->lbl_directory->text(), m_projects);

        // One click selects at once and opens 100 ms later behind the splash.
        ProjetItemWindow *beta = window.rows().at(2);
        QTest::mouseClick(beta->form()->pushButton_2, Qt::LeftButton);
        // Checked straight after the click, since the selection must not wait for the delayed
        // load.
        QCOMPARE(window.selectedRow(), beta);
        QVERIFY(beta->form()->centralwidget->styleSheet().contains(QStringLiteral("rgb(35, 60, 85)")));
        // The load starts from a delay after the click, so the list may still be empty here;
        // QTRY_COMPARE keeps the event loop running until the path arrives.
        QTRY_COMPARE(host.loaded, QStringList{b});
        QCOMPARE(host.mainShown, 1);
        QVERIFY(!window.isVisible());
        QVERIFY(window.isEnabled());
        // Stricter than findSplash(): a hidden splash counts too, so this waits until the splash
        // object is destroyed. The lambda is evaluated again on each try.
        QTRY_VERIFY(![] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<SplashScreen *>(w))
                    return true;
            return false;
        }());
        Q_UNUSED(a);
    }

    void failedLoadKeepsTheWelcomeWindow()
    {
        // Replaces the application's dialogs for as long as the scope lives. A real message box
        // would wait for a user and hold up the test.
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        // The cast holds because the scope above has just installed a ScriptedDialogSeam; it must
        // stay after that line, and the reference must not outlive the scope.
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        // The file has to exist, otherwise the click would lead to the "Project Not Found"
        // question and not to the host, whose failure is the point here.
        makeProject(m_projects, "Alpha");
        writeRecent({entry("Alpha", m_projects, "01.02.2025 10:00")});
        ScriptedHost host;
        host.loadResult = false;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.rows().at(0)->form()->pushButton_2, Qt::LeftButton);
        QTRY_COMPARE(host.loaded.size(), 1);
        QTRY_COMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().at(0).title, QStringLiteral("Error"));
        QCOMPARE(seam.messages().at(0).text, QStringLiteral("An error occurred while loading the project file."));
        // After the failure the user is back where they were: no main window, and a welcome window
        // that is visible and enabled, so another project can be chosen.
        QCOMPARE(host.mainShown, 0);
        QVERIFY(window.isVisible());
        QVERIFY(window.isEnabled());
    }

    // Two entries share the name "Show" and differ only in their folder, so removing by name
    // alone, or by a row number that does not match the order in the file, would take the wrong
    // one.
    void deletingARowRemovesExactlyItsProject()
    {
        const QString other = documents() + QStringLiteral("/Other");
        makeProject(m_projects, "Show");
        makeProject(other, "Show");
        makeProject(m_projects, "Alpha");
        // The newest entry has no file: its row is marked; two rows name the same project.
        writeRecent({entry("Show", m_projects, "01.02.2025 10:00"),
                     entry("Show", other, "02.02.2025 10:00"),
                     entry("Alpha", m_projects, "03.02.2025 10:00"),
                     entry("Missing", m_projects, "09.02.2025 10:00")});
        ScriptedHost host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(rowNames(window), (QStringList{"Missing", "Alpha", "Show", "Show"}));
        // By time the rows are Missing (09), Alpha (03), Show in the other folder (02) and Show in
        // m_projects (01), so index 2 is the one in the other folder. The next check makes sure of
        // it before the click.
        ProjetItemWindow *middle = window.rows().at(2);
        QCOMPARE(middle->folderPath(), other);
        QTest::mouseClick(middle->form()->pushButton, Qt::LeftButton);
        QCOMPARE(window.rows().size(), 3);
        // The last row has moved up from y = 188 to y = 126 to close the gap, and the content
        // shrinks from 250 to 188 px.
        QCOMPARE(window.rows().at(2)->geometry().topLeft(), QPoint(2, 2 + 62 * 2));
        QCOMPARE(window.form()->scrAreaProjects->widget()->height(), 62 * 3 + 2);
        QVERIFY(host.loaded.isEmpty());

        // Reads the stored file itself rather than asking the window, because a row could vanish
        // from the view and still be in the list on disk.
        QFile file(recentFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray stored = QJsonDocument::fromJson(file.readAll()).array();
        QCOMPARE(stored.size(), 3);
        QStringList left;
        // Name and folder are joined into one key, since the name alone would not tell the two
        // "Show" entries apart.
        for (const QJsonValue &value : stored)
            left << value["fileName"].toString() + "@" + value["location"].toString();
        QVERIFY(!left.contains("Show@" + other));
        QVERIFY(left.contains("Show@" + m_projects));
        QVERIFY(left.contains("Missing@" + m_projects));
        QVERIFY(left.contains("Alpha@" + m_projects));
    }

    // A project that moved or went stays in the list, marked "Not found" with its path in the
    // row's tip, also when the list is read again; opening it asks whether to remove it (No
    // keeps it), and its "X" removes it from the file.
    void missingProjectsStayListedAndMarked_data()
    {
        // The value of "how" selects the branch in the test. A value the test does not know ends
        // in its last branch, which renames the file.
        QTest::addColumn<QString>("how");
        QTest::newRow("its folder moved") << "move folder";
        QTest::newRow("its folder deleted") << "delete folder";
        QTest::newRow("its file deleted") << "delete file";
        QTest::newRow("its file renamed") << "rename file";
    }
    void missingProjectsStayListedAndMarked()
    {
        QFETCH(QString, how);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        // A folder of its own, so that moving or deleting it leaves "Home" in place. It is made
        // again for each row, because the row before may have taken it away.
        const QString folder = m_projects + QStringLiteral("/Tour");
        const QString path = makeProject(folder, "Tour");
        makeProject(m_projects, "Home");
        writeRecent({entry("Home", m_projects, "01.02.2025 10:00"),
                     entry("Tour", folder, "02.02.2025 10:00")});
        // The time in the new name keeps the target from existing already, as QDir::rename() fails
        // when it does.
        if (how == QLatin1String("move folder"))
            QVERIFY(QDir().rename(folder, m_projects + QStringLiteral("/Tour moved ") + QString::number(QDateTime::currentMSecsSinceEpoch())));
        else if (how == QLatin1String("delete folder"))
            QVERIFY(QDir(folder).removeRecursively());
        else if (how == QLatin1String("delete file"))
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile::rename(path, folder + QStringLiteral("/Tour 2.hproj")));
        // Both passes read the same recent list with a new window. The first shows that No leaves
        // the entry in the file, the second that a later window still lists and marks it, and that
        // its X then removes it.
        for (int pass = 0; pass < 2; ++pass) {
            ScriptedHost host;
            OpenWindow window(&host);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(rowNames(window), (QStringList{"Tour", "Home"}));
            ProjetItemWindow *gone = window.rows().at(0);
            QVERIFY(gone->isMissing());
            QVERIFY(!window.rows().at(1)->isMissing());
            QCOMPARE(gone->form()->lbl_Date->text(), QStringLiteral("Not found"));
            // The tip shows the path with the platform's own separators, so the expected path is
            // converted the same way.
            QVERIFY2(gone->toolTip().contains(QDir::toNativeSeparators(path)),
                     qPrintable(gone->toolTip()));
            if (pass == 0) {
                // Opening it asks; No keeps it, in the window and in the file.
                seam.messageAnswers.enqueue(ilo::DialogSeam::No);
                QTest::mouseClick(gone->form()->pushButton_2, Qt::LeftButton);
                QTRY_COMPARE(seam.messages().size(), 1);
                QCOMPARE(seam.messages().at(0).title, QStringLiteral("Project Not Found"));
                // Both the window and the file still hold the two entries. Checking the window
                // alone would miss an entry already dropped from the file.
                QCOMPARE(window.rows().size(), 2);
                QCOMPARE(RecentProjects::read(recentFile()).size(), 2);
                QVERIFY(host.loaded.isEmpty());
            } else {
                QTest::mouseClick(gone->form()->pushButton, Qt::LeftButton);
                QCOMPARE(rowNames(window), QStringList{"Home"});
                QCOMPARE(RecentProjects::read(recentFile()).size(), 1);
            }
        }
        // Only the rename row leaves this file behind. It has to go because QFile::rename() does
        // not overwrite, so the same row would fail on a folder that still has it.
        QFile::remove(folder + QStringLiteral("/Tour 2.hproj"));
    }

    // Here the file still exists when the window lists it, so the row is not marked. It goes
    // afterwards, which shows that the file is looked for again at the click and not just when the
    // list is read.
    void vanishedProjectAsksToRemoveItsRow()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        const QString path = makeProject(m_projects, "Fleeting");
        writeRecent({entry("Fleeting", m_projects, "01.02.2025 10:00")});
        ScriptedHost host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rows().size(), 1);
        QVERIFY(QFile::remove(path));
        // The answer has to be queued before the click, because the question is answered at the
        // moment it is asked.
        seam.messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(window.rows().at(0)->form()->pushButton_2, Qt::LeftButton);
        QTRY_COMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().at(0).title, QStringLiteral("Project Not Found"));
        QCOMPARE(seam.messages().at(0).defaultButton, ilo::DialogSeam::Yes);
        QTRY_VERIFY(window.rows().isEmpty());
        QVERIFY(host.loaded.isEmpty());
        QVERIFY(RecentProjects::read(recentFile()).isEmpty());
    }

    // One window is taken through the whole form, and each step builds on the fields the step
    // before left. Moving or removing a step changes what the later ones start from.
    void creatingAProject()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        ScriptedHost host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::OpenWindow *ui = window.form();
        // The new-project panel is hidden at construction; this button opens it, and the fields
        // below cannot be typed into by a user before that.
        QTest::mouseClick(ui->pushButton, Qt::LeftButton);
        QVERIFY(ui->txt_ProjectName->isVisible());

        // A bad name: the message beside the form, the typed name kept, nothing created.
        auto *formError = window.findChild<QLabel *>(QStringLiteral("lbl_FormError"));
        QVERIFY(formError);
        QVERIFY(!formError->isVisible());
        // Typed key by key, as a user would, since setText() would not send the key events.
        QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("../evil"));
        ui->txt_Directory->setText(m_projects);
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QCOMPARE(ui->txt_ProjectName->text(), QStringLiteral("../evil"));
        QVERIFY(formError->isVisible());
        QCOMPARE(formError->text(), QStringLiteral("Invalid Project Name!"));
        QVERIFY(ui->txt_ProjectName->styleSheet().contains(QStringLiteral("rgba(255, 0, 0, 150)")));
        QVERIFY(host.created.isEmpty());
        // Typing goes on from what was typed and clears the error look and message.
        QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("x"));
        QCOMPARE(ui->txt_ProjectName->text(), QStringLiteral("../evilx"));
        QCOMPARE(ui->txt_ProjectName->styleSheet(),
                 QStringLiteral("background-color: rgb(59, 76, 93); color: rgb(255, 255, 255);"));
        QVERIFY(!formError->isVisible());
        // With everything selected the next key replaces the text, which leaves a name of one
        // letter. That is refused like the name with a path in it.
        ui->txt_ProjectName->selectAll();
        QTest::keyClicks(ui->txt_ProjectName, QStringLiteral("x"));
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QCOMPARE(ui->txt_ProjectName->text(), QStringLiteral("x"));
        QCOMPARE(formError->text(), QStringLiteral("Invalid Project Name!"));

        // A short folder from the folder dialog is a real folder; a cancelled dialog changes nothing.
        seam.fileAnswers.enqueue(QStringList{QStringLiteral("/tmp")});
        QTest::mouseClick(ui->toolButton, Qt::LeftButton);
        QCOMPARE(ui->txt_Directory->text(), QStringLiteral("/tmp"));
        // The one queued answer is used up, so this second dialog comes back as cancelled and the
        // folder from the first must stay.
        QTest::mouseClick(ui->toolButton, Qt::LeftButton);
        QCOMPARE(ui->txt_Directory->text(), QStringLiteral("/tmp"));

        // A missing folder: declining its creation keeps the typed folder and says why.
        const QString nowhere = documents() + QStringLiteral("/nowhere");
        // From here on the name is valid, so the outcome depends on the folder alone.
        ui->txt_Directory->setText(nowhere);
        ui->txt_ProjectName->setText(QStringLiteral("Festival"));
        seam.messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QCOMPARE(seam.messages().last().title, QStringLiteral("Create Folder"));
        QVERIFY(seam.messages().last().text.contains(QDir::toNativeSeparators(nowhere)));
        QCOMPARE(ui->txt_Directory->text(), nowhere);
        QCOMPARE(formError->text(), QStringLiteral("Directory is not found!"));
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(host.created.isEmpty());
        // Agreeing creates it; the user then declines on the way (the host asked): the welcome
        // window stays, usable.
        const QString shows = documents() + QStringLiteral("/New Shows");
        // The folder must be absent, or the question that the queued Yes answers would not come
        // up.
        QDir(shows).removeRecursively();
        ui->txt_Directory->setText(shows);
        seam.messageAnswers.enqueue(ilo::DialogSeam::Yes);
        host.createResult = false;
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QVERIFY(!formError->isVisible());
        QVERIFY(QFileInfo(shows).isDir());
        // The project gets a folder of its own name inside the chosen one: "New Shows" and
        // "Festival" give "New Shows/Festival".
        const QString folder = QDir(shows).filePath(QStringLiteral("Festival"));
        QTRY_COMPARE(host.created.size(), 1);
        // The splash has to be gone after a declined creation too, or it would stay on top of the
        // welcome window the user returns to.
        QTRY_VERIFY(!findSplash());
        QCOMPARE(host.mainShown, 0);
        QVERIFY(window.isVisible());
        QVERIFY(window.isEnabled());
        // Then the project goes into it.
        host.createResult = true;
        // The same fields are sent again. The folder exists by now, so no further answer is
        // queued.
        QTest::mouseClick(ui->btn_Create, Qt::LeftButton);
        QTRY_COMPARE(host.created.size(), 2);
        QCOMPARE(host.created.at(1), qMakePair(QStringLiteral("Festival"), folder));
        QVERIFY(QDir(folder).exists());
        QCOMPARE(host.mainShown, 1);
        QVERIFY(!window.isVisible());
    }

    // Opened from the main window, the welcome window has a project behind it that must be closed
    // first. The host may refuse, and nothing may be loaded then.
    void projectManagerAsksToCloseTheOpenProject()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        const QString file = makeProject(m_projects, "Alpha");
        ScriptedHost host;
        host.closeResult = false;
        OpenWindow window(&host);
        window.showFromMainWindow();
        QVERIFY(window.isOpenedFromMainWindow());
        seam.fileAnswers.enqueue(QStringList{file});
        QTest::mouseClick(window.form()->pushButton_2, Qt::LeftButton);
        QCOMPARE(host.closeAsked, 1);
        QVERIFY(host.loaded.isEmpty());
        // The record is there although the host refused to close, so the file dialog comes up in
        // that case too.
        QCOMPARE(seam.records.at(0).file.caption, QStringLiteral("Open Halvora Project File"));
        QCOMPARE(seam.records.at(0).file.filter, QStringLiteral("Halvora Files (*.hproj)"));

        host.closeResult = true;
        seam.fileAnswers.enqueue(QStringList{file});
        QTest::mouseClick(window.form()->pushButton_2, Qt::LeftButton);
        QTRY_COMPARE(host.loaded, QStringList{file});
        // With the load the window loses its "opened from the main window" state, so it does not
        // carry over to the next time it is used.
        QVERIFY(!window.isOpenedFromMainWindow());
    }

    void autoStartMenu()
    {
        ScriptedHost host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!OpenWindow::isAutoStartEnabled());
        // init() removed this file before the test, so its presence shows that building the window
        // or asking for the setting has written it, with auto start off.
        QVERIFY(QFile::exists(documents() + QStringLiteral("/HalvoraDoc/ilosettings.json")));
        window.form()->actionEnable_Auto_Start->trigger();
        QVERIFY(OpenWindow::isAutoStartEnabled());
        // The tick moves between the two entries, so both texts are checked: the one that gains it
        // and the one that loses it.
        QCOMPARE(window.form()->actionEnable_Auto_Start->text(), QString::fromUtf8("✔ Enable Auto Start"));
        QCOMPARE(window.form()->actionDisable_Auto_Start->text(), QStringLiteral("Disable Auto Start"));
        window.form()->actionDisable_Auto_Start->trigger();
        QVERIFY(!OpenWindow::isAutoStartEnabled());
        QCOMPARE(window.form()->actionDisable_Auto_Start->text(), QString::fromUtf8("✔ Disable Auto Start"));
    }

    // A project named on the command line: only an existing file with the suffix "hproj" (in
    // any case) is loaded, by its absolute path, behind the splash.
    void commandLineProject_data()
    {
        // Builds the files along with the rows. Qt Test runs this once before the first row, so
        // everything below exists together when the rows are tried.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        const QString folder = m_projects + QStringLiteral("/CommandLine");
        // A directory whose name ends in ".hproj": the path exists and the suffix fits, and it
        // must still be refused because it is not a file.
        QDir().mkpath(folder + QStringLiteral("/Folder.hproj"));
        QFile text(folder + QStringLiteral("/Notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("missing") << folder + QStringLiteral("/Missing.hproj") << false;
        QTest::newRow("folder named like a project") << folder + QStringLiteral("/Folder.hproj")
                                                     << false;
        QTest::newRow("other suffix") << folder + QStringLiteral("/Notes.txt") << false;
        // On disk the file is still "Upper.hproj"; only the path in the row has capitals. The test
        // renames the file when it reaches this row.
        QTest::newRow("capital suffix") << makeProject(folder, QStringLiteral("Upper"))
                                                .replace(QStringLiteral(".hproj"),
                                                         QStringLiteral(".HPROJ"))
                                        << true;
        // The path is made relative to the current directory, and the host must still receive the
        // absolute one.
        QTest::newRow("relative path")
            << QDir::current().relativeFilePath(makeProject(folder, QStringLiteral("Relative")))
            << true;
    }

    void commandLineProject()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        // chopped(6) takes off the six characters of ".HPROJ" so that the lower-case name can be
        // put together and renamed to the path of the row.
        if (path.endsWith(QStringLiteral(".HPROJ")))
            QVERIFY(QFile::rename(path.chopped(6) + QStringLiteral(".hproj"), path));
        ScriptedHost host;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The return value only says whether the path was accepted; the load itself follows later.
        QCOMPARE(window.openProjectFromPath(path), accepted);
        if (!accepted) {
            // Waits 100 ms longer than the load delay, so that a load started by mistake would
            // have happened before the list is checked.
            QTest::qWait(OpenWindow::kLoadDelayMs + 100);
            QVERIFY(host.loaded.isEmpty());
            QVERIFY(window.isVisible());
            return;
        }
        // The window goes as soon as the path is accepted, before the host has loaded anything.
        QVERIFY(!window.isVisible());
        QTRY_COMPARE(host.loaded, QStringList{QFileInfo(path).absoluteFilePath()});
        QCOMPARE(host.mainShown, 1);
        QVERIFY(!window.isVisible());
        QTRY_VERIFY(findSplash() == nullptr);
    }

    // The window has not been shown when the load fails, as at a start from the command line. It
    // must then appear by itself, or the user would have no window at all.
    void commandLineProjectThatFailsToLoad()
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        ScriptedHost host;
        host.loadResult = false;
        OpenWindow window(&host);
        QVERIFY(window.openProjectFromPath(makeProject(m_projects, QStringLiteral("Broken"))));
        QTRY_COMPARE(seam.messages().size(), 1);
        QCOMPARE(seam.messages().at(0).title, QStringLiteral("Error"));
        QCOMPARE(host.mainShown, 0);
        QTRY_VERIFY(window.isVisible());
    }

    // Auto start at launch: the welcome window stays hidden in every case; only a loaded
    // autosave restores its state and shows the main window, only a failed load says so.
    void autoStartAtLaunch_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("autosaveExists");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("messages");
        // The autosave exists and would load, so the setting alone keeps it from starting. In the
        // next row it is the missing file, and the "loads" value plays no part there.
        QTest::newRow("off") << false << true << true << false << 0;
        QTest::newRow("on, no autosave") << true << false << true << false << 0;
        QTest::newRow("on, autosave loads") << true << true << true << true << 0;
        QTest::newRow("on, autosave unreadable") << true << true << false << false << 1;
    }

    // tryAutoStart() works without a delay, so the results are compared directly after it and not
    // waited for.
    void autoStartAtLaunch()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, autosaveExists);
        QFETCH(bool, loads);
        QFETCH(bool, started);
        QFETCH(int, messages);
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        const QString autosave = OpenWindow::autoStartProjectPath();
        QCOMPARE(autosave, documents() + QStringLiteral("/IloV2/AutoSave/autosave.hproj"));
        // Rows that make the autosave leave it behind, and init() does not remove it, so it has to
        // go here for the row without one.
        QFile::remove(autosave);
        if (autosaveExists)
            makeProject(QFileInfo(autosave).absolutePath(), QStringLiteral("autosave"));
        // Saved before the window is built and shown, so the setting is on disk from the start as
        // it would be at a real launch.
        OpenWindow::saveAutoStartSetting(enabled);
        ScriptedHost host;
        host.loadResult = loads;
        OpenWindow window(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.tryAutoStart(), started);
        QVERIFY(!window.isVisible());
        // The path is expected for the unreadable autosave too, because the host is asked and then
        // fails. The list is empty when auto start is off or there is no file.
        QCOMPARE(host.loaded, enabled && autosaveExists ? QStringList{autosave} : QStringList());
        QCOMPARE(host.autoStartApplied, started ? 1 : 0);
        QCOMPARE(host.mainShown, started ? 1 : 0);
        QCOMPARE(seam.messages().size(), messages);
        if (messages)
            QCOMPARE(seam.messages().at(0).title, QStringLiteral("Auto-Start Error"));
        QVERIFY(findSplash() == nullptr);
    }

    // Covers the bar's two modes: creeping on its own by a timer, and following the loader from
    // its first value on.
    void splashCreepsUntilTheLoaderSpeaks()
    {
        SplashScreen splash;
        QCOMPARE(splash.size(), QSize(180, 180));
        QCOMPARE(splash.windowTitle(), QStringLiteral("Loading..."));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.windowFlags() & Qt::Tool, Qt::Tool);
        QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(splash.animation());
        QVERIFY(splash.animation()->isValid());
        QCOMPARE(splash.animation()->state(), QMovie::Running);
        QVERIFY(splash.form()->lbl_Gif->minimumSize() == QSize(140, 140));
        QCOMPARE(splash.form()->progressBar->maximumHeight(), 2);
        QVERIFY(!splash.form()->progressBar->isTextVisible());
        QVERIFY(splash.isCreeping());
        auto *timer = splash.findChild<QTimer *>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 150);

        // Left alone it climbs by 1 or 2 a step and stops at 95 or 96.
        int previous = 0;
        // The steps are called directly, without an event loop, so the 150 ms timer adds none of
        // its own. With at least 1 a step, 95 is reached within 95 calls; the others show that the
        // bar then stands still.
        for (int i = 0; i < 200; ++i) {
            splash.updateProgress();
            const int step = splash.progress() - previous;
            QVERIFY(step == 0 || step == 1 || step == 2);
            previous = splash.progress();
        }
        // Both ends are possible: from 94 a step of 1 stops at 95 and a step of 2 at 96.
        QVERIFY(splash.progress() == 95 || splash.progress() == 96);
        QCOMPARE(splash.form()->progressBar->value(), splash.progress());

        // The loader's values take over, also backwards.
        splash.show();
        // A free function that is given no splash, so it has to reach the one on the screen by
        // itself.
        updateSplashProgress(40);
        // The creeping must end here, otherwise the next timer step would move the bar away from
        // the loader's value.
        QVERIFY(!splash.isCreeping());
        QCOMPARE(splash.form()->progressBar->value(), 40);
        updateSplashProgress(15);
        QCOMPARE(splash.progress(), 15);
    }

    void splashWithoutItsAnimation()
    {
        // Has to come before the splash is built, as the warning is given during construction. It
        // is also a check: Qt Test fails the test when an expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot play the animation.*nothing\\.gif")));
        SplashScreen splash(nullptr, QStringLiteral(":/icons/nothing.gif"));
        // Without an animation there is neither a movie nor a label showing one, and the bar still
        // creeps, so the user sees that something is going on.
        QVERIFY(!splash.animation());
        QVERIFY(!splash.form()->lbl_Gif->movie());
        QVERIFY(splash.isCreeping());
    }
};

// The private home comes before the QApplication so that every path asked for later lies inside
// it. Being declared first it is also destroyed last, after the application and the test object.
int main(int argc, char *argv[])
{
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestWelcome test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_welcome.moc"
