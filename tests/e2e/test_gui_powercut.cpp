// An installation left running with auto start on is ended without warning (kill -9, as a power
// cut ends it) at several moments, and started again as the desktop's autostart entry starts it:
// the program itself, with no argument. Every start plays on the wire what the ended run played.
//
// The run that is ended is this test program started once more, running the program's windows
// as its main() builds them (ProgramWindows) and driven from inside as an operator drives them;
// the run started after it is the program. The moments:
// - right after auto start was switched on in a run that opened its project from the command
//   line, with a schedule playing (and the program started after it, ended in its turn);
// - while the copy auto start opens is being written: the run switched its schedule off and
//   coloured its live scene (OSC), the periodic autosave wrote that, and it is ended part-way
//   through a later copy (the moment found with inotify);
// - during a live recording, which copies written meanwhile leave running.
// Last, a start with auto start on and nothing to open says so in the welcome window.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "artdmxframe.h"
#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "librarytiles.h"
#include "live/scenebuttoncontainer.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/artnetcomponents.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"

#include "welcomeproject.h"

#include "../common/namedchild.h"
#include "../common/stagingnames.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUdpSocket>
#include <QtEndian>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Button = ilo::DialogSeam::Button;

const QHostAddress kNode(QStringLiteral("127.0.47.9"));
constexpr int kLeds = 10;
const QColor kScheduled(0, 0, 255); // the scheduled playlist's block
const QColor kLive(255, 128, 0);    // the live scene, coloured from a desk
const char kChildMode[] = "ILO_POWERCUT_CHILD";
const char kChildFolder[] = "ILO_POWERCUT_FOLDER";

QString documents()
{
    return QDir::homePath() + QStringLiteral("/Documents");
}

QString programData()
{
    return documents() + QStringLiteral("/IloV2");
}

QString autoSaveFolder()
{
    return programData() + QStringLiteral("/AutoSave");
}

// Every pixel of the frame the same colour: the colour's bytes once per LED.
QByteArray steady(const QColor &colour)
{
    QByteArray bytes;
    for (int i = 0; i < kLeds; ++i)
        bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    return bytes;
}

// ---------------------------------------------------------------- the run that is ended

// Answers as an operator who keeps the show going: OK, No to questions, the folder asked for.
class ShowSeam : public ilo::ScriptedDialogSeam
{
public:
    Button message(const Message &request) override
    {
        ScriptedDialogSeam::message(request);
        std::printf("message %s\n", qPrintable(request.title));
        std::fflush(stdout);
        if (request.buttons & No)
            return No;
        return Ok;
    }
};

// The folder's inode, 0 when there is none.
quint64 folderIdentity(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return quint64(info.st_ino);
}

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// "Play From Scheduling" on the scheduling page, clicked as the operator clicks it. False when
// the page did not show it (nothing is clicked then).
[[nodiscard]] bool clickPlayFromScheduling(MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
    if (!QTest::qWaitFor([play] { return play->isVisible(); }, 60000))
        return false;
    QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
    return true;
}

// At every tick of the periodic autosave, something that does not show changes before the copy
// is taken: each tick writes one. The count lives in the connection, as long as the run.
void noteEachTick(QTimer &period, MainWindow &window)
{
    QObject::connect(&period, &QTimer::timeout, &window, [shown = &window, note = 0]() mutable {
        shown->core().schedulings[5].name = QStringLiteral("Note %1").arg(++note);
    });
}

// One OSC message with three integer arguments, as a lighting desk sends it to the program.
bool sendOsc(const QByteArray &address, int a, int b, int c)
{
    const auto padded = [](QByteArray text) {
        text.append('\0');
        while (text.size() % 4)
            text.append('\0');
        return text;
    };
    QByteArray datagram = padded(address) + padded(",iii");
    for (int value : {a, b, c}) {
        char bytes[4];
        qToBigEndian<qint32>(value, bytes);
        datagram.append(bytes, 4);
    }
    QUdpSocket socket;
    return socket.writeDatagram(datagram, QHostAddress::LocalHost, 8000) == datagram.size();
}

