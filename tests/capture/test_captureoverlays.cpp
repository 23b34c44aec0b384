// Geometry, hit tests, states and mouse handling of the capture overlay and the live-screen
// overlay, headless.

#include "capture/livescreenoverlay.h"
#include "capture/livescrennwindow.h"
#include "capture/screencaptureoverlay.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QEvent>

using ilo::FrameLayout;
using ilo::LiveScreenOverlay;
using ilo::ScreenCaptureOverlay;

namespace {

// Delivers one mouse event straight to the widget, so a test needs neither a real pointer nor a
// shown window. The global position is derived from the local one at the moment of the call; after
// the widget has moved, the same local point means another place on the screen. That is why drag()
// builds its own move and release events.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt's buttons() holds what is still down after the event: the pressed button for a press,
    // nothing for a release.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    // sendEvent runs the handler before it returns and does not take ownership, so the event can
    // live on the stack and the caller can check the result at once.
    QCoreApplication::sendEvent(w, &event);
}

// Plays a left-button drag as a press, a single move and a release. Both points are in the
// widget's coordinates as they are before the press. The single move matters to the tests: the
// overlay sees only the end position, with no intermediate steps.
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    // The global position at the press is taken once; the move is expressed relative to it.
    const QPoint globalFrom = w->mapToGlobal(from);
    sendMouse(w, QEvent::MouseButtonPress, from);
    // Only the difference of the two local points counts, so a drag from (3, 150) to (1000, 150)
    // carries the pointer 997 pixels right on the screen, however the widget shifts meanwhile.
    const QPoint globalTo = globalFrom + (to - from);
    // A move has no button of its own, hence NoButton, while the held left button is reported in
    // the buttons argument.
    QMouseEvent move(QEvent::MouseMove, QPointF(w->mapFromGlobal(globalTo)), QPointF(globalTo), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    // The local position is mapped anew, because handling the move may have shifted the window:
    // the pointer rests at the same global point, but that point can now have other local
    // coordinates.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(w->mapFromGlobal(globalTo)), QPointF(globalTo),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
}

} // namespace

