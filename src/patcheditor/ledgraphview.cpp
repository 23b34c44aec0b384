/*
 * Handles zooming, panning, selection and the context menu of the patch canvas, and paints its
 * background. A press decides which gesture starts and sets a flag (panning, zoomRectActive or
 * rubberBandActive); move and release act on that flag, and other events go to the base class. The
 * context menu changes nothing itself but emits a signal for the chosen action. Clusters are not
 * stored here: clusterAt() gathers them from the fixtures in the scene at each call.
 */
#include "ledgraphview.h"

#include "canvaslook.h"
#include "imageoverlayitem.h"
#include "leditem.h"

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>

namespace {

// Maps the four corners and takes their bounding box, so rotation counts: a 20 x 10 rectangle
// turned by 90 degrees gives 10 x 20. A null item gives an empty rectangle, which adds nothing to
// a union.
QRectF ledSceneRect(const LedItem *item)
{
    if (!item)
        return QRectF();
    return item->sceneTransform().map(QPolygonF(item->getRect())).boundingRect();
}

} // namespace

LedGraphView::LedGraphView(QWidget *parent) : QGraphicsView(parent)
{
    setDragMode(NoDrag);
    // wheelEvent() and panning shift the view themselves; an anchor set here would make Qt add a
    // shift of its own.
    setTransformationAnchor(NoAnchor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRubberBandSelectionMode(Qt::IntersectsItemShape);
}

// Repaints the whole scene, as the grid belongs to the background. A size of zero or less draws no
// grid even when enabled.
void LedGraphView::setGridState(bool enabled, int size)
{
    gridEnabled = enabled;
    gridSize = size;
    if (scene())
        scene()->update();
}

void LedGraphView::setAxesVisible(bool visible)
{
    if (axesVisible == visible)
        return;
    axesVisible = visible;
    if (scene())
        scene()->update();
}

// Finds the cluster whose united fixture box contains the point; the gaps between its fixtures
// count as inside. If several do, the smallest area wins, so a 20 x 20 cluster inside a 100 x 100
// one can still be reached. On equal areas the one met first from the top of the stacking order
// stays. The output arguments are written only when the result is true.
bool LedGraphView::clusterAt(const QPointF &scenePos, QUuid &groupId, QString &name,
                             QColor &colour, QList<LedItem *> *items) const
{
    if (!scene())
        return false;
    QList<QUuid> order;
    QHash<QUuid, QList<LedItem *>> clusters;
    for (QGraphicsItem *item : scene()->items(Qt::DescendingOrder)) {
        auto *led = dynamic_cast<LedItem *>(item);
        if (!led || !led->isGrouped())
            continue;
        if (!clusters.contains(led->groupId()))
            order.append(led->groupId());
        clusters[led->groupId()].append(led);
    }
    bool found = false;
    double bestArea = 0.0;
    for (const QUuid &id : order) {
        const QList<LedItem *> &members = clusters.value(id);
        QRectF u;
        for (LedItem *member : members)
            u = u.united(ledSceneRect(member));
        if (!u.isValid() || !u.contains(scenePos))
            continue;
        const double area = u.width() * u.height();
        if (!found || area < bestArea) {
            found = true;
            bestArea = area;
            groupId = id;
            name = members.first()->groupName();
            colour = members.first()->groupColor();
            if (items)
                *items = members;
        }
    }
    return found;
}

// Covers the selected fixtures only, by their getRect(); other selected items such as images are
// left out, unlike in selectedItemsSceneBox().
QRectF LedGraphView::selectionRoi() const
{
    if (!scene())
        return QRectF();
    QRectF roi;
    for (QGraphicsItem *item : scene()->selectedItems()) {
        if (auto *led = dynamic_cast<LedItem *>(item))
            roi = roi.united(ledSceneRect(led));
    }
    return roi;
}

QRectF LedGraphView::selectedItemsSceneBox() const
{
    QRectF box;
    if (!scene())
        return box;
    for (QGraphicsItem *item : scene()->selectedItems())
        box = box.united(item->mapToScene(item->boundingRect()).boundingRect());
    return box;
}

void LedGraphView::wheelEvent(QWheelEvent *event)
{
    const QPoint p = event->position().toPoint();
    const QPointF before = mapToScene(p);
    const double factor = event->angleDelta().y() > 0 ? kWheelStep : 1.0 / kWheelStep;
    const double next = transform().m11() * factor;
    // A step that would leave the range is dropped whole, not clamped, but still accepted so that
    // it doesn't scroll the view.
    if (next < kMinScale || next > kMaxScale) {
        event->accept();
        return;
    }
    scale(factor, factor);
    const QPointF after = mapToScene(p);
    // Brings the scene point under the cursor back to it. If x = 100 lay there at scale 1 and the
    // scale doubles about the origin, x = 50 lies there now; moving by 50 - 100 = -50 scene units
    // puts 100 back.
    translate(after.x() - before.x(), after.y() - before.y());
    event->accept();
}

void LedGraphView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    if (event->button() == Qt::MiddleButton) {
        panning = true;
        panLastPos = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    // Not passed on, so a right press can't change the selection that the context menu is about to
    // use.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && zoomToRectMode) {
        zoomRectActive = true;
        zoomRectOrigin = event->position().toPoint();
        if (!zoomRubberBand)
            zoomRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
        zoomRubberBand->setGeometry(QRect(zoomRectOrigin, QSize()));
        zoomRubberBand->show();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && scene()) {
        const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
        const QPointF scenePos = mapToScene(event->position().toPoint());
        const QList<QGraphicsItem *> under = items(event->position().toPoint());
        // With several items selected, a press anywhere in their common box, even in a gap between
        // them, keeps the selection instead of clearing it.
        const bool keepSelection = scene()->selectedItems().size() > 1
                                   && selectedItemsSceneBox().contains(scenePos);
        if (under.isEmpty() && !ctrl && !keepSelection)
            scene()->clearSelection();
        bool interactive = false;
        // Hidden or disabled items and those that accept no mouse button count as background, so a
        // selection band can start on top of them.
        for (QGraphicsItem *item : under) {
            if (item->isVisible() && item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton)
                interactive = true;
        }
        if (!interactive) {
            if (keepSelection) {
                event->accept();
                return;
            }
            rubberBandActive = true;
            ctrlRubberBand = ctrl;
            // Remembered for mouseReleaseEvent(), which selects these items again so that a Ctrl
            // band only adds to the selection.
            savedSelection = ctrl ? scene()->selectedItems() : QList<QGraphicsItem *>();
            setDragMode(RubberBandDrag);
            QGraphicsView::mousePressEvent(event);
            return;
        }
    }
    setDragMode(NoDrag);
    QGraphicsView::mousePressEvent(event);
}

