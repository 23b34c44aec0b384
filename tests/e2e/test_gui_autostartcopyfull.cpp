// The copy an automatic start opens (Documents/IloV2/AutoSave) meets a full disk at every moment
// it is due (Startup::AutoStartCopy::kMoments): when a project is opened, when auto start is
// switched on, at a tick of the periodic autosave, when the project is saved, when the desktop
// session ends and when the program ends, by every way it ends (File > Exit and the window's own
// close, nothing edited, Yes and No). Documents/IloV2 is
// a 9 MB tmpfs filled to the last byte once a good copy lies there. Every case logs the failure
// with its reason and tells the user: the status line while the show runs; when the program
// ends, one message with OK only that names the failure and says that the next automatic start
// opens the earlier copy (or that there is none, when the disk was full from the start), and the
// program ends after it. The earlier copy stays byte for byte, and No writes nothing into the
// project's folder.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"

#include "failingdisk.h"
#include "folderentries.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using Button = ilo::DialogSeam::Button;
using Moment = Startup::AutoStartCopy::Moment;
using Seam = ilo::ScriptedDialogSeam;

constexpr int kWaitMs = 20000;

QStringList &logged()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler g_previousHandler = nullptr;

void keepLogLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logged().append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

QString iloFolder()
{
    return QDir::home().filePath(QStringLiteral("Documents/IloV2"));
}

QString autoSaveFolder()
{
    return QDir(iloFolder()).filePath(QStringLiteral("AutoSave"));
}

// Every entry below folder with its bytes' digest (the filler that makes the disk full aside).
QStringList digestOf(const QString &folder)
{
    QStringList entries = testutil::entriesBelow(folder, [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("folder");
        return QString::fromLatin1(
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
    });
    entries.removeIf(
        [](const QString &entry) { return entry.startsWith(QLatin1String(".filler")); });
    return entries;
}

void chooseMenuEntry(MainWindow &window, QMenu *menu, QAction *entry)
{
    QVERIFY(menu->actions().contains(entry));
    QVERIFY(entry->isEnabled());
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, kWaitMs));
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }, kWaitMs));
}

// A change to the show: the copy would hold it, and the project counts as changed.
void changeTheShow(MainWindow &window, int n)
{
    window.core().schedulings[5].name = QStringLiteral("Late change %1").arg(n);
    QVERIFY(window.hasUnsavedChanges());
}

enum class Way { None, Exit, CloseButton };

struct Case {
    Moment moment = Moment::Tick;
    Way way = Way::None;           // how the program is ended (Closing only)
    QString answer;                // the answer to "save changes?"; empty: nothing edited
    bool earlierFailure = false;   // a tick could not write the copy before the program ends
    bool earlierCopy = true;       // a copy lies there before the disk is full
};

} // namespace

class TestAutoStartCopyFull : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(keepLogLine);
    }

    void aCopyThatCannotBeWrittenIsTold_data();
    void aCopyThatCannotBeWrittenIsTold();
};

void TestAutoStartCopyFull::aCopyThatCannotBeWrittenIsTold_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("earlierFailure");
    QTest::addColumn<bool>("earlierCopy");
    QList<Moment> covered;
    const auto add = [&covered](const char *name, const Case &row) {
        QTest::newRow(name) << int(row.moment) << int(row.way) << row.answer
                            << row.earlierFailure << row.earlierCopy;
        covered.append(row.moment);
    };
    add("project opened", {Moment::Opened, Way::None, QString(), false});
    add("auto start switched on", {Moment::TurnedOn, Way::None, QString(), false});
    add("periodic tick", {Moment::Tick, Way::None, QString(), false});
    add("File > Save", {Moment::Saved, Way::None, QString(), false});
    add("the desktop session ends", {Moment::SessionEnd, Way::None, QString(), false});
    add("File > Exit, nothing edited", {Moment::Closing, Way::Exit, QString(), false});
    add("File > Exit, Yes", {Moment::Closing, Way::Exit, QStringLiteral("Yes"), false});
    add("File > Exit, No, after a failed tick",
        {Moment::Closing, Way::Exit, QStringLiteral("No"), true});
    add("window closed, nothing edited", {Moment::Closing, Way::CloseButton, QString(), false});
    add("window closed, Yes", {Moment::Closing, Way::CloseButton, QStringLiteral("Yes"), false});
    add("window closed, No, after a failed tick",
        {Moment::Closing, Way::CloseButton, QStringLiteral("No"), true});
    // The disk was full before any copy was written: the copy at the opening failed.
    add("File > Exit, No, no copy ever written",
        {Moment::Closing, Way::Exit, QStringLiteral("No"), false, false});
    // Every moment the copy is due at has its rows.
    for (const Moment moment : Startup::AutoStartCopy::kMoments)
        QVERIFY(covered.contains(moment));
}

