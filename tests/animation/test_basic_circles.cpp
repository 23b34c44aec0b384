#include <QTest>

#include "basicframes.h"

#include <cmath>

using namespace basicframes;

namespace {

Core::AnimationParams ofType(int type)
{
    Core::AnimationParams params;
    params.type = type;
    return params;
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

} // namespace

class TestBasicCircles : public QObject
{
    Q_OBJECT
private slots:
    // 300 × 400 defaults: maxD = 600, the diameter grows by 300 per second and shrinks back.
    void circleGrowsAndShrinks_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("radius");
        QTest::newRow("1 s") << 1.0 << 150;
        QTest::newRow("2 s") << 2.0 << 300;
        QTest::newRow("3 s") << 3.0 << 150;
        QTest::newRow("3.5 s") << 3.5 << 75;
    }
    void circleGrowsAndShrinks()
    {
        QFETCH(double, time);
        QFETCH(int, radius);
        const QImage image = render(ofType(42), QSize(300, 400), time);
        const int cx = 150, cy = 200;
        QCOMPARE(at(image, cx, cy), kWhite);
        if (cy + radius - 5 < 400) {
            QCOMPARE(at(image, cx, cy + radius - 5), kWhite);
        }
        if (cy + radius + 5 < 400) {
            QCOMPARE(at(image, cx, cy + radius + 5), kBlack);
        }
        if (cx + radius + 5 < 300) {
            QCOMPARE(at(image, cx + radius + 5, cy), kBlack);
        }
    }

    void circleVanishesAtTheEndOfACycle()
    {
        QVERIFY(isFlat(render(ofType(42), QSize(300, 400), 4.0), kBlack));
    }

    void circleRandomColourChangesOncePerCycle()
    {
        Core::AnimationParams params = ofType(42);
        params.circleSettings.randomEveryFrame = true;
        auto centre = [&](double time) { return at(render(params, QSize(300, 400), time), 150, 200); };
        const QColor first = centre(0.5);
        QCOMPARE(centre(1.0), first);
        QCOMPARE(centre(3.9), first);
        QVERIFY(centre(4.5) != first);
    }

    void circleOutlineIsARing()
    {
        // 1000 × 500: k = 1, so the ring is 4 pixels wide. At 1 s the diameter is 300.
        Core::AnimationParams params = ofType(42);
        params.circleSettings.outline = true;
        const QImage image = render(params, QSize(1000, 500), 1.0);
        QCOMPARE(at(image, 500, 250), kBlack);
        QCOMPARE(at(image, 500 + 150, 250), kWhite);
        QCOMPARE(at(image, 500 + 155, 250), kBlack);
        QCOMPARE(at(image, 500 + 145, 250), kBlack);
    }

    void circleOutlineNeverThinnerThanOnePixel()
    {
        Core::AnimationParams params = ofType(42);
        params.circleSettings.outline = true;
        params.circleSettings.ringWidth = 0;
        const QImage image = render(params, QSize(100, 100), 0.2);
        QVERIFY(!isFlat(image, kBlack));
    }

    void pieSweepsAndTurnsTheFrame()
    {
        // 0.6 s: a white half (counter-clockwise from three o'clock) over black.
        const QImage half = render(ofType(44), QSize(200, 200), 0.6);
        QCOMPARE(at(half, 100, 40), kWhite);
        QCOMPARE(at(half, 100, 160), kBlack);
        // 1.2 s: the frame is white and a black slice begins.
        const QImage turned = render(ofType(44), QSize(200, 200), 1.2);
        QCOMPARE(at(turned, 100, 40), kWhite);
        QCOMPARE(at(turned, 100, 160), kWhite);
        QCOMPARE(at(render(ofType(44), QSize(200, 200), 1.8), 100, 40), kBlack);
    }

