// The canvas items and panels on their own: fixture item geometry, hit tests, layout and stacking;
// image item stacking, level-of-detail pixmap and PNG cache; groups tree rows and signals.

#include "editordocs.h"

#include "patcheditor/groupstreewidget.h"
#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/ledgraphview.h"
#include "patcheditor/leditem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace editortest;

// The items keep working on the fixture they were given by pointer, so the tests read results from
// the fixture as well as from the item. Items added to a scene belong to it and are not deleted by
// the tests.
class TestCanvasItems : public QObject
{
    Q_OBJECT

private slots:
    void newItemMirrorsIntoItsFixture();
    void itemWithoutCallbacksWorks();
    void cellsFillTheBox();
    void lowestLayerIsShown();
    void handleZones_data();
    void handleZones();
    void lockingPlacesTheItem();
    void arcSweep_data();
    void arcSweep();
    void imageStacking();
    void imageDisplayPixmapSteps_data();
    void imageDisplayPixmapSteps();
    void imagePngCache();
    void wheelZoomIsClamped();
    void treeRowsAndSignals();
};

void TestCanvasItems::newItemMirrorsIntoItsFixture()
{
    ilo::Fixture fixture;
    fixture.dimZ = 3;
    int changes = 0;
    // Constructing the item already writes its default 120 x 80 box to the fixture and reports one
    // change, while the depth of 3 is taken over from the fixture.
    LedItem item(&fixture, [&changes] { ++changes; });
    QCOMPARE(item.getRect(), QRectF(0, 0, 120, 80));
    QCOMPARE(item.getCorners(),
             QPolygonF({QPointF(0, 0), QPointF(120, 0), QPointF(120, 80), QPointF(0, 80)}));
    QCOMPARE(fixture.width, 120.0);
    QCOMPARE(fixture.height, 80.0);
    QCOMPARE(fixture.topLeft, QPointF(0, 0));
    QCOMPARE(fixture.center, QPointF(60, 40));
    QCOMPARE(item.getZDim(), 3);
    QCOMPARE(changes, 1);
    item.setDimensions(2, 1, 4);
    QCOMPARE(fixture.dimZ, 4);
    QCOMPARE(changes, 2);
}

void TestCanvasItems::itemWithoutCallbacksWorks()
{
    ilo::Fixture fixture;
    // Calling an empty std::function throws, so the item has to check the callback before each of
    // the changes below.
    LedItem item(&fixture, std::function<void()>());
    item.setDimensions(1, 1, 1);
    item.setSize(200, 50);
    item.moveByStep(5, 5);
    item.setRotationAngle(45);
    QCOMPARE(fixture.rotationAngle, 0.0); // a rotation alone is not mirrored
    // Pushes the pending geometry to the fixture, which is when the angle of 45 arrives there.
    item.commitGeometryChange();
    QCOMPARE(fixture.width, 200.0);
    QCOMPARE(fixture.rotationAngle, 45.0);
}

void TestCanvasItems::cellsFillTheBox()
{
    auto fixture = ledBar(QStringLiteral("Three"), 3);
    LedItem item(fixture.get(), {});
    // Three LEDs in a box 90 wide give cells of 30 x 30.
    item.setRect(QRectF(0, 0, 90, 30));
    // Cells centred at x 15, 45 and 75 of the box.
    QCOMPARE(item.getClickedLedIndexes(QPointF(15, 15)), std::make_pair(-1, 0));
    // The second number is the index of the LED that was hit. The first stays -1 for this bar,
    // which has no kinetics.
    QCOMPARE(item.getClickedLedIndexes(QPointF(45, 15)), std::make_pair(-1, 1));
    QCOMPARE(item.getClickedLedIndexes(QPointF(74, 16)), std::make_pair(-1, 2));
    QCOMPARE(item.getClickedLed(), &fixture->leds[2]);
    // A little more than half a cell from every LED misses and clears the mark.
    QCOMPARE(item.getClickedLedIndexes(QPointF(30.5, 0)), std::make_pair(-1, -1));
    QVERIFY(!item.getClickedLed());
}

