/*
 * Paints the LED scene with a QPainter: the background first, then glow, core and glare streaks
 * for each cluster of LEDs. drawScene turns the colour temperature into a tint, and aggregate uses
 * that tint and the painter's current transform to merge LEDs that land close together on the
 * device. The transform, such as one from fitTransform, therefore has to be set before drawing.
 * coreStyle then keeps tiny LEDs visible.
 */
#include "classicscene.h"

#include "simulation/feed/simviewgeometry.h"

#include <QHash>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace classicsim {

namespace {

int clampChannel(float v)
{
    return std::clamp(int(v), 0, 255);
}

} // namespace

// Works in steps of 100 K, since the fraction is cut off before the curves are applied. 6600 K
// gives 255, 255, 255 and so leaves colours unchanged; 1000 K gives 255, 67, 0.
QColor kelvinToRGB(float kelvin)
{
    const float t = kelvin / 100.0f;
    float r = 255.0f;
    float g = 0.0f;
    float b = 255.0f;
    if (t > 66.0f)
        r = 329.698727446f * std::pow(float(int(t - 60.0f)), -0.1332047592f);
    if (t <= 66.0f)
        g = 99.4708025861f * std::log(float(int(t))) - 161.1195681661f;
    else
        g = 288.1221695283f * std::pow(float(int(t - 60.0f)), -0.0755148492f);
    if (t >= 66.0f)
        b = 255.0f;
    else if (t <= 19.0f)
        b = 0.0f;
    else
        b = 138.5177312231f * std::log(float(int(t - 10.0f))) - 305.0447927307f;
    return QColor(clampChannel(r), clampChannel(g), clampChannel(b));
}

QRectF sceneRect(const Scene &scene)
{
    return simViewArea(scene.background.size());
}

// Maps a scene point p to zoom * p + pan, with the same zoom on both axes.
QTransform fitTransform(QSize size, const QRectF &rect)
{
    const SimViewFit fit = fitSimView(rect, QSizeF(size));
    return QTransform(fit.zoom, 0, 0, fit.zoom, fit.pan.x(), fit.pan.y());
}

// Draws a core of less than 1.5 device pixels at 1.5 pixels and dims it by the area ratio, so its
// total light stays about the same. Size 2 at device scale 0.25 and core size 1 is 0.5 pixels:
// scale 3, alpha 28.
CoreStyle coreStyle(double size, double deviceScale, double coreSize)
{
    CoreStyle style;
    style.scale = coreSize;
    double a = 1.0;
    if (size > 0.001) {
        const double px = size * deviceScale * coreSize;
        if (px > 0.0 && px < 1.5) {
            style.scale = 1.5 / (size * deviceScale);
            a = (px / 1.5) * (px / 1.5);
        }
    }
    style.alpha = std::clamp(int(a * 255.0 + 0.5), 0, 255);
    return style;
}

// Sums the tinted colours of LEDs whose centres share a cell of 3 by 3 device pixels, so fewer
// shapes are drawn at a small zoom. Device x 7 and 8 fall in cell 2, 9 in cell 3. Sums may pass
// 255; drawScene scales them back. Shape and centre come from the first LED of the cell.
QList<Aggregate> aggregate(const Scene &scene, const QTransform &device, QColor tint)
{
    const double tr = tint.redF();
    const double tg = tint.greenF();
    const double tb = tint.blueF();
    QHash<quint64, int> bins;
    bins.reserve(int(scene.polygons.size() / 2));
    QList<Aggregate> out;
    // Lists of unequal length are cut to the shortest, so no index runs past an end.
    const qsizetype n = std::min({scene.polygons.size(), scene.colors.size(), scene.centers.size()});
    for (qsizetype i = 0; i < n; ++i) {
        const QColor &c = scene.colors.at(i);
        if (c.lightness() <= 2)
            continue;
        const int r = int(c.red() * tr);
        const int g = int(c.green() * tg);
        const int b = int(c.blue() * tb);
        const QPointF p = device.map(scene.centers.at(i));
        const qint32 bx = qint32(p.x() / 3.0);
        const qint32 by = qint32(p.y() / 3.0);
        // The casts through quint32 stop a negative x from spreading its sign bits over the y
        // half.
        const quint64 key = (quint64(quint32(by)) << 32) | quint64(quint32(bx));
        const auto it = bins.constFind(key);
        if (it == bins.constEnd()) {
            bins.insert(key, int(out.size()));
            out.append(Aggregate{int(i), r, g, b, scene.centers.at(i)});
        } else {
            Aggregate &a = out[*it];
            a.r += r;
            a.g += g;
            a.b += b;
        }
    }
    return out;
}

