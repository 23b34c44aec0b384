#pragma once

// Helpers for the tests of the basic animations: render through the factory and read pixels as
// straight (non-premultiplied) colours.

#include "animation/animationfactory.h"
#include "core/core.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace basicframes {

inline AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// Renders one frame of `params` (the factory picks the class from params.type).
inline QImage render(const Core::AnimationParams &params, QSize size, double time,
                     const AudioFrameData &audio = AudioFrameData())
{
    std::unique_ptr<IAnimation> animation = AnimationFactory::createAnimation(params);
    if (!animation)
        return QImage();
    return animation->renderFrame(size, time, 1.0, audio);
}

// The size of a picture asked for with `size`: negative sides count as 0, and a picture with
// an empty side is null (0 × 0).
inline QSize expectedSize(QSize size)
{
    return QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied).size();
}

inline QColor at(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return QColor::fromRgba(image.format() == QImage::Format_ARGB32_Premultiplied
                                ? qUnpremultiply(pixel)
                                : pixel);
}

// True when every channel of a and b differs by at most `tolerance`.
inline bool near(const QColor &a, const QColor &b, int tolerance = 1)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance
        && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

inline QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// True when every pixel of the picture is `color`.
inline bool isFlat(const QImage &image, const QColor &color)
{
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb expected = color.rgba();
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            if (line[x] != expected)
                return false;
    }
    return true;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows of a degenerate-settings table (columns type, value, size, time): every type with
// setting values, sizes and times that are zero, negative, not finite or huge.
inline void addDegenerateRows(std::initializer_list<int> types)
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    const double values[] = {0.0, -1.0, kNaN, kInf, -kInf, 1e300};
    const QSize sizes[] = {QSize(0, 0), QSize(-3, 5), QSize(1, 1), QSize(25, 19)};
    const double times[] = {0.0, -5.0, 86399.999, 1e12, kNaN};
    for (int type : types)
        for (double value : values)
            for (const QSize &size : sizes)
                for (double time : times)
                    QTest::addRow("type %d value %g size %dx%d time %g", type, value,
                                  size.width(), size.height(), time)
                        << type << value << size << time;
}

} // namespace basicframes

#define ILO_COMPARE_COLOR(actual, expected, tolerance)                                             \
    do {                                                                                           \
        const QColor _a = (actual);                                                                \
        const QColor _e = (expected);                                                              \
        if (!basicframes::near(_a, _e, (tolerance)))                                               \
            QFAIL(qPrintable(QStringLiteral("colour %1, expected %2")                              \
                                 .arg(basicframes::describe(_a), basicframes::describe(_e))));     \
    } while (false)
