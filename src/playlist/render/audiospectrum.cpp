/*
 * Gives the three band levels of an audio file at an asked time. at() turns seconds into a frame,
 * moves the decoder there and runs a short, zero-padded stretch through the FFT. m_readPosition
 * must follow each read and seek, because the next call compares its target with it.
 */
#include "audiospectrum.h"

#include "engine/audio/spectrumanalysis.h"

#include <algorithm>
#include <cmath>

namespace ilo::playlistrender {

AudioSpectrum::AudioSpectrum(const QString &path)
{
    m_decoderOpen = m_decoder.open(path);
    m_fft = std::make_unique<RealFft>(kFftSize);
    m_fftInput.assign(kFftSize, 0.0f);
    m_pcmBuffer.assign(std::size_t(kBufferFrames) * PcmDecoder::kChannels, 0.0f);
    m_readPosition = 0;
}

AudioSpectrum::~AudioSpectrum()
{
    m_decoder.close();
}

bool AudioSpectrum::isOk() const
{
    return m_decoderOpen && m_fft != nullptr;
}

AudioFrameData AudioSpectrum::at(double seconds)
{
    AudioFrameData levels;
    // Written as a negated comparison so that NaN is turned down too.
    if (!isOk() || !(seconds >= 0.0))
        return levels;

    const quint64 target = quint64(double(PcmDecoder::kSampleRate) * seconds);
    // At 44100 Hz a call for 1.0 s ends at frame 44541, so asking for 1.005 s (44320) next seeks
    // back.
    if (target < m_readPosition) {
        m_decoder.seekToFrame(qint64(target));
        if (quint64(m_decoder.cursor()) != target)
            return levels; // the file is shorter than the position
        m_readPosition = target;
    }
    while (m_readPosition < target) {
        const qint64 want = qint64(std::min<quint64>(kSkipFrames, target - m_readPosition));
        const qint64 got = m_decoder.readFrames(m_pcmBuffer.data(), want);
        if (got <= 0)
            return levels;
        m_readPosition += quint64(got);
    }

    const qint64 got = m_decoder.readFrames(m_pcmBuffer.data(), kAnalysedFrames);
    if (got <= 0)
        return levels;
    m_readPosition += quint64(got);

    std::fill(m_fftInput.begin(), m_fftInput.end(), 0.0f);
    const qint64 copied = std::min<qint64>(got, kFftSize);
    // Samples are interleaved, so stepping by kChannels picks the first channel.
    for (qint64 i = 0; i < copied; ++i)
        m_fftInput[std::size_t(i)] = m_pcmBuffer[std::size_t(i) * PcmDecoder::kChannels];
    return threeBandLevels(m_fft->transform(m_fftInput.data()), kFftSize,
                           double(PcmDecoder::kSampleRate));
}

} // namespace ilo::playlistrender
