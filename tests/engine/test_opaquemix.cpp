// The live pass's opaque fast paths against the general route, byte for byte: the cross-fade
// through the painter's own tables against the painter, the format change after a neutral
// filter against QImage's conversion.

#include "engine/transitions/opaquemix.h"
#include "engine/transitions/scenetransitions.h"
#include "engine/transitions/splitfade.h"
#include "core/util/cpuroute.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace ilo;

namespace {

// The cross-fade as the painter draws it (what the live pass did before the tables).
QImage paintedReference(const QImage &a, const QImage &b, double wA, double wB)
{
    QImage canvas(a.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setOpacity(wA);
    painter.drawImage(0, 0, a);
    painter.setOpacity(wB);
    painter.drawImage(0, 0, b);
    painter.end();
    return canvas;
}

QImage noise(QSize size, quint32 seed, QImage::Format format = QImage::Format_ARGB32,
             bool opaque = true)
{
    QRandomGenerator random(seed);
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 bits = random.generate();
            if (opaque) {
                row[x] = 0xff000000u | bits;
            } else {
                const int alpha = int(bits >> 24);
                const QRgb straight = qRgba(int(bits) & 0xff, int(bits >> 8) & 0xff,
                                            int(bits >> 16) & 0xff, alpha);
                row[x] = format == QImage::Format_ARGB32_Premultiplied ? qPremultiply(straight)
                                                                        : straight;
            }
        }
    }
    return image;
}

// The painter's faded channel of every pair of bytes (a's byte high, b's low), as the opaque
// cross-fade keeps it.
std::vector<uchar> paintersTable(double wB)
{
    QImage a(256, 256, QImage::Format_ARGB32);
    QImage b(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            a.setPixel(x, y, qRgba(x, x, x, 255));
            b.setPixel(x, y, qRgba(y, y, y, 255));
        }
    }
    const QImage painted = paintedReference(a, b, 1.0 - wB, wB);
    std::vector<uchar> table(256 * 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            table[size_t(x) * 256 + size_t(y)] = uchar(qRed(painted.pixel(x, y)));
    }
    return table;
}

int differingPixels(const QImage &x, const QImage &y)
{
    if (x.size() != y.size() || x.format() != y.format())
        return -1;
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *px = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *py = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            count += px[col] != py[col];
    }
    return count;
}

} // namespace

class TestOpaqueMix : public QObject
{
    Q_OBJECT

private slots:
    // A route forced by a test never outlives it.
    void cleanup() { setCpuRouteCap(CpuRoute::Avx512); }

