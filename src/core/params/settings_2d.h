#pragma once

// Settings of the "2D Anim" animations: one plain struct per type, defaults in the member initialisers.

#include "settingsfields.h"

namespace ilo {

#define ILO_FIELDS_Torus(F)
ILO_DECLARE_SETTINGS(Torus)

#define ILO_FIELDS_TwistRipple(F)
ILO_DECLARE_SETTINGS(TwistRipple)

#define ILO_FIELDS_EnhancedSpace(F)
ILO_DECLARE_SETTINGS(EnhancedSpace)

#define ILO_FIELDS_SpaceBeams(F)
ILO_DECLARE_SETTINGS(SpaceBeams)

#define ILO_FIELDS_ColorfulStars(F)
ILO_DECLARE_SETTINGS(ColorfulStars)

#define ILO_FIELDS_NeonHorizon(F)
ILO_DECLARE_SETTINGS(NeonHorizon)

#define ILO_FIELDS_VibrantNeon(F)
ILO_DECLARE_SETTINGS(VibrantNeon)

#define ILO_FIELDS_VibrantCloudSpace(F)
ILO_DECLARE_SETTINGS(VibrantCloudSpace)

#define ILO_FIELDS_Mandala(F)
ILO_DECLARE_SETTINGS(Mandala)

#define ILO_FIELDS_Flow(F)
ILO_DECLARE_SETTINGS(Flow)

#define ILO_FIELDS_CandleFire(F)
ILO_DECLARE_SETTINGS(CandleFire)

#define ILO_FIELDS_SwirlingVortex(F)
ILO_DECLARE_SETTINGS(SwirlingVortex)

#define ILO_FIELDS_RotatingSpiral(F)
ILO_DECLARE_SETTINGS(RotatingSpiral)

#define ILO_FIELDS_Strings(F)
ILO_DECLARE_SETTINGS(Strings)

#define ILO_FIELDS_FractalDreamscape(F)
ILO_DECLARE_SETTINGS(FractalDreamscape)

#define ILO_FIELDS_StarfieldsTunnel(F)
ILO_DECLARE_SETTINGS(StarfieldsTunnel)

#define ILO_FIELDS_PsychedelicPolygonWave(F)
ILO_DECLARE_SETTINGS(PsychedelicPolygonWave)

#define ILO_FIELDS_Drizzling(F)
ILO_DECLARE_SETTINGS(Drizzling)

#define ILO_FIELDS_PolyhedronRainfall(F)
ILO_DECLARE_SETTINGS(PolyhedronRainfall)

#define ILO_FIELDS_PulsatingCrystals(F)
ILO_DECLARE_SETTINGS(PulsatingCrystals)

#define ILO_FIELDS_SlidingLine(F)
ILO_DECLARE_SETTINGS(SlidingLine)

#define ILO_FIELDS_SlidingText(F)
ILO_DECLARE_SETTINGS(SlidingText)

#define ILO_FIELDS_Bubbles(F)
ILO_DECLARE_SETTINGS(Bubbles)

#define ILO_FIELDS_Rain(F)
ILO_DECLARE_SETTINGS(Rain)

#define ILO_FIELDS_Ball(F)
ILO_DECLARE_SETTINGS(Ball)

#define ILO_FIELDS_RadarCircle(F)
ILO_DECLARE_SETTINGS(RadarCircle)

#define ILO_FIELDS_CrossLine(F)
ILO_DECLARE_SETTINGS(CrossLine)

#define ILO_FIELDS_Plasma(F)
ILO_DECLARE_SETTINGS(Plasma)

#define ILO_FIELDS_Rainbow(F)
ILO_DECLARE_SETTINGS(Rainbow)

#define ILO_FIELDS_NightSky(F)
ILO_DECLARE_SETTINGS(NightSky)

#define ILO_FIELDS_GradientColor(F)
ILO_DECLARE_SETTINGS(GradientColor)

#define ILO_FIELDS_Ring(F)
ILO_DECLARE_SETTINGS(Ring)

#define ILO_FIELDS_Snake(F)
ILO_DECLARE_SETTINGS(Snake)

#define ILO_FIELDS_TwoSwings(F)
ILO_DECLARE_SETTINGS(TwoSwings)

#define ILO_FIELDS_Hoop(F)
ILO_DECLARE_SETTINGS(Hoop)

} // namespace ilo
