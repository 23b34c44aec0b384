/*
 * Turns grid positions into points of a layout plane, measures what they cover, and derives canvas
 * boxes from that. fixtureLayoutPoint() feeds fixtureLayoutBounds(), whose rectangles size an
 * arc's box and tell which share of a whole box a part takes. Refitting and cutting both work on a
 * copy of the given box, so whatever they don't set carries over. Bounds are comparable only when
 * they were taken at the same pitch.
 */
#include "fixturebox.h"

#include "boxmirror.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

// Four points in a fixed order around the rectangle, not closed. The order matters where
// quadToQuad() pairs corners by index.
QPolygonF rectCorners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace

double fixtureLayoutPitch(int resizeFactor)
{
    return 3.0 * resizeFactor;
}

QPointF fixtureLayoutPoint(const Fixture &fixture, const GridPosition &position, double pitch)
{
    const double x = std::get<0>(position);
    const double y = std::get<1>(position);
    // Gaps need no handling here, as grid positions already include them.
    if (fixture.shapeType != 1)
        return QPointF(x * pitch, y * pitch);
    const double r0 = fixture.arcRadius;
    // The distance between neighbouring rings, with the empty rows between them counted in.
    const double ringStep = (fixture.offsetY + 1) * pitch;
    const double start = fixture.arcStartAngle;
    double end = fixture.arcEndAngle;
    // An arc may run through 0 degrees: 270 to 90 becomes 270 to 450, a sweep of 180. Equal angles
    // give a full turn.
    if (start >= end)
        end += 360.0;
    const double sweep = end - start;
    // The columns span the sweep from end to end, so five columns make four steps. With fewer than
    // two there is no step to divide by, and all stay at the start angle.
    const int steps = fixture.countX >= 2 ? fixture.countX - 1 : 0;
    // Grid positions count the gaps, so dividing gives back the plain index: y = 4 with offsetY 1
    // is ring 2.
    const double ring = std::round(y / (1.0 + fixture.offsetY));
    const double column = std::round(x / (1.0 + fixture.offsetX));
    const double radius = ring * ringStep + r0;
    const double fraction = steps > 0 ? column / steps : 0.0;
    const double theta = qDegreesToRadians(start) + qDegreesToRadians(fraction * sweep);
    // The arc's centre is at (r0, r0), and the sine is subtracted because y grows downwards. For
    // an arc from 0 to 180 degrees with five columns, column 2 on ring 0 is at 90 degrees, the
    // point (r0, 0).
    return QPointF(r0 + std::cos(theta) * radius, r0 - std::sin(theta) * radius);
}

std::optional<QRectF> fixtureLayoutBounds(const Fixture &fixture, double pitch)
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    const auto take = [&](const GridPosition &position) {
        const QPointF p = fixtureLayoutPoint(fixture, position, pitch);
        // The first point sets all four limits; starting from zero would wrongly pull the origin
        // into the bounds.
        if (!any) {
            minX = maxX = p.x();
            minY = maxY = p.y();
            any = true;
            return;
        }
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    };
    for (const KineticItem &item : fixture.kinetics)
        take(item.position);
    for (const LED &led : fixture.leds)
        take(led.position);
    if (!any)
        return std::nullopt;
    // At pitch 24, cells at x = 0 and x = 1 have centres at 0 and 24, so the bounds run from -12
    // to 36: two full cells.
    return QRectF(QPointF(minX - pitch / 2, minY - pitch / 2),
                  QPointF(maxX + pitch / 2, maxY + pitch / 2));
}

QSizeF fixtureBoxSize(const Fixture &fixture, int resizeFactor)
{
    // An arc without LEDs or kinetic items has no bounds and is sized by its cell counts like a
    // rectangle.
    if (fixture.shapeType == 1) {
        const std::optional<QRectF> bounds =
            fixtureLayoutBounds(fixture, fixtureLayoutPitch(resizeFactor));
        // The pitch of a new box is 24, so the factor is 15 / 24 = 0.625.
        if (bounds && bounds->width() > 0.0 && bounds->height() > 0.0)
            return bounds->size() * (kNewBoxCellSize / fixtureLayoutPitch(kNewBoxResizeFactor));
    }
    // Gaps lie only between cells: 3 cells with a gap of 1 take 3 + 2 = 5 places, or 75 units.
    const auto cells = [](int count, int gap) { return count == 0 ? 0 : count + (count - 1) * gap; };
    const int cellsX = cells(fixture.countX, fixture.offsetX);
    const int cellsY = cells(fixture.countY, fixture.offsetY);
    return QSizeF(cellsX >= 1 ? kNewBoxCellSize * cellsX : 2 * kNewBoxCellSize,
                  cellsY >= 1 ? kNewBoxCellSize * cellsY : 2 * kNewBoxCellSize);
}

