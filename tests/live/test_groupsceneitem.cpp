/*
 * Builds GroupSceneItem objects from a few small squares, one per LED, and checks their colours,
 * placement, mouse regions and dimming. Colours enter an item in three ways: set as a list,
 * sampled from a picture through the item's place in its scene, or published through its link from
 * another thread. Items made with new and added to a scene belong to that scene, which deletes
 * them, while the tests without a scene keep the item on the stack. Expected colours are worked
 * out from a picture whose pixels encode their own coordinates.
 */
#include "live/groupsceneitem.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QTest>
#include <QThread>

namespace {

// The LED centre lies half a side in from (x, y): with the default side of 2, square(10, 6) has
// its centre at (11, 7). The sampling tests below calculate with these centres.
QPolygonF square(double x, double y, double side = 2.0)
{
    return QPolygonF(QRectF(x, y, side, side));
}

// A picture whose pixel (x, y) reads red x and green y.
QImage coordinatePicture(QSize size)
{
    // The constant blue of 7 tells a sampled pixel (0, 0) apart from the plain black that stands
    // for no sample.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

} // namespace

class TestGroupSceneItem : public QObject
{
    Q_OBJECT

private slots:
    void constructionDefaults()
    {
        GroupSceneItem item({square(0, 0), square(8, 4)}, QSize(10, 6));
        QCOMPARE(item.type(), QGraphicsItem::UserType + 47);
        QCOMPARE(item.getGeometry(), QRectF(0, 0, 225, 138));
        QCOMPARE(item.getLedColors(), QList<QColor>(2, QColor(Qt::transparent)));
        QCOMPARE(item.zValue(), 10000.0);
        QCOMPARE(item.ledCount(), 2);
    }

    void emptyItemKeepsItsEmptyColours()
    {
        QGraphicsScene scene(0, 0, 100, 100);
        auto *item = new GroupSceneItem({}, QSize());
        scene.addItem(item);
        // With no LEDs there is nothing to sample, and the list must stay empty instead of gaining
        // a padding entry.
        item->updateLedColors(coordinatePicture(QSize(100, 100)));
        QVERIFY(item->getLedColors().isEmpty());
        QImage canvas(120, 120, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        scene.render(&painter); // draws outline and handles only
    }

    void setLedColorsPadsWithBlackAndIgnoresExtras()
    {
        // The LED count is fixed by the polygons, so the colour list keeps three entries whatever
        // length is handed in. An empty list is a valid update that turns them all black; it does
        // not mean "leave as is".
        GroupSceneItem item({square(0, 0), square(4, 0), square(8, 0)}, QSize());
        item.setLedColors({Qt::red});
        QCOMPARE(item.getLedColors(),
                 (QList<QColor>{Qt::red, QColor(0, 0, 0), QColor(0, 0, 0)}));
        item.setLedColors({Qt::red, Qt::green, Qt::blue, Qt::white});
        QCOMPARE(item.getLedColors().size(), 3);
        item.setLedColors({});
        QCOMPARE(item.getLedColors(), QList<QColor>(3, QColor(0, 0, 0)));
    }

    void samplesOnePixelPerLedCentre()
    {
        // LED centres (1, 1) and (11, 11) of a 12 x 12 layout stretched onto 120 x 120 land on
        // (10, 10) and (110, 110): the corners of the frame, edges included.
        QGraphicsScene scene(0, 0, 200, 200);
        auto *item = new GroupSceneItem({square(0, 0), square(10, 10)}, QSize());
        scene.addItem(item);
        item->setGeometry(QRectF(0, 0, 120, 120));
        item->updateLedColors(coordinatePicture(QSize(50, 50)), QRectF(10, 10, 100, 100));
        QCOMPARE(item->getLedColors().at(0), QColor(0, 0, 7));
        // The second centre sits exactly on the far edge of the frame, 100 of 100 units in. It
        // must read the last column and row of the 50 x 50 picture, index 49, and not fall
        // outside.
        QCOMPARE(item->getLedColors().at(1), QColor(49, 49, 7));
    }

    void ledOutsideTheFrameReadsBlack()
    {
        QGraphicsScene scene(0, 0, 100, 100);
        auto *item = new GroupSceneItem({square(0, 0), square(10, 10)}, QSize());
        scene.addItem(item);
        item->setGeometry(QRectF(0, 0, 100, 100));
        // Starting from red proves that the update writes black for an LED outside the frame and
        // does not just leave its old colour.
        item->setLedColors({Qt::red, Qt::red});
        item->updateLedColors(coordinatePicture(QSize(40, 40)), QRectF(0, 0, 40, 40));
        // The 12 x 12 layout on 100 x 100 puts the centres at 8.3 and 91.7. The frame and the
        // picture are both 40 x 40, so the first reads pixel 8 and the second is beyond the frame.
        QCOMPARE(item->getLedColors().at(0), QColor(8, 8, 7));
        QCOMPARE(item->getLedColors().at(1), QColor(0, 0, 0));
    }

    void snapshotForTheRenderThreadMatchesGuiSampling()
    {
        QGraphicsScene scene(0, 0, 320, 240);
        auto *item = new GroupSceneItem({square(0, 0), square(5, 3), square(10, 6)}, QSize());
        scene.addItem(item);
        item->setGeometry(QRectF(0, 0, 160, 120));
        item->setPos(40, 30);
        item->setSamplePictureSize(QSize(640, 480));
        // Wider than 256, so some reds wrap: the last centre (11, 7) lies at x = 40 + 146.7 of
        // 320, which is about column 373 and reads red 117.
        const QImage picture = coordinatePicture(QSize(640, 480));
        item->updateLedColors(picture);
        const auto link = item->link();
        QCOMPARE(link->ledCount(), 3);
        const QList<QColor> fromSnapshot = ilo::sampleLedColors(picture, link->sampleGeometry());
        // Red and green of the coordinate picture are x and y modulo 256.
        QCOMPARE(fromSnapshot, item->getLedColors());

        // Moving the item on the GUI thread refreshes the snapshot.
        item->setPos(0, 0);
        // The first centre (1, 1) of the 12 x 8 layout lies at (13.3, 15) of the 320 x 240 frame.
        QCOMPARE(ilo::sampleLedColors(picture, link->sampleGeometry()).first(), QColor(27, 30, 7));
    }

    void colorsPublishedFromAnotherThreadArriveQueued()
    {
        QGraphicsScene scene(0, 0, 100, 100);
        auto *item = new GroupSceneItem({square(0, 0), square(4, 4)}, QSize());
        scene.addItem(item);
        // The thread's function holds its own copy of the link, and the test's copy outlives the
        // item, which the last publish below depends on.
        const auto link = item->link();
        QThread *worker = QThread::create([link] { link->publishColors({Qt::blue, Qt::green}); });
        worker->start();
        // Waiting blocks this thread without running its event loop, so the colours are published
        // but cannot have been delivered at the next check. QTRY_COMPARE then runs the loop until
        // they arrive.
        QVERIFY(worker->wait(5000));
        delete worker;
        QCOMPARE(item->getLedColors().first(), QColor(Qt::transparent)); // not yet delivered
        QTRY_COMPARE(item->getLedColors().first(), QColor(Qt::blue));

        // After the item is gone, late colours are dropped safely.
        delete item;
        link->publishColors({Qt::red});
        QCoreApplication::processEvents();
    }

    void hitRegions_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("corner");
        QTest::newRow("rotate at top-left") << QPointF(3, 3) << 1 << 1;
        // This point is outside the 100 x 100 geometry, about 8.5 from the corner (100, 100), so
        // resizing starts beyond the rectangle itself. The rotate point is only about 4.2 from its
        // corner.
        QTest::newRow("resize at bottom-right") << QPointF(106, 94) << 2 << 3;
        QTest::newRow("body") << QPointF(50, 50) << 0 << 0;
    }
    void hitRegions()
    {
        QFETCH(QPointF, point);
        QFETCH(int, region);
        QFETCH(int, corner);
        QGraphicsScene scene(0, 0, 300, 300);
        auto *item = new GroupSceneItem({square(0, 0)}, QSize());
        scene.addItem(item);
        item->setGeometry(QRectF(0, 0, 100, 100));
        QCOMPARE(item->checkRegion(point), region);
        QCOMPARE(item->cornerAtPosition(point), corner);
    }

