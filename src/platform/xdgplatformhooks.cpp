/*
 * Ties the program into a Linux desktop by generating small text files and writing them to the
 * user's XDG config and data folders. Path methods say where each file goes and content methods
 * build its bytes from the executable path, so the same inputs give the same bytes. Registering
 * the project association first compares those bytes with what is on disk, and only a difference
 * leads to three writes followed by two database refreshes. Autostart is simpler: its state is the
 * presence of one file. Every write goes through writeDesktopFile, and failures are logged and
 * returned, not thrown.
 */
#include "xdgplatformhooks.h"

#include "platform/safewrite.h"

#include "desktopentry.h"
#include "platformlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ilo {

namespace {

// A missing file reads as empty content, so a first registration without a mimeapps.list builds on
// an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Compares byte for byte; a file that cannot be opened never matches, even when the expected
// content is empty.
bool fileHolds(const QString &path, const QByteArray &expected)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll() == expected;
}

// Looks the tool up on PATH first so that a desktop without it gives only a debug line. The
// started process is not waited for, so its outcome never reaches the caller.
void startDetached(const QString &program, const QStringList &args)
{
    const QString tool = QStandardPaths::findExecutable(program);
    if (tool.isEmpty()) {
        qCDebug(lcPlatform) << program << "not found; the desktop picks the change up later";
        return;
    }
    if (!QProcess::startDetached(tool, args))
        qCWarning(lcPlatform) << "could not start" << tool << args;
}

} // namespace

// An empty std::function tests false and is replaced by the detached starter, so m_runner can be
// called later without a check.
XdgPlatformHooks::XdgPlatformHooks(QString executablePath, CommandRunner runner)
    : m_executablePath(std::move(executablePath))
    , m_runner(runner ? std::move(runner) : CommandRunner(startDetached))
{
}

// Worked out anew on each call. The generated entries embed this path, so a moved program yields
// different bytes and the next registration rewrites the files.
QString XdgPlatformHooks::executablePath() const
{
    if (!m_executablePath.isEmpty())
        return QDir::toNativeSeparators(m_executablePath);
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString XdgPlatformHooks::configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString XdgPlatformHooks::dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString XdgPlatformHooks::autoStartFilePath() const
{
    return configHome() + QStringLiteral("/autostart/") + QLatin1String(kAutoStartFileName);
}

QString XdgPlatformHooks::applicationFilePath() const
{
    return dataHome() + QStringLiteral("/applications/") + QLatin1String(kApplicationDesktopId);
}

QString XdgPlatformHooks::mimePackageFilePath() const
{
    return dataHome() + QStringLiteral("/mime/packages/") + QLatin1String(kMimePackageFileName);
}

QString XdgPlatformHooks::mimeAppsFilePath() const
{
    return configHome() + QStringLiteral("/mimeapps.list");
}

QByteArray XdgPlatformHooks::autoStartEntry() const
{
    QString s;
    s += QStringLiteral("[Desktop Entry]\n");
    s += QStringLiteral("Type=Application\n");
    s += QStringLiteral("Name=Halvora ILO\n");
    // Desktops parse Exec as a command line, so the path has to be quoted: unquoted, /opt/my
    // app/ilo would split into two arguments.
    s += QStringLiteral("Exec=") + desktopentry::quoteExecArgument(executablePath()) + u'\n';
    s += QStringLiteral("Terminal=false\n");
    s += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return s.toUtf8();
}

QByteArray XdgPlatformHooks::applicationEntry() const
{
    QString s;
    s += QStringLiteral("[Desktop Entry]\n");
    s += QStringLiteral("Type=Application\n");
    s += QStringLiteral("Name=Halvora ILO\n");
    s += QStringLiteral("GenericName=Halvora ILO Project\n");
    s += QStringLiteral("Comment=Open with Halvora ILO\n");
    // The %f field code, which the desktop replaces with the opened file, is appended after
    // quoting because field codes do not belong inside a quoted argument.
    s += QStringLiteral("Exec=") + desktopentry::quoteExecArgument(executablePath())
         + QStringLiteral(" %f\n");
    // MimeType is a list whose items end in a semicolon, hence the one after a single type.
    s += QStringLiteral("MimeType=") + QLatin1String(kProjectMimeType) + QStringLiteral(";\n");
    s += QStringLiteral("Terminal=false\n");
    s += QStringLiteral("NoDisplay=false\n");
    return s.toUtf8();
}

// The type name has to be the one used in applicationEntry and in mimeapps.list; the glob leads
// from a .hproj file to that type, and the other two lead from the type to the program.
QByteArray XdgPlatformHooks::mimePackage()
{
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"")
           + kProjectMimeType
           + QByteArrayLiteral("\">\n"
                               "    <comment>Halvora ILO Project</comment>\n"
                               "    <sub-class-of type=\"application/json\"/>\n"
                               "    <glob pattern=\"*.hproj\"/>\n"
                               "  </mime-type>\n"
                               "</mime-info>\n");
}

