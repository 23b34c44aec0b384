/*
 * Turns blocks of samples into band levels by averaging FFT bin magnitudes. LoopbackAnalyzer mixes
 * stereo to mono, gathers full blocks and reports plain means, while PlaybackAnalyzer transforms
 * its input buffer on every call and passes the bins to threeBandLevels() for scaled ones. Both
 * reuse the output vector of their RealFft, so bins must be used before the next transform.
 */
#include "spectrumanalysis.h"

#include <algorithm>
#include <cmath>

namespace {

// Both ends are included, and last must not be below first.
double meanMagnitude(const std::vector<std::complex<float>> &bins, int first, int last)
{
    double sum = 0.0;
    for (int k = first; k <= last; ++k)
        sum += std::abs(bins[static_cast<size_t>(k)]);
    return sum / (last - first + 1);
}

} // namespace

AudioFrameData threeBandLevels(const std::vector<std::complex<float>> &bins, int fftSize,
                               double sampleRate)
{
    double sums[3] = {0.0, 0.0, 0.0};
    int counts[3] = {0, 0, 0};
    for (int m = 1; m <= fftSize / 2 - 1; ++m) {
        const double magnitude = std::abs(bins[static_cast<size_t>(m)]) / 1024.0;
        // With 2048 samples at 44100 Hz a bin spans 21.53 Hz: bins 1 to 11 fall in the first band,
        // 12 to 92 in the second and 93 to 464 in the third.
        const double frequency = m * sampleRate / fftSize;
        int band = -1;
        if (frequency >= 20.0 && frequency <= 250.0)
            band = 0;
        else if (frequency > 250.0 && frequency <= 2000.0)
            band = 1;
        else if (frequency > 2000.0 && frequency <= 10000.0)
            band = 2;
        if (band >= 0) {
            sums[band] += magnitude;
            ++counts[band];
        }
    }
    const auto level = [&](int band) {
        return counts[band] > 0 ? 10.0 * sums[band] / counts[band] : 0.0;
    };
    return AudioFrameData{level(0), level(1), level(2)};
}

LoopbackAnalyzer::LoopbackAnalyzer()
    : m_fft(kFftSize)
{
    m_accumulator.reserve(kFftSize);
}

int LoopbackAnalyzer::addFrames(const float *interleavedStereo, qsizetype frames,
                                const std::function<void(const SpectrumReport &)> &onReport)
{
    if (!interleavedStereo || frames <= 0)
        return 0;
    int reports = 0;
    for (qsizetype f = 0; f < frames; ++f) {
        const float left = interleavedStereo[2 * f];
        const float right = interleavedStereo[2 * f + 1];
        m_accumulator.push_back(0.5f * (left + right));
        if (m_accumulator.size() == static_cast<size_t>(kFftSize)) {
            const SpectrumReport report = analyseBlock(m_accumulator.data());
            // Emptied before the callback, which therefore sees no pending samples; the reserved
            // memory stays.
            m_accumulator.clear();
            ++reports;
            if (onReport)
                onReport(report);
        }
    }
    return reports;
}

SpectrumReport LoopbackAnalyzer::analyseBlock(const float *mono)
{
    const auto &bins = m_fft.transform(mono);

    SpectrumReport report;
    report.bass = meanMagnitude(bins, 2, 11);
    // Bins 12 and 120 belong to none of the three levels.
    report.mid = meanMagnitude(bins, 13, 119);
    report.treble = meanMagnitude(bins, 121, 511);

    // 20000 Hz lies at bin 928.8, so 928 is the last one used.
    const int maxBin = std::min(static_cast<int>(20000.0 * kFftSize / kSampleRate), kFftSize / 2);
    QList<double> sums(kBandCount, 0.0);
    QList<int> counts(kBandCount, 0);
    for (int m = 1; m <= maxBin; ++m) {
        const double frequency = kSampleRate * m / kFftSize;
        // Each band is 156.25 Hz wide, about seven bins; bin 928 gives 127.89 and lands in band
        // 127.
        const int band = std::clamp(static_cast<int>(frequency / 20000.0 * kBandCount), 0,
                                    kBandCount - 1);
        sums[band] += std::abs(bins[static_cast<size_t>(m)]);
        ++counts[band];
    }
    for (int b = 0; b < kBandCount; ++b) {
        if (counts[b] > 0)
            sums[b] /= counts[b];
    }
    report.bands = sums;
    return report;
}

PlaybackAnalyzer::PlaybackAnalyzer()
    : m_fft(kFftSize)
    , m_input(kFftSize, 0.0f)
{
}

AudioFrameData PlaybackAnalyzer::analyse(const float *interleaved, qsizetype frames, int channels)
{
    const qsizetype fresh = std::min<qsizetype>(frames, kFftSize);
    // Only the front is replaced: after 512 new frames, entries 512 to 2047 keep their earlier
    // samples.
    for (qsizetype f = 0; f < fresh; ++f)
        m_input[static_cast<size_t>(f)] = interleaved[f * channels];

    return threeBandLevels(m_fft.transform(m_input.data()), kFftSize, kSampleRate);
}
