/*
 * Defines the adjustable values of each audio animation as a macro list, which is then expanded
 * into a settings type. Each entry names a C++ type, a field, its default and a flag telling
 * whether documents carry the field, so these four facts are kept in one place. Every list is
 * followed directly by the `ILO_DECLARE_SETTINGS` call with the same suffix, and the call relies
 * on that list being defined by then. Four fields are marked `FieldNotStored`: three of the neon
 * tunnel and the background of the disco ball. The type, the default and the flag are interpreted
 * by whatever macro is passed in as `F`, so the lists hold no logic.
 */
#pragma once

// Settings of the "Audio" animations: one plain struct per type, defaults in the member
// initialisers.
// Every struct carries `speedFactor`, the factor by which the motion is sped up or slowed down.
// Values are not validated here: the settings windows limit what users enter.

#include "settingsfields.h"

namespace ilo {

// The list takes a macro `F` and calls it once per field with type, name, default and storage
// flag. The commas in `QColor(0, 200, 255)` do not split the arguments because they stand inside
// parentheses; a default written in braces would be split, so wrap such a value in a function. The
// backslash must be the last character on every line but the final one. Do not put a `//` comment
// between the entries: lines are joined before comments are removed, so it would swallow all the
// fields after it. Three-part colours are opaque, since `QColor` then takes alpha as 255.
#define ILO_FIELDS_BiometricEye(F)                                                                 \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, irisColor, QColor(0, 200, 255), ilo::FieldStored)                                    \
    F(QColor, pupilColor, QColor(0, 0, 0), ilo::FieldStored)                                       \
    F(QColor, rimColor, QColor(255, 255, 255), ilo::FieldStored)                                   \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)                                          \
    F(bool, showHUD, true, ilo::FieldStored)                                                       \
    F(bool, showGloss, true, ilo::FieldStored)                                                     \
    F(int, fiberCount, 300, ilo::FieldStored)                                                      \
    F(double, reactionSpeed, 0.2, ilo::FieldStored)
// The list is only text until it is expanded here, so a misspelt type or default in it shows up as
// an error at this line and not at the `#define`. The argument must match the suffix of the list.
// The calls carry no semicolon; keep new ones in the same form. The place of a field differs
// between lists: `speedFactor` comes first here but eighth in `BarChart`, so refer to fields by
// name and not by position. All nine fields of this type are marked as stored, unlike those of
// `NeonTunnel` below.
ILO_DECLARE_SETTINGS(BiometricEye)

// The ring and segment counts and the field of view are set by the settings window and by remote
// control only; documents do not carry them.
#define ILO_FIELDS_NeonTunnel(F)                                                                   \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, ringCount, 10, ilo::FieldNotStored)                                                     \
    F(int, segmentCount, 12, ilo::FieldNotStored)                                                  \
    F(double, fovBase, 250.0, ilo::FieldNotStored)                                                 \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(NeonTunnel)

#define ILO_FIELDS_Cityscape(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, gridRows, 14, ilo::FieldStored)                                                         \
    F(int, gridCols, 14, ilo::FieldStored)                                                         \
    F(QColor, skyColorTop, QColor(10, 0, 25), ilo::FieldStored)                                    \
    F(QColor, skyColorBottom, QColor(0, 0, 0), ilo::FieldStored)                                   \
    F(QColor, buildingBaseColor, QColor(100, 100, 255), ilo::FieldStored)                          \
    F(double, buildingWidthFactor, 0.7, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Cityscape)

// Documents carry no background colour for the disco ball, so it stays black when read back.
#define ILO_FIELDS_DiscoBall(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(double, resolution, 10.0, ilo::FieldStored)                                                  \
    F(double, gapSize, 0.0, ilo::FieldStored)                                                      \
    F(QColor, baseColor, QColor(255, 255, 255), ilo::FieldStored)                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(DiscoBall)

#define ILO_FIELDS_WaveLayers(F)                                                                   \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, layerCount, 8, ilo::FieldStored)                                                        \
    F(int, pointsPerLayer, 60, ilo::FieldStored)                                                   \
    F(bool, coloredMode, true, ilo::FieldStored)                                                   \
    F(double, scale, 1.0, ilo::FieldStored)                                                        \
    F(QColor, targetColor, QColor(0, 180, 255), ilo::FieldStored)                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(WaveLayers)

