// Screen capture in the playlist editor: the "Screen Recorder" tile opens the recorder panel;
// a finished snapshot or video becomes an image or video source (preset and tile) and a block
// at the scrubber time. Also the monitor's screen layer overlay, created hidden.

#include "playlistwindow.h"

#include "previewgraphicsview.h"
#include "timelineblockitem.h"
#include "timelineheader.h"
#include "timelineruler.h"
#include "ui_playlistwindow.h"

#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"
#include "capture/screenlayeritem.h"
#include "core/params/presets_media.h"
#include "engine/playlist/playlistlayer.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMutexLocker>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Finds the preset by id and tests the media path of its concrete type. Image and video presets
// are the two kinds looked at here; a null core, an unknown id, an empty library entry or another
// preset type gives false, so callers need no checks of their own.
bool isScreenCapturePresetIn(const Core *core, const QUuid &presetId)
{
    if (!core)
        return false;
    const auto found = core->presetLibrary.find(presetId);
    if (found == core->presetLibrary.end() || !found->second)
        return false;
    const ilo::AnimationPreset *preset = found->second.get();
    if (const auto *image = dynamic_cast<const Core::ImagePreset *>(preset))
        return PlaylistLayer::isScreenCaptureMediaPath(image->params.imagePath);
    if (const auto *video = dynamic_cast<const Core::VideoPreset *>(preset))
        return PlaylistLayer::isScreenCaptureMediaPath(video->params.videoPath);
    return false;
}

// The render thread of the window that owns the editor (the main window), if any.
FrameRendererThread *owningRenderThread(const QObject *editor)
{
    // The walk begins at the editor's parent and looks at direct children only, one ancestor at a
    // time, so the nearest owner of a render thread wins. Null means that no ancestor has one.
    for (const QObject *o = editor->parent(); o; o = o->parent()) {
        if (auto *thread = o->findChild<FrameRendererThread *>(QString(), Qt::FindDirectChildrenOnly))
            return thread;
    }
    return nullptr;
}

} // namespace

void PlaylistWindow::setupScreenLayerItem()
{
    // May be called again: once the item exists nothing happens, which keeps rectEdited connected
    // a single time. Without a preview scene there is nothing to add the item to.
    if (screenLayerItem || !previewScene)
        return;
    screenLayerItem = new ScreenLayerItem;
    // The scene owns the item from here on; the member is a plain handle to it.
    previewScene->addItem(screenLayerItem);
    connect(screenLayerItem, &ScreenLayerItem::rectEdited, this,
            [this](const QUuid &blockId, const QRectF &normRect, bool) {
                // Goes by reference, since the edited rectangle has to reach the stored block and
                // not a copy. An id that is no longer in the list changes nothing.
                for (ilo::AnimationBlockParams &block : playlistSettings.blocks) {
                    if (block.blockId != blockId)
                        continue;
                    block.layerTransform.enabled = true;
                    block.layerTransform.rect = PlaylistLayer::clampNorm(normRect);
                    // With playback stopped no timer tick would show the new rectangle, so the
                    // frame at the scrubber is rendered here. While the timer runs, only the
                    // repaint below is asked for.
                    if (playbackTimer && !playbackTimer->isActive() && timelineRuler)
                        renderActiveBlocksAtTime(timelineRuler->getCursorPos());
                    repaintMonitor();
                    return;
                }
            });
}

void PlaylistWindow::updateScreenLayerOverlay()
{
    // Nothing attaches the overlay: a block's layer rectangle is not edited on the monitor.
    if (screenLayerItem)
        screenLayerItem->detach();
}

// Gives a block of a screen capture preset the default layer transform and leaves other blocks as
// they are. The preset is found through block.presetId, so that must be set before the call. The
// size and the flag have no influence.
void PlaylistWindow::applyScreenCaptureLayerDefaults(AnimationBlockParams &block, const QSize &, bool)
{
    if (isScreenCapturePresetIn(core, block.presetId))
        block.layerTransform = PlaylistLayer::Transform();
}

