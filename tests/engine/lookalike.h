#pragma once

// Test pictures and the look-alike measure for transitions that were made faster and may differ
// from their former code where a rounding falls the other way: how far apart two pictures are
// per channel, and how many pixels stay within 12 levels.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace lookalike {

// Smooth gradients with soft waves, as most animations look.
inline QImage smoothPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(),
                           int(127.5 + 127.0 * std::sin(x / 9.0) * std::cos(y / 7.0)));
    }
    return image;
}

// Detail down to single pixels: a pixel taken one off, or from the other picture, shows at full
// contrast.
inline QImage detailedPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x + 97) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

struct Difference {
    double meanLevels = 0.0;    // mean absolute difference per channel
    double shareWithin12 = 0.0; // pixels whose every channel is within 12 levels
    int largest = 0;            // the largest difference of any channel
    qint64 unequalPixels = 0;
};

// Both pictures 32-bit and of the same size.
inline Difference compare(const QImage &actual, const QImage &expected)
{
    Difference d;
    qint64 sum = 0;
    qint64 within = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *re = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            const int diffs[4] = {std::abs(qRed(ra[x]) - qRed(re[x])),
                                  std::abs(qGreen(ra[x]) - qGreen(re[x])),
                                  std::abs(qBlue(ra[x]) - qBlue(re[x])),
                                  std::abs(qAlpha(ra[x]) - qAlpha(re[x]))};
            const int worst = *std::max_element(std::begin(diffs), std::end(diffs));
            sum += diffs[0] + diffs[1] + diffs[2] + diffs[3];
            within += worst <= 12 ? 1 : 0;
            d.unequalPixels += ra[x] != re[x] ? 1 : 0;
            d.largest = std::max(d.largest, worst);
        }
    }
    const double pixels = double(expected.width()) * expected.height();
    d.meanLevels = double(sum) / (4.0 * pixels);
    d.shareWithin12 = double(within) / pixels;
    return d;
}

// The figures of a comparison, for a test's message.
inline QByteArray describe(const Difference &d)
{
    return QByteArray("mean ") + QByteArray::number(d.meanLevels, 'f', 4) + " levels, within 12 levels "
           + QByteArray::number(100.0 * d.shareWithin12, 'f', 4) + " %, largest "
           + QByteArray::number(d.largest) + ", " + QByteArray::number(d.unequalPixels)
           + " pixels unequal";
}

// Looks the same to a viewer: mean difference at most 2 levels per channel, at least 99.5 % of
// the pixels within 12 levels.
inline bool looksAlike(const Difference &d)
{
    return d.meanLevels <= 2.0 && d.shareWithin12 >= 0.995;
}

} // namespace lookalike
