// The adjustment of background pictures: the tone table and the per-pixel steps against values
// worked out by hand from the formulas (gain, gamma, luma weights), and the edges (null source,
// alpha, a neutral record leaving every pixel as it was).

#include "patch/imageadjustment.h"

#include <QTest>

using ilo::ImageAdjustmentSettings;

namespace {

QImage onePixel(QRgb colour)
{
    // A new QImage has undefined contents, so the single pixel has to be written before the image
    // is used.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, colour);
    return image;
}

} // namespace

class TestImageAdjustment : public QObject
{
    Q_OBJECT

private slots:
    void toneTable_data();
    void toneTable();
    void pixel_data();
    void pixel();
    void neutralKeepsEveryPixel();
    void nullAndTransparent();
};

// Each row sets the three controls and looks up one entry of the table. The results are cut to
// whole numbers, not rounded: 180.7 is expected as 180. Values that leave the range stop at 0 or
// 255.
void TestImageAdjustment::toneTable_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    // (128/255)^2 * 255 = 64.25; sqrt(128/255) * 255 = 180.7
    QTest::newRow("gamma 200") << 0 << 0 << 200 << 128 << 64;
    QTest::newRow("gamma 50") << 0 << 0 << 50 << 128 << 180;
    // 100 * 3 = 300 is above the range and stops at 255; the next row, 50 * 3 = 150, stays inside
    // and shows the plain gain.
    QTest::newRow("contrast 100, gain 3") << 0 << 100 << 100 << 100 << 255;
    QTest::newRow("contrast 100, 50") << 0 << 100 << 100 << 50 << 150;
    // 255 * 0.1 = 25.5, cut to 25.
    QTest::newRow("contrast -100, gain 0.1") << 0 << -100 << 100 << 255 << 25;
    // Brightness is added, not multiplied, so it lifts black too: 0 + 100 = 100. In the next row
    // 50 - 100 stops at 0.
    QTest::newRow("brightness 100 on black") << 100 << 0 << 100 << 0 << 100;
    QTest::newRow("brightness -100") << -100 << 0 << 100 << 50 << 0;
    QTest::newRow("gamma 5 is below the limit") << 0 << 0 << 0 << 77 << 77;
}

void TestImageAdjustment::toneTable()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, gamma);
    QFETCH(int, input);
    QFETCH(int, output);
    QCOMPARE(ilo::imageToneTable(brightness, contrast, gamma)[size_t(input)], output);
}

// The settings are reset before most groups of rows so that one control acts at a time. The
// expected channels are cut to whole numbers like the tone table.
void TestImageAdjustment::pixel_data()
{
    QTest::addColumn<ImageAdjustmentSettings>("settings");
    QTest::addColumn<QRgb>("input");
    QTest::addColumn<QRgb>("output");
    ImageAdjustmentSettings s;

    s = {};
    s.shadows = 100; // L = 0.502, target 0.751, f = 1.496: 128 -> 191
    QTest::newRow("shadows lift mid-grey") << s << qRgb(128, 128, 128) << qRgb(191, 191, 191);
    // The lift is a factor on the channels, so a black pixel has nothing to scale and stays black,
    // unlike with brightness in the last row.
    QTest::newRow("shadows keep black") << s << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    s = {};
    // 255 / 2 = 127.5, cut to 127.
    s.highlights = -100; // target = L / 2
    QTest::newRow("highlights halve white") << s << qRgb(255, 255, 255) << qRgb(127, 127, 127);
    s = {};
    s.temperature = 100; // red x1.5, blue x0.5
    QTest::newRow("temperature") << s << qRgb(100, 100, 100) << qRgb(150, 100, 50);
    s = {};
    s.tint = 100; // green x0.5
    QTest::newRow("tint") << s << qRgb(100, 100, 100) << qRgb(100, 50, 100);
    s = {};
    // The weights are 0.299, 0.587 and 0.114. At -100 each channel falls onto the luma itself,
    // which leaves a grey of 124.
    s.saturation = -100; // Y = 59.8 + 58.7 + 5.7 = 124.2
    QTest::newRow("saturation -100") << s << qRgb(200, 100, 50) << qRgb(124, 124, 124);
    // Channels move away from the luma by the factor: red 124.2 + 2 * 75.8 = 275.8 stops at 255,
    // green 124.2 - 2 * 24.2 = 75.8 gives 75, blue 124.2 - 2 * 74.2 is negative and gives 0.
    s.saturation = 100; // factor 2
    QTest::newRow("saturation 100") << s << qRgb(200, 100, 50) << qRgb(255, 75, 0);
    s = {};
    // Saturation of the input is (200 - 50) / 200 = 0.75, and the less saturated a colour is, the
    // more it gains: 1 + (1 - 0.75) = 1.25. Red becomes 124.2 + 1.25 * 75.8 = 218.95, cut to 218.
    s.vibrance = 100; // sat 0.75, factor 1.25
    QTest::newRow("vibrance 100") << s << qRgb(200, 100, 50) << qRgb(218, 93, 31);
    s = {};
    s.brightness = 100;
    QTest::newRow("brightness on black") << s << qRgb(0, 0, 0) << qRgb(100, 100, 100);
}

