// Summed polygon coverage against QPainter's antialiased fill of the same polygons: each pixel's
// share inside must match the painter's within its 8-bit rounding (and the rasteriser's own
// sub-pixel grid), for polygons inside, across and around the rectangle, either way round.

#include <QtTest>

#include "animation/organic/polygoncoverage.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

using ilo::organic::PolygonCoverage;

// Lets the point list be stored in a QVariant, which test data columns and QFETCH rely on. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<QPointF>)

namespace {

// A wavy ring, as the rings of the neon landscape are.
std::vector<QPointF> ring(QPointF centre, double radius, double wave, int corners, bool reversed)
{
    std::vector<QPointF> points;
    // Running to corners inclusive repeats the first corner at the end, so 40 corners give 41
    // points and a closed ring.
    for (int m = 0; m <= corners; ++m) {
        // Counting the corners down walks the same ring the other way round, which flips the sign
        // of its area but not its shape.
        const double alpha = 2.0 * M_PI * (reversed ? corners - m : m) / corners;
        // Four bumps per turn; the distance from the centre stays within radius plus or minus
        // wave.
        const double rho = radius + wave * std::sin(4.0 * alpha + 0.7);
        points.emplace_back(centre.x() + rho * std::cos(alpha), centre.y() + rho * std::sin(alpha));
    }
    return points;
}

// QPainter's coverage of the polygon over the rectangle, 0 to 1 per pixel.
std::vector<float> painterCoverage(const std::vector<QPointF> &points, const QRect &area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(-area.x(), -area.y());
        QPainterPath path;
        path.moveTo(points.front());
        // The list must not be empty. A path that is left open, like the triangle's, is closed by
        // the fill itself.
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        painter.fillPath(path, Qt::white);
    }
    std::vector<float> coverage;
    for (int y = 0; y < image.height(); ++y) {
        // Opaque white on a transparent image leaves the covered share in the alpha channel, in
        // steps of 1/255.
        for (int x = 0; x < image.width(); ++x)
            coverage.push_back(float(qAlpha(image.pixel(x, y))) / 255.0f);
    }
    return coverage;
}

} // namespace

class TestPolygonCoverage : public QObject
{
    Q_OBJECT

private slots:
    void matchesPainterFill_data();
    void matchesPainterFill();
    void sumsPolygonsAndWeights();
};

void TestPolygonCoverage::matchesPainterFill_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<QRect>("area");
    // Unequal sides and a corner away from the origin make swapped axes or a forgotten offset show
    // up.
    const QRect area(100, 50, 97, 61);
    QTest::newRow("ring inside") << ring({148.3, 80.1}, 20.0, 4.0, 40, false) << area;
    QTest::newRow("ring reversed") << ring({148.3, 80.1}, 20.0, 4.0, 40, true) << area;
    QTest::newRow("ring across the edges") << ring({120.7, 60.2}, 45.0, 9.0, 40, false) << area;
    // The ring never comes closer than about 280 to its centre, while the farthest corner of the
    // area is about 58 away, so every pixel is fully covered.
    QTest::newRow("ring around the area") << ring({148.0, 80.0}, 300.0, 20.0, 40, false) << area;
    // The ring reaches no further left than 365 and the area ends at 197, so the expected coverage
    // is 0 throughout.
    QTest::newRow("ring beyond the area") << ring({400.0, 400.0}, 30.0, 5.0, 40, false) << area;
    QTest::newRow("triangle with long slants")
            << std::vector<QPointF>{{90.2, 48.0}, {210.5, 70.25}, {101.0, 115.5}} << area;
    QTest::newRow("axis-aligned square")
            << std::vector<QPointF>{{110.0, 60.0}, {130.0, 60.0}, {130.0, 80.0}, {110.0, 80.0}}
            << area;
    // Only 0.4 high where it is widest, so no pixel is ever full.
    QTest::newRow("thin sliver")
            << std::vector<QPointF>{{95.0, 70.0}, {205.0, 71.3}, {95.0, 70.4}} << area;
}

void TestPolygonCoverage::matchesPainterFill()
{
    QFETCH(std::vector<QPointF>, points);
    QFETCH(QRect, area);
    PolygonCoverage coverage;
    // The order matters: reset sets the rectangle, polygons are added, and resolve must come
    // before rows are read.
    coverage.reset(area);
    coverage.addPolygon(points, 1.0f);
    coverage.resolve();
    const std::vector<float> expected = painterCoverage(points, area);
    float worst = 0.0f;
    double total = 0.0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const float difference = std::abs(coverage.row(y)[x]
                                               - expected[size_t(y * area.width() + x)]);
            worst = std::max(worst, difference);
            total += difference;
        }
    }
    // A single pixel may be off by up to 0.03, between 7 and 8 steps of 255; the average over all
    // 5917 pixels must stay below 0.002, which catches a small but general drift. The second
    // message prints the sum, not the average.
    QVERIFY2(worst < 0.03f, qPrintable(QString::number(worst)));
    QVERIFY2(total / (area.width() * area.height()) < 0.002, qPrintable(QString::number(total)));
}

// The inner ring runs the other way round and must still add its weight instead of cutting a hole:
// 3 + 3 + 0.5 = 6.5 in the middle.
void TestPolygonCoverage::sumsPolygonsAndWeights()
{
    const QRect area(0, 0, 64, 48);
    const std::vector<QPointF> outer = ring({32.0, 24.0}, 20.0, 2.0, 40, false);
    const std::vector<QPointF> inner = ring({32.0, 24.0}, 8.0, 1.0, 40, true);
    PolygonCoverage coverage;
    coverage.reset(area);
    QVERIFY(coverage.isEmpty());
    coverage.addPolygon(outer, 3.0f);
    coverage.addPolygon(inner, 3.0f);
    coverage.addEverywhere(0.5f);
    QVERIFY(!coverage.isEmpty());
    coverage.resolve();
    QCOMPARE(coverage.row(24)[32], 6.5f);   // inside both
    // This pixel is about 15 from the centre, beyond the inner ring's largest radius of 9 and
    // within the outer ring's smallest of 18.
    QCOMPARE(coverage.row(24)[17], 3.5f);   // between them
    QCOMPARE(coverage.row(2)[2], 0.5f);     // outside both
    QCOMPARE(coverage.row(47)[63], 0.5f);
}

// Filling paths on a QImage needs no window system, so the application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestPolygonCoverage)
#include "test_polygoncoverage.moc"
