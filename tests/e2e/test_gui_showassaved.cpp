// The next automatic start plays the show as it was saved, whatever ended the run before it.
//
// An installation with auto start on: its project opened from the command line, a slot's colour
// changed from a lighting desk (OSC) from green to blue, then one of the table's events (File >
// Save, File > Save As, nothing, a tick of the periodic autosave), then one of the ways a run
// ends without its user: a power cut one second later (kill -9), the system asking the program
// to end (every signal of ilo::platform::ShutdownSignals::kSignals: what a shutdown, a log-out or
// a terminal sends), or the desktop session's end as a session manager ends it (XSMP: save your
// data for a shutdown, then die; or the log-out cancelled and the power cut later). The desktop's autostart entry then starts the program (its path
// alone, in the test's own network namespace), and a node on a real UDP socket hears what the
// rig plays: blue wherever the show was saved or the run was ended by the system, green (the
// show as saved) where the power went before anything kept the change. A request of the system
// to end writes none of the user's files: the project's folder is byte for byte as before it,
// and the run ends by its own close with status 0. The run that is ended is this test program
// started again, with the program's windows as its main() builds them and driven from inside;
// one row ends the program itself. Every start after it is the program; it is ended in its turn
// by SIGTERM, as a shutdown ends it, and says nothing of an older copy.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"

#include "artdmxlistener.h"
#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "folderentries.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "platform/shutdownsignals.h"
#include "privatenetwork.h"
#include "sessionmanagerpeer.h"
#include "shell/artnetcomponents.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"

#include "welcomeproject.h"

#include "../common/namedchild.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.47.9"));
constexpr int kLeds = 10;
const QColor kGreen(0, 255, 0); // the slot as saved
const QColor kBlue(0, 0, 255);  // the slot after the desk's change
const char kChildMode[] = "ILO_SHOWASSAVED_CHILD";
const char kChildFolder[] = "ILO_SHOWASSAVED_FOLDER";
constexpr int kEndMs = 60000;

QString autoSaveFolder()
{
    return QDir::homePath() + QStringLiteral("/Documents/IloV2/AutoSave");
}

QString autostartEntry()
{
    return QDir::homePath() + QStringLiteral("/.config/autostart/HalvoraILO.desktop");
}

QByteArray steady(const QColor &colour)
{
    QByteArray bytes;
    for (int i = 0; i < kLeds; ++i)
        bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    return bytes;
}

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The first scene's left side in the colour, from a lighting desk.
bool sendColour(const QColor &colour)
{
    const auto padded = [](QByteArray text) {
        text.append('\0');
        while (text.size() % 4)
            text.append('\0');
        return text;
    };
    QByteArray datagram =
        padded("/ilo/group/1/scene/1/side/0/type/29/color/primary") + padded(",iii");
    for (int value : {colour.red(), colour.green(), colour.blue()}) {
        char bytes[4];
        qToBigEndian<qint32>(value, bytes);
        datagram.append(bytes, 4);
    }
    QUdpSocket socket;
    return socket.writeDatagram(datagram, QHostAddress::LocalHost, 8000) == datagram.size();
}

bool sideShows(Core &core, const QColor &colour)
{
    QMutexLocker lock(&core.parameterMutex);
    const ilo::PanelData &side = core.groups[0].scenes[0].left;
    const auto entry = side.instances.constFind(side.selectedPreset);
    return entry != side.instances.cend()
           && entry->animationParams.simpleColorSettings.color == colour;
}

