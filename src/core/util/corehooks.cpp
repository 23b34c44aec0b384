// Core's hooks into the desktop: the message box, the patch folder, auto start and the project
// file association.

#include "core/core.h"

#include "platform/dialogseam.h"
#include "platform/platformhooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

void Core::ShowMessage(QString text)
{
    ilo::DialogSeam::Message request;
    request.title = QCoreApplication::translate("Core", "Message");
    request.text = std::move(text);
    request.buttons = ilo::DialogSeam::Ok;
    request.stayOnTop = true;
    ilo::dialogs().message(request);
}

QString Core::patchFolderPath(bool create) const
{
    // An empty folder and the text NaN both count as no project folder, and the caller gets a null
    // string.
    if (projectFolder.isEmpty() || projectFolder == QLatin1String("NaN"))
        return QString();
    // The project folder must already exist, because mkpath below would otherwise create it along
    // with Patch.
    if (!QFileInfo(projectFolder).isDir())
        return QString();

    const QString path = QDir(projectFolder).filePath(QStringLiteral("Patch"));
    // Without create, the path is returned whether or not the folder exists, so a caller that only
    // asks must check for it. A plain file named Patch makes mkpath fail and ends in the warning.
    if (create && !QFileInfo(path).isDir() && !QDir().mkpath(path)) {
        qWarning().noquote() << "Core::patchFolderPath: the Patch folder could not be created:" << path;
        return QString();
    }
    return path;
}

void Core::setOSAutoStart(bool enable)
{
    ilo::platformHooks().setAutoStart(enable);
}

void Core::registerHprojFileAssociation()
{
    ilo::platformHooks().registerProjectFileAssociation();
}
