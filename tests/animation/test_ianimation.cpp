/*
 * Checks the colour helpers of IAnimation and the defaults an animation inherits. The filter tests
 * send small pictures through applyFilter and compare single pixels, which pins down the order of
 * its steps: contrast, brightness, gamma, then the channel offsets. The shade tests do the same
 * for the blend between two colours. Functions ending in _data fill a table, and Qt Test runs the
 * function of the same name once per row, so the column names there must match the QFETCH names.
 */
#include <QTest>

#include "animation/ianimation.h"

#include <cmath>
#include <limits>

namespace {

// One opaque grey pixel per input value 0..255, so one filter call shows the whole curve.
QImage greyRamp()
{
    QImage image(256, 1, QImage::Format_ARGB32);
    for (int i = 0; i < 256; ++i)
        image.setPixel(i, 0, qRgba(i, i, i, 255));
    return image;
}

// Brightness 0, contrast 1.0, gamma 1.0 and offsets 0 change nothing, so a row shows just the
// settings that differ from these. The argument order is not the order in which the filter applies
// them.
ilo::FilterParams filter(int brightness, double contrast, double gamma, int red = 0, int green = 0,
                         int blue = 0)
{
    ilo::FilterParams params;
    params.brightness = brightness;
    params.contrast = contrast;
    params.gamma = gamma;
    params.red_channel = red;
    params.green_channel = green;
    params.blue_channel = blue;
    return params;
}

// Overrides renderFrame alone, so a call to render3DVolume reaches the base class. The returned
// picture has unset pixels and must not be compared.
class NoVolumeAnimation : public IAnimation
{
public:
    QImage renderFrame(QSize size, double, double, const AudioFrameData &) override
    {
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
};

} // namespace

class TestIAnimation : public QObject
{
    Q_OBJECT
private slots:
    void defaultFilterOnlyChangesFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("straight") << int(QImage::Format_ARGB32);
        QTest::newRow("rgb32") << int(QImage::Format_RGB32);
        QTest::newRow("rgb888") << int(QImage::Format_RGB888);
    }
    void defaultFilterOnlyChangesFormat()
    {
        QFETCH(int, format);
        QImage source(7, 5, QImage::Format_ARGB32);
        // With x up to 6 and y up to 4 the largest values are 222, 204, 190 and 188, so nothing
        // wraps. Alpha stays at 64 or more, which makes the premultiplied row a real conversion.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgba(x * 37, y * 51, (x + y) * 19, 64 + x * 20 + y));
        source = source.convertToFormat(QImage::Format(format));

        const QImage result = IAnimation::applyFilter(source, ilo::FilterParams());
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        // The expected picture comes from the already converted source, so rounding or lost alpha
        // in that format is the same on both sides.
        QCOMPARE(result, source.convertToFormat(QImage::Format_ARGB32));
    }

