// Makers of the starburst, tunnel, moving-point, line, ball, star, space and sliding animations.

#include "animation/animationmakers.h"

namespace ilo {

// Types whose class is not written yet render as PendingAnimation.
#define ILO_PENDING_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &)                               \
    {                                                                                              \
        return std::make_unique<PendingAnimation>();                                               \
    }

ILO_PENDING_MAKER(Starbust) // 49
ILO_PENDING_MAKER(MirrorCross) // 54
ILO_PENDING_MAKER(Tunnel) // 55
ILO_PENDING_MAKER(Illusion) // 57
ILO_PENDING_MAKER(SpiralSwirl) // 58
ILO_PENDING_MAKER(BouncingThings) // 50
ILO_PENDING_MAKER(MovingPoints) // 59
ILO_PENDING_MAKER(SpiderWeb) // 60
ILO_PENDING_MAKER(CrossLine) // 8
ILO_PENDING_MAKER(Mandala) // 18
ILO_PENDING_MAKER(PsychedelicPolygonWave) // 23
ILO_PENDING_MAKER(PulsatingCrystals) // 24
ILO_PENDING_MAKER(Ball) // 2
ILO_PENDING_MAKER(Bubbles) // 3
ILO_PENDING_MAKER(Drizzling) // 9
ILO_PENDING_MAKER(Rain) // 26
ILO_PENDING_MAKER(ColorfulStars) // 7
ILO_PENDING_MAKER(NightSky) // 20
ILO_PENDING_MAKER(SpaceBeams) // 32
ILO_PENDING_MAKER(StarfieldsTunnel) // 33
ILO_PENDING_MAKER(EnhancedSpace) // 10
ILO_PENDING_MAKER(VibrantCloudSpace) // 38
ILO_PENDING_MAKER(SlidingLine) // 30
ILO_PENDING_MAKER(SlidingText) // 31

#undef ILO_PENDING_MAKER

} // namespace ilo
