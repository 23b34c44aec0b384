/*
 * Draws the group pictures of each frame into one image, pipes the raw pixels into an ffmpeg
 * process and checks the finished part file before it replaces the final one. The calls go open,
 * writeFrame per frame, finish, verify, commit; discard ends a running encoder and deletes what
 * was not committed. m_encoder is set while an encoder process is held, and its messages gather in
 * m_encoderLog, which outlives it so that errors can quote the end. Waiting is done in short
 * slices so the cancel flag is seen in between.
 */
#include "mp4writer.h"

#include "hpxwriter.h"

#include "capture/ffmpegpipeencoder.h"
#include "engine/audio/ffmpeglocator.h"
#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace ilo::playlistrender {

namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kLogTailChars = 600;
// Limits how many frames may wait unsent in the process's write buffer. At 1920 x 1080 a frame
// takes 1920 * 1080 * 4 = 8294400 bytes, so about 33 MB may queue up.
constexpr int kFramesBuffered = 4;

const QColor kCellBackground(8, 8, 8);
const QColor kCellBorder(70, 70, 70);
// Partly transparent (alpha 160 of 255), so the picture still shows through behind the name.
const QColor kLabelBar(0, 0, 0, 160);
const QColor kLabelText(240, 130, 32);

// The texts of this file, in the translation context "PlaylistRenderer".
struct Mp4Texts {
    Q_DECLARE_TR_FUNCTIONS(PlaylistRenderer)
};

// Changes the painter's pen, brush and font without putting them back; composeFrame wraps the call
// in save and restore.
void drawCellFrame(QPainter &painter, const QRectF &cell, const QString &name)
{
    QPen border(kCellBorder, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen stays one pixel wide whatever scale the painter uses.
    border.setCosmetic(true);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(1, 1, -1, -1));

    // The bar takes 6 % of the cell height, held between 16 and 48. A cell 540 high gets a bar of
    // 32.4 and a 17 pixel font; one 200 high gets 16, where 0.55 * 16 = 8.8 is raised to 9.
    const double barHeight = std::clamp(cell.height() * 0.06, 16.0, 48.0);
    const QRectF bar(cell.left(), cell.top(), cell.width(), barHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLabelBar);
    painter.drawRect(bar);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(int(std::max(9.0, 0.55 * barHeight)));
    painter.setFont(font);
    // Shortens the name to the bar width less 8, matching the 4 pixel margins used for drawing
    // below.
    const QString text =
        QFontMetrics(font).elidedText(name, Qt::ElideRight, int(bar.width() - 8));
    painter.setPen(kLabelText);
    painter.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignCenter, text);
}

} // namespace

// Keeps the cancel pointer without owning it, so the flag has to outlive the writer. A null
// pointer means the render cannot be cancelled.
Mp4Writer::Mp4Writer(PlaylistRender::Job job, const std::atomic_bool *cancel)
    : m_job(std::move(job)), m_cancel(cancel)
{
}

// Ends the process but leaves the part file on disk; deleting it is up to discard. The destructor
// has to be defined here, where QProcess is a complete type, as the header just declares it.
Mp4Writer::~Mp4Writer()
{
    closeEncoder();
}

QString Mp4Writer::logTail(const QByteArray &log)
{
    // Trimmed before the cut, so trailing line breaks do not use up part of the 600 characters.
    return QString::fromLocal8Bit(log).trimmed().right(kLogTailChars);
}

// Reading empties the process's buffer, so the text is appended to keep the earlier messages. Must
// run before m_encoder is reset, or the unread rest is lost.
void Mp4Writer::collectLog()
{
    if (m_encoder)
        m_encoderLog.append(m_encoder->readAllStandardError());
}

// Uses the log as collected so far, so callers run collectLog first.
QString Mp4Writer::stoppedMessage()
{
    return Mp4Texts::tr("The video encoder stopped unexpectedly.\n%1").arg(logTail(m_encoderLog))
           + fileLine();
}

