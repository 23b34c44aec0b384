// Timeline editing: the timeline widgets and scene, placing, moving, resizing and deleting
// blocks under the collision rule, and redrawing the block items from the block list.

#include "playlistwindow.h"

#include "effectpanel.h"
#include "timelineblockitem.h"
#include "timelineheader.h"
#include "timelineruler.h"
#include "timelinelines.h"
#include "timelineview.h"
#include "ui_playlistwindow.h"

#include "engine/audio/audioplaybackengine.h"
#include "sourcemedia.h"
#include "engine/playlist/blockeffects.h"
#include "live/animationblockitem.h"

#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QMutexLocker>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

namespace TE = ilo::TimelineEditing;

// Creates the ruler, header, view and scene before the first updateTimelineSceneHeight, which
// reads them all, and connects the signals after that. The four widgets share a two by two grid:
// corner and ruler above, header and view below, so the ruler lines up with the view's columns and
// the header with its rows.
void PlaylistWindow::setupTimelineSystem()
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("timelineContainer"));
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto *corner = new QWidget(container);
    corner->setFixedSize(200, 30);
    corner->setStyleSheet(QStringLiteral(
        "background-color: #333; border-bottom: 1px solid #555; border-right: 1px solid #555;"));
    auto *cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(5, 0, 5, 0);
    // Despite its member name this slider sets the track height in pixels, from 30 to 150, and not
    // the time scale. Its start value is set before the signal is connected, so setting it
    // rebuilds nothing.
    timelineZoomSlider = new QSlider(Qt::Horizontal, corner);
    timelineZoomSlider->setObjectName(QStringLiteral("trackHeightSlider"));
    timelineZoomSlider->setRange(30, 150);
    timelineZoomSlider->setValue(50);
    timelineZoomSlider->setCursor(Qt::PointingHandCursor);
    timelineZoomSlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { border: 1px solid #555; height: 4px; background: #222; "
        "margin: 0px; }QSlider::handle:horizontal { background: #e3803a; border: 1px solid #555; "
        "width: 12px; height: 12px; margin: -5px 0; border-radius: 2px; }"));
    cornerLayout->addWidget(timelineZoomSlider);

    timelineRuler = new TimelineRuler(container);
    timelineHeader = new TimelineHeader(container);
    timelineView = new TimelineView(container);
    timelineView->setObjectName(QStringLiteral("timelineView"));
    timelineScene = new QGraphicsScene(this);
    timelineView->setScene(timelineScene);

    // The timeline starts with one layer, added before the scene is first sized because the height
    // depends on the track count.
    timelineHeader->addTrack(layerName(1));

    playbackTimer = new QTimer(this);
    playbackTimer->setObjectName(QStringLiteral("playbackTimer"));
    // An interval of 33 ms gives about 30 playback steps a second.
    playbackTimer->setInterval(33);
    connect(playbackTimer, &QTimer::timeout, this, &PlaylistWindow::updatePlayback);

    updateTimelineSceneHeight();

    grid->addWidget(corner, 0, 0);
    grid->addWidget(timelineRuler, 0, 1);
    grid->addWidget(timelineHeader, 1, 0);
    grid->addWidget(timelineView, 1, 1);

    // The view is the only part that scrolls by itself. Its horizontal bar moves the ruler and its
    // vertical bar moves the header, which keeps both in line with the blocks.
    connect(timelineView->horizontalScrollBar(), &QScrollBar::valueChanged, timelineRuler,
            &TimelineRuler::setOffset);
    connect(timelineView->horizontalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
        // The zero delay lets the release of the scroll bar be handled completely before the
        // scrubber is redrawn. It is done only while the playback timer runs, and the pointers are
        // tested again because the call comes later.
        QTimer::singleShot(0, this, [this] {
            if (timelineRuler && playbackTimer && playbackTimer->isActive())
                updateScrubberVisuals(timelineRuler->getCursorPos());
        });
    });
    connect(timelineView->verticalScrollBar(), &QScrollBar::valueChanged, timelineHeader,
            &TimelineHeader::setOffsetY);
    connect(timelineHeader, &TimelineHeader::sigAddLayerRequested, this,
            &PlaylistWindow::onAddLayerRequested);
    connect(timelineZoomSlider, &QSlider::valueChanged, this,
            &PlaylistWindow::onTimelineZoomChanged);
    connect(timelineRuler, &TimelineRuler::cursorPositionChanged, this,
            &PlaylistWindow::onScrubberMoved);
    connect(timelineRuler, &TimelineRuler::cursorSnapChanged, this,
            [this](bool snapped, double seconds) {
                // The ruler reports the snap position in seconds, while the guide line needs scene
                // pixels, hence the multiplication by the scale.
                if (snapped)
                    onShowSnapGuide(seconds * timelineRuler->getScale());
                else
                    onHideSnapGuide();
            });
    connect(timelineView, &TimelineView::itemDropped, this, &PlaylistWindow::onTimelineItemDropped);
    connect(timelineView, &TimelineView::dragHovered, this,
            &PlaylistWindow::showEffectDropIndicator);
    connect(timelineView, &TimelineView::dragLeft, this, &PlaylistWindow::hideEffectDropIndicator);
    // The layers stand on the view's bottom edge however tall the view is (at the first show the
    // scene was made for no view yet).
    connect(timelineView, &TimelineView::viewportHeightChanged, this,
            &PlaylistWindow::updateTimelineSceneHeight);

    ui->scr_AreaTimeLineProfile->setWidget(container);
    ui->scr_AreaTimeLineProfile->setWidgetResizable(true);
}