// The run the test ends: the windows as the program builds them, brought to the moment the mode
// names; it says on its standard output where it is, then runs until it is killed.
int runShow(const QByteArray &mode, int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::ScopedDialogSeam seam(std::make_unique<ShowSeam>());
    ProgramWindows::prepareApplication();
    const QString folder = qEnvironmentVariable(kChildFolder);
    QStringList arguments{QStringLiteral("halvora-ilo")};
    if (mode == "open")
        arguments << QDir(folder).filePath(QStringLiteral("Installation/Installation.hproj"));
    // Each copy written takes the place of the one before: the folder auto start opens is a
    // new one then. Watched from before the start, which may write one at once.
    int written = 0;
    QTimer watch;
    quint64 shown = folderIdentity(autoSaveFolder());
    QObject::connect(&watch, &QTimer::timeout, &watch, [&written, &shown] {
        const quint64 now = folderIdentity(autoSaveFolder());
        if (now != 0 && now != shown)
            say("written " + QByteArray::number(++written));
        shown = now;
    });
    watch.start(5);
    ProgramWindows program(arguments);
    MainWindow &window = program.mainWindow();
    if (!QTest::qWaitFor([&window] { return window.isVisible(); }, 60000)) {
        say("error: the main window did not open");
        return 1;
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        say("error: the main window was not exposed");
        return 1;
    }
    const auto waitForCopies = [&written](int copies) {
        if (!QTest::qWaitFor([&] { return written >= copies; }, 60000))
            say("error: no copy was written");
    };

    if (mode == "open") {
        // The operator switches auto start on from the Configuration menu.
        window.form()->actionEnable_Auto_Start->trigger();
    } else if (mode == "saving") {
        // Once the opening has settled (the copy it opened plays as it is and is not written
        // again), the schedule off and the live scene coloured from a desk; the periodic
        // autosave (its interval shortened) writes that; then copies are written one after the
        // other, something that does not show changed before each.
        Startup::AutoStartCopy *copy = window.autoStartCopy();
        if (!QTest::qWaitFor([copy] { return !copy->pending(); }, 60000))
            say("error: the opening did not settle");
        if (!clickPlayFromScheduling(window))
            say("error: \"Play From Scheduling\" did not show");
        if (!sendOsc("/ilo/group/1/scene/1/side/0/type/29/color/primary", 255, 128, 0))
            say("error: OSC not sent");
        Core &core = window.core();
        const auto coloured = [&core] {
            const ilo::PanelData &side = core.groups[0].scenes[0].left;
            const auto entry = side.instances.constFind(side.selectedPreset);
            return entry != side.instances.cend()
                   && entry->animationParams.simpleColorSettings.color == kLive;
        };
        if (!QTest::qWaitFor(coloured, 60000))
            say("error: the desk's colour did not arrive");
        auto *period = window.findChild<QTimer *>(QStringLiteral("autoStartCopyTimer"));
        if (!period) {
            say("error: no periodic autosave");
            return 1;
        }
        period->start(200);
        waitForCopies(1);
        noteEachTick(*period, window);
        period->start(0);
        say("looping");
    } else if (mode == "recording") {
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        if (!QTest::qWaitForWindowExposed(record))
            say("error: the record window was not exposed");
        auto *name = testutil::namedChild<QLineEdit>(*record, "lEdit_FileName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Night"));
        static_cast<ShowSeam &>(ilo::dialogs()).fileAnswers.enqueue({folder});
        QTest::mouseClick(testutil::namedChild<QToolButton>(*record, "tBtn_Location"),
                          Qt::LeftButton);
        QTest::mouseClick(testutil::namedChild<QPushButton>(*record, "btn_Record"),
                          Qt::LeftButton);
        Core &core = window.core();
        if (!QTest::qWaitFor([&core] { return core.recordedFrames.load() >= 10; }, 60000))
            say("error: nothing was recorded");
        // Copies written while it records (the periodic autosave shortened, something that does
        // not show changed before each) leave the recording running.
        auto *period = window.findChild<QTimer *>(QStringLiteral("autoStartCopyTimer"));
        if (!period) {
            say("error: no periodic autosave");
            return 1;
        }
        noteEachTick(*period, window);
        const int before = written;
        period->start(200);
        waitForCopies(before + 2);
        period->stop();
        const qint64 frames = core.recordedFrames.load();
        auto *recording = testutil::namedChild<QPushButton>(*record, "btn_Record");
        if (QTest::qWaitFor([&] { return core.recordedFrames.load() >= frames + 10; }, 60000)
            && recording->isChecked())
            say("recording");
        else
            say("error: the recording stopped");
    }
    say("ready");
    return QApplication::exec();
}

