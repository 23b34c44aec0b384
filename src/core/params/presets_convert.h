#pragma once

// Moving settings between a preset and AnimationParams, and two questions about the library:
// which type a stored preset reference means, and which preset stands for a type.

#include "presets.h"

#include <QString>
#include <QUuid>

namespace ilo {

// Copies the preset's settings struct into the member of params with the same struct type.
// False (nothing written) for a null preset and for types without a procedural preset class.
bool copyPresetSettingsToParams(const AnimationPreset *preset, AnimationParams &params);

// Copies the member of params that matches the preset's own type into the preset's settings.
// False (nothing written) for a null preset and for types without a procedural preset class.
bool copyParamsToPresetSettings(const AnimationParams &params, AnimationPreset *preset);

// The type of a stored reference: the library preset's type when the id is held, else the type
// of a known type name, else the stored number unchanged.
int resolveAnimationType(const QUuid &id, const QString &typeName, int storedType,
                         const PresetLibrary &library);

// The id of the first preset of the type in id order, or the null id.
QUuid findRootIdByType(AnimationType type, const PresetLibrary *library);

} // namespace ilo
