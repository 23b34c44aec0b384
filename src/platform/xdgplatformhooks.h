#pragma once

// Desktop integration through the freedesktop.org standards: an autostart desktop entry under
// $XDG_CONFIG_HOME/autostart, and for project files a shared-mime-info package, an application
// desktop entry under $XDG_DATA_HOME and the default in $XDG_CONFIG_HOME/mimeapps.list.
// Every file is written through the staged writer (safewrite.h), so a failed write leaves the old
// file in place.

#include "platformhooks.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ilo {

class XdgPlatformHooks : public PlatformHooks
{
public:
    // Runs a desktop-database refresh tool with an argument list (never through a shell).
    using CommandRunner = std::function<void(const QString &program, const QStringList &args)>;

    static constexpr const char *kProjectMimeType = "application/x-halvorailo-project";
    static constexpr const char *kApplicationDesktopId = "halvora-ilo.desktop";
    static constexpr const char *kAutoStartFileName = "HalvoraILO.desktop";
    static constexpr const char *kMimePackageFileName = "halvora-ilo-project.xml";

    // executablePath: the program to start (the running program when empty). runner: how the
    // refresh tools are started after the association changed (detached when not given).
    explicit XdgPlatformHooks(QString executablePath = QString(), CommandRunner runner = {});

    bool setAutoStart(bool enable) override;
    bool isAutoStartEnabled() const override;
    AssociationResult registerProjectFileAssociation() override;

    QString executablePath() const;
    QString autoStartFilePath() const;
    QString applicationFilePath() const;
    QString mimePackageFilePath() const;
    QString mimeAppsFilePath() const;

    // The file contents this program writes.
    QByteArray autoStartEntry() const;
    QByteArray applicationEntry() const;
    static QByteArray mimePackage();

private:
    static QString configHome();
    static QString dataHome();

    QString m_executablePath;
    CommandRunner m_runner;
};

// Writes data to path through writeFileSafely, creating missing parent folders. False on any
// failure (the old file, if any, is then unchanged).
bool writeDesktopFile(const QString &path, const QByteArray &data);

} // namespace ilo
