/*
 * Feeds synthetic 44.1 kHz tones and silence to the two spectrum analysers and checks the band and
 * bass, mid and treble levels that come back. LoopbackAnalyzer collects stereo frames into blocks
 * of its FFT size and hands a report to a callback for each full block, while PlaybackAnalyzer
 * returns levels from every call over a window that keeps older samples. Both carry state between
 * calls, so each test makes its own analyser, and the order of calls inside a test matters.
 */
#include "engine/audio/spectrumanalysis.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Interleaved stereo frames of a sine of the given frequency on both channels.
std::vector<float> stereoSine(double frequency, int frames, double amplitude = 0.5)
{
    // Two floats per frame: buffer sizes count samples, while the analysers are given frame
    // counts.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f) {
        const float v = static_cast<float>(amplitude * std::sin(2.0 * M_PI * frequency * f / 44100.0));
        samples[2 * f] = v;
        samples[2 * f + 1] = v;
    }
    return samples;
}

// Index of the largest band. Ties go to the lowest index and an empty list gives 0, so the caller
// checks the list's size first.
int loudestBand(const QList<double> &bands)
{
    return static_cast<int>(std::max_element(bands.begin(), bands.end()) - bands.begin());
}

} // namespace

class TestSpectrumAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void loopbackToneLightsItsBand_data();
    void loopbackToneLightsItsBand();
    void loopbackExactBinToneLeavesOtherLevelsAtZero();
    void loopbackSilenceGivesZeros();
    void loopbackBlocksDoNotOverlap();
    void loopbackIgnoresCallbackWithoutData();
    void playbackLevelsFollowTheTone_data();
    void playbackLevelsFollowTheTone();
    void playbackShortCallbackKeepsOlderSamples();
    void playbackSilenceGivesZeros();
};

void TestSpectrumAnalysis::loopbackToneLightsItsBand_data()
{
    // An FFT bin is 44100 / 2048, about 21.5 Hz, wide: 1000 Hz falls at bin 46.4, inside band 6
    // with its bins 43 to 49.
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("dominant"); // 0 bass, 1 mid, 2 treble
    QTest::newRow("1 kHz") << 1000.0 << 6 << 1;
    QTest::newRow("100 Hz") << 100.0 << 0 << 0;
    QTest::newRow("5.1 kHz") << 5100.0 << 32 << 2;
}

void TestSpectrumAnalysis::loopbackToneLightsItsBand()
{
    QFETCH(double, frequency);
    QFETCH(int, band);
    QFETCH(int, dominant);

    LoopbackAnalyzer analyzer;
    const auto frames = stereoSine(frequency, LoopbackAnalyzer::kFftSize);
    QList<SpectrumReport> reports;
    // The callback has run by the time addFrames returns, so the reports can be read straight
    // away. Exactly one block's worth of frames must give one report.
    analyzer.addFrames(frames.data(), LoopbackAnalyzer::kFftSize,
                       [&](const SpectrumReport &r) { reports.append(r); });
    QCOMPARE(reports.size(), 1);
    const SpectrumReport &r = reports.first();
    QCOMPARE(r.bands.size(), LoopbackAnalyzer::kBandCount);
    QCOMPARE(loudestBand(r.bands), band);

    // The order matches the "dominant" column. The tone leaks into neighbouring bins, so the other
    // levels are only required to stay below half of the dominant one.
    const double levels[3] = {r.bass, r.mid, r.treble};
    for (int i = 0; i < 3; ++i) {
        if (i != dominant)
            QVERIFY2(levels[dominant] > 2.0 * levels[i],
                     qPrintable(QStringLiteral("levels %1 %2 %3").arg(r.bass).arg(r.mid).arg(r.treble)));
    }
}

void TestSpectrumAnalysis::loopbackExactBinToneLeavesOtherLevelsAtZero()
{
    // A tone centred on bin 46 (about 990.5 Hz) has no leakage into other bins.
    const double frequency = 46 * 44100.0 / 2048.0;
    LoopbackAnalyzer analyzer;
    const auto frames = stereoSine(frequency, LoopbackAnalyzer::kFftSize, 1.0);
    std::vector<float> mono(LoopbackAnalyzer::kFftSize);
    // analyseBlock takes one mono block directly, without the collecting done by addFrames, so one
    // channel is picked out of the stereo pairs.
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = frames[2 * i];
    const SpectrumReport r = analyzer.analyseBlock(mono.data());

    // The peak bin holds N/2 = 1024; mid averages it over 107 bins.
    QVERIFY(std::abs(r.mid - 1024.0 / 107.0) < 0.05);
    // Float rounding leaves a tiny residue in the other bins, hence a small bound instead of an
    // exact zero.
    QVERIFY(r.bass < 0.01);
    QVERIFY(r.treble < 0.01);
    // Band 6 holds bins 43..49 (7 bins): 1024 / 7.
    QVERIFY(std::abs(r.bands[6] - 1024.0 / 7.0) < 0.5);
}