    // However loud the bass, the slice stays a slice of the frame (the diameter is bounded, so
    // its rectangle never overflows).
    void pieWithExtremeBass_data()
    {
        QTest::addColumn<double>("low");
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("infinite") << kInf;
        QTest::newRow("7e9") << 7e9;
        QTest::newRow("-1e300") << -1e300;
    }
    void pieWithExtremeBass()
    {
        QFETCH(double, low);
        const QImage image = render(ofType(44), QSize(200, 200), 0.6, levels(low, 0, 0));
        const QImage loud = render(ofType(44), QSize(200, 200), 0.6, levels(10, 0, 0));
        const QImage reversed = render(ofType(44), QSize(200, 200), 0.6, levels(-10, 0, 0));
        QCOMPARE(image, low > 0 ? loud : reversed);
    }

    void rotatingLineTurns120DegreesPerSecond()
    {
        const QImage flat = render(ofType(48), QSize(200, 200), 0.0);
        QCOMPARE(at(flat, 190, 100), kWhite);
        QCOMPARE(at(flat, 100, 10), kBlack);
        const QImage upright = render(ofType(48), QSize(200, 200), 0.75);
        QCOMPARE(at(upright, 100, 10), kWhite);
        QCOMPARE(at(upright, 190, 100), kBlack);
    }

    void rotatingLineRandomColourHoldsPerTurn()
    {
        Core::AnimationParams params = ofType(48);
        params.rotatingLineSettings.randomize = true;
        auto centre = [&](double time) { return at(render(params, QSize(50, 50), time), 25, 25); };
        QCOMPARE(centre(0.1), centre(2.9));
        QVERIFY(centre(3.1) != centre(2.9));
    }

    void highMidKeepsSaturationInRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("circle") << 42;
        QTest::newRow("pie") << 44;
        QTest::newRow("rotating line") << 48;
    }
    void highMidKeepsSaturationInRange()
    {
        QFETCH(int, type);
        const QImage image = render(ofType(type), QSize(100, 100), 1.0, levels(0, 2.0, 0));
        // A point that the disc, the slice and the line all cover at 1 s.
        const QColor c = at(image, 50, 45);
        QVERIFY(c.isValid());
        QCOMPARE(c.hsvSaturation(), 255);
    }

    void sameInputsGiveTheSamePicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("circle") << 42;
        QTest::newRow("pie") << 44;
        QTest::newRow("rotating line") << 48;
    }
    void sameInputsGiveTheSamePicture()
    {
        QFETCH(int, type);
        Core::AnimationParams params = ofType(type);
        params.circleSettings.randomEveryFrame = true;
        params.pieSettings.randomize = true;
        params.rotatingLineSettings.randomize = true;
        const AudioFrameData audio = levels(0.3, 0.4, 0.5);
        const QImage later = render(params, QSize(64, 48), 4321.1, audio);
        render(params, QSize(64, 48), 1.0, audio);
        QCOMPARE(render(params, QSize(64, 48), 4321.1, audio), later);
    }

    void degenerateSettingsRenderSafely_data()
    {
        addDegenerateRows({42, 44, 48});
    }
    void degenerateSettingsRenderSafely()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(QSize, size);
        QFETCH(double, time);
        const int intValue = std::isfinite(value) ? int(std::fmod(value, 1e6)) : -7;
        Core::AnimationParams params = ofType(type);
        params.circleSettings.speedFactor = value;
        params.circleSettings.ringWidth = intValue;
        params.circleSettings.outline = intValue % 2 != 0;
        params.circleSettings.changeColor = true;
        params.pieSettings.speedFactor = value;
        params.pieSettings.randomize = true;
        params.rotatingLineSettings.gSpeed = value;
        params.rotatingLineSettings.stepAngle = intValue;
        params.rotatingLineSettings.lineThickness = intValue;
        params.rotatingLineSettings.randomize = true;
        const QImage image = render(params, size, time, levels(value, value, value));
        QCOMPARE(image.size(), expectedSize(size));
    }
};

QTEST_MAIN(TestBasicCircles)
#include "test_basic_circles.moc"
