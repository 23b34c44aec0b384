// Geometry, hit tests, states and mouse handling of the capture overlay and the live-screen
// overlay, headless.

#include "capture/livescreenoverlay.h"
#include "capture/livescrennwindow.h"
#include "capture/screencaptureoverlay.h"

#include <QSignalSpy>
#include <QTest>
#include <QEvent>

using ilo::LiveScreenOverlay;
using ilo::ScreenCaptureOverlay;

namespace {

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    // The global position at the press is taken once; the move is expressed relative to it.
    const QPoint globalFrom = w->mapToGlobal(from);
    sendMouse(w, QEvent::MouseButtonPress, from);
    const QPoint globalTo = globalFrom + (to - from);
    QMouseEvent move(QEvent::MouseMove, QPointF(w->mapFromGlobal(globalTo)), QPointF(globalTo), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(w->mapFromGlobal(globalTo)), QPointF(globalTo),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
}

} // namespace

class TestCaptureOverlays : public QObject
{
    Q_OBJECT

private slots:
    void captureOverlayGeometry()
    {
        ScreenCaptureOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QCOMPARE(overlay.geometry(), QRect(92, 92, 416, 316));
        QCOMPARE(overlay.captureRect(), QRect(100, 100, 400, 300));
        QCOMPARE(overlay.innerRect(), QRect(8, 8, 400, 300));
        // Snapshot: two buttons, 102 wide, centred on the inside's centre (207, 157).
        QCOMPARE(overlay.clusterRect(), QRect(207 - 51, 157 - 22, 102, 44));
        QCOMPARE(overlay.primaryHandleRect(), overlay.moveHandleRect().translated(58, 0));
        QVERIFY(overlay.stopHandleRect().isEmpty());
        QCOMPARE(overlay.closeHandleRect(), QRect(407 - 6 - 22 + 1, 14, 22, 22));
        overlay.setMode(ScreenCaptureOverlay::Video);
        QCOMPARE(overlay.clusterRect().width(), 160);
        QCOMPARE(overlay.stopHandleRect(), overlay.primaryHandleRect().translated(58, 0));
        QCOMPARE(overlay.timeLabelRect().top(), overlay.clusterRect().bottom() + 1 + 8);

        // Too small a rectangle grows to the minimum of the mode, keeping its corner.
        overlay.setCaptureRect(QRect(10, 20, 50, 50));
        QCOMPARE(overlay.captureRect(), QRect(10, 20, 236, 116));
        overlay.setMode(ScreenCaptureOverlay::Snapshot);
        overlay.setCaptureRect(QRect(10, 20, 50, 50));
        QCOMPARE(overlay.captureRect(), QRect(10, 20, 178, 116));
    }

