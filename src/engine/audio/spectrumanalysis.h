#pragma once

#include "core/params/audioframedata.h"
#include "realfft.h"

#include <QList>

#include <complex>
#include <functional>
#include <vector>

// The three levels the animations take from one transform of `fftSize` samples at `sampleRate`:
// ten times the mean magnitude (over 1024) of the bins 1 .. fftSize / 2 - 1 in 20-250 Hz,
// 250-2000 Hz and 2000-10000 Hz; 0 for a band without bins. Live playback and playlist renders
// both measure sound this way.
AudioFrameData threeBandLevels(const std::vector<std::complex<float>> &bins, int fftSize,
                               double sampleRate);

// Three levels and the 128-band spectrum of one block of the computer's sound.
struct SpectrumReport
{
    double bass = 0.0;
    double mid = 0.0;
    double treble = 0.0;
    QList<double> bands;
};

// Collects captured stereo frames as mono samples and analyses every complete, non-overlapping
// block of 2048 samples into raw (unnormalised) band magnitudes.
class LoopbackAnalyzer
{
public:
    static constexpr int kFftSize = 2048;
    static constexpr int kBandCount = 128;
    static constexpr double kSampleRate = 44100.0;

    LoopbackAnalyzer();

    // Adds interleaved stereo frames; calls onReport once per completed block. Null data or no
    // frames change nothing. Returns the number of reports made.
    int addFrames(const float *interleavedStereo, qsizetype frames,
                  const std::function<void(const SpectrumReport &)> &onReport);

    // Samples waiting for the next block.
    qsizetype pendingSamples() const { return static_cast<qsizetype>(m_accumulator.size()); }

    // Analyses exactly kFftSize mono samples.
    SpectrumReport analyseBlock(const float *mono);

private:
    RealFft m_fft;
    std::vector<float> m_accumulator;
};

// Levels of what the file player plays: one analysis per output callback over the newest
// samples of the first channel, padded with the samples of earlier callbacks.
class PlaybackAnalyzer
{
public:
    static constexpr int kFftSize = 2048;
    static constexpr double kSampleRate = 44100.0;

    PlaybackAnalyzer();

    AudioFrameData analyse(const float *interleaved, qsizetype frames, int channels);

private:
    RealFft m_fft;
    std::vector<float> m_input;
};
