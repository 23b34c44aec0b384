// Every way the program copies a file it did not make goes through the one copy made in pieces.
// The table lists those ways (each with the source file that calls the copy; the scan below
// checks that no caller of the copy is missing from it): a file of 256 MiB through each grows the
// process's peak memory (VmHWM after a reset) by less than 32 MiB and arrives byte for byte, as
// cmp says. The copy kept after a failed Save As writes no copy of the project's video and names
// it where it is.
//
// File > Save As of a project with a video, driven through the menu, at its edges: cancelled
// from the progress window while the copy is held (the window answers meanwhile), onto a full
// disk, onto a read-only disk, and from a video cut short or removed while it is copied. A save
// that cannot finish leaves no project folder behind and keeps the edit in the open project.

#include "core/core.h"
#include "core/params/presets_media.h"
#include "patch/legacymigrationreport.h"
#include "patch/overlayadoption.h"
#include "platform/dialogseam.h"
#include "platform/safewrite.h"
#include "shell/mainwindow.h"
#include "shell/startup/autostartcopy.h"
#include "shell/update/updaterinstaller.h"
#include "shell/welcome/openwindow.h"
#include "shell/windows/copyprogress.h"
#include "simulation/export/simexportfiles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <mutex>

#include <unistd.h>

#include "../common/failingdisk.h"
#include "../common/filebytes.h"
#include "../common/largefiles.h"

