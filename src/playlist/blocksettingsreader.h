#pragma once

// Reads the settings object of a playlist block back into the preset library. A block whose
// preset the library lacks brings it along: the preset is made from the object under the block's
// preset id. An existing ordinary preset reads the object but gets its own settings back before
// the call returns; root presets and image, video and audio presets keep what was read.

#include "blockparams.h"

#include "core/params/presets.h"

#include <QJsonObject>

namespace ilo {

// Never fails and reports nothing: unusable keys give the fallbacks of the block rules
// (blocksettingsrules.h); an empty object, or a type without settings (0, 1, 17, 41, numbers
// outside 0 to 119), reads nothing.
void readBlockSettings(const QJsonObject &settings, const AnimationBlockParams &block,
                       PresetLibrary &library);

} // namespace ilo
