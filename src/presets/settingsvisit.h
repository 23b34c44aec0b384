#pragma once

// Reaching the settings struct of a procedural preset without naming its class.

#include "core/params/presets.h"

#include <type_traits>

namespace ilo {

// Calls f(settings) with the settings struct of a procedural preset; false when the preset has
// no procedural class or its class does not match its type.
template<class Preset, class F> bool visitPresetSettings(Preset *preset, F &&f)
{
    using Base =
        std::conditional_t<std::is_const_v<Preset>, const AnimationPreset, AnimationPreset>;
    Base *base = preset;
    switch (base->type) {
#define ILO_SETTINGS_CASE(typeNumber, Stem, member)                                                \
    ILO_IF_PRESET(Stem)(case typeNumber: {                                                         \
        using Cls = std::conditional_t<std::is_const_v<Preset>, const ILO_PRESET_CLASS(Stem),      \
                                       ILO_PRESET_CLASS(Stem)>;                                    \
        if (auto *p = dynamic_cast<Cls *>(base)) {                                                 \
            f(p->settings);                                                                        \
            return true;                                                                           \
        }                                                                                          \
        return false;                                                                              \
    })
        ILO_FOR_EACH_SETTINGS(ILO_SETTINGS_CASE)
#undef ILO_SETTINGS_CASE
    default:
        return false;
    }
}

} // namespace ilo
