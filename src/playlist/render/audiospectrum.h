#pragma once

// The audio levels of one audio block of a playlist render: the block's file decoded forward
// (seeking back only when time goes backwards), 441 frames (10 ms) of its left channel analysed
// at each asked position, and the three bands the animations take as low, mid and high.
//
// Made and used on the renderer thread only.

#include "core/params/audioframedata.h"
#include "engine/audio/pcmdecoder.h"
#include "engine/audio/realfft.h"

#include <QString>

#include <memory>
#include <vector>

namespace ilo::playlistrender {

class AudioSpectrum
{
public:
    static constexpr int kFftSize = 2048;
    static constexpr int kBufferFrames = 4096;
    // The most frames read at once while skipping forward.
    static constexpr int kSkipFrames = 4096;
    // Frames analysed at each position (10 ms).
    static constexpr int kAnalysedFrames = 441;

    explicit AudioSpectrum(const QString &path);
    ~AudioSpectrum();
    AudioSpectrum(const AudioSpectrum &) = delete;
    AudioSpectrum &operator=(const AudioSpectrum &) = delete;

    bool isOk() const;
    // The levels `seconds` into the file; all 0 before the start, past the end, or when the
    // file could not be opened.
    AudioFrameData at(double seconds);

    // Index of the next frame the decoder delivers.
    quint64 readPosition() const { return m_readPosition; }

private:
    PcmDecoder m_decoder;
    bool m_decoderOpen = false;
    std::unique_ptr<RealFft> m_fft;
    std::vector<float> m_fftInput;
    std::vector<float> m_pcmBuffer;
    quint64 m_readPosition = 0;
};

} // namespace ilo::playlistrender
