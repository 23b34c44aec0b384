/*
 * Keeps the numbers, colours and curves of the audio animations inside the ranges that integer
 * conversions and Qt accept. Integer results pass through toInt(), real ones through the shared
 * safemath guards, and colour parts are bounded before QColor sees them. The functions hold no
 * state, so they can be called in any order.
 */
#include "audiocommon.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "animation/safemath.h"

namespace ilo::audio {

int toInt(double x)
{
    return toIntSafe(x);
}

int smallInt(double x)
{
    return toInt(clampReal(x, -1e6, 1e6));
}

int floorInt(double x)
{
    return toInt(std::floor(x));
}

double clampReal(double x, double lo, double hi)
{
    return ilo::clampReal(x, lo, hi);
}

double safeFmod(double x, double m)
{
    return fmodSafe(x, m);
}

int wrapHue(int hue)
{
    // The C++ remainder keeps the sign of its left side: -30 % 360 is -30, which the next line
    // turns into 330.
    const int h = hue % 360;
    return h < 0 ? h + 360 : h;
}

int boundedCount(int count, int lo)
{
    // std::clamp needs its lower bound not to exceed the upper one, so a `lo` above the cap raises
    // the cap.
    return std::clamp(count, lo, std::max(lo, kMaxElements));
}

double unitScale(QSize size)
{
    const double u = std::min(size.width(), size.height()) / 400.0;
    return u > 0.0 ? u : 1.0;
}

QImage newFrame(QSize size)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage backgroundFrame(QSize size, const QColor &background, double opacity)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image.fill(alphaTimes(background, opacity));
    return image;
}

int hueOrZero(const QColor &color)
{
    // Qt reports the hue of a grey as -1, which would otherwise enter later hue sums.
    const int h = color.hsvHue();
    return h < 0 ? 0 : h;
}

QColor alphaTimes(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(float(clampReal(color.alphaF() * opacity, 0.0, 1.0)));
    return c;
}

QColor withAlpha(const QColor &color, double alpha)
{
    QColor c = color;
    c.setAlphaF(float(clampReal(alpha, 0.0, 1.0)));
    return c;
}

QColor withAlpha255(const QColor &color, int alpha)
{
    QColor c = color;
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor hsv(int hue, int saturation, int value, int alpha)
{
    return QColor::fromHsv(wrapHue(hue), std::clamp(saturation, 0, 255),
                           std::clamp(value, 0, 255), std::clamp(alpha, 0, 255));
}

bool finitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPainterPath smoothClosedOutline(const QList<QPointF> &points)
{
    QPainterPath path;
    const qsizetype n = points.size();
    if (n == 0)
        return path;
    path.moveTo(points.first());
    // Each vertex is only a control point; the curve passes through the midpoints between
    // neighbours. The index wraps, so the last curve ends halfway between the last and first
    // vertices, and closing the path adds the straight piece back to the start.
    for (qsizetype j = 0; j < n; ++j) {
        const QPointF &p = points[j];
        const QPointF &q = points[(j + 1) % n];
        path.quadTo(p, (p + q) / 2.0);
    }
    path.closeSubpath();
    return path;
}

void addSmoothOpenCurve(QPainterPath &path, const QList<QPointF> &points)
{
    // The curve continues from the path's current position, so the caller must have moved there
    // first. One point gives just a straight line, and none leaves the path as it was.
    const qsizetype n = points.size();
    for (qsizetype k = 0; k + 1 < n; ++k)
        path.quadTo(points[k], (points[k] + points[k + 1]) / 2.0);
    if (n > 0)
        path.lineTo(points.last());
}

QPainterPath smoothOpenCurve(const QList<QPointF> &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    addSmoothOpenCurve(path, points);
    return path;
}

} // namespace ilo::audio
