/*
 * Shows a group's LED layout as a graphics item that can be moved, rotated and resized, and
 * colours each LED from a picture. LED polygons keep their own layout coordinates; m_geometry is
 * the rectangle they are stretched over, and m_outline holds its four corners for drawing and hit
 * tests. Colours arrive either ready-made or by sampling a picture at the LED centres. Changes of
 * placement or frame go through refreshSampleGeometry, which gives the shared link a new snapshot
 * for the render thread. Painting uses a prepared raster where the paint engine allows it and
 * plain vectors otherwise.
 */
#include "groupsceneitem.h"

#include "groupsceneitemlink.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1e-6;

// Stands in 1 for a scale close to zero, because the callers divide handle radii and pen widths by
// the result.
double safeScale(double s)
{
    return std::abs(s) < kTiny ? 1.0 : s;
}

// Rounds to the nearest index and keeps it inside the image: with size 100, 99.8 rounds to 100 and
// is clamped to 99. The size must be at least 1.
int nearestIndex(double v, int size)
{
    return std::clamp(int(std::floor(v + 0.5)), 0, size - 1);
}

} // namespace

GroupSceneItem::GroupSceneItem(const QList<QPolygonF> &ledPolygons, const QSize &designFrameSize,
                               QGraphicsItem *parent)
    : QGraphicsItem(parent),
      m_polygons(ledPolygons),
      m_colors(ledPolygons.size(), QColor(Qt::transparent)),
      m_designFrameSize(designFrameSize),
      m_link(std::make_shared<GroupSceneItemLink>(this))
{
    for (const QPolygonF &polygon : m_polygons)
        m_ledBounds = m_ledBounds.isNull() ? polygon.boundingRect()
                                           : m_ledBounds.united(polygon.boundingRect());
    const QPixmap arrow(QStringLiteral(":/icons/arrow.png"));
    if (!arrow.isNull())
        m_rotateCursor = QCursor(arrow.scaled(16, 16, Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation));
    setZValue(10000);
    // Position, rotation and scale changes must reach itemChange so that the render thread's
    // snapshot follows the item.
    setFlag(ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setCacheMode(QGraphicsItem::NoCache);
    rebuildOutline();
    setTransformOriginPoint(m_geometry.center());
    refreshSampleGeometry();
}

GroupSceneItem::~GroupSceneItem()
{
    // link() hands out shared ownership, so the link can outlive the item and must be cut off from
    // it here.
    m_link->detach();
}

std::shared_ptr<ilo::IGroupLedTarget> GroupSceneItem::link() const
{
    return m_link;
}

// The corner order is relied on elsewhere: top left, top right, bottom right, bottom left.
// cornerAtPosition numbers them 1 to 4 in this order and updateResize picks its case by that
// number.
void GroupSceneItem::rebuildOutline()
{
    m_outline = QPolygonF({m_geometry.topLeft(), m_geometry.topRight(), m_geometry.bottomRight(),
                           m_geometry.bottomLeft()});
}

QRectF GroupSceneItem::boundingRect() const
{
    // The handles keep their size on screen, so in item units their radius grows as the scale
    // shrinks: at scale 0.5 it is twice kHandleRadius. The margin has to cover them, or they would
    // be cut off and miss hover and press events.
    const double m = kHandleRadius / getCombinedScale();
    return m_outline.boundingRect().adjusted(-m, -m, m, m);
}

// The length of the first matrix column gives the scale whatever the rotation. At scale 2 turned
// by 90 degrees, m11 is 0 and m21 is -2, which still gives 2.
double GroupSceneItem::getCombinedScale() const
{
    const QTransform t = sceneTransform();
    return safeScale(std::sqrt(t.m11() * t.m11() + t.m21() * t.m21()));
}

void GroupSceneItem::setGeometry(const QRectF &rect)
{
    // Has to run before m_geometry and the outline change, because the scene still needs the old
    // bounding rectangle to update its index and repaint the area left behind.
    prepareGeometryChange();
    m_geometry = rect;
    setTransformOriginPoint(rect.center());
    rebuildOutline();
    update();
    refreshSampleGeometry();
}

// Takes one colour per LED. Surplus colours are ignored and LEDs without one turn black: 3 colours
// for 5 LEDs leave the last two black.
void GroupSceneItem::setLedColors(const QList<QColor> &colors)
{
    const qsizetype n = m_polygons.size();
    const qsizetype given = std::min(n, colors.size());
    // The same colours again (a still picture, sent at the frame rate) change no pixel: no paint.
    const QColor black(0, 0, 0);
    // The size test comes first because the comparisons after it read up to n entries of m_colors.
    if (m_colors.size() == n && std::equal(colors.cbegin(), colors.cbegin() + given, m_colors.cbegin())
        && std::all_of(m_colors.cbegin() + given, m_colors.cend(),
                       [&black](const QColor &c) { return c == black; }))
        return;
    m_colors.resize(n);
    // One detach and a plain copy: this runs for every LED at the frame rate.
    QColor *out = m_colors.data();
    std::copy(colors.cbegin(), colors.cbegin() + given, out);
    std::fill(out + given, out + n, black);
    m_raster.markColorsChanged();
    update();
}

void GroupSceneItem::setColorsHandedOverHandler(std::function<void()> handler)
{
    m_colorsHandedOver = std::move(handler);
}

void GroupSceneItem::takeHandedOverColors(const QList<QColor> &colors)
{
    setLedColors(colors);
    // Runs after every hand-over, even when the colours were the same and no repaint was asked
    // for.
    if (m_colorsHandedOver)
        m_colorsHandedOver();
}

// Stretches layout coordinates linearly onto m_geometry. With bounds from 0 to 50 and a geometry
// from 0 to 200, x = 10 becomes 40. Bounds without width or height would mean dividing by zero, so
// the point is returned as it is.
QPointF GroupSceneItem::mapLedToGeometry(const QPointF &p) const
{
    const QRectF &b = m_ledBounds;
    if (b.width() <= kTiny || b.height() <= kTiny)
        return p;
    return QPointF(m_geometry.left() + (p.x() - b.left()) * m_geometry.width() / b.width(),
                   m_geometry.top() + (p.y() - b.top()) * m_geometry.height() / b.height());
}

// Reads the pixel under each centre; a centre outside the frame gives black. Centres and frame
// must share one coordinate system, and callers must already have turned away a null picture or an
// empty frame, since the frame's size is a divisor here.
void GroupSceneItem::sampleAt(const QImage &picture, const QList<QPointF> &centres,
                              const QRectF &frame)
{
    // Scan lines are read as 32-bit QRgb values below, so any other format is converted first.
    const QImage image = picture.format() == QImage::Format_ARGB32_Premultiplied
                             ? picture
                             : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Picture pixels per frame unit. A picture 1920 wide over a frame from 100 to 1060 gives 2, so
    // a centre at 580 reads column 960; one on the right edge gives 1920 and is clamped to 1919.
    const double kx = image.width() / frame.width();
    const double ky = image.height() / frame.height();
    m_colors.resize(m_polygons.size());
    for (qsizetype i = 0; i < centres.size() && i < m_colors.size(); ++i) {
        const QPointF p = centres.at(i);
        if (p.x() >= frame.left() && p.x() <= frame.right() && p.y() >= frame.top()
            && p.y() <= frame.bottom()) {
            const int x = nearestIndex((p.x() - frame.left()) * kx, image.width());
            const int y = nearestIndex((p.y() - frame.top()) * ky, image.height());
            const QRgb pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
            // Opaque pixels read directly; translucent ones as pixelColor unpremultiplies them.
            m_colors[i] = qAlpha(pixel) == 255 ? QColor(pixel) : image.pixelColor(x, y);
        } else {
            m_colors[i] = QColor(0, 0, 0);
        }
    }
    m_raster.markColorsChanged();
    update();
}

void GroupSceneItem::updateLedColors(const QImage &picture, const QRectF &frameInScene)
{
    if (picture.isNull() || m_polygons.isEmpty() || m_ledBounds.isNull()
        || frameInScene.width() <= kTiny || frameInScene.height() <= kTiny)
        return;
    const QList<QPointF> &local = ledCentresInItem();
    // The scene transform is fetched once and applied to the cached centres, instead of being
    // worked out anew for each LED.
    const QTransform toScene = sceneTransform();
    QList<QPointF> centres;
    centres.reserve(local.size());
    for (const QPointF &p : local)
        centres.append(toScene.map(p));
    sampleAt(picture, centres, frameInScene);
}

const QList<QPointF> &GroupSceneItem::ledCentresInItem() const
{
    // The centres are in item coordinates, so moving, rotating or scaling the item leaves them
    // valid; only a new geometry or a different number of polygons needs a rebuild.
    if (m_ledCentresGeometry != m_geometry || m_ledCentres.size() != m_polygons.size()) {
        m_ledCentresGeometry = m_geometry;
        m_ledCentres.clear();
        m_ledCentres.reserve(m_polygons.size());
        for (const QPolygonF &polygon : m_polygons)
            m_ledCentres.append(mapLedToGeometry(polygon.boundingRect().center()));
    }
    return m_ledCentres;
}

// Samples at the design placement instead of the current one. The centres come out in parent
// coordinates, so frameInTile has to be given in those as well.
void GroupSceneItem::updateLedColorsFromDesignFrame(const QImage &picture,
                                                    const QRectF &frameInTile)
{
    if (picture.isNull() || m_polygons.isEmpty() || m_ledBounds.isNull()
        || frameInTile.width() <= kTiny || frameInTile.height() <= kTiny)
        return;
    const QTransform design = designTransformToParent();
    QList<QPointF> centres;
    centres.reserve(m_polygons.size());
    for (const QPolygonF &polygon : m_polygons)
        centres.append(design.map(mapLedToGeometry(polygon.boundingRect().center())));
    sampleAt(picture, centres, frameInTile);
}

// The rectangle that moves and resizes are held in: the provider's bounds if it gives any,
// otherwise the whole scene rectangle. It is empty when the item is in no scene.
QRectF GroupSceneItem::currentFrameSceneRect() const
{
    if (!scene())
        return {};
    const QRectF provided = providedFrameBounds();
    if (!provided.isEmpty())
        return provided;
    return scene()->sceneRect();
}

QRectF GroupSceneItem::frameRectFor(const QSize &pictureSize) const
{
    const QRectF provided = providedFrameBounds();
    if (!provided.isEmpty() && !pictureSize.isEmpty()) {
        // With KeepAspectRatio, a 1600 x 900 picture in bounds of 400 x 400 becomes 400 x 225,
        // centred in them.
        const QSizeF fitted = QSizeF(pictureSize).scaled(provided.size(), m_aspectMode);
        QRectF r(QPointF(), fitted);
        r.moveCenter(provided.center());
        return r;
    }
    return centeredFrameRectInScene(pictureSize);
}

void GroupSceneItem::updateLedColors(const QImage &picture)
{
    if (picture.isNull() || !scene())
        return;
    updateLedColors(picture, frameRectFor(picture.size()));
    // The shown frame may have moved with its tile; keep the render thread's snapshot current.
    // Everything else that moves the LEDs refreshes the snapshot itself.
    const QRectF sampleFrame = frameRectFor(m_samplePictureSize);
    const QTransform placed = sceneTransform();
    // Rebuilding the snapshot maps every LED, so it is done only when the frame or the transform
    // differs from the last one seen. The frame compared is the one for m_samplePictureSize,
    // because the snapshot is built for that size and not for the size of this picture.
    if (!m_shownFrameKnown || sampleFrame != m_shownSampleFrame
        || placed != m_shownSceneTransform) {
        m_shownFrameKnown = true;
        m_shownSampleFrame = sampleFrame;
        m_shownSceneTransform = placed;
        refreshSampleGeometry();
    }
}

GroupSceneItem::Placement GroupSceneItem::designPlacement() const
{
    Placement placed;
    placed.rect = m_geometry;
    placed.rotation = rotation();
    // On its tile (expanded, or growing into place) the item stands where the operator put it;
    // detached, the carousel shows it at the ring's size and the design geometry holds its place.
    if (!parentItem() && m_hasDesignGeometry) {
        placed.pos = m_designPos;
        placed.scale = m_designScale;
    } else {
        placed.pos = pos();
        placed.scale = scale();
    }
    // A zero or negative scale would collapse or mirror the LEDs, so 1 is used instead.
    if (placed.scale <= kTiny)
        placed.scale = 1.0;
    return placed;
}

// Builds the same mapping Qt uses for an item, only with the design position and scale. The last
// call acts on a point first: the origin is moved to zero, then scale and rotation apply, then the
// origin and the position are added back.
QTransform GroupSceneItem::designTransformToParent() const
{
    const Placement placed = designPlacement();
    const QPointF p = placed.pos;
    const double s = placed.scale;
    const QPointF o = transformOriginPoint();
    QTransform t;
    t.translate(p.x(), p.y());
    t.translate(o.x(), o.y());
    t.rotate(rotation());
    t.scale(s, s);
    t.translate(-o.x(), -o.y());
    return t;
}

QList<QPointF> GroupSceneItem::ledCentersInScene() const
{
    QList<QPointF> centres;
    if (m_polygons.isEmpty() || m_ledBounds.isNull() || m_ledBounds.width() <= kTiny
        || m_ledBounds.height() <= kTiny)
        return centres;
    for (const QPolygonF &polygon : m_polygons)
        centres.append(mapToScene(mapLedToGeometry(polygon.boundingRect().center())));
    return centres;
}

// The centres stay in layout coordinates, unaffected by the item's geometry, which is why the
// bounds are handed over with them.
ilo::playlistpicture::LedShapes GroupSceneItem::ledShapes() const
{
    ilo::playlistpicture::LedShapes shapes;
    shapes.bounds = m_ledBounds;
    shapes.centres.reserve(m_polygons.size());
    for (const QPolygonF &polygon : m_polygons)
        shapes.centres.append(polygon.boundingRect().center());
    return shapes;
}

QRectF GroupSceneItem::centeredFrameRectInScene(const QSize &pictureSize) const
{
    // The empty result is what stops the callers: updateLedColors then leaves the colours alone,
    // and sampleGeometryFor places every LED outside the frame.
    if (!scene() || pictureSize.isEmpty() || scene()->sceneRect().isEmpty())
        return {};
    const QRectF area = scene()->sceneRect();
    const QSizeF fitted = QSizeF(pictureSize).scaled(area.size(), m_aspectMode);
    QRectF r(QPointF(), fitted);
    r.moveCenter(area.center());
    return r;
}

void GroupSceneItem::setInteractionEnabled(bool enabled)
{
    m_interaction = enabled;
    setAcceptHoverEvents(enabled);
    // With no accepted buttons, presses pass through to whatever lies beneath the item. The
    // opacity of 40/255, about 0.16, shows that it cannot be edited.
    setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
    setOpacity(enabled ? 1.0 : 40.0 / 255.0);
    if (!enabled)
        setCursor(Qt::ArrowCursor);
}

// Records the place only; the item itself does not move. designPlacement uses these values while
// the item has no parent.
void GroupSceneItem::setDesignGeometry(const QPointF &pos, double scale)
{
    m_designPos = pos;
    m_designScale = scale <= kTiny ? 1.0 : scale;
    m_hasDesignGeometry = true;
}

// The provider is called again at each use, so its bounds may change later without being set anew.
void GroupSceneItem::setFrameBoundsProvider(std::function<QRectF()> provider)
{
    m_frameBoundsProvider = std::move(provider);
    refreshSampleGeometry();
}

QRectF GroupSceneItem::providedFrameBounds() const
{
    return m_frameBoundsProvider ? m_frameBoundsProvider() : QRectF();
}

// Keeps the item's share of the frame. An item 200 wide at x = 600 in a frame from 0 to 800 has a
// share of 0.25 and an offset of 0.75; in a frame from 0 to 400 it becomes 100 wide at x = 300.
// The offset is limited to 1 minus the share, so the unrotated, unscaled rectangle stays in the
// new frame.
void GroupSceneItem::remapToNewFrame(const QRectF &o, const QRectF &n)
{
    if (o.isEmpty() || n.isEmpty())
        return;
    const double rw = std::clamp(m_geometry.width() / o.width(), 0.01, 1.0);
    const double rh = std::clamp(m_geometry.height() / o.height(), 0.01, 1.0);
    const double rx = std::clamp((pos().x() - o.left()) / o.width(), 0.0, 1.0 - rw);
    const double ry = std::clamp((pos().y() - o.top()) / o.height(), 0.0, 1.0 - rh);
    setPos(n.left() + n.width() * rx, n.top() + n.height() * ry);
    setGeometry(QRectF(0, 0, n.width() * rw, n.height() * rh));
}

// Returns 1 within kRotateRadius of a corner, 2 farther out but within kHandleRadius, and 0
// elsewhere. Where handles overlap, the first corner in outline order decides. The radii are
// divided by the scale because they are screen sizes and the distance is in item units.
int GroupSceneItem::checkRegion(const QPointF &local) const
{
    const double s = getCombinedScale();
    for (const QPointF &corner : m_outline) {
        const double d = QLineF(corner, local).length();
        if (d <= kHandleRadius / s)
            return d <= kRotateRadius / s ? 1 : 2;
    }
    return 0;
}

// Returns the corner's number from 1 to 4, or 0 for none, using the same reach as checkRegion.
int GroupSceneItem::cornerAtPosition(const QPointF &local) const
{
    const double s = getCombinedScale();
    for (int i = 0; i < m_outline.size(); ++i) {
        if (QLineF(m_outline.at(i), local).length() <= kHandleRadius / s)
            return i + 1;
    }
    return 0;
}

void GroupSceneItem::updateRotation(const QPointF &scenePos)
{
    const QPointF origin = mapToScene(transformOriginPoint());
    // angleTo measures counter-clockwise from 0 to 360, while setRotation turns clockwise, hence
    // the subtraction. Dragging from right of the origin to below it gives 270, and minus 270 is
    // the same as 90 clockwise. m_lastScenePos stays at the press point during a rotation, so the
    // angle is always the total since the press.
    const double a = QLineF(origin, m_lastScenePos).angleTo(QLineF(origin, scenePos));
    setRotation(m_pressRotation - a);
}

// Returns the shift that brings a scene rectangle back into the frame. With a frame from 0 to 100,
// a rectangle from -15 to 35 needs +15. An axis on which it is larger than the frame gets no
// correction, because its two edges could not both fit.
QPointF GroupSceneItem::holdInside(const QRectF &s) const
{
    const QRectF f = currentFrameSceneRect();
    QPointF c;
    if (f.isEmpty())
        return c;
    if (s.width() <= f.width()) {
        if (s.left() < f.left())
            c.setX(f.left() - s.left());
        else if (s.right() > f.right())
            c.setX(f.right() - s.right());
    }
    if (s.height() <= f.height()) {
        if (s.top() < f.top())
            c.setY(f.top() - s.top());
        else if (s.bottom() > f.bottom())
            c.setY(f.bottom() - s.bottom());
    }
    return c;
}

// Works from the state saved at the press and the total drag since then, not from the previous
// move, so rounding does not add up over a long drag.
void GroupSceneItem::updateResize(const QPointF &localPos, const QPointF &scenePos)
{
    Q_UNUSED(localPos);
    prepareGeometryChange();
    QPointF q = scenePos;
    const QRectF f = currentFrameSceneRect();
    if (!f.isEmpty()) {
        q.setX(std::clamp(q.x(), f.left(), f.right()));
        q.setY(std::clamp(q.y(), f.top(), f.bottom()));
    }
    const double k = std::abs(scale()) < 1e-9 ? 1.0 : scale();
    QTransform unrotate;
    unrotate.rotate(-rotation());
    // Turns the drag into the item's own axes. With a rotation of 90 and a scale of 2, dragging 40
    // down the scene becomes 20 along the item's x axis.
    const QPointF local = unrotate.map(q - m_lastScenePos) / k;
    double dx = local.x();
    double dy = local.y();
    if (m_activeCorner == 0 || m_pressOutline.size() != 4)
        return;
    QPointF p[4] = {m_pressOutline[0], m_pressOutline[1], m_pressOutline[2], m_pressOutline[3]};
    const double w = p[1].x() - p[0].x();
    const double h = p[3].y() - p[0].y();
    int anchor = 0;
    // The dragged corner takes both offsets and each neighbour takes one, so the outline stays a
    // rectangle. The offsets are limited so that no side falls below kMinSide, and the corner
    // opposite the dragged one becomes the anchor that must not move.
    switch (m_activeCorner) {
    case 1:
        dx = std::min(dx, w - kMinSide);
        dy = std::min(dy, h - kMinSide);
        p[0] += QPointF(dx, dy); p[1].ry() += dy; p[3].rx() += dx; anchor = 2;
        break;
    case 2:
        dx = std::max(dx, kMinSide - w);
        dy = std::min(dy, h - kMinSide);
        p[1] += QPointF(dx, dy); p[0].ry() += dy; p[2].rx() += dx; anchor = 3;
        break;
    case 3:
        dx = std::max(dx, kMinSide - w);
        dy = std::max(dy, kMinSide - h);
        p[2] += QPointF(dx, dy); p[3].ry() += dy; p[1].rx() += dx; anchor = 0;
        break;
    default:
        dx = std::min(dx, w - kMinSide);
        dy = std::max(dy, kMinSide - h);
        p[3] += QPointF(dx, dy); p[2].ry() += dy; p[0].rx() += dx; anchor = 1;
        break;
    }
    QPolygonF outline({p[0], p[1], p[2], p[3]});
    // Moves the outline back to start at (0, 0). The item's position has to make up for this
    // shift, which the anchor calculation below does.
    const QPointF shift = -outline.boundingRect().topLeft();
    outline.translate(shift);
    const QPointF pressCentre = m_pressOutline.boundingRect().center();
    m_outline = outline;
    m_geometry = outline.boundingRect();
    const QPointF newCentre = m_geometry.center();
    setTransformOriginPoint(newCentre);

    QTransform q2;
    q2.rotate(rotation());
    q2.scale(k, k);
    // Finds where the anchor lay in parent coordinates at the press, then sets the position that
    // puts it there again about the new centre. Unrotated at scale 1, pulling the top left corner
    // of a 100 wide item 20 to the left moves the anchor from x = 100 to x = 120 in the item, so
    // the position drops by 20.
    const QPointF oldAnchor = q2.map(m_pressOutline[anchor] - pressCentre) + pressCentre
                              + m_pressItemPos;
    const QPointF newAnchorRel = q2.map(outline[anchor] - newCentre) + newCentre;
    setPos(oldAnchor - newAnchorRel);

    // Clamping the pointer is not enough: when the item is rotated, a neighbouring corner can
    // still leave the frame.
    const QPointF c = holdInside(mapToScene(m_outline).boundingRect());
    if (!c.isNull())
        setPos(pos() + c);
    update();
    refreshSampleGeometry();
}

QVariant GroupSceneItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    const QVariant result = QGraphicsItem::itemChange(change, value);
    switch (change) {
    // These notices arrive after the new value is in force, so the snapshot is computed from the
    // new placement.
    case ItemPositionHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformHasChanged:
    case ItemSceneHasChanged:
    case ItemParentHasChanged:
        refreshSampleGeometry();
        break;
    default:
        break;
    }
    return result;
}

