// Time that passes while the program cannot run is never hidden. The program (this test started
// again as a child, with the main window and its render thread as the program builds them) runs
// a show to a node on the fake adapter's subnet; the test stops the whole process (SIGSTOP) for a
// while and lets it go on (SIGCONT), as a suspended computer, a debugger or a job control stop
// does:
// - during a take of the Record window, while the live scenes play, and while a scheduled show
//   plays: the take ends at the stop with its reason, and the window shows what the file holds
//   (read back by the independent reader of the file format);
// - during a clip of the simulation's recording, made while a scheduled show plays: the clip
//   holds the frames the window counts (read back by ffprobe), and nothing reaches the wire
//   while it records;
// - for five seconds and for a minute (longer than a liveness window), with a node that answers
//   the polls after the minute's stop two seconds late: the program takes the node for online at
//   once, because its silence was the program's own.
// Every time the wire, heard on the node's address with the kernel's receive times, resumes at
// its rate, without a burst of the frames the stop held back.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxframe.h"
#include "artnet/artnetrecordwindow.h"
#include "artpollreplydatagram.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingwindow.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"
#include "shell/artnetcomponents.h"
#include "stampedwire.h"

#include "../common/foreignreaders.h"
#include "../e2e/nodenamespace.h"
#include "../simulation/videoprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QReadLocker>

#include <arpa/inet.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

const QHostAddress kNode(QString::fromLatin1(nodenamespace::kNodeAddress));
constexpr int kFps = 33;
constexpr int kLeds = 4;
int g_nodeSocket = -1;

// ---- the child: the program ----------------------------------------------------------------

void say(const QByteArray &line)
{
    std::cout << line.constData() << std::endl;
}

// A row of LEDs sent to the node.
bool patchOneRow(MainWindow &window)
{
    Core &core = window.core();
    if (core.groups.isEmpty())
        return false;
    ilo::Group &group = core.groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {10, 88, 0, 2};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < kLeds; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
    return true;
}