// ---------------------------------------------------------------- the test's side

// The node the show's patch sends to.
class Node
{
public:
    Node() { bound = socket.bind(kNode, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint); }
    void drain()
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    // The data of the next ArtDmx, or nothing within ms.
    std::optional<QByteArray> next(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            while (socket.hasPendingDatagrams()) {
                if (const auto dmx = testutil::parseArtDmx(socket.receiveDatagram().data()))
                    return dmx->data.left(3 * kLeds);
            }
            QTest::qWait(5);
        }
        return std::nullopt;
    }
    // Waits until `frame` arrives, then for a second nothing else does. False, with the last
    // frames heard in `heard`, otherwise.
    bool plays(const QByteArray &frame, QString *heard)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray last;
        while (timer.elapsed() < testutil::kWireWaitMs) {
            const std::optional<QByteArray> data = next(500);
            if (!data)
                continue;
            last = *data;
            if (*data != frame)
                continue;
            QElapsedTimer steady;
            steady.start();
            bool held = true;
            while (held && steady.elapsed() < 1000) {
                const std::optional<QByteArray> more = next(1000);
                held = more && *more == frame;
                if (more)
                    last = *more;
            }
            if (held)
                return true;
        }
        *heard = last.isEmpty() ? QStringLiteral("nothing") : QString::fromLatin1(last.toHex(' '));
        return false;
    }
    QUdpSocket socket;
    bool bound = false;
};

// The entries a folder's directory gets: their names as they are made and moved.
class FolderEvents
{
public:
    explicit FolderEvents(const QString &folder)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                          IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~FolderEvents()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }
    struct Event {
        quint32 mask = 0;
        QString name;
    };
    // The next event within ms (blocking).
    std::optional<Event> next(int ms)
    {
        if (m_pending.isEmpty()) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, ms) <= 0)
                return std::nullopt;
            alignas(inotify_event) char buffer[8192];
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                m_pending.append({event->mask, QString::fromLocal8Bit(event->name)});
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
            if (m_pending.isEmpty())
                return std::nullopt;
        }
        return m_pending.takeFirst();
    }

private:
    int m_fd = -1;
    int m_watch = -1;
    QList<Event> m_pending;
};

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The folder a copy is written into before it takes the AutoSave folder's place.
bool isScratchName(const QString &name)
{
    return name.startsWith(QLatin1String("AutoSave.")) && ilo::staging::isStagingName(name);
}

// What a write of the copy left behind when it was ended part-way: its folder being written, or
// the previous copy set aside.
QStringList unfinishedWrites()
{
    QStringList left;
    for (const QString &name : QDir(programData()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (isScratchName(name) || name == QLatin1String("AutoSave.previous"))
            left << name;
    }
    return left;
}

// A started process and what it printed.
class Run
{
public:
    explicit Run(const QString &what) : m_what(what)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(QDir::homePath());
    }
    ~Run() { end(); }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    void start(const QString &program, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, {});
        m_process.waitForStarted(30000);
    }
    // Waits until the run printed the line (true) or ended, or two minutes went by (a run
    // brought to its moment waits up to a minute for each of its steps).
    bool says(const QByteArray &line)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2 * testutil::kWireWaitMs) {
            read();
            if (m_lines.contains(line))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return false;
    }
    // Power off: SIGKILL, nothing runs after it.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }
    void end() { kill(); }
    QString output()
    {
        read();
        return m_what + QStringLiteral(":\n") + QString::fromLocal8Bit(m_all.right(4000));
    }
    QProcess &process() { return m_process; }

