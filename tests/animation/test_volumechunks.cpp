// The pieces the LED volumes are worked out with: the chunk loop over projected positions, the
// coordinate range of the positions, and the cell-by-cell nearest distance and fall-off sums
// against straightforward loops over every position and every point.

#include <QTest>

#include "animation/kinetic/kineticframe.h"
#include "animation/raster/parallelrows.h"
#include "animation/volume/nearpoints.h"
#include "animation/volume/projectedchunks.h"
#include "animation/volume/volumeframe.h"

#include <atomic>
#include <limits>
#include <vector>

using namespace ilo;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

bool sameFloat(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// min over the points with d < m ? d : m, one after another, as the volumes did per LED.
float plainNearest(const QVector3D &q, const QList<QVector3D> &points, float start)
{
    float nearest = start;
    for (const QVector3D &p : points) {
        const float d2 = (q - p).lengthSquared();
        nearest = d2 < nearest ? d2 : nearest;
    }
    return nearest;
}

int plainFallOff(const QVector3D &q, const QList<QVector3D> &points, float radius2, double gain)
{
    int sum = 0;
    for (const QVector3D &p : points) {
        const float d2 = (q - p).lengthSquared();
        if (d2 < radius2)
            sum += kinetic::levelOf(std::min(1.0, gain * (1.0 - double(d2) / double(radius2))));
    }
    return sum;
}

} // namespace

