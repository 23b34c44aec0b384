/*
 * Carries overlays from one picture frame to another by turning position and size into fractions
 * of the old frame and applying them to the new one. remapGroupOverlay() updates the group's
 * stored values first and then its overlay and preview items, so all of them agree.
 * storeOverlayPlacement() goes the other way, from the item to the group.
 */
#include "overlayremap.h"

#include "core/model/patch.h"
#include "groupsceneitem.h"
#include "scenecarouselview.h"

#include <algorithm>

namespace ilo {

OverlayPlacement remapOverlay(const QPointF &pos, const QRectF &rect, const QRectF &oldFrame,
                              const QRectF &newFrame)
{
    const QRectF r = rect.isEmpty() ? QRectF(0, 0, 225, 138) : rect;
    // Divides by the old frame's size, so that frame must not be empty. An overlay 225 wide in a
    // 900 wide frame gives 0.25; x may then reach 0.75 at most, and a 1800 wide frame makes it 450
    // wide.
    const double w = std::clamp(r.width() / oldFrame.width(), 0.01, 1.0);
    const double h = std::clamp(r.height() / oldFrame.height(), 0.01, 1.0);
    const double x = std::clamp((pos.x() - oldFrame.left()) / oldFrame.width(), 0.0, 1.0 - w);
    const double y = std::clamp((pos.y() - oldFrame.top()) / oldFrame.height(), 0.0, 1.0 - h);
    OverlayPlacement placed;
    placed.pos = QPointF(newFrame.left() + newFrame.width() * x,
                         newFrame.top() + newFrame.height() * y);
    placed.rect = QRectF(0, 0, newFrame.width() * w, newFrame.height() * h);
    return placed;
}

void storeOverlayPlacement(Group &group)
{
    const GroupSceneItem *item = group.displayItem;
    if (!item)
        return;
    const GroupSceneItem::Placement placed = item->designPlacement();
    group.displayRect = placed.rect;
    group.displayPos = placed.pos;
    group.displayRotation = placed.rotation;
    group.displayScale = placed.scale;
}

void remapGroupOverlay(Group &group, SceneCarouselView *carousel, const QRectF &oldFrame,
                       const QRectF &newFrame)
{
    if (oldFrame.isEmpty() || newFrame.isEmpty() || oldFrame == newFrame)
        return;
    GroupSceneItem *item = group.displayItem;
    const bool active = item && carousel && carousel->getActiveGroupItem() == item;
    QPointF pos = group.displayPos;
    QRectF rect = group.displayRect;
    if (active) {
        // Where the shown overlay lies on the picture, whatever the carousel shows.
        const GroupSceneItem::Placement shown = item->designPlacement();
        pos = shown.pos;
        rect = shown.rect;
    }
    const OverlayPlacement placed = remapOverlay(pos, rect, oldFrame, newFrame);
    group.displayPos = placed.pos;
    group.displayRect = placed.rect;
    if (item) {
        // Read before the geometry changes and handed back below, so a remap keeps the overlay's
        // scale.
        const double scale = item->designPlacement().scale;
        const bool onRing = active && !item->parentItem();
        item->setGeometry(placed.rect);
        // On the ring the carousel places the overlay from its design geometry.
        if (!onRing)
            item->setPos(placed.pos);
        item->setDesignGeometry(placed.pos, scale);
        if (active)
            carousel->setActiveGroupItem(item);
    }
    // The cast gives null for a missing preview as well as for an item of another type.
    if (auto *preview = qgraphicsitem_cast<GroupSceneItem *>(group.previewItem)) {
        preview->setGeometry(placed.rect);
        preview->setPos(placed.pos);
    }
}

} // namespace ilo
