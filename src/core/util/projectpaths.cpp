/*
 * Works out which file a stored path means after its project folder was copied, moved or renamed.
 * For a playlist, playlistPlace gathers the project's present folder and the one the document was
 * written in, and withMediaResolved walks the JSON and sends the media paths through resolve.
 * resolve goes from firm evidence (a relative path, a path inside the present or the saved folder)
 * to guesses by folder name, which it accepts only when the file exists.
 */
#include "projectpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace ilo::projectpaths {

namespace {

// The text "NaN" counts as no folder, just like an empty one.
bool projectPathsFolderUsable(const QString &folder)
{
    return !folder.isEmpty() && folder != QLatin1String("NaN");
}

// A relative path is taken from the working directory. Cleaning removes "." and ".." as text only,
// so paths that no longer exist can still be compared.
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
    // Starting at size - 2 leaves at least one part below the subfolder. Part 0 is skipped, as in
    // "/a/Show" it is the empty text before the first slash.
    for (int i = int(parts.size()) - 2; i >= 1; --i) {
        if (!subs.contains(parts.at(i), Qt::CaseInsensitive))
            continue;
        *above = parts.mid(0, i).join(QLatin1Char('/'));
        // For "/Playlists/x.hpn" only that empty part is left above, which stands for the root.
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
    // The closing slash keeps "/a/Show2/x" from counting as inside "/a/Show"; the root already
    // ends in one. The size test below excludes the root from itself. Case matters in this
    // comparison.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return full.size() > prefix.size() && full.startsWith(prefix);
}

QString savedInFolderKey()
{
    return QStringLiteral("savedInFolder");
}

QJsonObject withSavedInFolder(QJsonObject document, const QString &projectFolder)
{
    if (projectPathsFolderUsable(projectFolder))
        document.insert(savedInFolderKey(), projectPathsCleanAbsolute(projectFolder));
    return document;
}

QString savedInFolder(const QJsonObject &document)
{
    // A relative folder or a value that is no text counts as not said, since stored absolute paths
    // could not be matched against it.
    const QJsonValue value = document.value(savedInFolderKey());
    return value.isString() && QDir::isAbsolutePath(value.toString()) ? value.toString() : QString();
}

QString DocumentPlace::resolve(const QString &storedPath) const
{
    return projectpaths::resolve(storedPath, projectFolder, savedFolder, projectName);
}

QString resolve(const QString &storedPath, const QString &projectFolder,
                const QString &savedFolder, const QString &projectName)
{
    if (storedPath.isEmpty() || storedPath == QLatin1String("NaN") || !projectPathsFolderUsable(projectFolder))
        return storedPath;
    const QDir here(projectPathsCleanAbsolute(projectFolder));
    // "Patch/a.png" in "/b/Show" becomes "/b/Show/Patch/a.png", whether or not that file exists.
    if (QDir::isRelativePath(storedPath))
        return QDir::cleanPath(here.absoluteFilePath(storedPath));
    if (isInside(storedPath, projectFolder))
        return storedPath;
    // Written where the project was saved: the same place in the folder it is in now.
    if (projectPathsFolderUsable(savedFolder) && isInside(storedPath, savedFolder)) {
        // Saved in "/a/Show" and now in "/b/Show", "/a/Show/Patch/a.png" becomes
        // "/b/Show/Patch/a.png". With both files missing the new place is returned too; the search
        // goes on only when the old file alone exists.
        const QString moved = relocated(storedPath, savedFolder, here.absolutePath());
        if (QFileInfo::exists(moved) || !QFileInfo::exists(storedPath))
            return moved;
    }
    // Documents that do not say where they were saved: a file of one of the project's own
    // subfolders of the folder the project had, when this project holds the same file.
    const bool gone = !QFileInfo::exists(storedPath);
    QString above;
    QString rest;
    if (projectPathsSplitAtOwnSubfolder(storedPath, &above, &rest)) {
        const QString candidate = QDir::cleanPath(here.absoluteFilePath(rest));
        // A file still at its old place gives way only when the folder above bears the project's
        // name. Otherwise a path into another project's "Playlists" would be turned to a file of
        // the same name here.
        const bool sameName = !projectName.isEmpty()
            && QFileInfo(above).fileName().compare(projectName, Qt::CaseInsensitive) == 0;
        if (QFileInfo::exists(candidate) && (sameName || gone))
            return candidate;
    }
    // A file that is gone from a folder of the project's name (the folder copied or moved
    // elsewhere, the first one removed): the same place in the project's folder now.
    if (!gone)
        return storedPath;
    QStringList names{here.dirName()};
    if (!projectName.isEmpty())
        names.append(projectName);
    const QStringList parts = projectPathsCleanAbsolute(storedPath).split(QLatin1Char('/'));
    // Goes from the deepest matching folder outwards. With the name "Show",
    // "/old/Show/media/a.mp4" is tried as "media/a.mp4" in the project's folder.
    for (int i = int(parts.size()) - 2; i >= 1; --i) {
        if (!names.contains(parts.at(i), Qt::CaseInsensitive))
            continue;
        const QString candidate =
            QDir::cleanPath(here.absoluteFilePath(parts.mid(i + 1).join(QLatin1Char('/'))));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return storedPath;
}

const QStringList &playlistMediaKeys()
{
    static const QStringList keys{QStringLiteral("imgPath"), QStringLiteral("videoPath"),
                                  QStringLiteral("audioFile"), QStringLiteral("presetFilePath")};
    return keys;
}

QString playlistProjectFolder(const QString &playlistPath, const QString &openProject)
{
    const QFileInfo info(playlistPath);
    const QDir folder = info.absoluteDir();
    if (folder.dirName().compare(QLatin1String("Playlists"), Qt::CaseInsensitive) == 0) {
        QDir project = folder;
        // cdUp fails when the folder above does not exist, and the open project is used then.
        if (project.cdUp())
            return project.absolutePath();
    }
    return openProject;
}

namespace {

// Qt's JSON containers are values, so each changed array or object has to be written back into its
// parent. Strings standing directly in an array have no key and stay as they are.
QJsonValue projectPathsMediaResolved(const QJsonValue &value, const DocumentPlace &place)
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array.replace(i, projectPathsMediaResolved(array.at(i), place));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && playlistMediaKeys().contains(it.key())) {
            const QString path = it.value().toString();
            if (!path.isEmpty())
                it.value() = place.resolve(path);
        } else if (it.value().isArray() || it.value().isObject()) {
            it.value() = projectPathsMediaResolved(it.value(), place);
        }
    }
    return object;
}

} // namespace

