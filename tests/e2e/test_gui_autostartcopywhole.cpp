// The copy for the next automatic start (Documents/IloV2/AutoSave) holds the whole show, as a
// Save As into its folder would: a show whose scheduling slot 1 plays the playlist
// "Abend Ü 夜" (a picture block, a video block and an audio block, their files in the project's
// "Medien Ü" folder) with a schedule file "Plan Ü 夜", auto start switched on from the
// Configuration menu, File > Save, File > Exit. Then the project folder is left in place (with
// its picture painted over, a change after the copy that must not reach the autostarted show),
// moved elsewhere, or deleted, and the program starts again as the desktop starts it (this test
// program started again, with the program's windows as its main() builds them): slot 1's
// playlist reads (no "(cannot be read)", no silent blocks), and a node on a real UDP socket hears
// the playlist's picture colour. Each row names what the copy must carry and checks it in the
// copy's files once that start has run (so in the copy the autostarted show wrote of itself in
// its turn, when it opened and when it was ended, and from which one more automatic start plays
// the same show): the slot's playlist, each medium the playlist names (inside the copy, byte for
// byte as saved), the schedule file, the names with their non-ASCII letters, and no file of the
// copy naming the folder it was written into before it took its place.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "schedulingpage.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "shell/artnetcomponents.h"
#include "shell/project/projectreferences.h"
#include "shell/welcome/openwindow.h"
#include "wavfile.h"

#include "welcomeproject.h"

#include "../common/namedchild.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

#include <sys/stat.h>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.47.9"));
constexpr int kLeds = 8;
const QColor kSaved(220, 30, 30);   // the picture as the show was saved
const QColor kLater(30, 30, 220);   // the original's picture painted over after the copy
const QColor kClip(0, 200, 0);
const char kChildMode[] = "ILO_WHOLECOPY_CHILD";
constexpr int kWaitMs = 60000;

const QString kProject = QStringLiteral("Schau"); // typed in the welcome window
const QString kPlaylist = QStringLiteral("Abend Ü 夜");
const QString kSchedule = QStringLiteral("Plan Ü 夜");
const QString kMedia = QStringLiteral("Medien Ü");
const QString kPicture = QStringLiteral("Bild Ü 夜.png");
const QString kVideo = QStringLiteral("Film Ü 夜.mp4");
const QString kAudio = QStringLiteral("Ton Ü 夜.wav");

QString autoSaveFolder()
{
    return QDir::homePath() + QStringLiteral("/Documents/IloV2/AutoSave");
}

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

bool writePicture(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

bool writeClip(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return run(tool("ffmpeg"),
               {"-v", "error", "-y", "-f", "lavfi", "-i",
                QStringLiteral("color=c=0x%1:s=64x48:r=25:d=2").arg(colour.name().mid(1)), "-c:v",
                "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", path});
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject jsonFile(const QString &path)
{
    return QJsonDocument::fromJson(bytesOf(path)).object();
}

// Every value of a playlist that names a file.
void collectNamedFiles(const QJsonValue &value, QStringList *paths)
{
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collectNamedFiles(element, paths);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && ilo::project::playlistMediaKeys().contains(it.key())
            && !it.value().toString().isEmpty())
            paths->append(it.value().toString());
        else
            collectNamedFiles(it.value(), paths);
    }
}

bool inside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Opens the menu from the menu bar and clicks the entry, as the mouse does.
void chooseMenuEntry(MainWindow &window, const char *menuName, const char *actionName)
{
    QMenuBar *bar = window.menuBar();
    auto *menu = testutil::namedChild<QMenu>(window, menuName);
    auto *entry = testutil::namedChild<QAction>(window, actionName);
    QVERIFY(entry->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

const ilo::AnimationPreset *presetNamed(const Core &core, const QString &name)
{
    for (const auto &[id, preset] : core.presetLibrary)
        if (preset && !preset->isRoot && preset->name == name)
            return preset.get();
    return nullptr;
}

// A seam that goes on wherever the program asks.
class GoingOnSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        if (messageAnswers.isEmpty()) {
            if (request.buttons & Discard)
                messageAnswers.enqueue(Discard);
            else if (request.buttons & Yes)
                messageAnswers.enqueue(Yes);
        }
        return ScriptedDialogSeam::message(request);
    }
};