    void captureOverlayHitTest_data()
    {
        QTest::addColumn<ScreenCaptureOverlay::Mode>("mode");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<ScreenCaptureOverlay::Hit>("hit");
        // Window 416 × 316 (capture 400 × 300); inside centre (207, 157).
        const auto S = ScreenCaptureOverlay::Snapshot;
        const auto V = ScreenCaptureOverlay::Video;
        QTest::newRow("outside") << S << QPoint(-1, 5) << ScreenCaptureOverlay::None;
        QTest::newRow("inside") << S << QPoint(60, 60) << ScreenCaptureOverlay::None;
        QTest::newRow("move disc") << S << QPoint(156 + 22, 135 + 22) << ScreenCaptureOverlay::Move;
        QTest::newRow("primary disc") << S << QPoint(214 + 22, 135 + 22) << ScreenCaptureOverlay::Primary;
        QTest::newRow("disc corner is outside") << S << QPoint(156, 135) << ScreenCaptureOverlay::None;
        QTest::newRow("stop only in video") << S << QPoint(272 + 22 - 29, 157) << ScreenCaptureOverlay::None;
        QTest::newRow("stop disc") << V << QPoint(127 + 116 + 22, 157) << ScreenCaptureOverlay::Stop;
        QTest::newRow("close disc") << S << QPoint(379 + 11, 14 + 11) << ScreenCaptureOverlay::Close;
        QTest::newRow("x5 y20 is TopLeft") << S << QPoint(5, 20) << ScreenCaptureOverlay::TopLeft;
        QTest::newRow("left band") << S << QPoint(5, 100) << ScreenCaptureOverlay::Left;
        QTest::newRow("top 27") << S << QPoint(27, 3) << ScreenCaptureOverlay::TopLeft;
        QTest::newRow("top 28") << S << QPoint(28, 3) << ScreenCaptureOverlay::Top;
        QTest::newRow("top right") << S << QPoint(410, 3) << ScreenCaptureOverlay::TopRight;
        QTest::newRow("right") << S << QPoint(410, 100) << ScreenCaptureOverlay::Right;
        QTest::newRow("bottom left") << S << QPoint(3, 310) << ScreenCaptureOverlay::BottomLeft;
        QTest::newRow("bottom") << S << QPoint(200, 310) << ScreenCaptureOverlay::Bottom;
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
        QTest::addColumn<QString>("enabled"); // M P S C R (move, primary, stop, close, resize)
        const auto S = ScreenCaptureOverlay::Snapshot;
        const auto V = ScreenCaptureOverlay::Video;
        QTest::newRow("snapshot idle") << S << ScreenCaptureOverlay::Idle << QStringLiteral("MP-CR");
        QTest::newRow("snapshot starting") << S << ScreenCaptureOverlay::Starting << QStringLiteral("---C-");
        QTest::newRow("video idle") << V << ScreenCaptureOverlay::Idle << QStringLiteral("MP-CR");
        QTest::newRow("video starting") << V << ScreenCaptureOverlay::Starting << QStringLiteral("---C-");
        QTest::newRow("video recording") << V << ScreenCaptureOverlay::Recording << QStringLiteral("--SC-");
        QTest::newRow("video saving") << V << ScreenCaptureOverlay::Saving << QStringLiteral("-----");
    }