// A changed time scale alters the scene's width, and updateTimelineSceneHeight works out width and
// height together, so this simply passes on to it.
void PlaylistWindow::updateTimelineSceneRect()
{
    updateTimelineSceneHeight();
}

// Rebuilds the whole scene for the present track count, track height, time scale and view height.
// The block items are destroyed and made anew from the block list, so a pointer to one must not be
// kept across this call; itemForBlock finds the current one.
void PlaylistWindow::updateTimelineSceneHeight()
{
    // While a block is being dragged or resized, clearing the scene would delete the item under
    // the mouse, so the rebuild is left out.
    if (blockInteractionActive || !timelineScene)
        return;
    const int n = timelineHeader->getTrackCount();
    const int h = timelineHeader->getTrackHeight();
    const double H = TE::sceneHeight(n, h, timelineView->viewport()->height());
    const double W = TE::sceneWidth(timelineRuler->getScale(), timelineDurationSec);
    timelineScene->setSceneRect(0, 0, W, H);
    timelineHeader->setVirtualHeight(int(H));

    // clear() deletes whatever is in the scene. The cursor, guide and drop marks are kept in
    // members and used again, so they are taken out first; otherwise those members would point to
    // deleted items.
    for (QGraphicsItem *keep : {static_cast<QGraphicsItem *>(scrubberLine),
                                static_cast<QGraphicsItem *>(scrubberTimeText),
                                static_cast<QGraphicsItem *>(snapLine), effectDropIndicator,
                                static_cast<QGraphicsItem *>(effectDropLabel)})
        if (keep && keep->scene() == timelineScene)
            timelineScene->removeItem(keep);
    timelineScene->clear();

    // Made once, on the first rebuild, and reused afterwards. The high z values keep the scrubber,
    // its text and, on top, the snap guide above items with lower ones.
    if (!scrubberLine) {
        scrubberLine = new TimelineCursorLine;
        scrubberLine->setPen(QPen(QColor(255, 0, 0, 200), 1));
        scrubberLine->setZValue(1000);
        scrubberLine->setData(1, QStringLiteral("scrubber"));
        scrubberTimeText = new TimelineCursorText;
        scrubberTimeText->setBrush(Qt::white);
        QFont font(QStringLiteral("Arial"), 10);
        font.setWeight(QFont::Bold);
        scrubberTimeText->setFont(font);
        scrubberTimeText->setOpacity(0.6);
        scrubberTimeText->setZValue(1001);
        snapLine = new QGraphicsLineItem;
        QPen guide(QColor(255, 140, 0, 120), 1.5);
        // A cosmetic pen keeps its width on screen whatever transformation the view applies.
        guide.setCosmetic(true);
        snapLine->setPen(guide);
        snapLine->setZValue(2000);
        snapLine->hide();
    }
    timelineScene->addItem(scrubberLine);
    timelineScene->addItem(scrubberTimeText);
    timelineScene->addItem(snapLine);
    updateScrubberVisuals(timelineRuler->getCursorPos());

    const QPen dotted(QColor(60, 60, 60), 1, Qt::DotLine);
    for (int i = 0; i < n; ++i) {
        // Layers are counted from the bottom edge. With a scene height of 300 and tracks of 50,
        // layer 0 has its upper line at y 250 and layer 1 at y 200.
        const double y = H - (i + 1) * h;
        timelineScene->addItem(new TimelineTrackLine(QLineF(0, y, W, y), dotted));
    }
    // Needed because clear() has removed the block items: this creates them again from the block
    // list at the new scale and height.
    redrawTimelineItems();
}

