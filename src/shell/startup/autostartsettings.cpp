/*
 * Keeps one boolean in a JSON file; a read that fails yields false, and reading a missing file
 * goes through the writer to create it.
 */
#include "autostartsettings.h"

#include "platform/safewrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace Startup {

QString autoStartSettingsPath(const QString &documentsFolder)
{
    const QString documents =
        documentsFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : documentsFolder;
    return documents + QStringLiteral("/HalvoraDoc/ilosettings.json");
}

bool readAutoStartSetting(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        // The result is not needed: the switch counts as off whether or not the file could be
        // created.
        writeAutoStartSetting(path, false);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Settings file could not be opened:" << file.errorString();
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isObject()) {
        qWarning() << "Settings file: invalid JSON format.";
        return false;
    }
    // A missing key or a value that is not a JSON boolean, such as 1 or "true", also reads as
    // false.
    return document.object().value(QStringLiteral("autoStart")).toBool(false);
}

bool writeAutoStartSetting(const QString &path, bool enabled, QString *reason)
{
    // A folder that cannot be created shows up as a failed write just below, with its reason.
    QDir().mkpath(QFileInfo(path).path());
    const QJsonObject object{{QStringLiteral("autoStart"), enabled}};
    QString why;
    if (!ilo::writeFileSafely(path, QJsonDocument(object).toJson(QJsonDocument::Indented), &why)) {
        qWarning().noquote() << "Settings file could not be written:" << path << "-" << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

} // namespace Startup
