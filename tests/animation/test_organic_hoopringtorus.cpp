// Hoop, ring and torus: arc colours and radii, the ring's cycle and random hue, empty meshes and
// degenerate settings.

#include "animation/organic/hoopringtorusanimations.h"
#include "organictesthelpers.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace organictest;
using namespace ilo;

namespace {

// The pixel on the circle of radius r about the centre of a w × h frame, at the angle (radians,
// counter-clockwise from 3 o'clock as arcs are drawn).
QPoint onCircle(int w, int h, double r, double angle)
{
    // Image rows count downwards, so the sine is subtracted to make angles run counter-clockwise.
    // Flooring picks the pixel that holds the point: for a 200 × 200 frame, r = 40 and angle 1,
    // the point (121.6, 66.3) gives pixel (121, 66).
    return QPoint(int(std::floor(w / 2.0 + r * std::cos(angle))),
                  int(std::floor(h / 2.0 - r * std::sin(angle))));
}

} // namespace

// QtTest runs the private slots in turn; a slot ending in _data fills the table of rows for the
// slot of the same name without that ending. The tests build a fresh animation for a frame, so the
// picture can depend only on settings, size, time and audio levels, and then compare pixels with
// values worked out by hand.
class TestOrganicHoopRingTorus : public QObject
{
    Q_OBJECT

private slots:
    void hoopHueWheelWithoutColours()
    {
        HoopSettings settings;
        settings.colors.clear();
        // No glow passes, so that the sampled pixels hold the arcs' own colours within the
        // tolerance of 2.
        settings.glowPasses = 0;
        const QImage image = HoopAnimation(settings).renderFrame(QSize(400, 400), 0.0, 1.0, {});
        // 400 × 400: radius step (185 − 25) / 19. At time 0 arc i starts at 0.65 i rad and spans
        // at least 3.5 rad, so the angle 0.65 i + 1 lies on it.
        const double step = (185.0 - 25.0) / 19.0;
        // The 19 in the step and the 18 degrees of hue per arc both assume the default of 20 arcs
        // (360 / 20 = 18); a new default would need both changed. The indices cover the innermost
        // arc, two between and the outermost.
        for (int i : {0, 5, 10, 19}) {
            // For i = 5 the radius is 25 + 5 × 8.42 = 67.1 and the angle 4.25, which gives pixel
            // (170, 260) and the expected hue 90.
            const QPoint p = onCircle(400, 400, 25.0 + i * step, 0.65 * i + 1.0);
            QVERIFY2(pixelNear(image, p.x(), p.y(), QColor::fromHsv(18 * i, 255, 255), 2),
                     qPrintable(describePixel(image, p.x(), p.y())));
        }
    }

    void hoopSingleArcRadius()
    {
        HoopSettings settings;
        // A single arc leaves no gap to divide the radius range by, so it has to sit at the inner
        // radius, here 25 plus the 15 that the audio adds.
        settings.arcNumber = 1;
        settings.glowPasses = 0;
        settings.colors = {QColor(0, 255, 0)};
        const AudioFrameData audio = levels(1.0, 0.0, 0.0); // radius 25 + 15, pen 7 + 2
        const QImage image = HoopAnimation(settings).renderFrame(QSize(200, 200), 0.0, 1.0, audio);
        const QPoint on = onCircle(200, 200, 40.0, 1.0);
        QVERIFY2(pixelNear(image, on.x(), on.y(), QColor(0, 255, 0), 2), qPrintable(describePixel(image, on.x(), on.y())));
        // Radius 25 is where the arc would lie without audio. The pen of 9 covers radii 35.5 to
        // 44.5, so black here shows that the arc moved outwards as a whole and did not just get
        // thicker.
        const QPoint inside = onCircle(200, 200, 25.0, 1.0);
        QCOMPARE(image.pixel(inside), qRgb(0, 0, 0));
    }

