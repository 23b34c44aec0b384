/*
 * Renders single frames of animation type 51, in which a colour sweeps over the picture and then
 * holds, and probes pixels on both sides of the moving edge. wipe() gives the single-colour mode
 * and multiLayer() builds on it to switch on the layer list; tests then change a few fields and
 * call render(). By default a wipe takes 1 s and the hold another, and the probe times and
 * expected colours are worked out from that.
 */
#include <QTest>
#include <QRandomGenerator>

#include "basicframes.h"

#include <cmath>

using namespace basicframes;

namespace {

Core::AnimationParams wipe()
{
    Core::AnimationParams params;
    params.type = 51;
    return params;
}

Core::AnimationParams multiLayer()
{
    Core::AnimationParams params = wipe();
    params.colorWipeSettings.multiLayerEnabled = true;
    return params;
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

} // namespace

class TestBasicColorWipe : public QObject
{
    Q_OBJECT
private slots:
    // Probes at a quarter and three quarters along x and y of a 200 × 100 frame.
    void wipesAndHolds_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<double>("time");
        QTest::addColumn<QColor>("leftTop");
        QTest::addColumn<QColor>("rightTop");
        QTest::addColumn<QColor>("leftBottom");
        // A cycle is 1 s of wiping and 1 s of holding. At 0.5 s the edge is at x = 100, between
        // the probes at 50 and 150; at 2.0 s a new cycle starts from black, and 2.5 s repeats 0.5
        // s.
        QTest::newRow("single half-way") << false << 0.5 << kWhite << kBlack << kWhite;
        QTest::newRow("single hold") << false << 1.5 << kWhite << kWhite << kWhite;
        QTest::newRow("single restarts") << false << 2.0 << kBlack << kBlack << kBlack;
        QTest::newRow("single second cycle") << false << 2.5 << kWhite << kBlack << kWhite;
        // The default layers take 2 s each and paint over what the one before left behind. At 4.5
        // s blue has come down to y = 50, so the upper probes are blue and the lower one still
        // shows green. At 6.5 s the list has started again, with blue and not black under the red.
        QTest::newRow("multi red from the left") << true << 0.5 << kRed << kBlack << kRed;
        QTest::newRow("multi green from the right") << true << 2.5 << kRed << kGreen << kRed;
        QTest::newRow("multi blue downwards") << true << 4.5 << kBlue << kBlue << kGreen;
        QTest::newRow("multi red again over blue") << true << 6.5 << kRed << kBlue << kRed;
    }
    void wipesAndHolds()
    {
        QFETCH(bool, multi);
        QFETCH(double, time);
        QFETCH(QColor, leftTop);
        QFETCH(QColor, rightTop);
        QFETCH(QColor, leftBottom);
        const QImage image = render(multi ? multiLayer() : wipe(), QSize(200, 100), time);
        QCOMPARE(at(image, 50, 25), leftTop);
        QCOMPARE(at(image, 150, 25), rightTop);
        QCOMPARE(at(image, 50, 75), leftBottom);
    }

