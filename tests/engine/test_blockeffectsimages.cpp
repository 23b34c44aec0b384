/*
 * Checks the picture side of the effects: reveal lets one picture appear out of transparency, and
 * transition leads from one picture to another. Solid pictures serve where only coverage matters,
 * and a gradient where a pixel must be traced to its source. Sizes are chosen so that the geometry
 * falls on known pixels, and samples are mostly taken well inside a region, away from its edges.
 * Comparing two QImages also compares their size and format.
 */
#include "engine/playlist/blockeffects.h"

#include <QTest>

using namespace BlockEffects;

namespace {

QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // fill writes the raw value without premultiplying it, so a colour passed here must already be
    // premultiplied. Opaque colours and 0 are the same in both forms.
    image.fill(colour);
    return image;
}

// Every pixel distinct enough to follow where it moved: red by column, green by row.
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // The divisor is kept at 1 or more so that a picture one pixel wide or high does not divide by
    // zero. With a width of 40, column 0 gets red 0, column 20 gets 130 and column 39 gets 255.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), 60, 255));
    return image;
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

} // namespace

class TestBlockEffectsImages : public QObject
{
    Q_OBJECT

private slots:
    void revealEnds();
    void revealOfNullIsNull();
    void everyEffectKeepsSizeAndFormat_data();
    void everyEffectKeepsSizeAndFormat();
    void dissolveCells_data();
    void dissolveCells();
    void dissolveShowsTopLeftCellFirst();
    void checkerboardHalfWayShowsEvenCells();
    void slideHalfWayShiftsByHalfTheWidth();
    void stripsGrowFromAlternateSides();
    void circleGrowsFromTheCentre();
    void swirlKeepsCentreAndCorners();
    void pixelateMakesBlocks();
    void pageCurlUncoversFromTheRight();
    void crossfadeHalfWayIsTheMean();
    void transitionWithOneSideMissing_data();
    void transitionWithOneSideMissing();
    void transitionScalesBToA();
    void transitionMasksOverA();
};

void TestBlockEffectsImages::revealEnds()
{
    QImage rgb(8, 6, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 20, 30));
    // This close to 1 the reveal counts as finished and skips drawing.
    const QImage shown = reveal(rgb, "circle_expand", 0.9995);
    QCOMPARE(shown.format(), QImage::Format_RGB32);
    // Equal cache keys mean shared pixel data: the source itself comes back without a copy, which
    // is also why it keeps its RGB32 format.
    QCOMPARE(shown.cacheKey(), rgb.cacheKey());

    // This close to 0 nothing is shown yet. The result needs a format with alpha, since RGB32
    // cannot hold transparency.
    const QImage hidden = reveal(rgb, "circle_expand", 0.0005);
    QCOMPARE(hidden.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(hidden.size(), rgb.size());
    QCOMPARE(hidden, solid(8, 6, 0));

    // Progress outside 0..1 is clamped.
    QCOMPARE(reveal(rgb, "spin", 7.0).cacheKey(), rgb.cacheKey());
    QCOMPARE(reveal(rgb, "spin", -3.0), solid(8, 6, 0));
}

void TestBlockEffectsImages::revealOfNullIsNull()
{
    // Progress in the middle keeps the shortcuts at both ends from deciding the result.
    QVERIFY(reveal(QImage(), "blur", 0.5).isNull());
    QVERIFY(transition(QImage(), QImage(), "blur", 0.5).isNull());
}

void TestBlockEffectsImages::everyEffectKeepsSizeAndFormat_data()
{
    QTest::addColumn<QString>("id");
    // Rows come from the catalogue, so an effect added there is tested without a change here.
    for (const EffectInfo &e : catalogue())
        QTest::newRow(qPrintable(e.id)) << e.id;
    // An unknown id must also give a picture of the right size and format.
    QTest::newRow("unknown") << QStringLiteral("wipe");
}

