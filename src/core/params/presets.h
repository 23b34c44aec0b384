#pragma once

namespace ilo {

struct AnimationPreset {
    virtual ~AnimationPreset() = default;
};

} // namespace ilo
