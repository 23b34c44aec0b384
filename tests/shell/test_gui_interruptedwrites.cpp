// Every way the program stages a write is ended by SIGKILL at each of its steps, as a power cut
// or a kill ends it: before the first byte (the staging entry made), part-way through a copy,
// once everything is staged (before the first move into place) and between the move and the
// clean-up. The run that is ended is this test program started again as a child, running the
// writer as the program runs it (the main window for the project's saves, the writer's own class
// for the others) and stopped at the step by the program's own hooks (platform/stagingentries.h,
// platform/safewrite.h), which hold it there until the kill.
//
// Then the next start runs (the sweep a start makes, and for the project's folders the sweep of
// their opening and of Save As): the program's folders and the user's hold exactly what they held
// before the write or what a write that was not interrupted leaves, file by file (MD5), never both
// and nothing else: no staged file, no staging folder, no part file, no "(2)" copy. Twenty kills
// in a row, each run starting again where the last one ended, leave what one kill left at most;
// the next start takes that away too.
//
// The table names, for each writer, the sources whose staging it covers; a scan of the sources
// finds every caller of the staging primitives and every other way to make a temporary name, so a
// new way of staging a write fails here until it has its row.

#include "core/core.h"
#include "core/params/presets_media.h"
#include "packetlog/packetjournal.h"
#include "patch/patchautosave.h"
#include "platform/programfolders.h"
#include "platform/safewrite.h"
#include "platform/scratchfiles.h"
#include "platform/scripteddialogseam.h"
#include "platform/stagingentries.h"
#include "platform/writtenentries.h"
#include "playlist/render/hpxwriter.h"
#include "playlisteditor/sourcemedia.h"
#include "capture/ffmpegpipeencoder.h"
#include "shell/mainwindow.h"
#include "shell/update/updaterinstaller.h"
#include "simulation/export/simexportfiles.h"

#include "../common/failingdisk.h"
#include "../common/filebytes.h"
#include "../common/largefiles.h"
#include "../common/stagingnames.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using largefiles::kMiB;
using ilo::staging::Step;

const char kChildRow[] = "ILO_INTERRUPT_ROW";
const char kChildStop[] = "ILO_INTERRUPT_STOP";
const char kChildBase[] = "ILO_INTERRUPT_BASE";

// Where a run is stopped.
enum class Stop { Made, Copying, Written, Swapped, Never };

const char *stopName(Stop stop)
{
    switch (stop) {
    case Stop::Made: return "before the first byte";
    case Stop::Copying: return "part-way through a copy";
    case Stop::Written: return "staged, before the move";
    case Stop::Swapped: return "between the move and the clean-up";
    case Stop::Never: return "not interrupted";
    }
    return "";
}

// A source of several copy pieces, so that a copy can be held part-way.
constexpr qint64 kCopied = 3 * kMiB;

QString homeFolder()
{
    return QDir::homePath();
}

// The temporary-files folder the test was started with, outside its home.
QString &outsideTemp()
{
    static QString folder = QDir::tempPath();
    return folder;
}

QString autoSaveProject()
{
    return ilo::autoSaveFolder() + QStringLiteral("/autosave.hproj");
}

// ---------------------------------------------------------------- the child's side

// Answers as a user who goes on: the folder and name asked for, Yes, OK.
class ChildSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        ScriptedDialogSeam::message(request);
        std::fprintf(stderr, "message: %s %s\n", qPrintable(request.text),
                     qPrintable(request.informativeText));
        if (request.buttons & Discard)
            return Discard;
        if (request.buttons & Yes)
            return Yes;
        return Ok;
    }
    QString existingDirectory(const FileRequest &) override
    {
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
    std::optional<QString> textInput(const TextRequest &) override
    {
        if (names.isEmpty())
            return std::nullopt;
        return names.takeFirst();
    }
    QStringList folders;
    QStringList names;
};

// Says where the run is and holds it there until the parent ends it.
[[noreturn]] void holdForTheKill(const QString &path)
{
    std::printf("at %s\n", qPrintable(path));
    std::fflush(stdout);
    for (;;)
        ::pause();
}

void saidDone()
{
    std::printf("done\n");
    std::fflush(stdout);
}

// Ids of their own, the same in every run, so each run writes the same bytes.
void addImagePreset(Core &core, const QString &picture, const QString &name)
{
    auto preset = std::make_unique<Core::ImagePreset>();
    preset->id = QUuid::createUuidV5(QUuid(), name);
    preset->name = name;
    preset->params.imagePath = picture;
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary.emplace(preset->id, std::move(preset));
}

void addVideoPreset(Core &core, const QString &video)
{
    auto preset = std::make_unique<Core::VideoPreset>();
    preset->id = QUuid::createUuidV5(QUuid(), QStringLiteral("Clip"));
    preset->name = QStringLiteral("Clip");
    preset->params.videoPath = video;
    QMutexLocker lock(&core.parameterMutex);
    core.presetLibrary.emplace(preset->id, std::move(preset));
}

void chooseFileMenuEntry(MainWindow &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    if (action && action->isEnabled())
        action->trigger();
    else
        std::fprintf(stderr, "no menu entry %s\n", name);
}

