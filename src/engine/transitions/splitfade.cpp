/*
 * Turns a pair of fade weights into small tables of 16-bit shares plus a step function, then fades
 * whole opaque pictures through them with AVX-512 or AVX2. build() models the painter's arithmetic
 * and compares every byte pair with the caller's table, so a model that fails merely leaves a flag
 * unset. A caller builds the tables, takes a route from bestRoute(), asks serves() whether the
 * tables suit it and then calls mix(). Both mixers gather the alpha bits while they write and
 * judge opacity only after the last row. Other platforms or compilers get stubs that serve no
 * route.
 */
#include "splitfade.h"

#include "core/util/cpuroute.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The mixers need both the x86 intrinsics and the GCC/Clang target attribute, so the processor and
// the compiler are tested together.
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
    // The sum fits 32 bits even for the largest product: 65535 * 65535 + 65534 + 0x8000 =
    // 4294934527, just under 2^32, and the result is 65535.
    return (x + (x >> 16) + 0x8000u) >> 16;
}

constexpr uint32_t byteOf16(uint32_t x)
{
    // Exact for widened bytes: 257 * b becomes 256 * b + 0x80, which shifts back to b.
    return (x - (x >> 8) + 0x80u) >> 8;
}

// The weight as the painter applies it: 256ths of the opacity, then scaled to 255.
uint32_t opacity255(double w)
{
    // Both steps cut off instead of rounding: 0.5 becomes 128 and then 32640 >> 8 = 127, while 1.0
    // becomes 256 and then exactly 255.
    return (255u * uint32_t(int(std::clamp(w, 0.0, 1.0) * 256))) >> 8;
}

// 255 / alpha as the engine works it out: the processor's estimate of the reciprocal, one
// refinement step, times 255.
float reciprocalTimes255(uint32_t alpha)
{
    const __m128 va = _mm_set1_ps(float(alpha));
    __m128 inverse = _mm_rcp_ps(va);
    // A Newton step, 2r - r * (r * alpha). The order of the multiplications decides the last bits,
    // so keep it. The alpha must not be 0, whose reciprocal is infinite; the callers rule that out
    // first.
    inverse = _mm_sub_ps(_mm_add_ps(inverse, inverse), _mm_mul_ps(inverse, _mm_mul_ps(inverse, va)));
    return _mm_cvtss_f32(_mm_mul_ps(inverse, _mm_set1_ps(255.0f)));
}

// A premultiplied 16-bit channel c of alpha `alpha` stored as a straight byte (rounded to
// nearest, as the processor rounds).
uint32_t scaledByte(uint32_t c, float scale)
{
    // An unrepresentable product converts to the most negative int, which the max turns into 0.
    // Nothing limits the result to 255; build() tests for that itself.
    const int value = _mm_cvtss_si32(_mm_mul_ss(_mm_set_ss(float(c)), _mm_set_ss(scale)));
    return uint32_t(std::max(value, 0));
}

uint32_t storedByte(uint32_t c, uint32_t alpha)
{
    if (alpha == 0)
        return 0;
    if (alpha == 65535)
        return byteOf16(c);
    // At weight 0.5 alpha is 127 * 257 = 32639 and byte 200 is drawn as 25599; 25599 * 255 / 32639
    // = 199.998 is stored as 200.
    return scaledByte(c, reciprocalTimes255(alpha));
}

// storedByte for one alpha, its reciprocal worked out once.
class StoredBytes
{
public:
    explicit StoredBytes(uint32_t alpha)
        : m_alpha(alpha), m_scale(alpha == 0 || alpha == 65535 ? 0.0f : reciprocalTimes255(alpha))
    {
    }
    uint32_t operator()(uint32_t c) const
    {
        return m_alpha == 0 ? 0 : m_alpha == 65535 ? byteOf16(c) : scaledByte(c, m_scale);
    }

private:
    uint32_t m_alpha;
    // Left at 0 for the two alphas that operator() answers without a reciprocal.
    float m_scale;
};

