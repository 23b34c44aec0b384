#pragma once

// How the settings object of a playlist block differs from the settings object of a preset
// file. Both documents carry the same keys from the same settings structs (presets/keyrules.h);
// a block writes every colour "#aarrggbb", leaves a few keys out and reads most keys with a
// fixed fallback, as this rule set says.

#include "presets/keyrules.h"

namespace ilo {

const settingsjson::RuleSet &playlistBlockRules();

} // namespace ilo
