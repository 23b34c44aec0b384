#pragma once

// Settings of the "Basic" animations: one plain struct per type, defaults in the member initialisers.

#include "settingsfields.h"

namespace ilo {

#define ILO_FIELDS_VerticalSwing(F)
ILO_DECLARE_SETTINGS(VerticalSwing)

#define ILO_FIELDS_SimpleColor(F)
ILO_DECLARE_SETTINGS(SimpleColor)

#define ILO_FIELDS_ColorBreath(F)
ILO_DECLARE_SETTINGS(ColorBreath)

#define ILO_FIELDS_BrightnessPulse(F)
ILO_DECLARE_SETTINGS(BrightnessPulse)

#define ILO_FIELDS_HorizontalSwing(F)
ILO_DECLARE_SETTINGS(HorizontalSwing)

#define ILO_FIELDS_HallowRectangle(F)
ILO_DECLARE_SETTINGS(HallowRectangle)

#define ILO_FIELDS_Circle(F)
ILO_DECLARE_SETTINGS(Circle)

#define ILO_FIELDS_Flash2(F)
ILO_DECLARE_SETTINGS(Flash2)

#define ILO_FIELDS_Pie(F)
ILO_DECLARE_SETTINGS(Pie)

#define ILO_FIELDS_Square(F)
ILO_DECLARE_SETTINGS(Square)

#define ILO_FIELDS_RotatingLine(F)
ILO_DECLARE_SETTINGS(RotatingLine)

#define ILO_FIELDS_Starbust(F)
ILO_DECLARE_SETTINGS(Starbust)

#define ILO_FIELDS_BouncingThings(F)
ILO_DECLARE_SETTINGS(BouncingThings)

#define ILO_FIELDS_ColorWipe(F)
ILO_DECLARE_SETTINGS(ColorWipe)

#define ILO_FIELDS_Apartment(F)
ILO_DECLARE_SETTINGS(Apartment)

#define ILO_FIELDS_MirrorCross(F)
ILO_DECLARE_SETTINGS(MirrorCross)

#define ILO_FIELDS_Tunnel(F)
ILO_DECLARE_SETTINGS(Tunnel)

#define ILO_FIELDS_HorizontalStrip(F)
ILO_DECLARE_SETTINGS(HorizontalStrip)

#define ILO_FIELDS_Illusion(F)
ILO_DECLARE_SETTINGS(Illusion)

#define ILO_FIELDS_SpiralSwirl(F)
ILO_DECLARE_SETTINGS(SpiralSwirl)

#define ILO_FIELDS_MovingPoints(F)
ILO_DECLARE_SETTINGS(MovingPoints)

#define ILO_FIELDS_SpiderWeb(F)
ILO_DECLARE_SETTINGS(SpiderWeb)

} // namespace ilo
