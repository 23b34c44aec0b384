#pragma once

// What the volumetric ("3D Anim") animations share: the per-LED call contract, the bounding box
// of the LED positions, the direction basis, hue wrapping and the isometric 2D view.

#include "animation/ianimation.h"

#include <QPainter>

namespace ilo::volume {

// The fill colour for every LED, one entry per position. Returns false for an empty list, which
// then leaves `colors` empty.
bool beginVolume(const QList<QVector3D> &positions, QList<QColor> &colors, const QColor &fill);

// The smallest and the largest coordinate of each axis over `count` positions; coordinates that
// are not a number are left out (+infinity and -infinity for an axis without any).
void coordinateRange(const QVector3D *positions, qsizetype count, QVector3D &lo, QVector3D &hi);

// Bounding box of the positions in single precision, with the three extent rules.
struct Box
{
    QVector3D min;
    QVector3D max;

    static Box of(const QList<QVector3D> &positions);

    QVector3D centre() const { return (min + max) / 2.0f; }
    QVector3D rawExtents() const { return max - min; }
    // Each extent raised to 1 when below 1.
    QVector3D perAxisExtents() const;
    // The largest extent, raised to 1 when below 1.
    float largestExtent() const;
};

// The main direction of a member (axis) and two cross vectors u and v.
struct Basis
{
    QVector3D axis;
    QVector3D u;
    QVector3D v;
};

// What a direction outside 0..5 leaves in place.
enum class BasisPreset { Top, Front, Zero };

Basis basisFor(int direction, BasisPreset preset);
bool isValidDirection(int direction);

// fmod(x, 360), plus 360 when negative; 0 for a value that is not finite.
double wrapHue(double x);

// A colour with its alpha replaced by `alpha` in 0..1 (clamped; not-a-number gives 0).
QColor withAlphaF(QColor color, double alpha);

// The view frame: a picture of `size` filled with `background` whose alpha is multiplied by
// `scale`. Returns a null picture for an empty size.
QImage viewBackground(QSize size, const QColor &background, double scale);

// The isometric projection of a point relative to the box centre onto a picture of `size` with
// the projection factor k.
QPointF isoProject(double a, double b, double c, QSize size, double k);

} // namespace ilo::volume
