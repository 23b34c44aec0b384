// The screen layer overlay of the playlist monitor: attaching, detaching, and moving and
// resizing the layer rectangle with the mouse inside the picture, headless.

#include "capture/screenlayeritem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>
#include <QEvent>

namespace {

// Off the origin and not square, so a mix-up of scene and normalised coordinates, or of the two
// axes, changes the results.
const QRectF kFrame(100, 50, 400, 300);

// Delivers the event straight to the scene, so no view or real pointer is needed. sendEvent
// returns after the handling is done, and callers can check the outcome at once.
void sendSceneMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setPos(pos);
    event.setButton(button);
    // Qt lists the buttons still held after the event, so a release reports none.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setButtonDownScenePos(button, pos);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &event);
}

// The whole drag is a single move step. That move is built by hand because its button-down
// position must stay at the press point, whereas sendSceneMouse would set it to the current one.
void drag(QGraphicsScene &scene, const QPointF &from, const QPointF &to)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(to);
    move.setPos(to);
    move.setButtons(Qt::LeftButton);
    move.setButtonDownScenePos(Qt::LeftButton, from);
    QCoreApplication::sendEvent(&scene, &move);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton);
}

// Normalised values come from divisions by the frame's size, so they are compared with a small
// absolute tolerance.
bool near(const QRectF &a, const QRectF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 && std::abs(a.width() - b.width()) < 1e-9
        && std::abs(a.height() - b.height()) < 1e-9;
}

} // namespace

class TestScreenLayerItem : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndAttaches()
    {
        QGraphicsScene scene;
        auto *item = new ScreenLayerItem;
        // The scene takes ownership of the item and deletes it, so the test does not.
        scene.addItem(item);
        QVERIFY(!item->isVisible());
        QCOMPARE(item->zValue(), 5.0);
        QCOMPARE(item->layerRect(), QRectF(0, 0, 1, 1));
        QCOMPARE(item->acceptedMouseButtons(), Qt::MouseButtons(Qt::LeftButton));

        const QUuid block = QUuid::createUuid();
        item->attach(block, kFrame, QRectF(0.25, 0.5, 0.5, 0.25));
        QVERIFY(item->isVisible());
        // x is 100 + 0.25 * 400 = 200, y is 50 + 0.5 * 300 = 200, and the size is 0.5 * 400 by
        // 0.25 * 300.
        QCOMPARE(item->sceneLayerRect(), QRectF(200, 200, 200, 75));
        // The layer rectangle grown by 11 on each side: 200 - 11 = 189, 200 + 22 = 222 and 75 + 22
        // = 97.
        QCOMPARE(item->boundingRect(), QRectF(189, 189, 222, 97));
        // Must be read before the event loop runs, as the animation then moves the value on
        // towards 1.
        QCOMPARE(item->activation(), 0.0); // the activation animation starts
        QTRY_COMPARE(item->activation(), 1.0);
        QCOMPARE(item->toNorm(QRectF(100, 50, 200, 150)), QRectF(0, 0, 0.5, 0.5));

        item->detach();
        QVERIFY(!item->isVisible());
        QVERIFY(item->blockId().isNull());
    }

    void dragsStayInsideThePicture_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("expected"); // normalised
        // The rectangle starts at scene (200, 200, 200, 75).
        QTest::newRow("move right") << QPointF(300, 237) << QPointF(340, 237) << QRectF(0.35, 0.5, 0.5, 0.25);
        // The pointer travels 600 to the right, but a rectangle of width 0.5 can start no further
        // than 0.5. A move keeps the size and limits the position.
        QTest::newRow("move past the right edge")
            << QPointF(300, 237) << QPointF(900, 237) << QRectF(0.5, 0.5, 0.5, 0.25);
        QTest::newRow("move past the top") << QPointF(300, 237) << QPointF(300, -500) << QRectF(0.25, 0.0, 0.5, 0.25);
        // The press is 1 inside the right edge at 400, so it takes hold of that edge and resizes.
        // The left edge stays put and the width stops at 12 of 400, which is 0.03.
        QTest::newRow("right edge far left keeps 12 px")
            << QPointF(399, 237) << QPointF(-1000, 237) << QRectF(0.25, 0.5, 12.0 / 400, 0.25);
        // Pressed just inside the corner at (400, 275), so both sides follow: the width ends at 1
        // - 0.25 and the height at 1 - 0.5.
        QTest::newRow("bottom-right corner out of the picture")
            << QPointF(399, 274) << QPointF(1000, 1000) << QRectF(0.25, 0.5, 0.75, 0.5);
    }

    void dragsStayInsideThePicture()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRectF, expected);
        QGraphicsScene scene;
        auto *item = new ScreenLayerItem;
        scene.addItem(item);
        const QUuid block = QUuid::createUuid();
        item->attach(block, kFrame, QRectF(0.25, 0.5, 0.5, 0.25));
        // Created after attach, so that the count below covers the drag alone.
        QSignalSpy edited(item, &ScreenLayerItem::rectEdited);
        drag(scene, from, to);
        QVERIFY2(near(item->layerRect(), expected),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(item->layerRect().x()).arg(item->layerRect().y())
                                .arg(item->layerRect().width()).arg(item->layerRect().height())));
        // Three mouse events give two signals: one flagged true while the drag is under way and a
        // last one flagged false that closes it.
        QCOMPARE(edited.count(), 2);
        QCOMPARE(edited.at(0).at(2).toBool(), true);
        QCOMPARE(edited.at(1).at(2).toBool(), false);
        QCOMPARE(edited.at(1).at(0).toUuid(), block);
        QVERIFY(!item->isInteracting());
    }

    void pressesAwayFromTheRectanglePassThrough()
    {
        QGraphicsScene scene;
        auto *below = scene.addRect(kFrame);
        // Selection serves as the trace of a press that got through to the item underneath.
        below->setFlag(QGraphicsItem::ItemIsSelectable);
        auto *item = new ScreenLayerItem;
        scene.addItem(item);
        item->attach(QUuid::createUuid(), kFrame, QRectF(0.25, 0.5, 0.5, 0.25));
        QSignalSpy edited(item, &ScreenLayerItem::rectEdited);
        // A right press on the rectangle and a left press far away do nothing.
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(300, 237), Qt::RightButton);
        // The point lies inside the picture but outside the item's bounding rectangle, which
        // starts at (189, 189), so the press falls to the item below.
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(120, 60), Qt::LeftButton);
        QVERIFY(!item->isInteracting());
        QCOMPARE(edited.count(), 0);
        QVERIFY(below->isSelected());
    }
};

QTEST_MAIN(TestScreenLayerItem)
#include "test_screenlayeritem.moc"
