#pragma once

// Settings of the "3D Anim" and "Kinetic" animations: one plain struct per type, defaults in the member initialisers.

#include "settingsfields.h"

namespace ilo {

// The six faces of the 3D view; the direction of every 3D and kinetic animation.
enum FaceDirection : int { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

#define ILO_FIELDS_HelixSnake(F)
ILO_DECLARE_SETTINGS(HelixSnake)

#define ILO_FIELDS_PulseSphere(F)
ILO_DECLARE_SETTINGS(PulseSphere)

#define ILO_FIELDS_WavePlane(F)
ILO_DECLARE_SETTINGS(WavePlane)

#define ILO_FIELDS_EtherealAurora(F)
ILO_DECLARE_SETTINGS(EtherealAurora)

#define ILO_FIELDS_QuantumSingularity(F)
ILO_DECLARE_SETTINGS(QuantumSingularity)

#define ILO_FIELDS_BioNeural(F)
ILO_DECLARE_SETTINGS(BioNeural)

#define ILO_FIELDS_LiquidMagma(F)
ILO_DECLARE_SETTINGS(LiquidMagma)

#define ILO_FIELDS_CyberRain(F)
ILO_DECLARE_SETTINGS(CyberRain)

#define ILO_FIELDS_KineticSpiralRose(F)
ILO_DECLARE_SETTINGS(KineticSpiralRose)

#define ILO_FIELDS_Tiles(F)
ILO_DECLARE_SETTINGS(Tiles)

#define ILO_FIELDS_PlaneWave(F)
ILO_DECLARE_SETTINGS(PlaneWave)

#define ILO_FIELDS_Radial(F)
ILO_DECLARE_SETTINGS(Radial)

#define ILO_FIELDS_Domino(F)
ILO_DECLARE_SETTINGS(Domino)

#define ILO_FIELDS_Perlin(F)
ILO_DECLARE_SETTINGS(Perlin)

#define ILO_FIELDS_Heartbeat(F)
ILO_DECLARE_SETTINGS(Heartbeat)

#define ILO_FIELDS_DNA(F)
ILO_DECLARE_SETTINGS(DNA)

#define ILO_FIELDS_Radar(F)
ILO_DECLARE_SETTINGS(Radar)

#define ILO_FIELDS_Ripple(F)
ILO_DECLARE_SETTINGS(Ripple)

#define ILO_FIELDS_Vortex(F)
ILO_DECLARE_SETTINGS(Vortex)

#define ILO_FIELDS_ShockWave(F)
ILO_DECLARE_SETTINGS(ShockWave)

#define ILO_FIELDS_Lissajous(F)
ILO_DECLARE_SETTINGS(Lissajous)

#define ILO_FIELDS_Tsunami(F)
ILO_DECLARE_SETTINGS(Tsunami)

#define ILO_FIELDS_Firefly(F)
ILO_DECLARE_SETTINGS(Firefly)

#define ILO_FIELDS_Crystallize(F)
ILO_DECLARE_SETTINGS(Crystallize)

#define ILO_FIELDS_CyberPlexus(F)
ILO_DECLARE_SETTINGS(CyberPlexus)

#define ILO_FIELDS_KaleidoScope(F)
ILO_DECLARE_SETTINGS(KaleidoScope)

#define ILO_FIELDS_PingPong(F)
ILO_DECLARE_SETTINGS(PingPong)

#define ILO_FIELDS_PendulumWave(F)
ILO_DECLARE_SETTINGS(PendulumWave)

#define ILO_FIELDS_FlowField(F)
ILO_DECLARE_SETTINGS(FlowField)

#define ILO_FIELDS_GravityWells(F)
ILO_DECLARE_SETTINGS(GravityWells)

#define ILO_FIELDS_Harmonograph(F)
ILO_DECLARE_SETTINGS(Harmonograph)

#define ILO_FIELDS_OrganicMonochrome(F)
ILO_DECLARE_SETTINGS(OrganicMonochrome)

} // namespace ilo
