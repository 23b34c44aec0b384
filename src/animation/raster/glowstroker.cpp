#include "glowstroker.h"

#include "animation/fastmath.h"
#include "pixelgeometry.h"
#include "qtblend.h"
#include "strokecoverage.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__) || ILO_HAVE_VECTOR_CLONES
#include <immintrin.h>
#endif

namespace ilo {

namespace {

namespace glow {

using qtblend::addSaturated;
using qtblend::interpolate255;
using pixelgeometry::clipToBox;

// floor and ceil of a value well within the range of int, by its truncation.
inline int floorOf(double v)
{
    const int i = int(v);
    return i - (v < double(i) ? 1 : 0);
}

inline int ceilOf(double v)
{
    const int i = int(v);
    return i + (v > double(i) ? 1 : 0);
}

using strokecoverage::SegmentRow;

// Where along the segment the centre of column x on the row lies (0 at a, 1 at b), worked out
// as strokecoverage::coverColumns works it out: rising or falling with x throughout, so the two ends of a run of
// columns bound it.
ILO_PIXEL_INLINE float alongAt(const SegmentRow &s, int x)
{
    const float px = float(x) + 0.5f - s.ax;
    return (px * s.dx + s.py * s.dy) * s.inv;
}

ILO_PIXEL_INLINE void coverBlocksOf(const SegmentRow &s, float *cover, int from, int to)
{
    const bool wide = s.r >= 0.5f * (s.a + std::max(s.b, 1e-4f));
    // A run that lies along the segment from end to end (the long lines across the picture)
    // needs no caps.
    const float t0 = alongAt(s, from);
    const float t1 = alongAt(s, to);
    const bool along = s.alongOnly && t0 >= 0.0f && t0 <= 1.0f && t1 >= 0.0f && t1 <= 1.0f;
    if (along) {
        if (wide)
            strokecoverage::coverColumns<true, true>(s, cover, from, to);
        else
            strokecoverage::coverColumns<false, true>(s, cover, from, to);
    } else if (wide) {
        strokecoverage::coverColumns<true, false>(s, cover, from, to);
    } else {
        strokecoverage::coverColumns<false, false>(s, cover, from, to);
    }
}

// The same code compiled for the baseline and, where the build can, for AVX2 (eight pixels per
// instruction); both give the same coverages (no fused multiply-add).
void coverBlocksPlain(const SegmentRow &s, float *cover, int from, int to)
{
    coverBlocksOf(s, cover, from, to);
}



// The pens of one stroke along one segment on one row, all wider than a pixel's extent across
// the segment: each pen's coverage as coverColumns<true, ...> works it out, the same sums, with
// the position along the segment, the distance across it and the distance to the nearer end
// worked out once for all of them. A pen gets nothing on columns beyond its own reach.
// The widest band across a row (device pixels) whose pens are worked out together over all its
// columns. Whole pixels inside a band come out at exactly 1 either way; beyond about sixteen
// blocks of eight, filling them at once and working out only the edges, pen by pen, is cheaper.
constexpr double kTogetherAcross = 128.0;

struct PenRow {
    float r, inner, outer, thin;
};

template<int Pens, bool Along>
ILO_PIXEL_INLINE void coverPenColumns(const SegmentRow &s, const PenRow *pens,
                                      float *const *covers, int from, int to)
{
    const float b = std::max(s.b, 1e-4f);
    const float h = 0.5f * (s.a + b);
    const float invTwoAB = 1.0f / (2.0f * s.a * b);
    const float invA = 1.0f / s.a;
    const float pyAlong = s.py * s.dy;
    const float pyAcross = s.py * s.ny;
    const float py2 = s.py * s.py;
    const float pyEnd = s.py - s.dy;
    const float ax = s.ax, dx = s.dx, inv = s.inv, nx = s.nx;
    const bool alongOnly = s.alongOnly;
    // Locals and pointers that cannot alias, so that the row runs several pixels at a time.
    const float r0 = pens[0].r, inner0 = pens[0].inner, outer0 = pens[0].outer,
                thin0 = pens[0].thin;
    const float r1 = Pens > 1 ? pens[1].r : 0.0f, inner1 = Pens > 1 ? pens[1].inner : 0.0f,
                outer1 = Pens > 1 ? pens[1].outer : 0.0f, thin1 = Pens > 1 ? pens[1].thin : 0.0f;
    const float r2 = Pens > 2 ? pens[2].r : 0.0f, inner2 = Pens > 2 ? pens[2].inner : 0.0f,
                outer2 = Pens > 2 ? pens[2].outer : 0.0f, thin2 = Pens > 2 ? pens[2].thin : 0.0f;
    float *__restrict cover0 = covers[0];
    float *__restrict cover1 = covers[Pens > 1 ? 1 : 0];
    float *__restrict cover2 = covers[Pens > 2 ? 2 : 0];
    const auto area = [&](float u) { return strokecoverage::bandShare(u, h, b, invTwoAB, invA); };
    for (int x = from; x <= to; ++x) {
        const float px = float(x) + 0.5f - ax;
        const float t = (px * dx + pyAlong) * inv;
        const float across = std::abs(px * nx + pyAcross);
        if (Along) {
            cover0[x] = std::max(cover0[x], area(r0 - across));
            if (Pens > 1)
                cover1[x] = std::max(cover1[x], area(r1 - across));
            if (Pens > 2)
                cover2[x] = std::max(cover2[x], area(r2 - across));
            continue;
        }
        const bool farEnd = t > 0.5f;
        const float ex = farEnd ? px - dx : px;
        const float d2 = farEnd ? ex * ex + pyEnd * pyEnd : ex * ex + py2;
        const float d = std::sqrt(d2);
        const bool onBand = alongOnly && t >= 0.0f && t <= 1.0f;
        {
            const float band = area(r0 - across);
            const float cap = d <= inner0 ? 1.0f : std::min(outer0 - d, thin0);
            cover0[x] = std::max(cover0[x], onBand ? band : cap);
        }
        if (Pens > 1) {
            const float band = area(r1 - across);
            const float cap = d <= inner1 ? 1.0f : std::min(outer1 - d, thin1);
            cover1[x] = std::max(cover1[x], onBand ? band : cap);
        }
        if (Pens > 2) {
            const float band = area(r2 - across);
            const float cap = d <= inner2 ? 1.0f : std::min(outer2 - d, thin2);
            cover2[x] = std::max(cover2[x], onBand ? band : cap);
        }
    }
}

ILO_PIXEL_INLINE void coverPensOf(const SegmentRow &s, const PenRow *pens, float *const *covers,
                                  int count, int from, int to)
{
    const float t0 = alongAt(s, from);
    const float t1 = alongAt(s, to);
    const bool along = s.alongOnly && t0 >= 0.0f && t0 <= 1.0f && t1 >= 0.0f && t1 <= 1.0f;
    switch (count) {
    case 1:
        along ? coverPenColumns<1, true>(s, pens, covers, from, to)
              : coverPenColumns<1, false>(s, pens, covers, from, to);
        break;
    case 2:
        along ? coverPenColumns<2, true>(s, pens, covers, from, to)
              : coverPenColumns<2, false>(s, pens, covers, from, to);
        break;
    default:
        along ? coverPenColumns<3, true>(s, pens, covers, from, to)
              : coverPenColumns<3, false>(s, pens, covers, from, to);
        break;
    }
}

void coverPensPlain(const SegmentRow &s, const PenRow *pens, float *const *covers, int count,
                    int from, int to)
{
    coverPensOf(s, pens, covers, count, from, to);
}

#if ILO_HAVE_VECTOR_CLONES
// coverColumns' area of the pixel inside an edge at distance u, for eight pixels.
struct BandArea {
    __m256 h, minusH, bMinusH, hMinusB, halfB, invTwoAB, invA;