void PlaylistWindow::onScreenCaptureClicked()
{
    // The question is static and so covers recorders other than this window's own. It comes first,
    // before a recorder or panel is made or shown.
    if (ilo::ScreenCaptureRecorder::anyBusy()) {
        Core::ShowMessage(tr("A screen recording is already in progress."));
        return;
    }
    // The recorder and the panel are made once, as children of the window.
    auto *recorder = findChild<ilo::ScreenCaptureRecorder *>(QString(), Qt::FindDirectChildrenOnly);
    if (!recorder) {
        recorder = new ilo::ScreenCaptureRecorder(this);
        // Connected only when the recorder is made. A connection for each click would deliver one
        // finished capture several times and add its source and block as often. A snapshot has no
        // length and passes 0.0, which later becomes the five second block.
        connect(recorder, &ilo::ScreenCaptureRecorder::snapshotFinished, this,
                [this](const QString &path, const QImage &image) { onLiveScreenCaptureFinished(path, false, 0.0, image); });
        connect(recorder, &ilo::ScreenCaptureRecorder::recordingFinished, this,
                [this](const QString &path, double seconds, const QImage &image) {
                    onLiveScreenCaptureFinished(path, true, seconds, image);
                });
        connect(recorder, &ilo::ScreenCaptureRecorder::captureFailed, this,
                [](const QString &message) { Core::ShowMessage(PlaylistWindow::tr("Screen recording failed.\n%1").arg(message)); });
    }
    auto *selector = findChild<ilo::ScreenCaptureSelector *>(QString(), Qt::FindDirectChildrenOnly);
    if (!selector) {
        selector = new ilo::ScreenCaptureSelector(this);
        // The lambda keeps plain pointers to the recorder and the selector. Both are children of
        // this window, which is also the connection's context, so the connection ends with the
        // window.
        connect(selector, &ilo::ScreenCaptureSelector::captureRequested, this,
                [this, recorder, selector](ilo::ScreenCaptureSelector::CaptureMode mode, const QRect &rect, int durationMs,
                                           int fps, bool minimize) {
                    QString project;
                    // A folder that is empty or reads "NaN" counts as no project, the same test as
                    // projectIsOpen(). The core's folder is preferred to the window's; when
                    // neither can be used, captureDirectory() is given an empty string.
                    const auto usable = [](const QString &dir) { return !dir.isEmpty() && dir != QLatin1String("NaN"); };
                    if (core && usable(core->projectFolder))
                        project = core->projectFolder;
                    else if (projectDirectory && usable(*projectDirectory))
                        project = *projectDirectory;
                    ilo::ScreenCaptureRecorder::Request request;
                    request.mode = mode;
                    request.region = rect;
                    request.maxDurationMs = durationMs;
                    request.fps = fps;
                    // The selector's own hide mode decides; the minimize argument counts only when
                    // there is no selector.
                    request.hideMode = selector ? int(selector->appHideMode())
                                                : (minimize ? ilo::ScreenCaptureSelector::Minimize
                                                            : ilo::ScreenCaptureSelector::None);
                    request.outputDirectory = ilo::ScreenCaptureRecorder::captureDirectory(project);
                    request.baseName = QStringLiteral("ScreenRecorder");
                    recorder->start(request);
                });
    }
    selector->setRecorder(recorder);
    selector->showSelector();
}

