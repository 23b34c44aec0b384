/*
 * Works through Core's numeric helpers with figures that can be checked by hand: audio level
 * smoothing, recording lengths in frames, frame rate advice, render sizes and point rotation. The
 * audio methods keep state between calls, since every new level and peak depends on the previous
 * one, so the order of the updates inside a test is part of its meaning. The other helpers depend
 * only on their arguments and, for recordings, on targetFPS, so they are driven by data tables.
 */
#include "core/core.h"

#include <QTest>

#include <cmath>
#include <limits>

using Vec = QList<double>; // x, y, z

class TestCoreUtil : public QObject
{
    Q_OBJECT

private slots:
    void audioLevelsFollowSequence();
    void audioPeakDecaysToFloor();
    void audioLevelsDecayWhenQuiet();
    void audioInputEqualToPeakDecaysPeak();
    void audioIgnoresNonFiniteInput();

    void bandsStartAndResize();
    void bandsListsResizeIndependently();
    void bandsEmptyInputChangesNothing();

    void recordFramesForMs_data();
    void recordFramesForMs();
    void recordFramesForPeriods_data();
    void recordFramesForPeriods();

    void fpsAdvice_data();
    void fpsAdvice();
    void recordFpsForEmptyPatch();

    void resolutionSize_data();
    void resolutionSize();

    void rotatePoint_data();
    void rotatePoint();
};

void TestCoreUtil::audioLevelsFollowSequence()
{
    Core core;
    QCOMPARE(core.audioPeakLow, 0.1);
    QCOMPARE(core.audioLow, 0.0);

    // Figures worked out by hand from the smoothing and decay rules.
    core.updateAudioSpectrum(0.5, 0.2, 0.05);
    // A louder input becomes the peak at once, otherwise the peak shrinks to 0.995 of itself. So
    // low jumps to 0.5, while high, with input 0.05 below its peak of 0.1, falls to 0.0995.
    QCOMPARE(core.audioPeakLow, 0.5);
    QCOMPARE(core.audioPeakMid, 0.2);
    QCOMPARE(core.audioPeakHigh, 0.0995);
    // A level mixes its old value with input divided by the updated peak. The share of the new
    // value is 0.4 for low, 0.3 for mid and 0.5 for high, so high becomes 0.5 * 0.05 / 0.0995.
    QCOMPARE(core.audioLow, 0.4);
    QCOMPARE(core.audioMid, 0.3);
    QCOMPARE(core.audioHigh, 0.25125628140703515);

    core.updateAudioSpectrum(0.25, 0.2, 0.0);
    QCOMPARE(core.audioPeakLow, 0.4975);
    QCOMPARE(core.audioPeakMid, 0.199);
    QCOMPARE(core.audioPeakHigh, 0.0990025);
    // 0.6 * 0.4 + 0.4 * (0.25 / 0.4975) = 0.24 + 0.201005. The divisor is the peak after its
    // decay, not the 0.5 from the call before.
    QCOMPARE(core.audioLow, 0.4410050251256281);
    QCOMPARE(core.audioMid, 0.5115075376884421);
    QCOMPARE(core.audioHigh, 0.12562814070351758);

    core.updateAudioSpectrum(1.0, 0.1, 0.3);
    QCOMPARE(core.audioPeakLow, 1.0);
    QCOMPARE(core.audioPeakMid, 0.198005);
    QCOMPARE(core.audioPeakHigh, 0.3);
    // The new peak equals the input, so the ratio is 1 and the level is 0.6 * 0.441005 + 0.4.
    QCOMPARE(core.audioLow, 0.6646030150753769);
    QCOMPARE(core.audioMid, 0.5095666018534885);
    QCOMPARE(core.audioHigh, 0.5628140703517588);
}

