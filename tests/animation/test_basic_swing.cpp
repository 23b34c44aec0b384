/*
 * Renders single frames of the swinging bars, types 11, 12 and 47, and of the splitting strip
 * pairs, type 56, and checks where lines, tails and strips fall at chosen times. Most tests change
 * default parameters and go through render. Two work closer to HorizontalStripAnimation: one
 * compares its renderFrame with painting through paintStrips, the other compares visibleStrips
 * with a direct walk over the births. Positions follow from the time alone, so frames may be asked
 * for in any order, and two tests rely on this.
 */
#include <QTest>

#include "basicframes.h"

#include "animation/basic/horizontalstripanimation.h"

#include <QPainter>

#include <cmath>

using namespace basicframes;

namespace {

// Fills in the type only; positions and widths expected below come from the default settings
// unless a test replaces them.
Core::AnimationParams swing(int type)
{
    Core::AnimationParams params;
    params.type = type;
    return params;
}

// Column of the brightest pixel on row y (the line's centre on flat rows).
int brightestColumn(const QImage &image, int y)
{
    // An image without columns returns −1.
    int best = -1;
    int bestValue = -1;
    for (int x = 0; x < image.width(); ++x) {
        const int value = at(image, x, y).red();
        // The strict comparison keeps the leftmost of equally bright columns. On a black row that
        // is column 0, so a line that was not drawn cannot pass for one in the middle.
        if (value > bestValue) {
            bestValue = value;
            best = x;
        }
    }
    return best;
}

} // namespace