// A window as a start of the program has it, with the project at path open.
bool openProject(MainWindow &window, const QString &path)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    return window.loadProject(path);
}

// The project every save row starts from: a project "Show" in base with a video in a folder of
// its own and a picture from outside (copied in by its first save); a second outside picture
// waits for the Save row.
bool prepareShow(const QString &base, ChildSeam &seam, bool withAutoSave)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    seam.folders = {base};
    seam.names = {QStringLiteral("Show")};
    chooseFileMenuEntry(window, "actionNew");
    if (window.projectName() != QLatin1String("Show"))
        return false;
    const QString show = QDir(base).filePath(QStringLiteral("Show"));
    const QString video = QDir(show).filePath(QStringLiteral("Media/clip.mp4"));
    const QString picture = QDir(base).filePath(QStringLiteral("site/plan.bmp"));
    if (!largefiles::makeFile(video, kCopied, kCopied, 31)
        || !largefiles::makeFile(picture, kCopied, kCopied, 32, largefiles::bmpHeader(1024, 768))
        || !largefiles::makeFile(QDir(base).filePath(QStringLiteral("site/more.bmp")), kCopied,
                                 kCopied, 33, largefiles::bmpHeader(1024, 768)))
        return false;
    addVideoPreset(window.core(), video);
    addImagePreset(window.core(), picture, QStringLiteral("Plan"));
    if (!window.saveProject())
        return false;
    // The project a failed Save As meets: a folder where its project file goes.
    if (!QDir().mkpath(QDir(base).filePath(QStringLiteral("taken/Tour/Tour.hproj"))))
        return false;
    QDir().mkpath(QDir(base).filePath(QStringLiteral("tour")));
    if (withAutoSave)
        window.AutoSave();
    return true;
}

// Runs one row's write in this process (the child), stopping at stop.
int runChild(const QString &row, Stop stop, const QString &base);

} // namespace

// ---------------------------------------------------------------- the table

class TestInterruptedWrites : public QObject
{
    Q_OBJECT

public:
    struct Writer {
        const char *name;
        QStringList callers;  // the sources whose staging this row covers
        QList<Stop> stops;    // the steps it has
        // Which steps it stops at (the entry's path): the writer's own, not those of a document
        // written on the way.
        std::function<bool(Step step, const QString &path)> ownStep;
        // In the parent: the state the write starts from (below the home and base).
        std::function<bool(const QString &base)> prepare;
        // In the child: the write.
        std::function<bool(const QString &base, ChildSeam &seam)> write;
        // In the child, after the next start: what it does before its Exit ("" for nothing).
        QString followUp;
        // Only the entries are compared, not what they hold (a follow-up writes anew).
        bool entriesOnly = false;
        // What it writes is gone again once it ends (a scratch file, a probe).
        bool leavesNothing = false;
    };

    static const QList<Writer> &writers();
};

namespace {

const QString kAllDocuments = QStringLiteral(
    "src/animation/periodinspector/periodtablewriter.cpp src/capture/screencapturerecorder.cpp "
    "src/fixtures/ledfixturelibrary_user.cpp src/live/thumbnailservice.cpp "
    "src/packetlog/logfiles.cpp src/patch/imagefiles.cpp src/patch/legacymigrationreport.cpp "
    "src/patch/overlayadoption.cpp src/patch/patchfile.cpp src/platform/sharedfileupdate.cpp "
    "src/platform/xdgplatformhooks.cpp src/playlisteditor/playlistwindow_files.cpp "
    "src/presets/presetfile.cpp src/scheduling/schedulingfile.cpp "
    "src/shell/project/projectfile.cpp src/shell/startup/autostartsettings.cpp "
    "src/shell/update/releasenotes.cpp src/shell/welcome/recentprojects.cpp "
    "src/simulation/nightcycle/iloserviceinstaller.cpp "
    "src/simulation/nightcycle/iloserviceinstaller_package.cpp "
    "src/simulation/nightcycle/nightcyclecontroller_frames.cpp "
    "src/simulation/realistic/simfixturestatestore.cpp src/simulation/realistic/simulationguide.cpp "
    "src/platform/programfolders.cpp");

bool always(Step, const QString &)
{
    return true;
}

bool below(const QString &path, const QString &part)
{
    return path.contains(part);
}

} // namespace

