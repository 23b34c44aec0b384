#pragma once

// Gradient colours and blending as Qt's raster engine computes them, for types that fill
// gradients straight into the pixels instead of through QPainter.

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
    const uint a = 255u - qAlpha(src);
    uint t = (dst & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    uint x = ((dst >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return src + (x | t);
}

} // namespace ilo