QString Mp4Writer::fileLine() const
{
    // The encoder's own words rarely name the file it could not write.
    if (m_partPath.isEmpty())
        return QString();
    return QLatin1Char('\n') + Mp4Texts::tr("File: %1").arg(QDir::toNativeSeparators(m_partPath));
}

QStringList Mp4Writer::encoderArguments(const QSize &size, int fps, const QString &output)
{
    return ilo::FfmpegPipeEncoder::rawBgraToMp4Arguments(size, fps, QStringLiteral("fast"), 23,
                                                         output);
}

// Tool, size and output path are checked before the part file is made, so a failure in those
// leaves nothing on disk.
bool Mp4Writer::open(QString &error)
{
    m_ffmpegPath = locateMediaTool(QStringLiteral("ffmpeg"));
    if (m_ffmpegPath.isEmpty()) {
        error = Mp4Texts::tr("ffmpeg.exe was not found next to the application:\n%1")
                    .arg(QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg"));
        return false;
    }
    const QSize size = m_job.videoSize;
    if (size.width() <= 1 || size.height() <= 1) {
        error = Mp4Texts::tr("Invalid video size.");
        return false;
    }
    const QStringList outputs = m_job.outputFiles();
    if (outputs.isEmpty()) {
        error = Mp4Texts::tr("Invalid video size.");
        return false;
    }
    // Absolute, so the name is always taken as a file (never as an option or a protocol).
    m_finalPath = QFileInfo(outputs.first()).absoluteFilePath();
    QString why;
    m_partPath = ilo::makePartFile(m_finalPath, &why);
    if (m_partPath.isEmpty()) {
        error = Mp4Texts::tr("Could not open the file for writing:\n%1\n%2")
                    .arg(m_finalPath, why);
        return false;
    }
    // Listed before the encoder starts, so the discard after a failed start removes the file.
    m_partFiles.append(m_partPath);

    const QStringList arguments = encoderArguments(size, m_job.fps, m_partPath);

    m_encoder = std::make_unique<QProcess>();
    // Nothing reads the encoder's standard output, so it goes to the null device; standard error
    // stays readable for collectLog.
    m_encoder->setStandardOutputFile(QProcess::nullDevice());
    m_encoder->start(m_ffmpegPath, arguments, QIODevice::ReadWrite);
    if (!m_encoder->waitForStarted(kStartTimeoutMs)) {
        error = Mp4Texts::tr("The video encoder (ffmpeg) could not be started.");
        // Dropped first, so closeEncoder inside discard finds no process and returns at once.
        m_encoder.reset();
        discard();
        return false;
    }
    return true;
}

// Paints the groups in job order, so a later group covers an earlier one where they overlap.
// Pictures are matched by group index, which means a group not in the video still takes up its
// place in the list.
QImage Mp4Writer::composeFrame(const QList<QImage> &pictures) const
{
    QImage frame(m_job.videoSize, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (qsizetype i = 0; i < m_job.groups.size(); ++i) {
        const PlaylistRender::GroupOut &group = m_job.groups.at(i);
        if (!group.inVideo)
            continue;
        if (m_job.monitorLayout)
            painter.fillRect(group.cellRect, kCellBackground);
        // A missing or null picture is no error: the area stays black, or in the monitor layout
        // keeps its cell background, border and name.
        const QImage picture = i < pictures.size() ? pictures.at(i) : QImage();
        if (!picture.isNull()) {
            painter.save();
            // Keeps a target rectangle larger than its cell from spilling into the neighbours. The
            // restore below lifts the clip again before the cell frame is drawn.
            painter.setClipRect(group.cellRect, Qt::ReplaceClip);
            painter.drawImage(group.targetRect, picture);
            painter.restore();
        }
        if (m_job.monitorLayout) {
            painter.save();
            drawCellFrame(painter, group.cellRect, group.name);
            painter.restore();
        }
    }
    painter.end();
    return frame;
}

// A true result means the frame was queued, not that it is encoded. On cancel it also returns
// true, so the caller has to look at the flag itself.
bool Mp4Writer::writeFrame(const QList<QImage> &pictures, QString &error)
{
    if (!m_encoder || m_encoder->state() != QProcess::Running) {
        collectLog();
        error = stoppedMessage();
        return false;
    }
    // Painting is done in premultiplied format; the conversion gives the plain four-byte pixels
    // that the encoder is told to expect.
    const QImage frame = composeFrame(pictures).convertToFormat(QImage::Format_ARGB32);
    // Rows without padding: width × 4 bytes each, blue, green, red, alpha in memory order.
    const qsizetype rowBytes = qsizetype(frame.width()) * 4;
    QByteArray bytes;
    bytes.resize(rowBytes * frame.height());
    for (int y = 0; y < frame.height(); ++y)
        std::copy_n(reinterpret_cast<const char *>(frame.constScanLine(y)), rowBytes,
                    bytes.data() + rowBytes * y);
    if (m_encoder->write(bytes) < bytes.size()) {
        collectLog();
        error = stoppedMessage();
        return false;
    }
    ++m_framesWritten;
    // Holds the renderer back while more than four frames are unsent; otherwise a slow encoder
    // would let the buffer grow with each frame. A wait that times out counts as an error just
    // when the process has also stopped.
    while (m_encoder->bytesToWrite() > kFramesBuffered * bytes.size()) {
        if (!m_encoder->waitForBytesWritten(1000) && m_encoder->state() != QProcess::Running) {
            collectLog();
            error = stoppedMessage();
            return false;
        }
        if (cancelled())
            return true;
    }
    collectLog();
    return true;
}

bool Mp4Writer::finish(QString &error)
{
    if (!m_encoder) {
        error = Mp4Texts::tr("The video encoder stopped unexpectedly.\n%1").arg(QString());
        return false;
    }
    // Hands over the queued frames before the input is closed. If the encoder dies here, the loop
    // ends and the exit check below reports it.
    while (m_encoder->bytesToWrite() > 0 && m_encoder->state() == QProcess::Running) {
        m_encoder->waitForBytesWritten(1000);
        // Leaves the encoder running on cancel; discard or the destructor ends it.
        if (cancelled())
            return false;
    }
    // The end of input tells ffmpeg to complete the file. Without it the process would wait for
    // more frames and the loop below would not end.
    m_encoder->closeWriteChannel();
    while (m_encoder->state() != QProcess::NotRunning) {
        m_encoder->waitForFinished(250);
        collectLog();
        if (cancelled())
            return false;
    }
    collectLog();
    // Read before the reset, which destroys the process. A crash and a non-zero exit code both
    // count as failure.
    const bool ok = m_encoder->exitStatus() == QProcess::NormalExit && m_encoder->exitCode() == 0;
    m_encoder.reset();
    if (ok)
        return true;
    error = Mp4Texts::tr("The video encoder reported an error:\n%1").arg(logTail(m_encoderLog))
            + fileLine();
    return false;
}

// Needs finish to have succeeded, since the file is complete once the encoder has exited. Messages
// name the final file, not the part file.
bool Mp4Writer::verify(qint64 renderedFrames, QString &error)
{
    const QString fileName = QFileInfo(m_finalPath).fileName();
    const QFileInfo part(m_partPath);
    if (!part.exists() || part.size() < 1) {
        error = Mp4Texts::tr("Verification failed: the video file %1 was not created.").arg(fileName);
        return false;
    }
    QProcess checker;
    // Copies the video stream to ffmpeg's null output, which counts the frames without decoding
    // them. The progress report goes to standard output as key=value lines, and standard error
    // carries just errors.
    checker.start(m_ffmpegPath,
                  {QStringLiteral("-hide_banner"), QStringLiteral("-v"), QStringLiteral("error"),
                   QStringLiteral("-i"), m_partPath, QStringLiteral("-map"),
                   QStringLiteral("0:v:0"), QStringLiteral("-c"), QStringLiteral("copy"),
                   QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-"),
                   QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                   QStringLiteral("-nostats")},
                  QIODevice::ReadWrite);
    if (!checker.waitForStarted(kStartTimeoutMs)) {
        error = Mp4Texts::tr("Verification failed: ffmpeg could not be started to check %1.").arg(fileName);
        return false;
    }
    QByteArray output;
    QByteArray errors;
    while (checker.state() != QProcess::NotRunning) {
        checker.waitForFinished(250);
        // Read as it comes, so a long file never fills the pipe.
        output.append(checker.readAllStandardOutput());
        errors.append(checker.readAllStandardError());
        if (cancelled()) {
            checker.kill();
            checker.waitForFinished(2000);
            return false;
        }
    }
    // Picks up what arrived after the last read, or everything if the checker ended before the
    // loop began.
    output.append(checker.readAllStandardOutput());
    errors.append(checker.readAllStandardError());

    // Progress is reported repeatedly, so the last "frame=" line wins: "frame=60" followed by
    // "frame=120" gives 120. If no such line came, -1 remains and the file counts as unreadable.
    qint64 frames = -1;
    const QStringList lines = QString::fromLatin1(output).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("frame=")))
            frames = line.mid(6).toLongLong();
    }
    if (checker.exitStatus() != QProcess::NormalExit || checker.exitCode() != 0 || frames < 0) {
        error = Mp4Texts::tr("Verification failed: %1 could not be read as a video.\n%2")
                    .arg(fileName, logTail(errors));
        return false;
    }
    // The count has to match exactly, so a lost frame fails the check just as a surplus one does.
    if (frames != renderedFrames) {
        error = Mp4Texts::tr("Verification failed for %1: the video contains %2 frames but %3 were rendered.")
                    .arg(fileName)
                    .arg(frames)
                    .arg(renderedFrames);
        return false;
    }
    m_verificationLines.append(Mp4Texts::tr("%1: %2 frames verified (%3 x %4, %5 FPS), %6")
                                   .arg(fileName)
                                   .arg(frames)
                                   .arg(m_job.videoSize.width())
                                   .arg(m_job.videoSize.height())
                                   .arg(m_job.fps)
                                   .arg(HpxWriter::humanSize(part.size())));
    return true;
}