// The tests build their own overlay as a local object, so no state passes from one to the next and
// their order does not matter. A slot whose name ends in _data fills a table, and Qt Test runs the
// slot of the same name without that suffix once per row.
class TestCaptureOverlays : public QObject
{
    Q_OBJECT

private:
    // The frame spans the free area but for 12 pixels on the left, right and top, and 4 more
    // than its strip needs below; its bottom edge is dragged 20 down, then 100 up.
    template <typename Overlay>
    void dragsKeepRoomFor()
    {
        // The available geometry leaves out areas reserved by the desktop, such as a task bar, and
        // need not start at (0, 0), so the positions below are built from its origin.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        Overlay overlay;
        // First y below the ring. With an area 800 high from y 0, a gap of 6 and a strip 52 high,
        // this is 800 - 6 - 52 - 4 = 738.
        const int ringBottom = area.y() + area.height() - FrameLayout::kGap - overlay.controlStripSize().height() - 4;
        // The ring is 8 thick, so the capture ends 8 above ringBottom: in the example it runs from
        // 30 to 730 and the frame from 22 to 738. Outside the frame, the 12 pixels at either side
        // and the 22 above are too narrow for either overlay's strip, which leaves only the space
        // below.
        overlay.setCaptureRect(QRect(area.x() + 20, area.y() + 30, area.width() - 40, ringBottom - 8 - (area.y() + 30)));
        QVERIFY(overlay.controlsFit());
        const QRect before = overlay.frameRect();
        // Three pixels up from the frame's lower edge is inside the ring, and 200 from the left is
        // clear of the corner zones, so the drag changes the height alone.
        const QPoint bottomBand(200, before.height() - 3);
        drag(&overlay, bottomBand, bottomBand + QPoint(0, 20));
        // Growing by 20 would use up more than the 4 spare pixels. The move is refused as a whole:
        // the frame does not grow by the 4 that would still fit.
        QCOMPARE(overlay.frameRect(), before);
        drag(&overlay, bottomBand, bottomBand - QPoint(0, 100));
        QCOMPARE(overlay.frameRect(), before.adjusted(0, 0, 0, -100));
        QVERIFY(overlay.controlsFit());
    }

private slots:
    void captureOverlayGeometry()
    {
        // frameRect(), captureRect() and controlStripRect() are in screen coordinates;
        // innerRect(), stripRect() and the handle rectangles are relative to the window. The ring
        // adds 8 on each side, so a capture of 400 × 300 at (100, 100) gives a frame of 416 × 316
        // at (92, 92).
        ScreenCaptureOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QCOMPARE(overlay.frameRect(), QRect(92, 92, 416, 316));
        QCOMPARE(overlay.captureRect(), QRect(100, 100, 400, 300));
        QCOMPARE(overlay.innerRect(), QRect(8, 8, 400, 300));
        // Snapshot: the strip of controls (4 + 102 + 14 + 22 + 4 = 146 wide, 52 high) lies 6
        // below the ring, centred on it; the window holds both.
        QVERIFY(overlay.controlsFit());
        QCOMPARE(overlay.controlStripRect(), QRect(92 + (416 - 146) / 2, 92 + 316 + 6, 146, 52));
        QCOMPARE(overlay.geometry(), QRect(92, 92, 416, 316 + 6 + 52));
        QCOMPARE(overlay.stripRect(), QRect(135, 322, 146, 52));
        // The strip has a margin of 4, so the buttons begin at (135 + 4, 322 + 4). Discs are 44
        // wide and follow each other in steps of 58, which makes two of them 58 + 44 = 102 wide.
        QCOMPARE(overlay.clusterRect(), QRect(139, 326, 102, 44));
        QCOMPARE(overlay.primaryHandleRect(), overlay.moveHandleRect().translated(58, 0));
        QVERIFY(overlay.stopHandleRect().isEmpty());
        // The smaller close disc is centred on the height of the big ones: (44 - 22) / 2 = 11.
        QCOMPARE(overlay.closeHandleRect(), QRect(139 + 102 + 14, 326 + 11, 22, 22));
        // Changing the mode lays the strip out again without a new capture rectangle. The third
        // disc widens the cluster to 2 × 58 + 44 = 160 and the time label joins the strip.
        overlay.setMode(ScreenCaptureOverlay::Video);
        QCOMPARE(overlay.clusterRect().width(), 160);
        QCOMPARE(overlay.stripRect().width(), 4 + 160 + 14 + 22 + 8 + 128 + 4);
        QCOMPARE(overlay.stopHandleRect(), overlay.primaryHandleRect().translated(58, 0));
        // QRect::right() is the last column inside the rectangle, so 1 is added before the gap of
        // 8.
        QCOMPARE(overlay.timeLabelRect(), QRect(overlay.closeHandleRect().right() + 1 + 8,
                                                overlay.clusterRect().top() + 11, 128, 22));
        // Nothing the window shows lies over the captured area or the ring.
        for (const QRect &control : {overlay.moveHandleRect(), overlay.primaryHandleRect(),
                                     overlay.stopHandleRect(), overlay.closeHandleRect(),
                                     overlay.timeLabelRect(), overlay.stripRect()}) {
            // The loop runs in Video because stop has an empty rectangle in Snapshot and would not
            // be tested there.
            QVERIFY(overlay.stripRect().contains(control));
            QVERIFY(!control.intersects(overlay.ringRect()));
        }

        // Too small a rectangle grows to the minimum of the mode, keeping its corner.
        overlay.setCaptureRect(QRect(10, 20, 50, 50));
        QCOMPARE(overlay.captureRect(), QRect(10, 20, 236, 116));
        overlay.setMode(ScreenCaptureOverlay::Snapshot);
        // The small rectangle is set again after the mode change, since the 236 wide one left from
        // Video already satisfies Snapshot's smaller minimum of 178.
        overlay.setCaptureRect(QRect(10, 20, 50, 50));
        QCOMPARE(overlay.captureRect(), QRect(10, 20, 178, 116));
    }