// ---------------------------------------------------------------- the next automatic start

int runNextStart(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::ScopedDialogSeam scope(std::make_unique<GoingOnSeam>());
    ProgramWindows::prepareApplication();
    ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
    MainWindow &window = program.mainWindow();
    Core &core = window.core();
    if (!QTest::qWaitFor([&] { return window.isVisible() && !core.projectLoading; }, kWaitMs)) {
        say(QStringLiteral("error: the automatic start showed no project"));
        return 1;
    }
    say(QStringLiteral("folder=") + window.projectFolder());
    say(QStringLiteral("slot=") + core.schedulings[0].playlistFilePath);
    window.showSchedulingInfo();
    SchedulingInfoWindow *overview = window.schedulingInfoWindow();
    overview->populateTable();
    QLabel *told = nullptr;
    if (QWidget *cell = overview->table()->cellWidget(0, 2))
        told = cell->findChild<QLabel *>();
    say(QStringLiteral("reads=") + (told ? told->text() : QStringLiteral("(no cell)")));
    say(QStringLiteral("look=") + (told ? told->objectName() : QString()));
    overview->close();
    if (!core.playFromScheduling.load())
        testutil::clickPlayFromScheduling(window);
    say(QStringLiteral("ready"));
    return QApplication::exec();
}

// ---------------------------------------------------------------- the test's side

enum class Fate { LeftInPlace, MovedAway, Deleted };
enum class Item {
    SlotPlaylist,
    Picture,
    Video,
    Audio,
    ScheduleFile,
    NonAsciiNames,
    NoStagingName,
    StartedAgain,
    NotCopiedAgain,
};

// What one automatic start after the fate told and played.
struct NextStart {
    bool ran = false;
    int again = -1; // in a start after it: the start that ran from this one's copy
    QHash<QString, quint64> inodes; // the copy's media (by name) once this start has ended
    QString output;
    bool heardSaved = false;
    QString heard;
    QString line(const QString &key) const
    {
        for (const QString &l : output.split(QLatin1Char('\n')))
            if (l.startsWith(key + QLatin1Char('=')))
                return l.mid(key.size() + 1);
        return QString();
    }
};

class Node : public testutil::ArtDmxListener
{
public:
    Node() : ArtDmxListener(kNode) {}
    bool shows(const QColor &colour, QColor *heard, int ms)
    {
        drain();
        return hears(
            [&](const testutil::ArtDmx &dmx) {
                if (dmx.data.size() < 3)
                    return false;
                *heard = QColor(quint8(dmx.data[0]), quint8(dmx.data[1]), quint8(dmx.data[2]));
                return std::abs(heard->red() - colour.red()) <= 12
                       && std::abs(heard->green() - colour.green()) <= 12
                       && std::abs(heard->blue() - colour.blue()) <= 12;
            },
            ms);
    }
};

} // namespace

class TestAutoStartCopyWhole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theCopyCarriesTheWholeShow_data();
    void theCopyCarriesTheWholeShow();

private:
    void makeTheShow();
    void restore();
    void startAfter(Fate fate);
    void runTheProgram(NextStart *start);

    QTemporaryDir m_shows;
    std::unique_ptr<Node> m_node;
    QString m_original; // the project folder
    QString m_keptProject; // the project as saved, to put back before each fate
    QString m_keptCopy;    // the copy as the exit wrote it
    QHash<QString, QByteArray> m_media; // file name -> bytes as saved
    std::map<int, NextStart> m_starts; // keeps its entries in place as it grows
};

