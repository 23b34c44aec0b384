// The drawing space of the simulation windows: 1920 units across the scene, LED outlines moved
// into it with their centres.

#include "simulation/feed/simviewgeometry.h"

#include <QTest>

class TestSimViewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void scaleFollowsTheSceneWidth_data()
    {
        QTest::addColumn<QRectF>("scene");
        QTest::addColumn<double>("scale");
        QTest::newRow("960 wide") << QRectF(0, 0, 960, 100) << 2.0;
        QTest::newRow("3840 wide, moved") << QRectF(-50, 20, 3840, 10) << 0.5;
        QTest::newRow("no width") << QRectF(10, 10, 0, 50) << 1.0;
    }

    void scaleFollowsTheSceneWidth()
    {
        QFETCH(QRectF, scene);
        QFETCH(double, scale);
        QCOMPARE(simViewScale(scene), scale);
    }

    void outlinesMoveWithTheirCentres()
    {
        const QRectF scene(100, 50, 960, 540);
        const QList<QPolygonF> outlines{QPolygonF(QRectF(100, 50, 10, 20)), QPolygonF(),
                                        QPolygonF({QPointF(200, 60), QPointF(206, 60),
                                                   QPointF(203, 69)})};
        const SimViewLeds leds = mapLedsToSimView(outlines, scene);
        QCOMPARE(leds.polygons.size(), 3);
        QCOMPARE(leds.centres.size(), 3);
        QCOMPARE(leds.polygons.at(0), QPolygonF(QRectF(0, 0, 20, 40)));
        // A closed rectangle repeats its first corner, which counts in the mean.
        QCOMPARE(leds.centres.at(0), QPointF(8, 16));
        QVERIFY(leds.polygons.at(1).isEmpty());
        QCOMPARE(leds.centres.at(1), QPointF());
        QCOMPARE(leds.polygons.at(2).at(2), QPointF(206, 38));
        QCOMPARE(leds.centres.at(2), QPointF(206, 26));
    }
};

QTEST_MAIN(TestSimViewGeometry)
#include "test_simviewgeometry.moc"
