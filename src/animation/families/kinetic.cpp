// Makers of the "Kinetic" animations.

#include "animation/animationmakers.h"

namespace ilo {

// Types whose class is not written yet render as PendingAnimation.
#define ILO_PENDING_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &)                               \
    {                                                                                              \
        return std::make_unique<PendingAnimation>();                                               \
    }

ILO_PENDING_MAKER(KineticSpiralRose) // 94
ILO_PENDING_MAKER(Tiles) // 95
ILO_PENDING_MAKER(PlaneWave) // 96
ILO_PENDING_MAKER(Radial) // 97
ILO_PENDING_MAKER(Domino) // 98
ILO_PENDING_MAKER(Perlin) // 99
ILO_PENDING_MAKER(Heartbeat) // 100
ILO_PENDING_MAKER(DNA) // 101
ILO_PENDING_MAKER(Radar) // 102
ILO_PENDING_MAKER(Ripple) // 103
ILO_PENDING_MAKER(Vortex) // 104
ILO_PENDING_MAKER(ShockWave) // 105
ILO_PENDING_MAKER(Lissajous) // 106
ILO_PENDING_MAKER(Tsunami) // 107
ILO_PENDING_MAKER(Firefly) // 108
ILO_PENDING_MAKER(Crystallize) // 109
ILO_PENDING_MAKER(CyberPlexus) // 110
ILO_PENDING_MAKER(KaleidoScope) // 111
ILO_PENDING_MAKER(PingPong) // 112
ILO_PENDING_MAKER(PendulumWave) // 113
ILO_PENDING_MAKER(FlowField) // 114
ILO_PENDING_MAKER(GravityWells) // 115
ILO_PENDING_MAKER(Harmonograph) // 116
ILO_PENDING_MAKER(OrganicMonochrome) // 117

#undef ILO_PENDING_MAKER

} // namespace ilo
