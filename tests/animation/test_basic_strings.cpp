/*
 * Renders single frames of animation types 34, growing and fading rings, and 45, cells filled
 * along a snaking path, and compares their pixels with hand-worked values or with a second picture
 * drawn by plain QPainter calls. The tests start from default parameters with the type set, change
 * the settings they need and pass them to render with a size and a time. Larger ring pictures are
 * judged through PictureDifference, which allows small antialiasing differences, while cell
 * pictures have to match exactly. Random inputs come from fixed seeds, so a failing case returns
 * on the next run.
 */
#include <QTest>
#include <QRandomGenerator>

#include "basicframes.h"

#include "animation/basic/stringsanimation.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace basicframes;

namespace {

// Settings other than the type stay at their defaults, and many expected numbers below rest on
// those defaults. Changing one, such as the ring life of 60 frames, shifts them.
Core::AnimationParams ofType(int type)
{
    Core::AnimationParams params;
    params.type = type;
    return params;
}

const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// How far apart two pictures are over their inked pixels (those where either differs from the
// background), channel by channel.
struct PictureDifference {
    // Pixels that are background in both pictures are left out, so a large empty frame cannot
    // dilute the mean.
    qint64 inked = 0;
    // Counts pixels, not channels: a pixel counts once when its worst channel is off by more than
    // 12. The allowance of one in 200 lets 1000 inked pixels hold 5 of these.
    qint64 beyond12 = 0;
    // Reported by describe() only; it takes no part in the verdict.
    qint64 beyond32 = 0;
    double sum = 0.0; // of the channel differences
    // Three channels per inked pixel: a sum of 1200 over 200 pixels gives 2.0, just within the
    // limit. With nothing inked the mean is 0 and two blank pictures count as matching, so a test
    // that needs ink has to check inked itself.
    double mean() const { return inked ? sum / (3.0 * double(inked)) : 0.0; }
    // Mean at most 2 levels, 99.5 % of the inked pixels within 12.
    bool withinTolerance() const { return mean() <= 2.0 && beyond12 * 200 <= inked; }
    QString describe() const
    {
        return QStringLiteral("mean %1, beyond 12: %2, beyond 32: %3 of %4 inked")
            .arg(mean()).arg(beyond12).arg(beyond32).arg(inked);
    }
};

// The loops run over the size of expected, so both pictures must have the same size. The
// background is compared with its alpha included and has to be opaque for an opaque frame, as
// qRgb() makes it. A pixel that differs in alpha alone is inked but adds nothing to the sum.
PictureDifference difference(const QImage &expected, const QImage &actual, QRgb background)
{
    PictureDifference d;
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            const QRgb pe = e.pixel(x, y);
            const QRgb pa = a.pixel(x, y);
            if (pe == background && pa == background)
                continue;
            ++d.inked;
            const int dr = std::abs(qRed(pe) - qRed(pa));
            const int dg = std::abs(qGreen(pe) - qGreen(pa));
            const int db = std::abs(qBlue(pe) - qBlue(pa));
            d.sum += dr + dg + db;
            const int worst = std::max({dr, dg, db});
            d.beyond12 += worst > 12;
            d.beyond32 += worst > 32;
        }
    }
    return d;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the slot named
// without that ending, which then runs once per row and reads the columns with QFETCH, so column
// names and types have to agree between the two.
class TestBasicStrings : public QObject
{
    Q_OBJECT
private slots:
    // The chance draw gives 0 to 99 and a ring needs a draw below the chance, so at 0 none passes.
    // The last time is half a second before the end of a day, where frame numbers are above five
    // million.
    void stringsWithoutSpawnsShowTheBackground()
    {
        Core::AnimationParams params = ofType(34);
        params.stringsSettings.spawn_chance_percent = 0;
        for (double time : {0.0, 1.0, 86399.5})
            QVERIFY(isFlat(render(params, QSize(120, 90), time), kBlack));
    }

