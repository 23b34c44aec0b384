/*
 * Renders single frames of four line and shape animations and checks pixels at places worked out
 * by hand from the settings. Most tests first switch off what would blur the sum, such as random
 * colours, amplitude or pulsation, so that one formula alone decides the pixel. Others compare two
 * whole frames, to show that an audio level, or the number of worker threads, does or does not
 * matter. The last test feeds extreme numbers to all four animations through the shared helper.
 */
#include <QTest>

#include "animation/geometric/crosslineanimation.h"
#include "animation/geometric/mandalaanimation.h"
#include "animation/geometric/psychedelicpolygonwaveanimation.h"
#include "animation/geometric/pulsatingcrystalsanimation.h"
#include "animation/raster/parallelrows.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// Blue and yellow are complementary, so the middle of the palette is a neutral grey of 127 and the
// three states v = -1, 0 and 1 are easy to tell apart. Speed 0 removes the time phase; tests that
// need one set the speed to 1.
ilo::MandalaSettings paletteMandala()
{
    ilo::MandalaSettings settings;
    settings.useCustomPalette = true;
    settings.color1 = QColor(0, 0, 255);
    settings.color2 = QColor(255, 255, 0);
    settings.animationSpeed = 0.0;
    return settings;
}

} // namespace

class TestGeometricLines : public QObject
{
    Q_OBJECT
private slots:
    void straightChevronsAtHundredEighty()
    {
        // lineAngle 180: the chevrons are vertical lines at x = p and x = width - p.
        ilo::CrossLineSettings settings;
        settings.lineAngle = 180;
        settings.lnColor = Qt::white;
        settings.lnThickness = 10;
        settings.distBtwLines = 250;
        const QImage image = CrossLineAnimation(settings).renderFrame({1000, 500}, 0.0, 1.0, {});
        // At time 0 the phase is 0: lines at 0, 250, 500, 750 from each side.
        for (const int y : {20, 250, 480}) {
            GEO_COMPARE_COLOUR(pixel(image, 250, y), QColor(Qt::white));
            GEO_COMPARE_COLOUR(pixel(image, 750, y), QColor(Qt::white));
            GEO_COMPARE_COLOUR(pixel(image, 125, y), QColor(Qt::black));
        }
    }

