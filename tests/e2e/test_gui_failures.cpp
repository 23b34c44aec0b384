// Every write and read a user can start, done as the user does it, against a file system that
// fails. Each write meets a read-only disk, a full disk and a folder removed after the project was
// opened; each read meets a file of random bytes, an empty file, a valid file cut in half and a
// file that cannot be read. Every case ends in one message that names the file (a write also the
// system's reason), the program open with its document as it was (but a network log cut inside a
// record opens its whole records and says how many bytes were left out), and for a write the
// previous file as it was with nothing half-written beside it. A file the program keeps for itself (the
// recent projects list) tells its failure, file and reason, in the log and on the status line
// of the window in front, with no box to answer. A live recording meets a disk that fills while it runs: it stops at the first
// append that fails, says so once with file and reason, and its file keeps the frames it counts,
// whole. A write or read that joins the program joins these tables.
//
// The disks are small tmpfs mounts in the test's own mount namespace (tests/common/failingdisk.h),
// so the failures are real for root too; the unreadable file is read without root's rights.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"
#include "ui_projetitemwindow.h"

#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/model/recording.h"
#include "core/params/presets.h"
#include "core/params/rootpresets.h"
#include "fixtures/ledfixturelibrary.h"
#include "live/animationblockitem.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenesides.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/leditem.h"
#include "patcheditor/nightconverterdialog.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlist/render/playlistrenderer.h"
#include "playlist/render/renderjob.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"
#include "scheduling/schedulingfile.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/startup/programwindows.h"
#include "shell/welcome/openwindow.h"
#include "shell/welcome/projetitemwindow.h"
#include "shell/welcome/recentprojects.h"
#include "simulation/realistic/simulationwindow.h"

#include "failingdisk.h"
#include "folderentries.h"
#include "privatenetwork.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Button = ilo::DialogSeam::Button;
using Seam = ilo::ScriptedDialogSeam;

enum class Write {
    ProjectSave,
    ProjectSaveAs,
    NewProject,
    PatchSave,
    PatchSaveAs,
    PlaylistSave,
    ScheduleSave,
    PresetSave,
    PresetSaveAs,
    HpxExport,
    Mp4Export,
    NetworkLogSave,
    CustomFixtureSave,
    RecentProjectsDelete,
};

enum class Failure { ReadOnly, Full, Removed };

enum class Read { Project, Patch, Playlist, Schedule, Preset, NetworkLog, BackgroundImage };

enum class Bad { Random, Empty, CutInHalf, Unreadable };

Seam &seam()
{
    return static_cast<Seam &>(ilo::dialogs());
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry below folder (hidden ones too) with its size; "absent" when the folder is gone.
QStringList entriesOf(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return {QStringLiteral("absent")};
    return testutil::entriesBelow(folder, [](const QString &path) {
        return QString::number(QFileInfo(path).isDir() ? -1 : QFileInfo(path).size());
    });
}

// The messages a case said to the user: everything but questions (Yes/No, Save/Discard).
QList<ilo::DialogSeam::Message> toldSince(qsizetype first)
{
    QList<ilo::DialogSeam::Message> told;
    const QList<ilo::DialogSeam::Message> all = seam().messages();
    for (qsizetype i = first; i < all.size(); ++i) {
        if (all.at(i).buttons == ilo::DialogSeam::Buttons(Button::Ok))
            told.append(all.at(i));
    }
    return told;
}

QString wholeText(const ilo::DialogSeam::Message &message)
{
    return message.text + QLatin1Char('\n') + message.informativeText;
}

// Clicks the window's own button of that name (child windows may have one of the same name).
void clickButton(QWidget *window, const char *name)
{
    QPushButton *button = nullptr;
    for (QPushButton *candidate : window->findChildren<QPushButton *>(QLatin1String(name))) {
        if (candidate->window() == window->window())
            button = candidate;
    }
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A project "Show" on its own disk, opened in a main window as a user left it: saved once,
// opened from its file, then changed.
class ShowOnDisk
{
public:
    explicit ShowOnDisk(const QString &base) : disk(QDir(base).filePath(QStringLiteral("disk")), 8 << 20)
    {
    }

    // `used`: a main window an earlier case left with nothing open besides it, else a new one.
    bool start(std::unique_ptr<MainWindow> used = {})
    {
        if (!disk.mounted())
            return false;
        folder = QDir(disk.path()).filePath(QStringLiteral("Show"));
        projectFile = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        window = used ? std::move(used) : std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        if (!window->createNewProject(QStringLiteral("Show"), folder))
            return false;
        return window->loadProject(projectFile);
    }

    Core &core() { return window->core(); }

    // A preset of the user's own on the selected scene's left side.
    QUuid addPresetOnLeftSide()
    {
        std::unique_ptr<ilo::AnimationPreset> preset;
        for (const auto &[id, root] : core().presetLibrary) {
            if (root && root->isRoot && ilo::hasProceduralPreset(root->type)) {
                preset = ilo::createPreset(root->type);
                break;
            }
        }
        if (!preset)
            return QUuid();
        preset->id = QUuid::createUuid();
        preset->name = QStringLiteral("Wash");
        const QUuid id = preset->id;
        core().presetLibrary.emplace(id, std::move(preset));
        QMutexLocker lock(&core().parameterMutex);
        ilo::Group *group = ilo::selectedGroup(core());
        ilo::Scene_S *scene = group ? ilo::currentScene(*group) : nullptr;
        if (!scene)
            return QUuid();
        scene->left.selectedPreset = id;
        return id;
    }

    // Gives the first group a Corvane with `count` RGB LEDs and hands the patch to live control.
    void addLeds(int count)
    {
        {
            QMutexLocker lock(&core().parameterMutex);
            ilo::Group &group = core().groups[0];
            auto corvane = std::make_unique<ilo::Corvane>();
            corvane->name = QStringLiteral("Front");
            auto fixture = std::make_unique<ilo::Fixture>();
            for (int i = 0; i < count; ++i) {
                ilo::LED led;
                led.position = {quint16(i), 0, 0};
                led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
                led.address = quint16(3 * i);
                fixture->leds.push_back(led);
            }
            corvane->fixtures.push_back(std::move(fixture));
            group.corvanes.push_back(std::move(corvane));
        }
        QStringList names;
        for (const ilo::Group &group : std::as_const(core().groups)) {
            if (!group.isAllGroups)
                names << group.name;
        }
        emit window->patchWindow()->CreatePatch(names);
    }

    failingdisk::SmallDisk disk;
    QString folder;
    QString projectFile;
    std::unique_ptr<MainWindow> window;
};

// The records of a whole-output recording, read one after the other (ArtDmx header, its data
// length, two stamp bytes); -1 when the file does not end with a whole record.
qint64 wholeRecordsOf(const QByteArray &bytes)
{
    constexpr qsizetype kHeader = 18;
    qint64 records = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeader)
            return -1;
        at += kHeader + qFromBigEndian<quint16>(bytes.constData() + at + kHeader - 2) + 2;
        ++records;
    }
    return at == bytes.size() ? records : -1;
}

