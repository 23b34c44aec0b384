#include "pcmdecoder.h"

#include "ffmpeglocator.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstring>

namespace {

// Longest time a decode may take before ffmpeg is ended.
constexpr int kDecodeTimeoutMs = 120000;
constexpr qsizetype kFrameBytes = qsizetype(sizeof(float)) * PcmDecoder::kChannels;

} // namespace

bool PcmDecoder::open(const QString &path, QString *error)
{
    close();
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("no such file"));
    const QString ffmpeg = locateMediaTool(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return fail(QStringLiteral("ffmpeg not found"));

    QProcess process;
    process.setProgram(ffmpeg);
    // The input is named as a local file and may only read local files, so names such as
    // "pipe:0" or playlists that point at URLs are never taken for anything else.
    const QString input = QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
    process.setArguments({QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
                          QStringLiteral("-i"), input, QStringLiteral("-vn"),
                          QStringLiteral("-f"), QStringLiteral("f32le"),
                          QStringLiteral("-acodec"), QStringLiteral("pcm_f32le"),
                          QStringLiteral("-ac"), QString::number(kChannels),
                          QStringLiteral("-ar"), QString::number(kSampleRate),
                          QStringLiteral("pipe:1")});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return fail(QStringLiteral("ffmpeg did not start"));

    QByteArray pcm;
    QByteArray messages;
    while (process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(kDecodeTimeoutMs)
            && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            return fail(QStringLiteral("ffmpeg timed out"));
        }
        pcm += process.readAllStandardOutput();
        messages += process.readAllStandardError();
    }
    pcm += process.readAllStandardOutput();
    messages += process.readAllStandardError();

    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(QString::fromUtf8(messages).trimmed());

    pcm.truncate(pcm.size() - pcm.size() % kFrameBytes);
    m_pcm = std::move(pcm);
    m_cursor = 0;
    m_open = true;
    return true;
}

void PcmDecoder::close()
{
    m_pcm = QByteArray();
    m_cursor = 0;
    m_open = false;
}

qint64 PcmDecoder::lengthInFrames() const
{
    return static_cast<qint64>(m_pcm.size() / kFrameBytes);
}

void PcmDecoder::seekToFrame(qint64 frame)
{
    m_cursor = std::clamp<qint64>(frame, 0, lengthInFrames());
}

qint64 PcmDecoder::readFrames(float *out, qint64 frames)
{
    if (!m_open || !out || frames <= 0)
        return 0;
    const qint64 count = std::min(frames, lengthInFrames() - m_cursor);
    if (count <= 0)
        return 0;
    std::memcpy(out, m_pcm.constData() + m_cursor * kFrameBytes,
                static_cast<size_t>(count * kFrameBytes));
    m_cursor += count;
    return count;
}