void TestCoreUtil::audioPeakDecaysToFloor()
{
    Core core;
    // 0.1 * 0.995^n stays above 0.001 up to n = 918 and falls below it at n = 919.
    for (int i = 0; i < 918; ++i)
        core.updateAudioSpectrum(0.0, 0.0, 0.0);
    QVERIFY(core.audioPeakLow > 0.001);
    // Hundreds of repeated multiplications collect rounding errors that a single pow() does not
    // have, so a small tolerance is allowed.
    QVERIFY(qAbs(core.audioPeakLow - 0.1 * std::pow(0.995, 918)) < 1e-12);

    core.updateAudioSpectrum(0.0, 0.0, 0.0);
    QCOMPARE(core.audioPeakLow, 0.001);
    QCOMPARE(core.audioPeakMid, 0.001);
    QCOMPARE(core.audioPeakHigh, 0.001);

    // One more silent update must hold the peak at 0.001. This floor keeps the divisor above zero,
    // so silence gives levels of 0 and not an undefined ratio.
    core.updateAudioSpectrum(0.0, 0.0, 0.0);
    QCOMPARE(core.audioPeakLow, 0.001);
    QCOMPARE(core.audioLow, 0.0);
    QCOMPARE(core.audioMid, 0.0);
    QCOMPARE(core.audioHigh, 0.0);
}

void TestCoreUtil::audioLevelsDecayWhenQuiet()
{
    Core core;
    core.updateAudioSpectrum(1.0, 1.0, 1.0);
    // The levels are copied before the next update overwrites them. They are 0.4, 0.3 and 0.5 here
    // and fall to 0.24, 0.21 and 0.25.
    const double low = core.audioLow, mid = core.audioMid, high = core.audioHigh;
    core.updateAudioSpectrum(0.0, 0.0, 0.0);
    QCOMPARE(core.audioLow, 0.6 * low);
    QCOMPARE(core.audioMid, 0.7 * mid);
    QCOMPARE(core.audioHigh, 0.5 * high);
}

void TestCoreUtil::audioInputEqualToPeakDecaysPeak()
{
    Core core;
    // Only an input strictly above the peak raises it. An equal one lets the peak decay first, so
    // the ratio is 0.1 / 0.0995 and the level ends slightly above 0.4.
    core.updateAudioSpectrum(0.1, 0.1, 0.1);
    QCOMPARE(core.audioPeakLow, 0.0995);
    QCOMPARE(core.audioLow, 0.4 * (0.1 / 0.0995));
}

void TestCoreUtil::audioIgnoresNonFiniteInput()
{
    Core core;
    core.updateAudioSpectrum(0.5, 0.5, 0.5);
    // The three bad inputs are not a number, infinite and negative. Once a NaN entered a level it
    // would stay there, because each later level is computed from the earlier one.
    core.updateAudioSpectrum(std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), -1.0);
    QVERIFY(std::isfinite(core.audioLow) && std::isfinite(core.audioPeakLow));
    QVERIFY(std::isfinite(core.audioMid) && std::isfinite(core.audioPeakMid));
    QVERIFY(core.audioHigh >= 0.0);
    // Treated as silence.
    QCOMPARE(core.audioLow, 0.6 * 0.4);
    QCOMPARE(core.audioPeakMid, 0.5 * 0.995);
}

void TestCoreUtil::bandsStartAndResize()
{
    Core core;
    // New bands start with level 0 and peak 0.1. Thus 0.2 raises its peak, while the two quieter
    // bands decay to 0.0995. Every band uses the shares 0.6 old and 0.4 new.
    core.updateAudioSpectrumBands({0.2, 0.05, 0.0});
    QCOMPARE(core.audioBandPeaks, (QList<double>{0.2, 0.0995, 0.0995}));
    QCOMPARE(core.audioBands.size(), 3);
    QCOMPARE(core.audioBands[0], 0.4);
    QCOMPARE(core.audioBands[1], 0.4 * (0.05 / 0.0995));
    QCOMPARE(core.audioBands[2], 0.0);

    core.updateAudioSpectrumBands({0.2, 0.05, 0.0});
    QCOMPARE(core.audioBandPeaks[0], 0.2 * 0.995);
    QCOMPARE(core.audioBands[0], 0.6 * 0.4 + 0.4 * (0.2 / (0.2 * 0.995)));

    // A different band count starts both lists over.
    core.updateAudioSpectrumBands({0.3, 0.0});
    // The 0.3 band gets exactly 0.4, which shows that no part of the earlier level was carried
    // over.
    QCOMPARE(core.audioBandPeaks, (QList<double>{0.3, 0.0995}));
    QCOMPARE(core.audioBands, (QList<double>{0.4, 0.0}));
}

