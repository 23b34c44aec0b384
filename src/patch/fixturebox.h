#pragma once

// Where a fixture's LEDs lie on the patch canvas. The canvas item lays the LEDs (and kinetic
// items) out in a plane of their own, from their grid positions, and fits what they cover into
// its box; the box is placed, rotated and warped in the scene. The canvas, the group's sample
// positions and the 3D preview all lay them out so. A fixture cut into pieces keeps every LED
// where it was: each piece's box is the part of the whole box its LEDs cover.

#include "core/core.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <optional>

namespace ilo {

// The cell size of the layout plane for a box's resize factor.
double fixtureLayoutPitch(int resizeFactor);

// The place of a grid position in the fixture's layout plane: cells side by side for a
// rectangle, columns along the arc and rings outwards for an arc.
QPointF fixtureLayoutPoint(const Fixture &fixture, const GridPosition &position, double pitch);

// The part of the layout plane that the fixture's kinetic items and LEDs cover: from the first
// to the last cell centre, half a cell beyond on every side. Nothing for a fixture without any.
std::optional<QRectF> fixtureLayoutBounds(const Fixture &fixture, double pitch);

// A new fixture's box gives every cell of a rectangle this many scene units along X and Y; it
// has this resize factor.
inline constexpr double kNewBoxCellSize = 15.0;
inline constexpr int kNewBoxResizeFactor = 8;

// The size of a fixture's box at the scale of a new box, in scene units. A rectangle gets
// kNewBoxCellSize per cell along X and Y, gaps included (twice that along an axis without
// cells). An arc gets what its layout covers (fixtureLayoutBounds at the pitch of
// `resizeFactor`) at the scale of a new box's cells, one pitch of a new box to
// kNewBoxCellSize: its box has the arc's aspect, so nothing of the arc is stretched.
QSizeF fixtureBoxSize(const Fixture &fixture, int resizeFactor = kNewBoxResizeFactor);

// A fixture's box on the canvas, as its item holds it. The item rotates about the centre of its
// rectangle; the corner warp takes the rectangle onto its outline (none, a mirror of the
// rectangle, or the free corners).
struct FixtureBox {
    QRectF rect;
    QPolygonF corners;
    QTransform cornerWarp;
    bool freeCorner = false;
    QPointF pos;
    double rotation = 0.0; // degrees, as the item's rotation() reads
    int resizeFactor = 1;

    // Item coordinates (before the warp) to scene coordinates, as the item maps them.
    QTransform warpToScene() const;
};

// `box` sized by fixtureBoxSize for `fixture` at the box's resize factor, its centre where it
// was on the canvas: rotation and a mirror carry over, the corners are the new rectangle's. A
// box on free corners, or warped otherwise than by a mirror, stays as it is (that outline is
// the user's).
FixtureBox refitFixtureBox(const FixtureBox &box, const Fixture &fixture);

// The box of the part of a fixture that covers `partBounds` of the layout plane, when the whole
// fixture covers `wholeBounds` and lies in `whole`: its LEDs come out at the very places in the
// scene where the whole box shows them. The part's rectangle starts at (0, 0) as a new item's
// does; rotation, mirror and free corners carry over.
FixtureBox fixturePartBox(const FixtureBox &whole, const QRectF &wholeBounds,
                          const QRectF &partBounds);

// fixturePartBox for `part`, a fixture made of some of `whole`'s LEDs (and kinetic items) at
// their grid positions. `box` is returned when either has nothing to lay out.
FixtureBox fixturePartBox(const FixtureBox &box, const Fixture &whole, const Fixture &part);

} // namespace ilo
