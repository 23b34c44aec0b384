#include "apartmentrings.h"

#include "animation/fastmath.h"

#include <cmath>

namespace ilo::basic {

namespace {

// value * filter / 255 for value and filter in 0..255, without a division (the same quotient for
// every product up to 255 * 255), so that a row of them runs in vector lanes.
ILO_PIXEL_INLINE int filtered(int value, int filter)
{
    const unsigned product = unsigned(value * filter);
    return int((product + 1u + (product >> 8)) >> 8);
}

// sin(r f - phase + shift) in turns: the phase is reduced once in double precision, each pixel's
// turns in double, and only the sine of the reduced turn is taken in single precision
// (fastmath.h), a few millionths from the library's sine. No branch, so that a row runs in vector
// lanes.
ILO_PIXEL_INLINE QRgb shade(const ApartmentRings &p, double dx, double dy2)
{
    const double r = p.k * std::sqrt(dx * dx + dy2);
    const double turns = r * p.turnsPerUnit + p.startTurns;
    const double v = ilo::fastmath::sinTurns(float(turns - std::floor(turns + 0.5)));
    // t in 0..1 (not-a-number gives 0) keeps every channel within 0..255.
    const double x = 0.5 + 0.5 * v * p.amp;
    double t = x > 0.0 ? (x < 1.0 ? x : 1.0) : 0.0;
    t = t * t * (3.0 - 2.0 * t);
    // To the nearest level: cut off, a crest would reach its colour's full level only where the
    // sine is 1 to the last bit, at hardly a pixel of a frame, so the LEDs would top out one
    // below it.
    const int red = filtered(int(p.sr + p.dr * t + 0.5), p.fr);
    const int green = filtered(int(p.sg + p.dg * t + 0.5), p.fg);
    const int blue = filtered(int(p.sb + p.db * t + 0.5), p.fb);
    return 0xff000000u | (unsigned(red) << 16) | (unsigned(green) << 8) | unsigned(blue);
}

} // namespace

ILO_VECTOR_CLONES
void apartmentRow(const ApartmentRings &rings, double dx0, double dy2, int count, QRgb *out)
{
    for (int i = 0; i < count; ++i)
        out[i] = shade(rings, dx0 + double(i), dy2);
}

ILO_VECTOR_CLONES
void mirrorRow(QRgb *line, int from, int to, int mirror)
{
    const QRgb *__restrict source = line;
    QRgb *__restrict target = line;
    for (int x = from; x < to; ++x)
        target[mirror - x] = source[x];
}

} // namespace ilo::basic
