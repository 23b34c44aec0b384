/*
 * Describes the settings of each 3D and kinetic animation as a macro list of fields, which
 * ILO_DECLARE_SETTINGS then turns into a type. A list applies the macro it is given, F, to one row
 * per field: type, name, default, and whether documents store it. The kinetic lists are assembled
 * from shared fragments that pass the same F on, so a row changed in a fragment changes in every
 * list that uses it. KineticSpiralRose spells out its own double amplitude and leaves out
 * ILO_KINETIC_WAVE, since that fragment would add a second field of the same name.
 */
#pragma once

// Settings of the "3D Anim" and "Kinetic" animations: one plain struct per type, defaults in the
// member initialisers.
// Every struct carries `speedFactor` and the face `direction` the animation is seen from (Top by
// default). Values are not validated here: the settings windows limit what users enter.

#include "settingsfields.h"

namespace ilo {

// The six faces of the 3D view; the direction of every 3D and kinetic animation.
enum FaceDirection : int { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

// F must take exactly four arguments. A default such as QColor(0, 255, 0) still counts as one,
// because its parentheses shield the commas; a braced default with commas would be split into
// several. Rows have no separator between them, so whatever F expands to must bring its own
// punctuation. Each row except the last ends in a backslash: one missing in the middle cuts the
// list short, and one added after snowCount would pull the ILO_DECLARE_SETTINGS line into the
// list. A // comment between rows would swallow the rows after it, as continued lines are joined
// before comments are removed.
#define ILO_FIELDS_HelixSnake(F)                                                                   \
    F(QColor, lineColor, QColor(0, 255, 0), ilo::FieldStored)                                      \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, thickness, 0.05, ilo::FieldStored)                                                   \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(double, height, 2.2, ilo::FieldStored)                                                       \
    F(double, baseRadius, 0.8, ilo::FieldStored)                                                   \
    F(double, turns, 6.0, ilo::FieldStored)                                                        \
    F(bool, useRainbow, false, ilo::FieldStored)                                                   \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldStored)                              \
    F(bool, enableSnow, true, ilo::FieldStored)                                                    \
    F(QColor, snowColor, QColor(255, 255, 255), ilo::FieldStored)                                  \
    F(int, snowCount, 100, ilo::FieldStored)
// The name passed here has to match the suffix of the field list, HelixSnake for
// ILO_FIELDS_HelixSnake, so rename both together. The list is expanded at this line, not where it
// is defined, so the list, any fragment it uses and the types in its rows must already be known
// here; that is why FaceDirection stands above the first list. The direction row, for instance,
// needs the enum to resolve FaceDirection::Top, which has the value 4. The line takes no
// semicolon, and the declarations below follow the same pattern.
ILO_DECLARE_SETTINGS(HelixSnake)

#define ILO_FIELDS_PulseSphere(F)                                                                  \
    F(QColor, coreColor, QColor(0, 255, 255), ilo::FieldStored)                                    \
    F(QColor, edgeColor, QColor(255, 0, 255), ilo::FieldStored)                                    \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, maxRadius, 1.2, ilo::FieldStored)                                                    \
    F(double, thickness, 0.4, ilo::FieldStored)                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldStored)
ILO_DECLARE_SETTINGS(PulseSphere)

#define ILO_FIELDS_WavePlane(F)                                                                    \
    F(QColor, peakColor, QColor(255, 255, 0), ilo::FieldStored)                                    \
    F(QColor, valleyColor, QColor(255, 0, 0), ilo::FieldStored)                                    \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, frequency, 3.0, ilo::FieldStored)                                                    \
    F(double, amplitude, 0.6, ilo::FieldStored)                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(double, thickness, 0.25, ilo::FieldStored)                                                   \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldStored)
ILO_DECLARE_SETTINGS(WavePlane)