const QList<TestInterruptedWrites::Writer> &TestInterruptedWrites::writers()
{
    using S = Stop;
    static const QList<Writer> table{
        {"File > Save",
         {"src/shell/mainwindow_project.cpp", "src/shell/project/projectreferences.cpp",
          "src/shell/project/savefailure.cpp", "src/shell/windows/copyprogress.cpp"},
         {S::Made, S::Copying, S::Written, S::Swapped},
         [](Step, const QString &path) { return below(path, QStringLiteral("/work/Show/")); },
         [](const QString &) { return true; },
         [](const QString &base, ChildSeam &) {
             MainWindow window;
             if (!openProject(window, QDir(base).filePath(QStringLiteral("Show/Show.hproj"))))
                 return false;
             window.core().targetFPS.store(19);
             addImagePreset(window.core(), QDir(base).filePath(QStringLiteral("site/more.bmp")),
                            QStringLiteral("More"));
             return window.saveProject();
         },
         {}, false},
        {"File > Save As",
         {"src/shell/mainwindow_project.cpp", "src/shell/project/leftoversweep.cpp"},
         {S::Made, S::Copying, S::Written, S::Swapped},
         [](Step, const QString &path) { return below(path, QStringLiteral("/tour/")); },
         [](const QString &) { return true; },
         [](const QString &base, ChildSeam &seam) {
             MainWindow window;
             if (!openProject(window, QDir(base).filePath(QStringLiteral("Show/Show.hproj"))))
                 return false;
             window.core().targetFPS.store(23);
             seam.folders = {QDir(base).filePath(QStringLiteral("tour"))};
             seam.names = {QStringLiteral("Tour")};
             chooseFileMenuEntry(window, "actionSave_As");
             return window.projectName() == QLatin1String("Tour");
         },
         {}, false},
        {"the copy kept after a failed save",
         {"src/shell/mainwindow_project.cpp", "src/shell/startup/autosavefolder.cpp"},
         {S::Made, S::Written, S::Swapped},
         [](Step step, const QString &path) {
             // The folder's move into place, not a file's inside the folder it is written in.
             return below(path, QStringLiteral("/FailedSaveCopy/"))
                    && (step != Step::Swapped || !below(path, QStringLiteral("/.copy.")));
         },
         [](const QString &) { return true; },
         [](const QString &base, ChildSeam &seam) {
             MainWindow window;
             if (!openProject(window, QDir(base).filePath(QStringLiteral("Show/Show.hproj"))))
                 return false;
             window.core().targetFPS.store(17);
             seam.folders = {QDir(base).filePath(QStringLiteral("taken"))};
             seam.names = {QStringLiteral("Tour")};
             chooseFileMenuEntry(window, "actionSave_As");
             return QDir(ilo::failedSaveCopyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                        .size() == 1;
         },
         {}, false},
        {"the copy for the next automatic start",
         {"src/shell/mainwindow_autostart.cpp", "src/shell/startup/autosavefolder.cpp",
          "src/shell/startup/autosavecontent.cpp"},
         {S::Made, S::Copying, S::Written, S::Swapped},
         [](Step step, const QString &path) {
             // The swap of the folder, not a file's move inside the folder it is written in.
             return below(path, QStringLiteral("/IloV2/AutoSave"))
                    && (step != Step::Swapped || path == ilo::autoSaveFolder());
         },
         [](const QString &) { return true; },
         [](const QString &base, ChildSeam &) {
             MainWindow window;
             if (!openProject(window, QDir(base).filePath(QStringLiteral("Show/Show.hproj"))))
                 return false;
             window.core().targetFPS.store(29);
             window.AutoSave();
             return QFileInfo::exists(autoSaveProject());
         },
         {}, false},
        {"File > Save of the copy an automatic start opened",
         {"src/shell/mainwindow_project.cpp"},
         {S::Made, S::Written, S::Swapped},
         [](Step step, const QString &path) {
             // Its moves into place: the last one (the project file), once the others are in.
             return below(path, QStringLiteral("/IloV2/AutoSave/"))
                    && (step == Step::Made || path.contains(QLatin1String("autosave.hproj")));
         },
         [](const QString &) { return true; },
         [](const QString &, ChildSeam &) {
             MainWindow window;
             if (!openProject(window, autoSaveProject()))
                 return false;
             window.core().targetFPS.store(21);
             return window.saveProject();
         },
         QStringLiteral("exit with the copy for the next start"), true},
        {"a render's part file",
         {"src/playlist/render/hpxwriter.cpp", "src/playlist/render/mp4writer.cpp"},
         {S::Made, S::Written, S::Swapped},
         always,
         [](const QString &base) {
             return testutil::writeAll(QDir(base).filePath(QStringLiteral("out/Show.hpx")),
                                       "an earlier render");
         },
         [](const QString &base, ChildSeam &) {
             using namespace ilo::playlistrender;
             HpxFormat format;
             format.fps = 33;
             HpxWriter writer(format);
             QString error;
             const QString final = QDir(base).filePath(QStringLiteral("out/Show.hpx"));
             if (!writer.openOutputs({final}, error))
                 return false;
             for (qint64 n = 0; n < 40; ++n) {
                 UniverseBuffer buffer;
                 buffer.data = QByteArray(512, char(n));
                 buffer.usedLength = 512;
                 UniverseBuffers map;
                 map.insert(universeKey({10, 0, 0, 5}, 0, 0, 1), buffer);
                 if (!writer.writeFrame(n, {map}, error))
                     return false;
             }
             QStringList replaced;
             return writer.finishOutputs(40, error) && writer.verify(40, nullptr, error)
                    && writer.commit(replaced, error);
         },
         {}, false},
        {"a screen recording's part file",
         {"src/capture/ffmpegpipeencoder.cpp"},
         {S::Made, S::Written, S::Swapped},
         always,
         [](const QString &base) { return QDir().mkpath(QDir(base).filePath(QStringLiteral("out"))); },
         [](const QString &base, ChildSeam &) {
             ilo::FfmpegPipeEncoder encoder;
             if (!encoder.open(QStringLiteral("ffmpeg"),
                               QDir(base).filePath(QStringLiteral("out/clip.mp4")), QSize(64, 48),
                               10))
                 return false;
             QImage frame(64, 48, QImage::Format_RGB32);
             frame.fill(Qt::red);
             QString error;
             return encoder.write(frame, 5) && encoder.finish(&error);
         },
         {}, false},
        {"a video's sound track for the playlist editor",
         {"src/playlisteditor/sourcemedia.cpp"},
         {S::Made, S::Written, S::Swapped},
         always,
         [](const QString &base) {
             // A second of picture and sound, as a user's clip has.
             return QProcess::execute(
                        QStringLiteral("ffmpeg"),
                        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                         QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-f"),
                         QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("color=c=red:size=64x48:duration=1"), QStringLiteral("-shortest"),
                         QDir(base).filePath(QStringLiteral("clip.mp4"))})
                    == 0;
         },
         [](const QString &base, ChildSeam &) {
             const QUuid id = QUuid::createUuidV5(QUuid(), QStringLiteral("clip"));
             return ilo::sources::extractAudioTrack(QDir(base).filePath(QStringLiteral("clip.mp4")),
                                                    ilo::sources::extractedAudioPath(id), 30000);
         },
         {}, false},
        {"a simulation clip",
         {"src/simulation/export/simexportfiles.cpp", "src/simulation/export/simulationexportsession.cpp",
          "src/platform/scratchfiles.cpp"},
         {S::Made, S::Copying, S::Written, S::Swapped},
         always,
         [](const QString &) { return true; },
         [](const QString &, ChildSeam &) {
             const std::unique_ptr<ilo::ScratchFile> clip = simexport::newTemporaryRecording();
             if (!clip->isValid() || !largefiles::makeFile(clip->path(), kCopied, kCopied, 41))
                 return false;
             const QString destination = QStandardPaths::writableLocation(
                                             QStandardPaths::DesktopLocation)
                                         + QStringLiteral("/RecordedSimulation.mp4");
             QDir().mkpath(QFileInfo(destination).path());
             return simexport::replaceWithCopy(clip->path(), destination);
         },
         {}, false},
        {"the patch editor's autosave",
         {"src/patch/patchautosave.cpp"},
         {S::Made, S::Written, S::Swapped},
         always,
         [](const QString &base) {
             return testutil::writeAll(QDir(base).filePath(QStringLiteral("Show.hpatch.autosave")),
                                       "{\"an earlier\":\"checkpoint\"}");
         },
         [](const QString &base, ChildSeam &) {
             QJsonObject document;
             document.insert(QStringLiteral("Groups"), QStringLiteral("the newer checkpoint"));
             return ilo::patchautosave::writeCheckpoint(
                 QDir(base).filePath(QStringLiteral("Show.hpatch.autosave")), document);
         },
         {}, false},
        {"the Network Log's scratch files",
         {"src/packetlog/packetjournal.cpp", "src/packetlog/capturescratch.cpp",
          "src/packetlog/window/packetlogwindow.cpp"},
         {S::Made},
         [](Step, const QString &path) { return below(path, QStringLiteral("halvora_netlog_")); },
         [](const QString &) { return true; },
         [](const QString &, ChildSeam &) {
             PacketLog::PacketJournal journal;
             if (!journal.start())
                 return false;
             journal.stop();
             return true;
         },
         {}, false, true},
        {"the updater put in place",
         {"src/shell/update/updaterinstaller.cpp"},
         {S::Made, S::Copying, S::Written, S::Swapped},
         [](Step, const QString &path) { return below(path, QStringLiteral("/program/")); },
         [](const QString &base) {
             return largefiles::makeFile(QDir(base).filePath(QStringLiteral("package/updater/lib/data.pak")),
                                         kCopied, kCopied, 51)
                    && testutil::writeAll(QDir(base).filePath(QStringLiteral("package/updater/update")),
                                          "#!/bin/sh\n")
                    && testutil::writeAll(
                        QDir(base).filePath(QStringLiteral("program/HalvoraIloUpdater/updater/update")),
                        "#!/bin/sh\n# the earlier updater\n");
         },
         [](const QString &base, ChildSeam &) {
             QString error;
             return ElevatedUpdateApplier::ReplaceWithCopy(
                 QDir(base).filePath(QStringLiteral("package")),
                 QDir(base).filePath(QStringLiteral("program/HalvoraIloUpdater")), &error);
         },
         {}, false},
        {"a document written whole",
         kAllDocuments.split(QLatin1Char(' ')),
         {S::Made, S::Written, S::Swapped},
         always,
         [](const QString &base) {
             return testutil::writeAll(QDir(base).filePath(QStringLiteral("notes/list.json")),
                                       "[\"the earlier list\"]");
         },
         [](const QString &base, ChildSeam &) {
             return ilo::writeFileSafely(QDir(base).filePath(QStringLiteral("notes/list.json")),
                                         "[\"the newer list\"]");
         },
         {}, false},
        {"a probe of a folder",
         {"src/platform/programfolders.cpp", "src/shell/update/updaterinstaller.cpp",
          "src/simulation/nightcycle/iloserviceinstaller.cpp", "src/platform/sharedfileupdate.cpp",
          "src/platform/ownfilewrites.cpp"},
         {S::Made},
         always,
         [](const QString &base) { return QDir().mkpath(QDir(base).filePath(QStringLiteral("probed"))); },
         [](const QString &base, ChildSeam &) {
             return ilo::staging::canWriteIn(QDir(base).filePath(QStringLiteral("probed")));
         },
         {}, false, true},
    };
    return table;
}

