/*
 * Declares the state that painting and editing share. A mouse press records the starting geometry
 * and what was hit, moves recompute from that record, and the release reports old and new values
 * and clears it. Geometry changes become visible outside through commitGeometryChange, which
 * updates the fixture before the change callback runs. Several inline setters just store a value,
 * so their caller has to complete the update.
 */
#pragma once

// The canvas item of one fixture: its LEDs and kinetic items of one Z layer, laid out from their
// grid positions and fitted into a box the user moves, resizes, rotates and warps. The item
// writes its geometry back into the fixture (the canvas mirror) and reports to the window through
// std::function callbacks and two carrier objects (itemproxies.h). Every callback is optional.

#include "core/core.h"
#include "patch/fixturebox.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QUuid>

#include <functional>
#include <utility>

// The destructor deletes the carriers in leditem.cpp, where itemproxies.h supplies the full types.
class ClickProxy;
class CopyPasteProxy;

class LedItem : public QGraphicsItem
{
public:
    // Clockwise from the top left, with odd corners and even sides; isCornerHandle and
    // isSideHandle depend on this numbering.
    enum HandlePos {
        HandleNone = 0,
        HandleTopLeft = 1,
        HandleTop = 2,
        HandleTopRight = 3,
        HandleRight = 4,
        HandleBottomRight = 5,
        HandleBottom = 6,
        HandleBottomLeft = 7,
        HandleLeft = 8,
    };
    // Not clockwise: bottom left comes before bottom right, so convert with handleToCorner and
    // cornerToHandle, not by arithmetic.
    enum Corner {
        CornerNone = 0,
        CornerTopLeft = 1,
        CornerTopRight = 2,
        CornerBottomLeft = 3,
        CornerBottomRight = 4,
    };
    // Channel labels an element with its address, Position with its grid x and y, as in 3,1.
    enum TextContent { Channel = 0, Position = 1, NoText = 2 };

    // One element of the visible layer. Check isKinetic before casting item, since the pointer
    // carries no type.
    struct VisibleItemInfo {
        void *item = nullptr; // Core::LED or Core::KineticItem
        bool isKinetic = false;
        int corvIndex = -1;
        // Place in the fixture's kinetics or leds, as isKinetic tells, and not in the list that
        // holds this entry.
        int index = -1;
        QPointF gridPos;
    };

    // Hit regions of hitTestRegion.
    static constexpr int kRegionBody = 0;
    // The inner disc of a corner handle; the rest of its square, and the side handles, resize.
    static constexpr int kRegionRotate = 1;
    static constexpr int kRegionResize = 2;

    LedItem(Core::Fixture *fixture, std::function<void()> onChanged,
            QGraphicsItem *parent = nullptr);
    ~LedItem() override;

    // Runs after the fixture has been synchronised, at each step of a drag, and once from the
    // constructor.
    std::function<void()> onChanged;
    // Called by setSize and setPositionAndSize, and once at the end of a resize drag, not during
    // it.
    std::function<void(LedItem *, double, double)> onSizeChanged;
    // Comes from itemChange, so it also follows setPos and moveBy, with the new position.
    std::function<void(LedItem *, const QPointF &)> onPositionChanged;
    // Called by setRotationAngle, also during a drag; setBox turns the item without it.
    std::function<void(LedItem *, double)> onRotationChanged;
    // Old and new position, once on release and if they differ.
    std::function<void(LedItem *, const QPointF &, const QPointF &)> onMoveFinished;
    // Rectangle at press and rectangle now, both in item coordinates.
    std::function<void(LedItem *, const QRectF &, const QRectF &)> onResizeFinished;
    // Old and new angle in the sense of getRotationAngle.
    std::function<void(LedItem *, double, double)> onRotateFinished;
    // The list pairs the other dragged items with their starting positions; the item under the
    // mouse is the first argument and not in the list.
    std::function<void(LedItem *, const QList<std::pair<LedItem *, QPointF>> &)>
        onGroupMoveFinished;
    // When set it replaces the item's own setLocked, so the receiver has to do the locking.
    std::function<void(LedItem *)> onLockToggled;
    std::function<void(LedItem *)> onDeleteRequested;
    // Gives the copy that a Ctrl drag then moves; null ends that drag without effect.
    std::function<LedItem *(LedItem *)> onDuplicateRequested;
    std::function<void(LedItem *, LedItem *)> onDuplicateFinished;