void TestSpectrumAnalysis::loopbackSilenceGivesZeros()
{
    LoopbackAnalyzer analyzer;
    const std::vector<float> silence(2 * LoopbackAnalyzer::kFftSize, 0.0f);
    QList<SpectrumReport> reports;
    analyzer.addFrames(silence.data(), LoopbackAnalyzer::kFftSize,
                       [&](const SpectrumReport &r) { reports.append(r); });
    QCOMPARE(reports.size(), 1);
    // QCOMPARE on doubles is a relative comparison, so against 0.0 only an exact zero passes.
    QCOMPARE(reports.first().bass, 0.0);
    QCOMPARE(reports.first().mid, 0.0);
    QCOMPARE(reports.first().treble, 0.0);
    QCOMPARE(reports.first().bands, QList<double>(LoopbackAnalyzer::kBandCount, 0.0));
}

void TestSpectrumAnalysis::loopbackBlocksDoNotOverlap()
{
    LoopbackAnalyzer analyzer;
    const auto frames = stereoSine(1000.0, 3000);
    int reports = 0;
    // 3000 frames hold one block of 2048 and leave 952 waiting. The return value is the number of
    // blocks reported.
    QCOMPARE(analyzer.addFrames(frames.data(), 3000, [&](const SpectrumReport &) { ++reports; }), 1);
    QCOMPARE(reports, 1);
    QCOMPARE(analyzer.pendingSamples(), qsizetype(952));
    // 952 + 1096 = 2048 completes the second block exactly. Blocks that overlapped would keep some
    // samples pending here.
    QCOMPARE(analyzer.addFrames(frames.data(), 1096, [&](const SpectrumReport &) { ++reports; }), 1);
    QCOMPARE(analyzer.pendingSamples(), qsizetype(0));
}

void TestSpectrumAnalysis::loopbackIgnoresCallbackWithoutData()
{
    LoopbackAnalyzer analyzer;
    int reports = 0;
    // 4096 frames would fill two blocks, so a null buffer must neither be read nor be counted as
    // silence.
    QCOMPARE(analyzer.addFrames(nullptr, 4096, [&](const SpectrumReport &) { ++reports; }), 0);
    QCOMPARE(analyzer.pendingSamples(), qsizetype(0));
    QCOMPARE(reports, 0);
}

void TestSpectrumAnalysis::playbackLevelsFollowTheTone_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("dominant");
    QTest::newRow("100 Hz") << 100.0 << 0;
    QTest::newRow("1 kHz") << 1000.0 << 1;
    QTest::newRow("5 kHz") << 5000.0 << 2;
}

void TestSpectrumAnalysis::playbackLevelsFollowTheTone()
{
    QFETCH(double, frequency);
    QFETCH(int, dominant);
    PlaybackAnalyzer analyzer;
    const auto frames = stereoSine(frequency, 2048);
    const AudioFrameData d = analyzer.analyse(frames.data(), 2048, 2);
    const double levels[3] = {d.low, d.mid, d.high};
    QVERIFY(levels[dominant] > 0.0);
    for (int i = 0; i < 3; ++i) {
        if (i != dominant)
            QVERIFY2(levels[dominant] > 2.0 * levels[i],
                     qPrintable(QStringLiteral("levels %1 %2 %3").arg(d.low).arg(d.mid).arg(d.high)));
    }
}

void TestSpectrumAnalysis::playbackShortCallbackKeepsOlderSamples()
{
    // 512 fresh samples of silence over 2048 samples of a tone: the 1536 older tone samples
    // are still analysed, so mid stays well above zero; a fresh full block of silence clears it.
    PlaybackAnalyzer analyzer;
    const auto tone = stereoSine(1000.0, 2048);
    // Fills the whole window with the tone and gives the reference level for the two calls that
    // follow on the same analyser.
    const AudioFrameData full = analyzer.analyse(tone.data(), 2048, 2);
    const std::vector<float> silence(2 * 2048, 0.0f);
    const AudioFrameData partial = analyzer.analyse(silence.data(), 512, 2);
    // Three quarters of the window still hold the tone. The lower bound fails if old samples are
    // dropped, the upper one if the new silence is ignored.
    QVERIFY(partial.mid > 0.5 * full.mid);
    QVERIFY(partial.mid < full.mid);
    const AudioFrameData cleared = analyzer.analyse(silence.data(), 2048, 2);
    // An exact zero also rules out any smoothing that carries a level over from earlier calls.
    QCOMPARE(cleared.mid, 0.0);
}

void TestSpectrumAnalysis::playbackSilenceGivesZeros()
{
    PlaybackAnalyzer analyzer;
    // Only half of the 2048-sample window is supplied, so the part a new analyser has not yet
    // received must count as silence too.
    const std::vector<float> silence(2 * 1024, 0.0f);
    const AudioFrameData d = analyzer.analyse(silence.data(), 1024, 2);
    QCOMPARE(d.low, 0.0);
    QCOMPARE(d.mid, 0.0);
    QCOMPARE(d.high, 0.0);
}

QTEST_GUILESS_MAIN(TestSpectrumAnalysis)
#include "test_spectrumanalysis.moc"