void drawScene(QPainter &painter, const Scene &scene, const Effects &fx)
{
    if (!scene.background.isNull()) {
        painter.drawImage(QPointF(0, 0), scene.background);
        if (fx.blackLevel > 0)
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(scene.background.size())),
                             QColor(0, 0, 0, std::clamp(fx.blackLevel, 0, 255)));
    } else {
        painter.fillRect(QRectF(0, 0, 1920, 1080), Qt::black);
    }

    const QColor tint = kelvinToRGB(fx.colorTemperature);
    const QTransform device = painter.transform();
    const double sDev = std::sqrt(device.m11() * device.m11() + device.m21() * device.m21());
    const QList<Aggregate> bins = aggregate(scene, device, tint);

    painter.setPen(Qt::NoPen);
    for (const Aggregate &a : bins) {
        int r = a.r;
        int g = a.g;
        int b = a.b;
        const int m = std::max({r, g, b});
        double f = 1.0;
        // Scales an overfull sum down in proportion and hands the excess to the bloom: 510, 255, 0
        // becomes 255, 127, 0 with f at 2.
        if (m > 255) {
            f = double(m) / 255.0;
            r = r * 255 / m;
            g = g * 255 / m;
            b = b * 255 / m;
        }
        const QColor c(r, g, b);

        if (fx.bloom > 0.0f) {
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            const double radius = 25.0 * fx.bloom;
            // The glow gets whole passes plus a weaker one for the fraction: a luminousPower of
            // 1.25 with f at 2 gives 2 passes and one at half opacity. Above 5 it stays at 5
            // passes.
            const double v = std::min(double(fx.luminousPower) * f, 10.0);
            const int passes = std::min(int(v), 5);
            const double partial = v > 5.0 ? 0.0 : v - passes;
            QRadialGradient gradient(a.center, radius);
            const int stops[5][2] = {{0, 255}, {3, 178}, {10, 76}, {30, 20}, {100, 0}};
            for (const auto &stop : stops) {
                QColor s = c;
                s.setAlpha(stop[1]);
                gradient.setColorAt(stop[0] / 100.0, s);
            }
            painter.setBrush(gradient);
            for (int k = 0; k < passes; ++k)
                painter.drawEllipse(a.center, radius, radius);
            if (partial > 0.0) {
                painter.setOpacity(partial);
                painter.drawEllipse(a.center, radius, radius);
                painter.setOpacity(1.0);
            }
        }

        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPolygonF &shape = scene.polygons.at(a.firstIndex);
        const QRectF bounds = shape.boundingRect();
        const CoreStyle style =
            coreStyle(std::max(bounds.width(), bounds.height()), sDev, fx.coreSize);
        QColor core = c;
        core.setAlpha(style.alpha);
        painter.setBrush(core);
        // Scales about the cluster's centre; restore keeps the change away from the next cluster.
        painter.save();
        painter.translate(a.center);
        painter.scale(style.scale, style.scale);
        painter.translate(-a.center);
        painter.drawPolygon(shape, Qt::OddEvenFill);
        painter.restore();

        if (fx.glare > 0.05f) {
            // No streaks up to a colour sum of 120, full strength from 320, with a smooth rise
            // between: a sum of 220 gives 0.5.
            double q = std::clamp((r + g + b - 120) / 200.0, 0.0, 1.0);
            q = q * q * (3.0 - 2.0 * q);
            if (q > 0.001) {
                painter.setCompositionMode(QPainter::CompositionMode_Plus);
                const double len = (0.5 + 0.5 * q) * fx.glare * 80.0;
                QColor line = c;
                line.setAlpha(int(q * fx.glare * 120.0));
                painter.setPen(QPen(line, std::max(1.0, 3.0 * fx.glare), Qt::SolidLine,
                                    Qt::SquareCap, Qt::BevelJoin));
                const double x = a.center.x();
                const double y = a.center.y();
                painter.drawLine(int(x - len), int(y - 0.2 * len), int(x + len), int(y + 0.2 * len));
                painter.drawLine(int(x - 0.2 * len), int(y + len), int(x + 0.2 * len), int(y - len));
                // The next cluster's glow and core must be drawn without an outline.
                painter.setPen(Qt::NoPen);
            }
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace classicsim
