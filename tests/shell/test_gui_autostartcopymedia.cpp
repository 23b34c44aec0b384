// The copy for the next automatic start (Documents/IloV2/AutoSave) follows the show at every
// moment it is due, without a question, at a cost that grows with what changed, not with what
// the project holds.
//
// - The cost: a show of 200 pictures of 10 MB (2 GB; sparse files, which the copy reads whole),
//   auto start on. Each step of a table (auto start switched on, a tick after a change, File >
//   Save, a picture added, a picture changed in place, Save As, the desktop session's end, a
//   close, a start with nothing changed) copies exactly the pictures it must: counted by the copy
//   primitive (bytes read per picture) and by the kernel (the bytes the process wrote, from
//   /proc/self/io). Meanwhile the window answers a 5 ms timer within 250 ms. The copy's pictures
//   are whole, none is the project's own file (an edit of one never reaches the other), and the
//   previous copy's links are gone once it is replaced.
// - Every moment that writes the copy (Startup::AutoStartCopy::kMoments) and every signal with
//   which the system ends the program (ilo::platform::ShutdownSignals::kSignals), raised at the
//   process: the copy holds the show as it is then; the events that are no save of the user's
//   leave the project's folder byte for byte as it was; a signal or the session's end closes
//   the program without a question.
// - A day of an installation: an automatic start, a change before every tick of the periodic
//   autosave, a save every hour (into the copy, the auto-started project): the copy's folder
//   holds one entry per file at the end, no duplicates, no staging folders, no picture copied
//   again.
// - A start from a copy older than its project (the project saved after the copy was taken)
//   says so in the status line and the log; a copy as new as its project says nothing.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include "core/core.h"
#include "platform/safewrite.h"
#include "platform/scripteddialogseam.h"
#include "platform/shutdownsignals.h"
#include "shell/oldercopynotice.h"
#include "shell/startup/autosavecontent.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"

#include "folderentries.h"
#include "largefiles.h"
#include "privatenetwork.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <utime.h>

namespace {

using Moment = Startup::AutoStartCopy::Moment;
using Seam = ilo::ScriptedDialogSeam;

constexpr int kWaitMs = 120000;
constexpr int kPictures = 200;
constexpr qint64 kPictureBytes = qint64(10) << 20;
#if defined(__SANITIZE_ADDRESS__)
// Every access costs AddressSanitizer's checks: the bound still tells a copy on the GUI thread
// (seconds) from the window's own work.
constexpr qint64 kStallBoundMs = 750;
#else
constexpr qint64 kStallBoundMs = 250;
#endif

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

QString autoSaveFolder()
{
    return QDir::home().filePath(QStringLiteral("Documents/IloV2/AutoSave"));
}

QString iloFolder()
{
    return QDir::home().filePath(QStringLiteral("Documents/IloV2"));
}

// The entries beside the copy that belong to it: the copy itself, a copy on its way, the
// previous one still aside.
QStringList copiesBeside()
{
    QStringList copies;
    for (const QString &entry :
         QDir(iloFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.startsWith(QLatin1String("AutoSave")))
            copies << entry;
    }
    return copies;
}

// The bytes each picture's copy read, as the copy primitive reports them.
class CopiedBytes
{
public:
    CopiedBytes()
    {
        ilo::setCopyPieceObserver([this](const QString &source, qint64 copied) {
            const std::lock_guard<std::mutex> guard(m_lock);
            qint64 &most = m_bySource[source];
            most = std::max(most, copied);
        });
    }
    ~CopiedBytes() { ilo::setCopyPieceObserver({}); }
    CopiedBytes(const CopiedBytes &) = delete;
    CopiedBytes &operator=(const CopiedBytes &) = delete;

    // The bytes copied since the last call, and from how many files.
    std::pair<qint64, int> take()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        qint64 total = 0;
        for (const qint64 bytes : std::as_const(m_bySource))
            total += bytes;
        const int files = int(m_bySource.size());
        m_bySource.clear();
        return {total, files};
    }

private:
    std::mutex m_lock;
    QHash<QString, qint64> m_bySource;
};

// The bytes this process has written to storage so far, as the kernel counts them.
qint64 writtenBytes()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("write_bytes:"))
            return line.mid(12).trimmed().toLongLong();
    }
    return -1;
}

// The longest time the GUI thread left a 5 ms timer waiting while it lived.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
        m_clock.start();
        m_timer.start();
    }
    // The longest wait so far, the one still going on included.
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

