#pragma once

// Fast paths for the live pass's pictures when every pixel is opaque, the usual case: the
// format change after a neutral filter and the cross-fade. Both give exactly the bytes of the
// general route (QImage's conversion, the painter's cross-fade).

#include <QImage>

#include <functional>
#include <memory>

namespace ilo::opaquemix {

// True when the picture is 32-bit ARGB (straight or premultiplied) and every alpha is 255.
bool isOpaque(const QImage &picture);

// Pictures proven opaque by the format step below, named by QImage::cacheKey(): the key changes
// with every write to a picture, so a noted key names those very bytes, on whichever thread the
// picture travels to (the carousel's tile, which then need not paint black under it). The last
// few are kept; any thread.
void noteOpaque(const QImage &picture);
// True only for a picture noted above and not written since (a false answer proves nothing).
bool knownOpaque(const QImage &picture);

// The picture as Format_ARGB32, equal to picture.convertToFormat(Format_ARGB32). An opaque
// premultiplied picture keeps its pixels and only changes its format (opaque pixels read the
// same in both), which spares the per-pixel conversion; one that is shared (a kept video frame)
// is not copied either: the result reads the same memory. Such a result is noted as opaque.
QImage toStraightArgb(QImage picture);
// The same for a picture its maker proved opaque (IAnimation::lastFrameOpaque), without the scan.
QImage toStraightArgbDrawnOpaque(QImage picture);

// An opaque premultiplied picture read as Format_ARGB32 (the same memory, as toStraightArgb
// gives for a shared one); any other picture as it is.
QImage straightIfOpaque(const QImage &picture);

// The general cross-fade: a's picture at weight wA with b's at weight wB on a transparent
// canvas, as the painter draws them.
using Mixer = std::function<QImage(const QImage &, const QImage &, double, double)>;

// The same cross-fade for two opaque Format_ARGB32 (or opaque premultiplied) pictures of one
// size, or a null picture when they are not (the caller then paints). With opaque inputs each channel of the result
// depends only on the two input values of that channel, and the alpha on nothing but the
// weights, so `painted` fills a 256 x 256 table once per pair of weights (kept for the next
// frames) and the pixels are looked up. Pictures under 131 072 pixels use a table only when
// one is kept already.
QImage crossfadeOpaque(const QImage &a, const QImage &b, double wA, double wB,
                       const Mixer &painted);

struct MixTable;

// crossfadeOpaque one pixel at a time, for a few pixels of the pair instead of all of them:
// mix(pa, pb) is the pixel crossfadeOpaque gives where a holds pa and b holds pb.
class PixelMix
{
public:
    PixelMix() = default;
    explicit PixelMix(std::shared_ptr<const MixTable> table);
    explicit operator bool() const { return m_value != nullptr; }
    QRgb mix(QRgb pa, QRgb pb) const
    {
        return m_alpha | (QRgb(m_value[((pa >> 8) & 0xff00u) | ((pb >> 16) & 0xffu)]) << 16)
            | (QRgb(m_value[(pa & 0xff00u) | ((pb >> 8) & 0xffu)]) << 8)
            | QRgb(m_value[((pa << 8) & 0xff00u) | (pb & 0xffu)]);
    }

private:
    std::shared_ptr<const MixTable> m_table;
    const uchar *m_value = nullptr;
    QRgb m_alpha = 0;
};

// The per-pixel form of crossfadeOpaque for these pictures and weights; empty exactly where
// crossfadeOpaque would return a null picture for them as they are (an opaque premultiplied
// picture is passed through straightIfOpaque first).
PixelMix pixelMixFor(const QImage &a, const QImage &b, double wA, double wB,
                     const Mixer &painted);

} // namespace ilo::opaquemix
