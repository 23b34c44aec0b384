/*
 * Checks what fadeEffectFilter() makes of two pictures at chosen points of a fade. The helpers
 * build flat red and flat blue pictures and turn one progress value into the two weights, so the
 * colour of a result pixel tells which picture it came from or how the two were mixed.
 * Table-driven slots get their rows from the slot of the same name with _data, matched by column
 * name. The remaining slots cover what one pixel cannot show, such as repeatability, how far a
 * blur spreads, and scaling. The class holds no state of its own.
 */
#include "core/model/fadeeffect.h"
#include "engine/transitions/scenetransitions.h"

#include <QTest>

using namespace ilo;

namespace {

constexpr QRgb kA = 0xFFC80000u; // opaque red 200
constexpr QRgb kB = 0xFF0000C8u; // opaque blue 200
constexpr QRgb kHalf = 0xFF640064u; // the mix at 0.5: 100, 0, 100, 255
constexpr QRgb kBlack = 0xFF000000u;

// fill() stores the raw pixel value in a premultiplied image, so the colour has to be opaque: at
// alpha 255 the plain and the premultiplied value are the same. Test points elsewhere rely on the
// default size of 120 by 80.
QImage solid(QRgb colour, int w = 120, int h = 80)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The weights add up to 1: p = 0.1 gives a weight of 0.9 and b 0.1.
QImage run(int effect, double p)
{
    return fadeEffectFilter(solid(kA), solid(kB), 1.0 - p, p, effect);
}

// The tolerance is inclusive and applies to each channel separately, alpha too. With 3, an
// expected red of 67 accepts 64 to 70; with 0 the match must be exact.
bool near(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance
        && std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

QString rgbaText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

// Counts exact matches of all four channels, so a mixed pixel counts neither as kA nor as kB.
int countOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestTransitions : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRgb>("expected");
        QTest::addColumn<int>("tolerance");

        // These points belong to the 120 by 80 picture of solid(). Column 60 is the first of the
        // right half, so at 0.5 it already shows b in the slide but still a in the wipe.
        const QPoint centre(60, 40);
        const QPoint corner(2, 2);
        // The field types equal the column types declared above, because QTest checks the type of
        // each value streamed into a row.
        struct Row {
            const char *name;
            int effect;
            double p;
            QPoint at;
            QRgb colour;
            int tolerance;
        };
        // Crossfade and spin at 0.5: a at half opacity on transparent, b at half opacity over
        // it: alpha 0.75, red 200*0.25/0.75, blue 200*0.5/0.75.
        const QRgb layered = qRgba(67, 0, 133, 191);
        // The page curl point (90, 70) lies 30 right of and 30 below the centre, on the 45 degree
        // diagonal, where a stays visible even at progress 1.
        const Row rows[] = {
            {"blur 0 centre", FadeBlur, 0.0, centre, kA, 0},
            {"blur 0.5 black", FadeBlur, 0.5, corner, kBlack, 0},
            {"blur 1 centre", FadeBlur, 1.0, centre, kB, 0},
            {"checkerboard 0", FadeCheckerboard, 0.0, corner, kA, 0},
            {"checkerboard 1", FadeCheckerboard, 1.0, corner, kB, 0},
            {"circle 0 centre", FadeCircleExpand, 0.0, centre, kA, 0},
            {"circle 0.5 centre", FadeCircleExpand, 0.5, centre, kHalf, 0},
            {"circle 0.5 corner", FadeCircleExpand, 0.5, corner, kA, 0},
            {"circle 1 corner", FadeCircleExpand, 1.0, corner, kB, 0},
            {"crossfade 0", FadeCrossfade, 0.0, centre, kA, 1},
            {"crossfade 0.5", FadeCrossfade, 0.5, centre, layered, 3},
            {"crossfade 1", FadeCrossfade, 1.0, centre, kB, 1},
            {"diamond 0 centre", FadeDiamondWipe, 0.0, centre, kA, 0},
            {"diamond 0.5 centre", FadeDiamondWipe, 0.5, centre, kHalf, 0},
            {"diamond 0.5 corner", FadeDiamondWipe, 0.5, corner, kA, 0},
            {"diamond 1 corner", FadeDiamondWipe, 1.0, corner, kB, 0},
            {"dissolve 0", FadeDissolve, 0.0, centre, kA, 0},
            {"dissolve 1", FadeDissolve, 1.0, corner, kB, 0},
            {"strips 0 shows b", FadeHorizontalStrips, 0.0, corner, kB, 0},
            {"strips 0.5 strip centre", FadeHorizontalStrips, 0.5, QPoint(60, 44), kB, 0},
            {"strips 0.5 strip edge", FadeHorizontalStrips, 0.5, QPoint(10, 44), kA, 0},
            {"strips 1", FadeHorizontalStrips, 1.0, corner, kB, 0},
            {"page curl 0", FadePageCurl, 0.0, centre, kA, 0},
            {"page curl 0.5 centre", FadePageCurl, 0.5, centre, kB, 0},
            {"page curl 0.5 diagonal", FadePageCurl, 0.5, QPoint(90, 70), kA, 0},
            {"page curl 1 corner", FadePageCurl, 1.0, corner, kB, 0},
            {"page curl 1 wedge", FadePageCurl, 1.0, QPoint(90, 70), kA, 0},
            {"pixelate 0", FadePixelate, 0.0, centre, kA, 0},
            {"pixelate 0.5", FadePixelate, 0.5, centre, kHalf, 0},
            {"pixelate 1", FadePixelate, 1.0, corner, kB, 0},
            {"slide 0", FadeSlide, 0.0, centre, kA, 0},
            {"slide 0.5 right", FadeSlide, 0.5, centre, kB, 0},
            {"slide 0.5 left", FadeSlide, 0.5, corner, kA, 0},
            {"slide 1", FadeSlide, 1.0, corner, kB, 0},
            {"spin 0", FadeSpin, 0.0, centre, kA, 1},
            {"spin 0.5", FadeSpin, 0.5, centre, layered, 3},
            {"spin 1", FadeSpin, 1.0, centre, kB, 1},
            {"swirl 0", FadeSwirl, 0.0, centre, kA, 0},
            {"swirl 0.5", FadeSwirl, 0.5, centre, kHalf, 0},
            {"swirl 1", FadeSwirl, 1.0, centre, kB, 0},
            {"wipe 0", FadeWipe, 0.0, corner, kA, 0},
            {"wipe 0.5 left", FadeWipe, 0.5, corner, kB, 0},
            {"wipe 0.5 right", FadeWipe, 0.5, centre, kA, 0},
            {"wipe 1", FadeWipe, 1.0, centre, kB, 0},
        };
        // The values must be streamed in the order in which the columns were added.
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.effect << row.p << row.at << row.colour << row.tolerance;
    }