struct FileStat {
    quint64 inode = 0;
    quint64 links = 0;
    qint64 size = -1;
};

FileStat statOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {quint64(info.st_ino), quint64(info.st_nlink), qint64(info.st_size)};
}

// Every entry below folder with its bytes' digest (files), or "folder".
QStringList digestOf(const QString &folder)
{
    return testutil::entriesBelow(folder, [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("folder");
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(&file);
        return QString::fromLatin1(hash.result().toHex());
    });
}

QUuid addPicturePreset(Core &core, const QString &picture, const QString &name)
{
    auto preset = std::make_unique<Core::ImagePreset>();
    preset->id = QUuid::createUuid();
    preset->name = name;
    preset->params.imagePath = picture;
    const QUuid id = preset->id;
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary.emplace(id, std::move(preset));
    return id;
}

bool makePicture(const QString &path, quint64 seed)
{
    return largefiles::makeFile(path, kPictureBytes, 0, seed, largefiles::bmpHeader(1024, 1024));
}

// A change to the show that does not show: the copy would hold it, the project counts as changed.
void changeTheShow(MainWindow &window, const QString &mark)
{
    window.core().schedulings[5].name = mark;
}

// Whether the copy's project file holds the mark.
// The pictures the copy's preset files name that are missing or lie outside the copy in place
// (in a folder it was written into meanwhile, or the user's library).
QStringList picturesNamedAmiss()
{
    QStringList amiss;
    const QString copy = QFileInfo(autoSaveFolder()).canonicalFilePath();
    const QDir animations(QDir(autoSaveFolder()).filePath(QStringLiteral("Animations")));
    for (const QString &name : animations.entryList({QStringLiteral("*.hanim")}, QDir::Files)) {
        QFile file(animations.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString picture = QJsonDocument::fromJson(file.readAll())
                                    .object()
                                    .value(QStringLiteral("settings"))
                                    .toObject()
                                    .value(QStringLiteral("imgPath"))
                                    .toString();
        if (picture.isEmpty())
            continue;
        if (!QFileInfo(picture).isFile()
            || !QFileInfo(picture).canonicalFilePath().startsWith(copy + QLatin1Char('/')))
            amiss.append(name + QStringLiteral(": ") + picture);
    }
    return amiss;
}

bool copyHolds(const QString &mark)
{
    QFile file(QDir(autoSaveFolder()).filePath(QStringLiteral("autosave.hproj")));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(mark.toUtf8());
}

void chooseMenuEntry(MainWindow &window, QMenu *menu, QAction *entry)
{
    QVERIFY(menu->actions().contains(entry));
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, kWaitMs));
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }, kWaitMs));
}

// What the periodic autosave's timer does at its tick, now.
void tick(MainWindow &window)
{
    auto *period = window.findChild<QTimer *>(QStringLiteral("autoStartCopyTimer"));
    QVERIFY(period);
    const int interval = period->interval();
    QMetaObject::invokeMethod(period, "timeout", Qt::DirectConnection);
    period->start(interval);
}

// Waits until the copy due now is in place and the writer idle; false when it was not written.
bool copyDone(Startup::AutoStartCopy &copy, QSignalSpy &written)
{
    if (!QTest::qWaitFor([&] { return !written.isEmpty() && !copy.writing() && !copy.pending(); },
                         kWaitMs))
        return false;
    bool all = true;
    for (const QList<QVariant> &signal : std::as_const(written))
        all = all && signal.at(0).toBool();
    written.clear();
    return all;
}

} // namespace

class TestAutoStartCopyMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(keepLogLine);
        QVERIFY(m_projects.isValid());
    }
    void init()
    {
        QDir(iloFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(iloFolder()));
        logged().clear();
    }

    void theCopyCostsWhatChanged();
    void everyMomentWritesTheCopyAndNoneButASaveTheProject_data();
    void everyMomentWritesTheCopyAndNoneButASaveTheProject();
    void aDayOfAnInstallationKeepsOneCopy();
    void aCopyOlderThanItsProjectIsTold_data();
    void aCopyOlderThanItsProjectIsTold();