bool XdgPlatformHooks::setAutoStart(bool enable)
{
    const QString path = autoStartFilePath();
    if (enable) {
        if (executablePath().isEmpty()) {
            qCWarning(lcPlatform) << "OS AutoStart: the program's own path is unknown";
            return false;
        }
        if (!writeDesktopFile(path, autoStartEntry())) {
            qCWarning(lcPlatform) << "OS AutoStart could not be written:" << path;
            return false;
        }
        qCInfo(lcPlatform).noquote() << "OS AutoStart enabled:" << executablePath();
        return true;
    }
    // Disabling when no entry exists counts as success, so repeated calls are harmless; only a
    // file that resists removal gives false.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qCWarning(lcPlatform) << "OS AutoStart could not be removed:" << path;
        return false;
    }
    qCInfo(lcPlatform) << "OS AutoStart disabled.";
    return true;
}

bool XdgPlatformHooks::isAutoStartEnabled() const
{
    return QFileInfo::exists(autoStartFilePath());
}

PlatformHooks::AssociationResult XdgPlatformHooks::registerProjectFileAssociation()
{
    const QString exe = executablePath();
    if (exe.isEmpty()) {
        qCWarning(lcPlatform) << ".hproj association: the program's own path is unknown";
        return AssociationResult::Failed;
    }
    const QString mimeType = QLatin1String(kProjectMimeType);
    const QString desktopId = QLatin1String(kApplicationDesktopId);
    const QByteArray application = applicationEntry();
    const QByteArray package = mimePackage();
    const QByteArray mimeApps = readAll(mimeAppsFilePath());

    // All three files must agree before the work is skipped. If an earlier call wrote the package
    // but failed on the desktop entry, the second test fails here and all three are written again.
    if (fileHolds(applicationFilePath(), application) && fileHolds(mimePackageFilePath(), package)
        && desktopentry::defaultApplication(mimeApps, mimeType) == desktopId) {
        return AssociationResult::AlreadyInPlace;
    }

    // The first failed write stops the chain. The default in mimeapps.list comes last, so it never
    // names a desktop entry that this call failed to write.
    if (!writeDesktopFile(mimePackageFilePath(), package)
        || !writeDesktopFile(applicationFilePath(), application)
        || !writeDesktopFile(mimeAppsFilePath(),
                            desktopentry::withDefaultApplication(mimeApps, mimeType, desktopId))) {
        qCWarning(lcPlatform) << ".hproj association could not be written";
        return AssociationResult::Failed;
    }

    // Refreshed only after all writes, since the tools build their caches from the files on disk.
    // The MIME tool takes the mime folder itself, not the packages folder below it. Neither
    // outcome affects the result.
    m_runner(QStringLiteral("update-mime-database"), {dataHome() + QStringLiteral("/mime")});
    m_runner(QStringLiteral("update-desktop-database"),
             {dataHome() + QStringLiteral("/applications")});
    qCInfo(lcPlatform).noquote() << ".hproj file association updated:" << exe;
    return AssociationResult::Written;
}

bool writeDesktopFile(const QString &path, const QByteArray &data)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(lcPlatform) << "cannot create folder" << info.absolutePath();
        return false;
    }
    QString reason;
    if (!writeFileSafely(path, data, &reason)) {
        qCWarning(lcPlatform) << "cannot write" << path << reason;
        return false;
    }
    return true;
}

} // namespace ilo
