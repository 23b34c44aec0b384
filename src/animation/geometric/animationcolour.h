#pragma once

#include "animation/safemath.h"

// Small helpers shared by the starburst, tunnel, line, particle, star, space and sliding
// animations: safe number conversions and the audio colour steps (hue from the mid level,
// lightening from the high level, opacity from the scale).

#include "core/params/audioframedata.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QSize>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <limits>

namespace ilo::anim {

// int(value) truncated toward zero, with NaN giving 0 and out-of-range values clamped, so no
// setting or audio level can reach an undefined conversion.
inline int toInt(double value)
{
    return toIntSafe(value);
}

// floor(value) as an int, with the same guards as toInt().
inline int floorToInt(double value)
{
    return toInt(std::floor(value));
}

// A 32-bit seed from a product computed in wrapping 32-bit arithmetic.
inline quint32 seedOf(qint64 a, quint32 multiplier)
{
    return static_cast<quint32>(a) * multiplier;
}

// value clamped to [lo, hi]; NaN gives lo.
inline double bounded(double value, double lo, double hi)
{
    if (!(value >= lo))
        return lo;
    return value > hi ? hi : value;
}

// The hue that turns with time: int(fmod(50 × time, 360)) degrees, kept in 0..359.
inline int timeHue(double time)
{
    int hue = toInt(std::fmod(50.0 * time, 360.0));
    if (hue < 0)
        hue += 360;
    return hue;
}

// A hue value made acceptable to QColor::setHsv (-1 for grey stays -1).
inline int wrapHue(int hue)
{
    if (hue == -1)
        return -1;
    hue %= 360;
    return hue < 0 ? hue + 360 : hue;
}

// Sets the hue and raises the saturation to at least int(200 × mid), capped at 255.
inline void setHueRaiseSaturation(QColor &colour, int hue, double mid)
{
    int h, s, v, a;
    colour.getHsv(&h, &s, &v, &a);
    const int raised = std::max(s, toInt(200.0 * mid));
    colour.setHsv(wrapHue(hue), std::clamp(raised, 0, 255), v, a);
}

// The mid and high steps most animations share: hue with time and raised saturation when mid
// exceeds 0.05, lighter by (100 + int(lightFactor × high)) percent when high exceeds 0.1.
inline void applyAudioTint(QColor &colour, double time, double mid, double high,
                           double lightFactor = 150.0)
{
    if (mid > 0.05)
        setHueRaiseSaturation(colour, timeHue(time), mid);
    if (high > 0.1)
        colour = colour.lighter(std::clamp(toInt(lightFactor * high), 0, 100000) + 100);
}

// An alpha fraction made safe for QColor::setAlphaF.
inline float unitAlpha(double alpha)
{
    return static_cast<float>(bounded(alpha, 0.0, 1.0));
}

// Multiplies the colour's alpha by scale when scale is below 1.
inline void fadeByScale(QColor &colour, double scale)
{
    if (scale < 1.0)
        colour.setAlphaF(unitAlpha(colour.alphaF() * scale));
}

// The height unit of the particle animations: extent / reference, 1 when not positive.
inline double heightUnit(int extent, double reference)
{
    const double k = extent / reference;
    return k > 0.0 ? k : 1.0;
}

// The radius from which a filled circle at `centre` covers every pixel of a frame of `size`
// whole: the distance to the frame's farthest corner, with a margin for the painter's
// flattened curve. A wider circle gives the same picture and costs the painter more the wider it
// is, so circles are drawn no wider than this.
inline double coveringRadius(QPointF centre, QSize size)
{
    const double dx = std::max(std::abs(centre.x()), std::abs(size.width() - centre.x()));
    const double dy = std::max(std::abs(centre.y()), std::abs(size.height() - centre.y()));
    return std::hypot(dx, dy) + 2.0;
}

// QImage of the requested size (negative sides become 0) in the given format.
inline QImage newFrame(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    return QImage(size.expandedTo(QSize(0, 0)), format);
}

// Two colours blended by f in [0, 1] per channel in single precision, truncated, opaque.
inline QColor depthBlend(const QColor &first, const QColor &second, double f)
{
    const float t = static_cast<float>(bounded(f, 0.0, 1.0));
    auto mix = [t](int a, int b) { return static_cast<int>(float(a) + t * float(b - a)); };
    return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()),
                  mix(first.blue(), second.blue()), 255);
}

} // namespace ilo::anim