QTransform GroupSceneItem::ledToItemTransform() const
{
    const QRectF b = m_outline.boundingRect();
    const double sx = m_ledBounds.width() > kTiny ? b.width() / m_ledBounds.width() : 1.0;
    const double sy = m_ledBounds.height() > kTiny ? b.height() / m_ledBounds.height() : 1.0;
    // Qt applies the left factor first: bounds to the origin, stretch, then move to the outline's
    // corner. A side without extent keeps a factor of 1 to avoid dividing by zero.
    return QTransform::fromTranslate(-m_ledBounds.left(), -m_ledBounds.top())
           * QTransform::fromScale(sx, sy) * QTransform::fromTranslate(b.left(), b.top());
}

void GroupSceneItem::drawFrame(QPainter *painter, double s) const
{
    // s is the combined scale; dividing by it keeps the line width and the handle circles the same
    // size on screen however the item is scaled.
    QPen pen(Qt::white, 2.0 / s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    QPolygonF closed = m_outline;
    if (!closed.isEmpty())
        closed.append(closed.first());
    painter->drawPolyline(closed);
    for (const QPointF &corner : m_outline) {
        painter->setBrush(QColor(240, 130, 32, 150));
        painter->drawEllipse(corner, kHandleRadius / s, kHandleRadius / s);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(corner, kRotateRadius / s, kRotateRadius / s);
    }
}

void GroupSceneItem::drawLedOutlines(QPainter *painter, double penWidth) const
{
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(255, 255, 255, 125), penWidth));
    for (const QPolygonF &polygon : m_polygons)
        painter->drawPolygon(polygon);
}

