// Plasma, gradient colour, rainbow and fractal dreamscape: documented probes, workers and
// degenerate settings.

#include "animation/organic/colorfieldanimations.h"
#include "organictesthelpers.h"

#include <QTest>

#include <limits>

using namespace organictest;
using namespace ilo;

// Renders small frames with hand-picked settings and checks single pixels, flatness or equality of
// whole images. Most tests build a fresh animation, so no state links them. The last two pairs run
// all four animations through the shared helpers, once for the number of workers and once for
// extreme settings.
class TestOrganicColorFields : public QObject
{
    Q_OBJECT

private slots:
    // A frame this small must come out in one opaque colour. Comparing against its own first pixel
    // leaves open which colour that is.
    void plasmaSmallFrameIsFlat()
    {
        PlasmaAnimation plasma{PlasmaSettings()};
        const QImage image = plasma.renderFrame(QSize(15, 12), 3.0, 1.0, {});
        QCOMPARE(image.size(), QSize(15, 12));
        QVERIFY(isFlat(image, image.pixel(0, 0)));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
    }

    void plasmaIgnoresUnusedSettings()
    {
        PlasmaSettings settings;
        // Rendered before the settings change, so the later frame differs from it only in the
        // three fields set below.
        const QImage reference = PlasmaAnimation(settings).renderFrame(QSize(160, 90), 4.0, 1.0, {});
        settings.randomState = true;
        settings.transitionSpeed = 9.0;
        settings.directionChangeSpeed = -3.0;
        QCOMPARE(PlasmaAnimation(settings).renderFrame(QSize(160, 90), 4.0, 1.0, {}), reference);
    }

    // Zero in one dimension is enough for a null image, and negative sizes are treated alike.
    void gradientEmptySizeIsNull()
    {
        GradientColorAnimation gradient{GradientColorSettings()};
        QVERIFY(gradient.renderFrame(QSize(0, 10), 1.0, 1.0, {}).isNull());
        QVERIFY(gradient.renderFrame(QSize(-3, -3), 1.0, 1.0, {}).isNull());
    }

    // The default alignment starts at the bottom: full colour in row 119, black exactly
    // gradientSize rows higher and black from there to the top.
    void gradientFromBottom()
    {
        GradientColorSettings settings;
        settings.gradientSize = 50;
        GradientColorAnimation gradient(settings);
        const QImage image = gradient.renderFrame(QSize(40, 120), 1.0, 1.0, {});
        QCOMPARE(image.pixel(5, 119), settings.currColor.rgba());
        QCOMPARE(image.pixel(5, 119 - 50), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(30, 0), qRgb(0, 0, 0));
        // Half way up the fade: t = 1 − 25/50.
        QCOMPARE(image.pixel(5, 119 - 25), qRgb(112, 67, 30));
    }