    void captureOverlayEnabledHits()
    {
        QFETCH(ScreenCaptureOverlay::Mode, mode);
        QFETCH(ScreenCaptureOverlay::State, state);
        QFETCH(QString, enabled);
        ScreenCaptureOverlay overlay;
        overlay.setMode(mode);
        overlay.setState(state);
        QString actual;
        actual += overlay.isEnabled(ScreenCaptureOverlay::Move) ? QLatin1Char('M') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::Primary) ? QLatin1Char('P') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::Stop) ? QLatin1Char('S') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::Close) ? QLatin1Char('C') : QLatin1Char('-');
        actual += overlay.isEnabled(ScreenCaptureOverlay::BottomRight) ? QLatin1Char('R') : QLatin1Char('-');
        QCOMPARE(actual, enabled);
        QVERIFY(!overlay.isEnabled(ScreenCaptureOverlay::None));
        QCOMPARE(overlay.geometryLocked(), state != ScreenCaptureOverlay::Idle);
    }

    void captureOverlayStatesAndLabel()
    {
        ScreenCaptureOverlay overlay;
        overlay.setMode(ScreenCaptureOverlay::Video);
        overlay.setProgress(5000, 60000);
        QCOMPARE(overlay.timeLabelText(), QString());
        overlay.setState(ScreenCaptureOverlay::Starting);
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("Starting..."));
        overlay.setState(ScreenCaptureOverlay::Recording);
        QVERIFY(overlay.isBlinking());
        overlay.setProgress(3725000, 0);
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("● 62:05"));
        overlay.setProgress(65000, 600000);
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("● 01:05 / 10:00"));
        overlay.setProgress(-5, -1);
        QCOMPARE(overlay.elapsedMs(), 0);
        overlay.setState(ScreenCaptureOverlay::Saving);
        QVERIFY(!overlay.isBlinking());
        QCOMPARE(overlay.timeLabelText(), QStringLiteral("Saving..."));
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
        drag(&overlay, QPoint(3, 150), QPoint(1000, 150));
        QCOMPARE(overlay.captureRect().width(), 178);
        QCOMPARE(overlay.geometry().right(), before.right());

        // Moving with the move handle.
        const QRect start = overlay.geometry();
        drag(&overlay, overlay.moveHandleRect().center(), overlay.moveHandleRect().center() + QPoint(30, 40));
        QCOMPARE(overlay.geometry(), start.translated(30, 40));

        // In Starting nothing moves or resizes and primary does nothing; close still works.
        overlay.setState(ScreenCaptureOverlay::Starting);
        const QRect locked = overlay.geometry();
        drag(&overlay, overlay.moveHandleRect().center(), overlay.moveHandleRect().center() + QPoint(30, 40));
        drag(&overlay, QPoint(overlay.width() - 3, 150), QPoint(overlay.width() + 100, 150));
        QCOMPARE(overlay.geometry(), locked);
        sendMouse(&overlay, QEvent::MouseButtonPress, overlay.primaryHandleRect().center());
        sendMouse(&overlay, QEvent::MouseButtonRelease, overlay.primaryHandleRect().center());
        QCOMPARE(primary.count(), 1);
        sendMouse(&overlay, QEvent::MouseButtonPress, overlay.closeHandleRect().center());
        sendMouse(&overlay, QEvent::MouseButtonRelease, overlay.closeHandleRect().center());
        QCOMPARE(close.count(), 1);
        QVERIFY(overlay.property("iloCaptureOverlay").toBool());
    }

    void liveOverlayGeometry()
    {
        LiveScreenOverlay overlay;
        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        QCOMPARE(overlay.captureRect(), QRect(100, 100, 400, 300));
        // Inside centre (207, 157).
        QCOMPARE(overlay.moveHandleRect(), QRect(172, 140, 34, 34));
        // Its left edge 11 right of the move handle's right edge (205), its top 12 above that
        // handle's centre (156).
        QCOMPARE(overlay.stopHandleRect(), QRect(205 + 11, 156 - 12, 26, 26));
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
        QTest::newRow("move") << QPoint(180, 150) << LiveScreenOverlay::Move;
        QTest::newRow("stop") << QPoint(220, 150) << LiveScreenOverlay::Stop;
        QTest::newRow("gap between handles") << QPoint(210, 157) << LiveScreenOverlay::None;
        QTest::newRow("top 20 is TopLeft") << QPoint(20, 3) << LiveScreenOverlay::TopLeft;
        QTest::newRow("top 30 is Top") << QPoint(30, 3) << LiveScreenOverlay::Top;
        QTest::newRow("left") << QPoint(3, 100) << LiveScreenOverlay::Left;
        QTest::newRow("right") << QPoint(412, 100) << LiveScreenOverlay::Right;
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
        QCOMPARE(overlay.width(), 134);
        QCOMPARE(overlay.geometry().left(), before.left());
        QVERIFY(changed.count() > 0);

        overlay.setCaptureRect(QRect(100, 100, 400, 300));
        drag(&overlay, QPoint(3, 150), QPoint(3000, 150));
        QCOMPARE(overlay.width(), 134);
        QCOMPARE(overlay.geometry().right(), before.right());

        overlay.setCaptureRect(QRect(100, 100, 400, 300));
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
        QCOMPARE(window.geometry(), QRect(5, 5, 100, 100));
        QCOMPARE(window.getResizeRegion(QPoint(50, 50)), ilo::FreeRect::ResizeRegion::None);
        QCOMPARE(window.getResizeRegion(QPoint(1, 50)), ilo::FreeRect::ResizeRegion::Left);
        window.setTransparent(true);
        QVERIFY(window.isTransparent());
    }
};

QTEST_MAIN(TestCaptureOverlays)
#include "test_captureoverlays.moc"