FixtureBox refitFixtureBox(const FixtureBox &box, const Fixture &fixture)
{
    if (box.freeCorner)
        return box;
    // An unwarped box uses a default BoxMirror, so both cases share the path below. An empty
    // result means the warp is no mirror.
    const std::optional<BoxMirror> mirror = box.cornerWarp.isIdentity()
        ? std::optional<BoxMirror>(BoxMirror{})
        : boxMirrorOf(box.cornerWarp, box.rect);
    if (!mirror)
        return box;
    FixtureBox refit = box;
    // The item turns about its rectangle's centre, so that centre stays where it is shown.
    const QPointF centre = box.pos + box.rect.center();
    refit.rect = QRectF(QPointF(0, 0), fixtureBoxSize(fixture, box.resizeFactor));
    refit.corners = rectCorners(refit.rect);
    // Built anew from the new rectangle, because the old warp was made for the old size.
    refit.cornerWarp = boxMirrorWarp(*mirror, refit.rect);
    // With pos (10, 10) and a 30 by 30 rectangle the centre is (25, 25); a new size of 60 by 30
    // moves pos to (-5, 10).
    refit.pos = centre - refit.rect.center();
    return refit;
}

QTransform FixtureBox::warpToScene() const
{
    const QPointF origin = rect.center();
    // About the rectangle's centre, then to the item's place (as QGraphicsItem composes them).
    QTransform turn;
    turn.rotate(rotation);
    // QTransform products apply from left to right: warp, centre to the origin, turn, then back
    // and on to pos. Another order would turn the box about a different point.
    return cornerWarp * QTransform::fromTranslate(-origin.x(), -origin.y()) * turn
        * QTransform::fromTranslate(origin.x() + pos.x(), origin.y() + pos.y());
}

FixtureBox fixturePartBox(const FixtureBox &whole, const QRectF &wholeBounds,
                          const QRectF &partBounds)
{
    if (wholeBounds.width() <= 0.0 || wholeBounds.height() <= 0.0)
        return whole;
    // The part of the whole rectangle the part's bounds take, before the warp.
    const QRectF &r = whole.rect;
    // Scene units per layout unit on each axis. A rectangle 60 wide over bounds 96 wide gives
    // 0.625, so a part starting 48 into the bounds starts 30 into the rectangle.
    const double sx = r.width() / wholeBounds.width();
    const double sy = r.height() / wholeBounds.height();
    const QRectF inWhole(QPointF(r.left() + sx * (partBounds.left() - wholeBounds.left()),
                                 r.top() + sy * (partBounds.top() - wholeBounds.top())),
                         QSizeF(sx * partBounds.width(), sy * partBounds.height()));
    // Where the warp shows it: the part's outline, whose bounding box is the part's rectangle.
    const QPolygonF outline = whole.cornerWarp.map(rectCorners(inWhole));
    const QRectF placed = outline.boundingRect();
    const QPointF shift = placed.topLeft();

    FixtureBox part = whole;
    part.rect = QRectF(QPointF(0, 0), placed.size());
    // Moved so that its bounding box starts at (0, 0), like part.rect.
    const QPolygonF partOutline = outline.translated(-shift);
    if (whole.cornerWarp.isIdentity()) {
        part.cornerWarp = QTransform();
    } else if (const std::optional<BoxMirror> mirror = boxMirrorOf(whole.cornerWarp, r);
               mirror && !whole.freeCorner) {
        // A mirror is rebuilt for the smaller rectangle, since it depends on the rectangle it acts
        // on.
        part.cornerWarp = boxMirrorWarp(*mirror, part.rect);
    } else {
        QTransform warp;
        // Finds the warp that takes the part's rectangle onto its outline. When the four corners
        // allow none, the part is left unwarped.
        if (!QTransform::quadToQuad(rectCorners(part.rect), partOutline, warp))
            warp = QTransform();
        part.cornerWarp = warp;
    }
    part.corners = whole.freeCorner ? partOutline : rectCorners(part.rect);
    // The part rotates about its own centre: placed so that its centre lies where the whole
    // box shows that point, every other point follows (the same rotation, the same warp).
    FixtureBox unwarped = whole;
    // `placed` already includes the warp, so mapping it with the warp still set would apply it
    // twice.
    unwarped.cornerWarp = QTransform();
    part.pos = unwarped.warpToScene().map(placed.center()) - part.rect.center();
    return part;
}

FixtureBox fixturePartBox(const FixtureBox &box, const Fixture &whole, const Fixture &part)
{
    // Both fixtures are measured at this one pitch, so their bounds lie in the same plane.
    const double pitch = fixtureLayoutPitch(box.resizeFactor);
    const std::optional<QRectF> wholeBounds = fixtureLayoutBounds(whole, pitch);
    const std::optional<QRectF> partBounds = fixtureLayoutBounds(part, pitch);
    if (!wholeBounds || !partBounds)
        return box;
    return fixturePartBox(box, *wholeBounds, *partBounds);
}

} // namespace ilo
