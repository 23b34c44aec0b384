#pragma once

// Number and colour helpers shared by the basic animations. Every conversion from a real number
// to an integer goes through truncToInt(), so a NaN or an infinite value coming from a degenerate
// setting (a zero period, an fmod by zero) never reaches an int conversion.

#include "animation/seededrandom.h"

#include <QColor>

namespace ilo::basic {

// x truncated towards zero; NaN gives 0, values beyond the int range give its ends.
int truncToInt(double x);

// floor(x) as an int with the same guards as truncToInt().
int floorToInt(double x);

// x rounded to the nearest integer, halves away from zero, with the same guards.
int roundToInt(double x);

// x bounded to [lo, hi]; NaN gives lo.
double clampReal(double x, double lo, double hi);

// fmod(x, m) or 0 when the remainder is not a finite number (m = 0, infinite x).
double safeFmod(double x, double m);

// The numbers of QRandomGenerator seeded with n × multiplier in 32-bit arithmetic that wraps
// modulo 2^32.
SeededRandom seededGenerator(int n, quint32 multiplier);

// The first draw bounded by 360 of seededGenerator(n, multiplier).
int seededHue(int n, quint32 multiplier);

// Hue in degrees folded into 0..359 (-1, the hue of greys, stays -1).
int foldHue(int hue);

// QColor::lighter() with a factor computed as int(gain × level) + 100; the factor is bounded so
// the colour arithmetic cannot overflow (the result is the same as for any larger factor).
QColor lighterByLevel(const QColor &color, double gain, double level);

// The colour with hue `hue` (folded) and saturation raised to at least int(200 × mid), value and
// alpha kept: the mid-level tint that several animations share.
QColor tintedByMid(const QColor &color, int hue, double mid);

// The colour with its hue turned by int(gain × level) degrees (truncating remainder), the rest kept.
QColor hueShiftedByLevel(const QColor &color, double gain, double level);

// The colour with alphaF set to `alpha` bounded to 0..1.
QColor withAlphaF(const QColor &color, double alpha);

// The hue drift of the time: fmod(50 × time, 360) degrees, folded into 0..359 when negative.
int hueDrift(double time);

} // namespace ilo::basic
