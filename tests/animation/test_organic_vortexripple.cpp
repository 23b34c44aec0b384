// Swirling vortex and twist ripple: polar probes, shared tables, workers, empty meshes and
// degenerate settings.

#include "animation/organic/vortexrippleanimations.h"
#include "organictesthelpers.h"

#include <QTest>

#include <limits>

using namespace organictest;
using namespace ilo;

// Checks the swirling vortex and the twist ripple by rendering single frames and probing pixels
// whose colour follows from simple geometry: the centre, points at equal distance, or a frame with
// nothing drawn over its background. The vortex reads angle and distance from tables made for a
// frame size, with the centre at half the width and height, rounded down. The ripple cases pick
// colours that make a flat background or a missing red channel easy to prove. Rows from the _data
// slots drive the slots of the matching name.
class TestOrganicVortexRipple : public QObject
{
    Q_OBJECT

private slots:
    void vortexCentreOfOddFrame()
    {
        // At time 0 the centre has angle 0 and distance 0, so its hue is 0: red.
        const QImage image = SwirlingVortexAnimation(SwirlingVortexSettings())
                                     .renderFrame(QSize(101, 71), 0.0, 1.0, {});
        QCOMPARE(image.pixel(50, 35), qRgb(255, 0, 0));
    }

    void vortexWithoutArmsDrawsRings()
    {
        SwirlingVortexSettings settings;
        // With factor 0 the angle drops out of the wave, leaving distance as the one thing that
        // varies between pixels.
        settings.angle_factor = 0.0;
        const QImage image = SwirlingVortexAnimation(settings).renderFrame(QSize(101, 101), 1.3, 1.0, {});
        // Pixels at the same distance from the centre share one colour.
        QCOMPARE(image.pixel(60, 50), image.pixel(50, 60));
        QCOMPARE(image.pixel(40, 50), image.pixel(50, 40));
        QCOMPARE(image.pixel(60, 50), image.pixel(40, 50));
        // Distances 10 and 40 in a frame 101 wide give hues 10 / 101 × 360 ≈ 36° and 143° before
        // the offset they share, so the colours must differ.
        QVERIFY(image.pixel(60, 50) != image.pixel(90, 50));
    }

    void vortexCustomPaletteMidway()
    {
        SwirlingVortexSettings settings;
        settings.useCustomPalette = true;
        settings.color1 = QColor(0, 0, 0);
        settings.color2 = QColor(200, 100, 50);
        const QImage image = SwirlingVortexAnimation(settings).renderFrame(QSize(11, 11), 0.0, 1.0, {});
        // w = sin(0) = 0 at the centre: half way between the two colours.
        QCOMPARE(image.pixel(5, 5), qRgb(100, 50, 25));
    }

    void vortexKeptInstanceRebuildsForNewSize()
    {
        SwirlingVortexAnimation kept{SwirlingVortexSettings()};
        const QImage a = kept.renderFrame(QSize(80, 60), 2.0, 1.0, {});
        // The second size must not reuse the tables of the first: this frame has to equal one from
        // a fresh object, and going back to 80 × 60 must give the first frame again.
        const QImage b = kept.renderFrame(QSize(61, 33), 2.0, 1.0, {});
        QCOMPARE(b, SwirlingVortexAnimation(SwirlingVortexSettings()).renderFrame(QSize(61, 33), 2.0, 1.0, {}));
        QCOMPARE(kept.renderFrame(QSize(80, 60), 2.0, 1.0, {}), a);
        const auto tables = SwirlingVortexAnimation::tablesFor(QSize(61, 33));
        QCOMPARE(tables->angle.size(), size_t(61 * 33));
        // Tables are stored row by row: row 33 / 2 = 16 and column 61 / 2 = 30 give index 16 × 61
        // + 30 = 1006, the centre, where the distance is 0.
        QCOMPARE(tables->distance[size_t(16 * 61 + 30)], 0.0f);
    }

    void vortexMidSetsTimeHue()
    {
        const QImage image = SwirlingVortexAnimation(SwirlingVortexSettings())
                                     .renderFrame(QSize(40, 40), 1.0, 1.0, levels(0, 0.4, 0));
        // Columns 0, 9, 18, 27 and 36 lie at different distances from the centre, so their hues
        // would differ without the mid level.
        for (int x = 0; x < 40; x += 9)
            QCOMPARE(image.pixelColor(x, 7).hsvHue(), 50);
    }

    void vortexOneWorkerMatchesSeveral()
    {
        // Mid stays 0: a mid level would set one hue for the whole frame and could hide a row
        // drawn in the wrong place.
        verifyWorkerIndependence(makerOf<SwirlingVortexAnimation>(SwirlingVortexSettings()),
                                 QSize(320, 240), 3.1, levels(0.2, 0.0, 0.3));
    }