// One write as a case of the table: what it replaces, what its message must name, the folder
// that must keep its entries, the user's action and the open document's state.
struct WriteCase {
    QString previous;                 // the file the write replaces; empty when none
    QString named;                    // the path the message names
    QString watched;                  // the folder where nothing may be left behind
    std::function<void()> act;
    std::function<QByteArray()> document;
    bool keepsDocument = true;        // New reopens what was saved instead
    bool toldInProgressWindow = false; // the render tells its outcome in its own window
    std::shared_ptr<QObject> keep;     // a window the case opened besides the main window
    bool logged = false;               // a file of the program's own: the log tells, not a message
};

QByteArray projectState(MainWindow &window)
{
    return QJsonDocument(window.captureCoreStateForProject()).toJson(QJsonDocument::Compact)
           + window.projectFolder().toUtf8() + '|' + window.projectName().toUtf8();
}

QString renderMessage(PlaylistWindow *playlist)
{
    PlaylistRenderProgressWindow *progress = playlist->renderProgress();
    if (!progress)
        return QStringLiteral("no render window");
    if (!QTest::qWaitFor([progress] { return progress->state() == 2; }, 120000))
        return QStringLiteral("no result in time");
    const QString text = progress->findChild<QLabel *>(QStringLiteral("label_Title"))->text()
                         + QLatin1Char('\n')
                         + progress->findChild<QLabel *>(QStringLiteral("label_Details"))->text();
    progress->close();
    return text;
}

} // namespace

class TestFailures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<Seam>());
    }
    void cleanup() { m_scope.reset(); }

    // Every write against each failing disk, one test function per kind of failure (CTest runs
    // them as tests of their own, side by side).
    void writesToAReadOnlyDisk_data() { writeRows(Failure::ReadOnly); }
    void writesToAReadOnlyDisk() { writesThatFail(); }
    void writesToAFullDisk_data() { writeRows(Failure::Full); }
    void writesToAFullDisk() { writesThatFail(); }
    void writesIntoARemovedFolder_data() { writeRows(Failure::Removed); }
    void writesIntoARemovedFolder() { writesThatFail(); }
    void readsThatFail_data();
    void readsThatFail();
    void recordingWhileTheDiskFills_data();
    void recordingWhileTheDiskFills();
    void cleanupTestCase()
    {
        m_read.reset();
        m_usedWindow.reset();
    }

private:
    // What the rows of one kind of read share.
    struct ReadSetUp {
        int read = -1;
        std::unique_ptr<QTemporaryDir> base = std::make_unique<QTemporaryDir>();
        std::unique_ptr<MainWindow> window; // made after its folder, gone before it
        QString valid;
        QString suffix;
        std::function<void(const QString &)> open;
        std::function<QByteArray()> document;
    };
    void prepareRead(Read read, ReadSetUp &setUp);
    static void writeRows(Failure failure);
    void writesThatFail();
    WriteCase prepareWrite(Write write, Failure failure, ShowOnDisk &show);

    // Whether a case opens nothing besides the main window and keeps its project open there
    // (New reopens the saved project instead).
    static bool leavesMainWindowAlone(Write write)
    {
        return write == Write::ProjectSave || write == Write::ProjectSaveAs
               || write == Write::PresetSave || write == Write::PresetSaveAs;
    }

    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
    std::unique_ptr<ReadSetUp> m_read;
    std::unique_ptr<MainWindow> m_usedWindow; // left by the case before, for the next one
};

