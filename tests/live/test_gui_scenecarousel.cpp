// The scene carousel driven with the mouse: a drag of more than half a step (100 pixels) turns the
// ring by one scene, less snaps back, a short click on the middle scene expands it, and the
// group overlay follows the scene it belongs to with its design geometry.

#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at `from`, move in steps of at most 10 pixels to `to`, release there.
void drag(SceneCarouselView &view, QPoint from, QPoint to)
{
    QWidget *port = view.viewport();
    sendMouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton);
    QPoint at = from;
    while (at != to) {
        const QPoint step(std::clamp(to.x() - at.x(), -10, 10), std::clamp(to.y() - at.y(), -10, 10));
        at += step;
        sendMouse(port, QEvent::MouseMove, at, Qt::LeftButton);
    }
    sendMouse(port, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

struct Ring {
    SceneCarouselView view;
    explicit Ring(int scenes)
    {
        view.resize(450, 276);
        view.show();
        for (int i = 0; i < scenes; ++i)
            view.addScene(new VideoSceneItem(i + 1));
        // A collapse turns movement on, as it does after the main window first shows scenes.
        view.setSceneExpandState(false, false);
    }
    QSizeF port() const { return QSizeF(view.viewport()->size()); }
    QPoint middle() const { return QPointF(port().width() / 2, port().height() / 2).toPoint(); }
    // Top-left of the middle scene in the ring (0.75 of the viewport, centred).
    QPointF middleTopLeft() const
    {
        return QPointF(port().width() / 2 - 0.75 * port().width() / 2,
                       port().height() / 2 - 0.75 * port().height() / 2);
    }
};

QList<QPolygonF> twoLeds()
{
    return {QPolygonF(QRectF(0, 0, 1, 1)), QPolygonF(QRectF(9, 9, 1, 1))};
}

} // namespace

