#pragma once

// What the editor's source panel needs of media files, kept apart from the widgets: which kind of
// source a file is, the tile grid's column count, the length of a video (ffprobe, bounded), the
// extraction of a video's sound track into the temporary folder (ffmpeg, bounded and killed on
// time-out) and where in a video its thumbnail is taken.

#include <QList>
#include <QString>
#include <QUuid>

#include <atomic>

namespace ilo::sources {

enum class SourceKind { PresetFile, Image, Video, Audio, Unsupported };

// By the file's suffix, compared in lower case: ".hanim", else the kinds of ilo::media.
SourceKind sourceKindForFile(const QString &path);

// 4 while the panel is 100 px wide or less, else width / 68, at least 1.
int gridColumns(int areaWidth);

// A tenth of the length, at most 5 s; 1 s when the length is unknown.
double videoThumbnailSeconds(double durationSec);

// Waveform points of a sound of this length: 100 a second, at most 100000.
int waveformPoints(double durationSec);

// The length of a media file in seconds from ffprobe (located like ffmpeg), waiting at most
// timeoutMs and killing it after; a value below 0 when unknown.
double probeDurationSec(const QString &path, int timeoutMs = 5000);

// "<temp>/ilo_vid_thumbs": the folder of extracted sound tracks.
QString extractedAudioFolder();
// "<temp>/ilo_vid_thumbs/audio_<id without braces>.wav".
QString extractedAudioPath(const QUuid &presetId);

// The ffmpeg arguments that write the sound track of `videoPath` as 16-bit 44.1 kHz stereo WAV.
QStringList audioExtractionArguments(const QString &videoPath, const QString &target);

// Runs ffmpeg to extract the sound track, killing it when it takes longer than timeoutMs or
// when `cancel` (may be null) becomes true. True when it finished in time with exit code 0 and
// the target exists. Any thread.
bool extractAudioTrack(const QString &videoPath, const QString &target, int timeoutMs,
                       const std::atomic<bool> *cancel = nullptr);

// The result of the background extraction: the target file and the waveform of what it holds
// (empty when the file is missing or does not decode).
struct ExtractedAudio {
    QString path;
    QList<double> waveform;
};

// Extracts and analyses on the calling thread (the worker runs this).
ExtractedAudio extractAndAnalyse(const QString &videoPath, const QUuid &presetId,
                                 double durationSec, int timeoutMs,
                                 const std::atomic<bool> *cancel = nullptr);

} // namespace ilo::sources