void PlaylistWindow::on_zoomSlider_valueChanged(int value)
{
    // The slider value is a percentage of pixelsPerSecond, so 100 gives the base scale and 150 one
    // and a half times as many pixels per second. The division by 100.0 keeps the fraction.
    timelineRuler->setScale(pixelsPerSecond * value / 100.0);
    updateTimelineSceneRect();
}

void PlaylistWindow::onTimelineZoomChanged(int value)
{
    timelineHeader->setTrackHeight(value);
    updateTimelineSceneHeight();
}

QString PlaylistWindow::layerName(int number)
{
    return tr("Layer %1").arg(number);
}

// Returns false without a change when the limit of layers is reached, and callers then give up
// their placement. The new layer gets the next index, which lies above the existing ones, so the
// layer indexes of the blocks stay valid.
bool PlaylistWindow::onAddLayerRequested()
{
    if (timelineHeader->getTrackCount() >= TE::kMaxLayers)
        return false;
    timelineHeader->addTrack(layerName(timelineHeader->getTrackCount() + 1));
    updateTimelineSceneHeight();
    return true;
}

// Measures against the height of the scene rectangle, so that must be up to date. The result may
// lie beyond the last track, and callers take that as a wish for a new layer.
int PlaylistWindow::calculateLayerIndexFromY(double sceneY) const
{
    return TE::layerIndexFromY(sceneY, timelineScene->sceneRect().height(),
                               timelineHeader->getTrackHeight());
}

double PlaylistWindow::calculateYFromLayerIndex(int layer) const
{
    return TE::yFromLayerIndex(layer, timelineScene->sceneRect().height(),
                               timelineHeader->getTrackHeight());
}

// A block that is being moved or resized passes its own id, because it is still in the list at its
// old place and would otherwise collide with itself. A null id is passed for a block that is not
// in the list yet.
bool PlaylistWindow::checkCollision(int layer, double startSec, double durationSec,
                                    const QUuid &excludeBlockId) const
{
    return TE::checkCollision(playlistSettings.blocks, layer, startSec, durationSec,
                              excludeBlockId);
}

double PlaylistWindow::getLastBlockEndTime() const
{
    return TE::lastBlockEndTime(playlistSettings.blocks);
}

void PlaylistWindow::updateBlockInModel(const QUuid &blockId, double startSec, double durationSec,
                                        int layer, double trimStartSec)
{
    TE::updateBlockInModel(playlistSettings.blocks, blockId, startSec, durationSec, layer,
                           trimStartSec);
}

// The pointer goes into the block list itself, so it holds only until a block is added or removed.
// Use it at once or look the block up again.
PlaylistWindow::AnimationBlockParams *PlaylistWindow::findBlock(const QUuid &blockId)
{
    const int i = TE::indexOfBlock(playlistSettings.blocks, blockId);
    return i < 0 ? nullptr : &playlistSettings.blocks[i];
}

// Returns null without a core or for an unknown id. The library keeps ownership, so the pointer
// must not be deleted, and code that runs later looks the preset up again instead of storing it.
ilo::AnimationPreset *PlaylistWindow::findPreset(const QUuid &presetId) const
{
    if (!core)
        return nullptr;
    const auto it = core->presetLibrary.find(presetId);
    return it == core->presetLibrary.end() ? nullptr : it->second.get();
}