void TestFailures::writeRows(Failure failure)
{
    QTest::addColumn<int>("write");
    QTest::addColumn<int>("failure");
    // The writes that open no window besides the main window come first: they share theirs.
    const QList<std::pair<Write, const char *>> writes{
        {Write::ProjectSave, "project Save"},
        {Write::ProjectSaveAs, "project Save As"},
        {Write::PresetSave, "preset Save"},
        {Write::PresetSaveAs, "preset Save As"},
        {Write::NewProject, "New project"},
        {Write::PatchSave, "patch Save"},
        {Write::PatchSaveAs, "patch Save As"},
        {Write::PlaylistSave, "playlist Save"},
        {Write::ScheduleSave, "schedule Save"},
        {Write::HpxExport, "HPX export"},
        {Write::Mp4Export, "MP4 export"},
        {Write::NetworkLogSave, "Network Log Save"},
    };
    for (const auto &[write, writeName] : writes)
        QTest::addRow("%s", writeName) << int(write) << int(failure);
    // The program's own folders (application data, documents) hold these files, not the
    // project's: a removed project folder does not touch them. The recent projects list is the
    // program's own file: its failure goes to the log, and the row stays.
    if (failure != Failure::Removed) {
        QTest::addRow("custom fixture Save") << int(Write::CustomFixtureSave) << int(failure);
        QTest::addRow("recent projects row Delete")
            << int(Write::RecentProjectsDelete) << int(failure);
    }
}