// Every entry below folder with its bytes' digest.
QStringList digestOf(const QString &folder)
{
    return testutil::entriesBelow(folder, [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("folder");
        return QString::fromLatin1(
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
    });
}

// ---------------------------------------------------------------- the run that is ended

int runShow(const QByteArray &mode, int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
    auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
    ProgramWindows::prepareApplication();
    const QString folder = qEnvironmentVariable(kChildFolder);
    ProgramWindows program(QStringList{
        QStringLiteral("halvora-ilo"),
        QDir(folder).filePath(QStringLiteral("Installation/Installation.hproj"))});
    MainWindow &window = program.mainWindow();
    if (!QTest::qWaitFor([&window] { return window.isVisible(); }, kEndMs)) {
        say("error: the main window did not open");
        return 1;
    }
    Startup::AutoStartCopy *copy = window.autoStartCopy();
    QSignalSpy written(copy, &Startup::AutoStartCopy::copyWritten);
    // The copy of the opened project is written once the opening has settled.
    if (!QTest::qWaitFor([&] { return !written.isEmpty() && !copy->writing(); }, kEndMs)) {
        say("error: the opening wrote no copy");
        return 1;
    }
    written.clear();
    if (!sendColour(kBlue) || !QTest::qWaitFor([&] { return sideShows(window.core(), kBlue); }, kEndMs)) {
        say("error: the desk's colour did not arrive");
        return 1;
    }
    if (mode == "save") {
        window.form()->actionSave->trigger();
    } else if (mode == "saveas") {
        seam.fileAnswers.enqueue({folder});
        seam.textAnswers.enqueue(QStringLiteral("Moved"));
        window.form()->actionSave_As->trigger();
    } else if (mode == "tick") {
        auto *period = window.findChild<QTimer *>(QStringLiteral("autoStartCopyTimer"));
        QMetaObject::invokeMethod(period, "timeout", Qt::DirectConnection);
        if (!QTest::qWaitFor([&] { return !written.isEmpty() && !copy->writing(); }, kEndMs))
            say("error: the tick wrote no copy");
    }
    if ((mode == "save" || mode == "saveas") && window.hasUnsavedChanges())
        say("error: the project was not saved");
    say("ready");
    return QApplication::exec();
}

// ---------------------------------------------------------------- the test's side

// A started process and what it printed.
class Run
{
public:
    explicit Run(const QString &what) : m_what(what)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(QDir::homePath());
    }
    ~Run() { kill(SIGKILL); }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    void start(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        m_process.waitForStarted(30000);
    }
    bool says(const QByteArray &line)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2 * testutil::kWireWaitMs) {
            if (output().contains(QString::fromLatin1(line)))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return false;
    }
    void kill(int signal)
    {
        if (m_process.state() != QProcess::NotRunning)
            ::kill(pid_t(m_process.processId()), signal);
        if (signal == SIGKILL)
            m_process.waitForFinished(30000);
    }
    // Waits for the run's own end (a signal of the system's asked for it): true when it ended
    // by itself with status 0.
    bool endsByItself()
    {
        QElapsedTimer timer;
        timer.start();
        while (m_process.state() != QProcess::NotRunning && timer.elapsed() < kEndMs)
            QTest::qWait(20);
        return m_process.state() == QProcess::NotRunning
               && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString output()
    {
        m_all += m_process.readAll();
        return QString::fromLocal8Bit(m_all);
    }
    QString told()
    {
        return m_what + QStringLiteral(":\n") + output().right(4000);
    }

private:
    QString m_what;
    QProcess m_process;
    QByteArray m_all;
};

// What the rig plays, as the node hears it: the frame arrives and nothing else for a second.
bool plays(testutil::ArtDmxListener &node, const QByteArray &frame, QString *heard)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray last;
    while (timer.elapsed() < testutil::kWireWaitMs) {
        std::optional<QByteArray> data;
        node.hears([&](const testutil::ArtDmx &dmx) {
            data = dmx.data.left(3 * kLeds);
            return true;
        }, 500);
        if (!data)
            continue;
        last = *data;
        if (*data != frame)
            continue;
        QElapsedTimer held;
        held.start();
        bool same = true;
        while (same && held.elapsed() < 1000) {
            std::optional<QByteArray> more;
            node.hears([&](const testutil::ArtDmx &dmx) {
                more = dmx.data.left(3 * kLeds);
                return true;
            }, 1000);
            same = more && *more == frame;
            if (more)
                last = *more;
        }
        if (same)
            return true;
    }
    *heard = last.isEmpty() ? QStringLiteral("nothing") : QString::fromLatin1(last.toHex(' '));
    return false;
}

enum class Ending {
    PowerCut,         // kill -9 a second later
    Signal,           // the signal of the row
    SessionEnd,       // the session manager asks to save, then tells the program to end
    SessionCancelled, // it asks to save, then the session goes on; the power goes later
};

} // namespace

class TestShowAsSaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theNextStartPlaysTheShowAsSaved_data();
    void theNextStartPlaysTheShowAsSaved();

private:
    void restoreTheProject();
    void startTheProgramAsAutostart(Run &program);

    QTemporaryDir m_shows;
    testutil::ArtDmxListener m_node{kNode};
    QHash<QString, QByteArray> m_saved; // the project's files as saved, relative to its folder
};

