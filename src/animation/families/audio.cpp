// Makers of the "Audio" animations.

#include "animation/animationmakers.h"

#include "animation/audio/centreanimations.h"
#include "animation/audio/flightanimations.h"
#include "animation/audio/levelmeteranimations.h"
#include "animation/audio/neonlineanimations.h"
#include "animation/audio/neonshapeanimations.h"
#include "animation/audio/organicaudioanimations.h"
#include "animation/audio/particleanimations.h"
#include "animation/audio/sceneanimations.h"
#include "animation/audio/softareaanimations.h"
#include "animation/audio/waveanimations.h"

namespace ilo {

// Turns the settings of an audio animation into the animation object itself. Each macro line below
// expands to a complete makeAnimation() overload, so the compiler picks the animation class from
// the static type of the argument and nothing is looked up at run time. The caller becomes the
// sole owner of the new object and sees it only as an IAnimation. The settings reach the
// constructor as they come, with no check on the way.
#define ILO_AUDIO_MAKER(Stem, Class)                                                              \
    std::unique_ptr<IAnimation> makeAnimation(const Stem##Settings &settings)                       \
    {                                                                                              \
        return std::make_unique<Class>(settings);                                                  \
    }

// Two names are passed because stem and class do not always agree: Hive gives makeAnimation(const
// HiveSettings &), which builds a CyberHiveAnimation. The expansion is a whole function
// definition, so the lines need no semicolon, and the trailing numbers are plain comments, gone
// before the macro is expanded.
ILO_AUDIO_MAKER(BiometricEye, BiometricEyeAnimation) // 61
ILO_AUDIO_MAKER(NeonTunnel, NeonTunnelAnimation) // 62
ILO_AUDIO_MAKER(Cityscape, CityscapeAnimation) // 63
ILO_AUDIO_MAKER(DiscoBall, DiscoBallAnimation) // 64
ILO_AUDIO_MAKER(WaveLayers, WaveLayersAnimation) // 65
ILO_AUDIO_MAKER(Galaxy, GalaxyAnimation) // 66
ILO_AUDIO_MAKER(Fireworks, FireworksAnimation) // 67
ILO_AUDIO_MAKER(NeuroPulse, NeuroPulseAnimation) // 68
ILO_AUDIO_MAKER(CosmicVortex, CosmicVortexAnimation) // 69
ILO_AUDIO_MAKER(RetroWave, RetroWaveAnimation) // 70
ILO_AUDIO_MAKER(Metaballs, MetaballsAnimation) // 71
ILO_AUDIO_MAKER(HyperspaceTunnel, HyperspaceTunnelAnimation) // 72
ILO_AUDIO_MAKER(AudioBlob, AudioBlobAnimation) // 73
ILO_AUDIO_MAKER(MysticMandala, MysticMandalaAnimation) // 74
ILO_AUDIO_MAKER(PulseReactor, PulseReactorAnimation) // 75
ILO_AUDIO_MAKER(Chromaflow, ChromaflowAnimation) // 76
ILO_AUDIO_MAKER(Hive, CyberHiveAnimation) // 77
ILO_AUDIO_MAKER(BarChart, BarChartAnimation) // 86
ILO_AUDIO_MAKER(BassCircle, BassCircleAnimation) // 87
ILO_AUDIO_MAKER(Waveform, WaveformAnimation) // 88
ILO_AUDIO_MAKER(Particles, ParticlesAnimation) // 89
ILO_AUDIO_MAKER(NeonHeart, NeonHeartAnimation) // 90
ILO_AUDIO_MAKER(NeonWave, NeonWaveAnimation) // 91
ILO_AUDIO_MAKER(NeonPrism, NeonPrismAnimation) // 92
ILO_AUDIO_MAKER(CircularEQ, CircularEQAnimation) // 93

#undef ILO_AUDIO_MAKER

} // namespace ilo