namespace ilo::anim {

// The audio levels with NaN and negative levels read as 0 and absurd ones capped, so a broken
// level source cannot turn sizes or colours into NaN.
inline AudioFrameData saneLevels(const AudioFrameData &audio)
{
    auto sane = [](double level) { return bounded(level, 0.0, 100.0); };
    AudioFrameData levels;
    levels.low = sane(audio.low);
    levels.mid = sane(audio.mid);
    levels.high = sane(audio.high);
    return levels;
}

} // namespace ilo::anim

namespace ilo::anim {

// The time with NaN and infinities read as 0, so positions and seeds stay defined.
inline double saneTime(double time)
{
    return std::isfinite(time) ? time : 0.0;
}

// Upper limit of objects drawn one by one (balls, rectangles, stars, lines): counts beyond it
// would only stall the render thread.
inline constexpr int kMaxObjects = 10000;

inline int objectCount(int count)
{
    return std::clamp(count, 0, kMaxObjects);
}

} // namespace ilo::anim

namespace ilo::anim {

// Turns the hue by `shift` degrees: (h + shift) mod 360 as an integer remainder, so the hue -1
// of a grey colour enters the sum as it is.
inline void turnHue(QColor &colour, int shift)
{
    int h, s, v, a;
    colour.getHsv(&h, &s, &v, &a);
    colour.setHsv(wrapHue((h + shift) % 360), s, v, a);
}

// Lighter by (100 + int(lightFactor × high)) percent when high exceeds 0.1.
inline void lightenByHigh(QColor &colour, double high, double lightFactor = 150.0)
{
    if (high > 0.1)
        colour = colour.lighter(std::clamp(toInt(lightFactor * high), 0, 100000) + 100);
}

// Mirror fold: unbounded travel turned into a back-and-forth between 0 and range (0 when the
// range is empty).
inline double fold(double value, double range)
{
    if (!(range > 0.0) || !std::isfinite(value))
        return 0.0;
    double m = std::fmod(std::abs(value), 2.0 * range);
    if (m > range)
        m = 2.0 * range - m;
    return m;
}

// A hue in degrees (single precision, wrapped into 0..360) as a QColor::fromHsvF fraction.
inline float hueFraction(double degrees)
{
    float hue = static_cast<float>(std::fmod(degrees, 360.0));
    if (hue < 0.0f)
        hue += 360.0f;
    if (!std::isfinite(hue))
        return 0.0f;
    return std::min(hue / 360.0f, 0.99999f);
}

} // namespace ilo::anim

namespace ilo::anim {

// QRandomGenerator::bounded(lo, hi + 1) for the inclusive range between two settings, in
// either order; the ends are kept within ±2^30 so the range itself cannot overflow.
inline int boundedInclusive(QRandomGenerator &random, int a, int b)
{
    constexpr int kLimit = 1 << 30;
    const int lo = std::clamp(std::min(a, b), -kLimit, kLimit);
    const int hi = std::clamp(std::max(a, b), -kLimit, kLimit);
    return random.bounded(lo, hi + 1);
}

// Fills the picture with the diagonal gradient from first (top-left) to second (bottom-right).
inline void fillDiagonalGradient(QPainter &painter, const QRect &rect, const QColor &first,
                                 const QColor &second)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0.0, first);
    gradient.setColorAt(1.0, second);
    painter.fillRect(rect, gradient);
}

} // namespace ilo::anim