WriteCase TestFailures::prepareWrite(Write write, Failure failure, ShowOnDisk &show)
{
    MainWindow &window = *show.window;
    const QString folder = show.folder;
    // Save As and New go into the folder the failure hits: the disk, or the removed folder.
    const QString parent = failure == Failure::Removed ? folder : show.disk.path();
    WriteCase c;
    c.watched = folder;
    switch (write) {
    case Write::ProjectSave:
        c.previous = c.named = show.projectFile;
        c.act = [&window] { window.form()->actionSave->trigger(); };
        c.document = [&window] { return projectState(window); };
        break;
    case Write::ProjectSaveAs:
    case Write::NewProject: {
        const bool fresh = write == Write::NewProject;
        const QString name = fresh ? QStringLiteral("Fresh") : QStringLiteral("Copy");
        c.named = QDir(parent).filePath(name);
        c.watched = parent;
        c.keepsDocument = !fresh;
        c.act = [&window, parent, name, fresh] {
            if (fresh)
                seam().messageAnswers.enqueue(Button::Discard);
            seam().fileAnswers.enqueue({parent});
            seam().textAnswers.enqueue(name);
            (fresh ? window.form()->actionNew : window.form()->actionSave_As)->trigger();
        };
        c.document = [&window] { return projectState(window); };
        break;
    }
    case Write::PatchSave:
    case Write::PatchSaveAs: {
        // The patch editor as the user has it: open over the live window. Its Save saves the
        // project with the patch; its Save As writes the patch file alone.
        window.form()->actionPatch_Editor->trigger();
        PatchWindow *patch = window.patchWindow();
        if (!QTest::qWaitForWindowExposed(patch))
            return {};
        const bool as = write == Write::PatchSaveAs;
        c.previous = as ? QString() : QDir(folder).filePath(QStringLiteral("Show.hpatch"));
        c.named = as ? QDir(folder).filePath(QStringLiteral("Other.hpatch")) : c.previous;
        {
            QMutexLocker lock(&show.core().parameterMutex);
            show.core().currentPatchProjectParams.projectName = QStringLiteral("Changed");
        }
        const QString named = c.named;
        c.act = [patch, as, named] {
            if (as)
                seam().fileAnswers.enqueue({named});
            clickButton(patch, as ? "btn_SaveAs" : "btn_Save");
        };
        c.document = [patch] {
            return QJsonDocument(patch->buildPatchJson(false)).toJson(QJsonDocument::Compact)
                   + patch->patchFilePathValue().toUtf8();
        };
        break;
    }
    case Write::PlaylistSave: {
        PlaylistWindow *playlist = window.playlistWindow();
        playlist->Show();
        const QUuid preset = show.addPresetOnLeftSide();
        playlist->placePresetOnTimeline(preset, 0.0, 0);
        c.previous = c.named = QDir(folder).filePath(QStringLiteral("Playlists/Show.hpn"));
        seam().fileAnswers.enqueue({c.previous});
        clickButton(playlist, "btn_SaveAs");
        if (!QFileInfo::exists(c.previous))
            return {};
        playlist->placePresetOnTimeline(preset, 2.0, 0);
        c.act = [playlist] { clickButton(playlist, "btn_Save"); };
        c.document = [playlist] {
            return QByteArray::number(playlist->settings().blocks.size())
                   + (playlist->hasUnsavedTimeline() ? "changed" : "saved");
        };
        break;
    }
    case Write::ScheduleSave: {
        SchedulingSettingsWindow *settings = window.schedulingInfoWindow()->settingsWindow();
        settings->openForScheduling(0);
        seam().textAnswers.enqueue(QStringLiteral("Evening"));
        clickButton(settings, "btn_Save");
        c.previous = c.named = QDir(folder).filePath(QStringLiteral("Schedulings/Evening.hpl"));
        if (!QFileInfo::exists(c.previous))
            return {};
        settings->nameEditor()->setText(QStringLiteral("Late Evening"));
        QTest::keyClick(settings->nameEditor(), Qt::Key_Return);
        c.act = [settings] { clickButton(settings, "btn_Save"); };
        c.document = [settings, &window] {
            return settings->filePath().toUtf8() + '|' + window.core().schedulings[0].name.toUtf8();
        };
        break;
    }
    case Write::PresetSave:
    case Write::PresetSaveAs: {
        const QUuid preset = show.addPresetOnLeftSide();
        const bool as = write == Write::PresetSaveAs;
        const QString first = QDir(folder).filePath(QStringLiteral("Wash.hnm"));
        seam().fileAnswers.enqueue({first});
        clickButton(&window, "btn_SaveAsAnimationLeft");
        if (!QFileInfo::exists(first))
            return {};
        c.previous = as ? QString() : first;
        c.named = as ? QDir(folder).filePath(QStringLiteral("Copy.hnm")) : first;
        show.core().presetLibrary.at(preset)->name = QStringLiteral("Warm Wash");
        const QString named = c.named;
        c.act = [&window, as, named] {
            if (as)
                seam().fileAnswers.enqueue({named});
            else
                seam().messageAnswers.enqueue(Button::Yes); // overwrite the file
            clickButton(&window, as ? "btn_SaveAsAnimationLeft" : "btn_SaveAnimationLeft");
        };
        c.document = [&window, preset] {
            const auto &library = window.core().presetLibrary;
            return library.at(preset)->filePath.toUtf8() + '|' + library.at(preset)->name.toUtf8()
                   + '|' + QByteArray::number(qulonglong(library.size()));
        };
        break;
    }
    case Write::HpxExport:
    case Write::Mp4Export: {
        // A recording needs LEDs to record: three on the first group.
        show.addLeds(3);
        PlaylistWindow *playlist = window.playlistWindow();
        playlist->Show();
        const QUuid preset = show.addPresetOnLeftSide();
        const QUuid block = playlist->placePresetOnTimeline(preset, 0.0, 0);
        playlist->updateBlockInModel(block, 0.0, 1.0, 0, 0.0);
        const bool video = write == Write::Mp4Export;
        c.named = QDir(folder).filePath(video ? QStringLiteral("Show.mp4")
                                              : QStringLiteral("Show.hpx"));
        c.toldInProgressWindow = true;
        c.act = [playlist, folder, video] {
            PlaylistRender::RenderRequest request;
            request.format = video ? PlaylistRender::Mp4 : PlaylistRender::Hpx;
            request.directory = folder;
            request.baseName = QStringLiteral("Show");
            request.lengthMode = 3;
            request.value = 3;
            playlist->onRenderRequested(request);
        };
        c.document = [playlist] {
            return QByteArray::number(playlist->settings().blocks.size());
        };
        break;
    }
    case Write::NetworkLogSave: {
        window.showPacketLogWindow();
        PacketLog::PacketLogWindow *log = window.packetLogWindow();
        PacketLog::PacketJournal *journal = window.packetJournal();
        if (!log || !journal || !journal->start())
            return {};
        const QByteArray datagram("Art-Net\0\0\x50", 10);
        journal->logSend(QHostAddress::LocalHost, 6454, datagram.constData(), datagram.size(),
                         datagram.size());
        if (!QTest::qWaitFor([log] { return log->model()->rowCount() > 0; }, 10000))
            return {};
        c.previous = c.named = QDir(folder).filePath(QStringLiteral("Show.hlog"));
        seam().fileAnswers.enqueue({c.previous});
        clickButton(log, "btnSaveAs");
        if (!QFileInfo::exists(c.previous))
            return {};
        journal->logSend(QHostAddress::LocalHost, 6454, datagram.constData(), datagram.size(),
                         datagram.size());
        if (!QTest::qWaitFor([journal, log] { return journal->hasUnsavedData()
                                                    && log->model()->rowCount() > 1; }, 10000))
            return {};
        c.act = [log] { clickButton(log, "btnSave"); };
        c.document = [log, journal] {
            return log->currentFilePath().toUtf8() + (journal->hasUnsavedData() ? "|unsaved" : "|saved");
        };
        break;
    }
    case Write::CustomFixtureSave: {
        // The user's fixture library (application data) on the disk, one custom fixture saved
        // from the simulation window as the user does it; then another one.
        qputenv("XDG_DATA_HOME", QDir(show.disk.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        LedFixtureLibrary::instance().reload();
        show.addLeds(3);
        // The LEDs placed on the patch canvas, so the simulation has something to show.
        auto canvas = std::make_shared<QGraphicsScene>();
        {
            QMutexLocker lock(&show.core().parameterMutex);
            ilo::Group &group = show.core().groups[0];
            auto *item = new LedItem(group.corvanes.back()->fixtures.front().get(), {});
            item->setRect(QRectF(0, 0, 90, 30));
            canvas->addItem(item);
            window.patchWindow()->getLedItems().append({item, 0, int(group.corvanes.size()) - 1, 0});
        }
        c.keep = canvas;
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *simulation = dynamic_cast<SimulationWindow *>(window.simulationWindow());
        if (!simulation || !QTest::qWaitForWindowExposed(simulation))
            return {};
        seam().textAnswers.enqueue(QStringLiteral("Facade Tube"));
        QTest::mouseClick(simulation->saveAsButton(), Qt::LeftButton);
        c.previous = c.named = LedFixtureLibrary::instance().userLibraryPath();
        if (!c.previous.startsWith(show.disk.path()) || !QFileInfo::exists(c.previous))
            return {};
        c.watched = QFileInfo(c.previous).absolutePath();
        c.act = [simulation] {
            seam().textAnswers.enqueue(QStringLiteral("Facade Tube 2"));
            QTest::mouseClick(simulation->saveAsButton(), Qt::LeftButton);
        };
        c.document = [simulation] {
            return simulation->model().currentSelection.fixture.toUtf8() + '|'
                   + QByteArray::number(qsizetype(LedFixtureLibrary::instance().entries().size()));
        };
        break;
    }
    case Write::RecentProjectsDelete: {
        // The documents folder (with the recent projects list) on the disk, the project in the
        // list; the user deletes its row in the welcome window.
        const QString documents = QDir(show.disk.path()).filePath(QStringLiteral("Documents"));
        const QString userDirs = QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                                     .filePath(QStringLiteral("user-dirs.dirs"));
        if (!QDir().mkpath(documents)
            || !writeBytes(userDirs, "XDG_DOCUMENTS_DIR=\"" + documents.toLocal8Bit() + "\"\n"))
            return {};
        c.previous = c.named = RecentProjects::filePath();
        if (!c.previous.startsWith(documents))
            return {};
        const QJsonObject entry{{QStringLiteral("fileName"), QStringLiteral("Show")},
                                {QStringLiteral("location"), show.folder},
                                {QStringLiteral("lastBuildTime"), QStringLiteral("01.02.2025 10:00")}};
        if (!writeBytes(c.previous, QJsonDocument(QJsonArray{entry}).toJson()))
            return {};
        c.watched = QFileInfo(c.previous).absolutePath();
        auto host = std::make_shared<MainWindowProjectHost>(window);
        auto welcome = std::shared_ptr<OpenWindow>(new OpenWindow(host.get()),
                                                   [host](OpenWindow *open) { delete open; });
        welcome->show();
        if (!QTest::qWaitForWindowExposed(welcome.get()) || welcome->rows().size() != 1)
            return {};
        OpenWindow *open = welcome.get();
        c.keep = welcome;
        c.act = [open] {
            QTest::mouseClick(open->rows().at(0)->form()->pushButton, Qt::LeftButton);
        };
        c.document = [open] { return QByteArray::number(qsizetype(open->rows().size())); };
        c.logged = true;
        break;
    }
    }
    return c;
}

void TestFailures::writesThatFail()
{
    QFETCH(int, write);
    QFETCH(int, failure);
    // A case may move the program's own folders onto its disk: they come back afterwards.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString userDirs =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
    const auto restoreFolders = qScopeGuard([dataHome, userDirs] {
        qputenv("XDG_DATA_HOME", dataHome);
        QFile::remove(userDirs);
        LedFixtureLibrary::instance().reload();
    });
    QTemporaryDir base;
    ShowOnDisk show(base.path());
    if (!show.disk.mounted())
        QSKIP("no private mount namespace for the failing disks");
    QVERIFY(show.start(std::move(m_usedWindow)));
    // A case that works in the main window alone leaves it to the next case, which opens a
    // project of its own in it; the window goes with a case that fails.
    const auto passWindowOn = qScopeGuard([this, &show, write] {
        if (!QTest::currentTestFailed() && leavesMainWindowAlone(Write(write)))
            m_usedWindow = std::move(show.window);
    });
    // A change the save is for: the frame rate.
    const int fps = show.core().targetFPS.load();
    show.core().targetFPS.store(fps == 30 ? 25 : 30);

    WriteCase c = prepareWrite(Write(write), Failure(failure), show);
    QVERIFY2(c.act, "the case could not be prepared");
    const QByteArray previous = c.previous.isEmpty() ? QByteArray() : bytesOf(c.previous);
    QVERIFY(c.previous.isEmpty() || !previous.isEmpty());

    int error = 0;
    switch (Failure(failure)) {
    case Failure::ReadOnly:
        QVERIFY(show.disk.makeReadOnly());
        error = EROFS;
        break;
    case Failure::Full:
        QVERIFY(show.disk.fill());
        error = ENOSPC;
        break;
    case Failure::Removed:
        QVERIFY(QDir(show.folder).removeRecursively());
        error = ENOENT;
        break;
    }
    const QStringList entries = entriesOf(c.watched);
    const QByteArray document = c.document();
    const qsizetype first = seam().messages().size();
    if (c.logged) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(native(c.named)) + ".*"
                                                + QRegularExpression::escape(
                                                    QString::fromLocal8Bit(strerror(error)))));
    }

    c.act();

    QString told;
    const QList<ilo::DialogSeam::Message> messages = toldSince(first);
    if (c.logged) {
        // No box, least of all one that says it was saved; the status line tells it.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).text));
        QStringList notices;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *notice = window->findChild<QLabel *>(QStringLiteral("ownFilesNotice")))
                if (notice->isVisible())
                    notices << notice->text();
        }
        QVERIFY2(notices.size() == 1 && notices.first().contains(native(c.named))
                     && notices.first().contains(QString::fromLocal8Bit(strerror(error))),
                 qPrintable(notices.join(QStringLiteral(" | "))));
    } else if (c.toldInProgressWindow) {
        told = renderMessage(show.window->playlistWindow());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).text));
        QVERIFY2(told.startsWith(QStringLiteral("Render failed")), qPrintable(told));
    } else {
        QCOMPARE(messages.size(), 1);
        told = wholeText(messages.first());
    }
    if (!c.logged) {
        QVERIFY2(told.contains(native(c.named)), qPrintable(told));
        QVERIFY2(told.contains(QString::fromLocal8Bit(strerror(error))), qPrintable(told));
    }

    // Still open, the document as it was, the previous file intact, nothing left beside it.
    QVERIFY(show.window->isVisible());
    if (c.keepsDocument)
        QCOMPARE(c.document(), document);
    else if (Failure(failure) != Failure::Removed)
        QCOMPARE(show.window->projectName(), QStringLiteral("Show"));
    if (!c.previous.isEmpty() && Failure(failure) != Failure::Removed)
        QCOMPARE(bytesOf(c.previous), previous);
    QCOMPARE(entriesOf(c.watched), entries);
    QVERIFY(!QFileInfo::exists(c.named) || c.named == c.previous);
}

