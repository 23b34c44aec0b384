#pragma once

// The root presets: one built-in preset per procedural type with a preset kind, each with a
// stable name-based id, created when the preset library starts out empty.

#include "presets.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace ilo {

struct RootPresetEntry {
    AnimationType type;
    QString name;     // the root preset's name (the catalogue list's entry)
    QString iconName; // base name of the type's built-in icon
};

// The 113 root presets in type order, derived from the catalogue.
const QList<RootPresetEntry> &rootPresetEntries();

// The id of the root preset of a catalogue entry: the version-5 (SHA-1) UUID, in the DNS
// namespace, of "Halvora_RootAnim_v1_" followed by the entry, encoded as UTF-8.
QUuid rootPresetId(const QString &catalogueName);

// Adds one root preset per catalogue entry that names a type with a procedural preset class
// (root flag, the entry as name, its name-based id, default settings). Does nothing when the
// library already holds a preset. Returns the number of presets added.
int addRootPresets(const QList<QString> &catalogueNames, PresetLibrary &library);

// The same, walking the root preset table.
int addRootPresets(PresetLibrary &library);

// The type of a stored type name: display names, the catalogue list's names and the older names
// that stored files may carry; 1 for the "Add Source Button" tile and for every unknown name.
AnimationType presetTypeFromName(const QString &name);

// ":/icons/animationIcons/<icon name>.png" of a type when that resource exists, else empty.
QString presetTypeIconPath(AnimationType type);

} // namespace ilo