void TestAutoStartCopyWhole::initTestCase()
{
    QVERIFY(m_shows.isValid());
    if (tool("ffmpeg").isEmpty())
        QSKIP("ffmpeg is needed");
    m_node = std::make_unique<Node>();
    QVERIFY(m_node->bound);
    makeTheShow();
    if (QTest::currentTestFailed())
        return;
    m_keptProject = QDir(m_shows.path()).filePath(QStringLiteral("kept/project"));
    m_keptCopy = QDir(m_shows.path()).filePath(QStringLiteral("kept/copy"));
    QVERIFY(QDir().mkpath(QDir(m_shows.path()).filePath(QStringLiteral("kept"))));
    QVERIFY(run(QStringLiteral("cp"), {"-a", m_original, m_keptProject}));
    QVERIFY(run(QStringLiteral("cp"), {"-a", autoSaveFolder(), m_keptCopy}));
    for (const QString &name : {kPicture, kVideo, kAudio})
        m_media.insert(name, bytesOf(QDir(m_original).filePath(kMedia + QLatin1Char('/') + name)));
}

void TestAutoStartCopyWhole::makeTheShow()
{
    auto seam = std::make_unique<GoingOnSeam>();
    GoingOnSeam &answers = *seam;
    ilo::ScopedDialogSeam scope(std::move(seam));
    const QString places = QDir(m_shows.path()).filePath(QStringLiteral("Orte Ü 夜"));
    QVERIFY(QDir().mkpath(places));
    m_original = QDir(places).filePath(kProject);
    const QString media = QDir(m_original).filePath(kMedia);
    ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
    MainWindow &window = program.mainWindow();
    welcomeproject::create(program, answers, kProject, places);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window.projectFolder(), m_original);
    QVERIFY(writePicture(QDir(media).filePath(kPicture), kSaved));
    QVERIFY(writeClip(QDir(media).filePath(kVideo), kClip));
    QVERIFY(wavfile::writeTone(QDir(media).filePath(kAudio), 4.0, 440.0, 0.5));

    auto *enable = testutil::namedChild<QCheckBox>(*window.artNet()->adaptorWindow(),
                                                   "cBox_ArtnetEnable");
    if (!enable->isChecked())
        enable->click();
    Core &core = window.core();
    {
        QMutexLocker lock(&core.parameterMutex);
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 47, 9};
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < kLeds; ++i) {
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

    // The media as sources of the library, from the Media menu.
    answers.fileAnswers.enqueue({QDir(media).filePath(kPicture)});
    chooseMenuEntry(window, "menuMedia", "actionAdd_Image_Source");
    answers.fileAnswers.enqueue({QDir(media).filePath(kVideo)});
    chooseMenuEntry(window, "menuMedia", "actionAdd_Video_Source");
    const ilo::AnimationPreset *poster = presetNamed(core, QFileInfo(kPicture).completeBaseName());
    const ilo::AnimationPreset *film = presetNamed(core, QFileInfo(kVideo).completeBaseName());
    QVERIFY(poster && film);

    // The slot's playlist: the picture, then the video, with the tone beneath.
    PlaylistWindow *editor = testutil::openPlaylistEditor(window);
    QVERIFY(editor);
    answers.fileAnswers.enqueue({QDir(media).filePath(kAudio)});
    QTest::mouseClick(testutil::namedChild<QWidget>(*editor, "addSourceCard"), Qt::LeftButton);
    const ilo::AnimationPreset *sound = presetNamed(core, QFileInfo(kAudio).completeBaseName());
    QVERIFY(sound);
    QVERIFY(!editor->placePresetOnTimeline(poster->id, 0.0, 0).isNull());
    QVERIFY(!editor->placePresetOnTimeline(film->id, 30.0, 0).isNull());
    QVERIFY(!editor->placePresetOnTimeline(sound->id, 0.0, 1).isNull());
    answers.textAnswers.enqueue(kPlaylist);
    QTest::mouseClick(testutil::namedChild<QPushButton>(*editor, "btn_Save"), Qt::LeftButton);
    const QString playlist =
        QDir(m_original).filePath(QStringLiteral("Playlists/") + kPlaylist + QStringLiteral(".hpn"));
    QTRY_COMPARE(editor->currentPlaylistFile(), playlist);
    editor->close();

    // Slot 1 plays it at any time; a schedule file of the slot.
    core.schedulings[0].playlistFilePath = playlist;
    core.schedulings[0].active = true;
    core.schedulings[0].schedule.playForever = true;
    core.schedulings[0].name = kSchedule;
    window.showSchedulingInfo();
    SchedulingSettingsWindow *settings = window.schedulingInfoWindow()->settingsWindow();
    settings->openForScheduling(0);
    const QString schedule = QDir(m_original).filePath(QStringLiteral("Schedulings/") + kSchedule
                                                       + QStringLiteral(".hpl"));
    answers.fileAnswers.enqueue({schedule});
    QTest::mouseClick(testutil::namedChild<QPushButton>(*settings, "btn_SaveAs"), Qt::LeftButton);
    QTRY_VERIFY(QFileInfo::exists(schedule));
    settings->close();
    window.schedulingInfoWindow()->close();

    // It plays: the picture's colour on the wire.
    testutil::clickPlayFromScheduling(window);
    QColor heard;
    QVERIFY2(m_node->shows(kSaved, &heard, 20000), qPrintable(heard.name()));

    // Auto start on, saved, and the program ended from its menu.
    chooseMenuEntry(window, "menuArt_Net", "actionEnable_Auto_Start");
    QVERIFY(OpenWindow::isAutoStartEnabled());
    chooseMenuEntry(window, "menuFile", "actionSave");
    QTRY_VERIFY(!window.hasUnsavedChanges());
    chooseMenuEntry(window, "menuFile", "actionExit");
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kWaitMs);
    QVERIFY(QFileInfo::exists(QDir(autoSaveFolder()).filePath(QStringLiteral("autosave.hproj"))));
}

