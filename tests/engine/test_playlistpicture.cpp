// The one picture of a playlist group: its size for every output resolution, and where each LED
// reads it for a layout stretched, moved and turned over the group's frame.

#include "engine/playlist/playlistpicture.h"

#include "core/core.h"

#include <QTest>

#include <cmath>

using namespace ilo::playlistpicture;

namespace {

// Three LEDs in a row, one unit squares at x = 0, 1 and 2: the box runs from 0 to 3.
LedShapes row()
{
    return gridShapes({QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(2, 0, 0)});
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

class TestPlaylistPicture : public QObject
{
    Q_OBJECT

private slots:
    void sizeIsASquareOfTheOutputHeight_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 x 480") << int(ilo::Resolution640x480) << QSize(480, 480);
        QTest::newRow("1280 x 720") << int(ilo::Resolution1280x720) << QSize(720, 720);
        QTest::newRow("1920 x 1080") << int(ilo::Resolution1920x1080) << QSize(1080, 1080);
        QTest::newRow("2560 x 1440") << int(ilo::Resolution2560x1440) << QSize(1440, 1440);
        QTest::newRow("3840 x 2160") << int(ilo::Resolution3840x2160) << QSize(2160, 2160);
    }
    void sizeIsASquareOfTheOutputHeight()
    {
        QFETCH(int, resolution);
        QFETCH(QSize, size);
        QCOMPARE(groupPictureSize(ilo::RenderResolution(resolution)), size);
    }

    void placesFollowTheLayout_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QList<QPointF>>("places");
        // The middles of the squares (0.5, 1.5 and 2.5 of 3), at the row's middle height.
        QTest::newRow("the whole frame")
            << QRectF(0, 0, 1, 1) << 0.0
            << QList<QPointF>{{1.0 / 6, 0.5}, {0.5, 0.5}, {5.0 / 6, 0.5}};
        QTest::newRow("moved and shrunk")
            << QRectF(0.2, 0.4, 0.6, 0.2) << 0.0
            << QList<QPointF>{{0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}};
        // Turned a quarter clockwise about its middle (0.5, 0.5): the row stands top to bottom.
        QTest::newRow("turned a quarter")
            << QRectF(0.2, 0.4, 0.6, 0.2) << 90.0
            << QList<QPointF>{{0.5, 0.3}, {0.5, 0.5}, {0.5, 0.7}};
        QTest::newRow("turned half") << QRectF(0.2, 0.4, 0.6, 0.2) << 180.0
                                     << QList<QPointF>{{0.7, 0.5}, {0.5, 0.5}, {0.3, 0.5}};
        QTest::newRow("turned a full turn") << QRectF(0.2, 0.4, 0.6, 0.2) << 360.0
                                            << QList<QPointF>{{0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}};
        QTest::newRow("no layout") << QRectF() << 0.0
                                   << QList<QPointF>{{-1, -1}, {-1, -1}, {-1, -1}};
    }
    void placesFollowTheLayout()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, degrees);
        QFETCH(QList<QPointF>, places);
        Placement placement;
        placement.rect = rect;
        placement.rotationDegrees = degrees;
        const QList<QPointF> got = ledPlaces(row(), placement).framePositions;
        QCOMPARE(got.size(), places.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(near(got.at(i), places.at(i)),
                     qPrintable(QStringLiteral("LED %1 at %2, %3").arg(i).arg(got.at(i).x())
                                    .arg(got.at(i).y())));
    }

    void onlyVolumetricTypesColourPerPosition()
    {
        QVERIFY(takesVolumeColours(78));  // Helix Snake, a "3D Anim"
        QVERIFY(!takesVolumeColours(101)); // DNA, a kinetic field: it follows the picture
        QVERIFY(!takesVolumeColours(42));  // Circle
    }
};

QTEST_GUILESS_MAIN(TestPlaylistPicture)

#include "test_playlistpicture.moc"
