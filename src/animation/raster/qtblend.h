#pragma once

// Qt's raster-engine pixel arithmetic on premultiplied ARGB words, exactly as the engine rounds
// it, for the painters that draw straight into the pixels and must match what QPainter gives.

#include <QColor>
#include <QRgb>
#include <QtGlobal>

#include <algorithm>

namespace ilo::qtblend {

// A QColor as the 32-bit premultiplied pixel QPainter fills with (rounded from 16 bits a channel).
inline QRgb premultipliedOf(const QColor &colour)
{
    return qPremultiply(colour.rgba64()).toArgb32();
}

// x × a / 255 on the four channels at once.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// (x × a + y × b) / 255 on the four channels of two pixels at once.
inline quint32 interpolate255(quint32 x, quint32 a, quint32 y, quint32 b)
{
    quint32 t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// The per-channel sum, each channel saturated at 255 (Plus composition), all four channels in
// one word: a channel sum above 255 sets its ninth bit, which is spread over the channel.
inline quint32 plusSaturated(quint32 d, quint32 s)
{
    const quint32 low = (d & 0x00ff00ff) + (s & 0x00ff00ff);
    const quint32 high = ((d >> 8) & 0x00ff00ff) + ((s >> 8) & 0x00ff00ff);
    const quint32 lowSat = (low | ((low & 0x01000100) - ((low & 0x01000100) >> 8))) & 0x00ff00ff;
    const quint32 highSat = (high | ((high & 0x01000100) - ((high & 0x01000100) >> 8)))
        & 0x00ff00ff;
    return lowSat | (highSat << 8);
}

// The same sums channel by channel, the form the per-pixel rows that run several pixels at a
// time (ILO_VECTOR_CLONES) are written with.
inline quint32 addSaturated(quint32 d, quint32 s)
{
    quint32 r = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const quint32 sum = ((d >> shift) & 0xff) + ((s >> shift) & 0xff);
        r |= std::min<quint32>(sum, 255) << shift;
    }
    return r;
}

} // namespace ilo::qtblend
