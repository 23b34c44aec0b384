/*
 * Adjusts a picture by looking up each colour channel in a tone table and then running float steps
 * on the pixel. Every step works on the output of the one before, cut back to whole values from 0
 * to 255, so changing their order changes the picture. The table and gains are computed once and
 * only read by the row tasks.
 */
#include "imageadjustment.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace ilo {

namespace {

int clampByte(double value)
{
    // Truncation towards zero first, then the limits.
    const double cut = std::trunc(value);
    // Written as a negated test so that NaN gives 0 too. The cast below then sees only values
    // between 0 and 255: 254.9 becomes 254.
    if (!(cut > 0.0))
        return 0;
    return cut >= 255.0 ? 255 : int(cut);
}

int clampByteF(float value)
{
    const float cut = std::trunc(value);
    if (!(cut > 0.0f))
        return 0;
    return cut >= 255.0f ? 255 : int(cut);
}

} // namespace

std::array<int, 256> imageToneTable(int brightness, int contrast, int gamma)
{
    const double exponent = gamma == 100 ? 1.0 : gamma / 100.0;
    // Contrast 100 triples the values, while -100 leaves a tenth of them, so the picture doesn't
    // go completely flat.
    const double gain = contrast > 0 ? 1.0 + 2.0 * (contrast / 100.0)
                                     : 1.0 + 0.9 * (contrast / 100.0);
    std::array<int, 256> table{};
    for (int m = 0; m < 256; ++m) {
        double v = m / 255.0;
        // An exponent of 1 changes nothing, and one near zero or below would lift nearly
        // everything to white or beyond; both skip the power.
        if (exponent > 0.001 && exponent != 1.0)
            v = std::pow(v, exponent);
        // Brightness is added after the gain, so contrast doesn't scale it. With brightness 10,
        // contrast -100 and gamma 100, entry 255 is 10 + 25.5 = 35.5, cut to 35.
        table[size_t(m)] = clampByte(brightness + (255.0 * v) * gain);
    }
    return table;
}

QImage adjustImage(const QImage &source, int brightness, int contrast, int saturation,
                   int temperature, int tint, int highlights, int shadows, int vibrance,
                   int gamma)
{
    if (source.isNull())
        return QImage();
    QImage result = source.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return QImage();

    const std::array<int, 256> tone = imageToneTable(brightness, contrast, gamma);
    // Temperature moves red and blue in opposite directions: 100 gives 1.5 for red and 0.5 for
    // blue. A positive tint lowers green.
    const float redGain = 1.0f + float(temperature) / 200.0f;
    const float blueGain = 1.0f - float(temperature) / 200.0f;
    const float greenGain = 1.0f - float(tint) / 200.0f;
    const float s = float(saturation) / 100.0f;
    const float v = float(vibrance) / 100.0f;
    const float sh = float(shadows) / 100.0f;
    const float hl = float(highlights) / 100.0f;
    const int width = result.width();

    // Detached before the workers start: each row is written in place by one task.
    uchar *bits = result.bits();
    // Counted in bytes, so the row offset is added before the cast to QRgb.
    const qsizetype stride = result.bytesPerLine();
    std::vector<int> rows(size_t(result.height()));
    std::iota(rows.begin(), rows.end(), 0);
    const auto adjustRow = [&](int y) {
        auto *line = reinterpret_cast<QRgb *>(bits + stride * y);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            float r = float(tone[size_t(qRed(pixel))]);
            float g = float(tone[size_t(qGreen(pixel))]);
            float b = float(tone[size_t(qBlue(pixel))]);

            const float luma = (0.299f * r + 0.587f * g + 0.114f * b) / 255.0f;
            // Shadows act most on dark pixels and highlights on bright ones. With luma 0.2 and
            // shadows at 100 the target is 0.2 + 0.4 = 0.6, so all three channels are tripled.
            const float target = luma + sh * (1.0f - luma) * 0.5f + hl * luma * 0.5f;
            // Near-black pixels keep a factor of 1, which avoids dividing by zero.
            const float f = luma > 0.001f ? target / luma : 1.0f;
            r = float(clampByteF(r * f));
            g = float(clampByteF(g * f));
            b = float(clampByteF(b * f));

            r = float(clampByteF(redGain * r));
            b = float(clampByteF(blueGain * b));
            g = float(clampByteF(greenGain * g));

            const float mx = std::max({r, g, b});
            const float mn = std::min({r, g, b});
            const float sat = mx > 0.0f ? (mx - mn) / mx : 0.0f;

            // This y is the pixel's grey value and hides the row number of the same name; `line`
            // was already worked out from the row.
            const float y = 0.299f * r + 0.587f * g + 0.114f * b;
            // Vibrance counts more the less saturated the pixel is. At saturation -100 without
            // vibrance the factor is 0, and every channel becomes the grey value.
            const float factor = 1.0f + s + (1.0f - sat) * v;
            const int outR = clampByteF((r - y) * factor + y);
            const int outG = clampByteF((g - y) * factor + y);
            const int outB = clampByteF((b - y) * factor + y);
            line[x] = qRgba(outR, outG, outB, qAlpha(pixel));
        }
    };
    // Blocks until all rows are done, which keeps the locals captured by reference alive for the
    // tasks.
    QtConcurrent::blockingMap(rows, adjustRow);
    return result;
}

QImage adjustImage(const QImage &source, const ImageAdjustmentSettings &a)
{
    // All nine values are plain ints, so a swapped pair would still compile; keep the order of the
    // declaration.
    return adjustImage(source, a.brightness, a.contrast, a.saturation, a.temperature, a.tint,
                       a.highlights, a.shadows, a.vibrance, a.gamma);
}

} // namespace ilo
