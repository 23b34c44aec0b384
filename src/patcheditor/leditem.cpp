/*
 * Keeps one fixture's box on the canvas and draws its LEDs and kinetic items inside it. Painting
 * and click lookup share one path: getVisibleItems picks the elements of a layer, layoutElements
 * turns them into centre points plus a transform that fits them into the box, and
 * drawAllFixtureLEDs or getClickedLedIndexes works from that result. The box consists of
 * rectangle, outline and corner warp, which setBox replaces together. After a change syncFixture
 * copies the item's state into the fixture first and notifyChanged follows, so the callback reads
 * current values.
 */
#include "leditem.h"

#include "canvaslook.h"
#include "itemproxies.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The order, clockwise from the top left, is a rule: getHandlePosition and cornerAtPosition read
// the outline by index.
QPolygonF rectCorners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QPen itemPen(const QColor &color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Takes the length of the vector (m11, m21), which for a uniform scale does not change with
// rotation: scale 2 turned by 90 degrees gives m11 = 0 and m21 = -2, so 2. With unequal x and y
// scales the result depends on the angle.
double transformScale(const QTransform &t)
{
    return std::sqrt(t.m11() * t.m11() + t.m21() * t.m21());
}

} // namespace

// Starts from the default rectangle of 120 x 80. The fixture may be null; otherwise its geometry
// fields are overwritten with these defaults, so a stored place has to be applied with setBox
// afterwards. The callback already runs from here, before the caller holds the finished item.
LedItem::LedItem(Core::Fixture *fixture, std::function<void()> changed, QGraphicsItem *parent)
    : QGraphicsItem(parent), onChanged(std::move(changed)), rotateCursor(patchRotateCursor()),
      targetFixture(fixture)
{
    setAcceptHoverEvents(true);
    setCacheMode(NoCache);
    setFlags(ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setTransformOriginPoint(rect.center());
    corners = rectCorners(rect);
    // Read before syncFixture, which writes the dimensions back; in the other order the fixture
    // would be reduced to 1 x 1 x 1.
    if (targetFixture) {
        dimX = targetFixture->dimX;
        dimY = targetFixture->dimY;
        dimZ = targetFixture->dimZ;
    }
    syncFixture();
    notifyChanged();
}

LedItem::~LedItem()
{
    // QPointer yields null for a carrier that is already destroyed, and deleting null does
    // nothing.
    delete clickProxy.data();
    delete copyPasteProxy.data();
}

void LedItem::setClickedProxy(ClickProxy *proxy)
{
    clickProxy = proxy;
}

void LedItem::setCopyPasteProxy(CopyPasteProxy *proxy)
{
    copyPasteProxy = proxy;
}

void LedItem::notifyChanged()
{
    // An item without a callback works on its own (tests, previews).
    if (onChanged)
        onChanged();
}

// Replaces the fixture's contents in place, so the pointer held by the item stays the same. The
// item's own dimensions and box are not reloaded from the data; the next syncFixture writes the
// item's values over the copied ones.
void LedItem::setFixtureData(const Core::Fixture &data)
{
    if (targetFixture && targetFixture != &data)
        *targetFixture = data;
    // The assignment can move or drop the elements these pointers refer to, so both are cleared.
    clickedLed = nullptr;
    clickedKinetic = nullptr;
    update();
}

void LedItem::setDimensions(int x, int y, int z)
{
    dimX = x;
    dimY = y;
    dimZ = z;
    // The layer chosen before may not exist in the new dimensions; -1 goes back to the lowest
    // occupied layer.
    selectedZDepth = -1;
    syncFixture();
    notifyChanged();
    update();
}

// A negative value means the lowest layer that holds an element. This is display state, so neither
// the fixture nor the callback is involved.
void LedItem::setSelectedZDepth(int z)
{
    selectedZDepth = z;
    update();
}

// The layout reads the item's own factor at once, while the fixture's copy follows at the next
// syncFixture.
void LedItem::setResizeFactor(int factor)
{
    resizeFactor = factor;
    update();
}

void LedItem::setTextContent(TextContent content)
{
    textContent = content;
    update();
}

void LedItem::setHidePatternState(bool hide)
{
    hidePattern = hide;
    update();
}

// This flag drives the red outline and the handles and is separate from Qt's selection; itemChange
// copies Qt's state into it.
void LedItem::setSelectedItemState(bool selected)
{
    if (selectedItemState == selected)
        return;
    prepareGeometryChange(); // the shape grows handle discs while selected
    selectedItemState = selected;
    update();
}

void LedItem::setSnapSettings(bool enabled, int grid)
{
    snapEnabled = enabled;
    snapGrid = grid;
}

void LedItem::clearGroupId()
{
    m_groupId = QUuid();
    m_groupName.clear();
}

void LedItem::setGroupName(const QString &name)
{
    m_groupName = name;
    update();
}

// The colour lives in the fixture, not in the item. Without a fixture it is dropped, and
// groupColor gives an invalid QColor.
void LedItem::setGroupColor(const QColor &color)
{
    if (targetFixture)
        targetFixture->groupColor = color;
    update();
}

QColor LedItem::groupColor() const
{
    return targetFixture ? targetFixture->groupColor : QColor();
}

// Qt counts rotation clockwise on a y-down canvas, while the fixture's angle runs the other way,
// hence the sign: rotation() of -30 is an angle of 30.
double LedItem::getRotationAngle() const
{
    return -rotation();
}

// The counterpart of setBox: it carries Qt's own rotation, not the negated angle of
// getRotationAngle, so a box taken here can be handed back unchanged.
ilo::FixtureBox LedItem::box() const
{
    ilo::FixtureBox box;
    box.rect = rect;
    box.corners = corners;
    box.cornerWarp = cornerWarp;
    box.freeCorner = freeCorner;
    box.pos = pos();
    box.rotation = rotation();
    box.resizeFactor = resizeFactor;
    return box;
}

// Does not call the change callback; a caller that wants it follows with commitGeometryChange.
void LedItem::setBox(const ilo::FixtureBox &box)
{
    prepareGeometryChange();
    freeCorner = box.freeCorner;
    rect = box.rect;
    // An outline without exactly four points falls back to the new rectangle, so rect has to be
    // assigned before this line.
    corners = box.corners.size() == 4 ? box.corners : rectCorners(rect);
    cornerWarp = box.cornerWarp;
    resizeFactor = box.resizeFactor;
    setTransformOriginPoint(rect.center());
    setRotation(box.rotation);
    // The position comes after the other parts because setPos can trigger onPositionChanged
    // through itemChange, and that callback should see the finished box.
    setPos(box.pos);
    syncFixture();
    update();
}

// The corner and centre are stored in scene coordinates, the width and height as the unrotated
// size. With the rectangle 0,0 120 x 80, position (100, 50) and rotation() 90, the top left lands
// at (200, 30) and the centre at (160, 90), while the width stays 120. The outline points and the
// free-corner flag are not copied.
void LedItem::syncFixture()
{
    if (!targetFixture)
        return;
    targetFixture->resizeFactor = resizeFactor;
    targetFixture->cornerWarp = cornerWarp;
    targetFixture->rotationAngle = getRotationAngle();
    targetFixture->topLeft = mapToScene(rect.topLeft());
    targetFixture->center = mapToScene(rect.center());
    targetFixture->width = rect.width();
    targetFixture->height = rect.height();
    targetFixture->dimX = dimX;
    targetFixture->dimY = dimY;
    targetFixture->dimZ = dimZ;
}

// The upright box around the turned outline: 120 x 80 rotated by 90 degrees gives 80 x 120.
QRectF LedItem::contentSceneRect() const
{
    return mapToScene(corners).boundingRect();
}

// Uses the scene's first view and falls back to 1 without a scene or view. The result is above
// zero, so callers may divide by it to turn screen pixels into item units.
double LedItem::getCurrentScaleFactor() const
{
    if (!scene() || scene()->views().isEmpty())
        return 1.0;
    const double z = transformScale(scene()->views().first()->transform());
    return z > 0.0 ? z : 1.0;
}

// Side handles sit halfway between two outline points, so they follow a warped outline too.
// HandleNone gives the centre of the rectangle.
QPointF LedItem::getHandlePosition(HandlePos handle) const
{
    const QPolygonF c = corners.size() == 4 ? corners : rectCorners(rect);
    switch (handle) {
    case HandleTopLeft:
        return c[0];
    case HandleTop:
        return (c[0] + c[1]) / 2.0;
    case HandleTopRight:
        return c[1];
    case HandleRight:
        return (c[1] + c[2]) / 2.0;
    case HandleBottomRight:
        return c[2];
    case HandleBottom:
        return (c[2] + c[3]) / 2.0;
    case HandleBottomLeft:
        return c[3];
    case HandleLeft:
        return (c[0] + c[3]) / 2.0;
    case HandleNone:
        break;
    }
    return rect.center();
}

// Takes a point in item coordinates. The tolerances are screen pixels divided by the zoom: at zoom
// 2 a corner square reaches 4.5 units from its centre and the rotate disc 2.5, so 2 units away
// rotates and 4 units away resizes. A point on no handle counts as body, even outside the outline,
// and a grouped item offers nothing but its body.
int LedItem::hitTestRegion(const QPointF &p, HandlePos *handle) const
{
    auto give = [handle](HandlePos h) {
        if (handle)
            *handle = h;
    };
    give(HandleNone);
    if (isGrouped())
        return kRegionBody;
    const double z = getCurrentScaleFactor();
    // Half of the 18-pixel square that paint draws, and below it the radius of its 5-pixel disc;
    // change them together or the handles react where they are not drawn.
    const double t = 9.0 / z;
    const double r = 5.0 / z;
    // Corners are tried before sides, so they win when a small box makes the squares overlap.
    for (HandlePos h : {HandleTopLeft, HandleTopRight, HandleBottomRight, HandleBottomLeft}) {
        const QPointF hp = getHandlePosition(h);
        if (std::abs(p.x() - hp.x()) <= t && std::abs(p.y() - hp.y()) <= t) {
            give(h);
            return QLineF(p, hp).length() <= r ? kRegionRotate : kRegionResize;
        }
    }
    if (!freeCorner) {
        for (HandlePos h : {HandleTop, HandleRight, HandleBottom, HandleLeft}) {
            const QPointF hp = getHandlePosition(h);
            if (std::abs(p.x() - hp.x()) <= t && std::abs(p.y() - hp.y()) <= t) {
                give(h);
                return kRegionResize;
            }
        }
    }
    return kRegionBody;
}

LedItem::Corner LedItem::cornerAtPosition(const QPointF &p) const
{
    const double tolerance = 10.0 / getCurrentScaleFactor();
    const QPolygonF c = corners.size() == 4 ? corners : rectCorners(rect);
    // Corner values do not follow the outline's clockwise order (bottom left is 3, bottom right is
    // 4), so the index is translated through this table and not cast.
    const Corner order[4] = {CornerTopLeft, CornerTopRight, CornerBottomRight, CornerBottomLeft};
    for (int i = 0; i < 4; ++i) {
        if (QLineF(p, c[i]).length() <= tolerance)
            return order[i];
    }
    return CornerNone;
}

// Relies on the numbering of HandlePos, where the corners are the odd values 1 to 7 and the sides
// the even values 2 to 8.
bool LedItem::isCornerHandle(HandlePos h)
{
    return h >= HandleTopLeft && h <= HandleBottomLeft && (int(h) % 2) == 1;
}

bool LedItem::isSideHandle(HandlePos h)
{
    return h >= HandleTop && h <= HandleLeft && (int(h) % 2) == 0;
}

LedItem::Corner LedItem::handleToCorner(HandlePos h)
{
    switch (h) {
    case HandleTopLeft:
        return CornerTopLeft;
    case HandleTopRight:
        return CornerTopRight;
    case HandleBottomRight:
        return CornerBottomRight;
    case HandleBottomLeft:
        return CornerBottomLeft;
    default:
        return CornerNone;
    }
}

LedItem::HandlePos LedItem::cornerToHandle(Corner c)
{
    switch (c) {
    case CornerTopLeft:
        return HandleTopLeft;
    case CornerTopRight:
        return HandleTopRight;
    case CornerBottomLeft:
        return HandleBottomLeft;
    case CornerBottomRight:
        return HandleBottomRight;
    default:
        return HandleNone;
    }
}

// Lists kinetic items first, then LEDs, which is also the paint order and the order of the
// connecting line. The entries point into the fixture's own containers and are valid until these
// change.
QList<LedItem::VisibleItemInfo> LedItem::getVisibleItems() const
{
    QList<VisibleItemInfo> out;
    if (!targetFixture)
        return out;
    int z = selectedZDepth;
    // Without a chosen layer the lowest occupied one is used: kinetic items on 2 and LEDs on 1 and
    // 3 show layer 1. A chosen layer that is empty gives an empty list.
    if (z < 0) {
        bool any = false;
        int lowest = 0;
        auto consider = [&](int value) {
            if (!any || value < lowest)
                lowest = value;
            any = true;
        };
        for (const Core::KineticItem &k : targetFixture->kinetics)
            consider(std::get<2>(k.position));
        for (const Core::LED &led : targetFixture->leds)
            consider(std::get<2>(led.position));
        if (!any)
            return out;
        z = lowest;
    }
    for (int i = 0; i < int(targetFixture->kinetics.size()); ++i) {
        Core::KineticItem &k = targetFixture->kinetics[size_t(i)];
        if (std::get<2>(k.position) != z)
            continue;
        out.append({&k, true, -1, i,
                    QPointF(std::get<0>(k.position), std::get<1>(k.position))});
    }
    for (int i = 0; i < int(targetFixture->leds.size()); ++i) {
        Core::LED &led = targetFixture->leds[size_t(i)];
        if (std::get<2>(led.position) != z)
            continue;
        out.append({&led, false, -1, i,
                    QPointF(std::get<0>(led.position), std::get<1>(led.position))});
    }
    return out;
}

// Positions run parallel to elements, index for index. Two elements at (0, 0) and (3, 0) with
// pitch 3 cover 6 x 3 from (-1.5, -1.5); in a box of 120 x 80 that gives sx = 20 and sy = 26.67,
// and the first centre lands at (30, 40).
LedItem::Layout LedItem::layoutElements() const
{
    Layout layout;
    layout.elements = getVisibleItems();
    layout.pitch = 3.0 * resizeFactor;
    if (layout.elements.isEmpty() || !targetFixture)
        return layout;
    const double pitch = layout.pitch;
    for (const VisibleItemInfo &e : layout.elements) {
        const ilo::GridPosition cell{quint16(e.gridPos.x()), quint16(e.gridPos.y()), 0};
        layout.positions.append(ilo::fixtureLayoutPoint(*targetFixture, cell, pitch));
    }
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const QPointF &p : layout.positions) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    // The points are cell centres, so half a pitch is added on each side to take in whole cells.
    const QRectF l(QPointF(minX - pitch / 2, minY - pitch / 2),
                   QPointF(maxX + pitch / 2, maxY + pitch / 2));
    // A resize factor of 0 makes the pitch 0 and can leave no extent to divide by; the scale then
    // stays 1.
    layout.sx = l.width() > 1e-6 ? rect.width() / l.width() : 1.0;
    layout.sy = l.height() > 1e-6 ? rect.height() / l.height() : 1.0;
    // QTransform puts later calls in front, so a point is first moved to the layout's origin, then
    // scaled, then moved to the box.
    QTransform fit;
    fit.translate(rect.left(), rect.top());
    fit.scale(layout.sx, layout.sy);
    fit.translate(-l.left(), -l.top());
    layout.fit = fit;
    return layout;
}

