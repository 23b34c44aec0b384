#include "colortargets.h"

#include "core/core.h"
#include "core/model/sideentries.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace ilo::settingswindows {

namespace {

enum class SlotKind {
    Field,    // one QColor field
    List,     // every element of a colour list, "<label><n>"
    Layers,   // the colour of every Color Wipe layer, label template with %1
    FirstSix, // the first six elements of a colour list (at most the ones it holds), "<label><n>"
};

struct SlotRow {
    SlotKind kind;
    const char *label;
    const char *key;
};

struct TypeRow {
    int type;
    std::vector<SlotRow> cells;
};

SlotRow F(const char *label, const char *key) { return {SlotKind::Field, label, key}; }
SlotRow L(const char *label, const char *key) { return {SlotKind::List, label, key}; }
SlotRow W(const char *label, const char *key) { return {SlotKind::Layers, label, key}; }
SlotRow S(const char *label, const char *key) { return {SlotKind::FirstSix, label, key}; }

// The colour slots by type, in panel order. Gradient Color's background is its fadeColor (the
// colour after currColor); Neon Heart's "Base Color" is heartColor, the colour it draws with;
// Neon Tunnel draws its rings from hues of its own, so only its background is offered.
const std::vector<TypeRow> &slotTable()
{
    static const std::vector<TypeRow> table = [] {
        std::vector<TypeRow> rows = {
        {2, {F("Background Color", "backColor"), F("Ball Color", "ballColor")}},
        {3, {F("Background Color", "backColor"), F("Bubble Color", "bubbleColor")}},
        {4, {F("Background Color", "backgroundColor"), F("Pulse Color", "userColor")}},
        {5, {F("Base Color", "baseColor"), F("Dyn. Hot", "dynamicColor1"),
              F("Dyn. Mid", "dynamicColor2"), F("Dyn. Cool", "dynamicColor3")}},
        {6, {F("Breath Color", "color")}},
        {7, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Star Color (Near)", "starColor1"), F("Star Color (Far)", "starColor2")}},
        {8, {F("Background Color", "bgColor"), F("Line Color", "lnColor")}},
        {9, {F("Background", "bgColor"), F("Cloud Color", "cloudColor")}},
        {10, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Lines Color", "lineColor"), F("Star Color (Near)", "starColor1"),
              F("Star Color (Far)", "starColor2")}},
        {11, {F("Line Color", "lineColor")}},
        {12, {F("Line Color", "lineColor")}},
        {13, {F("Theme Color 1", "color1"), F("Theme Color 2", "color2")}},
        {14, {F("Background", "bgColor"), F("Blend Start", "colorStart"),
              F("Blend End", "colorEnd")}},
        {15, {F("Gradient Color", "currColor"), F("Background Color", "fadeColor")}},
        {18, {F("Background", "bgColor"), F("Palette Color 1", "color1"),
              F("Palette Color 2", "color2")}},
        {19, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Neon Edge", "neonEdgeColor"), F("Neon Center", "neonCenterColor"),
              F("Particle", "particleColor")}},
        {20, {F("Star Color", "starColor")}},
        {21, {F("Color 1", "color1"), F("Color 2", "color2"), F("Color 3", "color3"),
              F("Color 4", "color4")}},
        {22, {F("Background", "bgColor"), F("Base Color", "baseColor")}},
        {23, {F("Background", "bgColor"), F("Wave Color", "waveColor")}},
        {24, {F("Background", "bgColor"), F("Crystal Color", "crystalColor")}},
        {25, {F("Background", "backColor"), F("Start Color", "startColor"),
              F("End Color", "endColor")}},
        {26, {F("Background Color", "backColor"), F("Rain Color", "rainColor")}},
        {27, {L("Color ", "colors")}},
        {28, {F("Background", "bgColor"), F("Fixed Spiral Color", "spiralColor")}},
        {29, {F("Color", "color")}},
        {30, {F("Background", "backColor"), F("Left Edge", "edgeColorLeft"),
              F("Right Edge", "edgeColorRight"),
              L("Line Color ", "linesColor")}},
        {31, {F("Background Color", "backColor"), F("Text Color", "textColor")}},
        {32, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Beam Color 1", "beamColor1"), F("Beam Color 2", "beamColor2")}},
        {33, {F("Background", "bgColor"), F("Fixed Star Color", "starColor"),
              F("Dynamic Color (Near)", "dynamicColor1"),
              F("Dynamic Color (Far)", "dynamicColor2")}},
        {34, {F("Background", "bgColor"), F("Firework Color", "fireworkColor")}},
        {35, {F("Palette Color 1", "color1"), F("Palette Color 2", "color2")}},
        {36, {F("Background Color 1", "bgColor1"), F("Background Color 2", "bgColor2"),
              F("Line Color (Bright)", "lineColor1"), F("Line Color (Dark)", "lineColor2")}},
        {37, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Cell Color (Bright)", "cellColor1"), F("Cell Color (Dark)", "cellColor2")}},
        {38, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Cloud Center", "cloudColor1"), F("Cloud Edge", "cloudColor2")}},
        {39, {F("Background 1", "bgColor1"), F("Background 2", "bgColor2"),
              F("Cell Color 1", "cellColor1"), F("Cell Color 2", "cellColor2")}},
        {40, {F("Background Color", "bgColor"), F("Rectangle Color", "rectColor")}},
        {42, {F("Background Color", "bgColor"), F("Circle Color", "circleColor")}},
        {43, {F("Left Color", "leftColor"), F("Right Color", "rightColor"),
              F("Background Color", "bgColor")}},
        {44, {F("Background", "bgColor"), F("Pie Color 1", "pieColor1"),
              F("Pie Color 2", "pieColor2")}},
        {45, {F("Background", "bgColor"), F("Fill Color", "fillColor"),
              F("Initial BG", "initialBgColor"),
              L("Palette Color ", "palette")}},
        {46, {F("Background", "bgColor"), F("Square Color", "color")}},
        {47, {F("Background", "backgroundColor"), F("Swing Color", "swingColor")}},
        {48, {F("Background", "bgColor"), F("Line Color", "linecolor")}},
        {49, {F("Background", "bgColor"), F("Color 1", "color1"), F("Color 2", "color2")}},
        {50, {F("Background", "backgroundColor"), F("Object Color", "objectColor")}},
        {51, {F("Base Wipe Color", "color"), W("Layer %1 Color", "layers")}},
        {52, {F("Primary Color", "primaryColor"), F("Secondary Color", "secondaryColor"),
              F("Color Filter", "colorFilter")}},
        {53, {S("Color ", "colors"), F("Secondary Color", "secondaryColor")}},
        {54, {F("Line Color", "lineColor"), F("Back Color", "bgColor")}},
        {55, {F("Primary Color", "primaryColor"), F("Secondary Color", "secondaryColor")}},
        {56, {F("Line Color", "lineColor"), F("Background Color", "backgroundColor")}},
        {57, {F("Dark Color", "darkColor"), F("Bright Color", "brightColor")}},
        {58, {F("Dark Color", "darkColor"), F("Bright Color", "brightColor")}},
        {59, {F("Primary Color", "primaryColor"), F("Secondary Color", "secondaryColor")}},
        {60, {F("Edge Color", "edgeColor"), F("Cell Color", "cellColor")}},
        {61, {F("Iris Color", "irisColor"), F("Pupil Color", "pupilColor"),
              F("Rim Color", "rimColor"), F("Background", "bgColor")}},
        {62, {F("Background", "bgColor")}},
        {63, {F("Sky Top", "skyColorTop"), F("Sky Bottom", "skyColorBottom"),
              F("Target Color", "buildingBaseColor")}},
        {64, {F("Base Color", "baseColor"), F("Background", "bgColor")}},
        {65, {F("Target Color", "targetColor"), F("Background", "bgColor")}},
        {66, {F("Target Color", "coreColor"), F("Arm Outer Color", "armColorOuter"),
              F("Background", "bgColor")}},
        {67, {F("Fixed Color", "fixedColor"), F("Background", "bgColor")}},
        {68, {F("Node Color", "nodeColor"), F("Connection Color", "connectionColor"),
              F("Background", "bgColor")}},
        {69, {F("Center Color", "centerColor"), F("Outer Color", "outerColor"),
              F("Background", "bgColor")}},
        {70, {F("Grid Color", "gridColor"), F("Sun Color", "sunColor"), F("Sky Top", "skyTop"),
              F("Sky Bottom", "skyBottom")}},
        {71, {F("Blob Color", "blobColor"), F("Background", "bgColor")}},
        {72, {F("Star Color", "starColor"), F("Background", "bgColor")}},
        {73, {F("Blob Color", "blobColor"), F("Background", "bgColor")}},
        {74, {F("Primary Color", "primaryColor"), F("Secondary Color", "secondaryColor"),
              F("Background", "bgColor")}},
        {75, {F("Core Color", "coreColor"), F("Edge Color", "edgeColor")}},
        {76, {F("Fixed Color", "fixedColor")}},
        {77, {F("Hex Color", "hexColor")}},
        {78, {F("Line Color", "lineColor"), F("Snow Color", "snowColor"),
              F("Background Color", "backgroundColor")}},
        {79, {F("Core Color", "coreColor"), F("Edge Color", "edgeColor"),
              F("Background Color", "backgroundColor")}},
        {80, {F("Peak Color", "peakColor"), F("Valley Color", "valleyColor"),
              F("Background Color", "backgroundColor")}},
        {81, {F("Primary Color", "primaryColor"), F("Secondary Color", "secondaryColor"),
              F("Background Color", "backgroundColor")}},
        {82, {F("Accretion Disk", "accretionDiskColor"), F("Particle Color", "particleColor"),
              F("Background Color", "backgroundColor")}},
        {83, {F("Node Color", "nodeColor"), F("Synapse Color", "synapseColor"),
              F("Signal Color", "signalColor"), F("Background Color", "backgroundColor")}},
        {84, {F("Cold Color", "coldColor"), F("Hot Color", "hotColor"),
              F("Background Color", "backgroundColor")}},
        {85, {F("Rain Color", "rainColor"), F("Glitch Color", "glitchColor"),
              F("Background Color", "backgroundColor")}},
        {86, {F("Bottom Color", "colorBottom"), F("Mid Color", "colorMid"),
              F("Top Color", "colorTop"), F("Background", "bgColor")}},
        {87, {F("Base Color", "baseColor"), F("Background", "bgColor")}},
        {88, {F("Line Color", "lineColor"), F("Background", "bgColor")}},
        {89, {F("Base Color", "baseColor"), F("Background", "bgColor")}},
        {90, {F("Base Color", "heartColor"), F("Background", "bgColor")}},
        {91, {F("Base Color", "baseColor"), F("Background", "bgColor")}},
        {92, {F("Target Color", "targetColor"), F("Background", "bgColor")}},
        {93, {F("Target Color", "targetColor"), F("Background", "bgColor")}},
        };
        // The kinetic types draw between a high and a low colour.
        for (int type = 94; type <= 117; ++type)
            rows.push_back(
                {type, {F("Primary Color", "highColor"), F("Secondary Color", "lowColor")}});
        return rows;
    }();
    return table;
}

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
    switch (type) {
#define ILO_COLOR_CASE(typeNumber, Stem, member)                                                   \
    case typeNumber:                                                                               \
        f(params.member);                                                                          \
        return true;
        ILO_FOR_EACH_SETTINGS(ILO_COLOR_CASE)
#undef ILO_COLOR_CASE
    default:
        return false;
    }
}

// The number of elements of the list field `key` of params' type; 0 when there is none.
qsizetype listLength(const AnimationParams &params, const char *key)
{
    qsizetype length = 0;
    visitSettings(params, int(params.type), [&](const auto &settings) {
        settings.forEachField([&](const char *name, const auto &member, unsigned) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, ColorList>
                          || std::is_same_v<Member, ColorWipeLayerList>) {
                if (std::strcmp(name, key) == 0)
                    length = member.size();
            }
        });
    });
    return length;
}

} // namespace

