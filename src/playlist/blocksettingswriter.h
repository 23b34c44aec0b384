#pragma once

// The settings object that a playlist file stores with each block: the type of the block's
// preset and a snapshot of the preset's settings at the time of saving.

#include "blockparams.h"

#include "core/params/presets.h"

#include <QJsonObject>

namespace ilo {

// "animType", "animTypeName" and the keys of the preset's type. When the library holds no
// preset under the block's preset id: the block's own copy of its settings (blockparams.h), or,
// when it has none, an empty object with a warning in the log. Changes nothing.
QJsonObject blockSettingsJson(const AnimationBlockParams &block, const PresetLibrary &library);

} // namespace ilo
