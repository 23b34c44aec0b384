// The ring frame's mouse rules (edge hit test, edge bands, move and resize arithmetic, cursor
// table) and the frame's painting, headless.

#include "capture/framegesture.h"
#include "capture/overlayframe.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QTest>

using ilo::FrameGesture;
using ilo::FreeRect::ResizeRegion;
using R = ilo::FreeRect::ResizeRegion;

namespace {

// A hit numbering as the overlays have it: handles first, then the edges in ResizeRegion's order.
enum SampleHit { NoHit = 0, MoveHit = 1, ButtonHit = 2, LeftHit = 3, RightHit = 4, TopHit = 5,
                 // The eight edge values must follow each other without a gap from LeftHit on,
                 // because edgeRegionOf() and edgeHitOf() are given only that first value to
                 // translate between hits and regions.
                 BottomHit = 6, TopLeftHit = 7, TopRightHit = 8, BottomLeftHit = 9, BottomRightHit = 10 };

} // namespace

// The geometry tests share one sample window of 416 × 316 with a band of 8 and corner zones of 28,
// around an inner area of 400 × 300, so the expected numbers of one table can be checked against
// another. The later tests cover the pointer state, the window flags and the painted pixels.
class TestFrameGesture : public QObject
{
    Q_OBJECT

private slots:
    // innerOf() takes the band off on each side and outerOf() adds it back: 416 - 2 × 8 = 400 and
    // 92 + 8 = 100. The minimum size applies to the inner area before the band is added, so a
    // width of 50 becomes 118 and then 134, while a height of 90 is above 70 and simply becomes
    // 106.
    void insideAndOutside()
    {
        const FrameGesture gesture(8, 28);
        QCOMPARE(gesture.band(), 8);
        QCOMPARE(gesture.corner(), 28);
        QCOMPARE(gesture.innerOf(QRect(92, 92, 416, 316)), QRect(100, 100, 400, 300));
        QCOMPARE(gesture.outerOf(QRect(100, 100, 400, 300), QSize(118, 70)), QRect(92, 92, 416, 316));
        // Too small an area grows to the minimum, keeping its top-left corner.
        QCOMPARE(gesture.outerOf(QRect(10, 20, 50, 90), QSize(118, 70)), QRect(2, 12, 134, 106));
        // Only the height is too small here: 5 is raised to 70, giving 70 + 16 = 86, while the
        // width stays 200 + 16 = 216.
        QCOMPARE(gesture.outerOf(QRect(10, 20, 200, 5), QSize(118, 70)), QRect(2, 12, 216, 86));
    }