    void linesSlideTwoHundredPixelsPerSecond()
    {
        ilo::CrossLineSettings settings;
        settings.lineAngle = 180;
        settings.lnColor = Qt::white;
        const QImage image = CrossLineAnimation(settings).renderFrame({1000, 500}, 0.25, 1.0, {});
        // Offset 50: left family at 50, 300, ...; right family at 950, 700, ...
        GEO_COMPARE_COLOUR(pixel(image, 300, 100), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 700, 100), QColor(Qt::white));
        // The line from time 0 must have left 250. The right family has reached 200 and 450 by
        // now, so the nearest lines on either side are 50 pixels away.
        GEO_COMPARE_COLOUR(pixel(image, 250, 100), QColor(Qt::black));
    }

    // The hue has to belong to the line's number. If it were picked by position, the colour would
    // change as the line moves from 250 to 300.
    void lineKeepsItsRandomHueWhileSliding()
    {
        ilo::CrossLineSettings settings;
        settings.lineAngle = 180;
        settings.changeColorState = true;
        settings.distBtwLines = 250;
        // The line at 250 (number 1) at time 0 is at 300 at 0.25 s; on a width of 900 the
        // mirrored family stays clear of both places.
        const QColor before = pixel(CrossLineAnimation(settings).renderFrame({900, 500}, 0.0,
                                                                              1.0, {}),
                                    250, 100);
        const QColor after = pixel(CrossLineAnimation(settings).renderFrame({900, 500}, 0.25,
                                                                             1.0, {}),
                                   300, 100);
        // Without this check two misses on the black background would compare equal and pass.
        QVERIFY(before != QColor(Qt::black));
        GEO_COMPARE_COLOUR(after, before);
    }

    void crossLineAudioThresholdsAreStrict()
    {
        ilo::CrossLineSettings settings;
        CrossLineAnimation animation(settings);
        // The high level also pushes the lines along, so only mid is compared.
        QCOMPARE(animation.renderFrame({200, 100}, 1.0, 1.0, audio(0, 0.05, 0)),
                 animation.renderFrame({200, 100}, 1.0, 1.0, {}));
        QVERIFY(animation.renderFrame({200, 100}, 1.0, 1.0, audio(0, 0.06, 0))
                != animation.renderFrame({200, 100}, 1.0, 1.0, {}));
    }

    void mandalaPaletteEnds()
    {
        // angle_factor 0, no phase: v = sin(0) × ... = 0 everywhere → halfway colour. With
        // time_angle_factor giving a = π/2, v = cos(f × r - b): at the centre v = 1 (color2).
        ilo::MandalaSettings settings = paletteMandala();
        settings.angle_factor = 0.0f;
        // Halfway between the two palette colours each channel is 255 / 2, cut to 127.
        const QImage flat = MandalaAnimation(settings).renderFrame({60, 40}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(flat, 5, 5), QColor(127, 127, 127));

        settings.animationSpeed = 1.0;
        // At time 1 and speed 1 the angle term is exactly this factor, π/2, which turns the sine
        // into a cosine of the radius. The zero radius factor keeps b at 0, so the rings stand
        // still.
        settings.time_angle_factor = float(M_PI / 2.0);
        settings.time_radius_factor = 0.0f;
        const QImage centre = MandalaAnimation(settings).renderFrame({60, 40}, 1.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(centre, 30, 20), QColor(255, 255, 0));
        // cos(0.05 × r) = -1 at r = π / 0.05 = 62.8: v = -1 gives color1.
        const QImage ring = MandalaAnimation(settings).renderFrame({200, 200}, 1.0, 1.0, {});
        // 63 is the whole pixel nearest to 62.8; cos(0.05 × 63) is about -0.99996, close enough
        // for pure color1.
        GEO_COMPARE_COLOUR(pixel(ring, 100 + 63, 100), QColor(0, 0, 255));
    }

    void mandalaRadialScaleAboveFiveHundred()
    {
        ilo::MandalaSettings settings = paletteMandala();
        settings.angle_factor = 0.0f;
        settings.animationSpeed = 1.0;
        settings.time_angle_factor = float(M_PI / 2.0);
        settings.time_radius_factor = 0.0f;
        // Height 1000: radial scale 0.5, so v = -1 only at r = 125.7.
        const QImage image = MandalaAnimation(settings).renderFrame({400, 1000}, 1.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 200 + 126, 500), QColor(0, 0, 255));
        // This is where the unscaled rings would show color1. With the scale, 0.05 × 0.5 × 63 =
        // 1.575, nearly π/2, so v is about 0 and the colour is halfway.
        GEO_COMPARE_COLOUR(pixel(image, 200 + 63, 500), QColor(127, 127, 127));
    }

    void mandalaHueWheel()
    {
        ilo::MandalaSettings settings;
        settings.angle_factor = 0.0f; // v = 0 → c = 1 → hue 180 (cyan)
        const QImage image = MandalaAnimation(settings).renderFrame({30, 30}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 3, 3), QColor(0, 255, 255));
        // Mid above 0.05: the hue turns with time instead (50 degrees per second).
        const QImage tinted = MandalaAnimation(settings).renderFrame({30, 30}, 2.4, 1.0,
                                                                       audio(0, 0.5, 0));
        // 2.4 s × 50 degrees = 120. One degree is allowed because the hue is read back from 8-bit
        // channels.
        QVERIFY(std::abs(pixel(tinted, 3, 3).hsvHue() - 120) <= 1);
    }

    void mandalaTablesSharedAndWorkerCountFree()
    {
        ilo::MandalaSettings settings;
        settings.angle_factor = 7.0f;
        ilo::setParallelRowsMaxThreads(1);
        const QImage single = MandalaAnimation(settings).renderFrame({171, 123}, 2.0, 1.0,
                                                                       audio(0.2, 0, 0.3));
        // Read after the first frame, which may have to build the tables. A new object with the
        // same settings and size must then leave the counter alone.
        const int builds = MandalaAnimation::tableBuilds();
        // No check stands between setting the limit to 1 and lifting it here, so a failure cannot
        // leave later tests on one thread.
        ilo::setParallelRowsMaxThreads(0);
        const QImage several = MandalaAnimation(settings).renderFrame({171, 123}, 2.0, 1.0,
                                                                        audio(0.2, 0, 0.3));
        QCOMPARE(MandalaAnimation::tableBuilds(), builds);
        // Exact equality: splitting the rows differently must not change a single pixel.
        QCOMPARE(several, single);
    }

    void mandalaWithScaleIsValidPremultiplied()
    {
        const QImage image =
            MandalaAnimation(ilo::MandalaSettings()).renderFrame({40, 30}, 1.0, 0.5, {});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const QRgb p = image.pixel(x, y);
                // In premultiplied storage a channel holds colour × alpha, so it cannot exceed
                // alpha: white at half opacity is stored as 128 in all four. A larger value would
                // overflow when blended.
                QVERIFY(qRed(p) <= qAlpha(p) && qGreen(p) <= qAlpha(p) && qBlue(p) <= qAlpha(p));
            }
        }
    }

    void polygonRowsStackDownThePicture()
    {
        ilo::PsychedelicPolygonWaveSettings settings;
        settings.useFixedColor = true;
        settings.waveColor = Qt::white;
        settings.bgColor = Qt::black;
        // Without amplitude the waves are straight rows 30 pixels apart. With a pen of 4, heights
        // 60 and 90 are on a row and 75 is in the gap, whatever the time.
        settings.amplitude = 0.0;
        settings.penWidth = 4;
        settings.y_step = 30;
        const QImage image =
            PsychedelicPolygonWaveAnimation(settings).renderFrame({200, 500}, 1.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 100, 60), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 100, 90), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 100, 75), QColor(Qt::black));
        // The polyline reaches x = width when the width is a multiple of the step.
        GEO_COMPARE_COLOUR(pixel(image, 199, 60), QColor(Qt::white));
    }

    void crystalsWithEqualRadiiAndNoPulse()
    {
        ilo::PulsatingCrystalsSettings settings;
        settings.numCrystals = 1;
        // Equal bounds leave the random radius no choice, and without pulsation it is still 20 at
        // time 1.
        settings.minBaseRadius = 20;
        settings.maxBaseRadius = 20;
        settings.pulsationAmplitude = 0.0;
        settings.useFixedColor = true;
        settings.crystalColor = Qt::white;
        settings.bgColor = Qt::black;
        const QImage image =
            PulsatingCrystalsAnimation(settings).renderFrame({500, 500}, 1.0, 1.0, {});
        int lit = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                lit += qGray(image.pixel(x, y)) > 128;
        // A disc of radius 20 (cut by the border at most).
        QVERIFY(lit <= int(M_PI * 400) + 40);
        QVERIFY(lit >= 300);
    }

    void degenerateSettings_data() { geotest::addDegenerateNumberRows(); }
    // Each row supplies one number for the floating-point settings and one count for the integer
    // ones, and all four animations get both where they have such settings.
    void degenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        ilo::CrossLineSettings cross;
        cross.speedFactor = number;
        cross.distBtwLines = count;
        cross.lnThickness = count;
        cross.lineAngle = count;
        // Takes the random hue path, which a fixed line colour would skip.
        cross.changeColorState = true;
        CrossLineAnimation crossAnimation(cross);
        renderDegenerate(crossAnimation);

        ilo::MandalaSettings mandala;
        mandala.animationSpeed = number;
        mandala.angle_factor = float(number);
        mandala.radius_factor = float(number);
        MandalaAnimation mandalaAnimation(mandala);
        renderDegenerate(mandalaAnimation);
        // The same extreme values go through the palette colouring as well as the hue wheel; the
        // first object has already been rendered.
        mandala.useCustomPalette = true;
        MandalaAnimation paletteAnimation(mandala);
        renderDegenerate(paletteAnimation);

        ilo::PsychedelicPolygonWaveSettings wave;
        wave.animationSpeed = number;
        wave.hueSpeed = number;
        wave.amplitude = number;
        wave.x_freq = number;
        wave.y_freq = number;
        wave.penWidth = count;
        PsychedelicPolygonWaveAnimation waveAnimation(wave);
        renderDegenerate(waveAnimation);

        ilo::PulsatingCrystalsSettings crystals;
        crystals.animationSpeed = number;
        // Caps only the upper end to keep the run short; zero and negative counts pass through
        // unchanged.
        crystals.numCrystals = std::min(count, 200);
        crystals.minBaseRadius = 30;
        crystals.maxBaseRadius = count; // min above max for most rows
        crystals.pulsationAmplitude = number;
        crystals.hueSpeed = number;
        PulsatingCrystalsAnimation crystalsAnimation(crystals);
        renderDegenerate(crystalsAnimation);
    }
};

QTEST_MAIN(TestGeometricLines)
#include "test_geometric_lines.moc"
