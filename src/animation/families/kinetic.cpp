// Makers of the "Kinetic" animations.

#include "animation/animationmakers.h"

#include "animation/kinetic/bandfields.h"
#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/lissajousanimation.h"
#include "animation/kinetic/organicmonochromeanimation.h"
#include "animation/kinetic/paintedfields.h"
#include "animation/kinetic/pointfields.h"
#include "animation/kinetic/wavefields.h"

namespace ilo {

// Builds the kinetic animations from their settings through overloads of makeAnimation(), one
// generated per macro line and chosen by the settings type. A single stem yields both type names,
// so the macro fits only pairs named alike. The new object is returned as an IAnimation that the
// caller owns.
#define ILO_KINETIC_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &settings)                       \
    {                                                                                              \
        return std::make_unique<Stem##Animation>(settings);                                        \
    }

// KineticSpiralRose pastes to KineticSpiralRoseSettings for the parameter and
// KineticSpiralRoseAnimation for the object built. A stem for which either type is not declared by
// the headers above stops the build at its line.
ILO_KINETIC_MAKER(KineticSpiralRose) // 94
ILO_KINETIC_MAKER(Tiles) // 95
ILO_KINETIC_MAKER(PlaneWave) // 96
ILO_KINETIC_MAKER(Radial) // 97
ILO_KINETIC_MAKER(Domino) // 98
ILO_KINETIC_MAKER(Perlin) // 99
ILO_KINETIC_MAKER(Heartbeat) // 100
ILO_KINETIC_MAKER(DNA) // 101
ILO_KINETIC_MAKER(Radar) // 102
ILO_KINETIC_MAKER(Ripple) // 103
ILO_KINETIC_MAKER(Vortex) // 104
ILO_KINETIC_MAKER(ShockWave) // 105
ILO_KINETIC_MAKER(Lissajous) // 106
ILO_KINETIC_MAKER(Tsunami) // 107
ILO_KINETIC_MAKER(Firefly) // 108
ILO_KINETIC_MAKER(Crystallize) // 109
ILO_KINETIC_MAKER(CyberPlexus) // 110
ILO_KINETIC_MAKER(KaleidoScope) // 111
ILO_KINETIC_MAKER(PingPong) // 112
ILO_KINETIC_MAKER(PendulumWave) // 113
ILO_KINETIC_MAKER(FlowField) // 114
ILO_KINETIC_MAKER(GravityWells) // 115
ILO_KINETIC_MAKER(Harmonograph) // 116
ILO_KINETIC_MAKER(OrganicMonochrome) // 117

#undef ILO_KINETIC_MAKER

} // namespace ilo
