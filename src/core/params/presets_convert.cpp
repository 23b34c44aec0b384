/*
 * Copies settings structs between a preset and AnimationParams, and answers two lookups against a
 * preset library. Both copies switch on the preset's type number, with cases generated from the
 * same ILO_FOR_EACH_SETTINGS list, so the two directions are extended together. The lookups only
 * read the library and fall back to a default instead of reporting failure.
 */
#include "presets_convert.h"

#include "rootpresets.h"

namespace ilo {

// The dynamic class is checked as well as the type number, so a preset whose type was changed
// by hand never has its memory read as another class.
bool copyPresetSettingsToParams(const AnimationPreset *preset, AnimationParams &params)
{
    if (!preset)
        return false;
    switch (preset->type) {
// Each generated case returns on both of its paths, so none falls through to the next. A type
// number listed twice would not compile, as the case label would repeat.
#define ILO_COPY_TO_PARAMS(typeNumber, Stem, member)                                               \
    ILO_IF_PRESET(Stem)(case typeNumber: {                                                         \
        const auto *typed = dynamic_cast<const ILO_PRESET_CLASS(Stem) *>(preset);                  \
        if (!typed)                                                                                \
            return false;                                                                          \
        params.member = typed->settings;                                                           \
        return true;                                                                               \
    })
        ILO_FOR_EACH_SETTINGS(ILO_COPY_TO_PARAMS)
#undef ILO_COPY_TO_PARAMS
    default:
        return false;
    }
}

bool copyParamsToPresetSettings(const AnimationParams &params, AnimationPreset *preset)
{
    if (!preset)
        return false;
    switch (preset->type) {
// settingsChanged() comes after the assignment so that it sees the new values; it is not reached
// when the cast fails.
#define ILO_COPY_TO_PRESET(typeNumber, Stem, member)                                               \
    ILO_IF_PRESET(Stem)(case typeNumber: {                                                         \
        auto *typed = dynamic_cast<ILO_PRESET_CLASS(Stem) *>(preset);                              \
        if (!typed)                                                                                \
            return false;                                                                          \
        typed->settings = params.member;                                                           \
        typed->settingsChanged();                                                                  \
        return true;                                                                               \
    })
        ILO_FOR_EACH_SETTINGS(ILO_COPY_TO_PRESET)
#undef ILO_COPY_TO_PRESET
    default:
        return false;
    }
}

int resolveAnimationType(const QUuid &id, const QString &typeName, int storedType,
                         const PresetLibrary &library)
{
    const auto it = library.find(id);
    // An id held with a null pointer counts as not held, and the name is tried next.
    if (it != library.end() && it->second)
        return it->second->type;
    if (!typeName.isEmpty()) {
        const AnimationType named = presetTypeFromName(typeName);
        // 1 is the answer for an unknown name, so it must not replace the stored number: with
        // storedType 118 and an unknown name the result is 118.
        if (named != 1)
            return named;
    }
    return storedType;
}

QUuid findRootIdByType(AnimationType type, const PresetLibrary *library)
{
    if (!library)
        return QUuid();
    // The walk stops at the first match; isRoot plays no part in the choice.
    for (const auto &entry : *library) {
        if (entry.second && entry.second->type == type)
            return entry.second->id;
    }
    return QUuid();
}

} // namespace ilo
