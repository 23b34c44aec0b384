/*
 * Turns a preset or a parameter set into a new animation object by switching on its type number.
 * Both switches are generated from the one settings list, so their cases cannot drift apart. A
 * type that gets no case falls to the default and gives null, which callers must expect.
 */
#include "animationfactory.h"

#include "animationmakers.h"

#include "core/params/presets.h"

std::unique_ptr<IAnimation> AnimationFactory::createAnimation(const Core::AnimationPreset *preset)
{
    if (!preset)
        return nullptr;

    switch (preset->type) {
// The cast covers a preset whose type number and class disagree: that gives null instead of
// settings read from the wrong struct.
#define ILO_FACTORY_PRESET_CASE(type, Stem, member)                                                \
    ILO_IF_PRESET(Stem)(case type: {                                                               \
        const auto *kind = dynamic_cast<const ilo::ILO_PRESET_CLASS(Stem) *>(preset);              \
        return kind ? ilo::makeAnimation(kind->settings) : nullptr;                                \
    })
        ILO_FOR_EACH_SETTINGS(ILO_FACTORY_PRESET_CASE)
#undef ILO_FACTORY_PRESET_CASE
    default:
        return nullptr;
    }
}

std::unique_ptr<IAnimation> AnimationFactory::createAnimation(const Core::AnimationParams &params)
{
    switch (params.type) {
    // Ring (41), the only settings type without a preset kind, is never built from parameters.
#define ILO_FACTORY_PARAMS_CASE(type, Stem, member)                                                \
    ILO_IF_PRESET(Stem)(case type: return ilo::makeAnimation(params.member);)
        ILO_FOR_EACH_SETTINGS(ILO_FACTORY_PARAMS_CASE)
#undef ILO_FACTORY_PARAMS_CASE
    default:
        return nullptr;
    }
}
