/*
 * Drives one ffmpeg child through its life: open() reserves the part file and starts the process,
 * write() queues frames and holds the caller back while too many bytes wait, and finish() closes
 * the pipe, judges the exit and moves the result. A non-null m_process marks the encoder as open,
 * so later calls test it first. The waits are blocking QProcess calls and need no event loop.
 * Standard error is gathered before the process object is deleted, because it supplies the reason
 * in error messages.
 */
#include "ffmpegpipeencoder.h"

#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace ilo {

namespace {

// Waits steps of at most this long, so a set abort flag is seen promptly.
constexpr int kWaitStepMs = 100;

} // namespace

FfmpegPipeEncoder::FfmpegPipeEncoder() = default;

FfmpegPipeEncoder::~FfmpegPipeEncoder()
{
    // Destroying the encoder in mid-recording must leave neither a running ffmpeg nor a part file.
    abort();
}

QStringList FfmpegPipeEncoder::arguments(const QSize &frameSize, int fps, const QString &partPath)
{
    return rawBgraToMp4Arguments(frameSize, fps, QStringLiteral("veryfast"), 20, partPath);
}

QStringList FfmpegPipeEncoder::rawBgraToMp4Arguments(const QSize &frameSize, int fps,
                                                     const QString &preset, int crf,
                                                     const QString &output)
{
    // Raw video has no header, so the options in front of -i are all ffmpeg knows about the input;
    // those behind it shape the output. -y is needed because standard input carries frames and
    // cannot answer an overwrite question. The output format is named outright since a path ending
    // in .part gives no hint of it. yuv420p shares colour between 2 × 2 pixels, so libx264 needs
    // an even width and height.
    return {
        QStringLiteral("-y"),
        QStringLiteral("-hide_banner"),
        QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-f"), QStringLiteral("rawvideo"),
        QStringLiteral("-vcodec"), QStringLiteral("rawvideo"),
        QStringLiteral("-pix_fmt"), QStringLiteral("bgra"),
        QStringLiteral("-s"), QStringLiteral("%1x%2").arg(frameSize.width()).arg(frameSize.height()),
        QStringLiteral("-r"), QString::number(fps),
        QStringLiteral("-i"), QStringLiteral("-"),
        QStringLiteral("-an"),
        QStringLiteral("-c:v"), QStringLiteral("libx264"),
        QStringLiteral("-preset"), preset,
        QStringLiteral("-crf"), QString::number(crf),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        QStringLiteral("-movflags"), QStringLiteral("+faststart"),
        QStringLiteral("-f"), QStringLiteral("mp4"),
        output,
    };
}

bool FfmpegPipeEncoder::open(const QString &program, const QString &outputPath, const QSize &frameSize,
                             int fps, QString *error)
{
    m_outputPath = outputPath;
    m_frameSize = frameSize;
    QString why;
    m_partPath = ilo::makePartFile(outputPath, &why);
    if (m_partPath.isEmpty()) {
        if (error)
            *error = tr("Could not open the file for writing:\n%1\n%2")
                         .arg(outputPath, why);
        return false;
    }

    m_process = new QProcess;
    // Discarded output cannot fill a pipe and stall ffmpeg; standard error keeps its own channel
    // for collectStdErr().
    m_process->setStandardOutputFile(QProcess::nullDevice(), QIODevice::Truncate);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(program, arguments(frameSize, fps, m_partPath), QIODevice::ReadWrite);
    if (!m_process->waitForStarted(5000)) {
        if (error)
            *error = tr("The video encoder (ffmpeg) could not be started:\n%1").arg(program);
        deleteProcess();
        QFile::remove(m_partPath);
        return false;
    }
    return true;
}

