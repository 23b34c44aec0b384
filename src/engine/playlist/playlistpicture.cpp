/*
 * Turns a group's LED layout into sampling points on its square picture. Patch positions become
 * unit squares in gridShapes, and ledPlaces stretches their common box onto the user's rectangle
 * and turns the result. LED order is kept throughout, so an index means the same LED in positions,
 * centres and places.
 */
#include "playlistpicture.h"

#include "core/core.h"
#include "core/model/patchwalk.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ilo::playlistpicture {

namespace {

constexpr double kTiny = 1e-9;

} // namespace

QSize groupPictureSize(RenderResolution resolution)
{
    const int side = std::clamp(Core::getResolutionSize(resolution).height(), 16, 4096);
    return {side, side};
}

LedShapes gridShapes(const QList<QVector3D> &positions)
{
    LedShapes shapes;
    shapes.centres.reserve(positions.size());
    for (const QVector3D &p : positions) {
        const QRectF square(std::floor(p.x()), std::floor(p.y()), 1.0, 1.0);
        shapes.centres.append(square.center());
        shapes.bounds = shapes.bounds.isNull() ? square : shapes.bounds.united(square);
    }
    return shapes;
}

LedSampleGeometry ledPlaces(const LedShapes &shapes, const Placement &placement)
{
    LedSampleGeometry geometry;
    const qsizetype count = shapes.centres.size();
    if (!placement.isValid()) {
        // Still one entry per LED, so the list keeps matching the LED order.
        geometry.framePositions = QList<QPointF>(count, QPointF(-1, -1));
        return geometry;
    }
    const QRectF &b = shapes.bounds;
    const QRectF &r = placement.rect;
    const QPointF middle = r.center();
    const double angle = qDegreesToRadians(placement.rotationDegrees);
    // The remainder takes off whole turns, so 360 degrees counts as unturned and skips the
    // rounding of sine and cosine. A non-finite angle is also treated as no turn.
    const bool turned = std::isfinite(angle) && std::abs(std::remainder(angle, 2.0 * M_PI)) > kTiny;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    geometry.framePositions.reserve(count);
    for (const QPointF &centre : shapes.centres) {
        // With a box from 0 to 4, a centre at 0.5 gives u = 0.125; on a rectangle starting at 0.2
        // and 0.4 wide it lands at 0.25. A box without width puts its LEDs in the middle instead
        // of dividing by zero.
        const double u = b.width() > kTiny ? (centre.x() - b.left()) / b.width() : 0.5;
        const double v = b.height() > kTiny ? (centre.y() - b.top()) / b.height() : 0.5;
        QPointF p(r.left() + u * r.width(), r.top() + v * r.height());
        if (turned) {
            const double dx = p.x() - middle.x();
            const double dy = p.y() - middle.y();
            // As y grows downwards, a positive angle turns clockwise: at 90 degrees a point 0.1
            // right of the middle moves to 0.1 below it.
            p = QPointF(middle.x() + dx * c - dy * s, middle.y() + dx * s + dy * c);
        }
        geometry.framePositions.append(p);
    }
    return geometry;
}

QList<QVector3D> groupPositions(const Group &group)
{
    QList<QVector3D> positions;
    positions.reserve(ledEntryCount(group));
    forEachLedEntryPosition(group, [&positions](const GridPosition &p) {
        positions.append(QVector3D(std::get<0>(p), std::get<1>(p), std::get<2>(p)));
    });
    return positions;
}

bool takesVolumeColours(AnimationType type)
{
    return animationTabFromType(type) == AnimationTab::Anim3D;
}

} // namespace ilo::playlistpicture