    void pixels()
    {
        QFETCH(int, effect);
        QFETCH(double, progress);
        QFETCH(QPoint, point);
        QFETCH(QRgb, expected);
        QFETCH(int, tolerance);
        const QImage out = run(effect, progress);
        QCOMPARE(out.size(), QSize(120, 80));
        // The inputs are premultiplied, so this also checks the conversion. With plain ARGB32 the
        // colours read back are not multiplied by alpha, which is how the half-transparent
        // expectations are written.
        QCOMPARE(out.format(), QImage::Format_ARGB32);
        const QRgb actual = out.pixel(point);
        QVERIFY2(near(actual, expected, tolerance),
                 qPrintable(rgbaText(actual) + " expected " + rgbaText(expected)));
    }

    // At the ends most transitions show one picture whole.
    void wholePictureAtEnds_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QRgb>("expected");
        // Horizontal strips and page curl cannot be in this list: pixels_data() expects b from the
        // strips at 0 and a wedge of a from the page curl at 1. Crossfade and spin are allowed to
        // be 1 level off there, while this test counts exact matches only.
        for (int effect : {FadeBlur, FadeCheckerboard, FadeDiamondWipe, FadeDissolve, FadePixelate,
                           FadeSlide, FadeWipe}) {
            QTest::addRow("effect %d at 0", effect) << effect << 0.0 << kA;
            QTest::addRow("effect %d at 1", effect) << effect << 1.0 << kB;
        }
    }

    void wholePictureAtEnds()
    {
        QFETCH(int, effect);
        QFETCH(double, progress);
        QFETCH(QRgb, expected);
        const QImage out = run(effect, progress);
        QCOMPARE(countOf(out, expected), out.width() * out.height());
    }

    void blurFadesThroughBlackAndSharpensIn()
    {
        // A picture with detail: at the ends it comes back unblurred.
        QImage detail = solid(kA);
        // One white pixel is enough: any blur would dim it and raise the green of its red
        // neighbour, which is checked as well.
        detail.setPixel(60, 40, qRgba(255, 255, 255, 255));
        const QImage start = fadeEffectFilter(detail, solid(kB), 1.0, 0.0, FadeBlur);
        QCOMPARE(start.pixel(60, 40), qRgba(255, 255, 255, 255));
        QCOMPARE(start.pixel(61, 40), kA);
        const QImage end = fadeEffectFilter(solid(kB), detail, 0.0, 1.0, FadeBlur);
        QCOMPARE(end.pixel(60, 40), qRgba(255, 255, 255, 255));
        // Early in the fade a is blurred and darkened: a white square spreads out and dims.
        QImage square = solid(kA);
        // A 9 by 9 square centred on (60, 40). Neither red nor blue has any green, so green
        // measures the white alone: column 67 is 3 pixels past the square's edge and must get
        // some, column 75 is 11 past it and must get none.
        for (int y = 36; y <= 44; ++y)
            for (int x = 56; x <= 64; ++x)
                square.setPixel(x, y, qRgba(255, 255, 255, 255));
        const QImage early = fadeEffectFilter(square, solid(kB), 0.9, 0.1, FadeBlur);
        QVERIFY(qGreen(early.pixel(60, 40)) < 200);
        QVERIFY(qGreen(early.pixel(67, 40)) > 0);
        QCOMPARE(qGreen(early.pixel(75, 40)), 0);
    }

    void dissolveIsDeterministicAndMonotonic()
    {
        const QImage first = run(FadeDissolve, 0.5);
        QCOMPARE(run(FadeDissolve, 0.5), first);
        // Other code drawing from rand() does not change the pattern.
        std::srand(1);
        (void)std::rand();
        QCOMPARE(run(FadeDissolve, 0.5), first);

        const int total = first.width() * first.height();
        const int half = countOf(first, kB);
        QVERIFY2(half > total * 40 / 100 && half < total * 60 / 100, qPrintable(QString::number(half)));
        // Every pixel is wholly a or wholly b; a single mixed one would make the sum fall short.
        QCOMPARE(half + countOf(first, kA), total);

        // A pixel that has turned to b must stay b as the fade goes on, or the picture would
        // flicker.
        const QImage later = run(FadeDissolve, 0.8);
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixel(x, y) == kB)
                    QCOMPARE(later.pixel(x, y), kB);

        // Threshold 99: about one pixel in a hundred still shows a.
        const int stillA = countOf(run(FadeDissolve, 0.999), kA);
        // Of 9600 pixels about 96 are expected; the limit is 288.
        QVERIFY2(stillA > 0 && stillA < total * 3 / 100, qPrintable(QString::number(stillA)));
    }

    void checkerboardMidwayMovesTiles()
    {
        const QImage out = run(FadeCheckerboard, 0.5);
        QVERIFY(out != run(FadeCheckerboard, 0.0));
        // Some but not all pixels show b, which holds whichever way the tiles move.
        QVERIFY(countOf(out, kB) > 0);
        QVERIFY(countOf(out, kB) < out.width() * out.height());
        // The tile directions stay the same for every fade of this run.
        QCOMPARE(run(FadeCheckerboard, 0.5), out);
    }

    void pageCurlLeavesWedgesOnWidePictures()
    {
        QImage a(200, 100, QImage::Format_ARGB32);
        a.fill(kA);
        QImage b(200, 100, QImage::Format_ARGB32);
        b.fill(kB);
        // Weight a is 0 here, yet the wedges keep a at full strength: this effect chooses a
        // picture by direction there and does not mix by weight.
        const QImage out = fadeEffectFilter(a, b, 0.0, 1.0, FadePageCurl);
        // Direction 45 degrees (inside the 26..64 wedge) and 225 degrees stay a.
        QCOMPARE(out.pixel(100 + 30, 50 + 30), kA);
        QCOMPARE(out.pixel(100 - 30, 50 - 30), kA);
        // Straight right, down, left and up are b.
        QCOMPARE(out.pixel(190, 50), kB);
        QCOMPARE(out.pixel(100, 95), kB);
        QCOMPARE(out.pixel(5, 50), kB);
        QCOMPARE(out.pixel(100, 5), kB);
    }

    void boxBlurLimitsRadius()
    {
        // Columns 0, 50, 100, 150, 200: radius 20 on a 5-pixel picture acts as radius 2.
        QImage ramp(5, 5, QImage::Format_ARGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                ramp.setPixel(x, y, qRgba(x * 50, 0, 0, 255));
        const QImage out = transitions::fastBoxBlur(ramp, 20);
        // The window is cut off at the border and averaged over the pixels it really has: x = 0
        // gives (0 + 50 + 100) / 3 = 50 and x = 1 gives (0 + 50 + 100 + 150) / 4 = 75. Repeating
        // the edge pixel would give 30 at x = 0. All rows are alike, so the vertical direction
        // changes nothing.
        const int expected[] = {50, 75, 100, 125, 150};
        for (int x = 0; x < 5; ++x)
            QCOMPARE(qRed(out.pixel(x, 3)), expected[x]);
        QCOMPARE(transitions::fastBoxBlur(ramp, 0), ramp);
    }

    void secondPictureIsScaledToTheFirst()
    {
        const QImage out = fadeEffectFilter(solid(kA), solid(kB, 30, 20), 0.0, 1.0, FadeCrossfade);
        QCOMPARE(out.size(), QSize(120, 80));
        // The far corner lies outside a 30 by 20 picture, so it is blue only if b was stretched to
        // the size of a.
        QVERIFY(near(out.pixel(119, 79), kB, 1));
    }

    void unknownEffectReturnsFirstPicture_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("13") << 13;
        QTest::newRow("-1") << -1;
        QTest::newRow("1000") << 1000;
    }

    void unknownEffectReturnsFirstPicture()
    {
        QFETCH(int, effect);
        const QImage a = solid(kA);
        // QImage equality includes the format, so a has to come back still premultiplied, unlike
        // the ARGB32 results in pixels(). Equal weights make any mixing show.
        QCOMPARE(fadeEffectFilter(a, solid(kB), 0.5, 0.5, effect), a);
    }

    void nullFirstPictureGivesNull()
    {
        QVERIFY(fadeEffectFilter(QImage(), solid(kB), 0.5, 0.5, FadeCrossfade).isNull());
    }
};

// QImage needs no QGuiApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestTransitions)
#include "test_transitions.moc"
