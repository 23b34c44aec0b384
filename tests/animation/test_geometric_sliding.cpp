/*
 * Checks sliding colour bands and moving text by rendering a frame, rendering another a little
 * later and comparing where the colours or the ink have gone. Bands are sampled at fixed pixels,
 * while text is located through the bounding box of its ink, so no test depends on exact letter
 * shapes. Text keeps its position in state shared between animation objects, with the picture size
 * in its key. The order of frames within a test therefore matters, and the motion tests each use a
 * size of their own.
 */
#include <QTest>

#include "animation/geometric/slidinglineanimation.h"
#include "animation/geometric/slidingtextanimation.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// The box of the pixels with any channel above a quarter (the text is drawn on black).
QRect inkBox(const QImage &image)
{
    // A fixed, unpremultiplied 32-bit layout lets the scan lines be read as QRgb.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        // The largest channel is tested rather than the grey value, because coloured text must
        // count too: qGray of pure blue is only 39, although its largest channel is 255.
        for (int x = 0; x < straight.width(); ++x)
            if (std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) > 60)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Direction and mode are passed on as plain numbers. The tests show 0 as left, 4 to 7 as the
// diagonals and 8 as the circle. Colour is fixed to white unless a test switches that off.
ilo::SlidingTextSettings whiteText(int direction, int mode)
{
    ilo::SlidingTextSettings settings;
    settings.useFixedColor = true;
    settings.textColor = Qt::white;
    settings.text = QStringLiteral("Moving");
    settings.direction = direction;
    settings.screenMode = mode;
    return settings;
}

} // namespace

class TestGeometricSliding : public QObject
{
    Q_OBJECT
private slots:
    void defaultBandsSlideRight()
    {
        SlidingLineAnimation animation{ilo::SlidingLineSettings()};
        const QImage start = animation.renderFrame({1000, 500}, 0.0, 1.0, {});
        // The samples show a band 10 pixels wide: white at both edges, red in the body, then black
        // until the next band at 50.
        GEO_COMPARE_COLOUR(pixel(start, 1, 250), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(start, 5, 250), QColor(Qt::red));
        GEO_COMPARE_COLOUR(pixel(start, 9, 250), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(start, 25, 250), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(start, 55, 250), QColor(Qt::red));
        // Bands move 100 pixels per second, so after 0.25 s the one from 0 to 10 covers 25 to 35
        // and its red body is at 30.
        const QImage later = animation.renderFrame({1000, 500}, 0.25, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(later, 30, 250), QColor(Qt::red));
        GEO_COMPARE_COLOUR(pixel(later, 5, 250), QColor(Qt::black));
    }

    void bandColoursFollowTheDirection()
    {
        ilo::SlidingLineSettings settings;
        // Three different colours make a shift in band index visible. With only two, an index that
        // advances by two would land on the same colour again.
        settings.linesColor = {Qt::red, Qt::green, Qt::blue};
        settings.direction = ilo::SlideRight;
        SlidingLineAnimation right(settings);
        // The band at 50 moves to 100 in half a second and keeps its colour.
        const QColor before = pixel(right.renderFrame({1000, 500}, 0.0, 1.0, {}), 55, 250);
        QCOMPARE(pixel(right.renderFrame({1000, 500}, 0.5, 1.0, {}), 105, 250), before);

        settings.direction = ilo::SlideLeft;
        SlidingLineAnimation left(settings);
        // The band at 950 - 10 + 5 moves to 900: its index advances by two.
        const QColor leftBefore = pixel(left.renderFrame({1000, 500}, 0.0, 1.0, {}), 955, 250);
        const QColor leftAfter = pixel(left.renderFrame({1000, 500}, 0.5, 1.0, {}), 905, 250);
        QVERIFY(leftBefore != leftAfter);
    }

