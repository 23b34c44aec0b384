#pragma once

// Helpers for the tests of the audio-reactive animations: render through the factory or an
// object, read pixels as straight colours and compare whole pictures.

#include "animation/animationfactory.h"
#include "core/core.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace audioframes {

inline AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

inline std::unique_ptr<IAnimation> create(int type)
{
    Core::AnimationParams params;
    params.type = type;
    return AnimationFactory::createAnimation(params);
}

inline QColor at(const QImage &image, int x, int y)
{
    return QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
}

inline QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// True when every pixel of the picture is `color` (compared as premultiplied values).
inline bool isFlat(const QImage &image, const QColor &color)
{
    const QRgb expected = qPremultiply(color.rgba());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != expected)
                return false;
    }
    return true;
}

// Sum of red + green + blue over the picture (premultiplied values).
inline qint64 brightness(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]);
    }
    return sum;
}

// The picture asked for with `size`: negative sides count as 0, an empty side gives a null one.
inline QSize expectedSize(QSize size)
{
    return QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied).size();
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Renders a degenerate setting at empty, thin and small sizes and at extreme times and levels;
// every picture must have the asked size.
inline void renderDegenerate(IAnimation &animation)
{
    const QList<QSize> sizes = {QSize(160, 90), QSize(0, 0), QSize(0, 40), QSize(40, 0),
                                QSize(-3, -3), QSize(1, 1), QSize(1, 300)};
    const QList<double> times = {0.0, -13.1, 1e12, kNaN, kInf};
    const QList<AudioFrameData> audio = {levels(0, 0, 0), levels(1, 1, 1), levels(25, 40, 60)};
    int n = 0;
    for (const QSize &size : sizes) {
        for (double time : times) {
            const QImage image = animation.renderFrame(size, time, 1.0, audio[n++ % audio.size()]);
            QCOMPARE(image.size(), expectedSize(size));
            if (!image.isNull())
                QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        }
    }
}

// Builds one animation object with edited settings, for data-driven tables.
using AnimationMaker = std::function<std::unique_ptr<IAnimation>()>;

template<class Animation, class Settings, class Edit>
AnimationMaker maker(Edit edit)
{
    return [edit]() -> std::unique_ptr<IAnimation> {
        Settings settings;
        edit(settings);
        return std::make_unique<Animation>(settings);
    };
}

} // namespace audioframes

Q_DECLARE_METATYPE(audioframes::AnimationMaker)
