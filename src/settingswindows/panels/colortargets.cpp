/*
 * Turns a table of colour fields per animation type into slots that can be listed, and a chosen
 * slot back into the colour it names. colorSlotsOf walks the type's row and expands each list into
 * slots for the elements it holds at that moment; colorSlotAddress matches a slot's key against
 * the field names of the settings struct. The target functions wrap a colour in read and write
 * calls that lock for each access. A scene target keeps ids and the slot instead of an address, so
 * a slot that has gone stale shows up as a failed look-up.
 */
#include "colortargets.h"

#include "core/core.h"
#include "core/model/sideentries.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace ilo::settingswindows {

namespace {

// Decides how colorSlotsOf expands a key. Field gives one slot with index -1; the other kinds give
// slots with zero-based indexes, and none at all for an empty list.
enum class SlotKind {
    Field,    // one QColor field
    List,     // every element of a colour list, "<label><n>"
    Layers,   // the colour of every Color Wipe layer, label template with %1
    FirstSix, // the first six elements of a colour list (at most the ones it holds), "<label><n>"
};

// One table entry. Both pointers refer to string literals, so they stay valid for the whole run.
struct SlotRow {
    SlotKind kind;
    // The source text, translated when a slot is made. The labels of List and FirstSix entries end
    // in a space, because the element number is appended directly.
    const char *label;
    // Has to equal, letter for letter, the name forEachField reports for the settings field. A
    // misspelt key still compiles, but its colour is never found and its list counts as empty.
    const char *key;
};

// The entries of one animation type; the order of cells is the order in which the slots are
// returned.
struct TypeRow {
    // Compared with int(params.type); the same number selects the case in visitSettings.
    int type;
    std::vector<SlotRow> cells;
};

// A slot's label in the chosen language.
QString shownLabel(const char *label)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP in the table, which marks the text
    // for extraction and returns it unchanged. Translating here, and not while the static table is
    // built, lets slots made after a language change carry the new text.
    return QCoreApplication::translate("ColorTargets", label);
}

// Shorthands for the table: each fixes the kind and passes label and key on. The kind has to suit
// the field's type, since a Field entry naming a list would make a slot with index -1, which
// colorSlotAddress does not resolve for a list.
SlotRow F(const char *label, const char *key) { return {SlotKind::Field, label, key}; }
SlotRow L(const char *label, const char *key) { return {SlotKind::List, label, key}; }
SlotRow W(const char *label, const char *key) { return {SlotKind::Layers, label, key}; }
SlotRow S(const char *label, const char *key) { return {SlotKind::FirstSix, label, key}; }

