/*
 * Checks rotating rays and a mirrored cross of expanding bars by sampling single pixels whose
 * colour follows from simple geometry. For rays, atAngle turns an angle and a radius into a pixel,
 * and the samples are placed well inside a lit or dark sector. For the cross, a wave's phase gives
 * its distance from the centre, and the tests look there and beside it. Both animations are also
 * run with extreme numbers, where renderDegenerate does the checking.
 */
#include <QTest>

#include "animation/geometric/mirrorcrossanimation.h"
#include "animation/geometric/starburstanimation.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// With blur 0 the rays have hard edges. Each ray lights the given share of its sector: 4 rays at
// 0.5 light 45 of every 90 degrees. White on black lets a single sample tell lit from dark.
ilo::StarbustSettings hardRays(int count, double ratio)
{
    ilo::StarbustSettings settings;
    settings.count = count;
    settings.whiteRatio = ratio;
    settings.blurRadius = 0;
    settings.color1 = Qt::white;
    settings.bgColor = Qt::black;
    return settings;
}

// The pixel at `radius` from the picture centre in the direction `degrees` (counter-clockwise
// from three o'clock, as pies and conical gradients measure).
QColor atAngle(const QImage &image, double degrees, double radius)
{
    // Picture rows grow downwards, so the sine is subtracted. In a 200 × 200 picture, 22.5 degrees
    // at radius 60 is pixel (155, 77).
    const double a = qDegreesToRadians(degrees);
    return pixel(image, int(image.width() / 2.0 + radius * std::cos(a)),
                 int(image.height() / 2.0 - radius * std::sin(a)));
}

// Colours and thickness are fixed so that a bar is 10 pixels wide around its radius; waves and
// glow are what the tests vary.
ilo::MirrorCrossSettings plainCross(int waves, bool glow)
{
    ilo::MirrorCrossSettings settings;
    settings.waveCount = waves;
    settings.useGlow = glow;
    settings.thickness = 10.0;
    settings.lineColor = Qt::white;
    settings.bgColor = Qt::black;
    return settings;
}

} // namespace

class TestGeometricStarburst : public QObject
{
    Q_OBJECT
private slots:
    void hardRaysCoverTheirShareOfEachSector()
    {
        StarburstAnimation animation(hardRays(4, 0.5));
        const QImage image = animation.renderFrame({200, 200}, 0.0, 1.0, {});
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        for (int ray = 0; ray < 4; ++ray) {
            // At time 0 the first ray covers 0 to 45 degrees. The samples at 22.5 and 67.5 are the
            // middles of the lit and the dark half, farthest from any smoothed edge.
            GEO_COMPARE_COLOUR(atAngle(image, ray * 90 + 22.5, 60), QColor(Qt::white));
            GEO_COMPARE_COLOUR(atAngle(image, ray * 90 + 67.5, 60), QColor(Qt::black));
        }
    }

    void raysTurnSixtyDegreesPerSecondTimesSpeed()
    {
        StarburstAnimation animation(hardRays(4, 0.5));
        // After 0.75 s the first ray spans 45..90 degrees.
        const QImage image = animation.renderFrame({200, 200}, 0.75, 1.0, {});
        // The same two angles as at time 0, now with the colours exchanged.
        GEO_COMPARE_COLOUR(atAngle(image, 67.5, 60), QColor(Qt::white));
        GEO_COMPARE_COLOUR(atAngle(image, 22.5, 60), QColor(Qt::black));
    }

    void countBelowOneDrawsOneRay_data()
    {
        QTest::addColumn<int>("count");
        // Both counts must act as 1. One ray at share 0.5 then covers 0 to 180 degrees.
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -7;
    }
    void countBelowOneDrawsOneRay()
    {
        QFETCH(int, count);
        StarburstAnimation animation(hardRays(count, 0.5));
        const QImage image = animation.renderFrame({200, 200}, 0.0, 1.0, {});
        // One ray over half the circle: the upper half.
        GEO_COMPARE_COLOUR(atAngle(image, 90, 60), QColor(Qt::white));
        GEO_COMPARE_COLOUR(atAngle(image, 30, 60), QColor(Qt::white));
        // 270 degrees points straight down, into the dark half.
        GEO_COMPARE_COLOUR(atAngle(image, 270, 60), QColor(Qt::black));
    }