// The Words route's shares, step by step as its 16-bit lanes compute them (wrapping, unsigned).
// b's share: div65535(257 * b * 257 * opacity) with p = b * opacity is
// p + (514 p + (513 p >> 16) + 0x8000) >> 16, the inner sum carrying at most once.
uint32_t wordShareB(uint32_t b, uint32_t opacity)
{
    // At most 255 * 255 = 65025, so the mask loses nothing. The constants come from 257 * 257 =
    // 65536 + 513. For b = 200 and opacity 127, p = 25400, high = 199 and carry = 0, giving 25599.
    const uint32_t p = (b * opacity) & 0xffffu;
    const uint32_t q = (p * 513) >> 16;
    const uint32_t high = (p * 514) >> 16;
    const uint32_t low = (p * 514) & 0xffffu;
    // Adding 0x8000 carries exactly when low + q reaches 0x8000. The cap at 0xffff keeps the top
    // bit set where a plain 16-bit sum would wrap and lose the carry.
    const uint32_t carry = std::min<uint32_t>(low + q, 0xffffu) >> 15;
    return (p + high + carry) & 0xffffu;
}

// a's share: div65535(fetched * keep) from the high and low halves of the product; the sum
// low + high + 0x8000 may carry twice.
uint32_t wordShareA(uint32_t a, uint32_t storedAlpha16, uint32_t keep)
{
    const uint32_t x16 = 257 * a;
    const uint32_t h = (x16 * storedAlpha16) >> 16;
    const uint32_t fetched = (h + (h >> 15)) & 0xffffu;
    const uint32_t high = (fetched * keep) >> 16;
    const uint32_t low = (fetched * keep) & 0xffffu;
    // Flipping the top bit adds 0x8000 modulo 65536; the carry of that addition is low >> 15.
    const uint32_t flipped = low ^ 0x8000u;
    const uint32_t sum = (flipped + high) & 0xffffu;
    // The second addition wrapped if sum is below flipped. noCarry is -1 without a wrap, so
    // noCarry + 1 is the carry. For a = 200, storedAlpha16 = 32639 and keep = 32896, high = 12848
    // and low = 65280, so only the first carry occurs and the share is 12849.
    const uint32_t noCarry = std::min(sum, flipped) == flipped ? 0xffffu : 0u;
    return (high + (low >> 15) + noCarry + 1) & 0xffffu;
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

// Each early return hands back the flags as they stand: none before the full comparison has
// passed, only usable after it. The other fields may be partly filled by then and mean nothing
// without their flag.
Tables build(double wA, double wB, const uchar *value)
{
    Tables tables;
    const uint32_t alphaA = 257 * opacity255(wA);
    const uint32_t alphaB = 257 * opacity255(wB);
    // a alone on the transparent canvas, stored.
    const uint32_t storedAlpha = byteOf16(alphaA);
    // b over it.
    const uint32_t keep = 65535 - alphaB;
    // At weights of 0.5 each, alphaB is 32639, keep is 32896 and a contributes 16383, so the sum
    // is 49022: translucent, although both pictures are opaque.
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
    // Beyond this bound a pair's sum could wrap in the 16 bits the mixers have for it.
    if (largest > 65535)
        return tables;
    for (size_t x = 0; x < 256; ++x) {
        tables.shareALow[x] = uchar(shareA[x]);
        tables.shareAHigh[x] = uchar(shareA[x] >> 8);
        tables.shareBLow[x] = uchar(shareB[x]);
        tables.shareBHigh[x] = uchar(shareB[x] >> 8);
    }
    // The stored byte of every reachable sum, as a base per high byte and at most two steps.
    const StoredBytes sumByte(sumAlpha);
    for (uint32_t high = 0; high < 256; ++high) {
        tables.step1[high] = tables.step2[high] = 255; // never taken
        const uint32_t start = high << 8;
        // No pair reaches this high byte, so its entries are never consulted with a valid sum.
        if (start > largest)
            continue;
        uint32_t previous = sumByte(start);
        if (previous > 255)
            return tables;
        tables.base[high] = uchar(previous);
        int steps = 0;
        for (uint32_t low = 1; low < 256 && start + low <= largest; ++low) {
            const uint32_t byte = sumByte(start + low);
            if (byte == previous)
                continue;
            // The mixers can add only one per step and have two steps per high byte. At weights of
            // 0.5, high byte 1 starts at byte 1, reaches 2 at low 33 and 3 at low 225, so base is
            // 1, step1 is 32 and step2 is 224.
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
            // The low bytes are added modulo 256, and a result below one of its terms reveals the
            // carry into the high byte.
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

    // The Words route works the shares out in 16-bit lanes; it needs a's byte to come back from
    // its drawing unchanged and a translucent sum.
    const uint32_t storedAlphaA = 257 * storedAlpha;
    // wordShareA has no shortcut for an opaque a as fetched() has, and fadeWords() always
    // multiplies by the reciprocal, which storedByte's two end cases do not.
    if (storedAlphaA == 65535 || sumAlpha == 0 || sumAlpha == 65535)
        return tables;
    // The sums' bytes were checked above with the same scale, so equal shares for every byte are
    // enough to prove this route. A weight of 0 for a fails here, since byte 1 is then stored as
    // 0.
    for (uint32_t x = 0; x < 256; ++x) {
        if (storedByte(div65535(257 * x * alphaA), alphaA) != x
            || wordShareA(x, storedAlphaA, keep) != shareA[x]
            || wordShareB(x, opacity255(wB)) != shareB[x])
            return tables;
    }
    tables.opacityB = quint16(opacity255(wB));
    tables.storedAlphaA = quint16(storedAlphaA);
    tables.keepB = quint16(keep);
    tables.sumScale = reciprocalTimes255(sumAlpha);
    tables.wordsUsable = true;
    return tables;
}

Route bestRoute()
{
    // mixPermutes is compiled for the f, bw and vbmi extensions, so this answer has to cover all
    // three. The choice ignores the tables: one that fails serves() is not replaced by the other
    // route.
    if (cpuRouteAllowed(CpuRoute::Avx512))
        return Route::Permutes;
    if (cpuRouteAllowed(CpuRoute::Avx2))
        return Route::Words;
    return Route::None;
}

namespace {

// Lets single functions use these instructions without building the whole program for them.
// Running one on a processor that lacks them is an illegal instruction, so they are reached only
// through a chosen route.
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
    // The permute reads just the low seven bits of each index. Index 200 has low bits 72, which is
    // byte 8 of the second register, and its top bit picks upper: part[3], entry 192 + 8.
    const __m512i lower = _mm512_permutex2var_epi8(table.part[0], index, table.part[1]);
    const __m512i upper = _mm512_permutex2var_epi8(table.part[2], index, table.part[3]);
    return _mm512_mask_blend_epi8(top, lower, upper);
}

// One faded channel through the split tables, as both routes compute it.
uint32_t splitByte(const Tables &tables, int a, int b)
{
    // At weights of 0.5, a = b = 200 has shares 12849 (50, 49) and 25599 (99, 255). The low bytes
    // give 48 with a carry, the high bytes 150, and base[150] is 200 with no step taken.
    const uint32_t low = (tables.shareALow[size_t(a)] + tables.shareBLow[size_t(b)]) & 0xffu;
    const uint32_t carry = low < tables.shareALow[size_t(a)] ? 1 : 0;
    const uint32_t high =
        (tables.shareAHigh[size_t(a)] + tables.shareBHigh[size_t(b)] + carry) & 0xffu;
    return (tables.base[high] + (low > tables.step1[high] ? 1 : 0)
            + (low > tables.step2[high] ? 1 : 0))
        & 0xffu;
}

ILO_SPLITFADE_TARGET bool mixPermutes(const QImage &a, const QImage &b, QImage &out,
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
            // A full block is a separate case because shifting a 64-bit mask by 64 is undefined.
            // Lanes past the row's end load as ones, so they leave `all` unchanged, and the masked
            // store does not write them.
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
            // Taken after the carry has been added, since the carry can move high from 127 to 128
            // and so into the other half of the tables.
            const __mmask64 topSum = _mm512_movepi8_mask(high);
            __m512i byte = lookUp(base, high, topSum);
            byte = _mm512_mask_add_epi8(
                byte, _mm512_cmpgt_epu8_mask(low, lookUp(step1, high, topSum)), byte, one);
            byte = _mm512_mask_add_epi8(
                byte, _mm512_cmpgt_epu8_mask(low, lookUp(step2, high, topSum)), byte, one);
            // The alpha bytes went through the channel tables too; their results are dropped here.
            byte = _mm512_mask_blend_epi8(alphaLanes, byte, alphaBytes);
            _mm512_mask_storeu_epi8(rowOut + x, part, byte);
        }
    }
    return _mm512_mask_cmpneq_epi8_mask(alphaLanes, all, ones) == 0;
}

#define ILO_SPLITFADE_WORDS_TARGET __attribute__((target("avx2")))

// The faded channels of 16 channel pairs: x16 holds a's bytes times 257, b16 b's bytes.
struct WordConstants
{
    __m256i opacityB, c513, c514, storedAlphaA, keepB, sign, one;
    __m256 sumScale;
};

ILO_SPLITFADE_WORDS_TARGET inline __m256i fadeWords(__m256i x16, __m256i b16,
                                                    const WordConstants &k)
{
    const __m256i p = _mm256_mullo_epi16(b16, k.opacityB);
    const __m256i q = _mm256_mulhi_epu16(p, k.c513);
    const __m256i highB = _mm256_mulhi_epu16(p, k.c514);
    const __m256i lowB = _mm256_mullo_epi16(p, k.c514);
    // The saturating add is the cap at 0xffff of wordShareB.
    const __m256i carryB = _mm256_srli_epi16(_mm256_adds_epu16(lowB, q), 15);
    const __m256i shareB = _mm256_add_epi16(_mm256_add_epi16(p, highB), carryB);
    const __m256i h = _mm256_mulhi_epu16(x16, k.storedAlphaA);
    const __m256i fetched = _mm256_add_epi16(h, _mm256_srli_epi16(h, 15));
    const __m256i highA = _mm256_mulhi_epu16(fetched, k.keepB);
    const __m256i lowA = _mm256_mullo_epi16(fetched, k.keepB);
    const __m256i flipped = _mm256_xor_si256(lowA, k.sign);
    const __m256i sum = _mm256_add_epi16(flipped, highA);
    // AVX2 has no unsigned 16-bit comparison, so the minimum and an equality test stand in for
    // one.
    const __m256i noCarry = _mm256_cmpeq_epi16(_mm256_min_epu16(sum, flipped), flipped);
    const __m256i shareA =
        _mm256_add_epi16(_mm256_add_epi16(highA, _mm256_srli_epi16(lowA, 15)),
                         _mm256_add_epi16(noCarry, k.one));
    const __m256i total = _mm256_add_epi16(shareA, shareB);
    const __m256i zero = _mm256_setzero_si256();
    // Conversion rounds as in scaledByte, so the bytes match those build() checked. The unpacks
    // and the final pack both work within 128-bit halves, so the channels return to their original
    // order.
    const __m256i low = _mm256_cvtps_epi32(
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_unpacklo_epi16(total, zero)), k.sumScale));
    const __m256i high = _mm256_cvtps_epi32(
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_unpackhi_epi16(total, zero)), k.sumScale));
    return _mm256_packus_epi32(low, high);
}

