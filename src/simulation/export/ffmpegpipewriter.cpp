/*
 * Feeds raw frames from a producer thread to an encoder process that lives on the worker thread.
 * configure, and setOutputFile if wanted, come before start(); run() then starts the process and
 * reports the result to waitForPipelineStarted. Frames pass from enqueueFrame through the bounded
 * queue to writeFrame, and their buffers return through the spare list. The mutex guards the
 * queue, the spares and the flags, while the process itself is touched by run() and writeFrame
 * alone. Once finishAndWait or abortAndWait returns, succeeded() has its final value.
 */
#include "ffmpegpipewriter.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>

#include <algorithm>

namespace {

constexpr qint64 kChunkBytes = qint64(1) << 20;
constexpr int kWaitStepMs = 50;
constexpr int kStartTimeoutMs = 5000;
constexpr int kKillWaitMs = 3000;

} // namespace

FfmpegPipeWriter::FfmpegPipeWriter(QObject *parent)
    : QThread(parent)
{
}

FfmpegPipeWriter::~FfmpegPipeWriter()
{
    // A QThread must not be destroyed while it runs, so the thread is ended first.
    if (isRunning())
        abortAndWait();
}

void FfmpegPipeWriter::configure(const QString &executable, const QStringList &args)
{
    program = executable;
    arguments = args;
}

void FfmpegPipeWriter::setStallLimit(int milliseconds)
{
    QMutexLocker lock(&mutex);
    stallLimitMs = std::max(1, milliseconds);
}

bool FfmpegPipeWriter::waitForPipelineStarted(int timeoutMs)
{
    QMutexLocker lock(&mutex);
    QElapsedTimer timer;
    timer.start();
    // A wait may wake without cause, so the flag is tested again and only the time left of
    // timeoutMs is waited.
    while (!startReported) {
        const qint64 remaining = qint64(timeoutMs) - timer.elapsed();
        if (remaining <= 0)
            return false;
        pipelineStarted.wait(&mutex, QDeadlineTimer(remaining));
    }
    return startOk;
}

void FfmpegPipeWriter::enqueueFrame(const QByteArray &frame)
{
    QMutexLocker lock(&mutex);
    while (queue.size() >= kQueueLimit && !finishing && !aborting && !ended)
        spaceAvailable.wait(&mutex);
    // A producer woken by an ending writer leaves here, and its frame is dropped.
    if (finishing || aborting || ended)
        return;
    queue.enqueue(frame);
    frameAvailable.wakeOne();
}

QByteArray FfmpegPipeWriter::takeSpareFrame()
{
    QMutexLocker lock(&mutex);
    return spare.isEmpty() ? QByteArray() : spare.takeLast();
}

void FfmpegPipeWriter::finishAndWait()
{
    {
        QMutexLocker lock(&mutex);
        // The queue is kept, so run() still writes the waiting frames before it closes the input.
        finishing = true;
        frameAvailable.wakeAll();
        spaceAvailable.wakeAll();
    }
    wait();
}

void FfmpegPipeWriter::abortAndWait()
{
    {
        QMutexLocker lock(&mutex);
        aborting = true;
        queue.clear();
        frameAvailable.wakeAll();
        spaceAvailable.wakeAll();
    }
    wait();
}

bool FfmpegPipeWriter::succeeded() const
{
    QMutexLocker lock(&mutex);
    return succeededFlag;
}

bool FfmpegPipeWriter::hasEnded() const
{
    QMutexLocker lock(&mutex);
    return ended;
}

int FfmpegPipeWriter::queuedFrames() const
{
    QMutexLocker lock(&mutex);
    return int(queue.size());
}

bool FfmpegPipeWriter::abortRequested() const
{
    QMutexLocker lock(&mutex);
    return aborting;
}

