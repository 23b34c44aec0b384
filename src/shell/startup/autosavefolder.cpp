#include "autosavefolder.h"

#include "core/util/safefilename.h"
#include "platform/programfolders.h"
#include "platform/safewrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace Startup {

namespace {

const QString kArtnetState = QStringLiteral("artnet_state");
const QString kNetworkAdapterName = QStringLiteral("networkAdapterName");
const QString kDevices = QStringLiteral("deviceManagerDevices");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString autoSaveFolder(const QString &documentsFolder)
{
    return ilo::autoSaveFolder(documentsFolder);
}

QString failedSaveCopyFolder(const QString &documentsFolder)
{
    return ilo::failedSaveCopyFolder(documentsFolder);
}

QString newFailedSaveCopyFolder(const QString &projectName, const QDateTime &now,
                                const QString &documentsFolder)
{
    QString name = ilo::safeBareFileName(projectName);
    if (name.isEmpty())
        name = QStringLiteral("Project");
    const QDir root(failedSaveCopyFolder(documentsFolder));
    const QString stamped =
        name + QLatin1Char(' ') + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString folder = root.filePath(stamped);
    for (int n = 2; QFileInfo::exists(folder) || QFileInfo(folder).isSymLink(); ++n)
        folder = root.filePath(QStringLiteral("%1 (%2)").arg(stamped).arg(n));
    return folder;
}

QByteArray presetParamsJson(bool artnetState, const QString &networkAdapterName,
                            const QJsonArray &deviceManagerDevices)
{
    QJsonObject object;
    object.insert(kArtnetState, artnetState);
    object.insert(kNetworkAdapterName, networkAdapterName);
    object.insert(kDevices, deviceManagerDevices);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<AutoSaveParams> parsePresetParams(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull() || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    AutoSaveParams params;
    if (object.value(kArtnetState).isBool())
        params.artnetState = object.value(kArtnetState).toBool();
    if (object.value(kNetworkAdapterName).isString())
        params.networkAdapterName = object.value(kNetworkAdapterName).toString();
    if (object.value(kDevices).isArray())
        params.deviceManagerDevices = object.value(kDevices).toArray();
    return params;
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        setError(error, QStringLiteral("cannot create the folder of %1").arg(path));
        return false;
    }
    QString reason;
    if (!ilo::writeFileSafely(path, data, &reason)) {
        setError(error, reason);
        return false;
    }
    return true;
}

bool placeNewFolder(const QString &target, const QString &prepared, QString *error)
{
    // Never onto an entry that is there: a rename would replace an empty folder of that name.
    if (::renameat2(AT_FDCWD, QFile::encodeName(prepared).constData(), AT_FDCWD,
                    QFile::encodeName(target).constData(), RENAME_NOREPLACE)
        == 0)
        return true;
    setError(error, ilo::systemErrorText(errno));
    return false;
}

bool isAutoSaveEntry(const QString &relativePath)
{
    const QString first = relativePath.section(QLatin1Char('/'), 0, 0);
    if (first == QLatin1String("Animations") || first == QLatin1String("Patch"))
        return true;
    const QString project = QString::fromLatin1(kAutoSaveProjectName);
    const QStringList files{project + QStringLiteral(".hproj"), project + QStringLiteral(".hpatch"),
                            QString::fromLatin1(kPresetParamsFileName)};
    for (const QString &file : files) {
        // The file itself, the patch editor's checkpoint of it ("<file>.autosave"), or what a
        // write of it that never ended left beside it.
        if (relativePath == file || relativePath.startsWith(file + QLatin1Char('.'))
            || relativePath.startsWith(QLatin1Char('.') + file + QLatin1Char('.')))
            return true;
    }
    return false;
}

namespace {

bool isThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

QString below(const QString &relative, const QString &name)
{
    return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
}

// A name in folder that nothing has yet: "show (2).hpx", "show (3).hpx" ...
QString freeNameIn(const QDir &folder, const QString &name)
{
    const QFileInfo info(name);
    QString base = info.completeBaseName();
    QString suffix = info.suffix();
    if (base.isEmpty()) {
        base = name;
        suffix.clear();
    }
    for (int n = 2;; ++n) {
        const QString candidate = suffix.isEmpty()
                                      ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                                      : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
        if (!isThere(folder.filePath(candidate)))
            return candidate;
    }
}

// Moves every entry of the user's in `from` (a previous autosave, or a folder in it) to the same
// place in `to`; a folder that is in both is merged. False when an entry could not be moved: it
// stays where it was.
bool moveUserEntries(const QString &from, const QString &to, const QString &relative)
{
    bool all = true;
    const QDir into(to);
    for (const QFileInfo &entry : entriesOf(from)) {
        const QString path = below(relative, entry.fileName());
        if (isAutoSaveEntry(path))
            continue;
        QString place = into.filePath(entry.fileName());
        const QFileInfo there(place);
        if (isPlainFolder(entry) && isPlainFolder(there)) {
            all = moveUserEntries(entry.absoluteFilePath(), place, path) && all;
            continue;
        }
        if (isThere(place))
            place = into.filePath(freeNameIn(into, entry.fileName()));
        // Never onto an entry that is there.
        if (::renameat2(AT_FDCWD, QFile::encodeName(entry.absoluteFilePath()).constData(),
                        AT_FDCWD, QFile::encodeName(place).constData(), RENAME_NOREPLACE)
            != 0) {
            qWarning() << "AutoSave: could not move" << entry.absoluteFilePath() << "to" << place
                       << ":" << ilo::systemErrorText(errno);
            all = false;
        }
    }
    return all;
}

// Removes the autosave's own entries of folder, then the folders left empty; an entry of the
// user's stays, with the folders on its way. True when folder is gone.
bool removeOwnEntries(const QString &folder, const QString &relative)
{
    for (const QFileInfo &entry : entriesOf(folder)) {
        const QString path = below(relative, entry.fileName());
        if (isAutoSaveEntry(path)) {
            if (isPlainFolder(entry))
                QDir(entry.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(entry.absoluteFilePath());
        } else if (isPlainFolder(entry)) {
            removeOwnEntries(entry.absoluteFilePath(), path);
        }
    }
    return QDir().rmdir(folder);
}

// The user's entries of a previous autosave go into the autosave in place, the rest of it goes.
// True when nothing of it is left.
bool retirePreviousAutoSave(const QString &previous, const QString &current)
{
    moveUserEntries(previous, current, QString());
    return removeOwnEntries(previous, QString());
}

} // namespace

bool replaceFolder(const QString &target, const QString &prepared, QString *error)
{
    if (!QFileInfo(prepared).isDir()) {
        setError(error, ilo::systemErrorText(QFileInfo::exists(prepared) ? ENOTDIR : ENOENT));
        return false;
    }
    // The system's reason when a rename fails.
    const auto moved = [error](const QString &from, const QString &to) {
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        setError(error, ilo::systemErrorText(errno));
        return false;
    };
    const QString aside = target + QStringLiteral(".previous");
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget) {
        // A folder aside while the target exists is what an earlier, completed swap could not
        // take away: entries of the user's, which go on into the autosave in place first.
        if (isThere(aside) && !retirePreviousAutoSave(aside, target)) {
            setError(error, QStringLiteral("cannot move the entries of %1 into %2")
                                .arg(aside, target));
            return false;
        }
        if (!moved(target, aside))
            return false;
    }
    if (!moved(prepared, target)) {
        if (hadTarget)
            QDir().rename(aside, target);
        return false;
    }
    if (isThere(aside) && !retirePreviousAutoSave(aside, target))
        qWarning() << "AutoSave: what could not be moved out of the previous autosave stays in"
                   << aside;
    return true;
}

} // namespace Startup