    void captureOverlayHitTest_data()
    {
        QTest::addColumn<ScreenCaptureOverlay::Mode>("mode");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<ScreenCaptureOverlay::Hit>("hit");
        // Ring 416 × 316 at the window's corner (capture 400 × 300); the strip below it: in
        // Snapshot at (135, 322), its buttons from (139, 326); in Video at (38, 322).
        const auto S = ScreenCaptureOverlay::Snapshot;
        const auto V = ScreenCaptureOverlay::Video;
        QTest::newRow("outside") << S << QPoint(-1, 5) << ScreenCaptureOverlay::None;
        QTest::newRow("inside") << S << QPoint(60, 60) << ScreenCaptureOverlay::None;
        // Centres of the discs: half of 44 added to their corners, so (161, 348) for move and
        // (219, 348) for primary, one step of 58 further right.
        QTest::newRow("move disc") << S << QPoint(139 + 22, 326 + 22) << ScreenCaptureOverlay::Move;
        QTest::newRow("primary disc") << S << QPoint(197 + 22, 326 + 22) << ScreenCaptureOverlay::Primary;
        // Hits are tested against the circle, not its square: the corner (139, 326) is about 31
        // from the centre, beyond the radius of 22.
        QTest::newRow("disc corner is outside") << S << QPoint(139, 326) << ScreenCaptureOverlay::None;
        // This point lies in the strip's margin of 4, on the strip but on no control.
        QTest::newRow("strip ground") << S << QPoint(137, 324) << ScreenCaptureOverlay::None;
        QTest::newRow("no stop in snapshot, close follows") << S << QPoint(255 + 11, 337 + 11)
                                                           << ScreenCaptureOverlay::Close;
        // In Video the strip is 340 wide and starts at (416 - 340) / 2 = 38, its cluster at 42.
        // Stop is the third disc, two steps of 58 further on.
        QTest::newRow("stop disc") << V << QPoint(42 + 116 + 22, 326 + 22) << ScreenCaptureOverlay::Stop;
        QTest::newRow("close disc") << S << QPoint(255 + 11, 337 + 11) << ScreenCaptureOverlay::Close;
        QTest::newRow("middle of the inside") << S << QPoint(207, 157) << ScreenCaptureOverlay::None;
        // Corner zones reach 28 along an edge and win over the plain edge. Here x 5 is in the left
        // band and y 20 is still below 28, so the corner is hit.
        QTest::newRow("x5 y20 is TopLeft") << S << QPoint(5, 20) << ScreenCaptureOverlay::TopLeft;
        QTest::newRow("left band") << S << QPoint(5, 100) << ScreenCaptureOverlay::Left;
        // The two sides of the limit: 27 is the last pixel of the corner, 28 the first of the top
        // edge.
        QTest::newRow("top 27") << S << QPoint(27, 3) << ScreenCaptureOverlay::TopLeft;
        QTest::newRow("top 28") << S << QPoint(28, 3) << ScreenCaptureOverlay::Top;
        QTest::newRow("top right") << S << QPoint(410, 3) << ScreenCaptureOverlay::TopRight;
        QTest::newRow("right") << S << QPoint(410, 100) << ScreenCaptureOverlay::Right;
        QTest::newRow("bottom left") << S << QPoint(3, 310) << ScreenCaptureOverlay::BottomLeft;
        QTest::newRow("bottom") << S << QPoint(200, 310) << ScreenCaptureOverlay::Bottom;
        // The point is above the bottom band, which starts at 308, but in the right band and past
        // 316 - 28 = 288, so it counts as the corner.
        QTest::newRow("bottom right") << S << QPoint(410, 300) << ScreenCaptureOverlay::BottomRight;
    }

