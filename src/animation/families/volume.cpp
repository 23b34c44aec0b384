// Makers of the "3D Anim" animations.

#include "animation/animationmakers.h"

#include "animation/volume/bioneuralanimation.h"
#include "animation/volume/cyberrainanimation.h"
#include "animation/volume/helixsnakeanimation.h"
#include "animation/volume/liquidmagmaanimation.h"
#include "animation/volume/noisevolumes.h"
#include "animation/volume/pulsesphereanimation.h"
#include "animation/volume/waveplaneanimation.h"

namespace ilo {

// Generates the makeAnimation() overloads that turn the settings of a volume animation into a new,
// caller-owned IAnimation, the class following from the settings type.
#define ILO_VOLUME_MAKER(Stem)                                                                     \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &settings)                       \
    {                                                                                              \
        return std::make_unique<Stem##Animation>(settings);                                        \
    }

// A further animation needs its header included above and one line here, provided its types are
// named as the stem plus Settings and the stem plus Animation, as HelixSnakeSettings and
// HelixSnakeAnimation are.
ILO_VOLUME_MAKER(HelixSnake) // 78
ILO_VOLUME_MAKER(PulseSphere) // 79
ILO_VOLUME_MAKER(WavePlane) // 80
ILO_VOLUME_MAKER(EtherealAurora) // 81
ILO_VOLUME_MAKER(QuantumSingularity) // 82
ILO_VOLUME_MAKER(BioNeural) // 83
ILO_VOLUME_MAKER(LiquidMagma) // 84
ILO_VOLUME_MAKER(CyberRain) // 85

#undef ILO_VOLUME_MAKER

} // namespace ilo
