#pragma once

#include "ianimation.h"

#include "core/core.h"

#include <memory>

// The only place where animation objects are made. Stateless and re-entrant.
class AnimationFactory
{
public:
    // The animation of a procedural preset with a copy of the preset's settings; null for a null
    // preset, media presets and every type without an animation class.
    static std::unique_ptr<IAnimation> createAnimation(const Core::AnimationPreset *preset);

    // The animation of params.type with a copy of the matching settings member only; null for
    // 0, 1, 16, 17, 41, 118 and above, and negative types.
    static std::unique_ptr<IAnimation> createAnimation(const Core::AnimationParams &params);
};