void TestCanvasItems::lowestLayerIsShown()
{
    auto fixture = ledBar(QStringLiteral("Layers"), 4);
    std::get<2>(fixture->leds[0].position) = 3;
    std::get<2>(fixture->leds[1].position) = 2;
    std::get<2>(fixture->leds[2].position) = 2;
    std::get<2>(fixture->leds[3].position) = 3;
    LedItem item(fixture.get(), {});
    // No layer has been chosen yet, so the item falls back to the lowest one in use. That is 2,
    // held by the LEDs 1 and 2. Choosing layer 3 then brings LED 0 to the front of the list.
    const QList<LedItem::VisibleItemInfo> shown = item.getVisibleItems();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).index, 1);
    QCOMPARE(shown.at(1).index, 2);
    item.setSelectedZDepth(3);
    QCOMPARE(item.getVisibleItems().first().index, 0);
}

void TestCanvasItems::handleZones_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("handle");
    // The box is the default 120 x 80. Region 1 is reported right at a corner, 2 a little further
    // in or along a side, and 0 in the body. The point (113, 73) lies 7 inside both edges, just as
    // (7, 7) does at the opposite corner.
    QTest::newRow("on the corner") << QPointF(1, 1) << 1 << int(LedItem::HandleTopLeft);
    QTest::newRow("corner square") << QPointF(7, 7) << 2 << int(LedItem::HandleTopLeft);
    QTest::newRow("bottom right") << QPointF(113, 73) << 2 << int(LedItem::HandleBottomRight);
    QTest::newRow("side") << QPointF(60, 5) << 2 << int(LedItem::HandleTop);
    QTest::newRow("body") << QPointF(60, 40) << 0 << int(LedItem::HandleNone);
}

void TestCanvasItems::handleZones()
{
    QFETCH(QPointF, point);
    QFETCH(int, region);
    QFETCH(int, handle);
    ilo::Fixture fixture;
    LedItem item(&fixture, {});
    LedItem::HandlePos found = LedItem::HandleNone;
    QCOMPARE(item.hitTestRegion(point, &found), region);
    QCOMPARE(int(found), handle);
    // The same points are tried again, and even those on a corner must now count as body.
    item.setGroupId(QUuid::createUuid()); // a clustered item has no handles of its own
    QCOMPARE(item.hitTestRegion(point, &found), 0);
}

void TestCanvasItems::lockingPlacesTheItem()
{
    QGraphicsScene scene;
    auto *low = new ImageOverlayItem(QImage(4, 4, QImage::Format_ARGB32));
    auto *high = new ImageOverlayItem(QImage(4, 4, QImage::Format_ARGB32));
    scene.addItem(low);
    scene.addItem(high);
    low->setZValue(1);
    high->setZValue(2);
    ilo::Fixture a, b;
    auto *locked = new LedItem(&a, {});
    auto *free = new LedItem(&b, {});
    scene.addItem(locked);
    scene.addItem(free);
    free->setZValue(5);
    // Locking puts the item one above the highest image, 2 + 1 = 3. The free fixture item at 5 is
    // not counted, so the locked one ends up beneath it.
    locked->setLocked(true);
    QCOMPARE(locked->zValue(), 3.0);
    QVERIFY(!(locked->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(locked->acceptedMouseButtons(), Qt::NoButton);
    // Unlocking brings the item to the front again, one above the free item: 5 + 1 = 6.
    locked->setLocked(false);
    QCOMPARE(locked->zValue(), 6.0);
}

void TestCanvasItems::arcSweep_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // The sweep runs from start to end and wraps at 360: 90 - 180 = -90, which becomes 270. Equal
    // angles mean a whole turn and not an empty arc.
    QTest::newRow("270 degrees") << 180.0 << 90.0;
    QTest::newRow("full circle") << 30.0 << 30.0;
}

void TestCanvasItems::arcSweep()
{
    QFETCH(double, start);
    QFETCH(double, end);
    // The first and last LED of a ring, clicked where the layout puts them.
    auto fixture = ledBar(QStringLiteral("Arc"), 4);
    fixture->shapeType = 1;
    fixture->arcStartAngle = start;
    fixture->arcEndAngle = end;
    fixture->offsetX = 1;
    // Columns 0, 2, 4 and 6 leave one column free between neighbours, in line with the offsetX of
    // 1.
    for (int i = 0; i < 4; ++i)
        std::get<0>(fixture->leds[size_t(i)].position) = quint16(2 * i);
    LedItem item(fixture.get(), {});
    item.setRect(QRectF(0, 0, 200, 200));
    // Both ends of the ring are clickable LEDs: the first at the start angle, the last at the end.
    bool foundLast = false;
    // Probes the 200 x 200 box in steps of 2 and stops at the first point that hits LED 3. The
    // test thus needs no exact position, only that the last LED is laid out where a click can
    // reach it.
    for (int x = 0; x <= 200 && !foundLast; x += 2) {
        for (int y = 0; y <= 200 && !foundLast; y += 2) {
            if (item.getClickedLedIndexes(QPointF(x, y)).second == 3)
                foundLast = true;
        }
    }
    QVERIFY(foundLast);
}

void TestCanvasItems::imageStacking()
{
    QGraphicsScene scene;
    auto *image = new ImageOverlayItem(QImage(8, 8, QImage::Format_ARGB32));
    QCOMPARE(image->zValue(), 0.0); // outside a scene bringToFront does nothing
    scene.addItem(image);
    auto *a = scene.addRect(0, 0, 1, 1);
    // This is the depth a locked image gets, as the end of the test shows, and it must not disturb
    // the search for the highest item.
    a->setZValue(-1e9);
    auto *b = scene.addRect(0, 0, 1, 1);
    b->setZValue(0.5);
    auto *c = scene.addRect(0, 0, 1, 1);
    c->setZValue(3);
    // The highest other item is at 3, so the image goes to 4.
    image->bringToFront();
    QCOMPARE(image->zValue(), 4.0);
    b->setZValue(-2);
    c->setZValue(-3);
    // The others now reach no higher than -2, yet the result is 1 and not -1, so the search starts
    // from 0. The image's own 4 is left out as well, otherwise repeated calls would keep raising
    // it.
    image->bringToFront();
    QCOMPARE(image->zValue(), 1.0);
    image->setLocked(true);
    QCOMPARE(image->zValue(), -1e9);
    QCOMPARE(image->acceptedMouseButtons(), Qt::NoButton);
}

// The item is 400 x 300 and its picture 4000 x 3000. The size on screen is rounded up to multiples
// of 64: 400 becomes 448 and 300 becomes 320. At scale 20 the wanted 8000 x 6000 is limited to the
// picture's own size, and at 0.1 the 40 x 30 becomes 64 x 64.
void TestCanvasItems::imageDisplayPixmapSteps_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("scale 1") << 1.0 << QSize(448, 320);
    QTest::newRow("scale 20") << 20.0 << QSize(4000, 3000);
    QTest::newRow("scale 0.1") << 0.1 << QSize(64, 64);
}

