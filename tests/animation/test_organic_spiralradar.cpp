// Rotating spiral and radar circle: arm colours, beam blends, the radar's period, audio hue and
// degenerate settings.

#include "animation/organic/spiralradaranimations.h"
#include "organictesthelpers.h"

#include <QPainter>
#include <QTest>

#include <limits>

using namespace organictest;
using namespace ilo;

// Renders single frames of the rotating spiral and the radar circle and compares chosen pixels
// with colours worked out by hand from the settings, time and audio levels. Cases build a settings
// struct, hand it to the animation and read the returned image; one calls a drawing method
// directly with its own QPainter. Qt Test feeds the rows of a _data slot one by one to the slot of
// the same name without the suffix. The audio hue cases share one rule: 50° per second of time, so
// 3 s gives 150 and 1 s gives 50.
class TestOrganicSpiralRadar : public QObject
{
    Q_OBJECT

private slots:
    void spiralWithoutArmsIsBackground_data()
    {
        QTest::addColumn<int>("arms");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -2;
    }

    void spiralWithoutArmsIsBackground()
    {
        QFETCH(int, arms);
        RotatingSpiralSettings settings;
        settings.numArms = arms;
        settings.bgColor = QColor(4, 5, 6);
        QVERIFY(isFlat(RotatingSpiralAnimation(settings).renderFrame(QSize(80, 60), 1.0, 1.0, {}), qRgb(4, 5, 6)));
    }

    void spiralSingleArmHueFollowsTime()
    {
        RotatingSpiralSettings settings;
        settings.numArms = 1;
        settings.penWidth = 10;
        settings.time_factor = 10.0;
        const QImage image = RotatingSpiralAnimation(settings).renderFrame(QSize(500, 500), 3.0, 1.0, {});
        // The arm starts at the centre; its hue is time_factor × T = 30.
        QVERIFY2(pixelNear(image, 250, 250, QColor::fromHsvF(30.0f / 360.0f, 1.0f, 1.0f), 2),
                 qPrintable(describePixel(image, 250, 250)));
        // A mid level gives every stroke the time hue 150 instead.
        const QImage loud = RotatingSpiralAnimation(settings).renderFrame(QSize(500, 500), 3.0, 1.0, levels(0, 0.3, 0));
        QCOMPARE(loud.pixelColor(250, 250).hsvHue(), 150);
    }

    void spiralNegativeHueWraps()
    {
        RotatingSpiralSettings settings;
        settings.numArms = 1;
        settings.penWidth = 10;
        // time_factor × T = −10 × 3 = −30, which must come out as 330, because QColor takes no
        // negative hue for a coloured pixel.
        settings.time_factor = -10.0;
        const QImage image = RotatingSpiralAnimation(settings).renderFrame(QSize(500, 500), 3.0, 1.0, {});
        QVERIFY2(pixelNear(image, 250, 250, QColor::fromHsvF(330.0f / 360.0f, 1.0f, 1.0f), 2),
                 qPrintable(describePixel(image, 250, 250)));
    }

    void radarBeamIsExactBlend()
    {
        // 500 × 500 at time 0: beam 0 points right with blend value 1/2. No circle passes
        // 80 px right of the centre.
        const QImage image = RadarCircleAnimation(RadarCircleSettings()).renderFrame(QSize(500, 500), 0.0, 1.0, {});
        // The centre line y = 250 is the border between pixel rows 249 and 250, so both rows
        // beside it are checked. Half of 255 is 127.5, stored as 127.
        QCOMPARE(image.pixel(330, 250), qRgb(127, 0, 127));
        QCOMPARE(image.pixel(330, 249), qRgb(127, 0, 127));
    }

    void radarWithoutBeams()
    {
        RadarCircleSettings settings;
        settings.beamNumb = 0;
        const QImage image = RadarCircleAnimation(settings).renderFrame(QSize(500, 500), 0.0, 1.0, {});
        // This is the pixel that radarBeamIsExactBlend finds coloured, so black here means the
        // beam is gone rather than missed.
        QCOMPARE(image.pixel(330, 250), qRgb(0, 0, 0));
    }

