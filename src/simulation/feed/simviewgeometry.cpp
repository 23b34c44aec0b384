/*
 * Maps scene coordinates into the 1920-unit drawing space and fits that space into a view by one
 * zoom and a pan.
 */
#include "simviewgeometry.h"

#include <algorithm>

double simViewScale(const QRectF &sceneRect)
{
    // A scene 3840 units wide gives 0.5. The same factor serves both axes, so the scene's height
    // follows from its own aspect.
    return sceneRect.width() > 0 ? 1920.0 / sceneRect.width() : 1.0;
}

SimViewLeds mapLedsToSimView(const QList<QPolygonF> &polygons, const QRectF &sceneRect)
{
    const double scale = simViewScale(sceneRect);
    const QPointF origin = sceneRect.topLeft();
    SimViewLeds leds;
    leds.polygons.reserve(polygons.size());
    leds.centres.reserve(polygons.size());
    for (const QPolygonF &polygon : polygons) {
        QPolygonF out;
        out.reserve(polygon.size());
        QPointF sum;
        for (const QPointF &p : polygon) {
            const QPointF q = (p - origin) * scale;
            out.append(q);
            sum += q;
        }
        // An outline without points still adds a centre, so polygons and centres keep matching
        // indices.
        leds.centres.append(out.isEmpty() ? QPointF() : sum / double(out.size()));
        leds.polygons.append(out);
    }
    return leds;
}

QRectF simViewArea(const QSize &backgroundSize)
{
    if (backgroundSize.isEmpty())
        return QRectF(0, 0, 1920, 1080);
    return QRectF(QPointF(0, 0), QSizeF(backgroundSize));
}

SimViewFit fitSimView(const QRectF &area, const QSizeF &viewSize)
{
    SimViewFit fit;
    if (area.isEmpty() || viewSize.isEmpty())
        return fit;
    // The smaller ratio keeps the whole area visible. An area of 1920 × 1080 at the origin in a
    // 960 × 1080 view gives min(0.5, 1) = 0.5; the drawn height is 540, so pan is (0, 270).
    // Subtracting zoom × left and zoom × top handles an area that starts elsewhere.
    fit.zoom = std::min(viewSize.width() / area.width(), viewSize.height() / area.height());
    fit.pan = QPointF((viewSize.width() - fit.zoom * area.width()) / 2 - fit.zoom * area.left(),
                      (viewSize.height() - fit.zoom * area.height()) / 2 - fit.zoom * area.top());
    return fit;
}