    void captureOverlayHitTest()
    {
        QFETCH(ScreenCaptureOverlay::Mode, mode);
        QFETCH(QPoint, point);
        QFETCH(ScreenCaptureOverlay::Hit, hit);
        ScreenCaptureOverlay overlay;
        overlay.setMode(mode);
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QCOMPARE(overlay.hitTest(point), hit);
    }

    void captureOverlayEnabledHits_data()
    {
        QTest::addColumn<ScreenCaptureOverlay::Mode>("mode");
        QTest::addColumn<ScreenCaptureOverlay::State>("state");
        // One character per control, with a hyphen for disabled. Comparing whole strings shows the
        // complete pattern when a row fails.
        QTest::addColumn<QString>("enabled"); // M P S C R (move, primary, stop, close, resize)
        const auto S = ScreenCaptureOverlay::Snapshot;
        const auto V = ScreenCaptureOverlay::Video;
        QTest::newRow("snapshot idle") << S << ScreenCaptureOverlay::Idle << QStringLiteral("MP-CR");
        QTest::newRow("snapshot starting") << S << ScreenCaptureOverlay::Starting << QStringLiteral("---C-");
        QTest::newRow("video idle") << V << ScreenCaptureOverlay::Idle << QStringLiteral("MP-CR");
        QTest::newRow("video starting") << V << ScreenCaptureOverlay::Starting << QStringLiteral("---C-");
        QTest::newRow("video recording") << V << ScreenCaptureOverlay::Recording << QStringLiteral("--SC-");
        // Saving disables close as well, unlike Starting and Recording.
        QTest::newRow("video saving") << V << ScreenCaptureOverlay::Saving << QStringLiteral("-----");
    }