// From here to the cyber rain, documents do not carry the direction; remote control still sets it.
#define ILO_FIELDS_EtherealAurora(F)                                                               \
    F(QColor, primaryColor, QColor(0, 255, 128), ilo::FieldStored)                                 \
    F(QColor, secondaryColor, QColor(128, 0, 255), ilo::FieldStored)                               \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, scale, 1.5, ilo::FieldStored)                                                        \
    F(double, density, 1.2, ilo::FieldStored)                                                      \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, useRandomColors, false, ilo::FieldStored)                                              \
    F(double, turbulence, 0.0, ilo::FieldStored)                                                   \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(EtherealAurora)

#define ILO_FIELDS_QuantumSingularity(F)                                                           \
    F(QColor, accretionDiskColor, QColor(255, 80, 0), ilo::FieldStored)                            \
    F(QColor, particleColor, QColor(100, 200, 255), ilo::FieldStored)                              \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, eventHorizonRadius, 1.0, ilo::FieldStored)                                           \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, particleCount, 50, ilo::FieldStored)                                                    \
    F(bool, useRandomColors, false, ilo::FieldStored)                                              \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(QuantumSingularity)

#define ILO_FIELDS_BioNeural(F)                                                                    \
    F(QColor, nodeColor, QColor(0, 255, 255), ilo::FieldStored)                                    \
    F(QColor, synapseColor, QColor(0, 50, 255), ilo::FieldStored)                                  \
    F(QColor, signalColor, QColor(255, 255, 255), ilo::FieldStored)                                \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(int, nodeCount, 20, ilo::FieldStored)                                                        \
    F(double, connectionDistance, 4.0, ilo::FieldStored)                                           \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, useRandomColors, false, ilo::FieldStored)                                              \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(BioNeural)

#define ILO_FIELDS_LiquidMagma(F)                                                                  \
    F(QColor, coldColor, QColor(50, 0, 100), ilo::FieldStored)                                     \
    F(QColor, hotColor, QColor(0, 255, 255), ilo::FieldStored)                                     \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, viscosity, 0.31, ilo::FieldStored)                                                   \
    F(double, heat, 0.23, ilo::FieldStored)                                                        \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, useRandomColors, false, ilo::FieldStored)                                              \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(LiquidMagma)

#define ILO_FIELDS_CyberRain(F)                                                                    \
    F(QColor, rainColor, QColor(0, 255, 0), ilo::FieldStored)                                      \
    F(QColor, glitchColor, QColor(255, 255, 255), ilo::FieldStored)                                \
    F(QColor, backgroundColor, QColor(0, 0, 0), ilo::FieldStored)                                  \
    F(double, dropDensity, 0.5, ilo::FieldStored)                                                  \
    F(double, trailLength, 0.8, ilo::FieldStored)                                                  \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, useRandomColors, false, ilo::FieldStored)                                              \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(CyberRain)

// The Kinetic structs share one shape: speed and direction first, for most types a float
// amplitude and frequency, then the type's own fields, and last the two colours the picture is
// drawn between (lowest level to highest level). Documents never carry the two colours and no
// settings window edits them, so a struct read back from a document always has white and black.
#define ILO_KINETIC_MOTION(F)                                                                      \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(FaceDirection, direction, FaceDirection::Top, ilo::FieldStored)
#define ILO_KINETIC_WAVE(F)                                                                        \
    F(float, amplitude, 1.0f, ilo::FieldStored)                                                    \
    F(float, frequency, 1.0f, ilo::FieldStored)
#define ILO_KINETIC_LEVELS(F)                                                                      \
    F(QColor, highColor, QColor(255, 255, 255), ilo::FieldNotStored)                               \
    F(QColor, lowColor, QColor(0, 0, 0), ilo::FieldNotStored)

