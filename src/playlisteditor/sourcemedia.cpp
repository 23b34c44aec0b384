#include "sourcemedia.h"

#include "engine/audio/audioplaybackengine.h"
#include "engine/audio/ffmpeglocator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace ilo::sources {

SourceKind sourceKindForFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("hanim"))
        return SourceKind::PresetFile;
    for (const char *s : {"png", "jpg", "jpeg", "bmp"})
        if (suffix == QLatin1String(s))
            return SourceKind::Image;
    for (const char *s : {"mp4", "avi", "mov", "mkv"})
        if (suffix == QLatin1String(s))
            return SourceKind::Video;
    for (const char *s : {"mp3", "wav"})
        if (suffix == QLatin1String(s))
            return SourceKind::Audio;
    return SourceKind::Unsupported;
}

int gridColumns(int areaWidth)
{
    if (areaWidth <= 100)
        return 4;
    return std::max(1, areaWidth / 68);
}

double videoThumbnailSeconds(double durationSec)
{
    return durationSec > 0.0 ? std::min(0.1 * durationSec, 5.0) : 1.0;
}

int waveformPoints(double durationSec)
{
    return std::clamp(int(100.0 * std::max(0.0, durationSec)), 0, 100000);
}

namespace {

// Runs a tool to its end within timeoutMs; kills it otherwise, or as soon as `cancel` (may be
// null) is set. Standard output on success.
std::optional<QByteArray> runBounded(const QString &program, const QStringList &args,
                                     int timeoutMs, const std::atomic<bool> *cancel = nullptr)
{
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, args, QIODevice::ReadOnly);
    if (!process.waitForStarted(3000))
        return std::nullopt;
    process.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    constexpr int kSliceMs = 100;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeoutMs - clock.elapsed();
        const bool cancelled = cancel && cancel->load();
        if (left <= 0 || cancelled) {
            process.kill();
            process.waitForFinished(1000);
            return std::nullopt;
        }
        process.waitForFinished(int(std::min<qint64>(left, kSliceMs)));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// "file:<absolute path>": a name that starts with a dash or holds a colon stays a file.
QString fileArgument(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

} // namespace

double probeDurationSec(const QString &path, int timeoutMs)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return -1.0;
    const std::optional<QByteArray> out = runBounded(
        locateMediaTool(QStringLiteral("ffprobe")),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-protocol_whitelist"),
         QStringLiteral("file"), QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
         QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1:nokey=1"),
         fileArgument(path)},
        timeoutMs);
    if (!out)
        return -1.0;
    bool ok = false;
    const double seconds = QString::fromLatin1(*out).trimmed().toDouble(&ok);
    return ok && seconds > 0.0 ? seconds : -1.0;
}

QString extractedAudioFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation)
           + QStringLiteral("/ilo_vid_thumbs");
}

QString extractedAudioPath(const QUuid &presetId)
{
    return extractedAudioFolder() + QStringLiteral("/audio_")
           + presetId.toString(QUuid::WithoutBraces) + QStringLiteral(".wav");
}

QStringList audioExtractionArguments(const QString &videoPath, const QString &target)
{
    return {QStringLiteral("-y"),         QStringLiteral("-protocol_whitelist"),
            QStringLiteral("file"),       QStringLiteral("-i"),
            fileArgument(videoPath),      QStringLiteral("-vn"),
            QStringLiteral("-acodec"),    QStringLiteral("pcm_s16le"),
            QStringLiteral("-ar"),        QStringLiteral("44100"),
            QStringLiteral("-ac"),        QStringLiteral("2"),
            fileArgument(target)};
}

bool extractAudioTrack(const QString &videoPath, const QString &target, int timeoutMs,
                       const std::atomic<bool> *cancel)
{
    if (videoPath.isEmpty() || !QFileInfo(videoPath).isFile())
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    const std::optional<QByteArray> out =
        runBounded(locateMediaTool(), audioExtractionArguments(videoPath, target), timeoutMs,
                   cancel);
    return out.has_value() && QFileInfo(target).isFile();
}

ExtractedAudio extractAndAnalyse(const QString &videoPath, const QUuid &presetId,
                                 double durationSec, int timeoutMs,
                                 const std::atomic<bool> *cancel)
{
    ExtractedAudio result;
    result.path = extractedAudioPath(presetId);
    if (!extractAudioTrack(videoPath, result.path, timeoutMs, cancel)) {
        // A half-written file of a killed run is no sound track.
        QFile::remove(result.path);
        return result;
    }
    AudioPlaybackEngine engine;
    if (engine.loadFile(result.path))
        result.waveform = engine.generateWaveform(waveformPoints(durationSec));
    return result;
}

} // namespace ilo::sources
