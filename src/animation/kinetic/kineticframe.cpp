/*
 * Turns time and audio into the values a kinetic field needs, converts numbers to levels and
 * sizes, and measures LED positions. A volume first calls beginVolume, then either projects its
 * positions onto a face or takes box and extents for painted objects. The grey table is the shared
 * state here and is constant once filled.
 */
#include "kineticframe.h"

#include "animation/volume/volumeframe.h"

#include <array>
#include <limits>

namespace ilo::kinetic {

void kineticAudioMod(const AudioFrameData &audio, double &phase, double &gain)
{
    // The low level counts twice, directly and through the average. Levels 0.6, 0.3 and 0 average
    // 0.3 and give a gain of 1 + 0.21 + 0.075 = 1.285.
    const double average = (audio.low + audio.mid + audio.high) / 3.0;
    phase = 3.9269908169872414 * audio.low + 10.0 * average;
    gain = 1.0 + 0.35 * audio.low + 0.25 * average;
}

FieldTime fieldTime(double speedFactor, double time, const AudioFrameData &audio)
{
    FieldTime ft;
    ft.t = speedFactor * time;
    kineticAudioMod(audio, ft.phase, ft.gain);
    return ft;
}

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it. greyOf indexes it without a range check.
const std::array<QColor, 256> kGreyColors = [] {
    std::array<QColor, 256> colors;
    for (int level = 0; level < 256; ++level)
        colors[size_t(level)] = greyColor(level);
    return colors;
}();

int byteOf(double level)
{
    if (!(level > 0.0)) // also catches not-a-number
        return 0;
    // Decided before the conversion, since casting an infinite or oversized double to int is
    // undefined.
    if (level >= 255.0)
        return 255;
    return int(level);
}

int clampedInt(double x, int lo, int hi)
{
    if (std::isnan(x))
        return std::clamp(0, lo, hi);
    // Clamping happens in double so that the cast stays in range; lo must not exceed hi. With
    // limits -5 and 5, -3.7 gives -3 and 1e20 gives 5.
    return int(std::clamp(std::trunc(x), double(lo), double(hi)));
}

QSize budgetedSize(QSize requested, qint64 pointCount, qint64 budget)
{
    qint64 width = std::max(1, requested.width());
    qint64 height = std::max(1, requested.height());
    const qint64 points = std::max<qint64>(1, pointCount);
    // The product is formed in double: three factors can exceed 64 bits only in double's range.
    const double work = double(points) * double(width) * double(height);
    if (work > double(budget)) {
        // Both sides shrink by f, so the cost shrinks by f squared, hence the root. 400 × 300 with
        // 100 points costs 12 million; a budget of 3 million gives f = 0.5 and 200 × 150.
        const double f = std::sqrt(double(budget) / work);
        width = std::max<qint64>(1, qint64(std::floor(double(width) * f)));
        height = std::max<qint64>(1, qint64(std::floor(double(height) * f)));
    }
    return QSize(int(width), int(height));
}

QImage stretchTo(const QImage &working, QSize size)
{
    if (working.size() == size)
        return working;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // drawImage blends over what is there, and a new image has undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), working);
    return image;
}

Box boundingBox(const QList<QVector3D> &positions)
{
    Box box;
    if (positions.isEmpty())
        return box;
    volume::coordinateRange(positions.constData(), positions.size(), box.min, box.max);
    // The box starts from the first position: an axis on which that one is not a number stays
    // not a number.
    const QVector3D &first = positions.first();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isnan(first[axis])) {
            box.min[axis] = first[axis];
            box.max[axis] = first[axis];
        }
    }
    return box;
}

bool beginVolume(const QList<QVector3D> &positions, QList<QColor> &colors)
{
    if (positions.isEmpty())
        return false;
    // Resizing does not clear the entries that remain, so the caller has to write every one.
    if (colors.size() != positions.size())
        colors.resize(positions.size());
    return true;
}

FaceProjection::FaceProjection(const QList<QVector3D> &positions, int direction)
    : m_direction(direction)
{
    const Box box = boundingBox(positions);
    m_centre = box.centre();
    const QVector3D e = box.extent();
    // One extent serves all axes, which keeps the proportions: a 4 × 2 × 1 box spans -1..1 in x
    // but -0.5..0.5 in y.
    double largest = std::max({e.x(), e.y(), e.z()});
    // Positions far outside the float range give an infinite extent: treat them like one point.
    if (!(largest >= 0.001) || !std::isfinite(largest))
        largest = 1.0;
    m_halfExtent = largest * 0.5;
    m_inverseHalfExtent = 1.0 / m_halfExtent;
    // These axes serve projectFast, while project has its own switch on the direction; both must
    // map alike.
    switch (direction) {
    case 4:
    case 5:
        m_uAxis = 0;
        m_wAxis = 1;
        break;
    case 2:
    case 3:
        m_uAxis = 0;
        m_wAxis = 2;
        break;
    case 0:
    case 1:
        m_uAxis = 1;
        m_wAxis = 2;
        break;
    default:
        // A negative axis makes projectFast return (0, 0) before it indexes a position.
        m_uAxis = -1;
        m_wAxis = -1;
        break;
    }
}

void FaceProjection::project(const QVector3D &position, double &u, double &w) const
{
    const double qx = (double(position.x()) - double(m_centre.x())) / m_halfExtent;
    const double qy = (double(position.y()) - double(m_centre.y())) / m_halfExtent;
    const double qz = (double(position.z()) - double(m_centre.z())) / m_halfExtent;
    switch (m_direction) {
    case 4:
    case 5:
        u = qx;
        w = qy;
        return;
    case 2:
    case 3:
        u = qx;
        w = qz;
        return;
    case 0:
    case 1:
        u = qy;
        w = qz;
        return;
    default:
        u = 0.0;
        w = 0.0;
        return;
    }
}

QVector3D paintedExtents(const Box &box)
{
    const QVector3D e = box.extent();
    // Stops a flat axis from collapsing to size 0: 0.0005 becomes 1 while 0.002 stays. The finite
    // test also catches not-a-number, which the comparison lets pass.
    const auto raise = [](float v) { return (v < 0.001f || !std::isfinite(v)) ? 1.0f : v; };
    return QVector3D(raise(e.x()), raise(e.y()), raise(e.z()));
}

} // namespace ilo::kinetic