void TestFailures::recordingWhileTheDiskFills_data()
{
    QTest::addColumn<bool>("perGroup");
    QTest::newRow("live recording") << false;
    QTest::newRow("live recording, one file per group") << true;
}

// A live recording into the project's folder, made as a user makes it (a colour on the lights,
// Record, a name, "..." for the folder, Duration 20 s, Start Record), while the disk fills up. The
// recording stops at the first append the disk refuses, with one message that names the file and
// the system's reason; the window and a group file's header count the frames the file holds, and
// the file holds whole frames only.
void TestFailures::recordingWhileTheDiskFills()
{
    QFETCH(bool, perGroup);
    QTemporaryDir base;
    ShowOnDisk show(base.path());
    if (!show.disk.mounted())
        QSKIP("no private mount namespace for the failing disks");
    QVERIFY(show.start());
    MainWindow &window = *show.window;
    show.addLeds(60);
    if (perGroup) {
        // Group files with the synchronisation header belong to this device type.
        QMutexLocker lock(&show.core().parameterMutex);
        show.core().currentPatchProjectParams.device = ilo::DeviceBalno;
    }
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
    testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
    QTRY_VERIFY(window.renderThread()->isRunning());

    QTest::mouseClick(window.recordButton(), Qt::LeftButton);
    ArtNetRecordWindow *record = window.artNet()->recordWindow();
    QVERIFY(QTest::qWaitForWindowExposed(record));
    const auto child = [record](const char *name) {
        return record->findChild<QWidget *>(QLatin1String(name));
    };
    if (perGroup) {
        seam().messageAnswers.enqueue(Button::Yes);
        QTest::mouseClick(child("chBox_GpsSync"), Qt::LeftButton);
        QVERIFY(qobject_cast<QCheckBox *>(child("chBox_GpsSync"))->isChecked());
    }
    auto *name = qobject_cast<QLineEdit *>(child("lEdit_FileName"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Take"));
    seam().fileAnswers.enqueue({show.folder});
    QTest::mouseClick(child("tBtn_Location"), Qt::LeftButton);
    auto *mode = qobject_cast<QComboBox *>(child("cBox_LengthMode"));
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down); // Manual -> Duration (Seconds)
    QCOMPARE(mode->currentIndex(), 1);
    auto *seconds = qobject_cast<QSpinBox *>(child("sBox_Count"));
    seconds->selectAll();
    QTest::keyClicks(seconds, QStringLiteral("20"));
    QCOMPARE(seconds->value(), 20);
    auto *start = qobject_cast<QPushButton *>(child("btn_Record"));
    const qsizetype first = seam().messages().size();
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(start->isChecked());
    const qint64 target = show.core().recordTargetFrames.load();
    QVERIFY(target > 0);

    const QString file = QDir(show.folder).filePath(
        perGroup ? QStringLiteral("Take_%1.hpx").arg(show.core().groups[0].name)
                 : QStringLiteral("Take.hpx"));
    QTRY_VERIFY_WITH_TIMEOUT(show.core().recordedFrames.load() >= 5, 10000);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(show.disk.fill());

    // It ends by itself at the first append that fails, long before its target.
    QTRY_VERIFY_WITH_TIMEOUT(!start->isChecked(), 120000);
    QTRY_VERIFY(!record->isFinishingFiles());
    const qint64 frames = show.core().recordedFrames.load();
    QVERIFY2(frames >= 5 && frames < target, qPrintable(QString::number(frames)));
    const QList<ilo::DialogSeam::Message> messages = toldSince(first);
    QCOMPARE(messages.size(), 1);
    const QString told = wholeText(messages.first());
    QVERIFY2(told.contains(native(file)), qPrintable(told));
    QVERIFY2(told.contains(QString::fromLocal8Bit(strerror(ENOSPC))), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("The %1 whole frames recorded before are kept.").arg(frames)),
             qPrintable(told));
    QCOMPARE(qobject_cast<QLabel *>(child("lbl_Frames"))->text(),
             QStringLiteral("Frames: %1 / %2").arg(frames).arg(target));

    // The file holds those frames whole and nothing of the next.
    const QByteArray bytes = bytesOf(file);
    if (perGroup) {
        QVERIFY(bytes.size() >= ilo::RecordGroupHeader::Size);
        const auto *header = reinterpret_cast<const uchar *>(bytes.constData());
        const qint64 frameBytes = qFromLittleEndian<qint64>(header);
        QCOMPARE(qint64(qFromLittleEndian<quint32>(header + ilo::RecordGroupHeader::OffsetFrameCount)),
                 frames);
        QVERIFY(frameBytes > 0);
        QCOMPARE(qint64(bytes.size()), ilo::RecordGroupHeader::Size + frames * frameBytes);
    } else {
        QCOMPARE(wholeRecordsOf(bytes), frames); // one universe: one record a frame
    }
    QVERIFY(window.isVisible());
}

