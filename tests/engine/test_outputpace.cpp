#include "engine/render/outputpace.h"

#include <QList>
#include <QTest>

using ilo::OutputPace;

class TestOutputPace : public QObject
{
    Q_OBJECT

private slots:
    // Passes on a made-up clock: every `everyPeriods` periods a pass ends (plus `jitterUs` on
    // every other one), for `spanMs`; the reading is the share of the due frames sent.
    void shareOfTheDueFrames_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("everyPeriods");
        QTest::addColumn<qint64>("jitterUs");
        QTest::addColumn<qint64>("spanMs");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("every frame, 33 a second") << 33.0 << 1 << qint64(0) << qint64(2000) << 990 << 1000;
        QTest::newRow("every frame with wake-up slack") << 33.0 << 1 << qint64(2000) << qint64(2000) << 960 << 1000;
        QTest::newRow("every second frame") << 33.0 << 2 << qint64(0) << qint64(2000) << 480 << 520;
        QTest::newRow("every third frame, 50 a second") << 50.0 << 3 << qint64(0) << qint64(2000) << 310 << 350;
        QTest::newRow("every frame, 1 a second (one span per pass)") << 1.0 << 1 << qint64(0) << qint64(5000) << 990 << 1000;
    }
    void shareOfTheDueFrames()
    {
        QFETCH(double, fps);
        QFETCH(int, everyPeriods);
        QFETCH(qint64, jitterUs);
        QFETCH(qint64, spanMs);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        OutputPace pace;
        QCOMPARE(pace.reading().atNs, qint64(0)); // no span yet
        const double period = 1e9 / fps;
        const qint64 start = 5'000'000'000;
        for (int k = 0; double(k) * period < double(spanMs) * 1e6; k += everyPeriods)
            pace.notePass(start + qint64(double(k) * period) + ((k / everyPeriods) % 2 ? jitterUs * 1000 : 0),
                          period);
        const OutputPace::Reading reading = pace.reading();
        QVERIFY2(reading.atNs > start, "no span was worked out");
        QVERIFY2(reading.keptPermille >= lowest && reading.keptPermille <= highest,
                 qPrintable(QString::number(reading.keptPermille)));
    }

    // A span opens at its first pass: a pass after the loop was parked, or at another rate,
    // never counts the time before it as frames not sent.
    void aRestartOrANewRateOpensANewSpan()
    {
        OutputPace pace;
        const double period = 1e9 / 33.0;
        qint64 now = 1'000'000'000;
        for (int k = 0; k < 40; ++k, now += qint64(period))
            pace.notePass(now, period);
        QVERIFY(pace.reading().keptPermille >= 990);
        // Parked for ten seconds, then on time again.
        pace.restart();
        now += 10'000'000'000;
        const qint64 resumed = now;
        for (int k = 0; k < 40; ++k, now += qint64(period))
            pace.notePass(now, period);
        QVERIFY(pace.reading().atNs > resumed);
        QVERIFY2(pace.reading().keptPermille >= 990, qPrintable(QString::number(pace.reading().keptPermille)));
        // Another rate: counted from its first pass.
        const double slower = 1e9 / 10.0;
        now += 3'000'000'000;
        const qint64 changed = now;
        for (int k = 0; k < 20; ++k, now += qint64(slower))
            pace.notePass(now, slower);
        QVERIFY(pace.reading().atNs > changed);
        QVERIFY2(pace.reading().keptPermille >= 990, qPrintable(QString::number(pace.reading().keptPermille)));
    }
};

QTEST_GUILESS_MAIN(TestOutputPace)
#include "test_outputpace.moc"