private:
    // A project "name" under the test's projects folder, made through the main window, with
    // `pictures` pictures of its own in "Animations", saved. Returns its project file.
    QString makeProject(const QString &base, int pictures)
    {
        // Each test's project a folder of its own.
        const QString name = base + QString::number(++m_made);
        const QString folder = QDir(m_projects.path()).filePath(name);
        ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
        MainWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !window.createNewProject(name, folder))
            return QString();
        for (int i = 0; i < pictures; ++i) {
            const QString picture =
                QDir(folder).filePath(QStringLiteral("Animations/picture%1.bmp").arg(i));
            if (!makePicture(picture, quint64(i + 1)))
                return QString();
            addPicturePreset(window.core(), picture, QStringLiteral("Picture %1").arg(i));
        }
        window.form()->actionSave->trigger();
        if (window.hasUnsavedChanges() || !window.close())
            return QString();
        return QDir(folder).filePath(name + QStringLiteral(".hproj"));
    }

    QTemporaryDir m_projects{QDir::home().filePath(QStringLiteral("projects-XXXXXX"))};
    int m_made = 0;
};

void TestAutoStartCopyMedia::theCopyCostsWhatChanged()
{
    const QString project = makeProject(QStringLiteral("Gallery"), kPictures);
    QVERIFY(!project.isEmpty());
    QVERIFY(QDir(autoSaveFolder()).removeRecursively());
    OpenWindow::setAutoStart(false);
    QVERIFY(OpenWindow::saveAutoStartSetting(false));

    auto scope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<Seam>());
    Seam *seam = &static_cast<Seam &>(ilo::dialogs());
    auto program = std::make_unique<ProgramWindows>(QStringList{QStringLiteral("halvora-ilo"), project});
    MainWindow *window = &program->mainWindow();
    QVERIFY(QTest::qWaitFor([&] { return window->isVisible(); }, kWaitMs));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Startup::AutoStartCopy *copy = window->autoStartCopy();
    QVERIFY(copy);
    QVERIFY(QTest::qWaitFor([&] { return !copy->pending(); }, kWaitMs));
    auto written = std::make_unique<QSignalSpy>(copy, &Startup::AutoStartCopy::copyWritten);
    CopiedBytes copied;
    const QString projectFolder = QFileInfo(project).absolutePath();
    QString added;
    const qint64 everything = kPictures * kPictureBytes;

    struct Step {
        const char *name;
        std::function<void()> run;
        qint64 copiedBytes; // by the copy primitive, every copy of the step together
        bool writesACopy = true;
        // The window's answer is bounded where the copy is all the step's work; a save's and a
        // close's own writing is theirs.
        bool copyOnly = true;
    };
    std::unique_ptr<StallMeter> stalls;
    int marks = 0;
    const auto change = [&] { changeTheShow(*window, QStringLiteral("Change %1").arg(++marks)); };
    const QList<Step> steps = {
        {"auto start switched on",
         [&] {
             // What the menu's switch does, the copy it owes measured alone: writing the setting
             // and the desktop's entry is the switch's own work (the table of every moment
             // below switches it from the menu).
             OpenWindow::setAutoStart(true);
             QVERIFY(OpenWindow::saveAutoStartSetting(true));
             stalls = std::make_unique<StallMeter>();
             window->autoStartSwitchedOn();
         },
         everything},
        {"a tick after a change", [&] { change(); tick(*window); }, 0},
        {"a tick with nothing changed", [&] { tick(*window); }, 0, false},
        {"File > Save after a change",
         [&] {
             change();
             chooseMenuEntry(*window, window->form()->menuFile, window->form()->actionSave);
         },
         0, true, false},
        {"a picture added, then a tick",
         [&] {
             added = QDir(projectFolder).filePath(QStringLiteral("Animations/added.bmp"));
             QVERIFY(makePicture(added, 999));
             addPicturePreset(window->core(), added, QStringLiteral("Added"));
             tick(*window);
         },
         kPictureBytes},
        {"a picture changed in place, then a tick",
         [&] {
             // Same size, new bytes, a later time: an editor saving over it.
             const QString picture =
                 QDir(projectFolder).filePath(QStringLiteral("Animations/picture7.bmp"));
             QVERIFY(makePicture(picture, 7007));
             change();
             tick(*window);
         },
         kPictureBytes},
        {"the desktop session ends, nothing changed", [&] { window->keepCopyForSessionEnd(); }, 0,
         false},
        {"the desktop session ends after a change",
         [&] {
             change();
             window->keepCopyForSessionEnd();
         },
         0, true, false},
        {"Save As into a new folder (the project's pictures are new files)",
         [&] {
             seam->fileAnswers.enqueue({m_projects.path()});
             seam->textAnswers.enqueue(QStringLiteral("Gallery Moved"));
             chooseMenuEntry(*window, window->form()->menuFile, window->form()->actionSave_As);
         },
         // The save copies the 201 pictures into the new project; the copy, whose sources are
         // now those new files, copies them once more.
         2 * (everything + kPictureBytes), true, false},
        {"a tick after a change in the moved project", [&] { change(); tick(*window); }, 0},
        {"File > Exit, Yes to the question",
         [&] {
             QVERIFY(window->hasUnsavedChanges());
             seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
             chooseMenuEntry(*window, window->form()->menuFile, window->form()->actionExit);
             QVERIFY(QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs));
         },
         0, true, false},
        {"a start with nothing changed",
         [&] {
             written.reset();
             program.reset();
             scope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<Seam>());
             seam = &static_cast<Seam &>(ilo::dialogs());
             const FileStat before = statOf(autoSaveFolder());
             program = std::make_unique<ProgramWindows>(QStringList{QStringLiteral("halvora-ilo")});
             window = &program->mainWindow();
             QVERIFY(QTest::qWaitFor([&] { return window->isVisible(); }, kWaitMs));
             QCOMPARE(window->projectName(), QStringLiteral("autosave"));
             copy = window->autoStartCopy();
             written = std::make_unique<QSignalSpy>(copy, &Startup::AutoStartCopy::copyWritten);
             QVERIFY(QTest::qWaitFor([&] { return !copy->pending(); }, kWaitMs));
             // Ticks come and go with nothing changed: the copy in place stays the one opened.
             tick(*window);
             QTest::qWait(500);
             // No copy on its way either (one written by the opening may still be under way).
             QVERIFY2(!copy->writing(), "a copy is being written at a start with nothing changed");
             QCOMPARE(written->size(), 0);
             QCOMPARE(statOf(autoSaveFolder()).inode, before.inode);
         },
         0, false, false},
        {"a tick after a change in the auto-started show", [&] { change(); tick(*window); }, 0},
        {"File > Save of the auto-started show",
         [&] {
             change();
             chooseMenuEntry(*window, window->form()->menuFile, window->form()->actionSave);
         },
         0, true, false},
        {"a tick after a change after that save", [&] { change(); tick(*window); }, 0},
    };

    for (const Step &step : steps) {
        copied.take();
        const qint64 writtenBefore = writtenBytes();
        written->clear();
        stalls = std::make_unique<StallMeter>();
        step.run();
        if (QTest::currentTestFailed())
            return;
        if (step.writesACopy)
            QVERIFY2(copyDone(*copy, *written), step.name);
        const qint64 stall = stalls->longestMs();
        stalls.reset();
        const auto [bytes, files] = copied.take();
        const qint64 wrote = writtenBytes() - writtenBefore;
        qInfo("%s: copied %lld MB of %d files, wrote %lld MB, longest GUI stall %lld ms", step.name,
              bytes >> 20, files, wrote >> 20, stall);
        // Save As copies the pictures into the new project itself: only the copy's part of it is
        // the copy's own (counted from the sources in the moved project).
        QVERIFY2(bytes == step.copiedBytes,
                 qPrintable(QStringLiteral("%1: %2 bytes copied, %3 expected")
                                .arg(step.name)
                                .arg(bytes)
                                .arg(step.copiedBytes)));
        if (step.copyOnly)
            QVERIFY2(stall < kStallBoundMs, qPrintable(QStringLiteral("%1: the window waited %2 ms")
                                                           .arg(step.name)
                                                           .arg(stall)));
        // What the kernel saw written: nothing near a picture's size when nothing was copied.
        if (step.copiedBytes == 0 && wrote >= 0)
            QVERIFY2(wrote < 8 * (qint64(1) << 20),
                     qPrintable(QStringLiteral("%1: %2 bytes written").arg(step.name).arg(wrote)));
        if (step.writesACopy && marks > 0)
            QVERIFY2(copyHolds(QStringLiteral("Change %1").arg(marks)), step.name);

        // Every picture of the copy is whole, has a file of its own (not the project's, not the
        // previous copy's once that is gone) and is the copy's only name.
        const QString copies = QDir(autoSaveFolder()).filePath(QStringLiteral("Animations"));
        const QString sources = window->isVisible() && window->projectName() != QLatin1String("autosave")
                                    ? QDir(window->projectFolder()).filePath(QStringLiteral("Animations"))
                                    : QString();
        for (int i = 0; i < kPictures; ++i) {
            const QString name = QStringLiteral("picture%1.bmp").arg(i);
            const FileStat mine = statOf(QDir(copies).filePath(name));
            QCOMPARE(mine.size, kPictureBytes);
            QVERIFY2(mine.links == 1, qPrintable(QStringLiteral("%1: %2 has %3 names")
                                                     .arg(step.name, name)
                                                     .arg(mine.links)));
            if (!sources.isEmpty())
                QVERIFY(statOf(QDir(sources).filePath(name)).inode != mine.inode);
        }
    }
    // The picture changed in place is in the copy as it is now (the outside tool's word).
    QVERIFY(largefiles::sameBytesByCmp(
        QDir(autoSaveFolder()).filePath(QStringLiteral("Animations/picture7.bmp")),
        QDir(m_projects.path()).filePath(QStringLiteral("Gallery Moved/Animations/picture7.bmp"))));
    // Nothing of a copy was left beside it (its folders on their way, the previous one).
    QCOMPARE(copiesBeside(), QStringList{QStringLiteral("AutoSave")});
    written.reset();
    program.reset();
    QVERIFY(OpenWindow::saveAutoStartSetting(false));
}