    __attribute__((target("avx2"), always_inline)) inline __m256 of(__m256 u) const
    {
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 uh = _mm256_add_ps(u, h);
        const __m256 hu = _mm256_sub_ps(h, u);
        const __m256 low = _mm256_mul_ps(_mm256_mul_ps(uh, uh), invTwoAB);
        const __m256 high = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_mul_ps(hu, hu), invTwoAB));
        const __m256 middle = _mm256_mul_ps(_mm256_sub_ps(uh, halfB), invA);
        __m256 v = _mm256_blendv_ps(middle, high, _mm256_cmp_ps(u, hMinusB, _CMP_GT_OQ));
        v = _mm256_blendv_ps(v, low, _mm256_cmp_ps(u, bMinusH, _CMP_LT_OQ));
        v = _mm256_blendv_ps(v, one, _mm256_cmp_ps(u, h, _CMP_GE_OQ));
        return _mm256_blendv_ps(v, _mm256_setzero_ps(), _mm256_cmp_ps(u, minusH, _CMP_LE_OQ));
    }
};

// coverPenColumns eight columns at a time (the compiler keeps that loop one column at a time):
// the same sums in the same order, no fused multiply-add, std::max and std::min as they pick
// between equal values. `to - from + 1` is a whole number of blocks of eight.
template<int Pens, bool Along>
__attribute__((target("avx2"), always_inline)) inline void
coverPenBlocksAvx2(const SegmentRow &s, const PenRow *pens, float *const *covers, int from,
                   int to)
{
    const float bs = std::max(s.b, 1e-4f);
    const float hs = 0.5f * (s.a + bs);
    const __m256 h = _mm256_set1_ps(hs);
    const __m256 minusH = _mm256_set1_ps(-hs);
    const __m256 bMinusH = _mm256_set1_ps(bs - hs);
    const __m256 hMinusB = _mm256_set1_ps(hs - bs);
    const __m256 halfB = _mm256_set1_ps(0.5f * bs);
    const __m256 invTwoAB = _mm256_set1_ps(1.0f / (2.0f * s.a * bs));
    const __m256 invA = _mm256_set1_ps(1.0f / s.a);
    const __m256 pyAlong = _mm256_set1_ps(s.py * s.dy);
    const __m256 pyAcross = _mm256_set1_ps(s.py * s.ny);
    const float pyEndS = s.py - s.dy;
    const __m256 pyEnd2 = _mm256_set1_ps(pyEndS * pyEndS);
    const __m256 py2 = _mm256_set1_ps(s.py * s.py);
    const __m256 ax = _mm256_set1_ps(s.ax);
    const __m256 dx = _mm256_set1_ps(s.dx);
    const __m256 inv = _mm256_set1_ps(s.inv);
    const __m256 nx = _mm256_set1_ps(s.nx);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const BandArea area{h, minusH, bMinusH, hMinusB, halfB, invTwoAB, invA};
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 alongOnly = s.alongOnly ? _mm256_castsi256_ps(_mm256_set1_epi32(-1)) : zero;
    __m256 r[3], inner[3], outer[3], thin[3];
    for (int k = 0; k < Pens; ++k) {
        r[k] = _mm256_set1_ps(pens[k].r);
        inner[k] = _mm256_set1_ps(pens[k].inner);
        outer[k] = _mm256_set1_ps(pens[k].outer);
        thin[k] = _mm256_set1_ps(pens[k].thin);
    }
    const __m256i iota = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int x = from; x <= to; x += 8) {
        const __m256 columns = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), iota));
        const __m256 px = _mm256_sub_ps(_mm256_add_ps(columns, half), ax);
        const __m256 t = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(px, dx), pyAlong), inv);
        const __m256 across =
                _mm256_andnot_ps(sign, _mm256_add_ps(_mm256_mul_ps(px, nx), pyAcross));
        if (Along) {
            for (int k = 0; k < Pens; ++k) {
                const __m256 u = _mm256_sub_ps(r[k], across);
                float *cover = covers[k] + x;
                const __m256 band = area.of(u);
                _mm256_storeu_ps(cover, _mm256_max_ps(band, _mm256_loadu_ps(cover)));
            }
            continue;
        }
        const __m256 farEnd = _mm256_cmp_ps(t, half, _CMP_GT_OQ);
        const __m256 ex = _mm256_blendv_ps(px, _mm256_sub_ps(px, dx), farEnd);
        const __m256 ex2 = _mm256_mul_ps(ex, ex);
        const __m256 d2 = _mm256_blendv_ps(_mm256_add_ps(ex2, py2), _mm256_add_ps(ex2, pyEnd2),
                                           farEnd);
        const __m256 d = _mm256_sqrt_ps(d2);
        const __m256 onBand = _mm256_and_ps(
                alongOnly, _mm256_and_ps(_mm256_cmp_ps(t, zero, _CMP_GE_OQ),
                                         _mm256_cmp_ps(t, one, _CMP_LE_OQ)));
        for (int k = 0; k < Pens; ++k) {
            const __m256 u = _mm256_sub_ps(r[k], across);
            float *cover = covers[k] + x;
            const __m256 band = area.of(u);
            const __m256 cap = _mm256_blendv_ps(
                    _mm256_min_ps(thin[k], _mm256_sub_ps(outer[k], d)), one,
                    _mm256_cmp_ps(d, inner[k], _CMP_LE_OQ));
            const __m256 c = _mm256_blendv_ps(cap, band, onBand);
            _mm256_storeu_ps(cover, _mm256_max_ps(c, _mm256_loadu_ps(cover)));
        }
    }
}