    Core::Fixture *getTargetFixture() const { return targetFixture; }
    void setFixtureData(const Core::Fixture &data);
    void setDimensions(int x, int y, int z);
    int getXDim() const { return dimX; }
    int getYDim() const { return dimY; }
    int getZDim() const { return dimZ; }
    void setSelectedZDepth(int z);
    int getSelectedZDepth() const { return selectedZDepth; }
    void setResizeFactor(int factor);
    int getResizeFactor() const { return resizeFactor; }
    void setTextContent(TextContent content);
    TextContent getTextContent() const { return textContent; }
    void setHidePatternState(bool hide);
    bool getHidePatternState() const { return hidePattern; }
    void setSelectedItemState(bool selected);
    bool getSelectedItemState() const { return selectedItemState; }
    // Stores the rectangle alone: outline, rotation origin, warp and fixture stay as they were.
    // Use setSize or setBox for a complete change.
    void setRect(const QRectF &r) { rect = r; }
    QRectF getRect() const { return rect; }
    // Expects four points, clockwise from the top left; other counts make the handles fall back to
    // the rectangle.
    void setCorners(const QPolygonF &c) { corners = c; }
    QPolygonF getCorners() const { return corners; }
    void setCornerWarp(const QTransform &w) { cornerWarp = w; }
    QTransform getCornerWarp() const { return cornerWarp; }
    void setFreeCornerState(bool on) { freeCorner = on; }
    bool getFreeCornerState() const { return freeCorner; }
    void setKeepAspectRatio(bool keep) { keepAspect = keep; }
    bool getKeepAspectRatio() const { return keepAspect; }
    // Kept apart from the item's own setting; the context menu shows this one while the item is
    // grouped.
    void setGroupKeepAspectRatio(bool keep) { groupKeepAspect = keep; }
    bool getGroupKeepAspectRatio() const { return groupKeepAspect; }
    void setSnapSettings(bool enabled, int grid);
    bool snapIsEnabled() const { return snapEnabled; }
    int snapGridSize() const { return snapGrid; }
    void setGroupId(const QUuid &id) { m_groupId = id; }
    void clearGroupId();
    QUuid groupId() const { return m_groupId; }
    bool isGrouped() const { return !m_groupId.isNull(); }
    void setGroupName(const QString &name);
    QString groupName() const { return m_groupName; }
    void setGroupColor(const QColor &color);
    QColor groupColor() const;
    // Keeps the address, so pass the element inside the fixture, not a copy: painting finds the
    // clicked one by comparing pointers.
    void setClickedLed(Core::LED &led) { clickedLed = &led; }
    void setClickedKinetic(Core::KineticItem &item) { clickedKinetic = &item; }
    const Core::LED *getClickedLed() const { return clickedLed; }
    const Core::KineticItem *getClickedKinetic() const { return clickedKinetic; }
    // The item's signal carriers: the item deletes them when it goes (a carrier already gone
    // with its parent is not touched).
    void setClickedProxy(ClickProxy *proxy);
    void setCopyPasteProxy(CopyPasteProxy *proxy);
    bool isLocked() const { return locked; }
    // The box as a whole: rectangle, outline, warp, place, rotation and resize factor. setBox
    // takes them all (the item rotates about the rectangle's centre) and writes the fixture's
    // mirror of them.
    ilo::FixtureBox box() const;
    void setBox(const ilo::FixtureBox &box);
    double getRotationAngle() const;
    void syncFixture();
    QRectF contentSceneRect() const;
    double getCurrentScaleFactor() const;
    QPointF getHandlePosition(HandlePos handle) const;
    int hitTestRegion(const QPointF &itemPos, HandlePos *handle = nullptr) const;
    Corner cornerAtPosition(const QPointF &itemPos) const;
    QPointF rotatedCorner(const QPointF &p) const { return p; }
    static bool isCornerHandle(HandlePos handle);
    static bool isSideHandle(HandlePos handle);
    static Corner handleToCorner(HandlePos handle);
    static HandlePos cornerToHandle(Corner corner);
    QList<VisibleItemInfo> getVisibleItems() const;
    void drawAllFixtureLEDs(QPainter *painter);
    std::pair<int, int> getClickedLedIndexes(QPointF itemPos);
    QRectF computeFixtureBoundingRect() const { return QRectF(); }
    void computeXY2UV(int x, int y, int, int &u, int &v) const
    {
        u = x;
        v = y;
    }

