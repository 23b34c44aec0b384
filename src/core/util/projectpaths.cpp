#include "projectpaths.h"

#include <QDir>
#include <QFileInfo>

namespace ilo::projectpaths {

namespace {

bool projectPathsFolderUsable(const QString &folder)
{
    return !folder.isEmpty() && folder != QLatin1String("NaN");
}

QString projectPathsCleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The part of path below one of the own subfolders, with the folder above it: for
// "/a/Show/Playlists/x.hpn" the folder "/a/Show" and the rest "Playlists/x.hpn". The last such
// subfolder counts. False when the path passes through none.
bool projectPathsSplitAtOwnSubfolder(const QString &path, QString *above, QString *rest)
{
    const QStringList parts = projectPathsCleanAbsolute(path).split(QLatin1Char('/'));
    const QStringList subs = ownSubfolders();
    for (int i = int(parts.size()) - 2; i >= 1; --i) {
        if (!subs.contains(parts.at(i), Qt::CaseInsensitive))
            continue;
        *above = parts.mid(0, i).join(QLatin1Char('/'));
        if (above->isEmpty())
            *above = QStringLiteral("/");
        *rest = parts.mid(i).join(QLatin1Char('/'));
        return true;
    }
    return false;
}

} // namespace

QStringList ownSubfolders()
{
    return {QStringLiteral("Playlists"), QStringLiteral("Schedulings"), QStringLiteral("Animations"),
            QStringLiteral("Patch"), QStringLiteral("Captures")};
}

bool isInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || !projectPathsFolderUsable(folder))
        return false;
    const QString base = projectPathsCleanAbsolute(folder);
    const QString full = projectPathsCleanAbsolute(path);
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return full.size() > prefix.size() && full.startsWith(prefix);
}

QString stored(const QString &path, const QString &projectFolder)
{
    if (!isInside(path, projectFolder) || QDir::isRelativePath(path))
        return path;
    return QDir(projectPathsCleanAbsolute(projectFolder)).relativeFilePath(projectPathsCleanAbsolute(path));
}

QString resolve(const QString &storedPath, const QString &projectFolder,
                const QString &savedFolder, const QString &projectName)
{
    if (storedPath.isEmpty() || storedPath == QLatin1String("NaN") || !projectPathsFolderUsable(projectFolder))
        return storedPath;
    const QDir here(projectPathsCleanAbsolute(projectFolder));
    if (QDir::isRelativePath(storedPath))
        return QDir::cleanPath(here.absoluteFilePath(storedPath));
    if (isInside(storedPath, projectFolder))
        return storedPath;
    // Written where the project was saved: the same place in the folder it is in now.
    if (projectPathsFolderUsable(savedFolder) && isInside(storedPath, savedFolder)) {
        const QString moved = relocated(storedPath, savedFolder, here.absolutePath());
        if (QFileInfo::exists(moved) || !QFileInfo::exists(storedPath))
            return moved;
    }
    // Documents that do not say where they were saved: a file of one of the project's own
    // subfolders of the folder the project had, when this project holds the same file.
    QString above;
    QString rest;
    if (!projectPathsSplitAtOwnSubfolder(storedPath, &above, &rest))
        return storedPath;
    const QString candidate = QDir::cleanPath(here.absoluteFilePath(rest));
    if (!QFileInfo::exists(candidate))
        return storedPath;
    const bool sameName = !projectName.isEmpty()
        && QFileInfo(above).fileName().compare(projectName, Qt::CaseInsensitive) == 0;
    const bool gone = !QFileInfo::exists(storedPath);
    return sameName || gone ? candidate : storedPath;
}

QString relocated(const QString &path, const QString &from, const QString &to)
{
    if (!isInside(path, from) || !projectPathsFolderUsable(to))
        return path;
    const QString rest = QDir(projectPathsCleanAbsolute(from)).relativeFilePath(projectPathsCleanAbsolute(path));
    return QDir::cleanPath(QDir(projectPathsCleanAbsolute(to)).absoluteFilePath(rest));
}

} // namespace ilo::projectpaths
