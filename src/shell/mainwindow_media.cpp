// The Media menu's sources, a still frame of a video file, and the video player commands the
// render thread asks for.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "core/core.h"
#include "core/util/mediafile.h"
#include "engine/render/framerendererthread.h"
#include "engine/video/videocommand.h"
#include "live/thumbnailservice.h"
#include "platform/dialogseam.h"
#include "live/presetlibrarylayout.h"
#include "live/scenesides.h"
#include "presets/presetfile.h"
#include "platform/ilolog.h"

#include <algorithm>

#include <QDebug>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMutexLocker>

// Adds picture and video files to the preset library and carries out playback commands that arrive
// as signals from the render thread. A chosen file passes a playability check, becomes a preset
// with its own id, and enters the library while the renderer is paused and the parameter mutex is
// held; the tiles and thumbnail follow. Playback commands go the other way: they are matched to a
// video preset by id, then to one player by context name. A command crosses that path as a plain
// int, so these asserts stop the build if the two enums ever number a command differently.
static_assert(int(FrameRendererThread::VideoPlay) == int(ilo::VideoPlayerCommand::Play));
static_assert(int(FrameRendererThread::VideoPause) == int(ilo::VideoPlayerCommand::Pause));
static_assert(int(FrameRendererThread::VideoSeekMs) == int(ilo::VideoPlayerCommand::Seek));
static_assert(int(FrameRendererThread::VideoSeekStart)
              == int(ilo::VideoPlayerCommand::SeekToStart));
static_assert(int(FrameRendererThread::VideoSeekEnd) == int(ilo::VideoPlayerCommand::SeekToEnd));
static_assert(int(FrameRendererThread::VideoForward)
              == int(ilo::VideoPlayerCommand::SkipForward));
static_assert(int(FrameRendererThread::VideoBackward)
              == int(ilo::VideoPlayerCommand::SkipBackward));
static_assert(int(FrameRendererThread::VideoVolume) == int(ilo::VideoPlayerCommand::SetVolume));

void MainWindow::initializeMediaActions()
{
    connect(ui->actionAdd_Animation_Source, &QAction::triggered, this, &MainWindow::handleOpen);
    connect(ui->actionAdd_Image_Source, &QAction::triggered, this,
            [this] { addNewMediaSourceFromFileDialog(Core::ImagePreset::kType); });
    connect(ui->actionAdd_Video_Source, &QAction::triggered, this,
            [this] { addNewMediaSourceFromFileDialog(Core::VideoPreset::kType); });
    // With this as the context object, a signal emitted on the render thread is queued and the
    // lambda runs on the window's thread, so the command may be handled some time after it was
    // requested.
    connect(m_renderThread, &FrameRendererThread::videoCommandRequested, this,
            [this](const QUuid &presetId, const QString &contextId,
                   FrameRendererThread::VideoCommand command, qint64 value) {
                onVideoCommandReceived(presetId, contextId, int(command), value);
            });
}

void MainWindow::addNewMediaSourceFromFileDialog(ilo::AnimationType mediaType)
{
    const bool image = mediaType == Core::ImagePreset::kType;
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = image ? tr("Select Image Source") : tr("Select Video Source");
    // Two semicolons separate the entries of a Qt file filter. The last entry admits any file, so
    // the choice is checked again in addMediaSource.
    request.filter =
        (image ? tr("Image Files (%1)").arg(ilo::media::dialogPatterns(ilo::media::MediaKind::Picture))
               : tr("Video Files (%1)").arg(ilo::media::dialogPatterns(ilo::media::MediaKind::Video)))
        + QStringLiteral(";;") + tr("All Files (*)");
    const QString file = ilo::dialogs().openFileName(request);
    if (file.isEmpty())
        return;
    addMediaSource(file, image ? Core::ImagePreset::kType : Core::VideoPreset::kType);
}

