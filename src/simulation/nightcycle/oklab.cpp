/*
 * Turns pictures into Oklab frames and mixes two frames back into an RGB picture. frameFromImage()
 * decodes the sRGB bytes through one table and stores L, a and b as three half floats per pixel;
 * blend() mixes these values linearly and encodes the result through a second table. Both work in
 * chunks of rows that never overlap, so chunks can run on several threads without a lock.
 */
#include "simulation/nightcycle/oklab.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <array>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Linear light for each of the 256 sRGB byte values, so that the costly power function runs once
// per value instead of three times per pixel.
struct SrgbLut {
    std::array<float, 256> values{};
    SrgbLut()
    {
        for (int i = 0; i < 256; ++i) {
            const float x = float(i) / 255.0f;
            values[size_t(i)] = x <= 0.04045f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f);
        }
    }
};

// The way back, from linear light to sRGB bytes. The range is cut into 4096 steps, and the extra
// entry lets both 0 and 1 hit a table position exactly. For example, 0.5 reads entry 2048, which
// holds 188.
struct LinLut {
    std::array<quint8, 4097> values{};
    LinLut()
    {
        for (int i = 0; i <= 4096; ++i) {
            const float x = float(i) / 4096.0f;
            float encoded = x <= 0.0031308f ? 12.92f * x
                                            : 1.055f * std::pow(x, 0.41666666f) - 0.055f;
            encoded = std::clamp(encoded, 0.0f, 1.0f);
            values[size_t(i)] = quint8(int(encoded * 255.0f + 0.5f));
        }
    }
    quint8 map(float v) const
    {
        // Mixed colours can fall slightly outside 0 to 1 after the conversion from Oklab. Without
        // the clamp the index would leave the table.
        v = std::clamp(v, 0.0f, 1.0f);
        return values[size_t(int(v * 4096.0f + 0.5f))];
    }
};

// Both tables are filled during static initialisation and only read afterwards, so threads share
// them freely. Static initialisers in other source files must not rely on them, as the order
// between files is not fixed.
const SrgbLut kSrgb;
const LinLut kLin;

constexpr int kChunkRows = 32;

// Returns the first row of each chunk. A height of 1080 gives 34 starts, 0 to 1056, and the last
// chunk has only 24 rows; the users therefore limit the end of a chunk to the height.
QList<int> chunkStarts(int height)
{
    QList<int> starts;
    for (int row = 0; row < height; row += kChunkRows)
        starts.append(row);
    return starts;
}

} // namespace

namespace ilo::oklab {

float decodeSrgb(quint8 value)
{
    return kSrgb.values[value];
}

quint8 encodeLinear(float value)
{
    return kLin.map(value);
}

// Expects linear values, not sRGB bytes. Greys end up with a and b close to 0, and white (1, 1, 1)
// gives an L of about 1.
void linearToOklab(float r, float g, float b, float &L, float &a, float &bb)
{
    const float l = 0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b;
    const float m = 0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b;
    const float s = 0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b;
    const float l_ = std::cbrt(l);
    const float m_ = std::cbrt(m);
    const float s_ = std::cbrt(s);
    L = 0.2104542553f * l_ + 0.7936177850f * m_ - 0.0040720468f * s_;
    a = 1.9779984951f * l_ - 2.4285922050f * m_ + 0.4505937099f * s_;
    bb = 0.0259040371f * l_ + 0.7827717662f * m_ - 0.8086757660f * s_;
}

// Inverse of linearToOklab(): cubing undoes the cube root. The results are not clamped here;
// encodeLinear() and blend() leave that to the table lookup.
void oklabToLinear(float L, float a, float b, float &r, float &g, float &bb)
{
    const float l_ = L + 0.3963377774f * a + 0.2158037573f * b;
    const float m_ = L - 0.1055613458f * a - 0.0638541728f * b;
    const float s_ = L - 0.0894841775f * a - 1.2914855480f * b;
    const float l = l_ * l_ * l_;
    const float m = m_ * m_ * m_;
    const float s = s_ * s_ * s_;
    r = 4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s;
    g = -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s;
    bb = -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s;
}

// Fills the frame from any picture format; transparency is dropped by the conversion to RGB888. An
// empty picture returns false and leaves the frame unchanged. Without a pool the rows are
// converted on the calling thread.
bool frameFromImage(const QImage &image, OklabFrame &frame, QThreadPool *pool)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.width() <= 0 || rgb.height() <= 0)
        return false;
    frame.width = rgb.width();
    frame.height = rgb.height();
    frame.data.resize(qsizetype(frame.width) * frame.height * 3);
    // Taken once before the chunks start, because data() may detach the list. The frame is packed
    // without gaps, while picture lines can have padding and are therefore fetched row by row.
    qfloat16 *out = frame.data.data();
    const int width = frame.width;
    const auto convertRows = [&rgb, out, width](int start) {
        const int end = qMin(start + kChunkRows, rgb.height());
        for (int y = start; y < end; ++y) {
            const uchar *line = rgb.constScanLine(y);
            qfloat16 *dst = out + qsizetype(y) * width * 3;
            // A pixel of the colour before it takes the same values (a composed frame is
            // mostly even areas and black borders), so only a new colour is converted.
            int previous = -1;
            for (int x = 0; x < width; ++x) {
                // The packed colour is never negative, so the start value -1 forces a conversion
                // at the first pixel of each row and dst[-3] cannot reach into another row.
                const int colour = line[0] << 16 | line[1] << 8 | line[2];
                if (colour == previous) {
                    dst[0] = dst[-3];
                    dst[1] = dst[-2];
                    dst[2] = dst[-1];
                } else {
                    float L, a, b;
                    linearToOklab(kSrgb.values[line[0]], kSrgb.values[line[1]],
                                  kSrgb.values[line[2]], L, a, b);
                    dst[0] = qfloat16(L);
                    dst[1] = qfloat16(a);
                    dst[2] = qfloat16(b);
                    previous = colour;
                }
                line += 3;
                dst += 3;
            }
        }
    };
    if (pool) {
        QList<int> starts = chunkStarts(rgb.height());
        QtConcurrent::blockingMap(pool, starts, [&convertRows](int start) { convertRows(start); });
    } else {
        for (int start = 0; start < rgb.height(); start += kChunkRows)
            convertRows(start);
    }
    frame.valid = true;
    return true;
}

