#pragma once

// Turning what a scene side shows into library presets and taking presets out again, on Core's
// records: a preset from a side's parameters, keeping a side as a new named preset, removing a
// preset id from every scene side, and copying edited root presets away before a save.

#include "core/core.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace ilo {

// A new preset of the parameters' type holding their settings (the whole video parameters for
// 118); empty for 0, 1, 16, 17, 41, 119 and every value outside 2..118. The id and name are the
// class defaults: callers give their own.
std::unique_ptr<AnimationPreset> presetFromParams(const AnimationParams &params);

// Keeps the side's entry for sourceId as a new preset named `name` (random id, root flag clear):
// the library gains it, the side gets a copy of the entry under the new id and shows it; a root
// source loses its entry on this side so it starts from its own settings next time. The null id
// when the entry is missing or its type has no preset class. The caller holds the render pause.
QUuid keepSideAsPreset(Core &core, PanelData &side, const QUuid &sourceId, const QString &name);

// Takes the id off every side of every scene of every group and of the group scene backups:
// the selection is cleared where it shows the id and the id's entry goes.
void purgeAnimationFromAllScenes(Core &core, const QUuid &id);

// Whether an entry of a root preset differs from the root: settings, filter or frame edit.
bool rootEntryIsModified(const AnimationPreset &root, const AnimationInstanceData &entry);

// Copies every modified root-preset entry of every scene side into a new preset named after the
// root with " (Auto-saved)" (stored in English, core/util/storednames.h) and moves the side to it. True when a copy was made. The caller holds
// the render pause.
bool preserveModifiedRootAnimationConfigs(Core &core);

// A preset's name as the windows show it (storednames::shown).
QString shownPresetName(const QString &stored);

} // namespace ilo
