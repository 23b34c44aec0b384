#pragma once

// The scene transitions that mix the picture being left (a) into the picture being approached
// (b) while the cross-fader moves or automatic scene shifting fades. Callers pass wA = 1 - p and
// wB = p for a fade progress p in 0..1. Results are 32-bit ARGB pictures of a's size.

#include "opaquemix.h"

#include <QImage>

namespace ilo {

// Mixes a and b with the transition numbered `effect` (a FadeEffect, 0..12). A b of another
// size is first scaled to a's size (aspect ratio ignored, smooth). An unknown number gives an
// unchanged copy of a; a null a gives a null picture.
QImage fadeEffectFilter(const QImage &a, const QImage &b, double wA, double wB, int effect);

namespace transitions {

// The single transitions; a and b must have the same size.
QImage blur(const QImage &a, const QImage &b, double wA, double wB);
QImage checkerboard(const QImage &a, const QImage &b, double wA, double wB);
QImage circleExpand(const QImage &a, const QImage &b, double wA, double wB);
QImage crossfade(const QImage &a, const QImage &b, double wA, double wB);
// crossfade per pixel where it takes the opaque route (same size, opaque Format_ARGB32 pictures
// with a kept or worthwhile table); empty where it paints the whole picture.
opaquemix::PixelMix crossfadePixels(const QImage &a, const QImage &b, double wA, double wB);
QImage diamondWipe(const QImage &a, const QImage &b, double wA, double wB);
QImage dissolve(const QImage &a, const QImage &b, double wA, double wB);
QImage horizontalStrips(const QImage &a, const QImage &b, double wA, double wB);
QImage pageCurl(const QImage &a, const QImage &b, double wA, double wB);
QImage pixelate(const QImage &a, const QImage &b, double wA, double wB);
QImage slide(const QImage &a, const QImage &b, double wA, double wB);
QImage spin(const QImage &a, const QImage &b, double wA, double wB);
QImage swirl(const QImage &a, const QImage &b, double wA, double wB);
QImage wipe(const QImage &a, const QImage &b, double wA, double wB);

// Box blur by running sums: a horizontal then a vertical pass, each pixel becoming the integer
// mean of the pixels within `radius` along the row (column) inside the picture. The radius is
// limited to min(width, height) / 2; a radius of 0 or less returns the picture unchanged.
QImage fastBoxBlur(const QImage &picture, int radius);

// Seed of the dissolve order; every call starts its own generator from it, so the pattern is
// the same for equal weights and a pixel that switched to b stays b as wB grows.
constexpr unsigned kDissolveSeed = 4660;

} // namespace transitions
} // namespace ilo
