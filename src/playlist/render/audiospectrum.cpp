#include "audiospectrum.h"

#include <algorithm>
#include <cmath>

namespace ilo::playlistrender {

AudioSpectrum::AudioSpectrum(const QString &path)
{
    m_decoderOpen = m_decoder.open(path);
    m_fft = std::make_unique<RealFft>(kFftSize);
    m_fftInput.assign(kFftSize, 0.0f);
    m_fftOutput.resize(kBins);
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
    if (!isOk() || !(seconds >= 0.0))
        return levels;

    const quint64 target = quint64(double(PcmDecoder::kSampleRate) * seconds);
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
    for (qint64 i = 0; i < copied; ++i)
        m_fftInput[std::size_t(i)] = m_pcmBuffer[std::size_t(i) * PcmDecoder::kChannels];
    m_fftOutput = m_fft->transform(m_fftInput.data());

    double sums[3] = {0.0, 0.0, 0.0};
    int counts[3] = {0, 0, 0};
    for (int k = 1; k <= 1023; ++k) {
        const std::complex<float> &bin = m_fftOutput[std::size_t(k)];
        const float magnitude =
            std::sqrt(bin.real() * bin.real() + bin.imag() * bin.imag()) / 1024.0f;
        const double frequency = double(PcmDecoder::kSampleRate) * k / kFftSize;
        int band = -1;
        if (frequency >= 20.0 && frequency <= 250.0)
            band = 0;
        else if (frequency > 250.0 && frequency <= 2000.0)
            band = 1;
        else if (frequency > 2000.0 && frequency <= 10000.0)
            band = 2;
        if (band < 0)
            continue;
        sums[band] += magnitude;
        ++counts[band];
    }
    const auto level = [&](int band) { return counts[band] ? 10.0 * sums[band] / counts[band] : 0.0; };
    levels.low = level(0);
    levels.mid = level(1);
    levels.high = level(2);
    return levels;
}

} // namespace ilo::playlistrender
