/*
 * Turns real-valued levels and times into the integers and colours that Qt takes. The rounding
 * helpers end in truncToInt(), and the colour helpers build on it: they take a colour apart into
 * hue, saturation, value and alpha, or scale it, and return a changed copy. Nothing is kept
 * between calls, so equal arguments give equal results, the seeded hues included.
 */
#include "basiccolor.h"

#include "animation/safemath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ilo::basic {

namespace {

// Beyond this factor QColor::lighter() gives the same colour for every input (the value is
// capped at 255 and the saturation at 0) but its int arithmetic would overflow.
constexpr int kMaxLighterFactor = 1000000;

} // namespace

int truncToInt(double x)
{
    return toIntSafe(x);
}

int floorToInt(double x)
{
    return truncToInt(std::floor(x));
}

int roundToInt(double x)
{
    return truncToInt(std::round(x));
}

double clampReal(double x, double lo, double hi)
{
    return ilo::clampReal(x, lo, hi);
}

double safeFmod(double x, double m)
{
    return fmodSafe(x, m);
}

SeededRandom seededGenerator(int n, quint32 multiplier)
{
    return SeededRandom(static_cast<quint32>(n) * multiplier);
}

int seededHue(int n, quint32 multiplier)
{
    SeededRandom generator = seededGenerator(n, multiplier);
    return static_cast<int>(generator.bounded(360u));
}

int foldHue(int hue)
{
    // Without this case the -1 of a grey would fold to 359, as -2 folds to 358.
    if (hue == -1)
        return -1;
    hue %= 360;
    return hue < 0 ? hue + 360 : hue;
}

QColor lighterByLevel(const QColor &color, double gain, double level)
{
    // Summed in long long because the truncated product may already be the largest int. A gain of
    // 150 at level 0.5 gives 75 + 100 = 175.
    const long long factor = static_cast<long long>(truncToInt(gain * level)) + 100;
    return color.lighter(static_cast<int>(std::min<long long>(factor, kMaxLighterFactor)));
}

QColor tintedByMid(const QColor &color, int hue, double mid)
{
    int h = 0, s = 0, v = 0, a = 0;
    color.getHsv(&h, &s, &v, &a);
    const int saturation = std::clamp(std::max(s, truncToInt(200.0 * mid)), 0, 255);
    QColor result;
    // foldHue() keeps -1, which would leave the result grey however high the saturation; 0 makes
    // it red instead.
    result.setHsv(std::max(0, foldHue(hue)), saturation, v, a);
    return result;
}

QColor hueShiftedByLevel(const QColor &color, double gain, double level)
{
    int h = 0, s = 0, v = 0, a = 0;
    color.getHsv(&h, &s, &v, &a);
    const long long shifted = static_cast<long long>(h) + truncToInt(gain * level) % 360;
    QColor result;
    result.setHsv(foldHue(static_cast<int>(shifted % 360)), s, v, a);
    return result;
}

QColor withAlphaF(const QColor &color, double alpha)
{
    QColor result = color;
    result.setAlphaF(static_cast<float>(clampReal(alpha, 0.0, 1.0)));
    return result;
}

int hueDrift(double time)
{
    return foldHue(truncToInt(safeFmod(50.0 * time, 360.0)));
}

} // namespace ilo::basic