#define ILO_FIELDS_Galaxy(F)                                                                       \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, starCount, 800, ilo::FieldStored)                                                       \
    F(int, spiralArms, 2, ilo::FieldStored)                                                        \
    F(QColor, coreColor, QColor(255, 240, 200), ilo::FieldStored)                                  \
    F(QColor, armColorOuter, QColor(100, 0, 255), ilo::FieldStored)                                \
    F(double, twistFactor, 4.0, ilo::FieldStored)                                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Galaxy)

#define ILO_FIELDS_Fireworks(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(double, gravity, 0.15, ilo::FieldStored)                                                     \
    F(int, particleCountPerExplosion, 100, ilo::FieldStored)                                       \
    F(bool, randomColors, true, ilo::FieldStored)                                                  \
    F(QColor, fixedColor, QColor(255, 0, 0), ilo::FieldStored)                                     \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Fireworks)

#define ILO_FIELDS_NeuroPulse(F)                                                                   \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, nodeCount, 60, ilo::FieldStored)                                                        \
    F(double, connectionDistance, 150.0, ilo::FieldStored)                                         \
    F(QColor, nodeColor, QColor(0, 255, 255), ilo::FieldStored)                                    \
    F(QColor, connectionColor, QColor(0, 128, 255), ilo::FieldStored)                              \
    F(bool, pulseEnabled, true, ilo::FieldStored)                                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(NeuroPulse)

#define ILO_FIELDS_CosmicVortex(F)                                                                 \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, particleCount, 1500, ilo::FieldStored)                                                  \
    F(QColor, centerColor, QColor(0, 0, 0), ilo::FieldStored)                                      \
    F(QColor, outerColor, QColor(255, 100, 50), ilo::FieldStored)                                  \
    F(double, vortexTightness, 2.0, ilo::FieldStored)                                              \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(CosmicVortex)

#define ILO_FIELDS_RetroWave(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, gridColor, QColor(255, 0, 255), ilo::FieldStored)                                    \
    F(QColor, sunColor, QColor(255, 200, 0), ilo::FieldStored)                                     \
    F(QColor, skyTop, QColor(10, 0, 30), ilo::FieldStored)                                         \
    F(QColor, skyBottom, QColor(60, 0, 60), ilo::FieldStored)                                      \
    F(int, gridLines, 20, ilo::FieldStored)
ILO_DECLARE_SETTINGS(RetroWave)

#define ILO_FIELDS_Metaballs(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, blobCount, 15, ilo::FieldStored)                                                        \
    F(QColor, blobColor, QColor(0, 255, 128), ilo::FieldStored)                                    \
    F(double, threshold, 1.0, ilo::FieldStored)                                                    \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Metaballs)

#define ILO_FIELDS_HyperspaceTunnel(F)                                                             \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, starCount, 500, ilo::FieldStored)                                                       \
    F(QColor, starColor, QColor(255, 255, 255), ilo::FieldStored)                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)                                          \
    F(double, fov, 100.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(HyperspaceTunnel)

#define ILO_FIELDS_AudioBlob(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, blobColor, QColor(0, 255, 255), ilo::FieldStored)                                    \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)                                          \
    F(double, surfaceTension, 0.5, ilo::FieldStored)                                               \
    F(int, detailLevel, 100, ilo::FieldStored)                                                     \
    F(double, refraction, 0.8, ilo::FieldStored)
ILO_DECLARE_SETTINGS(AudioBlob)

#define ILO_FIELDS_BarChart(F)                                                                     \
    F(int, barCount, 128, ilo::FieldStored)                                                        \
    F(int, barGap, 2, ilo::FieldStored)                                                            \
    F(double, sensitivity, 1.0, ilo::FieldStored)                                                  \
    F(bool, dynamicColor, true, ilo::FieldStored)                                                  \
    F(QColor, colorBottom, QColor(0, 30, 80), ilo::FieldStored)                                    \
    F(QColor, colorMid, QColor(0, 200, 255), ilo::FieldStored)                                     \
    F(QColor, colorTop, QColor(255, 0, 128), ilo::FieldStored)                                     \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(BarChart)

#define ILO_FIELDS_BassCircle(F)                                                                   \
    F(double, baseRadius, 40.0, ilo::FieldStored)                                                  \
    F(double, sensitivity, 1.0, ilo::FieldStored)                                                  \
    F(double, hueSpeed, 0.5, ilo::FieldStored)                                                     \
    F(QColor, baseColor, QColor(0, 200, 255), ilo::FieldStored)                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(BassCircle)

#define ILO_FIELDS_Waveform(F)                                                                     \
    F(QColor, lineColor, QColor(0, 255, 255), ilo::FieldStored)                                    \
    F(int, lineWidth, 2, ilo::FieldStored)                                                         \
    F(double, amplitude, 1.0, ilo::FieldStored)                                                    \
    F(bool, fillArea, false, ilo::FieldStored)                                                     \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Waveform)

