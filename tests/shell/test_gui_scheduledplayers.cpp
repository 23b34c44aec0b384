// A scheduled show's video players decode only while their block plays. Three small clips made
// here by ffmpeg are added through the Media menu and laid one after another on the first
// group's track in the playlist editor, the second and third joined by a transition; the saved
// playlist is the first schedule's and plays from scheduling, repeating. For each way a block's
// play ends (the next block on the group takes over, a transition is over, "Play From
// Scheduling" is switched off, the playlist editor is opened, the patch editor holds the output)
// the ended player leaves the playing state within two seconds while the one that plays now stays
// playing, and a block that comes round again plays again.

#include "shell/mainwindow.h"

#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "goingonseam.h"
#include "ledrows.h"
#include "namedchild.h"
#include "patchedwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelineview.h"
#include "engine/playlist/blockeffects.h"
#include "schedulingpage.h"
#include "scheduling/window/schedulingwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMutexLocker>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QList<int> kNodeIp{127, 0, 47, 12};
// How long an ended player may go on playing, and how long a block may take to come round.
constexpr int kEndMs = 2000;
constexpr int kRoundMs = 20000;
const QString kScheduled = QStringLiteral("Playlist_Group_");
const QString kPartner = QStringLiteral("_transition");

QString ffmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

// A 64x48 MPEG-4 clip of two seconds in one colour.
bool makeClip(const QString &file, const QString &colour, QString *err)
{
    QProcess process;
    process.start(ffmpeg(), {"-v", "error", "-y", "-f", "lavfi", "-i",
                             QStringLiteral("color=c=%1:s=64x48:d=2:r=10").arg(colour), "-c:v",
                             "mpeg4", "-q:v", "2", file});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        *err = QStringLiteral("ffmpeg did not end");
        return false;
    }
    *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode() == 0;
}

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

// A timeline drop of `text` at the view's point, as a drag from the effects panel ends.
void dropText(QWidget *viewport, const QString &text, const QPoint &pos)
{
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

QPoint viewPointAt(PlaylistWindow *editor, double seconds, int layer)
{
    const double x = seconds * editor->ruler()->getScale();
    const double y =
        editor->calculateYFromLayerIndex(layer) + editor->header()->getTrackHeight() / 2.0;
    return editor->timeline()->mapFromScene(QPointF(x, y));
}

// The scheduled contexts whose player plays now, of one video preset.
QStringList playingContexts(const ilo::VideoPreset &video)
{
    QMap<QString, std::shared_ptr<ilo::VideoInstance>> instances;
    {
        QMutexLocker lock(&video.instancesMutex);
        instances = video.instances;
    }
    QStringList playing;
    for (auto it = instances.cbegin(); it != instances.cend(); ++it) {
        if (!it.key().startsWith(kScheduled) || !it.value())
            continue;
        std::shared_ptr<QMediaPlayer> player;
        {
            QMutexLocker lock(&it.value()->playersMutex);
            player = it.value()->player;
        }
        if (player && player->playbackState() == QMediaPlayer::PlayingState)
            playing << it.key();
    }
    return playing;
}

bool playsAsBlock(const ilo::VideoPreset &video)
{
    for (const QString &context : playingContexts(video))
        if (!context.endsWith(kPartner))
            return true;
    return false;
}

bool playsAsPartner(const ilo::VideoPreset &video)
{
    for (const QString &context : playingContexts(video))
        if (context.endsWith(kPartner))
            return true;
    return false;
}


} // namespace

