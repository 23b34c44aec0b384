/*
 * Sorts files into source kinds, derives display numbers from widths and lengths, and turns a
 * video's sound track into a WAV file with a waveform. extractAndAnalyse drives that last path: it
 * names the target after the preset, has extractAudioTrack run the media tool into a part file and
 * move it into place, then loads the result for its peaks. Nothing is kept in memory between
 * calls; the files in the temporary folder are the only lasting result.
 */
#include "sourcemedia.h"

#include "core/util/mediafile.h"

#include "engine/audio/audioplaybackengine.h"
#include "platform/mediatools.h"
#include "platform/safewrite.h"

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
    // Tested before the media kinds; only the part after the last dot counts, so "a.b.HANIM" is a
    // preset file.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("hanim"))
        return SourceKind::PresetFile;
    switch (media::kindOfFile(path)) {
    case media::MediaKind::Picture:
        return SourceKind::Image;
    case media::MediaKind::Video:
        return SourceKind::Video;
    case media::MediaKind::Sound:
        return SourceKind::Audio;
    case media::MediaKind::Unknown:
        break;
    }
    return SourceKind::Unsupported;
}

int gridColumns(int areaWidth)
{
    if (areaWidth <= 100)
        return 4;
    // A width of 101 gives 1 column, 340 gives 5.
    return std::max(1, areaWidth / 68);
}

double videoThumbnailSeconds(double durationSec)
{
    // 20 s gives second 2, and from 50 s on it stays at 5.
    return durationSec > 0.0 ? std::min(0.1 * durationSec, 5.0) : 1.0;
}

int waveformPoints(double durationSec)
{
    // 12.5 s gives 1250 points; the -1 of a failed probe gives 0.
    return std::clamp(int(100.0 * std::max(0.0, durationSec)), 0, 100000);
}


double probeDurationSec(const QString &path, int timeoutMs)
{
    const qint64 ms = ilo::platform::probeMediaDurationMs(path, timeoutMs);
    return ms > 0 ? double(ms) / 1000.0 : -1.0;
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
    // -y overwrites an existing target without asking. The protocol list stands before -i, so it
    // limits the input to local files. The format is named by -f, so the target's suffix does not
    // matter, which a part file needs.
    return {QStringLiteral("-y"),         QStringLiteral("-protocol_whitelist"),
            QStringLiteral("file"),       QStringLiteral("-i"),
            ilo::platform::mediaFileArgument(videoPath),      QStringLiteral("-vn"),
            QStringLiteral("-acodec"),    QStringLiteral("pcm_s16le"),
            QStringLiteral("-ar"),        QStringLiteral("44100"),
            QStringLiteral("-ac"),        QStringLiteral("2"),
            QStringLiteral("-f"),         QStringLiteral("wav"),
            ilo::platform::mediaFileArgument(target)};
}

bool extractAudioTrack(const QString &videoPath, const QString &target, int timeoutMs,
                       const std::atomic<bool> *cancel)
{
    if (videoPath.isEmpty() || !QFileInfo(videoPath).isFile())
        return false;
    // The folder has to exist before the part file can be made in it.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Written beside its place and moved in once complete: a killed run leaves no short sound
    // track under the name a later one takes for done.
    const QString part = ilo::makePartFile(target);
    if (part.isEmpty())
        return false;
    const std::optional<QByteArray> out = ilo::platform::runMediaTool(
        locateMediaTool(), audioExtractionArguments(videoPath, part), timeoutMs, cancel);
    // An empty output counts as a failure, and the move is tried only after both other checks
    // pass.
    if (out.has_value() && QFileInfo(part).size() > 0 && ilo::movePartFileIn(part, target))
        return true;
    QFile::remove(part);
    return false;
}

ExtractedAudio extractAndAnalyse(const QString &videoPath, const QUuid &presetId,
                                 double durationSec, int timeoutMs,
                                 const std::atomic<bool> *cancel)
{
    ExtractedAudio result;
    // Set before the extraction, so the path is filled in on failure too; success has to be judged
    // by the file or the waveform.
    result.path = extractedAudioPath(presetId);
    if (!extractAudioTrack(videoPath, result.path, timeoutMs, cancel)) {
        // A half-written file of a killed run is no sound track.
        QFile::remove(result.path);
        return result;
    }
    AudioPlaybackEngine engine;
    // The point count comes from the caller's duration, not from the WAV, so an unknown length
    // asks for 0 points.
    if (engine.loadFile(result.path))
        result.waveform = engine.generateWaveform(waveformPoints(durationSec));
    return result;
}

} // namespace ilo::sources