// At scale 1 a corner handle reaches 9 units out plus 1 for half its pen, which is this margin of
// 10.
QRectF LedItem::boundingRect() const
{
    return corners.boundingRect().adjusted(-10, -10, 10, 10);
}

// The discs carry the shape beyond the corners, so the outer part of a corner handle can take the
// mouse as well.
QPainterPath LedItem::shape() const
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    if (selectedItemState && !isGrouped()) {
        const double r = 10.0 / getCurrentScaleFactor();
        for (const QPointF &c : corners)
            path.addEllipse(c, r, r);
    }
    return path;
}

void LedItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    double zoom = transformScale(painter->transform());
    if (zoom <= 0.0)
        zoom = 1.0;
    if (freeCorner) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 50));
        painter->drawPolygon(corners, Qt::OddEvenFill);
    }
    // A locked item shows neither outline nor handles. Sizes are divided by the zoom, so pens and
    // handles keep their size on screen.
    if (!locked) {
        painter->setPen(itemPen(selectedItemState ? Qt::red : Qt::white, 2.0 / zoom));
        painter->setBrush(Qt::NoBrush);
        QPolygonF closed = corners;
        if (!closed.isEmpty())
            closed.append(closed.first());
        painter->drawPolyline(closed);
        if (selectedItemState && !isGrouped()) {
            const double s = 18.0 / zoom;
            const QColor orange(240, 130, 32);
            for (HandlePos h : {HandleTopLeft, HandleTopRight, HandleBottomRight,
                                HandleBottomLeft}) {
                const QPointF p = getHandlePosition(h);
                painter->setPen(itemPen(orange, 2.0 / zoom));
                painter->setBrush(Qt::black);
                painter->drawRect(QRectF(p.x() - s / 2, p.y() - s / 2, s, s));
                painter->setPen(Qt::NoPen);
                painter->setBrush(QColor(240, 130, 32, 150));
                painter->drawEllipse(p, 5.0 / zoom, 5.0 / zoom);
            }
            if (!freeCorner) {
                const double side = 0.8 * s;
                for (HandlePos h : {HandleTop, HandleRight, HandleBottom, HandleLeft}) {
                    const QPointF p = getHandlePosition(h);
                    painter->setPen(itemPen(orange, 2.0 / zoom));
                    painter->setBrush(QColor(240, 130, 32, 180));
                    painter->drawRect(QRectF(p.x() - side / 2, p.y() - side / 2, side, side));
                }
            }
        }
    }
    // The warp comes after the outline and handles because the outline points already hold their
    // final places. As the left factor it acts on a point before the item's own transform.
    painter->setWorldTransform(cornerWarp * painter->worldTransform());
    if (!freeCorner)
        drawAllFixtureLEDs(painter);
    painter->restore();
}

