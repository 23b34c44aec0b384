#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// An audio file decoded by ffmpeg into 32-bit float, 2 channels, 44100 Hz and streamed through
// a bounded buffer: a reader thread keeps up to kBufferFrames ahead of the read cursor, so
// memory stays the same for any length of file. Seeking restarts the decoder at the exact frame
// (sample-exact where the format seeks exactly, such as PCM and FLAC at 44100 Hz). Thread-safe:
// one thread may read while others seek or ask for the cursor.
class PcmDecoder
{
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // Frames decoded ahead of the cursor at most (about 3 s).
    static constexpr qint64 kBufferFrames = 131072;
    // open() returns once this many frames (or the whole file) are buffered.
    static constexpr qint64 kPrimeFrames = 8192;

    PcmDecoder();
    ~PcmDecoder();
    PcmDecoder(const PcmDecoder &) = delete;
    PcmDecoder &operator=(const PcmDecoder &) = delete;

    // Probes the file and starts decoding from frame 0; false (and the decoder closed) when the
    // file has no audio ffmpeg can decode.
    bool open(const QString &path, QString *error = nullptr);
    void close();

    bool isOpen() const;
    // The length the file declares, replaced by the decoded length once a stream from frame 0
    // has reached the end.
    qint64 lengthInFrames() const;
    qint64 cursor() const;

    // Moves the cursor, clamped to 0..lengthInFrames(). Returns at once: frames already
    // buffered are reused when the new cursor lies inside them, else decoding restarts there.
    void seekToFrame(qint64 frame);

    // Copies up to `frames` interleaved frames from the cursor into out and advances it,
    // waiting for the decoder where needed. Returns the number of frames copied (0 at the end).
    qint64 readFrames(float *out, qint64 frames);
    // The same without waiting (for an output callback): only frames already buffered.
    qint64 readAvailable(float *out, qint64 frames);

    // Frames waiting in the buffer.
    qint64 bufferedFrames() const;

private:
    void readerLoop();
    // Reads one decoder run starting at `start`; called by the reader thread without the lock.
    void runDecoder(quint64 generation, qint64 start);
    qint64 takeFrames(float *out, qint64 frames); // under m_mutex
    void resetBuffer();                           // under m_mutex
    void stopReader();

    mutable std::mutex m_mutex;
    std::condition_variable m_dataReady;  // frames arrived, the stream ended or failed
    std::condition_variable m_spaceReady; // frames were taken, a seek, or a stop

    QString m_path;
    QString m_ffmpeg;
    bool m_open = false;
    qint64 m_length = 0;
    bool m_lengthExact = false; // m_length was counted from a complete decode
    qint64 m_cursor = 0;

    // The buffer holds the frames from m_cursor on, as one ring of bytes.
    std::vector<char> m_ring;
    qsizetype m_ringHead = 0; // first byte of the cursor's frame
    qsizetype m_ringFill = 0; // bytes buffered (a partial frame may trail)

    quint64 m_generation = 0; // changes whenever the reader must start again
    qint64 m_streamStart = 0; // the frame the current decoder run starts at
    bool m_streamEnded = false;
    bool m_streamFailed = false;
    QString m_streamError;
    long m_childPid = 0; // the running decoder, 0 when none
    bool m_quit = false;
    std::thread m_reader;
};