FfmpegPipeWriter::WriteOutcome FfmpegPipeWriter::writeFrame(QProcess &process,
                                                            const QByteArray &frame)
{
    int limit = 0;
    {
        QMutexLocker lock(&mutex);
        limit = stallLimitMs;
    }
    const qint64 size = frame.size();
    qint64 offset = 0;
    QElapsedTimer idle;
    idle.start();
    // Done only when QProcess's own buffer is empty too; until then the bytes have not reached the
    // pipe.
    while (offset < size || process.bytesToWrite() > 0) {
        if (abortRequested())
            return WriteOutcome::Aborted;
        if (process.state() != QProcess::Running)
            return WriteOutcome::EncoderGone;
        // The next chunk waits until the last one is gone, so QProcess holds at most 1 MiB. A
        // 1920x1080 RGBA frame of 8294400 bytes goes out as seven full chunks and one of 954368
        // bytes.
        if (process.bytesToWrite() == 0) {
            const qint64 n = std::min(kChunkBytes, size - offset);
            if (process.write(frame.constData() + offset, n) != n)
                return WriteOutcome::EncoderGone;
            offset += n;
        }
        // A shrinking buffer counts as progress: the limit measures the time without a byte taken,
        // not the time for the frame.
        const qint64 before = process.bytesToWrite();
        process.waitForBytesWritten(kWaitStepMs);
        if (process.bytesToWrite() < before)
            idle.restart();
        else if (idle.elapsed() > limit)
            return WriteOutcome::Stuck;
    }
    return WriteOutcome::Written;
}

void FfmpegPipeWriter::run()
{
    // The process lives and dies in this thread. Its output is not read, so it goes nowhere
    // rather than filling a pipe that would block the encoder.
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadWrite);
    const bool started = process.waitForStarted(kStartTimeoutMs);
    {
        QMutexLocker lock(&mutex);
        startOk = started;
        startReported = true;
        pipelineStarted.wakeAll();
    }

    bool stuck = false;
    if (started) {
        while (true) {
            QByteArray frame;
            {
                QMutexLocker lock(&mutex);
                while (queue.isEmpty() && !finishing && !aborting)
                    frameAvailable.wait(&mutex);
                // An empty queue here means finishing with nothing left to write. An abort leaves
                // at once, whatever is queued.
                if (aborting || queue.isEmpty())
                    break;
                frame = queue.dequeue();
                spaceAvailable.wakeOne();
            }
            if (frame.isEmpty())
                continue;
            const WriteOutcome outcome = writeFrame(process, frame);
            if (outcome == WriteOutcome::Aborted)
                break;
            if (outcome == WriteOutcome::Stuck) {
                stuck = true;
                break;
            }
            {
                // The bytes are in the pipe: the buffer serves a later frame.
                QMutexLocker lock(&mutex);
                // Only a buffer with no other owner is kept; writing to a shared one would copy it
                // and save nothing.
                if (spare.size() < kQueueLimit && frame.isDetached())
                    spare.append(std::move(frame));
            }
            // A vanished encoder is not an error here: the frames keep being taken and the exit
            // status tells the owner.
        }
    }

    bool aborted = false;
    int limit = 0;
    {
        QMutexLocker lock(&mutex);
        aborted = aborting;
        limit = stallLimitMs;
        queue.clear();
        spare.clear();
        // Set under the same lock that empties the queue, so a blocked producer wakes, sees it and
        // returns instead of waiting on a thread that takes no more frames.
        ended = true;
        spaceAvailable.wakeAll();
    }

    bool ok = false;
    if (started && (aborted || stuck)) {
        process.kill();
        process.waitForFinished(kKillWaitMs);
    } else if (started) {
        // End of input tells the encoder that no frame follows, so it can complete its file and
        // exit.
        process.closeWriteChannel();
        // A long finish is no stall while the output grows: the idle time restarts with every
        // new byte of the output file.
        QElapsedTimer idle;
        idle.start();
        qint64 outputSize = outputFile.isEmpty() ? -1 : QFileInfo(outputFile).size();
        bool killed = false;
        while (process.state() != QProcess::NotRunning) {
            if (!outputFile.isEmpty()) {
                const qint64 size = QFileInfo(outputFile).size();
                if (size != outputSize) {
                    outputSize = size;
                    idle.restart();
                }
            }
            if (abortRequested() || idle.elapsed() > limit) {
                process.kill();
                process.waitForFinished(kKillWaitMs);
                killed = true;
                break;
            }
            process.waitForFinished(kWaitStepMs);
        }
        // Success needs an encoder that left by itself with code 0; a failed start, an abort
        // during writing or a stall keeps ok false.
        ok = !killed && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    QMutexLocker lock(&mutex);
    succeededFlag = ok;
}

#include "moc_ffmpegpipewriter.cpp"
