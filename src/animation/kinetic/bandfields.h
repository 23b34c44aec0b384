#pragma once

// Kinetic fields with one moving feature: a turning beam, winding spiral arms, a bouncing band
// and a wave train steepening towards one side.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

namespace ilo {

ILO_DECLARE_KINETIC_FIELD_ANIMATION(Radar, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Vortex, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(PingPong, calcPingPong)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Tsunami, calcTsunami)

} // namespace ilo
