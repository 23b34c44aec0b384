#pragma once

// The settings object of an animation preset: one key per stored field of the preset's settings
// struct. Written for preset files and compared to tell changed presets apart; read back with a
// rule set (keyrules.h) that says what a missing or unusable key gives.

#include "keyrules.h"

#include <QJsonObject>

namespace ilo {

struct AnimationPreset;

// The settings object of the preset: every stored field under its member name; the image path
// ("imgPath") for 16; the video path and trims ("videoPath", "trimStartMs", "trimEndMs", the
// trims as decimal strings) for 118; an empty object for every other type and for null.
// `rules` may leave keys out and choose the colour form (keyrules.h).
QJsonObject animationSettingsJson(const AnimationPreset *preset,
                                  const settingsjson::RuleSet &rules
                                  = settingsjson::presetFileRules());

// Reads the keys of the preset's type from `settings` into the preset, by `rules`. Covers the
// procedural types, the image path of 16 and the video path and trims of 118 (paths as stored,
// not resolved). Returns false, changing nothing, for a null preset, a type without settings
// keys or a preset whose class does not match its type.
bool readAnimationSettings(const QJsonObject &settings, AnimationPreset *preset,
                           const settingsjson::RuleSet &rules = settingsjson::presetFileRules());

} // namespace ilo