void TestCanvasItems::imageDisplayPixmapSteps()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ImageOverlayItem item(picture);
    item.setRect(QRectF(0, 0, 400, 300));
    // Only the painter's scale matters here, so a tiny target is enough.
    QImage target(10, 10, QImage::Format_ARGB32);
    QPainter painter(&target);
    painter.scale(scale, scale);
    QCOMPARE(item.displayPixmap(&painter).size(), size);
    QCOMPARE(item.displayCacheSize(), size);
}

void TestCanvasItems::imagePngCache()
{
    const QByteArray png = pngBytes(10, 10);
    ImageOverlayItem item(QImage::fromData(png, "PNG"));
    // Hands over the bytes the picture was read from, so asking for the PNG returns them
    // unchanged.
    item.primeEncodedPng(png);
    QCOMPARE(item.encodedPng(), png);
    QImage other(5, 5, QImage::Format_ARGB32);
    other.fill(Qt::red);
    // A new picture makes the kept bytes stale, so they must be dropped and encoded afresh on the
    // next request.
    item.setImage(other);
    QVERIFY(!item.hasEncodedPng());
    const QByteArray encoded = item.encodedPng();
    QCOMPARE(QImage::fromData(encoded, "PNG").size(), QSize(5, 5));
    QCOMPARE(item.encodedPng(), encoded); // kept, not encoded again
    ImageOverlayItem empty{QImage()};
    QVERIFY(empty.encodedPng().isEmpty());
}