namespace {

using largefiles::kMiB;

constexpr qint64 kLarge = 256 * kMiB;
constexpr qint64 kDense = 48 * kMiB; // a copy holding the file's data whole would show
// Kept below kDense on purpose: a way that held even the 48 MiB of data at once would grow past 32
// MiB and fail.
constexpr qint64 kBound = 32 * kMiB;
// The video of the edge cases: long enough for the progress window.
constexpr qint64 kEdgeVideo = 40 * kMiB;

// Answers the program's dialogs from queues filled by the tests and records the messages shown. An
// empty queue answers like a user who cancels, so a prompt no test prepared for does not block the
// run.
class ScriptedSeam : public ilo::DialogSeam
{
public:
    // Picks the answer that lets the program go on: Discard where it is offered, then Yes, then
    // Ok. A question with Save, Discard and Cancel thus gets Discard, which lets a window with
    // unsaved changes go.
    Button message(const Message &request) override
    {
        messages.append(request.text);
        details.append(request.informativeText);
        if (request.buttons & Discard)
            return Discard;
        return request.buttons & Yes ? Yes : Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override
    {
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    // The file pickers answer as cancelled; the flows tested here choose folders and type names.
    QString openFileName(const FileRequest &) override { return {}; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override
    {
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

    QStringList messages;
    QStringList details;
    QStringList names;
    QStringList folders;
};

// Chooses an entry as the keyboard does. exec() runs an event loop of its own and blocks, so the
// key press is queued first with a zero timer that fires inside that loop. The entry's handler
// runs from that key press, which is why callers can check its result right after this returns.
void chooseFileMenuEntry(MainWindow &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menuFile"));
    // A disabled entry would not react to Return, and exec() could then wait for ever. A failed
    // check here leaves this helper alone; the calling test goes on until it looks at the result
    // itself.
    QVERIFY(action && menu && action->isEnabled());
    QTimer::singleShot(0, menu, [menu, action] {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu->exec(window.mapToGlobal(QPoint(0, 0)));
}

QUuid addVideoPreset(Core &core, const QString &video)
{
    auto preset = std::make_unique<Core::VideoPreset>();
    preset->id = QUuid::createUuid();
    preset->name = QStringLiteral("Clip");
    preset->params.videoPath = video;
    // The id is copied out first, because the move into the library leaves preset null.
    const QUuid id = preset->id;
    // The library is shared state guarded by parameterMutex, so it is locked for the insertion and
    // freed on return.
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary.emplace(id, std::move(preset));
    return id;
}

void addImagePreset(Core &core, const QString &picture)
{
    auto preset = std::make_unique<Core::ImagePreset>();
    preset->id = QUuid::createUuid();
    preset->name = QStringLiteral("Plan");
    preset->params.imagePath = picture;
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary.emplace(preset->id, std::move(preset));
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString failedSaveCopies()
{
    return documents() + QStringLiteral("/IloV2/FailedSaveCopy");
}

// The folder a failure message names as holding the copy of the project; empty when none.
QString copyFolderTold(const QString &told)
{
    // Tied to the English wording of the message. The path is what follows the lead on the same
    // line, so "A copy of it was saved in /x/y" gives "/x/y".
    const QString lead = QStringLiteral("A copy of it was saved in ");
    for (const QString &line : told.split(QLatin1Char('\n'))) {
        if (line.startsWith(lead))
            return QDir::fromNativeSeparators(line.mid(lead.size()));
    }
    return QString();
}

// The project file of a copy (named as the project was being saved).
QJsonObject projectFileIn(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.hproj")}, QDir::Files);
    // With no project file or more than one the result is an empty object. Its values then read as
    // 0 or as an empty array, so the callers' comparisons fail instead of a wrong file being
    // picked.
    return files.size() == 1
               ? QJsonDocument::fromJson(testutil::readAll(QDir(folder).filePath(files.first())))
                     .object()
               : QJsonObject();
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries count too, so a temporary file left behind by a save shows up. A
    // folder that does not exist gives an empty list, which lets a before and after comparison
    // work even where the folder was never made.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// Every file below folder bigger than a megabyte.
QStringList largeFilesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // One megabyte separates the project's own small documents from the media of these tests,
        // the smallest of which is 40 MiB.
        if (QFileInfo(path).size() > kMiB)
            found << path;
    }
    return found;
}

// Holds every copy at its first piece until released (or until a while has passed, so that a
// copy made on the GUI thread, which nothing can release, ends the test instead of hanging it).
class CopyHold
{
public:
    CopyHold()
    {
        // Called by the thread that copies, after which the test's thread sees m_held. Once
        // m_released is set it stays set, so later pieces pass without waiting; until then each
        // piece waits at most 6 seconds. The predicate keeps a spurious wake-up from counting as a
        // release.
        ilo::setCopyPieceObserver([this](const QString &, qint64) {
            std::unique_lock<std::mutex> lock(m_lock);
            m_held = true;
            m_changed.wait_for(lock, std::chrono::seconds(6), [this] { return m_released; });
        });
    }
    // A copying thread may still be waiting on the members, so it is let go before they are
    // destroyed, and the observer that captured this object is taken off.
    ~CopyHold()
    {
        release();
        ilo::setCopyPieceObserver({});
    }
    void release()
    {
        {
            // The inner block ends the lock before notify_all(), so the woken thread does not run
            // straight into a mutex that is still held.
            const std::lock_guard<std::mutex> guard(m_lock);
            m_released = true;
        }
        m_changed.notify_all();
    }
    // Polled from the GUI thread while another thread sets the flag, hence the lock.
    bool held()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_held;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
};

// The longest time the GUI thread left a 10 ms timer waiting while it lived.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(10);
        // restart() gives the time since the previous tick. An idle event loop keeps it near 10
        // ms; a GUI thread blocked for 3 seconds gives about 3000 at the next tick. The timer is a
        // member, so the connection that captures this object ends with it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
        m_clock.start();
        m_timer.start();
    }
    // A stall still under way is not counted, as it is measured by the tick that ends it.
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// What one way of copying did.
struct CopyRun {
    QString source;        // the file copied
    QStringList copies;    // where it should now be, byte for byte
    // Stays negative where no figure was obtained, which makes the test skip rather than pass.
    qint64 growth = -1;    // the peak memory's growth while it copied
    bool skipped = false;  // this machine cannot make what the way needs
};

} // namespace

// Two kinds of test share this class. The ways of copying are member functions reached through the
// table of copyPaths(), each filling a CopyRun that one test judges by the same two rules. The
// edges of Save As are played through on one prepared project, with the copy held or its source
// changed from the copy's piece observer.
class TestFileCopies : public QObject
{
    Q_OBJECT

public:
    // The ways the program copies a file it did not make, each with the source file that
    // calls the one copy for it (empty: none, it writes no copy).
    struct CopyPath {
        const char *name;
        const char *caller;
        void (TestFileCopies::*run)(const QString &base, CopyRun &run);
    };
    static const std::vector<CopyPath> &copyPaths()
    {
        // Built once, on the first call. The data rows carry an index into this list, so the order
        // must stay the same during a run, which const ensures.
        static const std::vector<CopyPath> paths{
            {"Save As: a video in the project's folder", "src/shell/project/projectreferences.cpp",
             &TestFileCopies::saveAsWithAVideo},
            {"Save: a picture from outside the project", "src/shell/mainwindow_project.cpp",
             &TestFileCopies::saveWithAPictureFromOutside},
            {"the copy kept after a failed Save As", "", &TestFileCopies::failedSaveAsWithAVideo},
            {"a patch picture's original kept in the patch folder", "src/patch/overlayadoption.cpp",
             &TestFileCopies::keepPatchPictureOriginal},
            {"the backup of a patch in the older layout", "src/patch/legacymigrationreport.cpp",
             &TestFileCopies::backUpOlderPatch},
            {"a simulation video saved to its place", "src/simulation/export/simexportfiles.cpp",
             &TestFileCopies::saveSimulationVideo},
            {"an update's files copied into their folder", "src/shell/update/updaterinstaller.cpp",
             &TestFileCopies::copyUpdateFiles},
            {"the copy for the next automatic start: a picture of the project",
             "src/shell/startup/autosavecontent.cpp", &TestFileCopies::autoStartCopyOfAPicture},
        };
        return paths;
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    // Borrowed from m_seamScope, which owns it; cleanup() sets it to null once the scope is gone.
    ScriptedSeam *m_seam = nullptr;

    void newProject(MainWindow &window, const QString &parent, const QString &name)
    {
        // Assigned rather than appended, so an answer left over from an earlier step cannot be
        // taken for this one.
        m_seam->folders = {parent};
        m_seam->names = {name};
        chooseFileMenuEntry(window, "actionNew");
        QVERIFY2(window.projectName() == name, qPrintable(m_seam->messages.join(" | ")));
        // Cleared after the project is made, so that later checks for an empty message list speak
        // of the save alone.
        m_seam->messages.clear();
        m_seam->details.clear();
    }
    // Checks nothing itself, because the callers expect different ends: saved, failed or
    // cancelled.
    void saveAs(MainWindow &window, const QString &parent, const QString &name)
    {
        m_seam->folders = {parent};
        m_seam->names = {name};
        chooseFileMenuEntry(window, "actionSave_As");
    }

    // ---------------------------------------------------------------- the ways, one by one

    void saveAsWithAVideo(const QString &base, CopyRun &run)
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, base, QStringLiteral("Show"));
        // The video lies inside the project's folder, so the new project needs a copy of its own
        // under the same relative path.
        run.source = QDir(window.projectFolder()).filePath(QStringLiteral("Animations/clip.mp4"));
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 11));
        addVideoPreset(window.core(), run.source);
        // The project is saved with its video first, outside the measurement, so that the growth
        // is that of Save As alone.
        chooseFileMenuEntry(window, "actionSave");
        const QString parent = QDir(base).filePath(QStringLiteral("tour"));
        QVERIFY(QDir().mkpath(parent));
        run.growth =
            largefiles::peakGrowth([&] { saveAs(window, parent, QStringLiteral("Tour")); });
        // With an informative text in the failure output, the reason for a failed save can be read
        // from the log.
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->details.join('\n')));
        run.copies << QDir(parent).filePath(QStringLiteral("Tour/Animations/clip.mp4"));
    }