    void rayShareIsBounded_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("litUpTo");
        QTest::addColumn<double>("darkFrom");
        // 5 % of a turn is 18 degrees and 95 % is 342. The samples lie 3 or 4 degrees to either
        // side of that, 8 to 10 pixels at radius 150, clear of the smoothed edge.
        QTest::newRow("ratio 0 gives 5 %") << 0.0 << 0.0 << 15.0 << 21.0;
        QTest::newRow("ratio 1 gives 95 %") << 1.0 << 0.0 << 338.0 << 346.0;
        QTest::newRow("low 0.5 lifts 0.9 to 0.95") << 0.9 << 0.5 << 338.0 << 346.0;
    }
    void rayShareIsBounded()
    {
        QFETCH(double, ratio);
        QFETCH(double, low);
        QFETCH(double, litUpTo);
        QFETCH(double, darkFrom);
        StarburstAnimation animation(hardRays(1, ratio));
        const QImage image = animation.renderFrame({400, 400}, 0.0, 1.0, audio(low, 0, 0));
        GEO_COMPARE_COLOUR(atAngle(image, litUpTo, 150), QColor(Qt::white));
        GEO_COMPARE_COLOUR(atAngle(image, darkFrom, 150), QColor(Qt::black));
    }

    void randomColourHoldsForOneTurn()
    {
        ilo::StarbustSettings settings = hardRays(1, 0.95);
        settings.randomize = true;
        StarburstAnimation animation(settings);
        auto rayColour = [&](double time) {
            // The ray starts at 60 degrees per second times the time and covers 342 degrees from
            // there. At 6.5 s that is 390, or 30 after the full turn, so the sample is taken at
            // 32.
            const QImage image = animation.renderFrame({100, 100}, time, 1.0, {});
            // 0.95 of a full turn is lit; sample just behind the leading edge.
            return atAngle(image, std::fmod(time * 60.0, 360.0) + 2.0, 30);
        };
        const QColor first = rayColour(0.5);
        // A turn takes 6 s. Times 0.5 and 5.5 are in the first turn and share a colour, while 6.5
        // is in the second and gets another.
        QCOMPARE(rayColour(5.5), first);
        QVERIFY(rayColour(6.5) != first);
        // Without rotation no turn is ever completed, so neither angle nor colour may change, even
        // after 500 s.
        settings.gSpeed = 0.0;
        StarburstAnimation still(settings);
        QCOMPARE(still.renderFrame({100, 100}, 1.0, 1.0, {}),
                 still.renderFrame({100, 100}, 500.0, 1.0, {}));
    }

    void audioThresholdsAreStrict()
    {
        StarburstAnimation animation(hardRays(1, 0.5));
        const QImage quiet = animation.renderFrame({100, 100}, 1.0, 1.0, {});
        // Mid at exactly 0.05 and high at exactly 0.1 must leave the picture unchanged; only
        // values above them have an effect.
        QCOMPARE(animation.renderFrame({100, 100}, 1.0, 1.0, audio(0, 0.05, 0.1)), quiet);
        // At 1 s the ray spans 60..240 degrees; mid 0.5 gives hue 50 and saturation 100.
        const QImage tinted = animation.renderFrame({100, 100}, 1.0, 1.0, audio(0, 0.5, 0));
        const QColor colour = atAngle(tinted, 150, 30);
        // Small tolerances are needed because the colour passes through 8-bit red, green and blue
        // before hue and saturation are read back.
        QVERIFY(std::abs(colour.hsvHue() - 50) <= 1);
        QVERIFY(std::abs(colour.hsvSaturation() - 100) <= 2);
    }

    void softRaysFillTheWholePicture()
    {
        ilo::StarbustSettings settings = hardRays(4, 0.5);
        // A blur above 0 selects the soft rays, which are not limited to a square around the
        // centre.
        settings.blurRadius = 10;
        settings.posX = 300; // the centre far to the right
        StarburstAnimation animation(settings);
        const QImage image = animation.renderFrame({200, 200}, 0.0, 1.0, {});
        // Seen from the centre at (400, 100), the left border lies in the ray around 180..225.
        GEO_COMPARE_COLOUR(pixel(image, 0, 130), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 0, 10), QColor(Qt::black));
    }

    void hardRaysEndAtThePieSquare()
    {
        ilo::StarbustSettings settings = hardRays(1, 0.95);
        settings.posX = 1000; // centre far right: the pie square (half side 1.41 × 100) misses x = 0
        StarburstAnimation animation(settings);
        // The centre is at x = 1050 and the square reaches about 141 to each side, so it begins
        // near 909. The picture stays black although the ray itself points towards it.
        const QImage image = animation.renderFrame({100, 100}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 0, 50), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 99, 50), QColor(Qt::black));
    }

    void starburstDegenerateSettings_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("blur");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The largest count is tried with blur 0 and with blur 10, because hard and soft rays are
        // drawn in different ways.
        QTest::newRow("huge count hard") << std::numeric_limits<int>::max() << 0.5 << 1.0 << 0;
        QTest::newRow("huge count soft") << std::numeric_limits<int>::max() << 0.5 << 1.0 << 10;
        QTest::newRow("min count") << std::numeric_limits<int>::min() << 0.5 << 1.0 << 0;
        // NaN makes every ordering comparison false, so a plain std::clamp passes it on unchanged.
        // That is why it has rows of its own.
        QTest::newRow("nan ratio") << 12 << nan << 1.0 << 10;
        QTest::newRow("nan speed") << 12 << 0.5 << nan << 0;
        QTest::newRow("huge speed") << 12 << 0.5 << 1e300 << 10;
        QTest::newRow("huge blur") << 12 << 0.5 << 1.0 << std::numeric_limits<int>::max();
    }
    void starburstDegenerateSettings()
    {
        QFETCH(int, count);
        QFETCH(double, ratio);
        QFETCH(double, speed);
        QFETCH(int, blur);
        ilo::StarbustSettings settings = hardRays(count, ratio);
        settings.gSpeed = speed;
        settings.blurRadius = blur;
        // Random colours depend on the number of turns, so this also takes NaN and huge speeds
        // through the choice of colour.
        settings.randomize = true;
        StarburstAnimation animation(settings);
        renderDegenerate(animation);
    }

    void crossBarsAtPhaseRadii()
    {
        // Two waves start half a phase apart. The bars of wave 1 lie 39 pixels from the centre, at
        // 139 and 61, in both directions, and each is 10 pixels wide, so the samples at 139 and 60
        // hit them.
        MirrorCrossAnimation animation(plainCross(2, false));
        const QImage image = animation.renderFrame({200, 200}, 0.0, 1.0, {});
        // Wave 0 at radius 0: bars through the centre; wave 1 at 0.5^1.2 × 90 = 39.17.
        GEO_COMPARE_COLOUR(pixel(image, 170, 100), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 100, 20), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 10, 139), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 10, 60), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 139, 190), QColor(Qt::white));
        // This pixel is 70 from the centre along both axes, well away from the bars at 0 and 39.
        GEO_COMPARE_COLOUR(pixel(image, 170, 170), QColor(Qt::black));
    }

    void glowKeepsOnlyTheOuterArms()
    {
        // One wave at phase 0.5 (0.45 × t = 0.5): radius 39.17.
        const double time = 0.5 / 0.45;
        const QImage plain = MirrorCrossAnimation(plainCross(1, false))
                                 .renderFrame({200, 200}, time, 1.0, {});
        const QImage glow = MirrorCrossAnimation(plainCross(1, true))
                                .renderFrame({200, 200}, time, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(plain, 100, 139), QColor(Qt::white));
        // Without glow the bar runs across the whole picture and passes (100, 139). With glow the
        // stretch between the arms is left out, so the same pixel is black.
        GEO_COMPARE_COLOUR(pixel(glow, 100, 139), QColor(Qt::black));
        // The arms are painted with a gradient, so they only have to be bright, not fully white.
        // The three samples cover a right, a left and a lower arm.
        QVERIFY(pixel(glow, 185, 139).red() > 200);
        QVERIFY(pixel(glow, 15, 60).red() > 200);
        QVERIFY(pixel(glow, 139, 185).red() > 200);
        GEO_COMPARE_COLOUR(pixel(glow, 100, 100), QColor(Qt::black));
    }

    void lateWavesFadeOut()
    {
        // Phase 0.825: radius 0.825^1.2 × 90 = 71.45, at half its alpha. Without glow the
        // full-length bar is painted by two mirrors, so half alpha twice gives 75 %.
        MirrorCrossAnimation animation(plainCross(1, false));
        const QImage image = animation.renderFrame({200, 200}, 0.825 / 0.45, 1.0, {});
        // The bar lies at 100 + 71 = 171. Painting half alpha twice gives 0.5 + 0.5 × 0.5 = 0.75,
        // and 0.75 × 255 is 191.
        GEO_COMPARE_COLOUR(pixel(image, 5, 171), QColor(191, 191, 191));
        // With glow each arm is painted once: the peak of its gradient at half alpha.
        MirrorCrossAnimation glow(plainCross(1, true));
        const QImage glowing = glow.renderFrame({200, 200}, 0.825 / 0.45, 1.0, {});
        // A single coat at half alpha can reach at most about 127. The tolerance covers how far
        // the sampled pixel is from the gradient's peak.
        QVERIFY(std::abs(pixel(glowing, 195, 171).red() - 124) <= 8);
    }

    void mirrorCrossDegenerateSettings_data()
    {
        QTest::addColumn<int>("waves");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("speed");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Each row changes one value and keeps the others ordinary, so a failure points to its
        // cause.
        QTest::newRow("no waves") << 0 << 10.0 << 1.0;
        QTest::newRow("negative waves") << -3 << 10.0 << 1.0;
        QTest::newRow("huge waves") << std::numeric_limits<int>::max() << 10.0 << 1.0;
        QTest::newRow("nan thickness") << 2 << nan << 1.0;
        QTest::newRow("negative thickness") << 2 << -50.0 << 1.0;
        QTest::newRow("huge thickness") << 2 << 1e300 << 1.0;
        QTest::newRow("nan speed") << 2 << 10.0 << nan;
    }
    void mirrorCrossDegenerateSettings()
    {
        QFETCH(int, waves);
        QFETCH(double, thickness);
        QFETCH(double, speed);
        // Every row runs with and without glow, since the two draw their bars differently.
        for (const bool glow : {false, true}) {
            ilo::MirrorCrossSettings settings = plainCross(waves, glow);
            settings.thickness = thickness;
            settings.speedFactor = speed;
            MirrorCrossAnimation animation(settings);
            renderDegenerate(animation);
        }
    }
};

QTEST_MAIN(TestGeometricStarburst)
#include "test_geometric_starburst.moc"