class TestScheduledPlayers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<MainWindow> m_window;
    // The three clips' presets, in the order of their blocks.
    QList<const ilo::VideoPreset *> m_videos;

    Core &core() { return m_window->core(); }

    QString describe()
    {
        QStringList parts;
        for (int i = 0; i < m_videos.size(); ++i)
            parts << QStringLiteral("clip %1 plays in [%2]")
                         .arg(i + 1)
                         .arg(playingContexts(*m_videos.at(i)).join(QStringLiteral(", ")));
        return parts.join(QStringLiteral("; "));
    }

    bool anyScheduledPlays()
    {
        for (const ilo::VideoPreset *video : std::as_const(m_videos))
            if (!playingContexts(*video).isEmpty())
                return true;
        return false;
    }

    const ilo::VideoPreset *addVideo(const QString &clip)
    {
        m_seam->fileAnswers.enqueue({clip});
        chooseMenuEntry(*m_window, "menuMedia", "actionAdd_Video_Source");
        for (const auto &[id, preset] : core().presetLibrary)
            if (const auto *video = dynamic_cast<const ilo::VideoPreset *>(preset.get()))
                if (video->params.videoPath == clip)
                    return video;
        return nullptr;
    }

    void startShow()
    {
        if (!core().playFromScheduling.load())
            testutil::clickPlayFromScheduling(*m_window);
        QVERIFY(core().playFromScheduling.load());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (ffmpeg().isEmpty())
            QSKIP("ffmpeg is needed");
        auto seam = std::make_unique<testutil::GoingOnSeam>();
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));

        const QString media = QDir(m_dir.path()).filePath(QStringLiteral("Media"));
        QVERIFY(QDir().mkpath(media));
        QStringList clips;
        for (const char *colour : {"red", "green", "blue"}) {
            const QString clip =
                QDir(media).filePath(QStringLiteral("%1.avi").arg(QLatin1String(colour)));
            QString err;
            QVERIFY2(makeClip(clip, QLatin1String(colour), &err), qPrintable(err));
            clips << clip;
        }

        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_seam->fileAnswers.enqueue({m_dir.path()});
        m_seam->textAnswers.enqueue(QStringLiteral("Players Show"));
        chooseMenuEntry(*m_window, "menuFile", "actionNew");
        QTRY_VERIFY(!m_window->projectFolder().isEmpty());
        testutil::patchRgbRow(*m_window, kNodeIp, 8);
        QTRY_VERIFY(core().groups[0].displayItem);
        for (const QString &clip : std::as_const(clips)) {
            const ilo::VideoPreset *video = addVideo(clip);
            QVERIFY2(video, qPrintable(clip));
            m_videos << video;
        }

        // The playlist: the clips one after another on the first track, the second and the
        // third joined by a transition of a second.
        PlaylistWindow *editor = testutil::openPlaylistEditor(*m_window);
        QVERIFY(editor);
        QTest::mouseClick(testutil::namedChild<QPushButton>(*editor, "btn_New"), Qt::LeftButton);
        QTRY_VERIFY(editor->currentPlaylistFile().isEmpty());
        double start = 0.0;
        QList<double> starts;
        for (const ilo::VideoPreset *video : std::as_const(m_videos)) {
            const QUuid block = editor->placePresetOnTimeline(video->id, start, 0);
            QVERIFY(!block.isNull());
            starts << start;
            for (const ilo::AnimationBlockParams &params : editor->settings().blocks)
                if (params.blockId == block)
                    start += params.duration.toSeconds();
        }
        QCOMPARE(editor->settings().blocks.size(), qsizetype(3));
        for (const ilo::AnimationBlockParams &params : editor->settings().blocks)
            QCOMPARE(params.layerIndex, 0);
        QVERIFY(start > starts.last());
        const QString effect = BlockEffects::catalogue().isEmpty()
                                   ? QStringLiteral("dissolve")
                                   : BlockEffects::catalogue().first().id;
        dropText(editor->timeline()->viewport(), BlockEffects::makeDragText(effect, 1.0),
                 viewPointAt(editor, starts.at(2) + 0.1, 0));
        QCOMPARE(editor->settings().blocks.at(1).transitionEffect, effect);
        m_seam->textAnswers.enqueue(QStringLiteral("three clips"));
        QTest::mouseClick(testutil::namedChild<QPushButton>(*editor, "btn_Save"), Qt::LeftButton);
        QTRY_VERIFY(!editor->currentPlaylistFile().isEmpty());
        const QString playlist = editor->currentPlaylistFile();
        editor->close();
        QTRY_VERIFY(!core().playlistEditorVisible.load());

        core().schedulings[0].active = true;
        core().schedulings[0].schedule.playForever = true;
        core().schedulings[0].playlistFilePath = playlist;
    }

    void cleanupTestCase()
    {
        if (m_window && m_window->playlistWindow())
            m_window->playlistWindow()->close();
        m_window.reset();
        m_seamScope.reset();
    }

    void cleanup()
    {
        if (!m_window)
            return;
        if (PlaylistWindow *editor = m_window->playlistWindow(); editor && editor->isVisible()) {
            editor->close();
            QTRY_VERIFY(!core().playlistEditorVisible.load());
        }
        if (core().playFromScheduling.load())
            testutil::clickPlayFromScheduling(*m_window);
        m_seam->messageAnswers.clear();
        m_seam->fileAnswers.clear();
        m_seam->textAnswers.clear();
    }

    void anEndedBlocksPlayerStops_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the next block on the group") << QStringLiteral("next");
        QTest::newRow("a transition is over") << QStringLiteral("transition");
        QTest::newRow("Play From Scheduling switched off") << QStringLiteral("off");
        QTest::newRow("the playlist editor opened") << QStringLiteral("editor");
        QTest::newRow("the patch editor opened (the output held)") << QStringLiteral("patch");
    }

    void anEndedBlocksPlayerStops()
    {
        QFETCH(QString, end);
        QCOMPARE(m_videos.size(), qsizetype(3));
        const ilo::VideoPreset &first = *m_videos.at(0);
        const ilo::VideoPreset &second = *m_videos.at(1);
        const ilo::VideoPreset &third = *m_videos.at(2);
        startShow();

        if (end == QLatin1String("next")) {
            // The first block plays, then the second follows it on the group.
            QTRY_VERIFY2_WITH_TIMEOUT(playsAsBlock(first), qPrintable(describe()), kRoundMs);
            QTRY_VERIFY2_WITH_TIMEOUT(playsAsBlock(second), qPrintable(describe()), kRoundMs);
            QTRY_VERIFY2_WITH_TIMEOUT(playingContexts(first).isEmpty(), qPrintable(describe()),
                                      kEndMs);
            QVERIFY2(playsAsBlock(second), qPrintable(describe()));
            // The playlist comes round: the first block plays again.
            QTRY_VERIFY2_WITH_TIMEOUT(playsAsBlock(first), qPrintable(describe()), kRoundMs);
        } else if (end == QLatin1String("transition")) {
            // One of the pair draws as the transition's partner while it runs; afterwards the
            // third block plays alone.
            const auto partnerPlays = [&] { return playsAsPartner(second) || playsAsPartner(third); };
            QTRY_VERIFY2_WITH_TIMEOUT(partnerPlays(), qPrintable(describe()), kRoundMs);
            // The transition lasts a second.
            QTRY_VERIFY2_WITH_TIMEOUT(!partnerPlays(), qPrintable(describe()), 1000 + kEndMs);
            QVERIFY2(playsAsBlock(third) || playsAsBlock(first), qPrintable(describe()));
            QVERIFY2(playingContexts(second).isEmpty(), qPrintable(describe()));
            // The next round's transition plays its partner again.
            QTRY_VERIFY2_WITH_TIMEOUT(partnerPlays(), qPrintable(describe()), kRoundMs);
        } else if (end == QLatin1String("off")) {
            QTRY_VERIFY2_WITH_TIMEOUT(anyScheduledPlays(), qPrintable(describe()), kRoundMs);
            testutil::clickPlayFromScheduling(*m_window);
            QVERIFY(!core().playFromScheduling.load());
            QTRY_VERIFY2_WITH_TIMEOUT(!anyScheduledPlays(), qPrintable(describe()), kEndMs);
            // Switched on again, the show's players play again.
            startShow();
            QTRY_VERIFY2_WITH_TIMEOUT(anyScheduledPlays(), qPrintable(describe()), kRoundMs);
        } else if (end == QLatin1String("patch")) {
            QTRY_VERIFY2_WITH_TIMEOUT(anyScheduledPlays(), qPrintable(describe()), kRoundMs);
            chooseMenuEntry(*m_window, "menuPreferences", "actionPatch_Editor");
            PatchWindow *patch = m_window->patchWindow();
            QTRY_VERIFY(patch->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(!anyScheduledPlays(), qPrintable(describe()), kEndMs);
            // The editor closed, the output and the show's players go on.
            patch->close();
            QTRY_VERIFY(!patch->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(anyScheduledPlays(), qPrintable(describe()), kRoundMs);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(anyScheduledPlays(), qPrintable(describe()), kRoundMs);
            PlaylistWindow *editor = testutil::openPlaylistEditor(*m_window);
            QVERIFY(editor);
            QTRY_VERIFY(core().playlistEditorVisible.load());
            QTRY_VERIFY2_WITH_TIMEOUT(!anyScheduledPlays(), qPrintable(describe()), kEndMs);
            // The editor closed, the scheduled show and its players go on.
            editor->close();
            QTRY_VERIFY(!core().playlistEditorVisible.load());
            QTRY_VERIFY2_WITH_TIMEOUT(anyScheduledPlays(), qPrintable(describe()), kRoundMs);
        }
    }
};

// The media players decode through Qt's ffmpeg backend, as in the program.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestScheduledPlayers test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_scheduledplayers.moc"
