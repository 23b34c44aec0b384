/*
 * Keeps the defaults of the 2D animations as field lists. Each ILO_FIELDS_ macro gives the type,
 * member name, default value and storage flag of its fields to a macro F chosen by the caller, so
 * one list can serve several expansions. ILO_DECLARE_SETTINGS follows each list, takes the bare
 * animation name and yields that animation's struct. The colour helpers and enums come first
 * because the defaults in the lists call or name them, and they must be known where a list is
 * expanded. A field marked FieldNotStored has a default like the others, but documents carry no
 * value for it.
 */
#pragma once

// Settings of the "2D Anim" animations: one plain struct per type, defaults in the member initialisers.
// The field names are the keys of the settings JSON (underscores and odd spellings included).

#include "settingsfields.h"

#include <QString>

namespace ilo {

// A colour given by hue, saturation, value and alpha as fractions, reduced to the 8-bit RGB
// colour a document stores, so that a default compares equal to itself after a save and load.
inline QColor hsvColor(double hue, double saturation, double value, double alpha = 1.0)
{
    // All four inputs are fractions, so hue 0.6 means 216 degrees; a value in degrees such as
    // 216.0 does not belong here. Apart from hue -1, which Qt takes as "no hue", a value outside 0
    // to 1 makes fromHsvF return an invalid colour, and the next line turns that into opaque
    // black. The casts are there because Qt 6 takes float, and they make the narrowing from double
    // explicit. Fields with hue in their name do not share one scale: dynamicHueStart defaults to
    // 0.6 in Flow but to 180.0 in Drizzling.
    const QColor hsv = QColor::fromHsvF(float(hue), float(saturation), float(value), float(alpha));
    // QColor remembers which colour model it was built with and holds more than 8 bits per
    // channel, and its equality test looks at both. An HSV colour would therefore differ from the
    // same colour read back as RGB. Going through rgba() drops the extra precision, and fromRgba()
    // builds an RGB colour and keeps the alpha, which fromRgb() on the same number would ignore.
    // Example: hue 0.6 at full saturation and value becomes (0, 102, 255, 255), and hue 0.9
    // becomes (255, 0, 153, 255). Defaults written as QColor(r, g, b, a) with whole numbers are
    // already in this form.
    return QColor::fromRgba(hsv.rgba());
}

// The edge Gradient Color starts from (`alignment`).
enum GradientAlignment : int {
    // Default of `alignment` in the GradientColor list. That field is a plain int marked
    // FieldStored, so the number itself is what a saved setting stands for: renumbering these
    // entries would make existing documents select another edge. The enum is unscoped, which lets
    // the entry initialise an int member without a cast.
    GradientFromBottom = 0,
    // 0 and 1 are the vertical pair, 2 and 3 the horizontal one. A new edge needs an unused number
    // at the end; inserting it between existing entries would shift the meaning of values already
    // saved.
    GradientFromTop = 1,
    // Names the edge where the gradient begins, not the way it runs: 2 starts at the left and so
    // extends to the right. SlideLeft is also 2 but means movement to the left, so the two enums
    // must not be swapped for each other even though both convert to int without complaint.
    GradientFromLeft = 2,
    // Highest value in use. Because the enum has int as its fixed underlying type, casting any
    // other int to it, say 7 from an edited document, is well defined and simply yields a value
    // with no name. The field list adds no range check, so code that switches on `alignment` has
    // to allow for numbers outside 0 to 3.
    GradientFromRight = 3,
};

// Travel direction of Sliding Lines (`direction`).
enum SlidingLineDirection : int {
    // The enumerators carry a prefix because an unscoped enum puts its names straight into
    // namespace ilo, where a bare Up or Left could collide with another enum's.
    SlideUp = 0,
    // Up and down are 0 and 1, left and right 2 and 3, so the vertical and horizontal directions
    // each form an adjacent pair. Keep that grouping if the list is ever reordered, and change the
    // names and numbers together, since callers may hold the value as a plain int.
    SlideDown = 1,
    // Movement towards the left edge, in contrast to GradientFromLeft, which has the same number
    // but names a starting edge.
    SlideLeft = 2,
    // Default of `direction` in the SlidingLine list, so the default there is 3, not the zero a
    // value-initialised int would have. That field is FieldNotStored: after loading a document it
    // holds this default again unless something sets it by other means. SlidingText also has a
    // `direction`, but its default is the bare number 0 and it is FieldStored; nothing in this
    // header ties that field to this enum, so do not assume that 0 means SlideUp there.
    SlideRight = 3,
};

// What Sliding Text does at the screen's edge on a straight path (`screenMode`).
enum SlidingTextScreenMode : int {
    // Default of `screenMode` in the SlidingText list, which is stored as an int. Keep it at 0 so
    // that saved settings go on selecting the same behaviour. The longer prefix keeps these names
    // apart from the Slide entries of the Sliding Lines enum, which live in the same namespace.
    SlidingTextExitScreen = 0,   // "Exit Screen (Loop)"
    // The quoted texts beside these two entries are labels, while the number is what the int field
    // holds. A label can be reworded without touching saved settings, but the value 1 can't be
    // reused for another behaviour. By the comment above, the mode matters on a straight path
    // only, so it can be set and saved while having no effect on other paths.
    SlidingTextBounceInside = 1, // "Bounce Inside Screen"
};

// Default colour lists, built by functions so the field lists stay one line per field.
inline ColorList defaultSlidingLineColors() { return {QColor(255, 0, 0, 255)}; }

// Supplies the default of `colors` in the Rainbow list. A function is needed for more than line
// length: the preprocessor protects commas inside parentheses but not inside braces. A list
// written as {QColor(...), QColor(...)} directly in an F entry would be split at the comma between
// the two colours, and F would receive too many arguments. A call without arguments passes through
// as one argument. The function is inline because this header can be included by several source
// files, each of which then holds a definition.
inline ColorList defaultRainbowColors()
{
    // Pure red, green and blue, each with alpha 255, so they are fully opaque. The list is
    // returned by value and built anew on each call, so a settings object that edits its colours
    // does not alter the default that the next object receives. The whole-number QColor
    // constructor yields 8-bit RGB, so these colours have no need of hsvColor to survive a save
    // and load unchanged.
    return {QColor(255, 0, 0, 255), QColor(0, 255, 0, 255), QColor(0, 0, 255, 255)};
}

// Supplies the default of `palette` in the Snake list, one of four fields of type ColorList; the
// others are `linesColor` in SlidingLine and `colors` in Rainbow and Hoop. The lists call it as
// ilo::defaultSnakePalette(), with the namespace spelled out, because a macro has no namespace of
// its own: its text is looked up wherever it is expanded, and an unqualified name would fail to
// resolve in code outside ilo.
inline ColorList defaultSnakePalette()
{
    // Green, red, blue and yellow, all opaque. Snake also has single colours with their own
    // literals: the default `fillColor` (0, 255, 0) equals the first entry here and the default
    // `bgColor` (0, 0, 255) equals the third, while `initialBgColor` is black and is not in the
    // palette. The values are written twice and not linked, so changing an entry here leaves
    // `fillColor` and `bgColor` as they are; if they are meant to keep matching, edit the Snake
    // list as well.
    return {QColor(0, 255, 0, 255), QColor(255, 0, 0, 255), QColor(0, 0, 255, 255),
            QColor(255, 255, 0, 255)};
}

// Supplies the default of `colors` in the Hoop list. It has to be declared before
// ILO_DECLARE_SETTINGS(Hoop), not merely before the #define of the list: the preprocessor stores
// the text of a macro without looking up its names, and the compiler meets the call only where the
// list is expanded. The same holds for hsvColor, which the Mandala, SwirlingVortex, RotatingSpiral
// and PolyhedronRainfall lists use, and for the enumerators used as defaults.
inline ColorList defaultHoopColors()
{
    // Six opaque colours. Their number is independent of the other Hoop defaults: `arcNumber` is
    // 20 and `glowPasses` is 4, and nothing here links either to the length of this list. Code
    // that picks a colour by arc must therefore work for a list that is shorter than the number of
    // arcs, and, as the list is a stored setting, must not count on exactly six entries.
    // `secondaryColor` is a separate field with black as its default and is not part of this list.
    return {QColor(255, 80, 80, 255),  QColor(80, 150, 255, 255),  QColor(80, 255, 150, 255),
            QColor(255, 220, 70, 255), QColor(200, 100, 255, 255), QColor(255, 140, 70, 255)};
}

// Each entry reads F(type, member, default, storage), and F is whatever macro the caller passes
// in. With an F that declares members, F(int, penWidth, 2, ilo::FieldStored) becomes int penWidth
// = 2. Entries expand in the order written, so that is also the order of members in a struct built
// from the list. Each line but the last must end in a backslash with nothing after it, and a //
// comment can't stand inside the list, because lines are joined before comments are removed and it
// would swallow the remaining entries.
#define ILO_FIELDS_Torus(F)                                                                        \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(QColor, bgColor1, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(QColor, bgColor2, QColor(20, 0, 40, 255), ilo::FieldStored)                                  \
    F(QColor, lineColor1, QColor(225, 135, 60, 255), ilo::FieldStored)                             \
    F(QColor, lineColor2, QColor(40, 20, 80, 255), ilo::FieldStored)                               \
    F(int, penWidth, 2, ilo::FieldStored)                                                          \
    F(double, lightAngleSpeed, 0.3, ilo::FieldStored)                                              \
    F(int, uSteps, 60, ilo::FieldStored)                                                           \
    F(int, vSteps, 30, ilo::FieldStored)                                                           \
    F(double, baseMajorRadius, 60.0, ilo::FieldStored)                                             \
    F(double, majorRadiusAmplitude, 30.0, ilo::FieldStored)                                        \
    F(double, baseTubeRadius, 30.0, ilo::FieldStored)                                              \
    F(double, tubeRadiusAmplitude, 10.0, ilo::FieldStored)                                         \
    F(double, dynamicAngleXFactor, 0.4, ilo::FieldStored)                                          \
    F(double, dynamicAngleYFactor, 0.5, ilo::FieldStored)                                          \
    F(double, dynamicAngleZFactor, 0.3, ilo::FieldStored)                                          \
    F(double, baseCameraDistance, 300.0, ilo::FieldStored)                                         \
    F(double, cameraDistanceAmplitude, 50.0, ilo::FieldStored)                                     \
    F(double, projectionScale, 4.0, ilo::FieldStored)
// Passes only the bare name, so that name must match the suffix of the ILO_FIELDS_ list, which
// must be defined by this point. To add a setting, add one entry to the list; this line stays as
// it is. Across all lists the field types are double, float, int, bool, QColor, QString and
// ilo::ColorList, so an eighth type needs support in each macro used as F. Check the storage flag
// per list: `speedFactor` is stored for SlidingLine, SlidingText, CrossLine, GradientColor and
// Hoop, but not for Ring, Snake and TwoSwings.
ILO_DECLARE_SETTINGS(Torus)

#define ILO_FIELDS_TwistRipple(F)                                                                  \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(QColor, bgColor1, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(QColor, bgColor2, QColor(0, 20, 30, 255), ilo::FieldStored)                                  \
    F(bool, useDynamicCellColor, true, ilo::FieldStored)                                           \
    F(QColor, cellColor1, QColor(60, 220, 255, 255), ilo::FieldStored)                             \
    F(QColor, cellColor2, QColor(20, 0, 50, 255), ilo::FieldStored)                                \
    F(double, lightSpeed, 0.33, ilo::FieldStored)                                                  \
    F(double, twistSpeed, 0.5, ilo::FieldStored)                                                   \
    F(double, radius, 80.0, ilo::FieldStored)                                                      \
    F(double, v_min, -100.0, ilo::FieldStored)                                                     \
    F(double, v_max, 100.0, ilo::FieldStored)                                                      \
    F(double, twist_factor, 0.005, ilo::FieldStored)                                               \
    F(double, frequency, 5.0, ilo::FieldStored)                                                    \
    F(double, base_camera_distance, 500.0, ilo::FieldStored)                                       \
    F(double, projection_scale, 3.0, ilo::FieldStored)                                             \
    F(int, uSteps, 80, ilo::FieldStored)                                                           \
    F(int, vSteps, 40, ilo::FieldStored)                                                           \
    F(int, penWidth, 2, ilo::FieldStored)
ILO_DECLARE_SETTINGS(TwistRipple)

// The last two fields have no key in documents; remote control addresses them by name.
#define ILO_FIELDS_EnhancedSpace(F)                                                                \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, starSpeed, 3.0, ilo::FieldStored)                                                    \
    F(double, lineExpansionSpeed, 1.0, ilo::FieldStored)                                           \
    F(QColor, bgColor1, QColor(10, 10, 30, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor2, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(QColor, lineColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(bool, useDynamicStarColor, false, ilo::FieldStored)                                          \
    F(QColor, starColor1, QColor(255, 255, 255, 255), ilo::FieldStored)                            \
    F(QColor, starColor2, QColor(80, 80, 200, 255), ilo::FieldStored)                              \
    F(int, starSize, 2, ilo::FieldStored)                                                          \
    F(int, numLines, 36, ilo::FieldStored)                                                         \
    F(int, numStars, 200, ilo::FieldStored)                                                        \
    F(double, focalLength, 300.0, ilo::FieldStored)                                                \
    F(double, maxZ, 500.0, ilo::FieldStored)                                                       \
    F(double, minZ, 1.0, ilo::FieldStored)                                                         \
    F(bool, randomLineColors, false, ilo::FieldNotStored)                                          \
    F(bool, reverseLines, false, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(EnhancedSpace)

#define ILO_FIELDS_SpaceBeams(F)                                                                   \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, beamSpeed, 4.0, ilo::FieldStored)                                                    \
    F(QColor, bgColor1, QColor(10, 10, 30, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor2, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(bool, useDynamicBeamColor, false, ilo::FieldStored)                                          \
    F(QColor, beamColor1, QColor(0, 255, 255, 255), ilo::FieldStored)                              \
    F(QColor, beamColor2, QColor(255, 0, 255, 255), ilo::FieldStored)                              \
    F(int, numBeams, 50, ilo::FieldStored)                                                         \
    F(double, focalLength, 300.0, ilo::FieldStored)                                                \
    F(double, maxZ, 500.0, ilo::FieldStored)                                                       \
    F(double, minZ, 1.0, ilo::FieldStored)                                                         \
    F(int, minLength, 20, ilo::FieldStored)                                                        \
    F(int, maxLength, 80, ilo::FieldStored)                                                        \
    F(int, minThickness, 1, ilo::FieldStored)                                                      \
    F(int, maxThickness, 4, ilo::FieldStored)
ILO_DECLARE_SETTINGS(SpaceBeams)

#define ILO_FIELDS_ColorfulStars(F)                                                                \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, starSpeed, 3.0, ilo::FieldStored)                                                    \
    F(QColor, bgColor1, QColor(10, 10, 30, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor2, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(bool, useDynamicStarColor, false, ilo::FieldStored)                                          \
    F(QColor, starColor1, QColor(255, 255, 255, 255), ilo::FieldStored)                            \
    F(QColor, starColor2, QColor(80, 80, 200, 255), ilo::FieldStored)                              \
    F(bool, useRandomStarSize, true, ilo::FieldStored)                                             \
    F(int, numStars, 400, ilo::FieldStored)                                                        \
    F(double, maxZ, 800.0, ilo::FieldStored)                                                       \
    F(double, minZ, 1.0, ilo::FieldStored)                                                         \
    F(double, focalLength, 300.0, ilo::FieldStored)                                                \
    F(int, starSize, 3, ilo::FieldStored)                                                          \
    F(int, minStarSize, 1, ilo::FieldStored)                                                       \
    F(int, maxStarSize, 5, ilo::FieldStored)
ILO_DECLARE_SETTINGS(ColorfulStars)

#define ILO_FIELDS_NeonHorizon(F)                                                                  \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, pulsationSpeed, 3.0, ilo::FieldStored)                                               \
    F(double, minParticleSpeed, 50.0, ilo::FieldStored)                                            \
    F(double, maxParticleSpeed, 100.0, ilo::FieldStored)                                           \
    F(QColor, bgColor1, QColor(10, 10, 30, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor2, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(QColor, neonEdgeColor, QColor(0, 255, 0, 255), ilo::FieldStored)                             \
    F(QColor, neonCenterColor, QColor(255, 255, 255, 255), ilo::FieldStored)                       \
    F(QColor, particleColor, QColor(45, 138, 200, 255), ilo::FieldStored)                          \
    F(double, focalLength, 300.0, ilo::FieldStored)                                                \
    F(double, neonLineZ, 400.0, ilo::FieldStored)                                                  \
    F(double, neonLineY, -50.0, ilo::FieldStored)                                                  \
    F(double, neonXMin, -1000.0, ilo::FieldStored)                                                 \
    F(double, neonXMax, 1000.0, ilo::FieldStored)                                                  \
    F(int, neonPenWidth, 16, ilo::FieldStored)                                                     \
    F(int, numNewParticlesPerFrame, 3, ilo::FieldStored)
ILO_DECLARE_SETTINGS(NeonHorizon)

#define ILO_FIELDS_VibrantNeon(F)                                                                  \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, gridSpeed, 100.0, ilo::FieldStored)                                                  \
    F(double, rotationSpeedX, 0.0, ilo::FieldStored)                                               \
    F(double, rotationSpeedY, 0.0, ilo::FieldStored)                                               \
    F(double, rotationSpeedZ, 0.0, ilo::FieldStored)                                               \
    F(QColor, bgColor1, QColor(10, 10, 30, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor2, QColor(0, 0, 0, 255), ilo::FieldStored)                                    \
    F(bool, useDynamicCellColor, false, ilo::FieldStored)                                          \
    F(QColor, cellColor1, QColor(0, 255, 100, 255), ilo::FieldStored)                              \
    F(QColor, cellColor2, QColor(150, 50, 255, 255), ilo::FieldStored)                             \
    F(int, numLinesX, 21, ilo::FieldStored)                                                        \
    F(int, numLinesZ, 50, ilo::FieldStored)                                                        \
    F(double, gridSpacing, 50.0, ilo::FieldStored)                                                 \
    F(double, gridY, 200.0, ilo::FieldStored)                                                      \
    F(double, focalLength, 300.0, ilo::FieldStored)                                                \
    F(double, nearClipPlane, -150.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(VibrantNeon)

#define ILO_FIELDS_VibrantCloudSpace(F)                                                            \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, cloudSpeed, 2.0, ilo::FieldStored)                                                   \
    F(QColor, bgColor1, QColor(10, 10, 30, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor2, QColor(0, 0, 10, 255), ilo::FieldStored)                                   \
    F(bool, useDynamicCloudColor, false, ilo::FieldStored)                                         \
    F(QColor, cloudColor1, QColor(230, 230, 255, 255), ilo::FieldStored)                           \
    F(QColor, cloudColor2, QColor(100, 100, 200, 255), ilo::FieldStored)                           \
    F(int, numClouds, 30, ilo::FieldStored)                                                        \
    F(double, focalLength, 300.0, ilo::FieldStored)                                                \
    F(double, cloud_x_min, 200.0, ilo::FieldStored)                                                \
    F(double, cloud_x_max, 500.0, ilo::FieldStored)                                                \
    F(double, cloud_y_min, -400.0, ilo::FieldStored)                                               \
    F(double, cloud_y_max, 400.0, ilo::FieldStored)                                                \
    F(double, cloud_z_min, -300.0, ilo::FieldStored)                                               \
    F(double, cloud_z_max, 600.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(VibrantCloudSpace)

#define ILO_FIELDS_Mandala(F)                                                                      \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(bool, useCustomPalette, false, ilo::FieldStored)                                             \
    F(QColor, color1, ilo::hsvColor(0.6, 1.0, 1.0), ilo::FieldStored)                              \
    F(QColor, color2, ilo::hsvColor(0.9, 1.0, 1.0), ilo::FieldStored)                              \
    F(float, angle_factor, 10.0f, ilo::FieldStored)                                                \
    F(float, radius_factor, 0.05f, ilo::FieldStored)                                               \
    F(float, time_angle_factor, 5.0f, ilo::FieldStored)                                            \
    F(float, time_radius_factor, 3.0f, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Mandala)

#define ILO_FIELDS_Flow(F)                                                                         \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(bool, useFixedColorTheme, false, ilo::FieldStored)                                           \
    F(QColor, color1, QColor(0, 0, 50, 255), ilo::FieldStored)                                     \
    F(QColor, color2, QColor(200, 220, 255, 255), ilo::FieldStored)                                \
    F(double, dynamicHueStart, 0.6, ilo::FieldStored)                                              \
    F(double, dynamicHueRange, 0.4, ilo::FieldStored)                                              \
    F(double, x_factor, 0.02, ilo::FieldStored)                                                    \
    F(double, y_factor, 0.02, ilo::FieldStored)                                                    \
    F(double, noiseAmount, 0.5, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Flow)

#define ILO_FIELDS_CandleFire(F)                                                                   \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(bool, useBaseColor, false, ilo::FieldStored)                                                 \
    F(bool, randomColors, false, ilo::FieldStored)                                                 \
    F(QColor, baseColor, QColor(255, 170, 0, 255), ilo::FieldStored)                               \
    F(QColor, dynamicColor1, QColor(255, 255, 220, 255), ilo::FieldStored)                         \
    F(QColor, dynamicColor2, QColor(255, 150, 0, 255), ilo::FieldStored)                           \
    F(QColor, dynamicColor3, QColor(100, 0, 0, 255), ilo::FieldStored)                             \
    F(double, dist_factor, 0.005, ilo::FieldStored)                                                \
    F(double, intensity_factor, 0.05, ilo::FieldStored)
ILO_DECLARE_SETTINGS(CandleFire)

#define ILO_FIELDS_SwirlingVortex(F)                                                               \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(bool, useCustomPalette, false, ilo::FieldStored)                                             \
    F(QColor, color1, ilo::hsvColor(0.1, 1.0, 1.0), ilo::FieldStored)                              \
    F(QColor, color2, ilo::hsvColor(0.4, 1.0, 1.0), ilo::FieldStored)                              \
    F(double, angle_factor, 8.0, ilo::FieldStored)                                                 \
    F(double, swirl_factor, 50.0, ilo::FieldStored)                                                \
    F(double, time_factor, 20.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(SwirlingVortex)

#define ILO_FIELDS_RotatingSpiral(F)                                                               \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, rotationSpeed, 2.0, ilo::FieldStored)                                                \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(int, penWidth, 2, ilo::FieldStored)                                                          \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, spiralColor, ilo::hsvColor(0.75, 1.0, 1.0), ilo::FieldStored)                        \
    F(int, numArms, 6, ilo::FieldStored)                                                           \
    F(double, radius_factor, 0.05, ilo::FieldStored)                                               \
    F(double, time_factor, 50.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(RotatingSpiral)

#define ILO_FIELDS_Strings(F)                                                                      \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, expansionSpeed, 3.0, ilo::FieldStored)                                               \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(int, penWidth, 2, ilo::FieldStored)                                                          \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, fireworkColor, QColor(255, 255, 0, 255), ilo::FieldStored)                           \
    F(int, spawn_chance_percent, 5, ilo::FieldStored)                                              \
    F(int, lifespan_frames, 60, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Strings)

#define ILO_FIELDS_FractalDreamscape(F)                                                            \
    F(double, animationSpeed, 0.5, ilo::FieldStored)                                               \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(bool, useColorBlend, false, ilo::FieldStored)                                                \
    F(QColor, colorStart, QColor(0, 0, 100, 255), ilo::FieldStored)                                \
    F(QColor, colorEnd, QColor(255, 100, 0, 255), ilo::FieldStored)                                \
    F(double, hueSpeed, 40.0, ilo::FieldStored)                                                    \
    F(int, maxIter, 25, ilo::FieldStored)                                                          \
    F(double, cRe_base, -0.7, ilo::FieldStored)                                                    \
    F(double, cRe_amp, 0.3, ilo::FieldStored)                                                      \
    F(double, cRe_speed, 0.5, ilo::FieldStored)                                                    \
    F(double, cIm_base, 0.27015, ilo::FieldStored)                                                 \
    F(double, cIm_amp, 0.0, ilo::FieldStored)                                                      \
    F(double, cIm_speed, 0.5, ilo::FieldStored)
ILO_DECLARE_SETTINGS(FractalDreamscape)

#define ILO_FIELDS_StarfieldsTunnel(F)                                                             \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, starSpeed, 5.0, ilo::FieldStored)                                                    \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, starColor, QColor(200, 220, 255, 255), ilo::FieldStored)                             \
    F(QColor, dynamicColor1, QColor(255, 255, 255, 255), ilo::FieldStored)                         \
    F(QColor, dynamicColor2, QColor(0, 100, 255, 255), ilo::FieldStored)                           \
    F(int, starSize, 20, ilo::FieldStored)                                                         \
    F(int, numStars, 500, ilo::FieldStored)                                                        \
    F(double, maxDepth, 1000.0, ilo::FieldStored)                                                  \
    F(double, focalLength, 300.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(StarfieldsTunnel)

#define ILO_FIELDS_PsychedelicPolygonWave(F)                                                       \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(QColor, bgColor, QColor(10, 10, 10, 255), ilo::FieldStored)                                  \
    F(int, penWidth, 2, ilo::FieldStored)                                                          \
    F(double, hueSpeed, 50.0, ilo::FieldStored)                                                    \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, waveColor, QColor(255, 0, 255, 255), ilo::FieldStored)                               \
    F(int, segment_length, 10, ilo::FieldStored)                                                   \
    F(int, y_step, 30, ilo::FieldStored)                                                           \
    F(double, amplitude, 20.0, ilo::FieldStored)                                                   \
    F(double, x_freq, 20.0, ilo::FieldStored)                                                      \
    F(double, y_freq, 50.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(PsychedelicPolygonWave)

#define ILO_FIELDS_Drizzling(F)                                                                    \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, cloudSpeed, 1.0, ilo::FieldStored)                                                   \
    F(QColor, bgColor, QColor(5, 5, 20, 255), ilo::FieldStored)                                    \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, cloudColor, QColor(100, 150, 255, 255), ilo::FieldStored)                            \
    F(int, numClouds, 20, ilo::FieldStored)                                                        \
    F(double, baseCloudSize, 30.0, ilo::FieldStored)                                               \
    F(double, sizeVariation, 0.7, ilo::FieldStored)                                                \
    F(double, minSizeScale, 0.8, ilo::FieldStored)                                                 \
    F(double, dynamicHueStart, 180.0, ilo::FieldStored)                                            \
    F(double, dynamicHuePosFactor, 0.1, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Drizzling)

#define ILO_FIELDS_PolyhedronRainfall(F)                                                           \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(QColor, bgColor, QColor(10, 10, 10, 255), ilo::FieldStored)                                  \
    F(bool, useBaseColor, false, ilo::FieldStored)                                                 \
    F(QColor, baseColor, ilo::hsvColor(0.6, 1.0, 1.0), ilo::FieldStored)                           \
    F(int, numPoly, 50, ilo::FieldStored)                                                          \
    F(double, focalLength, 600.0, ilo::FieldStored)                                                \
    F(double, polySize, 30.0, ilo::FieldStored)                                                    \
    F(double, minFallSpeed, 3.0, ilo::FieldStored)                                                 \
    F(double, maxFallSpeed, 6.0, ilo::FieldStored)                                                 \
    F(double, minRotationSpeed, 0.01, ilo::FieldStored)                                            \
    F(double, maxRotationSpeed, 0.05, ilo::FieldStored)                                            \
    F(double, dynamicHueStart, 100.0, ilo::FieldStored)                                            \
    F(double, dynamicHuePosFactor, 0.3, ilo::FieldStored)
ILO_DECLARE_SETTINGS(PolyhedronRainfall)

#define ILO_FIELDS_PulsatingCrystals(F)                                                            \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(double, pulsationSpeed, 6.0, ilo::FieldStored)                                               \
    F(QColor, bgColor, QColor(10, 10, 30, 255), ilo::FieldStored)                                  \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(QColor, crystalColor, QColor(255, 255, 255, 255), ilo::FieldStored)                          \
    F(int, numCrystals, 50, ilo::FieldStored)                                                      \
    F(int, minBaseRadius, 10, ilo::FieldStored)                                                    \
    F(int, maxBaseRadius, 30, ilo::FieldStored)                                                    \
    F(double, pulsationAmplitude, 5.0, ilo::FieldStored)                                           \
    F(double, hueSpeed, 50.0, ilo::FieldStored)                                                    \
    F(double, dynamicHueStart, 100.0, ilo::FieldStored)                                            \
    F(double, dynamicHueIndexFactor, 5.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(PulsatingCrystals)

// `direction` and `randomColors` have no key in documents; remote control addresses them by name.
#define ILO_FIELDS_SlidingLine(F)                                                                  \
    F(QColor, backColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(QColor, edgeColorLeft, QColor(255, 255, 255, 255), ilo::FieldStored)                         \
    F(QColor, edgeColorRight, QColor(255, 255, 255, 255), ilo::FieldStored)                        \
    F(int, numberOfPatternedLines, 1, ilo::FieldStored)                                            \
    F(ilo::ColorList, linesColor, ilo::defaultSlidingLineColors(), ilo::FieldStored)               \
    F(int, direction, ilo::SlideRight, ilo::FieldNotStored)                                        \
    F(bool, randomColors, false, ilo::FieldNotStored)                                              \
    F(int, distBtwLines, 50, ilo::FieldStored)                                                     \
    F(int, lineSize, 10, ilo::FieldStored)                                                         \
    F(int, edgeSize, 2, ilo::FieldStored)                                                          \
    F(double, speedFactor, 1.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(SlidingLine)

#define ILO_FIELDS_SlidingText(F)                                                                  \
    F(QColor, backColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(QColor, textColor, QColor(0, 255, 0, 255), ilo::FieldStored)                                 \
    F(int, size, 26, ilo::FieldStored)                                                             \
    F(QString, fontFamily, QString(), ilo::FieldStored)                                            \
    F(QString, text, QStringLiteral("Halvora ILOv2.0"), ilo::FieldStored)                          \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, direction, 0, ilo::FieldStored)                                                         \
    F(int, screenMode, ilo::SlidingTextExitScreen, ilo::FieldStored)                               \
    F(int, perpOffset, 0, ilo::FieldStored)                                                        \
    F(double, widthScale, 1.0, ilo::FieldStored)                                                   \
    F(double, heightScale, 1.0, ilo::FieldStored)                                                  \
    F(bool, paused, false, ilo::FieldStored)                                                       \
    F(bool, useFixedColor, false, ilo::FieldStored)                                                \
    F(double, hueSpeed, 25.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(SlidingText)

#define ILO_FIELDS_Bubbles(F)                                                                      \
    F(int, numBubbles, 60, ilo::FieldStored)                                                       \
    F(int, upVelocity, 8, ilo::FieldStored)                                                        \
    F(int, downVelocity, 2, ilo::FieldStored)                                                      \
    F(int, upRadius, 50, ilo::FieldStored)                                                         \
    F(int, downRadius, 10, ilo::FieldStored)                                                       \
    F(bool, randomColor, false, ilo::FieldStored)                                                  \
    F(QColor, bubbleColor, QColor(0, 150, 255, 255), ilo::FieldStored)                             \
    F(QColor, backColor, QColor(0, 0, 0, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Bubbles)

#define ILO_FIELDS_Rain(F)                                                                         \
    F(int, raindropDiameter, 2, ilo::FieldStored)                                                  \
    F(int, rainfall_intensity, 50, ilo::FieldStored)                                               \
    F(int, upper_velocity, 80, ilo::FieldStored)                                                   \
    F(int, lower_velocity, 30, ilo::FieldStored)                                                   \
    F(QColor, rainColor, QColor(90, 90, 90, 255), ilo::FieldStored)                                \
    F(QColor, backColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(bool, randomColor, false, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Rain)

#define ILO_FIELDS_Ball(F)                                                                         \
    F(QColor, backColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(bool, randomColor, true, ilo::FieldStored)                                                   \
    F(bool, randomSize, false, ilo::FieldStored)                                                   \
    F(QColor, ballColor, QColor(0, 133, 133, 255), ilo::FieldStored)                               \
    F(int, upper_velocity, 5, ilo::FieldStored)                                                    \
    F(int, lower_velocity, 1, ilo::FieldStored)                                                    \
    F(int, numb_Balls, 10, ilo::FieldStored)                                                       \
    F(int, ballSize, 20, ilo::FieldStored)                                                         \
    F(int, upRadius, 30, ilo::FieldStored)                                                         \
    F(int, downRadius, 5, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Ball)

#define ILO_FIELDS_RadarCircle(F)                                                                  \
    F(QColor, backColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(int, beamNumb, 18, ilo::FieldStored)                                                         \
    F(int, intermediateCircleNumb, 5, ilo::FieldStored)                                            \
    F(int, baseRadius, 200, ilo::FieldStored)                                                      \
    F(int, beamLength, 20, ilo::FieldStored)                                                       \
    F(int, beamThickness, 2, ilo::FieldStored)                                                     \
    F(int, circleThickness, 1, ilo::FieldStored)                                                   \
    F(int, rotationSpeed, 2, ilo::FieldStored)                                                     \
    F(QColor, startColor, QColor(255, 0, 0, 255), ilo::FieldStored)                                \
    F(QColor, endColor, QColor(0, 0, 255, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(RadarCircle)

#define ILO_FIELDS_CrossLine(F)                                                                    \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(QColor, lnColor, QColor(255, 255, 0, 255), ilo::FieldStored)                                 \
    F(bool, changeColorState, false, ilo::FieldStored)                                             \
    F(int, distBtwLines, 250, ilo::FieldStored)                                                    \
    F(int, lnThickness, 10, ilo::FieldStored)                                                      \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, lineAngle, 150, ilo::FieldStored)
ILO_DECLARE_SETTINGS(CrossLine)

#define ILO_FIELDS_Plasma(F)                                                                       \
    F(bool, randomState, false, ilo::FieldStored)                                                  \
    F(QColor, color1, QColor(255, 0, 0, 255), ilo::FieldStored)                                    \
    F(QColor, color2, QColor(0, 255, 0, 255), ilo::FieldStored)                                    \
    F(QColor, color3, QColor(0, 0, 255, 255), ilo::FieldStored)                                    \
    F(QColor, color4, QColor(255, 0, 255, 255), ilo::FieldStored)                                  \
    F(double, smoothQuantity, 0.05, ilo::FieldStored)                                              \
    F(double, transitionSpeed, 0.01, ilo::FieldStored)                                             \
    F(double, rotationSpeed, 0.01, ilo::FieldStored)                                               \
    F(double, saturationBoost, 1.2, ilo::FieldStored)                                              \
    F(double, valueBoost, 1.1, ilo::FieldStored)                                                   \
    F(double, directionChangeSpeed, 0.01, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Plasma)

#define ILO_FIELDS_Rainbow(F)                                                                      \
    F(int, columnWidth, 1, ilo::FieldStored)                                                       \
    F(double, scrollSpeed, 2.0, ilo::FieldStored)                                                  \
    F(ilo::ColorList, colors, ilo::defaultRainbowColors(), ilo::FieldStored)                       \
    F(double, smoothness, 0.005, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Rainbow)

#define ILO_FIELDS_NightSky(F)                                                                     \
    F(bool, randomColorState, false, ilo::FieldStored)                                             \
    F(int, lowerRadiusLimit, 1, ilo::FieldStored)                                                  \
    F(int, upperRadiusLimit, 3, ilo::FieldStored)                                                  \
    F(int, lowerOnTime, 1000, ilo::FieldStored)                                                    \
    F(int, upperOnTime, 5000, ilo::FieldStored)                                                    \
    F(double, risingSpeed, 0.2, ilo::FieldStored)                                                  \
    F(double, fallingSpeed, 0.05, ilo::FieldStored)                                                \
    F(int, starNumber, 50, ilo::FieldStored)                                                       \
    F(QColor, starColor, QColor(190, 190, 190, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(NightSky)

// `fadeColor` has no key in documents and no editor: it always keeps its default.
#define ILO_FIELDS_GradientColor(F)                                                                \
    F(bool, changeColor, false, ilo::FieldStored)                                                  \
    F(QColor, currColor, QColor(225, 135, 60, 255), ilo::FieldStored)                              \
    F(QColor, fadeColor, QColor(0, 0, 0, 255), ilo::FieldNotStored)                               \
    F(int, alignment, ilo::GradientFromBottom, ilo::FieldStored)                                   \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(bool, gradientType, false, ilo::FieldStored)                                                 \
    F(double, lowerLimit, 20.0, ilo::FieldStored)                                                  \
    F(double, upperLimit, 20.0, ilo::FieldStored)                                                  \
    F(int, gradientSize, 256, ilo::FieldStored)
ILO_DECLARE_SETTINGS(GradientColor)

// Ring has no preset kind and no form in documents: none of its fields is stored.
#define ILO_FIELDS_Ring(F)                                                                         \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldNotStored)                                  \
    F(QColor, ringColor, QColor(255, 255, 255, 255), ilo::FieldNotStored)                          \
    F(int, ringWidth, 5, ilo::FieldNotStored)                                                      \
    F(double, expansionSpeed, 3.0, ilo::FieldNotStored)                                            \
    F(bool, randomColor, false, ilo::FieldNotStored)                                               \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(Ring)

#define ILO_FIELDS_Snake(F)                                                                        \
    F(QColor, fillColor, QColor(0, 255, 0, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor, QColor(0, 0, 255, 255), ilo::FieldStored)                                   \
    F(ilo::ColorList, palette, ilo::defaultSnakePalette(), ilo::FieldStored)                       \
    F(QColor, initialBgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                              \
    F(int, sliderX, 10, ilo::FieldStored)                                                          \
    F(int, sliderY, 10, ilo::FieldStored)                                                          \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(Snake)

#define ILO_FIELDS_TwoSwings(F)                                                                    \
    F(QColor, backgroundColor, QColor(0, 0, 0, 255), ilo::FieldStored)                             \
    F(QColor, swingColor, QColor(255, 255, 255, 255), ilo::FieldStored)                            \
    F(int, swingWidth, 40, ilo::FieldStored)                                                       \
    F(bool, randomize, false, ilo::FieldStored)                                                    \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(TwoSwings)

#define ILO_FIELDS_Hoop(F)                                                                         \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, arcNumber, 20, ilo::FieldStored)                                                        \
    F(double, startAngle, 0.0, ilo::FieldStored)                                                   \
    F(double, waveDepth, 1.7, ilo::FieldStored)                                                    \
    F(double, phaseOffset, 0.65, ilo::FieldStored)                                                 \
    F(double, lineWidth, 7.0, ilo::FieldStored)                                                    \
    F(int, glowPasses, 4, ilo::FieldStored)                                                        \
    F(double, glowSpread, 8.0, ilo::FieldStored)                                                   \
    F(ilo::ColorList, colors, ilo::defaultHoopColors(), ilo::FieldStored)                          \
    F(QColor, secondaryColor, QColor(0, 0, 0, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Hoop)

} // namespace ilo