    void horizontalBandsForUpAndDown()
    {
        ilo::SlidingLineSettings settings;
        // The picture is 500 wide and 1000 high, the reverse of the other tests, because the bands
        // now follow each other along the height.
        settings.direction = ilo::SlideDown;
        const QImage image = SlidingLineAnimation(settings).renderFrame({500, 1000}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 250, 5), QColor(Qt::red));
        GEO_COMPARE_COLOUR(pixel(image, 250, 25), QColor(Qt::black));
    }

    void emptyColourListPaintsWhiteBodies()
    {
        ilo::SlidingLineSettings settings;
        // With no colours there is nothing to pick by band index, so the body at x = 5, red by
        // default, must come out white.
        settings.linesColor.clear();
        const QImage image = SlidingLineAnimation(settings).renderFrame({1000, 500}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 5, 250), QColor(Qt::white));
    }

    void textLoopsToTheLeft()
    {
        SlidingTextAnimation animation(whiteText(0, ilo::SlidingTextExitScreen));
        // The size is part of the key of the shared text state. A new motion test should choose an
        // unused size, or it may continue from where another test left the text.
        const QSize size(401, 101);
        const QRect first = inkBox(animation.renderFrame(size, 10.0, 1.0, {}));
        const QRect second = inkBox(animation.renderFrame(size, 10.2, 1.0, {}));
        QVERIFY(!first.isEmpty());
        // At 100 pixels per second, 0.2 s is 20 pixels to the left. One pixel is allowed for
        // rounding, and the top must not move at all.
        QVERIFY(std::abs((first.left() - second.left()) - 20) <= 1);
        QCOMPARE(second.top(), first.top());
    }

    void textReentersFromTheRight()
    {
        ilo::SlidingTextSettings settings = whiteText(0, ilo::SlidingTextExitScreen);
        settings.speedFactor = 5.0; // 500 pixels per second, 50 pixels per frame
        SlidingTextAnimation animation(settings);
        const QSize size(403, 500);
        // The first frame only sets the starting time and position; its picture is not looked at.
        animation.renderFrame(size, 50.0, 1.0, {});
        bool sawRightEdge = false;
        // About 29 frames of 50 pixels carry the text some 1450 pixels, more than three picture
        // widths, so it has time to leave on the left and return.
        for (double time = 50.1; time < 53.0; time += 0.1) {
            const QRect box = inkBox(animation.renderFrame(size, time, 1.0, {}));
            // Ink in one of the last three columns, 400 to 402, counts as coming in from the
            // right. Frames without ink are skipped, since the text may be fully outside.
            if (!box.isEmpty() && box.right() >= 400)
                sawRightEdge = true;
        }
        QVERIFY(sawRightEdge);
    }

    void diagonalDirectionsMoveBothWays_data()
    {
        QTest::addColumn<int>("direction");
        // The signs follow picture coordinates, where y grows downwards, so -1 in signY means up.
        QTest::addColumn<int>("signX");
        QTest::addColumn<int>("signY");
        QTest::newRow("5 up-left") << 5 << -1 << -1;
        QTest::newRow("6 down-left") << 6 << -1 << 1;
        QTest::newRow("7 up-right") << 7 << 1 << -1;
        QTest::newRow("4 down-right") << 4 << 1 << 1;
    }
    void diagonalDirectionsMoveBothWays()
    {
        QFETCH(int, direction);
        QFETCH(int, signX);
        QFETCH(int, signY);
        SlidingTextAnimation animation(whiteText(direction, ilo::SlidingTextExitScreen));
        const QSize size(405, 305);
        const QRect first = inkBox(animation.renderFrame(size, 10.0, 1.0, {}));
        const QRect second = inkBox(animation.renderFrame(size, 10.1, 1.0, {}));
        // Both axes move the full 10 pixels in 0.1 s. The speed is not divided between them, so
        // the diagonal path is about 14 pixels long.
        QVERIFY(std::abs((second.left() - first.left()) - 10 * signX) <= 1);
        QVERIFY(std::abs((second.top() - first.top()) - 10 * signY) <= 1);
    }

    void sharedStateDoesNotAdvanceTwice()
    {
        const QSize size(407, 101);
        SlidingTextAnimation first(whiteText(1, ilo::SlidingTextExitScreen));
        // The first object moves the text for 0.3 s, about 30 pixels. A second object with equal
        // settings, asked for the same moment, must show the identical picture: it takes over the
        // position and does not add the 0.3 s again.
        first.renderFrame(size, 5.0, 1.0, {});
        const QImage moved = first.renderFrame(size, 5.3, 1.0, {});
        ilo::SlidingTextSettings other = whiteText(1, ilo::SlidingTextExitScreen);
        SlidingTextAnimation second(other);
        QCOMPARE(second.renderFrame(size, 5.3, 1.0, {}), moved);
    }

    void pausedTextStaysWhileTheHueTurns()
    {
        ilo::SlidingTextSettings settings = whiteText(0, ilo::SlidingTextExitScreen);
        settings.paused = true;
        // The hue only turns when the fixed colour is off. The ink box must stay equal while the
        // pictures differ, which separates the pause of the motion from the running colour.
        settings.useFixedColor = false;
        settings.hueSpeed = 100.0;
        SlidingTextAnimation animation(settings);
        const QSize size(409, 501);
        const QImage a = animation.renderFrame(size, 7.0, 1.0, {});
        const QImage b = animation.renderFrame(size, 7.4, 1.0, {});
        QCOMPARE(inkBox(b), inkBox(a));
        QVERIFY(a != b);
    }

    void bounceWithWideTextStaysAtTheLeft()
    {
        ilo::SlidingTextSettings settings = whiteText(1, ilo::SlidingTextBounceInside);
        // The text is wider than the 61-pixel frame, so there is no room to bounce in. At normal
        // speed it would move 25 pixels between these frames; instead its ink must keep starting
        // within the first few columns.
        settings.text = QStringLiteral("A text much wider than the little frame");
        SlidingTextAnimation animation(settings);
        const QSize size(61, 101);
        for (double time = 3.0; time < 4.0; time += 0.25)
            QVERIFY(inkBox(animation.renderFrame(size, time, 1.0, {})).left() <= 3);
    }

    void circleWithTallTextStaysCentred()
    {
        ilo::SlidingTextSettings settings = whiteText(8, ilo::SlidingTextExitScreen);
        // The text is wider than the 121-pixel frame, which leaves no room to circle. The ink box
        // must be the same after 0.4 s.
        settings.text = QStringLiteral("A text wider than the frame");
        SlidingTextAnimation animation(settings);
        const QSize size(121, 501);
        const QRect a = inkBox(animation.renderFrame(size, 3.0, 1.0, {}));
        const QRect b = inkBox(animation.renderFrame(size, 3.4, 1.0, {}));
        QCOMPARE(b, a);
    }

    void stateKeyLayout()
    {
        // From the top, the key holds 16 bits of width, 16 of height, 16 zero bits and one byte
        // for each of the other two arguments.
        QCOMPARE(SlidingTextAnimation::stateKey({0x1234, 0x5678}, 0x9a, 0xbc),
                 quint64(0x123456780000'9abcULL));
        // Higher bits are cut off, so 0x11234 counts as 0x1234 and 0x19a as 0x9a. Without that
        // they would spill into the neighbouring field.
        QCOMPARE(SlidingTextAnimation::stateKey({0x11234, 0x15678}, 0x19a, 0x1bc),
                 quint64(0x123456780000'9abcULL));
    }

    void degenerateSettings_data() { geotest::addDegenerateNumberRows(); }
    void degenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        ilo::SlidingLineSettings lines;
        lines.speedFactor = number;
        lines.distBtwLines = count;
        lines.lineSize = count;
        lines.edgeSize = negated(count);
        // The count also serves as the direction, so values that name no direction are tried.
        lines.direction = count;
        // Comparing with != 0 also catches negative odd numbers, whose remainder is -1.
        lines.randomColors = count % 2 != 0;
        SlidingLineAnimation lineAnimation(lines);
        renderDegenerate(lineAnimation);

        // Six directions in two modes make twelve text animations per row, the last direction
        // being the row's own count.
        for (const int direction : {0, 4, 8, 10, 12, count}) {
            for (const int mode : {0, 1}) {
                ilo::SlidingTextSettings text = whiteText(direction, mode);
                text.speedFactor = number;
                text.size = count;
                text.widthScale = number;
                text.heightScale = number;
                text.perpOffset = count;
                text.hueSpeed = number;
                text.useFixedColor = false;
                // A count of 0 also empties the text. Then nothing may cover the background, and
                // that colour is handed to renderDegenerate as the expected one.
                text.text = count == 0 ? QString() : text.text;
                text.backColor = QColor(12, 34, 56);
                SlidingTextAnimation textAnimation(text);
                // No text: nothing visible over the background.
                renderDegenerate(textAnimation, text.text.isEmpty()
                                                    ? std::optional<QColor>(text.backColor)
                                                    : std::nullopt);
            }
        }
    }
};

// Drawing text needs a QGuiApplication, which QTEST_MAIN creates when the test is linked with Qt
// Gui.
QTEST_MAIN(TestGeometricSliding)
#include "test_geometric_sliding.moc"