#define ILO_FIELDS_Particles(F)                                                                    \
    F(int, count, 60, ilo::FieldStored)                                                            \
    F(double, size, 6.0, ilo::FieldStored)                                                         \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, randomColor, true, ilo::FieldStored)                                                   \
    F(QColor, baseColor, QColor(255, 255, 255), ilo::FieldStored)                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Particles)

#define ILO_FIELDS_NeonHeart(F)                                                                    \
    F(int, count, 80, ilo::FieldStored)                                                            \
    F(float, particleSize, 3.0f, ilo::FieldStored)                                                 \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, randomColor, false, ilo::FieldStored)                                                  \
    F(QColor, heartColor, QColor(255, 0, 255), ilo::FieldStored)                                   \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(NeonHeart)

#define ILO_FIELDS_NeonWave(F)                                                                     \
    F(int, lineWidth, 3, ilo::FieldStored)                                                         \
    F(double, amplitude, 1.0, ilo::FieldStored)                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, randomColor, true, ilo::FieldStored)                                                   \
    F(QColor, baseColor, QColor(255, 0, 255), ilo::FieldStored)                                    \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(NeonWave)

#define ILO_FIELDS_NeonPrism(F)                                                                    \
    F(int, count, 16, ilo::FieldStored)                                                            \
    F(double, sensitivity, 1.0, ilo::FieldStored)                                                  \
    F(double, smoothFactor, 0.85, ilo::FieldStored)                                                \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, targetColor, QColor(255, 0, 255), ilo::FieldStored)                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(NeonPrism)

#define ILO_FIELDS_CircularEQ(F)                                                                   \
    F(int, count, 64, ilo::FieldStored)                                                            \
    F(int, maxSegments, 16, ilo::FieldStored)                                                      \
    F(double, barWidth, 4.0, ilo::FieldStored)                                                     \
    F(double, segmentHeight, 6.0, ilo::FieldStored)                                                \
    F(double, segmentGap, 2.0, ilo::FieldStored)                                                   \
    F(double, rotationSpeed, 0.5, ilo::FieldStored)                                                \
    F(double, innerRadius, 40.0, ilo::FieldStored)                                                 \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(QColor, targetColor, QColor(0, 255, 200), ilo::FieldStored)                                  \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(CircularEQ)

#define ILO_FIELDS_MysticMandala(F)                                                                \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, layers, 8, ilo::FieldStored)                                                            \
    F(int, petals, 6, ilo::FieldStored)                                                            \
    F(QColor, primaryColor, QColor(255, 215, 0), ilo::FieldStored)                                 \
    F(QColor, secondaryColor, QColor(138, 43, 226), ilo::FieldStored)                              \
    F(QColor, bgColor, QColor(0, 0, 0), ilo::FieldStored)
ILO_DECLARE_SETTINGS(MysticMandala)

#define ILO_FIELDS_PulseReactor(F)                                                                 \
    F(QColor, coreColor, QColor(255, 50, 50), ilo::FieldStored)                                    \
    F(QColor, edgeColor, QColor(20, 0, 10), ilo::FieldStored)                                      \
    F(double, speedFactor, 1.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(PulseReactor)

#define ILO_FIELDS_Chromaflow(F)                                                                   \
    F(bool, useGradient, true, ilo::FieldStored)                                                   \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, fixedColor, QColor(0, 100, 255), ilo::FieldStored)                                   \
    F(double, speedFactor, 1.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Chromaflow)

#define ILO_FIELDS_Hive(F)                                                                         \
    F(QColor, hexColor, QColor(0, 255, 120), ilo::FieldStored)                                     \
    F(int, hexSize, 35, ilo::FieldStored)                                                          \
    F(int, gap, 4, ilo::FieldStored)                                                               \
    F(int, activeRatio, 30, ilo::FieldStored)                                                      \
    F(double, speedFactor, 1.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Hive)

} // namespace ilo
