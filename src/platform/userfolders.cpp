/*
 * Builds a path below the user's documents folder, creates it on request, and answers every
 * failure with an empty string.
 */
#include "userfolders.h"

#include "platformlog.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ilo {

QString userDocumentsPath(const QString &subfolder, bool create)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();

    QString path = QDir::cleanPath(documents);
    if (!subfolder.isEmpty()) {
        // Splitting at both separators refuses "a\..\b" as well as "a/../b", while "a..b" is a
        // single part and passes.
        if (QDir::isAbsolutePath(subfolder)
            || subfolder.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral(".."))) {
            qCWarning(lcPlatform) << "refusing documents sub-folder" << subfolder;
            return QString();
        }
        path = QDir::cleanPath(path + QLatin1Char('/') + subfolder);
    }
    if (create && !QDir().mkpath(path)) {
        qCWarning(lcPlatform) << "cannot create" << path;
        return QString();
    }
    return path;
}

} // namespace ilo
