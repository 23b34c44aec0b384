// A new user's first playlist, under Xvfb: an image, a generated video and a WAV as sources
// (made in code until the source panel exists on this branch), dropped on the timeline, an
// effect dropped on a block, a layout placed on the monitor, two seconds played, saved, New, and
// opened again: the same blocks, placements and effects. A screenshot of the editor with the
// playlist open is written to the build folder.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelineview.h"

#include "wavfile.h"

#include "engine/playlist/blockeffects.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>

#include <cmath>
#include <memory>

using ilo::AnimationBlockParams;
using ilo::DialogSeam;

namespace {

void dropText(TimelineView *view, const QString &text, const QPoint &pos)
{
    QMimeData mime;
    mime.setText(text);
    QWidget *viewport = view->viewport();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

QPoint viewPointAt(PlaylistWindow *w, double seconds, int layer)
{
    const double x = seconds * w->ruler()->getScale();
    const double y = w->calculateYFromLayerIndex(layer) + w->header()->getTrackHeight() / 2.0;
    return w->timeline()->mapFromScene(QPointF(x, y));
}

} // namespace

class TestPlaylistWalk : public QObject
{
    Q_OBJECT

private slots:
    void firstPlaylist();
};

void TestPlaylistWalk::firstPlaylist()
{
    auto *seam = new ilo::ScriptedDialogSeam;
    ilo::ScopedDialogSeam scoped{std::unique_ptr<DialogSeam>(seam)};
    QTemporaryDir dir;
    Core core;
    const QList<QPolygonF> leds{QPolygonF(QRectF(0, 0, 10, 10)), QPolygonF(QRectF(90, 50, 10, 10))};
    for (const QString &name : {QStringLiteral("Stage"), QStringLiteral("Bar")}) {
        Core::Group group;
        group.name = name;
        group.previewItem = new GroupSceneItem(leds, QSize(100, 60));
        core.groups.append(group);
    }

    // The three sources.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(250, 120, 30));
    const QString imagePath = dir.filePath("sunset.png");
    QVERIFY(picture.save(imagePath));
    auto image = std::make_unique<ilo::ImagePreset>();
    image->name = QStringLiteral("sunset");
    image->filePath = imagePath;
    image->params.imagePath = imagePath;
    image->id = QUuid::createUuid();
    const QUuid imageId = image->id;
    core.presetLibrary[imageId] = std::move(image);

    const QString videoPath = dir.filePath("bars.mp4");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=3",
                  "-pix_fmt", "yuv420p", "-y", videoPath});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    auto video = std::make_unique<ilo::VideoPreset>();
    video->name = QStringLiteral("bars");
    video->filePath = videoPath;
    video->params.videoPath = videoPath;
    video->durationSec = 3.0;
    video->id = QUuid::createUuid();
    const QUuid videoId = video->id;
    core.presetLibrary[videoId] = std::move(video);

    const QString wavPath = dir.filePath("tone.wav");
    QVERIFY(wavfile::writeFloatStereo(wavPath, 44100 * 4, [](int frame, int) {
        return 0.3f * float(std::sin(frame * 2.0 * 3.14159265 * 330.0 / 44100.0));
    }));
    auto audio = std::make_unique<ilo::AudioPreset>();
    audio->name = QStringLiteral("tone");
    audio->filePath = wavPath;
    audio->settings.audioFilePath = wavPath;
    audio->isAudioSource = true;
    audio->durationSec = 4.0;
    audio->id = QUuid::createUuid();
    const QUuid audioId = audio->id;
    core.presetLibrary[audioId] = std::move(audio);

    auto window = std::make_unique<PlaylistWindow>(&core);
    PlaylistWindow *w = window.get();
    w->updateUIGroupCombobox();
    w->resize(1126, 798);
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(w->monitorItem()->rect().width() > 10);

    // Drop the three tiles.
    auto tileText = [&core](const QUuid &id) {
        return AnimationBlockItem::dragText(id, core.presetLibrary.at(id)->name);
    };
    dropText(w->timeline(), tileText(imageId), viewPointAt(w, 0.0, 0));
    dropText(w->timeline(), tileText(videoId), viewPointAt(w, 0.5, 1));
    dropText(w->timeline(), tileText(audioId), viewPointAt(w, 0.0, 2));
    QCOMPARE(w->settings().blocks.size(), 3);
    const QString effect = BlockEffects::catalogue().first().id;
    dropText(w->timeline(), BlockEffects::makeDragText(effect, 1.0), viewPointAt(w, 0.5, 0));
    QCOMPARE(w->settings().blocks.at(0).inEffect, effect);

    // Place Stage's layout over the left half of its picture.
    w->findChild<QComboBox *>("cbox_Groups")->setCurrentText(QStringLiteral("Stage"));
    auto *stage = static_cast<GroupSceneItem *>(core.groups.at(0).previewItem);
    const QRectF frame = w->gsiFrameRectForGroup(QStringLiteral("Stage"));
    stage->setGeometry(QRectF(0, 0, frame.width() / 2, frame.height()));
    stage->setPos(frame.topLeft());
    w->recordInteractivePreviewGsiNorms();
    const QRectF placement = w->previewPlacements().value(core.groups.at(0).id);

    // Play two seconds.
    w->ruler()->setCursorPos(0.0);
    auto *play = w->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->ruler()->getCursorPos() >= 2.0, 10000);
    // The clock follows the wall clock: a machine that stalls for seconds (the first video
    // decoder starting under the sanitizer, beside other builds) may have played to the end
    // already, and a click then would start the playlist again.
    const double stoppedAt = w->ruler()->getCursorPos();
    if (w->isPlaying())
        QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY2(!w->isPlaying(), qPrintable(QStringLiteral("clicked at %1 s").arg(stoppedAt)));
    QCOMPARE(w->monitorItem()->frames().size(), 2);

    const QString shotFolder = QCoreApplication::applicationDirPath();
    w->grab().save(QDir(shotFolder).filePath("playlist-editor-with-playlist.png"));
    // The monitor's OpenGL viewport does not show in a widget grab: its scene is drawn apart.
    QImage monitor(w->monitorItem()->rect().size().toSize(), QImage::Format_ARGB32);
    monitor.fill(Qt::black);
    {
        QPainter painter(&monitor);
        w->monitorItem()->scene()->render(&painter, QRectF(), w->monitorItem()->rect());
    }
    monitor.save(QDir(shotFolder).filePath("playlist-editor-monitor.png"));
    // The image block fills Stage's picture at 2 s.
    const QImage stageFrame = w->monitorItem()->frames().value(QStringLiteral("Stage"));
    QVERIFY(!stageFrame.isNull());

    // Save, New, open again.
    const QList<AnimationBlockParams> before = w->settings().blocks;
    const QString path = dir.filePath("first.hpn");
    seam->fileAnswers.enqueue({path});
    QTest::mouseClick(w->findChild<QPushButton *>("btn_SaveAs"), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    seam->messageAnswers.enqueue(DialogSeam::No);
    QTest::mouseClick(w->findChild<QPushButton *>("btn_New"), Qt::LeftButton);
    QVERIFY(w->settings().blocks.isEmpty());
    seam->fileAnswers.enqueue({path});
    QTest::mouseClick(w->findChild<QPushButton *>("btn_Open"), Qt::LeftButton);
    const QList<AnimationBlockParams> after = w->settings().blocks;
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after.at(i).blockId, before.at(i).blockId);
        QCOMPARE(after.at(i).presetId, before.at(i).presetId);
        QCOMPARE(after.at(i).startTime.toTotalMilliseconds(),
                 before.at(i).startTime.toTotalMilliseconds());
        QCOMPARE(after.at(i).duration.toTotalMilliseconds(),
                 before.at(i).duration.toTotalMilliseconds());
        QCOMPARE(after.at(i).layerIndex, before.at(i).layerIndex);
        QCOMPARE(after.at(i).groupIndex, before.at(i).groupIndex);
        QCOMPARE(after.at(i).inEffect, before.at(i).inEffect);
    }
    QCOMPARE(w->previewPlacements().value(core.groups.at(0).id), placement);
    QCOMPARE(w->findChild<QComboBox *>("cbox_Groups")->currentText(), QStringLiteral("Stage"));
    QVERIFY(w->audioEngineForBlock(after.at(2).blockId));

    window.reset();
    for (Core::Group &group : core.groups)
        delete group.previewItem;
    // The video players are torn down on the GUI thread: let that happen while it runs.
    core.presetLibrary.clear();
    QTest::qWait(200);
}

// The program decodes with Qt's FFmpeg media backend; the test uses the same one.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestPlaylistWalk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistwalk.moc"
