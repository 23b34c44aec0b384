// The commands the scheduled pass sends to its video players: a player the pass draws from is
// asked to play, and once no pass draws from it any more it is paused, whatever ended its block
// (the next block, the end of a transition, the schedule switched off, the editor shown, the
// playlist replaced, an export that reads its own frames, the loop stopped, the output held); a
// block that comes round again is asked to play again. The players are real ones, made on this (the GUI) thread.

#include "engine/render/framerendererthread.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/render/outputhold.h"
#include "rendertestkit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QTest>

#include <atomic>
#include <utility>

using namespace rendertestkit;

namespace {

const QString kGroup = QStringLiteral("Playlist_Group_0");
const QString kPartner = QStringLiteral("Playlist_Group_0_transition");

void runPostedWork()
{
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

// One command as the thread sent it: which video (its index), where, what.
struct Command {
    int video = -1;
    QString context;
    int command = -1;
    bool operator==(const Command &other) const
    {
        return video == other.video && context == other.context && command == other.command;
    }
};

using Commands = QList<Command>;

QString describe(const Commands &commands)
{
    QStringList parts;
    for (const Command &c : commands)
        parts << QStringLiteral("%1 %2 @%3")
                     .arg(c.command == FrameRendererThread::VideoPause  ? QStringLiteral("pause")
                          : c.command == FrameRendererThread::VideoPlay ? QStringLiteral("play")
                                                                        : QString::number(c.command))
                     .arg(c.video)
                     .arg(c.context);
    return parts.join(QStringLiteral(", "));
}

ilo::AnimationBlockParams blockOf(const QUuid &preset, double start, double duration)
{
    ilo::AnimationBlockParams block;
    block.blockId = QUuid::createUuid();
    block.presetId = preset;
    block.startTime = ilo::TimeCode::fromSeconds(start);
    block.duration = ilo::TimeCode::fromSeconds(duration);
    block.groupIndex = 0;
    block.layerIndex = 0;
    return block;
}

// Three videos of two seconds one after another, the second and third joined by a transition
// of a second (3.5 s to 4.5 s), with a group's players made for each.
class Show
{
public:
    Show()
    {
        core.resolution = ilo::Resolution640x480;
        addSingleSceneGroup(core);
        core.groups[0].name = QStringLiteral("Facade");
        for (int i = 0; i < 3; ++i) {
            auto video = std::make_unique<Core::VideoPreset>();
            videos << video->id;
            for (const QString &context : {kGroup, kPartner}) {
                if (!video->getInstance(context))
                    runPostedWork();
                video->getInstance(context);
                runPostedWork();
            }
            core.presetLibrary[video->id] = std::move(video);
        }
        playlist.valid = true;
        playlist.totalDurationSec = 6.0;
        for (int i = 0; i < 3; ++i)
            playlist.blocks << blockOf(videos.at(i), 2.0 * i, 2.0);
        playlist.blocks[1].transitionEffect = QStringLiteral("dissolve");
        playlist.blocks[1].transitionDurationSec = 1.0;
        ilo::HpnGroupData placement;
        placement.groupName = core.groups[0].name;
        placement.normSize = QRectF(0, 0, 1, 1);
        playlist.groups = {placement};
        core.playFromScheduling = true;
        thread.setHooks(gradientHooks());
        thread.setPlaylistClock([this] { return clock.load(); });
        thread.updatePlaylistData(playlist);
        // Recorded on the emitting thread: the loop's, while it runs.
        QObject::connect(
            &thread, &FrameRendererThread::videoCommandRequested, &thread,
            [this](const QUuid &preset, const QString &context,
                   FrameRendererThread::VideoCommand command, qint64) {
                if (command != FrameRendererThread::VideoPlay
                    && command != FrameRendererThread::VideoPause)
                    return;
                QMutexLocker lock(&mutex);
                sent.append({int(videos.indexOf(preset)), context, int(command)});
            },
            Qt::DirectConnection);
    }

    // The commands since the last call, play and pause only.
    Commands take()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(sent, {});
    }

    // Whether the commands since the last take hold `command`.
    bool hasSent(const Command &command)
    {
        QMutexLocker lock(&mutex);
        return sent.contains(command);
    }

    Core core;
    QList<QUuid> videos;
    ilo::HpnPlaylistData playlist;
    std::atomic<double> clock{1.0};
    QMutex mutex;
    Commands sent;
    FrameRendererThread thread{&core};
};

Command pause(int video, const QString &context)
{
    return {video, context, FrameRendererThread::VideoPause};
}

Command play(int video, const QString &context)
{
    return {video, context, FrameRendererThread::VideoPlay};
}

} // namespace