void TestShowAsSaved::initTestCase()
{
    QVERIFY(m_shows.isValid());
    QVERIFY(m_node.bound);
    // The installation: one group of LEDs on the node, Simple Color on its first scene, set to
    // green from the desk, Art-Net on; saved and closed as a user closes it.
    {
        ilo::ScopedDialogSeam scope(std::make_unique<ilo::ScriptedDialogSeam>());
        auto &seam = static_cast<ilo::ScriptedDialogSeam &>(ilo::dialogs());
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        MainWindow &window = program.mainWindow();
        welcomeproject::create(program, seam, QStringLiteral("Installation"), m_shows.path());
        if (QTest::currentTestFailed())
            return;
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
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(window.groupIndexToTabIndex(0)).center());
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
        QTRY_VERIFY(window.renderThread()->isRunning());
        QVERIFY(sendColour(kGreen));
        QTRY_VERIFY_WITH_TIMEOUT(sideShows(core, kGreen), kEndMs);
        m_node.drain();
        QString heard;
        QVERIFY2(plays(m_node, steady(kGreen), &heard), qPrintable(heard));
        window.form()->actionSave->trigger();
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(window.close());
    }
    const QString folder = QDir(m_shows.path()).filePath(QStringLiteral("Installation"));
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_saved.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    // Auto start on, as Configuration > Enable Auto Start leaves it.
    OpenWindow::setAutoStart(true);
    QVERIFY(OpenWindow::saveAutoStartSetting(true));
    QVERIFY(QFileInfo::exists(autostartEntry()));
}

void TestShowAsSaved::theNextStartPlaysTheShowAsSaved_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("theProgram"); // the ended run is the program itself
    QTest::addColumn<QColor>("next");     // what the next start plays
    const auto add = [](const QString &event, const char *eventName, Ending ending, int signal,
                        bool program, const QColor &next) {
        QString end = ilo::platform::ShutdownSignals::name(signal);
        if (ending == Ending::PowerCut)
            end = QStringLiteral("kill -9 a second later");
        else if (ending == Ending::SessionEnd)
            end = QStringLiteral("the desktop session ends");
        else if (ending == Ending::SessionCancelled)
            end = QStringLiteral("a log-out cancelled, then kill -9");
        QTest::newRow(qPrintable(QStringLiteral("%1, %2%3")
                                     .arg(QString::fromLatin1(eventName), end,
                                          program ? QStringLiteral(", the program") : QString())))
            << event << int(ending) << signal << program << next;
    };
    add(QStringLiteral("save"), "File > Save", Ending::PowerCut, 0, false, kBlue);
    add(QStringLiteral("saveas"), "File > Save As", Ending::PowerCut, 0, false, kBlue);
    add(QStringLiteral("tick"), "a tick of the periodic autosave", Ending::PowerCut, 0, false,
        kBlue);
    // Nothing kept the change: the power cut loses it, the show plays as saved.
    add(QStringLiteral("unsaved"), "nothing", Ending::PowerCut, 0, false, kGreen);
    for (const int signal : ilo::platform::ShutdownSignals::kSignals) {
        if (signal == SIGTERM)
            add(QStringLiteral("save"), "File > Save", Ending::Signal, signal, false, kBlue);
        add(QStringLiteral("unsaved"), "nothing", Ending::Signal, signal, false, kBlue);
    }
    add(QStringLiteral("unsaved"), "nothing", Ending::Signal, SIGTERM, true, kBlue);
    add(QStringLiteral("unsaved"), "nothing", Ending::SessionEnd, 0, true, kBlue);
    add(QStringLiteral("unsaved"), "nothing", Ending::SessionCancelled, 0, true, kBlue);
}

