#pragma once

// Where a patch opened in the editor belongs: the file it is written to from now on (an open
// project's own patch) and the name it takes there (the project's; empty: it keeps its own). An
// empty path: the opened file becomes the patch's file.

#include <QString>

namespace ilo {

struct PatchPlace {
    QString path;
    QString name;
};

} // namespace ilo
