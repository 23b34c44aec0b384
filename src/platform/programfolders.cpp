/*
 * Builds the paths of the folders the program keeps for itself and tells whether a path lies in
 * one of them. Most folders hang below "IloV2" in the documents folder, where an empty argument
 * means the system's own; recordings, the AI service and scratch files have roots elsewhere.
 * isProgramKeptFolder() recognises the kept names below the data folder, and folderForUserFiles()
 * uses it to steer a proposed location back to the documents. Nearly all functions only compute a
 * path; aiServiceInstallRoot() also creates a folder and probes it.
 */
#include "programfolders.h"

#include "stagingentries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace ilo {

namespace {

QString documentsOr(const QString &documentsFolder)
{
    return documentsFolder.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               : documentsFolder;
}

// The first name below root on the way to path; empty when path is not below root.
QString firstNameBelow(const QString &root, const QString &path)
{
    if (root.isEmpty() || path.isEmpty())
        return QString();
    // The closing slash keeps a sibling out: "/d/IloV2x/a" does not lie below "/d/IloV2".
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return QString();
    // With the root "/d/IloV2", "/d/IloV2/AutoSave/a/b" gives "AutoSave". The root itself gives an
    // empty name, which is not a kept one.
    return path.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
}

// The prefixes carry their separator, so "AutoSave.previous" and "AutoSave-1" are kept names while
// "AutoSaves" is not. "Captures" is absent, so files may be proposed there.
bool isKeptName(const QString &name)
{
    return name == QLatin1String("AutoSave") || name.startsWith(QLatin1String("AutoSave-"))
           || name.startsWith(QLatin1String("AutoSave."))
           || name == QLatin1String("FailedSaveCopy") || name == QLatin1String("UpdateTemp")
           || name == QLatin1String("updater");
}

// The path's canonical form as far as it exists, with the missing rest appended, so a link on
// the way (a documents folder that is a link) does not hide where it leads.
QString resolvedPath(const QString &path)
{
    // canonicalFilePath() returns an empty string for a path that does not exist, so the existing
    // part has to be found first.
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        // At the top the parent is the path itself; stopping here prevents an endless loop.
        if (info.path() == existing)
            break;
        // Walking upwards meets the last name first, so prepending keeps the names in path order.
        rest.prepend(info.fileName());
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // Falls back to the plain absolute path when the existing part cannot be resolved.
    if (canonical.isEmpty())
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // If "/home/u/Docs" is a link to "/data/docs" and "IloV2/x" below it does not exist yet, the
    // result is "/data/docs/IloV2/x".
    return rest.isEmpty() ? canonical : QDir(canonical).filePath(rest.join(QLatin1Char('/')));
}

} // namespace

QString programDataFolder(const QString &documentsFolder)
{
    return documentsOr(documentsFolder) + QStringLiteral("/IloV2");
}

QString autoSaveFolder(const QString &documentsFolder)
{
    return programDataFolder(documentsFolder) + QStringLiteral("/AutoSave");
}

QString failedSaveCopyFolder(const QString &documentsFolder)
{
    return programDataFolder(documentsFolder) + QStringLiteral("/FailedSaveCopy");
}

QString updateStagingFolder(const QString &documentsFolder)
{
    return programDataFolder(documentsFolder) + QStringLiteral("/UpdateTemp");
}

QString leftUpdaterFolder(const QString &documentsFolder)
{
    return programDataFolder(documentsFolder) + QStringLiteral("/updater");
}

QString capturesFolder(const QString &documentsFolder)
{
    return programDataFolder(documentsFolder) + QStringLiteral("/Captures");
}

QString updaterInstallFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/HalvoraIloUpdater"));
}

namespace {

// Lies in the application data location, so the folders below it do not depend on a chosen
// documents folder.
QString simulationRecordingsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/Halvora ILO");
}

} // namespace

QString simulationTempFolder()
{
    return simulationRecordingsRoot() + QStringLiteral("/Temp");
}

QString keptRecordingsFolder()
{
    return simulationRecordingsRoot() + QStringLiteral("/Kept Recordings");
}

