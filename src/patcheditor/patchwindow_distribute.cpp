// Distribution with a live spacing preview: the selected units (single items, whole clusters)
// are laid out in a row or a column with one common gap. Items deleted while the dialog is open
// are skipped: an item is used only after it was found on the canvas again, never through a
// stale pointer. Cancel puts every item back; OK records one step.

#include "patchwindow.h"

#include "distributespacingdialog.h"
#include "imageoverlayitem.h"
#include "leditem.h"
#include "ui_patchwindow.h"

#include <algorithm>

namespace {

// The rectangle a unit is spaced by. LED items and picture overlays give their contentSceneRect,
// other items the sceneBoundingRect of Qt, and a null item an empty rectangle.
QRectF alignmentRect(QGraphicsItem *item)
{
    if (auto *led = dynamic_cast<LedItem *>(item))
        return led->contentSceneRect();
    if (auto *overlay = dynamic_cast<ImageOverlayItem *>(item))
        return overlay->contentSceneRect();
    return item ? item->sceneBoundingRect() : QRectF();
}

} // namespace

void PatchWindow::connectDistributeButtons()
{
    connect(ui->btn_DistributeH, &QAbstractButton::clicked, this,
            [this] { distributeSelectedItems(Qt::Horizontal); });
    connect(ui->btn_DistributeV, &QAbstractButton::clicked, this,
            [this] { distributeSelectedItems(Qt::Vertical); });
}

// Collects the pointers now held by ledItems and getOverlayItems. Callers only compare an older
// pointer with this set, so they can test it without touching the object behind it.
QSet<QGraphicsItem *> PatchWindow::aliveCanvasItems() const
{
    QSet<QGraphicsItem *> alive;
    for (const LedItemS &entry : ledItems) {
        if (entry.item)
            alive.insert(entry.item);
    }
    for (ImageOverlayItem *overlay : getOverlayItems())
        alive.insert(overlay);
    return alive;
}