    void saveWithAPictureFromOutside(const QString &base, CopyRun &run)
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, base, QStringLiteral("Show"));
        run.source = QDir(base).filePath(QStringLiteral("site/plan.bmp"));
        // The header makes the file pass as a bitmap. At four bytes a pixel, 8192 x 8192 comes to
        // 256 MiB, the size of the file.
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 12,
                                     largefiles::bmpHeader(8192, 8192)));
        addImagePreset(window.core(), run.source);
        // A plain Save is enough here: the picture lies outside the project, and saving brings it
        // into Animations under its own file name.
        run.growth = largefiles::peakGrowth([&] { chooseFileMenuEntry(window, "actionSave"); });
        QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->details.join('\n')));
        run.copies << QDir(window.projectFolder()).filePath(QStringLiteral("Animations/plan.bmp"));
    }

    void autoStartCopyOfAPicture(const QString &base, CopyRun &run)
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, base, QStringLiteral("Show"));
        run.source = QDir(window.projectFolder()).filePath(QStringLiteral("Animations/plan.bmp"));
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 14,
                                     largefiles::bmpHeader(8192, 8192)));
        addImagePreset(window.core(), run.source);
        Startup::AutoStartCopy *copy = window.autoStartCopy();
        // The spy has to exist before the action is triggered, or a quick first signal would be
        // missed.
        QSignalSpy written(copy, &Startup::AutoStartCopy::copyWritten);
        // Auto start switched on: the copy it opens is written, off the GUI thread.
        run.growth = largefiles::peakGrowth([&] {
            window.findChild<QAction *>(QStringLiteral("actionEnable_Auto_Start"))->trigger();
            // Both conditions are needed: a copy has been reported, and none is being written any
            // more, so the file compared later is not half made. The wait handles events, which
            // the signal from the other thread needs, and gives up after two minutes.
            QVERIFY(QTest::qWaitFor([&] { return !written.isEmpty() && !copy->writing(); },
                                    120000));
        });
        // Switched off again before the remaining checks, so that a failure in them does not leave
        // auto start on for the tests that follow.
        QVERIFY(OpenWindow::saveAutoStartSetting(false));
        // More than one copy may have been written, so the last signal counts; its first argument
        // tells whether it succeeded.
        QVERIFY(!written.isEmpty() && written.last().at(0).toBool());
        run.copies << QDir(documents()).filePath(QStringLiteral("IloV2/AutoSave/Animations/plan.bmp"));
    }

    void failedSaveAsWithAVideo(const QString &base, CopyRun &run)
    {
        failingdisk::SmallDisk disk(QDir(base).filePath(QStringLiteral("disk")), 4 * kMiB);
        if (!disk.mounted()) {
            // Passed back through run, since a skip inside this function would not end the test
            // that called it.
            run.skipped = true;
            return;
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, base, QStringLiteral("Show"));
        run.source = QDir(window.projectFolder()).filePath(QStringLiteral("Animations/clip.mp4"));
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 13));
        addVideoPreset(window.core(), run.source);
        chooseFileMenuEntry(window, "actionSave");
        // An edit made after the save. The value 19 serves as a marker: found in the copy, it
        // proves that the copy holds the open state and not the project last saved.
        window.core().targetFPS.store(19);
        QVERIFY(disk.fill());
        run.growth =
            largefiles::peakGrowth([&] { saveAs(window, disk.path(), QStringLiteral("Tour")); });
        // Compared as a whole list, so a second message would fail the test as well.
        QCOMPARE(m_seam->messages, QStringList{QStringLiteral("The project could not be saved.")});
        const QString told = m_seam->details.first();
        const QString copy = copyFolderTold(told);
        QVERIFY2(!copy.isEmpty(), qPrintable(told));
        // The copy holds the project and names the video where it is; it holds no copy of it.
        QCOMPARE(largeFilesBelow(copy), QStringList());
        QVERIFY2(told.contains(QStringLiteral("The copy uses these files where they are, without "
                                              "copies of them:\n")
                               + QDir::toNativeSeparators(run.source)),
                 qPrintable(told));
        const QJsonObject project = projectFileIn(copy);
        QCOMPARE(project.value("coreState").toObject().value("targetFPS").toInt(), 19);
        // The copied project must name the video by its full path, since it has no file of its own
        // to refer to.
        QCOMPARE(project.value("videos").toArray(), QJsonArray{run.source});
        // The one entry left is the file that fills the disk, so the unfinished Tour folder has
        // been removed. run.copies stays empty, which leaves the memory bound as the check made by
        // the caller.
        QCOMPARE(entriesOf(disk.path()), QStringList{QStringLiteral(".filler")});
        QCOMPARE(window.projectFolder(), QDir(base).filePath(QStringLiteral("Show")));
        QVERIFY(window.hasUnsavedChanges());
    }

    void keepPatchPictureOriginal(const QString &base, CopyRun &run)
    {
        run.source = QDir(base).filePath(QStringLiteral("site/plan.bmp"));
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 14,
                                     largefiles::bmpHeader(8192, 8192)));
        const QString patchFolder = QDir(base).filePath(QStringLiteral("Show/Patch"));
        QVERIFY(QDir().mkpath(patchFolder));
        // The picture shown is a tiny image made here, so memory growth has to come from the
        // handling of the large original.
        QImage shown(4, 4, QImage::Format_ARGB32);
        shown.fill(Qt::darkCyan);
        ilo::OverlayAdopter::Overlay overlay;
        overlay.image = shown;
        // A function that makes the PNG bytes when called. It captures the image by value, so it
        // does not depend on the local variable.
        overlay.png = [shown] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            shown.save(&buffer, "PNG");
            return bytes;
        };
        overlay.originalImagePath = run.source;
        ilo::OverlayAdopter adopter(patchFolder, QString());
        ilo::OverlayAdopter::Result result;
        run.growth = largefiles::peakGrowth([&] { result = adopter.adopt(0, overlay); });
        QVERIFY(result.adopted);
        // The original is kept in the patch folder under its own name, and the result points at
        // that copy instead of the picture outside.
        QCOMPARE(result.source, QDir(patchFolder).filePath(QStringLiteral("plan.bmp")));
        run.copies << result.source;
    }

    void backUpOlderPatch(const QString &base, CopyRun &run)
    {
        run.source = QDir(base).filePath(QStringLiteral("old/site.hpatch"));
        // The file merely begins like an older patch and is filler after that, so this way works
        // as long as the backup copies bytes without reading the patch.
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 15, QByteArray("{\"Groups\":")));
        ilo::LegacyBackup backup;
        run.growth = largefiles::peakGrowth([&] { backup = ilo::backUpLegacyPatch(run.source); });
        QVERIFY2(backup.failure.isEmpty(), qPrintable(backup.failure));
        // The ending is added to the full name, so site.hpatch gives site.hpatch.bak beside it.
        QCOMPARE(backup.path, run.source + QStringLiteral(".bak"));
        run.copies << backup.path;
    }

    void saveSimulationVideo(const QString &base, CopyRun &run)
    {
        run.source = QDir(base).filePath(QStringLiteral("scratch/recording.mp4"));
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 16));
        const QString destination = QDir(base).filePath(QStringLiteral("Desktop/night.mp4"));
        // The destination's folder is made here; the function under test is asked for the file
        // alone.
        QVERIFY(QDir().mkpath(QFileInfo(destination).path()));
        QString error;
        bool saved = false;
        run.growth = largefiles::peakGrowth(
            [&] { saved = simexport::replaceWithCopy(run.source, destination, &error); });
        QVERIFY2(saved, qPrintable(error));
        run.copies << destination;
    }

    void copyUpdateFiles(const QString &base, CopyRun &run)
    {
        const QString package = QDir(base).filePath(QStringLiteral("package"));
        // One level below the package, so the copy has to go into folders and rebuild lib under
        // the target, which does not exist yet.
        run.source = QDir(package).filePath(QStringLiteral("lib/data.pak"));
        QVERIFY(largefiles::makeFile(run.source, kLarge, kDense, 17));
        const QString target = QDir(base).filePath(QStringLiteral("installed"));
        bool copied = false;
        run.growth = largefiles::peakGrowth(
            [&] { copied = ElevatedUpdateApplier::CopyDirectoryRecursive(package, target); });
        QVERIFY(copied);
        run.copies << QDir(target).filePath(QStringLiteral("lib/data.pak"));
    }

    // ---------------------------------------------------------------- Save As at its edges

    struct Project {
        std::unique_ptr<MainWindow> window;
        QString folder;
        QString video;
        QString videoMd5;
        QStringList folderBefore; // md5 of every file
    };

    void openProjectWithVideo(const QString &base, Project &project)
    {
        project.window = std::make_unique<MainWindow>();
        MainWindow &window = *project.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        newProject(window, base, QStringLiteral("Show"));
        project.folder = window.projectFolder();
        // In a folder of the user's own inside the project, which the save makes for its copy.
        project.video = QDir(project.folder).filePath(QStringLiteral("Media/clip.mp4"));
        // Here the whole 40 MiB is given as dense data.
        QVERIFY(largefiles::makeFile(project.video, kEdgeVideo, kEdgeVideo, 21));
        // Taken now, because one of the cases removes the video and leaves nothing to compare with
        // later.
        project.videoMd5 = largefiles::md5Of(project.video);
        addVideoPreset(window.core(), project.video);
        chooseFileMenuEntry(window, "actionSave");
        QVERIFY(m_seam->messages.isEmpty());
        // The edit that must not be lost.
        window.core().targetFPS.store(23);
        QVERIFY(window.hasUnsavedChanges());
        QDirIterator it(project.folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Path and checksum in one string, sorted: a file added, removed, renamed or altered
            // makes the lists differ.
            project.folderBefore << path + QLatin1Char(' ') + largefiles::md5Of(path);
        }
        project.folderBefore.sort();
    }

    // Builds its entries just as openProjectWithVideo() does, so the result can be compared
    // directly with folderBefore.
    QStringList folderNow(const Project &project) const
    {
        QStringList now;
        QDirIterator it(project.folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            now << path + QLatin1Char(' ') + largefiles::md5Of(path);
        }
        now.sort();
        return now;
    }