// The colour slots by type, in panel order. Gradient Color's background is its fadeColor (the
// colour after currColor); Neon Heart's "Base Color" is heartColor, the colour it draws with;
// Neon Tunnel draws its rings from hues of its own, so only its background is offered.
const std::vector<TypeRow> &slotTable()
{
    // Built once, on the first call, even if several threads arrive together, and const from then
    // on. Pointers into it, such as the one rowOf returns, therefore stay valid.
    static const std::vector<TypeRow> table = [] {
        // Types may be left out: 16, 17 and 41, for example, have no row and so get no slots. A
        // type entered twice would lose its second row, because rowOf stops at the first match.
        std::vector<TypeRow> rows = {
        {2, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Ball Color"), "ballColor")}},
        {3, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Bubble Color"), "bubbleColor")}},
        {4, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Pulse Color"), "userColor")}},
        {5, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "baseColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Dyn. Hot"), "dynamicColor1"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Dyn. Mid"), "dynamicColor2"), F(QT_TRANSLATE_NOOP("ColorTargets", "Dyn. Cool"), "dynamicColor3")}},
        {6, {F(QT_TRANSLATE_NOOP("ColorTargets", "Breath Color"), "color")}},
        {7, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Star Color (Near)"), "starColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Star Color (Far)"), "starColor2")}},
        {8, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lnColor")}},
        {9, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Cloud Color"), "cloudColor")}},
        {10, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Lines Color"), "lineColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Star Color (Near)"), "starColor1"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Star Color (Far)"), "starColor2")}},
        {11, {F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lineColor")}},
        {12, {F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lineColor")}},
        {13, {F(QT_TRANSLATE_NOOP("ColorTargets", "Theme Color 1"), "color1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Theme Color 2"), "color2")}},
        {14, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Blend Start"), "colorStart"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Blend End"), "colorEnd")}},
        {15, {F(QT_TRANSLATE_NOOP("ColorTargets", "Gradient Color"), "currColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "fadeColor")}},
        {18, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Palette Color 1"), "color1"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Palette Color 2"), "color2")}},
        {19, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Neon Edge"), "neonEdgeColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Neon Center"), "neonCenterColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Particle"), "particleColor")}},
        {20, {F(QT_TRANSLATE_NOOP("ColorTargets", "Star Color"), "starColor")}},
        {21, {F(QT_TRANSLATE_NOOP("ColorTargets", "Color 1"), "color1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Color 2"), "color2"), F(QT_TRANSLATE_NOOP("ColorTargets", "Color 3"), "color3"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Color 4"), "color4")}},
        {22, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "baseColor")}},
        {23, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Wave Color"), "waveColor")}},
        {24, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Crystal Color"), "crystalColor")}},
        {25, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "backColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Start Color"), "startColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "End Color"), "endColor")}},
        {26, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Rain Color"), "rainColor")}},
        {27, {L(QT_TRANSLATE_NOOP("ColorTargets", "Color "), "colors")}},
        {28, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Fixed Spiral Color"), "spiralColor")}},
        {29, {F(QT_TRANSLATE_NOOP("ColorTargets", "Color"), "color")}},
        {30, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "backColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Left Edge"), "edgeColorLeft"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Right Edge"), "edgeColorRight"),
              L(QT_TRANSLATE_NOOP("ColorTargets", "Line Color "), "linesColor")}},
        {31, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Text Color"), "textColor")}},
        {32, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Beam Color 1"), "beamColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Beam Color 2"), "beamColor2")}},
        {33, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Fixed Star Color"), "starColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Dynamic Color (Near)"), "dynamicColor1"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Dynamic Color (Far)"), "dynamicColor2")}},
        {34, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Firework Color"), "fireworkColor")}},
        {35, {F(QT_TRANSLATE_NOOP("ColorTargets", "Palette Color 1"), "color1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Palette Color 2"), "color2")}},
        {36, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color (Bright)"), "lineColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color (Dark)"), "lineColor2")}},
        {37, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Cell Color (Bright)"), "cellColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Cell Color (Dark)"), "cellColor2")}},
        {38, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Cloud Center"), "cloudColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Cloud Edge"), "cloudColor2")}},
        {39, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background 1"), "bgColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background 2"), "bgColor2"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Cell Color 1"), "cellColor1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Cell Color 2"), "cellColor2")}},
        {40, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Rectangle Color"), "rectColor")}},
        {42, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Circle Color"), "circleColor")}},
        {43, {F(QT_TRANSLATE_NOOP("ColorTargets", "Left Color"), "leftColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Right Color"), "rightColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "bgColor")}},
        {44, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Pie Color 1"), "pieColor1"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Pie Color 2"), "pieColor2")}},
        {45, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Fill Color"), "fillColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Initial BG"), "initialBgColor"),
              L(QT_TRANSLATE_NOOP("ColorTargets", "Palette Color "), "palette")}},
        {46, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Square Color"), "color")}},
        {47, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "backgroundColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Swing Color"), "swingColor")}},
        {48, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "linecolor")}},
        {49, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Color 1"), "color1"), F(QT_TRANSLATE_NOOP("ColorTargets", "Color 2"), "color2")}},
        {50, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "backgroundColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Object Color"), "objectColor")}},
        {51, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Wipe Color"), "color"), W(QT_TRANSLATE_NOOP("ColorTargets", "Layer %1 Color"), "layers")}},
        {52, {F(QT_TRANSLATE_NOOP("ColorTargets", "Primary Color"), "primaryColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "secondaryColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Color Filter"), "colorFilter")}},
        {53, {S(QT_TRANSLATE_NOOP("ColorTargets", "Color "), "colors"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "secondaryColor")}},
        {54, {F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lineColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Back Color"), "bgColor")}},
        {55, {F(QT_TRANSLATE_NOOP("ColorTargets", "Primary Color"), "primaryColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "secondaryColor")}},
        {56, {F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lineColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {57, {F(QT_TRANSLATE_NOOP("ColorTargets", "Dark Color"), "darkColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Bright Color"), "brightColor")}},
        {58, {F(QT_TRANSLATE_NOOP("ColorTargets", "Dark Color"), "darkColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Bright Color"), "brightColor")}},
        {59, {F(QT_TRANSLATE_NOOP("ColorTargets", "Primary Color"), "primaryColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "secondaryColor")}},
        {60, {F(QT_TRANSLATE_NOOP("ColorTargets", "Edge Color"), "edgeColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Cell Color"), "cellColor")}},
        {61, {F(QT_TRANSLATE_NOOP("ColorTargets", "Iris Color"), "irisColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Pupil Color"), "pupilColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Rim Color"), "rimColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {62, {F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {63, {F(QT_TRANSLATE_NOOP("ColorTargets", "Sky Top"), "skyColorTop"), F(QT_TRANSLATE_NOOP("ColorTargets", "Sky Bottom"), "skyColorBottom"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Target Color"), "buildingBaseColor")}},
        {64, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "baseColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {65, {F(QT_TRANSLATE_NOOP("ColorTargets", "Target Color"), "targetColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {66, {F(QT_TRANSLATE_NOOP("ColorTargets", "Target Color"), "coreColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Arm Outer Color"), "armColorOuter"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {67, {F(QT_TRANSLATE_NOOP("ColorTargets", "Fixed Color"), "fixedColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {68, {F(QT_TRANSLATE_NOOP("ColorTargets", "Node Color"), "nodeColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Connection Color"), "connectionColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {69, {F(QT_TRANSLATE_NOOP("ColorTargets", "Center Color"), "centerColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Outer Color"), "outerColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {70, {F(QT_TRANSLATE_NOOP("ColorTargets", "Grid Color"), "gridColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Sun Color"), "sunColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Sky Top"), "skyTop"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Sky Bottom"), "skyBottom")}},
        {71, {F(QT_TRANSLATE_NOOP("ColorTargets", "Blob Color"), "blobColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {72, {F(QT_TRANSLATE_NOOP("ColorTargets", "Star Color"), "starColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {73, {F(QT_TRANSLATE_NOOP("ColorTargets", "Blob Color"), "blobColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {74, {F(QT_TRANSLATE_NOOP("ColorTargets", "Primary Color"), "primaryColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "secondaryColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {75, {F(QT_TRANSLATE_NOOP("ColorTargets", "Core Color"), "coreColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Edge Color"), "edgeColor")}},
        {76, {F(QT_TRANSLATE_NOOP("ColorTargets", "Fixed Color"), "fixedColor")}},
        {77, {F(QT_TRANSLATE_NOOP("ColorTargets", "Hex Color"), "hexColor")}},
        {78, {F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lineColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Snow Color"), "snowColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {79, {F(QT_TRANSLATE_NOOP("ColorTargets", "Core Color"), "coreColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Edge Color"), "edgeColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {80, {F(QT_TRANSLATE_NOOP("ColorTargets", "Peak Color"), "peakColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Valley Color"), "valleyColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {81, {F(QT_TRANSLATE_NOOP("ColorTargets", "Primary Color"), "primaryColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "secondaryColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {82, {F(QT_TRANSLATE_NOOP("ColorTargets", "Accretion Disk"), "accretionDiskColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Particle Color"), "particleColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {83, {F(QT_TRANSLATE_NOOP("ColorTargets", "Node Color"), "nodeColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Synapse Color"), "synapseColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Signal Color"), "signalColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {84, {F(QT_TRANSLATE_NOOP("ColorTargets", "Cold Color"), "coldColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Hot Color"), "hotColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {85, {F(QT_TRANSLATE_NOOP("ColorTargets", "Rain Color"), "rainColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Glitch Color"), "glitchColor"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Background Color"), "backgroundColor")}},
        {86, {F(QT_TRANSLATE_NOOP("ColorTargets", "Bottom Color"), "colorBottom"), F(QT_TRANSLATE_NOOP("ColorTargets", "Mid Color"), "colorMid"),
              F(QT_TRANSLATE_NOOP("ColorTargets", "Top Color"), "colorTop"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {87, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "baseColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {88, {F(QT_TRANSLATE_NOOP("ColorTargets", "Line Color"), "lineColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {89, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "baseColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {90, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "heartColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {91, {F(QT_TRANSLATE_NOOP("ColorTargets", "Base Color"), "baseColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {92, {F(QT_TRANSLATE_NOOP("ColorTargets", "Target Color"), "targetColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        {93, {F(QT_TRANSLATE_NOOP("ColorTargets", "Target Color"), "targetColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Background"), "bgColor")}},
        };
        // The kinetic types draw between a high and a low colour.
        for (int type = 94; type <= 117; ++type)
            rows.push_back(
                {type, {F(QT_TRANSLATE_NOOP("ColorTargets", "Primary Color"), "highColor"), F(QT_TRANSLATE_NOOP("ColorTargets", "Secondary Color"), "lowColor")}});
        // The loop has added 24 rows by now, 94 to 117 inclusive, all with the same two keys. A
        // type in that range therefore needs fields named highColor and lowColor for its slots to
        // resolve.
        return rows;
    }();
    return table;
}

// Finds the row by type number, not by position, as the numbering has gaps. Null means the type
// offers no colours, which colorSlotsOf answers with an empty list.
const TypeRow *rowOf(int type)
{
    for (const TypeRow &row : slotTable()) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Calls f(settings) with the settings struct of `type` inside params; false for types without.
template<class P, class Fn> bool visitSettings(P &params, int type, Fn &&f)
{
    // P is deduced together with its constness, so the same switch gives listLength const settings
    // and colorSlotAddress writable ones. f is instantiated for every struct in the macro list, so
    // its body has to compile for all of them; the callers pass generic lambdas for that reason.
    switch (type) {
// Expands to one case per entry of the settings list, each handing its own member of params to f.
// A type number listed twice would fail to compile as a duplicate case. The macro is undefined
// right after use, so its name does not leak into later code.
#define ILO_COLOR_CASE(typeNumber, Stem, member)                                                   \
    case typeNumber:                                                                               \
        f(params.member);                                                                          \
        return true;
        ILO_FOR_EACH_SETTINGS(ILO_COLOR_CASE)
#undef ILO_COLOR_CASE
    default:
        // Both callers ignore this result: when f has not run, their own variable still holds its
        // starting value, 0 or null.
        return false;
    }
}

// The number of elements of the list field `key` of params' type; 0 when there is none.
qsizetype listLength(const AnimationParams &params, const char *key)
{
    // Stays 0 if the type has no settings struct, if no field carries the key, or if the field
    // with that key is not one of the two list types.
    qsizetype length = 0;
    visitSettings(params, int(params.type), [&](const auto &settings) {
        settings.forEachField([&](const char *name, const auto &member, unsigned) {
            using Member = std::decay_t<decltype(member)>;
            // Has to be decided at compile time: the lambda is instantiated for fields of other
            // types too, and a field without size() would not compile in this branch. The decay
            // above strips the const and the reference, without which no field would equal a plain
            // list type.
            if constexpr (std::is_same_v<Member, ColorList>
                          || std::is_same_v<Member, ColorWipeLayerList>) {
                // Compared by content, since the table's key and the field's name are separate
                // strings whose addresses need not match.
                if (std::strcmp(name, key) == 0)
                    length = member.size();
            }
        });
    });
    return length;
}

} // namespace

// The result is a snapshot: list lengths are read now, so it has to be built again after the type
// changes or a list grows or shrinks. No lock is taken here, so a caller passing params shared
// with another thread has to hold it.
QList<ColorSlot> colorSlotsOf(const AnimationParams &params)
{
    QList<ColorSlot> cells;
    const TypeRow *row = rowOf(int(params.type));
    if (!row)
        return cells;
    for (const SlotRow &slot : row->cells) {
        switch (slot.kind) {
        case SlotKind::Field:
            // Index -1 marks a plain field. The key is not checked here: the slot is made even if
            // no field has that name, and the failure appears when the colour is looked up.
            cells.append({shownLabel(slot.label), slot.key, -1});
            break;
        case SlotKind::List:
        case SlotKind::FirstSix: {
            // Labels count from one and indexes from zero. Type 30 with three line colours gives
            // Background, Left Edge and Right Edge, then Line Color 1 to Line Color 3 with indexes
            // 0 to 2.
            qsizetype n = listLength(params, slot.key);
            // Elements after the sixth are kept in the settings but not offered. For type 53,
            // eight colours give Color 1 to Color 6 plus Secondary Color, seven slots in all; four
            // colours give five slots, as the minimum keeps a short list from gaining slots past
            // its end.
            if (slot.kind == SlotKind::FirstSix)
                n = std::min<qsizetype>(n, 6);
            for (qsizetype i = 0; i < n; ++i)
                cells.append({shownLabel(slot.label) + QString::number(i + 1), slot.key,
                              int(i)});
            break;
        }
        case SlotKind::Layers: {
            // The number fills the %1 of the label instead of being appended, so a translation can
            // put it where its grammar needs it. Type 51 with two layers gives Base Wipe Color,
            // Layer 1 Color and Layer 2 Color.
            const qsizetype n = listLength(params, slot.key);
            for (qsizetype i = 0; i < n; ++i)
                cells.append({shownLabel(slot.label).arg(i + 1), slot.key, int(i)});
            break;
        }
        }
    }
    return cells;
}

// The pointer leads into params and may dangle once a list is resized or replaced, so use it at
// once, under the lock if params are shared, and do not store it. Null stands alike for a changed
// type, an unknown key and an index that does not fit.
QColor *colorSlotAddress(AnimationParams &params, AnimationType type, const ColorSlot &slot)
{
    // Key names repeat across types, so the key alone is not enough. A bgColor slot made for type
    // 8 would, after a switch to type 9, resolve to the background of the other animation and
    // overwrite it.
    if (params.type != type)
        return nullptr;
    QColor *address = nullptr;
    visitSettings(params, int(type), [&](auto &settings) {
        settings.forEachField([&](const char *name, auto &member, unsigned) {
            // The first field with a matching name that yields an address wins. Returning here
            // skips one field only; the walk itself goes on to the end, which is why address is
            // tested each time.
            if (address || std::strcmp(name, slot.key) != 0)
                return;
            using Member = std::decay_t<decltype(member)>;
            // The field's type picks the branch at compile time, and the index then has to agree
            // with it at run time: an index of 0 or more on a single colour, or a negative one on
            // a list, leaves the address null. Fields of other types match no branch and leave it
            // null too.
            if constexpr (std::is_same_v<Member, QColor>) {
                if (slot.index < 0)
                    address = &member;
            } else if constexpr (std::is_same_v<Member, ColorList>) {
                // The list may have shrunk since the slot was made: index 4 in a list that now
                // holds three colours gives null instead of an access past the end.
                if (slot.index >= 0 && slot.index < member.size())
                    address = &member[slot.index]; // mutable access: the list becomes params' own
            } else if constexpr (std::is_same_v<Member, ColorWipeLayerList>) {
                // The elements here are layers, not colours, so the address is that of the layer's
                // color member; the range test is the same.
                if (slot.index >= 0 && slot.index < member.size())
                    address = &member[slot.index].color;
            }
        });
    });
    return address;
}

// The calls capture the two raw pointers, so the colour and the lock both have to outlive the
// target and any copy of it.
ColorTarget colorTargetAt(QColor *color, QMutex *lock)
{
    // An empty target answers false to isBound. Test that before use, because calling an empty
    // std::function throws.
    if (!color)
        return {};
    ColorTarget target;
    target.read = [color, lock]() -> std::optional<QColor> {
        // With a null lock this does nothing. The returned optional is filled before the locker is
        // destroyed, so the caller receives a copy taken under the lock.
        QMutexLocker locker(lock);
        return *color;
    };
    target.write = [color, lock](const QColor &value) {
        QMutexLocker locker(lock);
        *color = value;
        // A colour at a fixed address cannot go missing, so this write has no failing case, unlike
        // that of a scene target.
        return true;
    };
    return target;
}

// core is kept as a pointer and has to outlive the target; the ids, the type and the slot are
// copied into it, so the caller's own may go away. The target stays bound even after its colour
// has disappeared: read then gives nullopt and write gives false.
ColorTarget sceneSideColorTarget(Core *core, const QUuid &groupId, int sceneIndex, bool left,
                                 const QUuid &presetId, AnimationType type, const ColorSlot &slot)
{
    if (!core)
        return {};
    // Finds the colour again; call under the parameter lock.
    auto locate = [core, groupId, sceneIndex, left, presetId, type, slot]() -> QColor * {
        // Two look-ups in a row: the instance from the ids, then the slot inside its params. type
        // is the one the slot was made for, so an instance that has since switched to another type
        // fails in the second step.
        AnimationInstanceData *instance =
            findSideInstance(*core, groupId, sceneIndex, left, presetId);
        return instance ? colorSlotAddress(instance->animationParams, type, slot) : nullptr;
    };
    ColorTarget target;
    target.read = [core, locate]() -> std::optional<QColor> {
        // One lock spans both the look-up and the copy. If it were released in between, another
        // thread could resize the list and leave the address dangling. The look-up is the writable
        // one, so reading a list element also makes the list params' own.
        QMutexLocker lock(&core->parameterMutex);
        const QColor *color = locate();
        if (!color)
            return std::nullopt;
        return *color;
    };
    target.write = [core, locate](const QColor &value) {
        // Held until the assignment is done, for the same reason as in read. A result of false
        // tells the caller that the colour was not found and nothing was changed.
        QMutexLocker lock(&core->parameterMutex);
        QColor *color = locate();
        if (!color)
            return false;
        *color = value;
        return true;
    };
    return target;
}

} // namespace ilo::settingswindows
