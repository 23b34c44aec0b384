/*
 * Defines the values that control each basic animation, using the same pairs of field list and
 * `ILO_DECLARE_SETTINGS` call throughout. The enums, the layer struct and its default list come
 * first, because the field lists name them and need them declared when they are expanded. Modes
 * and directions are held as plain `int` fields, with the enumerators serving as named values for
 * them. Color Wipe is the one type with a nested list, a `QList` of layers, and so needs a
 * comparable element type and a function that builds its default. The speed field is not uniform
 * here: depending on the type it is `speedFactor`, `animationSpeed` or `gSpeed`, and Simple Color
 * has none.
 */
#pragma once

// Settings of the "Basic" animations: one plain struct per type, defaults in the member initialisers.
// The field names are the keys of the settings JSON (typos included: "Hallow", "Starbust",
// "linecolor").

#include "settingsfields.h"

#include <QPoint>

namespace ilo {

// Travel directions of the two swing lines (`currentDirection`).
enum SwingDirection : int {
    // The default of both `VerticalSwing` and `HorizontalSwing`. The enum is unscoped, so the
    // enumerator converts to the `int` field without a cast; an `enum class` would not compile as
    // the default. The field is stored, so these numbers end up in saved settings: renumbering
    // them would change the meaning of settings saved earlier, and a new direction should take an
    // unused number.
    SwingBoth = 0,            // back and forth ("Both")
    // One number serves both axes: 1 means leftwards for the horizontal swing and upwards for the
    // vertical one. Code that handles this value therefore has to know which of the two types it
    // came from before it can pick a direction of travel.
    SwingLeftOrUpOnly = 1,    // right to left ("Left Only"), upwards ("Up Only")
    // The highest number in use. The field that holds it is a plain `int`, so the type does not
    // keep a value such as 3 out; a `switch` over the direction needs a defined result for numbers
    // outside 0 to 2.
    SwingRightOrDownOnly = 2, // left to right ("Right Only"), downwards ("Down Only")
};

// Gradient directions of Simple Color (`gradientDir`); 0 paints a plain fill even when enabled.
enum SimpleColorGradient : int {
    // The default of `gradientDir`, next to `gradientEnabled`, which starts as false. The two
    // fields work together: with the defaults, setting `gradientEnabled` to true alone still gives
    // a plain fill, because the direction is still 0. A visible gradient needs the flag and a
    // direction from 1 to 4.
    GradientNone = 0,
    // The directions start at 1 because 0 is taken by the plain fill. The numbers are stored
    // through `gradientDir`, so their order here must not be rearranged for neatness.
    GradientUp = 1,
    GradientDown = 2,
    // Right comes before left here, the reverse of `SwingDirection`, where left is 1 and right is
    // 2. The numbers of the two enums are not interchangeable: a 2 is downwards for a gradient but
    // rightwards for a horizontal swing. Since both are unscoped and convert to `int`, the
    // compiler accepts a mix-up when one is assigned to a settings field, so check which enum
    // belongs to the field.
    GradientRight = 3,
    // The last direction in use; as with the swing directions, the `int` field can hold larger
    // numbers that match no enumerator.
    GradientLeft = 4,
};

// One layer of the multi-layer Color Wipe: wipes in `color`, then holds for `waitTime` seconds.
struct ColorWipeLayer {
    // The members are filled by position in `defaultColorWipeLayers()`, in the order colour,
    // direction, random flag, wait time. Moving or inserting a member changes what those
    // initialisers mean, so adjust them in the same step. A member added at the end with its own
    // initialiser leaves them valid, because aggregate initialisation uses the member's default
    // for what is left out. The fourth number of the colour is alpha, and 255 is opaque.
    QColor color = QColor(255, 255, 255, 255);
    // Uses the same 0 to 7 range as the random choice below. It is a bare number, and neither
    // `SwingDirection` nor `SimpleColorGradient` gives its meaning. The type does not limit it to
    // that range.
    int direction = 0;
    // A separate flag and not a special value of `direction`, so a layer can hold a fixed
    // direction and the random setting at once, and switching the flag on does not in itself
    // overwrite the number.
    bool randomDir = false; // a random direction (0..7) in every cycle
    // Belongs to this one layer. `ColorWipe` has a `waitTime` of its own with the same default of
    // 1.0, next to its own `color` and `direction`; changing one does not change the other.
    double waitTime = 1.0;