__attribute__((target("avx2"))) void coverPensAvx2(const SegmentRow &s, const PenRow *pens,
                                                  float *const *covers, int count, int from,
                                                  int to)
{
    const float t0 = alongAt(s, from);
    const float t1 = alongAt(s, to);
    const bool along = s.alongOnly && t0 >= 0.0f && t0 <= 1.0f && t1 >= 0.0f && t1 <= 1.0f;
    switch (count) {
    case 1:
        along ? coverPenBlocksAvx2<1, true>(s, pens, covers, from, to)
              : coverPenBlocksAvx2<1, false>(s, pens, covers, from, to);
        break;
    case 2:
        along ? coverPenBlocksAvx2<2, true>(s, pens, covers, from, to)
              : coverPenBlocksAvx2<2, false>(s, pens, covers, from, to);
        break;
    default:
        along ? coverPenBlocksAvx2<3, true>(s, pens, covers, from, to)
              : coverPenBlocksAvx2<3, false>(s, pens, covers, from, to);
        break;
    }
}
#endif

void coverPens(const SegmentRow &s, const PenRow *pens, float *const *covers, int count,
               int from, int to, CpuRoute route)
{
#if ILO_HAVE_VECTOR_CLONES
    if (route >= CpuRoute::Avx2) {
        coverPensAvx2(s, pens, covers, count, from, to);
        return;
    }
#endif
    coverPensPlain(s, pens, covers, count, from, to);
}

