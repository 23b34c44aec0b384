#pragma once

// The swirl transition's picture warp: every pixel is taken from the pixel turned about the
// picture centre by an angle that grows with its distance from the centre.

#include <QImage>

namespace ilo::swirlmap {

// The picture (any format, read as 32-bit ARGB) with pixel (x, y) taken from
//   (cx + dx cos φ - dy sin φ, cy + dy cos φ + dx sin φ), each truncated towards zero,
// where dx = x - cx, dy = y - cy, (cx, cy) = (width / 2, height / 2) in integers, r the distance
// to the centre and φ = 2π · amount · r / (width / 2). Pixels whose source lies outside the
// picture are transparent. The distances depend on the size only and are kept for the last few
// sizes; the turn is worked out in single precision without per-pixel angles.
QImage swirled(const QImage &picture, double amount);

} // namespace ilo::swirlmap