    // Each row names a pixel on the starting edge and one gradientSize = 20 pixels inwards. In the
    // 60 pixel wide frame the right edge is x = 59, so its fade has ended at x = 39.
    void gradientAlignments_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QPoint>("full");
        QTest::addColumn<QPoint>("faded");
        QTest::newRow("top") << int(GradientFromTop) << QPoint(3, 0) << QPoint(3, 20);
        QTest::newRow("left") << int(GradientFromLeft) << QPoint(0, 7) << QPoint(20, 7);
        QTest::newRow("right") << int(GradientFromRight) << QPoint(59, 7) << QPoint(39, 7);
        QTest::newRow("unknown acts as left") << 5 << QPoint(0, 7) << QPoint(20, 7);
    }

    void gradientAlignments()
    {
        QFETCH(int, alignment);
        QFETCH(QPoint, full);
        QFETCH(QPoint, faded);
        GradientColorSettings settings;
        settings.alignment = alignment;
        settings.gradientSize = 20;
        const QImage image = GradientColorAnimation(settings).renderFrame(QSize(60, 40), 0.0, 1.0, {});
        QCOMPARE(image.pixel(full), settings.currColor.rgba());
        QCOMPARE(image.pixel(faded), qRgb(0, 0, 0));
    }

    // A size of zero must not lead to a division by zero: the edge row keeps the full colour and
    // the very next row is black already.
    void gradientZeroSizeFadesInOnePixel()
    {
        GradientColorSettings settings;
        settings.gradientSize = 0;
        const QImage image = GradientColorAnimation(settings).renderFrame(QSize(10, 10), 0.0, 1.0, {});
        QCOMPARE(image.pixel(4, 9), settings.currColor.rgba());
        QCOMPARE(image.pixel(4, 8), qRgb(0, 0, 0));
    }

    void gradientMidSetsTimeHue()
    {
        GradientColorAnimation gradient{GradientColorSettings()};
        const QImage image = gradient.renderFrame(QSize(10, 10), 3.0, 1.0, levels(0, 0.5, 0));
        // Read in the bottom row, where the colour has full strength; in the faded rows, rounding
        // of small channel values would blur the hue.
        QCOMPARE(image.pixelColor(4, 9).hsvHue(), 150);
    }

    // With no colour to pick from, the frame is black rather than the result of indexing an empty
    // list.
    void rainbowEmptyListIsBlack()
    {
        RainbowSettings settings;
        settings.colors.clear();
        const QImage image = RainbowAnimation(settings).renderFrame(QSize(30, 20), 1.0, 1.0, {});
        QVERIFY(isFlat(image, qRgb(0, 0, 0)));
    }

    // Blending a colour with itself must return it unchanged at any phase, hence the uneven time.
    void rainbowSingleColour()
    {
        RainbowSettings settings;
        settings.colors = {QColor(10, 200, 30)};
        const QImage image = RainbowAnimation(settings).renderFrame(QSize(30, 20), 7.3, 1.0, {});
        QVERIFY(isFlat(image, qRgb(10, 200, 30)));
    }

    // A width of zero offers no column to count by, so the first default colour, red, fills the
    // frame at each of the times.
    void rainbowZeroColumnWidthShowsFirstColour()
    {
        RainbowSettings settings;
        settings.columnWidth = 0;
        for (double time : {0.0, 1.5, 42.0}) {
            const QImage image = RainbowAnimation(settings).renderFrame(QSize(50, 4), time, 1.0, {});
            QVERIFY(isFlat(image, qRgb(255, 0, 0)));
        }
    }

    // Widths 1 and 10 must give identical images, so a positive width does not alter the stripes
    // seen. A change that makes the width visible breaks this test.
    void rainbowColumnWidthCancelsOut()
    {
        RainbowSettings narrow;
        narrow.columnWidth = 1;
        RainbowSettings wide;
        wide.columnWidth = 10;
        QCOMPARE(RainbowAnimation(wide).renderFrame(QSize(300, 10), 2.5, 1.0, {}),
                 RainbowAnimation(narrow).renderFrame(QSize(300, 10), 2.5, 1.0, {}));
    }

    void rainbowColumnsAreSolid()
    {
        const QImage image = RainbowAnimation(RainbowSettings()).renderFrame(QSize(120, 30), 1.0, 1.0, {});
        // Compares top and bottom rows in eleven columns spread over the width; the colour may
        // vary with x but not with y.
        for (int x = 0; x < 120; x += 11)
            QCOMPARE(image.pixel(x, 29), image.pixel(x, 0));
        // Column 0 at time 0: p = 0, the first colour exactly.
        const QImage start = RainbowAnimation(RainbowSettings()).renderFrame(QSize(120, 30), 0.0, 1.0, {});
        QCOMPARE(start.pixel(0, 0), qRgb(255, 0, 0));
    }

    // Without iterations no point can escape, so each pixel keeps the background, and the sound
    // levels must not tint it.
    void fractalZeroIterationsIsBackground()
    {
        FractalDreamscapeSettings settings;
        settings.maxIter = 0;
        settings.bgColor = QColor(12, 34, 56);
        const QImage image = FractalDreamscapeAnimation(settings).renderFrame(QSize(40, 30), 1.0, 1.0, levels(0.5, 0.5, 0.5));
        QVERIFY(isFlat(image, qRgb(12, 34, 56)));
    }

    void fractalCornerEscapesAfterOneStep()
    {
        // 200 × 200 at time 0: the corner starts at (−1.5, −1) and leaves after one step, so its
        // hue is 360 / 25.
        FractalDreamscapeAnimation fractal{FractalDreamscapeSettings()};
        // The corner has |z|² = 3.25. Squaring it gives 1.25 + 3i with length 3.25, and the
        // constant is added to that.
        const QImage image = fractal.renderFrame(QSize(200, 200), 0.0, 1.0, {});
        // The expected hue is cast to float as fromHsvF takes floats; 1/25 of the circle is 14.4
        // degrees.
        QCOMPARE(image.pixel(0, 0), QColor::fromHsvF(float(1.0 / 25.0), 1.0f, 1.0f).rgba());
        // The centre never escapes for the default constant: background.
        QCOMPARE(image.pixel(100, 100), qRgb(0, 0, 0));
    }

    // The centre pixel never escapes, so taking the setting literally would cost two billion steps
    // for it alone. The test ends in reasonable time only if the work per pixel is bounded, and
    // the centre must still be background.
    void fractalHugeIterationCountFinishes()
    {
        FractalDreamscapeSettings settings;
        settings.maxIter = 2000000000;
        const QImage image = FractalDreamscapeAnimation(settings).renderFrame(QSize(64, 48), 1.0, 1.0, {});
        QCOMPARE(image.pixel(32, 24), qRgb(0, 0, 0));
    }

    void oneWorkerMatchesSeveral_data()
    {
        QTest::addColumn<Maker>("maker");
        QTest::newRow("plasma") << makerOf<PlasmaAnimation>(PlasmaSettings());
        // Switches on the wave and the colour change so that this row covers more than the static
        // fade tested above.
        GradientColorSettings wave;
        wave.gradientType = true;
        wave.changeColor = true;
        QTest::newRow("gradient wave") << makerOf<GradientColorAnimation>(wave);
        QTest::newRow("rainbow") << makerOf<RainbowAnimation>(RainbowSettings());
        QTest::newRow("fractal") << makerOf<FractalDreamscapeAnimation>(FractalDreamscapeSettings());
    }

    void oneWorkerMatchesSeveral()
    {
        QFETCH(Maker, maker);
        // Time and all three sound levels are non-zero, so the parts that depend on them take part
        // in the comparison.
        verifyWorkerIndependence(maker, QSize(320, 200), 2.2, levels(0.3, 0.4, 0.5));
    }

    void degenerateSettings_data()
    {
        // QTest needs the columns before the first row. Each row then gives maker, size and time
        // in that order.
        addDegenerateColumns();
        // Not-a-number fails every ordered comparison, so it can slip through a clamp, and
        // converting it or infinity to an integer is undefined in C++. The rows below send both
        // through the settings.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("plasma zero size") << makerOf<PlasmaAnimation>(PlasmaSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("plasma one pixel") << makerOf<PlasmaAnimation>(PlasmaSettings()) << QSize(1, 1) << 1.0;
        PlasmaSettings wildPlasma;
        wildPlasma.smoothQuantity = nan;
        wildPlasma.rotationSpeed = inf;
        // A default-constructed QColor is invalid, which tests the colour path along with the
        // numbers.
        wildPlasma.color1 = QColor();
        QTest::newRow("plasma nan") << makerOf<PlasmaAnimation>(wildPlasma) << QSize(40, 40) << 2.0;
        QTest::newRow("gradient zero size") << makerOf<GradientColorAnimation>(GradientColorSettings()) << QSize(0, 0) << 1.0;
        GradientColorSettings wildGradient;
        wildGradient.gradientType = true;
        wildGradient.changeColor = true;
        wildGradient.speedFactor = inf;
        wildGradient.upperLimit = nan;
        // A negative length joins the infinite speed and the not-a-number limit, so several bad
        // values meet in one frame.
        wildGradient.gradientSize = -100;
        QTest::newRow("gradient nan") << makerOf<GradientColorAnimation>(wildGradient) << QSize(30, 20) << 1.0;
        RainbowSettings emptyRainbow;
        emptyRainbow.colors.clear();
        QTest::newRow("rainbow empty") << makerOf<RainbowAnimation>(emptyRainbow) << QSize(30, 20) << 1.0;
        RainbowSettings wildRainbow;
        wildRainbow.columnWidth = -5;
        wildRainbow.smoothness = nan;
        // Here the time is infinite as well, on top of the negative width and the not-a-number
        // smoothness.
        QTest::newRow("rainbow nan") << makerOf<RainbowAnimation>(wildRainbow) << QSize(30, 20) << inf;
        QTest::newRow("rainbow zero size") << makerOf<RainbowAnimation>(RainbowSettings()) << QSize(0, 0) << 1.0;
        FractalDreamscapeSettings negative;
        // Below zero, unlike the zero iterations tested above, so a loop that waits for equality
        // with the limit would run on.
        negative.maxIter = -7;
        QTest::newRow("fractal negative iterations") << makerOf<FractalDreamscapeAnimation>(negative) << QSize(30, 20) << 1.0;
        FractalDreamscapeSettings wildFractal;
        wildFractal.cRe_amp = nan;
        wildFractal.hueSpeed = inf;
        QTest::newRow("fractal nan") << makerOf<FractalDreamscapeAnimation>(wildFractal) << QSize(30, 20) << 1.0;
        QTest::newRow("fractal zero size") << makerOf<FractalDreamscapeAnimation>(FractalDreamscapeSettings()) << QSize(0, 0) << 1.0;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

QTEST_MAIN(TestOrganicColorFields)
#include "test_organic_colorfields.moc"