#if ILO_HAVE_VECTOR_CLONES
// A pen wider than a pixel's extent across the segment, eight columns per instruction; the
// others as the baseline works them out, compiled for AVX2.
__attribute__((target("avx2"))) void coverBlocksAvx2(const SegmentRow &s, float *cover, int from,
                                                    int to)
{
    if (s.r >= 0.5f * (s.a + std::max(s.b, 1e-4f))) {
        const PenRow pen{s.r, s.inner, s.outer, s.thin};
        float *const covers[1] = {cover};
        const float t0 = alongAt(s, from);
        const float t1 = alongAt(s, to);
        if (s.alongOnly && t0 >= 0.0f && t0 <= 1.0f && t1 >= 0.0f && t1 <= 1.0f)
            coverPenBlocksAvx2<1, true>(s, &pen, covers, from, to);
        else
            coverPenBlocksAvx2<1, false>(s, &pen, covers, from, to);
        return;
    }
    coverBlocksOf(s, cover, from, to);
}
#endif

void coverBlocks(const SegmentRow &s, float *cover, int from, int to, CpuRoute route)
{
#if ILO_HAVE_VECTOR_CLONES
    if (route >= CpuRoute::Avx2) {
        coverBlocksAvx2(s, cover, from, to);
        return;
    }
#endif
    coverBlocksPlain(s, cover, from, to);
}

ILO_PIXEL_INLINE quint32 plusAt(quint32 dst, float cover, quint32 colour)
{
    const float c = std::clamp(cover, 0.0f, 1.0f);
    const quint32 alpha = quint32(c * 255.0f + 0.5f);
    return interpolate255(addSaturated(dst, colour), alpha, dst, 255 - alpha);
}

// Adds the pens' colours onto pixels `from` to `to` with Qt's Plus arithmetic, each pen at its
// coverage, one pen after the other, and leaves the coverages at zero for the next row. Per
// channel: s = min(d + colour, 255), then (s × a + d × (255 - a)) / 255 rounded as Qt rounds.
void addRowPlain(quint32 *line, float *const *covers, const quint32 *colours, int pens, int from,
                 int to)
{
    for (int x = from; x <= to; ++x) {
        quint32 d = line[x];
        for (int k = 0; k < pens; ++k) {
            d = plusAt(d, covers[k][x], colours[k]);
            covers[k][x] = 0.0f;
        }
        line[x] = d;
    }
}

#ifdef __SSE2__
// The same, four pixels at a time: the channels as 16-bit numbers, the products fit.
void addRowSse2(quint32 *line, float *const *covers, const quint32 *colours, int pens, int from,
                int to)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 levels = _mm_set1_ps(255.0f);
    const __m128 round = _mm_set1_ps(0.5f);
    int x = from;
    for (; x + 4 <= to + 1; x += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x));
        for (int k = 0; k < pens; ++k) {
            __m128 c = _mm_loadu_ps(covers[k] + x);
            _mm_storeu_ps(covers[k] + x, _mm_setzero_ps());
            c = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), one);
            const __m128i a = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, levels), round));
            const __m128i a16 = _mm_packs_epi32(a, a);
            const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
            const __m128i aLow = _mm_unpacklo_epi32(pairs, pairs);
            const __m128i aHigh = _mm_unpackhi_epi32(pairs, pairs);
            const __m128i sum = _mm_adds_epu8(d, _mm_set1_epi32(int(colours[k])));
            const auto mix = [&](__m128i s, __m128i t, __m128i alpha) {
                __m128i v = _mm_add_epi16(_mm_mullo_epi16(s, alpha),
                                          _mm_mullo_epi16(t, _mm_sub_epi16(full, alpha)));
                return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), half),
                                      8);
            };
            const __m128i low = mix(_mm_unpacklo_epi8(sum, zero), _mm_unpacklo_epi8(d, zero),
                                    aLow);
            const __m128i high = mix(_mm_unpackhi_epi8(sum, zero), _mm_unpackhi_epi8(d, zero),
                                     aHigh);
            d = _mm_packus_epi16(low, high);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(line + x), d);
    }
    addRowPlain(line, covers, colours, pens, x, to);
}
#endif

