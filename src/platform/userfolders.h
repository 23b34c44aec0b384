#pragma once

#include <QString>

namespace ilo {

// The user's documents folder, or the sub-folder given (for example "IloV2"). subfolder must be
// a relative path without ".." parts; otherwise, or when the folder is unknown or cannot be
// created (with create set), the result is empty.
QString userDocumentsPath(const QString &subfolder = QString(), bool create = false);

} // namespace ilo