// ---------------------------------------------------------------- every moment

namespace {

// One way the copy comes to be written.
enum class Event {
    Moment,    // a moment of Startup::AutoStartCopy::kMoments, as the program reaches it
    Signal,    // a signal of ShutdownSignals::kSignals raised at the process
    SessionEnd // the session manager's request to keep the data, then its Quit
};

} // namespace

void TestAutoStartCopyMedia::everyMomentWritesTheCopyAndNoneButASaveTheProject_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("savesTheProject");
    QTest::addColumn<bool>("endsTheProgram");
    QList<Moment> covered;
    for (const Moment moment : Startup::AutoStartCopy::kMoments) {
        const auto add = [&](const char *name, bool saves, bool ends) {
            QTest::newRow(name) << int(Event::Moment) << int(moment) << saves << ends;
            covered.append(moment);
        };
        switch (moment) {
        case Moment::Opened:
            add("a project opened", false, false);
            break;
        case Moment::TurnedOn:
            add("auto start switched on", false, false);
            break;
        case Moment::Tick:
            add("a tick of the periodic autosave", false, false);
            break;
        case Moment::Saved:
            add("File > Save", true, false);
            break;
        case Moment::SessionEnd:
            add("the session manager asks to keep the data", false, false);
            break;
        case Moment::Closing:
            add("File > Exit, Yes", true, true);
            break;
        }
    }
    QCOMPARE(covered.size(), int(std::size(Startup::AutoStartCopy::kMoments)));
    for (const int signal : ilo::platform::ShutdownSignals::kSignals)
        QTest::newRow(qPrintable(ilo::platform::ShutdownSignals::name(signal)))
            << int(Event::Signal) << signal << false << true;
    QTest::newRow("the desktop session ends (keep the data, then quit)")
        << int(Event::SessionEnd) << 0 << false << true;
}

