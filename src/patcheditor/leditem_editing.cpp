// Editing of a fixture canvas item by mouse and keyboard, and the operations that change and
// commit its geometry.

#include "leditem.h"

#include "aspectresize.h"
#include "canvaslook.h"
#include "imageoverlayitem.h"
#include "itemproxies.h"
#include "patch/boxmirror.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// updateCornerWarp pairs these points with the outline by index, so both must run clockwise from
// the top left.
QPolygonF rectCornerPolygon(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QPointF snapPoint(const QPointF &p, int grid)
{
    return QPointF(snapVal(p.x(), grid), snapVal(p.y(), grid));
}

} // namespace

// Changes the stacking order as well as the mouse handling. A locked item goes above the image
// overlays but under the unlocked fixtures, so it does not cover what can still be edited; an
// unlocked one goes on top.
void LedItem::setLocked(bool lock)
{
    locked = lock;
    setAcceptedMouseButtons(lock ? Qt::NoButton : Qt::AllButtons);
    setFlag(ItemIsSelectable, !lock);
    if (QGraphicsScene *s = scene()) {
        // Starting values far outside the usual range, so that the first item found replaces them.
        double overlayTop = -1e12, fixtureTop = -1e12, lockedTop = -1e12, unlockedBottom = 1e12;
        for (QGraphicsItem *item : s->items()) {
            if (dynamic_cast<ImageOverlayItem *>(item)) {
                overlayTop = std::max(overlayTop, item->zValue());
            } else if (auto *other = dynamic_cast<LedItem *>(item); other && other != this) {
                fixtureTop = std::max(fixtureTop, other->zValue());
                if (other->isLocked())
                    lockedTop = std::max(lockedTop, other->zValue());
                else
                    unlockedBottom = std::min(unlockedBottom, other->zValue());
            }
        }
        double z = 0.0;
        if (lock) {
            // With an overlay at 0, a locked fixture at 1 and unlocked ones at 2 and 3, the first
            // line gives 2 and the limit lowers it to 1.5. Unlocking in the same scene gives 4.
            z = std::max(overlayTop, lockedTop) + 1.0;
            if (unlockedBottom < 1e11)
                z = std::min(z, unlockedBottom - 0.5);
        } else {
            z = std::max(overlayTop, fixtureTop) + 1.0;
        }
        setZValue(z);
    }
    update();
}

// Does not write the fixture; follow it with commitGeometryChange, as mouseMoveEvent does during a
// drag.
void LedItem::setRotationAngle(double angle)
{
    // Set again because the rectangle may have been replaced by a plain setter since the last
    // rotation.
    setTransformOriginPoint(rect.center());
    setRotation(-angle);
    if (onRotationChanged)
        onRotationChanged(this, angle);
}

// Moves by the given distance as it is, without snapping to the grid.
void LedItem::moveByStep(double dx, double dy)
{
    moveBy(dx, dy);
    syncFixture();
    notifyChanged();
}

// Keeps the top left corner where it is on the canvas, also for a turned item. In free-corner mode
// the outline and the warp are left alone.
void LedItem::setSize(double width, double height)
{
    const QPointF before = mapToScene(rect.topLeft());
    // refitMirrorToRect needs the rectangle that the present warp was built for.
    const QRectF previous = rect;
    prepareGeometryChange();
    rect.setSize(QSizeF(width, height));
    setTransformOriginPoint(rect.center());
    if (!freeCorner) {
        resetCornersToRect();
        refitMirrorToRect(previous);
    }
    const QPointF after = mapToScene(rect.topLeft());
    // The rotation centre moved with the size, which shifts a turned item. At rotation() 90 and
    // position 0, going from 120 x 80 to 200 x 80 takes the top left from (100, -20) to (140,
    // -60), so the item moves by (-40, 40). Without rotation the shift is zero.
    moveBy(before.x() - after.x(), before.y() - after.y());
    syncFixture();
    notifyChanged();
    if (onSizeChanged)
        onSizeChanged(this, width, height);
    update();
}

