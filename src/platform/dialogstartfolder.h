#pragma once

// The folder file dialogs start in.

#include "platform/dialogseam.h"

#include <QString>

namespace ilo {

// Where a file dialog starts: the request's folder or file when it names an absolute one, else
// that name inside the start folder: the open project's folder (see setDialogStartFolder),
// otherwise the user's Documents folder. Never the program's working folder, and never one of the
// folders the program replaces or empties (see folderForUserFiles).
QString dialogStartPath(const DialogSeam::FileRequest &request);
// The open project's folder, set by the main window when a project is opened, saved or closed
// (an empty folder: no project).
void setDialogStartFolder(const QString &folder);

} // namespace ilo
