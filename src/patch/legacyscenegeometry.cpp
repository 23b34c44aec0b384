/*
 * Reads the frame an older patch layout stored for a fixture and produces the scene item object
 * for each part of it. parseSceneItem or defaultFrame yields the item, collectSplitGeometry
 * measures where each record's entries lie and fits the whole fixture's box to the item's rect,
 * and partSceneItem uses both to write one part. The record index ties these steps together: box
 * n, z set n and part n belong to the same output record. Everything passes through arguments and
 * return values, so no state is held between calls.
 */
#include "legacyscenegeometry.h"

#include "jsonread.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ilo::legacy {

using namespace jsonread;

namespace {

constexpr double kDimCell = 30.0;

QJsonArray pointArray(const QPointF &point)
{
    return QJsonArray{point.x(), point.y()};
}

QJsonArray rectCorners(const QPolygonF &corners)
{
    QJsonArray array;
    for (const QPointF &corner : corners)
        array.append(pointArray(corner));
    return array;
}

// Clockwise from the top left. quadToQuad pairs corners by index, so a rect's corners and the
// warped ones must keep this same order.
QPolygonF cornersOf(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Row by row from m11 to m33, the order in which readCornerWarp reads the nine numbers.
QJsonArray identityWarp()
{
    return QJsonArray{1, 0, 0, 0, 1, 0, 0, 0, 1};
}

// A divisor of 1 + gap that cannot divide by zero or flip the grid.
double gapDivisor(double gap)
{
    const double divisor = 1.0 + gap;
    // A gap of 0.5 gives 1.5; a gap of -1 would give 0 and falls back to 1.
    return std::isfinite(divisor) && divisor > 0.0 ? divisor : 1.0;
}

// Whole cells of the given size, kept inside the integer range for absurd frames.
int wholeCells(double length)
{
    const double cells = std::trunc(length / kDimCell);
    // The negated test also catches NaN, which must not reach the int cast. A length of 80 gives
    // trunc(2.67), so 2 cells; a length under 30 gives 0.
    if (!(cells > 0.0))
        return 0;
    return cells >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                            : int(cells);
}

} // namespace

QPointF ShapeModel::localPos(const GridPt &point) const
{
    if (!arc)
        return QPointF(point.x * cellSize, point.y * cellSize);
    // On an arc, y leads outward through the rings and x along the sweep, both in grid steps that
    // include the gap. Dividing by 1 + gap and rounding recovers the index: with ringGap 1, y = 4
    // is ring 2.
    const double ring = std::round(point.y / gapDivisor(ringGap));
    const double column = std::round(point.x / gapDivisor(columnGap));
    // With cellSize 3, ringGap 1 and arcRadius 50, ring 2 lies at 2 * 6 + 50 = 62.
    const double radius = ring * (cellSize + cellSize * ringGap) + arcRadius;
    const double fraction = lastColumn > 0.0 ? column / lastColumn : 0.0;
    // Only span is converted, since startAngle is already in radians. Column 5 with lastColumn 10,
    // span 180 and start 0 turns by 90 degrees; at radius 62 and arcRadius 50 the point is (50,
    // -12). The sine is subtracted below because y grows downwards.
    const double angle = qDegreesToRadians(span * fraction) + startAngle;
    return QPointF(arcRadius + std::cos(angle) * radius, arcRadius - std::sin(angle) * radius);
}

// Starts inverted, so that the first point added becomes both minimum and maximum. The upper
// limits start at -max() because min() of a double is a tiny positive number, not the most
// negative one.
Bounds::Bounds()
    : minX(std::numeric_limits<double>::max()), minY(std::numeric_limits<double>::max()),
      maxX(-std::numeric_limits<double>::max()), maxY(-std::numeric_limits<double>::max())
{
}

void Bounds::add(const QPointF &point)
{
    minX = std::min(minX, point.x());
    minY = std::min(minY, point.y());
    maxX = std::max(maxX, point.x());
    maxY = std::max(maxY, point.y());
    valid = true;
}

void Bounds::unite(const Bounds &other)
{
    // An empty box must not make this one valid, or its inverted limits could be taken for a real
    // extent.
    if (!other.valid)
        return;
    minX = std::min(minX, other.minX);
    minY = std::min(minY, other.minY);
    maxX = std::max(maxX, other.maxX);
    maxY = std::max(maxY, other.maxY);
    valid = true;
}

QRectF Bounds::contentRect(double pad) const
{
    // A single point at (6, 3) with pad 3 becomes the rect from (4.5, 1.5) to (7.5, 4.5), so a
    // lone entry still has an area. Meant for a valid box: an empty one still holds the inverted
    // limits.
    return QRectF(QPointF(minX - pad / 2.0, minY - pad / 2.0),
                  QPointF(maxX + pad / 2.0, maxY + pad / 2.0));
}

QPolygonF readCorners(const QJsonObject &entry)
{
    QPolygonF corners;
    for (const QJsonValue &value : arrayAt(entry, QLatin1String("corners"))) {
        const QJsonArray pair = value.toArray();
        // Shorter entries are dropped, so the polygon can have fewer corners than the array has
        // entries, and callers check its size.
        if (pair.size() >= 2)
            corners.append(QPointF(doubleAt(pair, 0), doubleAt(pair, 1)));
    }
    return corners;
}

QTransform readCornerWarp(const QJsonObject &entry)
{
    const QJsonArray m = arrayAt(entry, QLatin1String("cornerWarp"));
    // Anything but nine numbers counts as no warp: a default QTransform is the identity.
    if (m.size() != 9)
        return QTransform();
    return QTransform(doubleAt(m, 0), doubleAt(m, 1), doubleAt(m, 2), doubleAt(m, 3),
                      doubleAt(m, 4), doubleAt(m, 5), doubleAt(m, 6), doubleAt(m, 7),
                      doubleAt(m, 8));
}

OldSceneItem parseSceneItem(const QJsonObject &entry)
{
    OldSceneItem item;
    item.source = entry;
    item.position = QPointF(doubleAt(entry, QLatin1String("scenePosX"), 0.0),
                            doubleAt(entry, QLatin1String("scenePosY"), 0.0));
    item.rotation = doubleAt(entry, QLatin1String("rotationAngle"), 0.0);
    item.resizeFactor = std::max(1, intAt(entry, QLatin1String("resizeFactor"), 1));
    item.freeCorner = boolAt(entry, QLatin1String("freeCorner"), false);
    item.corners = readCorners(entry);
    // The free form needs at least three corners. Its rect is their bounding box, and the stored
    // rect is not read. Otherwise the item becomes a plain rect with freeCorner cleared, so that
    // partSceneItem does not warp it; a stored rect of fewer than four numbers leaves it null.
    if (item.freeCorner && item.corners.size() > 2) {
        item.rect = item.corners.boundingRect();
        item.cornerWarp = readCornerWarp(entry);
    } else {
        const QJsonArray rect = arrayAt(entry, QLatin1String("rect"));
        if (rect.size() >= 4)
            item.rect = QRectF(doubleAt(rect, 0), doubleAt(rect, 1), doubleAt(rect, 2),
                               doubleAt(rect, 3));
        item.freeCorner = false;
    }
    item.valid = true;
    return item;
}

OldSceneItem defaultFrame(double offset)
{
    OldSceneItem item;
    item.rect = QRectF(0, 0, 120, 80);
    item.position = QPointF(offset, offset);
    item.valid = true;
    // source stays empty here, and this flag tells partSceneItem to write the item's keys itself.
    item.defaultFrame = true;
    return item;
}

ShapeModel buildShapeModel(const QJsonObject &oldFixture, int resizeFactor)
{
    ShapeModel shape;
    shape.arc = intAt(oldFixture, QLatin1String("shapeType"), 0) == 1;
    shape.cellSize = 3.0 * std::max(1, resizeFactor);
    shape.arcRadius = doubleAt(oldFixture, QLatin1String("arcRadius"), 50.0);
    shape.columnGap = doubleAt(oldFixture, QLatin1String("offsetX"), 0.0);
    shape.ringGap = doubleAt(oldFixture, QLatin1String("offsetY"), 0.0);
    const double start = doubleAt(oldFixture, QLatin1String("arcStartAngle"), 0.0);
    double end = doubleAt(oldFixture, QLatin1String("arcEndAngle"), 180.0);
    // An end at or before the start lies one turn further on: 270 to 90 becomes 270 to 450, a span
    // of 180. Equal angles give a full circle.
    if (!(start < end))
        end += 360.0;
    shape.startAngle = qDegreesToRadians(start);
    shape.span = end - start;
    const int countX = intAt(oldFixture, QLatin1String("countX"), 1);
    // The index of the last column, so that this column lands exactly on the end angle. With one
    // column it is 0, and localPos places everything at the start angle.
    shape.lastColumn = countX > 1 ? countX - 1 : 0;
    return shape;
}

QTransform contentToRect(const QRectF &content, const QRectF &target)
{
    // Scales, then shifts so that the left and top edges meet. Content from 10 to 30 on a target
    // from 100 to 140 gives sx 2 and a shift of 100 - 20 = 80, so 10 lands on 100 and 30 on 140. A
    // flat side keeps scale 1 instead of dividing by almost nothing.
    const double sx = content.width() > 0.000001 ? target.width() / content.width() : 1.0;
    const double sy = content.height() > 0.000001 ? target.height() / content.height() : 1.0;
    return QTransform(sx, 0, 0, sy, target.left() - content.left() * sx,
                      target.top() - content.top() * sy);
}

GridPt gridPoint(const QJsonObject &entry)
{
    return {intAt(entry, QLatin1String("posX"), 0), intAt(entry, QLatin1String("posY"), 0),
            intAt(entry, QLatin1String("posZ"), 0)};
}

SplitGeometry collectSplitGeometry(const QJsonObject &oldFixture, const QJsonArray &records,
                                   const OldSceneItem &item)
{
    SplitGeometry geometry;
    geometry.shape = buildShapeModel(oldFixture, item.resizeFactor);
    for (const QJsonValue &recordValue : records) {
        const QJsonObject record = recordValue.toObject();
        Bounds box;
        QSet<int> zs;
        for (const char *key : {"kinetics", "leds"}) {
            for (const QJsonValue &entry : arrayAt(record, QLatin1String(key))) {
                const GridPt point = gridPoint(entry.toObject());
                zs.insert(point.z);
                geometry.fixtureZ.insert(point.z);
                box.add(geometry.shape.localPos(point));
            }
        }
        geometry.fixtureBox.unite(box);
        // Appended for a record without entries too, so that the list index stays the part number.
        geometry.recordBoxes.append(box);
        geometry.recordZ.append(zs);
    }
    // The padding of one cell makes the outermost cells fit whole. partSceneItem must pad each
    // record's box by the same amount, or the parts would not line up inside the old frame.
    if (geometry.fixtureBox.valid)
        geometry.toFrame = contentToRect(geometry.fixtureBox.contentRect(geometry.shape.cellSize),
                                         item.rect);
    geometry.frameCentre = item.rect.center();
    return geometry;
}

QJsonObject partSceneItem(const OldSceneItem &item, const SplitGeometry *split, int part,
                          bool *createdFrame)
{
    // Starting from the old object carries over the keys that are not rewritten below.
    QJsonObject object = item.source;
    if (createdFrame)
        *createdFrame = item.defaultFrame;
    if (item.defaultFrame) {
        object.insert(QLatin1String("resizeFactor"), 1);
        object.insert(QLatin1String("freeCorner"), false);
        object.insert(QLatin1String("hidePattern"), false);
        object.insert(QLatin1String("textContent"), 0);
        object.insert(QLatin1String("selectedZ"), -1);
        object.insert(QLatin1String("groupId"), QString());
        object.insert(QLatin1String("groupName"), QString());
        object.insert(QLatin1String("rotationAngle"), 0.0);
        object.insert(QLatin1String("scenePosX"), item.position.x());
        object.insert(QLatin1String("scenePosY"), item.position.y());
        object.insert(QLatin1String("rect"), QJsonArray{0, 0, 120, 80});
        object.insert(QLatin1String("corners"), rectCorners(cornersOf(QRectF(0, 0, 120, 80))));
        object.insert(QLatin1String("cornerWarp"), identityWarp());
        object.insert(QLatin1String("dimX"), wholeCells(120));
        object.insert(QLatin1String("dimY"), wholeCells(80));
        object.insert(QLatin1String("dimZ"), 1);
    }

    // Without a usable box for this part the whole frame is returned unchanged.
    if (!split || !split->fixtureBox.valid || part < 0 || part >= split->recordBoxes.size()
        || !split->recordBoxes.at(part).valid)
        return object;

    const QRectF r = split->toFrame
                         .mapRect(split->recordBoxes.at(part).contentRect(split->shape.cellSize))
                         .normalized();
    // The part turns about its own centre, the old frame about frameCentre, so the position must
    // make up the difference. For rotation 90 and d = (10, 0), rotated is (0, -10) and the
    // position moves by (-10, -10), which puts the part's centre where the turned frame showed it.
    // Without rotation nothing moves.
    const QPointF d = r.center() - split->frameCentre;
    const QPointF rotated = QTransform().rotate(-item.rotation).map(d);
    const QPointF position = item.position + rotated - d;
    object.insert(QLatin1String("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()});
    object.insert(QLatin1String("scenePosX"), position.x());
    object.insert(QLatin1String("scenePosY"), position.y());

    // A warp that sends a corner to infinity (its last row zero, say) counts as no warp: the
    // document must hold numbers only, or the next save would read them back as 0.
    QPolygonF warped;
    if (item.freeCorner && item.corners.size() >= 4) {
        for (const QPointF &corner : cornersOf(r))
            warped.append(item.cornerWarp.map(corner));
    }
    const bool finite = std::all_of(warped.cbegin(), warped.cend(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
    // all_of is true for an empty polygon, so emptiness needs its own test.
    if (!warped.isEmpty() && finite) {
        object.insert(QLatin1String("corners"), rectCorners(warped));
        QTransform warp;
        // The new warp starts from the bounding box of the warped corners, not from r, because
        // parseSceneItem takes that box as the rect of a free-corner item.
        if (QTransform::quadToQuad(cornersOf(warped.boundingRect()), warped, warp)) {
            object.insert(QLatin1String("cornerWarp"),
                          QJsonArray{warp.m11(), warp.m12(), warp.m13(), warp.m21(), warp.m22(),
                                     warp.m23(), warp.m31(), warp.m32(), warp.m33()});
        }
    } else {
        object.insert(QLatin1String("corners"), rectCorners(cornersOf(r)));
        object.insert(QLatin1String("cornerWarp"), identityWarp());
    }
    object.insert(QLatin1String("dimX"), wholeCells(r.width()));
    object.insert(QLatin1String("dimY"), wholeCells(r.height()));

    const QSet<int> &zs = split->recordZ.at(part);
    const int selectedZ = intAt(object, QLatin1String("selectedZ"), -1);
    // A selected z that this part lacks moves to its lowest one: selection 0 with z values 2 and 5
    // becomes 2. A negative selection is kept.
    if (selectedZ >= 0 && !zs.contains(selectedZ) && !zs.isEmpty())
        object.insert(QLatin1String("selectedZ"), *std::min_element(zs.begin(), zs.end()));
    return object;
}

} // namespace ilo::legacy
