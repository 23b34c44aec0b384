#pragma once

// How far a picture drawn by a faster method strays from its reference (QPainter, or the drawing
// code it replaces): the look-alike tolerance every own painter is held to. A viewer cannot tell
// two frames apart when the mean absolute difference per channel is at most 2 levels and at
// least 99.5 % of the pixels are within 12 levels on every channel.

#include "core/params/audioframedata.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdlib>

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
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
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
    const double pixels = double(x.width()) * x.height();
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

} // namespace lookalike
