// The width, height and position boxes of the tools box: they resize one fixture item or a whole
// cluster, and move the selection (with whole clusters) to a typed scene position. The Y box
// shows and takes the scene y negated, so that up is positive.

#include "patchwindow.h"

#include "imageoverlayitem.h"
#include "leditem.h"
#include "ui_patchwindow.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>

namespace {

// The cluster id shared by every item, or null when the selection is empty or mixed.
QUuid singleClusterOf(const QList<LedItem *> &items)
{
    if (items.isEmpty())
        return QUuid();
    QUuid id;
    for (const LedItem *item : items) {
        // One ungrouped item is enough to make the selection mixed.
        if (!item || !item->isGrouped())
            return QUuid();
        if (id.isNull())
            id = item->groupId();
        else if (item->groupId() != id)
            return QUuid();
    }
    return id;
}

// Maps all four corners of each box, so a rotated item counts with its real scene extent. An empty
// list gives a null rectangle, which callers catch with isValid().
QRectF boxesBoundingRect(const QList<LedItem *> &items)
{
    QPolygonF points;
    for (const LedItem *item : items) {
        const QRectF box = item->getRect();
        points << item->mapToScene(box.topLeft()) << item->mapToScene(box.topRight())
               << item->mapToScene(box.bottomRight()) << item->mapToScene(box.bottomLeft());
    }
    return points.isEmpty() ? QRectF() : points.boundingRect();
}

} // namespace

void PatchWindow::connectSizeBoxes()
{
    connect(ui->spin_Width, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double v) { onSizeBoxChanged(v, true); });
    connect(ui->spin_Height, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double v) { onSizeBoxChanged(v, false); });
    connect(ui->spin_PosX, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double v) { onPositionBoxChanged(v, true); });
    connect(ui->spin_PosY, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double v) { onPositionBoxChanged(v, false); });
}

// Scales the members about the top left of their common bounds, so that corner is the fixed point.
// With the aspect ratio kept, a 200 by 100 cluster set to width 300 gets k = 2 and height 150,
// hence a factor of 1.5 both ways.
void PatchWindow::resizeClusterTo(const QUuid &id, double value, bool isWidth)
{
    const QList<LedItem *> members = clusterMembers(id);
    if (members.isEmpty())
        return;
    // Both extents are divisors below, so a flat or empty cluster is left alone.
    const QRectF t = boxesBoundingRect(members);
    if (!t.isValid() || t.width() <= 1e-6 || t.height() <= 1e-6)
        return;
    double width = isWidth ? value : t.width();
    double height = isWidth ? t.height() : value;
    // The first member's flag decides for the whole cluster.
    if (members.first()->getGroupKeepAspectRatio()) {
        const double k = t.width() / t.height();
        if (isWidth)
            height = width / k;
        else
            width = k * height;
    }
    // The floor comes after the aspect step, so a very small value can still change the ratio: 400
    // by 100 set to width 2 gives height 0.5, raised to 1.
    width = std::max(width, 1.0);
    height = std::max(height, 1.0);
    // Positions and sizes are taken before anything is scaled, in the same order as members, so
    // that each index names one item in all three lists.
    QList<QPointF> positions;
    QList<QSizeF> sizes;
    for (const LedItem *item : members) {
        positions.append(item->pos());
        sizes.append(item->getRect().size());
    }
    scaleClusterMembers(members, positions, sizes, t.topLeft(), width / t.width(),
                        height / t.height());
    refreshClusterFrames();
    if (refresh3DPreview)
        refresh3DPreview();
}

void PatchWindow::onSizeBoxChanged(double v, bool isWidth)
{
    const QList<LedItem *> selected = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (selected.isEmpty() && overlays.isEmpty())
        return;
    // A single selected member already yields its cluster id, so typing a size then resizes the
    // whole cluster. Several items that do not share one cluster have no common size to set, and
    // the value is ignored.
    const QUuid cluster = singleClusterOf(selected);
    if (selected.size() >= 2 && cluster.isNull())
        return;
    // Opened only after the early returns, so an ignored value starts no undo step. Width and
    // height carry separate keys.
    ilo::PatchUndoScope scope(m_history.get(),
                              isWidth ? QStringLiteral("Set Width") : QStringLiteral("Set Height"),
                              isWidth ? QStringLiteral("spin.width") : QStringLiteral("spin.height"),
                              800);
    if (!cluster.isNull()) {
        resizeClusterTo(cluster, v, isWidth);
    } else if (!selected.isEmpty()) {
        LedItem *item = selected.first();
        // One cell per 30 units, rounded down and at least one: 95 gives 3 cells, 20 gives 1.
        const int cells = std::max(1, int(v / 30.0));
        // The scene bounds from before the resize, needed by the centring call at the end.
        const QRectF old = item->mapToScene(item->getRect()).boundingRect();
        if (isWidth) {
            item->setDimensions(cells, item->getYDim(), item->getZDim());
            item->setSize(v, item->getRect().height());
        } else {
            item->setDimensions(item->getXDim(), cells, item->getZDim());
            item->setSize(item->getRect().width(), v);
        }
        centerFixtureInViewIfOversized(item, old);
    } else {
        // Reached only with no LED item selected. Each overlay takes the same typed size, and its
        // rectangle keeps its left and top edges.
        for (ImageOverlayItem *overlay : overlays) {
            QRectF r = overlay->getRect();
            if (isWidth)
                r.setWidth(v);
            else
                r.setHeight(v);
            overlay->setRect(r);
        }
    }
}

void PatchWindow::onPositionBoxChanged(double v, bool isX)
{
    QList<LedItem *> selected = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (selected.isEmpty() && overlays.isEmpty())
        return;
    // Expanding comes before the reference is measured, so the typed position refers to the whole
    // cluster and no member is left behind.
    selected = expandWithClusterMembers(selected);
    ilo::PatchUndoScope scope(m_history.get(),
                              isX ? QStringLiteral("Set Position X")
                                  : QStringLiteral("Set Position Y"),
                              isX ? QStringLiteral("spin.posx") : QStringLiteral("spin.posy"), 800);
    // Typing 40 in the Y box aims at scene y -40.
    const double target = isX ? v : -v;
    if (!selected.isEmpty()) {
        QPointF reference;
        // A lone item is placed by its own top left corner, which on a rotated item can differ
        // from the corner of its bounds; several items are placed by their common bounds.
        if (selected.size() == 1) {
            reference = selected.first()->mapToScene(selected.first()->getRect().topLeft());
        } else {
            const QRectF box = boxesBoundingRect(selected);
            if (!box.isValid())
                return;
            reference = box.topLeft();
        }
        // One shared offset keeps the spacing between items: with the reference at x 120 and 150
        // typed, each moves by 30.
        const double d = target - (isX ? reference.x() : reference.y());
        // An offset of practically zero ends here, before an item is moved or its geometry
        // committed.
        if (qFuzzyIsNull(d))
            return;
        for (LedItem *item : selected) {
            item->moveBy(isX ? d : 0.0, isX ? 0.0 : d);
            item->commitGeometryChange();
        }
        if (refresh3DPreview)
            refresh3DPreview();
        updateSelectionBoundingFrame();
        return;
    }
    // The first overlay is the reference; the others shift by the same offset and keep their
    // distance to it.
    const QPointF reference = overlays.first()->getTopLeftScene();
    const double d = target - (isX ? reference.x() : reference.y());
    if (qFuzzyIsNull(d))
        return;
    for (ImageOverlayItem *overlay : overlays)
        overlay->moveBy(isX ? d : 0.0, isX ? 0.0 : d);
}