// The preset is built and owned locally until it is moved into the library, so every early return
// leaves the library unchanged and frees the preset.
void MainWindow::addMediaSource(const QString &file, ilo::AnimationType type)
{
    // The one check of what plays (ilo::media), for a picture and for a video alike: a file that
    // would only show black is never "added successfully".
    const ilo::media::MediaKind kind = type == Core::ImagePreset::kType
                                           ? ilo::media::MediaKind::Picture
                                           : ilo::media::MediaKind::Video;
    if (const QString problem = ilo::media::playProblem(file, kind); !problem.isEmpty()) {
        Core::ShowMessage(problem);
        return;
    }
    std::unique_ptr<ilo::AnimationPreset> preset;
    if (type == Core::ImagePreset::kType) {
        auto image = std::make_unique<Core::ImagePreset>();
        image->params.imagePath = file;
        preset = std::move(image);
    } else {
        auto video = std::make_unique<Core::VideoPreset>();
        video->params.videoPath = file;
        // The look of the check above gave the length (kept for this state of the file); a
        // video without one keeps the default.
        const double seconds = ilo::media::probeVideo(file).durationSec;
        // 86399999 ms is 23:59:59.999, the largest QTime; addMSecs would wrap a longer length past
        // midnight, so 90000 s is cut to that limit instead of becoming 01:00:00. A length of 12.5
        // s gives 12500 ms, while one under a millisecond truncates to 0 and keeps the default.
        const qint64 ms = seconds > 0.0 ? qint64(std::min(seconds * 1000.0, 86399999.0)) : -1;
        if (ms > 0)
            video->params.knownLength = QTime(0, 0).addMSecs(int(ms));
        preset = std::move(video);
    }
    preset->id = QUuid::createUuid();
    preset->name = ilo::mediaSourceName(file);
    preset->iconPath = createAndCacheThumbnail(preset.get());
    // The id is copied now because preset is empty after the move below, and the thumbnail request
    // still needs it.
    const QUuid id = preset->id;
    {
        // The pause is taken before the mutex and, being declared first, is released after it. The
        // block ends before the tiles are rebuilt, so neither is held during that work.
        const RendererPauseGuard pause(m_renderThread);
        if (refusedAsBusy(pause.reachedSafePoint()))
            return;
        QMutexLocker lock(&m_core.parameterMutex);
        m_core.presetLibrary[id] = std::move(preset);
    }
    displayAnimationButtons();
    requestPresetThumbnailFromParams(id);
    Core::ShowMessage(tr("Source '%1' added successfully.").arg(QFileInfo(file).fileName()));
}

QImage MainWindow::getFrameFromVideo(const QString &videoFilePath)
{
    // ffmpeg in its own process with a time-out: no nested event loop on the GUI thread.
    const QImage frame = ThumbnailService::grabVideoFrame(videoFilePath, 0.0, QSize(),
                                                          ThumbnailService::kVideoFrameTimeoutMs);
    // A failed grab is only logged; the null image goes back to the caller, who has to test for
    // it.
    if (frame.isNull())
        qCDebug(lcShell) << "Failed to get a frame from the video:" << videoFilePath;
    return frame;
}

void MainWindow::onVideoCommandReceived(const QUuid &presetId, const QString &contextId,
                                        int command, qint64 position)
{
    // The preset is looked up anew by id, since it may have left the library between the request
    // and this call.
    const auto found = m_core.presetLibrary.find(presetId);
    if (found == m_core.presetLibrary.end() || !found->second
        || found->second->type != Core::VideoPreset::kType)
        return;
    auto *video = static_cast<Core::VideoPreset *>(found->second.get());

    const bool mainLeft = contextId == QLatin1String("Main_Left");
    if (mainLeft || contextId == QLatin1String("Main_Right")) {
        // Without a valid group or a current scene there is no selection to compare, and the
        // command goes on to the player. Contexts other than the two main sides skip this
        // comparison as well.
        const int g = m_core.selectedGroupIndex.load();
        const ilo::Scene_S *scene =
            g >= 0 && g < m_core.groups.size() ? ilo::currentScene(m_core.groups.at(g)) : nullptr;
        if (scene) {
            const ilo::PanelData &side = mainLeft ? scene->left : scene->right;
            if (side.selectedPreset != presetId) {
                // The side shows another preset now: this player has nothing to do.
                video->stopContext(contextId);
                return;
            }
        }
    }

    const std::shared_ptr<ilo::VideoInstance> instance = video->getInstance(contextId);
    if (!instance)
        return;
    std::shared_ptr<QMediaPlayer> player;
    {
        QMutexLocker lock(&instance->playersMutex);
        // The mutex covers only the copy of the pointer; the shared ownership keeps the player
        // alive while the command runs unlocked.
        player = instance->player;
    }
    // position is whatever value the signal carried, so its meaning depends on the command: a time
    // for a seek, a level for a volume change.
    if (player)
        ilo::executeVideoCommand(*player, command, position);
}
