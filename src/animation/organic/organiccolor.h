#pragma once

#include "animation/safemath.h"

// Colour arithmetic shared by the fire, flow, field, vortex, neon, ring and rainfall animations:
// the two channel blends, the audio colour reactions and a fast exact stand-in for
// QColor::fromHsvF(h, 1, 1, 1) used in per-pixel loops.

#include <QColor>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ilo::organic {

using ilo::toIntSafe;

using ilo::fmodSafe;

// The hue that turns with time, fmod(50 × time, 360) degrees.
inline double timeHue(double time)
{
    return fmodSafe(50.0 * time, 360.0);
}

// Red, green and blue each the integer part of a + t × (b − a) with t clamped to 0..1; alpha 255.
inline QColor mixColor(const QColor &a, const QColor &b, double t)
{
    if (!(t > 0.0))
        t = 0.0;
    if (t > 1.0)
        t = 1.0;
    auto channel = [t](int ca, int cb) { return int(ca + t * (cb - ca)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), 255);
}

// The mid reaction of most animations: hue set to int(hue), saturation raised to at least
// int(200 × mid) (capped at 255), value and alpha kept. Only when mid exceeds 0.05.
inline QColor applyMidHue(const QColor &color, double mid, double hue)
{
    if (!(mid > 0.05))
        return color;
    int h, s, v, a;
    color.getHsv(&h, &s, &v, &a);
    const int sat = std::clamp(std::max(s, toIntSafe(200.0 * mid)), 0, 255);
    int newHue = toIntSafe(hue) % 360; // a negative time would give a negative hue
    if (newHue < 0)
        newHue += 360;
    QColor out;
    out.setHsv(newHue, sat, v, a);
    return out;
}

// The high reaction: lighter by 100 + amount percent when high exceeds 0.1.
inline QColor applyHighLight(const QColor &color, double high, int amount)
{
    if (!(high > 0.1))
        return color;
    return color.lighter(100 + amount);
}

// int(k × high) as the lighten amount, safe for any level.
inline int lightenAmount(double k, double high)
{
    return std::clamp(toIntSafe(k * high), 0, 100000);
}

// The colour with its alpha multiplied by `scale` when scale is below 1.
inline QColor withOpacity(QColor color, double scale)
{
    if (scale < 1.0)
        color.setAlphaF(float(std::clamp(scale * color.alphaF(), 0.0, 1.0)));
    return color;
}

// Alpha as a fraction set to `scale` (clamped to 0..1).
inline QColor withAlphaF(QColor color, double scale)
{
    color.setAlphaF(float(std::clamp(std::isnan(scale) ? 0.0 : scale, 0.0, 1.0)));
    return color;
}

// Memo of a per-pixel colour adjustment (audio reactions) that depends on the source colour
// only: per-pixel pictures hold few distinct source colours, so each is adjusted once. One cache
// per row band (not shared between threads); the results are the adjustment's own, so pictures do
// not depend on how rows are split.
template<class Adjust>
class AdjustCache
{
public:
    explicit AdjustCache(const Adjust &adjust)
        : m_adjust(adjust)
    {
        std::fill(std::begin(m_valid), std::end(m_valid), false);
    }

    QRgb operator()(QRgb source)
    {
        const quint32 slot = (source * 2654435761u) >> (32 - kBits);
        if (!m_valid[slot] || m_keys[slot] != source) {
            m_keys[slot] = source;
            m_values[slot] = m_adjust(source);
            m_valid[slot] = true;
        }
        return m_values[slot];
    }

private:
    static constexpr int kBits = 12;
    const Adjust &m_adjust;
    QRgb m_keys[1 << kBits];
    QRgb m_values[1 << kBits];
    bool m_valid[1 << kBits];
};

// QColor::fromHsvF(hue, 1, 1, 1).rgba() for hue in 0..1, from a table of every hue QColor can
// hold. Hues outside 0..1 wrap into it; NaN counts as 0.
QRgb fullHueRgb(float hue);

// The table behind fullHueRgb: entry i is the colour of hue i / kFullHueSteps (the last entry
// equals the first).
inline constexpr int kFullHueSteps = 36000;
const QRgb *fullHueTable();

// A new premultiplied picture of the requested size; negative sizes give an empty picture.
inline QImage newFrame(QSize size)
{
    return QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
}

// Row access for row bands running in parallel: the pixel buffer is taken once on the calling
// thread (QImage::scanLine detaches and counts detaches, which worker threads must not do).
struct PixelRows {
    uchar *bits = nullptr;
    qsizetype stride = 0;
    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits + y * stride); }
};

inline PixelRows pixelRowsOf(QImage &image)
{
    return PixelRows{image.bits(), image.bytesPerLine()};
}

// Unit length replaced by 1 when zero or less (or not a number).
inline double unitOrOne(double unit)
{
    return unit > 0.0 && std::isfinite(unit) ? unit : 1.0;
}

} // namespace ilo::organic