// True for an index inside the group list whose entry is not marked isAllGroups. A negative index,
// as audio blocks carry, is refused before the list is read.
bool PlaylistWindow::isPlaylistGroup(int groupIndex) const
{
    return core && groupIndex >= 0 && groupIndex < core->groups.size()
           && !core->groups.at(groupIndex).isAllGroups;
}

// Fills in the length and the target group. It has to run before the collision test, which needs
// the length. The length comes from the sound or video, and is 5 seconds for other presets and for
// a media length of zero or less.
void PlaylistWindow::setNewBlockDefaults(AnimationBlockParams &block, const QUuid &presetId)
{
    const ilo::AnimationPreset *preset = findPreset(presetId);
    const bool audio = preset && preset->isAudioSource;
    double duration = 5.0;
    if (audio) {
        // A preset marked as an audio source can be of either class, so both casts are tried. If
        // neither fits, the 5 seconds stay.
        if (auto *a = dynamic_cast<const ilo::AudioPreset *>(preset))
            duration = a->durationSec;
        else if (auto *v = dynamic_cast<const ilo::VideoPreset *>(preset))
            duration = v->durationSec;
    } else if (auto *v = dynamic_cast<const ilo::VideoPreset *>(preset)) {
        duration = v->durationSec;
    }
    if (duration <= 0)
        duration = 5.0;
    block.duration = ilo::TimeCode::fromSeconds(duration);

    if (audio) {
        // The value -1 stands for no group. redrawTimelineItems shows no transition for such a
        // block.
        block.groupIndex = -1;
    } else {
        QComboBox *target = ui->cbox_currAnimationTargetGroup;
        const QVariant data = target->currentData();
        // The group index is taken from the entry's data, or from its position if the entry has
        // none. If that is not a usable group, the first usable one is taken, and index 0 remains
        // when there is none.
        int group = data.isValid() ? data.toInt() : target->currentIndex();
        if (!isPlaylistGroup(group)) {
            group = 0;
            if (core)
                for (int i = 0; i < core->groups.size(); ++i)
                    if (isPlaylistGroup(i)) {
                        group = i;
                        break;
                    }
        }
        block.groupIndex = group;
        applyScreenCaptureLayerDefaults(block, QSize(), true);
    }
}

