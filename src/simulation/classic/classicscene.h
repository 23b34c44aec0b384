#pragma once

// What the classic simulation draws, independent of where it draws to: the background, then every
// lit LED as an additive glow, a solid core in the LED's shape and an optional glare cross.
// LEDs are gathered into 3 × 3 device-pixel bins first, so dense installations cost no more than
// the screen area they cover. The painter carries the view or export transform.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QTransform>

class QPainter;

namespace classicsim {

// The tint of a white point in kelvin (opaque).
QColor kelvinToRGB(float kelvin);

struct Effects
{
    float bloom = 0.0f;
    float luminousPower = 1.0f;
    float coreSize = 1.0f;
    float glare = 0.0f;
    int blackLevel = 0;
    float colorTemperature = 6500.0f;
};

struct Scene
{
    QList<QPolygonF> polygons; // scene units
    QList<QPointF> centers;
    QList<QColor> colors;
    QImage background; // one pixel per scene unit, top-left at the origin; null: none
};

// The scene rectangle: the background's, or (0, 0, 1920, 1080) without one.
QRectF sceneRect(const Scene &scene);

// The transform fitting the scene centred into `size` with black bands (the view and the
// export frames).
QTransform fitTransform(QSize size, const QRectF &sceneRect);

// A core of `size` scene units at `deviceScale` pixels per unit: the scale about the LED centre
// and the alpha (0..255). Cores are never drawn under 1.5 device pixels; a smaller one is
// enlarged and made fainter by the square of the shortfall.
struct CoreStyle
{
    double scale = 1.0;
    int alpha = 255;
};
CoreStyle coreStyle(double size, double deviceScale, double coreSize);

// One 3 × 3 device-pixel bin: the first LED that fell into it and the summed tinted colour.
struct Aggregate
{
    int firstIndex = 0;
    int r = 0;
    int g = 0;
    int b = 0;
    QPointF center;
};
// Bins of the lit LEDs (lightness above 2) under `deviceTransform`, in LED order of first use.
QList<Aggregate> aggregate(const Scene &scene, const QTransform &deviceTransform, QColor tint);

// Draws the scene with the painter's current transform.
void drawScene(QPainter &painter, const Scene &scene, const Effects &effects);

} // namespace classicsim
