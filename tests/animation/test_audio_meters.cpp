// Bar chart, circular EQ and bass circle.

#include "audioframes.h"

#include "animation/audio/levelmeteranimations.h"

using namespace audioframes;

// The tests draw a frame with chosen settings and then probe single pixels whose place follows
// from the bar or disc geometry. Sizes are picked so that the expected edges fall on whole pixels,
// and each probe stands a little to one side of an edge, so that smoothing there does not decide
// the result. The bar tests read black as background. The last test has no expected picture and
// only sends extreme settings through renderDegenerate.
class TestAudioMeters : public QObject
{
    Q_OBJECT

private slots:
    void barChartIdleHeights();
    void barChartNeverExceedsNinetyFivePercent();
    void barChartBandsReplaceTheMix();
    void barChartGreysAreNotShifted();
    void circularEqIsMinimumSixteenBars();
    void bassCircleRestingDisc();
    void degenerate_data();
    void degenerate();
};

void TestAudioMeters::barChartIdleHeights()
{
    // Fewer than 4 bars are drawn as 4; in silence each bar is between 4 % and 22 % tall.
    ilo::BarChartSettings settings;
    settings.barCount = 1;
    settings.barGap = 0;
    BarChartAnimation bars(settings);
    const int W = 400;
    const int H = 500;
    for (double time : {0.0, 0.9, 5.4, 77.0}) {
        const QImage image = bars.renderFrame(QSize(W, H), time, 1.0, AudioFrameData());
        for (int i = 0; i < 4; ++i) {
            // Four bars without gaps are 100 pixels wide each, so the probes at 50, 150, 250 and
            // 350 run down their middles.
            const int x = i * 100 + 50;
            // The shortest bar is 20 pixels tall and starts at row 480, so row 481 must be lit at
            // any time. The next probe, row 388, is two above the top of the tallest idle bar, 110
            // pixels, and must stay black.
            QVERIFY(at(image, x, H - int(0.04 * H) + 1) != QColor(Qt::black));
            QCOMPARE(at(image, x, H - int(0.22 * H) - 2), QColor(Qt::black));
        }
    }
}

void TestAudioMeters::barChartNeverExceedsNinetyFivePercent()
{
    ilo::BarChartSettings settings;
    // The factor is so large that the height is decided by the upper limit and not by the levels.
    settings.sensitivity = 1e6;
    BarChartAnimation bars(settings);
    const QImage image = bars.renderFrame(QSize(256, 200), 3.0, 1.0, levels(1, 1, 1));
    for (int x = 0; x < image.width(); ++x) {
        // 95 % of 200 is 190 pixels, so a bar at the limit begins at row 10 and row 8 must still
        // be background in every column.
        QCOMPARE(at(image, x, 8), QColor(Qt::black));
        QCOMPARE(at(image, x, 11).alpha(), 255);
    }
}

void TestAudioMeters::barChartBandsReplaceTheMix()
{
    ilo::BarChartSettings settings;
    settings.barCount = 4;
    settings.barGap = 0;
    settings.dynamicColor = false;
    BarChartAnimation bars(settings);
    bars.setSpectrumBands({0.0, 1.0});
    // Bars 0, 1 show band 0 (idle part only), bars 2, 3 band 1 (the full 95 %).
    const QImage image = bars.renderFrame(QSize(400, 400), 2.0, 1.0, AudioFrameData());
    // The probe is row 308. An idle bar reaches at most 22 %, 88 pixels, and so begins no higher
    // than row 312.
    QCOMPARE(at(image, 50, 400 - int(0.23 * 400)), QColor(Qt::black));
    // A full bar is 380 pixels tall and begins at row 20, so row 30 lies inside it. The audio is
    // silent, which leaves the bands as the only source of that height.
    QVERIFY(at(image, 250, 30) != QColor(Qt::black));
    QVERIFY(at(image, 350, 30) != QColor(Qt::black));
}

// With three equal stops the gradient is 90 at every height, so any other value would come from a
// colour shift. Grey has no hue to turn and must come through unchanged.
void TestAudioMeters::barChartGreysAreNotShifted()
{
    ilo::BarChartSettings settings;
    settings.colorBottom = QColor(90, 90, 90);
    settings.colorMid = QColor(90, 90, 90);
    settings.colorTop = QColor(90, 90, 90);
    BarChartAnimation bars(settings);
    const QImage image = bars.renderFrame(QSize(256, 200), 12.0, 1.0, levels(0.5, 0.5, 0.5));
    // The bottom left pixel belongs to the first bar however short it is, so the levels do not
    // matter to the probe.
    QCOMPARE(at(image, 0, 199), QColor(90, 90, 90));
}

