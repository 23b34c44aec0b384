#include "autostartsettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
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
    return document.object().value(QStringLiteral("autoStart")).toBool(false);
}

bool writeAutoStartSetting(const QString &path, bool enabled)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Settings file could not be written:" << file.errorString();
        return false;
    }
    const QJsonObject object{{QStringLiteral("autoStart"), enabled}};
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qWarning() << "Settings file could not be written:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace Startup
