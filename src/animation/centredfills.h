#pragma once

// Whole-frame fills centred on the picture, written straight into the pixels: both halves of a
// row and both halves of the picture are mirror images, so only a quarter is worked out.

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

} // namespace ilo
