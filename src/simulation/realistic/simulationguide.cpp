/*
 * Picks the guide PDF for a UI language from the Qt resources and copies it to a real file on
 * disk. install() derives both the resource path and the target name from the same language code,
 * compares any file already at the target with the resource, and writes only when the two differ.
 */
#include "simulationguide.h"

#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace SimulationGuide {

namespace {

bool isTurkish(const QString &languageCode)
{
    return languageCode == QLatin1String("tr");
}

} // namespace

QString resourceFor(const QString &languageCode)
{
    return isTurkish(languageCode) ? QStringLiteral(":/docs/simulation_guide_tr.pdf")
                                   : QStringLiteral(":/docs/simulation_guide_en.pdf");
}

QString fileNameFor(const QString &languageCode)
{
    return isTurkish(languageCode) ? QStringLiteral("Halvora ILO Simülasyon Kılavuzu.pdf")
                                   : QStringLiteral("Halvora ILO Simulation Guide.pdf");
}

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/docs");
}

Copy install(const QString &languageCode, const QString &folder)
{
    Copy result;
    QFile resource(resourceFor(languageCode));
    // A resource that cannot be opened returns the default Copy: status Missing and an empty path.
    if (!resource.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = resource.readAll();
    resource.close();

    QDir().mkpath(folder);
    result.path = QDir(folder).filePath(fileNameFor(languageCode));

    QFile existing(result.path);
    // The size is compared first, so a file of another length is rejected without being read.
    if (existing.exists() && existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly)
        && existing.readAll() == bytes) {
        result.status = Copy::Unchanged;
        return result;
    }
    // After a byte mismatch the file is still open; it is closed before its path is rewritten,
    // because Windows can refuse to replace an open file.
    existing.close();

    const bool written = ilo::writeFileSafely(result.path, bytes, &result.reason);
    if (written)
        result.status = Copy::Written;
    else
        result.status = QFileInfo(result.path).isFile() ? Copy::OlderCopy : Copy::Failed;
    return result;
}

} // namespace SimulationGuide
