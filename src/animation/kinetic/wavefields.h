#pragma once

// Kinetic fields made of travelling waves: a plane wave, outward rings, ripples from jumping drop
// points and the interference of three ring sources.

#include "kineticframe.h"

#include "core/params/settings_3d.h"

namespace ilo {

ILO_DECLARE_KINETIC_FIELD_ANIMATION(PlaneWave, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Radial, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(Ripple, value)
ILO_DECLARE_KINETIC_FIELD_ANIMATION(ShockWave, value)

} // namespace ilo