class TestScheduledPlayerCommands : public QObject
{
    Q_OBJECT

private slots:
    // Pass one at `from` s, then the change, then pass two: the pauses it sent and the players
    // it asked to play.
    void aPlayerNoPassDrawsFromIsPaused_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("to");
        QTest::addColumn<Commands>("pauses");
        QTest::addColumn<Commands>("plays");
        QTest::newRow("the same block goes on") << 0.5 << QString() << 1.5 << Commands{}
                                                << Commands{play(0, kGroup)};
        QTest::newRow("the next block follows") << 1.5 << QString() << 2.5
                                                << Commands{pause(0, kGroup)}
                                                << Commands{play(1, kGroup)};
        QTest::newRow("a transition begins") << 2.5 << QString() << 3.8 << Commands{}
                                             << Commands{play(1, kGroup), play(2, kPartner)};
        QTest::newRow("a transition is over")
            << 3.8 << QString() << 4.8 << Commands{pause(1, kGroup), pause(2, kPartner)}
            << Commands{play(2, kGroup)};
        QTest::newRow("the playlist comes round") << 5.5 << QString() << 6.5
                                                  << Commands{pause(2, kGroup)}
                                                  << Commands{play(0, kGroup)};
        QTest::newRow("the schedule switched off") << 3.8 << QStringLiteral("off") << 3.8
                                                   << Commands{pause(1, kGroup), pause(2, kPartner)}
                                                   << Commands{};
        QTest::newRow("the editor shown") << 1.0 << QStringLiteral("editor") << 1.0
                                          << Commands{pause(0, kGroup)} << Commands{};
        QTest::newRow("the playlist replaced by none") << 1.0 << QStringLiteral("replaced")
                                                       << 1.0 << Commands{pause(0, kGroup)}
                                                       << Commands{};
        QTest::newRow("an export reads its own frames") << 1.0 << QStringLiteral("export")
                                                        << 1.0 << Commands{pause(0, kGroup)}
                                                        << Commands{};
    }

    void aPlayerNoPassDrawsFromIsPaused()
    {
        QFETCH(double, from);
        QFETCH(QString, change);
        QFETCH(double, to);
        QFETCH(Commands, pauses);
        QFETCH(Commands, plays);
        Show show;
        show.clock = from;
        show.thread.renderOnePass();
        const Commands first = show.take();
        QVERIFY2(!first.isEmpty(), "the first pass asked no player to play");
        for (const Command &c : first)
            QVERIFY2(c.command == FrameRendererThread::VideoPlay, qPrintable(describe(first)));

        if (change == QLatin1String("off")) {
            show.core.playFromScheduling = false;
        } else if (change == QLatin1String("editor")) {
            show.core.playlistEditorVisible = true;
        } else if (change == QLatin1String("replaced")) {
            show.thread.updatePlaylistData(ilo::HpnPlaylistData{});
        } else if (change == QLatin1String("export")) {
            QMutexLocker lock(&show.core.exportMutex);
            show.core.exportLockStep = true;
            show.core.exportClock = 0.0;
        }
        show.clock = to;
        show.thread.renderOnePass();
        const Commands second = show.take();
        Commands paused;
        Commands played;
        for (const Command &c : second)
            (c.command == FrameRendererThread::VideoPause ? paused : played).append(c);
        QVERIFY2(paused == pauses, qPrintable(QStringLiteral("sent: ") + describe(second)));
        QVERIFY2(played == plays, qPrintable(QStringLiteral("sent: ") + describe(second)));

        // A later pass that draws from the same players pauses nothing more.
        show.thread.renderOnePass();
        for (const Command &c : show.take())
            QVERIFY2(c.command != FrameRendererThread::VideoPause,
                     qPrintable(QStringLiteral("paused again: %1 @%2").arg(c.video).arg(c.context)));
    }

    // The loop stopped while a block plays: its players are paused; started again, the block's
    // player is asked to play again.
    void aStoppedLoopPausesItsPlayers()
    {
        Show show;
        show.clock = 3.8;
        for (int run = 0; run < 2; ++run) {
            show.thread.start();
            QTRY_VERIFY(show.hasSent(play(2, kPartner)));
            QVERIFY(show.thread.stopAndWait(10000));
            const Commands sent = show.take();
            QVERIFY(sent.contains(play(1, kGroup)));
            const Commands last = sent.mid(sent.size() - 2);
            QVERIFY2(last.contains(pause(1, kGroup)) && last.contains(pause(2, kPartner)),
                     qPrintable(QStringLiteral("run %1 sent: %2").arg(run).arg(describe(sent))));
        }
    }

    // The output held (the patch editor open): the parked loop's players are paused; released,
    // the block's players are asked to play again.
    void aHeldOutputPausesItsPlayers()
    {
        Show show;
        show.clock = 1.0;
        ilo::OutputHold hold(&show.thread, &show.core.outputGate);
        show.thread.start();
        QTRY_VERIFY(show.hasSent(play(0, kGroup)));
        hold.hold(ilo::OutputHold::Reason::PatchEditor, QStringLiteral("Patch Editor"));
        QTRY_VERIFY(show.hasSent(pause(0, kGroup)));
        QTest::qWait(200);
        const Commands held = show.take();
        QVERIFY2(held.last() == pause(0, kGroup),
                 qPrintable(QStringLiteral("sent: ") + describe(held)));
        QCOMPARE(held.count(pause(0, kGroup)), 1);
        hold.release(ilo::OutputHold::Reason::PatchEditor);
        QTRY_VERIFY(show.hasSent(play(0, kGroup)));
        QVERIFY(show.thread.stopAndWait(10000));
        QVERIFY(show.take().contains(pause(0, kGroup)));
    }
};

// The program decodes with Qt's FFmpeg media backend; the tests use the same one.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    TestScheduledPlayerCommands test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_scheduledplayercommands.moc"
