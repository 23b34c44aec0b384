// Makers of the fire, flow, colour-field, vortex, horizon, hoop, spiral, rainfall and neon animations.

#include "animation/animationmakers.h"

namespace ilo {

// Types whose class is not written yet render as PendingAnimation.
#define ILO_PENDING_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &)                               \
    {                                                                                              \
        return std::make_unique<PendingAnimation>();                                               \
    }

ILO_PENDING_MAKER(CandleFire) // 5
ILO_PENDING_MAKER(Flow) // 13
ILO_PENDING_MAKER(FractalDreamscape) // 14
ILO_PENDING_MAKER(GradientColor) // 15
ILO_PENDING_MAKER(Plasma) // 21
ILO_PENDING_MAKER(Rainbow) // 27
ILO_PENDING_MAKER(SwirlingVortex) // 35
ILO_PENDING_MAKER(TwistRipple) // 37
ILO_PENDING_MAKER(NeonHorizon) // 19
ILO_PENDING_MAKER(Torus) // 36
ILO_PENDING_MAKER(Ring) // 41
ILO_PENDING_MAKER(Hoop) // 53
ILO_PENDING_MAKER(RadarCircle) // 25
ILO_PENDING_MAKER(RotatingSpiral) // 28
ILO_PENDING_MAKER(PolyhedronRainfall) // 22
ILO_PENDING_MAKER(VibrantNeon) // 39

#undef ILO_PENDING_MAKER

} // namespace ilo