    void curve_data()
    {
        QTest::addColumn<ilo::FilterParams>("params");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");

        // Contrast scales the distance from 128, so 0 moves every input to 128.
        QTest::newRow("contrast 0") << filter(0, 0.0, 1.0) << 17 << 128 << 128 << 128;
        QTest::newRow("contrast 0, brightness 20") << filter(20, 0.0, 1.0) << 250 << 148 << 148 << 148;
        QTest::newRow("contrast 0, brightness clamped") << filter(200, 0.0, 1.0) << 0 << 255 << 255 << 255;
        // The offsets come last and are clamped for each channel: 138, 118, and 328 cut to 255.
        QTest::newRow("contrast 0 then offsets") << filter(0, 0.0, 1.0, 10, -10, 200) << 99 << 138 << 118 << 255;
        QTest::newRow("contrast 2, 0") << filter(0, 2.0, 1.0) << 0 << 0 << 0 << 0;
        QTest::newRow("contrast 2, 64") << filter(0, 2.0, 1.0) << 64 << 0 << 0 << 0;
        QTest::newRow("contrast 2, 128") << filter(0, 2.0, 1.0) << 128 << 128 << 128 << 128;
        // 128 + 64 * 2 = 256, one above the range, so this is the first step of clamping at the
        // top.
        QTest::newRow("contrast 2, 192") << filter(0, 2.0, 1.0) << 192 << 255 << 255 << 255;
        QTest::newRow("contrast 2, 100") << filter(0, 2.0, 1.0) << 100 << 72 << 72 << 72;
        // 128 + (101 - 128) * 0.5 = 114.5, truncated toward zero
        QTest::newRow("contrast 0.5 truncates") << filter(0, 0.5, 1.0) << 101 << 114 << 114 << 114;
        // 128 + (0 - 128) * 1.5 = -64 before brightness: truncation, brightness, then clamping
        QTest::newRow("brightness after contrast") << filter(100, 1.5, 1.0) << 0 << 36 << 36 << 36;
        // The exponent is 1 / gamma: sqrt(64 / 255) * 255 = 127.7, truncated to 127. A gamma above
        // 1 therefore brightens.
        QTest::newRow("gamma 2, 64") << filter(0, 1.0, 2.0) << 64 << 127 << 127 << 127;
        QTest::newRow("gamma 2, 0") << filter(0, 1.0, 2.0) << 0 << 0 << 0 << 0;
        QTest::newRow("gamma 2, 255") << filter(0, 1.0, 2.0) << 255 << 255 << 255 << 255;
        // pow(200 / 255, 2) * 255 = 156.86
        QTest::newRow("gamma 0.5, 200") << filter(0, 1.0, 0.5) << 200 << 156 << 156 << 156;
        // 128 - 64 = 64 goes into the gamma step and gives 127. With gamma first the result would
        // be 180 - 64 = 116.
        QTest::newRow("gamma after brightness") << filter(-64, 1.0, 2.0) << 128 << 127 << 127 << 127;
        QTest::newRow("gamma before offsets") << filter(0, 1.0, 2.0, 1, 0, -127) << 64 << 128 << 127 << 0;
        // Gamma is skipped unless it is clearly above zero, because 1 / gamma has no useful value
        // there.
        QTest::newRow("gamma 0 is off") << filter(0, 1.0, 0.0) << 64 << 64 << 64 << 64;
        QTest::newRow("negative gamma is off") << filter(0, 1.0, -2.0) << 64 << 64 << 64 << 64;
        QTest::newRow("tiny gamma is off") << filter(0, 1.0, 1e-10) << 64 << 64 << 64 << 64;
        QTest::newRow("red +255") << filter(0, 1.0, 1.0, 255) << 0 << 255 << 0 << 0;
        QTest::newRow("red -255") << filter(0, 1.0, 1.0, -255) << 255 << 0 << 255 << 255;
        QTest::newRow("green and blue offsets") << filter(0, 1.0, 1.0, 0, 30, -30) << 100 << 100 << 130 << 70;
        QTest::newRow("offsets clamp high") << filter(0, 1.0, 1.0, 0, 0, 100) << 200 << 200 << 200 << 255;
        // Values far outside the panel's ranges still give well-defined results.
        QTest::newRow("huge contrast, low") << filter(0, 1e300, 1.0) << 0 << 0 << 0 << 0;
        // The distance from 128 is 0 here, so even this contrast leaves the input alone.
        QTest::newRow("huge contrast, mid") << filter(0, 1e300, 1.0) << 128 << 128 << 128 << 128;
        QTest::newRow("huge contrast, high") << filter(0, 1e300, 1.0) << 129 << 255 << 255 << 255;
        QTest::newRow("huge negative contrast") << filter(0, -1e300, 1.0) << 0 << 255 << 255 << 255;
        // Adding this to 128-based values in plain int arithmetic could overflow; the sum has to
        // saturate at 255 instead.
        QTest::newRow("extreme brightness") << filter(std::numeric_limits<int>::max(), 1.0, 1.0) << 0 << 255 << 255 << 255;
        QTest::newRow("extreme negative brightness") << filter(std::numeric_limits<int>::min(), 1.0, 1.0) << 255 << 0 << 0 << 0;
        QTest::newRow("extreme offsets") << filter(0, 1.0, 1.0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0) << 90 << 255 << 0 << 90;
        // 1 / infinity is 0 and pow(0, 0) is 1, so even black becomes 255.
        QTest::newRow("infinite gamma") << filter(0, 1.0, std::numeric_limits<double>::infinity()) << 0 << 255 << 255 << 255;
        // Comparisons with NaN are false, so the test for a usable gamma must be written so that
        // NaN fails it.
        QTest::newRow("nan gamma is off") << filter(0, 1.0, std::nan("")) << 77 << 77 << 77 << 77;
    }
    void curve()
    {
        QFETCH(ilo::FilterParams, params);
        QFETCH(int, input);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);