void TestCoreUtil::bandsListsResizeIndependently()
{
    Core core;
    // The level list already fits two bands and is kept, so it decays from 0.5 to 0.3. The peak
    // list has the wrong length and restarts at 0.1 for each band, giving 0.0995.
    core.audioBands = {0.5, 0.5};
    core.audioBandPeaks = {1.0};
    core.updateAudioSpectrumBands({0.0, 0.0});
    QCOMPARE(core.audioBands, (QList<double>{0.6 * 0.5, 0.6 * 0.5}));
    QCOMPARE(core.audioBandPeaks, (QList<double>{0.0995, 0.0995}));
}

void TestCoreUtil::bandsEmptyInputChangesNothing()
{
    Core core;
    core.audioBands = {0.5};
    core.audioBandPeaks = {0.7};
    // An empty list must leave before any resizing, otherwise both lists would be emptied.
    core.updateAudioSpectrumBands({});
    QCOMPARE(core.audioBands, QList<double>{0.5});
    QCOMPARE(core.audioBandPeaks, QList<double>{0.7});
}

// The result is ms * fps / 1000, rounded, with rates below 1 counted as 1. Any positive time gives
// at least one frame: 1 ms at 33 is 0.033 of a frame and still yields 1. Zero, negative and NaN
// times give 0.
void TestCoreUtil::recordFramesForMs_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<double>("ms");
    QTest::addColumn<qint64>("frames");

    QTest::newRow("zero") << 33 << 0.0 << qint64(0);
    QTest::newRow("negative") << 33 << -5.0 << qint64(0);
    QTest::newRow("not a number") << 33 << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    QTest::newRow("1 ms is one frame") << 33 << 1.0 << qint64(1);
    QTest::newRow("one second") << 33 << 1000.0 << qint64(33);
    QTest::newRow("fps 0 counts at 1") << 0 << 1000.0 << qint64(1);
    QTest::newRow("negative fps counts at 1") << -3 << 2500.0 << qint64(3); // 2.5 rounds up
    QTest::newRow("half away from zero") << 30 << 50.0 << qint64(2);      // 1.5
    QTest::newRow("below half") << 30 << 49.0 << qint64(1);               // 1.47
    // The result stops at the largest qint64, because converting a double beyond that range is
    // undefined in C++.
    QTest::newRow("huge") << 33 << 1e300 << std::numeric_limits<qint64>::max();
}

void TestCoreUtil::recordFramesForMs()
{
    QFETCH(int, fps);
    QFETCH(double, ms);
    QFETCH(qint64, frames);
    Core core;
    core.targetFPS = fps;
    QCOMPARE(core.recordFramesForMs(ms), frames);
}

// Period lengths are counted in frames of 1/60 second and converted to the target rate: 600 frames
// last 10 s, which is 330 frames at 33.
void TestCoreUtil::recordFramesForPeriods_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("periodFrames");
    QTest::addColumn<int>("periods");
    QTest::addColumn<qint64>("frames");

    QTest::newRow("600 frames at 33") << 33 << 600 << 1 << qint64(330);
    // Both zeros are raised to 1. One frame lasts 16.67 ms, or 0.55 frames at 33, which rounds to
    // 1.
    QTest::newRow("zero counts as one frame") << 33 << 0 << 0 << qint64(1);
    QTest::newRow("two periods at 60") << 60 << 60 << 2 << qint64(120);
    QTest::newRow("negative frames") << 33 << -5 << 3 << qint64(2); // 50 ms -> 1.65
    // The product of 6000000000 exceeds a 32-bit int, so it has to be formed in a wider type.
    QTest::newRow("no int overflow") << 60 << 2000000000 << 3
                                     << qint64(6000000000LL);
}

void TestCoreUtil::recordFramesForPeriods()
{
    QFETCH(int, fps);
    QFETCH(int, periodFrames);
    QFETCH(int, periods);
    QFETCH(qint64, frames);
    Core core;
    core.targetFPS = fps;
    QCOMPARE(core.recordFramesForPeriods(periodFrames, periods), frames);
}

// The theoretical figures fit 1000000 / (44 * channels) rounded down: 512 channels give 44.39,
// hence 44. The recommendation is 2 lower but not below 0, as the 22000 row shows with 1 and 0.
void TestCoreUtil::fpsAdvice_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("theoretical");
    QTest::addColumn<int>("recommended");

    QTest::newRow("one universe") << 512 << 44 << 42;
    QTest::newRow("4096") << 4096 << 5 << 3;
    // This advice has no upper limit, so its 22725 lies far above kRecommendedFpsMax.
    QTest::newRow("one channel") << 1 << 22727 << 22725;
    QTest::newRow("zero") << 0 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0;
    QTest::newRow("too heavy for one frame") << 30000 << 0 << 0;
    QTest::newRow("never negative") << 22000 << 1 << 0;
}

