#include "dialogstartfolder.h"

#include "programfolders.h"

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
    // A folder the program replaces or empties is never where a user's file is put.
    if (!request.directory.isEmpty() && QDir::isAbsolutePath(request.directory))
        return folderForUserFiles(request.directory);
    QString folder = folderForUserFiles(dialogStartFolder());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return request.directory.isEmpty() ? folder
                                       : folderForUserFiles(QDir(folder).filePath(request.directory));
}

} // namespace ilo
