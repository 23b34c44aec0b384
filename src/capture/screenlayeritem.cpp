/*
 * Draws one rectangle over a picture in a graphics scene and lets the mouse edit it, storing it as
 * fractions of the frame rectangle. attach binds it to a block and shows it; detach hides it and
 * ends a drag. A press chooses moving or a resize region, each mouse move rebuilds the rectangle
 * from the state saved at the press, and rectEdited reports the result. Geometry and hit testing
 * use scene coordinates throughout, so the item must stay at the scene origin without a transform.
 */
#include "screenlayeritem.h"

#include "capture/overlayframe.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

ScreenLayerItem::ScreenLayerItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setZValue(5);
    hide();
}

// Maps the fractions onto the frame: with a frame at (100, 50) sized 800x400, a layer of (0.25,
// 0.5, 0.5, 0.25) becomes (300, 250) sized 400x100.
QRectF ScreenLayerItem::sceneLayerRect() const
{
    const QRectF &f = m_frameRect;
    const QRectF &l = m_layerRect;
    return QRectF(f.x() + l.x() * f.width(), f.y() + l.y() * f.height(), l.width() * f.width(),
                  l.height() * f.height());
}

QRectF ScreenLayerItem::toNorm(const QRectF &r) const
{
    const QRectF &f = m_frameRect;
    // An empty frame would divide by zero, so the current fractions are returned unchanged.
    if (f.width() <= 0 || f.height() <= 0)
        return m_layerRect;
    return QRectF((r.x() - f.x()) / f.width(), (r.y() - f.y()) / f.height(), r.width() / f.width(),
                  r.height() / f.height());
}

void ScreenLayerItem::attach(const QUuid &blockId, const QRectF &frameRect, const QRectF &normRect)
{
    const bool same = blockId == m_blockId && isVisible();
    // A drag owns the rectangle: an attach for the same block, perhaps in answer to rectEdited,
    // must not overwrite it midway.
    if (same && (isInteracting() || (frameRect == m_frameRect && normRect == m_layerRect)))
        return;
    prepareGeometryChange();
    m_blockId = blockId;
    m_frameRect = frameRect;
    m_layerRect = normRect;
    show();
    if (!same)
        playActivation();
    repaintViews();
}

void ScreenLayerItem::detach()
{
    if (!isVisible() && m_blockId.isNull())
        return;
    if (m_animation)
        m_animation->stop();
    prepareGeometryChange();
    m_blockId = QUuid();
    m_moving = false;
    m_region = ilo::FreeRect::ResizeRegion::None;
    hide();
    unsetCursor();
    repaintViews();
}

QRectF ScreenLayerItem::boundingRect() const
{
    // Leaves room for the 10 units by which paint spreads the frame when the activation starts.
    return sceneLayerRect().adjusted(-11, -11, 11, 11);
}

QPainterPath ScreenLayerItem::shape() const
{
    QPainterPath path;
    // Matches kHitMargin, so presses just outside an edge still reach the item and can start a
    // resize.
    path.addRect(sceneLayerRect().adjusted(-8, -8, 8, 8));
    return path;
}

void ScreenLayerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_frameRect.isEmpty())
        return;
    // The frame closes in as it fades in: at activation 0.5 it is drawn 5 units outside its final
    // place.
    const double g = 10.0 * (1.0 - m_activation);
    const QRectF r = sceneLayerRect().adjusted(-g, -g, g, g);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(std::clamp(m_activation, 0.0, 1.0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, isInteracting() ? 34 : 18));
    painter->drawRect(r);

    QPen dashed(QColor(0, 255, 0, 150), 1, Qt::DashLine);
    dashed.setCosmetic(true);
    painter->setPen(dashed);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);

    QPen handles(Qt::green, 3, Qt::SolidLine, Qt::FlatCap);
    handles.setCosmetic(true);
    painter->setPen(handles);
    // Short sides shrink the brackets: a side of 30 gives 10 for both sizes, while from 60 upwards
    // they stay at 14 and 20.
    const double side = std::min(r.width(), r.height());
    const double c = std::min(14.0, side / 3.0);
    const double e = std::min(20.0, side / 3.0);
    ilo::drawFrameBrackets(*painter, r, c, e / 2);
}

void ScreenLayerItem::applyCursorAt(const QPointF &scenePos)
{
    const QRectF rect = sceneLayerRect();
    const ilo::FreeRect::ResizeRegion region = ilo::FreeRect::hitTest(rect, scenePos, kHitMargin);
    setCursor(ilo::FreeRect::cursorFor(region, rect.contains(scenePos), m_moving));
}

void ScreenLayerItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!isInteracting())
        applyCursorAt(event->scenePos());
    QGraphicsObject::hoverMoveEvent(event);
}

void ScreenLayerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!isInteracting())
        unsetCursor();
    QGraphicsObject::hoverLeaveEvent(event);
}

void ScreenLayerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QRectF rect = sceneLayerRect();
    m_region = ilo::FreeRect::hitTest(rect, event->scenePos(), kHitMargin);
    // Resize regions take precedence; moving applies only inside the rectangle and off its edges.
    // If neither applies, the press is ignored and passes to items below.
    m_moving = m_region == ilo::FreeRect::ResizeRegion::None && rect.contains(event->scenePos());
    if (!isInteracting()) {
        event->ignore();
        return;
    }
    m_pressPos = event->scenePos();
    m_rectAtPress = rect;
    setCursor(ilo::FreeRect::cursorFor(m_region, true, m_moving));
    update();
    event->accept();
}

void ScreenLayerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isInteracting()) {
        event->ignore();
        return;
    }
    // Measured from the press, not the previous event, so limiting at the frame's edge does not
    // add up over a drag.
    const QPointF delta = event->scenePos() - m_pressPos;
    const QRectF next = m_moving
                            ? ilo::FreeRect::moved(m_rectAtPress, delta, m_frameRect)
                            : ilo::FreeRect::resized(m_rectAtPress, m_region, delta,
                                                QSizeF(kMinimumSide, kMinimumSide), m_frameRect);
    // Must come before m_layerRect changes, because boundingRect is computed from it and the scene
    // still needs the old area.
    prepareGeometryChange();
    m_layerRect = toNorm(next);
    emit rectEdited(m_blockId, m_layerRect, true);
    repaintViews();
    event->accept();
}

void ScreenLayerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isInteracting()) {
        event->ignore();
        return;
    }
    // The drag state is cleared before the final signal, so an attach made in response is no
    // longer held back by it.
    m_moving = false;
    m_region = ilo::FreeRect::ResizeRegion::None;
    emit rectEdited(m_blockId, m_layerRect, false);
    applyCursorAt(event->scenePos());
    update();
    event->accept();
}

void ScreenLayerItem::playActivation()
{
    // Two running animations would both write m_activation. A finished one deletes itself, and the
    // QPointer then reads null.
    if (m_animation)
        m_animation->stop();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(260);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_activation = value.toDouble();
        update();
        repaintViews();
    });
    m_animation = animation;
    m_activation = 0.0;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScreenLayerItem::repaintViews()
{
    update();
    // Before the item is added to a scene there are no views to refresh.
    if (QGraphicsScene *s = scene()) {
        for (QGraphicsView *view : s->views())
            view->viewport()->update();
    }
}

#include "moc_screenlayeritem.cpp"
