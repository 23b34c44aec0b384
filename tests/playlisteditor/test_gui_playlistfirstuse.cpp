// A new user's first playlist, under Xvfb, through the editor's own source panel: an image, a
// generated video and a WAV are added with "Add Source" (the file dialog answered by the scripted
// seam), each gets a tile with its picture, the tiles' own drag data is dropped on the timeline,
// an effect is dropped on a block, two seconds are played (looping), then Save As, New and Open
// bring back the same blocks, placements and effects, and the panel still shows the three sources.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/timelineheader.h"
#include "playlisteditor/timelineruler.h"
#include "playlisteditor/timelineview.h"

#include "../common/wavfile.h"
#include "core/params/presets_media.h"
#include "engine/playlist/blockeffects.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "platform/scripteddialogseam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

using ilo::AnimationBlockParams;
using ilo::DialogSeam;

namespace {

const QUuid kAddSource(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));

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

QString dragTextOf(const AnimationBlockItem *tile)
{
    const std::unique_ptr<QMimeData> data(tile->createDragData());
    return data->text();
}

} // namespace

class TestPlaylistFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void firstPlaylistThroughTheSourcePanel();
};

void TestPlaylistFirstUse::firstPlaylistThroughTheSourcePanel()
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

    // The user's three files.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(250, 120, 30));
    const QString imagePath = dir.filePath("sunset.png");
    QVERIFY(picture.save(imagePath));
    const QString videoPath = dir.filePath("bars.mp4");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=3",
                  "-pix_fmt", "yuv420p", "-y", videoPath});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    const QString wavPath = dir.filePath("tone.wav");
    QVERIFY(wavfile::writeFloatStereo(wavPath, 44100 * 4, [](int frame, int) {
        return 0.3f * float(std::sin(frame * 2.0 * 3.14159265 * 330.0 / 44100.0));
    }));

    auto window = std::make_unique<PlaylistWindow>(&core);
    PlaylistWindow *w = window.get();
    w->updateUIGroupCombobox();
    w->resize(1126, 798);
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(w->monitorItem()->rect().width() > 10);

    // "Add Source" three times.
    QList<QUuid> ids;
    for (const QString &file : {imagePath, videoPath, wavPath}) {
        const int tiles = w->sourcePanelTiles().size();
        seam->fileAnswers.enqueue({file});
        seam->records.clear();
        QTest::mouseClick(w->sourceTile(kAddSource), Qt::LeftButton);
        QCOMPARE(seam->messages().size(), 1);
        QCOMPARE(seam->messages().first().text,
                 QStringLiteral("Source '%1' added.").arg(QFileInfo(file).fileName()));
        QCOMPARE(w->sourcePanelTiles().size(), tiles + 1);
        ids.append(w->sourcePanelTiles().last()->getPresetId());
    }
    const QUuid imageId = ids.at(0), videoId = ids.at(1), audioId = ids.at(2);
    auto *video = dynamic_cast<ilo::VideoPreset *>(core.presetLibrary.at(videoId).get());
    QVERIFY(video);
    QCOMPARE(video->durationSec, 3.0);
    QVERIFY(core.presetLibrary.at(audioId)->isAudioSource);
    // The picture tiles get their thumbnails from the shared service.
    QTRY_VERIFY_WITH_TIMEOUT(!core.presetLibrary.at(imageId)->iconPath.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!video->iconPath.isEmpty(), 15000);
    QVERIFY(QFileInfo::exists(video->iconPath));

    // Drop the three tiles: the image on layer 1, the video on layer 2, the sound on layer 3.
    dropText(w->timeline(), dragTextOf(w->sourceTile(imageId)), viewPointAt(w, 0.0, 0));
    dropText(w->timeline(), dragTextOf(w->sourceTile(videoId)), viewPointAt(w, 0.5, 1));
    dropText(w->timeline(), dragTextOf(w->sourceTile(audioId)), viewPointAt(w, 0.0, 2));
    QCOMPARE(w->settings().blocks.size(), 3);
    QCOMPARE(w->settings().blocks.at(0).presetId, imageId);
    QCOMPARE(w->settings().blocks.at(1).presetId, videoId);
    QCOMPARE(w->settings().blocks.at(1).duration.toSeconds(), 3.0);
    QCOMPARE(w->settings().blocks.at(2).presetId, audioId);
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

    // Play two seconds, with Loop on: the preview then never stops by itself at the end of the
    // timeline, however slowly this build runs, so only the second click can stop it.
    auto *loop = w->findChild<QPushButton *>("btn_Loop");
    QTest::mouseClick(loop, Qt::LeftButton);
    QVERIFY(loop->isChecked());
    w->ruler()->setCursorPos(0.0);
    auto *play = w->findChild<QPushButton *>("btn_StartStop");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(w->isPlaying());
    QVERIFY(play->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(w->ruler()->getCursorPos() >= 2.0, 10000);
    QVERIFY(w->isPlaying());
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!w->isPlaying());
    QVERIFY(!play->isChecked());
    QVERIFY(!w->monitorItem()->frames().value(QStringLiteral("Stage")).isNull());
    w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("playlist-first-use.png"));

    // Save As, New, Open.
    const QList<AnimationBlockParams> before = w->settings().blocks;
    const QString path = dir.filePath("first.hpn");
    seam->fileAnswers.enqueue({path});
    QTest::mouseClick(w->findChild<QPushButton *>("btn_SaveAs"), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    seam->messageAnswers.enqueue(DialogSeam::No);
    QTest::mouseClick(w->findChild<QPushButton *>("btn_New"), Qt::LeftButton);
    QVERIFY(w->settings().blocks.isEmpty());
    seam->fileAnswers.enqueue({path});
    seam->records.clear();
    QTest::mouseClick(w->findChild<QPushButton *>("btn_Open"), Qt::LeftButton);
    const QList<AnimationBlockParams> after = w->settings().blocks;
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after.at(i).blockId, before.at(i).blockId);
        QCOMPARE(after.at(i).presetId, before.at(i).presetId);
        QCOMPARE(after.at(i).name, before.at(i).name);
        QCOMPARE(after.at(i).startTime.toTotalMilliseconds(),
                 before.at(i).startTime.toTotalMilliseconds());
        QCOMPARE(after.at(i).duration.toTotalMilliseconds(),
                 before.at(i).duration.toTotalMilliseconds());
        QCOMPARE(after.at(i).layerIndex, before.at(i).layerIndex);
        QCOMPARE(after.at(i).groupIndex, before.at(i).groupIndex);
        QCOMPARE(after.at(i).inEffect, before.at(i).inEffect);
        QCOMPARE(after.at(i).outEffect, before.at(i).outEffect);
    }
    QCOMPARE(w->previewPlacements().value(core.groups.at(0).id), placement);
    QCOMPARE(w->findChild<QComboBox *>("cbox_Groups")->currentText(), QStringLiteral("Stage"));
    QVERIFY(w->audioEngineForBlock(after.at(2).blockId));
    // One tile per source, no second copy from the load.
    for (const QUuid &id : ids) {
        int count = 0;
        for (const AnimationBlockItem *tile : w->sourcePanelTiles())
            count += tile->getPresetId() == id;
        QCOMPARE(count, 1);
    }
    QVERIFY(seam->messages().isEmpty());

    // An editor opened afresh lists the file's sources on its panel, each once, with its picture.
    {
        PlaylistWindow second(&core);
        second.updateUIGroupCombobox();
        second.openProjectFile(path);
        QCOMPARE(second.settings().blocks.size(), 3);
        for (const QUuid &id : ids) {
            AnimationBlockItem *tile = second.sourceTile(id);
            QVERIFY(tile);
            QVERIFY(tile->property("isExternalSource").toBool());
            QVERIFY(!tile->icon().isNull());
        }
        const QImage icon = second.sourceTile(imageId)->icon().toImage();
        QCOMPARE(icon.pixelColor(icon.width() / 2, icon.height() / 2).red(), 250);
        QVERIFY(seam->messages().isEmpty());
    }

    // After a restart the library no longer holds the sources: the file brings them back.
    {
        Core fresh;
        for (const Core::Group &group : std::as_const(core.groups)) {
            Core::Group copy;
            copy.name = group.name;
            fresh.groups.append(copy);
        }
        PlaylistWindow restarted(&fresh);
        restarted.updateUIGroupCombobox();
        restarted.openProjectFile(path);
        QCOMPARE(restarted.settings().blocks.size(), 3);
        auto *image = dynamic_cast<ilo::ImagePreset *>(fresh.presetLibrary.at(imageId).get());
        QVERIFY(image);
        QCOMPARE(image->params.imagePath, imagePath);
        auto *clip = dynamic_cast<ilo::VideoPreset *>(fresh.presetLibrary.at(videoId).get());
        QVERIFY(clip);
        QCOMPARE(clip->params.videoPath, videoPath);
        auto *sound = dynamic_cast<ilo::AudioPreset *>(fresh.presetLibrary.at(audioId).get());
        QVERIFY(sound);
        QCOMPARE(sound->settings.audioFilePath, wavPath);
        for (const QUuid &id : ids)
            QVERIFY(restarted.sourceTile(id));
        QVERIFY(restarted.audioEngineForBlock(restarted.settings().blocks.at(2).blockId));
        QVERIFY(seam->messages().isEmpty());
    }

    window.reset();
    for (Core::Group &group : core.groups)
        delete group.previewItem;
    core.presetLibrary.clear();
    QTest::qWait(200);
}

// The program decodes with Qt's FFmpeg media backend; the test uses the same one. Thumbnails and
// extracted sound tracks go under a temporary HOME and TMPDIR.
int main(int argc, char *argv[])
{
    QTemporaryDir home;
    QTemporaryDir tmp;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestPlaylistFirstUse test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistfirstuse.moc"