private:
    void read()
    {
        const QByteArray more = m_process.readAll();
        m_all += more;
        m_lines = m_all.split('\n');
    }
    QString m_what;
    QProcess m_process;
    QByteArray m_all;
    QList<QByteArray> m_lines;
};

} // namespace

class TestPowerCut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_shows.isValid());
        QVERIFY(m_node.bound);
        // A project as the operator makes it: one group of LEDs on the node, a steady colour on
        // its first scene, and a schedule playing a blue playlist at any time, Art-Net on. Auto
        // start is off; the program is closed as a user closes it.
        {
            ilo::ScopedDialogSeam scope(std::make_unique<ShowSeam>());
            auto &seam = static_cast<ShowSeam &>(ilo::dialogs());
            ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
            MainWindow &window = program.mainWindow();
            welcomeproject::create(program, seam, QStringLiteral("Installation"), m_shows.path());
            if (QTest::currentTestFailed())
                return;
            auto *enable = testutil::namedChild<QCheckBox>(*window.artNet()->adaptorWindow(),
                                                           "cBox_ArtnetEnable");
            if (!enable->isChecked())
                enable->click();
            patchTheNode(window);
            QTabWidget *tabs = window.form()->tabWidget;
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(window.groupIndexToTabIndex(0)).center());
            QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
            testutil::clickLibraryTile(window, ilo::rootPresetId(QStringLiteral("Simple Color")));
            QTRY_VERIFY(window.renderThread()->isRunning());
            scheduleBlue(window.core());
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(clickPlayFromScheduling(window), "\"Play From Scheduling\" did not show");
            QVERIFY(window.core().playFromScheduling.load());
            m_node.drain();
            QString heard;
            QVERIFY2(m_node.plays(m_scheduled, &heard), qPrintable(heard));
            window.form()->actionSave->trigger();
            QVERIFY(QFileInfo::exists(project()));
            QVERIFY(window.close());
        }
        QVERIFY(!OpenWindow::isAutoStartEnabled());
        // The copy closing wrote (auto start was off): as after an installation whose program
        // was never closed, there is none.
        QVERIFY(QDir(autoSaveFolder()).removeRecursively());
    }

    // With a schedule playing, auto start is switched on; the power goes. The program the
    // autostart entry starts plays the schedule; ended in its turn, between two autosaves, the
    // next start plays it again.
    void aShowEndedAfterAutoStartWasSwitchedOnComesBack()
    {
        {
            Run show(QStringLiteral("the run that opened the project"));
            show.start(QCoreApplication::applicationFilePath(), childEnvironment("open"));
            QVERIFY2(show.says("ready"), qPrintable(show.output()));
            QVERIFY(OpenWindow::isAutoStartEnabled());
            QVERIFY(QFileInfo::exists(autostartEntry()));
            m_node.drain();
            QString heard;
            QVERIFY2(m_node.plays(m_scheduled, &heard), qPrintable(heard));
            // The show runs on a while, then the power goes.
            QTest::qWait(2000);
            show.kill();
        }
        for (int start = 1; start <= 2; ++start) {
            Run program(QStringLiteral("start %1 of the program").arg(start));
            startAsAutostart(program);
            QString heard;
            QVERIFY2(m_node.plays(m_scheduled, &heard),
                     qPrintable(QStringLiteral("heard %1\n%2").arg(heard, program.output())));
            program.kill();
        }
    }

    // The auto-started show has its schedule switched off and its live scene coloured from a
    // desk; the periodic autosave keeps that; the power goes while a later copy is written.
    void aShowEndedWhileItsCopyIsWrittenComesBack()
    {
        QStringList interrupted;
        // Ended at a moment found from the writes before it; a write quicker than that moment
        // (a machine between two bursts) is tried again with a new run.
        for (int attempt = 0; attempt < 4 && interrupted.isEmpty(); ++attempt) {
            Run show(QStringLiteral("the auto-started run"));
            show.start(QCoreApplication::applicationFilePath(), childEnvironment("saving"));
            QVERIFY2(show.says("ready"), qPrintable(show.output()));
            m_node.drain();
            QString heard;
            QVERIFY2(m_node.plays(m_live, &heard), qPrintable(heard));
            FolderEvents events(programData());
            QVERIFY(events.isValid());
            QVERIFY2(show.says("looping"), qPrintable(show.output()));
            // How long a copy takes, from its folder made to its folder moved in.
            qint64 quickest = std::numeric_limits<qint64>::max();
            qint64 began = 0;
            int measured = 0;
            while (measured < 3) {
                const std::optional<FolderEvents::Event> event = events.next(30000);
                QVERIFY2(event, qPrintable(show.output()));
                if (!isScratchName(event->name))
                    continue;
                if (event->mask & IN_CREATE) {
                    began = nowNs();
                } else if ((event->mask & IN_MOVED_FROM) && began) {
                    quickest = std::min(quickest, nowNs() - began);
                    ++measured;
                }
            }
            // Half way through the next one.
            for (;;) {
                const std::optional<FolderEvents::Event> event = events.next(30000);
                QVERIFY2(event, qPrintable(show.output()));
                if (isScratchName(event->name) && (event->mask & IN_CREATE))
                    break;
            }
            const timespec half{0, long(quickest / 2)};
            ::nanosleep(&half, nullptr);
            show.kill();
            interrupted = unfinishedWrites();
            if (interrupted.isEmpty())
                qInfo() << "a copy of" << quickest / 1000 << "us was done before the power went";
        }
        QVERIFY2(!interrupted.isEmpty(), "no copy was ended part-way");
        qInfo() << "ended part-way through a copy, leaving" << interrupted;
        // The copy in place is whole.
        for (const QString &name : {QStringLiteral("autosave.hproj"), QStringLiteral("autosave.hpatch"),
                                    QStringLiteral("presetParams.json")}) {
            QFile file(QDir(autoSaveFolder()).filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(QJsonDocument::fromJson(file.readAll()).isObject(), qPrintable(name));
        }

        Run program(QStringLiteral("the program started after it"));
        startAsAutostart(program);
        QString heard;
        QVERIFY2(m_node.plays(m_live, &heard),
                 qPrintable(QStringLiteral("heard %1\n%2").arg(heard, program.output())));
        program.kill();
    }

    // The auto-started show records its output; the power goes during the recording.
    void aShowEndedDuringARecordingComesBack()
    {
        {
            Run show(QStringLiteral("the recording run"));
            show.start(QCoreApplication::applicationFilePath(), childEnvironment("recording"));
            QVERIFY2(show.says("recording") && show.says("ready"), qPrintable(show.output()));
            m_node.drain();
            QString heard;
            QVERIFY2(m_node.plays(m_live, &heard), qPrintable(heard));
            show.kill();
        }
        Run program(QStringLiteral("the program started after it"));
        startAsAutostart(program);
        QString heard;
        QVERIFY2(m_node.plays(m_live, &heard),
                 qPrintable(QStringLiteral("heard %1\n%2").arg(heard, program.output())));
        program.kill();
    }

    // Auto start on and nothing to open: the start shows the welcome window and says so there,
    // without a question nobody may be there to answer.
    void aStartWithNothingToOpenSaysSo()
    {
        QVERIFY(QDir(autoSaveFolder()).removeRecursively());
        QVERIFY(OpenWindow::saveAutoStartSetting(true));
        ilo::ScopedDialogSeam scope(std::make_unique<ShowSeam>());
        auto &seam = static_cast<ShowSeam &>(ilo::dialogs());
        ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
        OpenWindow &welcome = program.welcomeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        QVERIFY(!program.mainWindow().isVisible());
        QLabel *notice = welcome.findChild<QLabel *>(QStringLiteral("lbl_AutoStartNotice"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("Auto start found no show to open. Open or create a project: "
                                "while auto start is on, it is kept for the next start."));
        QCOMPARE(notice->toolTip(), QDir::toNativeSeparators(OpenWindow::autoStartProjectPath()));
        QVERIFY(seam.messages().isEmpty());
        // Its text fits the window.
        QVERIFY(welcome.rect().contains(notice->geometry()));
        QVERIFY(notice->heightForWidth(notice->width()) <= notice->height());
        // New opens its form where the notice was: the operator has acted.
        QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
        QVERIFY(welcome.form()->txt_ProjectName->isVisible());
        QVERIFY(!notice->isVisible());
        QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
        // A project opened from here is kept for the next start, and the notice is gone once
        // the window comes back.
        welcome.onOpenSelectedProject(project());
        QTRY_VERIFY_WITH_TIMEOUT(program.mainWindow().isVisible(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(OpenWindow::autoStartProjectPath()), 60000);
        program.mainWindow().form()->actionProject_Manager->trigger();
        QVERIFY(welcome.isVisible());
        QVERIFY(!notice->isVisible());
        QVERIFY(OpenWindow::saveAutoStartSetting(false));
    }

private:
    static void patchTheNode(MainWindow &window)
    {
        Core &core = window.core();
        QVERIFY(!core.groups.isEmpty());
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
    }

    // A playlist in the project's folder with one blue block over the group's whole picture,
    // played by the first schedule at any time.
    void scheduleBlue(Core &core)
    {
        const QString path =
            QDir(m_shows.path()).filePath(QStringLiteral("Installation/Playlists/night.hpn"));
        const QString group = core.groups[0].name;
        const QJsonObject block{
            {"presetId", ilo::rootPresetId(QStringLiteral("Simple Color")).toString()},
            {"groupName", group},
            {"layerIndex", 0},
            {"time", QJsonObject{{"startSec", 0.0}, {"durationSec", 30.0}}},
            {"executionParams",
             QJsonObject{{"name", "Blue"},
                         {"specificSettings", QJsonObject{{"color", kScheduled.name()}}}}},
        };
        const QJsonObject place{
            {"groupName", group},
            {"previewGSI", QJsonObject{{"frameNorm", QJsonObject{{"x", 0.0}, {"y", 0.0},
                                                                 {"w", 1.0}, {"h", 1.0}}}}},
        };
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"groups", QJsonArray{place}},
                                             {"blocks", QJsonArray{block}}})
                       .toJson());
        file.close();
        core.schedulings[0].active = true;
        core.schedulings[0].schedule.playForever = true;
        core.schedulings[0].playlistFilePath = path;
    }

    QProcessEnvironment childEnvironment(const char *mode) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildMode), QString::fromLatin1(mode));
        environment.insert(QString::fromLatin1(kChildFolder), m_shows.path());
        return environment;
    }

    // The program as the desktop's autostart entry starts it: its path alone, from the home.
    void startAsAutostart(Run &program)
    {
        QVERIFY(QFileInfo::exists(autostartEntry()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QString::fromLatin1(kChildMode));
        m_node.drain();
        program.start(QStringLiteral(ILO_PROGRAM_PATH), environment);
        QVERIFY2(program.process().state() == QProcess::Running, qPrintable(program.output()));
    }

    static QString autostartEntry()
    {
        return QDir::homePath() + QStringLiteral("/.config/autostart/HalvoraILO.desktop");
    }

    QString project() const
    {
        return QDir(m_shows.path()).filePath(QStringLiteral("Installation/Installation.hproj"));
    }

    QTemporaryDir m_shows;
    Node m_node;
    const QByteArray m_scheduled = steady(kScheduled);
    const QByteArray m_live = steady(kLive);
};

int main(int argc, char *argv[])
{
    // A run the test ends shares the test's home, display and network.
    const QByteArray mode = qgetenv(kChildMode);
    if (!mode.isEmpty())
        return runShow(mode, argc, argv);
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents/IloV2")});
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramWindows::prepareApplication();
    TestPowerCut test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_powercut.moc"