void TestCoreUtil::fpsAdvice()
{
    QFETCH(int, channels);
    QFETCH(int, theoretical);
    QFETCH(int, recommended);
    QCOMPARE(Core::theoreticalFpsForChannelCount(channels), theoretical);
    QCOMPARE(Core::recommendedFpsForChannelCount(channels), recommended);
}

void TestCoreUtil::recordFpsForEmptyPatch()
{
    Core core;
    // 0 lies below the minimum of 1, so it can be told apart from a usable rate.
    QCOMPARE(core.recommendedRecordFpsForPatch(), 0);
    QCOMPARE(Core::kRecommendedFpsMin, 1);
    QCOMPARE(Core::kRecommendedFpsMax, 40);
}

void TestCoreUtil::resolutionSize_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("size");

    QTest::newRow("0") << 0 << QSize(640, 480);
    QTest::newRow("1") << 1 << QSize(1280, 720);
    QTest::newRow("2") << 2 << QSize(1920, 1080);
    QTest::newRow("3") << 3 << QSize(2560, 1440);
    QTest::newRow("4") << 4 << QSize(3840, 2160);
    // Numbers outside 0 to 4 fall back to 1280 x 720 instead of giving an empty size.
    QTest::newRow("7") << 7 << QSize(1280, 720);
    QTest::newRow("-1") << -1 << QSize(1280, 720);
}

void TestCoreUtil::resolutionSize()
{
    QFETCH(int, resolution);
    QFETCH(QSize, size);
    QCOMPARE(Core::getResolutionSize(Core::RenderResolution(resolution)), size);
}

void TestCoreUtil::rotatePoint_data()
{
    QTest::addColumn<Vec>("p");
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");
    QTest::addColumn<double>("az");
    QTest::addColumn<Vec>("expected");

    // Angles are in radians and turn counter-clockwise when seen from the tip of the axis, so a
    // quarter turn about z takes x to y.
    const double q = M_PI / 2;
    QTest::newRow("x about z") << Vec{1, 0, 0} << 0.0 << 0.0 << q << Vec{0, 1, 0};
    QTest::newRow("y about x") << Vec{0, 1, 0} << q << 0.0 << 0.0 << Vec{0, 0, 1};
    QTest::newRow("z about y") << Vec{0, 0, 1} << 0.0 << q << 0.0 << Vec{1, 0, 0};
    QTest::newRow("x about y") << Vec{1, 0, 0} << 0.0 << q << 0.0 << Vec{0, 0, -1};
    // X first, then Y, then Z: (0,1,0) -> (0,0,1) -> (1,0,0) -> (0,1,0).
    QTest::newRow("order x y z") << Vec{0, 1, 0} << q << q << q << Vec{0, 1, 0};
    // Z, Y, X order would end at (0, 0, 1) instead.
    QTest::newRow("order x y z 2") << Vec{1, 0, 0} << q << q << q << Vec{0, 0, -1};
    QTest::newRow("identity") << Vec{1.5f, -2, 3} << 0.0 << 0.0 << 0.0
                              << Vec{1.5f, -2, 3};
    QTest::newRow("half turn about x") << Vec{1, 2, 3} << M_PI << 0.0 << 0.0
                                       << Vec{1, -2, -3};
}

void TestCoreUtil::rotatePoint()
{
    QFETCH(Vec, p);
    QFETCH(double, ax);
    QFETCH(double, ay);
    QFETCH(double, az);
    QFETCH(Vec, expected);
    const QVector3D r = Core::rotatePoint(QVector3D(p[0], p[1], p[2]), ax, ay, az);
    // The distance to the expected point is compared with a tolerance, because the cosine of a
    // rounded quarter turn is not exactly zero and the vector stores floats.
    QVERIFY2((r - QVector3D(expected[0], expected[1], expected[2])).length() < 1e-6f,
             qPrintable(QStringLiteral("got (%1, %2, %3)").arg(r.x()).arg(r.y()).arg(r.z())));
}

QTEST_GUILESS_MAIN(TestCoreUtil)
#include "test_coreutil.moc"
