// The scene tile: where a picture lies inside it for each aspect-ratio mode, and what repaints
// and announcements its setters make.

#include "live/videosceneitem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

class TestVideoSceneItem : public QObject
{
    Q_OBJECT

private slots:
    void defaultsBeforeTheCarouselSetsARect()
    {
        VideoSceneItem item(3);
        QCOMPARE(item.type(), QGraphicsItem::UserType + 10);
        QCOMPARE(item.sceneIndex(), 3);
        QVERIFY(item.rect().isNull());
        QCOMPARE(item.acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(item.renderedFrameRectLocalFor(QSize(1280, 720)).isNull());
        QVERIFY(item.renderedFrameRectLocal().isNull());
        QCOMPARE(item.getRenderedFrameRect(QSize(400, 300)), QRectF(0, 0, 400, 300));
    }

    void frameRect_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("tile");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("ignore fills the tile")
            << int(Qt::IgnoreAspectRatio) << QSize(1280, 720) << QRectF(10, 20, 400, 400)
            << QRectF(10, 20, 400, 400);
        QTest::newRow("keep letterboxes")
            << int(Qt::KeepAspectRatio) << QSize(1280, 720) << QRectF(0, 0, 400, 400)
            << QRectF(0, 87.5, 400, 225);
        QTest::newRow("expanding covers")
            << int(Qt::KeepAspectRatioByExpanding) << QSize(100, 50) << QRectF(0, 0, 100, 100)
            << QRectF(-50, 0, 200, 100);
        QTest::newRow("empty picture gives the tile")
            << int(Qt::KeepAspectRatio) << QSize() << QRectF(0, 0, 50, 60) << QRectF(0, 0, 50, 60);
    }

    void frameRect()
    {
        QFETCH(int, mode);
        QFETCH(QSize, picture);
        QFETCH(QRectF, tile);
        QFETCH(QRectF, expected);
        VideoSceneItem item(1);
        item.setRect(tile);
        item.setAspectRatioMode(Qt::AspectRatioMode(mode));
        QCOMPARE(item.renderedFrameRectLocalFor(picture), expected);
    }

    void currentFrameDrivesTheQueries()
    {
        VideoSceneItem item(1);
        item.setRect(0, 0, 400, 400);
        item.setAspectRatioMode(Qt::KeepAspectRatio);
        QCOMPARE(item.renderedFrameRectLocal(), QRectF(0, 0, 400, 400));
        item.setFrame(QImage(1280, 720, QImage::Format_RGB32));
        QCOMPARE(item.renderedFrameRectLocal(), QRectF(0, 87.5, 400, 225));
        QCOMPARE(item.getRenderedFrameRect(QSize(800, 800)), QRectF(0, 175, 800, 450));
        item.setFrame(QImage());
        QCOMPARE(item.getRenderedFrameRect(QSize(800, 800)), QRectF(0, 0, 800, 800));
    }

    void expandedIsAnnouncedOnEveryCall()
    {
        VideoSceneItem item(1);
        QSignalSpy expanded(&item, &VideoSceneItem::expanded);
        QSignalSpy collapsed(&item, &VideoSceneItem::collapsed);
        item.setExpanded(true);
        item.setExpanded(true);
        QCOMPARE(expanded.count(), 2);
        QVERIFY(item.isExpanded());
        item.setExpanded(false);
        QCOMPARE(collapsed.count(), 1);
    }

    void hiddenBackgroundStillShowsTileAndLabel()
    {
        QGraphicsScene scene(0, 0, 100, 60);
        auto *item = new VideoSceneItem(4);
        scene.addItem(item);
        item->setRect(0, 0, 100, 60);
        QImage white(100, 60, QImage::Format_RGB32);
        white.fill(Qt::white);
        item->setFrame(white);
        item->setBackgroundVisible(false);
        QImage canvas(100, 60, QImage::Format_RGB32);
        canvas.fill(Qt::red);
        QPainter painter(&canvas);
        scene.render(&painter, QRectF(0, 0, 100, 60), QRectF(0, 0, 100, 60));
        painter.end();
        // Black tile where no label is drawn; the label paints white pixels near the top left.
        QCOMPARE(canvas.pixelColor(90, 50), QColor(Qt::black));
        bool labelPixel = false;
        for (int y = 0; y < 20 && !labelPixel; ++y)
            for (int x = 0; x < 60 && !labelPixel; ++x)
                labelPixel = qGray(canvas.pixel(x, y)) > 128;
        QVERIFY(labelPixel);
        item->setBackgroundVisible(true);
        canvas.fill(Qt::red);
        QPainter again(&canvas);
        scene.render(&again, QRectF(0, 0, 100, 60), QRectF(0, 0, 100, 60));
        again.end();
        QCOMPARE(canvas.pixelColor(90, 50), QColor(Qt::white));
    }
};

QTEST_MAIN(TestVideoSceneItem)
#include "test_videosceneitem.moc"