    void crossfadeIsThePaintersToTheByte_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("wB");
        QTest::addColumn<bool>("translucentPixel");
        // The live pass gives wA = 1 - v, wB = v with v = fader / 100 in single precision.
        const auto fader = [](int value) { return double(float(value) / 100.0f); };
        QTest::newRow("640x480 fader 50") << QSize(640, 480) << fader(50) << false;
        QTest::newRow("640x480 fader 1") << QSize(640, 480) << fader(1) << false;
        QTest::newRow("640x480 fader 99") << QSize(640, 480) << fader(99) << false;
        QTest::newRow("640x480 fader 37") << QSize(640, 480) << fader(37) << false;
        QTest::newRow("odd width 643x211 fader 63") << QSize(643, 211) << fader(63) << false;
        QTest::newRow("width 644x211 fader 63") << QSize(644, 211) << fader(63) << false;
        QTest::newRow("one column 1x140000") << QSize(1, 140000) << fader(22) << false;
        QTest::newRow("auto-shift progress 0.123456") << QSize(512, 300) << 0.123456 << false;
        QTest::newRow("small picture") << QSize(33, 17) << 0.654321 << false;
        QTest::newRow("one translucent pixel: painted") << QSize(640, 480) << fader(50) << true;
    }

    // The live pass's cross-fade on each route a processor may give it (forced as
    // ILO_CPU_ROUTE forces it): the plain table look-ups, AVX2 words and AVX-512 byte
    // permutes, each the painter's bytes. Each route gets faders of its own, so that its
    // tables are made on that route.
    void crossfadeIsThePaintersOnEveryRoute_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("expected");
        QTest::addColumn<double>("wB");
        QTest::newRow("plain") << int(CpuRoute::Plain) << int(splitfade::Route::None) << 0.41;
        QTest::newRow("sse2: the plain look-ups")
                << int(CpuRoute::Sse2) << int(splitfade::Route::None) << 0.27;
        QTest::newRow("avx2: words") << int(CpuRoute::Avx2) << int(splitfade::Route::Words) << 0.73;
        QTest::newRow("avx512: permutes")
                << int(CpuRoute::Avx512) << int(splitfade::Route::Permutes) << 0.19;
    }

    void crossfadeIsThePaintersOnEveryRoute()
    {
        QFETCH(int, route);
        QFETCH(int, expected);
        QFETCH(double, wB);
        if (int(processorCpuRoute()) < route)
            QSKIP("this processor does not run the route");
        setCpuRouteCap(CpuRoute(route));
        QCOMPARE(int(splitfade::bestRoute()), expected);
        const QImage a = noise(QSize(644, 480), 5);
        const QImage b = noise(QSize(644, 480), 9);
        const QImage painted = paintedReference(a, b, 1.0 - wB, wB);
        // The first call makes the table on this route, the second takes it as kept.
        for (int round = 0; round < 2; ++round)
            QCOMPARE(differingPixels(transitions::crossfade(a, b, 1.0 - wB, wB), painted), 0);
    }

    void crossfadeIsThePaintersToTheByte()
    {
        QFETCH(QSize, size);
        QFETCH(double, wB);
        QFETCH(bool, translucentPixel);
        const double wA = 1.0 - wB;
        const QImage a = noise(size, 7);
        QImage b = noise(size, 11);
        if (translucentPixel)
            b.setPixel(size.width() / 2, size.height() / 2, qRgba(10, 20, 30, 40));
        const QImage expected = paintedReference(a, b, wA, wB);
        // Twice: the second call finds the table the first one kept.
        for (int round = 0; round < 2; ++round) {
            const QImage mixed = transitions::crossfade(a, b, wA, wB);
            QCOMPARE(mixed.format(), QImage::Format_ARGB32);
            QCOMPARE(differingPixels(mixed, expected), 0);
        }
    }

    void smallPicturesUseOnlyAKeptTable()
    {
        const double wB = 0.4242;
        const QImage smallA = noise(QSize(32, 17), 1);
        const QImage smallB = noise(QSize(32, 17), 2);
        QVERIFY(opaquemix::crossfadeOpaque(smallA, smallB, 1.0 - wB, wB, paintedReference).isNull());
        const QImage large = noise(QSize(640, 480), 3);
        QVERIFY(!opaquemix::crossfadeOpaque(large, large, 1.0 - wB, wB, paintedReference).isNull());
        const QImage mixed = opaquemix::crossfadeOpaque(smallA, smallB, 1.0 - wB, wB, paintedReference);
        QVERIFY(!mixed.isNull());
        QCOMPARE(differingPixels(mixed, paintedReference(smallA, smallB, 1.0 - wB, wB)), 0);
        QImage translucent = large;
        translucent.setPixel(0, 0, qRgba(1, 2, 3, 4));
        QVERIFY(opaquemix::crossfadeOpaque(large, translucent, 1.0 - wB, wB, paintedReference).isNull());
    }

    void crossfadeKeepsEveryChannelApart()
    {
        // Channels of extreme and neighbouring values in each position of the word.
        QImage a(256, 512, QImage::Format_ARGB32);
        QImage b(256, 512, QImage::Format_ARGB32);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 256; ++x) {
                a.setPixel(x, y, qRgba(x, 255 - x, (x * 7) & 0xff, 255));
                b.setPixel(x, y, qRgba(y & 0xff, (y * 3) & 0xff, 255 - (y & 0xff), 255));
            }
        }
        for (const double wB : {0.25, 0.5, 0.875}) {
            QCOMPARE(differingPixels(transitions::crossfade(a, b, 1.0 - wB, wB),
                                     paintedReference(a, b, 1.0 - wB, wB)),
                     0);
        }
    }

    // Every pair of bytes in every channel, at every fader the live pass gives and at a few
    // other weights, in pictures whose rows end inside a 16-pixel block as well.
    void crossfadeIsThePaintersForEveryPairAndFader_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<double>>("weights");
        QList<double> faders;
        for (int value = 1; value < 100; ++value)
            faders.append(double(float(value) / 100.0f));
        QTest::newRow("width 256, faders 1 to 99") << 256 << faders;
        // Rows the painter works through in more than one run of its buffer.
        QTest::newRow("width 2560, faders 3, 50, 98")
            << 2560 << QList<double>{faders.at(2), faders.at(49), faders.at(97)};
        QTest::newRow("width 20, other weights")
            << 20 << QList<double>{0.0001, 0.123456, 0.5, 0.654321, 0.9999};
        // A row ending inside a block of four: the painter's last pixels differ from the
        // table by a level here and there, so such pictures are painted.
        QTest::newRow("width 263, faders 1 to 99") << 263 << faders;
    }

    void crossfadeIsThePaintersForEveryPairAndFader()
    {
        QFETCH(int, width);
        QFETCH(QList<double>, weights);
        QImage a(width, 256, QImage::Format_ARGB32);
        QImage b(width, 256, QImage::Format_ARGB32);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < width; ++x) {
                const int u = x & 0xff;
                a.setPixel(x, y, qRgba(u, 255 - u, y, 255));
                b.setPixel(x, y, qRgba(y, u ^ y, u, 255));
            }
        }
        const QImage large = noise(QSize(640, 480), 9); // makes the table for small pictures
        for (const double wB : weights) {
            const double wA = 1.0 - wB;
            opaquemix::crossfadeOpaque(large, large, wA, wB, paintedReference);
            const QImage expected = paintedReference(a, b, wA, wB);
            const QImage mixed = opaquemix::crossfadeOpaque(a, b, wA, wB, paintedReference);
            QVERIFY2(mixed.isNull() != (width % 4 == 0), qPrintable(QString::number(wB)));
            QVERIFY2(differingPixels(transitions::crossfade(a, b, wA, wB), expected) == 0,
                     qPrintable(QString::number(wB)));
        }
    }

    // Where the processor runs a split route, the split tables stand for the painter's table at
    // every fader of the live pass (otherwise the cross-fade falls back to table look-ups).
    void splitTablesServeEveryFader()
    {
        if (splitfade::bestRoute() == splitfade::Route::None)
            QSKIP("this processor runs no split route");
        for (int value = 1; value < 100; ++value) {
            const double wB = double(float(value) / 100.0f);
            std::vector<uchar> table = paintersTable(wB);
            const splitfade::Tables split = splitfade::build(1.0 - wB, wB, table.data());
            QVERIFY2(split.usable, qPrintable(QStringLiteral("fader %1").arg(value)));
            QVERIFY2(split.wordsUsable, qPrintable(QStringLiteral("fader %1").arg(value)));
            // One byte off anywhere and the tables are refused.
            table[size_t(value) * 601 % table.size()] ^= 1;
            const splitfade::Tables wrong = splitfade::build(1.0 - wB, wB, table.data());
            QVERIFY(!wrong.usable);
            QVERIFY(!wrong.wordsUsable);
        }
    }

    // Each route this processor runs, on every pair of bytes in every channel, with rows that
    // end inside the routes' blocks, against the painter; and a translucent pixel is found.
    void everyRouteIsThePainters_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fader");
        QList<splitfade::Route> routes;
        if (splitfade::bestRoute() == splitfade::Route::Permutes)
            routes = {splitfade::Route::Permutes, splitfade::Route::Words};
        else if (splitfade::bestRoute() == splitfade::Route::Words)
            routes = {splitfade::Route::Words};
        for (const splitfade::Route route : routes) {
            const char *name = route == splitfade::Route::Permutes ? "permutes" : "words";
            for (const int width : {256, 260, 4}) {
                for (const int fader : {1, 16, 37, 50, 63, 99})
                    QTest::addRow("%s width %d fader %d", name, width, fader)
                        << int(route) << width << fader;
            }
        }
    }

    void everyRouteIsThePainters()
    {
        QFETCH(int, route);
        QFETCH(int, width);
        QFETCH(int, fader);
        const double wB = double(float(fader) / 100.0f);
        const double wA = 1.0 - wB;
        const std::vector<uchar> table = paintersTable(wB);
        const splitfade::Tables split = splitfade::build(wA, wB, table.data());
        QVERIFY(splitfade::serves(split, splitfade::Route(route)));
        QImage a(width, 256, QImage::Format_ARGB32);
        QImage b(width, 256, QImage::Format_ARGB32);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < width; ++x) {
                const int u = (x * 255 / std::max(width - 1, 1) + y * 7) & 0xff;
                a.setPixel(x, y, qRgba(u, 255 - u, y, 255));
                b.setPixel(x, y, qRgba(y, u ^ y, u, 255));
            }
        }
        const QImage expected = paintedReference(a, b, wA, wB);
        const uchar alpha = uchar(qAlpha(expected.pixel(0, 0)));
        QImage out(a.size(), QImage::Format_ARGB32);
        QVERIFY(splitfade::mix(a, b, out, split, alpha, splitfade::Route(route)));
        QCOMPARE(differingPixels(out, expected), 0);
        for (const QPoint at : {QPoint(0, 0), QPoint(width - 1, 255), QPoint(width / 2, 100)}) {
            QImage translucent = b;
            translucent.setPixel(at, qRgba(9, 9, 9, 250));
            QVERIFY(!splitfade::mix(a, translucent, out, split, alpha, splitfade::Route(route)));
            QVERIFY(!splitfade::mix(translucent, a, out, split, alpha, splitfade::Route(route)));
        }
    }

    // A side without a picture is opaque black in premultiplied form; such sides, and opaque
    // premultiplied pictures in general, fade through the tables and give the painter's bytes.
    void opaquePremultipliedSidesTakeTheTables_data()
    {
        QTest::addColumn<bool>("blackB");
        QTest::addColumn<bool>("premultipliedA");
        QTest::addColumn<bool>("translucent");
        QTest::newRow("straight and black") << true << false << false;
        QTest::newRow("both premultiplied") << false << true << false;
        QTest::newRow("premultiplied translucent: painted") << false << true << true;
    }

    void opaquePremultipliedSidesTakeTheTables()
    {
        QFETCH(bool, blackB);
        QFETCH(bool, premultipliedA);
        QFETCH(bool, translucent);
        const double wB = double(float(37) / 100.0f);
        QImage a = noise(QSize(640, 480), 31);
        if (premultipliedA)
            a = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage b(640, 480, QImage::Format_ARGB32_Premultiplied);
        if (blackB)
            b.fill(Qt::black);
        else
            b = noise(QSize(640, 480), 32, QImage::Format_ARGB32_Premultiplied);
        if (translucent)
            b.setPixel(5, 6, qPremultiply(qRgba(200, 100, 50, 128)));
        const QImage bKept = b;
        const QImage mixed = opaquemix::crossfadeOpaque(a, b, 1.0 - wB, wB, paintedReference);
        QCOMPARE(mixed.isNull(), translucent);
        QCOMPARE(differingPixels(transitions::crossfade(a, b, 1.0 - wB, wB),
                                 paintedReference(a, b, 1.0 - wB, wB)),
                 0);
        QCOMPARE(b.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(b.constBits(), bKept.constBits());
    }

    void keptTableStillFindsATranslucentPixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("inA");
        QTest::newRow("first pixel of a") << QSize(640, 480) << QPoint(0, 0) << true;
        QTest::newRow("last pixel of b") << QSize(640, 480) << QPoint(639, 479) << false;
        QTest::newRow("in the last part of a row") << QSize(644, 211) << QPoint(642, 100) << false;
        QTest::newRow("mid-row of a") << QSize(644, 211) << QPoint(321, 5) << true;
    }

    void keptTableStillFindsATranslucentPixel()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(bool, inA);
        const double wB = 0.375;
        QImage a = noise(size, 21);
        QImage b = noise(size, 22);
        QVERIFY(!opaquemix::crossfadeOpaque(a, b, 1.0 - wB, wB, paintedReference).isNull());
        (inA ? a : b).setPixel(at, qRgba(200, 100, 50, 254));
        QVERIFY(opaquemix::crossfadeOpaque(a, b, 1.0 - wB, wB, paintedReference).isNull());
        // And the cross-fade then paints.
        QCOMPARE(differingPixels(transitions::crossfade(a, b, 1.0 - wB, wB),
                                 paintedReference(a, b, 1.0 - wB, wB)),
                 0);
    }

    void straightFormatIsTheConversions_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("opaque premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << true;
        QTest::newRow("translucent premultiplied")
            << int(QImage::Format_ARGB32_Premultiplied) << false;
        QTest::newRow("straight already") << int(QImage::Format_ARGB32) << false;
        QTest::newRow("RGB32") << int(QImage::Format_RGB32) << true;
    }

    void straightFormatIsTheConversions()
    {
        QFETCH(int, format);
        QFETCH(bool, opaque);
        const QImage picture = noise(QSize(320, 200), 3, QImage::Format(format), opaque);
        const QImage kept = picture; // shared: the fast path must not change it
        const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
        const QImage straight = opaquemix::toStraightArgb(picture);
        QCOMPARE(straight.format(), QImage::Format_ARGB32);
        QCOMPARE(differingPixels(straight, expected), 0);
        QCOMPARE(kept.format(), QImage::Format(format));
        QCOMPARE(differingPixels(kept, picture), 0);
    }

    // A picture kept elsewhere as well (a video side's latest frame) changes its format without
    // a copy of its pixels; writing to the result copies it first and leaves the kept one alone.
    void sharedOpaquePictureIsNotCopied()
    {
        QImage kept = noise(QSize(320, 200), 4, QImage::Format_ARGB32_Premultiplied);
        kept.setDotsPerMeterX(5000);
        kept.setText(QStringLiteral("source"), QStringLiteral("video"));
        const QImage before = kept.copy();
        QImage straight = opaquemix::toStraightArgb(kept);
        QCOMPARE(straight.format(), QImage::Format_ARGB32);
        QCOMPARE(straight.constBits(), kept.constBits());
        QCOMPARE(straight.dotsPerMeterX(), 5000);
        QCOMPARE(straight.text(QStringLiteral("source")), QStringLiteral("video"));
        QCOMPARE(differingPixels(straight, kept.convertToFormat(QImage::Format_ARGB32)), 0);
        // The pixels outlive the kept picture.
        kept = QImage();
        QCOMPARE(differingPixels(straight, before.convertToFormat(QImage::Format_ARGB32)), 0);
        QImage other = noise(QSize(320, 200), 4, QImage::Format_ARGB32_Premultiplied);
        const QImage otherKept = other;
        QImage written = opaquemix::toStraightArgb(other);
        written.setPixel(3, 4, qRgba(1, 2, 3, 255));
        QVERIFY(written.constBits() != otherKept.constBits());
        QCOMPARE(differingPixels(otherKept, before), 0);
    }

    void opaqueMeansEveryAlpha_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("translucent");
        for (int width : {100, 99, 1, 2}) {
            const QList<QPoint> places{{width - 1, 49}, {0, 0}, {width / 2, 20},
                                       {(width - 1) & ~1, 7}};
            for (const QPoint &at : places)
                QTest::addRow("width %d at %d,%d", width, at.x(), at.y()) << width << at;
        }
    }
    void opaqueMeansEveryAlpha()
    {
        QFETCH(int, width);
        QFETCH(QPoint, translucent);
        QImage picture = noise(QSize(width, 50), 5, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(opaquemix::isOpaque(picture));
        picture.setPixel(translucent, qRgba(0, 0, 0, 254));
        QVERIFY(!opaquemix::isOpaque(picture));
        QVERIFY(!opaquemix::isOpaque(QImage()));
        QVERIFY(!opaquemix::isOpaque(noise(QSize(8, 8), 1, QImage::Format_RGB32)));
    }
};

QTEST_MAIN(TestOpaqueMix)
#include "test_opaquemix.moc"
