// The swirl transition works out its per-pixel turn in single precision from kept distance
// tables. Where a source position lies next to a pixel edge it may take the neighbouring pixel,
// so pictures are compared with the former double-precision warp, kept here, by how far apart
// they are rather than byte for byte.

#include "core/model/fadeeffect.h"
#include "engine/transitions/scenetransitions.h"
#include "lookalike.h"
#include "engine/transitions/swirlmap.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace ilo;
using namespace lookalike;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The former warp: atan2, sqrt, cos and sin in double for every pixel.
QImage referenceSwirlSingle(const QImage &picture, double amount)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const int w = source.width();
    const int h = source.height();
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = x - w / 2;
            const double dy = y - h / 2;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double theta = std::atan2(dy, dx) + (r / (0.5 * w)) * 2.0 * kPi * amount;
            const int sx = int(std::cos(theta) * r + w / 2);
            const int sy = int(std::sin(theta) * r + h / 2);
            if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                row[x] = reinterpret_cast<const QRgb *>(source.constScanLine(sy))[sx];
        }
    }
    return out;
}

int mixChannel(int a, int b, double wA, double wB)
{
    return std::clamp(int(b * wB + a * wA), 0, 255);
}

// The former transition: both sides warped, then mixed channel by channel.
QImage referenceSwirl(const QImage &a, const QImage &b, double wA, double wB)
{
    const QImage sa = referenceSwirlSingle(a, 0.5 - 0.5 * std::cos(kPi * wA));
    const QImage sb = referenceSwirlSingle(b, 0.5 - 0.5 * std::cos(kPi * wB));
    QImage out(sa.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(sa.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(sb.constScanLine(y));
        QRgb *ro = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            ro[x] = qRgba(mixChannel(qRed(ra[x]), qRed(rb[x]), wA, wB),
                          mixChannel(qGreen(ra[x]), qGreen(rb[x]), wA, wB),
                          mixChannel(qBlue(ra[x]), qBlue(rb[x]), wA, wB),
                          mixChannel(qAlpha(ra[x]), qAlpha(rb[x]), wA, wB));
    }
    return out;
}

} // namespace

class TestSwirlLook : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeTheFormerSwirl_data()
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
    void looksLikeTheFormerSwirl()
    {
        QFETCH(QSize, size);
        QFETCH(double, progress);
        QFETCH(bool, detailed);
        const QImage a = detailed ? detailedPicture(size) : smoothPicture(size);
        const QImage b = (detailed ? smoothPicture(size) : detailedPicture(size)).mirrored(true, false);
        const QImage actual = fadeEffectFilter(a, b, 1.0 - progress, progress, FadeSwirl);
        const QImage expected = referenceSwirl(a, b, 1.0 - progress, progress);
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual.format(), QImage::Format_ARGB32);
        const Difference d = compare(actual, expected);
        qInfo("%s", describe(d).constData());
        QVERIFY2(looksAlike(d), describe(d).constData());
    }

    // The warp alone at odd sizes, with sizes alternating so the kept distance tables are
    // taken from the cache as well as built.
    void warpMatchesAtOddSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("amount");
        for (const QSize size : {QSize(333, 97), QSize(97, 333), QSize(641, 481)}) {
            for (const double amount : {0.1, 0.3, 1.0})
                QTest::addRow("%dx%d amount %.1f", size.width(), size.height(), amount)
                    << size << amount;
        }
    }

    void warpMatchesAtOddSizes()
    {
        QFETCH(QSize, size);
        QFETCH(double, amount);
        const QImage picture = detailedPicture(size);
        for (int round = 0; round < 2; ++round) {
            const QImage actual = swirlmap::swirled(picture, amount);
            swirlmap::swirled(detailedPicture(QSize(5, 4)), amount); // another size in between
            const Difference d = compare(actual, referenceSwirlSingle(picture, amount));
            qInfo("%s", describe(d).constData());
        QVERIFY2(looksAlike(d), describe(d).constData());
        }
    }

    // With no turn every pixel stays where it is. (The former warp truncated positions a hair
    // below the pixel edge and took the left or upper neighbour for about 16 % of the pixels;
    // the transition shows a side with no turn only at weight 0, so that never showed.)
    void noTurnKeepsThePicture_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(17, 9), QSize(640, 480),
                                 QSize(641, 481)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    void noTurnKeepsThePicture()
    {
        QFETCH(QSize, size);
        const QImage picture = detailedPicture(size);
        QCOMPARE(swirlmap::swirled(picture, 0.0), picture.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(TestSwirlLook)
#include "test_swirllook.moc"
