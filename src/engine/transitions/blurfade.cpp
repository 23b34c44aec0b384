#include "blurfade.h"

#include "core/util/cpuroute.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ilo::blurfade {

namespace {

// Window lengths below this divide exactly by multiplying with a single-precision reciprocal:
// (sum + 0.5) / n stays at least 0.5 / n away from the next integer, far more than the
// rounding error of the product for means up to 255.
constexpr int kFloatWindowLimit = 16384;

// Integer mean of `sum` over `n` pixels, truncated.
class Mean
{
public:
    explicit Mean(int longestWindow)
        : m_float(longestWindow < kFloatWindowLimit)
        , m_inverse(m_float ? size_t(longestWindow) + 1 : 0)
    {
        for (size_t n = 1; n < m_inverse.size(); ++n)
            m_inverse[n] = 1.0f / float(n);
    }

    int operator()(int sum, int n) const
    {
        return m_float ? int((float(sum) + 0.5f) * m_inverse[size_t(n)]) : sum / n;
    }

    bool usesFloat() const { return m_float; }
    float inverse(int n) const { return m_inverse[size_t(n)]; }

private:
    bool m_float;
    std::vector<float> m_inverse;
};

int windowLength(int i, int length, int radius)
{
    return std::min(length - 1, i + radius) - std::max(0, i - radius) + 1;
}

#if defined(__SSE2__)
// The four channels of a word as 32-bit lanes.
inline __m128i channels(QRgb p)
{
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), zero), zero);
}
#endif

// One row: running sums of the four channels of every word.
void blurRow(QRgb *row, QRgb *source, int w, int radius, const Mean &mean)
{
    std::copy(row, row + w, source);
#if defined(__SSE2__)
    if (mean.usesFloat() && cpuRouteAllowed(CpuRoute::Sse2)) {
        // All four channels side by side in one register; the mean as (sum + 0.5) / n.
        __m128i sums = _mm_setzero_si128();
        for (int i = 0; i < std::min(w, radius); ++i)
            sums = _mm_add_epi32(sums, channels(source[i]));
        const __m128 half = _mm_set1_ps(0.5f);
        for (int i = 0; i < w; ++i) {
            if (i + radius < w)
                sums = _mm_add_epi32(sums, channels(source[i + radius]));
            if (i - radius - 1 >= 0)
                sums = _mm_sub_epi32(sums, channels(source[i - radius - 1]));
            const __m128 inverse = _mm_set1_ps(mean.inverse(windowLength(i, w, radius)));
            const __m128i means = _mm_cvttps_epi32(
                _mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(sums), half), inverse));
            const __m128i words = _mm_packs_epi32(means, means);
            row[i] = QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
        }
        return;
    }
#endif
    int sums[4] = {0, 0, 0, 0};
    auto add = [&sums](QRgb p) {
        sums[0] += int(p & 0xFF);
        sums[1] += int((p >> 8) & 0xFF);
        sums[2] += int((p >> 16) & 0xFF);
        sums[3] += int(p >> 24);
    };
    auto remove = [&sums](QRgb p) {
        sums[0] -= int(p & 0xFF);
        sums[1] -= int((p >> 8) & 0xFF);
        sums[2] -= int((p >> 16) & 0xFF);
        sums[3] -= int(p >> 24);
    };
    for (int i = 0; i < std::min(w, radius); ++i)
        add(source[i]);
    for (int i = 0; i < w; ++i) {
        if (i + radius < w)
            add(source[i + radius]);
        if (i - radius - 1 >= 0)
            remove(source[i - radius - 1]);
        const int n = windowLength(i, w, radius);
        row[i] = QRgb(mean(sums[0], n)) | (QRgb(mean(sums[1], n)) << 8)
               | (QRgb(mean(sums[2], n)) << 16) | (QRgb(mean(sums[3], n)) << 24);
    }
}