QString aiServiceInstallRoot()
{
    // Chosen once per process, on the first call, and kept even when empty. This keeps the service
    // folder and its staging folder under the same root for the whole run, whatever becomes
    // writable later.
    static const QString root = [] {
        QStringList bases;
        const QString localAppData = qEnvironmentVariable("LOCALAPPDATA");
        if (!localAppData.isEmpty())
            bases << QDir::fromNativeSeparators(localAppData);
        // No temporary folder: an install root must not lie in a world-writable place.
        bases << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
              << QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // The order is the preference: the first base in which the folder can be made and written
        // to wins.
        for (const QString &base : std::as_const(bases)) {
            if (base.isEmpty())
                continue;
            const QString candidate =
                QDir::cleanPath(QDir(base).filePath(QStringLiteral("Halvora ILO")));
            // Creates the folder as a side effect, because the write probe needs one that exists.
            if (!QDir().mkpath(candidate))
                continue;
            if (staging::canWriteIn(candidate))
                return candidate;
        }
        return QString();
    }();
    return root;
}

QString aiServiceFolder()
{
    const QString root = aiServiceInstallRoot();
    // An empty root must stay empty here; joining the name to it would give a path relative to the
    // current directory.
    return root.isEmpty() ? QString() : QDir(root).filePath(QStringLiteral("IloAIService"));
}

QString aiServiceStagingFolder()
{
    const QString root = aiServiceInstallRoot();
    return root.isEmpty() ? QString() : QDir(root).filePath(QStringLiteral(".IloAIService.staging"));
}

QString scratchFilesFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    // The user id in the name gives each user a folder of their own in a temporary location that
    // may be shared.
    return QDir(base).filePath(QStringLiteral("halvora-ilo-%1").arg(qulonglong(::getuid())));
}

// Pairs a label with each path, whether or not the folder exists. An empty `programFolder` means
// the running program's own folder, which affects only the updater entry.
QList<ReplacedFolder> replacedFolders(const QString &documentsFolder, const QString &programFolder)
{
    const QString program =
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    QList<ReplacedFolder> folders{
        {QStringLiteral("autosave"), autoSaveFolder(documentsFolder)},
        {QStringLiteral("autosave set aside"), autoSaveFolder(documentsFolder) + QStringLiteral(".previous")},
        {QStringLiteral("update package"), updateStagingFolder(documentsFolder)},
        {QStringLiteral("updater left behind"), leftUpdaterFolder(documentsFolder)},
        {QStringLiteral("updater"), updaterInstallFolder(program)},
        {QStringLiteral("captures"), capturesFolder(documentsFolder)},
        {QStringLiteral("failed save copies"), failedSaveCopyFolder(documentsFolder)},
        {QStringLiteral("simulation export scratch"), simulationTempFolder()},
        {QStringLiteral("kept simulation recordings"), keptRecordingsFolder()},
        {QStringLiteral("scratch files"), scratchFilesFolder()},
    };
    // Without an install root the service path is empty, and appending ".previous" to it would
    // list a bare relative name.
    if (!aiServiceInstallRoot().isEmpty()) {
        folders.append({QStringLiteral("AI service"), aiServiceFolder()});
        folders.append({QStringLiteral("AI service set aside"), aiServiceFolder() + QStringLiteral(".previous")});
        folders.append({QStringLiteral("AI service staging"), aiServiceStagingFolder()});
    }
    return folders;
}

bool isProgramKeptFolder(const QString &path, const QString &documentsFolder)
{
    // A relative path is not judged, since its meaning would depend on the current directory.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString root = programDataFolder(documentsFolder);
    const QString plain = QDir::cleanPath(path);
    // The path as written is compared first, which needs no file system access. It also catches a
    // kept folder that is itself a link leading elsewhere, whose resolved path would no longer lie
    // below the root.
    if (isKeptName(firstNameBelow(QDir::cleanPath(root), plain)))
        return true;
    // The second comparison resolves both sides, so a path that reaches a kept folder through a
    // link is recognised too.
    return isKeptName(firstNameBelow(resolvedPath(root), resolvedPath(plain)));
}

QString folderForUserFiles(const QString &proposed, const QString &documentsFolder)
{
    // Anything outside the kept folders is returned unchanged, an empty path included.
    if (!isProgramKeptFolder(proposed, documentsFolder))
        return proposed;
    const QString documents = documentsOr(documentsFolder);
    // With the documents folder "/d", a proposed "/d/IloV2/AutoSave/show.hproj" becomes
    // "/d/show.hproj", and "/d/IloV2/AutoSave" becomes "/d". An existing folder counts as a folder
    // even when its name has a suffix, as "AutoSave.previous" does.
    const QFileInfo info(proposed);
    // A proposed file keeps its name; a folder (one that exists, or a name without a suffix)
    // gives way to the documents folder itself.
    if (!info.isDir() && !info.suffix().isEmpty())
        return QDir(documents).filePath(info.fileName());
    return documents;
}

} // namespace ilo
