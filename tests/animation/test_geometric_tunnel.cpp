/*
 * Checks three animations that compute a colour for each pixel: a two-colour tunnel, an illusion
 * pattern and a spiral swirl. Static helpers of the tunnel are compared with known values, while
 * rendered frames are compared with expected colours, with a formula written out in the test, or
 * with a second render. Two pieces of state outlive a single animation object: the worker limit,
 * which must be put back after use, and the illusion's count of geometry builds, which is
 * therefore compared only as a difference.
 */
#include <QTest>

#include "animation/geometric/illusionanimation.h"
#include "animation/geometric/spiralswirlanimation.h"
#include "animation/geometric/tunnelanimation.h"
#include "animation/raster/parallelrows.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// Renders once with a single worker and once with the pool's workers.
template<class Animation, class Settings>
void compareWorkerCounts(const Settings &settings, QSize size, double time,
                         const AudioFrameData &levels)
{
    // The limit is set through a free function and outlasts the animation objects, so each render
    // has to follow its own call.
    ilo::setParallelRowsMaxThreads(1);
    const QImage single = Animation(settings).renderFrame(size, time, 1.0, levels);
    ilo::setParallelRowsMaxThreads(7);
    const QImage several = Animation(settings).renderFrame(size, time, 1.0, levels);
    // Set back before the comparison, because QCOMPARE returns from the function on failure and
    // would leave the limit of 7 in force for later tests.
    ilo::setParallelRowsMaxThreads(0);
    QCOMPARE(several, single);
}

} // namespace

class TestGeometricTunnel : public QObject
{
    Q_OBJECT
private slots:
    void radiusProfileFollowsPow_data()
    {
        // The values include 0 and stop at 12.999, just below 13, from where the next test expects
        // the exact power.
        QTest::addColumn<double>("x");
        for (const double x : {0.0, 0.001, 0.5, 1.0, 2.37, 7.9, 12.999})
            QTest::newRow(qPrintable(QString::number(x))) << x;
    }
    void radiusProfileFollowsPow()
    {
        QFETCH(double, x);
        const double expected = std::pow(x, 2.2);
        // The tolerance is nearly absolute for small results and relative for large ones: about
        // 0.0012 at x = 0.5, where the power is 0.218, and about 0.28 at x = 12.999, where it is
        // 282.
        QVERIFY(std::abs(TunnelAnimation::radiusProfile(x) - expected) <= 1e-3 * (1 + expected));
    }

    // QCOMPARE on doubles allows only a relative error of about 1e-12, far tighter than the 1e-3
    // above, so an interpolated value would not pass from 13 upwards.
    void radiusProfileAboveTheTableIsExact()
    {
        QCOMPARE(TunnelAnimation::radiusProfile(13.0), std::pow(13.0, 2.2));
        QCOMPARE(TunnelAnimation::radiusProfile(40.5), std::pow(40.5, 2.2));
    }