// x and y are the item's position, which is the canvas place of the top left just for an unrotated
// rectangle starting at 0, 0. Unlike setSize, nothing is moved back afterwards.
void LedItem::setPositionAndSize(double x, double y, double width, double height)
{
    const QRectF previous = rect;
    prepareGeometryChange();
    setPos(x, y);
    rect.setSize(QSizeF(width, height));
    setTransformOriginPoint(rect.center());
    if (!freeCorner) {
        resetCornersToRect();
        refitMirrorToRect(previous);
    }
    syncFixture();
    notifyChanged();
    if (onSizeChanged)
        onSizeChanged(this, width, height);
    update();
}

// The fixture is written first because the receiver of the callback may read it.
void LedItem::commitGeometryChange()
{
    syncFixture();
    notifyChanged();
}

// A grouped item takes along its whole group, selected or not; an ungrouped one takes the other
// selected items. Locked items stay behind. Start positions are recorded here, so this belongs at
// the press, before anything moves.
void LedItem::collectGroupDragItems()
{
    groupDragItems.clear();
    groupDragActive = false;
    if (!scene())
        return;
    for (QGraphicsItem *item : scene()->items()) {
        auto *other = dynamic_cast<LedItem *>(item);
        if (!other || other == this || other->isLocked())
            continue;
        const bool take = isGrouped() ? other->groupId() == groupId() : other->isSelected();
        if (take)
            groupDragItems.append({other, other->pos()});
    }
    // With no companions the release is reported through onMoveFinished as a single move.
    groupDragActive = !groupDragItems.isEmpty();
}

void LedItem::clearGroupDragItems()
{
    groupDragItems.clear();
    groupDragActive = false;
}

// The correction is the snapping shift of the item under the mouse, given to the companions
// unchanged so that distances within the group stay. With delta (10, 0) and correction (3, -2), an
// item that started at (50, 50) goes to (63, 48).
void LedItem::updateGroupDragPositions(const QPointF &delta, const QPointF &correction)
{
    if (!groupDragActive)
        return;
    for (const auto &[item, start] : groupDragItems) {
        // Counted from the start position, not the last one, so rounding does not build up over a
        // long drag.
        item->setPos(start + delta + correction);
        item->commitGeometryChange();
    }
}

// Adds the angle between the lines from the centre to the press point and to the mouse. The centre
// is the fixed point of the rotation, so it stays put while the item turns.
void LedItem::updateRotation(const QPointF &scenePos)
{
    const QPointF c = mapToScene(transformOriginPoint());
    const double d = QLineF(c, pressScenePos).angleTo(QLineF(c, scenePos));
    double angle = rotationAtPress + d;
    // Brings the angle into 0 up to but not including 360: 350 at press plus 30 gives 380, so 20.
    // The second loop is for a negative angle at press.
    while (angle >= 360.0)
        angle -= 360.0;
    while (angle < 0.0)
        angle += 360.0;
    setRotationAngle(angle);
}

void LedItem::updateCornerWarp()
{
    QTransform warp;
    // There is no such mapping when the outline has collapsed, for example onto a line; the warp
    // then falls back to the identity.
    if (!QTransform::quadToQuad(rectCornerPolygon(rect), corners, warp))
        warp = QTransform();
    cornerWarp = warp;
}

// Call it after rect has its new value, passing the old one. A left-right mirror of a box from 0
// to 120 sends x to 120 - x, which would throw the LEDs off a box 200 wide, where it has to be 200
// - x.
void LedItem::refitMirrorToRect(const QRectF &previous)
{
    // Outside free-corner mode the warp is a mirror of the box (or none); a new box takes the
    // same mirror, so the LEDs keep filling it.
    if (freeCorner || cornerWarp.isIdentity() || previous == rect)
        return;
    // A warp that is not a mirror of the old box is kept as it is.
    if (const std::optional<ilo::BoxMirror> mirror = ilo::boxMirrorOf(cornerWarp, previous))
        cornerWarp = ilo::boxMirrorWarp(*mirror, rect);
}