QString labelText(QWidget *in, const char *name)
{
    auto *label = in->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// The scheduling page's "Playlist" button opens the editor.
PlaylistWindow *openEditor(MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QPushButton *open = window.schedulingWindow()->playlistButton();
    if (!QTest::qWaitFor([open] { return open->isVisible(); }))
        return nullptr;
    QTest::mouseClick(open, Qt::LeftButton);
    PlaylistWindow *editor = window.playlistWindow();
    return QTest::qWaitForWindowExposed(editor) ? editor : nullptr;
}

// A scheduled show of one block on the group, played from the scheduling page.
bool playScheduledShow(MainWindow &window, const QString &folder)
{
    Core &core = window.core();
    PlaylistWindow *editor = openEditor(window);
    if (!editor)
        return false;
    if (editor->placePresetOnTimeline(ilo::rootPresetId(QStringLiteral("Simple Color")), 0.0, 0)
            .isNull())
        return false;
    const QString playlist = QDir(folder).filePath(QStringLiteral("show.hpn"));
    if (!editor->saveHpnPlaylist(playlist))
        return false;
    editor->close();
    if (!QTest::qWaitFor([&core] { return !core.playlistEditorVisible.load(); }))
        return false;
    core.schedulings[0].active = true;
    core.schedulings[0].schedule.playForever = true;
    core.schedulings[0].playlistFilePath = playlist;
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
    if (!QTest::qWaitFor([play] { return play->isVisible(); }))
        return false;
    QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
    return core.playFromScheduling.load()
           && QTest::qWaitFor([&window] { return window.renderThread()->playsSchedule(); },
                              testutil::kWireWaitMs);
}

// Waits for a line on the standard input.
bool waitForLine(int waitMs)
{
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    bool ready = false;
    QObject::connect(&notifier, &QSocketNotifier::activated, [&ready] { ready = true; });
    if (!QTest::qWaitFor([&ready] { return ready; }, waitMs))
        return false;
    std::string line;
    std::getline(std::cin, line);
    return true;
}

// The scenario "clip": a clip of the simulation's recording runs when the test stops the
// program; once it runs again, the clip ends and is saved, and the window's words are reported
// with the file.
int runClip(MainWindow &window, ilo::ScriptedDialogSeam &seam, const QString &folder)
{
    QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
    auto *simulation = qobject_cast<SimulationWindow *>(window.simulationWindow());
    if (!simulation)
        return 20;
    // This patch has no canvas for it to show: it is shown all the same.
    simulation->show();
    if (!QTest::qWaitForWindowExposed(simulation))
        return 20;
    simulation->recordMenuAction()->trigger();
    SimulationExportSession *session = simulation->exportSession();
    SimulationExportDialog *dialog = session ? session->dialog() : nullptr;
    if (!dialog)
        return 21;
    const QString file = QDir(folder).filePath(QStringLiteral("clip.mp4"));
    seam.fileAnswers.enqueue({file});
    QTest::mouseClick(dialog->browseLocationButton(), Qt::LeftButton);
    dialog->keepAspectBox()->setChecked(false);
    dialog->widthField()->setText(QStringLiteral("160"));
    dialog->heightField()->setText(QStringLiteral("90"));
    dialog->durationField()->setTime(QTime(0, 0, 4));
    QTest::mouseClick(dialog->recordClipButton(), Qt::LeftButton);
    if (!session->clipRecording())
        return 22;
    if (!QTest::qWaitFor([session] { return session->clipFrameCount() >= 30; },
                         testutil::kWireWaitMs))
        return 23;
    say("ready");
    if (!waitForLine(600000))
        return 24;
    if (!QTest::qWaitFor([session] { return !session->clipRecording(); }, 120000))
        return 25;
    const qint64 clipEnded = testutil::StampedWire::now();
    QJsonObject report;
    report.insert(QStringLiteral("file"), file);
    report.insert(QStringLiteral("clipFrames"), session->clipFrameCount());
    report.insert(QStringLiteral("fps"), session->exportFps());
    report.insert(QStringLiteral("total"), dialog->totalText()->text());
    report.insert(QStringLiteral("clipEndedNs"), QString::number(clipEnded));
    // The show goes on for the test to hear, then the clip is saved.
    QTest::qWait(3000);
    QTest::mouseClick(dialog->saveFinishButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&seam] {
            for (const ilo::DialogSeam::Message &message : seam.messages())
                if (message.title == QStringLiteral("Success"))
                    return true;
            return false;
        }, 120000))
        return 26;
    say(QJsonDocument(report).toJson(QJsonDocument::Compact));
    window.close();
    return 0;
}