void TestBlockEffectsImages::everyEffectKeepsSizeAndFormat()
{
    QFETCH(QString, id);
    // The odd size does not divide evenly into cells or strips, RGB32 forces a conversion, and the
    // second picture differs in both size and format.
    const QImage a = gradient(37, 23).convertToFormat(QImage::Format_RGB32);
    const QImage b = solid(11, 7, qRgba(0, 0, 255, 255));
    // The ends are left out because a finished reveal returns the source in its own format.
    for (double p : {0.1, 0.5, 0.9}) {
        const QImage r = reveal(a, id, p);
        QCOMPARE(r.size(), a.size());
        QCOMPARE(r.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage t = transition(a, b, id, p);
        QCOMPARE(t.size(), a.size());
        QCOMPARE(t.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

void TestBlockEffectsImages::dissolveCells_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cell");
    // The cell edge depends on the picture width: 2 pixels at 250, and still 1 at 99 rather than
    // 0.
    QTest::newRow("250 wide") << 250 << 2;
    QTest::newRow("99 wide") << 99 << 1;
}

void TestBlockEffectsImages::dissolveCells()
{
    QFETCH(int, width);
    QFETCH(int, cell);
    const QImage picture = solid(width, 20, qRgba(255, 255, 255, 255));
    const QImage r = reveal(picture, "dissolve", 0.5);
    int shown = 0;
    bool neighboursDiffer = false;
    for (int y = 0; y < r.height(); ++y) {
        // Integer division finds the corner of a pixel's cell: with cells of 2, x = 7 gives 7 / 2
        // * 2 = 6.
        for (int x = 0; x < r.width(); ++x) {
            const bool visible = !isTransparent(r.pixel(x, y));
            // Alpha is either 0 or 255: cells switch on at once instead of fading in.
            QCOMPARE(qAlpha(r.pixel(x, y)) == 255, visible);
            shown += visible;
            // Every pixel of a cell agrees with the cell's top-left pixel.
            QCOMPARE(visible, !isTransparent(r.pixel(x / cell * cell, y / cell * cell)));
            // Looks only across the right edge of a cell: with cells of 2, x = 1 is compared with
            // x = 2. One difference is enough to show that the pattern varies along a row; the
            // width test keeps the read inside the picture.
            if (x + 1 < r.width() && (x + 1) % cell == 0)
                neighboursDiffer |= visible != !isTransparent(r.pixel(x + 1, y));
        }
    }
    QVERIFY(neighboursDiffer);
    // Cells appear in a scattered order, so half the progress shows about half of them, not
    // exactly half. At 250 x 20 there are 125 * 10 = 1250 cells.
    const double share = double(shown) / (r.width() * r.height());
    QVERIFY2(share > 0.35 && share < 0.65, qPrintable(QString::number(share)));
}

void TestBlockEffectsImages::dissolveShowsTopLeftCellFirst()
{
    const QImage picture = solid(250, 40, qRgba(255, 255, 255, 255)); // 2 x 2 cells
    // Just past the point where a reveal is still empty, the first cell must already show. Pixel
    // (1, 1) belongs to the same 2 x 2 cell.
    const QImage r = reveal(picture, "dissolve", 0.002);
    QCOMPARE(qAlpha(r.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(r.pixel(1, 1)), 255);
}

void TestBlockEffectsImages::checkerboardHalfWayShowsEvenCells()
{
    const QImage picture = solid(80, 80, qRgba(200, 100, 50, 255));
    const QImage r = reveal(picture, "checkerboard", 0.5);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            // Eight cells across 80 pixels are 10 wide, so cell 3 is sampled at 3 * 10 + 5 = 35,
            // its middle.
            const QRgb centre = r.pixel(j * 10 + 5, i * 10 + 5);
            // Half way is where the even cells are complete and the odd ones have not begun.
            if ((i + j) % 2 == 0)
                QCOMPARE(centre, picture.pixel(0, 0));
            else
                QCOMPARE(centre, QRgb(0));
        }
    }
}

void TestBlockEffectsImages::slideHalfWayShiftsByHalfTheWidth()
{
    const QImage picture = gradient(40, 10);
    const QImage r = reveal(picture, "slide", 0.5);
    for (int y = 0; y < 10; ++y) {
        // The picture enters from the left with its right half first: column 0 shows source column
        // 20.
        for (int x = 0; x < 20; ++x)
            QCOMPARE(r.pixel(x, y), picture.pixel(x + 20, y));
        for (int x = 20; x < 40; ++x)
            QCOMPARE(r.pixel(x, y), QRgb(0));
    }
}

void TestBlockEffectsImages::stripsGrowFromAlternateSides()
{
    const QImage picture = solid(80, 80, qRgba(0, 255, 0, 255));
    const QImage r = reveal(picture, "horizontal_strips", 0.5); // smoothstep(0.5) = 0.5
    // Each strip is 10 high and half filled: even ones from the left up to x = 40, odd ones from
    // the right down to it. Columns 10 and 70 lie 30 pixels from that edge.
    for (int i = 0; i < 8; ++i) {
        const int y = i * 10 + 5;
        const QRgb left = r.pixel(10, y);
        const QRgb right = r.pixel(70, y);
        QCOMPARE(left, i % 2 == 0 ? picture.pixel(0, 0) : QRgb(0));
        QCOMPARE(right, i % 2 == 0 ? QRgb(0) : picture.pixel(0, 0));
    }
}

void TestBlockEffectsImages::circleGrowsFromTheCentre()
{
    const QImage picture = solid(60, 40, qRgba(255, 0, 0, 255));
    const QImage r = reveal(picture, "circle_expand", 0.3);
    // The middle is covered first and the corners, being farthest away, last; the diamond follows
    // the same rule.
    QCOMPARE(r.pixel(30, 20), picture.pixel(0, 0));
    QCOMPARE(r.pixel(0, 0), QRgb(0));
    QCOMPARE(r.pixel(59, 39), QRgb(0));
    const QImage diamond = reveal(picture, "diamond_wipe", 0.3);
    QCOMPARE(diamond.pixel(30, 20), picture.pixel(0, 0));
    QCOMPARE(diamond.pixel(0, 0), QRgb(0));
}

void TestBlockEffectsImages::swirlKeepsCentreAndCorners()
{
    const QImage picture = gradient(40, 40);
    const QImage r = reveal(picture, "swirl", 0.7); // opacity clamp(1.05) = 1
    // The centre does not move and the twist has died out at the corner, so both keep their exact
    // colours. Full opacity is needed for that equality.
    QCOMPARE(r.pixel(20, 20), picture.pixel(20, 20));
    QCOMPARE(r.pixel(0, 0), picture.pixel(0, 0));
    // Half way between the centre and the top edge the twist does move pixels, so the effect is
    // not just a copy.
    QVERIFY(r.pixel(20, 10) != picture.pixel(20, 10));
}

void TestBlockEffectsImages::pixelateMakesBlocks()
{
    const QImage picture = gradient(70, 70);
    const QImage r = reveal(picture, "pixelate", 0.5); // blocks of about 23 pixels
    // Both pixels lie in the first block, while (60, 60) lies in the third, which starts near 46.
    QCOMPARE(r.pixel(0, 0), r.pixel(10, 10));
    // Shows that the two source pixels differ, so their equality above comes from the blocks.
    QVERIFY(picture.pixel(0, 0) != picture.pixel(10, 10));
    QVERIFY(r.pixel(0, 0) != r.pixel(60, 60));
}

void TestBlockEffectsImages::pageCurlUncoversFromTheRight()
{
    const QImage picture = gradient(100, 10);
    const QImage r = reveal(picture, "page_curl", 0.5); // edge at x = 50, flap 38..50
    // Right of the edge the picture lies flat and unchanged, and left of the flap nothing shows
    // yet. Inside the flap, at 45, only the presence of a pixel is checked, not its colour.
    QCOMPARE(r.pixel(99, 5), picture.pixel(99, 5));
    QCOMPARE(r.pixel(60, 5), picture.pixel(60, 5));
    QCOMPARE(r.pixel(10, 5), QRgb(0));
    QVERIFY(qAlpha(r.pixel(45, 5)) > 0);
}

void TestBlockEffectsImages::crossfadeHalfWayIsTheMean()
{
    const QImage a = solid(10, 10, qRgba(200, 0, 40, 255));
    const QImage b = solid(10, 10, qRgba(0, 100, 80, 255));
    const QImage r = transition(a, b, "crossfade", 0.5);
    // Channel by channel: (200 + 0) / 2 = 100, (0 + 100) / 2 = 50, (40 + 80) / 2 = 60, with no
    // rounding allowance.
    QCOMPARE(r.pixel(3, 3), qRgba(100, 50, 60, 255));
    QCOMPARE(transition(a, b, "crossfade", 0.0).pixel(3, 3), a.pixel(0, 0));
    QCOMPARE(transition(a, b, "crossfade", 1.0).pixel(3, 3), b.pixel(0, 0));
}

void TestBlockEffectsImages::transitionWithOneSideMissing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("circle") << "circle_expand";
    QTest::newRow("crossfade") << "crossfade";
    QTest::newRow("dissolve") << "dissolve";
}

void TestBlockEffectsImages::transitionWithOneSideMissing()
{
    QFETCH(QString, id);
    const QImage a = gradient(30, 20);
    // Without B, A leaves by its own reveal run backwards: 1 - 0.3 = 0.7.
    QCOMPARE(transition(a, QImage(), id, 0.3), reveal(a, id, 0.7));
    // Without A, B simply arrives at the given progress.
    QCOMPARE(transition(QImage(), a, id, 0.3), reveal(a, id, 0.3));
}

void TestBlockEffectsImages::transitionScalesBToA()
{
    const QImage a = solid(20, 10, qRgba(255, 0, 0, 255));
    // A square B against a 2:1 A: opposite corners must both be filled, so B may not sit in the
    // frame with empty bars.
    const QImage b = solid(5, 5, qRgba(0, 0, 255, 255));
    const QImage r = transition(a, b, "crossfade", 1.0);
    QCOMPARE(r.size(), QSize(20, 10));
    QCOMPARE(r.pixel(19, 9), qRgba(0, 0, 255, 255));
    QCOMPARE(r.pixel(0, 0), qRgba(0, 0, 255, 255));
}

void TestBlockEffectsImages::transitionMasksOverA()
{
    // B grows as a circle over an unchanged A.
    const QImage a = solid(60, 40, qRgba(255, 0, 0, 255));
    const QImage b = solid(60, 40, qRgba(0, 0, 255, 255));
    const QImage r = transition(a, b, "circle_expand", 0.3);
    QCOMPARE(r.pixel(30, 20), b.pixel(0, 0));
    QCOMPARE(r.pixel(0, 0), a.pixel(0, 0));

    // The slide pushes A out to the right while B comes in from the left.
    const QImage s = transition(a, b, "slide", 0.5);
    // Half of 60 puts the boundary at x = 30, and the two samples lie 20 pixels to either side of
    // it.
    QCOMPARE(s.pixel(10, 5), b.pixel(0, 0));
    QCOMPARE(s.pixel(50, 5), a.pixel(0, 0));
}

QTEST_MAIN(TestBlockEffectsImages)
#include "test_blockeffectsimages.moc"
