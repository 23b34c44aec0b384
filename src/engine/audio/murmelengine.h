#pragma once

#include "spectrumanalysis.h"

#include <QList>
#include <QObject>

#include <memory>
#include <mutex>

// Receives the levels of the computer's sound; the program hands them to the shared state.
class AudioSpectrumSink
{
public:
    virtual ~AudioSpectrumSink() = default;
    virtual void updateAudioSpectrum(double low, double mid, double high) = 0;
    virtual void updateAudioSpectrumBands(const QList<double> &bands) = 0;
};

// Listens to the sound the computer plays (the monitor of the default output on the sound
// server) and reports bass, mid and treble and a 128-band spectrum per 2048-sample block.
class MurmelEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    explicit MurmelEngine(QObject *parent = nullptr);
    ~MurmelEngine() override;

    // Connects to the sound server and starts capturing; false (and silent) when that fails or
    // the server does not answer within kAnswerMs.
    bool init();
    bool isRunning() const;

    static constexpr int kAnswerMs = 3000;

    // One capture callback: interleaved stereo float frames. No data is ignored.
    void processCapturedFrames(const float *interleaved, qsizetype frames);
    qsizetype pendingSamples() const;

    // Delivers every report to the sink on this object's thread.
    void connectSink(AudioSpectrumSink *sink);

signals:
    void audioSpectrumReady(double bass, double mid, double treble);
    void audioSpectrumBandsReady(QList<double> bands);

private:
    class PulseCapture;
    void stopCapture();

    mutable std::mutex m_analyzerMutex;
    LoopbackAnalyzer m_analyzer;
    std::unique_ptr<PulseCapture> m_capture; // created and ended on this object's thread
};