// The scenarios "take" (the live scenes) and "scheduled" (a scheduled show): a take of the Record
// window runs when the test stops the program; once it runs again, the take ends (or, after ten
// seconds, is stopped here) and the window's words are reported with the file. "clip": see
// runClip.
int runChild(const QByteArray &scenario)
{
    auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *seam = scripted.get();
    ilo::ScopedDialogSeam scope(std::move(scripted));
    const QString folder = qEnvironmentVariable("ILO_STOPPED_FOLDER");
    MainWindow window;
    window.resize(1280, 736);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    Core &core = window.core();
    core.resolution = ilo::Resolution640x480;
    core.targetFPS = kFps;
    core.artnetEnabled = true;
    if (!patchOneRow(window))
        return 3;
    // A scheduled show keeps the output going (a clip of the simulation is made while it plays).
    if ((scenario == "scheduled" || scenario == "clip") && !playScheduledShow(window, folder))
        return 4;
    // The node answers the polls: it is online because it answered, not because it was added.
    const auto answered = [&core] {
        const QReadLocker lock(&core.deviceLivenessLock);
        return core.deviceLastSeen.contains(kNode.toString());
    };
    if (!QTest::qWaitFor(answered, testutil::kWireWaitMs))
        return 5;
    if (scenario == "clip")
        return runClip(window, *seam, folder);

    QTest::mouseClick(window.recordButton(), Qt::LeftButton);
    ArtNetRecordWindow *record = window.artNet()->recordWindow();
    if (!QTest::qWaitForWindowExposed(record))
        return 6;
    auto *name = record->findChild<QLineEdit *>(QStringLiteral("lEdit_FileName"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("take"));
    seam->fileAnswers.enqueue({folder});
    QTest::mouseClick(record->findChild<QToolButton *>(QStringLiteral("tBtn_Location")),
                      Qt::LeftButton);
    auto *start = record->findChild<QPushButton *>(QStringLiteral("btn_Record"));
    QTest::mouseClick(start, Qt::LeftButton);
    if (!start->isChecked())
        return 7;
    if (!QTest::qWaitFor([&core] { return core.recordedFrames.load() >= 2 * kFps; },
                         testutil::kWireWaitMs))
        return 8;
    say("ready");
    if (!waitForLine(600000))
        return 9;
    // Back from the stop: the take ends by itself, or it is stopped as the user stops it.
    if (!QTest::qWaitFor([start] { return !start->isChecked(); }, 10000))
        QTest::mouseClick(start, Qt::LeftButton);
    if (!QTest::qWaitFor([record] { return !record->isFinishingFiles(); }, testutil::kWireWaitMs))
        return 10;
    // The show goes on for the test to hear.
    QTest::qWait(3000);
    QJsonObject report;
    report.insert(QStringLiteral("file"), QDir(folder).filePath(QStringLiteral("take.hpx")));
    report.insert(QStringLiteral("frames"), labelText(record, "lbl_Frames"));
    report.insert(QStringLiteral("duration"), labelText(record, "lbl_Duration"));
    report.insert(QStringLiteral("endReason"), labelText(record, "lbl_EndReason"));
    QJsonArray told;
    for (const ilo::DialogSeam::Message &message : seam->messages())
        told.append(message.title + QStringLiteral(": ") + message.text);
    report.insert(QStringLiteral("told"), told);
    say(QJsonDocument(report).toJson(QJsonDocument::Compact));
    window.close();
    return 0;
}

// ---- the test: the node and the stops ------------------------------------------------------

// The node: hears the frames with the kernel's receive times, and answers each poll from its
// own address, `answerDelayMs` late. While `quiet`, an answer due is not sent (its poll came
// before the stop: a node's answer is on the wire a moment after the poll, never during the
// stop).
class Node
{
public:
    Node()
        : wire(::dup(g_nodeSocket), [this](const QByteArray &datagram, const sockaddr_in &from) {
              if (datagram.size() < 14 || !datagram.startsWith(QByteArray("Art-Net\0", 8))
                  || quint8(datagram[8]) != 0x00 || quint8(datagram[9]) != 0x20)
                  return;
              sockaddr_in to = from;
              to.sin_port = htons(6454);
              QMetaObject::invokeMethod(
                  &context,
                  [this, to] {
                      QTimer::singleShot(answerDelayMs.load(), &context, [this, to] {
                          if (quiet.load())
                              return;
                          testutil::ReplyFields fields;
                          fields.reportedIp = kNode.toString();
                          fields.shortName = "Stopped";
                          wire.sendTo(testutil::replyDatagram(fields), to);
                      });
                  },
                  Qt::QueuedConnection);
          })
    {
    }
    std::atomic<int> answerDelayMs{0};
    std::atomic<bool> quiet{false};
    QObject context; // the answers on their way go with it, after the wire
    testutil::StampedWire wire;
};

// "Frames: 123" (and more lines) gives 123.
qint64 framesOf(const QString &label)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Frames: (\\d+)")).match(label);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QString formatMs(qint64 ms)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

class TestStoppedProgram : public QObject
{
    Q_OBJECT

private slots:
    // Stops of a few seconds: longer than any pass of a running program, shorter than the time
    // after which a silent node is taken for offline.
    void aStopIsNeverHidden_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<int>("answerDelayMs"); // for the polls after the stop
        QTest::newRow("a take, stopped 5 s") << "take" << 5000 << 0;
        QTest::newRow("a take of a scheduled show, stopped 5 s") << "scheduled" << 5000 << 0;
        QTest::newRow("a clip during a scheduled show, stopped 5 s") << "clip" << 5000 << 0;
    }
    void aStopIsNeverHidden() { stopAndGoOn(); }

    // Stops of a minute, as a suspended computer has them: longer than the time after which a
    // silent node is taken for offline; the node answers the polls after the stop two seconds
    // late. Each row runs as a test of its own (CMakeLists.txt), so that they wait side by side.
    void aLongStopIsNeverHidden_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<int>("answerDelayMs");
        QTest::newRow("take") << "take" << 60000 << 2000;
        QTest::newRow("scheduled") << "scheduled" << 60000 << 2000;
        QTest::newRow("clip") << "clip" << 60000 << 2000;
    }
    void aLongStopIsNeverHidden() { stopAndGoOn(); }

