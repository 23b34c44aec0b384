// The drawing space of the simulation windows: 1920 units across the scene, LED outlines moved
// into it with their centres, and the fit of an area into a view or frame.

#include "simulation/feed/simviewgeometry.h"

#include <QTest>

// Checks the geometry with plain numbers, without opening a window. Scenes are scaled to 1920
// units across and shifted to the origin, and an area is then fitted into a view by a zoom and a
// pan. Each slot ending in _data supplies the rows for the slot of the same name, which runs once
// per row.
class TestSimViewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void scaleFollowsTheSceneWidth_data()
    {
        QTest::addColumn<QRectF>("scene");
        QTest::addColumn<double>("scale");
        // The scale is 1920 divided by the scene's width: 1920 / 960 = 2 and 1920 / 3840 = 0.5.
        // Position and height have no influence, and a width of zero gives 1 instead of a division
        // by zero.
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
        // This scene gives a scale of 2 and an origin of (100, 50), so the triangle's tip (203,
        // 69) becomes ((203 - 100) * 2, (69 - 50) * 2) = (206, 38).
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
        // An empty outline keeps its place in both lists, so an LED's index stays valid across
        // them.
        QVERIFY(leds.polygons.at(1).isEmpty());
        QCOMPARE(leds.centres.at(1), QPointF());
        QCOMPARE(leds.polygons.at(2).at(2), QPointF(206, 38));
        // Mean of the three moved corners (200, 20), (212, 20) and (206, 38).
        QCOMPARE(leds.centres.at(2), QPointF(206, 26));
    }

    void areaIsTheBackgroundOrTheDefault()
    {
        QCOMPARE(simViewArea(QSize(1920, 5760)), QRectF(0, 0, 1920, 5760));
        // A default QSize is invalid. One side of zero is enough to get the default area as well,
        // even though the width is usable.
        QCOMPARE(simViewArea(QSize()), QRectF(0, 0, 1920, 1080));
        QCOMPARE(simViewArea(QSize(1920, 0)), QRectF(0, 0, 1920, 1080));
    }

    void fitShowsTheAreaWholeAndCentred_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("pan");
        // The zoom is the smaller of the two side ratios, here min(960 / 1920, 780 / 480) = 0.5.
        // The area is then 240 high, and half of the remaining 540 gives the pan of 270.
        QTest::newRow("wide into a window") << QRectF(0, 0, 1920, 480) << QSizeF(960, 780) << 0.5
                                            << QPointF(0, 270);
        QTest::newRow("tall into a window") << QRectF(0, 0, 1920, 5760) << QSizeF(944, 781)
                                            << 781.0 / 5760 << QPointF((944 - 1920 * 781.0 / 5760) / 2, 0);
        QTest::newRow("export of the default area") << QRectF(0, 0, 1920, 1080) << QSizeF(1280, 1280)
                                                    << 2.0 / 3 << QPointF(0, 280);
        // The pan also cancels the area's own origin: at zoom 2 the left edge lies at 200, so x is
        // -200. In y, the centring margin of 100 and the origin's 100 cancel out.
        QTest::newRow("moved area") << QRectF(100, 50, 200, 100) << QSizeF(400, 400) << 2.0
                                    << QPointF(-200, 0);
        // An empty side on either part gives zoom 1 and no pan, rather than a zoom of zero or a
        // division by zero.
        QTest::newRow("empty view") << QRectF(0, 0, 1920, 1080) << QSizeF(0, 500) << 1.0 << QPointF();
        QTest::newRow("empty area") << QRectF(0, 0, 0, 1080) << QSizeF(800, 500) << 1.0 << QPointF();
    }

    void fitShowsTheAreaWholeAndCentred()
    {
        QFETCH(QRectF, area);
        QFETCH(QSizeF, view);
        QFETCH(double, zoom);
        QFETCH(QPointF, pan);
        const SimViewFit fit = fitSimView(area, view);
        // QCOMPARE compares doubles with a small tolerance, so quotients such as 2.0 / 3 need not
        // match to the last bit.
        QCOMPARE(fit.zoom, zoom);
        QCOMPARE(fit.pan, pan);
    }
};

QTEST_MAIN(TestSimViewGeometry)
#include "test_simviewgeometry.moc"
