#pragma once

// The page curl transition's choice of picture: b shows inside four wedges about the picture
// centre, each ending at the direction of one corner and opening backwards (towards smaller
// angles) by 90° · wB; a shows everywhere else.

#include <QImage>

namespace ilo::curlmask {

// Pixel (x, y) is b's where the direction from (width / 2.0, height / 2.0) to (x, y), in degrees
// from 0 up to 360, lies in [corner - 90 wB, corner] (modulo 360) for the direction of any of
// the corner pixels (0, 0), (w - 1, 0), (w - 1, h - 1), (0, h - 1); a's elsewhere. a and b must
// have the same size (any format, read as 32-bit ARGB); the result is 32-bit ARGB. The pixel
// directions depend on the size only and are kept, in single precision, for the last few sizes.
QImage curled(const QImage &a, const QImage &b, double wB);

} // namespace ilo::curlmask
