// Effect drops on the timeline: where an effect lands, the dashed indicator during the drag,
// storing and removing effects.

#include "playlistwindow.h"

#include "effectpanel.h"
#include "timelineheader.h"
#include "timelineruler.h"
#include "timelineview.h"

#include "engine/playlist/blockeffects.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace TE = ilo::TimelineEditing;

// Takes and returns indexes into playlistSettings.blocks. Callers read a result of 0 or more as a
// neighbour that was found.
int PlaylistWindow::findAdjacentNextBlock(int index) const
{
    return TE::findAdjacentNextBlock(playlistSettings.blocks, index);
}

PlaylistWindow::EffectPlacement PlaylistWindow::resolveEffectPlacement(const QPointF &scenePos,
                                                                       double seconds) const
{
    // Scene x divided by the scale gives seconds: at 50 pixels per second, x = 250 is 5 s. A scale
    // of 0 or less would make that division meaningless, so a default placement is returned and
    // callers test its valid flag.
    const double scale = timelineRuler->getScale();
    if (scale <= 0)
        return EffectPlacement();
    return TE::resolveEffectPlacement(playlistSettings.blocks, scenePos.x() / scale,
                                      calculateLayerIndexFromY(scenePos.y()), scale, seconds);
}

// Resolves the place with the same method as handleEffectDrop(), so the dashed box marks the span
// that a drop at this point would use. Text that is no effect, or a point where none can land,
// hides the box.
void PlaylistWindow::showEffectDropIndicator(const QString &text, const QPoint &viewPos)
{
    QString effectId;
    double seconds = 0.0;
    if (!BlockEffects::parseDragText(text, effectId, seconds)) {
        hideEffectDropIndicator();
        return;
    }
    const EffectPlacement placement = resolveEffectPlacement(timelineView->mapToScene(viewPos),
                                                             seconds);
    if (!placement.valid) {
        hideEffectDropIndicator();
        return;
    }
    // Both items are made at the first valid drag and afterwards only hidden and shown. The
    // label's z value is one higher, which keeps its text above the box.
    if (!effectDropIndicator) {
        auto *rect = new QGraphicsRectItem;
        rect->setZValue(1500);
        rect->setPen(QPen(QColor(240, 130, 32), 2, Qt::DashLine));
        rect->setBrush(QColor(240, 130, 32, 70));
        effectDropIndicator = rect;
        effectDropLabel = new QGraphicsSimpleTextItem;
        effectDropLabel->setZValue(1501);
        effectDropLabel->setBrush(Qt::white);
        QFont font(QStringLiteral("Arial"), 8);
        font.setBold(true);
        effectDropLabel->setFont(font);
    }
    // Adding hands the item to the scene, and Qt warns when it is already there, hence the test on
    // each drag step.
    if (effectDropIndicator->scene() != timelineScene)
        timelineScene->addItem(effectDropIndicator);
    if (effectDropLabel->scene() != timelineScene)
        timelineScene->addItem(effectDropLabel);
    const double scale = timelineRuler->getScale();
    // Very short effects stay visible: 0.05 s at 50 pixels per second is 2.5 pixels and is drawn 4
    // wide.
    const QRectF box(placement.start * scale, calculateYFromLayerIndex(placement.layer),
                     std::max(4.0, (placement.end - placement.start) * scale),
                     timelineHeader->getTrackHeight());
    // The member has a more general item type; the cast holds because the only object stored in it
    // is the rectangle made above.
    static_cast<QGraphicsRectItem *>(effectDropIndicator)->setRect(box);
    effectDropIndicator->show();
    const QString kind = placement.kind == TE::Intro   ? tr("Intro")
                         : placement.kind == TE::Outro ? tr("Outro")
                                                       : tr("Transition");
    effectDropLabel->setText(
        QStringLiteral("%1: %2").arg(kind, BlockEffects::displayName(effectId)));
    effectDropLabel->setPos(box.left() + 3, box.top() + 2);
    effectDropLabel->show();
}

void PlaylistWindow::hideEffectDropIndicator()
{
    if (effectDropIndicator)
        effectDropIndicator->hide();
    if (effectDropLabel)
        effectDropLabel->hide();
}

void PlaylistWindow::handleEffectDrop(const QString &effectId, double seconds,
                                      const QPoint &viewPos)
{
    // Hidden before anything can return, so a refused drop leaves no box behind.
    hideEffectDropIndicator();
    const EffectPlacement placement = resolveEffectPlacement(timelineView->mapToScene(viewPos),
                                                             seconds);
    if (!placement.valid)
        return;
    if (!TE::applyEffectPlacement(playlistSettings.blocks, placement, effectId))
        return;
    redrawTimelineItems();
    selectTimelineBlock(placement.blockId);
    // The scrubber goes to the start of the effect, so the frame rendered next is the one where it
    // begins.
    timelineRuler->setCursorPos(placement.start);
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

void PlaylistWindow::removeBlockEffect(const QUuid &blockId, int kind)
{
    TE::removeBlockEffect(playlistSettings.blocks, blockId, kind);
    // The list has already changed, so the items, the panel and the frame are all brought up to
    // date from it. The selection and the scrubber stay where they are.
    redrawTimelineItems();
    refreshEffectPanel();
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}

void PlaylistWindow::refreshEffectPanel()
{
    if (!effectPanel)
        return;
    const int i = TE::indexOfBlock(playlistSettings.blocks, selectedBlockId);
    // A block with group index -1, such as an audio block, gets the cleared panel, as does a
    // selection that is not in the list. The last argument tells the panel whether a block follows
    // directly.
    if (i >= 0 && playlistSettings.blocks.at(i).groupIndex != -1) {
        const AnimationBlockParams &b = playlistSettings.blocks.at(i);
        effectPanel->showBlockEffects(b.name, b.inEffect, b.inDurationSec, b.outEffect,
                                      b.outDurationSec, b.transitionEffect,
                                      b.transitionDurationSec, findAdjacentNextBlock(i) >= 0);
    } else {
        effectPanel->clearBlock();
    }
}