    // Editing (leditem_editing.cpp).
    void setLocked(bool lock);
    void setRotationAngle(double angle);
    void moveByStep(double dx, double dy);
    void setSize(double width, double height);
    void setPositionAndSize(double x, double y, double width, double height);
    void commitGeometryChange();
    void collectGroupDragItems();
    void clearGroupDragItems();
    void updateGroupDragPositions(const QPointF &delta, const QPointF &correction);
    void updateResize(const QPointF &scenePos);
    void updateRotation(const QPointF &scenePos);
    void updateCornerWarp();
    // Mirrors what the item shows about the centre of its outline, in item coordinates: the
    // mirror goes into the corner warp (and the free corners), so the box, its place and its
    // angle stay. Call commitGeometryChange afterwards.
    void mirrorTopToBottom();
    void mirrorLeftToRight();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // Result of one layout pass, built anew for each paint and each click and not stored.
    struct Layout {
        QList<VisibleItemInfo> elements;
        QList<QPointF> positions;
        // Maps layout coordinates into the rectangle; the corner warp is not part of it.
        QTransform fit;
        double sx = 1.0;
        double sy = 1.0;
        double pitch = 3.0;
    };
    Layout layoutElements() const;
    void resetCornersToRect();
    void refitMirrorToRect(const QRectF &previous);
    void mirrorInItem(bool leftRight, bool topBottom);
    void notifyChanged();

    QCursor rotateCursor;
    bool locked = false;
    QPointer<ClickProxy> clickProxy;
    QPointer<CopyPasteProxy> copyPasteProxy;
    // Not owned and may be null; it has to outlive its use by the item.
    Core::Fixture *targetFixture = nullptr;
    bool hidePattern = false;
    TextContent textContent = Channel;
    // In item coordinates; the place on the canvas comes from pos() and the rotation about the
    // centre.
    QRectF rect{0, 0, 120, 80};
    int resizeFactor = 1;
    int dimX = 1;
    int dimY = 1;
    int dimZ = 1;
    // -1 shows the lowest occupied layer.
    int selectedZDepth = -1;
    // This and clickedKinetic point into the fixture's containers, so they must be cleared when
    // those are replaced.
    Core::LED *clickedLed = nullptr;
    Core::KineticItem *clickedKinetic = nullptr;
    bool moving = false;
    bool rotating = false;
    bool resizing = false;
    bool freeCorner = false;
    bool selectedItemState = false;
    // Top left, top right, bottom right, bottom left, in item coordinates.
    QPolygonF corners;
    // Applied to the LEDs before the item's own transform; the outline points already include its
    // effect.
    QTransform cornerWarp;
    bool snapEnabled = false;
    int snapGrid = 20;
    bool keepAspect = false;
    bool groupKeepAspect = false;
    // Set between a Ctrl press on the body and either the release, which toggles the selection, or
    // the first real movement, which asks for a copy.
    bool ctrlDragArmed = false;
    // The copy being dragged, not owned; while set, the mouse moves it in place of this item.
    LedItem *ctrlDragCopy = nullptr;
    QPointF pressScenePos;
    // Start of the dragged item, or of the copy once a Ctrl drag has made one.
    QPointF pressItemPos;
    bool groupDragActive = false;
    QList<std::pair<LedItem *, QPointF>> groupDragItems;
    double rotationAtPress = 0.0;
    // Scene position of localAnchor at press; updateResize moves the item so that the two keep
    // matching.
    QPointF sceneAnchor;
    QRectF rectAtPress;
    int pressRegion = 0;
    Corner activeCorner = CornerNone;
    HandlePos activeHandle = HandleNone;
    QPointF localAnchor;
    QUuid m_groupId;
    QString m_groupName;
};