bool GroupSceneItem::hasLedLayout() const
{
    return !m_polygons.isEmpty() && !m_ledBounds.isNull();
}

void GroupSceneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster && paintFromRaster(painter))
        return;
    paintVectors(painter);
}

// Returns false when it has drawn nothing and paint() should fall back to vectors. An item wholly
// outside the device returns true, since there is nothing left to draw.
bool GroupSceneItem::paintFromRaster(QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    if (!device || !hasLedLayout())
        return false;
    // The combined transform maps onto device pixels (the pixel ratio included); the picture is
    // drawn with that ratio under an identity transform, so its pixels land on device pixels.
    const double dpr = std::max(1.0, device->devicePixelRatioF());
    const QTransform itemToDevice = painter->combinedTransform();
    if (!itemToDevice.isInvertible())
        return false;
    const QRect deviceRect(0, 0, int(std::ceil(device->width() * dpr)),
                           int(std::ceil(device->height() * dpr)));
    // Cutting the area to the device keeps the raster no larger than what can be seen, even when
    // the item is greatly enlarged.
    const QRect area = itemToDevice.mapRect(boundingRect()).toAlignedRect() & deviceRect;
    if (area.isEmpty())
        return true;
    const double s = getCombinedScale();
    const bool antialias = painter->testRenderHint(QPainter::Antialiasing);
    const QTransform ledToItem = ledToItemTransform();
    // The key holds the placement, drawing and outline values that a prepared raster depends on.
    // Colours are not part of it: they are reported through markColorsChanged, so a new picture on
    // an unmoved item does not prepare the raster again.
    if (!m_raster.isPrepared() || m_rasterKey.itemToDevice != itemToDevice
        || m_rasterKey.area != area || m_rasterKey.antialias != antialias
        || m_rasterKey.scale != s || m_rasterKey.outline != m_outline) {
        m_rasterKey = RasterKey{itemToDevice, area, antialias, s, m_outline};
        // The outline pen is one pixel wide on the painter it is shown on, as drawn by vectors.
        const QTransform world = ledToItem * painter->worldTransform();
        double w = std::sqrt(world.m11() * world.m11() + world.m21() * world.m21());
        if (w < kTiny)
            w = 1.0;
        m_raster.prepare(
            m_polygons, ledToItem * itemToDevice, area, dpr, antialias,
            [&](QPainter &p) {
                p.setTransform(itemToDevice, true);
                drawFrame(&p, s);
            },
            [&](QPainter &p) {
                p.setTransform(ledToItem * itemToDevice, true);
                drawLedOutlines(&p, 1.0 / w);
            });
    }
    const QImage &picture = m_raster.picture(m_colors);
    painter->save();
    painter->resetTransform();
    // The origin is in device pixels while the painter counts in logical ones. At a ratio of 2,
    // the origin (300, 100) is drawn at (150, 50), which lands on device pixel (300, 100).
    painter->drawImage(QPointF(m_raster.origin()) / dpr, picture);
    painter->restore();
    return true;
}

