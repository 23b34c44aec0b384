// The shared cubic flattening against Qt's own: QPainterPath::toSubpathPolygons flattens a cubic
// with the same halving at a tolerance of 0.5, which is the raster engine's 0.25 under a painter
// scale of one half, so the corners must be equal bit for bit. The disc and arc painters' halving
// (CubicMidpoint::Step) rounds differently only in the last bits.

#include <QTest>

#include "animation/raster/cubicflatten.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <vector>

using ilo::CubicMidpoint;
using ilo::flattenCubic;

namespace {

struct Curve {
    QPointF p0, c1, c2, end;
};

// The corners Qt flattens the cubic into, its start included.
std::vector<QPointF> qtCorners(const Curve &curve)
{
    QPainterPath path(curve.p0);
    path.cubicTo(curve.c1, curve.c2, curve.end);
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform());
    return polygons.isEmpty() ? std::vector<QPointF>()
                              : std::vector<QPointF>(polygons.front().begin(),
                                                     polygons.front().end());
}

std::vector<QPointF> corners(const Curve &curve, double scale, CubicMidpoint midpoint)
{
    std::vector<QPointF> points{curve.p0};
    flattenCubic(curve.p0, curve.c1, curve.c2, curve.end, scale, points, midpoint);
    return points;
}

QString describe(const std::vector<QPointF> &points)
{
    QStringList text;
    for (const QPointF &p : points)
        text << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
    return text.join(QLatin1Char(' '));
}

} // namespace

class TestCubicFlatten : public QObject
{
    Q_OBJECT

private slots:
    void averageIsQtsFlattening_data();
    void averageIsQtsFlattening();
    void stepFollowsTheSameHalves_data() { averageIsQtsFlattening_data(); }
    void stepFollowsTheSameHalves();
    void stepHalvesFromTheFirstPoint();
    void appendsAfterWhatIsThere();
    void tolerance_data();
    void tolerance();
};

void TestCubicFlatten::averageIsQtsFlattening_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("minimumLines");
    QTest::addColumn<int>("maximumLines");
    constexpr double k = 0.5522847498;
    QTest::newRow("straight") << Curve{{0, 0}, {10, 5}, {20, 10}, {30, 15}} << 1 << 1;
    QTest::newRow("within a pixel")
        << Curve{{0, 0}, {0.9, -0.6}, {-0.3, 0.7}, {0.6, 0.2}} << 1 << 8;
    QTest::newRow("quarter circle r 0.4")
        << Curve{{0.4, 0}, {0.4, 0.4 * k}, {0.4 * k, 0.4}, {0, 0.4}} << 1 << 4;
    QTest::newRow("quarter circle r 7.3")
        << Curve{{7.3, 0}, {7.3, 7.3 * k}, {7.3 * k, 7.3}, {0, 7.3}} << 2 << 16;
    QTest::newRow("quarter circle r 250 off centre")
        << Curve{{350.25, 40}, {350.25, 40 + 250 * k}, {100.25 + 250 * k, 290}, {100.25, 290}}
        << 8 << 64;
    QTest::newRow("s curve") << Curve{{-20, 3}, {60, -40}, {-35, 90}, {41.5, 12.25}} << 8 << 128;
    QTest::newRow("loop") << Curve{{0, 0}, {100, 100}, {-50, 100}, {50, 0}} << 8 << 128;
    QTest::newRow("cusp") << Curve{{0, 0}, {30, 30}, {0, 30}, {30, 0}} << 4 << 64;
    // Nine halvings at most: 512 lines, however large the curve.
    QTest::newRow("huge") << Curve{{0, 0}, {1e7, 0}, {1e7, 1e7}, {0, 1e7}} << 512 << 512;
}

void TestCubicFlatten::averageIsQtsFlattening()
{
    QFETCH(Curve, curve);
    QFETCH(int, minimumLines);
    QFETCH(int, maximumLines);
    const std::vector<QPointF> expected = qtCorners(curve);
    const std::vector<QPointF> actual = corners(curve, 0.5, CubicMidpoint::Average);
    const int lines = int(actual.size()) - 1;
    QVERIFY2(lines >= minimumLines && lines <= maximumLines, qPrintable(QString::number(lines)));
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("flattened: %1\nQt: %2")
                            .arg(describe(actual), describe(expected))));
    for (size_t i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].x(), expected[i].x()); // exactly, not fuzzily
        QCOMPARE(actual[i].y(), expected[i].y());
    }
}