        const QImage result = IAnimation::applyFilter(greyRamp(), params);
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        // The ramp holds grey value i at x = i, so the input is also the column to read.
        const QRgb pixel = result.pixel(input, 0);
        QCOMPARE(qRed(pixel), red);
        QCOMPARE(qGreen(pixel), green);
        QCOMPARE(qBlue(pixel), blue);
        QCOMPARE(qAlpha(pixel), 255);
    }

    void channelsUseTheirOwnTable()
    {
        QImage source(1, 1, QImage::Format_ARGB32);
        // Three different inputs and three different offsets make a mixed-up channel visible.
        source.setPixel(0, 0, qRgba(10, 100, 200, 255));
        const QImage result = IAnimation::applyFilter(source, filter(0, 2.0, 1.0, 5, 6, 7));
        // curve: 10 -> 0, 100 -> 72, 200 -> 255, then the channel offsets
        QCOMPARE(result.pixel(0, 0), qRgba(5, 78, 255, 255));
    }

    void alphaIsKept()
    {
        QImage source(3, 1, QImage::Format_ARGB32);
        // The format is not premultiplied, so a fully transparent pixel still has a colour: 10 +
        // 50 + 10 = 70 with alpha 0.
        source.setPixel(0, 0, qRgba(10, 20, 30, 0));
        source.setPixel(1, 0, qRgba(100, 150, 200, 128));
        source.setPixel(2, 0, qRgba(255, 255, 255, 1));
        const QImage result = IAnimation::applyFilter(source, filter(50, 1.0, 1.0, 10, 10, 10));
        QCOMPARE(result.pixel(0, 0), qRgba(70, 80, 90, 0));
        QCOMPARE(result.pixel(1, 0), qRgba(160, 210, 255, 128));
        QCOMPARE(result.pixel(2, 0), qRgba(255, 255, 255, 1));
    }

    void premultipliedInputIsUnpremultipliedFirst()
    {
        QImage source(1, 1, QImage::Format_ARGB32_Premultiplied);
        source.setPixel(0, 0, qRgba(50, 25, 0, 128)); // straight about (100, 50, 0)
        // The expected colour is built on Qt's own conversion, because 50 * 255 / 128 = 99.6
        // depends on rounding.
        const QRgb straight = source.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
        const QImage result = IAnimation::applyFilter(source, filter(0, 1.0, 1.0, 1, 1, 1));
        QCOMPARE(result.pixel(0, 0),
                 qRgba(qRed(straight) + 1, qGreen(straight) + 1, qBlue(straight) + 1, 128));
    }

    void inputIsNotChanged()
    {
        const QImage source = greyRamp();
        // copy() duplicates the pixels. A plain assignment would share them, and a write into the
        // shared buffer could then change both pictures unnoticed.
        const QImage copy = source.copy();
        const QImage result = IAnimation::applyFilter(source, filter(40, 1.3, 0.7, 9, 9, 9));
        QVERIFY(result != source);
        QCOMPARE(source, copy);
    }

    void nullStaysNull()
    {
        QVERIFY(IAnimation::applyFilter(QImage(), filter(10, 2.0, 2.0)).isNull());
    }

    void kineticShade_data()
    {
        QTest::addColumn<QColor>("low");
        QTest::addColumn<QColor>("high");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<uint>("expected");

        const QColor red(200, 10, 0);
        const QColor blue(100, 20, 255);
        // The level is limited to 0..255 before blending, so -5 gives exactly the low colour.
        QTest::newRow("below 0 is low") << red << blue << -5 << 255 << uint(qRgba(200, 10, 0, 255));
        QTest::newRow("0 is low") << red << blue << 0 << 255 << uint(qRgba(200, 10, 0, 255));
        QTest::newRow("255 is high") << red << blue << 255 << 255 << uint(qRgba(100, 20, 255, 255));
        QTest::newRow("above 255 is high") << red << blue << 300 << 40 << uint(qRgba(100, 20, 255, 40));
        QTest::newRow("black to white at 128") << QColor(Qt::black) << QColor(Qt::white) << 128 << 255
                                               << uint(qRgba(128, 128, 128, 255));
        // 200 + (100 - 200) * 128 / 255 = 200 - 50 (truncated toward zero, not floored)
        QTest::newRow("falling channel truncates toward zero")
            << red << blue << 128 << 255 << uint(qRgba(150, 15, 128, 255));
        // Unlike the level, alpha is not clamped: its low eight bits are kept, so 256 becomes 0
        // and -1 becomes 255.
        QTest::newRow("alpha 256 wraps to 0") << red << blue << 0 << 256 << uint(qRgba(200, 10, 0, 0));
        QTest::newRow("alpha -1 wraps to 255") << red << blue << 0 << -1 << uint(qRgba(200, 10, 0, 255));
        QTest::newRow("input alpha ignored") << QColor(0, 0, 0, 0) << QColor(255, 255, 255, 10) << 255 << 77
                                             << uint(qRgba(255, 255, 255, 77));
    }
    void kineticShade()
    {
        QFETCH(QColor, low);
        QFETCH(QColor, high);
        QFETCH(int, level);
        QFETCH(int, alpha);
        QFETCH(uint, expected);

        QCOMPARE(uint(IAnimation::kineticShade(low, high, level, alpha)), expected);
        // Both variants must agree, so the same row checks the QColor version against the packed
        // value.
        QCOMPARE(IAnimation::kineticShadeColor(low, high, level, alpha), QColor::fromRgba(expected));
    }

    void defaultVolumeLeavesColorsAlone()
    {
        NoVolumeAnimation animation;
        QList<QColor> colors{Qt::red, Qt::green};
        // Ten positions against two colours: the default must neither resize the list nor write
        // into it.
        const QList<QVector3D> positions(10);
        animation.render3DVolume(positions, colors, 1.5, AudioFrameData());
        QCOMPARE(colors, (QList<QColor>{Qt::red, Qt::green}));

        QList<QColor> none;
        animation.render3DVolume(positions, none, 1.5, AudioFrameData());
        QVERIFY(none.isEmpty());
    }

    void audioLevelsDefaultToZero()
    {
        // A default-made AudioFrameData stands for silence, with no need to set the levels first.
        const AudioFrameData audio;
        QCOMPARE(audio.low, 0.0);
        QCOMPARE(audio.mid, 0.0);
        QCOMPARE(audio.high, 0.0);
    }
};

// QImage and QColor work without a window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestIAnimation)
#include "test_ianimation.moc"
