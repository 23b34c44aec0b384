/*
 * Each text wraps the one string from versionWithRevision, so a changed constant reaches them all;
 * the number is filled in after the translation lookup, so a translated text must keep its %1.
 */
#include "shellversion.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("AboutWindow", "Version: %1").arg(versionWithRevision());
}

QString releaseNotesHeading()
{
    return QCoreApplication::translate("ReleaseNoteWindow", "Release Notes: v%1")
        .arg(versionWithRevision());
}

} // namespace ShellVersion