namespace {

int runChild(const QString &rowName, Stop stop, const QString &base)
{
    ilo::ScopedDialogSeam scope(std::make_unique<ChildSeam>());
    auto *seam = static_cast<ChildSeam *>(&ilo::dialogs());
    // The start of the program sweeps first, as every start does.
    ilo::staging::sweepAtStart();
    if (rowName == QLatin1String("prepare") || rowName == QLatin1String("prepare with autosave")) {
        if (!prepareShow(base, *seam, rowName.endsWith(QLatin1String("autosave"))))
            return 3;
        saidDone();
        ::_exit(0);
    }
    if (rowName == QLatin1String("exit with the copy for the next start")) {
        MainWindow window;
        if (!openProject(window, autoSaveProject()))
            return 3;
        window.AutoSave();
        saidDone();
        ::_exit(0);
    }
    const auto &table = TestInterruptedWrites::writers();
    const auto row = std::find_if(table.cbegin(), table.cend(), [&](const auto &writer) {
        return rowName == QLatin1String(writer.name);
    });
    if (row == table.cend())
        return 2;
    if (stop == Stop::Copying) {
        ilo::setCopyPieceObserver([](const QString &source, qint64) { holdForTheKill(source); });
    } else if (stop != Stop::Never) {
        const Step wanted = stop == Stop::Made ? Step::Made
                            : stop == Stop::Written ? Step::Written : Step::Swapped;
        const auto own = row->ownStep;
        ilo::staging::setStepObserver([wanted, own](Step step, const QString &path) {
            if (step == wanted && own(step, path))
                holdForTheKill(path);
        });
    }
    if (!row->write(base, *seam))
        return 4;
    saidDone();
    // Ends as a kill would, right after the write: the closing of a window writes nothing more.
    ::_exit(0);
}

// ---------------------------------------------------------------- the parent's side

// What a folder tree holds: each entry's path below the home, a folder as "folder", a file by
// its MD5 (or "file" where its content is not compared).
using Snapshot = QMap<QString, QByteArray>;

// Entries that are not the writers' (the settings of Qt's own, the shared shader cache), and the
// program's bookkeeping that no write here keeps in step (the patch editor's crash marker, the
// list of places a start sweeps, the recent projects' times, the presets' pictures made when a
// start shows them, the locks of the copies running now).
bool ignored(const QString &relative)
{
    static const QRegularExpression skip(QStringLiteral(
        "^(\\.cache/|\\.config/Halvora/|.*/patch_session\\.lock$|.*/staging-places$|"
        ".*/LocalAnimIcons/|tmp/halvora-ilo-[0-9]+/owner-[0-9a-f]{8}\\.lock(\\.making)?$)"));
    return skip.match(relative).hasMatch();
}

bool contentIgnored(const QString &relative)
{
    return relative.endsWith(QLatin1String("/recent.json"))
           || relative.endsWith(QLatin1String("/") + QLatin1String(ilo::kWrittenListName));
}

// What a file holds, without what differs from run to run by design: the name of the staging
// folder a copy was written in (its files name it as the folder they were saved in), the second a
// copy after a failed save was made in, and the ids a start gives its groups.
QByteArray contentOf(const QString &path)
{
    static const QRegularExpression staged(QStringLiteral("\\.halvora-[0-9a-f]{8}-[0-9a-z]{6}"));
    static const QRegularExpression stamped(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"));
    static const QRegularExpression ids(QStringLiteral("\\{[0-9a-f]{8}-[0-9a-f-]{27}\\}"));
    QByteArray bytes = testutil::readAll(path);
    if (bytes.size() < (qint64(1) << 20)) {
        QString text = QString::fromUtf8(bytes);
        text.replace(staged, QStringLiteral(".halvora-<staging>"));
        text.replace(stamped, QStringLiteral("<time>"));
        text.replace(ids, QStringLiteral("{id}"));
        bytes = text.toUtf8();
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// The copy kept after a failed save is named by the second it was made in.
QString normalised(const QString &relative)
{
    static const QRegularExpression stamped(
        QStringLiteral("(FailedSaveCopy/[^/]+) \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"));
    QString path = relative;
    path.replace(stamped, QStringLiteral("\\1 <time>"));
    return path;
}

Snapshot snapshot(bool entriesOnly)
{
    Snapshot found;
    const QDir home(homeFolder());
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString relative = home.relativeFilePath(entry.filePath());
        if (ignored(relative))
            continue;
        QByteArray what = "folder";
        if (!entry.isDir() || entry.isSymLink()) {
            what = entriesOnly || contentIgnored(relative) ? QByteArray("file")
                                                           : contentOf(entry.filePath());
        }
        found.insert(normalised(relative), what);
    }
    return found;
}

// The entries alone, without what they hold.
Snapshot entriesOf(Snapshot snapshot)
{
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
        if (it.value() != "folder")
            it.value() = "file";
    }
    return snapshot;
}

// What now holds that is neither what the write started from nor what it leaves.
QStringList strayEntries(const Snapshot &before, const Snapshot &after, const Snapshot &now)
{
    QStringList stray;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (before.value(it.key()) == it.value() || after.value(it.key()) == it.value())
            continue;
        const bool known = before.contains(it.key()) || after.contains(it.key());
        stray << (known ? QStringLiteral("changed: ") : QStringLiteral("left: ")) + it.key();
    }
    // What both hold (the write keeps it) is there still.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.contains(it.key()) && !now.contains(it.key()))
            stray << QStringLiteral("lost: ") + it.key();
    }
    return stray;
}