void PatchWindow::distributeSelectedItems(Qt::Orientation orientation)
{
    // Rejecting a dialog that is still open runs finishDistribute(false), which puts its items
    // back. That must happen before the new units are measured, or the old preview would become
    // the new starting layout.
    if (distributeDialog)
        distributeDialog->reject();
    QList<AlignUnit> units = buildAlignUnits(getSelectedLedItems(), getSelectedOverlayItems());
    if (units.size() < 2) {
        Core::ShowMessage(tr("Select at least 2 items (or clusters) to distribute."));
        return;
    }
    // Units with the same left or top edge keep the order buildAlignUnits gave them.
    std::stable_sort(units.begin(), units.end(), [orientation](const AlignUnit &a, const AlignUnit &b) {
        return orientation == Qt::Horizontal ? a.rect.left() < b.rect.left()
                                             : a.rect.top() < b.rect.top();
    });
    QList<QGraphicsItem *> items;
    QList<int> sizes;
    for (const AlignUnit &unit : std::as_const(units)) {
        int n = 0;
        for (QGraphicsItem *item : unit.items) {
            if (item) {
                items.append(item);
                ++n;
            }
        }
        // Only non-null items are counted, so the sizes add up to the length of the flat item
        // list. A cluster of three between two single items gives sizes 1, 3, 1 for five items.
        if (n > 0)
            sizes.append(n);
    }
    if (items.isEmpty())
        return;
    distributeItems = items;
    // Matches distributeItems index by index. Each preview starts from these positions, and Cancel
    // returns to them.
    distributeBasePositions.clear();
    for (QGraphicsItem *item : std::as_const(items))
        distributeBasePositions.append(item->pos());
    distributeUnitSizes = sizes;
    distributeOrientation = orientation;
    // Used by finishDistribute only when the dialog pointer is already null.
    distributeGap = 0.0;

    auto *dialog = new DistributeSpacingDialog(orientation, 0.0, this);
    dialog->setObjectName(QStringLiteral("distributeSpacingDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->setWindowFlag(Qt::Tool);
    distributeDialog = dialog;
    connect(dialog, &DistributeSpacingDialog::gapChanged, this, [this](double gap) {
        applyDistributionSpacing(distributeOrientation, distributeItems, distributeBasePositions,
                                 distributeUnitSizes, gap);
    });
    connect(dialog, &QDialog::finished, this,
            [this](int result) { finishDistribute(result == QDialog::Accepted); });
    // The first preview shows the units edge to edge, matching the gap of 0 the dialog starts
    // with.
    applyDistributionSpacing(orientation, items, distributeBasePositions, sizes, 0.0);
    dialog->show();
    dialog->raise();
}

// Lays the units out from the first one onwards. With gap 5, units spanning 0 to 10, 50 to 70 and
// 100 to 130 end up starting at 0, 15 and 40.
void PatchWindow::applyDistributionSpacing(Qt::Orientation orientation,
                                           const QList<QGraphicsItem *> &sortedItems,
                                           const QList<QPointF> &basePositions,
                                           const QList<int> &unitSizes, double gap)
{
    if (sortedItems.isEmpty() || sortedItems.size() != basePositions.size())
        return;
    const QSet<QGraphicsItem *> alive = aliveCanvasItems();
    QList<QList<int>> units; // indexes into sortedItems
    int next = 0;
    // Cuts the flat list back into units. A deleted item is left out of its unit, but next still
    // moves past it, so the indexes keep matching basePositions.
    for (int size : unitSizes) {
        QList<int> unit;
        for (int k = 0; k < std::max(0, size) && next < sortedItems.size(); ++k, ++next) {
            if (alive.contains(sortedItems.at(next)))
                unit.append(next);
        }
        if (!unit.isEmpty())
            units.append(unit);
    }
    // Items beyond the sum of the sizes become units of one.
    for (; next < sortedItems.size(); ++next) {
        if (alive.contains(sortedItems.at(next)))
            units.append(QList<int>{next});
    }
    if (units.isEmpty())
        return;
    // Everything returns to its base position before it is measured, so gaps do not add up: going
    // from 5 to 8 gives 8, not 13.
    for (const QList<int> &unit : std::as_const(units)) {
        for (int i : unit)
            sortedItems.at(i)->setPos(basePositions.at(i));
    }
    const auto unitRect = [&sortedItems](const QList<int> &unit) {
        QRectF r;
        for (int i : unit)
            r = r.isNull() ? alignmentRect(sortedItems.at(i))
                           : r.united(alignmentRect(sortedItems.at(i)));
        return r;
    };
    const bool horizontal = orientation == Qt::Horizontal;
    const QRectF first = unitRect(units.first());
    // Starting at the edge of the first surviving unit makes its own shift zero, so it stays where
    // it was.
    double cursor = horizontal ? first.left() : first.top();
    for (const QList<int> &unit : std::as_const(units)) {
        const QRectF r = unitRect(unit);
        const double shift = cursor - (horizontal ? r.left() : r.top());
        // The whole unit gets one shift along one axis. Distances inside a cluster and positions
        // on the other axis stay as they are.
        for (int i : unit) {
            QGraphicsItem *item = sortedItems.at(i);
            item->moveBy(horizontal ? shift : 0.0, horizontal ? 0.0 : shift);
            if (auto *led = dynamic_cast<LedItem *>(item))
                led->commitGeometryChange();
        }
        cursor += (horizontal ? r.width() : r.height()) + gap;
    }
    updateSelectionBoundingFrame();
}

void PatchWindow::finishDistribute(bool accepted)
{
    // Empty lists mean there is no distribution to finish, so only the pointer is reset.
    if (distributeItems.isEmpty()) {
        distributeDialog = nullptr;
        return;
    }
    if (accepted) {
        // The gap is read from the dialog once more and applied before the undo step is committed,
        // so the step holds the final layout.
        const double gap = distributeDialog ? distributeDialog->gap() : distributeGap;
        applyDistributionSpacing(distributeOrientation, distributeItems, distributeBasePositions,
                                 distributeUnitSizes, gap);
        commitUndoStep(QStringLiteral("Distribute Items"));
    } else {
        // Deleted items stay deleted on Cancel; only those still on the canvas go back.
        const QSet<QGraphicsItem *> alive = aliveCanvasItems();
        for (int i = 0; i < distributeItems.size() && i < distributeBasePositions.size(); ++i) {
            QGraphicsItem *item = distributeItems.at(i);
            if (!alive.contains(item))
                continue;
            item->setPos(distributeBasePositions.at(i));
            if (auto *led = dynamic_cast<LedItem *>(item))
                led->commitGeometryChange();
        }
        updateSelectionBoundingFrame();
    }
    distributeItems.clear();
    distributeBasePositions.clear();
    distributeDialog = nullptr;
    if (refresh3DPreview)
        refresh3DPreview();
}

DistributeSpacingDialog *PatchWindow::distributeSpacingDialog() const
{
    return distributeDialog.data();
}
