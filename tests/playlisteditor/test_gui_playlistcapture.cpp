// Screen capture in the playlist editor under Xvfb with the real recorder and ffmpeg: a click
// on the source panel's "Screen Recorder" tile opens the recorder panel; a snapshot and a 2 s
// video recorded through it become sources (preset and tile with its thumbnail) and blocks at
// the scrubber, the second one after the first because the scrubber lies inside it. A renderer
// that does not pause in time keeps a finished capture out of the library, with a message.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewgraphicsview.h"
#include "playlisteditor/timelineruler.h"

#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"
#include "capture/screenlayeritem.h"
#include "../engine/rendertestkit.h"
#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "platform/dialogseam.h"
#include "okseam.h"
#include "ownhome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QThread>

#include <atomic>

namespace {

const QUuid kScreenRecorder(QStringLiteral("{33333333-3333-4333-8333-333333333333}"));

QString codecOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                              QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                              QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                                              QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    const QJsonArray streams = QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
                                   .object().value(QStringLiteral("streams")).toArray();
    return streams.isEmpty() ? QString() : streams.first().toObject().value(QStringLiteral("codec_name")).toString();
}

// Records through the panel opened from the "Screen Recorder" tile: picks the mode, presses the
// overlay's primary button, waits.
template <typename Signal>
QList<QVariant> capture(PlaylistWindow &window, bool video, Signal finished)
{
    AnimationBlockItem *recorderTile = window.sourceTile(kScreenRecorder);
    if (!recorderTile || !recorderTile->isVisible())
        return {};
    QTest::mouseClick(recorderTile, Qt::LeftButton);
    auto *panel = window.findChild<ilo::ScreenCaptureSelector *>();
    auto *recorder = window.findChild<ilo::ScreenCaptureRecorder *>();
    if (!panel || !recorder)
        return {};
    panel->hideModeBox()->setCurrentIndex(2);
    panel->durationBox()->setValue(2);
    panel->fpsBox()->setValue(10);
    QSignalSpy done(recorder, finished);
    QTest::mouseClick(video ? panel->videoButton() : panel->snapshotButton(), Qt::LeftButton);
    ilo::ScreenCaptureOverlay *overlay = panel->overlay();
    if (!QTest::qWaitForWindowExposed(overlay))
        return {};
    overlay->setCaptureRect(QRect(100, 100, 320, 240));
    QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->primaryHandleRect().center());
    if (!done.wait(30000))
        return {};
    return done.first();
}

} // namespace

class TestGuiPlaylistCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<testutil::OkSeam>(&m_messages));
    }

    void capturesBecomeSourcesAndBlocks()
    {
        Core core;
        QTemporaryDir project;
        core.projectFolder = project.path();
        Core::Group group;
        group.name = QStringLiteral("Front");
        core.groups.append(group);
        PlaylistWindow window(&core);
        window.updateUIGroupCombobox();
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ruler()->setCursorPos(3.0);

        const QList<QVariant> snapshot = capture(window, false, &ilo::ScreenCaptureRecorder::snapshotFinished);
        QVERIFY(!snapshot.isEmpty());
        const QString png = snapshot.first().toString();
        QCOMPARE(QFileInfo(png).absolutePath(), QDir(project.path()).filePath(QStringLiteral("Captures")));
        QCOMPARE(window.settings().blocks.size(), 1);
        const ilo::AnimationBlockParams first = window.settings().blocks.first();
        QCOMPARE(first.startTime.toSeconds(), 3.0);
        QCOMPARE(first.duration.toSeconds(), 5.0);
        QCOMPARE(first.layerIndex, 0);
        QCOMPARE(first.name, QFileInfo(png).completeBaseName());
        QCOMPARE(window.selectedBlock(), first.blockId);
        auto *image = dynamic_cast<ilo::ImagePreset *>(core.presetLibrary.at(first.presetId).get());
        QVERIFY(image);
        QCOMPARE(image->params.imagePath, png);
        QVERIFY(!first.layerTransform.enabled);
        // A tile on the source panel like any other source, whose thumbnail comes from the
        // shared service (icon cache file, preset icon path).
        AnimationBlockItem *tile = window.sourceTile(first.presetId);
        QVERIFY(tile);
        QVERIFY(window.sourcePanelTiles().contains(tile));
        QVERIFY(tile->property("isExternalSource").toBool());
        QVERIFY(tile->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!image->iconPath.isEmpty(), 10000);
        QVERIFY(QFileInfo::exists(image->iconPath));

        // The scrubber lies inside the first block: the video goes after it.
        const QList<QVariant> video = capture(window, true, &ilo::ScreenCaptureRecorder::recordingFinished);
        QVERIFY(!video.isEmpty());
        const QString mp4 = video.first().toString();
        QCOMPARE(codecOf(mp4), QStringLiteral("h264"));
        QCOMPARE(window.settings().blocks.size(), 2);
        const ilo::AnimationBlockParams second = window.settings().blocks.last();
        QCOMPARE(second.startTime.toSeconds(), 8.0);
        QCOMPARE(second.duration.toSeconds(), 2.0);
        auto *clip = dynamic_cast<ilo::VideoPreset *>(core.presetLibrary.at(second.presetId).get());
        QVERIFY(clip);
        QCOMPARE(clip->durationSec, 2.0);
        QCOMPARE(clip->params.knownLength, QTime(0, 0, 2));
        QVERIFY(window.sourceTile(second.presetId));
        QTRY_VERIFY_WITH_TIMEOUT(!clip->iconPath.isEmpty(), 15000);
        QVERIFY(QFileInfo::exists(clip->iconPath));
        QVERIFY(m_messages.isEmpty());

        // The overlay exists on the monitor and stays hidden.
        ScreenLayerItem *overlay = nullptr;
        for (QGraphicsItem *item : window.monitorView()->scene()->items())
            overlay = overlay ? overlay : dynamic_cast<ScreenLayerItem *>(item);
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());
    }

    // A finished capture waits for the render thread to park; one that stays in its frame
    // keeps the capture out: no preset, no tile, no block, and a message naming the file.
    void captureWaitsForTheRenderer()
    {
        Core core;
        Core::Group group;
        group.name = QStringLiteral("Front");
        core.groups.append(group);
        core.targetFPS = 200;
        core.resolution = ilo::Resolution640x480;
        const QUuid shown = rendertestkit::addPreset(core, 36);
        core.groups[0].scenes.append(rendertestkit::sceneWith(shown, 36, shown, 36));
        core.groups[0].currentScene = 0;
        PlaylistWindow window(&core);
        window.updateUIGroupCombobox();
        std::atomic<int> passes{0};
        std::atomic<bool> stall{false};
        std::atomic<bool> stalled{false};
        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.clock = [&] {
            ++passes;
            while (stall.load()) {
                stalled = true;
                QThread::msleep(1);
            }
            return 0.0;
        };
        thread.setHooks(hooks);
        window.setRendererThread(&thread);
        thread.start();
        QTRY_VERIFY(passes.load() > 3);

        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("ScreenRecorder_1.png"));
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(png));
        const size_t presets = core.presetLibrary.size();
        const int tiles = window.sourcePanelTiles().size();

        m_messages.clear();
        stall = true;
        QTRY_VERIFY(stalled.load());
        window.onLiveScreenCaptureFinished(png, false, 0.0, picture);
        QCOMPARE(m_messages, QStringList({"The output is busy and did not pause in time; "
                                          "'ScreenRecorder_1.png' was not added. Please try again."}));
        QCOMPARE(core.presetLibrary.size(), presets);
        QCOMPARE(window.sourcePanelTiles().size(), tiles);
        QVERIFY(window.settings().blocks.isEmpty());

        // Once the renderer runs again (and has been back to its safe point, before which every
        // pause is refused at once) the same capture goes in.
        stall = false;
        QTRY_VERIFY(!thread.refusesPausesAtOnce());
        m_messages.clear();
        window.onLiveScreenCaptureFinished(png, false, 0.0, picture);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(core.presetLibrary.size(), presets + 1);
        QCOMPARE(window.sourcePanelTiles().size(), tiles + 1);
        QCOMPARE(window.settings().blocks.size(), 1);
        const int after = passes.load();
        QTRY_VERIFY(passes.load() > after + 3);
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }

    void busyAndMissingFiles()
    {
        Core core;
        PlaylistWindow window(&core);
        m_messages.clear();
        window.onLiveScreenCaptureFinished(QDir::temp().filePath(QStringLiteral("no-such-capture.png")), false, 0,
                                           QImage());
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().startsWith(QStringLiteral("The recorded file could not be found:\n")));

        // While any recorder captures, the tile only says so.
        ilo::ScreenCaptureRecorder other;
        ilo::ScreenCaptureRecorder::Request request;
        request.region = QRect(0, 0, 40, 40);
        request.hideMode = ilo::ScreenCaptureSelector::None;
        QTemporaryDir dir;
        request.outputDirectory = dir.path();
        QSignalSpy done(&other, &ilo::ScreenCaptureRecorder::snapshotFinished);
        QVERIFY(other.start(request));
        window.onScreenCaptureClicked();
        QCOMPARE(m_messages.last(), QStringLiteral("A screen recording is already in progress."));
        QVERIFY(!window.findChild<ilo::ScreenCaptureSelector *>());
        QVERIFY(done.wait(10000));
    }

private:
    QStringList m_messages;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

// Thumbnails go to the icon cache under the documents folder: a temporary HOME keeps them apart.
int main(int argc, char *argv[])
{
    testutil::OwnHome home({QStringLiteral("Documents")});
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestGuiPlaylistCapture test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_playlistcapture.moc"
