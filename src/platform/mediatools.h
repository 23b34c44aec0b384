#pragma once

// The media helper programs (ffmpeg, ffprobe) as every area finds and runs them: located beside
// the executable first, then on PATH; started with an argument list, never through a shell; and
// waited for with a bound, without an event loop of their own, so nothing else of the program
// runs while a caller waits.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// Path of a helper program such as "ffmpeg" or "ffprobe": the one beside the executable first,
// then the one on PATH. Empty when neither exists.
QString locateMediaTool(const QString &name = QStringLiteral("ffmpeg"));

namespace ilo::platform {

// Runs a tool to its end within timeoutMs; kills it otherwise, or as soon as `cancel` (may be
// null) is set. Standard output on success (exit code 0).
std::optional<QByteArray> runMediaTool(const QString &program, const QStringList &args,
                                       int timeoutMs, const std::atomic<bool> *cancel = nullptr);

// The same run with what the tool said on either channel, for callers that tell its reason.
struct MediaToolRun {
    bool started = false;
    bool finished = false; // ran to its end in time (not killed, not crashed)
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool ok() const { return finished && exitCode == 0; }
};
MediaToolRun runMediaToolCapturing(const QString &program, const QStringList &args,
                                   int timeoutMs, const std::atomic<bool> *cancel = nullptr);

// "file:<absolute path>": a name that starts with a dash or holds a colon stays a file.
QString mediaFileArgument(const QString &path);

// The length of a media file in milliseconds from ffprobe, waiting at most timeoutMs and killing
// it after; -1 when unknown (no such file, no ffprobe, no length, too slow).
qint64 probeMediaDurationMs(const QString &path, int timeoutMs = 5000);

} // namespace ilo::platform