void LedItem::mirrorTopToBottom()
{
    mirrorInItem(false, true);
}

void LedItem::mirrorLeftToRight()
{
    mirrorInItem(true, false);
}

void LedItem::mirrorInItem(bool leftRight, bool topBottom)
{
    prepareGeometryChange();
    if (!freeCorner) {
        // The usual case: the warp is the box's mirror, rebuilt from the box so that mirroring
        // twice gives back the very numbers it started from.
        if (std::optional<ilo::BoxMirror> mirror = ilo::boxMirrorOf(cornerWarp, rect)) {
            // Unequal works as exclusive or: a second mirroring in the same direction clears the
            // flag again, and the other direction keeps its value.
            mirror->leftRight = mirror->leftRight != leftRight;
            mirror->topBottom = mirror->topBottom != topBottom;
            cornerWarp = ilo::boxMirrorWarp(*mirror, rect);
            update();
            return;
        }
    }
    // Free corners (or any other warp): mirror the outline and the warp about the outline's
    // centre; the outline's bounding box, and so the box, stay where they are.
    const QPolygonF outline = corners.size() == 4 ? corners : rectCornerPolygon(rect);
    const QPointF c = outline.boundingRect().center();
    // Moves the centre to the origin, flips, and moves back: with the centre at x = 60, a point at
    // 10 becomes -50, then 50, then 110.
    const QTransform mirror = QTransform::fromTranslate(-c.x(), -c.y())
                              * QTransform::fromScale(leftRight ? -1.0 : 1.0,
                                                      topBottom ? -1.0 : 1.0)
                              * QTransform::fromTranslate(c.x(), c.y());
    // The mirror is the right factor, so it acts on the already warped picture, the one the
    // outline describes.
    cornerWarp = cornerWarp * mirror;
    if (freeCorner)
        corners = mirror.map(outline);
    update();
}

// Each step starts again from the rectangle at press and not from the last step. Outside
// free-corner mode the anchor keeps its place in both item and scene coordinates and the rotation
// does not change, so mapFromScene gives values that can be compared with that rectangle
// throughout the drag.
void LedItem::updateResize(const QPointF &scenePos)
{
    if (locked)
        return;
    // Has to come before the rectangle or outline changes, since the scene's index relies on the
    // old bounds until then.
    prepareGeometryChange();
    QPointF q = mapFromScene(scenePos);
    if (freeCorner) {
        if (snapEnabled)
            q = snapPoint(q, snapGrid);
        // Index of the dragged point in the clockwise outline; the bottom left is the default.
        int index = 3;
        if (activeCorner == CornerTopLeft)
            index = 0;
        else if (activeCorner == CornerTopRight)
            index = 1;
        else if (activeCorner == CornerBottomRight)
            index = 2;
        if (corners.size() == 4)
            corners[index] = q;
        updateCornerWarp();
        rect = corners.boundingRect();
        setTransformOriginPoint(rect.center());
        update();
        return;
    }
    if (snapEnabled)
        q = snapPoint(q, snapGrid);
    QRectF r = rectAtPress;
    // The ratio divides by the height and is itself a divisor, so a rectangle without extent
    // resizes freely.
    const bool aspect = keepAspect && rectAtPress.width() > 1e-6 && rectAtPress.height() > 1e-6;
    const double ratio = aspect ? rectAtPress.width() / rectAtPress.height() : 1.0;
    if (isCornerHandle(activeHandle)) {
        switch (activeHandle) {
        case HandleTopLeft:
            // An edge stops one unit before the opposite one, so the box cannot turn inside out:
            // with the right edge at 120, a mouse at 130 puts the left edge at 119.
            r.setLeft(std::min(q.x(), r.right() - 1));
            r.setTop(std::min(q.y(), r.bottom() - 1));
            break;
        case HandleTopRight:
            r.setRight(std::max(q.x(), r.left() + 1));
            r.setTop(std::min(q.y(), r.bottom() - 1));
            break;
        case HandleBottomRight:
            r.setRight(std::max(q.x(), r.left() + 1));
            r.setBottom(std::max(q.y(), r.top() + 1));
            break;
        default:
            r.setLeft(std::min(q.x(), r.right() - 1));
            r.setBottom(std::max(q.y(), r.top() + 1));
            break;
        }
        if (aspect)
            r = keepAspectFromCorner(r, activeHandle, ratio);
    } else if (isSideHandle(activeHandle)) {
        switch (activeHandle) {
        case HandleTop:
            r.setTop(std::min(q.y(), r.bottom() - 1));
            break;
        case HandleRight:
            r.setRight(std::max(q.x(), r.left() + 1));
            break;
        case HandleBottom:
            r.setBottom(std::max(q.y(), r.top() + 1));
            break;
        default:
            r.setLeft(std::min(q.x(), r.right() - 1));
            break;
        }
        // The other dimension follows the dragged one. A box of 120 x 80 has the ratio 1.5, so
        // pulling the right edge to 150 makes the height 100. Width grows to the right and height
        // downwards, which fits the anchors set in mousePressEvent.
        if (aspect) {
            if (activeHandle == HandleTop || activeHandle == HandleBottom)
                r.setRight(r.left() + std::max(1.0, std::abs(r.height()) * ratio));
            else
                r.setBottom(r.top() + std::max(1.0, std::abs(r.width()) / ratio));
        }
    } else {
        // Without an active handle nothing has changed yet, so the step is dropped.
        return;
    }
    const QRectF previous = rect;
    rect = r.normalized();
    resetCornersToRect();
    refitMirrorToRect(previous);
    setTransformOriginPoint(rect.center());
    // The new centre moves the rotation origin, which would shift a turned item under the mouse.
    // Moving by the drift puts the anchor corner back on its place at press.
    const QPointF drift = sceneAnchor - mapToScene(localAnchor);
    moveBy(drift.x(), drift.y());
    update();
    if (scene())
        scene()->update(mapToScene(boundingRect()).boundingRect());
}

