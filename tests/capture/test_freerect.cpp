// Hit test, move, resize and cursor rules of a rectangle dragged with the mouse.

#include "capture/freerect.h"

#include <QTest>

using ilo::FreeRect::ResizeRegion;

// Pins down the free functions that turn mouse input on a rectangle into a region, a new rectangle
// and a cursor shape. Each function has a table in a slot ending in `_data` and a slot of the same
// name without the suffix; Qt Test runs the second once per row, and it makes one call per result
// and compares. The cases share no state, so rows can be added or reordered freely. Together they
// follow a drag: a hit test picks the region, the region decides which edges a resize moves, and
// region, inside and dragging pick the cursor.
class TestFreeRect : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the number behind each enumerator. Inserting a new one between existing ones shifts
    // those after it and fails here; one appended after `BottomRight` leaves these nine values
    // alone.
    void regionValuesAreStable()
    {
        QCOMPARE(int(ResizeRegion::None), 0);
        QCOMPARE(int(ResizeRegion::Left), 1);
        QCOMPARE(int(ResizeRegion::Right), 2);
        QCOMPARE(int(ResizeRegion::Top), 3);
        QCOMPARE(int(ResizeRegion::Bottom), 4);
        QCOMPARE(int(ResizeRegion::TopLeft), 5);
        QCOMPARE(int(ResizeRegion::TopRight), 6);
        QCOMPARE(int(ResizeRegion::BottomLeft), 7);
        QCOMPARE(int(ResizeRegion::BottomRight), 8);
    }

    // The flag columns run top, left, right, bottom, which is not the enum's own order of left,
    // right, top, bottom. All four are bool, so a swapped pair in a row still compiles and is
    // noticed only as a failed comparison.
    void touchedEdges_data()
    {
        QTest::addColumn<ResizeRegion>("region");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("none") << ResizeRegion::None << false << false << false << false;
        QTest::newRow("left") << ResizeRegion::Left << false << true << false << false;
        QTest::newRow("right") << ResizeRegion::Right << false << false << true << false;
        QTest::newRow("top") << ResizeRegion::Top << true << false << false << false;
        QTest::newRow("bottom") << ResizeRegion::Bottom << false << false << false << true;
        QTest::newRow("top-left") << ResizeRegion::TopLeft << true << true << false << false;
        QTest::newRow("top-right") << ResizeRegion::TopRight << true << false << true << false;
        QTest::newRow("bottom-left") << ResizeRegion::BottomLeft << false << true << false << true;
        QTest::newRow("bottom-right") << ResizeRegion::BottomRight << false << false << true << true;
    }

    // A corner has to report both edges it joins and a side just one, so the four predicates are
    // checked for every region, including the false answers.
    void touchedEdges()
    {
        QFETCH(ResizeRegion, region);
        QFETCH(bool, top);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        QCOMPARE(ilo::FreeRect::touchesTop(region), top);
        QCOMPARE(ilo::FreeRect::touchesLeft(region), left);
        QCOMPARE(ilo::FreeRect::touchesRight(region), right);
        QCOMPARE(ilo::FreeRect::touchesBottom(region), bottom);
    }

    // An edge is hit from outside up to and including the margin, but from inside only while the
    // point is strictly within the band. The outer reach is the full margin, whereas the inner
    // band is capped at a third of the rectangle's size.
    void hitTest_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("margin");
        QTest::addColumn<ResizeRegion>("expected");

        const QRectF big(100, 100, 200, 100); // right 300, bottom 200; bands of 10
        // With margin 10 the left edge at 100 answers from 90 up to, but not including, 110, and
        // the right edge at 300 from just above 290 to 310. This point is 100 from either side and
        // 50 from top and bottom, so no band covers it.
        QTest::newRow("inside away from edges") << big << QPointF(200, 150) << 10.0 << ResizeRegion::None;
        QTest::newRow("far outside") << big << QPointF(50, 50) << 10.0 << ResizeRegion::None;
        // Outside the 10 units by only 0.1; the row for x = 90 shows that the limit itself still
        // counts as a hit.
        QTest::newRow("just beyond margin left") << big << QPointF(89.9, 150) << 10.0 << ResizeRegion::None;
        QTest::newRow("within margin left") << big << QPointF(91, 150) << 10.0 << ResizeRegion::Left;
        QTest::newRow("on margin edge left") << big << QPointF(90, 150) << 10.0 << ResizeRegion::Left;
        QTest::newRow("within margin right") << big << QPointF(309, 150) << 10.0 << ResizeRegion::Right;
        QTest::newRow("within margin top") << big << QPointF(200, 92) << 10.0 << ResizeRegion::Top;
        QTest::newRow("within margin bottom") << big << QPointF(200, 208) << 10.0 << ResizeRegion::Bottom;
        QTest::newRow("left band inside") << big << QPointF(109, 150) << 10.0 << ResizeRegion::Left;
        // The inner limit is exclusive, unlike the outer one: 109 is left, 110 is already the
        // interior.
        QTest::newRow("left band border is strict") << big << QPointF(110, 150) << 10.0 << ResizeRegion::None;
        QTest::newRow("right band border is strict") << big << QPointF(290, 150) << 10.0 << ResizeRegion::None;
        QTest::newRow("right band inside") << big << QPointF(291, 150) << 10.0 << ResizeRegion::Right;
        QTest::newRow("top band border is strict") << big << QPointF(200, 110) << 10.0 << ResizeRegion::None;
        QTest::newRow("bottom band border is strict") << big << QPointF(200, 190) << 10.0 << ResizeRegion::None;
        QTest::newRow("top-left corner") << big << QPointF(105, 105) << 10.0 << ResizeRegion::TopLeft;
        // Both coordinates lie outside the rectangle, yet each is within 10 of its edge (100 - 92
        // = 8), so the corner also reaches diagonally outwards.
        QTest::newRow("top-left outside corner") << big << QPointF(92, 92) << 10.0 << ResizeRegion::TopLeft;
        QTest::newRow("top-right corner") << big << QPointF(295, 105) << 10.0 << ResizeRegion::TopRight;
        QTest::newRow("bottom-left corner") << big << QPointF(105, 195) << 10.0 << ResizeRegion::BottomLeft;
        QTest::newRow("bottom-right corner") << big << QPointF(305, 205) << 10.0 << ResizeRegion::BottomRight;

        // A 24 by 24 rectangle gets bands of 8, not 10.
        const QRectF small(0, 0, 24, 24);
        // 24 / 3 = 8 replaces the requested 10, leaving x from 8 to 16 as interior. Bands of 10
        // would leave just 10 to 14 and turn the two rows for 8 and 16 into hits.
        QTest::newRow("small: 7.9 is in the band") << small << QPointF(7.9, 12) << 10.0 << ResizeRegion::Left;
        QTest::newRow("small: 8 is not") << small << QPointF(8, 12) << 10.0 << ResizeRegion::None;
        QTest::newRow("small: 16 is not right") << small << QPointF(16, 12) << 10.0 << ResizeRegion::None;
        QTest::newRow("small: 16.1 is right") << small << QPointF(16.1, 12) << 10.0 << ResizeRegion::Right;
        QTest::newRow("small: centre") << small << QPointF(12, 12) << 10.0 << ResizeRegion::None;
        // Shrinking applies inwards only: -9 is further out than the band of 8 but within the
        // margin of 10, so a small rectangle stays as easy to catch from outside.
        QTest::newRow("small: margin still 10 outside") << small << QPointF(-9, 12) << 10.0 << ResizeRegion::Left;

        // A very thin rectangle: bands shrink to a third, so opposite bands never both apply.
        const QRectF thin(0, 0, 3, 90);
        // The width of 3 gives bands of 1, so left ends at x = 1 and right begins at x = 2, with
        // 1.5 between them. Bands of the full 8 would put all three points in both. At y = 45 the
        // points are far from top and bottom, so no corner can result.
        QTest::newRow("thin: left third") << thin << QPointF(0.5, 45) << 8.0 << ResizeRegion::Left;
        QTest::newRow("thin: middle") << thin << QPointF(1.5, 45) << 8.0 << ResizeRegion::None;
        QTest::newRow("thin: right third") << thin << QPointF(2.5, 45) << 8.0 << ResizeRegion::Right;
    }

    // The names and types given to QFETCH must match the columns of the data slot; a mismatch
    // shows up when the test runs, not when it is compiled.
    void hitTest()
    {
        QFETCH(QRectF, rect);
        QFETCH(QPointF, point);
        QFETCH(double, margin);
        QFETCH(ResizeRegion, expected);
        QCOMPARE(ilo::FreeRect::hitTest(rect, point, margin), expected);
    }

    // A move keeps the size and limits the position to the bounds; the size changes only when the
    // rectangle is larger than the bounds, and then just in the dimension that does not fit.
    void moved_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QRectF>("expected");

        const QRectF rect(10, 20, 30, 40);
        const QRectF bounds(0, 0, 100, 100);
        QTest::newRow("free inside bounds") << rect << QPointF(5, -5) << bounds << QRectF(15, 15, 30, 40);
        QTest::newRow("null bounds: unbounded") << rect << QPointF(-500, 900) << QRectF() << QRectF(-490, 920, 30, 40);
        // This rectangle has a width but no height, so it is empty without being null in Qt's
        // sense. Checking only for a null rectangle would clamp the move here.
        QTest::newRow("empty bounds: unbounded") << rect << QPointF(-500, 900) << QRectF(0, 0, 100, 0)
                                                 << QRectF(-490, 920, 30, 40);
        QTest::newRow("clamped left and top") << rect << QPointF(-50, -50) << bounds << QRectF(0, 0, 30, 40);
        // The unclamped position would be (510, 520). The furthest one that fits is 100 - 30 = 70
        // across and 100 - 40 = 60 down, so the size is kept and the position gives way.
        QTest::newRow("clamped right and bottom") << rect << QPointF(500, 500) << bounds << QRectF(70, 60, 30, 40);
        // Both dimensions exceed 100 by 80, so the result takes position and size from the bounds
        // and the delta has no effect.
        QTest::newRow("larger than bounds becomes the bounds")
            << QRectF(-10, -10, 300, 200) << QPointF(40, 40) << QRectF(5, 6, 100, 80) << QRectF(5, 6, 100, 80);
        // Each axis is handled on its own: the width is cut from 300 to 100, while y = 10 and
        // height 20 already fit and stay.
        QTest::newRow("wider than bounds") << QRectF(0, 10, 300, 20) << QPointF(0, 0) << bounds
                                           << QRectF(0, 10, 100, 20);
    }

    void moved()
    {
        QFETCH(QRectF, rect);
        QFETCH(QPointF, delta);
        QFETCH(QRectF, bounds);
        QFETCH(QRectF, expected);
        QCOMPARE(ilo::FreeRect::moved(rect, delta, bounds), expected);
    }

    // A resize moves the edges the region touches and holds the opposite ones fixed. Limits act on
    // the moved edge, so hitting the minimum or a bound does not push the whole rectangle along.
    void resized_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<ResizeRegion>("region");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QSizeF>("minimum");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QRectF>("expected");

        const QRectF rect(100, 100, 200, 100); // right 300, bottom 200
        const QSizeF min(12, 12);
        const QRectF bounds(0, 0, 1000, 1000);
        QTest::newRow("none changes nothing") << rect << ResizeRegion::None << QPointF(30, 30) << min << bounds << rect;
        // Negative sizes are turned into the same area with a positive size: x runs from 50 back
        // to 30 and y from 50 back to 40. The delta of (5, 5) is ignored because no edge is being
        // dragged.
        QTest::newRow("none normalises") << QRectF(50, 50, -20, -10) << ResizeRegion::None << QPointF(5, 5) << min
                                         << bounds << QRectF(30, 40, 20, 10);
        // The left edge goes from 100 to 80 and the right one stays at 300, giving a width of 220.
        // The 55 in y belongs to no edge of this region.
        QTest::newRow("left ignores y") << rect << ResizeRegion::Left << QPointF(-20, 55) << min << bounds
                                        << QRectF(80, 100, 220, 100);
        QTest::newRow("right") << rect << ResizeRegion::Right << QPointF(25, 9) << min << bounds
                               << QRectF(100, 100, 225, 100);
        QTest::newRow("top") << rect << ResizeRegion::Top << QPointF(7, -30) << min << bounds
                             << QRectF(100, 70, 200, 130);
        QTest::newRow("bottom") << rect << ResizeRegion::Bottom << QPointF(7, 30) << min << bounds
                                << QRectF(100, 100, 200, 130);
        QTest::newRow("top-left moves both") << rect << ResizeRegion::TopLeft << QPointF(10, 20) << min << bounds
                                             << QRectF(110, 120, 190, 80);
        // The delta is split between the edges: x widens the rectangle at the right to 210, y
        // lowers the top to 120 and cuts the height to 80. Left 100 and bottom 200 stay.
        QTest::newRow("top-right") << rect << ResizeRegion::TopRight << QPointF(10, 20) << min << bounds
                                   << QRectF(100, 120, 210, 80);
        QTest::newRow("bottom-left") << rect << ResizeRegion::BottomLeft << QPointF(10, 20) << min << bounds
                                     << QRectF(110, 100, 190, 120);
        QTest::newRow("bottom-right") << rect << ResizeRegion::BottomRight << QPointF(10, 20) << min << bounds
                                      << QRectF(100, 100, 210, 120);
        // The edge would land at 1000, past the fixed right edge at 300. It stops at 300 - 12 =
        // 288, so the rectangle neither flips over nor slides.
        QTest::newRow("left far right stops at minimum") << rect << ResizeRegion::Left << QPointF(900, 0) << min
                                                         << bounds << QRectF(288, 100, 12, 100);
        QTest::newRow("top far down stops at minimum") << rect << ResizeRegion::Top << QPointF(0, 900) << min
                                                       << bounds << QRectF(100, 188, 200, 12);
        QTest::newRow("right far left stops at minimum") << rect << ResizeRegion::Right << QPointF(-900, 0) << min
                                                         << bounds << QRectF(100, 100, 12, 100);
        // Even when the caller allows a size of zero, 1 by 1 remains, anchored at the fixed
        // top-left corner.
        QTest::newRow("zero minimum keeps 1 by 1") << rect << ResizeRegion::BottomRight << QPointF(-900, -900)
                                                   << QSizeF(0, 0) << bounds << QRectF(100, 100, 1, 1);
        // The left edge would reach -400 and stops at the bound 0; with the right edge still at
        // 300 the width becomes 300.
        QTest::newRow("left stops at bound") << rect << ResizeRegion::Left << QPointF(-500, 0) << min << bounds
                                             << QRectF(0, 100, 300, 100);
        QTest::newRow("bottom-right stops at bounds") << rect << ResizeRegion::BottomRight << QPointF(5000, 5000)
                                                      << min << bounds << QRectF(100, 100, 900, 900);
        QTest::newRow("no bounds: unbounded") << rect << ResizeRegion::TopLeft << QPointF(-500, -500) << min
                                              << QRectF() << QRectF(-400, -400, 700, 600);
        // The fixed edge lies 5 from the bound, closer than the minimum: the bound wins.
        QTest::newRow("bound wins over minimum") << QRectF(10, 10, 40, 40) << ResizeRegion::Right
                                                 << QPointF(-100, 0) << QSizeF(12, 12) << QRectF(0, 0, 15, 100)
                                                 << QRectF(10, 10, 5, 40);
    }

    void resized()
    {
        QFETCH(QRectF, rect);
        QFETCH(ResizeRegion, region);
        QFETCH(QPointF, delta);
        QFETCH(QSizeF, minimum);
        QFETCH(QRectF, bounds);
        QFETCH(QRectF, expected);
        QCOMPARE(ilo::FreeRect::resized(rect, region, delta, minimum, bounds), expected);
    }

    // Precedence runs from region to dragging to inside: a region other than `None` decides the
    // shape whatever the two flags say, and the flags matter only without one.
    void cursor_data()
    {
        QTest::addColumn<ResizeRegion>("region");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<Qt::CursorShape>("expected");
        QTest::newRow("left") << ResizeRegion::Left << true << true << Qt::SizeHorCursor;
        // Neither inside nor dragging, yet a resize cursor is expected, which fits the hit test
        // finding edges from outside the rectangle too.
        QTest::newRow("right") << ResizeRegion::Right << false << false << Qt::SizeHorCursor;
        QTest::newRow("top") << ResizeRegion::Top << false << true << Qt::SizeVerCursor;
        QTest::newRow("bottom") << ResizeRegion::Bottom << true << false << Qt::SizeVerCursor;
        // Opposite corners share a diagonal: top-left and bottom-right use one shape, top-right
        // and bottom-left the other.
        QTest::newRow("top-left") << ResizeRegion::TopLeft << false << false << Qt::SizeFDiagCursor;
        QTest::newRow("bottom-right") << ResizeRegion::BottomRight << true << true << Qt::SizeFDiagCursor;
        QTest::newRow("top-right") << ResizeRegion::TopRight << false << false << Qt::SizeBDiagCursor;
        QTest::newRow("bottom-left") << ResizeRegion::BottomLeft << true << false << Qt::SizeBDiagCursor;
        QTest::newRow("dragging inside") << ResizeRegion::None << true << true << Qt::ClosedHandCursor;
        // The closed hand holds while a drag goes on even if the pointer has left the rectangle,
        // as it can when a move is stopped by the bounds.
        QTest::newRow("dragging outside") << ResizeRegion::None << false << true << Qt::ClosedHandCursor;
        QTest::newRow("inside") << ResizeRegion::None << true << false << Qt::OpenHandCursor;
        QTest::newRow("neither") << ResizeRegion::None << false << false << Qt::ArrowCursor;
    }

    void cursor()
    {
        QFETCH(ResizeRegion, region);
        QFETCH(bool, inside);
        QFETCH(bool, dragging);
        QFETCH(Qt::CursorShape, expected);
        QCOMPARE(ilo::FreeRect::cursorFor(region, inside, dragging), expected);
    }
};

// The guiless main creates a QCoreApplication, which is enough because the rectangles are plain
// values and the cursor is compared as an enum. A case that builds a widget or a QCursor would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestFreeRect)
#include "test_freerect.moc"
