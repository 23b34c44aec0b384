#pragma once

// Settings of the "Audio" animations: one plain struct per type, defaults in the member initialisers.

#include "settingsfields.h"

namespace ilo {

#define ILO_FIELDS_BiometricEye(F)
ILO_DECLARE_SETTINGS(BiometricEye)

#define ILO_FIELDS_NeonTunnel(F)
ILO_DECLARE_SETTINGS(NeonTunnel)

#define ILO_FIELDS_Cityscape(F)
ILO_DECLARE_SETTINGS(Cityscape)

#define ILO_FIELDS_DiscoBall(F)
ILO_DECLARE_SETTINGS(DiscoBall)

#define ILO_FIELDS_WaveLayers(F)
ILO_DECLARE_SETTINGS(WaveLayers)

#define ILO_FIELDS_Galaxy(F)
ILO_DECLARE_SETTINGS(Galaxy)

#define ILO_FIELDS_Fireworks(F)
ILO_DECLARE_SETTINGS(Fireworks)

#define ILO_FIELDS_NeuroPulse(F)
ILO_DECLARE_SETTINGS(NeuroPulse)

#define ILO_FIELDS_CosmicVortex(F)
ILO_DECLARE_SETTINGS(CosmicVortex)

#define ILO_FIELDS_RetroWave(F)
ILO_DECLARE_SETTINGS(RetroWave)

#define ILO_FIELDS_Metaballs(F)
ILO_DECLARE_SETTINGS(Metaballs)

#define ILO_FIELDS_HyperspaceTunnel(F)
ILO_DECLARE_SETTINGS(HyperspaceTunnel)

#define ILO_FIELDS_AudioBlob(F)
ILO_DECLARE_SETTINGS(AudioBlob)

#define ILO_FIELDS_BarChart(F)
ILO_DECLARE_SETTINGS(BarChart)

#define ILO_FIELDS_BassCircle(F)
ILO_DECLARE_SETTINGS(BassCircle)

#define ILO_FIELDS_Waveform(F)
ILO_DECLARE_SETTINGS(Waveform)

#define ILO_FIELDS_Particles(F)
ILO_DECLARE_SETTINGS(Particles)

#define ILO_FIELDS_NeonHeart(F)
ILO_DECLARE_SETTINGS(NeonHeart)

#define ILO_FIELDS_NeonWave(F)
ILO_DECLARE_SETTINGS(NeonWave)

#define ILO_FIELDS_NeonPrism(F)
ILO_DECLARE_SETTINGS(NeonPrism)

#define ILO_FIELDS_CircularEQ(F)
ILO_DECLARE_SETTINGS(CircularEQ)

#define ILO_FIELDS_MysticMandala(F)
ILO_DECLARE_SETTINGS(MysticMandala)

#define ILO_FIELDS_PulseReactor(F)
ILO_DECLARE_SETTINGS(PulseReactor)

#define ILO_FIELDS_Chromaflow(F)
ILO_DECLARE_SETTINGS(Chromaflow)

#define ILO_FIELDS_Hive(F)
ILO_DECLARE_SETTINGS(Hive)

} // namespace ilo