    void stringsAtTimeZeroDrawOnlyTheFirstFrameNumber()
    {
        // Frame number 0 spawns a ring of radius 0 when chance is 100: at most a dot.
        Core::AnimationParams params = ofType(34);
        params.stringsSettings.spawn_chance_percent = 100;
        params.stringsSettings.penWidth = 6;
        const QImage image = render(params, QSize(300, 600), 0.0);
        int lit = 0;
        for (int py = 0; py < 600; ++py)
            for (int px = 0; px < 300; ++px)
                lit += at(image, px, py) != kBlack;
        // A pen 6 wide around a radius of 0 marks at most a disc of radius 3, about 28 pixels, so
        // 50 leaves room for its soft edge.
        QVERIFY(lit < 50);
        // A moment later frame numbers 1.. add growing rings.
        int litLater = 0;
        // At 60 frames per second this is frame 12, so the oldest ring has grown to radius 36.
        const QImage later = render(params, QSize(300, 600), 0.2);
        // Looking at one pixel in four is enough, since the test needs only a rough sign of more
        // ink.
        for (int py = 0; py < 600; py += 2)
            for (int px = 0; px < 300; px += 2)
                litLater += at(later, px, py) != kBlack;
        QVERIFY(litLater > 100);
    }

    void stringsRingGrowsAndFades()
    {
        // Default life 60 frames; 3 pixels per frame on a 600-pixel-high frame. The ring born
        // in frame 0 is at radius 90 and 50 % strength at frame 30, gone at frame 60.
        Core::AnimationParams params = ofType(34);
        params.stringsSettings.spawn_chance_percent = 100;
        params.stringsSettings.useFixedColor = true;
        params.stringsSettings.fireworkColor = QColor(255, 255, 255);
        params.stringsSettings.penWidth = 4;
        // Replays the animation's own draws for frame 0, whose seed is 0 × 1234567. The chance
        // draw comes first and has to be consumed although its result is unused; without it x and
        // y would take the wrong numbers.
        QRandomGenerator generator(0u);
        generator.bounded(100u);
        const double x = 600 * generator.generateDouble();
        const double y = 600 * generator.generateDouble();
        // Newer rings only add light, so ring 0 shows at least at its own half strength.
        const QImage image = render(params, QSize(600, 600), 0.5);
        // The point straight to the right of the centre, at 30 frames × 3 pixels. With a centre
        // beyond x = 510 it falls outside the frame and there is no pixel to read.
        const QPointF onRing(x + 90.0, y);
        if (onRing.x() < 600) {
            const QColor c = at(image, int(onRing.x()), int(onRing.y()));
            // White at half strength over black is about 127. The lower bound leaves room for
            // cutting the coordinates to whole pixels.
            QVERIFY(c.red() >= 100);
        }
    }

    // Rings that are skipped as invisible really leave every pixel untouched.
    void stringsSkipOnlyInvisibleRings()
    {
        const QSize size(160, 90);
        QRandomGenerator generator(7u);
        int skipped = 0;
        for (int i = 0; i < 400; ++i) {
            // Centres range from well outside the 160 × 90 frame to inside it, and radii go up to
            // 400. A ring can therefore miss the frame from outside or enclose it with the whole
            // frame in its hole.
            const QPointF centre(generator.bounded(400.0) - 120.0, generator.bounded(300.0) - 100.0);
            const double radius = generator.bounded(400.0);
            const double penWidth = generator.bounded(30.0) + 1.0;
            // Only rings reported as not touching are painted. A ring kept although it is
            // invisible would cost time but not change a picture, so it is no failure here.
            if (StringsAnimation::ringTouchesFrame(centre, radius, penWidth, size.width(),
                                                   size.height()))
                continue;
            ++skipped;
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            // Antialiasing inks pixels that are covered by a fraction, so even a sliver of the
            // band inside the frame shows up.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QBrush(Qt::white), penWidth, Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            painter.drawEllipse(centre, radius, radius);
            // The painter has to finish before the image is read.
            painter.end();
            QVERIFY2(isFlat(image, QColor(0, 0, 0, 0)),
                     qPrintable(QStringLiteral("centre %1,%2 radius %3 pen %4")
                                    .arg(centre.x()).arg(centre.y()).arg(radius).arg(penWidth)));
        }
        // Without this, a ringTouchesFrame that always answered true would pass with nothing
        // painted.
        QVERIFY(skipped > 50);
    }