void TestAutoStartCopyWhole::restore()
{
    const QString moved = QDir(m_shows.path()).filePath(QStringLiteral("Anderswo"));
    QDir(moved).removeRecursively();
    QDir(m_original).removeRecursively();
    QDir(autoSaveFolder()).removeRecursively();
    QVERIFY(run(QStringLiteral("cp"), {"-a", m_keptProject, m_original}));
    QVERIFY(run(QStringLiteral("cp"), {"-a", m_keptCopy, autoSaveFolder()}));
}

void TestAutoStartCopyWhole::startAfter(Fate fate)
{
    NextStart &start = m_starts[int(fate)];
    if (start.ran)
        return;
    start.ran = true;
    restore();
    if (QTest::currentTestFailed())
        return;
    switch (fate) {
    case Fate::LeftInPlace:
        // A change in the original after the copy was taken never reaches the autostarted show.
        QVERIFY(writePicture(QDir(m_original).filePath(kMedia + QLatin1Char('/') + kPicture), kLater));
        break;
    case Fate::MovedAway: {
        const QString moved = QDir(m_shows.path()).filePath(QStringLiteral("Anderswo"));
        QVERIFY(QDir().mkpath(moved));
        QVERIFY(QDir().rename(m_original, QDir(moved).filePath(kProject)));
        break;
    }
    case Fate::Deleted:
        QVERIFY(QDir(m_original).removeRecursively());
        break;
    }
    runTheProgram(&start);
    // The autostarted show wrote a copy of itself when it opened and when it was ended: the start
    // after it plays from that one.
    NextStart &again = m_starts[int(fate) + 100];
    again.ran = true;
    start.again = int(fate) + 100;
    runTheProgram(&again);
}

namespace {

// The copy's media by name, each with its inode.
QHash<QString, quint64> mediaInodes()
{
    QHash<QString, quint64> inodes;
    for (const QString &name : {kPicture, kVideo, kAudio}) {
        struct stat info {};
        const QString path = QDir(autoSaveFolder()).filePath(kMedia + QLatin1Char('/') + name);
        if (::stat(QFile::encodeName(path).constData(), &info) == 0)
            inodes.insert(name, quint64(info.st_ino));
    }
    return inodes;
}

} // namespace

