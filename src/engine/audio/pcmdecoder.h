#pragma once

#include <QByteArray>
#include <QString>

// A whole audio file decoded by ffmpeg into 32-bit float, 2 channels, 44100 Hz, with a read
// cursor. Not thread-safe: the owner guards it.
class PcmDecoder
{
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Decodes the file; false (and the decoder closed) when the file or ffmpeg fails.
    bool open(const QString &path, QString *error = nullptr);
    void close();

    bool isOpen() const { return m_open; }
    qint64 lengthInFrames() const;
    qint64 cursor() const { return m_cursor; }

    // Moves the cursor, clamped to 0..lengthInFrames().
    void seekToFrame(qint64 frame);

    // Copies up to `frames` interleaved frames from the cursor into out and advances it.
    // Returns the number of frames copied (0 at the end).
    qint64 readFrames(float *out, qint64 frames);

private:
    QByteArray m_pcm; // interleaved little-endian floats, whole frames only
    qint64 m_cursor = 0;
    bool m_open = false;
};
