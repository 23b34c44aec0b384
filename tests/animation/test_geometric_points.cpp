/*
 * Renders single frames of three animations (moving dots, bouncing boxes and a web of cells) at
 * chosen sizes, times and sound levels, and checks the resulting pixels. Small builder functions
 * supply plain white-on-black settings, so the expected positions can be worked out by hand from
 * the picture centre. The web is also compared, pixel for pixel, with a slow second implementation
 * in webPixelByPixel, which has to follow the same arithmetic as the animation. The limit on row
 * workers, set by two of the tests, is state shared by the whole program.
 */
#include <QTest>

#include "animation/geometric/bouncingthingsanimation.h"
#include "animation/geometric/movingpointsanimation.h"
#include "animation/geometric/animationcolour.h"
#include "animation/geometric/spiderwebanimation.h"
#include "animation/raster/parallelrows.h"
#include "geometrictesthelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// Turning and streaming are switched off so that dots stay on a fixed grid around the picture
// centre. Spacing, radius and phase lengths keep their defaults, and the 52-pixel positions in the
// tests depend on those.
ilo::MovingPointsSettings plainPoints()
{
    ilo::MovingPointsSettings settings;
    settings.primaryColor = Qt::white;
    settings.secondaryColor = Qt::black;
    settings.gridAngleDegrees = 0.0f;
    settings.streamSpeed = 0.0;
    return settings;
}

// A single 20 × 10 white box on black, so that litBox finds exactly that box. Tests change single
// fields of the result.
ilo::BouncingThingsSettings oneBox()
{
    ilo::BouncingThingsSettings settings;
    settings.objectCount = 1;
    settings.objectWidth = 20;
    settings.objectHeight = 10;
    settings.objectColor = Qt::white;
    settings.backgroundColor = Qt::black;
    return settings;
}

