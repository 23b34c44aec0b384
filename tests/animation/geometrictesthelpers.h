#pragma once

// Probing helpers for the animation tests of the starburst, tunnel, line, particle, star, space
// and sliding families.

#include "animation/ianimation.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace geotest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// The straight (unpremultiplied) colour of one pixel.
inline QColor pixel(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance
        && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

#define GEO_COMPARE_COLOUR(actual, expected)                                                      \
    do {                                                                                           \
        const QColor a_ = (actual);                                                                \
        const QColor e_ = (expected);                                                              \
        if (!geotest::near(a_, e_))                                                                \
            QFAIL(qPrintable(QStringLiteral("colour %1 (alpha %2), expected %3 (alpha %4)")        \
                                 .arg(a_.name())                                                   \
                                 .arg(a_.alpha())                                                  \
                                 .arg(e_.name())                                                   \
                                 .arg(e_.alpha())));                                               \
    } while (false)

inline AudioFrameData audio(double low, double mid, double high)
{
    AudioFrameData levels;
    levels.low = low;
    levels.mid = mid;
    levels.high = high;
    return levels;
}

// True when every pixel of the picture is exactly `colour` (compared unpremultiplied).
inline bool isFlat(const QImage &image, const QColor &colour)
{
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb expected = colour.rgba();
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            if (line[x] != expected)
                return false;
    }
    return true;
}

// Renders degenerate settings at several sizes, times and audio levels: every picture must have
// exactly the requested size (an empty side gives a null picture) and the call must return.
// With `background` set, every non-empty picture must show only that colour.
inline void renderDegenerate(IAnimation &animation,
                             const std::optional<QColor> &background = std::nullopt)
{
    const QSize sizes[] = {{0, 0}, {0, 7}, {9, 0}, {-4, 3}, {1, 1}, {3, 1}, {48, 36}};
    const double times[] = {0.0, 86399.999, -3.0, kNaN, 1e12};
    const AudioFrameData levels[] = {audio(0, 0, 0), audio(1, 1, 1), audio(kNaN, kNaN, kNaN)};
    for (const QSize size : sizes) {
        for (const double time : times) {
            for (const AudioFrameData &level : levels) {
                const QImage image = animation.renderFrame(size, time, 1.0, level);
                if (size.width() <= 0 || size.height() <= 0)
                    QVERIFY(image.isNull());
                else
                    QCOMPARE(image.size(), size);
                if (background && !image.isNull() && !isFlat(image, *background))
                    QFAIL(qPrintable(QStringLiteral("%1x%2 at time %3 is not only %4")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(time)
                                         .arg(background->name(QColor::HexArgb))));
            }
        }
    }
}

// -count without the overflow of negating the smallest int (which gives the largest).
inline int negated(int count)
{
    return count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -count;
}

// The rows of a degenerate-settings table (columns number, count): zero, negative, not finite
// and huge values for the real and the whole-number settings.
inline void addDegenerateNumberRows()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("count");
    QTest::newRow("zeros") << 0.0 << 0;
    QTest::newRow("negative") << -5.0 << -3;
    QTest::newRow("nan") << kNaN << 2;
    QTest::newRow("infinite") << kInf << std::numeric_limits<int>::max();
    QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::min();
}

} // namespace geotest