    void hoopWithoutArcsIsBackground_data()
    {
        QTest::addColumn<int>("arcs");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -4;
    }

    void hoopWithoutArcsIsBackground()
    {
        QFETCH(int, arcs);
        HoopSettings settings;
        settings.arcNumber = arcs;
        // An unusual colour tells a frame filled with the background from one that merely stayed
        // black.
        settings.secondaryColor = QColor(1, 2, 3);
        QVERIFY(isFlat(HoopAnimation(settings).renderFrame(QSize(50, 40), 2.0, 1.0, {}), qRgb(1, 2, 3)));
    }

    void ringStartsEmptyAndGrows()
    {
        RingSettings settings;
        // At time 0 the radius is 0: background only.
        QVERIFY(isFlat(RingAnimation(settings).renderFrame(QSize(200, 200), 0.0, 1.0, {}), qRgb(0, 0, 0)));
        // 180 px/s: radius 90 after half a second.
        const QImage image = RingAnimation(settings).renderFrame(QSize(200, 200), 0.5, 1.0, {});
        // The centre is (100, 100), so x = 190 lies at radius 180 × 0.5 = 90, on the ring.
        QVERIFY2(pixelNear(image, 190, 100, QColor(255, 255, 255), 2), qPrintable(describePixel(image, 190, 100)));
        // Radius 50 is inside the ring; black here shows that an outline is drawn and not a filled
        // disc.
        QCOMPARE(image.pixel(150, 100), qRgb(0, 0, 0));
    }

    void ringRandomHuePerCycle()
    {
        RingSettings settings;
        settings.randomColor = true;
        // The ring starts again once its radius reaches the corner of the frame: 141.4 px, or
        // about 0.79 s at 180 px/s.
        const double maxRadius = std::hypot(100.0, 100.0);
        const double speed = 180.0;
        // Jumping from cycle 2 to 7 with a new animation each time shows that the colour follows
        // from the time alone, not from the cycles drawn before.
        for (int cycle : {0, 1, 2, 7}) {
            // The extra 90 px puts the ring on pixel (190, 100) in every cycle; for cycle 2 the
            // time is (282.8 + 90) / 180 = 2.07 s.
            const double time = (cycle * maxRadius + 90.0) / speed;
            const QImage image = RingAnimation(settings).renderFrame(QSize(200, 200), time, 1.0, {});
            // This repeats the seed and the single draw that the animation is expected to make.
            // Another multiplier, or a further draw before the hue, would change the colour and
            // fail the test.
            QRandomGenerator generator(quint32(cycle) * 777u);
            const QColor expected = QColor::fromHsv(int(generator.bounded(360)), 220, 255);
            QVERIFY2(pixelNear(image, 190, 100, expected, 2), qPrintable(describePixel(image, 190, 100)));
        }
    }

    void torusWithoutStepsDrawsOnlyBackground_data()
    {
        QTest::addColumn<int>("uSteps");
        QTest::addColumn<int>("vSteps");
        QTest::newRow("no u") << 0 << 30;
        QTest::newRow("no v") << 60 << 0;
        QTest::newRow("negative") << -1 << -1;
    }

    void torusWithoutStepsDrawsOnlyBackground()
    {
        QFETCH(int, uSteps);
        QFETCH(int, vSteps);
        TorusSettings settings;
        settings.uSteps = uSteps;
        settings.vSteps = vSteps;
        // With both background colours equal a gradient between them is flat, so one colour can be
        // checked over the whole frame.
        settings.bgColor1 = QColor(9, 9, 9);
        settings.bgColor2 = QColor(9, 9, 9);
        QVERIFY(isFlat(TorusAnimation(settings).renderFrame(QSize(100, 80), 1.0, 1.0, {}), qRgb(9, 9, 9)));
    }