void TestAutoStartCopyMedia::everyMomentWritesTheCopyAndNoneButASaveTheProject()
{
    QFETCH(int, event);
    QFETCH(int, which);
    QFETCH(bool, savesTheProject);
    QFETCH(bool, endsTheProgram);
    const QString project = makeProject(QStringLiteral("Moments"), 2);
    QVERIFY(!project.isEmpty());
    const QString folder = QFileInfo(project).absolutePath();
    const bool turnsItOn = event == int(Event::Moment) && which == int(Moment::TurnedOn);
    OpenWindow::setAutoStart(!turnsItOn);
    QVERIFY(OpenWindow::saveAutoStartSetting(!turnsItOn));

    ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
    Seam &seam = static_cast<Seam &>(ilo::dialogs());
    ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project});
    MainWindow &window = program.mainWindow();
    QVERIFY(QTest::qWaitFor([&] { return window.isVisible(); }, kWaitMs));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Startup::AutoStartCopy *copy = window.autoStartCopy();
    QSignalSpy written(copy, &Startup::AutoStartCopy::copyWritten);
    QVERIFY(QTest::qWaitFor([&] { return !copy->pending() && !copy->writing(); }, kWaitMs));
    written.clear();

    const QString mark = QStringLiteral("Mark %1 %2").arg(event).arg(which);
    const bool opening = event == int(Event::Moment) && which == int(Moment::Opened);
    if (!opening) {
        changeTheShow(window, mark);
        QVERIFY(window.hasUnsavedChanges());
    }
    const QStringList before = digestOf(folder);
    const qsizetype messagesBefore = seam.messages().size();

    switch (Event(event)) {
    case Event::Moment:
        switch (Moment(which)) {
        case Moment::Opened:
            // Opened again, and changed before the opening has settled: the copy is taken of
            // the show as it then is.
            QVERIFY(window.loadProject(project));
            changeTheShow(window, mark);
            break;
        case Moment::TurnedOn:
            chooseMenuEntry(window, window.form()->menuArt_Net, window.form()->actionEnable_Auto_Start);
            break;
        case Moment::Tick:
            tick(window);
            break;
        case Moment::Saved:
            chooseMenuEntry(window, window.form()->menuFile, window.form()->actionSave);
            break;
        case Moment::SessionEnd:
            window.keepCopyForSessionEnd();
            break;
        case Moment::Closing:
            seam.messageAnswers.enqueue(ilo::DialogSeam::Yes);
            chooseMenuEntry(window, window.form()->menuFile, window.form()->actionExit);
            break;
        }
        break;
    case Event::Signal:
        QVERIFY(::raise(which) == 0);
        break;
    case Event::SessionEnd: {
        window.keepCopyForSessionEnd();
        // What the session manager's "die" makes Qt send the application.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;
    if (endsTheProgram)
        QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }, kWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty() && !copy->writing(); }, kWaitMs));
    for (const QList<QVariant> &signal : std::as_const(written))
        QVERIFY(signal.at(0).toBool());

    // The copy holds the show as it is.
    QVERIFY2(copyHolds(mark), qPrintable(QDir(autoSaveFolder()).entryList().join(' ')));
    // Its presets name their pictures where the copy is, the first copy too.
    QCOMPARE(picturesNamedAmiss(), QStringList());
    // Nothing is asked but the question File > Exit asks.
    const QList<ilo::DialogSeam::Message> asked = seam.messages().mid(messagesBefore);
    QCOMPARE(asked.size(), event == int(Event::Moment) && which == int(Moment::Closing) ? 1 : 0);
    // Only a save of the user's writes the project.
    if (savesTheProject)
        QVERIFY(digestOf(folder) != before);
    else
        QCOMPARE(digestOf(folder), before);
    QVERIFY(OpenWindow::saveAutoStartSetting(false));
}

