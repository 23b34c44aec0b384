#include "engine/render/ledtargets.h"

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
        ilo::sampleLedRgb(QImage(), geometry, rgb, &colors);
        QVERIFY(rgb.isEmpty());
        QVERIFY(colors.isEmpty());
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
