/*
 * Checks the time arithmetic and the defaults that playlist blocks rest on. TimeCode is exercised
 * on its way from seconds to milliseconds and back, split into components and added up, with
 * negative, NaN and out-of-range input. The block tests build on it: the end time comes from start
 * and duration and must stay inside the 64-bit range. The remaining tests fix the values of a new
 * block and show that a copy shares its ids but not its later changes.
 */
#include "playlist/blockparams.h"

#include <QTest>

using ilo::AnimationBlockParams;
using ilo::TimeCode;

class TestBlockModel : public QObject
{
    Q_OBJECT

private slots:
    void fromSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("ms");
        // 1.2345 s is 1234.5 ms, which rounds to 1235 where truncation would give 1234.
        QTest::newRow("rounds to nearest") << 1.2345 << qint64(1235);
        QTest::newRow("below half") << 0.0004 << qint64(0);
        QTest::newRow("half goes up") << 0.0005 << qint64(1);
        QTest::newRow("negative rounds to nearest") << -1.2 << qint64(-1200);
        QTest::newRow("negative whole") << -5.0 << qint64(-5000);
        QTest::newRow("negative half goes away from zero") << -0.0005 << qint64(-1);
        QTest::newRow("whole") << 42.0 << qint64(42000);
        // NaN fails every ordered comparison, so clamping to a range does not catch it. It has to
        // end as 0.
        QTest::newRow("nan") << qQNaN() << qint64(0);
        // Converting a double this large straight to qint64 is undefined in C++, so the limit has
        // to be applied before the conversion.
        QTest::newRow("huge is bounded") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative is bounded") << -1e300 << std::numeric_limits<qint64>::min();
    }
    void fromSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(qint64, ms);
        QCOMPARE(TimeCode::fromSeconds(seconds).toTotalMilliseconds(), ms);
    }

    // A time written as seconds reads back as the same count, negative ones included (a saved
    // -5 s once came back as -4.999 s).
    void secondsRoundTrip()
    {
        // Most of these counts divided by 1000 have no exact binary form, so only rounding on the
        // way back restores them. The loop covers each millisecond within 200 s of zero.
        for (qint64 ms = -200000; ms <= 200000; ++ms)
            QCOMPARE(TimeCode::fromSeconds(TimeCode(ms).toSeconds()).toTotalMilliseconds(), ms);
        // Larger counts are sampled, up to 2^40 ms, which is nearly 35 years.
        for (qint64 ms : {qint64(3725042), qint64(86400000), qint64(123456789),
                          qint64(-123456789), qint64(1) << 40, -(qint64(1) << 40)})
            QCOMPARE(TimeCode::fromSeconds(TimeCode(ms).toSeconds()).toTotalMilliseconds(), ms);
    }

    void components_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("milli");
        QTest::newRow("positive") << qint64(3725042) << 1 << 2 << 5 << 42;
        // The sign goes into each component: -1500 ms is -1 s and -500 ms, so the parts still add
        // up to the whole.
        QTest::newRow("negative") << qint64(-1500) << 0 << 0 << -1 << -500;
        QTest::newRow("zero") << qint64(0) << 0 << 0 << 0 << 0;
        // Hours do not wrap at 24: 90061001 ms is 25 h, 1 min, 1 s and 1 ms.
        QTest::newRow("past a day") << qint64(90061001) << 25 << 1 << 1 << 1;
    }
    void components()
    {
        QFETCH(qint64, ms);
        const TimeCode t(ms);
        QTEST(t.hours(), "h");
        QTEST(t.minutes(), "m");
        QTEST(t.seconds(), "s");
        QTEST(t.milliseconds(), "milli");
        QCOMPARE(t.toSeconds(), double(ms) / 1000.0);
    }

    void sum() { QCOMPARE((TimeCode(1500) + TimeCode(-2000)).toTotalMilliseconds(), -500); }

    // Times bounded by fromSeconds sit at the ends of the range; the end time stays there.
    void endTimeOfClampedTimes_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("duration");
        QTest::addColumn<qint64>("end");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("huge start") << 1e300 << 5.0 << max;
        QTest::newRow("huge duration") << 10.0 << 1e300 << max;
        QTest::newRow("both huge") << 1e300 << 1e300 << max;
        QTest::newRow("hugely negative") << -1e300 << -5.0 << min;
        // The two limits are not mirror images: the maximum is 2^63 - 1 and the minimum -2^63, so
        // their sum is -1.
        QTest::newRow("ends cancel") << 1e300 << -1e300 << qint64(-1);
        // The sum must be made in integers. A double near 2^63 cannot tell max - 5000 from its
        // neighbours.
        QTest::newRow("huge start, negative duration") << 1e300 << -5.0 << max - 5000;
    }
    void endTimeOfClampedTimes()
    {
        QFETCH(double, start);
        QFETCH(double, duration);
        QFETCH(qint64, end);
        AnimationBlockParams block;
        block.startTime = TimeCode::fromSeconds(start);
        block.duration = TimeCode::fromSeconds(duration);
        QCOMPARE(block.endTime().toTotalMilliseconds(), end);
    }

    void defaultBlock()
    {
        const AnimationBlockParams a;
        const AnimationBlockParams b;
        QCOMPARE(a.startTime.toTotalMilliseconds(), 0);
        QCOMPARE(a.duration.toTotalMilliseconds(), 5000);
        QCOMPARE(a.endTime().toTotalMilliseconds(), 5000);
        QCOMPARE(a.layerIndex, -1);
        QCOMPARE(a.groupIndex, 0);
        QVERIFY(a.presetId.isNull());
        QVERIFY(a.inEffect.isEmpty() && a.outEffect.isEmpty() && a.transitionEffect.isEmpty());
        QCOMPARE(a.inDurationSec, 1.0);
        QCOMPARE(a.outDurationSec, 1.0);
        QCOMPARE(a.transitionDurationSec, 1.0);
        QVERIFY(!a.baseColor.isValid());
        QVERIFY(!a.layerTransform.enabled);
        QCOMPARE(a.layerTransform.rect, QRectF(0, 0, 1, 1));
        QVERIFY(!a.blockId.isNull());
        // Each newly made block draws its own id.
        QVERIFY(a.blockId != b.blockId);
    }

    void copyIsIndependent()
    {
        AnimationBlockParams source;
        source.name = QStringLiteral("Intro");
        source.startTime = TimeCode(1200);
        source.presetId = QUuid::createUuid();
        source.layerTransform.keyframes.append({0.5, 2.0, 0.5, QPointF(0.1, 0.2)});
        AnimationBlockParams copy = source;
        // Copying takes the block id along, so a copy meant as a separate block needs a new id
        // from its maker.
        QCOMPARE(copy.blockId, source.blockId);
        QCOMPARE(copy.presetId, source.presetId);
        QCOMPARE(copy.startTime, source.startTime);
        QCOMPARE(copy.layerTransform.keyframes.size(), 1);
        copy.name = QStringLiteral("Outro");
        // Emptying the list in the copy would also empty the source if the two shared it.
        copy.layerTransform.keyframes.clear();
        QCOMPARE(source.name, QStringLiteral("Intro"));
        QCOMPARE(source.layerTransform.keyframes.size(), 1);
        ilo::PlaylistSettings playlist;
        QVERIFY(playlist.blocks.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBlockModel)
#include "test_blockmodel.moc"
