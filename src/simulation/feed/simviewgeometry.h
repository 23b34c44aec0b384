#pragma once

// The drawing space both simulation windows show the patch scene in: 1920 units across the
// scene's width, its top-left corner at the origin.

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// Drawing units per scene unit (1 for a scene without width).
double simViewScale(const QRectF &sceneRect);

// LED outlines moved into the drawing space, with each outline's centre (the mean of its
// corners; the origin for an empty outline).
struct SimViewLeds {
    QList<QPolygonF> polygons;
    QList<QPointF> centres;
};
SimViewLeds mapLedsToSimView(const QList<QPolygonF> &polygons, const QRectF &sceneRect);