#define ILO_FIELDS_KineticSpiralRose(F)                                                            \
    ILO_KINETIC_MOTION(F)                                                                          \
    F(double, wavelength, 0.5, ilo::FieldStored)                                                   \
    F(double, amplitude, 1.0, ilo::FieldStored)                                                    \
    F(double, complexity, 1.0, ilo::FieldStored)                                                   \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(KineticSpiralRose)

#define ILO_FIELDS_Tiles(F)                                                                        \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Tiles)

#define ILO_FIELDS_PlaneWave(F)                                                                    \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(float, waveAngle, 0.0f, ilo::FieldStored)                                                    \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(PlaneWave)

#define ILO_FIELDS_Radial(F)                                                                       \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Radial)

#define ILO_FIELDS_Domino(F)                                                                       \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Domino)

#define ILO_FIELDS_Perlin(F)                                                                       \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Perlin)

#define ILO_FIELDS_Heartbeat(F)                                                                    \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Heartbeat)

#define ILO_FIELDS_DNA(F)                                                                          \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(float, thickness, 0.3f, ilo::FieldStored)                                                    \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(DNA)

#define ILO_FIELDS_Radar(F)                                                                        \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Radar)

#define ILO_FIELDS_Ripple(F)                                                                       \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Ripple)

#define ILO_FIELDS_Vortex(F)                                                                       \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Vortex)

#define ILO_FIELDS_ShockWave(F)                                                                    \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(ShockWave)

#define ILO_FIELDS_Lissajous(F)                                                                    \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(float, ratioA, 3.0f, ilo::FieldStored)                                                       \
    F(float, ratioB, 2.0f, ilo::FieldStored)                                                       \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Lissajous)

#define ILO_FIELDS_Tsunami(F)                                                                      \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Tsunami)

#define ILO_FIELDS_Firefly(F)                                                                      \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(int, count, 8, ilo::FieldStored)                                                             \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Firefly)

#define ILO_FIELDS_Crystallize(F)                                                                  \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(int, seedCount, 7, ilo::FieldStored)                                                         \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Crystallize)

#define ILO_FIELDS_CyberPlexus(F)                                                                  \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(int, nodeCount, 4, ilo::FieldStored)                                                         \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(CyberPlexus)

#define ILO_FIELDS_KaleidoScope(F)                                                                 \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    F(float, symmetry, 4.0f, ilo::FieldStored)                                                     \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(KaleidoScope)

#define ILO_FIELDS_PingPong(F)                                                                     \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(PingPong)

#define ILO_FIELDS_PendulumWave(F)                                                                 \
    ILO_KINETIC_MOTION(F)                                                                          \
    F(int, numPendulums, 20, ilo::FieldStored)                                                     \
    F(double, ballSize, 1.0, ilo::FieldStored)                                                     \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(PendulumWave)

#define ILO_FIELDS_FlowField(F)                                                                    \
    ILO_KINETIC_MOTION(F)                                                                          \
    F(int, numParticles, 200, ilo::FieldStored)                                                    \
    F(double, ballSize, 1.0, ilo::FieldStored)                                                     \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(FlowField)

#define ILO_FIELDS_GravityWells(F)                                                                 \
    ILO_KINETIC_MOTION(F)                                                                          \
    F(int, numWells, 3, ilo::FieldStored)                                                          \
    F(int, numParticles, 100, ilo::FieldStored)                                                    \
    F(double, ballSize, 1.0, ilo::FieldStored)                                                     \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(GravityWells)

#define ILO_FIELDS_Harmonograph(F)                                                                 \
    ILO_KINETIC_MOTION(F)                                                                          \
    F(double, amplitude, 0.8, ilo::FieldStored)                                                    \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(Harmonograph)

#define ILO_FIELDS_OrganicMonochrome(F)                                                            \
    ILO_KINETIC_MOTION(F)                                                                          \
    ILO_KINETIC_WAVE(F)                                                                            \
    ILO_KINETIC_LEVELS(F)
ILO_DECLARE_SETTINGS(OrganicMonochrome)

} // namespace ilo
