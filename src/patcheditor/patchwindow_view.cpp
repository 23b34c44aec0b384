// Layout of the patch editor (absolute geometry recomputed on every resize), the zoom tools,
// recentering the fixtures on the origin and the window's own copy, paste, cut and delete keys.

#include "patchwindow.h"

#include "groupstreewidget.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "leditem.h"
#include "ledlistwidget.h"
#include "ui_patchwindow.h"

#include <QGraphicsScene>
#include <QKeyEvent>

#include <algorithm>

namespace {
// Sizes in pixels: at a central widget height of 720 the Z layer list is 261 high, and its height
// scales in proportion from there.
constexpr int kReferenceHeight = 720;
constexpr int kZListBaseHeight = 261;
constexpr int kMargin = 10;
constexpr double kZoomStep = 1.15;
// The reciprocal of 1.15, so one zoom in followed by one zoom out brings the view back to its
// former scale.
constexpr double kZoomOutStep = 0.8695652173913044;
constexpr double kZoomPatchMargin = 50.0;
constexpr int kToolColumnSpacing = 6;
constexpr int kToolColumnRightMargin = 12;
} // namespace

// Lays the window out again when the central widget itself changes size, which can happen apart
// from a resize of the window. The null event is harmless because resizeEvent never reads its
// argument. The event still goes on to the base class, so it is watched and not consumed.
bool PatchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (ui && watched == ui->centralwidget && event->type() == QEvent::Resize)
        resizeEvent(nullptr);
    return QMainWindow::eventFilter(watched, event);
}

// The panels are placed in the room of the central widget (the window less its status bar),
// which the window's layout has sized before this runs.
void PatchWindow::resizeEvent(QResizeEvent *)
{
    // A resize can arrive while the window is still being built, before these panels exist. Past
    // this point the order of the steps matters, since many positions are read back from widgets
    // placed just above.
    if (!ui || !groupsTree || !ledList || !fixtureLayersList)
        return;
    const int W = ui->centralwidget->width();
    const int H = ui->centralwidget->height();
    Ui::PatchWindow &f = *ui;

    f.btn_CreateFixture->move(W - kMargin - f.btn_CreateFixture->width(),
                              H - kMargin - f.btn_CreateFixture->height());
    f.scrArea_CorvaneSettings->move(kMargin, H - 209);
    // QRect::bottom() is the last row inside the box, hence the 1 added before the margin.
    const int treeTop = f.groupBox_3->geometry().bottom() + 1 + kMargin;
    groupsTree->setGeometry(kMargin, treeTop, groupsTree->width(),
                            f.scrArea_CorvaneSettings->y() - treeTop - kMargin);
    f.scrArea_LedSettings->move(W - 295, H - 325);
    // The list keeps its top and stretches down to one margin above the LED settings, so those
    // must have been moved first.
    ledList->setGeometry(W - 295, ledList->y(), ledList->width(),
                         f.scrArea_LedSettings->y() - ledList->y() - kMargin);
    f.lbl_Target->move(ledList->x(), f.lbl_Target->y());
    const int clickedX = ledList->x() + f.lbl_Target->width();
    f.lbl_ClckdCorvane->setGeometry(clickedX, f.lbl_ClckdCorvane->y(), W - kMargin - clickedX,
                                    f.lbl_ClckdCorvane->height());
    f.cboxSortingMethod->move(ledList->x(), f.cboxSortingMethod->y());
    f.lbl_SortingModel->move(ledList->x(), f.lbl_SortingModel->y());
    f.lbl_ZLayer->move(f.scrArea_LedSettings->x() - 125, f.lbl_ZLayer->y());
    // The height follows the window: with H = 1080 it is 261 * 1080 / 720 = 391.5, cut to 391.
    // With W = 1280 the settings start at 985 and this list at 860; its width of 120 leaves a gap
    // of 5.
    f.list_ZLayers->setGeometry(f.lbl_ZLayer->x(), 105, 120,
                                int(double(kZListBaseHeight) * H / kReferenceHeight));
    f.lbl_FixtureLayers->move(f.list_ZLayers->x(),
                              f.list_ZLayers->y() + f.list_ZLayers->height() + 5);
    // The label's y cancels out, so the list ends at H - 32 whatever the height of the list above,
    // which leaves the strip below it for the up and down buttons.
    fixtureLayersList->setGeometry(f.list_ZLayers->x(), f.lbl_FixtureLayers->y() + 21, 120,
                                   H - f.lbl_FixtureLayers->y() - 53);
    f.btn_FixLayersUp->move(fixtureLayersList->x() + fixtureLayersList->width() - 43,
                            fixtureLayersList->y() + fixtureLayersList->height() + 1);
    f.btn_FixLayersDown->move(f.btn_FixLayersUp->x() + 21, f.btn_FixLayersUp->y());
    // The canvas takes what is left: its right edge stops one margin short of the Z layer list and
    // its bottom one margin above the window's edge.
    f.graphicsView->resize(f.list_ZLayers->x() - f.graphicsView->x() - kMargin,
                           H - f.graphicsView->y() - kMargin);
    f.gBox_Tools->resize(f.graphicsView->width(), f.gBox_Tools->height());

    // Four columns of button pairs are counted from the right edge of the tool box, so its new
    // width must be set already. With a width of 600 and buttons 30 wide they start at 558, 522,
    // 486 and 450. In a narrow box the clamp piles columns up at 0 and keeps them from negative
    // positions.
    const int b = f.btn_DistributeH->width();
    const int c0 = std::max(0, f.gBox_Tools->width() - kToolColumnRightMargin - b);
    const int c1 = std::max(0, c0 - (b + kToolColumnSpacing));
    const int c2 = std::max(0, c1 - (b + kToolColumnSpacing));
    const int c3 = std::max(0, c2 - (b + kToolColumnSpacing));
    const auto column = [](QWidget *w, int x) { w->move(x, w->y()); };
    column(f.btn_DistributeH, c0);
    column(f.btn_DistributeV, c0);
    column(f.btn_AlignBottom, c1);
    column(f.btn_AlignRight, c1);
    column(f.btn_AlignMiddle, c2);
    column(f.btn_AlignCenter, c2);
    column(f.btn_AlignLeft, c3);
    column(f.btn_AlignTop, c3);

    const int before = f.grp_BackGroundImages->width();
    f.grp_BackGroundImages->resize(f.lbl_SortingModel->x() - f.grp_BackGroundImages->x() - kMargin,
                                   f.grp_BackGroundImages->height());
    // The inner widgets move by the change in width, which is read back after the resize because a
    // minimum size can limit it. A repeated layout at the same size gives 0 and shifts nothing.
    const int grow = f.grp_BackGroundImages->width() - before;
    f.btn_AddImage->move(f.btn_AddImage->x() + grow, f.btn_AddImage->y());
    f.btn_UpdateImage->move(f.btn_AddImage->x(), f.btn_UpdateImage->y());
    f.txt_ImageLocation->resize(f.txt_ImageLocation->width() + grow,
                                f.txt_ImageLocation->height());
}

