// The preview clock and the preview picture of one moment, on the GUI thread.

#include "playlistwindow.h"

#include "previewgraphicsview.h"
#include "previewsceneitem.h"
#include "timelinelines.h"
#include "timelineruler.h"
#include "timelineview.h"
#include "ui_playlistwindow.h"

#include "animation/animationfactory.h"
#include "engine/audio/audioplaybackengine.h"
#include "engine/frameedit/frameprocessor.h"
#include "engine/playlist/blockeffects.h"
#include "engine/playlist/playlistlayer.h"
#include "engine/playlist/playlistpicture.h"
#include "engine/render/ledtargets.h"
#include "live/groupsceneitem.h"

#include "core/params/videoseek.h"
#include "playlist/timecode.h"

#include <algorithm>
#include <cmath>

#include <QAudioOutput>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMediaPlayer>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

bool PlaylistWindow::isPlaying() const { return playbackTimer && playbackTimer->isActive(); }

void PlaylistWindow::stopPlayback()
{
    if (playbackTimer)
        playbackTimer->stop();
    ui->btn_StartStop->setChecked(false);
}

void PlaylistWindow::updateCurrentTimeLabel(double seconds)
{
    const ilo::TimeCode t = ilo::TimeCode::fromSeconds(std::max(0.0, seconds));
    ui->lbl_CurrentTime->setText(QStringLiteral("%1:%2:%3:%4")
                                     .arg(t.hours(), 2, 10, QLatin1Char('0'))
                                     .arg(t.minutes(), 2, 10, QLatin1Char('0'))
                                     .arg(t.seconds(), 2, 10, QLatin1Char('0'))
                                     .arg(t.milliseconds(), 3, 10, QLatin1Char('0')));
}

void PlaylistWindow::on_btn_StartStop_clicked(bool)
{
    if (playbackTimer->isActive()) {
        playbackTimer->stop();
        for (const auto &engine : std::as_const(audioEngines))
            engine->pause();
        pausePreviewVideos();
        ui->btn_StartStop->setChecked(false);
        return;
    }
    playbackStartSec = timelineRuler->getCursorPos();
    playbackClock.start();
    playbackTimer->start(33);
    ui->btn_StartStop->setChecked(true);
    for (const AnimationBlockParams &b : std::as_const(playlistSettings.blocks)) {
        const auto engine = audioEngines.value(b.blockId);
        if (!engine)
            continue;
        const double s = b.startTime.toSeconds();
        if (s <= playbackStartSec && playbackStartSec < s + b.duration.toSeconds()) {
            engine->seek(b.trimStartSec + (playbackStartSec - s));
            engine->play();
        }
    }
}

void PlaylistWindow::updatePlayback()
{
    double t = playbackStartSec + playbackClock.elapsed() / 1000.0;
    double end = getLastBlockEndTime();
    if (end <= 0.0)
        end = 5.0;
    if (t >= end) {
        if (loopEnabled) {
            playbackStartSec = 0.0;
            playbackClock.restart();
            t = 0.0;
            for (const auto &engine : std::as_const(audioEngines))
                engine->pause();
        } else {
            t = end;
            stopPlayback();
        }
    }
    {
        const QSignalBlocker block(timelineRuler);
        timelineRuler->setCursorPos(t);
    }
    updateScrubberVisuals(t);
    renderPreviewFrame(t, false);
    updateCurrentTimeLabel(t);
    const bool running = playbackTimer->isActive();
    for (const AnimationBlockParams &b : std::as_const(playlistSettings.blocks)) {
        const auto engine = audioEngines.value(b.blockId);
        if (!engine)
            continue;
        const double s = b.startTime.toSeconds();
        const bool inRange = s <= t && t < s + b.duration.toSeconds();
        if (running && inRange && !engine->isPlaying()) {
            engine->seek(b.trimStartSec + (t - s));
            engine->play();
        } else if (engine->isPlaying() && (!inRange || !running)) {
            engine->pause();
        }
    }
}

void PlaylistWindow::onScrubberMoved(double seconds)
{
    if (playbackTimer->isActive())
        ui->btn_StartStop->click();
    for (const auto &engine : std::as_const(audioEngines))
        engine->pause();
    updateScrubberVisuals(seconds);
    updateTimelineSceneRect();
    renderActiveBlocksAtTime(seconds);
    updateCurrentTimeLabel(seconds);
}