// The staging entries below the home (their paths), and the owners that made them.
QStringList stagingBelowHome(QSet<QString> *owners = nullptr)
{
    QStringList found;
    QDirIterator it(homeFolder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QString owner;
        if (ilo::staging::isStagingName(entry.fileName(), &owner)) {
            found << QDir(homeFolder()).relativeFilePath(entry.filePath());
            if (owners)
                owners->insert(owner);
        }
    }
    return found;
}

// The home as it was: every entry the tests compare, taken from a pristine copy.
bool restoreHome(const QString &pristine)
{
    const QDir home(homeFolder());
    for (const QString &name : home.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String(".cache"))
            continue;
        if (name == QLatin1String(".config")) {
            // Qt's own settings stay; the rest of the configuration folder is the writers'.
            for (const QString &inner :
                 QDir(home.filePath(name)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                if (inner != QLatin1String("Halvora"))
                    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"),
                                                             home.filePath(name + QLatin1Char('/') + inner)});
            }
            continue;
        }
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), home.filePath(name)});
    }
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), pristine + QStringLiteral("/."),
                                                    home.path()})
           == 0;
}

bool keepPristine(const QString &pristine)
{
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), pristine});
    QDir().mkpath(pristine);
    bool ok = true;
    const QDir home(homeFolder());
    for (const QString &name : home.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name == QLatin1String(".cache"))
            continue;
        ok = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), home.filePath(name),
                                                      pristine + QLatin1Char('/') + name})
                 == 0
             && ok;
    }
    return ok;
}

