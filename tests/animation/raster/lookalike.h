#pragma once

// How far a picture drawn by a faster method strays from its reference (QPainter, or the drawing
// code it replaces): the look-alike tolerance every own painter is held to. A viewer cannot tell
// two frames apart when the mean absolute difference per channel is at most 2 levels and at
// least 99.5 % of the pixels are within 12 levels on every channel.

#include "core/params/audioframedata.h"

#include <QByteArray>
#include <QImage>

#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lookalike {

struct Likeness {
    double meanDifference = 0.0; // levels per channel, over the frame
    double shareWithin12 = 0.0;  // of the pixels, every channel within 12 levels
    int largest = 0;             // levels, any channel
};

// Both pictures compared as premultiplied ARGB32; pictures of different sizes are as far apart
// as can be.
inline Likeness likeness(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (x.size() != y.size() || x.isNull())
        return Likeness{255.0, 0.0, 255};
    Likeness result;
    qint64 total = 0;
    qint64 within = 0;
    const int width = x.width();
    const int height = x.height();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    for (int row = 0; row < height; ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        // Most rows of two look-alike pictures are the same: nothing to add up.
        if (std::memcmp(p, q, rowBytes) == 0) {
            within += width;
            continue;
        }
        for (int column = 0; column < width; ++column) {
            if (p[column] == q[column]) {
                ++within;
                continue;
            }
            const int d[4] = {std::abs(qRed(p[column]) - qRed(q[column])),
                              std::abs(qGreen(p[column]) - qGreen(q[column])),
                              std::abs(qBlue(p[column]) - qBlue(q[column])),
                              std::abs(qAlpha(p[column]) - qAlpha(q[column]))};
            total += d[0] + d[1] + d[2] + d[3];
            const int most = std::max({d[0], d[1], d[2], d[3]});
            result.largest = std::max(result.largest, most);
            if (most <= 12)
                ++within;
        }
    }
    const double pixels = double(width) * height;
    result.meanDifference = double(total) / (4.0 * pixels);
    result.shareWithin12 = double(within) / pixels;
    return result;
}

inline bool looksAlike(const Likeness &l)
{
    return l.meanDifference <= 2.0 && l.shareWithin12 >= 0.995;
}

// The figures for a failure message.
inline QByteArray describe(const Likeness &l)
{
    return QByteArray("mean ") + QByteArray::number(l.meanDifference, 'f', 3) + ", within 12: "
            + QByteArray::number(100.0 * l.shareWithin12, 'f', 3) + " %, largest "
            + QByteArray::number(l.largest);
}

inline ilo::AudioFrameData levels(double low, double mid, double high)
{
    ilo::AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// The audio levels the tables go through in turn: silence, moderate, loud (the widest pens).
inline ilo::AudioFrameData audioLevel(int index)
{
    switch (index % 3) {
    case 1:
        return levels(0.4, 0.3, 0.2);
    case 2:
        return levels(1.0, 0.9, 1.0);
    default:
        return levels(0.0, 0.0, 0.0);
    }
}

// When a table looks at a picture: a time with one of the audio levels (audioLevel) and an
// opacity.
struct Moment {
    double time = 0.0;
    int audio = 0;
    double scale = 1.0;
};

// The moments a table takes a type at for pictures of `size`: each of `times` in turn with the
// next audio level, the fourth also faded to 0.6. Pictures from 1920 x 1080 up take seconds
// through QPainter: there only the second and third times (moderate and loud).
inline std::vector<Moment> momentsOf(const std::vector<double> &times, QSize size)
{
    std::vector<Moment> moments;
    const bool large = size.width() >= 1920;
    for (int index = 0; index < int(times.size()); ++index) {
        if (large && index != 1 && index != 2)
            continue;
        moments.push_back({times[size_t(index)], index % 3, index == 3 ? 0.6 : 1.0});
    }
    return moments;
}

// The sizes every look-alike table draws at; some types add 3840 x 2160 (kUltraHd).
inline const std::vector<QSize> kTableSizes{{1280, 720}, {640, 481}, {1920, 1080}};
inline const QSize kUltraHd(3840, 2160);

} // namespace lookalike
