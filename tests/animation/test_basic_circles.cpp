/*
 * Renders single frames of animation types 42 (disc or ring), 44 (pie slice) and 48 (turning line)
 * at chosen times and probes a few pixels whose colour follows from the geometry. Most tests take
 * parameters from ofType(), change a setting or two and pass them to render(); the byte-for-byte
 * test drives CircleAnimation itself against a QPainter reference. A function ending in _data
 * fills the table from which its namesake reads one row per run with QFETCH. The expected numbers
 * lean on the default settings, so changing a default changes them too.
 */
#include <QTest>

#include "basicframes.h"

#include "animation/basic/circleanimations.h"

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

class TestBasicCircles : public QObject
{
    Q_OBJECT
private slots:
    // 300 × 400 defaults: maxD = 600, the diameter grows by 300 per second and shrinks back.
    void circleGrowsAndShrinks_data()
    {
        // The diagonal of 300 × 400 is 500, and 1.2 times that gives maxD = 600. At 3 s the
        // distance run is 900, past 600, so the diameter is 1200 - 900 = 300 and the radius 150;
        // at 3.5 s it is 1200 - 1050 = 150 and the radius 75.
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
        // Probes keep 5 pixels away from the edge, where antialiasing blends the colours, and are
        // skipped when they leave the picture: radius 150 would put the right-hand one at x = 305
        // of 300, and radius 300 leaves only the centre.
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

    // The disc is filled without the background under the pixels it covers whole, and a disc
    // over the whole picture without the painter: the bytes are those of the background filled
    // first and the disc painted over it, for every size, place and colour, over a whole cycle.
    void circleGivesThePaintersBytes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("colour");
        const QColor red(230, 20, 40);
        const QColor dim(10, 20, 30);
        const QColor clear(0, 0, 0, 0);
        const QColor half(40, 80, 120, 128);
        QTest::newRow("640x480") << QSize(640, 480) << QPoint() << kBlack << kWhite;
        QTest::newRow("1280x720 red on dim") << QSize(1280, 720) << QPoint() << dim << red;
        QTest::newRow("odd size") << QSize(333, 211) << QPoint() << kBlack << red;
        QTest::newRow("off centre") << QSize(640, 480) << QPoint(150, -80) << dim << kWhite;
        // The offset moves the centre but not maxD: the centre lies at (-580, 540) and the radius
        // ends at 480, so the disc never reaches the picture and only background may appear.
        QTest::newRow("centre outside") << QSize(640, 480) << QPoint(-900, 300) << kBlack << kWhite;
        QTest::newRow("clear background") << QSize(320, 240) << QPoint() << clear << red;
        QTest::newRow("half background") << QSize(320, 240) << QPoint(7, 3) << half << kWhite;
        QTest::newRow("one pixel") << QSize(1, 1) << QPoint() << kBlack << kWhite;
        QTest::newRow("a line") << QSize(7, 3) << QPoint() << dim << red;
    }
    void circleGivesThePaintersBytes()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, offset);
        QFETCH(QColor, background);
        QFETCH(QColor, colour);
        ilo::CircleSettings settings;
        settings.bgColor = background;
        settings.circleColor = colour;
        settings.centerOffset = offset;
        // One object draws all 241 frames, so a leftover from an earlier frame would show as a
        // difference from the reference, which is painted afresh.
        CircleAnimation circle(settings);
        const int w = size.width();
        const int h = size.height();
        // The distance run at 300 pixels per second is folded at maxD, up and down again. For 640
        // × 480 maxD is 960 and a cycle lasts 6.4 s, so one of the 240 steps changes the diameter
        // by 8 pixels.
        const double maxD = std::sqrt(double(w) * w + double(h) * h) * 1.2;
        const double cycle = 2.0 * maxD / 300.0; // seconds from one empty picture to the next
        const int steps = 240;
        int wholeCovers = 0;
        for (int i = 0; i <= steps; ++i) {
            const double time = cycle * i / steps + 0.0013;
            const double f = std::fmod(time * 300.0, 2.0 * maxD);
            const double d = f <= maxD ? f : 2.0 * maxD - f;
            QImage expected(size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(background);
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(QPointF(w / 2.0, h / 2.0) + QPointF(offset), d / 2.0, d / 2.0);
            }
            const QImage got = circle.renderFrame(size, time, 1.0, AudioFrameData());
            QVERIFY2(got == expected, qPrintable(QStringLiteral("at %1 s (diameter %2)").arg(time).arg(d)));
            // Two opposite corners in the full colour mean that a centred disc covers the whole
            // picture. For 640 × 480 this takes a diameter of about 800 out of 960, roughly 40
            // frames; without the count that case could go untested unnoticed.
            wholeCovers += got.pixel(0, 0) == colour.rgba() && got.pixel(w - 1, h - 1) == colour.rgba();
        }
        if (size.width() > 100 && offset.isNull())
            QVERIFY(wholeCovers > 0); // the cycle passed through discs over the whole picture
    }

    void circleVanishesAtTheEndOfACycle()
    {
        QVERIFY(isFlat(render(ofType(42), QSize(300, 400), 4.0), kBlack));
    }

    void circleRandomColourChangesOncePerCycle()
    {
        Core::AnimationParams params = ofType(42);
        params.circleSettings.randomEveryFrame = true;
        // The disc covers the centre at each sampled time; even at 3.9 s its diameter is 1200 -
        // 1170 = 30. A cycle lasts 4 s, so 0.5, 1.0 and 3.9 share a colour and 4.5 belongs to the
        // next one.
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
        // A ring 4 pixels wide that covers radius 150 can reach no further than 146 or 154, so the
        // probes at 145 and 155 must show background, as must the hollow centre.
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
        // A turn takes 1.2 s, so this is half-way through the second sweep, where the upper half
        // that was white at 0.6 s is now black.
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
        // Comparing with plus or minus 10 works because such a level already reaches the bound:
        // anything louder must give the same picture. The sign still matters, hence a reference
        // for each direction.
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
        // The line turns about the centre, so this pixel is covered at any angle. A turn takes 360
        // / 120 = 3 s, which puts 3.1 s in the second one.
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
        // Exactly 255 shows that the raised saturation stopped at the top of QColor's range; with
        // a larger value QColor::fromHsv would return an invalid colour.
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
        // This frame is thrown away. It separates two equal requests, so a colour taken from a
        // running generator or kept from the last frame would make them differ.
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
        // Converting a double that does not fit into an int is undefined, so fmod first brings it
        // below a million in magnitude, and NaN or infinity becomes -7. Since -7 % 2 is -1, the
        // outline condition compares with 0 and not with 1.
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
