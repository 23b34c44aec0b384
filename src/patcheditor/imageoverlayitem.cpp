/*
 * Draws a picture stretched into a box and turns mouse input into moves, resizes and rotations of
 * that box. A press hit-tests the point, starts one of the three modes and records the starting
 * state; each move works from that recorded state, and the release ends the mode and reports
 * through a callback. The box lives in item coordinates and its corner polygon must follow every
 * change to it, because the bounds and hit shape are read from the polygon. Painting uses a scaled
 * pixmap cached by size, while the PNG bytes are cached separately; both hold the unmirrored
 * picture.
 */
#include "imageoverlayitem.h"

#include "canvaslook.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QPen framePen(const QColor &color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The extent in device pixels, rounded up to the display step and capped.
int steppedExtent(double extent, double scale, int imageExtent)
{
    // Example: a 400-unit box at scale 2 needs 800 pixels, which rounds up to 832 (13 steps of
    // 64). Small zoom changes thus mostly land on the same size and reuse the cached pixmap.
    int v = int(std::ceil(extent * scale));
    if (v <= 0)
        v = 1;
    const int step = ImageOverlayItem::DISPLAY_SIZE_STEP;
    v = ((v + step - 1) / step) * step;
    v = std::min(v, int(ImageOverlayItem::MAX_DISPLAY_DIM));
    // Pixels beyond the picture's own add no detail, and paint stretches the pixmap to the box
    // anyway. A null picture has extent 0, which the last line lifts to 1.
    v = std::min(v, imageExtent);
    return std::max(v, 1);
}

} // namespace

ImageOverlayItem::ImageOverlayItem(const QImage &picture, QGraphicsItem *parent)
    : QGraphicsItem(parent), image(picture), rotateCursor(patchRotateCursor())
{
    // Without this no hover events arrive and the cursor would not change over the handles.
    setAcceptHoverEvents(true);
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setTransformOriginPoint(rect.center());
    updateCorners();
    // Takes effect only when a parent already belongs to a scene; otherwise bringToFront returns
    // at once.
    bringToFront();
}

ImageOverlayItem::~ImageOverlayItem() = default;

// Must run after each change of rect: boundingRect and contentSceneRect read the polygon, not the
// box.
void ImageOverlayItem::updateCorners()
{
    corners = QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()});
}

void ImageOverlayItem::setRect(const QRectF &r)
{
    // Has to come before rect changes, so that the scene can still repaint and unindex the old
    // bounds.
    prepareGeometryChange();
    rect = r;
    updateCorners();
    // Rotation turns about this point, so it follows the new centre. The item's pos is left alone.
    setTransformOriginPoint(rect.center());
    update();
}

// The stored angle counts counter-clockwise while QGraphicsItem::setRotation turns clockwise for
// positive values, hence the sign change: 30 here becomes setRotation(-30). The angle is kept as
// given; only updateRotation brings it into 0 to 360.
void ImageOverlayItem::setRotationAngle(double angle)
{
    rotationAngle = angle;
    setTransformOriginPoint(rect.center());
    setRotation(-angle);
    update();
}

// Gives the box's own top left corner after rotation, which need not be the leftmost or topmost
// point in the scene.
QPointF ImageOverlayItem::getTopLeftScene() const
{
    return mapToScene(rect.topLeft());
}

// The upright rectangle around the rotated box, without the margin that boundingRect adds. With no
// parent transform, a 400 by 300 box turned by 90 degrees gives 300 by 400.
QRectF ImageOverlayItem::contentSceneRect() const
{
    return mapToScene(corners).boundingRect();
}

// Both caches must go, because displayPixmap compares only sizes and encodedPng only checks for
// emptiness; either would otherwise serve the old picture. Bytes for primeEncodedPng must
// therefore be given after this call. The box keeps its size, so a picture of another shape is
// stretched into it.
void ImageOverlayItem::setImage(const QImage &picture)
{
    image = picture;
    pngCache.clear();
    displayCache = QPixmap();
    m_displayCacheSize = QSize();
    update();
}

