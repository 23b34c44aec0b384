#include "volumeframe.h"

#include <algorithm>
#include <cmath>

namespace ilo::volume {

bool beginVolume(const QList<QVector3D> &positions, QList<QColor> &colors, const QColor &fill)
{
    colors.resize(positions.size());
    std::fill(colors.begin(), colors.end(), fill);
    return !positions.isEmpty();
}

Box Box::of(const QList<QVector3D> &positions)
{
    constexpr float kLargest = 3.4028235e38f;
    Box box{QVector3D(kLargest, kLargest, kLargest), QVector3D(-kLargest, -kLargest, -kLargest)};
    for (const QVector3D &p : positions) {
        box.min = QVector3D(std::min(box.min.x(), p.x()), std::min(box.min.y(), p.y()),
                            std::min(box.min.z(), p.z()));
        box.max = QVector3D(std::max(box.max.x(), p.x()), std::max(box.max.y(), p.y()),
                            std::max(box.max.z(), p.z()));
    }
    return box;
}

QVector3D Box::perAxisExtents() const
{
    const QVector3D e = rawExtents();
    const auto raise = [](float v) { return v >= 1.0f && std::isfinite(v) ? v : 1.0f; };
    return QVector3D(raise(e.x()), raise(e.y()), raise(e.z()));
}

float Box::largestExtent() const
{
    const QVector3D e = rawExtents();
    const float largest = std::max({e.x(), e.y(), e.z()});
    return largest >= 1.0f && std::isfinite(largest) ? largest : 1.0f;
}

bool isValidDirection(int direction)
{
    return unsigned(direction) <= 5u;
}

Basis basisFor(int direction, BasisPreset preset)
{
    const QVector3D x(1, 0, 0);
    const QVector3D y(0, 1, 0);
    const QVector3D z(0, 0, 1);
    switch (direction) {
    case 0:
        return {x, y, z};
    case 1:
        return {-x, y, z};
    case 2:
        return {y, x, z};
    case 3:
        return {-y, x, z};
    case 4:
        return {z, x, y};
    case 5:
        return {-z, x, y};
    default:
        break;
    }
    switch (preset) {
    case BasisPreset::Top:
        return {z, x, y};
    case BasisPreset::Front:
        return {x, y, z};
    case BasisPreset::Zero:
        break;
    }
    return {};
}

double wrapHue(double x)
{
    if (!std::isfinite(x))
        return 0.0;
    double hue = std::fmod(x, 360.0);
    if (hue < 0.0)
        hue += 360.0;
    return hue;
}

QColor withAlphaF(QColor color, double alpha)
{
    color.setAlphaF(float(std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QImage viewBackground(QSize size, const QColor &background, double scale)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(withAlphaF(background, background.alphaF() * scale));
    return image;
}

QPointF isoProject(double a, double b, double c, QSize size, double k)
{
    const double sx = 0.707 * a - 0.707 * b;
    const double sy = 0.408 * a + 0.408 * b - 0.816 * c;
    return QPointF(size.width() / 2.0 + k * sx, size.height() / 2.0 + k * sy);
}

} // namespace ilo::volume