// Only the count differs between the two objects, so equal pictures show that 3 is raised to 16.
void TestAudioMeters::circularEqIsMinimumSixteenBars()
{
    ilo::CircularEQSettings few;
    few.count = 3;
    ilo::CircularEQSettings sixteen;
    sixteen.count = 16;
    CircularEQAnimation a(few);
    CircularEQAnimation b(sixteen);
    const QSize size(300, 300);
    QCOMPARE(a.renderFrame(size, 1.5, 1.0, levels(0.3, 0.3, 0.3)),
             b.renderFrame(size, 1.5, 1.0, levels(0.3, 0.3, 0.3)));
}

void TestAudioMeters::bassCircleRestingDisc()
{
    // Silence: disc radius max(10u, baseRadius × u) = 40 at 400 × 400; the ring lies at 48.
    BassCircleAnimation circle{ilo::BassCircleSettings()};
    const QImage image = circle.renderFrame(QSize(400, 400), 0.0, 1.0, AudioFrameData());
    // The probe is 30 pixels from the centre, well within the disc of 40. The second one, 44
    // pixels above the centre, lies between the disc and the ring at 48.
    const QColor inside = at(image, 200 + 30, 200);
    const QColor between = at(image, 200, 200 - 44);
    QVERIFY2(inside.value() > 100, qPrintable(describe(inside)));
    // The gap is only required to be darker than the disc, not black, so light spilling into it is
    // allowed.
    QVERIFY2(between.value() < inside.value(), qPrintable(describe(between)));
}

// Each row changes one or two fields and leaves the rest at their defaults, so a failing row names
// its cause. The rows hold makers, and the animation is built inside the test.
void TestAudioMeters::degenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using B = ilo::BarChartSettings;
    using C = ilo::CircularEQSettings;
    using S = ilo::BassCircleSettings;
    QTest::newRow("bars 0") << maker<BarChartAnimation, B>([](B &s) { s.barCount = 0; });
    // 1 << 30 is about 1.07 billion and still fits an int; one more shift would not. It stands for
    // a count far beyond any picture width.
    QTest::newRow("bars huge") << maker<BarChartAnimation, B>([](B &s) { s.barCount = 1 << 30; });
    QTest::newRow("bars gap huge") << maker<BarChartAnimation, B>([](B &s) { s.barGap = 1 << 30; });
    QTest::newRow("bars gap negative") << maker<BarChartAnimation, B>([](B &s) { s.barGap = -100; });
    // Every ordered comparison with NaN is false, so a limit written as a plain comparison may let
    // it through.
    QTest::newRow("bars sensitivity nan") << maker<BarChartAnimation, B>([](B &s) { s.sensitivity = kNaN; });
    QTest::newRow("bars speed inf") << maker<BarChartAnimation, B>([](B &s) { s.speedFactor = kInf; });
    QTest::newRow("eq count 0") << maker<CircularEQAnimation, C>([](C &s) { s.count = 0; });
    QTest::newRow("eq huge count") << maker<CircularEQAnimation, C>([](C &s) { s.count = 1 << 30; });
    QTest::newRow("eq segments 0") << maker<CircularEQAnimation, C>([](C &s) { s.maxSegments = 0; });
    QTest::newRow("eq segments -2") << maker<CircularEQAnimation, C>([](C &s) { s.maxSegments = -2; });
    QTest::newRow("eq huge segments") << maker<CircularEQAnimation, C>([](C &s) { s.maxSegments = 1 << 30; });
    QTest::newRow("eq zero heights") << maker<CircularEQAnimation, C>([](C &s) {
        // Both go to zero together, so height plus gap is 0 too, which zeroing one of them need
        // not give.
        s.segmentHeight = 0;
        s.segmentGap = 0;
    });
    QTest::newRow("eq negative rotation") << maker<CircularEQAnimation, C>([](C &s) { s.rotationSpeed = -9; });
    QTest::newRow("eq radius nan") << maker<CircularEQAnimation, C>([](C &s) { s.innerRadius = kNaN; });
    QTest::newRow("circle radius nan") << maker<BassCircleAnimation, S>([](S &s) { s.baseRadius = kNaN; });
    // 1e300 is a finite double but lies outside the range of float and int, so it tests the
    // narrowing as well as the size.
    QTest::newRow("circle radius huge") << maker<BassCircleAnimation, S>([](S &s) { s.baseRadius = 1e300; });
    QTest::newRow("circle sensitivity inf") << maker<BassCircleAnimation, S>([](S &s) { s.sensitivity = kInf; });
    QTest::newRow("circle negative hue speed") << maker<BassCircleAnimation, S>([](S &s) { s.hueSpeed = -4; });
    // Grey is a case of its own because QColor reports its hue as -1.
    QTest::newRow("circle grey") << maker<BassCircleAnimation, S>([](S &s) { s.baseColor = Qt::gray; });
}

void TestAudioMeters::degenerate()
{
    QFETCH(AnimationMaker, make);
    // The object returned by make() lives until the end of the full expression, so the animation
    // is still there while renderDegenerate draws with it.
    renderDegenerate(*make());
}

QTEST_MAIN(TestAudioMeters)
#include "test_audio_meters.moc"