void TestAutoStartCopyFull::aCopyThatCannotBeWrittenIsTold()
{
    QFETCH(int, moment);
    QFETCH(int, way);
    QFETCH(QString, answer);
    QFETCH(bool, earlierFailure);
    QFETCH(bool, earlierCopy);
    const Case row{Moment(moment), Way(way), answer, earlierFailure, earlierCopy};

    QDir(iloFolder()).removeRecursively();
    failingdisk::SmallDisk disk(iloFolder(), 9 << 20);
    if (!disk.mounted())
        QSKIP("no private mounts here");
    ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
    Seam &seam = static_cast<Seam &>(ilo::dialogs());
    QTemporaryDir projects(QDir::home().filePath(QStringLiteral("projects-XXXXXX")));
    const QString folder = QDir(projects.path()).filePath(QStringLiteral("Show"));
    const QString projectFile = QDir(folder).filePath(QStringLiteral("Show.hproj"));

    OpenWindow::setAutoStart(true);
    QVERIFY(OpenWindow::saveAutoStartSetting(true));
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Startup::AutoStartCopy *copy = window->autoStartCopy();
    QVERIFY(copy);
    QSignalSpy written(copy, &Startup::AutoStartCopy::copyWritten);
    if (!row.earlierCopy)
        QVERIFY(disk.fill());
    QVERIFY(window->createNewProject(QStringLiteral("Show"), folder));
    QVERIFY(window->loadProject(projectFile));
    // The copy written once the opening settled is the earlier copy of the case.
    QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty(); }, kWaitMs));
    QCOMPARE(written.takeLast().at(0).toBool(), row.earlierCopy);
    QCOMPARE(QFile::exists(QDir(autoSaveFolder()).filePath(QStringLiteral("autosave.hproj"))),
             row.earlierCopy);
    if (row.moment == Moment::TurnedOn)
        window->form()->actionDisable_Auto_Start->trigger();
    QVERIFY(!OpenWindow::isAutoStartEnabled() == (row.moment == Moment::TurnedOn));
    const QStringList earlier = digestOf(autoSaveFolder());
    const QStringList project = digestOf(folder);

    if (row.earlierCopy)
        QVERIFY(disk.fill());
    logged().clear();
    const qsizetype messagesBefore = seam.messages().size();

    const auto tick = [&] {
        auto *period = window->findChild<QTimer *>(QStringLiteral("autoStartCopyTimer"));
        QVERIFY(period);
        const int interval = period->interval();
        period->start(0);
        QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty(); }, kWaitMs));
        period->start(interval);
        QCOMPARE(written.takeLast().at(0).toBool(), false);
    };

    switch (row.moment) {
    case Moment::Opened:
        QVERIFY(window->loadProject(projectFile));
        QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty(); }, kWaitMs));
        QCOMPARE(written.takeLast().at(0).toBool(), false);
        break;
    case Moment::TurnedOn:
        changeTheShow(*window, 1);
        chooseMenuEntry(*window, window->form()->menuArt_Net,
                        window->form()->actionEnable_Auto_Start);
        QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty(); }, kWaitMs));
        QCOMPARE(written.takeLast().at(0).toBool(), false);
        break;
    case Moment::Tick:
        changeTheShow(*window, 1);
        tick();
        break;
    case Moment::Saved:
        // The project's own folder has room: the project is saved, its copy is not.
        changeTheShow(*window, 1);
        chooseMenuEntry(*window, window->form()->menuFile, window->form()->actionSave);
        QVERIFY(!window->hasUnsavedChanges());
        QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty(); }, kWaitMs));
        QCOMPARE(written.takeLast().at(0).toBool(), false);
        break;
    case Moment::SessionEnd:
        // What the session manager's request to keep the program's data runs.
        changeTheShow(*window, 1);
        window->keepCopyForSessionEnd();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.takeLast().at(0).toBool(), false);
        QVERIFY(window->isVisible());
        break;
    case Moment::Closing:
        if (!row.answer.isEmpty())
            changeTheShow(*window, 1);
        if (row.earlierFailure) {
            tick();
            if (QTest::currentTestFailed())
                return;
            changeTheShow(*window, 2);
        }
        if (row.answer == QLatin1String("Yes"))
            seam.messageAnswers.enqueue(row.way == Way::Exit ? Button::Yes : Button::Save);
        else if (row.answer == QLatin1String("No"))
            seam.messageAnswers.enqueue(row.way == Way::Exit ? Button::No : Button::Discard);
        if (row.way == Way::Exit)
            chooseMenuEntry(*window, window->form()->menuFile, window->form()->actionExit);
        else
            window->close();
        // The program ends after its message, as it was told to.
        QVERIFY(QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs));
        break;
    }
    if (QTest::currentTestFailed())
        return;

    QList<ilo::DialogSeam::Message> told;
    const QList<ilo::DialogSeam::Message> all = seam.messages();
    for (qsizetype i = messagesBefore; i < all.size(); ++i) {
        if (all.at(i).buttons == ilo::DialogSeam::Buttons(Button::Ok))
            told.append(all.at(i));
    }
    // Told once when the program ends; while the show runs nothing waits on a question.
    QCOMPARE(told.size(), row.moment == Moment::Closing ? 1 : 0);

    // The reason of the failure is the file system's, in the log and in what the user is told.
    const QString reason = copy->failure();
    QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(reason));
    const QString logLines = logged().join(QLatin1Char('\n'));
    QVERIFY2(logLines.contains(QStringLiteral("automatic start")) && logLines.contains(reason),
             qPrintable(logLines));

    if (row.moment == Moment::Closing) {
        QVERIFY2(told.first().text.contains(reason), qPrintable(told.first().text));
        QVERIFY2(told.first().text.contains(QStringLiteral("next automatic start")),
                 qPrintable(told.first().text));
        QVERIFY2(told.first().informativeText.contains(
                     row.earlierCopy ? QStringLiteral("opens the earlier copy")
                                     : QStringLiteral("no earlier copy")),
                 qPrintable(told.first().informativeText));
    } else {
        const QString status = window->statusBar()->currentMessage();
        QVERIFY2(status.contains(reason) && status.contains(QStringLiteral("automatic start")),
                 qPrintable(status));
    }

    // The earlier copy stays as it was; No wrote nothing into the project's folder.
    QCOMPARE(digestOf(autoSaveFolder()), earlier);
    if (row.answer == QLatin1String("No") || row.moment == Moment::SessionEnd)
        QCOMPARE(digestOf(folder), project);
    window.reset();
    disk.empty();
}

int main(int argc, char *argv[])
{
    // Before any thread exists: the test's own network and mount namespaces.
    privatenetwork::enter();
    failingdisk::enterPrivateMounts();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    TestAutoStartCopyFull test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_autostartcopyfull.moc"