// Decides which drag the following moves belong to. The handle test comes first, then Ctrl on the
// body, then the click on an element, and last the start of rotating, resizing or moving.
void LedItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (locked) {
        // An ignored press goes on to whatever lies beneath a locked item.
        event->ignore();
        return;
    }
    const QPointF p = event->pos();
    const QPointF P = event->scenePos();
    pressRegion = hitTestRegion(p, &activeHandle);
    if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ControlModifier)
        && pressRegion == kRegionBody) {
        // Whether this is a click or a drag is not known yet; mouseMoveEvent or mouseReleaseEvent
        // settles it. No element is reported as clicked in this case.
        ctrlDragArmed = true;
        ctrlDragCopy = nullptr;
        pressScenePos = P;
        pressItemPos = pos();
        event->accept();
        update();
        return;
    }
    // Also sets clickedLed or clickedKinetic, which the branches below rely on.
    const auto [first, index] = getClickedLedIndexes(p);
    if (index != -1) {
        clickedKinetic = nullptr;
        if (clickProxy)
            clickProxy->handleClickedLed(this, first, index);
    } else if (clickedKinetic) {
        // The lookup gives no index for kinetic items, so it is found by address; it stays -1 if
        // there is no match.
        int k = -1;
        if (targetFixture) {
            for (int i = 0; i < int(targetFixture->kinetics.size()); ++i) {
                if (&targetFixture->kinetics[size_t(i)] == clickedKinetic)
                    k = i;
            }
        }
        clickedLed = nullptr;
        if (clickProxy)
            clickProxy->handleClickedKinetic(this, -1, k);
    } else {
        clickedLed = nullptr;
        clickedKinetic = nullptr;
        // A left press on an empty part of an unselected item makes it the sole selection.
        // Pressing an element or a handle leaves the selection alone.
        if (event->button() == Qt::LeftButton && pressRegion == kRegionBody && !isSelected()) {
            if (scene())
                scene()->clearSelection();
            setSelected(true);
            setSelectedItemState(true);
        }
    }
    // The right button reports the element under the mouse but starts no drag.
    if (event->button() == Qt::RightButton) {
        event->accept();
        update();
        return;
    }
    if (pressRegion == kRegionRotate) {
        rotating = true;
        pressScenePos = P;
        rotationAtPress = getRotationAngle();
    } else if (pressRegion == kRegionResize) {
        resizing = true;
        rectAtPress = rect;
        // updateResize uses this in free-corner mode; the other mode works from activeHandle.
        activeCorner = isCornerHandle(activeHandle) ? handleToCorner(activeHandle) : CornerNone;
        if (!freeCorner) {
            // The anchor is a corner that the dragged edges do not touch. For a side handle it is
            // also the one from which keeping the aspect ratio grows the other dimension: the top
            // handle keeps the bottom left, the left handle the top right.
            switch (activeHandle) {
            case HandleTopLeft:
                localAnchor = rect.bottomRight();
                break;
            case HandleTopRight:
            case HandleTop:
                localAnchor = rect.bottomLeft();
                break;
            case HandleBottomLeft:
            case HandleLeft:
                localAnchor = rect.topRight();
                break;
            default:
                localAnchor = rect.topLeft();
                break;
            }
            sceneAnchor = mapToScene(localAnchor);
        }
    } else {
        // Still unselected here means, for instance, that the press hit an LED. Ignoring it passes
        // the press on, and this item gets no moves for it.
        if (!isSelected() && !isGrouped()) {
            event->ignore();
            return;
        }
        moving = true;
        pressScenePos = P;
        pressItemPos = pos();
        // Must run before the first move, while the companions are at their starting places.
        collectGroupDragItems();
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
    update();
}

void LedItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (locked)
        return;
    const QPointF P = event->scenePos();
    if (ctrlDragArmed) {
        // The distance is measured in screen pixels: at zoom 2 a movement of 1.5 units is 3 pixels
        // and still counts as a click, while 2 units start the drag.
        if (QLineF(P, pressScenePos).length() * getCurrentScaleFactor() < 4.0) {
            event->accept();
            return;
        }
        // Cleared before the request, so one drag asks for one copy. If none is made, later moves
        // and the release do nothing.
        ctrlDragArmed = false;
        ctrlDragCopy = onDuplicateRequested ? onDuplicateRequested(this) : nullptr;
        if (!ctrlDragCopy) {
            event->accept();
            return;
        }
        moving = true;
        // The copy may have been placed elsewhere, so the drag counts from its own position.
        pressItemPos = ctrlDragCopy->pos();
        // Only the copy moves; companions of the original stay in place.
        clearGroupDragItems();
        setCursor(Qt::ClosedHandCursor);
    }
    if (moving) {
        LedItem *target = ctrlDragCopy ? ctrlDragCopy : this;
        const QPointF delta = P - pressScenePos;
        const QPointF wanted = pressItemPos + delta;
        QPointF correction;
        // If (27, 41) snaps to (20, 40), the correction is (-7, -1). Without snapping it stays
        // zero.
        if (snapEnabled && snapGrid > 0) {
            const QPointF snapped = snapPoint(wanted, snapGrid);
            target->setPos(snapped);
            correction = snapped - wanted;
        } else {
            target->setPos(wanted);
        }
        if (ctrlDragCopy)
            ctrlDragCopy->commitGeometryChange();
        else
            updateGroupDragPositions(delta, correction);
    } else if (rotating) {
        updateRotation(P);
    } else if (resizing) {
        updateResize(P);
    }
    // Written at each step, so the fixture and the window follow the drag and not just its end.
    if (moving || rotating || resizing)
        commitGeometryChange();
    event->accept();
}

