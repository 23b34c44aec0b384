/*
 * Names the autosave and failed-save folders, turns the settings into JSON text and back, and puts
 * files and prepared folders in place. The folder roots and the replacing of a folder are passed
 * on to ilo functions, while placeNewFolder does its own rename and refuses a taken target.
 * Functions that report failure through a bool also give the reason through an error pointer,
 * which may be null.
 */
#include "autosavefolder.h"

#include "core/util/safefilename.h"
#include "platform/programfolders.h"
#include "platform/safewrite.h"
#include "platform/stagingentries.h"
#include "platform/writtenentries.h"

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

// Writer and parser share these keys; with one renamed, the value under the old key in existing
// files is ignored.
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

// Only picks a free name and creates nothing, so two calls in the same second return the same
// folder unless it was made in between.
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
    // exists() follows links and is false for a dangling one, hence the isSymLink test. With "Show
    // 2024-05-01 20-15-00" taken, the next try is "Show 2024-05-01 20-15-00 (2)", then "(3)".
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

// Returns nothing only when the text is no JSON object. A missing or mistyped value keeps the
// default of its field: {"artnet_state": "yes"} still gives a result, with artnetState untouched.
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
        == 0) {
        ilo::staging::reachedStep(ilo::staging::Step::Swapped, target);
        return true;
    }
    // Read errno before any other call can overwrite it. A taken target gives EEXIST, a prepared
    // folder on another file system EXDEV.
    setError(error, ilo::systemErrorText(errno));
    return false;
}

bool replaceFolder(const QString &target, const QString &prepared, QString *error)
{
    return ilo::replaceWrittenFolder(target, prepared, error);
}

} // namespace Startup