    void rippleWithoutStepsDrawsOnlyBackground_data()
    {
        QTest::addColumn<int>("uSteps");
        QTest::addColumn<int>("vSteps");
        QTest::newRow("no u") << 0 << 40;
        QTest::newRow("no v") << 80 << 0;
        QTest::newRow("negative") << -3 << -9;
    }

    void rippleWithoutStepsDrawsOnlyBackground()
    {
        QFETCH(int, uSteps);
        QFETCH(int, vSteps);
        TwistRippleSettings settings;
        settings.uSteps = uSteps;
        settings.vSteps = vSteps;
        // Two equal background colours turn a gradient between them into a flat fill, which isFlat
        // can compare with one value.
        settings.bgColor1 = QColor(10, 20, 30);
        settings.bgColor2 = QColor(10, 20, 30);
        const QImage image = TwistRippleAnimation(settings).renderFrame(QSize(120, 90), 1.0, 1.0, {});
        QVERIFY(isFlat(image, qRgb(10, 20, 30)));
        // The control case: the same settings with 80 × 40 steps must draw something, which ties
        // the flat frame above to the step counts.
        TwistRippleSettings drawn = settings;
        drawn.uSteps = 80;
        drawn.vSteps = 40;
        QVERIFY(!isFlat(TwistRippleAnimation(drawn).renderFrame(QSize(120, 90), 1.0, 1.0, {}), qRgb(10, 20, 30)));
    }

    void rippleRampColoursStayBetweenCellColours()
    {
        TwistRippleSettings settings;
        // With dynamic colour off the two cell colours apply. They and the black background have
        // no red, so no mix of them has any either, at line edges too.
        settings.useDynamicCellColor = false;
        settings.bgColor1 = QColor(0, 0, 0);
        settings.bgColor2 = QColor(0, 0, 0);
        settings.cellColor1 = QColor(0, 200, 0);
        settings.cellColor2 = QColor(0, 0, 200);
        const QImage image = TwistRippleAnimation(settings).renderFrame(QSize(200, 200), 2.0, 1.0, {});
        bool sawLine = false;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb p = image.pixel(x, y);
                QCOMPARE(qRed(p), 0);
                // Green falls as blue rises along the ramp, 100 + 100 half way, so the sum is near
                // 200 on a full-strength line; the limit 100 also accepts softened lines.
                sawLine = sawLine || qGreen(p) + qBlue(p) > 100;
            }
        }
        QVERIFY(sawLine);
    }

    void rippleIsDeterministic()
    {
        const QImage a = TwistRippleAnimation(TwistRippleSettings()).renderFrame(QSize(160, 120), 5.5, 1.0, levels(0.3, 0.3, 0.3));
        const QImage b = TwistRippleAnimation(TwistRippleSettings()).renderFrame(QSize(160, 120), 5.5, 1.0, levels(0.3, 0.3, 0.3));
        QCOMPARE(a, b);
    }

    void degenerateSettings_data()
    {
        addDegenerateColumns();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("vortex zero size") << makerOf<SwirlingVortexAnimation>(SwirlingVortexSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("vortex one row") << makerOf<SwirlingVortexAnimation>(SwirlingVortexSettings()) << QSize(50, 1) << 1.0;
        SwirlingVortexSettings wildVortex;
        wildVortex.swirl_factor = nan;
        wildVortex.time_factor = inf;
        QTest::newRow("vortex nan") << makerOf<SwirlingVortexAnimation>(wildVortex) << QSize(30, 20) << 1.0;
        QTest::newRow("vortex infinite time") << makerOf<SwirlingVortexAnimation>(SwirlingVortexSettings()) << QSize(30, 20) << inf;
        QTest::newRow("ripple zero size") << makerOf<TwistRippleAnimation>(TwistRippleSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("ripple zero height") << makerOf<TwistRippleAnimation>(TwistRippleSettings()) << QSize(40, 0) << 1.0;
        TwistRippleSettings behindEye;
        behindEye.base_camera_distance = 50.0; // parts of the tube pass behind the eye
        QTest::newRow("ripple behind eye") << makerOf<TwistRippleAnimation>(behindEye) << QSize(60, 40) << 1.0;
        TwistRippleSettings huge;
        // Each count fits in an int, but their product, 10^18, does not fit in 32 bits, and a mesh
        // of that size could not be stored.
        huge.uSteps = 1000000000;
        huge.vSteps = 1000000000;
        QTest::newRow("ripple huge steps") << makerOf<TwistRippleAnimation>(huge) << QSize(20, 20) << 1.0;
        TwistRippleSettings wildRipple;
        wildRipple.radius = nan;
        wildRipple.v_max = inf;
        wildRipple.twistSpeed = nan;
        QTest::newRow("ripple nan") << makerOf<TwistRippleAnimation>(wildRipple) << QSize(30, 20) << 1.0;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

QTEST_MAIN(TestOrganicVortexRipple)
#include "test_organic_vortexripple.moc"