// Mixes a and b with the weights 1 - t and t, so t = 0 gives a and t = 1 gives b. The weight is
// not clamped, and callers keep it within 0 to 1. An invalid a gives a null image.
QImage blend(const OklabFrame &a, const OklabFrame &b, float t, QThreadPool *pool)
{
    if (!a.valid || a.width <= 0 || a.height <= 0)
        return QImage();
    // A second frame that is invalid or of another size is replaced by a, and mixing a with itself
    // gives a for every t. This also keeps the reads through pb within its data.
    const OklabFrame &other = (b.width == a.width && b.height == a.height && b.valid) ? b : a;
    QImage result(a.width, a.height, QImage::Format_RGB888);
    const qfloat16 *pa = a.data.constData();
    const qfloat16 *pb = other.data.constData();
    const int width = a.width;
    const float keep = 1.0f - t;
    QList<int> starts = chunkStarts(a.height);
    // The rows are reached through the pixels taken once here: scanLine() may detach the
    // picture, which is not for several threads at once.
    uchar *const bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    const int height = result.height();
    const auto blendRows = [bits, bytesPerLine, height, pa, pb, width, keep, t](int start) {
        const int end = qMin(start + kChunkRows, height);
        for (int y = start; y < end; ++y) {
            uchar *line = bits + qsizetype(y) * bytesPerLine;
            const qsizetype offset = qsizetype(y) * width * 3;
            const qfloat16 *ra = pa + offset;
            const qfloat16 *rb = pb + offset;
            for (int x = 0; x < width; ++x) {
                // The same two values as the pixel before give its bytes again.
                if (x > 0 && std::memcmp(ra, ra - 3, 3 * sizeof(qfloat16)) == 0
                    && std::memcmp(rb, rb - 3, 3 * sizeof(qfloat16)) == 0) {
                    line[0] = line[-3];
                    line[1] = line[-2];
                    line[2] = line[-1];
                    line += 3;
                    ra += 3;
                    rb += 3;
                    continue;
                }
                const float L = float(ra[0]) * keep + float(rb[0]) * t;
                const float A = float(ra[1]) * keep + float(rb[1]) * t;
                const float B = float(ra[2]) * keep + float(rb[2]) * t;
                float r, g, bl;
                oklabToLinear(L, A, B, r, g, bl);
                line[0] = kLin.map(r);
                line[1] = kLin.map(g);
                line[2] = kLin.map(bl);
                line += 3;
                ra += 3;
                rb += 3;
            }
        }
    };
    // Blocks until all chunks are done, so the pointers into both frames and the result stay valid
    // throughout. Without a pool the global one is used, unlike in frameFromImage().
    QtConcurrent::blockingMap(pool ? pool : QThreadPool::globalInstance(), starts, blendRows);
    return result;
}

} // namespace ilo::oklab
