/*
 * Turns a video file into still pictures on request by running ffmpeg as a child process and
 * cutting its standard output into frames of a fixed byte size. frameAt() chooses between reading
 * on and restarting, openAt() launches a decoder at a position, and readOne() takes one frame from
 * the pipe. No time is read from the stream: it follows from the start position and the count of
 * frames read, so m_startSec and m_framesRead must match the running process. m_ended blocks
 * further reads until the next openAt(), while m_lastFrame survives restarts and failures.
 */
#include "exportvideoreader.h"

#include "platform/mediatools.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kReadTimeoutMs = 5000;
// A running decoder that gives nothing for this long is given up on.
constexpr int kStallLimitMs = 60000;
constexpr int kStopTimeoutMs = 2000;
// The longest a wait runs before the cancel flag is looked at again.
constexpr int kWaitSliceMs = 100;

// An odd value goes down by one, so 1921 gives 1920; 1, 0 and negative values end at 2.
int evenAtLeastTwo(int value)
{
    return std::max(2, value - (value % 2 != 0 ? 1 : 0));
}

} // namespace

ExportVideoReader::ExportVideoReader(const QString &path, double fps, const QSize &size,
                                     const std::atomic_bool *cancel)
    : m_path(path)
    , m_fps(fps > 0.0 ? fps : 30.0)
    , m_size(evenAtLeastTwo(size.width()), evenAtLeastTwo(size.height()))
    , m_cancel(cancel)
{
}

double ExportVideoReader::lastFrameSec() const
{
    // The first frame lies at the start position itself: started at 2 s with 30 fps, four frames
    // read give 2 + 3 / 30 = 2.1 s.
    return m_framesRead > 0 ? m_startSec + double(m_framesRead - 1) / m_fps : -1.0;
}

ExportVideoReader::~ExportVideoReader()
{
    close();
}

void ExportVideoReader::close()
{
    if (m_process) {
        m_process->closeReadChannel(QProcess::StandardOutput);
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(kStopTimeoutMs);
        }
        m_process.reset();
    }
    // m_lastFrame is kept on purpose here, so frameAt() still has a picture to return when a
    // restart fails.
    m_framesRead = 0;
}

bool ExportVideoReader::openAt(double seconds)
{
    close();
    m_ended = false;
    seconds = std::max(0.0, seconds);

    const QString decoder = locateMediaTool(QStringLiteral("ffmpeg"));
    if (decoder.isEmpty() || m_path.isEmpty() || !QFileInfo(m_path).isFile()) {
        qWarning().noquote() << "[ExportVideoReader] ffmpeg or the video was not found:" << decoder << m_path;
        m_ended = true;
        return false;
    }

    // With -ss ahead of -i the seek happens on the input, so the first frame out belongs to the
    // start position. The fps and scale filters make frame n lie n / fps later and give each frame
    // the byte count that readOne() expects.
    const QStringList arguments{
        QStringLiteral("-v"), QStringLiteral("error"),
        QStringLiteral("-ss"), QString::number(seconds, 'f', 3),
        QStringLiteral("-i"), ilo::platform::mediaFileArgument(m_path),
        QStringLiteral("-an"), QStringLiteral("-sn"),
        QStringLiteral("-vf"),
        QStringLiteral("fps=%1,scale=%2:%3:flags=bilinear")
            .arg(QString::number(m_fps, 'f', 3))
            .arg(m_size.width())
            .arg(m_size.height()),
        QStringLiteral("-f"), QStringLiteral("rawvideo"),
        QStringLiteral("-pix_fmt"), QStringLiteral("rgba"),
        QStringLiteral("-"),
    };
    m_process = std::make_unique<QProcess>();
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setStandardInputFile(QProcess::nullDevice());
    // Last look at the flag before a process is launched; the one created above has not started
    // and can simply be dropped.
    if (cancelled()) {
        m_process.reset();
        m_ended = true;
        return false;
    }
    m_process->start(decoder, arguments, QIODevice::ReadOnly);
    ++m_decoderStarts;
    if (!m_process->waitForStarted(kStartTimeoutMs)) {
        qWarning().noquote() << "[ExportVideoReader] ffmpeg could not be started.";
        close();
        m_ended = true;
        return false;
    }
    m_startSec = seconds;
    m_framesRead = 0;
    return true;
}

bool ExportVideoReader::readOne()
{
    if (!m_process)
        return false;
    // The first factor is widened so that the whole product is computed in 64 bits; 1920 x 1080
    // needs 8294400 bytes.
    const qint64 frameBytes = qint64(m_size.width()) * m_size.height() * 4;
    QByteArray frame;
    frame.reserve(frameBytes);
    // The time follows the export's clock, not the wall clock: a decoder slowed down by a busy
    // machine is waited for (the export takes longer), so the video does not stop on a frame
    // while the decoder is still at work.
    QElapsedTimer quiet;
    quiet.start();
    while (frame.size() < frameBytes) {
        // Buffered bytes are taken before the process state is checked, so frames still waiting
        // after the decoder has exited are delivered.
        if (m_process->bytesAvailable() > 0) {
            frame.append(m_process->read(frameBytes - frame.size()));
            quiet.restart();
            continue;
        }
        if (m_process->state() != QProcess::Running || cancelled())
            break;
        // A wait that times out is not yet the end. The loop goes round again until no byte has
        // come for the whole stall limit, and each piece of data restarts that count.
        if (!m_process->waitForReadyRead(m_cancel ? kWaitSliceMs : kReadTimeoutMs)
            && m_process->bytesAvailable() == 0 && quiet.elapsed() >= kStallLimitMs) {
            qWarning().noquote() << "[ExportVideoReader] ffmpeg gave no frame for"
                                 << kStallLimitMs / 1000 << "s; the video stays on its last frame:"
                                 << m_path;
            break;
        }
    }
    if (frame.size() < frameBytes) {
        // A cancelled read is no end of the stream: the decoder is simply left.
        if (!cancelled())
            m_ended = true;
        return false;
    }
    const QImage rgba(reinterpret_cast<const uchar *>(frame.constData()), m_size.width(),
                      m_size.height(), m_size.width() * 4, QImage::Format_RGBA8888);
    // The conversion copies, so the picture no longer refers to `frame`.
    m_lastFrame = rgba.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ++m_framesRead;
    return true;
}

QImage ExportVideoReader::frameAt(double seconds)
{
    seconds = std::max(0.0, seconds);
    // A request less than half a frame before the start is still served by the first frame. A
    // failed open leaves no process, so the next call tries again.
    if (!m_process || m_startSec > seconds + 0.5 / m_fps) {
        if (!openAt(seconds))
            return m_lastFrame;
    }
    qint64 target = qint64(std::round((seconds - m_startSec) * m_fps));
    // The last frame read has index m_framesRead - 1, and asking for it again needs no read. At 30
    // fps with 10 frames read, target 70 is reached by reading on, while 71 restarts the decoder.
    if (target < m_framesRead - 1 || target - m_framesRead > qint64(2 * m_fps)) {
        if (!openAt(seconds))
            return m_lastFrame;
        // The new decoder begins at the requested time, so its first frame is the wanted one.
        target = 0;
    }
    // Frames on the way to the target are decoded and overwritten one after the other; a failed
    // read ends the loop and leaves the newest complete picture.
    while (!m_ended && !cancelled() && target >= m_framesRead && readOne()) {
    }
    return m_lastFrame;
}

} // namespace ilo