    void captureOverlayEnabledHits()
    {
        QFETCH(ScreenCaptureOverlay::Mode, mode);
        QFETCH(ScreenCaptureOverlay::State, state);
        QFETCH(QString, enabled);
        ScreenCaptureOverlay overlay;
        overlay.setMode(mode);
        // The state is set directly from the initial one, so the rows do not depend on a sequence
        // of transitions.
        overlay.setState(state);
        QString actual;
        actual += overlay.isEnabled(ScreenCaptureOverlay::Move) ? QLatin1Char('M') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::Primary) ? QLatin1Char('P') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::Stop) ? QLatin1Char('S') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::Close) ? QLatin1Char('C') : QLatin1Char('-');
        // One corner stands for the resize hits; the other edges and corners are not asked here.
        actual += overlay.isEnabled(ScreenCaptureOverlay::BottomRight) ? QLatin1Char('R') : QLatin1Char('-');
        QCOMPARE(actual, enabled);
        QVERIFY(!overlay.isEnabled(ScreenCaptureOverlay::None));
        // The geometry is locked in every state of the table but Idle, which matches the rows
        // where M and R are missing.
        QCOMPARE(overlay.geometryLocked(), state != ScreenCaptureOverlay::Idle);
    }

    void captureOverlayStatesAndLabel()
    {
        ScreenCaptureOverlay overlay;
        overlay.setMode(ScreenCaptureOverlay::Video);
        // Progress alone shows no label: in Idle the text stays empty even with 5 of 60 seconds
        // set.
        overlay.setProgress(5000, 60000);
        QCOMPARE(overlay.timeLabelText(), QString());
        overlay.setState(ScreenCaptureOverlay::Starting);
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("Starting..."));
        overlay.setState(ScreenCaptureOverlay::Recording);
        QVERIFY(overlay.isBlinking());
        // 3725000 ms are 3725 s, that is 62 min 5 s. Minutes run on past 59 instead of turning
        // into hours, and a total of 0 leaves out the part after the slash.
        overlay.setProgress(3725000, 0);
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("● 62:05"));
        overlay.setProgress(65000, 600000);
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("● 01:05 / 10:00"));
        // A negative elapsed time is held at 0.
        overlay.setProgress(-5, -1);
        QCOMPARE(overlay.elapsedMs(), 0);
        overlay.setState(ScreenCaptureOverlay::Saving);
        QVERIFY(!overlay.isBlinking());
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("Saving..."));
        // Elapsed is already 0 from the negative value above, so new progress is given before Idle
        // is expected to clear it.
        overlay.setProgress(1000, 2000);
        overlay.setState(ScreenCaptureOverlay::Idle);
        QCOMPARE(overlay.elapsedMs(), 0);
        QCOMPARE(overlay.totalMs(), 0);
        QCOMPARE(ScreenCaptureOverlay::formatTime(0), QStringLiteral("00:00"));
    }

    void captureOverlayClicksAndDrags()
    {
        ScreenCaptureOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QSignalSpy primary(&overlay, &ScreenCaptureOverlay::primaryRequested);
        QSignalSpy close(&overlay, &ScreenCaptureOverlay::closeRequested);
        const QPoint primaryCentre = overlay.primaryHandleRect().center();

        // Down on primary, up elsewhere: nothing.
        sendMouse(&overlay, QEvent::MouseButtonPress, primaryCentre);
        // The release lands inside the captured area. A click counts only when press and release
        // hit the same control.
        sendMouse(&overlay, QEvent::MouseButtonRelease, QPoint(60, 60));
        QCOMPARE(primary.count(), 0);
        // A whole click on primary.
        sendMouse(&overlay, QEvent::MouseButtonPress, primaryCentre);
        sendMouse(&overlay, QEvent::MouseButtonRelease, primaryCentre);
        QCOMPARE(primary.count(), 1);
        // A right click does nothing.
        sendMouse(&overlay, QEvent::MouseButtonPress, primaryCentre, Qt::RightButton);
        sendMouse(&overlay, QEvent::MouseButtonRelease, primaryCentre, Qt::RightButton);
        QCOMPARE(primary.count(), 1);

        // Left edge dragged far right: the capture width stops at 178, the right edge stays.
        const QRect before = overlay.geometry();
        // The capture stops at 178, so the frame is 178 + 16 = 194 wide. The strip, 146 wide, is
        // narrower than that, so the window's right edge is also the frame's.
        drag(&overlay, QPoint(3, 150), QPoint(1000, 150));
        QCOMPARE(overlay.captureRect().width(), 178);
        QCOMPARE(overlay.geometry().right(), before.right());

        // Moving with the move handle.
        const QRect start = overlay.geometry();
        // Both points are worked out before the drag begins, so the handle moving along with the
        // window does not alter the distance of (30, 40).
        drag(&overlay, overlay.moveHandleRect().center(), overlay.moveHandleRect().center() + QPoint(30, 40));
        QCOMPARE(overlay.geometry(), start.translated(30, 40));

        // In Starting nothing moves or resizes and primary does nothing; close still works.
        overlay.setState(ScreenCaptureOverlay::Starting);
        const QRect locked = overlay.geometry();
        drag(&overlay, overlay.moveHandleRect().center(), overlay.moveHandleRect().center() + QPoint(30, 40));
        // Starts 3 pixels inside the right edge, on the band that would resize the frame in Idle.
        drag(&overlay, QPoint(overlay.width() - 3, 150), QPoint(overlay.width() + 100, 150));
        QCOMPARE(overlay.geometry(), locked);
        sendMouse(&overlay, QEvent::MouseButtonPress, overlay.primaryHandleRect().center());
        sendMouse(&overlay, QEvent::MouseButtonRelease, overlay.primaryHandleRect().center());
        QCOMPARE(primary.count(), 1);
        sendMouse(&overlay, QEvent::MouseButtonPress, overlay.closeHandleRect().center());
        sendMouse(&overlay, QEvent::MouseButtonRelease, overlay.closeHandleRect().center());
        QCOMPARE(close.count(), 1);
        // An unset property yields an invalid QVariant, which toBool() turns into false, so this
        // passes only if the overlay carries the property with a true value.
        QVERIFY(overlay.property("iloCaptureOverlay").toBool());
    }

    // A drag that would leave the controls no room on the screen stops where they still had it;
    // the frame then follows the pointer again once they have room.
    void dragsKeepRoomForTheControls_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("recorder frame") << false;
        QTest::newRow("live-screen frame") << true;
    }
    void dragsKeepRoomForTheControls()
    {
        QFETCH(bool, live);
        // The row's value is known only at run time, but the template needs its type at compile
        // time, hence the branch. A failed check inside the helper returns from the helper alone,
        // so nothing that relies on its success may follow the call here.
        if (live)
            dragsKeepRoomFor<LiveScreenOverlay>();
        else
            dragsKeepRoomFor<ScreenCaptureOverlay>();
    }

    void liveOverlayGeometry()
    {
        LiveScreenOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QCOMPARE(overlay.captureRect(), QRect(100, 100, 400, 300));
        QCOMPARE(overlay.frameRect(), QRect(92, 92, 416, 316));
        // The strip (4 + 34 + 10 + 26 + 4 = 78 by 42) lies 6 below the ring, centred on it.
        QVERIFY(overlay.controlsFit());
        QCOMPARE(overlay.controlStripRect(), QRect(92 + (416 - 78) / 2, 92 + 316 + 6, 78, 42));
        // The same strip relative to the window: 261 - 92 = 169 and 414 - 92 = 322.
        QCOMPARE(overlay.stripRect(), QRect(169, 322, 78, 42));
        QCOMPARE(overlay.moveHandleRect(), QRect(173, 326, 34, 34));
        // Its left edge 11 right of the move handle's right edge (206), its top 12 above that
        // handle's centre (342).
        QCOMPARE(overlay.stopHandleRect(), QRect(206 + 11, 342 - 12, 26, 26));
        QVERIFY(!overlay.moveHandleRect().intersects(overlay.ringRect()));
        QVERIFY(!overlay.stopHandleRect().intersects(overlay.ringRect()));
        // The spy is created after the first setCaptureRect(), so it counts only the second. One
        // signal is expected, carrying the rectangle already grown to 118 × 70, not the one asked
        // for.
        QSignalSpy changed(&overlay, &LiveScreenOverlay::captureRectChanged);
        overlay.setCaptureRect(QRect(10, 20, 50, 50));
        QCOMPARE(overlay.captureRect(), QRect(10, 20, 118, 70));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toRect(), QRect(10, 20, 118, 70));
    }

    void liveOverlayHitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<LiveScreenOverlay::Hit>("hit");
        QTest::newRow("outside") << QPoint(500, 5) << LiveScreenOverlay::None;
        QTest::newRow("inside") << QPoint(60, 60) << LiveScreenOverlay::None;
        // The strip below the ring: move handle (173, 326) 34 × 34, stop (217, 330) 26 × 26.
        QTest::newRow("move") << QPoint(180, 335) << LiveScreenOverlay::Move;
        QTest::newRow("stop") << QPoint(220, 335) << LiveScreenOverlay::Stop;
        // The move handle ends at x 206 and stop begins at 217, so 210 belongs to neither.
        QTest::newRow("gap between handles") << QPoint(210, 342) << LiveScreenOverlay::None;
        QTest::newRow("middle of the inside") << QPoint(207, 157) << LiveScreenOverlay::None;
        QTest::newRow("top 20 is TopLeft") << QPoint(20, 3) << LiveScreenOverlay::TopLeft;
        QTest::newRow("top 30 is Top") << QPoint(30, 3) << LiveScreenOverlay::Top;
        QTest::newRow("left") << QPoint(3, 100) << LiveScreenOverlay::Left;
        QTest::newRow("right") << QPoint(412, 100) << LiveScreenOverlay::Right;
        // The corners at the right and below are approached here along one edge: x 412 is in the
        // right band, and y 20 is near enough to the top to make it TopRight.
        QTest::newRow("top right") << QPoint(412, 20) << LiveScreenOverlay::TopRight;
        QTest::newRow("bottom left") << QPoint(20, 312) << LiveScreenOverlay::BottomLeft;
        QTest::newRow("bottom right") << QPoint(400, 312) << LiveScreenOverlay::BottomRight;
        QTest::newRow("bottom") << QPoint(200, 312) << LiveScreenOverlay::Bottom;
    }

    void liveOverlayHitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(LiveScreenOverlay::Hit, hit);
        LiveScreenOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QCOMPARE(overlay.hitTest(point), hit);
    }

    void liveOverlayDragsAndStop()
    {
        LiveScreenOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QSignalSpy stop(&overlay, &LiveScreenOverlay::stopRequested);
        QSignalSpy changed(&overlay, &LiveScreenOverlay::captureRectChanged);

        const QRect before = overlay.geometry();
        drag(&overlay, QPoint(overlay.width() - 3, 150), QPoint(-2000, 150));
        // The minimum capture width of 118 plus two ring sides of 8 gives 134. The strip is only
        // 78 wide, so it does not widen the window.
        QCOMPARE(overlay.width(), 134);
        QCOMPARE(overlay.geometry().left(), before.left());
        QVERIFY(changed.count() > 0);

        // Restores the starting rectangle, so that the right edge kept in before is valid again
        // for the drag of the left edge.
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        drag(&overlay, QPoint(3, 150), QPoint(3000, 150));
        QCOMPARE(overlay.width(), 134);
        QCOMPARE(overlay.geometry().right(), before.right());

        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        // Taken only after the rectangle is restored, because the strip is centred on the frame
        // and its handles shift when the width changes.
        const QPoint stopCentre = overlay.stopHandleRect().center();
        // Stop pressed, released over the move handle: nothing.
        sendMouse(&overlay, QEvent::MouseButtonPress, stopCentre);
        sendMouse(&overlay, QEvent::MouseButtonRelease, overlay.moveHandleRect().center());
        QCOMPARE(stop.count(), 0);
        // The right button neither drags the border nor clicks stop.
        const QRect geometry = overlay.geometry();
        sendMouse(&overlay, QEvent::MouseButtonPress, QPoint(3, 150), Qt::RightButton);
        sendMouse(&overlay, QEvent::MouseButtonRelease, QPoint(3, 150), Qt::RightButton);
        QCOMPARE(overlay.geometry(), geometry);
        sendMouse(&overlay, QEvent::MouseButtonPress, stopCentre, Qt::RightButton);
        sendMouse(&overlay, QEvent::MouseButtonRelease, stopCentre, Qt::RightButton);
        QCOMPARE(stop.count(), 0);
        sendMouse(&overlay, QEvent::MouseButtonPress, stopCentre);
        sendMouse(&overlay, QEvent::MouseButtonRelease, stopCentre);
        QCOMPARE(stop.count(), 1);
    }

    void markerWindowFollowsFreeRect()
    {
        ilo::LiveScrennWindow window;
        // The window has this geometry straight after construction, before any rectangle is given
        // to it.
        QCOMPARE(window.geometry(), QRect(5, 5, 100, 100));
        QCOMPARE(window.getResizeRegion(QPoint(50, 50)), ilo::FreeRect::ResizeRegion::None);
        // One pixel from the left edge and halfway down, away from the corners, so the plain Left
        // region is expected.
        QCOMPARE(window.getResizeRegion(QPoint(1, 50)), ilo::FreeRect::ResizeRegion::Left);
        window.setTransparent(true);
        QVERIFY(window.isTransparent());
    }
};

// Generates main() with the application object, which must exist before any widget is constructed.
// The .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCaptureOverlays)
#include "test_captureoverlays.moc"
