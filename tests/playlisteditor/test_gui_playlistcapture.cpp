// Screen capture in the playlist editor under Xvfb with the real recorder and ffmpeg: a
// snapshot and a 2 s video recorded through the panel become sources (preset and tile) and
// blocks at the scrubber, the second one after the first because the scrubber lies inside it.

#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewgraphicsview.h"
#include "playlisteditor/timelineruler.h"

#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"
#include "capture/screenlayeritem.h"
#include "core/params/presets_media.h"
#include "live/animationblockitem.h"
#include "platform/dialogseam.h"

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
#include <QtTest>

namespace {

class RecordingSeam : public ilo::DialogSeam
{
public:
    explicit RecordingSeam(QStringList *messages) : m_messages(messages) {}
    Button message(const Message &request) override
    {
        m_messages->append(request.text);
        return Ok;
    }
    std::optional<QString> textInput(const TextRequest &) override { return std::nullopt; }
    QString openFileName(const FileRequest &) override { return {}; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }

private:
    QStringList *m_messages;
};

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

// Records through the panel: picks the mode, presses the overlay's primary button, waits.
template <typename Signal>
QList<QVariant> capture(PlaylistWindow &window, bool video, Signal finished)
{
    window.onScreenCaptureClicked();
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
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<RecordingSeam>(&m_messages));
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
        bool tile = false;
        for (AnimationBlockItem *item : window.findChildren<AnimationBlockItem *>())
            tile = tile || (item->getPresetId() == first.presetId && item->property("isExternalSource").toBool());
        QVERIFY(tile);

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
        QVERIFY(m_messages.isEmpty());

        // The overlay exists on the monitor and stays hidden.
        ScreenLayerItem *overlay = nullptr;
        for (QGraphicsItem *item : window.monitorView()->scene()->items())
            overlay = overlay ? overlay : dynamic_cast<ScreenLayerItem *>(item);
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());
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

QTEST_MAIN(TestGuiPlaylistCapture)
#include "test_gui_playlistcapture.moc"