    // A ring looks like the circle stroked by the painter with the ring's pen: within 2 levels
    // on average and within 12 levels at 99.5 % of the inked pixels.
    void stringsRingMatchesAStrokedCircle()
    {
        QRandomGenerator generator(11u);
        for (int i = 0; i < 80; ++i) {
            const QPointF centre(generator.bounded(300.0) - 50.0, generator.bounded(200.0) - 50.0);
            const double penWidth = 1.0 + generator.bounded(25.0);
            // A radius of at least the pen width keeps the inner edge positive: pen 20 with radius
            // 20 gives a band from 10 to 30. Rings without a hole are covered by
            // stringsRingCoverage.
            const double radius = penWidth + generator.bounded(350.0);
            // Brightness runs from 0 to 255, so some rings are darker than the background and
            // others lighter.
            const QColor colour = QColor::fromHsv(int(generator.bounded(360u)), 255, 255,
                                                  int(generator.bounded(256u)));
            QImage expected(QSize(200, 120), QImage::Format_ARGB32_Premultiplied);
            expected.fill(QColor(10, 20, 30));
            // Both pictures start from identical pixels, and copy() gives the second its own data,
            // so painting one leaves the other alone.
            QImage actual = expected.copy();
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(QBrush(colour), penWidth, Qt::SolidLine, Qt::SquareCap,
                                    Qt::BevelJoin));
                painter.drawEllipse(centre, radius, radius);
            }
            StringsAnimation::drawRing(actual, centre, radius, penWidth, colour);
            const PictureDifference d = difference(expected, actual, qRgb(10, 20, 30));
            // With the fixed seed the index is enough to find the ring again.
            const QString where = QStringLiteral("ring %1: radius %2 pen %3: %4")
                                      .arg(i).arg(radius).arg(penWidth).arg(d.describe());
            QVERIFY2(d.withinTolerance(), qPrintable(where));
        }
    }

    // Whole frames against the rings of the animation's definition stroked by the painter: a
    // ring is born at a seeded place, grows by expansionSpeed × h / 600 per frame and fades
    // over its life.
    void stringsFrameMatchesThePainter_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("fixedColour");
        QTest::newRow("defaults, 2.5 s") << QSize(400, 300) << 2.5 << 2 << false;
        QTest::newRow("wide pen") << QSize(320, 600) << 7.25 << 9 << false;
        // This is frame 6000. The seed product no longer fits 32 bits from frame 3479 on, so this
        // row also covers wrapped seeds.
        QTest::newRow("fixed colour") << QSize(256, 144) << 100.0 << 4 << true;
        QTest::newRow("thin, tall") << QSize(90, 700) << 31.0 << 1 << false;
    }
    void stringsFrameMatchesThePainter()
    {
        QFETCH(QSize, size);
        QFETCH(double, time);
        QFETCH(int, penWidth);
        QFETCH(bool, fixedColour);
        Core::AnimationParams params = ofType(34);
        ilo::StringsSettings &st = params.stringsSettings;
        st.spawn_chance_percent = 60;
        st.penWidth = penWidth;
        st.useFixedColor = fixedColour;
        const QImage actual = render(params, size, time);

        // From here the rings are restated with painter calls, without drawRing, so that a mistake
        // in the animation's own ring code cannot appear in both pictures.
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(st.bgColor);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // The fraction is cut off, so at speed 1 a time of 7.25 s is frame 435.
        const int now = int(60.0 * st.animationSpeed * time);
        // Lengths are given for a frame 600 pixels high. A height of 144 scales by 0.24 and turns
        // a pen of 4 into 0.96 pixels. The width plays no part, so rings stay round.
        const double s = size.height() / 600.0;
        // With a life of 60 and now at 150 the births visited are 90 to 150. The ring at its full
        // life has alpha 0 and adds nothing. Oldest come first because translucent rings blend
        // over each other and the order shows.
        for (int f = std::max(0, now - st.lifespan_frames); f <= now; ++f) {
            // Seeding from the frame number alone gives a ring the same place and hue in any
            // picture that shows it, with nothing stored between frames. The unsigned product
            // wraps modulo 2^32, which the animation has to match.
            QRandomGenerator g(quint32(f) * 1234567u);
            // At a chance of 60, draws of 0 to 59 pass. The order chance, x, y, hue is part of the
            // definition: swapping two draws would move or recolour the rings.
            if (int(g.bounded(100u)) >= st.spawn_chance_percent)
                continue;
            const double x = size.width() * g.generateDouble();
            const double y = size.height() * g.generateDouble();
            const float hue = float(g.generateDouble());
            QColor c = st.useFixedColor ? st.fireworkColor : QColor::fromHsvF(hue, 1.0f, 1.0f, 1.0f);
            const int age = now - f;
            // An age of 45 in a life of 60 leaves 0.25. This replaces the alpha of a fixed colour
            // rather than multiplying it.
            c.setAlphaF(float(std::max(0.0, 1.0 - double(age) / st.lifespan_frames)));
            painter.setPen(QPen(QBrush(c), st.penWidth * s, Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            painter.drawEllipse(QPointF(x, y), st.expansionSpeed * age * s,
                                st.expansionSpeed * age * s);
        }
        painter.end();
        const PictureDifference d = difference(expected, actual, QColor(st.bgColor).rgb());
        // Two empty frames would be within tolerance, so ink is required first.
        QVERIFY2(d.inked > 100, qPrintable(d.describe()));
        QVERIFY2(d.withinTolerance(), qPrintable(d.describe()));
    }

    void stringsRingCoverage()
    {
        // Centre (50, 50), radius 20, pen 4: the band spans 18..22 from the centre.
        QImage image(QSize(100, 100), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        StringsAnimation::drawRing(image, QPointF(50, 50), 20.0, 4.0, Qt::white);
        QCOMPARE(at(image, 70, 50), QColor(255, 255, 255)); // pixel centre 20.5 from the centre
        // An off-axis pixel: its centre is 19.5 across and 4.5 up, about 20.01 from the ring's
        // centre and so inside the band.
        QCOMPARE(at(image, 69, 45), QColor(255, 255, 255));
        QCOMPARE(at(image, 50, 50), kBlack);
        QCOMPARE(at(image, 74, 50), kBlack);
        // The pixel's centre is 10.5 away in both directions, a distance of about 14.8, which is
        // still in the hole that ends at 18.
        QCOMPARE(at(image, 60, 60), kBlack);
        // A pen wider than the circle strokes as the painter strokes it, out to radius 7.
        image.fill(Qt::black);
        // The inner edge would lie at 2 − 5 = −3, so no hole is left.
        StringsAnimation::drawRing(image, QPointF(50, 50), 2.0, 10.0, Qt::white);
        QImage stroked(image.size(), QImage::Format_ARGB32_Premultiplied);
        stroked.fill(Qt::black);
        {
            QPainter painter(&stroked);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QBrush(Qt::white), 10.0, Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            painter.drawEllipse(QPointF(50, 50), 2.0, 2.0);
        }
        // Equality is exact here, with none of the tolerance used for random rings.
        QCOMPARE(image, stroked);
        QCOMPARE(at(image, 54, 50), QColor(255, 255, 255));
        // This pixel's centre is about 8.5 from the ring's centre, beyond the outer edge at 7.
        QCOMPARE(at(image, 58, 50), kBlack);
        // Huge and far rings neither overflow nor hang.
        for (const double big : {1e12, 1e300}) {
            // Both values are far outside the int range, and the square of 1e300 is infinite in a
            // double, so distances and pixel bounds need limiting before they are squared or
            // converted.
            image.fill(Qt::black);
            // Half of the huge pen reaches past all four corners, so the frame is filled
            // completely.
            StringsAnimation::drawRing(image, QPointF(50, 50), 0.0, big, Qt::white);
            QVERIFY(isFlat(image, QColor(255, 255, 255)));
            image.fill(Qt::black);
            // The centre is far to the left and below, with a reach of only 12 pixels.
            StringsAnimation::drawRing(image, QPointF(-big, big), 10.0, 4.0, Qt::white);
            QVERIFY(isFlat(image, kBlack));
        }
        // Outer edge through the pixel's centre: half covered.
        image.fill(Qt::black);
        // The pixel's centre is at (71.5, 50.5), exactly 19.5 + 2 = 21.5 from the ring's centre.
        StringsAnimation::drawRing(image, QPointF(50, 50.5), 19.5, 4.0, Qt::white);
        ILO_COMPARE_COLOR(at(image, 71, 50), QColor(128, 128, 128), 4); // the painter's 125
        // Translucent colours blend over what is there.
        image.fill(QColor(0, 0, 255));
        // An alpha of 128 out of 255 is just over half, which gives red 128 and leaves 127 of the
        // blue.
        StringsAnimation::drawRing(image, QPointF(50, 50), 20.0, 4.0, QColor(255, 0, 0, 128));
        ILO_COMPARE_COLOR(at(image, 70, 50), QColor(128, 0, 127), 1);
    }

    void stringsRepeatTheirPicture()
    {
        const Core::AnimationParams params = ofType(34);
        const QImage first = render(params, QSize(160, 120), 3723.45, levels(0.2, 0.3, 0.4));
        // The result is dropped. Drawing another time in between would expose state carried from
        // one frame to the next.
        render(params, QSize(160, 120), 10.0);
        QCOMPARE(render(params, QSize(160, 120), 3723.45, levels(0.2, 0.3, 0.4)), first);
    }

    // 100 × 100 defaults: 10 × 10 cells of 10 pixels, 30 cells per second.
    void snakeFillsCellsInSnakeOrder_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<QPoint>("filledCell");
        QTest::addColumn<QPoint>("emptyCell");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("under");
        QTest::newRow("first cell") << 0.0 << QPoint(0, 0) << QPoint(1, 0) << kGreen << kYellow;
        // Step 30 fills orders 0 to 30. Row 3 holds orders 30 to 39 and runs from right to left,
        // so order 30 is column 9 and column 8 comes next.
        QTest::newRow("31 cells, odd row from the right")
            << 1.0 << QPoint(9, 3) << QPoint(8, 3) << kGreen << kYellow;
        QTest::newRow("row 2 is full") << 1.0 << QPoint(0, 2) << QPoint(0, 4) << kGreen << kYellow;
        // Step 100 of 100 cells starts lap 1. The extra millisecond keeps rounding from landing on
        // step 99. Unfilled cells now show green, the colour of lap 0, where lap 0 itself showed
        // the palette's last colour.
        QTest::newRow("second lap in red") << 100.0 / 30.0 + 0.001 << QPoint(0, 0) << QPoint(5, 5)
                                           << kRed << kGreen;
    }
    void snakeFillsCellsInSnakeOrder()
    {
        QFETCH(double, time);
        QFETCH(QPoint, filledCell);
        QFETCH(QPoint, emptyCell);
        QFETCH(QColor, fill);
        QFETCH(QColor, under);
        const QImage image = render(ofType(45), QSize(100, 100), time);
        // Reads the middle of the 10-pixel cell, clear of its edges.
        QCOMPARE(at(image, filledCell.x() * 10 + 5, filledCell.y() * 10 + 5), fill);
        QCOMPARE(at(image, emptyCell.x() * 10 + 5, emptyCell.y() * 10 + 5), under);
    }

    // Filled cells of a row are painted as one run; the result is the same as one rectangle per
    // cell, also where cell edges fall between pixels.
    void snakeRunsMatchCellByCellPainting_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("time");
        // Cells of 6.79 × 4.27 pixels in a grid of 15 × 15, with the last column and row cut by
        // the frame.
        QTest::newRow("fractional cells") << QSize(97, 61) << 7 << 2.0;
        // A slider of 0 is raised to one pixel, giving 1000 cells. Step 600 fills twelve rows of
        // 50 and the first cell of the next.
        QTest::newRow("one-pixel cells") << QSize(50, 20) << 0 << 20.0;
        QTest::newRow("wide cells") << QSize(333, 100) << 23 << 0.5;
    }
    void snakeRunsMatchCellByCellPainting()
    {
        QFETCH(QSize, size);
        QFETCH(int, slider);
        QFETCH(double, time);
        Core::AnimationParams params = ofType(45);
        params.snakeSettings.sliderX = slider;
        params.snakeSettings.sliderY = slider;
        const QImage image = render(params, size, time);

        const double w = size.width(), h = size.height();
        // The slider is a percentage of the frame. The lower limit of one pixel also keeps the
        // column count below from dividing by zero.
        const double cw = std::max(1.0, slider * w / 100.0);
        const double ch = std::max(1.0, slider * h / 100.0);
        // A partial last column still counts as a whole one and takes its own step to fill.
        const int columns = int(std::ceil(w / cw));
        const int rows = int(std::ceil(h / ch));
        const int cells = columns * rows;
        const int step = int(std::floor(time * 30.0));
        const int lap = step / cells;
        const int filled = step % cells;
        const ilo::ColorList &palette = params.snakeSettings.palette;
        const int n = palette.size();
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        // The previous lap's colour lies underneath. With three colours, lap 0 gives (3 + 0 − 1) %
        // 3 = 2, the last one; adding n keeps the index from becoming −1.
        expected.fill(palette[(n + lap % n - 1) % n]);
        QPainter painter(&expected);
        // With no outline and no antialiasing, neighbouring cells meet on whole pixels without
        // blended seams, which is what lets one long run equal many single cells.
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette[lap % n]);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // With ten columns, row 3 and column 8 give 30 + (10 − 8 − 1) = 31.
                const int order = r * columns + (r % 2 == 0 ? c : columns - c - 1);
                // The cell of the current step is already filled, so one cell shows at step 0.
                if (filled >= order)
                    painter.drawRect(QRectF(c * cw, r * ch, cw, ch));
            }
        painter.end();
        QCOMPARE(image, expected);
    }

    void snakeWithAnEmptyPaletteIsTransparent()
    {
        Core::AnimationParams params = ofType(45);
        // With no colours there is nothing to index, and a remainder by the palette size would
        // divide by zero.
        params.snakeSettings.palette.clear();
        QVERIFY(isFlat(render(params, QSize(30, 30), 2.0, levels(1, 1, 1)), QColor(0, 0, 0, 0)));
    }

    void snakeBeforeTimeZeroStaysInThePalette()
    {
        // This is step −15, and % keeps the sign in C++, so a plain remainder could become a
        // negative palette index. Which palette colour appears is left open.
        const QImage image = render(ofType(45), QSize(100, 100), -0.5);
        const QColor c = at(image, 50, 50);
        const ilo::ColorList &palette = ofType(45).snakeSettings.palette;
        QVERIFY(palette.contains(c));
    }

    void degenerateSettingsRenderSafely_data()
    {
        addDegenerateRows({34, 45});
    }
    void degenerateSettingsRenderSafely()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(QSize, size);
        QFETCH(double, time);
        // Converting a double outside the int range is undefined. fmod keeps the sign and brings
        // finite values within ±1e6; NaN and infinity become the largest int, for pen, life,
        // chance and sliders alike.
        const int intValue = std::isfinite(value) ? int(std::fmod(value, 1e6)) : INT_MAX;
        Core::AnimationParams params = ofType(type);
        ilo::StringsSettings &strings = params.stringsSettings;
        strings.animationSpeed = value;
        strings.expansionSpeed = value;
        strings.penWidth = intValue;
        strings.spawn_chance_percent = intValue;
        strings.lifespan_frames = intValue;
        ilo::SnakeSettings &snake = params.snakeSettings;
        snake.sliderX = intValue;
        snake.sliderY = intValue;
        snake.speedFactor = value;
        const QImage image = render(params, size, time, levels(value, value, value));
        // Much of the test is reaching this point without a crash or an endless loop. Apart from
        // the case below, only the size is judged.
        QCOMPARE(image.size(), expectedSize(size));
        // No spawn chance: no ring is ever born, whatever else the settings say.
        if (type == 34 && intValue <= 0 && !image.isNull())
            QVERIFY(isFlat(image, strings.bgColor));
    }
};

// The test slots are found through the generated meta-object code, which is included after the
// class because it needs the full definition.
QTEST_MAIN(TestBasicStrings)
#include "test_basic_strings.moc"
