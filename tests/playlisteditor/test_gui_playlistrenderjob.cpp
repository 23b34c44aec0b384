// The render job the playlist editor builds under Xvfb: frame counts of the length modes, the
// group pictures' sizes, the video grid, LED positions relative to the monitor cells, block
// kinds, and the refusals with their messages.

#include "engine/playlist/playlistpicture.h"
#include "engine/render/ledtargets.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewsceneitem.h"
#include "playlisteditor/render/playlistrenderprogresswindow.h"

#include "platform/scripteddialogseam.h"
#include "playlist/render/playlistrenderer.h"

#include "core/params/presets_media.h"
#include "live/groupsceneitem.h"
#include "playlist/render/renderjob.h"

#include "../common/stagingnames.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using PlaylistRender::Job;
using PlaylistRender::RenderRequest;

namespace {

struct EditorFixture {
    Core core;
    std::unique_ptr<PlaylistWindow> window;
    QUuid imageId;
    QUuid audioId;

    explicit EditorFixture(int groups = 2)
    {
        const QList<QPolygonF> leds{QPolygonF(QRectF(0, 0, 10, 10)),
                                    QPolygonF(QRectF(90, 50, 10, 10))};
        for (int i = 0; i < groups; ++i) {
            Core::Group group;
            group.name = QStringLiteral("G%1").arg(i + 1);
            group.previewItem = new GroupSceneItem(leds, QSize(100, 60));
            auto corvane = std::make_unique<Core::Corvane>();
            corvane->name = QStringLiteral("C%1").arg(i + 1);
            corvane->targetIP = {10, 0, 0, 5};
            corvane->universe = quint16(i);
            auto fixture = std::make_unique<Core::Fixture>();
            for (quint16 address : {quint16(0), quint16(3)}) {
                ilo::LED led;
                led.channels = {1, 2, 3, 0, 0, 0};
                led.address = address;
                fixture->leds.push_back(led);
            }
            corvane->fixtures.push_back(std::move(fixture));
            group.corvanes.push_back(std::move(corvane));
            core.groups.append(group);
        }
        Core::Group all;
        all.name = QStringLiteral("All Groups");
        all.isAllGroups = true;
        core.groups.append(all);
        core.targetFPS = 33;
        auto image = std::make_unique<ilo::ImagePreset>();
        image->params.imagePath = QStringLiteral("/nowhere/picture.png");
        imageId = image->id;
        core.presetLibrary[imageId] = std::move(image);
        auto audio = std::make_unique<ilo::AudioPreset>();
        audio->isAudioSource = true;
        audio->filePath = QStringLiteral("/nowhere/gone.wav");
        audio->settings.audioFilePath = QStringLiteral("/nowhere/settings.wav");
        audio->durationSec = 8.0;
        audioId = audio->id;
        core.presetLibrary[audioId] = std::move(audio);
        window = std::make_unique<PlaylistWindow>(&core);
        window->updateUIGroupCombobox();
        window->resize(1126, 798);
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(window->monitorItem()->rect().width() > 10);
    }

    ~EditorFixture()
    {
        window.reset();
        for (Core::Group &group : core.groups)
            delete group.previewItem;
    }

    // A block of the image preset from 0 s to `seconds` on group 0.
    QUuid addBlock(double seconds, const QUuid &preset)
    {
        const QUuid id = window->placePresetOnTimeline(preset, 0.0, 0);
        window->updateBlockInModel(id, 0.0, seconds, 0, 0.0);
        return id;
    }
};

} // namespace

