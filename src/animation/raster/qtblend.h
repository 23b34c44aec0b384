#pragma once

// Qt's raster-engine pixel arithmetic on premultiplied ARGB words, exactly as the engine rounds
// it, for the painters that draw straight into the pixels and must match what QPainter gives.

#include <QColor>
#include <QRgb>
#include <QtGlobal>

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// interpolate255 on eight 16-bit channel lanes: a channel's x × a + y × b stays under 65 536
// (a + b = 255), and so does the rounding sum, so the lanes give the packed words' bytes.
inline __m128i interpolate255Lanes(__m128i x, __m128i a, __m128i y, __m128i b)
{
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_mullo_epi16(y, b));
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}

// Plus composition of the four pixels `s` over `d`, each at its own coverage (0 to 255, one per
// 32-bit lane): the bytes of plusPixel pixel by pixel. A coverage of 0 leaves the pixel as it
// was and 255 gives the saturated sum, so a block needs no test for either.
inline __m128i plusPixels(__m128i d, __m128i s, __m128i coverage)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_packs_epi32(coverage, coverage); // c0 c1 c2 c3 c0 c1 c2 c3
    const __m128i pairs = _mm_unpacklo_epi16(words, words);    // c0 c0 c1 c1 c2 c2 c3 c3
    const __m128i aLow = _mm_unpacklo_epi32(pairs, pairs);     // pixel 0's four, pixel 1's
    const __m128i aHigh = _mm_unpackhi_epi32(pairs, pairs);    // pixel 2's four, pixel 3's
    const __m128i full = _mm_set1_epi16(255);
    const __m128i sum = _mm_adds_epu8(d, s);
    const __m128i low = interpolate255Lanes(_mm_unpacklo_epi8(sum, zero), aLow,
                                            _mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow));
    const __m128i high = interpolate255Lanes(_mm_unpackhi_epi8(sum, zero), aHigh,
                                             _mm_unpackhi_epi8(d, zero),
                                             _mm_sub_epi16(full, aHigh));
    return _mm_packus_epi16(low, high);
}
#endif

} // namespace ilo::qtblend
