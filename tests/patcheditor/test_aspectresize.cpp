// A corner drag with the aspect ratio kept: the shorter side grows to the ratio, at least 1 x 1,
// and the corner opposite the dragged one stays where it was.

#include "patcheditor/aspectresize.h"

#include <QTest>

class TestAspectResize : public QObject
{
    Q_OBJECT

private slots:
    void oppositeCornerStays_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<QRectF>("dragged");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRectF>("expected");
        // Dragged to 40 x 10 with ratio 2: the height grows to 20.
        QTest::newRow("bottom right") << int(LedItem::HandleBottomRight) << QRectF(0, 0, 40, 10)
                                      << 2.0 << QRectF(0, 0, 40, 20);
        QTest::newRow("top left") << int(LedItem::HandleTopLeft) << QRectF(0, 0, 40, 10) << 2.0
                                  << QRectF(0, -10, 40, 20);
        // Dragged to 10 x 30 with ratio 2: the width grows to 60.
        QTest::newRow("top right") << int(LedItem::HandleTopRight) << QRectF(5, 5, 10, 30)
                                   << 2.0 << QRectF(5, 5, 60, 30);
        QTest::newRow("bottom left") << int(LedItem::HandleBottomLeft) << QRectF(5, 5, 10, 30)
                                     << 2.0 << QRectF(-45, 5, 60, 30);
        QTest::newRow("never below one") << int(LedItem::HandleBottomRight)
                                         << QRectF(0, 0, 0.1, 0.1) << 0.5 << QRectF(0, 0, 1, 1);
    }

    void oppositeCornerStays()
    {
        QFETCH(int, corner);
        QFETCH(QRectF, dragged);
        QFETCH(double, ratio);
        QFETCH(QRectF, expected);
        QCOMPARE(keepAspectFromCorner(dragged, LedItem::HandlePos(corner), ratio), expected);
    }
};

QTEST_MAIN(TestAspectResize)
#include "test_aspectresize.moc"