class TestPlaylistRenderJob : public QObject
{
    Q_OBJECT

private slots:
    void frameCounts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("full timeline") << 0 << 1 << qint64(330);
        QTest::newRow("duration 5") << 1 << 5 << qint64(165);
        QTest::newRow("periods 3") << 2 << 3 << qint64(990);
        QTest::newRow("frames 7") << 3 << 7 << qint64(7);
        QTest::newRow("value 0 counts as 1") << 3 << 0 << qint64(1);
    }

    void frameCounts()
    {
        QFETCH(int, mode);
        QFETCH(int, value);
        QFETCH(qint64, frames);
        EditorFixture f;
        f.addBlock(10.0, f.imageId);
        RenderRequest request;
        request.directory = QStringLiteral("/tmp/out");
        request.baseName = QStringLiteral("show");
        request.lengthMode = mode;
        request.value = value;
        request.channelMode = 9;
        Job job;
        QString error;
        QVERIFY2(f.window->buildRenderJob(request, job, error), qPrintable(error));
        QCOMPARE(job.fps, 33);
        QCOMPARE(job.timelineSeconds, 10.0);
        QCOMPARE(job.timelineFrames, qint64(330));
        QCOMPARE(job.totalFrames, frames);
        QCOMPARE(job.channelMode, 4);
        QCOMPARE(job.groups.size(), 2); // "All Groups" is not one
        QCOMPARE(job.groups[0].index, 0);
        QCOMPARE(job.groups[1].corvanes.value(0).universe, quint16(1));
        QCOMPARE(job.blocks.size(), 1);
        QCOMPARE(job.blocks[0].kind, 1);
        QCOMPARE(job.blocks[0].mediaPath, QStringLiteral("/nowhere/picture.png"));
        QCOMPARE(job.blocks[0].end, 10.0);
        QVERIFY(!job.videoSize.isValid());
        QCOMPARE(job.outputFiles(), QStringList{QStringLiteral("/tmp/out/show.hpx")});
    }

    void devices_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QByteArray>("model");
        const QByteArray none(10, '\0');
        QTest::newRow("TOV6S per group") << 1 << 0 << true << QByteArray("TOV6S\0\0\0\0\0", 10);
        QTest::newRow("TOV8 single") << 2 << 0 << false << QByteArray("TOV8\0\0\0\0\0\0", 10);
        QTest::newRow("BALNO per group") << 3 << 0 << true << none;
        QTest::newRow("MP4 never per group") << 1 << 1 << false
                                             << QByteArray("TOV6S\0\0\0\0\0", 10);
    }

    void devices()
    {
        QFETCH(int, device);
        QFETCH(int, format);
        QFETCH(bool, split);
        QFETCH(QByteArray, model);
        EditorFixture f;
        f.core.currentPatchProjectParams.device = device;
        f.addBlock(2.0, f.imageId);
        RenderRequest request;
        request.format = format;
        request.splitPerGroup = true;
        Job job;
        QString error;
        QVERIFY2(f.window->buildRenderJob(request, job, error), qPrintable(error));
        QCOMPARE(job.splitPerGroup, split);
        QCOMPARE(job.deviceModel, model);
        QCOMPARE(job.targetFps, device == 1 ? f.core.recommendedRecordFpsForPatch() : 0);
    }

    void videoGrid()
    {
        EditorFixture f(4);
        f.core.resolution = ilo::Resolution1920x1080;
        f.addBlock(2.0, f.imageId);
        RenderRequest request;
        request.format = PlaylistRender::Mp4;
        Job job;
        QString error;
        QVERIFY2(f.window->buildRenderJob(request, job, error), qPrintable(error));
        QCOMPARE(job.videoSize, QSize(1920, 1080));
        QVERIFY(job.monitorLayout);
        const QList<QRectF> cells{QRectF(0, 0, 960, 540), QRectF(960, 0, 960, 540),
                                  QRectF(0, 540, 960, 540), QRectF(960, 540, 960, 540)};
        for (int j = 0; j < 4; ++j) {
            QVERIFY(job.groups[j].inVideo);
            QCOMPARE(job.groups[j].cellRect, cells[j]);
            QVERIFY(job.groups[j].frameSize.width() >= 16);
        }

        // One group chosen: it fills the video, without the grid.
        request.videoGroup = 2;
        QVERIFY2(f.window->buildRenderJob(request, job, error), qPrintable(error));
        QVERIFY(!job.monitorLayout);
        QCOMPARE(job.groups[2].cellRect, QRectF(0, 0, 1920, 1080));
        QVERIFY(job.groups[2].inVideo);
        QVERIFY(!job.groups[0].inVideo);

        // A group that is not a playlist group ("All Groups" is index 4).
        request.videoGroup = 4;
        QVERIFY(!f.window->buildRenderJob(request, job, error));
        QCOMPARE(error, QStringLiteral("The selected group for the video could not be found."));
    }

    void recordingPictureHasTheOneSize()
    {
        // The recording's picture is the one a playlist group's picture has everywhere (a square
        // of the output height), whatever shape the monitor shows.
        EditorFixture f(1);
        f.core.resolution = ilo::Resolution3840x2160;
        f.addBlock(2.0, f.imageId);
        f.window->monitorItem()->setFrames(
            {{QStringLiteral("G1"), QImage(400, 100, QImage::Format_ARGB32_Premultiplied)}});
        Job job;
        QString error;
        QVERIFY2(f.window->buildRenderJob(RenderRequest(), job, error), qPrintable(error));
        QCOMPARE(job.groups[0].frameSize, QSize(2160, 2160));
        QCOMPARE(job.groups[0].frameSize,
                 ilo::playlistpicture::groupPictureSize(f.core.resolution.load()));
    }

    void ledPositions()
    {
        EditorFixture f(1);
        f.addBlock(2.0, f.imageId);
        Job job;
        QString error;
        QVERIFY2(f.window->buildRenderJob(RenderRequest(), job, error), qPrintable(error));
        const QList<QPointF> inside = job.groups[0].ledPositions;
        QCOMPARE(inside.size(), 2);
        for (const QPointF &p : inside)
            QVERIFY2(p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1,
                     qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        // Moved off the monitor, the LEDs lie outside the group's picture: recorded black.
        f.core.groups[0].previewItem->setPos(-100000, -100000);
        QVERIFY2(f.window->buildRenderJob(RenderRequest(), job, error), qPrintable(error));
        QCOMPARE(job.groups[0].ledPositions.size(), 2);
        for (const QPointF &p : job.groups[0].ledPositions)
            QVERIFY2(p.x() < 0 || p.x() > 1 || p.y() < 0 || p.y() > 1,
                     qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        QImage white(64, 64, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        const QList<QColor> recorded =
            ilo::sampleLedColors(white, ilo::LedSampleGeometry{job.groups[0].ledPositions});
        QCOMPARE(recorded, (QList<QColor>{QColor(0, 0, 0), QColor(0, 0, 0)}));
    }

    void blockKinds()
    {
        EditorFixture f(1);
        f.addBlock(2.0, f.audioId);
        const QUuid gone = f.window->placePresetOnTimeline(f.imageId, 3.0, 1);
        f.core.presetLibrary.erase(f.imageId); // the preset was deleted later
        Job job;
        QString error;
        QVERIFY2(f.window->buildRenderJob(RenderRequest(), job, error), qPrintable(error));
        QCOMPARE(job.blocks.size(), 2);
        QCOMPARE(job.blocks[0].kind, 3);
        // The preset's own file is gone: the file of its audio settings is analysed.
        QCOMPARE(job.blocks[0].audioPath, QStringLiteral("/nowhere/settings.wav"));
        QCOMPARE(job.blocks[1].id, gone);
        QCOMPARE(job.blocks[1].kind, 4);
    }

    void renderSession()
    {
        auto *seam = new ilo::ScriptedDialogSeam;
        ilo::ScopedDialogSeam scoped{std::unique_ptr<ilo::DialogSeam>(seam)};
        QTemporaryDir dir;
        EditorFixture f(1);
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(picture));
        static_cast<ilo::ImagePreset *>(f.core.presetLibrary.at(f.imageId).get())
            ->params.imagePath = picture;
        f.addBlock(1.0, f.imageId);

        RenderRequest request;
        request.directory = dir.path();
        request.baseName = QStringLiteral("night");
        f.window->onRenderRequested(request);
        QVERIFY(f.window->activeRenderer());
        QVERIFY(!f.window->isVisible());
        PlaylistRenderProgressWindow *progress = f.window->renderProgress();
        QVERIFY(progress && progress->isVisible());

        // A second render is refused while this one (or its result) exists.
        f.window->onRenderRequested(request);
        QCOMPARE(seam->records.size(), 1);
        QCOMPARE(seam->records.first().message.text, QStringLiteral("A render is already running."));
        QCOMPARE(seam->records.first().message.title, QStringLiteral("Render"));

        QTRY_COMPARE_WITH_TIMEOUT(progress->state(),
                                  int(PlaylistRenderProgressWindow::ResultShown), 20000);
        QVERIFY2(progress->findChild<QLabel *>("label_Title")->text()
                     == QStringLiteral("Render completed"),
                 qPrintable(progress->findChild<QLabel *>("label_Details")->text()));
        const QString final = dir.filePath(QStringLiteral("night.hpx"));
        QVERIFY(QFileInfo(final).size() > 0);
        QCOMPARE(testutil::stagingEntriesIn(dir.path()), QStringList());
        QVERIFY(!f.window->isVisible());

        QTest::mouseClick(progress->findChild<QPushButton *>("btn_Close"), Qt::LeftButton);
        QVERIFY(f.window->isVisible());
        QVERIFY(!f.window->activeRenderer());
        QVERIFY(!f.window->renderProgress());
        // A new render may start now; cancelled from the progress window's button.
        request.baseName = QStringLiteral("second");
        request.lengthMode = 3;
        request.value = 100000;
        f.window->onRenderRequested(request);
        QVERIFY(f.window->activeRenderer());
        QTest::mouseClick(f.window->renderProgress()->findChild<QPushButton *>("btn_CancelRender"),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->renderProgress()->state(),
                                  int(PlaylistRenderProgressWindow::ResultShown), 20000);
        QCOMPARE(f.window->renderProgress()->findChild<QLabel *>("label_Title")->text(),
                 QStringLiteral("Render cancelled"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("second.hpx"))));
        QCOMPARE(testutil::stagingEntriesIn(dir.path()), QStringList());
        f.window->renderProgress()->close();
        QVERIFY(!f.window->activeRenderer());
        QVERIFY(f.window->isVisible());
    }

    void refusals()
    {
        {
            EditorFixture f(1);
            Job job;
            QString error;
            QVERIFY(!f.window->buildRenderJob(RenderRequest(), job, error));
            QCOMPARE(error, QStringLiteral("The timeline is empty. Add at least one animation "
                                           "before rendering."));
        }
        {
            EditorFixture f(0);
            f.window->placePresetOnTimeline(f.imageId, 0.0, 0);
            Job job;
            QString error;
            QVERIFY(!f.window->buildRenderJob(RenderRequest(), job, error));
            QCOMPARE(error, QStringLiteral("The patch has no groups to render."));
        }
        {
            EditorFixture f(1);
            f.addBlock(2.0, f.imageId);
            f.core.groups[0].corvanes[0]->subNet = 16;
            Job job;
            QString error;
            QVERIFY(!f.window->buildRenderJob(RenderRequest(), job, error));
            QVERIFY2(error.contains(QStringLiteral("C1")), qPrintable(error));
        }
        {
            // A name that would leave the chosen folder, from whatever made the request.
            EditorFixture f(1);
            f.addBlock(2.0, f.imageId);
            RenderRequest request;
            request.directory = QStringLiteral("/tmp/out");
            request.baseName = QStringLiteral("../elsewhere");
            Job job;
            QString error;
            QVERIFY(!f.window->buildRenderJob(request, job, error));
            QVERIFY2(error.startsWith(QStringLiteral("The file name contains characters")),
                     qPrintable(error));
        }
    }
};

QTEST_MAIN(TestPlaylistRenderJob)
#include "test_gui_playlistrenderjob.moc"
