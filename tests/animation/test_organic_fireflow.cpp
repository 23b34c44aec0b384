// Candle fire and flow: probes of the glow and the wave field, noise reuse, workers, degenerate
// settings; and the exact fast hue colour they share.

#include "animation/organic/fireflowanimations.h"
#include "animation/organic/organiccolor.h"
#include "organictesthelpers.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace organictest;
using ilo::CandleFireAnimation;
using ilo::CandleFireSettings;
using ilo::FlowAnimation;
using ilo::FlowSettings;

class TestOrganicFireFlow : public QObject
{
    Q_OBJECT

private slots:
    void fullHueMatchesQColor()
    {
        QRandomGenerator generator(7);
        for (int i = 0; i < 200000; ++i) {
            const float hue = float(generator.generateDouble());
            const QRgb expected = QColor::fromHsvF(hue, 1.0f, 1.0f, 1.0f).rgba();
            if (ilo::organic::fullHueRgb(hue) != expected)
                QFAIL(qPrintable(QStringLiteral("hue %1 differs").arg(double(hue), 0, 'g', 9)));
        }
        QCOMPARE(ilo::organic::fullHueRgb(1.0f), QColor::fromHsvF(1.0f, 1.0f, 1.0f).rgba());
        QCOMPARE(ilo::organic::fullHueRgb(0.0f), qRgb(255, 0, 0));
        // Outside 0..1 the hue wraps instead of giving an invalid (black) colour.
        QCOMPARE(ilo::organic::fullHueRgb(-0.25f), QColor::fromHsvF(0.75f, 1.0f, 1.0f).rgba());
        QCOMPARE(ilo::organic::fullHueRgb(std::numeric_limits<float>::quiet_NaN()), qRgb(255, 0, 0));
    }

    void candleCentreSwingsBetweenRampEnds()
    {
        // Height 280 makes one unit one pixel; the pixel above the middle of the bottom edge is
        // one unit from the centre, so its intensity is 0.5 + 0.5 sin(T) to within a percent.
        CandleFireAnimation fire{CandleFireSettings()};
        const QSize size(281, 280);
        const double peak = (M_PI / 2.0 - 0.05) / 15.0; // sin(u f + T) = 1 at u = 1
        const double trough = (3.0 * M_PI / 2.0 - 0.05) / 15.0;
        QImage image = fire.renderFrame(size, peak, 1.0, {});
        QVERIFY2(pixelNear(image, 140, 279, QColor(255, 255, 220), 3), qPrintable(describePixel(image, 140, 279)));
        image = fire.renderFrame(size, trough, 1.0, {});
        QVERIFY2(pixelNear(image, 140, 279, QColor(100, 0, 0), 3), qPrintable(describePixel(image, 140, 279)));
    }

    void candleTopEdgeStaysInLowerRamp()
    {
        CandleFireAnimation fire{CandleFireSettings()};
        for (double time : {0.0, 0.3, 1.7, 12.25}) {
            const QImage image = fire.renderFrame(QSize(300, 280), time, 1.0, {});
            for (int x = 0; x < 300; x += 13) {
                // Intensity below 0.25 keeps the colour between dynamicColor3 and dynamicColor2,
                // less than half way: green below 75, blue 0.
                const QRgb p = image.pixel(x, 0);
                QVERIFY2(qGreen(p) < 75 && qBlue(p) == 0 && qRed(p) >= 100,
                         qPrintable(describePixel(image, x, 0)));
            }
        }
    }

    void candleBaseColourModeScalesTheColour()
    {
        CandleFireSettings settings;
        settings.useBaseColor = true;
        CandleFireAnimation fire(settings);
        const double peak = (M_PI / 2.0 - 0.05) / 15.0;
        const QImage image = fire.renderFrame(QSize(281, 280), peak, 1.0, {});
        // Full intensity gives the base colour itself, not a colour clipped to full channels.
        QVERIFY2(pixelNear(image, 140, 279, QColor(255, 170, 0), 3), qPrintable(describePixel(image, 140, 279)));
        // The high level lightens the base colour in this mode.
        const QImage loud = fire.renderFrame(QSize(281, 280), peak, 1.0, levels(0, 0, 0.5));
        QVERIFY(qGreen(loud.pixel(140, 279)) > 200);
    }

    void candleRandomColoursFollowWholeSteps()
    {
        CandleFireSettings settings;
        settings.useBaseColor = true;
        settings.randomColors = true;
        settings.intensity_factor = 0.0; // intensity = (0.5 + 0.5 sin T) exp(-u k): no rings
        settings.dist_factor = 0.0;
        // T = 15 t; t = 0.5 and 0.51 share floor(T) = 7, so both frames take the same base
        // colour; sin(T) differs, so compare the colour's hue rather than its brightness.
        CandleFireAnimation a(settings);
        CandleFireAnimation b(settings);
        const QColor first = a.renderFrame(QSize(20, 20), 0.5, 1.0, {}).pixelColor(5, 5);
        const QColor second = b.renderFrame(QSize(20, 20), 0.51, 1.0, {}).pixelColor(5, 5);
        QVERIFY(std::abs(first.hsvHue() - second.hsvHue()) <= 2);
        QVERIFY(first.hsvHue() <= 62); // hues are drawn from 0..60
    }

    void flowFixedThemeProbe()
    {
        FlowSettings settings;
        settings.useFixedColorTheme = true;
        settings.noiseAmount = 0.0;
        FlowAnimation flow(settings);
        // At time 0 the corner has v = sin 0 + cos 0 = 1, so q = 3/4.
        const QImage image = flow.renderFrame(QSize(64, 48), 0.0, 1.0, {});
        QCOMPARE(image.pixel(0, 0), qRgb(150, 165, 203));
    }

