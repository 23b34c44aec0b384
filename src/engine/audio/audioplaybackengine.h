#pragma once

#include "core/params/audioframedata.h"
#include "pcmdecoder.h"
#include "spectrumanalysis.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class ThreadedAudioOutput;

// Plays one audio file on the default output (or silently on a timer when there is no device)
// and keeps the bass, mid and treble levels of what it plays for audio-reactive animations.
class AudioPlaybackEngine : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlaybackEngine(QObject *parent = nullptr);
    ~AudioPlaybackEngine() override;

    // Replaces the file; the output is created stopped. False when the file cannot be decoded.
    bool loadFile(const QString &path);
    double getDurationSeconds() const;
    // Peak absolute sample of each of `points` equal slices of the file, read by a decoding pass
    // of its own (playback and position are not disturbed).
    QList<double> generateWaveform(int points);

    void play();
    void pause();
    void seek(double seconds);
    bool isPlaying() const;
    AudioFrameData getCurrentSpectrum() const;

    // Playback position in frames and seconds (44100 frames per second).
    qint64 positionFrames() const;
    double positionSeconds() const;
    // True when the file plays on a real output device rather than the silent stand-in.
    bool hasOutputDevice() const;

    // The output callback (on the output's own thread): fills `frames` interleaved stereo
    // frames from the file, silence where nothing is read, and analyses what was read.
    void render(float *interleaved, qint64 frames);

private:
    void releaseOutput();

    mutable std::mutex m_decoderMutex;
    PcmDecoder m_decoder;
    QString m_path; // the open file, for the waveform pass
    std::unique_ptr<ThreadedAudioOutput> m_output;
    std::atomic<bool> m_playing{false};
    double m_durationSeconds = 0.0;

    PlaybackAnalyzer m_analyzer; // used only inside render()
    mutable std::mutex m_levelsMutex;
    AudioFrameData m_levels;
};
