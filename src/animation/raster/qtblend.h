#pragma once

// Qt's raster-engine pixel arithmetic on premultiplied ARGB words, exactly as the engine rounds
// it, for the painters that draw straight into the pixels and must match what QPainter gives.

#include <QtGlobal>

#include <algorithm>

namespace ilo::qtblend {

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

// The per-channel sum, each channel saturated at 255 (Plus composition).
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
