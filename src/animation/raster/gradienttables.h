#pragma once

// Gradient colours and blending as Qt's raster engine computes them, for types that fill
// gradients straight into the pixels instead of through QPainter.

#include "qtblend.h"

#include <QGradient>
#include <QRgb>

#include <vector>

namespace ilo {

// The entries of Qt's gradient colour tables.
inline constexpr int kGradientTableSize = 1024;

// The premultiplied colour table Qt's raster engine builds for a gradient with these stops:
// entry i is the gradient's colour at i / 1023 (pad spread).
std::vector<QRgb> gradientTable(const QGradientStops &stops);

// Qt's premultiplied source-over of src on dst (QPainter's default composition).
inline QRgb sourceOverPixel(QRgb src, QRgb dst)
{
    return src + qtblend::byteMul(dst, 255u - qAlpha(src));
}

} // namespace ilo
