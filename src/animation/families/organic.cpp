// Makers of the fire, flow, colour-field, vortex, horizon, hoop, spiral, rainfall and neon animations.

#include "animation/animationmakers.h"
#include "animation/organic/colorfieldanimations.h"
#include "animation/organic/fireflowanimations.h"
#include "animation/organic/hoopringtorusanimations.h"
#include "animation/organic/neonhorizonanimation.h"
#include "animation/organic/polyhedronrainfallanimation.h"
#include "animation/organic/spiralradaranimations.h"
#include "animation/organic/vibrantneonanimation.h"
#include "animation/organic/vortexrippleanimations.h"

namespace ilo {

// Provides the makeAnimation() overloads for the organic animations, each generated from one stem
// and returning a new object owned by the caller. Inside the macro each line but the last ends in
// a backslash, so a line comment placed there would swallow the rest of the definition.
#define ILO_REAL_MAKER(Stem)                                                                       \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &settings)                       \
    {                                                                                              \
        return std::make_unique<Stem##Animation>(settings);                                        \
    }

// CandleFire becomes a function that takes CandleFireSettings and returns a CandleFireAnimation.
// The macro is undefined after the last line, so its name does not reach beyond the list.
ILO_REAL_MAKER(CandleFire) // 5
ILO_REAL_MAKER(Flow) // 13
ILO_REAL_MAKER(FractalDreamscape) // 14
ILO_REAL_MAKER(GradientColor) // 15
ILO_REAL_MAKER(Plasma) // 21
ILO_REAL_MAKER(Rainbow) // 27
ILO_REAL_MAKER(SwirlingVortex) // 35
ILO_REAL_MAKER(TwistRipple) // 37
ILO_REAL_MAKER(NeonHorizon) // 19
ILO_REAL_MAKER(Torus) // 36
ILO_REAL_MAKER(Ring) // 41
ILO_REAL_MAKER(Hoop) // 53
ILO_REAL_MAKER(RadarCircle) // 25
ILO_REAL_MAKER(RotatingSpiral) // 28
ILO_REAL_MAKER(PolyhedronRainfall) // 22
ILO_REAL_MAKER(VibrantNeon) // 39

#undef ILO_REAL_MAKER

} // namespace ilo