DocumentPlace playlistPlace(const QString &playlistPath, const QJsonObject &document,
                            const QString &openProject, const QString &savedFolderHint)
{
    DocumentPlace place;
    place.projectFolder = playlistProjectFolder(playlistPath, openProject);
    place.savedFolder = savedInFolder(document);
    // The open project's word holds for its own playlists only.
    if (place.savedFolder.isEmpty() && projectPathsFolderUsable(openProject)
        && projectPathsCleanAbsolute(place.projectFolder) == projectPathsCleanAbsolute(openProject))
        place.savedFolder = savedFolderHint;
    // projectName is left empty; unless the caller sets it, resolve can turn away from a file that
    // still exists outside the project only through savedFolder.
    return place;
}

QJsonObject withMediaResolved(const QJsonObject &document, const DocumentPlace &place)
{
    if (!projectPathsFolderUsable(place.projectFolder))
        return document;
    return projectPathsMediaResolved(document, place).toObject();
}

// Works on the text alone, without asking the disk: "/a/Show/Patch/x.png" moved from "/a/Show" to
// "/b/New" gives "/b/New/Patch/x.png".
QString relocated(const QString &path, const QString &from, const QString &to)
{
    if (!isInside(path, from) || !projectPathsFolderUsable(to))
        return path;
    const QString rest = QDir(projectPathsCleanAbsolute(from)).relativeFilePath(projectPathsCleanAbsolute(path));
    return QDir::cleanPath(QDir(projectPathsCleanAbsolute(to)).absoluteFilePath(rest));
}

} // namespace ilo::projectpaths