void GroupSceneItem::paintVectors(QPainter *painter) const
{
    painter->save();
    drawFrame(painter, getCombinedScale());
    if (hasLedLayout()) {
        painter->setTransform(ledToItemTransform(), true);
        // Grouping the LEDs by colour means the brush is set once per colour rather than once per
        // LED.
        QMap<QRgb, QList<qsizetype>> byColour;
        for (qsizetype i = 0; i < m_polygons.size(); ++i)
            byColour[i < m_colors.size() ? m_colors.at(i).rgba() : qRgba(0, 0, 0, 255)].append(i);
        painter->setPen(Qt::NoPen);
        for (auto it = byColour.cbegin(); it != byColour.cend(); ++it) {
            painter->setBrush(QBrush(QColor::fromRgba(it.key())));
            for (qsizetype i : it.value())
                painter->drawPolygon(m_polygons.at(i), Qt::OddEvenFill);
        }
        // Read after the LED transform was applied, so the pen width of 1/w comes out as one unit
        // after the stretch onto the geometry.
        const QTransform world = painter->worldTransform();
        double w = std::sqrt(world.m11() * world.m11() + world.m21() * world.m21());
        if (w < kTiny)
            w = 1.0;
        drawLedOutlines(painter, 1.0 / w);
    }
    painter->restore();
}

void GroupSceneItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!m_interaction)
        return;
    switch (checkRegion(event->pos())) {
    case 1: setCursor(m_rotateCursor); break;
    case 2: setCursor(Qt::CrossCursor); break;
    default: setCursor(Qt::OpenHandCursor); break;
    }
}

void GroupSceneItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void GroupSceneItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_interaction) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    m_pressRegion = checkRegion(event->pos());
    m_moving = m_rotating = m_resizing = false;
    // Saves the starting point of the drag. Rotating and resizing measure from these values until
    // the button is released.
    m_lastScenePos = event->scenePos();
    m_pressRotation = rotation();
    m_pressOutline = m_outline;
    m_pressItemPos = pos();
    if (m_pressRegion == 1) {
        m_rotating = true;
    } else if (m_pressRegion == 2) {
        m_activeCorner = cornerAtPosition(event->pos());
        m_resizing = m_activeCorner != 0;
        m_moving = !m_resizing;
    } else {
        m_moving = true;
    }
    setCursor(m_resizing ? Qt::CrossCursor : Qt::ClosedHandCursor);
    event->accept();
}

void GroupSceneItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isBeingInteractedWith()) {
        event->ignore();
        return;
    }
    if (m_moving) {
        const QPointF d = event->scenePos() - m_lastScenePos;
        const QRectF s = mapToScene(m_outline).boundingRect().translated(d);
        setPos(pos() + d + holdInside(s));
        // Moving goes step by step, so the reference point follows the pointer. The rotate and
        // resize branches must not do this, because they need the press point.
        m_lastScenePos = event->scenePos();
        m_posRelativeToFrame = pos().toPoint();
    } else if (m_rotating) {
        updateRotation(event->scenePos());
    } else if (m_resizing) {
        updateResize(event->pos(), event->scenePos());
    }
    event->accept();
}

void GroupSceneItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_moving = m_rotating = m_resizing = false;
    m_pressRegion = 0;
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void GroupSceneItem::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspectMode = mode;
    refreshSampleGeometry();
}

// Sets the picture size the snapshot is computed for; together with the aspect mode it decides
// where the frame lies.
void GroupSceneItem::setSamplePictureSize(const QSize &size)
{
    m_samplePictureSize = size;
    refreshSampleGeometry();
}

ilo::LedSampleGeometry GroupSceneItem::sampleGeometryFor(const QSize &pictureSize) const
{
    ilo::LedSampleGeometry geometry;
    const QRectF frame = frameRectFor(pictureSize);
    if (m_polygons.isEmpty() || m_ledBounds.isNull())
        return geometry;
    if (frame.width() <= kTiny || frame.height() <= kTiny) {
        // No frame to lay the LEDs over yet: every LED reads black.
        geometry.framePositions = QList<QPointF>(m_polygons.size(), QPointF(-1, -1));
        return geometry;
    }
    for (const QPolygonF &polygon : m_polygons) {
        const QPointF p = mapToScene(mapLedToGeometry(polygon.boundingRect().center()));
        // Positions are fractions of the frame, independent of its size: with a frame starting at
        // 100 and 400 wide, an LED at x = 300 gets 0.5. Values below 0 or above 1 lie outside the
        // frame.
        geometry.framePositions.append(QPointF((p.x() - frame.left()) / frame.width(),
                                               (p.y() - frame.top()) / frame.height()));
    }
    return geometry;
}

// Has to be called after any change that moves the LEDs or the frame, since the link holds a
// computed snapshot and not a live view of the item.
void GroupSceneItem::refreshSampleGeometry()
{
    if (m_link)
        m_link->setGeometrySnapshot(sampleGeometryFor(m_samplePictureSize));
}