    // Points are relative to the window's top-left corner. A point must lie in a band to hit
    // anything; within the band, the corner zones take the first and last 28 pixels of each side.
    // The rows sit on both sides of each limit.
    void edgeAt_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<ResizeRegion>("region");
        // Window 416 × 316, band 8, corner zones 28.
        QTest::newRow("left of the window") << QPoint(-1, 100) << R::None;
        // The window's rows are 0 to 315, so y 316 is the first one outside.
        QTest::newRow("below the window") << QPoint(100, 316) << R::None;
        // Within 28 pixels of the corner both ways, yet past both 8-pixel bands, so it is no hit:
        // the corner zone is an L along the bands and not a full square.
        QTest::newRow("inside the ring") << QPoint(8, 8) << R::None;
        QTest::newRow("inside, far") << QPoint(200, 150) << R::None;
        QTest::newRow("top-left pixel") << QPoint(0, 0) << R::TopLeft;
        QTest::newRow("top band x27") << QPoint(27, 3) << R::TopLeft;
        QTest::newRow("top band x28") << QPoint(28, 3) << R::Top;
        QTest::newRow("left band y27") << QPoint(5, 27) << R::TopLeft;
        QTest::newRow("left band y28") << QPoint(5, 28) << R::Left;
        QTest::newRow("left band last column") << QPoint(7, 100) << R::Left;
        // 416 - 8 = 408 is where the right band begins.
        QTest::newRow("right band first column") << QPoint(408, 100) << R::Right;
        QTest::newRow("top right") << QPoint(410, 3) << R::TopRight;
        QTest::newRow("right band y27") << QPoint(412, 27) << R::TopRight;
        // 416 - 28 = 388 is the first column of the top-right zone; 387 still belongs to the top
        // edge.
        QTest::newRow("top band x388") << QPoint(388, 3) << R::TopRight;
        QTest::newRow("top band x387") << QPoint(387, 3) << R::Top;
        QTest::newRow("bottom left") << QPoint(3, 310) << R::BottomLeft;
        QTest::newRow("bottom band y308") << QPoint(200, 308) << R::Bottom;
        QTest::newRow("bottom right") << QPoint(415, 315) << R::BottomRight;
        // 316 - 28 = 288 is the first row of the bottom-right zone.
        QTest::newRow("right band y288") << QPoint(412, 288) << R::BottomRight;
        QTest::newRow("right band y287") << QPoint(412, 287) << R::Right;
    }

    void edgeAt()
    {
        QFETCH(QPoint, point);
        QFETCH(ResizeRegion, region);
        const FrameGesture gesture(8, 28);
        QCOMPARE(gesture.edgeAt(QSize(416, 316), point), region);
    }

    // These rectangles are wider than the zones edgeAt() answers to: a side's band runs the full
    // length, corners included, and a corner is a full 28 × 28 square that reaches into the
    // inside.
    void edgeBandRect_data()
    {
        QTest::addColumn<ResizeRegion>("region");
        QTest::addColumn<QRect>("band");
        QTest::newRow("none") << R::None << QRect();
        QTest::newRow("left") << R::Left << QRect(0, 0, 8, 316);
        QTest::newRow("right") << R::Right << QRect(408, 0, 8, 316);
        QTest::newRow("top") << R::Top << QRect(0, 0, 416, 8);
        QTest::newRow("bottom") << R::Bottom << QRect(0, 308, 416, 8);
        QTest::newRow("top-left") << R::TopLeft << QRect(0, 0, 28, 28);
        QTest::newRow("top-right") << R::TopRight << QRect(388, 0, 28, 28);
        QTest::newRow("bottom-left") << R::BottomLeft << QRect(0, 288, 28, 28);
        QTest::newRow("bottom-right") << R::BottomRight << QRect(388, 288, 28, 28);
    }

    void edgeBandRect()
    {
        QFETCH(ResizeRegion, region);
        QFETCH(QRect, band);
        const FrameGesture gesture(8, 28);
        QCOMPARE(gesture.edgeBandRect(QSize(416, 316), region), band);
    }

    // A side follows only its own axis, so the 9 in the other direction has no effect in those
    // rows; a corner follows both. The minimum of 134 × 86 is the inner minimum 118 × 70 plus the
    // band on both sides.
    void resized_data()
    {
        QTest::addColumn<ResizeRegion>("region");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // From QRect(100, 100, 400, 300) with a minimum of 134 × 86.
        QTest::newRow("none keeps the rectangle") << R::None << QPoint(50, 50)
                                                  << QRect(100, 100, 400, 300);
        // The left edge goes to 100 - 30 = 70 and the width grows by the same 30, which keeps the
        // right edge at 500.
        QTest::newRow("left grows") << R::Left << QPoint(-30, 9) << QRect(70, 100, 430, 300);
        QTest::newRow("right shrinks") << R::Right << QPoint(-100, 9) << QRect(100, 100, 300, 300);
        QTest::newRow("top") << R::Top << QPoint(9, 20) << QRect(100, 120, 400, 280);
        QTest::newRow("bottom") << R::Bottom << QPoint(9, 20) << QRect(100, 100, 400, 320);
        QTest::newRow("top-left") << R::TopLeft << QPoint(10, -10) << QRect(110, 90, 390, 310);
        QTest::newRow("top-right") << R::TopRight << QPoint(10, -10) << QRect(100, 90, 410, 310);
        QTest::newRow("bottom-left") << R::BottomLeft << QPoint(10, -10) << QRect(110, 100, 390, 290);
        QTest::newRow("bottom-right") << R::BottomRight << QPoint(10, -10)
                                      << QRect(100, 100, 410, 290);
        // Past the minimum the dragged edge stops; the opposite one stays.
        QTest::newRow("left past the right edge") << R::Left << QPoint(3000, 0)
                                                  << QRect(366, 100, 134, 300);
        QTest::newRow("right past the left edge") << R::Right << QPoint(-2000, 0)
                                                  << QRect(100, 100, 134, 300);
        // The bottom edge stays at 100 + 300 = 400, so the top can go no lower than 400 - 86 =
        // 314. In the same way the left edge stops at 500 - 134 = 366.
        QTest::newRow("top past the bottom edge") << R::Top << QPoint(0, 1000)
                                                  << QRect(100, 314, 400, 86);
        QTest::newRow("bottom past the top edge") << R::Bottom << QPoint(0, -1000)
                                                  << QRect(100, 100, 400, 86);
        QTest::newRow("top-left to the far corner") << R::TopLeft << QPoint(1000, 1000)
                                                    << QRect(366, 314, 134, 86);
        QTest::newRow("bottom-right to the far corner") << R::BottomRight << QPoint(-1000, -1000)
                                                        << QRect(100, 100, 134, 86);
        // 400 - 266 = 134 reaches the limit without being held back by it.
        QTest::newRow("exactly the minimum") << R::Right << QPoint(-266, 0)
                                             << QRect(100, 100, 134, 300);
    }

    void resized()
    {
        QFETCH(ResizeRegion, region);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        const QRect start(100, 100, 400, 300);
        const QSize minimum(134, 86);
        QCOMPARE(FrameGesture::resized(start, region, delta, minimum), expected);

        // The same through a press at some global point and a drag by delta from there.
        FrameGesture gesture(8, 28);
        // press() stores the pointer position and the rectangle; resizedTo() works from these two,
        // so the result depends on the total distance from the press and not on the steps in
        // between.
        gesture.press(QPoint(640, 360), start);
        QCOMPARE(gesture.pressPos(), QPoint(640, 360));
        QCOMPARE(gesture.pressGeometry(), start);
        QCOMPARE(gesture.resizedTo(region, QPoint(640, 360) + delta, minimum), expected);
    }

    // The press is 200 right of and 150 below the top-left corner, and that offset is kept: (330,
    // 290) gives (130, 140). Negative results such as (-500 - 200, -20 - 150) = (-700, -170) pass
    // through unclamped, as on a desktop with a screen to the left or above.
    void moveKeepsThePointerOverTheSameSpot()
    {
        FrameGesture gesture(8, 28);
        gesture.press(QPoint(300, 250), QRect(100, 100, 400, 300));
        QCOMPARE(gesture.movedTopLeft(QPoint(300, 250)), QPoint(100, 100));
        QCOMPARE(gesture.movedTopLeft(QPoint(330, 290)), QPoint(130, 140));
        QCOMPARE(gesture.movedTopLeft(QPoint(-500, -20)), QPoint(-700, -170));
    }

    // The edge is decided first, then the handle. Dragging changes the shape only for the move
    // handle, from the open to the closed hand.
    void cursorFor_data()
    {
        QTest::addColumn<ResizeRegion>("edge");
        QTest::addColumn<FrameGesture::Handle>("handle");
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<Qt::CursorShape>("cursor");
        using H = FrameGesture::Handle;
        QTest::newRow("nothing") << R::None << H::None << false << Qt::ArrowCursor;
        QTest::newRow("nothing while dragging") << R::None << H::None << true << Qt::ArrowCursor;
        QTest::newRow("move handle") << R::None << H::Move << false << Qt::OpenHandCursor;
        QTest::newRow("move handle dragging") << R::None << H::Move << true << Qt::ClosedHandCursor;
        QTest::newRow("button") << R::None << H::Button << false << Qt::PointingHandCursor;
        QTest::newRow("button pressed") << R::None << H::Button << true << Qt::PointingHandCursor;
        QTest::newRow("left") << R::Left << H::None << false << Qt::SizeHorCursor;
        QTest::newRow("right") << R::Right << H::None << true << Qt::SizeHorCursor;
        QTest::newRow("top") << R::Top << H::None << false << Qt::SizeVerCursor;
        QTest::newRow("bottom") << R::Bottom << H::None << false << Qt::SizeVerCursor;
        // Opposite corners share a cursor: FDiag runs from top-left to bottom-right, BDiag from
        // top-right to bottom-left.
        QTest::newRow("top-left") << R::TopLeft << H::None << false << Qt::SizeFDiagCursor;
        QTest::newRow("bottom-right") << R::BottomRight << H::None << false << Qt::SizeFDiagCursor;
        QTest::newRow("top-right") << R::TopRight << H::None << false << Qt::SizeBDiagCursor;
        QTest::newRow("bottom-left") << R::BottomLeft << H::None << false << Qt::SizeBDiagCursor;
        QTest::newRow("an edge wins over a handle") << R::Left << H::Move << true << Qt::SizeHorCursor;
    }

    void cursorFor()
    {
        QFETCH(ResizeRegion, edge);
        QFETCH(FrameGesture::Handle, handle);
        QFETCH(bool, dragging);
        QFETCH(Qt::CursorShape, cursor);
        QCOMPARE(FrameGesture::cursorFor(edge, handle, dragging), cursor);
    }

    void edgeHitNumbering_data()
    {
        QTest::addColumn<SampleHit>("hit");
        QTest::addColumn<ResizeRegion>("region");
        QTest::newRow("none") << NoHit << R::None;
        QTest::newRow("move") << MoveHit << R::None;
        QTest::newRow("button") << ButtonHit << R::None;
        QTest::newRow("left") << LeftHit << R::Left;
        QTest::newRow("right") << RightHit << R::Right;
        QTest::newRow("top") << TopHit << R::Top;
        QTest::newRow("bottom") << BottomHit << R::Bottom;
        QTest::newRow("top-left") << TopLeftHit << R::TopLeft;
        QTest::newRow("top-right") << TopRightHit << R::TopRight;
        QTest::newRow("bottom-left") << BottomLeftHit << R::BottomLeft;
        QTest::newRow("bottom-right") << BottomRightHit << R::BottomRight;
        // 11 is one past BottomRightHit. The enum has no fixed underlying type, but with 10 as its
        // largest value it can hold up to 15, so the cast is well defined.
        QTest::newRow("past the last edge") << SampleHit(11) << R::None;
    }

    void edgeHitNumbering()
    {
        QFETCH(SampleHit, hit);
        QFETCH(ResizeRegion, region);
        QCOMPARE(ilo::edgeRegionOf(hit, LeftHit), region);
        // The way back is unique only for edges. NoHit, MoveHit, ButtonHit and 11 all map to None,
        // so None can only come back as NoHit.
        if (region != ResizeRegion::None)
            QCOMPARE(ilo::edgeHitOf(region, LeftHit, NoHit), hit);
        else
            QCOMPARE(ilo::edgeHitOf(region, LeftHit, NoHit), NoHit);
    }

    void pointerHoverAndRelease()
    {
        ilo::FramePointer<SampleHit> pointer;
        QCOMPARE(pointer.hover, NoHit);
        QCOMPARE(pointer.pressed, NoHit);
        // hoverOver() returns whether the hit changed. The pointer starts at NoHit, so reporting
        // NoHit again is no change.
        QVERIFY(!pointer.hoverOver(NoHit));
        QVERIFY(pointer.hoverOver(LeftHit));
        QVERIFY(!pointer.hoverOver(LeftHit));
        QCOMPARE(pointer.hover, LeftHit);
        QVERIFY(pointer.hoverOver(ButtonHit));

        pointer.pressed = ButtonHit;
        // release() does three things at once: it returns what was pressed, clears pressed, and
        // sets hover to the hit now under the pointer. A caller can compare the returned hit with
        // the one passed in to tell a click from a press that was dragged off.
        QCOMPARE(pointer.release(MoveHit), ButtonHit);
        QCOMPARE(pointer.pressed, NoHit);
        QCOMPARE(pointer.hover, MoveHit);
        // With nothing pressed, release() returns NoHit but still updates hover.
        QCOMPARE(pointer.release(NoHit), NoHit);
        QCOMPARE(pointer.hover, NoHit);
    }

    void overlayWindowSetUp()
    {
        QWidget widget(nullptr, ilo::kOverlayWindowFlags);
        ilo::prepareOverlayWidget(widget);
        QVERIFY(widget.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(widget.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // windowType() strips the hint bits, so the plain type can be compared for equality.
        QCOMPARE(widget.windowType(), Qt::Tool);
        QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(widget.testAttribute(Qt::WA_ShowWithoutActivating));
        // Closing must neither destroy the widget, which its owner still holds, nor count towards
        // ending the application.
        QVERIFY(!widget.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!widget.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(widget.focusPolicy(), Qt::NoFocus);
        // Without mouse tracking Qt sends move events only while a button is held, and hovering
        // would go unnoticed.
        QVERIFY(widget.hasMouseTracking());
    }

    void paintedFrame()
    {
        // A 200 × 120 window with an 8-pixel ring, the left band lit.
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        // The opaque fill makes the alpha of 0 in the middle proof that the painting cleared it;
        // on a transparent image untouched pixels would look the same.
        image.fill(QColor(10, 20, 30));
        const QRect window(0, 0, 200, 120);
        const QRect inner = window.adjusted(8, 8, -8, -8);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // pixels are read.
            QPainter p(&image);
            ilo::paintOverlayFrame(p, window, inner, QRect(0, 0, 8, 120));
        }
        // The inside is cleared to transparent.
        QCOMPARE(image.pixelColor(100, 60).alpha(), 0);
        // The ring is green and half opaque; the lit band is lighter than the unlit one.
        const QColor right = image.pixelColor(197, 30);
        // Both samples are taken at row 30, one in each side band, so that they differ in the
        // lighting and not in their height along the ring.
        const QColor left = image.pixelColor(2, 30);
        QVERIFY(right.alpha() > 100);
        QVERIFY(right.green() > right.red() && right.green() > right.blue());
        QVERIFY(left.red() > right.red() + 20);
        // The brackets: solid green on the corners and the edge middles, not between them.
        const QColor corner = image.pixelColor(10, 4);
        QCOMPARE(corner.alpha(), 255);
        QVERIFY(corner.green() > 200 && corner.red() < 30);
        QCOMPARE(image.pixelColor(100, 4).alpha(), 255);
        // x 60 lies between the corner at the left and the middle mark at x 100, where only the
        // half-opaque ring shows.
        QVERIFY(image.pixelColor(60, 4).alpha() < 255);
    }

    void bracketsAlongARectangle()
    {
        QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            // Flat caps end a stroke exactly at its end point; square or round ones would lengthen
            // the marks and could reach into the gaps tested below.
            p.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::FlatCap));
            ilo::drawFrameBrackets(p, QRectF(10, 10, 80, 60), 12, 6);
        }
        // The image starts fully transparent, so any alpha above 0 means that a stroke touched the
        // pixel.
        const auto painted = [&image](int x, int y) { return image.pixelColor(x, y).alpha() > 0; };
        QVERIFY(painted(15, 10));  // top-left, along the top
        QVERIFY(painted(10, 15));  // top-left, down the left side
        QVERIFY(painted(85, 10));  // top-right
        QVERIFY(painted(90, 65));  // bottom-right, up the right side
        QVERIFY(painted(15, 70));  // bottom-left
        QVERIFY(painted(50, 10));  // middle of the top edge
        QVERIFY(painted(10, 40));  // middle of the left edge
        QVERIFY(!painted(30, 10)); // between a corner and the middle mark
        // The same gap on the left side, between the top-left corner at y 10 and the middle mark
        // at y 10 + 60 / 2 = 40.
        QVERIFY(!painted(10, 28));
        QVERIFY(!painted(50, 40)); // inside
    }
};

// Unlike a guiless main, this one creates the application object that the QWidget in
// overlayWindowSetUp() needs.
QTEST_MAIN(TestFrameGesture)
#include "test_framegesture.moc"