// Reports the finished action with old and new values, then clears the drag state. The order
// matters, because the reports still read the values recorded at press.
void LedItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (locked)
        return;
    // Still armed means the mouse hardly moved, so the Ctrl press was a click that toggles the
    // selection.
    if (ctrlDragArmed) {
        ctrlDragArmed = false;
        setSelected(!isSelected());
        setSelectedItemState(isSelected());
        moving = false;
        unsetCursor();
        event->accept();
        return;
    }
    if (ctrlDragCopy) {
        LedItem *copy = ctrlDragCopy;
        // Cleared before the callback, so the item no longer refers to the copy while the receiver
        // deals with it.
        ctrlDragCopy = nullptr;
        moving = false;
        unsetCursor();
        clearGroupDragItems();
        if (onDuplicateFinished)
            onDuplicateFinished(this, copy);
        event->accept();
        return;
    }
    // The size is reported after each resize drag, the finished callback just when the rectangle
    // really differs.
    if (resizing) {
        if (onSizeChanged)
            onSizeChanged(this, rect.width(), rect.height());
        if (onResizeFinished && rectAtPress != rect)
            onResizeFinished(this, rectAtPress, rect);
    }
    if (rotating && onRotateFinished && rotationAtPress != getRotationAngle())
        onRotateFinished(this, rotationAtPress, getRotationAngle());
    // A press without movement reports nothing. A group move without its own callback falls back
    // to the single one.
    if (moving && pos() != pressItemPos) {
        if (groupDragActive && onGroupMoveFinished)
            onGroupMoveFinished(this, groupDragItems);
        else if (onMoveFinished)
            onMoveFinished(this, pressItemPos, pos());
    }
    resizing = false;
    rotating = false;
    moving = false;
    pressRegion = 0;
    activeCorner = CornerNone;
    activeHandle = HandleNone;
    unsetCursor();
    clearGroupDragItems();
    event->accept();
}

void LedItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isGrouped()) {
        QGraphicsItem::mouseDoubleClickEvent(event);
        return;
    }
    const QRectF b = rect.adjusted(-6, -6, 6, 6);
    const QRectF strip(b.left(), b.top() - 22, std::max(80.0, b.width() * 0.5), 20);
    if (strip.contains(event->pos())) {
        if (clickProxy)
            emit clickProxy->renameGroupRequested(m_groupId, m_groupName);
        event->accept();
        return;
    }
    QGraphicsItem::mouseDoubleClickEvent(event);
}

// Uses the same hit test as the press, so the cursor announces what a press would start. For a
// grouped item that is moving throughout.
void LedItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (locked)
        return;
    HandlePos handle = HandleNone;
    const int region = hitTestRegion(event->pos(), &handle);
    if (region == kRegionRotate)
        setCursor(rotateCursor);
    else if (region == kRegionResize && (handle == HandleTop || handle == HandleBottom))
        setCursor(Qt::SizeVerCursor);
    else if (region == kRegionResize && (handle == HandleLeft || handle == HandleRight))
        setCursor(Qt::SizeHorCursor);
    else if (region == kRegionResize)
        setCursor(Qt::CrossCursor);
    else
        setCursor(Qt::SizeAllCursor);
}

// A locked item keeps its cursor untouched, as in hoverMoveEvent.
void LedItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (!locked)
        unsetCursor();
}

// Copy and paste count as handled even without a carrier, so they do not travel on to other
// receivers.
void LedItem::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (copyPasteProxy)
            copyPasteProxy->triggerCopy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (copyPasteProxy)
            copyPasteProxy->triggerPaste();
        event->accept();
        return;
    }
    QGraphicsItem::keyPressEvent(event);
}

// Catches selection changes from outside the item, such as the rubber band or clearSelection, and
// keeps the flag that painting and shape use in step with them.
QVariant LedItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged && onPositionChanged)
        onPositionChanged(this, value.toPointF());
    if (change == ItemSelectedHasChanged) {
        setSelectedItemState(value.toBool());
        update();
    }
    return QGraphicsItem::itemChange(change, value);
}