// Turns a finished capture into a preset, a library entry, a tile and a block, in that order. A
// return before the library entry leaves the editor as it was; a failure after it costs only the
// block, and the source stays in the panel.
void PlaylistWindow::onLiveScreenCaptureFinished(const QString &mediaPath, bool video, double durationSec,
                                                 const QImage &preview)
{
    if (!core)
        return;
    if (!QFileInfo::exists(mediaPath)) {
        Core::ShowMessage(tr("The recorded file could not be found:\n%1").arg(mediaPath));
        return;
    }
    std::unique_ptr<ilo::AnimationPreset> preset;
    if (video) {
        auto clip = std::make_unique<Core::VideoPreset>();
        clip->params.videoPath = mediaPath;
        // The length is rounded to whole milliseconds, and a negative one becomes 0: 2.3456 s
        // gives 2346 ms. At 0 knownLength keeps its initial value, while durationSec below takes
        // the unrounded seconds.
        const qint64 ms = std::max<qint64>(0, std::llround(durationSec * 1000.0));
        if (ms > 0)
            clip->params.knownLength = QTime(0, 0).addMSecs(int(ms));
        clip->durationSec = durationSec;
        preset = std::move(clip);
    } else {
        auto image = std::make_unique<Core::ImagePreset>();
        image->params.imagePath = mediaPath;
        preset = std::move(image);
    }
    const QString name = QFileInfo(mediaPath).completeBaseName();
    preset->name = name;
    // An id the preset already has is kept; a new one is made only for a null id, since the id is
    // the library's key.
    if (preset->id.isNull())
        preset->id = QUuid::createUuid();
    preset->iconPath.clear();
    // Copied now because the preset is moved into the library below and its pointer is empty
    // afterwards.
    const QUuid id = preset->id;
    {
        // The render thread reads the library without a lock: it is changed only while parked.
        FrameRendererThread *thread = rendererThread ? rendererThread.data() : owningRenderThread(this);
        // The pause lasts until the end of this inner block, so the render thread runs again
        // before the tile and the timeline are worked on. If the thread does not park in time, the
        // return destroys the preset that is still held here and nothing has been added.
        const RendererPauseGuard pause(thread);
        if (!pause.reachedSafePoint()) {
            Core::ShowMessage(tr("The output is busy and did not pause in time; '%1' was not added. "
                                 "Please try again.")
                                  .arg(QFileInfo(mediaPath).fileName()));
            return;
        }
        // Taken only once the render thread is parked, so this thread never waits for the pause
        // while holding the mutex.
        QMutexLocker lock(&core->parameterMutex);
        core->presetLibrary[id] = std::move(preset);
    }

    // The same tile as every other external source: placeholder first, the preview picture
    // when there is one, then the shared thumbnail service's icon.
    const ilo::AnimationPreset *added = findPreset(id);
    AnimationBlockItem *tile = addSourceTile(added, placeholderIconFor(added), true);
    // The picture keeps its shape inside 56 by 56 pixels: a 1920 by 1080 capture becomes 56 by 31.
    if (!preview.isNull())
        tile->setIcon(QPixmap::fromImage(preview.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    requestSourceThumbnail(id);
    refreshAnimationGrid();
    onPanelAnimationClicked(id);

    // The block: at the scrubber on the selected block's layer, after that layer's last block
    // when the scrubber lies inside one.
    const auto placed = [&]() -> bool {
        // Each false return from this lambda leads to the message below it, which tells the user
        // to drag the source to the timeline.
        if (!timelineScene || !timelineHeader || !timelineRuler)
            return false;
        const double duration = durationSec > 0 ? durationSec : 5.0;
        QUuid referenceId = selectedBlockId;
        const QList<QGraphicsItem *> selected = timelineScene->selectedItems();
        // Exactly one selected timeline block takes precedence over selectedBlockId. With several
        // selected items, or one that is no block, selectedBlockId stays the reference; if it
        // matches no block, layer 0 is used.
        if (selected.size() == 1) {
            if (auto *item = dynamic_cast<TimelineBlockItem *>(selected.first()))
                referenceId = item->getId();
        }
        int layer = 0;
        for (const ilo::AnimationBlockParams &block : std::as_const(playlistSettings.blocks)) {
            if (!referenceId.isNull() && block.blockId == referenceId)
                layer = std::max(0, block.layerIndex);
        }
        const int layers = timelineHeader->getTrackCount();
        // The block's layer can lie beyond the tracks shown. One track is then added and its index
        // used: layer 5 with three tracks puts the block on the new track 3.
        if (layer >= layers) {
            if (!onAddLayerRequested())
                return false;
            layer = layers;
        }
        double start = std::max(0.0, timelineRuler->getCursorPos());
        // The whole span is tested, not only the scrubber's position. With blocks at 0 to 5 s and
        // 8 to 12 s, a five second capture at 6 s would run into the second one, so it starts at
        // 12 s. Gaps between blocks are not searched.
        if (checkCollision(layer, start, duration, QUuid())) {
            for (const ilo::AnimationBlockParams &block : std::as_const(playlistSettings.blocks)) {
                if (block.layerIndex == layer)
                    start = std::max(start, block.endTime().toSeconds());
            }
        }
        ilo::AnimationBlockParams block;
        block.presetId = id;
        block.name = name;
        block.duration = ilo::TimeCode::fromSeconds(duration);
        block.startTime = ilo::TimeCode::fromSeconds(start);
        block.layerIndex = layer;
        int group = ui->cbox_currAnimationTargetGroup->currentIndex();
        const QVariant data = ui->cbox_currAnimationTargetGroup->currentData();
        // The item's data, when it has any, is the group index; the row number is only the
        // fallback.
        if (data.isValid())
            group = data.toInt();
        // A choice that is not a playlist group is replaced by the first one that is, or by 0 when
        // there is none.
        if (!isPlaylistGroup(group)) {
            group = 0;
            for (int i = 0; i < core->groups.size(); ++i) {
                if (isPlaylistGroup(i)) {
                    group = i;
                    break;
                }
            }
        }
        block.groupIndex = group;
        applyScreenCaptureLayerDefaults(block, preview.size(), true);
        // The start may have moved since the first test, so the final span is tested again before
        // the list changes.
        if (checkCollision(layer, start, duration, block.blockId))
            return false;
        // The list comes first because the timeline items are built from it; selecting and
        // rendering then work on the new block.
        playlistSettings.blocks.append(block);
        redrawTimelineItems();
        timelineScene->update();
        selectTimelineBlock(block.blockId);
        renderActiveBlocksAtTime(timelineRuler->getCursorPos());
        return true;
    };
    if (!placed()) {
        Core::ShowMessage(tr("'%1' was added to the source list but could not be placed on the timeline; you can "
                             "add it by dragging.")
                              .arg(QFileInfo(mediaPath).fileName()));
    }
}
