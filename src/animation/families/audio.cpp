// Makers of the "Audio" animations.

#include "animation/animationmakers.h"

namespace ilo {

// Types whose class is not written yet render as PendingAnimation.
#define ILO_PENDING_MAKER(Stem)                                                                    \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &)                               \
    {                                                                                              \
        return std::make_unique<PendingAnimation>();                                               \
    }

ILO_PENDING_MAKER(BiometricEye) // 61
ILO_PENDING_MAKER(NeonTunnel) // 62
ILO_PENDING_MAKER(Cityscape) // 63
ILO_PENDING_MAKER(DiscoBall) // 64
ILO_PENDING_MAKER(WaveLayers) // 65
ILO_PENDING_MAKER(Galaxy) // 66
ILO_PENDING_MAKER(Fireworks) // 67
ILO_PENDING_MAKER(NeuroPulse) // 68
ILO_PENDING_MAKER(CosmicVortex) // 69
ILO_PENDING_MAKER(RetroWave) // 70
ILO_PENDING_MAKER(Metaballs) // 71
ILO_PENDING_MAKER(HyperspaceTunnel) // 72
ILO_PENDING_MAKER(AudioBlob) // 73
ILO_PENDING_MAKER(MysticMandala) // 74
ILO_PENDING_MAKER(PulseReactor) // 75
ILO_PENDING_MAKER(Chromaflow) // 76
ILO_PENDING_MAKER(Hive) // 77
ILO_PENDING_MAKER(BarChart) // 86
ILO_PENDING_MAKER(BassCircle) // 87
ILO_PENDING_MAKER(Waveform) // 88
ILO_PENDING_MAKER(Particles) // 89
ILO_PENDING_MAKER(NeonHeart) // 90
ILO_PENDING_MAKER(NeonWave) // 91
ILO_PENDING_MAKER(NeonPrism) // 92
ILO_PENDING_MAKER(CircularEQ) // 93

#undef ILO_PENDING_MAKER

} // namespace ilo
