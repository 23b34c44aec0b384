// The cap on the hand-written vector routes: the names ILO_CPU_ROUTE takes, and a cap never
// allows a route the processor does not run.

#include "core/util/cpuroute.h"

#include <QByteArray>
#include <QTest>

using namespace ilo;


class TestCpuRoute : public QObject
{
    Q_OBJECT

private slots:
    // The cap outlives a single test, so it goes back to the widest route after each one,
    // including one that failed.
    void cleanup() { setCpuRouteCap(CpuRoute::Avx512); }

    void namesOfTheCaps_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<CpuRoute>("cap");
        QTest::newRow("plain") << QByteArray("plain") << CpuRoute::Plain;
        // Case and surrounding spaces do not matter.
        QTest::newRow("SSE2 with spaces") << QByteArray(" SSE2 ") << CpuRoute::Sse2;
        QTest::newRow("avx2") << QByteArray("avx2") << CpuRoute::Avx2;
        QTest::newRow("AVX512") << QByteArray("AVX512") << CpuRoute::Avx512;
        QTest::newRow("unset") << QByteArray() << CpuRoute::Avx512;
        // An unknown name gives the same cap as no name at all, not the plain route.
        QTest::newRow("unknown") << QByteArray("neon") << CpuRoute::Avx512;
    }

    void namesOfTheCaps()
    {
        QFETCH(QByteArray, text);
        QFETCH(CpuRoute, cap);
        QCOMPARE(cpuRouteCapNamed(text), cap);
    }

    void capAllowsOnlyWhatTheProcessorRuns_data()
    {
        QTest::addColumn<CpuRoute>("cap");
        QTest::newRow("plain") << CpuRoute::Plain;
        QTest::newRow("sse2") << CpuRoute::Sse2;
        QTest::newRow("avx2") << CpuRoute::Avx2;
        QTest::newRow("avx512") << CpuRoute::Avx512;
    }

    void capAllowsOnlyWhatTheProcessorRuns()
    {
        QFETCH(CpuRoute, cap);
        setCpuRouteCap(cap);
        // The cap reads back as it was set, even where the processor cannot run that route.
        QCOMPARE(cpuRouteCap(), cap);
        // Relies on the enumerators rising with width. With a cap of Avx512 on a processor that
        // runs Avx2, widest is Avx2: Plain, Sse2 and Avx2 are allowed and Avx512 is not.
        const int widest = std::min(int(cap), int(processorCpuRoute()));
        QCOMPARE(int(allowedCpuRoute()), widest);
        for (const CpuRoute route :
             {CpuRoute::Plain, CpuRoute::Sse2, CpuRoute::Avx2, CpuRoute::Avx512})
            QCOMPARE(cpuRouteAllowed(route), int(route) <= widest);
    }
};

QTEST_MAIN(TestCpuRoute)
#include "test_cpuroute.moc"