// The bounding box of the pixels brighter than half.
QRect litBox(const QImage &image)
{
    // Converting first gives one known 32-bit layout without premultiplied alpha, which is what
    // makes reading a scan line as QRgb values valid.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Starts as a null rectangle. Uniting a null rectangle with a pixel gives just that pixel, so
    // the first hit needs no special case, and a picture without bright pixels returns a null box.
    QRect box;
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            if (qGray(line[x]) > 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Spider Web worked out pixel by pixel: each pixel's cell, the nine points around it straight
// from the hash, its two nearest and the soft line's colour, in the animation's arithmetic.
QImage webPixelByPixel(const ilo::SpiderWebSettings &settings, QSize size, double rawTime,
                       const AudioFrameData &rawAudio)
{
    using namespace ilo::anim;
    // The format matters as well as the colours, because comparing two QImages also compares their
    // formats.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);
    const int width = size.width();
    const int height = size.height();
    // Sound speeds up the clock: with low 0.4 and high 0.2 the factor is 1 + 0.06 + 0.08 = 1.14.
    double T = time * (1.0 + 0.3 * audio.high + 0.2 * audio.low) * (settings.speedFactor * 1.2);
    // A huge or NaN speed factor can make the product infinite or NaN. Zero keeps the floor and
    // sine calls below meaningful.
    if (!std::isfinite(T))
        T = 0.0;
    // The share of its cell a point may roam. Jitter 0.5 gives 0.3, so points stay between 0.35
    // and 0.65 of the cell; jitter 2 gives 1.2, cut to 1, which is the full cell.
    const double wander = bounded(0.6 * settings.jitter, 0.0, 1.0);
    // The minimum of 30 applies before the sound: a size of 10 at low 0.4 becomes 1.06 × 30 =
    // 31.8. The product is formed in double and rounded to float once; rounding elsewhere can
    // change a last bit and, with it, a colour in the exact comparison.
    const float cell = float((1.0 + 0.15 * audio.low) * std::max(settings.cellSize, 30.0f));
    const float inverse = 1.0f / cell;
    const float border = float((1.0 + 0.4 * audio.mid) * settings.borderWidth);
    const float cx = 0.5f * width;
    const float cy = 0.5f * height;
    // The drift is split in two. The fraction shifts the grid smoothly, while the whole part is
    // added to the cell numbers before hashing. At T = 10, ox is 1.37: the grid shifts by 0.37 and
    // each cell takes the hash of the column one further on. When the fraction wraps to 0, the
    // whole part steps by one, so the web does not jump.
    const double ox = 0.137 * T;
    const double oy = 0.089 * T;
    const float fx = float(ox - std::floor(ox));
    const float fy = float(oy - std::floor(oy));
    // The cells under the picture's borders, widened by two, which is more than the one-cell
    // neighbourhood searched below needs. For width 250, cell 42.4 and no drift, -125 / 42.4 =
    // -2.95 has floor -3, so minX is -5.
    const int minX = floorToInt((0.0f - cx) * inverse + fx) - 2;
    const int maxX = floorToInt((width - cx) * inverse + fx) + 2;
    const int minY = floorToInt((0.0f - cy) * inverse + fy) - 2;
    const int maxY = floorToInt((height - cy) * inverse + fy) + 2;
    const QColor edge = settings.edgeColor;
    const QColor inside = settings.cellColor;
    // The soft edge is 2.4 pixels wide and centred on half the border width. A border of 4 is pure
    // edge colour up to 0.8 and pure cell colour from 3.2.
    const float lineStart = border / 2.0f - 1.2f;
    const float inverseRamp = 1.0f / 2.4f;
    // Blends from the edge colour at s = 0 to the cell colour at s = 1. The result is cut down to
    // a whole number, not rounded: 250 to 10 at s = 0.5 gives 130.
    const auto channel = [](int e, int i, float s) {
        return std::clamp(int(float(e) + (float(i) - float(e)) * s), 0, 255);
    };
    for (int y = 0; y < height; ++y) {
        const float gy = fy + (float(y) - cy) * inverse;
        const int cellY = floorToInt(gy);
        const float ly = gy - float(cellY);
        for (int x = 0; x < width; ++x) {
            // Grid coordinates count in cells from the picture centre, so the centre pixel lies at
            // (fx, fy) and cells to its left and above have negative numbers.
            const float gx = fx + (float(x) - cx) * inverse;
            const int cellX = floorToInt(gx);
            const float lx = gx - float(cellX);
            float f1 = 1e9f;
            float f2 = 1e9f;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int i = cellX + dx;
                    const int k = cellY + dy;
                    // A neighbour outside the range keeps these far-off values. Its squared
                    // distance is above the starting 1e9, so it can never become one of the two
                    // nearest.
                    float px = 1e9f;
                    float dy2 = 1e19f;
                    if (i >= minX && i <= maxX && k >= minY && k <= maxY) {
                        double h1, h2;
                        // Adding as quint32 wraps around on overflow, which is defined, whereas a
                        // signed sum of large cell and drift numbers would not be.
                        SpiderWebAnimation::hash2(int(quint32(i) + quint32(floorToInt(ox))),
                                                  int(quint32(k) + quint32(floorToInt(oy))), h1,
                                                  h2);
                        // One hash value sets both the speed, 0.85 to 2.15 times T, and the
                        // starting angle, so neighbouring points move out of step. With wander at
                        // most 1 the point stays inside its own cell.
                        const float pointX = float(
                            0.5 + 0.5 * wander * std::sin(T * (0.85 + 1.3 * h1) + 6.28318530718 * h1));
                        const float pointY = float(
                            0.5 + 0.5 * wander * std::cos(T * (0.85 + 1.3 * h2) + 6.28318530718 * h2));
                        px = pointX + float(dx);
                        const float ey = pointY + float(dy) - ly;
                        dy2 = ey * ey;
                    }
                    const float ex = px - lx;
                    const float d2 = ex * ex + dy2;
                    // The second nearest must be updated before the nearest. With f1 = 0.2, f2 =
                    // 0.5 and a new 0.1, f2 takes the old 0.2 and then f1 becomes 0.1. In the
                    // other order the old 0.2 would be lost and both would be 0.1.
                    f2 = std::min(f2, std::max(f1, d2));
                    f1 = std::min(f1, d2);
                }
            }
            // Squared distances are enough for finding the nearest two; the roots are taken only
            // here. The difference is zero on the border between two cells, and the factor turns
            // it into pixels: 0.05 of a 40-pixel cell is 2 pixels.
            const float e = cell * (std::sqrt(f2) - std::sqrt(f1));
            float a = (e - lineStart) * inverseRamp;
            // Written so that NaN fails the first comparison and ends as 0, the edge colour.
            a = a >= 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
            // Smoothstep flattens both ends of the ramp: a = 0.5 stays 0.5, while a = 0.25 drops
            // to about 0.156.
            const float s = a * a * (3.0f - 2.0f * a);
            // The colour is opaque, so premultiplying leaves its channels unchanged.
            image.setPixel(x, y, qRgb(channel(edge.red(), inside.red(), s),
                                      channel(edge.green(), inside.green(), s),
                                      channel(edge.blue(), inside.blue(), s)));
        }
    }
    return image;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row.
class TestGeometricPoints : public QObject
{
    Q_OBJECT
private slots:
    void dotsSitOnTheGrid()
    {
        // No rotation, no streaming: columns of dots every 52 pixels through the centre, with
        // the dots of even columns at gy = ±26 (the middle of each pitch).
        MovingPointsAnimation animation(plainPoints());
        const QImage image = animation.renderFrame({208, 208}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 104, 104 + 26), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 104 + 52, 104 - 26), QColor(Qt::white));
        // The two dark samples lie half a pitch from the dots: (130, 104) is a place that gets a
        // dot only once the rows take over, and (104, 104) is the picture centre.
        GEO_COMPARE_COLOUR(pixel(image, 104 + 26, 104), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 104, 104), QColor(Qt::black));
    }

    void spacingBelowTenUsesTen()
    {
        // A spacing of 2 would put dots of radius 2 on top of each other. At the minimum of 10
        // there are gaps: (55, 50) is about 7 pixels from the nearest dots at (50, 55) and (50,
        // 45).
        ilo::MovingPointsSettings settings = plainPoints();
        settings.spacing = 2.0f;
        settings.dotRadius = 2.0f;
        const QImage image = MovingPointsAnimation(settings).renderFrame({100, 100}, 0.0, 1.0, {});
        // Dots at gx multiples of 10 and gy at 5 + multiples of 10.
        GEO_COMPARE_COLOUR(pixel(image, 50, 55), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 60, 45), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 55, 50), QColor(Qt::black));
    }

    void rowsTakeOverAfterThePhase()
    {
        // Between P + D and 2P + D only the rows count: dots at gy multiples of 52 and gx at 26.
        ilo::MovingPointsSettings settings = plainPoints();
        // At 4.6 s the first phase and its transition are over with the default durations. The lit
        // and dark samples are the reverse of those in dotsSitOnTheGrid.
        const QImage image = MovingPointsAnimation(settings).renderFrame({208, 208}, 4.6, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 104 + 26, 104), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 104, 104 + 26), QColor(Qt::black));
    }

    void midSwingsTheGridOnlyWhenAudible()
    {
        MovingPointsAnimation animation(plainPoints());
        // sin(2 × t) is 0 at t = 0: mid changes nothing then.
        QCOMPARE(animation.renderFrame({80, 80}, 0.0, 1.0, audio(0, 1, 0)),
                 animation.renderFrame({80, 80}, 0.0, 1.0, audio(0, 0, 0)));
        // At 0.7 s the sine is sin(1.4), about 0.99, so the swing is close to its largest.
        QVERIFY(animation.renderFrame({80, 80}, 0.7, 1.0, audio(0, 1, 0))
                != animation.renderFrame({80, 80}, 0.7, 1.0, audio(0, 0, 0)));
    }

    void pointsSameWithOneOrSeveralWorkers()
    {
        // The limit is global and outlasts the animation. It is set back to 0 before the
        // comparison, so a failing comparison cannot leave later tests on one worker.
        ilo::setParallelRowsMaxThreads(1);
        const QImage single = MovingPointsAnimation(ilo::MovingPointsSettings())
                                  .renderFrame({190, 130}, 4.2, 1.0, audio(0.2, 0.3, 0.4));
        ilo::setParallelRowsMaxThreads(0);
        QCOMPARE(MovingPointsAnimation(ilo::MovingPointsSettings())
                     .renderFrame({190, 130}, 4.2, 1.0, audio(0.2, 0.3, 0.4)),
                 single);
    }

    void boxesKeepTheirMotionAcrossObjects()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        // Each frame comes from a new animation object with equal settings. The box may only have
        // moved a little between them, so its motion must not start afresh with each object.
        const QRect first = litBox(BouncingThingsAnimation(settings).renderFrame({300, 200}, 1.0,
                                                                                 1.0, {}));
        QCOMPARE(first.size(), QSize(20, 10));
        // In 10 ms each axis changes by at most 3 pixels, 6 in Manhattan length; the limit of 8
        // leaves 2 for rounding.
        const QRect later = litBox(BouncingThingsAnimation(settings).renderFrame(
            {300, 200}, 1.01, 1.0, {}));
        // At most 3 pixels per 10 ms at up to 300 pixels per second.
        QVERIFY((later.topLeft() - first.topLeft()).manhattanLength() <= 8);
        QVERIFY(QRect(0, 0, 300, 200).contains(first));
    }

    void wideBoxStaysAtTheLeft()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        // A box of 500 in a picture 300 wide has no room to travel sideways, so its left edge has
        // to stay put at each of the three times.
        settings.objectWidth = 500;
        for (const double time : {0.3, 1.7, 9.1}) {
            const QImage image = BouncingThingsAnimation(settings).renderFrame({300, 200}, time,
                                                                                1.0, {});
            QVERIFY(litBox(image).left() <= 1);
        }
    }

    void noBoxesShowTheBackground()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        settings.objectCount = 0;
        settings.backgroundColor = QColor(10, 20, 30);
        const QImage image = BouncingThingsAnimation(settings).renderFrame({50, 40}, 3.0, 1.0, {});
        // The whole picture is compared, so size, format and each pixel must match a plain fill.
        QImage expected(50, 40, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(10, 20, 30));
        QCOMPARE(image, expected);
    }

    void randomBoxColoursAreBright()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        settings.randomize = true;
        settings.objectWidth = 40;
        settings.objectHeight = 40;
        settings.objectCount = 1;
        const QImage image = BouncingThingsAnimation(settings).renderFrame({400, 400}, 2.0, 1.0,
                                                                            {});
        const QRect box = litBox(image);
        // The middle of the box is sampled because it lies farthest from the edges, where box and
        // background may mix.
        const QColor colour = pixel(image, box.center().x(), box.center().y());
        QCOMPARE(colour.value(), 255);
        QVERIFY(colour.hsvSaturation() >= 179 && colour.hsvSaturation() <= 255);
    }

    void webWithoutJitterIsASquareGrid()
    {
        ilo::SpiderWebSettings settings;
        // Without jitter wander is 0 and every point sits at (0.5, 0.5) of its cell.
        settings.jitter = 0.0f;
        settings.speedFactor = 0.0;
        settings.edgeColor = Qt::white;
        settings.cellColor = Qt::black;
        // Time 0: no drift; cells of 80 pixels with the picture centre on a cell corner, points
        // at the cell centres, so borders run along the cell edges through the centre.
        const QImage image = SpiderWebAnimation(settings).renderFrame({320, 240}, 0.0, 1.0, {});
        // Borders lie at x = 80, 160, 240 and y = 40, 120, 200. The white samples are on a
        // crossing and on a horizontal border; the black ones are the middles of two cells.
        GEO_COMPARE_COLOUR(pixel(image, 160, 200), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 40, 120), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 200, 160), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 120, 80), QColor(Qt::black));
    }

    void webCellSizeBelowThirtyUsesThirty()
    {
        ilo::SpiderWebSettings settings;
        settings.jitter = 0.0f;
        settings.cellSize = 10.0f;
        // With a border of 4, the soft edge starts at 0.8, so a pixel exactly on a border, where
        // the difference is 0, is pure edge colour. In the middle of a cell the difference is a
        // full 30 pixels, which is pure cell colour.
        settings.borderWidth = 4.0f;
        settings.edgeColor = Qt::white;
        settings.cellColor = Qt::black;
        const QImage image = SpiderWebAnimation(settings).renderFrame({300, 300}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 150, 165), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 165, 165), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 180, 165), QColor(Qt::white));
    }

    void webHashIsAFraction()
    {
        // Starting at -1, outside the valid range, shows that hash2 really writes both results.
        double first = -1.0;
        double second = -1.0;
        SpiderWebAnimation::hash2(0, 0, first, second);
        QCOMPARE(first, 0.0);
        QCOMPARE(second, 0.0);
        // A negative cell number is needed here because cells left of and above the centre have
        // them. The two fractions must differ, as they steer a point's two axes separately.
        SpiderWebAnimation::hash2(17, -4, first, second);
        QVERIFY(first >= 0.0 && first < 1.0);
        QVERIFY(second >= 0.0 && second < 1.0);
        QVERIFY(first != second);
    }

    void webSameWithOneOrSeveralWorkers()
    {
        ilo::setParallelRowsMaxThreads(1);
        // Sound and a late time are included so that drift, wander, cell size and border width all
        // take part in the comparison.
        const QImage single = SpiderWebAnimation(ilo::SpiderWebSettings())
                                  .renderFrame({257, 139}, 17.3, 1.0, audio(0.2, 0.3, 0.4));
        ilo::setParallelRowsMaxThreads(0);
        QCOMPARE(SpiderWebAnimation(ilo::SpiderWebSettings())
                     .renderFrame({257, 139}, 17.3, 1.0, audio(0.2, 0.3, 0.4)),
                 single);
    }

    // The rows are shaded a cell's run at a time in whole blocks of pixels: every picture width
    // (runs cut by either side, pictures narrower than a block) gives each pixel's own colour.
    void webMatchesPixelByPixel_data()
    {
        // Names and types of the columns must match the QFETCH lines of the test; a float column
        // cannot be fetched as double.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        QTest::addColumn<float>("cellSize");
        QTest::addColumn<double>("jitter");
        // Six sizes at three times give 18 rows. Time 0 has no drift, and the later times bring
        // whole-cell offsets into the hash.
        for (const QSize size : {QSize(1, 1), QSize(7, 5), QSize(9, 3), QSize(33, 17),
                                 QSize(250, 31), QSize(641, 13)}) {
            for (const double time : {0.0, 17.3, 1000.0}) {
                QTest::addRow("%dx%d t=%g", size.width(), size.height(), time)
                        << size << time << 40.0f << 0.5;
            }
        }
        // Both limits apply in this row: the cell size of 10 is raised to 30 and the jitter of 2
        // is cut to a wander of 1.
        QTest::newRow("smallest cells, full wander") << QSize(203, 45) << 3.3 << 10.0f << 2.0;
        QTest::newRow("large cells") << QSize(301, 41) << 55.5 << 170.0f << 0.8;
    }

    void webMatchesPixelByPixel()
    {
        QFETCH(QSize, size);
        QFETCH(double, time);
        QFETCH(float, cellSize);
        QFETCH(double, jitter);
        ilo::SpiderWebSettings settings;
        settings.cellSize = cellSize;
        settings.jitter = float(jitter);
        // Red falls from edge to cell while green and blue rise, all by different amounts, so
        // swapped colours or channels would show.
        settings.edgeColor = QColor(250, 30, 120);
        settings.cellColor = QColor(10, 90, 200);
        const AudioFrameData levels = audio(0.4, 0.3, 0.2);
        QCOMPARE(SpiderWebAnimation(settings).renderFrame(size, time, 1.0, levels),
                 webPixelByPixel(settings, size, time, levels));
    }

    // The shared rows supply the columns number and count, which the test spreads over the fields
    // of all three animations.
    void degenerateSettings_data() { geotest::addDegenerateNumberRows(); }
    void degenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        ilo::MovingPointsSettings points;
        points.speedFactor = number;
        points.spacing = float(number);
        points.dotRadius = float(number);
        points.streamSpeed = number;
        points.phaseDuration = number;
        // A count of 0 also tries a transition of no length, whatever the number is.
        points.transitionDuration = count == 0 ? 0.0 : number;
        MovingPointsAnimation pointsAnimation(points);
        renderDegenerate(pointsAnimation);

        ilo::BouncingThingsSettings boxes;
        // The count is capped at 50 here; the largest int has its own test below. Negative counts
        // pass through, and the plain background is demanded only for a count of exactly 0.
        boxes.objectCount = std::min(count, 50);
        boxes.objectWidth = count;
        // Plain unary minus overflows on the smallest int, so the sign is changed through a
        // helper.
        boxes.objectHeight = negated(count);
        boxes.speedFactor = number;
        boxes.randomize = true;
        boxes.backgroundColor = QColor(12, 34, 56);
        BouncingThingsAnimation boxesAnimation(boxes);
        // No objects: only the background.
        renderDegenerate(boxesAnimation, boxes.objectCount == 0
                                             ? std::optional<QColor>(boxes.backgroundColor)
                                             : std::nullopt);

        ilo::SpiderWebSettings web;
        web.speedFactor = number;
        web.cellSize = float(number);
        web.borderWidth = float(number);
        web.jitter = float(number);
        SpiderWebAnimation webAnimation(web);
        renderDegenerate(webAnimation);
    }

    void hugeBoxCountIsBounded()
    {
        ilo::BouncingThingsSettings boxes = oneBox();
        boxes.objectCount = std::numeric_limits<int>::max();
        // Only the size is checked. Reaching that line at all is the point, since two billion
        // boxes could not be drawn in reasonable time.
        const QImage image = BouncingThingsAnimation(boxes).renderFrame({64, 48}, 1.0, 1.0, {});
        QCOMPARE(image.size(), QSize(64, 48));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestGeometricPoints)
#include "test_geometric_points.moc"
