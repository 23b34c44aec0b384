/*
 * Renders single frames of animation types 40 (a hollow rectangle), 46 (square outlines) and 52 (a
 * ring pattern computed per pixel) and checks them against positions and colours worked out by
 * hand. Most tests go from ofType() through a few changed settings to render(); one calls the
 * visibility test of SquareAnimation directly, and another recomputes the ring pattern pixel by
 * pixel. The limit on row threads is shared by the whole process, so a test that sets it relies on
 * cleanup() to put it back.
 */
#include <QTest>
#include <QRandomGenerator>

#include "basicframes.h"

#include "animation/basic/rectangleanimations.h"
#include "animation/raster/parallelrows.h"

#include <QPainter>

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

class TestBasicRectangles : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and data row, even a failed one. QCOMPARE
    // returns from the test at the first mismatch, so a reset at the end of the test itself could
    // be skipped.
    void cleanup() { ilo::setParallelRowsMaxThreads(0); }

    // 1200 × 600 defaults: grow 2 s, cycle 4 s. At 1 s and 3 s the outer rectangle is 600 × 300
    // (x 300..900, y 150..450) with a frame 100 wide (inside x 400..800, y 250..350).
    void hollowRectangleGrowsAndShrinks_data()
    {
        QTest::addColumn<double>("time");
        QTest::newRow("growing") << 1.0;
        QTest::newRow("shrinking") << 3.0;
    }
    void hollowRectangleGrowsAndShrinks()
    {
        QFETCH(double, time);
        const QImage image = render(ofType(40), QSize(1200, 600), time);
        // With the numbers above, the first three probes lie in the left, top and right bars. The
        // next is in the hole, and the last two are just outside, left of x = 300 and above y =
        // 150.
        QCOMPARE(at(image, 350, 300), kWhite);
        QCOMPARE(at(image, 600, 200), kWhite);
        QCOMPARE(at(image, 850, 400), kWhite);
        QCOMPARE(at(image, 600, 300), kBlack);
        QCOMPARE(at(image, 250, 300), kBlack);
        QCOMPARE(at(image, 600, 120), kBlack);
    }

    void hollowRectanglePausesOnTheBackground()
    {
        Core::AnimationParams params = ofType(40);
        params.hallowRectangleSettings.timeOffset = 500;
        // The offset is in milliseconds and lengthens the cycle from 4 s to 4.5 s. So 4.25 s falls
        // in the pause, and 4.75 s is 0.25 s into the next growth.
        QVERIFY(isFlat(render(params, QSize(1200, 600), 4.25), kBlack));
        QVERIFY(!isFlat(render(params, QSize(1200, 600), 4.75), kBlack));
    }

    void hollowRectangleThickFrameStaysSolid()
    {
        Core::AnimationParams params = ofType(40);
        params.hallowRectangleSettings.thickness = 1000.0;
        const QImage image = render(params, QSize(1200, 600), 1.0);
        // When the bars are wide enough to meet, no hole is left, and an inner rectangle of
        // negative size must not cut one out again.
        QCOMPARE(at(image, 600, 300), kWhite);
    }

    void hollowRectangleChangesColourPerCycle()
    {
        Core::AnimationParams params = ofType(40);
        params.hallowRectangleSettings.changeColor = true;
        // This point is in the left bar at all three times, because 1 s, 3 s and 5 s give the same
        // 600 × 300 rectangle. Only 5 s lies in the second cycle of 4 s.
        const QColor first = at(render(params, QSize(1200, 600), 1.0), 350, 300);
        QCOMPARE(at(render(params, QSize(1200, 600), 3.0), 350, 300), first);
        QVERIFY(at(render(params, QSize(1200, 600), 5.0), 350, 300) != first);
    }

    void squareAlwaysDrawsAtLeastOne_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
        // This row also needs an upper limit on the count: drawing two thousand million squares
        // one by one would not finish in any useful time.
        QTest::newRow("huge") << 2000000000;
    }
    void squareAlwaysDrawsAtLeastOne()
    {
        QFETCH(int, count);
        Core::AnimationParams params = ofType(46);
        params.squareSettings.count = count;
        QVERIFY(!isFlat(render(params, QSize(200, 200), 1.0), kBlack));
    }

    void squareSizeIsBoundedByTheDiagonal()
    {
        Core::AnimationParams params = ofType(46);
        params.squareSettings.count = 1;
        params.squareSettings.maxSize = 1000000;
        params.squareSettings.force = 1.0;
        params.squareSettings.force2 = 0.0;
        params.squareSettings.penWidth = 2;
        // Just before a new growth starts the single square is as large as allowed; it can never
        // hide the whole frame, whatever the maximum asked for.
        const double rate = 0.6 / 3.5;
        // The rate is in growths per second, so 0.999 / rate, about 5.83 s, is 99.9 percent of the
        // way through one growth.
        const QImage image = render(params, QSize(200, 100), 0.999 / rate);
        QCOMPARE(at(image, 100, 50), kBlack);
    }

    // Squares that are skipped as invisible really leave every pixel untouched.
    void squareSkipsOnlyInvisibleOutlines()
    {
        const QSize size(160, 90);
        QRandomGenerator generator(42u);
        int skipped = 0;
        for (int i = 0; i < 400; ++i) {
            const QPointF centre(generator.bounded(400.0) - 120.0, generator.bounded(300.0) - 100.0);
            const double angle = generator.bounded(360.0);
            const double side = generator.bounded(600.0) + 1.0;
            const double penWidth = generator.bounded(60.0) + 0.5;
            // Only a refusal is checked. Calling an invisible outline visible costs some time, but
            // refusing a visible one would lose pixels. The random ranges give squares beside the
            // 160 × 90 frame as well as ones of up to 601 pixels whose outline passes around it.
            if (SquareAnimation::outlineTouchesFrame(centre, angle, side, penWidth, size.width(),
                                                     size.height()))
                continue;
            ++skipped;
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QBrush(Qt::white), penWidth, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            // Moving first and rotating second turns the square about its own centre; the other
            // way round, the centre itself would swing around the picture's corner.
            painter.translate(centre);
            painter.rotate(angle);
            painter.drawRect(QRectF(-side / 2.0, -side / 2.0, side, side));
            painter.end();
            QVERIFY2(isFlat(image, QColor(0, 0, 0, 0)),
                     qPrintable(QStringLiteral("centre %1,%2 angle %3 side %4 pen %5")
                                    .arg(centre.x()).arg(centre.y()).arg(angle).arg(side).arg(penWidth)));
        }
        // Were outlineTouchesFrame() to return true for everything, the loop would check nothing
        // and still pass; this lower limit rules that out.
        QVERIFY(skipped > 50);
    }

    void apartmentCentrePixel()
    {
        const QImage image = render(ofType(52), QSize(500, 500), 0.0);
        QCOMPARE(at(image, 250, 250), QColor(250, 250, 250));
    }

    void apartmentColourFilterKeepsOnlyRed()
    {
        Core::AnimationParams params = ofType(52);
        // The filter scales each channel by its own value over 255: red stays 250 × 255 / 255 =
        // 250, while green and blue become 250 × 0 / 255 = 0.
        params.apartmentSettings.colorFilter = QColor(255, 0, 0);
        const QImage image = render(params, QSize(500, 500), 0.0);
        QCOMPARE(at(image, 250, 250), QColor(250, 0, 0));
        for (int x = 0; x < 500; x += 37) {
            const QColor c = at(image, x, 123);
            QCOMPARE(c.green(), 0);
            QCOMPARE(c.blue(), 0);
        }
    }

    // Every pixel matches the direct per-pixel formula, including row and column 0 and odd
    // sizes where the centre falls between pixels.
    void apartmentMatchesTheFormula_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        // Distances are measured from half the width, so at width 40 column x mirrors column 40 -
        // x, and column 0 has no partner inside the picture. At width 41 the centre is at 20.5,
        // between two pixels, and no pixel has distance zero.
        QTest::newRow("even") << QSize(40, 30) << 1.7;
        QTest::newRow("odd") << QSize(41, 29) << 0.3;
        QTest::newRow("one pixel") << QSize(1, 1) << 2.0;
        QTest::newRow("one row") << QSize(17, 1) << 5.0;
        QTest::newRow("one column") << QSize(1, 13) << 5.0;
        QTest::newRow("tall even") << QSize(20, 64) << 0.8;
        QTest::newRow("wide odd") << QSize(63, 21) << 0.9;
        QTest::newRow("mixed parity") << QSize(30, 21) << 1.1;
    }
    void apartmentMatchesTheFormula()
    {
        QFETCH(QSize, size);
        QFETCH(double, time);
        Core::AnimationParams params = ofType(52);
        ilo::ApartmentSettings &st = params.apartmentSettings;
        st.frequency = 0.4f;
        st.primaryColor = QColor(200, 100, 50);
        st.secondaryColor = QColor(10, 20, 30);
        st.colorFilter = QColor(255, 128, 255);
        const QImage image = render(params, size, time).convertToFormat(QImage::Format_ARGB32);

        const double cx = size.width() / 2.0, cy = size.height() / 2.0;
        const double phase = st.timeOffset + time * st.speedFactor * 3.0;
        const double k = std::exp(st.zoom);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const double r = k * std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                // The pixels are compared exactly, so the float settings are widened to double as
                // they are: double(0.4f) is not quite 0.4, and using the literal here could tip a
                // channel to the next value.
                const double v = std::sin(r * double(st.frequency) - phase + 0.1 * double(st.force2));
                double t = std::clamp(0.5 + 0.5 * v * double(st.amplitude), 0.0, 1.0);
                // This curve flattens both ends of the blend while 0, 0.5 and 1 stay where they
                // are; 0.25, for instance, becomes 0.0625 × 2.5 = 0.15625.
                t = t * t * (3.0 - 2.0 * t);
                // Each channel runs from the secondary to the primary colour and is rounded before
                // the filter applies, whose integer division then cuts off the fraction. With t =
                // 0.5 green is 20 + 40 = 60, and 60 × 128 / 255 gives 30. Filtering before
                // rounding could differ by one.
                const int red = int(10 + 190 * t + 0.5) * 255 / 255;
                const int green = int(20 + 80 * t + 0.5) * 128 / 255;
                const int blue = int(30 + 20 * t + 0.5) * 255 / 255;
                QCOMPARE(image.pixel(x, y), qRgba(red, green, blue, 255));
            }
        }
    }

    void apartmentOneWorkerEqualsSeveral()
    {
        const AudioFrameData audio = levels(0.4, 0.3, 0.2);
        for (const QSize size : {QSize(321, 207), QSize(320, 208), QSize(64, 300)}) {
            ilo::setParallelRowsMaxThreads(1);
            const QImage single = render(ofType(52), size, 12.5, audio);
            // None of the heights 207, 208 and 300 is a multiple of 7, so the rows cannot be
            // shared out equally and a row lost or drawn wrongly at a seam would show.
            ilo::setParallelRowsMaxThreads(7);
            const QImage several = render(ofType(52), size, 12.5, audio);
            QCOMPARE(several, single);
        }
    }

    void sameInputsGiveTheSamePicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("hallow rectangle") << 40;
        QTest::newRow("square") << 46;
        QTest::newRow("apartment") << 52;
    }
    void sameInputsGiveTheSamePicture()
    {
        QFETCH(int, type);
        Core::AnimationParams params = ofType(type);
        params.hallowRectangleSettings.changeColor = true;
        params.squareSettings.randomize = true;
        const AudioFrameData audio = levels(0.3, 0.4, 0.5);
        const QImage later = render(params, QSize(64, 48), 777.7, audio);
        render(params, QSize(64, 48), 1.0, audio);
        QCOMPARE(render(params, QSize(64, 48), 777.7, audio), later);
    }

    void degenerateSettingsRenderSafely_data()
    {
        addDegenerateRows({40, 46, 52});
    }
    void degenerateSettingsRenderSafely()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(QSize, size);
        QFETCH(double, time);
        const int intValue = std::isfinite(value) ? int(std::fmod(value, 1e6)) : -7;
        Core::AnimationParams params = ofType(type);
        ilo::HallowRectangleSettings &hollow = params.hallowRectangleSettings;
        hollow.speedFactor = value;
        hollow.thickness = value;
        hollow.timeOffset = intValue;
        hollow.changeColor = true;
        ilo::SquareSettings &square = params.squareSettings;
        // For NaN and infinity the count is made large instead of the -7 used elsewhere, so that
        // bad sizes and speeds meet many squares and not just the minimum of one.
        square.count = std::isfinite(value) ? intValue : 100000;
        square.penWidth = intValue;
        square.maxSize = intValue;
        square.initialSize = intValue;
        square.force = value;
        square.force2 = value;
        square.posX = value;
        square.zoom = value;
        square.speedEx = value;
        square.rotateSpeedDeg = value;
        square.spawnSec = value;
        square.rotateDeg = value;
        square.colorMode = 1;
        square.randomize = true;
        ilo::ApartmentSettings &apartment = params.apartmentSettings;
        apartment.speedFactor = value;
        apartment.amplitude = float(value);
        apartment.frequency = float(value);
        apartment.zoom = value;
        apartment.timeOffset = value;
        // A background other than black tells a painted background from a picture that was merely
        // left black. The reference still points into params, so the change reaches the render
        // call.
        hollow.bgColor = QColor(12, 34, 56);
        const QImage image = render(params, size, time, levels(value, value, value));
        // The condition below says !(time > 0) and not time <= 0 because every comparison with NaN
        // is false: written this way, a NaN time or level counts as not positive and is checked
        // too. A null image has no pixels to compare and is left out.
        QCOMPARE(image.size(), expectedSize(size));
        // At or before the start of a cycle the rectangle has grown to nothing, and a low level
        // that is not positive adds nothing: a size of 1 pixel or less draws only the background.
        if (type == 40 && !(time > 0) && !(value > 0) && !image.isNull())
            QVERIFY(isFlat(image, hollow.bgColor));
    }
};

QTEST_MAIN(TestBasicRectangles)
#include "test_basic_rectangles.moc"