    void directions_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("covered");
        QTest::addColumn<QPoint>("uncovered");
        QTest::newRow("left to right") << 0 << QPoint(10, 50) << QPoint(190, 50);
        QTest::newRow("right to left") << 1 << QPoint(190, 50) << QPoint(10, 50);
        QTest::newRow("top to bottom") << 2 << QPoint(100, 10) << QPoint(100, 90);
        QTest::newRow("bottom to top") << 3 << QPoint(100, 90) << QPoint(100, 10);
        QTest::newRow("top-left") << 4 << QPoint(10, 10) << QPoint(190, 90);
        QTest::newRow("bottom-right") << 5 << QPoint(190, 90) << QPoint(10, 10);
        QTest::newRow("top-right") << 6 << QPoint(190, 10) << QPoint(10, 90);
        QTest::newRow("bottom-left") << 7 << QPoint(10, 90) << QPoint(190, 10);
        // Direction codes outside 0 to 7 fall back to left to right and are not wrapped: 9 modulo
        // 8 would be 1, a wipe from the right, and this row would fail.
        QTest::newRow("9 wipes left to right") << 9 << QPoint(10, 50) << QPoint(190, 50);
        QTest::newRow("-1 wipes left to right") << -1 << QPoint(10, 50) << QPoint(190, 50);
    }
    void directions()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, covered);
        QFETCH(QPoint, uncovered);
        Core::AnimationParams params = wipe();
        params.colorWipeSettings.direction = direction;
        const QImage image = render(params, QSize(200, 100), 0.5);
        QCOMPARE(at(image, covered.x(), covered.y()), kWhite);
        QCOMPARE(at(image, uncovered.x(), uncovered.y()), kBlack);
    }

    void lockHoldsTheColourForEver()
    {
        Core::AnimationParams params = wipe();
        params.colorWipeSettings.lock = true;
        params.colorWipeSettings.color = kGreen;
        QVERIFY(isFlat(render(params, QSize(40, 20), 1.0), kGreen));
        // Without the lock this time would be half-way through a wipe, as 5000.5 modulo the 2 s
        // cycle is 0.5. The frame at 0.5 s shows that the lock does not skip the first wipe.
        QVERIFY(isFlat(render(params, QSize(40, 20), 5000.5), kGreen));
        const QImage early = render(params, QSize(40, 20), 0.5);
        QCOMPARE(at(early, 30, 10), kBlack);
    }

    void lockWithRandomColourUsesAFixedSeedAfterTheFirstWipe()
    {
        Core::AnimationParams params = wipe();
        params.colorWipeSettings.lock = true;
        params.colorWipeSettings.randomColor = true;
        const QColor held = at(render(params, QSize(40, 20), 2.0), 5, 5);
        QCOMPARE(at(render(params, QSize(40, 20), 9000.0), 5, 5), held);
        // The expected colour repeats the generator's steps: seed 1234, then the first number
        // below 360 as the hue. Another seed, or another draw before the hue, would change the
        // held colour.
        QRandomGenerator generator(1234u);
        QCOMPARE(held.rgba(), QColor::fromHsv(int(generator.bounded(360u)), 200, 255, 255).rgba());
    }

    void slowSpeedCountsAsAHundredSeconds()
    {
        Core::AnimationParams params = wipe();
        params.colorWipeSettings.speedFactor = 0.0;
        // A speed of zero is treated as a wipe lasting 100 s rather than one that never ends, so
        // at 50 s the edge is at x = 100, between the two probes.
        const QImage image = render(params, QSize(200, 10), 50.0);
        QCOMPARE(at(image, 90, 5), kWhite);
        QCOMPARE(at(image, 110, 5), kBlack);
    }

    void lowLevelRunsAhead()
    {
        // At 0.35 s plus 0.15 of the way the edge is at the middle.
        const QImage image = render(wipe(), QSize(200, 10), 0.35, levels(1.0, 0, 0));
        QCOMPARE(at(image, 95, 5), kWhite);
        QCOMPARE(at(image, 105, 5), kBlack);
    }

    void emptyLayerListShowsBlack()
    {
        Core::AnimationParams params = multiLayer();
        // Without layers both the number of layers and the length of the whole cycle are zero, so
        // neither can serve as a divisor when the current layer is looked up.
        params.colorWipeSettings.layers.clear();
        for (double time : {0.0, 0.5, 3.0, 1e9})
            QVERIFY(isFlat(render(params, QSize(20, 10), time, levels(1, 1, 1)), kBlack));
    }

    void randomLayerDirectionIsStablePerCycle()
    {
        Core::AnimationParams params = multiLayer();
        for (ilo::ColorWipeLayer &layer : params.colorWipeSettings.layers)
            layer.randomDir = true;
        // Both calls fall in the same cycle. A direction drawn anew for every frame would make the
        // edge jump about during one wipe.
        QCOMPARE(render(params, QSize(30, 20), 0.3), render(params, QSize(30, 20), 0.3));
    }

    void degenerateSettingsRenderSafely_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<double>("value");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        // Two modes, six values, four sizes and five times make 240 rows. The values cover a
        // stopped, a reversed, an endless and an undefined speed or wait, the sizes an empty and
        // an invalid picture.
        const double values[] = {0.0, -1.0, -1e9, kNaN, kInf, 1e300};
        const QSize sizes[] = {QSize(0, 0), QSize(-3, 5), QSize(1, 1), QSize(25, 19)};
        const double times[] = {0.0, -5.0, 86399.999, 1e12, kNaN};
        for (bool multi : {false, true})
            for (double value : values)
                for (const QSize &size : sizes)
                    for (double time : times)
                        QTest::addRow("%s value %g size %dx%d time %g", multi ? "multi" : "single",
                                      value, size.width(), size.height(), time)
                            << multi << value << size << time;
    }
    void degenerateSettingsRenderSafely()
    {
        QFETCH(bool, multi);
        QFETCH(double, value);
        QFETCH(QSize, size);
        QFETCH(double, time);
        Core::AnimationParams params = multi ? multiLayer() : wipe();
        ilo::ColorWipeSettings &st = params.colorWipeSettings;
        st.speedFactor = value;
        st.waitTime = value;
        st.randomColor = true;
        // fmod keeps the value within int's range before the conversion: -1e9 becomes 0 and -1
        // stays -1. NaN and infinity get 77, which is outside the known directions.
        st.direction = std::isfinite(value) ? int(std::fmod(value, 1e6)) : 77;
        for (ilo::ColorWipeLayer &layer : st.layers) {
            layer.waitTime = value;
            layer.randomDir = true;
        }
        const QImage image = render(params, size, time, levels(value, value, value));
        QCOMPARE(image.size(), expectedSize(size));
    }
};

QTEST_MAIN(TestBasicColorWipe)
#include "test_basic_colorwipe.moc"