    // Values worked out by hand from the hash's definition (32-bit wrap-around arithmetic, the
    // low 31 bits as a float over 2^31).
    void hashKnownValues_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // Each expected value is the integer in the row's comment divided by 2^31, for example
        // 34894294 / 2147483648 = 0.016249.
        QTest::addColumn<float>("expected");
        QTest::newRow("0, 0") << 0 << 0 << 0.0f;
        QTest::newRow("1, 0") << 1 << 0 << 0.016248922795057297f; // low bits 34894294
        QTest::newRow("0, 1") << 0 << 1 << 0.5365490913391113f; // 1152230437
        QTest::newRow("3, 7") << 3 << 7 << 0.12144790589809418f; // 260807386
        QTest::newRow("-1, -1") << -1 << -1 << 0.34047651290893555f; // 731167729
        QTest::newRow("-50, 39") << -50 << 39 << 0.48698750138282776f; // 1045797726
        QTest::newRow("ring offset 12") << 12 << 20863 << 0.35578858852386475f; // 764050156
        // Arithmetic on the two ends of int soon leaves its range. The expected value holds only
        // if it wraps modulo 2^32, which in C++ calls for unsigned operands.
        QTest::newRow("int ends") << std::numeric_limits<int>::max()
                                  << std::numeric_limits<int>::min()
                                  << 0.08099669218063354f; // 173939069
    }
    void hashKnownValues()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(float, expected);
        // The float comparison is relative, so the row expecting 0 accepts exactly 0 and nothing
        // close to it.
        QCOMPARE(TunnelAnimation::hash2D(a, b), expected);
    }

    // Samples 15 × 9 = 135 pairs, negative inputs included. The range is half open: 0 is allowed
    // and 1 is not.
    void hashIsAFraction()
    {
        for (int a = -50; a < 50; a += 7) {
            for (int b = -3; b < 40; b += 5) {
                const float h = TunnelAnimation::hash2D(a, b);
                QVERIFY(h >= 0.0f && h < 1.0f);
            }
        }
    }

    // Every pixel must equal one of the two colours exactly, so edges may not be blended. The
    // colours have to differ, or a pixel would be counted twice and the sum would exceed 160 ×
    // 120.
    void tunnelUsesOnlyItsTwoColours()
    {
        ilo::TunnelSettings settings;
        settings.primaryColor = QColor(250, 10, 20);
        settings.secondaryColor = QColor(0, 0, 90);
        const QImage image = TunnelAnimation(settings).renderFrame({160, 120}, 3.2, 1.0, {});
        int primary = 0;
        int secondary = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                primary += p == settings.primaryColor.rgba();
                secondary += p == settings.secondaryColor.rgba();
            }
        }
        QCOMPARE(primary + secondary, 160 * 120);
        QVERIFY(primary > 0);
        QVERIFY(secondary > 0);
    }

    // In premultiplied data no channel may exceed its alpha. Scan lines are read raw, because
    // QImage::pixel() would divide the alpha out again and hide a violation.
    void tunnelOpacityIsValidPremultiplied()
    {
        ilo::TunnelSettings settings;
        const QImage image = TunnelAnimation(settings).renderFrame({64, 48}, 1.0, 0.5, {});
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY(qRed(line[x]) <= qAlpha(line[x]));
                // 255 × 0.5 = 127.5, so rounding either way stays within one of 128.
                QVERIFY(std::abs(qAlpha(line[x]) - 128) <= 1);
            }
        }
    }

    void tunnelSameWithOneOrSeveralWorkers()
    {
        // 117 rows cannot be split equally among 7 workers (7 × 16 = 112), so uneven shares are
        // covered too.
        compareWorkerCounts<TunnelAnimation>(ilo::TunnelSettings(), {203, 117}, 12.34,
                                             audio(0.3, 0.4, 0.5));
    }

    void illusionSameWithOneOrSeveralWorkers()
    {
        compareWorkerCounts<IllusionAnimation>(ilo::IllusionSettings(), {211, 97}, 5.5,
                                               audio(0.3, 0.4, 0.5));
    }

    void spiralSwirlSameWithOneOrSeveralWorkers()
    {
        compareWorkerCounts<SpiralSwirlAnimation>(ilo::SpiralSwirlSettings(), {150, 101}, 2.25,
                                                  audio(0.3, 0.4, 0.5));
    }

    // Two objects with equal settings and size must share one set of tables. The build count keeps
    // growing during the run, so it is read after the first render and later reads are compared
    // with that value.
    void illusionSharesGeometryBetweenObjects()
    {
        ilo::IllusionSettings settings;
        settings.glowRadius = 0.3125; // a geometry no other test uses
        const QImage first = IllusionAnimation(settings).renderFrame({90, 70}, 1.5, 1.0, {});
        const int builds = IllusionAnimation::IllusionRenderer::geometryBuilds();
        const QImage second = IllusionAnimation(settings).renderFrame({90, 70}, 1.5, 1.0, {});
        QCOMPARE(IllusionAnimation::IllusionRenderer::geometryBuilds(), builds);
        QCOMPARE(second, first);

        // Another size builds new tables; going back reuses the first.
        IllusionAnimation animation(settings);
        animation.renderFrame({91, 70}, 1.5, 1.0, {});
        QCOMPARE(IllusionAnimation::IllusionRenderer::geometryBuilds(), builds + 1);
        // The 90 × 70 tables must survive the building of those for 91 × 70, so at least two
        // geometries have to be kept at once.
        QCOMPARE(animation.renderFrame({90, 70}, 1.5, 1.0, {}), first);
        QCOMPARE(IllusionAnimation::IllusionRenderer::geometryBuilds(), builds + 1);
    }

    // Zero contrast flattens the pattern to a tone of 0.5, and zero strength removes the glow.
    // Halfway from black to white is 127.5, expected as 128 at every sampled pixel.
    void illusionZeroContrastGivesHalfTone()
    {
        ilo::IllusionSettings settings;
        settings.contrast = 0.0;
        settings.glowStrength = 0.0;
        settings.darkColor = Qt::black;
        settings.brightColor = Qt::white;
        const QImage image = IllusionAnimation(settings).renderFrame({40, 30}, 0.7, 1.0, {});
        for (int y = 0; y < 30; y += 3)
            for (int x = 0; x < 40; x += 3)
                GEO_COMPARE_COLOUR(pixel(image, x, y), QColor(128, 128, 128));
    }

    void illusionGlowLightensTheCentre()
    {
        ilo::IllusionSettings settings;
        // With the pattern flattened to 0.5, any difference in brightness across the frame comes
        // from the glow alone.
        settings.contrast = 0.0;
        settings.glowStrength = 1.0;
        settings.glowRadius = 0.5;
        settings.darkColor = Qt::black;
        settings.brightColor = Qt::white;
        const QImage image = IllusionAnimation(settings).renderFrame({100, 100}, 0.7, 1.0, {});
        // Centre pixel at r = 0.014: tone 0.5 + 0.5 × exp(-(0.014/0.5)^2) is almost white.
        QVERIFY(pixel(image, 50, 50).red() >= 254);
        // At the border (r ≈ 1) the glow is exp(-4): 0.5 + 0.5 × 0.018.
        QVERIFY(std::abs(pixel(image, 50, 99).red() - 130) <= 1);
        settings.glowRadius = 0.0; // 0.0001: only the exact centre would glow
        const QImage narrow = IllusionAnimation(settings).renderFrame({100, 100}, 0.7, 1.0, {});
        // With a radius of 0.0001 the centre pixel is 0.014 / 0.0001 = 140 radii away. exp(-140^2)
        // is zero in a double, so the plain half tone remains.
        GEO_COMPARE_COLOUR(pixel(narrow, 50, 50), QColor(128, 128, 128));
    }

    // The branch count multiplies both the angle and the wobble, so 0 removes them and the colour
    // depends on the radius alone. Pixels at equal distances left, right, above and below (100,
    // 100) must then match exactly.
    void spiralSwirlWithoutBranchesIsConcentric()
    {
        ilo::SpiralSwirlSettings settings;
        settings.branches = 0;
        const QImage image = SpiralSwirlAnimation(settings).renderFrame({200, 200}, 1.3, 1.0, {});
        for (const int d : {10, 37, 64, 90}) {
            const QColor right = pixel(image, 100 + d, 100);
            QCOMPARE(pixel(image, 100 - d, 100), right);
            QCOMPARE(pixel(image, 100, 100 + d), right);
            QCOMPARE(pixel(image, 100, 100 - d), right);
        }
    }

    void spiralSwirlMatchesItsFormula()
    {
        // The pixel formula written out directly, without tables, for a few pixels.
        const ilo::SpiralSwirlSettings settings;
        const QSize size(160, 90);
        const double time = 3.7;
        const QImage image = SpiralSwirlAnimation(settings).renderFrame(size, time, 1.0, {});
        // The centre is half of 160 × 90, and the unit is half the shorter side, so r = 1 touches
        // the top and bottom edges.
        const double cx = 80.0;
        const double cy = 45.0;
        const double unit = 45.0;
        // Covers two opposite corners, the exact centre, where r is 0 and atan2(0, 0) gives 0, and
        // a point close to the centre at r = 0.35.
        for (const QPoint p : {QPoint(0, 0), QPoint(17, 60), QPoint(80, 45), QPoint(159, 89),
                               QPoint(95, 40)}) {
            const double u = (p.x() - cx) / unit;
            const double v = (p.y() - cy) / unit;
            const double r = std::sqrt(u * u + v * v);
            const double theta = std::atan2(v, u);
            const double wobble = std::sin(r * settings.ringFrequency - 2.5 * time)
                * settings.rippleShift;
            const double a = settings.spiralTightness * r + (theta + wobble) * settings.branches
                - 1.5 * time;
            // Maps the cosine to 0..1. The next step, c * c * (3 - 2c), keeps 0, 0.5 and 1 in
            // place and steepens the change between them.
            const double c = 0.5 + 0.5 * std::cos(a);
            double shade = c * c * (3.0 - 2.0 * c);
            // The haze weight falls from 1 at the centre to 0 at the haze radius, so there is no
            // visible step at its edge. The sum can exceed 1 and is clamped.
            if (r < settings.centerHazeRadius)
                shade = std::clamp((0.5 + 0.5 * std::cos(r / settings.centerHazeRadius
                                                         * 3.14159265359))
                                           * settings.centerHazeIntensity
                                       + shade,
                                   0.0, 1.0);
            // The conversion truncates instead of rounding, so a shade of 0.5 gives 127. A plain
            // grey is also only right while the default dark and bright colours are black and
            // white.
            const int grey = int(255 * shade);
            QCOMPARE(pixel(image, p.x(), p.y()), QColor(grey, grey, grey));
        }
    }

    void spiralSwirlCentreHaze()
    {
        ilo::SpiralSwirlSettings settings;
        // At a tenth of the haze radius the weight is 0.5 + 0.5 × cos(0.1π) = 0.976, and 5 × 0.976
        // = 4.88 is clamped to 1. The result is white whatever the spiral's shade is there.
        settings.centerHazeIntensity = 5.0;
        settings.darkColor = Qt::black;
        settings.brightColor = Qt::white;
        const QImage image = SpiralSwirlAnimation(settings).renderFrame({200, 200}, 0.4, 1.0, {});
        // Inside a tenth of the haze radius the haze alone passes full brightness.
        GEO_COMPARE_COLOUR(pixel(image, 101, 100), QColor(Qt::white));
    }

    void perPixelDegenerateSettings_data()
    {
        // Each row pairs one floating-point value with one integer. The test puts them into many
        // fields at once, so the last two rows combine infinity or 1e300 with the ends of int.
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("count");
        QTest::newRow("zeros") << 0.0 << 0;
        QTest::newRow("negative") << -5.0 << -3;
        QTest::newRow("nan") << kNaN << 2;
        QTest::newRow("infinite") << kInf << std::numeric_limits<int>::max();
        QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::min();
    }
    void perPixelDegenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        ilo::TunnelSettings tunnel;
        tunnel.speedFactor = number;
        tunnel.ringFrequency = number;
        // The count goes in without a clamp here, so the ends of int reach the per-pixel
        // arithmetic.
        tunnel.radialSlices = count;
        TunnelAnimation tunnelAnimation(tunnel);
        renderDegenerate(tunnelAnimation);

        ilo::IllusionSettings illusion;
        illusion.speedFactor = number;
        illusion.spiralArms = count;
        illusion.ringDepthFreq = number;
        illusion.contrast = number;
        illusion.gamma = number;
        // With the end fixed at 0, the zero row gives a range without width, and the infinite and
        // huge rows put the start beyond the end.
        illusion.spiralStart = number;
        illusion.spiralEnd = 0.0;
        illusion.glowRadius = number;
        IllusionAnimation illusionAnimation(illusion);
        renderDegenerate(illusionAnimation);

        ilo::SpiralSwirlSettings swirl;
        swirl.speedFactor = number;
        swirl.branches = count;
        swirl.spiralTightness = number;
        // In the formula written out above, a radius that is zero, negative or NaN makes r <
        // radius false, so the division by it is never reached. An infinite radius gives r /
        // radius = 0, which means full haze everywhere.
        swirl.centerHazeRadius = number;
        swirl.centerHazeIntensity = number;
        SpiralSwirlAnimation swirlAnimation(swirl);
        renderDegenerate(swirlAnimation);
    }
};

// Generates a separate main() for these tests, so this source has to be built as its own
// executable.
QTEST_MAIN(TestGeometricTunnel)
#include "test_geometric_tunnel.moc"