class TestSceneCarousel : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfTheRing()
    {
        Ring one(1);
        QVERIFY(QTest::qWaitForWindowExposed(&one.view));
        VideoSceneItem *only = one.view.getCurrentVideoItem();
        QCOMPARE(only->scale(), 0.75);
        QCOMPARE(only->rect(), QRectF(QPointF(0, 0), one.port()));
        QCOMPARE(only->pos(), one.middleTopLeft());

        Ring two(2);
        QVERIFY(QTest::qWaitForWindowExposed(&two.view));
        VideoSceneItem *second = two.view.videoItemAt(1);
        // d = -1 (wrapped): one step to the left at the side size.
        QCOMPARE(second->scale(), 0.5625);
        const double width = two.port().width();
        QCOMPARE(second->pos().x() + 0.5625 * width / 2, width / 2 - 0.6 * width);
        QCOMPARE(second->zValue(), -1.0);
    }

    void dragTurnsTheRing_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("120 px left moves one scene on") << -120 << 1;
        QTest::newRow("80 px left snaps back") << -80 << 0;
        QTest::newRow("exactly 100 px moves on (halves away from zero)") << -100 << 1;
        QTest::newRow("120 px right moves one scene back (wraps)") << 120 << 9;
        QTest::newRow("250 px left moves one scene on") << -250 << 1;
        QTest::newRow("310 px left moves two scenes on") << -310 << 2;
    }

    void dragTurnsTheRing()
    {
        QFETCH(int, dx);
        QFETCH(int, expectedIndex);
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        QSignalSpy selected(&ring.view, &SceneCarouselView::UpdateSelectedScene);
        const QPoint start = ring.middle() + QPoint(dx < 0 ? 150 : -150, 0);
        drag(ring.view, start, start + QPoint(dx, 0));
        QVERIFY(ring.view.isSnapping());
        QTRY_COMPARE(selected.count(), 1);
        QCOMPARE(ring.view.getCurrentWindowIndex(), expectedIndex);
        QCOMPARE(ring.view.scrollOffset(), 0.0);
        QVERIFY(!ring.view.isAnySceneExpanded());
    }

    void shortClickOnTheMiddleExpands()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        QSignalSpy interaction(&ring.view, &SceneCarouselView::interactionRequired);
        // Four pixels (Manhattan) is still a click.
        drag(ring.view, ring.middle(), ring.middle() + QPoint(2, 2));
        QVERIFY(ring.view.isExpandAnimating());
        QTRY_VERIFY(ring.view.getCurrentVideoItem()->isExpanded());
        QCOMPARE(interaction.count(), 1);
        QCOMPARE(interaction.first().first().toBool(), true);
        QVERIFY(!ring.view.getMovementState());
        QCOMPARE(ring.view.getCurrentVideoItem()->pos(), QPointF(0, 0));
        QCOMPARE(ring.view.getCurrentVideoItem()->scale(), 1.0);
        QVERIFY(!ring.view.videoItemAt(1)->isVisible());
    }

    void fivePixelsIsADragAndSideClicksDoNothing()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        drag(ring.view, ring.middle(), ring.middle() + QPoint(3, 2));
        QVERIFY(!ring.view.isExpandAnimating());
        QTRY_VERIFY(!ring.view.isSnapping());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        QVERIFY(!ring.view.isAnySceneExpanded());

        // A click on the right-hand neighbour.
        drag(ring.view, QPoint(440, 138), QPoint(440, 138));
        QVERIFY(!ring.view.isExpandAnimating());
        QVERIFY(!ring.view.isAnySceneExpanded());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
    }

    void doubleClicksDoNothing()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        QTest::mouseDClick(ring.view.viewport(), Qt::LeftButton, {}, QPoint(440, 138));
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        QVERIFY(!ring.view.isAnySceneExpanded());
    }

    void overlayFollowsItsScene()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        // Owned here; while attached, the view takes it out of its scene when it goes.
        GroupSceneItem &overlay = *new GroupSceneItem(twoLeds(), QSize(450, 276));
        overlay.setGeometry(QRectF(0, 0, 100, 60));
        overlay.setPos(40, 20);
        ring.view.setActiveGroupItem(&overlay);
        QCOMPARE(ring.view.getOriginalGroupPos(), QPointF(40, 20));
        QCOMPARE(ring.view.getOriginalGroupScale(), 1.0);

        // In the ring the overlay lies over the middle scene at 0.75 of its design geometry.
        ring.view.setSceneExpandState(false, false);
        const QPointF middleTopLeft = ring.middleTopLeft();
        QCOMPARE(overlay.parentItem(), nullptr);
        QCOMPARE(overlay.pos(), middleTopLeft + QPointF(40, 20) * 0.75);
        QCOMPARE(overlay.scale(), 0.75);
        QCOMPARE(overlay.zValue(), 9999.0);

        // Turning the ring leaves it over the (new) middle scene; expanding attaches it there
        // with its design geometry.
        drag(ring.view, QPoint(400, 138), QPoint(280, 138));
        QTRY_VERIFY(!ring.view.isSnapping());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 1);
        QCOMPARE(overlay.pos(), middleTopLeft + QPointF(40, 20) * 0.75);
        ring.view.setSceneExpandState(true, false);
        QCOMPARE(overlay.parentItem(), ring.view.getCurrentVideoItem());
        QCOMPARE(overlay.pos(), QPointF(40, 20));
        QCOMPARE(overlay.scale(), 1.0);

        // The operator moves it on the expanded scene; a collapse remembers the new place.
        overlay.setPos(60, 30);
        ring.view.setSceneExpandState(false, false);
        QCOMPARE(ring.view.getOriginalGroupPos(), QPointF(60, 30));
        QCOMPARE(overlay.pos(), middleTopLeft + QPointF(60, 30) * 0.75);
        ring.view.setActiveGroupItem(nullptr);
        ring.view.scene()->removeItem(&overlay);
        delete &overlay;
    }

    void indicesAndRemoval()
    {
        Ring ring(3);
        ring.view.setCurrentSceneByIndex(2, false);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 2);
        ring.view.removeScene(2);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 1);
        QCOMPARE(ring.view.videoItemAt(1)->sceneIndex(), 2);
        ring.view.setCurrentSceneByIndex(-1, false);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        ring.view.setCurrentSceneByIndex(2, false);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        ring.view.removeScene(1);
        ring.view.removeScene(0);
        QCOMPARE(ring.view.getTotalItemCount(), 0);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        QVERIFY(ring.view.getCurrentVideoItem() == nullptr);
    }

    void loadingNeverAnimates()
    {
        Ring ring(4);
        ring.view.setLoadingState(true);
        ring.view.setSceneExpandState(true, true);
        QVERIFY(!ring.view.isExpandAnimating());
        QVERIFY(ring.view.getCurrentVideoItem()->isExpanded());
    }

    void framesReachOnlyAVisibleView()
    {
        Ring ring(2);
        QImage frame(64, 36, QImage::Format_RGB32);
        frame.fill(Qt::green);
        ring.view.hide();
        ring.view.setCurrentDisplaysFrame(frame);
        QVERIFY(ring.view.getCurrentVideoItem()->currentFrame().isNull());
        ring.view.show();
        ring.view.setCurrentDisplaysFrame(frame);
        QCOMPARE(ring.view.getCurrentVideoItem()->currentFrame().size(), QSize(64, 36));
        QCOMPARE(ring.view.getCurrentVideoItem()->opacity(), 0.6);
    }
};

QTEST_MAIN(TestSceneCarousel)
#include "test_gui_scenecarousel.moc"