void TestAutoStartCopyWhole::runTheProgram(NextStart *started)
{
    NextStart &start = *started;
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildMode), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QDir::homePath());
    m_node->drain();
    program.start(QCoreApplication::applicationFilePath(), {});
    QByteArray all;
    QElapsedTimer timer;
    timer.start();
    while (!all.contains("ready\n") && program.state() != QProcess::NotRunning
           && timer.elapsed() < kWaitMs) {
        program.waitForReadyRead(200);
        all += program.readAll();
    }
    if (all.contains("ready\n")) {
        QColor heard;
        start.heardSaved = m_node->shows(kSaved, &heard, 15000);
        start.heard = heard.isValid() ? heard.name() : QStringLiteral("nothing");
    }
    if (program.state() != QProcess::NotRunning) {
        ::kill(pid_t(program.processId()), SIGTERM);
        if (!program.waitForFinished(30000))
            program.kill();
    }
    program.waitForFinished(30000);
    all += program.readAll();
    start.output = QString::fromUtf8(all);
    start.inodes = mediaInodes();
}

void TestAutoStartCopyWhole::theCopyCarriesTheWholeShow_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("fate");
    const QList<QPair<Item, const char *>> items{
        {Item::SlotPlaylist, "the slot's playlist"},
        {Item::Picture, "the playlist's picture block"},
        {Item::Video, "the playlist's video block"},
        {Item::Audio, "the playlist's audio block"},
        {Item::ScheduleFile, "the schedule file"},
        {Item::NonAsciiNames, "names with non-ASCII letters"},
        {Item::NoStagingName, "no staging folder named"},
        {Item::StartedAgain, "the autostarted show's own copy, started again"},
        {Item::NotCopiedAgain, "unchanged media not copied again"}};
    const QList<QPair<Fate, const char *>> fates{{Fate::LeftInPlace, "original left in place"},
                                                 {Fate::MovedAway, "original moved away"},
                                                 {Fate::Deleted, "original deleted"}};
    for (const auto &[fate, fateName] : fates)
        for (const auto &[item, itemName] : items)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(itemName),
                                                                 QString::fromLatin1(fateName))))
                << int(item) << int(fate);
}

