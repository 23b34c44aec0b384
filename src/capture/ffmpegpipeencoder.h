#pragma once

// Turns a stream of screen pictures into an MP4 file: runs ffmpeg as a child process and writes
// raw BGRA frames to its standard input. ffmpeg writes "<output>.part"; only a successful finish
// moves that file over the output path, so an interrupted recording leaves nothing behind.
//
// Every call runs on one thread (the recorder's encoder thread), one after the other. Only the
// abort flag given with setAbortFlag() may be set from another thread: a write or finish that is
// waiting for ffmpeg then gives up at once.

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

class QProcess;

namespace ilo {

class FfmpegPipeEncoder : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(FfmpegPipeEncoder)

public:
    // Above this many bytes waiting in the pipe, a write waits for ffmpeg to catch up.
    static constexpr qint64 kMaxBacklogBytes = 32 * 1024 * 1024;
    // The longest a write waits in total for ffmpeg to take the backlog before it fails.
    static constexpr int kDefaultMaxBacklogWaitMs = 60000;
    static constexpr int kFinishTimeoutMs = 120000;

    FfmpegPipeEncoder();
    ~FfmpegPipeEncoder() override;

    // Starts ffmpeg writing an H.264 MP4 of frames of frameSize at fps into outputPath + ".part".
    bool open(const QString &program, const QString &outputPath, const QSize &frameSize, int fps,
              QString *error = nullptr);
    // Sends the frame max(1, repeat) times; fitted to the frame size. The reason of a failure is
    // in lastError().
    bool write(const QImage &frame, int repeat = 1);
    // Ends the input, waits for ffmpeg and moves the file into place.
    bool finish(QString *error = nullptr);
    // Kills ffmpeg and deletes the temporary file; safe at any time, more than once.
    void abort();

    QString lastError() const { return m_lastError; }
    QString stdErrTail() const;
    QString partPath() const { return m_partPath; }
    QByteArray stdErrBuffer() const { return m_stdErr; }

    // A flag another thread sets to make a waiting write or finish give up.
    void setAbortFlag(std::shared_ptr<std::atomic_bool> flag) { m_abortFlag = std::move(flag); }
    void setMaxBacklogWaitMs(int ms) { m_maxBacklogWaitMs = ms; }
    // Lowers the backlog above which a write waits (tests use it to make ffmpeg's pace felt).
    void setMaxBacklogBytes(qint64 bytes) { m_maxBacklogBytes = bytes; }

    // The argument list given to ffmpeg.
    static QStringList arguments(const QSize &frameSize, int fps, const QString &partPath);
    // ffmpeg's arguments for raw BGRA frames of frameSize at fps read from standard input and
    // written as an H.264 MP4 (yuv420p, index at the front, no audio) to output, with the x264
    // preset and quality given.
    static QStringList rawBgraToMp4Arguments(const QSize &frameSize, int fps, const QString &preset,
                                             int crf, const QString &output);

private:
    void collectStdErr();
    bool aborted() const { return m_abortFlag && m_abortFlag->load(); }
    void deleteProcess();

    QProcess *m_process = nullptr;
    QString m_outputPath;
    QString m_partPath;
    QSize m_frameSize;
    QByteArray m_stdErr;
    QString m_lastError;
    std::shared_ptr<std::atomic_bool> m_abortFlag;
    int m_maxBacklogWaitMs = kDefaultMaxBacklogWaitMs;
    qint64 m_maxBacklogBytes = kMaxBacklogBytes;
};

} // namespace ilo