// One run of a row in a child: to its end, or to the step where it is ended with SIGKILL.
struct ChildRun {
    bool reached = false;  // the step came (and the child was killed there), or the run ended
    QString at;            // the entry it stood at
    QString output;        // what it said, for a failure message
    bool finished = false; // it wrote to its end
};

ChildRun startChild(const QString &row, Stop stop, const QString &base)
{
    ChildRun run;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildRow), row);
    environment.insert(QLatin1String(kChildStop), QString::number(int(stop)));
    environment.insert(QLatin1String(kChildBase), base);
    // Every run writes the same bytes: the order of hashed containers is the same in each.
    environment.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted(20000)) {
        run.output = QStringLiteral("not started");
        return run;
    }
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        child.waitForReadyRead(200);
        said += child.readAllStandardOutput();
        if (said.contains("\nat ") || said.startsWith("at ")) {
            const int from = said.indexOf("at ");
            run.at = QString::fromLocal8Bit(said.mid(from + 3, said.indexOf('\n', from) - from - 3));
            ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished(20000);
            run.reached = true;
            break;
        }
        if (said.contains("done\n")) {
            child.waitForFinished(20000);
            run.reached = stop == Stop::Never;
            run.finished = true;
            break;
        }
        if (child.state() == QProcess::NotRunning)
            break;
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(20000);
    }
    run.output = QString::fromLocal8Bit(said + child.readAllStandardError()).right(3000);
    return run;
}

// The next start: the sweep every start makes, and the one of opening the project.
void nextStart(const QString &base)
{
    ilo::staging::sweepAtStart();
    ilo::staging::sweepFolder(base, 4);
}

} // namespace

class TestInterruptedWritesRun : public TestInterruptedWrites
{
    Q_OBJECT

    // Outside the home, which the rows restore (the temporary-files folder is in it).
    QTemporaryDir m_pristine{outsideTemp() + QStringLiteral("/ilo-pristine-XXXXXX")};
    // Per row, prepared once for every test function: what the write starts from and what an
    // uninterrupted write leaves.
    struct Prepared {
        Snapshot before;
        Snapshot after;
    };
    QHash<int, Prepared> m_prepared;
    Snapshot m_before;
    Snapshot m_after;

    QString base() const { return QDir(homeFolder()).filePath(QStringLiteral("work")); }

    const Writer &writer(int index) const { return writers().at(index); }

    // The pristine copy of the row's starting state.
    QString rowPristine(int index) const
    {
        return m_pristine.filePath(QStringLiteral("row-%1").arg(index));
    }