void LedItem::drawAllFixtureLEDs(QPainter *painter)
{
    const Layout layout = layoutElements();
    if (layout.elements.isEmpty())
        return;
    painter->save();
    painter->setTransform(layout.fit, true);
    // The fit also scales pens. One over the larger scale keeps a line at most one item unit wide:
    // with 20 and 26.67 the pen is 0.0375.
    const double m = std::max(layout.sx, layout.sy);
    const double w = m > 0.0 ? 1.0 / m : 1.0;
    const double pitch = layout.pitch;
    const double zoom = getCurrentScaleFactor();
    // A pitch of 14 needs a resize factor of at least 5 (4 gives 12, 5 gives 15), and a cell must
    // also measure 7 pixels on screen.
    const bool labels = pitch >= 14.0 && textContent != NoText && zoom * m * pitch >= 7.0;
    if (labels) {
        QFont font(QStringLiteral("Arial Rounded MT"));
        font.setPointSizeF(resizeFactor);
        painter->setFont(font);
    }
    const QPen lineOutline = itemPen(QColor(0, 160, 160), w);
    const QPen ledOutline = itemPen(QColor(200, 0, 200), w);
    const QPen kineticOutline = itemPen(QColor(40, 255, 241), w);
    for (int i = 0; i < layout.elements.size(); ++i) {
        const VisibleItemInfo &e = layout.elements.at(i);
        const QPointF q = layout.positions.at(i);
        const QRectF cell(q.x() - pitch / 2, q.y() - pitch / 2, pitch, pitch);
        // Drawn before its own cell, which then covers the end of the line.
        if (!hidePattern && i > 0) {
            painter->setPen(lineOutline);
            painter->setBrush(Qt::NoBrush);
            painter->drawLine(layout.positions.at(i - 1), q);
        }
        bool clicked = false;
        if (e.isKinetic) {
            clicked = e.item == clickedKinetic;
            painter->setPen(kineticOutline);
            painter->setBrush(clicked ? QColor(255, 170, 110) : QColor(255, 200, 150));
            const QPolygonF diamond({QPointF(cell.center().x(), cell.top()),
                                     QPointF(cell.right(), cell.center().y()),
                                     QPointF(cell.center().x(), cell.bottom()),
                                     QPointF(cell.left(), cell.center().y())});
            painter->drawPolygon(diamond);
        } else {
            clicked = e.item == clickedLed;
            painter->setPen(ledOutline);
            painter->setBrush(clicked ? QColor(240, 130, 32)
                                      : selectedItemState ? QColor(255, 220, 220) : Qt::white);
            painter->drawRoundedRect(cell, 2, 2);
        }
        if (labels) {
            QString text;
            quint16 address = 0;
            ilo::GridPosition pos;
            if (e.isKinetic) {
                const auto *k = static_cast<const Core::KineticItem *>(e.item);
                address = k->address;
                pos = k->position;
            } else {
                const auto *led = static_cast<const Core::LED *>(e.item);
                address = led->address;
                pos = led->position;
            }
            text = textContent == Channel ? QString::number(address)
                                          : QStringLiteral("%1,%2")
                                                .arg(int(std::get<0>(pos)))
                                                .arg(int(std::get<1>(pos)));
            painter->setPen(clicked && !e.isKinetic ? Qt::white : Qt::black);
            painter->drawText(cell, Qt::AlignCenter, text);
        }
    }
    painter->restore();
}