// ---------------------------------------------------------------- zoom and recentering

void PatchWindow::on_btn_ZoomIn_clicked()
{
    ui->graphicsView->scale(kZoomStep, kZoomStep);
}

void PatchWindow::on_btn_ZoomOut_clicked()
{
    ui->graphicsView->scale(kZoomOutStep, kZoomOutStep);
}

// Fits all visible scene items into the view, not just the fixtures, with 50 scene units around
// them: an area of 200 by 100 is shown as 300 by 200.
void PatchWindow::on_btn_ZoomPatch_clicked()
{
    if (!scene)
        return;
    // What the user sees: a hidden selection frame may still hold the place of items that
    // have gone since.
    QRectF r;
    for (const QGraphicsItem *item : scene->items()) {
        if (item->isVisible())
            r |= item->sceneBoundingRect();
    }
    // With nothing visible there is no area to fit, and the view keeps its present zoom.
    if (r.isEmpty())
        return;
    ui->graphicsView->fitInView(r.adjusted(-kZoomPatchMargin, -kZoomPatchMargin,
                                           kZoomPatchMargin, kZoomPatchMargin),
                                Qt::KeepAspectRatio);
}

// Unlike the other zoom tools this one moves the fixtures themselves; the view is then centered on
// the origin at an unchanged scale.
void PatchWindow::on_btn_ZoomAxis_clicked()
{
    recenterItemsToOrigin();
    ui->graphicsView->centerOn(0, 0);
}

// Every click arms the one-shot mode again, whatever the button's checked state; the view's
// zoomToRectFinished switches it off (patchwindow.cpp).
void PatchWindow::on_btn_selectPatch_clicked(bool)
{
    ui->graphicsView->setZoomToRectMode(true);
    ui->btn_selectPatch->setStyleSheet(activeButtonStyle);
}

void PatchWindow::recenterItemsToOrigin()
{
    // The scope lives until the function returns, so all the moves below fall under one named
    // step.
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Recenter Items"));
    if (!scene)
        return;
    QRectF united;
    bool any = false;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (!entry.item)
            continue;
        const QRectF r = entry.item->sceneBoundingRect();
        // Items without an area do not count towards the center, yet the second loop still moves
        // them along with the rest.
        if (!r.isValid() || r.isNull())
            continue;
        united = any ? united.united(r) : r;
        any = true;
    }
    if (!any)
        return;
    // One offset for all fixtures keeps their arrangement. If they span (100, 50) to (300, 150),
    // the center is (200, 100) and each moves by (-200, -100).
    const QPointF offset = -united.center();
    // Moving writes each fixture's canvas mirror, which the render thread does not read.
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (!entry.item)
            continue;
        entry.item->setPos(entry.item->pos() + offset);
        entry.item->commitGeometryChange();
    }
    // The selection frame is computed from the items, so it has to follow once they have all
    // moved.
    updateSelectionBoundingFrame();
    scene->update();
}

// ---------------------------------------------------------------- keys

void PatchWindow::keyPressEvent(QKeyEvent *event)
{
    if (!scene) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The selection is read once for all the branches below. A key that finds nothing to act on,
    // such as Copy without a selection, falls through to the base class; a handled one is accepted
    // and goes no further.
    const QList<LedItem *> selected = getSelectedLedItems();
    if (event->matches(QKeySequence::Copy) && !selected.isEmpty()) {
        handleCopyRequest(selected.first());
        event->accept();
        return;
    }
    // Paste depends on the clipboard holding data and needs no selection.
    if (event->matches(QKeySequence::Paste) && ledItemClipboard.hasData) {
        handlePasteRequest();
        event->accept();
        return;
    }
    // This compares the bare key, so modifiers held with it make no difference, unlike the
    // matches() tests around it.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        && !selected.isEmpty()) {
        removeSelectedFixtures(selected.size() == 1 ? QStringLiteral("Remove Fixture")
                                                    : QStringLiteral("Remove Fixtures"));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut) && !selected.isEmpty()) {
        cutSelectedItems();
        event->accept();
        return;
    }
    // A field or list with the focus takes Select All itself; what reaches the window selects
    // the canvas's fixtures.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAllFixtures();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
