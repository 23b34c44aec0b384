#include "shellversion.h"

#include <QCoreApplication>
#include <QStringList>

namespace ShellVersion {

QString versionWithRevision()
{
    return QStringLiteral("%1-rv%2").arg(QLatin1String(kVersion), QLatin1String(kRevision));
}

QString welcomeText()
{
    return QCoreApplication::translate("OpenWindow", "version: %1").arg(versionWithRevision());
}

QString aboutText()
{
    QStringList digits;
    for (const QChar digit : QLatin1String(kRevision))
        digits << QString(digit);
    return QCoreApplication::translate("AboutWindow", "Version: v%1rv%2")
        .arg(QLatin1String(kVersion), digits.join(QLatin1Char('.')));
}

QString releaseNotesHeading()
{
    return QCoreApplication::translate("ReleaseNoteWindow", "Release Notes: v%1")
        .arg(versionWithRevision());
}

} // namespace ShellVersion