    void radarRepeatsEveryThreeSeconds()
    {
        RadarCircleAnimation radar{RadarCircleSettings()};
        // 3.5 − 0.5 = 3, one full period. A single object renders both frames, so state kept
        // between calls would show up as well.
        QCOMPARE(radar.renderFrame(QSize(300, 200), 3.5, 1.0, {}), radar.renderFrame(QSize(300, 200), 0.5, 1.0, {}));
    }

    void radarMidGivesTimeHue()
    {
        const QImage image = RadarCircleAnimation(RadarCircleSettings()).renderFrame(QSize(500, 500), 1.0, 1.0, levels(0, 0.3, 0));
        // The beam 80 px right of the centre now points 120° further; find any drawn pixel.
        int coloured = 0;
        for (int y = 0; y < 500; y += 3) {
            for (int x = 0; x < 500; x += 3) {
                const QColor c = image.pixelColor(x, y);
                // Dim blends and pale edges are left out: after rounding to 8 bits their hue is
                // too coarse to test within 2°.
                if (c.value() > 200 && c.hsvSaturation() > 200) {
                    QVERIFY2(std::abs(c.hsvHue() - 50) <= 2, qPrintable(describePixel(image, x, y)));
                    ++coloured;
                }
            }
        }
        // Without this a blank frame would pass, as the loop would find nothing to check.
        QVERIFY(coloured > 0);
    }

    void intermediateCirclesNeedCountAndRadius()
    {
        RadarCircleAnimation radar{RadarCircleSettings()};
        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        radar.drawIntermediateCircles(painter, QPointF(25, 25), 20.0, 1, Qt::white, 1.0);
        radar.drawIntermediateCircles(painter, QPointF(25, 25), 0.0, 5, Qt::white, 1.0);
        radar.drawIntermediateCircles(painter, QPointF(25, 25), 20.0, -3, Qt::white, 1.0);
        // The painter must end before the pixels are read and before a second one opens on the
        // same image.
        painter.end();
        QVERIFY(isFlat(image, qRgb(0, 0, 0)));
        QPainter second(&image);
        // Count 2 splits the radius 20 into two steps, so the circle lies at 20 / 2 = 10 and
        // crosses the pixel at x = 25 + 10 = 35. Count 1 above leaves no inner step to draw.
        radar.drawIntermediateCircles(second, QPointF(25, 25), 20.0, 2, Qt::white, 1.0);
        second.end();
        QVERIFY(qRed(image.pixel(35, 25)) > 100); // one circle of radius 10
    }

    void degenerateSettings_data()
    {
        addDegenerateColumns();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("spiral zero size") << makerOf<RotatingSpiralAnimation>(RotatingSpiralSettings()) << QSize(0, 0) << 1.0;
        RotatingSpiralSettings wildSpiral;
        // The count fits in an int, but drawing that many arms one by one would not end in useful
        // time.
        wildSpiral.numArms = 2000000000;
        wildSpiral.radius_factor = nan;
        wildSpiral.time_factor = inf;
        QTest::newRow("spiral huge arms") << makerOf<RotatingSpiralAnimation>(wildSpiral) << QSize(40, 30) << 1.0;
        QTest::newRow("spiral infinite time") << makerOf<RotatingSpiralAnimation>(RotatingSpiralSettings()) << QSize(40, 30) << inf;
        QTest::newRow("radar zero size") << makerOf<RadarCircleAnimation>(RadarCircleSettings()) << QSize(0, 0) << 1.0;
        RadarCircleSettings wildRadar;
        wildRadar.beamNumb = 2000000000;
        wildRadar.intermediateCircleNumb = 2000000000;
        wildRadar.baseRadius = -100;
        QTest::newRow("radar huge counts") << makerOf<RadarCircleAnimation>(wildRadar) << QSize(40, 30) << 1.0;
        RadarCircleSettings negativeRadar;
        negativeRadar.beamNumb = -5;
        negativeRadar.intermediateCircleNumb = -5;
        negativeRadar.beamThickness = -3;
        QTest::newRow("radar negative counts") << makerOf<RadarCircleAnimation>(negativeRadar) << QSize(40, 30) << 1.0;
        // NaN compares false with everything, so range checks written as plain comparisons can let
        // it through.
        QTest::newRow("radar nan time") << makerOf<RadarCircleAnimation>(RadarCircleSettings()) << QSize(40, 30) << nan;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

QTEST_MAIN(TestOrganicSpiralRadar)
#include "test_organic_spiralradar.moc"
