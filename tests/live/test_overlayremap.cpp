// Overlays keep their place on the picture when the frame it is drawn in changes.

#include "live/overlayremap.h"

#include <QTest>

// Each row gives a placement in the old frame and what ilo::remapOverlay must return for the new
// one. The rects start at 0,0 in each row, so the place in the frame is carried by pos alone.
class TestOverlayRemap : public QObject
{
    Q_OBJECT

private slots:
    void remap_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("oldFrame");
        QTest::addColumn<QRectF>("newFrame");
        QTest::addColumn<QPointF>("expectedPos");
        QTest::addColumn<QRectF>("expectedRect");
        QTest::newRow("top-left quarter stays the top-left quarter")
            << QPointF(0, 0) << QRectF(0, 0, 225, 138) << QRectF(0, 0, 450, 276)
            << QRectF(0, 0, 1280, 720) << QPointF(0, 0) << QRectF(0, 0, 640, 360);
        // The position lies halfway into the old frame, 50 of 100 across and 20 of 40 down, hence
        // 100 + 0.5 x 200 = 200 and 0 + 0.5 x 80 = 40.
        QTest::newRow("offset frames")
            << QPointF(60, 40) << QRectF(0, 0, 50, 20) << QRectF(10, 20, 100, 40)
            << QRectF(100, 0, 200, 80) << QPointF(200, 40) << QRectF(0, 0, 100, 40);
        // A width of 500 in 200 is cut to the full frame, which leaves no room for an offset, so x
        // 30 becomes 0.
        QTest::newRow("wider than the frame is held to it at x 0")
            << QPointF(30, 0) << QRectF(0, 0, 500, 50) << QRectF(0, 0, 200, 100)
            << QRectF(0, 0, 400, 200) << QPointF(0, 0) << QRectF(0, 0, 400, 100);
        QTest::newRow("empty rect counts as the default")
            << QPointF(0, 0) << QRectF() << QRectF(0, 0, 450, 276) << QRectF(0, 0, 900, 552)
            << QPointF(0, 0) << QRectF(0, 0, 450, 276);
        // 0.1 of 100 is a share of 0.001; it is raised to 0.01, which is 10 of the new 1000.
        QTest::newRow("tiny overlays keep one percent")
            << QPointF(0, 0) << QRectF(0, 0, 0.1, 0.1) << QRectF(0, 0, 100, 100)
            << QRectF(0, 0, 1000, 1000) << QPointF(0, 0) << QRectF(0, 0, 10, 10);
        // Both frames are equal, so only the clamping acts: 190 + 20 would end at 210, so x
        // becomes 200 - 20 = 180 and y 100 - 10 = 90.
        QTest::newRow("outside the frame is pulled in")
            << QPointF(190, 95) << QRectF(0, 0, 20, 10) << QRectF(0, 0, 200, 100)
            << QRectF(0, 0, 200, 100) << QPointF(180, 90) << QRectF(0, 0, 20, 10);
    }

    void remap()
    {
        QFETCH(QPointF, pos);
        QFETCH(QRectF, rect);
        QFETCH(QRectF, oldFrame);
        QFETCH(QRectF, newFrame);
        QFETCH(QPointF, expectedPos);
        QFETCH(QRectF, expectedRect);
        const ilo::OverlayPlacement placed = ilo::remapOverlay(pos, rect, oldFrame, newFrame);
        QCOMPARE(placed.pos, expectedPos);
        QCOMPARE(placed.rect, expectedRect);
    }
};

QTEST_MAIN(TestOverlayRemap)
#include "test_overlayremap.moc"
