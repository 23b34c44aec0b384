#include "splitfade.h"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ILO_SPLITFADE_X86 1
#include <immintrin.h>
#else
#define ILO_SPLITFADE_X86 0
#endif

namespace ilo::splitfade {

#if ILO_SPLITFADE_X86

namespace {

// The engine's model. Channels are 16-bit (a byte b reads as 257 * b), products are divided by
// 65535 with its rounding, and a translucent pixel is stored as a byte through a refined
// reciprocal of its alpha.

constexpr uint32_t div65535(uint32_t x)
{
    return (x + (x >> 16) + 0x8000u) >> 16;
}

constexpr uint32_t byteOf16(uint32_t x)
{
    return (x - (x >> 8) + 0x80u) >> 8;
}

// The weight as the painter applies it: 256ths of the opacity, then scaled to 255.
uint32_t opacity255(double w)
{
    return (255u * uint32_t(int(std::clamp(w, 0.0, 1.0) * 256))) >> 8;
}

// A premultiplied 16-bit channel c of alpha `alpha` stored as a straight byte.
uint32_t storedByte(uint32_t c, uint32_t alpha)
{
    if (alpha == 0)
        return 0;
    if (alpha == 65535)
        return byteOf16(c);
    const __m128 va = _mm_set1_ps(float(alpha));
    __m128 inverse = _mm_rcp_ps(va);
    inverse = _mm_sub_ps(_mm_add_ps(inverse, inverse), _mm_mul_ps(inverse, _mm_mul_ps(inverse, va)));
    inverse = _mm_mul_ps(inverse, _mm_set1_ps(255.0f));
    const int value = _mm_cvtss_si32(_mm_mul_ss(_mm_set_ss(float(c)), inverse));
    return uint32_t(std::max(value, 0));
}

// The premultiplied 16-bit channel the engine reads from a stored straight byte x of alpha a.
uint32_t fetched(uint32_t x, uint32_t a)
{
    const uint32_t x16 = 257 * x;
    const uint32_t a16 = 257 * a;
    if (a16 == 65535)
        return x16;
    const uint32_t high = (x16 * a16) >> 16;
    return high + (high >> 15);
}

} // namespace

Tables build(double wA, double wB, const uchar *value)
{
    Tables tables;
    const uint32_t alphaA = 257 * opacity255(wA);
    const uint32_t alphaB = 257 * opacity255(wB);
    // a alone on the transparent canvas, stored.
    const uint32_t storedAlpha = byteOf16(alphaA);
    // b over it.
    const uint32_t keep = 65535 - alphaB;
    const uint32_t sumAlpha = alphaB + div65535(257 * storedAlpha * keep);
    std::array<uint32_t, 256> shareA{};
    std::array<uint32_t, 256> shareB{};
    for (uint32_t x = 0; x < 256; ++x) {
        const uint32_t stored = storedByte(div65535(257 * x * alphaA), alphaA);
        shareA[x] = div65535(fetched(stored, storedAlpha) * keep);
        shareB[x] = div65535(257 * x * alphaB);
    }
    const uint32_t largest = *std::max_element(shareA.begin(), shareA.end())
        + *std::max_element(shareB.begin(), shareB.end());
    if (largest > 65535)
        return tables;
    for (size_t x = 0; x < 256; ++x) {
        tables.shareALow[x] = uchar(shareA[x]);
        tables.shareAHigh[x] = uchar(shareA[x] >> 8);
        tables.shareBLow[x] = uchar(shareB[x]);
        tables.shareBHigh[x] = uchar(shareB[x] >> 8);
    }
    // The stored byte of every reachable sum, as a base per high byte and at most two steps.
    for (uint32_t high = 0; high < 256; ++high) {
        tables.step1[high] = tables.step2[high] = 255; // never taken
        const uint32_t start = high << 8;
        if (start > largest)
            continue;
        uint32_t previous = storedByte(start, sumAlpha);
        if (previous > 255)
            return tables;
        tables.base[high] = uchar(previous);
        int steps = 0;
        for (uint32_t low = 1; low < 256 && start + low <= largest; ++low) {
            const uint32_t byte = storedByte(start + low, sumAlpha);
            if (byte == previous)
                continue;
            if (byte != previous + 1 || steps == 2)
                return tables;
            (steps == 0 ? tables.step1 : tables.step2)[high] = uchar(low - 1);
            ++steps;
            previous = byte;
        }
    }
    // Every pair, exactly as mix() computes it, against the painter's table.
    for (uint32_t x = 0; x < 256; ++x) {
        for (uint32_t y = 0; y < 256; ++y) {
            const uint32_t low = (tables.shareALow[x] + tables.shareBLow[y]) & 0xffu;
            const uint32_t carry = low < tables.shareALow[x] ? 1 : 0;
            const uint32_t high = (tables.shareAHigh[x] + tables.shareBHigh[y] + carry) & 0xffu;
            const uint32_t byte = tables.base[high] + (low > tables.step1[high] ? 1 : 0)
                + (low > tables.step2[high] ? 1 : 0);
            if (byte != value[(x << 8) | y])
                return tables;
        }
    }
    tables.usable = true;
    return tables;
}

bool available()
{
    static const bool runs = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512vbmi");
    return runs;
}

namespace {

#define ILO_SPLITFADE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

struct Table256
{
    __m512i part[4];
};

ILO_SPLITFADE_TARGET inline Table256 loadTable(const std::array<uchar, 256> &bytes)
{
    Table256 table;
    for (int i = 0; i < 4; ++i)
        table.part[i] = _mm512_loadu_si512(bytes.data() + 64 * i);
    return table;
}

// table[index] for 64 bytes: two 128-byte permutes, chosen by the index's top bit.
ILO_SPLITFADE_TARGET inline __m512i lookUp(const Table256 &table, __m512i index, __mmask64 top)
{
    const __m512i lower = _mm512_permutex2var_epi8(table.part[0], index, table.part[1]);
    const __m512i upper = _mm512_permutex2var_epi8(table.part[2], index, table.part[3]);
    return _mm512_mask_blend_epi8(top, lower, upper);
}

} // namespace

ILO_SPLITFADE_TARGET bool mix(const QImage &a, const QImage &b, QImage &out,
                              const Tables &tables, uchar alpha)
{
    const Table256 shareALow = loadTable(tables.shareALow);
    const Table256 shareAHigh = loadTable(tables.shareAHigh);
    const Table256 shareBLow = loadTable(tables.shareBLow);
    const Table256 shareBHigh = loadTable(tables.shareBHigh);
    const Table256 base = loadTable(tables.base);
    const Table256 step1 = loadTable(tables.step1);
    const Table256 step2 = loadTable(tables.step2);
    const __m512i one = _mm512_set1_epi8(1);
    const __m512i ones = _mm512_set1_epi8(-1);
    const __m512i alphaBytes = _mm512_set1_epi32(int(uint32_t(alpha) << 24));
    const __mmask64 alphaLanes = 0x8888888888888888ull; // byte 3 of every pixel
    __m512i all = ones;
    const qsizetype bytes = qsizetype(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        uchar *rowOut = out.scanLine(y);
        for (qsizetype x = 0; x < bytes; x += 64) {
            const __mmask64 part =
                bytes - x >= 64 ? ~__mmask64(0) : (__mmask64(1) << (bytes - x)) - 1;
            const __m512i pa = _mm512_mask_loadu_epi8(ones, part, rowA + x);
            const __m512i pb = _mm512_mask_loadu_epi8(ones, part, rowB + x);
            all = _mm512_and_si512(all, _mm512_and_si512(pa, pb));
            const __mmask64 topA = _mm512_movepi8_mask(pa);
            const __mmask64 topB = _mm512_movepi8_mask(pb);
            const __m512i lowA = lookUp(shareALow, pa, topA);
            __m512i low = _mm512_add_epi8(lowA, lookUp(shareBLow, pb, topB));
            __m512i high = _mm512_add_epi8(lookUp(shareAHigh, pa, topA),
                                           lookUp(shareBHigh, pb, topB));
            high = _mm512_mask_add_epi8(high, _mm512_cmplt_epu8_mask(low, lowA), high, one);
            const __mmask64 topSum = _mm512_movepi8_mask(high);
            __m512i byte = lookUp(base, high, topSum);
            byte = _mm512_mask_add_epi8(
                byte, _mm512_cmpgt_epu8_mask(low, lookUp(step1, high, topSum)), byte, one);
            byte = _mm512_mask_add_epi8(
                byte, _mm512_cmpgt_epu8_mask(low, lookUp(step2, high, topSum)), byte, one);
            byte = _mm512_mask_blend_epi8(alphaLanes, byte, alphaBytes);
            _mm512_mask_storeu_epi8(rowOut + x, part, byte);
        }
    }
    return _mm512_mask_cmpneq_epi8_mask(alphaLanes, all, ones) == 0;
}

#else // not x86-64

Tables build(double, double, const uchar *)
{
    return Tables();
}

bool available()
{
    return false;
}

bool mix(const QImage &, const QImage &, QImage &, const Tables &, uchar)
{
    return false;
}

#endif

} // namespace ilo::splitfade