bool Mp4Writer::commit(QStringList &replaced, QString &error)
{
    replaced.clear();
    // After an earlier commit or a discard the part file is no longer listed; the call then
    // succeeds with `replaced` empty.
    if (!m_partFiles.contains(m_partPath))
        return true;
    // rename(2) replaces the final in one step; the old file is never deleted first.
    if (!ilo::movePartFileIn(m_partPath, m_finalPath)) {
        error = Mp4Texts::tr("Could not replace %1 with the rendered file.").arg(m_finalPath);
        return false;
    }
    m_partFiles.removeAll(m_partPath);
    replaced.append(m_finalPath);
    return true;
}

// The normal path through finish has already cleared m_encoder, so a process found here belongs to
// a cancelled or failed render. It is killed without time to complete its file.
void Mp4Writer::closeEncoder()
{
    if (!m_encoder)
        return;
    m_encoder->closeWriteChannel();
    if (m_encoder->state() != QProcess::NotRunning) {
        m_encoder->kill();
        m_encoder->waitForFinished(3000);
    }
    m_encoder.reset();
}

void Mp4Writer::discard()
{
    // The encoder has to be gone before the files are deleted, as it could still hold the part
    // file open and write to it.
    closeEncoder();
    for (const QString &part : std::as_const(m_partFiles))
        QFile::remove(part);
    m_partFiles.clear();
}

} // namespace ilo::playlistrender