    void torusLinesRunBetweenLineColours()
    {
        TorusSettings settings;
        // Black background and line colours without red mean that no blend of them may contain
        // red, which the loop checks on every pixel.
        settings.bgColor1 = QColor(0, 0, 0);
        settings.bgColor2 = QColor(0, 0, 0);
        settings.lineColor1 = QColor(0, 250, 0);
        settings.lineColor2 = QColor(0, 0, 250);
        const QImage image = TorusAnimation(settings).renderFrame(QSize(200, 200), 1.5, 1.0, {});
        bool sawLit = false, sawDark = false;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb p = image.pixel(x, y);
                QCOMPARE(qRed(p), 0);
                // A blend of the two line colours has green and blue adding up to about 250, so
                // one pixel cannot pass both limits of 200. Setting both flags therefore takes
                // lines near either end of the colour range.
                sawLit = sawLit || qGreen(p) > 200;
                sawDark = sawDark || qBlue(p) > 200;
            }
        }
        QVERIFY(sawLit && sawDark);
    }

    void degenerateSettings_data()
    {
        // The columns have to exist before the first newRow; each row then streams maker, size and
        // time in that order.
        addDegenerateColumns();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("hoop zero size") << makerOf<HoopAnimation>(HoopSettings()) << QSize(0, 0) << 1.0;
        // The inner radius of 25 alone is more than half of either side of this frame.
        QTest::newRow("hoop tiny frame") << makerOf<HoopAnimation>(HoopSettings()) << QSize(30, 20) << 1.0;
        HoopSettings wildHoop;
        // Loops that really ran this often would not finish in any useful time, so the row also
        // guards the limits on the work per frame.
        wildHoop.arcNumber = 1000000000;
        wildHoop.glowPasses = 1000000000;
        wildHoop.waveDepth = nan;
        wildHoop.speedFactor = inf;
        QTest::newRow("hoop huge counts") << makerOf<HoopAnimation>(wildHoop) << QSize(40, 40) << 1.0;
        HoopSettings noGlow;
        noGlow.glowPasses = -3;
        QTest::newRow("hoop negative glow") << makerOf<HoopAnimation>(noGlow) << QSize(40, 40) << 1.0;
        QTest::newRow("ring zero size") << makerOf<RingAnimation>(RingSettings()) << QSize(0, 0) << 1.0;
        RingSettings stillRing;
        // Without speed the ring never completes a cycle, yet the random colour still needs a
        // cycle number.
        stillRing.expansionSpeed = 0.0;
        stillRing.randomColor = true;
        QTest::newRow("ring without speed") << makerOf<RingAnimation>(stillRing) << QSize(30, 20) << 5.0;
        RingSettings wildRing;
        // Converting NaN or infinity to an integer, as a cycle number may require, is undefined in
        // C++.
        wildRing.speedFactor = nan;
        wildRing.randomColor = true;
        QTest::newRow("ring nan") << makerOf<RingAnimation>(wildRing) << QSize(30, 20) << inf;
        QTest::newRow("torus zero size") << makerOf<TorusAnimation>(TorusSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("torus zero height") << makerOf<TorusAnimation>(TorusSettings()) << QSize(40, 0) << 1.0;
        TorusSettings close;
        close.baseCameraDistance = 20.0;
        QTest::newRow("torus behind eye") << makerOf<TorusAnimation>(close) << QSize(60, 40) << 1.0;
        TorusSettings huge;
        // Each count fits an int, but their product of 4e18 does not fit 32 bits.
        huge.uSteps = 2000000000;
        huge.vSteps = 2000000000;
        QTest::newRow("torus huge steps") << makerOf<TorusAnimation>(huge) << QSize(20, 20) << 1.0;
        TorusSettings wildTorus;
        wildTorus.baseMajorRadius = nan;
        wildTorus.projectionScale = inf;
        QTest::newRow("torus nan") << makerOf<TorusAnimation>(wildTorus) << QSize(30, 20) << 1.0;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestOrganicHoopRingTorus)
#include "test_organic_hoopringtorus.moc"
