#pragma once

// What every scene side holds, as one comparable document: for each group, scene and side, the
// side's selection and, per entry, the whole stored settings of its picture source (every field a
// preset file would write for it), its filter, its frame edit and its media parameters.
//
// This is the one rule by which a side's edit counts as a change of the project, whatever the
// entry is bound to: a built-in preset, a user preset of the library (made on a side, opened from
// a file or kept by a save as an "(Auto-saved)" copy), a video or an image. Nothing here asks
// which kind of preset an entry belongs to, so an edit of any kind is seen; only the fields a
// save can keep count, so showing a side or running the output changes nothing.

#include "core/core.h"

#include <QJsonArray>

namespace ilo::project {

// Reads the sides under Core::parameterMutex (the editors write there).
QJsonArray sideEntriesState(const Core &core);

} // namespace ilo::project
