#pragma once

// Whether the program can play a file a user gives it, decided one way for every place that
// takes media in (the live window's Media menu, the playlist editor's sources, one file or many
// at once, the video settings) and for every place that plays them (a scene side, a scheduled
// block, the editor's preview and render): which kind of source a file is, by its name, and
// whether its content plays as that kind, with the reason when it does not. A video is read by
// ffprobe up to its first decoded frame, so a file that is cut short, holds no picture or a
// codec nothing here decodes is told where it is added, never "added" to play black.
//
// What ffprobe says of a file is kept for each state of the file (path, size, time of change),
// so asking again while a show plays costs nothing. Safe on any thread; the first look at a
// video waits for ffprobe (at most `timeoutMs`, without an event loop).

#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace ilo::media {

enum class MediaKind { Picture, Video, Sound, Unknown };

// The kind of source a file is by its suffix (case ignored).
MediaKind kindOfFile(const QString &path);
// The suffixes of a kind, in lower case, without the dot.
const QStringList &suffixesOf(MediaKind kind);
// "*.png *.jpg ..." for a file dialog's filter: for pictures, those this Qt reads.
QString dialogPatterns(MediaKind kind);

// What the first video stream of a file is, as FFmpeg decodes it.
struct VideoStream {
    QString problem;     // empty when the file holds a video that decodes; else a sentence
    QString reason;      // the reason alone, for messages that name the file their own way
    QString codec;       // "h264", "prores", ...
    QString pixelFormat; // of the decoded frames: "yuv420p", "yuv422p10le", ...
    QSize size;          // of the decoded frames, before any rotation
    double fps = 0.0;    // average frame rate; 0 when unknown
    double durationSec = -1.0;
    int rotation = 0;    // degrees the picture is turned for showing (0, 90, 180, 270)
    bool ok() const { return problem.isEmpty(); }
};
// A look that ran out of time or was cancelled (`cancel` set) is not kept and comes back with
// no problem and no pixel format.
VideoStream probeVideo(const QString &path, int timeoutMs = 5000,
                       const std::atomic_bool *cancel = nullptr);

// The look at a video when one was made for this state of the file (or the file is not there);
// otherwise nothing, and a look is made off the calling thread (one at a time for each file),
// so a check that runs often, on the GUI thread, never waits for ffprobe.
std::optional<VideoStream> knownVideo(const QString &path);

// Empty when the file plays as `kind` (Unknown: as the kind its name says); otherwise the
// sentence to tell the user, naming the file and the reason, in the program's language.
QString playProblem(const QString &path, MediaKind kind = MediaKind::Unknown,
                    int timeoutMs = 5000);

} // namespace ilo::media