void TestShowAsSaved::theNextStartPlaysTheShowAsSaved()
{
    QFETCH(QString, event);
    QFETCH(int, ending);
    QFETCH(int, signal);
    QFETCH(bool, theProgram);
    QFETCH(QColor, next);
    restoreTheProject();
    QVERIFY(QDir(autoSaveFolder()).removeRecursively());
    const QString project =
        QDir(m_shows.path()).filePath(QStringLiteral("Installation/Installation.hproj"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(kChildMode));
    // The desktop's session manager, for the rows of a session's end.
    const bool session = Ending(ending) == Ending::SessionEnd
                         || Ending(ending) == Ending::SessionCancelled;
    std::optional<testutil::SessionManagerPeer> manager;
    if (session) {
        manager.emplace();
        QVERIFY2(manager->isListening(), qPrintable(manager->error()));
    }
    {
        Run show(theProgram ? QStringLiteral("the program") : QStringLiteral("the show's run"));
        if (theProgram) {
            QProcessEnvironment own = environment;
            if (manager)
                own.insert(QStringLiteral("SESSION_MANAGER"), manager->address());
            show.start(QStringLiteral(ILO_PROGRAM_PATH), {project}, own);
            if (manager)
                QVERIFY2(manager->waitForClient(kEndMs), qPrintable(show.told()));
            m_node.drain();
            QString heard;
            QVERIFY2(plays(m_node, steady(kGreen), &heard), qPrintable(show.told()));
            // The copy of the opened project is written once the opening has settled.
            QTRY_VERIFY_WITH_TIMEOUT(
                QFileInfo::exists(QDir(autoSaveFolder()).filePath(QStringLiteral("autosave.hproj"))),
                kEndMs);
            QVERIFY(sendColour(kBlue));
        } else {
            QProcessEnvironment child = environment;
            child.insert(QString::fromLatin1(kChildMode), event);
            child.insert(QString::fromLatin1(kChildFolder), m_shows.path());
            show.start(QCoreApplication::applicationFilePath(), {}, child);
            QVERIFY2(show.says("ready"), qPrintable(show.told()));
            QVERIFY2(!show.output().contains(QStringLiteral("error:")), qPrintable(show.told()));
        }
        // The rig plays the change.
        m_node.drain();
        QString heard;
        QVERIFY2(plays(m_node, steady(kBlue), &heard),
                 qPrintable(QStringLiteral("heard %1\n%2").arg(heard, show.told())));
        const QString folder = QFileInfo(project).absolutePath();
        const QStringList before = digestOf(folder);
        switch (Ending(ending)) {
        case Ending::PowerCut:
            QTest::qWait(1000);
            show.kill(SIGKILL);
            break;
        case Ending::Signal:
            show.kill(signal);
            QVERIFY2(show.endsByItself(), qPrintable(show.told()));
            break;
        case Ending::SessionEnd:
            QVERIFY2(manager->saveYourself(kEndMs), qPrintable(show.told()));
            manager->die();
            QVERIFY2(show.endsByItself(), qPrintable(show.told()));
            break;
        case Ending::SessionCancelled:
            QVERIFY2(manager->saveYourself(kEndMs), qPrintable(show.told()));
            manager->shutdownCancelled();
            // The show goes on, asking nothing; then the power goes.
            m_node.drain();
            QVERIFY2(plays(m_node, steady(kBlue), &heard), qPrintable(show.told()));
            QVERIFY2(show.running(), qPrintable(show.told()));
            show.kill(SIGKILL);
            break;
        }
        // What the system asked for wrote none of the user's files.
        if (Ending(ending) != Ending::PowerCut)
            QCOMPARE(digestOf(folder), before);
    }

    // A save wrote the change into the project itself too.
    if (event == QLatin1String("save")) {
        bool blue = false;
        QDirIterator files(QFileInfo(project).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext() && !blue) {
            QFile file(files.next());
            blue = file.open(QIODevice::ReadOnly) && file.readAll().contains(kBlue.name().toLatin1());
        }
        QVERIFY(blue);
    }

    Run program(QStringLiteral("the program started after it"));
    startTheProgramAsAutostart(program);
    QString heard;
    QVERIFY2(plays(m_node, steady(next), &heard),
             qPrintable(QStringLiteral("heard %1\n%2").arg(heard, program.told())));
    QVERIFY2(!program.output().contains(QStringLiteral("older copy")), qPrintable(program.told()));
    // Ended as a shutdown ends it.
    program.kill(SIGTERM);
    QVERIFY2(program.endsByItself(), qPrintable(program.told()));
}

void TestShowAsSaved::restoreTheProject()
{
    const QString folder = QDir(m_shows.path()).filePath(QStringLiteral("Installation"));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir(QDir(m_shows.path()).filePath(QStringLiteral("Moved"))).removeRecursively());
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        const QString path = QDir(folder).filePath(it.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
    for (const QString &sub : {QStringLiteral("Animations"), QStringLiteral("Playlists"),
                               QStringLiteral("Schedulings")})
        QVERIFY(QDir(folder).mkpath(sub));
}

void TestShowAsSaved::startTheProgramAsAutostart(Run &program)
{
    QVERIFY(QFileInfo::exists(autostartEntry()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(kChildMode));
    m_node.drain();
    program.start(QStringLiteral(ILO_PROGRAM_PATH), {}, environment);
}

int main(int argc, char *argv[])
{
    // A run the test ends shares the test's home, display and network.
    const QByteArray mode = qgetenv(kChildMode);
    if (!mode.isEmpty())
        return runShow(mode, argc, argv);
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
    TestShowAsSaved test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_showassaved.moc"
