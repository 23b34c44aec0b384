#include <QTest>

#include "animation/geometric/bouncingthingsanimation.h"
#include "animation/geometric/movingpointsanimation.h"
#include "animation/geometric/spiderwebanimation.h"
#include "animation/raster/parallelrows.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

ilo::MovingPointsSettings plainPoints()
{
    ilo::MovingPointsSettings settings;
    settings.primaryColor = Qt::white;
    settings.secondaryColor = Qt::black;
    settings.gridAngleDegrees = 0.0f;
    settings.streamSpeed = 0.0;
    return settings;
}

ilo::BouncingThingsSettings oneBox()
{
    ilo::BouncingThingsSettings settings;
    settings.objectCount = 1;
    settings.objectWidth = 20;
    settings.objectHeight = 10;
    settings.objectColor = Qt::white;
    settings.backgroundColor = Qt::black;
    return settings;
}

// The bounding box of the pixels brighter than half.
QRect litBox(const QImage &image)
{
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            if (qGray(line[x]) > 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

class TestGeometricPoints : public QObject
{
    Q_OBJECT
private slots:
    void dotsSitOnTheGrid()
    {
        // No rotation, no streaming: columns of dots every 52 pixels through the centre, with
        // the dots of even columns at gy = ±26 (the middle of each pitch).
        MovingPointsAnimation animation(plainPoints());
        const QImage image = animation.renderFrame({208, 208}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 104, 104 + 26), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 104 + 52, 104 - 26), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 104 + 26, 104), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 104, 104), QColor(Qt::black));
    }

    void spacingBelowTenUsesTen()
    {
        ilo::MovingPointsSettings settings = plainPoints();
        settings.spacing = 2.0f;
        settings.dotRadius = 2.0f;
        const QImage image = MovingPointsAnimation(settings).renderFrame({100, 100}, 0.0, 1.0, {});
        // Dots at gx multiples of 10 and gy at 5 + multiples of 10.
        GEO_COMPARE_COLOUR(pixel(image, 50, 55), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 60, 45), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 55, 50), QColor(Qt::black));
    }

    void rowsTakeOverAfterThePhase()
    {
        // Between P + D and 2P + D only the rows count: dots at gy multiples of 52 and gx at 26.
        ilo::MovingPointsSettings settings = plainPoints();
        const QImage image = MovingPointsAnimation(settings).renderFrame({208, 208}, 4.6, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 104 + 26, 104), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 104, 104 + 26), QColor(Qt::black));
    }

    void midSwingsTheGridOnlyWhenAudible()
    {
        MovingPointsAnimation animation(plainPoints());
        // sin(2 × t) is 0 at t = 0: mid changes nothing then.
        QCOMPARE(animation.renderFrame({80, 80}, 0.0, 1.0, audio(0, 1, 0)),
                 animation.renderFrame({80, 80}, 0.0, 1.0, audio(0, 0, 0)));
        QVERIFY(animation.renderFrame({80, 80}, 0.7, 1.0, audio(0, 1, 0))
                != animation.renderFrame({80, 80}, 0.7, 1.0, audio(0, 0, 0)));
    }

    void pointsSameWithOneOrSeveralWorkers()
    {
        ilo::setParallelRowsMaxThreads(1);
        const QImage single = MovingPointsAnimation(ilo::MovingPointsSettings())
                                  .renderFrame({190, 130}, 4.2, 1.0, audio(0.2, 0.3, 0.4));
        ilo::setParallelRowsMaxThreads(0);
        QCOMPARE(MovingPointsAnimation(ilo::MovingPointsSettings())
                     .renderFrame({190, 130}, 4.2, 1.0, audio(0.2, 0.3, 0.4)),
                 single);
    }

    void boxesKeepTheirMotionAcrossObjects()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        const QRect first = litBox(BouncingThingsAnimation(settings).renderFrame({300, 200}, 1.0,
                                                                                 1.0, {}));
        QCOMPARE(first.size(), QSize(20, 10));
        const QRect later = litBox(BouncingThingsAnimation(settings).renderFrame(
            {300, 200}, 1.01, 1.0, {}));
        // At most 3 pixels per 10 ms at up to 300 pixels per second.
        QVERIFY((later.topLeft() - first.topLeft()).manhattanLength() <= 8);
        QVERIFY(QRect(0, 0, 300, 200).contains(first));
    }

    void wideBoxStaysAtTheLeft()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        settings.objectWidth = 500;
        for (const double time : {0.3, 1.7, 9.1}) {
            const QImage image = BouncingThingsAnimation(settings).renderFrame({300, 200}, time,
                                                                                1.0, {});
            QVERIFY(litBox(image).left() <= 1);
        }
    }

    void noBoxesShowTheBackground()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        settings.objectCount = 0;
        settings.backgroundColor = QColor(10, 20, 30);
        const QImage image = BouncingThingsAnimation(settings).renderFrame({50, 40}, 3.0, 1.0, {});
        QImage expected(50, 40, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(10, 20, 30));
        QCOMPARE(image, expected);
    }

    void randomBoxColoursAreBright()
    {
        ilo::BouncingThingsSettings settings = oneBox();
        settings.randomize = true;
        settings.objectWidth = 40;
        settings.objectHeight = 40;
        settings.objectCount = 1;
        const QImage image = BouncingThingsAnimation(settings).renderFrame({400, 400}, 2.0, 1.0,
                                                                            {});
        const QRect box = litBox(image);
        const QColor colour = pixel(image, box.center().x(), box.center().y());
        QCOMPARE(colour.value(), 255);
        QVERIFY(colour.hsvSaturation() >= 179 && colour.hsvSaturation() <= 255);
    }

    void webWithoutJitterIsASquareGrid()
    {
        ilo::SpiderWebSettings settings;
        settings.jitter = 0.0f;
        settings.speedFactor = 0.0;
        settings.edgeColor = Qt::white;
        settings.cellColor = Qt::black;
        // Time 0: no drift; cells of 80 pixels with the picture centre on a cell corner, points
        // at the cell centres, so borders run along the cell edges through the centre.
        const QImage image = SpiderWebAnimation(settings).renderFrame({320, 240}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 160, 200), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 40, 120), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 200, 160), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 120, 80), QColor(Qt::black));
    }

    void webCellSizeBelowThirtyUsesThirty()
    {
        ilo::SpiderWebSettings settings;
        settings.jitter = 0.0f;
        settings.cellSize = 10.0f;
        settings.borderWidth = 4.0f;
        settings.edgeColor = Qt::white;
        settings.cellColor = Qt::black;
        const QImage image = SpiderWebAnimation(settings).renderFrame({300, 300}, 0.0, 1.0, {});
        GEO_COMPARE_COLOUR(pixel(image, 150, 165), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 165, 165), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(image, 180, 165), QColor(Qt::white));
    }

    void webHashIsAFraction()
    {
        double first = -1.0;
        double second = -1.0;
        SpiderWebAnimation::hash2(0, 0, first, second);
        QCOMPARE(first, 0.0);
        QCOMPARE(second, 0.0);
        SpiderWebAnimation::hash2(17, -4, first, second);
        QVERIFY(first >= 0.0 && first < 1.0);
        QVERIFY(second >= 0.0 && second < 1.0);
        QVERIFY(first != second);
    }

    void webSameWithOneOrSeveralWorkers()
    {
        ilo::setParallelRowsMaxThreads(1);
        const QImage single = SpiderWebAnimation(ilo::SpiderWebSettings())
                                  .renderFrame({257, 139}, 17.3, 1.0, audio(0.2, 0.3, 0.4));
        ilo::setParallelRowsMaxThreads(0);
        QCOMPARE(SpiderWebAnimation(ilo::SpiderWebSettings())
                     .renderFrame({257, 139}, 17.3, 1.0, audio(0.2, 0.3, 0.4)),
                 single);
    }

    void degenerateSettings_data() { geotest::addDegenerateNumberRows(); }
    void degenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        ilo::MovingPointsSettings points;
        points.speedFactor = number;
        points.spacing = float(number);
        points.dotRadius = float(number);
        points.streamSpeed = number;
        points.phaseDuration = number;
        points.transitionDuration = count == 0 ? 0.0 : number;
        MovingPointsAnimation pointsAnimation(points);
        renderDegenerate(pointsAnimation);

        ilo::BouncingThingsSettings boxes;
        boxes.objectCount = std::min(count, 50);
        boxes.objectWidth = count;
        boxes.objectHeight = negated(count);
        boxes.speedFactor = number;
        boxes.randomize = true;
        boxes.backgroundColor = QColor(12, 34, 56);
        BouncingThingsAnimation boxesAnimation(boxes);
        // No objects: only the background.
        renderDegenerate(boxesAnimation, boxes.objectCount == 0
                                             ? std::optional<QColor>(boxes.backgroundColor)
                                             : std::nullopt);

        ilo::SpiderWebSettings web;
        web.speedFactor = number;
        web.cellSize = float(number);
        web.borderWidth = float(number);
        web.jitter = float(number);
        SpiderWebAnimation webAnimation(web);
        renderDegenerate(webAnimation);
    }

    void hugeBoxCountIsBounded()
    {
        ilo::BouncingThingsSettings boxes = oneBox();
        boxes.objectCount = std::numeric_limits<int>::max();
        const QImage image = BouncingThingsAnimation(boxes).renderFrame({64, 48}, 1.0, 1.0, {});
        QCOMPARE(image.size(), QSize(64, 48));
    }
};

QTEST_MAIN(TestGeometricPoints)
#include "test_geometric_points.moc"