    void flowHueProbe()
    {
        FlowSettings settings;
        settings.noiseAmount = 0.0;
        FlowAnimation flow(settings);
        const QImage image = flow.renderFrame(QSize(64, 48), 0.0, 1.0, {});
        // q = 3/4 gives the hue 0.6 + 0.4 × 0.75 = 0.9.
        QCOMPARE(image.pixel(0, 0), QColor::fromHsvF(0.9f, 1.0f, 1.0f).rgba());
    }

    void flowWidthAbove600StretchesWaves_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("frequencyScale");
        QTest::newRow("600") << 600 << 1.0;
        QTest::newRow("601") << 601 << 600.0 / 601.0;
    }

    void flowWidthAbove600StretchesWaves()
    {
        QFETCH(int, width);
        QFETCH(double, frequencyScale);
        FlowSettings settings;
        settings.useFixedColorTheme = true;
        settings.noiseAmount = 0.0;
        settings.color1 = QColor(0, 0, 0);
        settings.color2 = QColor(255, 255, 255);
        FlowAnimation flow(settings);
        const QImage image = flow.renderFrame(QSize(width, 4), 0.0, 1.0, {});
        const int x = 250;
        const double v = std::sin(x * 0.02 * float(frequencyScale)) + 1.0;
        QCOMPARE(qRed(image.pixel(x, 0)), int(255 * ((v + 2.0) / 4.0)));
    }

    void flowNoiseIsSharedAndReused()
    {
        FlowAnimation first{FlowSettings()};
        FlowAnimation second{FlowSettings()};
        const QImage a = first.renderFrame(QSize(90, 70), 1.25, 1.0, {});
        QCOMPARE(second.renderFrame(QSize(90, 70), 1.25, 1.0, {}), a);
        // Another size refills the noise; going back gives the first picture again.
        first.renderFrame(QSize(40, 30), 1.25, 1.0, {});
        QCOMPARE(first.renderFrame(QSize(90, 70), 1.25, 1.0, {}), a);
        QCOMPARE(FlowAnimation::noiseFor(QSize(90, 70))->size(), size_t(90 * 70));
    }

    void flowMidPullsHueTowardsTimeHue()
    {
        FlowSettings settings;
        settings.noiseAmount = 0.0;
        FlowAnimation flow(settings);
        // time 2: H = 100; mid 0.5 pulls the hue all the way there.
        const QImage image = flow.renderFrame(QSize(32, 32), 2.0, 1.0, levels(0, 0.5, 0));
        for (int x = 0; x < 32; x += 7)
            QCOMPARE(image.pixelColor(x, 3).hsvHue(), 100);
    }

    void oneWorkerMatchesSeveral_data()
    {
        QTest::addColumn<Maker>("maker");
        QTest::addColumn<double>("time");
        QTest::newRow("candle") << makerOf<CandleFireAnimation>(CandleFireSettings()) << 3.3;
        CandleFireSettings base;
        base.useBaseColor = true;
        QTest::newRow("candle base") << makerOf<CandleFireAnimation>(base) << 1.1;
        QTest::newRow("flow") << makerOf<FlowAnimation>(FlowSettings()) << 2.7;
    }

    void oneWorkerMatchesSeveral()
    {
        QFETCH(Maker, maker);
        QFETCH(double, time);
        verifyWorkerIndependence(maker, QSize(320, 200), time, levels(0.4, 0.3, 0.2));
    }

    void degenerateSettings_data()
    {
        addDegenerateColumns();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("candle zero size") << makerOf<CandleFireAnimation>(CandleFireSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("candle zero width") << makerOf<CandleFireAnimation>(CandleFireSettings()) << QSize(0, 50) << 1.0;
        QTest::newRow("candle negative size") << makerOf<CandleFireAnimation>(CandleFireSettings()) << QSize(-4, -9) << 1.0;
        QTest::newRow("candle nan time") << makerOf<CandleFireAnimation>(CandleFireSettings()) << QSize(30, 20) << nan;
        CandleFireSettings randomFire;
        randomFire.randomColors = true;
        QTest::newRow("candle random huge time") << makerOf<CandleFireAnimation>(randomFire) << QSize(30, 20) << 1e300;
        QTest::newRow("candle random infinite time") << makerOf<CandleFireAnimation>(randomFire) << QSize(30, 20) << inf;
        CandleFireSettings zeroFire;
        zeroFire.animationSpeed = 0.0;
        zeroFire.dist_factor = -1e9;
        zeroFire.intensity_factor = nan;
        QTest::newRow("candle wild factors") << makerOf<CandleFireAnimation>(zeroFire) << QSize(30, 20) << 2.0;
        QTest::newRow("flow zero size") << makerOf<FlowAnimation>(FlowSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("flow zero height") << makerOf<FlowAnimation>(FlowSettings()) << QSize(40, 0) << 1.0;
        FlowSettings zeroDivisor;
        zeroDivisor.noiseAmount = -4.0; // (v + 2 + n) / (4 + n) divides by zero
        QTest::newRow("flow zero divisor") << makerOf<FlowAnimation>(zeroDivisor) << QSize(30, 20) << 1.0;
        FlowSettings negativeHue;
        negativeHue.dynamicHueStart = -3.7;
        negativeHue.dynamicHueRange = nan;
        QTest::newRow("flow negative hue") << makerOf<FlowAnimation>(negativeHue) << QSize(30, 20) << 1.0;
        QTest::newRow("flow infinite time") << makerOf<FlowAnimation>(FlowSettings()) << QSize(30, 20) << inf;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

QTEST_MAIN(TestOrganicFireFlow)
#include "test_organic_fireflow.moc"