#if ILO_HAVE_VECTOR_CLONES
// (s × a + t × (255 - a)) / 255 on sixteen 16-bit channels, rounded as Qt rounds.
__attribute__((target("avx2"), always_inline)) inline __m256i mixAvx2(__m256i s, __m256i t,
                                                                     __m256i alpha)
{
    const __m256i v = _mm256_add_epi16(
            _mm256_mullo_epi16(s, alpha),
            _mm256_mullo_epi16(t, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
    return _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), _mm256_set1_epi16(0x80)),
            8);
}

// Eight pixels at a time where the processor has AVX2 (no fused multiply-add: the same sums).
template<int Pens>
__attribute__((target("avx2"))) void addRowAvx2Of(quint32 *line, float *const *covers,
                                                  const quint32 *colours, int from, int to)
{
    constexpr int pens = Pens;
    const __m256i zero = _mm256_setzero_si256();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 levels = _mm256_set1_ps(255.0f);
    const __m256 round = _mm256_set1_ps(0.5f);
    int x = from;
    for (; x + 8 <= to + 1; x += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(line + x));
        for (int k = 0; k < pens; ++k) {
            __m256 c = _mm256_loadu_ps(covers[k] + x);
            // A pen that covers none of the eight pixels leaves them as they are.
            if (_mm256_testz_si256(_mm256_castps_si256(c), _mm256_castps_si256(c)))
                continue;
            _mm256_storeu_ps(covers[k] + x, _mm256_setzero_ps());
            // Covered in full: the saturated sum itself.
            if (_mm256_movemask_ps(_mm256_cmp_ps(c, one, _CMP_GE_OQ)) == 0xff) {
                d = _mm256_adds_epu8(d, _mm256_set1_epi32(int(colours[k])));
                continue;
            }
            c = _mm256_min_ps(_mm256_max_ps(c, _mm256_setzero_ps()), one);
            const __m256i a = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(c, levels), round));
            // Each pixel's coverage over its four channels, in the order the bytes unpack.
            const __m256i a16 = _mm256_packs_epi32(a, a);
            const __m256i pairs = _mm256_unpacklo_epi16(a16, a16);
            const __m256i aLow = _mm256_unpacklo_epi32(pairs, pairs);
            const __m256i aHigh = _mm256_unpackhi_epi32(pairs, pairs);
            const __m256i sum = _mm256_adds_epu8(d, _mm256_set1_epi32(int(colours[k])));
            const __m256i low = mixAvx2(_mm256_unpacklo_epi8(sum, zero),
                                        _mm256_unpacklo_epi8(d, zero), aLow);
            const __m256i high = mixAvx2(_mm256_unpackhi_epi8(sum, zero),
                                         _mm256_unpackhi_epi8(d, zero), aHigh);
            d = _mm256_packus_epi16(low, high);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(line + x), d);
    }
    addRowSse2(line, covers, colours, pens, x, to);
}

// The pens' loop unrolled for each count.
__attribute__((target("avx2"))) void addRowAvx2(quint32 *line, float *const *covers,
                                                const quint32 *colours, int pens, int from,
                                                int to)
{
    switch (pens) {
    case 0:
        break;
    case 1:
        addRowAvx2Of<1>(line, covers, colours, from, to);
        break;
    case 2:
        addRowAvx2Of<2>(line, covers, colours, from, to);
        break;
    default:
        addRowAvx2Of<3>(line, covers, colours, from, to);
        break;
    }
}
#endif

// Full coverage on columns `from` to `to`: the inside of a wide band, often most of a row, so
// four columns per store (the compiler keeps std::fill's loop one float at a time).
void coverWhole(float *cover, int from, int to)
{
    int x = from;
#ifdef __SSE2__
    const __m128 one = _mm_set1_ps(1.0f);
    for (; x + 4 <= to + 1; x += 4)
        _mm_storeu_ps(cover + x, one);
#endif
    for (; x <= to; ++x)
        cover[x] = 1.0f;
}

void addRow(quint32 *line, float *const *covers, const quint32 *colours, int pens, int from,
            int to, CpuRoute route)
{
#if ILO_HAVE_VECTOR_CLONES
    if (route >= CpuRoute::Avx2) {
        addRowAvx2(line, covers, colours, pens, from, to);
        return;
    }
#endif
#ifdef __SSE2__
    if (route >= CpuRoute::Sse2) {
        addRowSse2(line, covers, colours, pens, from, to);
        return;
    }
#endif
    addRowPlain(line, covers, colours, pens, from, to);
}

} // namespace glow

} // namespace