// ---------------------------------------------------------------- a day

void TestAutoStartCopyMedia::aDayOfAnInstallationKeepsOneCopy()
{
    const QString project = makeProject(QStringLiteral("Installation"), 5);
    QVERIFY(!project.isEmpty());
    OpenWindow::setAutoStart(true);
    QVERIFY(OpenWindow::saveAutoStartSetting(true));
    {
        // The installation is set up: its project opened once, so that the copy holds it.
        ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project});
        MainWindow &window = program.mainWindow();
        QVERIFY(QTest::qWaitFor([&] { return window.isVisible(); }, kWaitMs));
        QVERIFY(window.close());
    }
    const QStringList firstCopy =
        QDir(QDir(autoSaveFolder()).filePath(QStringLiteral("Animations"))).entryList(QDir::Files);

    ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
    ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
    MainWindow &window = program.mainWindow();
    QVERIFY(QTest::qWaitFor([&] { return window.isVisible(); }, kWaitMs));
    QCOMPARE(window.projectName(), QStringLiteral("autosave"));
    Startup::AutoStartCopy *copy = window.autoStartCopy();
    QSignalSpy written(copy, &Startup::AutoStartCopy::copyWritten);
    QVERIFY(QTest::qWaitFor([&] { return !copy->pending(); }, kWaitMs));
    CopiedBytes copied;
    // A day of the default interval (5 minutes): 288 ticks, a change before each, a save at
    // every hour.
    constexpr int kTicks = 24 * 12;
    for (int n = 1; n <= kTicks; ++n) {
        changeTheShow(window, QStringLiteral("Tick %1").arg(n));
        if (n % 12 == 0)
            window.form()->actionSave->trigger();
        else
            tick(window);
        QVERIFY2(copyDone(*copy, written), qPrintable(QStringLiteral("tick %1").arg(n)));
    }
    QVERIFY(copyHolds(QStringLiteral("Tick %1").arg(kTicks)));
    QCOMPARE(copied.take().first, qint64(0));
    // One copy: the same files as the first, each once, nothing beside it.
    QCOMPARE(QDir(QDir(autoSaveFolder()).filePath(QStringLiteral("Animations")))
                 .entryList(QDir::Files),
             firstCopy);
    const QStringList top = QDir(autoSaveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : top)
        QVERIFY2(!entry.contains(QStringLiteral(" (")), qPrintable(top.join(' ')));
    QCOMPARE(copiesBeside(), QStringList{QStringLiteral("AutoSave")});
    for (int i = 0; i < 5; ++i)
        QCOMPARE(statOf(QDir(autoSaveFolder()).filePath(QStringLiteral("Animations/picture%1.bmp").arg(i))).links,
                 quint64(1));
    QVERIFY(window.close());
    QVERIFY(OpenWindow::saveAutoStartSetting(false));
}