void TestCanvasItems::wheelZoomIsClamped()
{
    QGraphicsScene scene;
    LedGraphView view;
    view.setScene(&scene);
    view.resize(200, 200);
    auto wheel = [&view](int delta) {
        QWheelEvent event(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // A graphics view receives wheel events through its viewport. sendEvent delivers at once,
        // so the transform can be checked right after the call.
        QCoreApplication::sendEvent(view.viewport(), &event);
    };
    wheel(120);
    QCOMPARE(view.transform().m11(), LedGraphView::kWheelStep);
    // A vertical delta of 0 takes the same path as a negative one, so this step exactly undoes the
    // one before.
    wheel(0); // a horizontal wheel zooms out
    QCOMPARE(view.transform().m11(), 1.0);
    for (int i = 0; i < 200; ++i)
        wheel(-120);
    QVERIFY(view.transform().m11() >= LedGraphView::kMinScale);
    // Twice as many steps up as down, so the zoom gets from the lower limit to the upper one.
    for (int i = 0; i < 400; ++i)
        wheel(120);
    QVERIFY(view.transform().m11() <= LedGraphView::kMaxScale);
    // The scale must end less than one wheel step below the maximum, which catches a zoom that
    // stops too early.
    QVERIFY(view.transform().m11() > LedGraphView::kMaxScale / LedGraphView::kWheelStep);
}

void TestCanvasItems::treeRowsAndSignals()
{
    GroupsTreeWidget tree;
    QSignalSpy appended(&tree, &GroupsTreeWidget::newGroupAppended);
    QSignalSpy groupRenamed(&tree, &GroupsTreeWidget::groupRenamed);
    QSignalSpy fixtureRenamed(&tree, &GroupsTreeWidget::fixtureRenamed);
    tree.addGroup(QStringLiteral("A"));
    tree.addGroup(QStringLiteral("B"));
    QCOMPARE(appended.size(), 2);
    tree.addCorvane(1, QStringLiteral("Out | P: 1"));
    // There are only groups 0 and 1, and group 1 has a single Corvane, so this row and the fixture
    // for Corvane 3 must be dropped without a crash.
    tree.addCorvane(5, QStringLiteral("ignored"));
    tree.addFixture(1, 0, QStringLiteral("Bar (3)"));
    tree.addFixture(1, 3, QStringLiteral("ignored"));
    QCOMPARE(tree.topLevelItem(1)->childCount(), 1);
    QTreeWidgetItem *fixture = tree.itemAt(1, 0, 0);
    QVERIFY(GroupsTreeWidget::isFixtureItem(fixture));
    QCOMPARE(GroupsTreeWidget::positionOf(fixture), std::make_tuple(1, 0, 0));

    // Changes made by the program must not look like a rename by the user, or they would be
    // reported as edits. Setting the text on the item itself, as below, does emit the signal.
    tree.setItemTextSilently(fixture, QStringLiteral("Bar (4)"));
    tree.updateCorvaneName(1, 0, QStringLiteral("Main | P: 17"));
    QCOMPARE(fixtureRenamed.size(), 0);
    fixture->setText(0, QStringLiteral("Renamed"));
    QCOMPARE(fixtureRenamed.size(), 1);
    QCOMPARE(fixtureRenamed.first().at(3).toString(), QStringLiteral("Renamed"));
    tree.topLevelItem(0)->setText(0, QStringLiteral("A")); // unchanged text
    QCOMPARE(groupRenamed.size(), 0);
    tree.topLevelItem(0)->setText(0, QStringLiteral("Front"));
    QCOMPARE(groupRenamed.size(), 1);
    QCOMPARE(groupRenamed.first().at(0).toInt(), 0);

    // The pair (4, 4) names no row and must be skipped. Corvanes and fixtures share one colour,
    // with the fixtures more transparent at alpha 100 against 200.
    tree.highlightSelectedCorvanes({{1, 0}, {4, 4}});
    QCOMPARE(tree.itemAt(1, 0)->background(0).color(), QColor(245, 130, 32, 200));
    tree.highlightSelectedFixtures({std::make_tuple(1, 0, 0)});
    QCOMPARE(fixture->background(0).color(), QColor(245, 130, 32, 100));

    // Selecting a group selects everything below it.
    tree.topLevelItem(1)->setSelected(true);
    QVERIFY(fixture->isSelected());
    tree.deselectDescendants(tree.topLevelItem(1));
    QVERIFY(!fixture->isSelected());

    // Neither index exists, so both calls must leave the tree as it is.
    tree.removeFixture(1, 0, 7);
    tree.removeCorvane(3, 0);
    QCOMPARE(tree.topLevelItem(1)->child(0)->childCount(), 1);
    QSignalSpy removed(&tree, &GroupsTreeWidget::groupRemoved);
    tree.removeGroup(0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(GroupsTreeWidget::fixtureMimeType(), QStringLiteral("application/x-my-fixture"));
}

QTEST_MAIN(TestCanvasItems)
#include "test_canvasitems.moc"