GlowStroker::GlowStroker(QImage &image)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
    , m_route(allowedCpuRoute())
{
    for (std::vector<float> &cover : m_cover)
        cover.assign(size_t(std::max(0, m_width)) + 16, 0.0f);
}

ILO_PIXEL_INLINE void GlowStroker::interiorColumns(const Segment &s, double cy, double radius, int c0, int c1,
                                  int &first, int &last)
{
    first = c1 + 1;
    last = c1;
    if (!(s.inverseLength2 > 0.0))
        return;
    // Whole inside: the pixel's extent along the normal (half of a + b) lies within the radius,
    // with a little to spare for the rounding of the per-pixel arithmetic.
    const double limit = radius - 0.5 * (double(s.a) + double(s.b)) - 1e-3;
    if (!(limit > 0.0))
        return;
    const double py = cy - s.ay;
    // In terms of px = x + 0.5 - ax: |px nx + py ny| <= limit and 0 <= px dx + py dy <= length².
    double lo = -1e300;
    double hi = 1e300;
    const double offset = py * double(s.ny);
    if (s.inverseNx == 0.0) {
        if (std::abs(offset) > limit)
            return;
    } else {
        const double u0 = (-limit - offset) * s.inverseNx;
        const double u1 = (limit - offset) * s.inverseNx;
        lo = std::min(u0, u1);
        hi = std::max(u0, u1);
    }
    const double along = py * s.dy;
    if (s.inverseDx == 0.0) {
        if (along < s.spare || along > s.length2 - s.spare)
            return;
    } else {
        const double t0 = (s.spare - along) * s.inverseDx;
        const double t1 = (s.length2 - s.spare - along) * s.inverseDx;
        lo = std::max(lo, std::min(t0, t1));
        hi = std::min(hi, std::max(t0, t1));
    }
    if (!(lo <= hi))
        return;
    const double x0 = std::max(lo + s.ax - 0.5, double(c0));
    const double x1 = std::min(hi + s.ax - 0.5, double(c1));
    if (!(x0 <= x1))
        return;
    first = glow::ceilOf(x0);
    last = glow::floorOf(x1);
}

ILO_PIXEL_INLINE void GlowStroker::reachedColumns(const Segment &s, double cy, double reach, int &c0,
                                 int &c1) const
{
    c0 = 0;
    c1 = -1;
    if (cy < s.top - reach || cy > s.bottom + reach)
        return;
    // Its bounding box's columns, narrowed to the band around the segment for long slanted
    // segments.
    double x0 = s.left - reach;
    double x1 = s.right + reach;
    if (s.acrossPerRow > 0.0) {
        const double halfWidth = reach * s.acrossPerRow;
        const double xc = s.ax + (cy - s.ay) * s.slope;
        x0 = std::max(x0, xc - halfWidth);
        x1 = std::min(x1, xc + halfWidth);
    }
    // The picture's columns and the margin bound both, so they fit an int.
    c0 = std::max(0, glow::floorOf(x0 - 0.5));
    c1 = std::min(m_width - 1, glow::ceilOf(x1 - 0.5));
}

void GlowStroker::stroke(const std::vector<QPointF> &points, const Pen *pens, int count)
{
    stroke(points, pens, count, Unneeded());
}

