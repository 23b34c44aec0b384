#pragma once

// Copying what one frame needs of a source's parameters without copying every settings struct.

#include "animationparams.h"

namespace ilo {

// Copies into `to` the type, the media parameters and the settings struct that belongs to the
// type of `from`; the other settings structs of `to` keep whatever they held.
inline void copyActiveParams(const AnimationParams &from, AnimationParams &to)
{
    to.type = from.type;
    to.videoParams = from.videoParams;
    to.imageParams = from.imageParams;
    to.liveScreenParams = from.liveScreenParams;
    switch (from.type) {
#define ILO_COPY_ACTIVE_CASE(typeNumber, Stem, member)                                             \
    case typeNumber:                                                                               \
        to.member = from.member;                                                                   \
        break;
        ILO_FOR_EACH_SETTINGS(ILO_COPY_ACTIVE_CASE)
#undef ILO_COPY_ACTIVE_CASE
    default:
        break;
    }
}

// The same for one scene side's instance: the active parameters, the filter and the frame edit.
inline void copyActiveInstance(const AnimationInstanceData &from, AnimationInstanceData &to)
{
    copyActiveParams(from.animationParams, to.animationParams);
    to.filterParams = from.filterParams;
    to.frameEditParams = from.frameEditParams;
}

} // namespace ilo