private:
    // The program runs the row's scenario, is stopped for stopMs and goes on.
    static void stopAndGoOn()
    {
        QFETCH(QString, scenario);
        QFETCH(int, stopMs);
        QFETCH(int, answerDelayMs);
        if (g_nodeSocket < 0)
            QSKIP("needs network namespaces (a node on a host of its own)");
        Node node;
        const testutil::StampedWire &wire = node.wire;
        QVERIFY(wire.bound());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ILO_STOPPED_CHILD"), scenario);
        environment.insert(QStringLiteral("ILO_STOPPED_FOLDER"), folder.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A process group of its own: only this test stops and continues it (the kernel continues
        // the stopped members of a group whose other members come and go in some harnesses).
        program.setChildProcessModifier([] { ::setpgid(0, 0); });
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            ::kill(pid_t(program.processId()), SIGCONT);
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished();
            }
        });
        const auto line = [&program](int waitMs) {
            // A program that said nothing in time, or ended, gives an empty line.
            if (!program.canReadLine()
                && !QTest::qWaitFor([&program] { return program.canReadLine()
                                                        || program.state() == QProcess::NotRunning; },
                                    waitMs))
                return QString();
            return QString::fromLocal8Bit(program.readLine()).trimmed();
        };
        const QString ready = line(300000);
        QVERIFY2(ready == QStringLiteral("ready"),
                 qPrintable(QStringLiteral("the program said \"%1\" (ended: %2, status %3)")
                                .arg(ready)
                                .arg(program.state() == QProcess::NotRunning)
                                .arg(program.exitCode())));

        // The stop.
        node.quiet = true;
        const qint64 stoppedAt = testutil::StampedWire::now();
        QVERIFY(::kill(pid_t(program.processId()), SIGSTOP) == 0);
        QTest::qWait(stopMs);
        // The polls after the stop are answered this late.
        node.answerDelayMs = answerDelayMs;
        node.quiet = false;
        const qint64 resumedAt = testutil::StampedWire::now();
        QVERIFY(::kill(pid_t(program.processId()), SIGCONT) == 0);
        program.write("resumed\n");
        const QString reported = line(120000);
        QVERIFY2(program.waitForFinished(60000), qPrintable(reported));
        QCOMPARE(program.exitCode(), 0);
        const QJsonObject report = QJsonDocument::fromJson(reported.toUtf8()).object();
        QVERIFY2(!report.isEmpty(), qPrintable(reported));

        if (scenario == QLatin1String("clip")) {
            // The clip is made of granted frames, whatever the clock did: the file holds what
            // the window counts.
            const QString file = report.value(QStringLiteral("file")).toString();
            const int clipFrames = report.value(QStringLiteral("clipFrames")).toInt();
            const int fps = report.value(QStringLiteral("fps")).toInt();
            QCOMPARE(clipFrames, 4 * fps);
            QCOMPARE(videoprobe::frameCount(file), clipFrames);
            QCOMPARE(report.value(QStringLiteral("total")).toString(),
                     QStringLiteral("Total Recorded: 00:00:04.00"));
            // Nothing reaches the wire while a clip records; after it, the show at its rate.
            const qint64 clipEnded = report.value(QStringLiteral("clipEndedNs")).toString().toLongLong();
            QVERIFY(clipEnded > resumedAt);
            const auto during = wire.between(stoppedAt + 200'000'000, clipEnded - 200'000'000);
            QVERIFY2(during.isEmpty(), qPrintable(QStringLiteral("%1 frames during the clip")
                                                      .arg(during.size())));
            verifyTheWireResumes(wire, clipEnded);
            return;
        }

        // The take ended at the stop and says why.
        const QString reason = report.value(QStringLiteral("endReason")).toString();
        const int toldSeconds = QRegularExpression(QStringLiteral("paused for (\\d+) s"))
                                    .match(reason)
                                    .captured(1)
                                    .toInt();
        QVERIFY2(toldSeconds >= stopMs / 1000 - 1 && toldSeconds <= stopMs / 1000 + 3,
                 qPrintable(reason));
        // What the window says is what the file holds.
        const foreignreaders::Reading reading =
            foreignreaders::walkHpx(report.value(QStringLiteral("file")).toString(), false, true);
        QVERIFY2(reading.ok, qPrintable(reading.problem));
        const QJsonArray records = reading.json.object().value(QStringLiteral("records")).toArray();
        const qint64 frames = framesOf(report.value(QStringLiteral("frames")).toString());
        QCOMPARE(qint64(records.size()), frames); // one universe: a record a frame
        QCOMPARE(report.value(QStringLiteral("duration")).toString(),
                 QStringLiteral("Duration: ") + formatMs(qint64(std::llround(frames * 1000.0 / kFps))));
        // Its time values run on from 0, one series at the take's rate, and stop before the stop.
        for (qsizetype n = 0; n < records.size(); ++n)
            QCOMPARE(records[n].toObject().value(QStringLiteral("time")).toInt(),
                     int(n * kFps / 1000 % 65536));

        // The wire: nothing during the stop; from the moment the program runs again, frames at
        // once and at the show's rate, never a burst.
        const auto during = wire.between(stoppedAt + 200'000'000, resumedAt);
        QVERIFY2(during.isEmpty(), qPrintable(QStringLiteral("%1 frames during the stop")
                                                  .arg(during.size())));
        verifyTheWireResumes(wire, resumedAt);
    }

    // From `fromNs` on: frames at once and on at the show's rate, without a silence longer than a
    // busy machine's late passes (a node taken for offline would be silent until its answer, two
    // seconds late after the minute's stops), and never more frames in 200 ms than the rate gives.
    // Two loaded cores, a clip ending its session after the stop, gave 830 ms.
    static void verifyTheWireResumes(const testutil::StampedWire &wire, qint64 fromNs)
    {
        constexpr qint64 kLongestSilenceMs = 1500;
        const QList<testutil::StampedWire::Frame> after =
            wire.between(fromNs, fromNs + 3'000'000'000LL);
        QVERIFY2(!after.isEmpty(), "no frame after the program went on");
        qint64 silenceMs = (after.first().ns - fromNs) / 1'000'000;
        qint64 silenceEndsMs = silenceMs;
        for (qsizetype i = 1; i < after.size(); ++i) {
            const qint64 gap = (after[i].ns - after[i - 1].ns) / 1'000'000;
            if (gap > silenceMs) {
                silenceMs = gap;
                silenceEndsMs = (after[i].ns - fromNs) / 1'000'000;
            }
        }
        qInfo("longest silence after the program went on: %lld ms, ending %lld ms after it",
              silenceMs, silenceEndsMs);
        QVERIFY2(silenceMs < kLongestSilenceMs,
                 qPrintable(QStringLiteral("the wire was silent for %1 ms, until %2 ms after the "
                                           "program went on")
                                .arg(silenceMs)
                                .arg(silenceEndsMs)));
        int mostIn200Ms = 0;
        for (qsizetype i = 0; i < after.size(); ++i) {
            int in = 0;
            for (qsizetype j = i; j < after.size() && after[j].ns - after[i].ns < 200'000'000; ++j)
                ++in;
            mostIn200Ms = std::max(mostIn200Ms, in);
        }
        QVERIFY2(mostIn200Ms <= 200 * kFps / 1000 + 2,
                 qPrintable(QStringLiteral("%1 frames within 200 ms after the stop").arg(mostIn200Ms)));
        QVERIFY2(after.size() >= kFps,
                 qPrintable(QStringLiteral("%1 frames in the 3 s after the stop").arg(after.size())));
    }
};

int main(int argc, char *argv[])
{
    const QByteArray child = qgetenv("ILO_STOPPED_CHILD");
    if (!child.isEmpty()) {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return runChild(child);
    }
    // The test's own namespace, then the node's, before any thread exists; the program started
    // as a child shares the test's.
    if (privatenetwork::enter())
        g_nodeSocket = nodenamespace::start();
    QApplication app(argc, argv);
    TestStoppedProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_stoppedprogram.moc"
