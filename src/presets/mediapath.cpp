#include "mediapath.h"

#include <QDir>
#include <QFileInfo>

namespace ilo {

QString bareFileName(const QString &path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    }
    return name;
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