// A failed write cleans nothing up: the process and the part file stay until finish() or abort().
bool FfmpegPipeEncoder::write(const QImage &frame, int repeat)
{
    if (!m_process || m_process->state() != QProcess::Running) {
        collectStdErr();
        // What ffmpeg said last tells the user why, e.g. that the disk is full.
        m_lastError = tr("ffmpeg closed unexpectedly.");
        const QString said = stdErrTail();
        if (!said.isEmpty())
            m_lastError += QLatin1Char('\n') + said;
        return false;
    }

    // On little-endian machines ARGB32 lies in memory as B, G, R, A, the bgra order announced to
    // ffmpeg.
    QImage image = frame.format() == QImage::Format_ARGB32 ? frame
                                                            : frame.convertToFormat(QImage::Format_ARGB32);
    if (image.size() != m_frameSize) {
        // An image at least as large in both directions is cropped from its top-left corner, one
        // smaller in either direction is stretched: for 640 × 480, 642 × 481 loses its extra
        // pixels while 638 × 481 is scaled.
        if (image.width() >= m_frameSize.width() && image.height() >= m_frameSize.height()) {
            image = image.copy(QRect(QPoint(0, 0), m_frameSize));
        } else {
            image = image.scaled(m_frameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
        }
    }
    // Rows of a 32-bit image are always width × 4 bytes long: the data is one contiguous frame.
    const qint64 frameBytes = qint64(m_frameSize.width()) * m_frameSize.height() * 4;
    const char *data = reinterpret_cast<const char *>(image.constBits());

    // QProcess queues the bytes. A 1920 × 1080 frame takes 8,294,400, so under the default 32 MiB
    // limit four queued frames (33,177,600) pass and a fifth makes the caller wait.
    for (int i = 0; i < std::max(1, repeat); ++i) {
        if (m_process->write(data, frameBytes) < frameBytes) {
            collectStdErr();
            m_lastError = tr("A frame could not be written to ffmpeg.\n%1").arg(stdErrTail());
            return false;
        }
        // A slow ffmpeg throttles the caller instead of letting the backlog grow, but never
        // forever: the recorder's abort flag and a total limit end the wait.
        QElapsedTimer waited;
        waited.start();
        while (m_process->bytesToWrite() > m_maxBacklogBytes) {
            if (aborted()) {
                m_lastError = tr("ffmpeg is not accepting frames.\n%1").arg(stdErrTail());
                return false;
            }
            // The short step returns false both on a timeout and when the process has died; the
            // state tells the two apart.
            const bool progressed = m_process->waitForBytesWritten(kWaitStepMs);
            if (!progressed && m_process->state() != QProcess::Running) {
                collectStdErr();
                m_lastError = tr("ffmpeg is not accepting frames.\n%1").arg(stdErrTail());
                return false;
            }
            // Progress restarts the clock, so the limit measures how long ffmpeg takes nothing at
            // all.
            if (progressed) {
                waited.restart();
            } else if (waited.elapsed() >= m_maxBacklogWaitMs) {
                collectStdErr();
                m_lastError = tr("ffmpeg is not accepting frames.\n%1").arg(stdErrTail());
                return false;
            }
        }
    }
    collectStdErr();
    return true;
}

bool FfmpegPipeEncoder::finish(QString *error)
{
    if (!m_process) {
        if (error)
            *error = m_lastError.isEmpty() ? tr("The encoder is not open.") : m_lastError;
        return false;
    }

    // End of input is ffmpeg's signal to complete the MP4; without it the process would keep
    // waiting for frames.
    m_process->closeWriteChannel();
    QDeadlineTimer deadline(kFinishTimeoutMs);
    bool exited = false;
    while (!deadline.hasExpired() && !aborted()) {
        // waitForFinished() also returns false for a process that has already ended, hence the
        // look at the state.
        if (m_process->waitForFinished(kWaitStepMs) || m_process->state() == QProcess::NotRunning) {
            exited = true;
            break;
        }
    }

    if (exited) {
        collectStdErr();
        // The exit values must be read before deleteProcess(). A zero exit code with an empty file
        // still counts as failure.
        const bool ok = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0
                        && QFileInfo(m_partPath).size() > 0;
        deleteProcess();
        if (ok) {
            // rename(2) replaces a file already at the output path in one step: there is never a
            // moment without either the old or the new recording.
            if (!ilo::movePartFileIn(m_partPath, m_outputPath)) {
                // Nothing is left behind in the Captures folder.
                QFile::remove(m_partPath);
                if (error)
                    *error = tr("The temporary file could not be moved:\n%1").arg(m_outputPath);
                return false;
            }
            return true;
        }
        QFile::remove(m_partPath);
        if (error)
            *error = stdErrTail();
        return false;
    }

    // Reached by an expired deadline and by the abort flag alike; both report the same message.
    m_process->kill();
    m_process->waitForFinished(3000);
    collectStdErr();
    deleteProcess();
    QFile::remove(m_partPath);
    if (error)
        *error = tr("ffmpeg timed out.");
    return false;
}

void FfmpegPipeEncoder::abort()
{
    // Ending the process before the removal below keeps ffmpeg from still writing to the part
    // file.
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished(3000);
        deleteProcess();
    }
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
}

void FfmpegPipeEncoder::deleteProcess()
{
    // The null pointer is what later calls read as "not open".
    delete m_process;
    m_process = nullptr;
}

void FfmpegPipeEncoder::collectStdErr()
{
    if (!m_process)
        return;
    m_stdErr += m_process->readAllStandardError();
    // Reaching 16385 bytes cuts the buffer to its last 8192, so a talkative ffmpeg cannot grow it
    // without end and the newest messages survive.
    if (m_stdErr.size() >= 16385)
        m_stdErr = m_stdErr.right(8192);
}

QString FfmpegPipeEncoder::stdErrTail() const
{
    return QString::fromLocal8Bit(m_stdErr).trimmed().right(800);
}

} // namespace ilo