void GlowStroker::stroke(const std::vector<QPointF> &points, const Pen *pens, int count,
                         const Unneeded &unneeded)
{
    if (m_width <= 0 || m_height <= 0)
        return;
    PenShape shapes[kMaxPens];
    int used = 0;
    double widest = 0.0;
    for (int i = 0; i < std::min(count, kMaxPens); ++i) {
        const double width = pens[i].width;
        if (!(width > 0.0) || !std::isfinite(width) || pens[i].premultiplied == 0)
            continue;
        PenShape &shape = shapes[used++];
        shape.radius = width / 2.0;
        shape.reach = shape.radius + 0.75; // beyond it no part of a pixel is covered
        shape.r = float(shape.radius);
        shape.inner = float(shape.radius - 0.5); // full coverage up to here (when positive)
        shape.outer = float(shape.radius + 0.5);
        shape.thin = float(std::min(1.0, width)); // coverage at the centre of a thin line
        shape.colour = pens[i].premultiplied;
        widest = std::max(widest, shape.reach);
    }
    if (used == 0)
        return;
    const double margin = widest + 2.0;
    const int widestPen = int(std::max_element(shapes, shapes + used,
                                               [](const PenShape &a, const PenShape &b) {
                                                   return a.reach < b.reach;
                                               })
                              - shapes);
    glow::PenRow penRows[kMaxPens] = {};
    for (int k = 0; k < used; ++k)
        penRows[k] = {shapes[k].r, shapes[k].inner, shapes[k].outer, shapes[k].thin};

    // Segments clipped to the picture and its margin. A lone point draws nothing.
    m_segments.clear();
    const QPointF *previous = nullptr;
    for (const QPointF &point : points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        if (previous) {
            double ax = previous->x(), ay = previous->y(), bx = point.x(), by = point.y();
            if (glow::clipToBox(ax, ay, bx, by, -margin, -margin, m_width + margin,
                                m_height + margin)) {
                Segment s;
                s.ax = ax;
                s.ay = ay;
                s.bx = bx;
                s.by = by;
                s.dx = bx - ax;
                s.dy = by - ay;
                const double length2 = s.dx * s.dx + s.dy * s.dy;
                s.inverseLength2 = length2 > 0.0 ? 1.0 / length2 : 0.0;
                if (length2 > 0.0) {
                    const double length = std::sqrt(length2);
                    s.nx = float(-s.dy / length);
                    s.ny = float(s.dx / length);
                    s.a = std::max(std::abs(s.nx), std::abs(s.ny));
                    s.b = std::min(std::abs(s.nx), std::abs(s.ny));
                    if (std::abs(s.dy) > 1e-9) {
                        s.acrossPerRow = length / std::abs(s.dy);
                        s.slope = s.dx / s.dy;
                    }
                    s.length2 = length2;
                    s.spare = 1e-3 * length;
                    if (std::abs(double(s.nx)) >= 1e-9)
                        s.inverseNx = 1.0 / double(s.nx);
                    if (std::abs(s.dx) >= 1e-9)
                        s.inverseDx = 1.0 / s.dx;
                }
                // Every pen wide (as coverBlocksOf decides it) and the widest band narrow
                // enough across the row.
                s.together = s.inverseLength2 > 0.0
                        && !(s.inverseNx == 0.0
                             || 2.0 * shapes[widestPen].radius * std::abs(s.inverseNx)
                                     > glow::kTogetherAcross);
                for (int k = 0; k < used && s.together; ++k)
                    s.together = shapes[k].r >= 0.5f * (s.a + std::max(s.b, 1e-4f));
                s.left = std::min(ax, bx);
                s.right = std::max(ax, bx);
                s.top = std::min(ay, by);
                s.bottom = std::max(ay, by);
                // Pixel row y has its centre at y + 0.5.
                s.firstRow = std::max(0, int(std::floor(std::min(ay, by) - widest - 0.5)));
                s.lastRow = std::min(m_height - 1, int(std::ceil(std::max(ay, by) + widest - 0.5)));
                if (s.firstRow <= s.lastRow)
                    m_segments.push_back(s);
            }
        }
        previous = &point;
    }
    if (m_segments.empty())
        return;

    m_order.resize(m_segments.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = int(i);
    std::sort(m_order.begin(), m_order.end(), [this](int a, int b) {
        return m_segments[size_t(a)].firstRow < m_segments[size_t(b)].firstRow;
    });
    int lastRow = 0;
    for (const Segment &s : m_segments)
        lastRow = std::max(lastRow, s.lastRow);
    m_active.clear();
    size_t next = 0;
    float *const covers[kMaxPens] = {m_cover[0].data(), m_cover[1].data(), m_cover[2].data()};
    quint32 colours[kMaxPens] = {};
    for (int k = 0; k < used; ++k)
        colours[k] = shapes[k].colour;

    for (int y = m_segments[size_t(m_order.front())].firstRow; y <= lastRow; ++y) {
        while (next < m_order.size() && m_segments[size_t(m_order[next])].firstRow <= y)
            m_active.push_back(m_order[next++]);
        m_active.erase(std::remove_if(m_active.begin(), m_active.end(),
                                      [this, y](int i) { return m_segments[size_t(i)].lastRow < y; }),
                       m_active.end());
        if (m_active.empty())
            continue;
        const double cy = y + 0.5;
        m_spans.clear();
        int unneededFirst = 0, unneededLast = -1;
        if (unneeded.first && y >= unneeded.top
            && y - unneeded.top < int(unneeded.first->size())) {
            unneededFirst = (*unneeded.first)[size_t(y - unneeded.top)] + unneeded.left;
            unneededLast = (*unneeded.last)[size_t(y - unneeded.top)] + unneeded.left;
        }
        for (const int index : m_active) {
            const Segment &s = m_segments[size_t(index)];
            int reach0, reach1;
            reachedColumns(s, cy, shapes[widestPen].reach, reach0, reach1);
            if (reach0 > reach1 || (reach0 >= unneededFirst && reach1 <= unneededLast))
                continue;
            // What a pen adds to the columns that need nothing makes no difference: a reach
            // that ends among many of them is cut back to the columns outside, one across them
            // is worked out on either side (a few are worked out with the rest: a cut costs
            // blocks of its own).
            constexpr int kLeastCut = 32;
            int c0 = reach0, c1 = reach1;
            bool cut = false;
            int rest0 = 1, rest1 = 0; // the columns on the far side of the run, if any
            if (std::min(reach1, unneededLast) - std::max(reach0, unneededFirst) + 1
                >= kLeastCut) {
                if (reach0 < unneededFirst) {
                    c1 = unneededFirst - 1;
                    cut = true;
                    if (reach1 > unneededLast) {
                        rest0 = unneededLast + 1;
                        rest1 = reach1;
                    }
                } else {
                    c0 = unneededLast + 1;
                }
            }
            const float py = float(cy) - float(s.ay);
            for (;; c0 = rest0, c1 = rest1, cut = false, rest0 = 1, rest1 = 0) {
                if (c0 > c1)
                    break;
                m_spans.emplace_back(c0, cut ? std::min(c1 + 7, m_width - 1) : c1);
                if (s.together) {
                    // A narrower pen's columns lie within the widest one's and it gets nothing
                    // beyond them, so all are worked out over the widest pen's blocks; whole pixels
                    // inside a band come out at 1, as the filled inside below gives them.
                    const PenShape &pen = shapes[widestPen];
                    const glow::SegmentRow row{float(s.ax), float(s.dx), float(s.dy),
                                               float(s.inverseLength2), py, s.nx, s.ny, s.a, s.b,
                                               true, pen.r, pen.inner, pen.outer, pen.thin};
                    glow::coverPens(row, penRows, covers, used, c0, c0 + ((c1 - c0) | 7), m_route);
                    continue;
                }
                for (int k = 0; k < used; ++k) {
                    const PenShape &pen = shapes[k];
                    int p0 = c0, p1 = c1;
                    if (k != widestPen) {
                        // Within the widest pen's columns, as cut.
                        reachedColumns(s, cy, pen.reach, p0, p1);
                        p0 = std::max(p0, c0);
                        p1 = std::min(p1, c1);
                        if (p0 > p1)
                            continue;
                    }
                    const glow::SegmentRow row{float(s.ax), float(s.dx), float(s.dy),
                                               float(s.inverseLength2), py, s.nx, s.ny, s.a, s.b,
                                               s.inverseLength2 > 0.0, pen.r, pen.inner,
                                               pen.outer, pen.thin};
                    // Columns whose pixel lies whole inside the band along the segment are covered
                    // in full; the others are worked out in whole blocks of eight from the first
                    // column on (a block may run past the pen's reach, up to seven columns beyond
                    // the picture's last, and gives those columns nothing). A band that is narrow
                    // across the row leaves no whole block out and is not looked at.
                    float *cover = covers[k];
                    int i0 = p1 + 1;
                    int i1 = p1;
                    if (s.inverseNx == 0.0 || 2.0 * pen.radius * std::abs(s.inverseNx) > 16.0)
                        interiorColumns(s, cy, pen.radius, p0, p1, i0, i1);
                    const auto blocks = [&](int from, int to) {
                        glow::coverBlocks(row, cover, from, from + ((to - from) | 7), m_route);
                    };
                    if (i0 <= i1 && i1 - i0 >= 8) {
                        glow::coverWhole(cover, i0, i1);
                        if (i0 > p0)
                            blocks(p0, i0 - 1);
                        if (i1 < p1)
                            blocks(i1 + 1, p1);
                    } else {
                        blocks(p0, p1);
                    }
                }
            }
        }
        if (m_spans.empty())
            continue;
        // Only the columns some segment reaches, rounded out to the blocks of eight worked out
        // (a pixel of no coverage keeps its value): a row across a ring leaves its inside
        // alone. Blending leaves the coverage at zero; what fell beyond the picture's last
        // column is cleared after.
        std::sort(m_spans.begin(), m_spans.end());
        auto *line = reinterpret_cast<quint32 *>(m_bits + y * m_stride);
        int done = -1;
        int reach = -1;
        for (const auto &[spanLeft, spanRight] : m_spans) {
            const int to = std::min(spanRight | 7, m_width - 1);
            if (to > done)
                glow::addRow(line, covers, colours, used, std::max(spanLeft & ~7, done + 1), to,
                             m_route);
            done = std::max(done, to);
            reach = std::max(reach, spanRight);
        }
        // Blocks beyond a reach that ends before the last column gave nothing.
        if (reach >= m_width - 1) {
            for (int k = 0; k < used; ++k)
                std::fill(covers[k] + m_width, covers[k] + m_width + 16, 0.0f);
        }
    }
}

} // namespace ilo
