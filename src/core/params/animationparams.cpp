/*
 * Defines the parameter set's construction, copying, moving and destruction out of line, all
 * memberwise, so a new settings member needs no change here.
 */
#include "animationparams.h"

namespace ilo {

AnimationParams::AnimationParams() = default;
AnimationParams::AnimationParams(const AnimationParams &other) = default;
AnimationParams::AnimationParams(AnimationParams &&other) noexcept = default;
AnimationParams &AnimationParams::operator=(const AnimationParams &other) = default;
AnimationParams &AnimationParams::operator=(AnimationParams &&other) noexcept = default;
AnimationParams::~AnimationParams() = default;

} // namespace ilo
