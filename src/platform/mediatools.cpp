/*
 * Runs helper programs as child processes with a time limit and turns their output into results.
 * runMediaToolCapturing makes the actual run; runMediaTool reduces it to standard output or
 * nothing, and probeMediaDurationMs adds the located ffprobe and parses the number it prints.
 */
#include "mediatools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

QString locateMediaTool(const QString &name)
{
    // The executable's folder is known only while an application object exists; without one only
    // PATH is searched.
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

namespace ilo::platform {

std::optional<QByteArray> runMediaTool(const QString &program, const QStringList &args,
                                       int timeoutMs, const std::atomic<bool> *cancel)
{
    MediaToolRun run = runMediaToolCapturing(program, args, timeoutMs, cancel);
    if (!run.ok())
        return std::nullopt;
    return std::move(run.out);
}

MediaToolRun runMediaToolCapturing(const QString &program, const QStringList &args,
                                   int timeoutMs, const std::atomic<bool> *cancel)
{
    MediaToolRun run;
    if (program.isEmpty())
        return run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, args, QIODevice::ReadOnly);
    if (!process.waitForStarted(3000))
        return run;
    run.started = true;
    // Gives the tool end-of-file on its standard input, so one that reads it does not sit there
    // until the time limit.
    process.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    constexpr int kSliceMs = 100;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeoutMs - clock.elapsed();
        const bool cancelled = cancel && cancel->load();
        // A killed run returns with `started` true and `finished` false and without its output, so
        // ok() is false.
        if (left <= 0 || cancelled) {
            process.kill();
            process.waitForFinished(1000);
            return run;
        }
        // Waits in slices so that `cancel` is looked at about every 100 ms; with 30 ms left the
        // slice is 30 ms.
        process.waitForFinished(int(std::min<qint64>(left, kSliceMs)));
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString mediaFileArgument(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

qint64 probeMediaDurationMs(const QString &path, int timeoutMs)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return -1;
    const std::optional<QByteArray> out = runMediaTool(
        locateMediaTool(QStringLiteral("ffprobe")),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-protocol_whitelist"),
         QStringLiteral("file"), QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
         QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1:nokey=1"),
         mediaFileArgument(path)},
        timeoutMs);
    if (!out)
        return -1;
    bool ok = false;
    const double seconds = QString::fromLatin1(*out).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0.0)
        return -1;
    // The cap keeps the product at 1e12 at most, well inside qint64; 12.3456 s becomes 12346 ms.
    return qint64(std::llround(std::min(seconds, 1.0e9) * 1000.0));
}

} // namespace ilo::platform
