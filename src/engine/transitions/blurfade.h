#pragma once

// The blur transition's pixel work: a box blur by running sums and the fade of a blurred
// picture drawn over an opaque canvas.

#include <QImage>

namespace ilo::blurfade {

// Blurs a 32-bit ARGB picture (straight or premultiplied, each word's four channels taken alike)
// in place: a horizontal then a vertical pass, each pixel becoming the integer mean of the
// pixels within `radius` along its row (column) inside the picture. The caller limits the radius
// to min(width, height) / 2; a radius of 0 or less leaves the picture as it is.
void boxBlurInPlace(QImage &picture, int radius);

// Draws `side` (Format_ARGB32) over `canvas` (Format_ARGB32, every pixel opaque, same size) as
// the painter draws a picture whose every channel, alpha included, was first scaled by `fade`
// and truncated. The canvas stays opaque. A fade of 0 or less draws nothing.
void drawFadedOver(QImage &canvas, const QImage &side, double fade);

} // namespace ilo::blurfade
