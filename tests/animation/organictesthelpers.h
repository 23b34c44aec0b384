#pragma once

// Helpers shared by the tests of the fire, field, vortex, neon, ring and rainfall animations.

#include "animation/ianimation.h"
#include "animation/raster/parallelrows.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QString>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace organictest {

// Builds the animation under test; used as a column of data-driven tests.
struct Maker {
    std::function<std::unique_ptr<IAnimation>()> make;
};

} // namespace organictest

Q_DECLARE_METATYPE(organictest::Maker)

namespace organictest {

template<class Animation, class Settings>
Maker makerOf(const Settings &settings)
{
    return Maker{[settings] { return std::make_unique<Animation>(settings); }};
}

inline AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// True when every channel (alpha included) of the pixel lies within `tolerance` of the colour.
inline bool pixelNear(const QImage &image, int x, int y, const QColor &expected, int tolerance)
{
    const QRgb p = image.pixel(x, y);
    return std::abs(qRed(p) - expected.red()) <= tolerance
            && std::abs(qGreen(p) - expected.green()) <= tolerance
            && std::abs(qBlue(p) - expected.blue()) <= tolerance
            && std::abs(qAlpha(p) - expected.alpha()) <= tolerance;
}

inline QString describePixel(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return QStringLiteral("pixel (%1, %2) is rgba(%3, %4, %5, %6)")
            .arg(x)
            .arg(y)
            .arg(qRed(p))
            .arg(qGreen(p))
            .arg(qBlue(p))
            .arg(qAlpha(p));
}

// Every pixel of the picture has this colour.
inline bool isFlat(const QImage &image, QRgb colour)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (line[x] != colour)
                return false;
        }
    }
    return true;
}

// Renders the same frame with one worker and with several; the pictures must be identical.
inline void verifyWorkerIndependence(const Maker &maker, QSize size, double time,
                                     const AudioFrameData &audio)
{
    const int previous = ilo::parallelRowsMaxThreads();
    ilo::setParallelRowsMaxThreads(1);
    const QImage single = maker.make()->renderFrame(size, time, 1.0, audio);
    ilo::setParallelRowsMaxThreads(8);
    const QImage several = maker.make()->renderFrame(size, time, 1.0, audio);
    ilo::setParallelRowsMaxThreads(previous);
    QVERIFY(!single.isNull());
    QCOMPARE(several, single);
}

// The frame has the requested size (an empty one for zero or negative sizes).
inline void verifyFrameSize(const QImage &image, QSize requested)
{
    const QSize expected = requested.expandedTo(QSize(0, 0));
    if (expected.isEmpty())
        QVERIFY(image.size().isEmpty());
    else
        QCOMPARE(image.size(), expected);
}

// Columns and body of the table-driven test with degenerate settings: no crash, no hang, and a
// picture of the requested size, with and without audio.
inline void addDegenerateColumns()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
}

inline void runDegenerateRow()
{
    QFETCH(Maker, maker);
    QFETCH(QSize, size);
    QFETCH(double, time);
    for (const AudioFrameData &audio : {levels(0, 0, 0), levels(0.8, 0.5, 0.3), levels(5, 5, 5)}) {
        const QImage image = maker.make()->renderFrame(size, time, 1.0, audio);
        verifyFrameSize(image, size);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace organictest