    void remapKeepsRelativePlacement()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        auto *item = new GroupSceneItem({square(0, 0)}, QSize());
        scene.addItem(item);
        item->setGeometry(QRectF(0, 0, 300, 50));
        item->setPos(10, 20);
        // A null old frame gives no ratio to scale by, so the item must stay where it is.
        item->remapToNewFrame(QRectF(), QRectF(0, 0, 10, 10));
        QCOMPARE(item->pos(), QPointF(10, 20));
        // Wider than the old frame: exactly as wide as the new one.
        item->remapToNewFrame(QRectF(0, 0, 200, 100), QRectF(100, 100, 400, 200));
        QCOMPARE(item->getGeometry(), QRectF(0, 0, 400, 100));
        // Both axes double. The width would be 600 and is cut to 400, which also pulls x from 100
        // + 20 to the frame's left edge at 100. Vertically nothing is cut: the height is 100 and y
        // is 100 + 2 * 20 = 140.
        QCOMPARE(item->pos(), QPointF(100, 140));
    }

    void designGeometryAndInteraction()
    {
        GroupSceneItem item({square(0, 0)}, QSize());
        // A scale of zero would collapse the item, so it is stored as 1.
        item.setDesignGeometry(QPointF(5, 6), 0.0);
        QCOMPARE(item.designScale(), 1.0);
        QVERIFY(item.hasDesignGeometry());
        item.setInteractionEnabled(false);
        QCOMPARE(item.opacity(), 40.0 / 255.0);
        QCOMPARE(item.acceptedMouseButtons(), Qt::NoButton);
        item.setInteractionEnabled(true);
        QCOMPARE(item.opacity(), 1.0);
    }
};

QTEST_MAIN(TestGroupSceneItem)
#include "test_groupsceneitem.moc"
