#pragma once

// Fills written straight into the pixels of a premultiplied ARGB32 picture, for types whose
// shapes are simple enough that QPainter's path set-up and span hand-offs cost more than the
// pixels: whole-frame fills centred on the picture (both halves of a row and both halves of the
// picture are mirror images, so only a quarter is worked out) and aliased discs.

#include <QColor>
#include <QImage>
#include <QRgb>

#include <vector>

namespace ilo {

// Every pixel of `image` set to the entry of `table` (kGradientTableSize entries, as
// gradientTable() gives) that Qt's raster engine picks for a radial gradient of `radius` centred
// on the picture (focal point at the centre, pad spread): the pixel centre's distance / radius
// times the last entry, rounded. The table holds the final colours (for a gradient drawn over a
// flat background: the gradient's colours already blended over it). A radius of zero or less,
// or not finite, gives the last entry everywhere.
void fillCentredRadial(QImage &image, double radius, const std::vector<QRgb> &table);

// The entries of a kGradientTableSize table that fillCentredRadial's rule picks for `count`
// pixels of one row, from the pixel whose centre lies dx0 (device pixels) right of the
// gradient's centre and at a squared distance of dySquared below or above it, `scale` being
// (kGradientTableSize - 1) / radius: each centre's distance × scale, rounded, at most the last
// entry. Each pixel's offset is worked out in double precision before it is squared in single.
void radialEntries(double dx0, float dySquared, float scale, int count, int *entries);

// A picture of `size` holding the linear gradient from `first` at the top left corner to
// `second` at the bottom right one, as QPainter fills QLinearGradient(rect.topLeft(),
// rect.bottomRight()) over a clear picture. The pictures of the few sizes and colours used most
// recently are kept for the whole process and handed out as shared copies (painting on one
// copies it once, which costs far less than filling the gradient).
QImage diagonalGradientFrame(QSize size, const QColor &first, const QColor &second);

// Adds `premultiplied` (each channel saturated at 255, Plus composition) to the pixels whose
// centres lie inside the circle of `radius` around (cx, cy), as QPainter fills an ellipse
// without antialiasing (up to a pixel at the end of some rows, where the raster engine fills its
// flattened outline instead of the circle). Circles that are not finite or not positive draw
// nothing.
void addAliasedDisc(QImage &image, double cx, double cy, double radius, QRgb premultiplied);

} // namespace ilo