void TestCubicFlatten::stepFollowsTheSameHalves()
{
    QFETCH(Curve, curve);
    const std::vector<QPointF> average = corners(curve, 1.0, CubicMidpoint::Average);
    const std::vector<QPointF> step = corners(curve, 1.0, CubicMidpoint::Step);
    QCOMPARE(step.size(), average.size());
    QCOMPARE(step.back(), curve.end);
    for (size_t i = 0; i < step.size(); ++i) {
        QVERIFY(std::abs(step[i].x() - average[i].x()) <= 1e-9 * (1.0 + std::abs(average[i].x())));
        QVERIFY(std::abs(step[i].y() - average[i].y()) <= 1e-9 * (1.0 + std::abs(average[i].y())));
    }
}

void TestCubicFlatten::stepHalvesFromTheFirstPoint()
{
    // Flattened into two lines: one halving, whose middle rounds apart with the two midpoints.
    const double xs[4] = {-1.8, 3.1, 0.4, 2.7};
    const double ys[4] = {1.1, -1.1, 0.4, -2.5};
    const auto middle = [](const double (&v)[4]) {
        const auto half = [](double a, double b) { return a + (b - a) * 0.5; };
        const double a = half(v[0], v[1]), b = half(v[1], v[2]), c = half(v[2], v[3]);
        return half(half(a, b), half(b, c));
    };
    const Curve curve{{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
    const std::vector<QPointF> step = corners(curve, 1.0, CubicMidpoint::Step);
    const std::vector<QPointF> average = corners(curve, 1.0, CubicMidpoint::Average);
    QCOMPARE(step.size(), size_t(3));
    QCOMPARE(step[1].x(), middle(xs));
    QCOMPARE(step[1].y(), middle(ys));
    QCOMPARE(step[2], curve.end);
    QCOMPARE(average.size(), size_t(3));
    QVERIFY(step[1].x() != average[1].x() || step[1].y() != average[1].y());
}

void TestCubicFlatten::appendsAfterWhatIsThere()
{
    std::vector<QPointF> points{{-1.0, -1.0}, {0.0, 0.0}};
    flattenCubic({0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, 1.0, points);
    QVERIFY(points.size() > 3);
    QCOMPARE(points[0], QPointF(-1.0, -1.0));
    QCOMPARE(points[1], QPointF(0.0, 0.0));
    QCOMPARE(points.back(), QPointF(0.0, 10.0));
}

void TestCubicFlatten::tolerance_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("magnification");
    // The deviation grows with the square of a curve's size and the chord with its size, so a
    // painter scale of s flattens as Qt flattens the curve magnified 2 s times (exact for powers
    // of two). None above zero counts as one.
    QTest::newRow("scale 1") << 1.0 << 2.0;
    QTest::newRow("scale 0") << 0.0 << 2.0;
    QTest::newRow("scale -3") << -3.0 << 2.0;
    QTest::newRow("scale 4") << 4.0 << 8.0;
    QTest::newRow("scale 1/16") << 1.0 / 16.0 << 0.125;
}

void TestCubicFlatten::tolerance()
{
    QFETCH(double, scale);
    QFETCH(double, magnification);
    const Curve curve{{100.0, 0.0}, {100.0, 133.0}, {-100.0, 133.0}, {-100.0, 0.0}};
    const auto magnified = [magnification](QPointF p) { return p * magnification; };
    std::vector<QPointF> expected = qtCorners(Curve{magnified(curve.p0), magnified(curve.c1),
                                                    magnified(curve.c2), magnified(curve.end)});
    for (QPointF &p : expected)
        p /= magnification;
    const std::vector<QPointF> actual = corners(curve, scale, CubicMidpoint::Average);
    QVERIFY(actual.size() > 4);
    QVERIFY2(actual == expected,
             qPrintable(QStringLiteral("flattened: %1\nQt: %2")
                            .arg(describe(actual), describe(expected))));
}

QTEST_GUILESS_MAIN(TestCubicFlatten)
#include "test_cubicflatten.moc"