// Accepts two kinds of text: an effect, which goes to handleEffectDrop, or a preset id and a name
// separated by a bar. Text with fewer than two fields is ignored. For a preset, the block enters
// the list only after the layer and the collision test have allowed it.
void PlaylistWindow::onTimelineItemDropped(const QString &data, const QPoint &viewPos)
{
    QString effectId;
    double seconds = 0.0;
    if (BlockEffects::parseDragText(data, effectId, seconds)) {
        handleEffectDrop(effectId, seconds, viewPos);
        return;
    }
    const QStringList fields = data.split(QLatin1Char('|'));
    if (fields.size() < 2)
        return;
    const QPointF scenePos = timelineView->mapToScene(viewPos);
    const double scale = timelineRuler->getScale();
    // Scene pixels divided by pixels per second give the time: x 125 at a scale of 50 is 2.5 s. A
    // drop left of the start is moved to 0.
    double start = scenePos.x() / scale;
    if (start < 0)
        start = 0;
    int layer = calculateLayerIndexFromY(scenePos.y());
    const int layers = timelineHeader->getTrackCount();
    // A drop above the top layer adds just one layer, however far above it was. The old track
    // count is the index of that new layer. The index is worked out before the addition, because
    // the rebuild can change the scene height and with it the meaning of the y value.
    if (layer >= layers) {
        if (!onAddLayerRequested())
            return;
        layer = layers;
    }
    AnimationBlockParams block;
    block.presetId = QUuid(fields.at(0));
    block.name = fields.at(1);
    block.startTime = ilo::TimeCode::fromSeconds(start);
    block.layerIndex = layer;
    setNewBlockDefaults(block, block.presetId);
    // A drop onto an occupied stretch is given up rather than moved elsewhere. This differs from
    // placePresetOnTimeline, which looks for a free layer.
    if (checkCollision(layer, start, block.duration.toSeconds(), block.blockId))
        return;
    playlistSettings.blocks.append(block);
    redrawTimelineItems();
    timelineScene->update();
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

void PlaylistWindow::onPanelAnimationDoubleClicked(const QUuid &presetId)
{
    // The command tiles have no preset behind them, so a double click on one places nothing.
    if (presetId == addSourceTileId || presetId == importSourcesTileId)
        return;
    const QUuid id = placePresetOnTimeline(presetId, timelineRuler->getCursorPos(), 0);
    if (id.isNull())
        return;
    selectTimelineBlock(id);
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

// Keeps the start time and goes up from the preferred layer to the first one with room. If layers
// 0 and 1 of two are both taken at that time, a third is added and the block goes to index 2.
// Returns the new block's id, or a null id if the preset is unknown or no layer can be added.
QUuid PlaylistWindow::placePresetOnTimeline(const QUuid &presetId, double startSec,
                                            int preferredLayer)
{
    const ilo::AnimationPreset *preset = findPreset(presetId);
    if (!preset)
        return QUuid();
    AnimationBlockParams block;
    block.presetId = presetId;
    block.name = preset->name;
    setNewBlockDefaults(block, presetId);
    const double start = std::max(0.0, startSec);
    const double duration = block.duration.toSeconds();
    int layer = std::max(0, preferredLayer);
    while (layer < timelineHeader->getTrackCount()
           && checkCollision(layer, start, duration, QUuid()))
        ++layer;
    if (layer >= timelineHeader->getTrackCount()) {
        if (!onAddLayerRequested())
            return QUuid();
        // Recomputed from the new count, because a preferred layer far above the top would
        // otherwise leave the block on a layer that does not exist.
        layer = timelineHeader->getTrackCount() - 1;
    }
    block.startTime = ilo::TimeCode::fromSeconds(start);
    block.layerIndex = layer;
    playlistSettings.blocks.append(block);
    redrawTimelineItems();
    timelineScene->update();
    return block.blockId;
}

// The item already stands where it was dropped, while the block list still holds the old place. If
// the move is allowed the list is updated from the item; if not, redrawing from the unchanged list
// puts the item back.
void PlaylistWindow::onTimelineItemMoved(TimelineBlockItem *item)
{
    const double scale = timelineRuler->getScale();
    const QRectF box = item->boundingRect();
    const double start = std::max(0.0, item->x()) / scale;
    const double duration = box.width() / scale;
    // The middle of the item decides the layer, so a block dropped across two tracks goes to the
    // one that holds its centre.
    int layer = calculateLayerIndexFromY(item->y() + box.height() / 2.0);
    if (layer >= timelineHeader->getTrackCount()) {
        if (!onAddLayerRequested()) {
            redrawTimelineItems();
            return;
        }
        layer = timelineHeader->getTrackCount() - 1;
    }
    const QUuid id = item->getId();
    if (checkCollision(layer, start, duration, id)) {
        redrawTimelineItems();
        return;
    }
    const AnimationBlockParams *block = findBlock(id);
    // A move keeps the trim, so the block's present value is passed through again.
    updateBlockInModel(id, start, duration, layer, block ? block->trimStartSec : 0.0);
    redrawTimelineItems();
    timelineScene->update();
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

// Reads the new start and length from the item: a width of 200 at a scale of 50 is 4 s. The layer
// comes from the block list, since resizing does not change it. The trim comes from the item,
// because dragging the left edge changes it. A collision puts all of this back by redrawing from
// the list.
void PlaylistWindow::onTimelineItemResized(TimelineBlockItem *item)
{
    const double scale = timelineRuler->getScale();
    const double duration = item->boundingRect().width() / scale;
    const double start = item->x() / scale;
    const QUuid id = item->getId();
    const AnimationBlockParams *block = findBlock(id);
    const int layer = block ? block->layerIndex : 0;
    if (checkCollision(layer, start, duration, id)) {
        redrawTimelineItems();
        return;
    }
    updateBlockInModel(id, start, duration, layer, item->getTrimStart());
    redrawTimelineItems();
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

// Searches the scene on every call instead of keeping a table, because a rebuild of the scene
// replaces the items. The type test must come before the cast, as the scene also holds lines and
// text.
TimelineBlockItem *PlaylistWindow::itemForBlock(const QUuid &blockId) const
{
    if (!timelineScene)
        return nullptr;
    for (QGraphicsItem *item : timelineScene->items())
        if (item->type() == TimelineBlockItem::Type
            && static_cast<TimelineBlockItem *>(item)->getId() == blockId)
            return static_cast<TimelineBlockItem *>(item);
    return nullptr;
}

// To be called once for each new item, since a second call would make every handler run twice.
// interactionStarted has two handlers, and Qt calls them in the order of connection:
// onTimelineBlockClicked first, then onBlockPressDisplay.
void PlaylistWindow::connectBlockItem(TimelineBlockItem *item)
{
    connect(item, &TimelineBlockItem::requestRemoveEffect, this,
            &PlaylistWindow::removeBlockEffect);
    connect(item, &TimelineBlockItem::itemMoved, this, &PlaylistWindow::onTimelineItemMoved);
    connect(item, &TimelineBlockItem::itemResized, this, &PlaylistWindow::onTimelineItemResized);
    connect(item, &TimelineBlockItem::showSnapLine, this, &PlaylistWindow::onShowSnapGuide);
    connect(item, &TimelineBlockItem::hideSnapLine, this, &PlaylistWindow::onHideSnapGuide);
    connect(item, &TimelineBlockItem::requestDelete, this,
            &PlaylistWindow::onTimelineItemDeleteRequested);
    connect(item, &TimelineBlockItem::interactionStarted, this,
            &PlaylistWindow::onTimelineBlockClicked);
    connect(item, &TimelineBlockItem::interactionStarted, this,
            &PlaylistWindow::onBlockPressDisplay);
    connect(item, &TimelineBlockItem::interactionFinished, this,
            &PlaylistWindow::onBlockInteractionFinished);
    connect(item, &TimelineBlockItem::requestGroupChange, this,
            &PlaylistWindow::onBlockGroupChangeRequested);
}

// Brings the scene in line with the block list: items of known blocks are adjusted in place,
// missing ones are created and those without a block are removed. Keeping existing items matters,
// because this is also reached from an item's own move and resize signals and must not replace the
// item that is sending.
void PlaylistWindow::redrawTimelineItems()
{
    if (!timelineScene)
        return;
    const double scale = timelineRuler->getScale();
    const int h = timelineHeader->getTrackHeight();
    QHash<QUuid, TimelineBlockItem *> existing;
    for (QGraphicsItem *item : timelineScene->items())
        if (item->type() == TimelineBlockItem::Type) {
            auto *block = static_cast<TimelineBlockItem *>(item);
            existing.insert(block->getId(), block);
        }

    struct Mark {
        QString name;
        double width = 0.0;
    };
    QHash<QUuid, Mark> outgoing, incoming;
    const QList<AnimationBlockParams> &blocks = playlistSettings.blocks;
    for (int i = 0; i < blocks.size(); ++i) {
        const AnimationBlockParams &b = blocks.at(i);
        if (b.transitionEffect.isEmpty() || b.groupIndex == -1)
            continue;
        const int next = findAdjacentNextBlock(i);
        if (next < 0)
            continue;
        const AnimationBlockParams &n = blocks.at(next);
        // A transition cannot last longer than either of its two blocks. A transition of 2 s
        // between blocks of 5 s and 1.5 s is held to 1.5 s, and at a scale of 50 each block shows
        // half of it, 37.5 pixels.
        const double d = std::min({b.transitionDurationSec, b.duration.toSeconds(),
                                   n.duration.toSeconds()});
        const Mark mark{BlockEffects::displayName(b.transitionEffect), scale * d / 2.0};
        outgoing.insert(b.blockId, mark);
        incoming.insert(n.blockId, mark);
    }

    auto setMarkers = [&](TimelineBlockItem *item, const AnimationBlockParams &b) {
        const Mark out = outgoing.value(b.blockId);
        const Mark in = incoming.value(b.blockId);
        const double length = b.duration.toSeconds();
        // A transition takes the place of the edge effect at that side: an incoming one hides the
        // block's intro and an outgoing one its outro. Blocks without a transition get an empty
        // name and a width of 0 for it.
        const QString intro = (incoming.contains(b.blockId) || b.inEffect.isEmpty())
                                  ? QString()
                                  : BlockEffects::displayName(b.inEffect);
        const QString outro = (outgoing.contains(b.blockId) || b.outEffect.isEmpty())
                                  ? QString()
                                  : BlockEffects::displayName(b.outEffect);
        item->setEffectMarkers(
            intro, BlockEffects::clampedEdgeDuration(b.inDurationSec, length) * scale, outro,
            BlockEffects::clampedEdgeDuration(b.outDurationSec, length) * scale, out.name,
            out.width, in.name, in.width);
    };

    QSet<QUuid> present;
    for (const AnimationBlockParams &b : blocks) {
        present.insert(b.blockId);
        const double width = b.duration.toSeconds() * scale;
        const double x = b.startTime.toSeconds() * scale;
        const double y = calculateYFromLayerIndex(b.layerIndex);
        ilo::AnimationPreset *preset = findPreset(b.presetId);
        if (TimelineBlockItem *item = existing.value(b.blockId)) {
            // The model's trim holds: a refused left-edge drag left the item's own one changed.
            item->setTrimStart(b.trimStartSec);
            item->setSize(width, h);
            item->setPos(x, y);
            setMarkers(item, b);
            if (item->isAudio() || item->isVideo())
                item->updateScale(scale);
            continue;
        }
        auto *video = dynamic_cast<ilo::VideoPreset *>(preset);
        QPixmap icon;
        if (preset && preset->isAudioSource) {
            icon = QPixmap(QStringLiteral(":/icons/mp3_icon.png"));
        } else if (video) {
            if (QFileInfo::exists(video->iconPath)) {
                icon = QPixmap(video->iconPath);
            } else {
                icon = QPixmap(24, 24);
                icon.fill(Qt::darkGray);
            }
        } else {
            icon = getIconForPreset(b.presetId);
        }
        // The preset's present name is preferred. The name stored in the block is used only when
        // the preset is not in the library.
        auto *item = new TimelineBlockItem(b.blockId, preset ? preset->name : b.name, icon, width,
                                           h);
        timelineScene->addItem(item);
        item->setPos(x, y);
        item->setTrimStart(b.trimStartSec);
        setMarkers(item, b);
        // Connected after the item has its position, trim and markers, so this first setup cannot
        // reach the move and resize handlers.
        connectBlockItem(item);
        item->setGroupName(core && b.groupIndex >= 0 && b.groupIndex < core->groups.size()
                               ? core->groups.at(b.groupIndex).name
                               : tr("No Group"));
        if (preset && preset->isAudioSource) {
            auto *audio = dynamic_cast<ilo::AudioPreset *>(preset);
            // Engines are kept per block, so two blocks of the same sound play independently. They
            // outlive the items: after a scene rebuild the block finds its engine again and the
            // file is not loaded a second time.
            if (!audioEngines.contains(b.blockId)) {
                auto engine = std::make_shared<AudioPlaybackEngine>();
                // The block's waveform is drawn from the file it plays, not kept from the
                // playlist document (which may name another copy of it).
                if (engine->loadFile(preset->filePath) && audio && core) {
                    const QList<double> waveform = engine->generateWaveform(
                        ilo::sources::waveformPoints(audio->durationSec));
                    // The waveform is computed before the lock is taken, so the mutex is held only
                    // for the assignment.
                    QMutexLocker lock(&core->parameterMutex);
                    audio->waveform = waveform;
                }
                audioEngines.insert(b.blockId, engine);
            }
            const QString label = QFileInfo(preset->filePath).fileName();
            item->setAudioData(label.isEmpty() ? QStringLiteral("Audio") : label,
                               audio ? audio->durationSec : 0.0,
                               audio ? audio->waveform : QList<double>(), scale);
        } else if (video) {
            // A video block gets an engine only when its sound track has been extracted and the
            // file exists. Until then the item is drawn from the video's length and whatever
            // waveform it has.
            if (!audioEngines.contains(b.blockId) && !video->extractedAudioPath.isEmpty()
                && QFileInfo::exists(video->extractedAudioPath)) {
                auto engine = std::make_shared<AudioPlaybackEngine>();
                engine->loadFile(video->extractedAudioPath);
                audioEngines.insert(b.blockId, engine);
            }
            item->setVideoData(video->durationSec, video->waveform, scale);
        }
    }

    // What is left are items whose block has gone from the list. Their engine is released too.
    // deleteLater is used because this may run inside a signal handler of such an item.
    for (auto it = existing.begin(); it != existing.end(); ++it) {
        if (present.contains(it.key()))
            continue;
        audioEngines.remove(it.key());
        timelineScene->removeItem(it.value());
        it.value()->deleteLater();
    }

    // The cursor can snap to the start of the timeline and to both ends of each block: a block at
    // 2 s lasting 3 s adds 2 and 5.
    QList<double> snaps{0.0};
    for (const AnimationBlockParams &b : blocks) {
        snaps.append(b.startTime.toSeconds());
        snaps.append(b.endTime().toSeconds());
    }
    timelineRuler->setSnapTimes(snaps);
    // The timeline changed: what its blocks' files allow is looked at again now.
    checkPreviewMedia(true);
}

// Uses the picture on the source tile, so a thumbnail that has already arrived there also appears
// on new blocks. Without a tile the result is a transparent pixmap, not a null one.
QPixmap PlaylistWindow::getIconForPreset(const QUuid &presetId) const
{
    if (const AnimationBlockItem *tile = sourceTile(presetId))
        return tile->getIcon();
    QPixmap empty(56, 56);
    empty.fill(Qt::transparent);
    return empty;
}

void PlaylistWindow::onTimelineItemDeleteRequested(const QUuid &requestedId)
{
    // A copy: the request may carry a reference into the item that is about to go.
    const QUuid blockId = requestedId;
    // The list is changed first, so nothing called afterwards can find the block again. An id that
    // is not in the list removes nothing.
    playlistSettings.blocks.removeIf(
        [&blockId](const AnimationBlockParams &b) { return b.blockId == blockId; });
    // The request may come from the item's own key or menu handler: it leaves the scene now and
    // is destroyed once that handler has returned.
    if (TimelineBlockItem *item = itemForBlock(blockId)) {
        timelineScene->removeItem(item);
        item->deleteLater();
    }
    audioEngines.remove(blockId);
    // Clears the selection and the effect panel only when the deleted block was the selected one,
    // so that neither refers to a block that no longer exists.
    if (blockId == selectedBlockId) {
        selectedBlockId = QUuid();
        if (effectPanel)
            effectPanel->clearBlock();
    }
    updateScreenLayerOverlay();
    update();
}

// Expects scene pixels, not seconds. The line is created by the first updateTimelineSceneHeight,
// so a call before that does nothing.
void PlaylistWindow::onShowSnapGuide(double sceneX)
{
    if (!snapLine || !timelineScene)
        return;
    snapLine->setLine(sceneX, 0, sceneX, timelineScene->sceneRect().height());
    snapLine->show();
}

void PlaylistWindow::onHideSnapGuide()
{
    if (snapLine && snapLine->isVisible())
        snapLine->hide();
}

void PlaylistWindow::on_btn_Loop_clicked(bool state)
{
    // The style sheets are static and therefore built once, on the first call. They differ only in
    // the base colour put in for the marker: grey when looping is off and orange when it is on.
    static const QString base = QStringLiteral(
        "QPushButton { background-color: %1; color: white; border: 2px solid rgba(150, 150, 150, "
        "120); border-radius: 5px; }"
        "QPushButton:hover { background-color: rgba(240, 130, 32, 100); }"
        "QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }");
    static const QString disabledButtonSytle = base.arg(QStringLiteral("rgb(45,45,45)"));
    static const QString enabledButtonSytle = base.arg(QStringLiteral("rgb(255,110,60)"));
    loopEnabled = state;
    ui->btn_Loop->setStyleSheet(state ? enabledButtonSytle : disabledButtonSytle);
}