    // The row's starting state in the home and its pristine copy, and what an uninterrupted
    // write leaves.
    void prepareRow(int index)
    {
        const auto prepared = m_prepared.constFind(index);
        if (prepared != m_prepared.cend()) {
            m_before = prepared->before;
            m_after = prepared->after;
            return;
        }
        const Writer &row = writer(index);
        // The project rows start from the same project, made once by the program's windows.
        const bool project = row.callers.contains(QStringLiteral("src/shell/mainwindow_project.cpp"))
                             || row.callers.contains(QStringLiteral("src/shell/mainwindow_autostart.cpp"));
        const QString kind = !project ? QStringLiteral("empty")
                             : row.followUp.isEmpty() ? QStringLiteral("prepare")
                                                      : QStringLiteral("prepare with autosave");
        const QString made = m_pristine.filePath(kind);
        if (QFileInfo::exists(made)) {
            QVERIFY(restoreHome(made));
        } else {
            QVERIFY(restoreHome(m_pristine.filePath(QStringLiteral("empty"))));
            QDir().mkpath(base());
            const ChildRun prepared = startChild(kind, Stop::Never, base());
            QVERIFY2(prepared.reached, qPrintable(prepared.output));
            QVERIFY(keepPristine(made));
        }
        QDir().mkpath(base());
        QVERIFY(row.prepare(base()));
        const QString pristine = rowPristine(index);
        QVERIFY(keepPristine(pristine));
        m_before = snapshot(row.entriesOnly);
        const ChildRun whole = startChild(QLatin1String(row.name), Stop::Never, base());
        QVERIFY2(whole.reached, qPrintable(whole.output));
        followUp(row);
        nextStart(base());
        m_after = snapshot(row.entriesOnly);
        QVERIFY2(row.leavesNothing || m_after != m_before, "the write changed nothing");
        // No entry of the program's was kept as if it were the user's, beside a new one.
        static const QRegularExpression carried(QStringLiteral(" \\(\\d+\\)(\\.[^/]*)?$"));
        for (auto it = m_after.cbegin(); it != m_after.cend(); ++it)
            QVERIFY2(!carried.match(it.key()).hasMatch(), qPrintable(QStringLiteral("kept aside: ") + it.key()));
        QVERIFY2(stagingBelowHome().isEmpty(), qPrintable(stagingBelowHome().join(", ")));
        QVERIFY(restoreHome(pristine));
        m_prepared.insert(index, {m_before, m_after});
    }

