#include "mediapath.h"

#include "core/util/safefilename.h"

#include <QDir>
#include <QFileInfo>

namespace ilo {

QString bareFileName(const QString &path)
{
    // The last part of the path, and only when it already is a safe bare name as it stands.
    QString last = path;
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    last = last.mid(last.lastIndexOf(QLatin1Char('/')) + 1);
    const QString safe = safeBareFileName(last);
    return safe == last ? safe : QString();
}

QString resolveMissingMediaPath(const QString &mediaPath, const QString &anchorFilePath)
{
    if (mediaPath.isEmpty() || anchorFilePath.isEmpty() || QFileInfo::exists(mediaPath))
        return mediaPath;
    const QString name = bareFileName(mediaPath);
    if (name.isEmpty())
        return mediaPath;

    const QDir anchorDir = QFileInfo(anchorFilePath).absoluteDir();
    QStringList folders { anchorDir.absolutePath() };
    QDir parent = anchorDir;
    if (parent.cdUp()) {
        folders << parent.absolutePath() << parent.absoluteFilePath(QStringLiteral("Videos"))
                << parent.absoluteFilePath(QStringLiteral("Media"));
    }
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder).absoluteFilePath(name));
        // The bare name keeps the candidate inside the folder; a link must point to a file.
        if (candidate.isFile() && candidate.absolutePath() == QDir(folder).absolutePath())
            return candidate.absoluteFilePath();
    }
    return mediaPath;
}

} // namespace ilo
