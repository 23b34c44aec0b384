/*
 * Shared groundwork for the volume animations: preparing the colour list, measuring the positions'
 * bounding box, choosing view axes, and building the background and projection of preview images.
 * Box::of gets its limits from coordinateRange, and the extent methods turn them into sizes fit to
 * divide by. The functions keep no state between calls, and several replace unusable input with a
 * usable default.
 */
#include "volumeframe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ilo::volume {

// Returns false when there are no positions, after emptying colors to match, so the caller can
// stop at once.
bool beginVolume(const QList<QVector3D> &positions, QList<QColor> &colors, const QColor &fill)
{
    colors.resize(positions.size());
    std::fill(colors.begin(), colors.end(), fill);
    return !positions.isEmpty();
}

// With no usable coordinate on an axis, lo stays at +infinity and hi at -infinity there.
void coordinateRange(const QVector3D *positions, qsizetype count, QVector3D &lo, QVector3D &hi)
{
    // The vector path below reads the positions as one run of floats, which holds only without
    // padding.
    static_assert(sizeof(QVector3D) == 3 * sizeof(float), "positions are packed float triples");
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float low[3] = {kInfinity, kInfinity, kInfinity};
    float high[3] = {-kInfinity, -kInfinity, -kInfinity};
    // v < m ? v : m leaves out a v that is not a number, as min_ps(v, m) does per lane.
    const auto fold = [&](int axis, float l, float h) {
        low[axis] = l < low[axis] ? l : low[axis];
        high[axis] = h > high[axis] ? h : high[axis];
    };
    qsizetype i = 0;
#ifdef __SSE2__
    // Four positions are three loads with the axes x y z x | y z x y | z x y z.
    const float *f = reinterpret_cast<const float *>(positions);
    __m128 l0 = _mm_set1_ps(kInfinity);
    __m128 l1 = l0;
    __m128 l2 = l0;
    __m128 h0 = _mm_set1_ps(-kInfinity);
    __m128 h1 = h0;
    __m128 h2 = h0;
    for (; i + 4 <= count; i += 4) {
        // The accumulator must stay the second operand: min_ps and max_ps return the second when
        // either is not a number, so a bad coordinate is dropped instead of sticking.
        const __m128 a = _mm_loadu_ps(f + 3 * i);
        const __m128 b = _mm_loadu_ps(f + 3 * i + 4);
        const __m128 c = _mm_loadu_ps(f + 3 * i + 8);
        l0 = _mm_min_ps(a, l0);
        l1 = _mm_min_ps(b, l1);
        l2 = _mm_min_ps(c, l2);
        h0 = _mm_max_ps(a, h0);
        h1 = _mm_max_ps(b, h1);
        h2 = _mm_max_ps(c, h2);
    }
    float lows[12];
    float highs[12];
    _mm_storeu_ps(lows, l0);
    _mm_storeu_ps(lows + 4, l1);
    _mm_storeu_ps(lows + 8, l2);
    _mm_storeu_ps(highs, h0);
    _mm_storeu_ps(highs + 4, h1);
    _mm_storeu_ps(highs + 8, h2);
    // Lane modulo 3 recovers the axis: lane 4 is the first of l1, loaded from float 4, the y of
    // the second position. Lanes never filled still hold infinities and change nothing.
    for (int lane = 0; lane < 12; ++lane)
        fold(lane % 3, lows[lane], highs[lane]);
#endif
    // Takes the up to three positions left over, or all of them without SSE2.
    for (; i < count; ++i)
        for (int axis = 0; axis < 3; ++axis)
            fold(axis, positions[i][axis], positions[i][axis]);
    lo = QVector3D(low[0], low[1], low[2]);
    hi = QVector3D(high[0], high[1], high[2]);
}

Box Box::of(const QList<QVector3D> &positions)
{
    constexpr float kLargest = 3.4028235e38f;
    QVector3D lo;
    QVector3D hi;
    coordinateRange(positions.constData(), positions.size(), lo, hi);
    // Starting from finite limits keeps the infinities of an empty range out: no positions give an
    // inverted box with min above max.
    Box box{QVector3D(kLargest, kLargest, kLargest), QVector3D(-kLargest, -kLargest, -kLargest)};
    for (int axis = 0; axis < 3; ++axis) {
        box.min[axis] = std::min(box.min[axis], lo[axis]);
        box.max[axis] = std::max(box.max[axis], hi[axis]);
    }
    return box;
}

// An extent below 1 or not finite becomes 1, so a flat installation can still be divided by its
// depth.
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
    // The cast turns a negative direction into a huge value, so one comparison checks both ends.
    return unsigned(direction) <= 5u;
}

// Each odd direction is the even one before it with its first vector negated. Any other number
// falls through to the preset, where Top equals direction 4 and Front direction 0.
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
    // fmod keeps the sign of x, hence the correction: -30 becomes 330, while 750 becomes 30.
    double hue = std::fmod(x, 360.0);
    if (hue < 0.0)
        hue += 360.0;
    return hue;
}

QColor withAlphaF(QColor color, double alpha)
{
    // clamp would let a NaN through, so it is turned into fully transparent first.
    color.setAlphaF(float(std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Returns a null image for an empty size, which callers need to test before painting. scale
// multiplies the background's own alpha: 0.8 at scale 0.5 gives 0.4.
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
    // Image y grows downwards, so c is subtracted to point up. In a 140 by 140 image with k 1, (0,
    // 0, 10) lands at (70, 61.84).
    const double sy = 0.408 * a + 0.408 * b - 0.816 * c;
    return QPointF(size.width() / 2.0 + k * sx, size.height() / 2.0 + k * sy);
}

} // namespace ilo::volume
