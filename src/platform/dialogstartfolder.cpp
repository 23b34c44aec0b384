#include "dialogstartfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ilo {

namespace {

QString &dialogStartFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void setDialogStartFolder(const QString &folder)
{
    dialogStartFolder() = folder;
}

QString dialogStartPath(const DialogSeam::FileRequest &request)
{
    if (!request.directory.isEmpty() && QDir::isAbsolutePath(request.directory))
        return request.directory;
    QString folder = dialogStartFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return request.directory.isEmpty() ? folder : QDir(folder).filePath(request.directory);
}

} // namespace ilo
