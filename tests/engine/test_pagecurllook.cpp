// The page curl transition compares kept single-precision pixel directions with its wedge
// ranges. A pixel whose direction lies within a float's rounding of a wedge edge may take the
// other picture, so pictures are compared with the former double-precision code, kept here, by
// how far apart they are rather than byte for byte.

#include "core/model/fadeeffect.h"
#include "engine/transitions/curlmask.h"
#include "engine/transitions/scenetransitions.h"
#include "lookalike.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace ilo;
using namespace lookalike;

namespace {

constexpr double kPi = 3.14159265358979323846;

double normalizeAngle360(double angle)
{
    double r = std::fmod(angle, 360.0);
    if (r < 0)
        r += 360.0;
    return r;
}

bool inArc(double angle, double start, double end)
{
    angle = normalizeAngle360(angle);
    start = normalizeAngle360(start);
    end = normalizeAngle360(end);
    if (angle < start)
        angle += 360.0;
    if (start > end)
        end += 360.0;
    return start <= angle && angle <= end;
}

double degreesFrom(double cx, double cy, double x, double y)
{
    return normalizeAngle360(std::atan2(y - cy, x - cx) * 180.0 / kPi);
}

// The former transition: atan2 and fmod in double for every pixel.
QImage referencePageCurl(const QImage &a, const QImage &b, double wB)
{
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32);
    const int w = pa.width();
    const int h = pa.height();
    const double sweep = 90.0 * wB;
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    std::array<double, 4> corners{degreesFrom(cx, cy, 0, 0), degreesFrom(cx, cy, w - 1, 0),
                                  degreesFrom(cx, cy, w - 1, h - 1), degreesFrom(cx, cy, 0, h - 1)};
    std::sort(corners.begin(), corners.end());
    QImage out(pa.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < h; ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(pa.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(pb.constScanLine(y));
        QRgb *ro = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double phi = degreesFrom(cx, cy, x, y);
            bool showB = false;
            for (double corner : corners)
                showB = showB || inArc(phi, corner - sweep, corner);
            ro[x] = showB ? rb[x] : ra[x];
        }
    }
    return out;
}

} // namespace

class TestPageCurlLook : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeTheFormerPageCurl_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("detailed");
        for (const QSize size : {QSize(640, 480), QSize(1280, 720)}) {
            for (const double p : {0.0, 0.1, 0.5, 0.9, 1.0}) {
                for (const bool detailed : {false, true}) {
                    QTest::addRow("%dx%d p=%.1f %s", size.width(), size.height(), p,
                                  detailed ? "detailed" : "smooth")
                        << size << p << detailed;
                }
            }
        }
    }

    // Mean difference at most 2 levels, at least 99.5 % of pixels within 12 levels.
    void looksLikeTheFormerPageCurl()
    {
        QFETCH(QSize, size);
        QFETCH(double, progress);
        QFETCH(bool, detailed);
        const QImage a = detailed ? detailedPicture(size) : smoothPicture(size);
        const QImage b = (detailed ? smoothPicture(size) : detailedPicture(size)).mirrored(true, false);
        const QImage actual = fadeEffectFilter(a, b, 1.0 - progress, progress, FadePageCurl);
        const QImage expected = referencePageCurl(a, b, progress);
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual.format(), QImage::Format_ARGB32);
        const Difference d = compare(actual, expected);
        qInfo("%s", describe(d).constData());
        QVERIFY2(looksAlike(d), describe(d).constData());
    }

    // Odd, tall and tiny sizes and weights outside 0..1, with sizes alternating so the kept
    // direction tables are taken from the cache as well as built. Only pixels on a wedge edge
    // may differ: a handful at most.
    void matchesAtOddSizesAndWeights_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("wB");
        for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(333, 97), QSize(97, 333),
                                 QSize(641, 481)}) {
            for (const double wB : {-0.5, 0.0, 0.25, 0.75, 1.0, 1.5, 4.2})
                QTest::addRow("%dx%d wB %.2f", size.width(), size.height(), wB) << size << wB;
        }
    }

    void matchesAtOddSizesAndWeights()
    {
        QFETCH(QSize, size);
        QFETCH(double, wB);
        const QImage a = detailedPicture(size);
        const QImage b = smoothPicture(size).mirrored(true, true);
        for (int round = 0; round < 2; ++round) {
            const QImage actual = curlmask::curled(a, b, wB);
            curlmask::curled(detailedPicture(QSize(5, 4)), smoothPicture(QSize(5, 4)), wB);
            const Difference d = compare(actual, referencePageCurl(a, b, wB));
            QVERIFY2(d.unequalPixels <= std::max<qint64>(2, qint64(size.width()) * size.height() / 2000),
                     qPrintable(QString::number(d.unequalPixels)));
        }
    }

    // A weight that is not a number opens no wedge, as before: a everywhere.
    void notANumberShowsA()
    {
        const QSize size(64, 48);
        const QImage a = detailedPicture(size);
        const QImage out = curlmask::curled(a, smoothPicture(size),
                                            std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(out, a.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(TestPageCurlLook)
#include "test_pagecurllook.moc"