void TestFailures::readsThatFail_data()
{
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("bad");
    const QList<std::pair<Read, const char *>> reads{
        {Read::Project, "Open project"},
        {Read::Patch, "Open Patch"},
        {Read::Playlist, "playlist Open"},
        {Read::Schedule, "schedule Open"},
        {Read::Preset, "preset Open"},
        {Read::NetworkLog, "Network Log Open"},
        {Read::BackgroundImage, "background image"},
    };
    const QList<std::pair<Bad, const char *>> bads{
        {Bad::Random, "random bytes"},
        {Bad::Empty, "empty file"},
        {Bad::CutInHalf, "cut in half"},
        {Bad::Unreadable, "unreadable"},
    };
    for (const auto &[read, readName] : reads) {
        for (const auto &[bad, badName] : bads)
            QTest::addRow("%s, %s", readName, badName) << int(read) << int(bad);
    }
}

// The open project and its windows as a user left them, a valid file of the kind written by
// the program, and the user's way to open a file.
void TestFailures::prepareRead(Read read, ReadSetUp &setUp)
{
    QTemporaryDir &base = *setUp.base;
    // Readable for everyone on the way down, so only the unreadable file itself is refused.
    QFile::setPermissions(base.path(), QFile::permissions(base.path()) | QFile::ReadOther
                                           | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);

    // The open project and its windows, as a user left them.
    setUp.window = std::make_unique<MainWindow>();
    MainWindow &window = *setUp.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString folder = base.filePath(QStringLiteral("Show"));
    QVERIFY(window.createNewProject(QStringLiteral("Show"), folder));

    // A valid file of the kind, written by the program, and the user's way to open a file.
    QString &valid = setUp.valid;
    QString &suffix = setUp.suffix;
    std::function<void(const QString &)> &open = setUp.open;
    std::function<QByteArray()> &document = setUp.document;
    switch (read) {
    case Read::Project:
        valid = QDir(folder).filePath(QStringLiteral("Show.hproj"));
        suffix = QStringLiteral("hproj");
        open = [&window](const QString &path) {
            seam().fileAnswers.enqueue({path});
            window.form()->actionOpen->trigger();
        };
        document = [&window] { return projectState(window); };
        break;
    case Read::Patch: {
        valid = QDir(folder).filePath(QStringLiteral("Show.hpatch"));
        suffix = QStringLiteral("hpatch");
        PatchWindow *patch = window.patchWindow();
        open = [patch](const QString &path) {
            seam().fileAnswers.enqueue({path});
            // Yes to the opened patch becoming the project's: the file is read.
            seam().messageAnswers.enqueue(Button::Open);
            QVERIFY(!patch->openPatchProject());
        };
        document = [patch] {
            return QJsonDocument(patch->buildPatchJson(false)).toJson(QJsonDocument::Compact)
                   + patch->patchFilePathValue().toUtf8();
        };
        break;
    }
    case Read::Playlist: {
        PlaylistWindow *playlist = window.playlistWindow();
        playlist->Show();
        QUuid root;
        for (const auto &[id, preset] : window.core().presetLibrary) {
            if (preset && preset->isRoot && ilo::hasProceduralPreset(preset->type)) {
                root = id;
                break;
            }
        }
        playlist->placePresetOnTimeline(root, 0.0, 0);
        valid = QDir(folder).filePath(QStringLiteral("Playlists/Show.hpn"));
        suffix = QStringLiteral("hpn");
        QVERIFY(playlist->saveHpnPlaylist(valid));
        open = [playlist](const QString &path) {
            seam().messageAnswers.enqueue(Button::No); // not saved first
            seam().fileAnswers.enqueue({path});
            clickButton(playlist, "btn_Open");
        };
        document = [playlist] { return QByteArray::number(playlist->settings().blocks.size()); };
        break;
    }
    case Read::Schedule: {
        SchedulingSettingsWindow *settings = window.schedulingInfoWindow()->settingsWindow();
        settings->openForScheduling(0);
        valid = QDir(folder).filePath(QStringLiteral("Schedulings/Evening.hpl"));
        suffix = QStringLiteral("hpl");
        ilo::Scheduling_S slot = window.core().schedulings[0];
        slot.name = QStringLiteral("Evening");
        QVERIFY(ilo::scheduling::saveHplFile(valid, slot));
        open = [settings](const QString &path) {
            seam().messageAnswers.enqueue(Button::Discard); // replace the settings
            seam().fileAnswers.enqueue({path});
            clickButton(settings, "btn_Open");
        };
        document = [settings, &window] {
            return settings->filePath().toUtf8() + '|' + window.core().schedulings[0].name.toUtf8();
        };
        break;
    }
    case Read::Preset: {
        QUuid root;
        for (const auto &[id, preset] : window.core().presetLibrary) {
            if (preset && preset->isRoot && ilo::hasProceduralPreset(preset->type)) {
                root = id;
                break;
            }
        }
        valid = QDir(folder).filePath(QStringLiteral("Wash.hnm"));
        suffix = QStringLiteral("hnm");
        auto copy = ilo::createPreset(window.core().presetLibrary.at(root)->type);
        copy->id = QUuid::createUuid();
        copy->name = QStringLiteral("Wash");
        const QUuid id = copy->id;
        window.core().presetLibrary.emplace(id, std::move(copy));
        QVERIFY(window.savePresetToFile(id, valid));
        window.core().presetLibrary.erase(id);
        open = [&window](const QString &path) {
            seam().fileAnswers.enqueue({path});
            clickButton(&window, "btn_OpenAnimation_Left");
        };
        document = [&window] {
            return QByteArray::number(qulonglong(window.core().presetLibrary.size()));
        };
        break;
    }
    case Read::NetworkLog: {
        window.showPacketLogWindow();
        PacketLog::PacketLogWindow *log = window.packetLogWindow();
        PacketLog::PacketJournal *journal = window.packetJournal();
        QVERIFY(log && journal && journal->start());
        const QByteArray datagram("Art-Net\0\0\x50", 10);
        for (int i = 0; i < 3; ++i)
            journal->logSend(QHostAddress::LocalHost, 6454, datagram.constData(),
                             datagram.size(), datagram.size());
        QTRY_VERIFY(log->model()->rowCount() > 0);
        valid = QDir(folder).filePath(QStringLiteral("Show.hlog"));
        suffix = QStringLiteral("hlog");
        seam().fileAnswers.enqueue({valid});
        clickButton(log, "btnSaveAs");
        QVERIFY(QFileInfo::exists(valid));
        open = [log](const QString &path) {
            seam().fileAnswers.enqueue({path});
            clickButton(log, "btnOpen");
        };
        document = [log] {
            return QByteArray::number(log->model()->rowCount()) + log->currentFilePath().toUtf8();
        };
        break;
    }
    case Read::BackgroundImage: {
        PatchWindow *patch = window.patchWindow();
        patch->show();
        clickButton(patch, "btn_AddImage");
        NightConverterDialog *adjuster = patch->imageAdjuster();
        QVERIFY(adjuster && adjuster->isVisible());
        valid = base.filePath(QStringLiteral("site.png"));
        suffix = QStringLiteral("png");
        QImage picture(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
        QVERIFY(picture.save(valid));
        // The picture the user works on before choosing another one.
        seam().fileAnswers.enqueue({valid});
        clickButton(adjuster, "browseButton");
        QCOMPARE(adjuster->findChild<QLineEdit *>(QStringLiteral("pathEdit"))->text(), valid);
        open = [adjuster](const QString &path) {
            seam().fileAnswers.enqueue({path});
            clickButton(adjuster, "browseButton");
        };
        document = [adjuster, patch] {
            return adjuster->findChild<QLineEdit *>(QStringLiteral("pathEdit"))->text().toUtf8()
                   + (adjuster->findChild<QPushButton *>(QStringLiteral("useButton"))->isEnabled()
                          ? "|ready"
                          : "|empty")
                   + QByteArray::number(patch->getOverlayItems().size());
        };
        break;
    }
    }
}

void TestFailures::readsThatFail()
{
    QFETCH(int, read);
    QFETCH(int, bad);
    // The rows of one kind of read share its open project: each row checks that its read left
    // the document as it was, and the next row starts from that.
    if (!m_read || m_read->read != read) {
        m_read.reset();
        auto setUp = std::make_unique<ReadSetUp>();
        prepareRead(Read(read), *setUp);
        if (QTest::currentTestFailed())
            return;
        setUp->read = read;
        m_read = std::move(setUp);
    }
    // A row that fails leaves no project behind for the next one.
    const auto dropOnFailure = qScopeGuard([this] {
        if (QTest::currentTestFailed())
            m_read.reset();
    });
    QTemporaryDir &base = *m_read->base;
    MainWindow &window = *m_read->window;
    const QString &valid = m_read->valid;
    const QString &suffix = m_read->suffix;
    const std::function<void(const QString &)> &open = m_read->open;
    const std::function<QByteArray()> &document = m_read->document;
    QVERIFY(QFileInfo(valid).size() > 16);

    // The bad file, named as a file of its kind.
    const QString badFile = base.filePath(QStringLiteral("bad.") + suffix);
    QByteArray content;
    switch (Bad(bad)) {
    case Bad::Random: {
        QRandomGenerator random(4242);
        content.resize(3000);
        for (char &byte : content)
            byte = char(random.bounded(256));
        break;
    }
    case Bad::Empty:
        break;
    case Bad::CutInHalf:
        content = bytesOf(valid);
        content.truncate(content.size() / 2);
        break;
    case Bad::Unreadable:
        content = bytesOf(valid);
        break;
    }
    QFile::remove(badFile);
    QVERIFY(writeBytes(badFile, content));
    if (Bad(bad) == Bad::Unreadable)
        QVERIFY(QFile::setPermissions(badFile, QFileDevice::Permissions()));

    const QByteArray before = document();
    const qsizetype first = seam().messages().size();
    {
        std::unique_ptr<failingdisk::WithoutRootRights> notRoot;
        if (Bad(bad) == Bad::Unreadable)
            notRoot = std::make_unique<failingdisk::WithoutRootRights>();
        open(badFile);
    }

    const QList<ilo::DialogSeam::Message> messages = toldSince(first);
    QCOMPARE(messages.size(), 1);
    const QString told = wholeText(messages.first());
    QVERIFY2(told.contains(native(badFile)), qPrintable(told));
    if (Bad(bad) == Bad::Unreadable)
        QVERIFY2(told.contains(QString::fromLocal8Bit(strerror(EACCES))), qPrintable(told));
    QVERIFY(window.isVisible());
    if (Read(read) == Read::NetworkLog && Bad(bad) == Bad::CutInHalf) {
        // A log cut short opens its whole records and says how much of its end was left out.
        constexpr qint64 header = 12;
        constexpr qint64 record = 296;
        const qint64 whole = (content.size() - header) / record;
        const qint64 leftOut = content.size() - header - whole * record;
        QVERIFY(whole > 0 && leftOut > 0);
        const QString opened = whole == 1
                                   ? QStringLiteral("Its one whole record was opened.")
                                   : QStringLiteral("Its %1 whole records were opened.").arg(whole);
        const QString cut = leftOut == 1
                                ? QStringLiteral("The last byte of the file was left out.")
                                : QStringLiteral("The last %1 bytes of the file were left out.").arg(leftOut);
        QVERIFY2(told.contains(opened + u' ' + cut), qPrintable(told));
        QCOMPARE(document(), QByteArray::number(whole) + badFile.toUtf8());
        return;
    }
    QCOMPARE(document(), before);
}

int main(int argc, char *argv[])
{
    // Before any thread exists: the test's own network and mount namespaces.
    privatenetwork::enter();
    failingdisk::enterPrivateMounts();
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Each table runs as one test function: twelve to thirty cases (a main window for each write,
    // one for each kind of read).
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3000000");
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    TestFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_failures.moc"
