#pragma once

// The drawing space both simulation windows show the patch scene in: 1920 units across the
// scene's width, its top-left corner at the origin; and how a view or an export frame fits it.

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Drawing units per scene unit (1 for a scene without width).
double simViewScale(const QRectF &sceneRect);

// LED outlines moved into the drawing space, with each outline's centre (the mean of its
// corners; the origin for an empty outline).
struct SimViewLeds {
    QList<QPolygonF> polygons;
    QList<QPointF> centres;
};
SimViewLeds mapLedsToSimView(const QList<QPolygonF> &polygons, const QRectF &sceneRect);

// The part of the drawing space that is shown whole: the background's area (the windows compose
// it over the whole patch scene), or 1920 × 1080 units without one.
QRectF simViewArea(const QSize &backgroundSize);

// How `area` is shown whole and centred in a view or frame of `viewSize` pixels, with bands
// where the aspects differ: a drawing point p lands at p × zoom + pan. Every on-screen view and
// every export frame of both simulations goes through this. An empty area or view gives zoom 1
// and no pan.
struct SimViewFit {
    double zoom = 1.0;
    QPointF pan;
};
SimViewFit fitSimView(const QRectF &area, const QSizeF &viewSize);
