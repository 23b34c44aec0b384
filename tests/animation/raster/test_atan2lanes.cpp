// The four- and eight-lane atan2Fast the disc and arc painters share: every lane must give the
// scalar function's bits, since the painters' vector routes and plain route must paint the same
// bytes. Signed zeros, the axes and the diagonals are where the lane version's masks choose the
// case, so they get rows of their own besides random points of every magnitude.

#include <QTest>

#include "animation/fastmath.h"
#include "animation/raster/atan2lanes.h"

#include <QRandomGenerator>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

using Points = std::vector<std::pair<float, float>>; // (y, x)

namespace {

quint32 bitsOf(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Pairs each of ten values with all ten, giving 100 points. These include both zeros against each
// other, so every sign combination of y and x at the origin occurs.
Points signedAxesAndDiagonals()
{
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 3.0f, -3.0f, 1e-30f, -1e-30f};
    Points points;
    for (float y : values) {
        for (float x : values)
            points.emplace_back(y, x);
    }
    return points;
}

Points randomPoints(float scale, int count)
{
    // The seed comes from the scale alone, so a failing point comes back on the next run: 2.0
    // gives 2007, and 1e-6 truncates to 0 and gives 7.
    QRandomGenerator random(static_cast<quint32>(scale * 1000.0f) + 7u);
    Points points;
    for (int i = 0; i < count; ++i) {
        const float y = static_cast<float>((random.generateDouble() * 2.0 - 1.0) * scale);
        const float x = static_cast<float>((random.generateDouble() * 2.0 - 1.0) * scale);
        points.emplace_back(y, x);
    }
    return points;
}

} // namespace

class TestAtan2Lanes : public QObject
{
    Q_OBJECT

private slots:
    void lanesGiveTheScalarBits_data()
    {
        QTest::addColumn<Points>("points");
        QTest::newRow("signed zeros, axes, diagonals") << signedAxesAndDiagonals();
        QTest::newRow("pixel offsets") << randomPoints(2.0f, 4000);
        QTest::newRow("picture distances") << randomPoints(4000.0f, 4000);
        QTest::newRow("tiny") << randomPoints(1e-6f, 4000);
    }

    void lanesGiveTheScalarBits()
    {
#ifndef __SSE2__
        QSKIP("no vector lanes on this target");
#else
        QFETCH(Points, points);
        // The loop below reads eight points at a time, so the last block has to be full. With 100
        // points the remainder is 4, and points 4, 5, 6 and 7 are appended to make 104; 4000 needs
        // none.
        while (points.size() % 8 != 0)
            points.push_back(points[points.size() % 8]);
        // Asked at run time because eightLanes is compiled for AVX2 whatever the rest of the build
        // targets; calling it on a processor without AVX2 would be an illegal instruction.
        const bool avx2 = __builtin_cpu_supports("avx2");
        for (size_t i = 0; i < points.size(); i += 8) {
            // The aligned 256-bit loads and stores need 32 bytes. The second half, at + 4 floats,
            // is then still on the 16-byte boundary the four-lane calls need.
            alignas(32) float ys[8], xs[8], four[8], eight[8];
            for (int k = 0; k < 8; ++k) {
                ys[k] = points[i + k].first;
                xs[k] = points[i + k].second;
            }
            _mm_store_ps(four, ilo::lanes::atan2Fast4(_mm_load_ps(ys), _mm_load_ps(xs)));
            _mm_store_ps(four + 4,
                         ilo::lanes::atan2Fast4(_mm_load_ps(ys + 4), _mm_load_ps(xs + 4)));
            if (avx2)
                eightLanes(ys, xs, eight);
            for (int k = 0; k < 8; ++k) {
                const quint32 expected = bitsOf(ilo::fastmath::atan2Fast(ys[k], xs[k]));
                const QString where = QStringLiteral("y %1, x %2")
                                          .arg(double(ys[k]), 0, 'g', 9)
                                          .arg(double(xs[k]), 0, 'g', 9);
                QVERIFY2(bitsOf(four[k]) == expected, qPrintable(where + QStringLiteral(" (4)")));
                if (avx2)
                    QVERIFY2(bitsOf(eight[k]) == expected,
                             qPrintable(where + QStringLiteral(" (8)")));
            }
        }
#endif
    }

private:
#ifdef __SSE2__
    // The attribute allows AVX2 instructions in this one function, so it may only be called after
    // the processor check in the test.
    __attribute__((target("avx2"))) static void eightLanes(const float *ys, const float *xs,
                                                           float *out)
    {
        _mm256_store_ps(out, ilo::lanes::atan2Fast8(_mm256_load_ps(ys), _mm256_load_ps(xs)));
    }
#endif
};

QTEST_GUILESS_MAIN(TestAtan2Lanes)
#include "test_atan2lanes.moc"