void ImageOverlayItem::setMirror(const ImageMirror &m)
{
    if (m == m_mirror)
        return;
    // The caches stay valid, since the mirror is applied only while painting and in shownImage.
    m_mirror = m;
    update();
}

void ImageOverlayItem::mirrorLeftToRight()
{
    ImageMirror m = m_mirror;
    m.leftRight = !m.leftRight;
    setMirror(m);
}

void ImageOverlayItem::mirrorTopToBottom()
{
    ImageMirror m = m_mirror;
    m.topBottom = !m.topBottom;
    setMirror(m);
}

QImage ImageOverlayItem::shownImage() const
{
    if (!m_mirror.isMirrored())
        return image;
    return image.mirrored(m_mirror.leftRight, m_mirror.topBottom);
}

// Encodes on first use and then returns the same bytes until setImage clears them. Primed bytes
// are returned without being compared to the picture. A null picture gives an empty array, and the
// mirror is not part of the result.
QByteArray ImageOverlayItem::encodedPng()
{
    if (pngCache.isEmpty() && !image.isNull()) {
        QBuffer buffer(&pngCache);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return pngCache;
}

void ImageOverlayItem::setLocked(bool lock)
{
    locked = lock;
    // With no accepted buttons, presses go to the items beneath, so a locked background does not
    // block the work above it.
    setAcceptedMouseButtons(lock ? Qt::NoButton : Qt::AllButtons);
    // Clearing the flag also deselects the item.
    setFlag(ItemIsSelectable, !lock);
    if (lock)
        sendToBack();
    else
        bringToFront();
    update();
}

void ImageOverlayItem::setTransparent(bool on)
{
    transparent = on;
    // Only switching on raises the item; switching off leaves its place in the stack.
    if (on)
        bringToFront();
    update();
}

// A grid of zero or less turns snapping off even when enabled, since both users of the grid test
// for it. Rotation ignores these settings.
void ImageOverlayItem::setSnapSettings(bool enabled, int grid)
{
    snapEnabled = enabled;
    snapGrid = grid;
}

void ImageOverlayItem::bringToFront()
{
    if (!scene())
        return;
    // Starts at 0, so the result is at least 1 even if the other items lie below. The item skips
    // itself, so repeated calls do not push its z value ever higher: with others at 0 and 3 it
    // gets 4 each time.
    double top = 0.0;
    for (QGraphicsItem *item : scene()->items()) {
        if (item != this)
            top = std::max(top, item->zValue());
    }
    setZValue(top + 1.0);
}

void ImageOverlayItem::sendToBack()
{
    // A fixed value, so several items sent back share it and siblings among them then stack in
    // insertion order. bringToFront recovers from it because it looks only at the other items.
    setZValue(-1000000000.0);
}

// Positions are in item coordinates, before rotation. None gives the centre.
QPointF ImageOverlayItem::getHandlePosition(HandlePos handle) const
{
    switch (handle) {
    case TopLeft:
        return rect.topLeft();
    case Top:
        return QPointF(rect.center().x(), rect.top());
    case TopRight:
        return rect.topRight();
    case Right:
        return QPointF(rect.right(), rect.center().y());
    case BottomRight:
        return rect.bottomRight();
    case Bottom:
        return QPointF(rect.center().x(), rect.bottom());
    case BottomLeft:
        return rect.bottomLeft();
    case Left:
        return QPointF(rect.left(), rect.center().y());
    case None:
        break;
    }
    return rect.center();
}

// The zoom of the scene's first view, used to turn pixel sizes into item units. The root of the
// two squares gives the zoom even if the view is rotated, provided it scales both axes alike.
// Without a scene or view, or with a zero scale, it is 1, so callers can divide by it.
double ImageOverlayItem::viewScale() const
{
    if (!scene() || scene()->views().isEmpty())
        return 1.0;
    const QTransform t = scene()->views().first()->transform();
    const double s = std::sqrt(t.m11() * t.m11() + t.m21() * t.m21());
    return s > 0.0 ? s : 1.0;
}

// Returns 1 for rotating, 2 for resizing and 0 for the rest of the item; p is in item coordinates.
// A handle is a square reaching 9 pixels each way, and a corner has a circle of radius 5 pixels
// inside it for rotation. At zoom 2 these are 4.5 and 2.5 item units, so they keep their size on
// screen.
int ImageOverlayItem::hitTestRegion(const QPointF &p, HandlePos *handle) const
{
    const double s = viewScale();
    const double t = HANDLE_SIZE / 2.0 / s;
    const double g = ROTATE_SIZE / 2.0 / s;
    // Corners come first, so they win when the handles of a small box overlap. The handle is
    // reported for rotation hits too.
    for (HandlePos h : {TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left}) {
        const QPointF hp = getHandlePosition(h);
        if (std::abs(hp.x() - p.x()) <= t && std::abs(hp.y() - p.y()) <= t) {
            if (handle)
                *handle = h;
            if (isCornerHandle(h) && QLineF(hp, p).length() <= g)
                return 1;
            return 2;
        }
    }
    if (handle)
        *handle = None;
    return 0;
}

bool ImageOverlayItem::isCornerHandle(HandlePos h)
{
    return h == TopLeft || h == TopRight || h == BottomRight || h == BottomLeft;
}

bool ImageOverlayItem::isSideHandle(HandlePos h)
{
    return h == Top || h == Right || h == Bottom || h == Left;
}

// Numbers the corners 1 to 4 clockwise from the top left, unlike the enum values; 0 means not a
// corner.
int ImageOverlayItem::handleToCorner(HandlePos h)
{
    switch (h) {
    case TopLeft:
        return 1;
    case TopRight:
        return 2;
    case BottomRight:
        return 3;
    case BottomLeft:
        return 4;
    default:
        return 0;
    }
}

// The returned reference is to the member cache, so the next call or setImage may change what it
// shows.
const QPixmap &ImageOverlayItem::displayPixmap(QPainter *painter)
{
    const QTransform t = painter ? painter->worldTransform() : QTransform();
    // The root of the determinant is the mean scale of both axes and does not change with
    // rotation, so turning the item does not rebuild the pixmap.
    double s = std::sqrt(std::abs(t.m11() * t.m22() - t.m21() * t.m12()));
    // A collapsed or non-finite transform falls back to 1, so that steppedExtent has a usable
    // number to convert to int.
    if (!(s > 0.0) || !std::isfinite(s))
        s = 1.0;
    const QSize size(steppedExtent(rect.width(), s, image.width()),
                     steppedExtent(rect.height(), s, image.height()));
    if (displayCache.isNull() || m_displayCacheSize != size) {
        displayCache = QPixmap::fromImage(
            image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_displayCacheSize = size;
    }
    return displayCache;
}

// Measures the counter-clockwise angle from the press point to the pointer, seen from the box's
// centre, and adds it to the angle at the press. The centre does not move while rotating, so
// errors do not build up. Example: 350 at the press plus a 20 degree drag gives 370, stored as 10.
void ImageOverlayItem::updateRotation(const QPointF &q)
{
    const QPointF c = mapToScene(transformOriginPoint());
    const double delta = QLineF(c, pressScenePos).angleTo(QLineF(c, q));
    double a = pressRotation + delta;
    while (a >= 360.0)
        a -= 360.0;
    while (a < 0.0)
        a += 360.0;
    setRotationAngle(a);
}

void ImageOverlayItem::updateResize(const QPointF &q)
{
    prepareGeometryChange();
    // The pointer goes into item coordinates, so resizing follows the box's own axes when it is
    // rotated. The transform origin is not touched here, which keeps this mapping the same
    // throughout the drag.
    QPointF p = mapFromScene(q);
    if (snapEnabled && snapGrid > 0)
        p = QPointF(snapVal(p.x(), snapGrid), snapVal(p.y(), snapGrid));
    QRectF r = pressRect;
    // The smallest width and height in item units. The clamps below use it to stop an edge from
    // crossing the opposite one.
    const double m = 5.0;
    // Width over height at the press, not of the current box, so the ratio cannot drift during the
    // drag.
    const double k = pressRect.height() == 0.0 ? 1.0 : pressRect.width() / pressRect.height();
    const QPointF a = resizeAnchor;
    // Free corner resize: the anchor stays fixed and each axis follows the pointer on its own.
    if (isCornerHandle(activeHandle) && !keepAspectRatio) {
        switch (activeHandle) {
        case TopLeft:
            r = QRectF(QPointF(std::min(p.x(), a.x() - m), std::min(p.y(), a.y() - m)), a);
            break;
        case TopRight:
            r = QRectF(QPointF(a.x(), std::min(p.y(), a.y() - m)),
                       QPointF(std::max(p.x(), a.x() + m), a.y()));
            break;
        case BottomRight:
            r = QRectF(a, QPointF(std::max(p.x(), a.x() + m), std::max(p.y(), a.y() + m)));
            break;
        default:
            r = QRectF(QPointF(std::min(p.x(), a.x() - m), a.y()),
                       QPointF(a.x(), std::max(p.y(), a.y() + m)));
            break;
        }
    } else if (isCornerHandle(activeHandle)) {
        const double dx = std::abs(p.x() - a.x());
        const double dy = std::abs(p.y() - a.y());
        // Takes the larger width that the two axes ask for. With a 400 by 300 box (k = 4/3) and
        // the pointer 200 across and 180 down from the anchor, the choice is between 200 and 240,
        // so the box becomes 240 by 180.
        const double w = std::max(m, std::max(dx, k * dy));
        const double h = w / k;
        const bool leftward = activeHandle == TopLeft || activeHandle == BottomLeft;
        const bool upward = activeHandle == TopLeft || activeHandle == TopRight;
        // The box grows away from the anchor, so its origin shifts when the dragged corner is left
        // of or above it.
        const double x0 = leftward ? a.x() - w : a.x();
        const double y0 = upward ? a.y() - h : a.y();
        r = QRectF(x0, y0, w, h);
    } else if (isSideHandle(activeHandle)) {
        switch (activeHandle) {
        case Top:
            r.setTop(std::min(p.y(), r.bottom() - m));
            break;
        case Right:
            r.setRight(std::max(p.x(), r.left() + m));
            break;
        case Bottom:
            r.setBottom(std::max(p.y(), r.top() + m));
            break;
        default:
            r.setLeft(std::min(p.x(), r.right() - m));
            break;
        }
        // The other dimension follows the dragged one, growing rightward from the left edge or
        // downward from the top. Pulling the bottom of a 400 by 300 box up to height 150 gives
        // width 200. A box that was flat at the press has no usable ratio and is left out.
        if (keepAspectRatio && pressRect.width() > 0.000001 && pressRect.height() > 0.000001) {
            if (activeHandle == Top || activeHandle == Bottom)
                r.setRight(r.left() + std::max(m, std::abs(r.height()) * k));
            else
                r.setBottom(r.top() + std::max(m, std::abs(r.width()) / k));
        }
    } else {
        return;
    }
    rect = r.normalized();
    updateCorners();
    update();
}

// The margin makes room for what paint draws outside the box: at scale 1 a corner handle reaches 9
// units past it, plus 1 for half the pen.
QRectF ImageOverlayItem::boundingRect() const
{
    return corners.boundingRect().adjusted(-20, -20, 20, 20);
}

// Includes the margin, so the outer halves of the handles also receive presses. A press there that
// misses the handles starts a move.
QPainterPath ImageOverlayItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void ImageOverlayItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    if (!image.isNull()) {
        const QPixmap &pixmap = displayPixmap(painter);
        if (!pixmap.isNull()) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
            if (transparent)
                painter->setOpacity(0.4);
            painter->save();
            if (m_mirror.isMirrored()) {
                // Mirrored about the box's centre lines: the box maps onto itself.
                const QPointF c = rect.center();
                // Moves the centre to the origin, flips, and moves it back. For a box from 0 to
                // 400 a left-right mirror takes x = 50 to 350.
                painter->translate(c);
                painter->scale(m_mirror.leftRight ? -1.0 : 1.0, m_mirror.topBottom ? -1.0 : 1.0);
                painter->translate(-c);
            }
            painter->drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
            painter->restore();
            // The opacity was set before the inner save, so restore does not undo it. Without this
            // reset the frame and handles would be faint too.
            painter->setOpacity(1.0);
        }
    }
    if (!locked) {
        const double s = viewScale();
        const QColor orange(240, 130, 32);
        // Pen widths and handle sizes are divided by the zoom so that they look the same at any
        // zoom.
        painter->setPen(framePen(isSelected() ? orange : QColor(Qt::white), 2.0 / s));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
        if (isSelected()) {
            const double side = HANDLE_SIZE / s;
            for (HandlePos h : {TopLeft, TopRight, BottomRight, BottomLeft}) {
                const QPointF p = getHandlePosition(h);
                painter->setPen(framePen(orange, 2.0 / s));
                painter->setBrush(Qt::black);
                painter->drawRect(QRectF(p.x() - side / 2, p.y() - side / 2, side, side));
                painter->setPen(Qt::NoPen);
                painter->setBrush(QColor(240, 130, 32, 150));
                // Marks the rotation circle of hitTestRegion; the radius 5 must match half of
                // ROTATE_SIZE.
                painter->drawEllipse(p, 5.0 / s, 5.0 / s);
            }
            // Side handles are drawn at 14.4 pixels but still react over the full 18.
            const double small = 0.8 * side;
            for (HandlePos h : {Top, Right, Bottom, Left}) {
                const QPointF p = getHandlePosition(h);
                painter->setPen(framePen(orange, 2.0 / s));
                painter->setBrush(QColor(240, 130, 32, 180));
                painter->drawRect(QRectF(p.x() - small / 2, p.y() - small / 2, small, small));
            }
        }
    }
    painter->restore();
}

void ImageOverlayItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (locked) {
        event->ignore();
        return;
    }
    activeRegion = hitTestRegion(event->pos(), &activeHandle);
    if (activeRegion == 1) {
        rotating = true;
        pressScenePos = event->scenePos();
        pressRotation = rotationAngle;
        setCursor(rotateCursor);
    } else if (activeRegion == 2) {
        resizing = true;
        pressRect = rect;
        // Picks the corner that stays put. For a corner handle it is the opposite one; for a side
        // handle it is the corner that remains fixed when the aspect ratio is kept.
        switch (activeHandle) {
        case TopLeft:
            resizeAnchor = rect.bottomRight();
            break;
        case TopRight:
        case Top:
            resizeAnchor = rect.bottomLeft();
            break;
        case BottomLeft:
        case Left:
            resizeAnchor = rect.topRight();
            break;
        default:
            resizeAnchor = rect.topLeft();
            break;
        }
    } else {
        dragging = true;
        pressScenePos = event->scenePos();
        pressItemPos = pos();
        setCursor(Qt::ClosedHandCursor);
        // The base handler does the selecting, so only a press on the body changes the selection,
        // not one on a handle.
        QGraphicsItem::mousePressEvent(event);
    }
    // The base handler may have ignored the event. Accepting it makes this item the mouse grabber,
    // without which the move and release events would not arrive.
    event->accept();
    update();
}

void ImageOverlayItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (locked)
        return;
    if (dragging) {
        // Computed from the press position rather than the last one, so snapping cannot swallow
        // slow movements. It is pos that gets snapped, not the corner of the box.
        QPointF p = pressItemPos + (event->scenePos() - pressScenePos);
        if (snapEnabled && snapGrid > 0)
            p = QPointF(snapVal(p.x(), snapGrid), snapVal(p.y(), snapGrid));
        setPos(p);
    } else if (rotating) {
        updateRotation(event->scenePos());
    } else if (resizing) {
        updateResize(event->scenePos());
    }
    event->accept();
}

void ImageOverlayItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (locked)
        return;
    // Read before the flags are cleared. Every accepted press starts a mode, so a click without
    // movement reports true as well.
    const bool changed = dragging || rotating || resizing;
    dragging = rotating = resizing = false;
    activeRegion = 0;
    activeHandle = None;
    unsetCursor();
    QGraphicsItem::mouseReleaseEvent(event);
    // Comes last, so the callback finds the item idle again.
    if (onInteractionFinished)
        onInteractionFinished(changed);
}

void ImageOverlayItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (locked) {
        unsetCursor();
        return;
    }
    HandlePos handle = None;
    const int region = hitTestRegion(event->pos(), &handle);
    // Rotation is tested first because its handle is a corner as well. After the side handles,
    // region 2 can only mean a corner.
    if (region == 1)
        setCursor(rotateCursor);
    else if (handle == Top || handle == Bottom)
        setCursor(Qt::SizeVerCursor);
    else if (handle == Left || handle == Right)
        setCursor(Qt::SizeHorCursor);
    else if (region == 2)
        setCursor(Qt::CrossCursor);
    else
        setCursor(Qt::SizeAllCursor);
}

void ImageOverlayItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    unsetCursor();
}

void ImageOverlayItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu;
    QAction *lock = menu.addAction(locked ? QCoreApplication::translate("ImageOverlayItem", "Unlock")
                                          : QCoreApplication::translate("ImageOverlayItem", "Lock"));
    QAction *front = menu.addAction(QCoreApplication::translate("ImageOverlayItem", "Bring to Front"));
    QAction *back = menu.addAction(QCoreApplication::translate("ImageOverlayItem", "Send to Back"));
    QAction *transparency =
        menu.addAction(transparent ? QCoreApplication::translate("ImageOverlayItem", "Opaque")
                                   : QCoreApplication::translate("ImageOverlayItem", "Transparent"));
    QAction *aspect = menu.addAction(QCoreApplication::translate("ImageOverlayItem", "Keep Aspect Ratio"));
    aspect->setCheckable(true);
    aspect->setChecked(keepAspectRatio);
    menu.addSeparator();
    QAction *reset = menu.addAction(QCoreApplication::translate("ImageOverlayItem", "Reset to Original Size"));
    // The entry exists only when its callback is set. As chosen is not null further down, matching
    // this action proves the callback is there, so it is called unchecked.
    QAction *offsetResize =
        onOffsetResizeRequested ? menu.addAction(QCoreApplication::translate("ImageOverlayItem", "Offset / Resize...")) : nullptr;
    QMenu *exportMenu = menu.addMenu(QCoreApplication::translate("ImageOverlayItem", "Export"));
    QAction *save = exportMenu->addAction(QCoreApplication::translate("ImageOverlayItem", "Save Image"));
    QAction *saveAs = exportMenu->addAction(QCoreApplication::translate("ImageOverlayItem", "Save Image As..."));
    menu.addSeparator();
    QAction *remove = menu.addAction(QCoreApplication::translate("ImageOverlayItem", "Delete"));

    QAction *chosen = menu.exec(event->screenPos());
    if (!chosen)
        return;
    if (chosen == lock) {
        // A set callback replaces the direct change instead of adding to it, so the callback has
        // to call setLocked itself. Stacking order and transparency work the same way.
        if (onLockToggleRequested)
            onLockToggleRequested(this);
        else
            setLocked(!locked);
    } else if (chosen == front || chosen == back) {
        const bool toFront = chosen == front;
        if (onZOrderRequested)
            onZOrderRequested(this, toFront);
        else if (toFront)
            bringToFront();
        else
            sendToBack();
    } else if (chosen == transparency) {
        if (onTransparencyToggleRequested)
            onTransparencyToggleRequested(this);
        else
            setTransparent(!transparent);
    } else if (chosen == aspect) {
        // The checkable action has already toggled when exec returns, so this reads the new state.
        // No callback hears of this change.
        keepAspectRatio = aspect->isChecked();
    } else if (chosen == reset) {
        if (onResetSizeRequested)
            onResetSizeRequested(this);
    } else if (chosen == offsetResize) {
        onOffsetResizeRequested(this);
    } else if (chosen == save || chosen == saveAs) {
        if (onExportRequested)
            onExportRequested(this, chosen == saveAs);
    } else if (chosen == remove) {
        if (onDeleteRequested)
            onDeleteRequested(this);
    }
}