private slots:
    void init()
    {
        auto seam = std::make_unique<ScriptedSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        // A failed check leaves its test early, before the observer is taken off there, so it is
        // removed here as well and cannot act on the next test's copies.
        ilo::setCopyPieceObserver({});
        m_seamScope.reset();
        m_seam = nullptr;
    }

    // Whatever calls the one copy is in the table: a new way of copying comes with its row.
    void everyCopyPathIsInTheTable()
    {
        // A search in the text, not in parsed code: a mention in a comment followed by a bracket
        // counts as a call too. The word boundary keeps longer names that merely end in one of
        // these from matching.
        static const QRegularExpression call(
            QStringLiteral("\\b(copyFileSafely|addCopy|writeFrom)\\s*\\("));
        QSet<QString> callers;
        QDirIterator it(QStringLiteral(ILO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Made relative to the source folder, so that the path has the same form as the caller
            // column of the table.
            const QString relative = QDir(QStringLiteral(ILO_SOURCE_DIR)).relativeFilePath(path);
            // The file of the copy itself is left out, as it names these functions without being
            // one of the ways.
            if (relative == QLatin1String("src/platform/safewrite.cpp"))
                continue;
            if (call.match(QString::fromUtf8(testutil::readAll(path))).hasMatch())
                callers.insert(relative);
        }
        QSet<QString> listed;
        for (const CopyPath &path : copyPaths()) {
            // The row for the failed Save As has an empty caller, because it expects no copy, and
            // so names no file to look for.
            if (*path.caller)
                listed.insert(QString::fromLatin1(path.caller));
        }
        // The sets are compared in both directions: a calling file without a row fails here, and a
        // row whose file no longer calls the copy fails below. A file with several calls counts
        // once.
        QStringList missing = QStringList(callers.cbegin(), callers.cend());
        missing.removeIf([&listed](const QString &file) { return listed.contains(file); });
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("callers of the copy without a row: ")
                                               + missing.join(QLatin1String(", "))));
        QStringList stale = QStringList(listed.cbegin(), listed.cend());
        stale.removeIf([&callers](const QString &file) { return callers.contains(file); });
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("rows naming no caller: ")
                                             + stale.join(QLatin1String(", "))));
    }

    void everyPathCopiesInPieces_data()
    {
        QTest::addColumn<int>("path");
        // The index travels as the test data; the name of the way becomes the name of the row.
        for (int i = 0; i < int(copyPaths().size()); ++i)
            QTest::newRow(copyPaths().at(size_t(i)).name) << i;
    }

    void everyPathCopiesInPieces()
    {
        QFETCH(int, path);
        QTemporaryDir base;
        CopyRun run;
        (this->*copyPaths().at(size_t(path)).run)(base.path(), run);
        // A failed check inside a way returns from that function alone. Without this the test
        // would go on to judge a run that is half filled in.
        if (QTest::currentTestFailed())
            return;
        if (run.skipped)
            QSKIP("no private mount namespace for a full disk");
        if (run.growth < 0)
            QSKIP("this system does not tell a process's peak memory");
        QVERIFY2(run.growth < kBound, qPrintable(QStringLiteral("peak memory grew by %1 MiB")
                                                     .arg(run.growth / kMiB)));
        // as_const keeps the loop from detaching the shared list. A run without copies passes here
        // and is judged by its memory alone.
        for (const QString &copy : std::as_const(run.copies))
            QVERIFY2(largefiles::sameBytesByCmp(run.source, copy), qPrintable(copy));
    }

    void saveAsAtItsEdges_data()
    {
        QTest::addColumn<QString>("edge");
        // The row's name is also its data, and the test compares it word for word, so a changed
        // text here must be changed there too.
        for (const char *edge : {"cancelled from the window", "a full disk", "a read-only disk",
                                 "the video cut short meanwhile", "the video removed meanwhile"})
            QTest::newRow(edge) << QString::fromLatin1(edge);
    }

    void saveAsAtItsEdges()
    {
        QFETCH(QString, edge);
        QTemporaryDir base;
        // 4 MiB against a 40 MiB video. It is declared before the project, so the window is gone
        // before the disk is.
        failingdisk::SmallDisk disk(base.filePath(QStringLiteral("disk")), 4 * kMiB);
        const bool onDisk = edge == QLatin1String("a full disk")
                            || edge == QLatin1String("a read-only disk");
        if (onDisk && !disk.mounted())
            QSKIP("no private mount namespace for a small disk");
        Project project;
        openProjectWithVideo(base.path(), project);
        if (QTest::currentTestFailed())
            return;
        MainWindow &window = *project.window;
        const QString parent = onDisk ? disk.path() : base.filePath(QStringLiteral("tour"));
        QVERIFY(QDir().mkpath(parent));
        if (edge == QLatin1String("a full disk"))
            QVERIFY(disk.fill());
        if (edge == QLatin1String("a read-only disk"))
            QVERIFY(disk.makeReadOnly());
        // Listed after the disk has been filled or made read-only, so the filler counts as already
        // there.
        const QStringList parentBefore = entriesOf(parent);
        // Earlier rows may have left copies in this folder, so the test compares before and after
        // instead of expecting it to be empty.
        const QStringList copiesBefore = entriesOf(failedSaveCopies());
        const QString tour = QDir(parent).filePath(QStringLiteral("Tour"));

        std::unique_ptr<CopyHold> hold;
        std::unique_ptr<StallMeter> stalls;
        bool windowSeen = false;
        qint64 heldMs = 0;
        if (edge == QLatin1String("cancelled from the window")) {
            // The hold goes in before the save starts, so the first piece is already caught. Both
            // objects live outside this block because they have to last through saveAs().
            hold = std::make_unique<CopyHold>();
            stalls = std::make_unique<StallMeter>();
            // While the copy is held, the progress window is there, answers, and is cancelled.
            auto *poll = new QTimer(&window);
            // Shared because each tick of the timer needs the same clock. It starts at the first
            // tick that finds the copy held, not when the timer does.
            const auto since = std::make_shared<QElapsedTimer>();
            poll->setInterval(20);
            connect(poll, &QTimer::timeout, poll, [&, poll, since] {
                if (!hold->held())
                    return;
                if (!since->isValid())
                    since->start();
                // The progress window must be the active modal one and the copy held for 1.5
                // seconds. That gives the stall meter time to see a blocked window, and stays
                // within the 6 seconds after which the hold gives way.
                QWidget *shown = QApplication::activeModalWidget();
                if (!shown
                    || shown->objectName() != QLatin1String(ilo::shell::kCopyProgressWindowName)
                    || since->elapsed() < 1500)
                    return;
                windowSeen = true;
                heldMs = since->elapsed();
                auto *cancel = shown->findChild<QPushButton *>(QStringLiteral("cancelCopy"));
                QVERIFY(cancel);
                QTest::mouseClick(cancel, Qt::LeftButton);
                // Released after the click, so the copy goes on with the cancellation already
                // asked for. Released earlier, it could finish before the cancel arrived.
                hold->release();
                // Stopped so that a later tick does not press the button a second time.
                poll->stop();
            });
            poll->start();
        } else if (edge.startsWith(QLatin1String("the video"))) {
            const bool cut = edge == QLatin1String("the video cut short meanwhile");
            ilo::setCopyPieceObserver([cut](const QString &source, qint64 copied) {
                // Acts once, at the piece that brings the video to 2 MiB, when the copy is well
                // under way. The check of the name leaves the project's other files alone.
                if (copied != 2 * kMiB || !source.endsWith(QLatin1String("clip.mp4")))
                    return;
                // Cut to 5 MiB, beyond the 2 MiB already copied: the copy meets the early end
                // later, about 3 MiB on. Removal takes the name away, but on Linux a file that is
                // open stays readable until it is closed.
                if (cut)
                    QVERIFY(::truncate(QFile::encodeName(source).constData(), 5 * kMiB) == 0);
                else
                    QVERIFY(QFile::remove(source));
            });
        }

        // Returns when the save has ended, with the timers and the observer set up above acting
        // meanwhile.
        saveAs(window, parent, QStringLiteral("Tour"));
        ilo::setCopyPieceObserver({});

        if (edge == QLatin1String("the video removed meanwhile")) {
            // The copy is whole: the video stayed readable while it was copied.
            QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->details.join('\n')));
            QCOMPARE(window.projectFolder(), tour);
            // Compared with the checksum taken at the start, since the source no longer exists.
            QCOMPARE(largefiles::md5Of(QDir(tour).filePath(QStringLiteral("Media/clip.mp4"))),
                     project.videoMd5);
            QVERIFY(!window.hasUnsavedChanges());
            return;
        }
        // Not saved: no project folder where it would have gone, the open project as it was,
        // with its edit, and no file of it changed.
        QVERIFY2(!QFileInfo::exists(tour), qPrintable(entriesOf(tour).join(", ")));
        // The same entries as before means that no temporary file or folder was left beside the
        // missing Tour either.
        QCOMPARE(entriesOf(parent), parentBefore);
        QCOMPARE(window.projectFolder(), project.folder);
        QCOMPARE(window.core().targetFPS.load(), 23);
        QVERIFY(window.hasUnsavedChanges());
        // Cutting the video short changed a file of the project itself, so the comparison would
        // fail there whatever the save did.
        if (edge != QLatin1String("the video cut short meanwhile"))
            QCOMPARE(folderNow(project), project.folderBefore);

        if (edge == QLatin1String("cancelled from the window")) {
            QVERIFY2(windowSeen, "no progress window while the copy was held");
            // The copy was held for at least 1500 ms, so a GUI thread blocked by it would show a
            // stall well above 1000.
            QVERIFY2(stalls->longestMs() < 1000,
                     qPrintable(QStringLiteral("the window did not answer for %1 ms while the "
                                               "copy was held for %2 ms")
                                    .arg(stalls->longestMs())
                                    .arg(heldMs)));
            // The user chose it: no message, no failed-save copy, a word in the status bar.
            QVERIFY2(m_seam->messages.isEmpty(), qPrintable(m_seam->details.join('\n')));
            // Cancelling is no failure, so no copy of the project is added to those kept from
            // failed saves.
            QCOMPARE(entriesOf(failedSaveCopies()), copiesBefore);
            QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral("cancelled")),
                     qPrintable(window.statusBar()->currentMessage()));
            return;
        }
        QCOMPARE(m_seam->messages, QStringList{QStringLiteral("The project could not be saved.")});
        const QString told = m_seam->details.first();
        // The system's own text is asked for by its error number, ENOSPC for the full disk and
        // EROFS for the read-only one, so the test does not depend on its wording. A video cut
        // short has no such number and is named with its path.
        const QString reason = edge == QLatin1String("a full disk")
                                   ? ilo::systemErrorText(ENOSPC)
                               : edge == QLatin1String("a read-only disk")
                                   ? ilo::systemErrorText(EROFS)
                                   : QStringLiteral("The file changed while it was being copied: ")
                                         + QDir::toNativeSeparators(project.video);
        QVERIFY2(told.contains(reason), qPrintable(told));
        // The edit is kept in a copy of its own, which names the video where it is.
        const QString copy = copyFolderTold(told);
        QVERIFY2(!copy.isEmpty(), qPrintable(told));
        QCOMPARE(largeFilesBelow(copy), QStringList());
        // Had the copy been made from the saved files, the edited value 23 would be missing from
        // it.
        QCOMPARE(projectFileIn(copy).value("coreState").toObject().value("targetFPS").toInt(), 23);
    }
};

// Written out instead of using QTEST_MAIN, which would create the application first: Qt may start
// threads there, and the step below has to come before them.
int main(int argc, char *argv[])
{
    // A mount namespace of our own, made while the process has one thread, for the small disks.
    failingdisk::enterPrivateMounts();
    QApplication app(argc, argv);
    TestFileCopies test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_filecopies.moc"
