/*
 * Draws a dashed frame and turns mouse input on it into calls on its window. The painted handles,
 * the item's shape and the hit test all take their positions from one function and divide pixel
 * sizes by the view's zoom, so what is seen and what can be grabbed keep the same size on screen.
 * A press picks resize, rotate or drag; later moves and the release are passed on without saying
 * which, so the window has to remember what was started. Handle hits compare rect() with scene
 * positions directly, which is right only while the item sits untransformed at the scene's origin.
 */
#include "selectionframeitem.h"

#include "leditem.h"
#include "patchwindow.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

double currentViewScaleFor(const QGraphicsItem *item)
{
    if (!item || !item->scene() || item->scene()->views().isEmpty())
        return 1.0;
    const QTransform t = item->scene()->views().first()->transform();
    // Takes the length of (m11, m21) because m11 alone shrinks when the view is rotated: at zoom 2
    // turned by 90 degrees m11 is 0, but the root still gives 2. The result is never 0, so callers
    // may divide by it.
    const double s = std::sqrt(t.m11() * t.m11() + t.m21() * t.m21());
    return s > 0.0 ? s : 1.0;
}

// Other code here passes plain numbers from 1 to 8, so the enumerators must keep the corners odd
// and the edge midpoints even.
QPointF clusterHandlePosition(const QRectF &r, int handle)
{
    switch (handle) {
    case LedItem::HandleTopLeft: return r.topLeft();
    case LedItem::HandleTop: return QPointF(r.center().x(), r.top());
    case LedItem::HandleTopRight: return r.topRight();
    case LedItem::HandleRight: return QPointF(r.right(), r.center().y());
    case LedItem::HandleBottomRight: return r.bottomRight();
    case LedItem::HandleBottom: return QPointF(r.center().x(), r.bottom());
    case LedItem::HandleBottomLeft: return r.bottomLeft();
    case LedItem::HandleLeft: return QPointF(r.left(), r.center().y());
    default: return r.center();
    }
}

int clusterHitTestHandle(const QRectF &rect, const QPointF &p, double scale, int *handle)
{
    // Half of the 18-pixel handle square in scene units: at zoom 2 a handle reaches 4.5 units to
    // each side of its centre.
    const double t = 9.0 / scale;
    const auto near = [&](int h) {
        const QPointF c = clusterHandlePosition(rect, h);
        return std::abs(p.x() - c.x()) <= t && std::abs(p.y() - c.y()) <= t;
    };
    // Corners go first, so on a frame small enough for handles to overlap a corner wins over an
    // edge.
    for (int h : {1, 3, 5, 7}) {
        if (near(h)) {
            if (handle)
                *handle = h;
            const QPointF d = p - clusterHandlePosition(rect, h);
            // Inside the 5-pixel disc the corner rotates, in the rest of its square it resizes. At
            // zoom 2 the disc's radius is 2.5, so a point 3 units right of the corner resizes.
            return std::hypot(d.x(), d.y()) <= 5.0 / scale ? 1 : 2;
        }
    }
    for (int h : {2, 4, 6, 8}) {
        if (near(h)) {
            if (handle)
                *handle = h;
            return 2;
        }
    }
    if (handle)
        *handle = 0;
    return 0;
}

SelectionFrameItem::SelectionFrameItem(PatchWindow *window) : m_window(window)
{
    // The frame stays out of the scene's own selecting and moving; dragging goes through the
    // window instead.
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setZValue(999999);
}

// A passive frame is still painted, but takes no button and has an empty shape, so the mouse
// reaches the items under it.
void SelectionFrameItem::setPassive(bool passive)
{
    m_passive = passive;
    setAcceptedMouseButtons(passive ? Qt::NoButton : Qt::LeftButton);
}

void SelectionFrameItem::setGroupName(const QString &name)
{
    if (name == m_groupName)
        return;
    m_groupName = name;
    update();
}

void SelectionFrameItem::setGroupColor(const QColor &color)
{
    if (color == m_groupColor)
        return;
    m_groupColor = color;
    update();
}

void SelectionFrameItem::setActive(bool active)
{
    if (active == m_active)
        return;
    // Has to run before m_active is assigned, while the scene can still see the old geometry.
    prepareGeometryChange(); // the shape changes with it
    m_active = active;
    update();
}

QPainterPath SelectionFrameItem::shape() const
{
    if (m_passive)
        return QPainterPath();
    // Only the eight handle squares of an active frame catch the mouse, so clicks between them
    // reach the items inside. The squares have the same 18-pixel side as the hit test; at zoom 2
    // that is 9 units.
    if (m_active) {
        const double s = 18.0 / currentViewScaleFor(this);
        QPainterPath path;
        for (int h = 1; h <= 8; ++h) {
            const QPointF c = clusterHandlePosition(rect(), h);
            path.addRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s));
        }
        return path;
    }
    return QGraphicsRectItem::shape();
}

void SelectionFrameItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = rect();
    if (r.isEmpty())
        return;
    painter->save();
    QPen outline(m_groupColor, 2, Qt::DashLine);
    // A cosmetic pen stays 2 pixels wide at any zoom.
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    if (!m_groupName.isEmpty()) {
        QFont font(QStringLiteral("Inter"));
        font.setBold(true);
        const double m11 = painter->worldTransform().m11();
        // Keeps the label near 14 pixels on screen: zoom 2 gives a font size of 7, zoom 0.5 gives
        // 28. The size must be a whole number above 0, hence the rounding and the lower limit of
        // 1.
        font.setPixelSize(std::max(1, int(std::lround(14.0 / (m11 != 0.0 ? m11 : 1.0)))));
        painter->setFont(font);
        const QFontMetricsF metrics(font);
        const double w = metrics.horizontalAdvance(m_groupName);
        const double h = metrics.height();
        // The box ends exactly at the frame's top edge and leaves 4 units on either side of the
        // text.
        const QRectF box(r.left(), r.top() - (4 + h), w + 8, h + 4);
        QColor fill = m_groupColor;
        fill.setAlpha(220);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(box, 4, 4);
        painter->setPen(Qt::white);
        painter->drawText(box, Qt::AlignCenter, m_groupName);
    }
    if (m_active) {
        const double scale = currentViewScaleFor(this);
        const double s = 18.0 / scale;
        const double radius = 5.0 / scale;
        // This pen is not cosmetic, so its width is divided by the zoom to stay 2 pixels wide.
        QPen handlePen(m_groupColor, 2.0 / scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        QColor disc = m_groupColor;
        disc.setAlpha(150);
        // The disc shows the part of the corner that rotates, so its radius and the square's side
        // must match the limits in clusterHitTestHandle.
        for (int h : {1, 3, 5, 7}) {
            const QPointF c = clusterHandlePosition(r, h);
            painter->setPen(handlePen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s));
            painter->setPen(Qt::NoPen);
            painter->setBrush(disc);
            painter->drawEllipse(c, radius, radius);
        }
        // Edge handles are drawn at 14.4 pixels to set them apart from the corners, while the area
        // that reacts stays 18.
        const double side = 0.8 * s;
        painter->setPen(handlePen);
        painter->setBrush(Qt::NoBrush);
        for (int h : {2, 4, 6, 8}) {
            const QPointF c = clusterHandlePosition(r, h);
            painter->drawRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
        }
    }
    painter->restore();
}

void SelectionFrameItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!m_active) {
        QGraphicsRectItem::hoverMoveEvent(event);
        return;
    }
    int handle = 0;
    switch (clusterHitTestHandle(rect(), event->scenePos(), currentViewScaleFor(this), &handle)) {
    case 1: {
        const QPixmap arrow = QPixmap(QStringLiteral(":/icons/arrow.png"))
                                  .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // scaled() of a picture that failed to load is null too, and the cross then stands in. The
        // hot spot (8, 8) is the middle of the 16x16 picture.
        setCursor(arrow.isNull() ? QCursor(Qt::CrossCursor) : QCursor(arrow, 8, 8));
        break;
    }
    case 2:
        if (handle == LedItem::HandleTop || handle == LedItem::HandleBottom)
            setCursor(Qt::SizeVerCursor);
        else if (handle == LedItem::HandleLeft || handle == LedItem::HandleRight)
            setCursor(Qt::SizeHorCursor);
        else
            setCursor(Qt::CrossCursor);
        break;
    default:
        setCursor(Qt::SizeAllCursor);
    }
}

void SelectionFrameItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // Without this a handle's cursor would remain on the item and show again even after the frame
    // became inactive, since inactive hovers set none.
    unsetCursor();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void SelectionFrameItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_passive) {
        event->ignore();
        return;
    }
    // An ignored press goes on to the item beneath, so a Ctrl+click acts on what lies under the
    // frame.
    if (m_window && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (m_window && event->button() == Qt::LeftButton) {
        // The hit test needs the current zoom, and its handle number is passed on as a
        // LedItem::HandlePos. Accepting the press makes the frame the mouse grabber, which is what
        // brings the following moves and the release here.
        if (m_active) {
            int handle = 0;
            const int hit = clusterHitTestHandle(rect(), event->scenePos(),
                                                 currentViewScaleFor(this), &handle);
            if (hit == 2) {
                m_window->startClusterResize(m_clusterGroupId, LedItem::HandlePos(handle),
                                             event->scenePos());
                event->accept();
                return;
            }
            if (hit == 1) {
                m_window->startClusterRotate(m_clusterGroupId, event->scenePos());
                event->accept();
                return;
            }
        }
        // The usual way for an inactive frame, whose shape covers the whole rectangle: a press
        // anywhere inside it drags the selection.
        m_window->startSelectionFrameDrag(event->scenePos());
        event->accept();
        return;
    }
    QGraphicsRectItem::mousePressEvent(event);
}

// Runs only between a press the frame accepted and its release; the window decides what the new
// position means.
void SelectionFrameItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_window)
        m_window->updateActiveFrameInteraction(event->scenePos());
    event->accept();
}

void SelectionFrameItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_window)
        m_window->finishActiveFrameInteraction(event->scenePos());
    event->accept();
}
