// Makers of the "3D Anim" animations.

#include "animation/animationmakers.h"

namespace ilo {

// Types whose class is not written yet render as PendingAnimation.
#define ILO_PENDING_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &)                               \
    {                                                                                              \
        return std::make_unique<PendingAnimation>();                                               \
    }

ILO_PENDING_MAKER(HelixSnake) // 78
ILO_PENDING_MAKER(PulseSphere) // 79
ILO_PENDING_MAKER(WavePlane) // 80
ILO_PENDING_MAKER(EtherealAurora) // 81
ILO_PENDING_MAKER(QuantumSingularity) // 82
ILO_PENDING_MAKER(BioNeural) // 83
ILO_PENDING_MAKER(LiquidMagma) // 84
ILO_PENDING_MAKER(CyberRain) // 85

#undef ILO_PENDING_MAKER

} // namespace ilo