class TestVolumeChunks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setParallelRowsMaxThreads(0); }

    // Every position lands in exactly one chunk, at its own slot, with its own coordinates.
    void chunksCoverEveryPosition_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("threads");
        for (const int count : {0, 1, 255, 256, 257, 1000, 20001})
            for (const int threads : {1, 0})
                QTest::addRow("%d positions, %d threads", count, threads) << count << threads;
    }
    void chunksCoverEveryPosition()
    {
        QFETCH(int, count);
        QFETCH(int, threads);
        setParallelRowsMaxThreads(threads);
        const QList<QVector3D> positions = cloud(count, 2000, 400, 99u);
        std::vector<std::atomic<int>> visits(size_t(positions.size()));
        std::vector<float> seen(size_t(positions.size()) * 2, -1.0f);
        std::atomic<bool> sound{true};
        volume::forEachProjectedChunk<2>(
            positions,
            [](const QVector3D &p) { return std::array<float, 2>{p.x(), p.y() + p.z()}; },
            [&](const volume::ProjectedChunk<2> &chunk) {
                if (chunk.count < 1 || chunk.count > volume::kChunk || chunk.start < 0
                    || chunk.start + chunk.count > count)
                    sound = false;
                for (int k = 0; k < chunk.count; ++k) {
                    const size_t i = size_t(chunk.start + k);
                    ++visits[i];
                    seen[2 * i] = chunk.column[0][k];
                    seen[2 * i + 1] = chunk.column[1][k];
                }
            });
        QVERIFY(sound);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            QCOMPARE(visits[size_t(i)].load(), 1);
            QCOMPARE(seen[2 * size_t(i)], positions[i].x());
            QCOMPARE(seen[2 * size_t(i) + 1], positions[i].y() + positions[i].z());
        }
    }

    // The range taken four positions per step equals the one taken position by position, with
    // coordinates that are not numbers left out, at every count around the step.
    void coordinateRangeMatchesPlainLoop_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("odd");
        for (int count = 0; count <= 13; ++count) {
            QTest::addRow("%d positions", count) << count << false;
            QTest::addRow("%d positions, NaN and infinity", count) << count << true;
        }
        QTest::addRow("10000 positions, NaN and infinity") << 10000 << true;
    }
    void coordinateRangeMatchesPlainLoop()
    {
        QFETCH(int, count);
        QFETCH(bool, odd);
        QList<QVector3D> positions = cloud(count, 2000, 400, 7u + quint32(count));
        if (odd) {
            for (qsizetype i = 0; i < positions.size(); i += 3)
                positions[i][int(i % 3)] = kNaN;
            if (positions.size() > 4) {
                positions[4].setY(kInfinity);
                positions[positions.size() - 1].setZ(-kInfinity);
            }
        }
        float low[3] = {kInfinity, kInfinity, kInfinity};
        float high[3] = {-kInfinity, -kInfinity, -kInfinity};
        for (const QVector3D &p : positions)
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], p[axis]);
                high[axis] = std::max(high[axis], p[axis]);
            }
        QVector3D lo;
        QVector3D hi;
        volume::coordinateRange(positions.constData(), positions.size(), lo, hi);
        for (int axis = 0; axis < 3; ++axis) {
            QCOMPARE(lo[axis], low[axis]);
            QCOMPARE(hi[axis], high[axis]);
        }
    }

    // The kinetic box starts from the first position, so an axis on which that one is not a
    // number stays not a number; the volume box starts from the largest floats.
    void boxesKeepTheirRules()
    {
        QList<QVector3D> positions = cloud(9, 100, 50, 5u);
        positions[0].setY(kNaN);
        positions[5].setX(kNaN);
        const kinetic::Box box = kinetic::boundingBox(positions);
        QVERIFY(std::isnan(box.min.y()) && std::isnan(box.max.y()));
        float lowX = kInfinity;
        for (const QVector3D &p : positions)
            lowX = std::min(lowX, p.x());
        QCOMPARE(box.min.x(), lowX);
        positions[2].setZ(-kInfinity);
        positions[7].setY(kInfinity);
        const volume::Box volumeBox = volume::Box::of(positions);
        QVector3D low(3.4028235e38f, 3.4028235e38f, 3.4028235e38f);
        QVector3D high = -low;
        for (const QVector3D &p : positions)
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], p[axis]);
                high[axis] = std::max(high[axis], p[axis]);
            }
        for (int axis = 0; axis < 3; ++axis) {
            QCOMPARE(volumeBox.min[axis], low[axis]);
            QCOMPARE(volumeBox.max[axis], high[axis]);
        }
        QCOMPARE(volumeBox.min.z(), -kInfinity);
        QCOMPARE(volumeBox.max.y(), kInfinity);
        QCOMPARE(volume::Box::of({}).min.x(), 3.4028235e38f);
    }

    // Cell by cell with the grid, and every point at every position without it, the nearest
    // distance and the fall-off sum equal those of the plain loops.
    void cellsMatchPlainLoops_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("useGrid");
        QTest::addColumn<bool>("withNaN");
        for (const bool useGrid : {true, false}) {
            QTest::addRow("few small balls, grid %d", useGrid) << 7 << 60.0 << useGrid << false;
            QTest::addRow("many balls, grid %d", useGrid) << 300 << 250.0 << useGrid << false;
            QTest::addRow("huge balls, grid %d", useGrid) << 40 << 900.0 << useGrid << false;
        }
        QTest::addRow("a point that is not a number") << 50 << 200.0 << false << true;
    }
    void cellsMatchPlainLoops()
    {
        QFETCH(int, points);
        QFETCH(double, radius);
        QFETCH(bool, useGrid);
        QFETCH(bool, withNaN);
        const QList<QVector3D> positions = cloud(12000, 2000, 400, 31u);
        QList<QVector3D> centres = cloud(points, 2000, 400, 57u);
        if (withNaN)
            centres[3].setX(kNaN);
        const kinetic::Box box = kinetic::boundingBox(positions);
        const std::unique_ptr<volume::CellGrid> grid
            = useGrid ? volume::nearGrid(box.min, box.max, centres, radius, positions) : nullptr;
        QCOMPARE(bool(grid), useGrid);
        const volume::CellGroups groups
            = volume::groupByCell(grid.get(), positions, [](const QVector3D &p) { return p; });
        // The groups are a permutation of the positions, cell by cell, increasing in a cell.
        std::vector<int> order = groups.order;
        std::sort(order.begin(), order.end());
        for (int i = 0; i < int(order.size()); ++i)
            QCOMPARE(order[size_t(i)], i);
        const volume::PointColumns listed = volume::listedPoints(grid.get(), centres);
        const float radius2 = float(radius * radius);
        std::vector<float> nearest(size_t(positions.size()));
        volume::nearestInCells(grid.get(), listed, groups, radius2, nearest.data());
        std::vector<int> levels(size_t(positions.size()));
        volume::fallOffLevelsInCells(grid.get(), listed, groups, radius2, 1.3, levels.data());
        int near = 0;
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const float expected = plainNearest(positions[i], centres, radius2);
            QVERIFY2(sameFloat(nearest[size_t(i)], expected),
                     qPrintable(QString("position %1: %2, expected %3")
                                    .arg(i)
                                    .arg(nearest[size_t(i)])
                                    .arg(expected)));
            QCOMPARE(levels[size_t(i)], plainFallOff(positions[i], centres, radius2, 1.3));
            near += expected < radius2 ? 1 : 0;
        }
        QVERIFY(near > 0); // the comparison sees positions inside balls
    }
};

QTEST_GUILESS_MAIN(TestVolumeChunks)
#include "test_volumechunks.moc"