ILO_SPLITFADE_WORDS_TARGET bool mixWords(const QImage &a, const QImage &b, QImage &out,
                                         const Tables &tables, uchar alpha)
{
    WordConstants k;
    k.opacityB = _mm256_set1_epi16(short(tables.opacityB));
    k.c513 = _mm256_set1_epi16(513);
    k.c514 = _mm256_set1_epi16(514);
    k.storedAlphaA = _mm256_set1_epi16(short(tables.storedAlphaA));
    k.keepB = _mm256_set1_epi16(short(tables.keepB));
    k.sign = _mm256_set1_epi16(short(0x8000));
    k.one = _mm256_set1_epi16(1);
    k.sumScale = _mm256_set1_ps(tables.sumScale);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(int(uint32_t(alpha) << 24));
    const __m256i alphaMask = _mm256_set1_epi32(int(0xff000000u));
    __m256i all = _mm256_set1_epi8(-1);
    const int width = a.width();
    // Whole groups of eight pixels go through the vectors: a width of 12 leaves four pixels to the
    // loop below.
    const int vectorWidth = width & ~7;
    uint32_t tailAll = 0xff000000u;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        uchar *rowOut = out.scanLine(y);
        for (int x = 0; x < 4 * vectorWidth; x += 32) {
            const __m256i pa = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rowA + x));
            const __m256i pb = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rowB + x));
            all = _mm256_and_si256(all, _mm256_and_si256(pa, pb));
            // Pairing a byte with itself gives 257 * a, pairing it with zero gives plain b, as
            // fadeWords() expects.
            const __m256i first =
                fadeWords(_mm256_unpacklo_epi8(pa, pa), _mm256_unpacklo_epi8(pb, zero), k);
            const __m256i second =
                fadeWords(_mm256_unpackhi_epi8(pa, pa), _mm256_unpackhi_epi8(pb, zero), k);
            const __m256i bytes = _mm256_blendv_epi8(_mm256_packus_epi16(first, second),
                                                     alphaBytes, alphaMask);
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(rowOut + x), bytes);
        }
        // The split tables can finish the row because wordsUsable is set only after usable, so
        // both ways give the same bytes.
        for (int x = vectorWidth; x < width; ++x) {
            QRgb pa;
            QRgb pb;
            std::memcpy(&pa, rowA + 4 * x, 4);
            std::memcpy(&pb, rowB + 4 * x, 4);
            tailAll &= pa & pb;
            const QRgb mixed = (QRgb(alpha) << 24)
                | (QRgb(splitByte(tables, qRed(pa), qRed(pb))) << 16)
                | (QRgb(splitByte(tables, qGreen(pa), qGreen(pb))) << 8)
                | QRgb(splitByte(tables, qBlue(pa), qBlue(pb)));
            std::memcpy(rowOut + 4 * x, &mixed, 4);
        }
    }
    // In a picture narrower than eight pixels `all` keeps its starting ones and passes, leaving
    // the answer to tailAll.
    const bool vectorsOpaque =
        _mm256_testc_si256(all, alphaMask) != 0; // every alpha bit set
    return vectorsOpaque && (tailAll & 0xff000000u) == 0xff000000u;
}

} // namespace

// Looks at the tables alone; whether the processor can run the route is bestRoute()'s answer.
bool serves(const Tables &tables, Route route)
{
    switch (route) {
    case Route::Permutes:
        return tables.usable;
    case Route::Words:
        return tables.wordsUsable;
    case Route::None:
        break;
    }
    return false;
}

bool mix(const QImage &a, const QImage &b, QImage &out, const Tables &tables, uchar alpha,
         Route route)
{
    // A route the tables do not serve returns false with out untouched, whereas a translucent
    // pixel returns false after out has been written, so the caller must not use out after either.
    if (route == Route::Permutes && tables.usable)
        return mixPermutes(a, b, out, tables, alpha);
    if (route == Route::Words && tables.wordsUsable)
        return mixWords(a, b, out, tables, alpha);
    return false;
}

#else // not x86-64

// Default tables have both flags false, so with the stubs below the caller stays with its table
// look-ups.
Tables build(double, double, const uchar *)
{
    return Tables();
}

Route bestRoute()
{
    return Route::None;
}

bool serves(const Tables &, Route)
{
    return false;
}

bool mix(const QImage &, const QImage &, QImage &, const Tables &, uchar, Route)
{
    return false;
}

#endif

} // namespace ilo::splitfade