// The vertical pass a row at a time: per-byte column sums move down the picture; the original
// rows still needed for subtraction are kept in a ring of radius + 1 rows.
void blurColumns(QImage &picture, int radius, const Mean &mean)
{
    const int w = picture.width();
    const int h = picture.height();
    const size_t bytes = size_t(w) * 4;
    std::vector<int> sums(bytes, 0);
    std::vector<uchar> ring(bytes * size_t(radius + 1));
    for (int y = 0; y < std::min(h, radius); ++y) {
        const uchar *row = picture.constScanLine(y);
        for (size_t i = 0; i < bytes; ++i)
            sums[i] += row[i];
    }
    for (int y = 0; y < h; ++y) {
        uchar *kept = ring.data() + size_t(y % (radius + 1)) * bytes;
        if (y - radius - 1 >= 0) {
            for (size_t i = 0; i < bytes; ++i)
                sums[i] -= kept[i];
        }
        if (y + radius < h) {
            const uchar *entering = picture.constScanLine(y + radius);
            for (size_t i = 0; i < bytes; ++i)
                sums[i] += entering[i];
        }
        uchar *row = picture.scanLine(y);
        std::copy(row, row + bytes, kept);
        const int n = windowLength(y, h, radius);
        if (mean.usesFloat()) {
            const float inverse = mean.inverse(n);
            for (size_t i = 0; i < bytes; ++i)
                row[i] = uchar(int((float(sums[i]) + 0.5f) * inverse));
        } else {
            for (size_t i = 0; i < bytes; ++i)
                row[i] = uchar(sums[i] / n);
        }
    }
}

// x * a / 255 rounded as the painter's premultiplication and blending do it.
inline uint mul255(uint x, uint a)
{
    const uint t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

} // namespace

void boxBlurInPlace(QImage &picture, int radius)
{
    const int w = picture.width();
    const int h = picture.height();
    if (radius <= 0 || w <= 0 || h <= 0)
        return;
    const Mean mean(2 * radius + 1);
    std::vector<QRgb> source(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y)
        blurRow(reinterpret_cast<QRgb *>(picture.scanLine(y)), source.data(), w, radius, mean);
    blurColumns(picture, radius, mean);
}

void drawFadedOver(QImage &canvas, const QImage &side, double fade)
{
    if (!(fade > 0.0))
        return; // every pixel faded to transparent
    std::array<uint, 256> scaled{};
    for (int c = 0; c < 256; ++c)
        scaled[size_t(c)] = uint(int(c * fade)) & 0xFF;
    // An opaque side pixel comes out at one alpha; its channels and the canvas's under it are
    // then looked up.
    const uint opaqueAlpha = scaled[255];
    std::array<uint, 256> opaqueOver{};
    std::array<uint, 256> opaqueUnder{};
    for (uint c = 0; c < 256; ++c) {
        opaqueOver[c] = mul255(scaled[c], opaqueAlpha);
        opaqueUnder[c] = mul255(c, 255 - opaqueAlpha);
    }
    const int w = canvas.width();
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(side.constScanLine(y));
        QRgb *to = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb s = from[x];
            const QRgb d = to[x];
            uint r;
            uint g;
            uint b;
            if (qAlpha(s) == 255) {
                r = opaqueOver[qRed(s)] + opaqueUnder[qRed(d)];
                g = opaqueOver[qGreen(s)] + opaqueUnder[qGreen(d)];
                b = opaqueOver[qBlue(s)] + opaqueUnder[qBlue(d)];
            } else {
                const uint a = scaled[qAlpha(s)];
                if (a == 0)
                    continue;
                r = mul255(scaled[qRed(s)], a) + mul255(qRed(d), 255 - a);
                g = mul255(scaled[qGreen(s)], a) + mul255(qGreen(d), 255 - a);
                b = mul255(scaled[qBlue(s)], a) + mul255(qBlue(d), 255 - a);
            }
            to[x] = qRgba(int(r), int(g), int(b), 255);
        }
    }
}

} // namespace ilo::blurfade