QList<ColorSlot> colorSlotsOf(const AnimationParams &params)
{
    QList<ColorSlot> cells;
    const TypeRow *row = rowOf(int(params.type));
    if (!row)
        return cells;
    for (const SlotRow &slot : row->cells) {
        switch (slot.kind) {
        case SlotKind::Field:
            cells.append({QString::fromLatin1(slot.label), slot.key, -1});
            break;
        case SlotKind::List:
        case SlotKind::FirstSix: {
            qsizetype n = listLength(params, slot.key);
            if (slot.kind == SlotKind::FirstSix)
                n = std::min<qsizetype>(n, 6);
            for (qsizetype i = 0; i < n; ++i)
                cells.append({QString::fromLatin1(slot.label) + QString::number(i + 1), slot.key,
                              int(i)});
            break;
        }
        case SlotKind::Layers: {
            const qsizetype n = listLength(params, slot.key);
            for (qsizetype i = 0; i < n; ++i)
                cells.append({QString::fromLatin1(slot.label).arg(i + 1), slot.key, int(i)});
            break;
        }
        }
    }
    return cells;
}

QColor *colorSlotAddress(AnimationParams &params, AnimationType type, const ColorSlot &slot)
{
    if (params.type != type)
        return nullptr;
    QColor *address = nullptr;
    visitSettings(params, int(type), [&](auto &settings) {
        settings.forEachField([&](const char *name, auto &member, unsigned) {
            if (address || std::strcmp(name, slot.key) != 0)
                return;
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, QColor>) {
                if (slot.index < 0)
                    address = &member;
            } else if constexpr (std::is_same_v<Member, ColorList>) {
                if (slot.index >= 0 && slot.index < member.size())
                    address = &member[slot.index]; // mutable access: the list becomes params' own
            } else if constexpr (std::is_same_v<Member, ColorWipeLayerList>) {
                if (slot.index >= 0 && slot.index < member.size())
                    address = &member[slot.index].color;
            }
        });
    });
    return address;
}

ColorTarget colorTargetAt(QColor *color, QMutex *lock)
{
    if (!color)
        return {};
    ColorTarget target;
    target.read = [color, lock]() -> std::optional<QColor> {
        QMutexLocker locker(lock);
        return *color;
    };
    target.write = [color, lock](const QColor &value) {
        QMutexLocker locker(lock);
        *color = value;
        return true;
    };
    return target;
}

ColorTarget sceneSideColorTarget(Core *core, const QUuid &groupId, int sceneIndex, bool left,
                                 const QUuid &presetId, AnimationType type, const ColorSlot &slot)
{
    if (!core)
        return {};
    // Finds the colour again; call under the parameter lock.
    auto locate = [core, groupId, sceneIndex, left, presetId, type, slot]() -> QColor * {
        AnimationInstanceData *instance =
            findSideInstance(*core, groupId, sceneIndex, left, presetId);
        return instance ? colorSlotAddress(instance->animationParams, type, slot) : nullptr;
    };
    ColorTarget target;
    target.read = [core, locate]() -> std::optional<QColor> {
        QMutexLocker lock(&core->parameterMutex);
        const QColor *color = locate();
        if (!color)
            return std::nullopt;
        return *color;
    };
    target.write = [core, locate](const QColor &value) {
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