    // Compares layers by value. The `==` of `QList` relies on this operator for its elements, so
    // two layer lists are equal when they have the same length and equal layers in the same order;
    // the same layers in another order count as different. A member added to the struct must be
    // added here as well, or two layers that differ only in that member would be taken for equal.
    bool operator==(const ColorWipeLayer &other) const
    {
        // All four members count, even one that has no effect at the moment: two layers with
        // `randomDir` set, one with direction 0 and one with direction 3, are unequal. The wait
        // time is compared exactly, without a tolerance, so 0.1 + 0.2 and 0.3 are different values
        // here. `QColor` compares its colour model as well as its components, so a colour built as
        // HSV is not equal to the same shade built as RGB. Convert to one model first where that
        // matters.
        return color == other.color && direction == other.direction
            && randomDir == other.randomDir && waitTime == other.waitTime;
    }
    // Defined as the negation of `==`, so the two cannot disagree and a new member has to be added
    // in one place only.
    bool operator!=(const ColorWipeLayer &other) const { return !(*this == other); }
};

using ColorWipeLayerList = QList<ColorWipeLayer>;

// Red, green and blue wiping in from directions 0, 1 and 2.
inline ColorWipeLayerList defaultColorWipeLayers()
{
    // Builds a new list on each call, so a caller may change its copy without affecting the
    // default of others. The field list of `ColorWipe` calls this function instead of spelling out
    // the layers, because the commas between the braces would be read as separators of the macro
    // arguments. The three entries match the default of 3 in `layerCount`. That count is a field
    // of its own and not derived from the list, so change both together: with a fourth entry here
    // and the count left at 3, the defaults would no longer agree.
    return {
        {QColor(255, 0, 0, 255), 0, false, 1.0},
        {QColor(0, 255, 0, 255), 1, false, 1.0},
        {QColor(0, 0, 255, 255), 2, false, 1.0},
    };
}

// The lists name their types and defaults with the `ilo::` prefix, so they can also be expanded
// outside this namespace. The speed is called `animationSpeed` here, and since field names are
// also JSON keys, renaming it to match other types would change the saved format. This list is
// shorter than that of `HorizontalSwing`, which also has `bgColor`, `tailMode` and
// `randomEveryFrame`, so code shared by the two swings may use only the five fields found here.
// The width is a `double`, but the tail length is a whole number.
#define ILO_FIELDS_VerticalSwing(F)                                                                \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(int, tailLength, 15, ilo::FieldStored)                                                       \
    F(double, lineWidth, 20.0, ilo::FieldStored)                                                   \
    F(QColor, lineColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(int, currentDirection, ilo::SwingBoth, ilo::FieldStored)
// What the list refers to has to be declared before this line, not before the `#define`, since a
// macro body is not looked up until it is expanded. For that reason `SwingDirection` stands above
// this call, and `ColorWipeLayerList` and `defaultColorWipeLayers()` stand above the one for
// `ColorWipe`. All five fields here are stored. That does not hold for the whole group:
// `speedFactor` is marked `FieldNotStored` in `ColorBreath`, `Flash2`, `Pie` and `BouncingThings`,
// as is `centerOffset` in `Circle`, so do not expect those values to survive saving and reading
// back.
ILO_DECLARE_SETTINGS(VerticalSwing)

#define ILO_FIELDS_SimpleColor(F)                                                                  \
    F(QColor, color, QColor(255, 255, 255, 255), ilo::FieldStored)                                 \
    F(bool, gradientEnabled, false, ilo::FieldStored)                                              \
    F(int, gradientDir, ilo::GradientNone, ilo::FieldStored)                                       \
    F(bool, gradientWhite, false, ilo::FieldStored)
ILO_DECLARE_SETTINGS(SimpleColor)

#define ILO_FIELDS_ColorBreath(F)                                                                  \
    F(QColor, color, QColor(255, 255, 255, 255), ilo::FieldStored)                                 \
    F(bool, changeColor, false, ilo::FieldStored)                                                  \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(ColorBreath)

#define ILO_FIELDS_BrightnessPulse(F)                                                              \
    F(QColor, userColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, randomColor, QColor(255, 255, 255, 255), ilo::FieldStored)                           \
    F(QColor, backgroundColor, QColor(0, 0, 0, 255), ilo::FieldStored)                             \
    F(bool, changeColor, false, ilo::FieldStored)                                                  \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(double, pulseIntensity, 1.0, ilo::FieldStored)                                               \
    F(bool, reverseMode, false, ilo::FieldStored)                                                  \
    F(double, transitionDuration, 0.15, ilo::FieldStored)
ILO_DECLARE_SETTINGS(BrightnessPulse)

#define ILO_FIELDS_HorizontalSwing(F)                                                              \
    F(double, animationSpeed, 1.0, ilo::FieldStored)                                               \
    F(int, tailLength, 15, ilo::FieldStored)                                                       \
    F(double, lineWidth, 20.0, ilo::FieldStored)                                                   \
    F(QColor, lineColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(int, currentDirection, ilo::SwingBoth, ilo::FieldStored)                                     \
    F(int, tailMode, 0, ilo::FieldStored)                                                          \
    F(bool, randomEveryFrame, false, ilo::FieldStored)
ILO_DECLARE_SETTINGS(HorizontalSwing)

#define ILO_FIELDS_HallowRectangle(F)                                                              \
    F(bool, changeColor, false, ilo::FieldStored)                                                  \
    F(QColor, rectColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, timeOffset, 0, ilo::FieldStored)                                                        \
    F(double, thickness, 100.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(HallowRectangle)

#define ILO_FIELDS_Circle(F)                                                                       \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(QColor, circleColor, QColor(255, 255, 255, 255), ilo::FieldStored)                           \
    F(QPoint, centerOffset, QPoint(0, 0), ilo::FieldNotStored)                                     \
    F(bool, outline, false, ilo::FieldStored)                                                      \
    F(int, ringWidth, 4, ilo::FieldStored)                                                         \
    F(bool, randomEveryFrame, false, ilo::FieldStored)                                             \
    F(bool, changeColor, false, ilo::FieldStored)                                                  \
    F(double, speedFactor, 1.0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Circle)

#define ILO_FIELDS_Flash2(F)                                                                       \
    F(QColor, leftColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, rightColor, QColor(255, 255, 255, 255), ilo::FieldStored)                            \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(int, period, 20, ilo::FieldStored)                                                           \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)                                               \
    F(bool, randomize, false, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Flash2)

#define ILO_FIELDS_Pie(F)                                                                          \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(QColor, pieColor1, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, pieColor2, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(bool, randomize, false, ilo::FieldStored)                                                    \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(Pie)

#define ILO_FIELDS_Square(F)                                                                       \
    F(int, penWidth, 36, ilo::FieldStored)                                                         \
    F(QColor, color, QColor(255, 255, 255, 255), ilo::FieldStored)                                 \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(bool, randomize, false, ilo::FieldStored)                                                    \
    F(int, maxSize, 0, ilo::FieldStored)                                                           \
    F(int, initialSize, 6, ilo::FieldStored)                                                       \
    F(int, expansionSpeed, 2, ilo::FieldStored)                                                    \
    F(int, blurRadius, 10, ilo::FieldStored)                                                       \
    F(int, count, 16, ilo::FieldStored)                                                            \
    F(double, force, 5.5, ilo::FieldStored)                                                        \
    F(double, force2, 5.5, ilo::FieldStored)                                                       \
    F(double, posX, 0.0, ilo::FieldStored)                                                         \
    F(double, posY, 0.0, ilo::FieldStored)                                                         \
    F(double, rotateDeg, 0.0, ilo::FieldStored)                                                    \
    F(double, timeOffset, 0.12, ilo::FieldStored)                                                  \
    F(double, zoom, 0.0, ilo::FieldStored)                                                         \
    F(double, speedEx, 0.6, ilo::FieldStored)                                                      \
    F(double, rotateSpeedDeg, 0.0, ilo::FieldStored)                                               \
    F(double, spawnSec, 3.5, ilo::FieldStored)                                                     \
    F(int, colorMode, 0, ilo::FieldStored)                                                         \
    F(int, tileX, 0, ilo::FieldStored)                                                             \
    F(int, tileY, 0, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Square)

// Square `colorMode`: the hue turns with each square's growth; any other value keeps `color`.
constexpr int SquareColorModeHueByGrowth = 1;

#define ILO_FIELDS_RotatingLine(F)                                                                 \
    F(QColor, linecolor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(int, lineThickness, 10, ilo::FieldStored)                                                    \
    F(int, stepAngle, 2, ilo::FieldStored)                                                         \
    F(double, gSpeed, 1.0, ilo::FieldStored)                                                       \
    F(bool, randomize, false, ilo::FieldStored)
// Each of the six fields is marked as stored, the speed included. When a field is added to this or
// a later list, choose its flag deliberately: `FieldStored` makes its name part of the saved
// format, which makes a later rename costly, while `FieldNotStored` keeps the value out of
// documents.
ILO_DECLARE_SETTINGS(RotatingLine)

#define ILO_FIELDS_Starbust(F)                                                                     \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                     \
    F(QColor, color1, QColor(255, 255, 255, 255), ilo::FieldStored)                                \
    F(QColor, color2, QColor(0, 0, 0, 255), ilo::FieldStored)                                      \
    F(bool, randomize, false, ilo::FieldStored)                                                    \
    F(double, gSpeed, 1.0, ilo::FieldStored)                                                       \
    F(int, count, 12, ilo::FieldStored)                                                            \
    F(int, step, 15, ilo::FieldStored)                                                             \
    F(double, force, 0.0, ilo::FieldStored)                                                        \
    F(double, forceWhite, 0.0, ilo::FieldStored)                                                   \
    F(double, forceBlack, 0.0, ilo::FieldStored)                                                   \
    F(double, posX, 0.0, ilo::FieldStored)                                                         \
    F(double, posY, 0.0, ilo::FieldStored)                                                         \
    F(double, whiteRatio, 0.5, ilo::FieldStored)                                                   \
    F(double, force2, 0.0, ilo::FieldStored)                                                       \
    F(int, blurRadius, 10, ilo::FieldStored)                                                       \
    F(int, numRays, 12, ilo::FieldStored)
ILO_DECLARE_SETTINGS(Starbust)

// The object size is kept as its two keys, width and height, so every field maps to one key.
#define ILO_FIELDS_BouncingThings(F)                                                               \
    F(int, objectCount, 20, ilo::FieldStored)                                                      \
    F(int, objectWidth, 25, ilo::FieldStored)                                                      \
    F(int, objectHeight, 50, ilo::FieldStored)                                                     \
    F(QColor, objectColor, QColor(255, 255, 255, 255), ilo::FieldStored)                           \
    F(QColor, backgroundColor, QColor(0, 0, 0, 255), ilo::FieldStored)                             \
    F(bool, randomize, false, ilo::FieldStored)                                                    \
    F(double, speedFactor, 1.0, ilo::FieldNotStored)
ILO_DECLARE_SETTINGS(BouncingThings)

#define ILO_FIELDS_ColorWipe(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, direction, 0, ilo::FieldStored)                                                         \
    F(bool, lock, false, ilo::FieldStored)                                                         \
    F(bool, randomColor, false, ilo::FieldStored)                                                  \
    F(double, waitTime, 1.0, ilo::FieldStored)                                                     \
    F(QColor, color, QColor(255, 255, 255, 255), ilo::FieldStored)                                 \
    F(bool, multiLayerEnabled, false, ilo::FieldStored)                                            \
    F(int, layerCount, 3, ilo::FieldStored)                                                        \
    F(ilo::ColorWipeLayerList, layers, ilo::defaultColorWipeLayers(), ilo::FieldStored)
ILO_DECLARE_SETTINGS(ColorWipe)

#define ILO_FIELDS_Apartment(F)                                                                    \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(float, amplitude, 1.0f, ilo::FieldStored)                                                    \
    F(float, frequency, 0.05f, ilo::FieldStored)                                                   \
    F(float, force2, 10.0f, ilo::FieldStored)                                                      \
    F(double, timeOffset, 0.0, ilo::FieldStored)                                                   \
    F(double, zoom, 0.0, ilo::FieldStored)                                                         \
    F(double, rotate, 0.0, ilo::FieldStored)                                                       \
    F(QColor, primaryColor, QColor(255, 255, 255, 255), ilo::FieldStored)                          \
    F(QColor, secondaryColor, QColor(0, 0, 0, 255), ilo::FieldStored)                              \
    F(QColor, colorFilter, QColor(255, 255, 255, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Apartment)

#define ILO_FIELDS_MirrorCross(F)                                                                  \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(double, thickness, 100.0, ilo::FieldStored)                                                  \
    F(int, waveCount, 2, ilo::FieldStored)                                                         \
    F(bool, useGlow, true, ilo::FieldStored)                                                       \
    F(QColor, lineColor, QColor(225, 240, 255, 255), ilo::FieldStored)                             \
    F(QColor, bgColor, QColor(0, 0, 0, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(MirrorCross)

#define ILO_FIELDS_Tunnel(F)                                                                       \
    F(double, speedFactor, 2.8, ilo::FieldStored)                                                  \
    F(int, radialSlices, 30, ilo::FieldStored)                                                     \
    F(double, ringFrequency, 1.2, ilo::FieldStored)                                                \
    F(QColor, primaryColor, QColor(255, 255, 255, 255), ilo::FieldStored)                          \
    F(QColor, secondaryColor, QColor(0, 0, 0, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Tunnel)

#define ILO_FIELDS_HorizontalStrip(F)                                                              \
    F(double, speedFactor, 0.5, ilo::FieldStored)                                                  \
    F(double, lineWidth, 20.0, ilo::FieldStored)                                                   \
    F(double, maxSplit, 450.0, ilo::FieldStored)                                                   \
    F(double, glowSize, 10.0, ilo::FieldStored)                                                    \
    F(QColor, lineColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, backgroundColor, QColor(0, 0, 0, 255), ilo::FieldStored)                             \
    F(double, spawnInterval, 0.35, ilo::FieldStored)
ILO_DECLARE_SETTINGS(HorizontalStrip)

#define ILO_FIELDS_Illusion(F)                                                                     \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, spiralArms, 2, ilo::FieldStored)                                                        \
    F(double, ringDepthFreq, 20.0, ilo::FieldStored)                                               \
    F(double, twistAmount, 2.0, ilo::FieldStored)                                                  \
    F(double, contrast, 1.8, ilo::FieldStored)                                                     \
    F(double, gamma, 1.4, ilo::FieldStored)                                                        \
    F(double, spiralStart, 0.18, ilo::FieldStored)                                                 \
    F(double, spiralEnd, 0.8, ilo::FieldStored)                                                    \
    F(double, glowRadius, 0.22, ilo::FieldStored)                                                  \
    F(double, glowStrength, 0.9, ilo::FieldStored)                                                 \
    F(QColor, darkColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(QColor, brightColor, QColor(255, 255, 255, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(Illusion)

#define ILO_FIELDS_SpiralSwirl(F)                                                                  \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(int, branches, 5, ilo::FieldStored)                                                          \
    F(double, spiralTightness, 2.5, ilo::FieldStored)                                              \
    F(double, ringFrequency, 6.0, ilo::FieldStored)                                                \
    F(double, rippleShift, 0.9, ilo::FieldStored)                                                  \
    F(double, centerHazeRadius, 0.38, ilo::FieldStored)                                            \
    F(double, centerHazeIntensity, 0.45, ilo::FieldStored)                                         \
    F(QColor, darkColor, QColor(0, 0, 0, 255), ilo::FieldStored)                                   \
    F(QColor, brightColor, QColor(255, 255, 255, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(SpiralSwirl)

#define ILO_FIELDS_MovingPoints(F)                                                                 \
    F(double, speedFactor, 1.0, ilo::FieldStored)                                                  \
    F(float, spacing, 52.0f, ilo::FieldStored)                                                     \
    F(float, dotRadius, 14.0f, ilo::FieldStored)                                                   \
    F(float, gridAngleDegrees, 20.0f, ilo::FieldStored)                                            \
    F(double, streamSpeed, 48.0, ilo::FieldStored)                                                 \
    F(double, phaseDuration, 3.5, ilo::FieldStored)                                                \
    F(double, transitionDuration, 1.0, ilo::FieldStored)                                           \
    F(QColor, primaryColor, QColor(230, 240, 255, 255), ilo::FieldStored)                          \
    F(QColor, secondaryColor, QColor(0, 0, 0, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(MovingPoints)

#define ILO_FIELDS_SpiderWeb(F)                                                                    \
    F(double, speedFactor, 2.0, ilo::FieldStored)                                                  \
    F(float, cellSize, 80.0f, ilo::FieldStored)                                                    \
    F(float, borderWidth, 10.0f, ilo::FieldStored)                                                 \
    F(float, jitter, 0.85f, ilo::FieldStored)                                                      \
    F(QColor, edgeColor, QColor(255, 255, 255, 255), ilo::FieldStored)                             \
    F(QColor, cellColor, QColor(0, 0, 0, 255), ilo::FieldStored)
ILO_DECLARE_SETTINGS(SpiderWeb)

} // namespace ilo