class TestBasicSwing : public QObject
{
    Q_OBJECT
private slots:
    void horizontalSwingTravelsBackAndForth_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("lineX");
        QTest::addColumn<int>("tailSide"); // -1 tail on the left (heading right), +1 on the right
        // On a frame 220 wide the centre moves between x = 10 and x = 210 at 100 pixels per
        // second. One way takes 2 s, so 1 s and 3 s both give x = 110 but in opposite directions,
        // and 4 s completes the round trip.
        QTest::newRow("1 s heading right") << 1.0 << 110 << -1;
        QTest::newRow("3 s heading left") << 3.0 << 110 << 1;
        QTest::newRow("4 s back at the start") << 4.0 << 10 << 0;
    }
    void horizontalSwingTravelsBackAndForth()
    {
        QFETCH(double, time);
        QFETCH(int, lineX);
        QFETCH(int, tailSide);
        const QImage image = render(swing(11), QSize(220, 50), time);
        const QColor white(255, 255, 255);
        // The line is 20 pixels wide: its inner columns are flat white.
        for (int x = lineX - 8; x <= lineX + 8; ++x)
            QCOMPARE(at(image, x, 25), white);
        // At the turning point no side is tested for a tail, which is what 0 in the table means.
        if (tailSide != 0) {
            // Tail 5 × 15 = 75 pixels at the middle of the band: lit on one side only.
            const QColor tail = at(image, lineX + tailSide * 30, 25);
            // The samples lie 30 pixels from the centre, past the line's half width of 10 and well
            // within the tail. Heading right at x = 110, the tail is read at 80 and the empty side
            // at 140.
            const QColor empty = at(image, lineX - tailSide * 30, 25);
            QVERIFY(tail.red() > 20);
            QCOMPARE(empty, QColor(0, 0, 0));
        }
    }

    void horizontalSwingOnANarrowFrameStaysInItsBand()
    {
        // The band ends 10 pixels in from both sides, as on the wider frames, so a width of 20
        // leaves the single position x = 10. A band of length zero must not send the line
        // elsewhere or divide by zero.
        Core::AnimationParams params = swing(11);
        params.horizontalSwingSettings.lineWidth = 1.0;
        params.horizontalSwingSettings.tailLength = 0;
        for (double time : {0.0, 0.004, 0.013, 0.5, 7.25}) {
            const int x = brightestColumn(render(params, QSize(20, 10), time), 5);
            QVERIFY2(x >= 9 && x <= 11, qPrintable(QString::number(x)));
        }
    }

    void horizontalSwingWithoutTailDrawsOnlyTheLine()
    {
        Core::AnimationParams params = swing(11);
        params.horizontalSwingSettings.tailLength = 0;
        const QImage image = render(params, QSize(220, 50), 1.0);
        // The default tail would light this pixel, 30 pixels behind the line, so black here shows
        // that the tail is gone.
        QCOMPARE(at(image, 80, 25), QColor(0, 0, 0));
        QCOMPARE(at(image, 110, 25), QColor(255, 255, 255));
    }

    void horizontalSwingTailShortensNearTheEnds()
    {
        Core::AnimationParams params = swing(11);
        params.horizontalSwingSettings.lineWidth = 2.0;
        // Travel in one direction keeps the tail on the left at both times. The centre is at 10 +
        // 100 × time: 200 at 1.9 s and 340 at 3.3 s, with the band ending at 390.
        params.horizontalSwingSettings.currentDirection = ilo::SwingRightOrDownOnly;
        // Width 400: in the middle (x = 200) the tail is 75 pixels long.
        const QImage middle = render(params, QSize(400, 10), 1.9);
        // The two samples bracket the tail's end at 75, with a few pixels of margin since its tip
        // is very faint.
        QVERIFY(at(middle, 200 - 70, 5).red() > 0);
        QCOMPARE(at(middle, 200 - 80, 5), QColor(0, 0, 0));
        // 50 pixels from the band's end (x = 340), the tail is half as long: 37.5 pixels.
        const QImage late = render(params, QSize(400, 10), 3.3);
        // The end at 37.5 lies between the samples at 33 and 42. A tail of full length would still
        // light the second one.
        QVERIFY(at(late, 340 - 33, 5).red() > 0);
        QCOMPARE(at(late, 340 - 42, 5), QColor(0, 0, 0));
    }

    void verticalSwingUpwardsStartsAtTheBottom()
    {
        Core::AnimationParams params = swing(12);
        params.verticalSwingSettings.currentDirection = ilo::SwingLeftOrUpOnly;
        const QImage image = render(params, QSize(30, 200), 0.0);
        // The centre starts 10 pixels above the bottom edge, at y = 190, and the line covers 180
        // to 200. Row 170 lies above it, ahead of the movement, where no tail can be.
        QCOMPARE(at(image, 15, 190), QColor(255, 255, 255));
        QCOMPARE(at(image, 15, 170), QColor(0, 0, 0));
    }

    void twoSwingsStartCentredAndAtTheBottom()
    {
        // Height 600: bar thickness 40; vertical bar centred on x = 200, horizontal bar on
        // y = 300 + 280 = 580, touching the bottom edge.
        const QImage image = render(swing(47), QSize(400, 600), 0.0);
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        QCOMPARE(at(image, 200, 100), white);
        // The vertical bar spans 180 to 220, so 181 is just inside and 221 just outside. Row 100
        // is far above the horizontal bar.
        QCOMPARE(at(image, 181, 100), white);
        QCOMPARE(at(image, 221, 100), black);
        // The horizontal bar spans 560 to 600. Column 50 keeps clear of the vertical bar, so only
        // the horizontal one can light these pixels.
        QCOMPARE(at(image, 50, 599), white);
        QCOMPARE(at(image, 50, 561), white);
        QCOMPARE(at(image, 50, 558), black);
    }

    void twoSwingsRandomColourHoldsForAQuarterSecond()
    {
        // Bars as wide as the frame is high cover every pixel wherever they swing.
        Core::AnimationParams params = swing(47);
        params.twoSwingsSettings.randomize = true;
        params.twoSwingsSettings.swingWidth = 600;
        // Since the bars cover the middle pixel wherever they are, a change in its value can only
        // come from the colour.
        auto colourAt = [&](double time) { return at(render(params, QSize(100, 600), time), 50, 300); };
        const QColor first = colourAt(0.0);
        QCOMPARE(colourAt(0.1), first);
        // A new colour comes with each quarter second counted from 0: 0.2499 still belongs to the
        // first, and 0.25 and 0.49 share the second.
        QCOMPARE(colourAt(0.2499), first);
        QVERIFY(colourAt(0.25) != first);
        QCOMPARE(colourAt(0.25), colourAt(0.49));
    }

    void stripStartsAsOneOpaqueStripInTheCentre()
    {
        const QImage image = render(swing(56), QSize(200, 40), 0.0);
        // At age 0 the pair has not split, so both halves lie on the centre and look like one
        // strip.
        QCOMPARE(at(image, 100, 20), QColor(255, 255, 255));
        QCOMPARE(at(image, 100 + 9, 20), QColor(255, 255, 255));
        QCOMPARE(at(image, 100 + 25, 20), QColor(0, 0, 0));
    }

    void stripPairSplitsApart()
    {
        // Default: lifetime 2.8 s; at 2.1 s pair 0 is at split 0.85 × 450 × 0.75² ≈ 215 pixels,
        // still fully opaque. Pairs 1..6 lie closer to the centre.
        const QImage image = render(swing(56), QSize(1000, 20), 2.1);
        // The 0.75 is the age as a share of the lifetime, 2.1 / 2.8. Squaring it makes the halves
        // start slowly and speed up.
        QCOMPARE(at(image, 500 - 215, 10), QColor(255, 255, 255));
        QCOMPARE(at(image, 500 + 215, 10), QColor(255, 255, 255));
        // Beyond the outermost pair, so nothing but background is left.
        QCOMPARE(at(image, 500 + 250, 10), QColor(0, 0, 0));
    }

    // The frame is painted as one row copied down; it must match painting every strip over the
    // full height.
    void stripRowCopyEqualsFullHeightPainting_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("low");
        QTest::newRow("start") << QSize(640, 48) << 0.0 << 0.0;
        QTest::newRow("fractional edges") << QSize(333, 40) << 1.234 << 0.37;
        QTest::newRow("late evening") << QSize(1280, 30) << 86399.9 << 0.8;
    }
    void stripRowCopyEqualsFullHeightPainting()
    {
        QFETCH(QSize, size);
        QFETCH(double, time);
        QFETCH(double, low);
        const ilo::HorizontalStripSettings settings;
        HorizontalStripAnimation animation(settings);
        const AudioFrameData audio = levels(low, 0.2, 0.1);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        // paintStrips is handed only a painter and draws over what is there, so the background has
        // to be laid down first.
        expected.fill(settings.backgroundColor);
        {
            QPainter painter(&expected);
            // Painter, time, factor and audio are the same as for renderFrame below; the painting
            // device is the only difference between the two routes.
            animation.paintStrips(painter, size.width(), time, 1.0, audio);
        }
        const QImage actual = animation.renderFrame(size, time, 1.0, audio);
        // The rasteriser rounds edge coverage of a one-row device and of a tall one by up to
        // one level apart; nothing else may differ.
        int worst = 0;
        // Alpha is compared along with the colours, and all rows are visited, so a row missed by
        // the copying would show.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = actual.pixel(x, y);
                const QRgb e = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                  std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
            }
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    }

    void stripBeforeTimeZeroShowsTheBackground()
    {
        // No pair has been born before time 0, so none may be drawn from a negative birth number.
        QVERIFY(isFlat(render(swing(56), QSize(64, 16), -0.5), QColor(0, 0, 0)));
    }

    // Only the pairs alive at the time are built, and they are exactly the ones that a walk over
    // every pair born since time 0 would draw.
    void stripVisitsOnlyLivePairs_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("lifetime");
        QTest::newRow("start") << 0.0 << 0.35 << 2.8;
        QTest::newRow("early") << 1.0 << 0.35 << 2.8;
        // Here 2 × 0.35 equals the time, so the third pair has age 0 and has to be included.
        QTest::newRow("on a birth") << 0.7 << 0.35 << 2.8;
        QTest::newRow("minute") << 61.3 << 0.35 << 2.8;
        QTest::newRow("late evening") << 86399.0 << 0.35 << 2.8;
        // Up to 140 / 0.01 = 14000 pairs are alive at once.
        QTest::newRow("fast births") << 5000.0 << 0.01 << 140.0;
        // The lifetime is longer than the time, so the first birth would come out negative and has
        // to stop at 0. Births 0 to 40 are alive.
        QTest::newRow("long life") << 10.0 << 0.25 << 140.0;
    }
    void stripVisitsOnlyLivePairs()
    {
        QFETCH(double, time);
        QFETCH(double, interval);
        QFETCH(double, lifetime);
        const QList<HorizontalStripAnimation::Strip> strips =
            HorizontalStripAnimation::visibleStrips(time, interval, lifetime);

        QList<double> expected;
        const int last = int(time / interval) + 2;
        // The walk starts two births early and ends two late, because the divisions can round
        // across a whole number. The age test below then decides, with both ends included.
        for (int i = std::max(0, int((time - lifetime) / interval) - 2); i <= last; ++i) {
            const double age = time - i * interval;
            if (age >= 0.0 && age <= lifetime)
                expected.append(i * interval);
        }
        // The sizes are compared first because the loop reads both lists by the same index. Equal
        // positions also require oldest first.
        QCOMPARE(strips.size(), expected.size());
        for (int k = 0; k < strips.size(); ++k) {
            QCOMPARE(strips[k].spawnTime, expected[k]);
            // Dividing the birth time by the interval may miss the whole number slightly; rounding
            // recovers the birth number.
            const double i = std::round(expected[k] / interval);
            // The factor depends on the birth number alone: number 2 gives 0.74 mod 0.45 = 0.29,
            // plus 0.85, so 1.14. It stays from 0.85 up to just under 1.3.
            QCOMPARE(strips[k].widthFactor, std::fmod(0.37 * i, 0.45) + 0.85);
        }
        // The list may grow with the lifetime but not with the time that has passed, so a frame
        // late in the day costs no more than an early one.
        QVERIFY(strips.size() <= int(lifetime / interval) + 2);
    }

    void sameInputsGiveTheSamePicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("horizontal") << 11;
        QTest::newRow("vertical") << 12;
        QTest::newRow("two lines") << 47;
        QTest::newRow("strip") << 56;
    }
    void sameInputsGiveTheSamePicture()
    {
        QFETCH(int, type);
        Core::AnimationParams params = swing(type);
        // Only the two bars of type 47 read this setting's group; it makes sure that the random
        // colour repeats as well.
        params.twoSwingsSettings.randomize = true;
        const AudioFrameData audio = levels(0.3, 0.4, 0.5);
        // The late time is drawn first and again after an early one, so anything remembered from
        // the frame between would show.
        const QImage later = render(params, QSize(64, 48), 50000.25, audio);
        render(params, QSize(64, 48), 1.0, audio);
        QCOMPARE(render(params, QSize(64, 48), 50000.25, audio), later);
    }

    void degenerateSettingsRenderSafely_data()
    {
        addDegenerateRows({11, 12, 47, 56});
    }
    void degenerateSettingsRenderSafely()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(QSize, size);
        QFETCH(double, time);
        // Values that are not finite become a small negative number, which also tries a negative
        // tail length and bar width. Finite ones are reduced first because a conversion outside
        // the int range is undefined.
        const int intValue = std::isfinite(value) ? int(std::fmod(value, 1e6)) : -7;
        Core::AnimationParams params = swing(type);
        params.horizontalSwingSettings.animationSpeed = value;
        params.horizontalSwingSettings.lineWidth = value;
        params.horizontalSwingSettings.tailLength = intValue;
        // The direction is an int, so numbers other than the named directions can arrive here and
        // still have to produce a frame.
        params.horizontalSwingSettings.currentDirection = intValue;
        params.verticalSwingSettings.animationSpeed = value;
        params.verticalSwingSettings.lineWidth = value;
        params.verticalSwingSettings.tailLength = intValue;
        params.verticalSwingSettings.currentDirection = intValue;
        params.twoSwingsSettings.speedFactor = value;
        params.twoSwingsSettings.swingWidth = intValue;
        params.twoSwingsSettings.randomize = true;
        params.horizontalStripSettings.speedFactor = value;
        params.horizontalStripSettings.spawnInterval = value;
        params.horizontalStripSettings.maxSplit = value;
        params.horizontalStripSettings.glowSize = value;
        params.horizontalStripSettings.lineWidth = value;
        // Neither black nor transparent, so an image that was merely cleared cannot pass the
        // background check at the end.
        params.horizontalStripSettings.backgroundColor = QColor(12, 34, 56);
        const QImage image = render(params, size, time, levels(value, value, value));
        QCOMPARE(image.size(), expectedSize(size));
        // Before time 0 every strip pair's age is negative: only the background shows.
        if (type == 56 && time < 0 && !image.isNull())
            QVERIFY(isFlat(image, params.horizontalStripSettings.backgroundColor));
    }
};

QTEST_MAIN(TestBasicSwing)
#include "test_basic_swing.moc"
