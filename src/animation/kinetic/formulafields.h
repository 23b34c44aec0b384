#pragma once

// Kinetic fields given by one closed formula of the point, the scene time and the audio: two
// sine strands, a column wave, a beating ring, spiral arms and a mirrored petal pattern.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

namespace ilo {

ILO_DECLARE_KINETIC_FIELD_ANIMATION(DNA, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Domino, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Heartbeat, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(KineticSpiralRose, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(KaleidoScope, calcKaleido)

} // namespace ilo