void TestImageAdjustment::pixel()
{
    QFETCH(ImageAdjustmentSettings, settings);
    QFETCH(QRgb, input);
    QFETCH(QRgb, output);
    const QImage result = ilo::adjustImage(onePixel(input), settings);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    const QRgb got = result.pixel(0, 0);
    // Comparing channel by channel makes a failure name the colour that is off. qRgb inputs are
    // opaque, so alpha must still be 255.
    QCOMPARE(qRed(got), qRed(output));
    QCOMPARE(qGreen(got), qGreen(output));
    QCOMPARE(qBlue(got), qBlue(output));
    QCOMPARE(qAlpha(got), 255);
}

void TestImageAdjustment::neutralKeepsEveryPixel()
{
    // Gamma is given in percent, so 100 is the exponent 1 and the table has to map each value to
    // itself.
    const auto table = ilo::imageToneTable(0, 0, 100);
    for (int m = 0; m < 256; ++m)
        QCOMPARE(table[size_t(m)], m);

    // Every value of every channel, with varied alpha, over many rows (the rows run in
    // parallel).
    QImage image(256, 64, QImage::Format_ARGB32);
    // Each row holds all 256 values in each of the four channels: x runs through them directly,
    // and 7 is odd, so x * 7 modulo 256 repeats no value within a row. The y terms shift the
    // pattern from row to row.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x, (x * 7 + y) % 256, (255 - x + y * 3) % 256, (x + y) % 256));
    }
    const QImage result = ilo::adjustImage(image, ImageAdjustmentSettings());
    QCOMPARE(result.size(), image.size());
    QCOMPARE(result, image);
}

void TestImageAdjustment::nullAndTransparent()
{
    QVERIFY(ilo::adjustImage(QImage(), ImageAdjustmentSettings()).isNull());

    ImageAdjustmentSettings strong;
    strong.brightness = 80;
    strong.saturation = 50;
    strong.gamma = 250;
    // Only alpha is compared, so the test leaves open what the strong settings do to the colour of
    // an invisible pixel.
    const QImage transparent = onePixel(qRgba(10, 200, 30, 0));
    QCOMPARE(qAlpha(ilo::adjustImage(transparent, strong).pixel(0, 0)), 0);

    // Another source format comes back in 32-bit ARGB of the same size.
    QImage rgb(5, 3, QImage::Format_RGB888);
    rgb.fill(QColor(1, 2, 3));
    const QImage converted = ilo::adjustImage(rgb, ImageAdjustmentSettings());
    QCOMPARE(converted.format(), QImage::Format_ARGB32);
    QCOMPARE(converted.size(), QSize(5, 3));
    // The last pixel of the last row is read on purpose. An RGB888 row of 5 pixels has 15 bytes
    // but takes 16 in a QImage, so a conversion that ignored the padding would go wrong here.
    QCOMPARE(converted.pixel(4, 2), qRgb(1, 2, 3));
}

QTEST_MAIN(TestImageAdjustment)
#include "test_imageadjustment.moc"