QString PlaylistWindow::scrubberText(double t)
{
    const qint64 ms = qint64(1000.0 * std::max(0.0, t));
    return QStringLiteral("%1:%2:%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(ms % 60000 / 1000, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000 / 10, 2, 10, QLatin1Char('0'));
}

void PlaylistWindow::updateScrubberVisuals(double t)
{
    if (!scrubberLine || !scrubberTimeText || !timelineScene)
        return;
    // Where the cursor's marks were, in the scene, before they move.
    const QRectF shownBefore =
        scrubberLine->sceneBoundingRect().united(scrubberTimeText->sceneBoundingRect());
    const double x = t * 50.0 * (ui->zoomSlider->value() / 100.0);
    scrubberLine->setLine(x, 0, x, timelineScene->sceneRect().height());
    scrubberTimeText->setText(scrubberText(t));
    scrubberTimeText->setPos(x + 5, 0);
    if (!timelineView)
        return;
    QScrollBar *bar = timelineView->horizontalScrollBar();
    const int w = timelineView->viewport()->width();
    if (w <= 0 || bar->isSliderDown())
        return;
    const int scrolledFrom = bar->value();
    if (t <= 0.0) {
        bar->setValue(bar->minimum());
    } else {
        const int v = timelineView->mapFromScene(QPointF(x, 0)).x();
        const int left = std::max(1, w / 10);
        const int right = std::max(left, w * 3 / 4);
        if (v > right)
            bar->setValue(std::clamp(bar->value() + v - right, bar->minimum(), bar->maximum()));
        else if (v < left)
            bar->setValue(std::clamp(bar->value() + v - left, bar->minimum(), bar->maximum()));
    }
    // A scroll moves the pixels on screen, the cursor's old marks with them. When the cursor
    // moved further than its own width in one step (a late tick), the view does not repaint
    // where those marks were carried to, and they would stay: that strip is repainted here.
    if (bar->value() != scrolledFrom && !shownBefore.isEmpty())
        timelineView->viewport()->update(
            timelineView->mapFromScene(shownBefore).boundingRect().adjusted(-2, -2, 2, 2));
}

QImage PlaylistWindow::previewImageFrame(const QString &path, const QSize &size)
{
    const auto cached = imageCache.constFind(path);
    if (cached != imageCache.cend() && cached->size() == size)
        return *cached;
    QImage picture(path);
    if (picture.isNull())
        return QImage();
    picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    imageCache.insert(path, picture);
    return picture;
}

namespace {

// Whether a frame from `frameMs` in the file is the one for `targetMs` (within the 40 ms the
// still preview lets a player stand off its target; a frame is taken to last up to 100 ms). A
// frame without a time, or a target at or past the file's end (where the last frame stays), is
// taken as it is.
bool frameShowsTime(qint64 frameMs, qint64 targetMs, qint64 durationMs)
{
    if (frameMs < 0 || (durationMs > 0 && targetMs >= durationMs))
        return true;
    return targetMs >= frameMs - 40 && targetMs <= frameMs + 100 + 40;
}

} // namespace

QImage PlaylistWindow::previewVideoFrame(ilo::VideoPreset *preset, const QUuid &blockId,
                                         double localTime, const QSize &size)
{
    if (!preset)
        return QImage();
    const QString context = QStringLiteral("PLPV_") + blockId.toString(QUuid::WithoutBraces);
    currentVideoContexts.insert(context);
    videoContextPresets.insert(context, preset->id);
    const std::shared_ptr<ilo::VideoInstance> instance = preset->getInstance(context);
    std::shared_ptr<QMediaPlayer> player;
    std::shared_ptr<QAudioOutput> audio;
    if (instance) {
        QMutexLocker lock(&instance->playersMutex);
        player = instance->player;
        audio = instance->audioOutput;
    }
    if (!player) {
        videoFramePending = true;
        return lastVideoFrames.value(context);
    }
    if (audio && !audio->isMuted())
        audio->setMuted(true);
    const qint64 target =
        ilo::placeInLoopedFile(qint64(1000.0 * std::max(0.0, localTime)), player->duration());
    const qint64 distance =
        ilo::distanceInLoopedFile(player->position(), target, player->duration());
    if (!playbackTimer->isActive()) {
        if (player->playbackState() != QMediaPlayer::PausedState)
            player->pause();
        if (distance > 40) {
            ilo::seekVideoPlayer(*player, target);
            videoFramePending = true;
        }
    } else if (player->playbackState() == QMediaPlayer::PlayingState) {
        if (distance > 250)
            ilo::seekVideoPlayer(*player, target);
    } else {
        ilo::seekVideoPlayer(*player, target);
        player->play();
    }
    // The picture of the frame the player shows, as every player's feed makes it
    // (core/params/videoframefeed.h).
    const ilo::VideoFrameSnapshot::State shown = instance->snapshot->state();
    if (!shown.frame.isNull()) {
        const QImage scaled =
            shown.frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        lastVideoFrames.insert(context, scaled);
        // After a seek the player may report the new position while the picture is still the
        // frame from before it (on a busy machine for a good while): that frame is shown for
        // now, and the still preview asks again until the frame of the cursor arrives.
        if (!playbackTimer->isActive()
            && !frameShowsTime(shown.frameMs, target, player->duration()))
            videoFramePending = true;
        return scaled;
    }
    videoFramePending = true;
    return lastVideoFrames.value(context);
}

void PlaylistWindow::pausePreviewVideos()
{
    for (auto it = videoContextPresets.cbegin(); it != videoContextPresets.cend(); ++it)
        if (auto *video = dynamic_cast<ilo::VideoPreset *>(findPreset(it.value())))
            video->pauseContext(it.key());
    previousVideoContexts.clear();
}

QImage PlaylistWindow::blockPicture(const AnimationBlockParams &b, double t,
                                    const AudioFrameData &levels, QList<QColor> *volume)
{
    ilo::AnimationPreset *preset = findPreset(b.presetId);
    // A block whose file cannot be shown draws nothing, as the show and a render draw it.
    if (!preset || previewSilentBlocks.contains(b.blockId))
        return QImage();
    const double lt = BlockEffects::localTime(t, b.startTime.toSeconds(), b.trimStartSec);
    const QSize size = PlaylistLayer::contentSize(b.layerTransform, groupPictureSize());
    QImage picture;
    if (auto *image = dynamic_cast<ilo::ImagePreset *>(preset)) {
        picture = previewImageFrame(
            image->params.imagePath.isEmpty() ? image->filePath : image->params.imagePath, size);
    } else if (auto *video = dynamic_cast<ilo::VideoPreset *>(preset)) {
        picture = previewVideoFrame(video, b.blockId, lt, size);
    } else {
        // As the scheduled show does: the block plays its preset as the preset is now.
        BlockAnimation &kept = blockAnimations[b.blockId];
        if (!kept.animation || kept.presetVersion != preset->settingsVersion()) {
            kept.animation = std::shared_ptr<IAnimation>(AnimationFactory::createAnimation(preset));
            kept.presetVersion = preset->settingsVersion();
        }
        if (kept.animation && volume && ilo::playlistpicture::takesVolumeColours(preset->type)
            && b.groupIndex >= 0 && b.groupIndex < core->groups.size()) {
            QList<QColor> colours;
            kept.animation->render3DVolume(
                ilo::playlistpicture::groupPositions(core->groups.at(b.groupIndex)), colours, lt,
                levels);
            if (!colours.isEmpty())
                *volume = colours;
        }
        if (kept.animation)
            picture = kept.animation->renderFrame(size, lt, 1.0, levels);
    }
    // A still source (an image, a video standing still) is filtered and edited once, not at
    // every tick of the clock.
    return editedPictures.edited(b.blockId, picture, b.filterParams, b.frameEditParams, size,
                                 [this, &b, &size](const QImage &source) {
                                     return editedPicture(source, b, size);
                                 });
}

QImage PlaylistWindow::editedPicture(const QImage &source, const AnimationBlockParams &b,
                                     const QSize &size) const
{
    // As the render passes do: a neutral filter and an edit that shows the picture as it is
    // leave the picture (and the GPU) alone; the formats are those the filter and the edit
    // hand on.
    const bool neutral = IAnimation::filterIsNeutral(b.filterParams);
    if (neutral && frameProcessor && ilo::FrameProcessor::leavesPictureAsIs(b.frameEditParams)
        && source.size() == size)
        return ilo::preview::premultipliedAsRendered(source);
    QImage picture = neutral ? source.convertToFormat(QImage::Format_ARGB32)
                             : IAnimation::applyFilter(source, b.filterParams);
    if (!frameProcessor)
        return picture;
    if (ilo::FrameProcessor::leavesPictureAsIs(b.frameEditParams) && picture.size() == size)
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return frameProcessor->processFrame(picture, size, b.frameEditParams);
}

void PlaylistWindow::renderActiveBlocksAtTime(double t)
{
    renderPreviewFrame(t, true);
}

void PlaylistWindow::refreshStillAfterLayoutMove()
{
    // A hidden editor hands nothing over: the outputs are back with the live show.
    if (!timelineRuler || isPlaying() || renderThread
        || (core && !core->playlistEditorVisible.load()))
        return;
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

bool PlaylistWindow::monitorShown() const
{
    if (!previewView || !previewView->isVisible())
        return false;
    return !(previewView->window()->windowState() & Qt::WindowMinimized);
}

void PlaylistWindow::repaintMonitor()
{
    if (previewView && previewView->viewport() && monitorShown())
        previewView->viewport()->update();
}

bool PlaylistWindow::handOverShownGroup(int index, const QImage &canvas,
                                        const Core::WhiteChannelParams &white,
                                        const QList<QColor> &volume)
{
    // Only the group chosen under "Displayed Group" reaches the outputs: with every group shown
    // nothing is handed over, so previewing the whole show never drives the rig.
    if (!core || !previewItem || index < 0 || index >= core->groups.size())
        return false;
    const QString shown = shownGroupName();
    const Core::Group &group = core->groups.at(index);
    if (shown == QLatin1String("All Groups") || shown != group.name || !group.previewItem
        || !group.previewItem->isVisible() || group.previewItem->type() != GroupSceneItem::Type)
        return false;
    auto *item = static_cast<GroupSceneItem *>(group.previewItem);
    const QList<QColor> before = item->getLedColors();
    // The LEDs read the frame as the scheduled show and the export read theirs.
    item->setLedColors(volume.isEmpty() ? ilo::sampleLedColors(canvas, ledPlacesOf(group))
                                        : volume);
    if (core->artnetEnabled.load())
        emit sendPlaylistArtNetData(index, item->getLedColors(), white);
    return item->getLedColors() != before;
}

void PlaylistWindow::renderPreviewFrame(double t, bool repaint)
{
    if (!videoRetryRunning)
        videoRetryCount = 0;
    videoFramePending = false;
    if (!core)
        return;
    checkPreviewMedia(false);
    const QSize frameSize = groupPictureSize();
    // Each playlist group's frame; made below from its blocks, black where none plays.
    QMap<int, QImage> canvases;
    for (int i = 0; i < core->groups.size(); ++i)
        if (isPlaylistGroup(i))
            canvases.insert(i, QImage());
    if (canvases.isEmpty())
        return;

    AudioFrameData levels;
    QList<BlockEffects::BlockTiming> timings;
    const QList<AnimationBlockParams> &blocks = playlistSettings.blocks;
    for (int i = 0; i < blocks.size(); ++i) {
        const AnimationBlockParams &b = blocks.at(i);
        const double s = b.startTime.toSeconds();
        const double e = s + b.duration.toSeconds();
        if (const auto engine = audioEngines.value(b.blockId)) {
            if (s <= t && t <= e && ui->cbox_AudioConnection->isChecked() && engine->isPlaying()) {
                const AudioFrameData now = engine->getCurrentSpectrum();
                levels.low = std::max(levels.low, now.low);
                levels.mid = std::max(levels.mid, now.mid);
                levels.high = std::max(levels.high, now.high);
            }
            const ilo::AnimationPreset *preset = findPreset(b.presetId);
            if (!preset || preset->isAudioSource)
                continue;
        }
        if (b.groupIndex < 0 || b.groupIndex >= core->groups.size()
            || !canvases.contains(b.groupIndex))
            continue;
        BlockEffects::BlockTiming timing;
        timing.blockIndex = i;
        timing.layer = b.layerIndex;
        timing.group = b.groupIndex;
        timing.start = s;
        timing.end = e;
        timing.introEffect = b.inEffect;
        timing.introSeconds = b.inDurationSec;
        timing.outroEffect = b.outEffect;
        timing.outroSeconds = b.outDurationSec;
        timing.transitionEffect = b.transitionEffect;
        timing.transitionSeconds = b.transitionDurationSec;
        timings.append(timing);
    }
    QMap<int, QList<BlockEffects::RenderJob>> jobsByGroup;
    for (const BlockEffects::RenderJob &job : BlockEffects::planJobs(timings, t))
        jobsByGroup[job.group].append(job);

    currentVideoContexts.clear();
    editedPictures.beginFrame();
    QMap<int, QList<QColor>> volumes;
    bool monitorChanged = repaint;
    for (auto it = jobsByGroup.begin(); it != jobsByGroup.end(); ++it) {
        QList<BlockEffects::RenderJob> &jobs = it.value();
        std::stable_sort(jobs.begin(), jobs.end(),
                         [](const BlockEffects::RenderJob &a, const BlockEffects::RenderJob &b) {
                             return a.layer < b.layer;
                         });
        const Core::WhiteChannelParams white = blocks.at(jobs.last().blockIndex).whiteChannelParams;
        QList<PlaylistLayer::Composited> layers;
        QList<QColor> &volume = volumes[it.key()];
        for (const BlockEffects::RenderJob &job : std::as_const(jobs)) {
            const AnimationBlockParams &b = blocks.at(job.blockIndex);
            const QImage a = blockPicture(b, t, levels, &volume);
            QImage partner;
            PlaylistLayer::Transform partnerTransform;
            double partnerTime = 0.0;
            if (job.kind == BlockEffects::RenderJob::Transition && job.partnerIndex >= 0
                && job.partnerIndex < blocks.size()) {
                const AnimationBlockParams &p = blocks.at(job.partnerIndex);
                partner = blockPicture(p, t, levels, &volume);
                partnerTransform = p.layerTransform;
                partnerTime = t - p.startTime.toSeconds();
            }
            PlaylistLayer::Composited layer;
            layer.image = PlaylistLayer::composeJob(job, a, b.layerTransform,
                                                    t - b.startTime.toSeconds(), partner,
                                                    partnerTransform, partnerTime, frameSize,
                                                    &layer.placed);
            layers.append(layer);
        }
        QImage &canvas = canvases[it.key()];
        canvas = ilo::preview::frameOverBlack(layers, frameSize);
        if (handOverShownGroup(it.key(), canvas, white, volume))
            monitorChanged = true;
    }

    editedPictures.endFrame();
    // Where no block plays the frame is black, and so is what the shown group sends, with the
    // project's white channels: the export records that there and the scheduled show sends it,
    // never the last picture.
    Core::WhiteChannelParams noBlockWhite;
    {
        QMutexLocker lock(&core->parameterMutex);
        noBlockWhite = core->whiteChannel;
    }
    for (auto it = canvases.begin(); it != canvases.end(); ++it) {
        if (!it.value().isNull())
            continue;
        it.value() = ilo::preview::blackFrame(frameSize);
        if (handOverShownGroup(it.key(), it.value(), noBlockWhite))
            monitorChanged = true;
    }

    for (const QString &context : std::as_const(previousVideoContexts))
        if (!currentVideoContexts.contains(context))
            if (auto *video =
                    dynamic_cast<ilo::VideoPreset *>(findPreset(videoContextPresets.value(context))))
                video->pauseContext(context);
    previousVideoContexts = currentVideoContexts;

    if (videoFramePending && !playbackTimer->isActive() && videoRetryCount <= 39) {
        ++videoRetryCount;
        QTimer::singleShot(80, this, [this] {
            if (playbackTimer->isActive())
                return;
            videoRetryRunning = true;
            renderPreviewFrame(timelineRuler->getCursorPos(), false);
            videoRetryRunning = false;
        });
    }

    QMap<QString, QImage> frames;
    for (auto it = canvases.cbegin(); it != canvases.cend(); ++it) {
        const QString name = core->groups.at(it.key()).name;
        frames.insert(name.trimmed().isEmpty() ? tr("Group %1").arg(it.key() + 1)
                                               : name,
                      it.value());
    }
    if (previewItem) {
        const QStringList order = playlistGroupNames();
        monitorChanged = monitorChanged || previewItem->groupOrder() != order;
        previewItem->setGroupOrder(order);
        // A group's frame with the pixels the monitor shows stays the shown picture, and with
        // it the monitor's texture of it: only new pictures are uploaded and painted.
        if (ilo::preview::keepShownFrames(previewItem->frames(), frames)) {
            previewItem->setFrames(frames);
            monitorChanged = true;
        }
    }
    if (updateMonitorGsiColors(canvases, volumes))
        monitorChanged = true;
    updateScreenLayerOverlay();
    if (monitorChanged)
        repaintMonitor();
}