void LedGraphView::mouseMoveEvent(QMouseEvent *event)
{
    if (zoomRectActive && zoomRubberBand) {
        zoomRubberBand->setGeometry(
            QRect(zoomRectOrigin, event->position().toPoint()).normalized());
        event->accept();
        return;
    }
    if (panning) {
        const QPoint pos = event->position().toPoint();
        const QPoint d = pos - panLastPos;
        double s = transform().m11();
        if (!(s > 0.0001))
            s = 1.0;
        // translate() works in scene units, so the pixel distance is divided by the scale: 30
        // pixels at scale 2 are 15 units. The fallback to 1 above avoids dividing by a scale near
        // zero.
        translate(d.x() / s, d.y() / s);
        panLastPos = pos;
        event->accept();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void LedGraphView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && zoomRectActive) {
        zoomRectActive = false;
        QRect r;
        if (zoomRubberBand) {
            zoomRubberBand->hide();
            r = zoomRubberBand->geometry();
        }
        // A band of 5 pixels or less in either direction is taken as a click and doesn't zoom. The
        // mode ends and zoomToRectFinished() is emitted in both cases.
        if (r.width() > 5 && r.height() > 5) {
            const QRectF target = mapToScene(r).boundingRect();
            fitInView(target, Qt::KeepAspectRatio);
            centerOn(target.center());
        }
        zoomToRectMode = false;
        emit zoomToRectFinished();
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton && panning) {
        panning = false;
        viewport()->setCursor(Qt::ArrowCursor);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && rubberBandActive) {
        rubberBandActive = false;
        setDragMode(NoDrag);
        QGraphicsView::mouseReleaseEvent(event);
        if (ctrlRubberBand && scene()) {
            for (QGraphicsItem *item : savedSelection)
                item->setSelected(true);
        }
        ctrlRubberBand = false;
        savedSelection.clear();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void LedGraphView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!scene()) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    const QPointF p = mapToScene(event->pos());
    QUuid id;
    QString name;
    QColor colour;
    QList<LedItem *> members;
    const bool found = clusterAt(p, id, name, colour, &members);
    QGraphicsItem *top = itemAt(event->pos());
    auto *fixture = dynamic_cast<LedItem *>(top);
    // A fixture shows its own menu, through the base class, if no cluster lies at the point or if
    // it belongs to the one found. A fixture lying over another cluster gets the menu below, which
    // joins its Edit and Lock entries with those of that cluster.
    if (fixture && (!found || (fixture->isGrouped() && fixture->groupId() == id))) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    if (!found && dynamic_cast<ImageOverlayItem *>(top)) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    QList<LedItem *> selected;
    int free = 0;
    bool anyImage = false;
    for (QGraphicsItem *item : scene()->selectedItems()) {
        if (auto *led = dynamic_cast<LedItem *>(item)) {
            selected.append(led);
            if (!led->isGrouped())
                ++free;
        } else if (dynamic_cast<ImageOverlayItem *>(item)) {
            anyImage = true;
        }
    }
    QMenu menu(this);
    menu.setStyleSheet(patchMenuStyleSheet());
    QAction *edit = nullptr, *lock = nullptr;
    if (fixture) {
        edit = menu.addAction(tr("Edit"));
        lock = menu.addAction(fixture->isLocked() ? tr("Unlock") : tr("Lock"));
        menu.addSeparator();
    }
    QAction *paste = menu.addAction(tr("Paste"));
    QAction *copy = selected.isEmpty() ? nullptr : menu.addAction(tr("Copy"));
    QAction *offsetResize = selected.isEmpty() && !anyImage
                                ? nullptr
                                : menu.addAction(tr("Offset / Resize..."));
    QAction *cluster = nullptr;
    // Needs two fixtures of which at least one is in no cluster yet; a selection made up only of
    // clustered fixtures is not offered this.
    if (selected.size() >= 2 && free >= 1) {
        menu.addSeparator();
        cluster = menu.addAction(tr("Cluster"));
    }
    QAction *uncluster = nullptr, *rename = nullptr, *color = nullptr, *aspect = nullptr;
    if (found) {
        menu.addSeparator();
        uncluster = menu.addAction(tr("Uncluster"));
        rename = menu.addAction(tr("Rename Cluster"));
        color = menu.addAction(tr("Cluster Color"));
        aspect = menu.addAction(tr("Keep Aspect Ratio"));
        aspect->setCheckable(true);
        aspect->setChecked(!members.isEmpty() && members.first()->getGroupKeepAspectRatio());
    }
    QAction *chosen = menu.exec(event->globalPos());
    // Must come before the comparisons: entries that were not added are null, so a dismissed menu
    // would otherwise match the first of them, for example edit without a fixture.
    if (!chosen)
        return;
    if (chosen == edit) {
        emit editFixtureRequested(fixture);
    } else if (chosen == lock) {
        emit lockFixtureRequested(fixture);
    } else if (chosen == paste) {
        emit pasteRequestedAt(p);
    } else if (chosen == copy) {
        emit copyRequested(selected.first());
    } else if (chosen == offsetResize) {
        emit offsetResizeRequested();
    } else if (chosen == cluster) {
        emit groupRequested(selected);
    } else if (chosen == uncluster) {
        QList<QGraphicsItem *> items;
        for (LedItem *member : members)
            items.append(member);
        emit ungroupRequested(items);
    } else if (chosen == rename) {
        emit renameGroupRequested(id, name);
    } else if (chosen == color) {
        emit changeGroupColorRequested(id, colour);
    } else if (chosen == aspect) {
        // The menu has already toggled the check mark when exec() returns, so this is the new
        // state.
        emit groupAspectToggleRequested(id, aspect->isChecked());
    }
}

