/*
 * Holds the stateless steps around a video export: size and arguments for the encoder, names for
 * its files, and the ways a scratch recording becomes the user's video. A recording starts in the
 * scratch file of newTemporaryRecording; replaceWithCopy copies it over a chosen destination,
 * while keepRecording moves it to a dated name. Both give the result the file mode of a user's
 * file. The naming functions test what exists on disk but create no file, so a proposed name is
 * not reserved.
 */
#include "simexportfiles.h"

#include "platform/programfolders.h"
#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace simexport {

QSize evenSize(QSize size)
{
    // Clearing the lowest bit rounds down: 1921x1081 becomes 1920x1080. A negative side becomes 0.
    return QSize(std::max(0, size.width()) & ~1, std::max(0, size.height()) & ~1);
}

QStringList encoderArguments(QSize size, int fps, const QString &mp3Path, bool flipRows,
                             const QString &outputPath)
{
    // Raw frames carry no header, so size, rate and pixel format stand before the -i they
    // describe.
    QStringList args{QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("rawvideo"),
                     QStringLiteral("-vcodec"),
                     QStringLiteral("rawvideo"),
                     QStringLiteral("-s"),
                     QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                     QStringLiteral("-r"),
                     QString::number(fps),
                     QStringLiteral("-pix_fmt"),
                     QStringLiteral("rgba"),
                     QStringLiteral("-i"),
                     QStringLiteral("-")};
    if (!mp3Path.isEmpty()) {
        // -stream_loop has to precede the input it loops. The music then never ends by itself, so
        // -shortest is what stops the output with the video, and the two -map options take the
        // picture from the first input and the sound from the second.
        args << QStringLiteral("-stream_loop") << QStringLiteral("-1") << QStringLiteral("-i")
             << mp3Path << QStringLiteral("-map") << QStringLiteral("0:v:0")
             << QStringLiteral("-map") << QStringLiteral("1:a:0") << QStringLiteral("-c:a")
             << QStringLiteral("aac") << QStringLiteral("-shortest");
    }
    if (flipRows)
        args << QStringLiteral("-vf") << QStringLiteral("vflip");
    args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
         << QStringLiteral("fast") << QStringLiteral("-crf") << QStringLiteral("23")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << outputPath;
    return args;
}

std::unique_ptr<ilo::ScratchFile> newTemporaryRecording()
{
    return std::make_unique<ilo::ScratchFile>(ilo::simulationTempFolder(),
                                              QLatin1String(kTemporaryRecordingPrefix),
                                              QLatin1String(kTemporaryRecordingSuffix));
}

int removeStaleTemporaryRecordings()
{
    return ilo::removeStaleScratchFiles(ilo::simulationTempFolder(),
                                        QLatin1String(kTemporaryRecordingPrefix),
                                        QLatin1String(kTemporaryRecordingSuffix));
}

QString keptRecordingsFolder()
{
    return ilo::keptRecordingsFolder();
}

QString keepRecording(const QString &temporary, const QString &destination, const QDateTime &now,
                      QString *error)
{
    // Only the last suffix is dropped: "My.clip.mp4" gives "My.clip".
    QString base = QFileInfo(destination).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("RecordedSimulation");
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString reason;
    // A move within the same disk: nothing is written, so it works where a copy found no room.
    for (const QString &folder : {keptRecordingsFolder(), QFileInfo(temporary).absolutePath()}) {
        if (!QDir().mkpath(folder))
            continue; // the temporary file's own folder is tried next
        QString kept = QDir(folder).filePath(QStringLiteral("%1 %2.mp4").arg(base, stamp));
        // Two recordings kept within one second would share a name; the second gets "(2)".
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = QDir(folder).filePath(QStringLiteral("%1 %2 (%3).mp4").arg(base, stamp).arg(n));
        QFile file(temporary);
        if (file.rename(kept)) {
            // The scratch recording was private; kept, it is the user's video.
            ilo::giveUserFileMode(kept);
            return kept;
        }
        // A failed move leads on to the next folder, so the caller gets the reason of the last
        // move tried.
        reason = file.errorString();
    }
    if (error)
        *error = reason;
    return QString();
}

QString defaultDestination()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The video of an earlier export stays: nobody chose to replace it.
    QString destination = folder + QStringLiteral("/RecordedSimulation.mp4");
    for (int n = 2; QFileInfo::exists(destination); ++n)
        destination = folder + QStringLiteral("/RecordedSimulation (%1).mp4").arg(n);
    return destination;
}

QString proposedDestination(const QString &current)
{
    if (!current.isEmpty()) {
        const QFileInfo chosen(current);
        // The file itself need not exist, only its folder.
        if (!chosen.isDir() && chosen.absoluteDir().exists())
            return chosen.absoluteFilePath();
    }
    return defaultDestination();
}

QString durationText(double seconds)
{
    const qint64 whole = qint64(seconds);
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole % 3600) / 60;
    // The fraction stays with the seconds: 3675.5 gives 1 hour, 1 minute and 15.5 seconds, so
    // "01:01:15.50". Width 5 with zero padding writes 5.5 as "05.50".
    const double rest = std::fmod(seconds, 60.0);
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 5, 'f', 2, QLatin1Char('0'));
}

bool replaceWithCopy(const QString &source, const QString &destination, QString *error)
{
    // The copy is written beside the destination, in pieces, and moved over it once complete;
    // the private scratch recording becomes the user's video.
    return ilo::copyFileSafely(source, destination, error, {}, ilo::NewFileMode::User);
}

} // namespace simexport