void TestAutoStartCopyWhole::theCopyCarriesTheWholeShow()
{
    QFETCH(int, item);
    QFETCH(int, fate);
    startAfter(Fate(fate));
    if (QTest::currentTestFailed())
        return;
    const NextStart &start = m_starts[fate];
    const QString copy = autoSaveFolder();
    const QString told = start.output.right(3000);
    // Every start opens the copy and plays the saved show from it.
    QVERIFY2(QDir::cleanPath(start.line(QStringLiteral("folder"))) == QDir::cleanPath(copy),
             qPrintable(told));
    const QString playlist =
        QDir(copy).filePath(QStringLiteral("Playlists/") + kPlaylist + QStringLiteral(".hpn"));
    QStringList named;
    collectNamedFiles(jsonFile(playlist), &named);

    switch (Item(item)) {
    case Item::SlotPlaylist:
        // The slot lists its playlist as one that reads, and the show plays it as saved.
        QCOMPARE(start.line(QStringLiteral("reads")), kPlaylist + QStringLiteral(".hpn"));
        QVERIFY2(start.heardSaved, qPrintable(QStringLiteral("the node heard %1\n%2")
                                                  .arg(start.heard, told)));
        QVERIFY2(QFileInfo(playlist).isFile(),
                 qPrintable(QStringLiteral("the copy holds no playlist: %1")
                                .arg(QDir(copy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                                         .join(QLatin1Char(' ')))));
        QCOMPARE(QDir::cleanPath(start.line(QStringLiteral("slot"))), QDir::cleanPath(playlist));
        break;
    case Item::Picture:
    case Item::Video:
    case Item::Audio: {
        const QString name = Item(item) == Item::Picture ? kPicture
                             : Item(item) == Item::Video ? kVideo
                                                         : kAudio;
        QString found;
        for (const QString &path : std::as_const(named))
            if (QFileInfo(path).fileName() == name)
                found = path;
        QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("the copy's playlist names no %1: %2")
                                                  .arg(name, named.join(QStringLiteral(", ")))));
        QVERIFY2(inside(found, copy), qPrintable(found));
        QVERIFY2(QFileInfo(found).isFile(), qPrintable(found));
        QVERIFY2(bytesOf(found) == m_media.value(name), qPrintable(found));
        // No block of the slot's playlist shows nothing.
        QVERIFY2(start.line(QStringLiteral("look")) != QLatin1String("unreadablePlaylist")
                     && start.line(QStringLiteral("look")) != QLatin1String("playlistSilentBlocks"),
                 qPrintable(start.line(QStringLiteral("reads"))));
        if (Item(item) == Item::Picture)
            QVERIFY2(start.heardSaved, qPrintable(QStringLiteral("the node heard %1\n%2")
                                                      .arg(start.heard, told)));
        break;
    }
    case Item::ScheduleFile: {
        const QString file = QDir(copy).filePath(QStringLiteral("Schedulings/") + kSchedule
                                                 + QStringLiteral(".hpl"));
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        QCOMPARE(bytesOf(file), bytesOf(QDir(m_keptProject).filePath(
                                    QStringLiteral("Schedulings/") + kSchedule + QStringLiteral(".hpl"))));
        break;
    }
    case Item::NonAsciiNames: {
        QStringList names;
        QDirIterator it(copy, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names.append(QDir(copy).relativeFilePath(it.next()));
        for (const QString &expected :
             {QStringLiteral("Playlists/") + kPlaylist + QStringLiteral(".hpn"),
              QStringLiteral("Schedulings/") + kSchedule + QStringLiteral(".hpl"),
              kMedia + QLatin1Char('/') + kVideo, kMedia + QLatin1Char('/') + kAudio})
            QVERIFY2(names.contains(expected),
                     qPrintable(QStringLiteral("%1 not in the copy: %2")
                                    .arg(expected, names.join(QStringLiteral(", ")))));
        break;
    }
    case Item::StartedAgain: {
        const NextStart &again = m_starts[start.again];
        const QString againTold = again.output.right(3000);
        QVERIFY2(QDir::cleanPath(again.line(QStringLiteral("folder"))) == QDir::cleanPath(copy),
                 qPrintable(againTold));
        QCOMPARE(again.line(QStringLiteral("reads")), kPlaylist + QStringLiteral(".hpn"));
        QCOMPARE(QDir::cleanPath(again.line(QStringLiteral("slot"))), QDir::cleanPath(playlist));
        QVERIFY2(again.heardSaved, qPrintable(QStringLiteral("the node heard %1\n%2")
                                                  .arg(again.heard, againTold)));
        break;
    }
    case Item::NotCopiedAgain: {
        // The copies the second start wrote took the media over from the copy in place.
        const NextStart &again = m_starts[start.again];
        QCOMPARE(start.inodes.size(), 3);
        QCOMPARE(again.inodes, start.inodes);
        break;
    }
    case Item::NoStagingName: {
        QDirIterator it(copy, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!bytesOf(path).contains(".halvora-"),
                     qPrintable(QStringLiteral("%1 names a staging folder").arg(path)));
        }
        const QJsonObject project = jsonFile(QDir(copy).filePath(QStringLiteral("autosave.hproj")));
        QCOMPARE(QDir::cleanPath(ilo::project::savedInFolder(
                     project.value(QStringLiteral("coreState")).toObject())),
                 QDir::cleanPath(copy));
        break;
    }
    }
}

int main(int argc, char *argv[])
{
    // The next start shares the test's home, display and network.
    if (!qEnvironmentVariableIsEmpty(kChildMode))
        return runNextStart(argc, argv);
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents/IloV2")));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestAutoStartCopyWhole test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_autostartcopywhole.moc"