// ---------------------------------------------------------------- an older copy

void TestAutoStartCopyMedia::aCopyOlderThanItsProjectIsTold_data()
{
    QTest::addColumn<bool>("savedLater");
    QTest::newRow("the project saved after the copy was taken") << true;
    QTest::newRow("the copy as new as its project") << false;
}

void TestAutoStartCopyMedia::aCopyOlderThanItsProjectIsTold()
{
    QFETCH(bool, savedLater);
    const QString project = makeProject(QStringLiteral("Older"), 0);
    QVERIFY(!project.isEmpty());
    OpenWindow::setAutoStart(true);
    QVERIFY(OpenWindow::saveAutoStartSetting(true));
    {
        ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo"), project});
        MainWindow &window = program.mainWindow();
        QVERIFY(QTest::qWaitFor([&] { return window.isVisible(); }, kWaitMs));
        Startup::AutoStartCopy *copy = window.autoStartCopy();
        QVERIFY(QTest::qWaitFor([&] { return !copy->pending() && !copy->writing(); }, kWaitMs));
        QVERIFY(window.close());
    }
    const std::optional<Startup::CopyOrigin> origin = Startup::copyOrigin(autoSaveFolder());
    QVERIFY(origin);
    QCOMPARE(QFileInfo(origin->project).canonicalFilePath(), QFileInfo(project).canonicalFilePath());
    QVERIFY(!origin->savedSince());
    if (savedLater) {
        // Saved elsewhere (another copy of the program, without auto start) a minute later.
        const qint64 later = QFileInfo(project).lastModified().toSecsSinceEpoch() + 60;
        const utimbuf times{time_t(later), time_t(later)};
        QVERIFY(::utime(QFile::encodeName(project).constData(), &times) == 0);
    }
    logged().clear();
    ilo::ScopedDialogSeam scope(std::make_unique<Seam>());
    Seam &seam = static_cast<Seam &>(ilo::dialogs());
    ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
    MainWindow &window = program.mainWindow();
    QVERIFY(QTest::qWaitFor([&] { return window.isVisible(); }, kWaitMs));
    QCOMPARE(window.projectName(), QStringLiteral("autosave"));
    OlderCopyNotice *notice = window.olderCopyNotice();
    QVERIFY(notice);
    // Told where an unattended start's operator looks, without a question.
    QCOMPARE(notice->isVisible(), savedLater);
    QVERIFY(seam.messages().isEmpty());
    const QString log = logged().join(QLatin1Char('\n'));
    QCOMPARE(log.contains(QStringLiteral("older copy")), savedLater);
    if (savedLater) {
        QVERIFY2(notice->text().contains(QStringLiteral("older copy"))
                     && notice->text().contains(QStringLiteral("Older")),
                 qPrintable(notice->text()));
        QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(QFileInfo(project).absoluteFilePath()))
                || notice->toolTip().contains(QDir::toNativeSeparators(origin->project)));
        QVERIFY(log.contains(origin->project));
        // Opening the project ends it, once its copy is written.
        QVERIFY(window.loadProject(project));
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), kWaitMs);
    }
    QVERIFY(window.close());
    QVERIFY(OpenWindow::saveAutoStartSetting(false));
}

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestAutoStartCopyMedia test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_autostartcopymedia.moc"
