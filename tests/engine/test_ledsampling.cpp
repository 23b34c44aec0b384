#include "engine/render/ledtargets.h"
#include "engine/transitions/scenetransitions.h"

#include <QTest>

#include <cmath>

namespace {

// The sampling rule read pixel by pixel through QImage's own colour access.
QList<QColor> referenceColours(const QImage &picture, const ilo::LedSampleGeometry &geometry)
{
    QList<QColor> colors;
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = picture.width();
    const int h = picture.height();
    for (const QPointF &p : geometry.framePositions) {
        if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) {
            colors.append(QColor(0, 0, 0));
            continue;
        }
        const int x = std::clamp(int(std::floor(p.x() * w + 0.5)), 0, w - 1);
        const int y = std::clamp(int(std::floor(p.y() * h + 0.5)), 0, h - 1);
        const QColor c = premultiplied.pixelColor(x, y);
        colors.append(c.alpha() == 255 ? QColor(c.red(), c.green(), c.blue()) : c);
    }
    return colors;
}

} // namespace

class TestLedSampling : public QObject
{
    Q_OBJECT

private slots:
    // The byte samples and the colour list agree with QImage's own colour of each pixel, for
    // opaque and translucent pixels of every kind of picture, and LEDs outside are black.
    void samplesMatchThePictureColours_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("RGBA8888") << int(QImage::Format_RGBA8888);
        QTest::newRow("Grayscale8") << int(QImage::Format_Grayscale8);
        QTest::newRow("RGBA64 premultiplied") << int(QImage::Format_RGBA64_Premultiplied);
    }
    void samplesMatchThePictureColours()
    {
        QFETCH(int, format);
        QImage source(64, 48, QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                // Every third pixel opaque; the others with alpha from 0 up.
                const int alpha = (x + y) % 3 == 0 ? 255 : (x * 5 + y * 11) & 0xFF;
                source.setPixel(x, y, qRgba((x * 4) & 0xFF, (y * 5) & 0xFF, (x * y) & 0xFF,
                                            alpha));
            }
        }
        const QImage picture = source.convertToFormat(QImage::Format(format));
        ilo::LedSampleGeometry geometry;
        for (int i = 0; i < 600; ++i)
            geometry.framePositions.append(QPointF((i % 41) / 40.0, (i / 41) / 14.0));
        geometry.framePositions.append(QPointF(-0.01, 0.5));
        geometry.framePositions.append(QPointF(0.5, 1.01));
        geometry.framePositions.append(QPointF(qQNaN(), 0.5));

        const QList<QColor> expected = referenceColours(picture, geometry);
        QCOMPARE(ilo::sampleLedColors(picture, geometry), expected);
        QByteArray rgb("kept storage");
        QList<QColor> colors{Qt::red};
        ilo::sampleLedRgb(picture, geometry, rgb, &colors);
        QCOMPARE(colors, expected);
        QCOMPARE(rgb.size(), 3 * expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(quint8(rgb.at(3 * i)), quint8(expected.at(i).red()));
            QCOMPARE(quint8(rgb.at(3 * i + 1)), quint8(expected.at(i).green()));
            QCOMPARE(quint8(rgb.at(3 * i + 2)), quint8(expected.at(i).blue()));
        }
        QByteArray bytesOnly;
        ilo::sampleLedRgb(picture, geometry, bytesOnly, nullptr);
        QCOMPARE(bytesOnly, rgb);

        // The kept pixel table gives the same, with and without the colour list, twice.
        ilo::LedSampler sampler;
        for (int round = 0; round < 2; ++round) {
            QByteArray keptRgb("other storage");
            QList<QColor> keptColors{Qt::blue};
            sampler.sample(picture, geometry, keptRgb, &keptColors);
            QCOMPARE(keptColors, expected);
            QCOMPARE(keptRgb, rgb);
            sampler.sample(picture, geometry, keptRgb, nullptr);
            QCOMPARE(keptRgb, rgb);
        }
        ilo::sampleLedRgb(QImage(), geometry, rgb, &colors);
        QVERIFY(rgb.isEmpty());
        QVERIFY(colors.isEmpty());
    }

    // The kept table is worked out again exactly when the positions, the picture's size or its
    // row length change, and follows them.
    void keptTableFollowsGeometryAndPictureLayout()
    {
        const auto picture = [](int w, int h) {
            QImage image(w, h, QImage::Format_ARGB32);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x)
                    image.setPixel(x, y, qRgba(x & 0xFF, y & 0xFF, (x + y) & 0xFF,
                                               100 + (x % 3) * 70));
            }
            return image;
        };
        ilo::LedSampleGeometry geometry;
        geometry.framePositions = {{0.1, 0.2}, {0.5, 0.5}, {1.0, 1.0}, {-0.2, 0.3}};
        ilo::LedSampler sampler;
        QByteArray rgb;
        QList<QColor> colors;
        QByteArray expectedRgb;
        QList<QColor> expectedColors;
        const auto check = [&](const QImage &image, int builds) {
            sampler.sample(image, geometry, rgb, &colors);
            ilo::sampleLedRgb(image, geometry, expectedRgb, &expectedColors);
            QCOMPARE(rgb, expectedRgb);
            QCOMPARE(colors, expectedColors);
            QCOMPARE(sampler.tableBuilds(), builds);
        };
        check(picture(64, 48), 1);
        check(picture(64, 48), 1); // another picture of the same layout
        ilo::LedSampleGeometry copy = geometry;
        sampler.sample(picture(64, 48), copy, rgb, &colors); // the same list shared
        QCOMPARE(sampler.tableBuilds(), 1);
        geometry.framePositions[1] = QPointF(0.25, 0.75); // changed in place
        check(picture(64, 48), 2);
        geometry.framePositions.append(QPointF(0.9, 0.1));
        check(picture(64, 48), 3);
        check(picture(32, 48), 4);
        check(picture(32, 24), 5);
        // A picture that shares a larger one's rows: same size, longer rows.
        const QImage wide = picture(64, 24);
        const QImage view(wide.constBits(), 32, 24, wide.bytesPerLine(), QImage::Format_ARGB32);
        check(view, 6);
        check(picture(32, 24), 7);
        geometry.framePositions = QList<QPointF>(geometry.framePositions);
        check(picture(32, 24), 7); // a copy of the list is still the same list
        geometry.framePositions.clear();
        check(picture(32, 24), 8);
        QVERIFY(rgb.isEmpty());
        QVERIFY(colors.isEmpty());
    }

    // Sampling the cross-fade of two pictures pixel by pixel gives what sampling the painted
    // cross-fade gives, with and without the colour list; pictures it cannot serve are refused.
    void mixedSamplesMatchTheMixedPicture_data()
    {
        QTest::addColumn<double>("wB");
        QTest::newRow("fader 1") << 0.01;
        QTest::newRow("fader 50") << 0.5;
        QTest::newRow("fader 63") << double(0.63f);
    }
    void mixedSamplesMatchTheMixedPicture()
    {
        QFETCH(double, wB);
        const auto picture = [](int seed) {
            QImage image(640, 480, QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = qRgb((x * seed) & 0xFF, (y + seed * x) & 0xFF, (x ^ (y * seed)) & 0xFF);
            }
            return image;
        };
        const QImage a = picture(3);
        const QImage b = picture(7);
        const double wA = 1.0 - wB;
        const ilo::opaquemix::PixelMix mix = ilo::transitions::crossfadePixels(a, b, wA, wB);
        QVERIFY(bool(mix));
        const QImage mixed = ilo::transitions::crossfade(a, b, wA, wB);
        ilo::LedSampleGeometry geometry;
        for (int i = 0; i < 2000; ++i)
            geometry.framePositions.append(QPointF((i * 37 % 1001) / 1000.0, (i * 11 % 503) / 502.0));
        geometry.framePositions.append(QPointF(-0.5, 0.5));
        const auto byPixel = [&mix](QRgb pa, QRgb pb) { return mix.mix(pa, pb); };
        for (bool withColours : {true, false}) {
            QByteArray expectedRgb;
            QList<QColor> expectedColors;
            ilo::sampleLedRgb(mixed, geometry, expectedRgb, withColours ? &expectedColors : nullptr);
            ilo::LedSampler sampler;
            QByteArray rgb;
            QList<QColor> colors;
            QVERIFY(sampler.sampleMixed(a, b, byPixel, geometry, rgb,
                                        withColours ? &colors : nullptr));
            QCOMPARE(rgb, expectedRgb);
            QCOMPARE(colors, expectedColors);
        }
        ilo::LedSampler sampler;
        QByteArray rgb("untouched");
        QVERIFY(!sampler.sampleMixed(a, b.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                     byPixel, geometry, rgb));
        QVERIFY(!sampler.sampleMixed(a, b.copy(0, 0, 320, 240), byPixel, geometry, rgb));
        QCOMPARE(rgb, QByteArray("untouched"));
    }

    // Without a colour list translucent pixels are unpremultiplied through a table: every
    // alpha and channel value (invalid premultiplied ones included) gives the bytes of the
    // colour-list route, in each of the three channels.
    void bytesOnlyMatchEveryAlphaAndValue()
    {
        QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
        ilo::LedSampleGeometry geometry;
        for (int a = 0; a < 256; ++a) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(a));
            for (int v = 0; v < 256; ++v) {
                line[v] = qRgba(v, (v + 85) & 0xFF, (v + 170) & 0xFF, a);
                geometry.framePositions.append(QPointF(v / 255.0, a / 255.0));
            }
        }
        QByteArray withColours;
        QList<QColor> colors;
        ilo::sampleLedRgb(picture, geometry, withColours, &colors);
        QByteArray bytesOnly;
        ilo::sampleLedRgb(picture, geometry, bytesOnly, nullptr);
        QCOMPARE(bytesOnly.size(), 3 * 256 * 256);
        QCOMPARE(bytesOnly, withColours);
    }
};

QTEST_GUILESS_MAIN(TestLedSampling)
#include "test_ledsampling.moc"