    void followUp(const Writer &row)
    {
        if (row.followUp.isEmpty())
            return;
        const ChildRun exit = startChild(row.followUp, Stop::Never, base());
        QVERIFY2(exit.reached, qPrintable(exit.output));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pristine.isValid());
        QVERIFY(keepPristine(m_pristine.filePath(QStringLiteral("empty"))));
    }

    // Every writer at every step: ended there, then started again.
    void endedAtEachStep_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("stop");
        for (int i = 0; i < writers().size(); ++i) {
            for (const Stop stop : writers().at(i).stops)
                QTest::addRow("%s, %s", writers().at(i).name, stopName(stop)) << i << int(stop);
        }
    }

    void endedAtEachStep()
    {
        QFETCH(int, row);
        QFETCH(int, stop);
        prepareRow(row);
        if (QTest::currentTestFailed())
            return;
        const Writer &writer = this->writer(row);
        QVERIFY(restoreHome(rowPristine(row)));
        const ChildRun ended = startChild(QLatin1String(writer.name), Stop(stop), base());
        QVERIFY2(ended.reached, qPrintable(QStringLiteral("the step did not come: ") + ended.output));
        nextStart(base());
        followUp(writer);
        const QStringList stray = strayEntries(m_before, m_after, snapshot(writer.entriesOnly));
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("ended at ") + ended.at + QLatin1Char('\n')
                                             + stray.join(QLatin1Char('\n'))));
        // A scratch file the run held outside the home goes too.
        if (ilo::isScratchFileName(QFileInfo(ended.at).fileName()))
            QVERIFY2(!QFileInfo::exists(ended.at), qPrintable(ended.at));
    }

    // Twenty runs in a row, each ended at the next of its steps and started again where the last
    // one ended (each start sweeps): what is left is one run's at most, and the next start takes it.
    void twentyKillsInARow_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < writers().size(); ++i)
            QTest::newRow(writers().at(i).name) << i;
    }

    void twentyKillsInARow()
    {
        QFETCH(int, row);
        prepareRow(row);
        if (QTest::currentTestFailed())
            return;
        const Writer &writer = this->writer(row);
        QVERIFY(restoreHome(rowPristine(row)));
        for (int kill = 0; kill < 20; ++kill) {
            const Stop stop = writer.stops.at(kill % writer.stops.size());
            const ChildRun ended = startChild(QLatin1String(writer.name), stop, base());
            // A run that goes on where an earlier one ended may have no such step left (its copy
            // was made): it writes to its end, and the next one is ended again.
            QVERIFY2(ended.reached || ended.finished, qPrintable(ended.output));
            QSet<QString> owners;
            const QStringList left = stagingBelowHome(&owners);
            QVERIFY2(owners.size() <= 1, qPrintable(QStringLiteral("after kill %1: ").arg(kill + 1)
                                                    + left.join(QLatin1String(", "))));
        }
        nextStart(base());
        followUp(writer);
        QCOMPARE(stagingBelowHome(), QStringList());
        // Each run started where the last one ended, the previous write in place or not: what
        // the files hold may be either's, so the entries are compared.
        const QStringList stray =
            strayEntries(entriesOf(m_before), entriesOf(m_after), entriesOf(snapshot(true)));
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1Char('\n'))));
    }

    // Every source that stages a write has its row, and no source makes a temporary name any
    // other way.
    void everyStagingWriterIsInTheTable()
    {
        static const QRegularExpression primitive(QStringLiteral(
            "\\b(writeFileSafely|copyFileSafely|makePartFile|movePartFileIn|StagedFile|FileBatch|"
            "ScratchFolder|ScratchFile|makeFile|makeFolder|canWriteIn|replaceWrittenFolder|"
            "sweepFolder)\\b"));
        static const QRegularExpression other(QStringLiteral(
            "\\b(QTemporaryDir|QTemporaryFile|QSaveFile|mkstemps?|mkostemps?|mkdtemp|tmpfile|"
            "tmpnam|tempnam)\\b|XXXXXX|\\.(tmp|part|temp|new|making)\""));
        // The primitives themselves, and what stays on purpose.
        const QSet<QString> own{QStringLiteral("src/platform/safewrite.cpp"),
                                QStringLiteral("src/platform/stagingentries.cpp"),
                                QStringLiteral("src/platform/scratchfiles.cpp"),
                                QStringLiteral("src/platform/writtenentries.cpp")};
        const QHash<QString, QString> kept{
            // The resumable download is meant to outlive a run: the next install goes on from it.
            {QStringLiteral("src/simulation/nightcycle/iloserviceinstaller.cpp"),
             QStringLiteral("IloAIService.zip.part")},
        };
        QSet<QString> listed;
        for (const Writer &row : writers()) {
            for (const QString &caller : row.callers)
                listed.insert(caller);
        }
        QStringList missing;
        QStringList elsewhere;
        QDirIterator it(QStringLiteral(ILO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(QStringLiteral(ILO_SOURCE_DIR)).relativeFilePath(path);
            if (own.contains(relative) || relative.endsWith(QLatin1String(".h")))
                continue;
            // The source's statements, without comments and includes.
            QString code;
            for (const QString &line : QString::fromUtf8(testutil::readAll(path)).split(QLatin1Char('\n'))) {
                const QString trimmed = line.trimmed();
                if (trimmed.startsWith(QLatin1String("#include")))
                    continue;
                const qsizetype comment = trimmed.indexOf(QLatin1String("//"));
                code += (comment >= 0 ? trimmed.left(comment) : trimmed) + QLatin1Char(' ');
            }
            bool stages = false;
            for (const QString &statement : code.split(QLatin1Char(';'))) {
                if (primitive.match(statement).hasMatch())
                    stages = true;
                // A folder's template names the place of a staging folder (ScratchFolder).
                if (other.match(statement).hasMatch()
                    && !statement.contains(QLatin1String("ScratchFolder"))
                    && !(kept.contains(relative) && statement.contains(kept.value(relative))))
                    elsewhere << relative + QStringLiteral(": ") + statement.simplified();
            }
            if (stages && !listed.contains(relative))
                missing << relative;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("writers that stage without a row: ")
                                               + missing.join(QLatin1String(", "))));
        QVERIFY2(elsewhere.isEmpty(), qPrintable(QStringLiteral("temporary names made elsewhere:\n")
                                                 + elsewhere.join(QLatin1Char('\n'))));
        QStringList stale;
        for (const QString &caller : std::as_const(listed)) {
            if (!QFileInfo::exists(QStringLiteral(ILO_SOURCE_DIR "/") + caller))
                stale << caller;
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1String(", "))));
    }
};

int main(int argc, char **argv)
{
    const QByteArray row = qgetenv(kChildRow);
    if (!row.isEmpty()) {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("Halvora"));
        QApplication::setApplicationName(QStringLiteral("ILO"));
        return runChild(QString::fromUtf8(row), Stop(qEnvironmentVariableIntValue(kChildStop)),
                        qEnvironmentVariable(kChildBase));
    }
    // A home of its own, which the children share: the rows fill and empty the program's folders.
    // It is a memory file system of the test's own where the rights allow one (the children start
    // in its mount namespace): sending a file to the disk costs nothing there.
    outsideTemp();
    failingdisk::enterPrivateMounts();
    QTemporaryDir home;
    const failingdisk::SmallDisk disk(home.filePath(QStringLiteral("disk")), qint64(2) << 30);
    const QByteArray path = QFile::encodeName(disk.mounted() ? disk.path() : home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    // The temporary-files folder too, so the scratch files and what is written there are seen.
    qputenv("TMPDIR", path + "/tmp");
    QDir().mkpath(QFile::decodeName(path) + QStringLiteral("/tmp"));
    QDir().mkpath(QFile::decodeName(path) + QStringLiteral("/Documents"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    TestInterruptedWritesRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_interruptedwrites.moc"