// The first number is -1 in each case; the second is an index into the fixture's LEDs. A hit on a
// kinetic item also gives -1, -1 and shows in clickedKinetic alone, so callers check that too.
std::pair<int, int> LedItem::getClickedLedIndexes(QPointF p)
{
    clickedLed = nullptr;
    clickedKinetic = nullptr;
    const Layout layout = layoutElements();
    if (layout.elements.isEmpty())
        return {-1, -1};
    // Centres go through the same warp as in paint, so a mirrored box is hit where its LEDs are
    // seen.
    const QTransform t = freeCorner ? layout.fit : layout.fit * cornerWarp;
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < layout.positions.size(); ++i) {
        const double d = QLineF(t.map(layout.positions.at(i)), p).length();
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    // The nearest centre counts if it is closer than half a cell on the larger scale: with 26.67
    // and pitch 3 that is 40 units.
    const double r = std::max(layout.sx, layout.sy) * layout.pitch / 2.0;
    if (best < 0 || bestDistance >= r)
        return {-1, -1};
    const VisibleItemInfo &e = layout.elements.at(best);
    if (e.isKinetic) {
        clickedKinetic = static_cast<Core::KineticItem *>(e.item);
        return {-1, -1};
    }
    clickedLed = static_cast<Core::LED *>(e.item);
    return {-1, e.index};
}

// Leaves the warp alone; callers follow with refitMirrorToRect so that a mirror matches the new
// box.
void LedItem::resetCornersToRect()
{
    corners = rectCorners(rect);
}
