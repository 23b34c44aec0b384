// The "Offset / Resize" tool: every selected fixture item and image gets a typed position and box
// size. It changes canvas geometry only (the fixtures' canvas mirrors follow, the patch structure
// stays), so it needs no render pause; one use records at most one undo step.

#include "patchwindow.h"

#include "imageoverlayitem.h"
#include "leditem.h"
#include "offsetresizedialog.h"

void PatchWindow::onOffsetResizeRequested(double x, double y, double width, double height)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Offset / Resize"));
    const QList<LedItem *> fixtures = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (fixtures.isEmpty() && overlays.isEmpty()) {
        Core::ShowMessage(tr("Please select a fixture or an image."));
        return;
    }
    const QPointF target(x, y);
    for (LedItem *item : fixtures) {
        item->setPositionAndSize(x, y, width, height);
        // The box need not start at the item's origin (after a drag from its left or top edge,
        // or when turned): the typed position is where the box's top-left corner lands, as the
        // position boxes show it and as images are placed.
        const QPointF corner = item->mapToScene(item->getRect().topLeft());
        if (corner != target) {
            item->moveBy(target.x() - corner.x(), target.y() - corner.y());
            item->commitGeometryChange();
        }
    }
    for (ImageOverlayItem *overlay : overlays) {
        QRectF box = overlay->getRect();
        box.setSize(QSizeF(width, height));
        overlay->setRect(box);
        const QPointF corner = overlay->getTopLeftScene();
        overlay->moveBy(target.x() - corner.x(), target.y() - corner.y());
    }
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
    updateWidthHeightFromSelection();
}

void PatchWindow::openOffsetResizeDialog()
{
    const QList<LedItem *> fixtures = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (fixtures.isEmpty() && overlays.isEmpty()) {
        Core::ShowMessage(tr("Please select a fixture or an image."));
        return;
    }
    if (m_offsetResizeDialog)
        m_offsetResizeDialog->reject();
    QPointF corner;
    QSizeF size;
    if (!fixtures.isEmpty()) {
        const LedItem *item = fixtures.first();
        corner = item->mapToScene(item->getRect().topLeft());
        size = item->getRect().size();
    } else {
        corner = overlays.first()->getTopLeftScene();
        size = overlays.first()->getRect().size();
    }
    auto *dialog = new OffsetResizeDialog(this);
    dialog->setObjectName(QStringLiteral("offsetResizeDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Y as the position boxes of the tools show it: up is positive.
    dialog->setXPosition(corner.x());
    dialog->setYPosition(-corner.y());
    dialog->setWidth(size.width());
    dialog->setHeight(size.height());
    m_offsetResizeDialog = dialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        onOffsetResizeRequested(dialog->getXPosition(), -dialog->getYPosition(),
                                dialog->getWidth(), dialog->getHeight());
    });
    dialog->open();
}

OffsetResizeDialog *PatchWindow::offsetResizeDialog() const
{
    return m_offsetResizeDialog.data();
}
