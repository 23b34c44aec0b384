#pragma once

// Streams raw video frames into one encoder process from a worker thread. At most eight frames
// wait; a producer blocks while the queue is full. A written frame's buffer is kept for the
// producer's next frame (takeSpareFrame), so a clip's frames go round in a few buffers instead
// of each taking new memory, which the heap would keep after the clip. Frames are written in chunks with a bounded
// wait and an abort check between them, so aborting returns even when the encoder stops reading,
// and an encoder that makes no progress for the stall limit (takes no bytes, or while finishing
// neither exits nor writes more output) is killed and reported as a failure.
// One writer serves one process and one output file; it cannot be restarted.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QQueue>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class QProcess;

class FfmpegPipeWriter : public QThread
{
    Q_OBJECT

public:
    static constexpr int kQueueLimit = 8;

    explicit FfmpegPipeWriter(QObject *parent = nullptr);
    // Aborts a writer that is still running.
    ~FfmpegPipeWriter() override;

    void configure(const QString &program, const QStringList &arguments);
    // How long the encoder may go without taking bytes or, after its input closed, without
    // making progress, before it counts as stuck and is killed (default 60000 ms).
    void setStallLimit(int milliseconds);
    // The file the encoder writes: after its input closed, the encoder makes progress while
    // this file grows, however long the finish takes. Without one, the finish may take the
    // stall limit in all. Set before start().
    void setOutputFile(const QString &path) { outputFile = path; }

    bool waitForPipelineStarted(int timeoutMs);
    void enqueueFrame(const QByteArray &frame);
    // A buffer the writer has written and let go of, to be filled with the next frame (empty when
    // none is free yet); at most kQueueLimit are kept.
    QByteArray takeSpareFrame();
    void finishAndWait();
    void abortAndWait();
    bool succeeded() const;
    // True once the writer thread has left its loop (finished, aborted, stuck or never started);
    // frames handed over afterwards are dropped.
    bool hasEnded() const;
    int queuedFrames() const;

protected:
    void run() override;

private:
    enum class WriteOutcome { Written, EncoderGone, Aborted, Stuck };
    WriteOutcome writeFrame(QProcess &process, const QByteArray &frame);
    bool abortRequested() const;

    QString program;
    QStringList arguments;
    QString outputFile;
    mutable QMutex mutex;
    QWaitCondition frameAvailable;
    QWaitCondition spaceAvailable;
    QWaitCondition pipelineStarted;
    QQueue<QByteArray> queue;
    QList<QByteArray> spare; // written frames' buffers, for the next frames
    bool finishing = false;
    bool aborting = false;
    bool startReported = false;
    bool startOk = false;
    bool succeededFlag = false;
    bool ended = false;
    int stallLimitMs = 60000;
};
