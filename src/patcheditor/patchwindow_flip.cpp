// The flip pair of the tools box. Each selected fixture item is mirrored about the centre of its
// own outline and keeps its place, box and angle. The mirror is kept in the item's corner warp
// (and its free corners), which the patch document, the undo snapshots, the 3D preview and the
// LED outlines of live output and simulation all read; so what is shown, saved, undone and sent
// agree. Each selected background image is mirrored inside its own box (same place, box and
// angle); its mirror is part of its patch record, so saving and the undo snapshots keep it too.

#include "patchwindow.h"

#include "imageoverlayitem.h"
#include "leditem.h"
#include "patch/patchundo.h"
#include "ui_patchwindow.h"

void PatchWindow::connectFlipButtons()
{
    connect(ui->btn_FlipX, &QAbstractButton::clicked, this, &PatchWindow::onFlipXRequested);
    connect(ui->btn_FlipY, &QAbstractButton::clicked, this, &PatchWindow::onFlipYRequested);
}

void PatchWindow::onFlipXRequested()
{
    flipSelection(false, QStringLiteral("Flip Vertical"));
}

void PatchWindow::onFlipYRequested()
{
    flipSelection(true, QStringLiteral("Flip Horizontal"));
}

void PatchWindow::flipSelection(bool leftRight, const QString &label)
{
    // The selection as it is: members of a cluster that are not selected keep their look.
    const QList<LedItem *> fixtures = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (fixtures.isEmpty() && overlays.isEmpty())
        return;
    ilo::PatchUndoScope scope(m_history.get(), label);
    for (LedItem *item : fixtures) {
        if (leftRight)
            item->mirrorLeftToRight();
        else
            item->mirrorTopToBottom();
        item->commitGeometryChange();
    }
    for (ImageOverlayItem *overlay : overlays) {
        if (leftRight)
            overlay->mirrorLeftToRight();
        else
            overlay->mirrorTopToBottom();
    }
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
}
