/*
 * Decodes one file, hands its frames to an output thread that asks for them through render(), and
 * keeps the latest bass, mid and treble levels for other threads to read. loadFile() tears down
 * the old output, opens the decoder and builds a new, stopped output; play() and pause() then act
 * on that. m_decoderMutex guards the decoder, its path and the duration, and m_levelsMutex guards
 * the levels. render() only tries the first lock, so holding it for long causes silence.
 */
#include "audioplaybackengine.h"

#include "audiooutput.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/ilolog.h"

AudioPlaybackEngine::AudioPlaybackEngine(QObject *parent)
    : QObject(parent)
{
}

AudioPlaybackEngine::~AudioPlaybackEngine()
{
    // The output thread calls render() on this object, so it must end while the analyzer, the
    // levels and their mutexes still exist.
    releaseOutput();
}

void AudioPlaybackEngine::releaseOutput()
{
    if (m_output) {
        m_output->stop();
        m_output.reset();
    }
    m_playing = false;
}

bool AudioPlaybackEngine::loadFile(const QString &path)
{
    // Runs before any lock is taken: stopping waits for the output thread, which may itself be
    // waiting in render() for m_levelsMutex. The old output is thus gone even if the new file
    // fails to open.
    releaseOutput();
    {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        m_decoder.close();
        m_durationSeconds = 0.0;
        QString error;
        if (!m_decoder.open(path, &error)) {
            qCDebug(lcEngine) << "Audio file could not be loaded:" << path << error;
            return false;
        }
        m_path = path;
        m_durationSeconds =
            static_cast<double>(m_decoder.lengthInFrames()) / PcmDecoder::kSampleRate;
    }
    {
        std::lock_guard<std::mutex> lock(m_levelsMutex);
        m_levels = AudioFrameData{};
    }

    m_output = std::make_unique<ThreadedAudioOutput>(
        [this](float *out, qint64 frames) { render(out, frames); });
    if (!m_output->isDevice())
        qCDebug(lcEngine) << "[AUDIO] No audio output device; playing silently:" << path;
    return true;
}

double AudioPlaybackEngine::getDurationSeconds() const
{
    std::lock_guard<std::mutex> lock(m_decoderMutex);
    return m_durationSeconds;
}

QList<double> AudioPlaybackEngine::generateWaveform(int points)
{
    QList<double> waveform(std::max(0, points), 0.0);
    if (points <= 0)
        return waveform;

    QElapsedTimer timer;
    timer.start();
    QString path;
    qint64 length = 0;
    {
        std::lock_guard<std::mutex> lock(m_decoderMutex);
        if (!m_decoder.isOpen())
            return waveform;
        // Only the path and length are copied under the lock; holding it through the whole pass
        // would silence playback.
        path = m_path;
        length = m_decoder.lengthInFrames();
    }
    // A pass of its own streams through the file, so playback and its position stay untouched
    // and memory stays bounded however long the file is.
    PcmDecoder pass;
    if (!pass.open(path))
        return waveform;
    // Rounding down gives 1000 frames per point for 100003 frames and 100 points, with the last 3
    // unread. With 3 frames and 5 points the slice is 1 and the last two points stay 0.
    const qint64 slice = std::max<qint64>(1, length / points);
    constexpr qint64 kChunkFrames = 16384;
    std::vector<float> buffer(size_t(std::min(slice, kChunkFrames)) * PcmDecoder::kChannels);
    bool more = true;
    for (int i = 0; i < points && more; ++i) {
        float peak = 0.0f;
        qint64 got = 0;
        while (got < slice) {
            const qint64 read =
                pass.readFrames(buffer.data(), std::min<qint64>(slice - got, kChunkFrames));
            if (read <= 0) {
                more = false;
                break;
            }
            for (qint64 s = 0; s < read * PcmDecoder::kChannels; ++s)
                peak = std::max(peak, std::abs(buffer[static_cast<size_t>(s)]));
            got += read;
        }
        if (got > 0)
            waveform[i] = peak;
    }
    qCDebug(lcEngine) << "[audio] waveform analysis took" << timer.elapsed() << "ms";
    return waveform;
}

void AudioPlaybackEngine::play()
{
    if (!m_output)
        return;
    m_output->start();
    m_playing = true;
}

void AudioPlaybackEngine::pause()
{
    if (!m_output)
        return;
    m_output->stop();
    m_playing = false;
}

void AudioPlaybackEngine::seek(double seconds)
{
    std::lock_guard<std::mutex> lock(m_decoderMutex);
    // NaN and infinity are refused because they have no integer value; a negative time goes to
    // frame 0, and 1.5 s to frame 66150.
    if (!m_decoder.isOpen() || !std::isfinite(seconds))
        return;
    m_decoder.seekToFrame(static_cast<qint64>(PcmDecoder::kSampleRate * std::max(0.0, seconds)));
}

bool AudioPlaybackEngine::isPlaying() const
{
    return m_playing;
}

AudioFrameData AudioPlaybackEngine::getCurrentSpectrum() const
{
    std::lock_guard<std::mutex> lock(m_levelsMutex);
    return m_levels;
}

qint64 AudioPlaybackEngine::positionFrames() const
{
    std::lock_guard<std::mutex> lock(m_decoderMutex);
    return m_decoder.cursor();
}

double AudioPlaybackEngine::positionSeconds() const
{
    return static_cast<double>(positionFrames()) / PcmDecoder::kSampleRate;
}

bool AudioPlaybackEngine::hasOutputDevice() const
{
    return m_output && m_output->isDevice();
}

void AudioPlaybackEngine::render(float *interleaved, qint64 frames)
{
    if (!interleaved || frames <= 0)
        return;
    std::fill(interleaved, interleaved + frames * PcmDecoder::kChannels, 0.0f);

    qint64 read = 0;
    {
        // Never wait in the output callback: while a file is being opened, or the decoder has
        // not caught up after a seek, this period stays silent.
        std::unique_lock<std::mutex> lock(m_decoderMutex, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        read = m_decoder.readAvailable(interleaved, frames);
    }
    // Without new frames the last levels stay in place, during a pause as well. With 200 of 512
    // frames read, only those 200 are analysed and the other 312 stay silent.
    if (read <= 0)
        return;

    const AudioFrameData levels = m_analyzer.analyse(interleaved, read, PcmDecoder::kChannels);
    std::lock_guard<std::mutex> lock(m_levelsMutex);
    m_levels = levels;
}

#include "moc_audioplaybackengine.cpp"