// The menu belongs to the item under the mouse, which need not be selected. Cluster works on the
// selected fixtures, uncluster on those plus this item, and the other choices on this item or its
// group.
void LedItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QList<LedItem *> selected;
    if (scene()) {
        for (QGraphicsItem *item : scene()->selectedItems()) {
            if (auto *led = dynamic_cast<LedItem *>(item))
                selected.append(led);
        }
    }
    bool anyClustered = isGrouped();
    for (LedItem *item : selected)
        anyClustered = anyClustered || item->isGrouped();

    QMenu menu;
    menu.setStyleSheet(patchMenuStyleSheet());
    QAction *edit = menu.addAction(QCoreApplication::translate("LedItem", "Edit"));
    QAction *lock = menu.addAction(locked ? QCoreApplication::translate("LedItem", "Unlock")
                                          : QCoreApplication::translate("LedItem", "Lock"));
    QAction *aspect = menu.addAction(QCoreApplication::translate("LedItem", "Keep Aspect Ratio"));
    aspect->setCheckable(true);
    // A grouped item shows the setting of its group, and choosing it below sends a signal and does
    // not change the item directly.
    aspect->setChecked(isGrouped() ? groupKeepAspect : keepAspect);
    menu.addSeparator();
    QAction *copy = menu.addAction(QCoreApplication::translate("LedItem", "Copy"));
    QAction *paste = menu.addAction(QCoreApplication::translate("LedItem", "Paste"));
    QAction *offsetResize = menu.addAction(QCoreApplication::translate("LedItem", "Offset / Resize..."));
    menu.addSeparator();
    QAction *remove = menu.addAction(QCoreApplication::translate("LedItem", "Delete"));
    menu.addSeparator();
    // Entries that do not apply stay null. They cannot match below, because a null choice returns
    // before the comparisons.
    QAction *cluster = selected.size() > 1 ? menu.addAction(QCoreApplication::translate("LedItem", "Cluster")) : nullptr;
    QAction *uncluster = anyClustered ? menu.addAction(QCoreApplication::translate("LedItem", "Uncluster")) : nullptr;
    QAction *rename = anyClustered ? menu.addAction(QCoreApplication::translate("LedItem", "Rename Cluster")) : nullptr;
    QAction *color = anyClustered ? menu.addAction(QCoreApplication::translate("LedItem", "Cluster Color")) : nullptr;

    // Taken before the menu opens, so pasting goes to the place of the right click and not to
    // where the mouse ends up.
    const QPointF menuScenePos = event->scenePos();
    QAction *chosen = menu.exec(event->screenPos());
    if (!chosen)
        return;
    if (chosen == edit) {
        if (clickProxy)
            emit clickProxy->editFixtureRequested(this);
    } else if (chosen == lock) {
        // The callback takes over completely if set; otherwise the item locks or unlocks itself.
        if (onLockToggled)
            onLockToggled(this);
        else
            setLocked(!locked);
    } else if (chosen == aspect) {
        if (isGrouped()) {
            if (clickProxy)
                emit clickProxy->groupAspectToggleRequested(m_groupId, aspect->isChecked());
        } else {
            keepAspect = aspect->isChecked();
        }
    } else if (chosen == copy) {
        if (copyPasteProxy)
            copyPasteProxy->triggerCopy();
    } else if (chosen == paste) {
        if (copyPasteProxy)
            copyPasteProxy->triggerPasteAt(menuScenePos);
    } else if (chosen == offsetResize) {
        if (clickProxy)
            emit clickProxy->offsetResizeRequested(this);
    } else if (chosen == remove) {
        if (onDeleteRequested)
            onDeleteRequested(this);
    } else if (chosen == cluster) {
        if (clickProxy && scene())
            emit clickProxy->groupRequested(selected);
    } else if (chosen == uncluster) {
        if (clickProxy && scene()) {
            QList<QGraphicsItem *> items;
            for (LedItem *item : selected)
                items.append(item);
            // The item under the mouse is added when it is not selected, without listing it twice
            // otherwise.
            if (!selected.contains(this))
                items.append(this);
            emit clickProxy->ungroupRequested(items);
        }
    } else if (chosen == rename) {
        if (clickProxy && isGrouped())
            emit clickProxy->renameGroupRequested(m_groupId, m_groupName);
    } else if (chosen == color) {
        if (clickProxy && isGrouped())
            emit clickProxy->changeGroupColorRequested(m_groupId, groupColor());
    }
}