// Paints everything itself without calling the base class, so a background brush set on the scene
// or view doesn't show.
void LedGraphView::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, QColor(30, 30, 30));
    if (gridEnabled && gridSize > 0) {
        painter->setPen(QPen(QColor(60, 60, 60), 0));
        const int left = int(rect.left());
        const int top = int(rect.top());
        // Starts at a multiple of the grid size so that lines stay in place whichever part is
        // repainted. With size 50, a left edge of 130 starts at 100. An edge of -130 starts at
        // -100, because % keeps the sign, and the line at -150 lies outside anyway.
        const double x0 = left - (left % gridSize);
        const double y0 = top - (top % gridSize);
        QVector<QLineF> lines;
        for (double x = x0; x < rect.right(); x += gridSize)
            lines.append(QLineF(x, rect.top(), x, rect.bottom()));
        for (double y = y0; y < rect.bottom(); y += gridSize)
            lines.append(QLineF(rect.left(), y, rect.right(), y));
        painter->drawLines(lines);
    }
    if (axesVisible) {
        // Width 0 with a cosmetic pen keeps the axes one pixel wide at any zoom. Red is the
        // horizontal line y = 0, green the vertical line x = 0.
        QPen pen(Qt::red, 0);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->drawLine(QLineF(rect.left(), 0, rect.right(), 0));
        pen.setColor(Qt::green);
        painter->setPen(pen);
        painter->drawLine(QLineF(0, rect.top(), 0, rect.bottom()));
    }
}

// Left empty on purpose of the override: the base class would call the scene's drawForeground(),
// which is thus not run for this view.
void LedGraphView::drawForeground(QPainter *, const QRectF &)
{
}

#include "moc_ledgraphview.cpp"
