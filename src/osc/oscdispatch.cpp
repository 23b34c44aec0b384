/*
 * Applies decoded keys and values to the animation, filter and audio settings, and maps frame keys
 * to the names of the controls that stand for them. Colour keys go through a table from animation
 * type and slot to a field name, which is then looked up among the fields of the settings struct
 * that belongs to the type. The functions keep no state of their own: they change the structs
 * handed to them or return a pointer or a name. Non-finite numbers are turned away before any
 * setting changes, and numbers outside the range are clamped, not refused.
 */
#include "oscdispatch.h"

#include "oscparameterkeys.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ilo::osc {

namespace {

// A null name means that the type has no colour for that slot; a key for it is then accepted but
// changes nothing.
struct ColourSlots {
    AnimationType type;
    const char *primary;
    const char *secondary;
    const char *background;
};

// Colour fields by slot, by the field names of the settings structs. Color Wipe's secondary and
// background are its first two layers (see colorSlot); Neon Tunnel keeps no ring colours.
const ColourSlots kColourSlots[] = {
    {2, "ballColor", nullptr, "backColor"},
    {3, "bubbleColor", nullptr, "backColor"},
    {4, "userColor", nullptr, "backgroundColor"},
    {5, "dynamicColor1", "dynamicColor2", "baseColor"},
    {6, "color", nullptr, nullptr},
    {7, "starColor1", "starColor2", "bgColor1"},
    {8, "lnColor", nullptr, "bgColor"},
    {9, "cloudColor", nullptr, "bgColor"},
    {10, "starColor1", "lineColor", "bgColor1"},
    {11, "lineColor", nullptr, nullptr},
    {12, "lineColor", nullptr, nullptr},
    {13, "color1", "color2", nullptr},
    {15, "currColor", nullptr, "fadeColor"},
    {18, "color1", "color2", "bgColor"},
    {19, "neonEdgeColor", "particleColor", "bgColor1"},
    {20, "starColor", nullptr, nullptr},
    {21, "color1", "color2", nullptr},
    {22, "baseColor", nullptr, "bgColor"},
    {23, "waveColor", nullptr, "bgColor"},
    {24, "crystalColor", nullptr, "bgColor"},
    {25, "startColor", "endColor", "backColor"},
    {26, "rainColor", nullptr, "backColor"},
    {28, "spiralColor", nullptr, "bgColor"},
    {29, "color", nullptr, nullptr},
    {30, "edgeColorLeft", nullptr, "backColor"},
    {31, "textColor", nullptr, "backColor"},
    {32, "beamColor1", "beamColor2", "bgColor1"},
    {33, "starColor", "dynamicColor2", "bgColor"},
    {34, "fireworkColor", nullptr, "bgColor"},
    {35, "color1", "color2", nullptr},
    {36, "lineColor1", "lineColor2", "bgColor1"},
    {37, "cellColor1", "cellColor2", "bgColor1"},
    {39, "cellColor1", "cellColor2", "bgColor1"},
    {40, "rectColor", nullptr, "bgColor"},
    {42, "circleColor", nullptr, "bgColor"},
    {43, "leftColor", "rightColor", "bgColor"},
    {44, "pieColor1", "pieColor2", "bgColor"},
    {45, "fillColor", nullptr, "bgColor"},
    {46, "color", nullptr, "bgColor"},
    {47, "swingColor", nullptr, "backgroundColor"},
    {48, "linecolor", nullptr, "bgColor"},
    {49, "color1", "color2", "bgColor"},
    {50, "objectColor", nullptr, "backgroundColor"},
    {51, "color", nullptr, nullptr},
    {61, "irisColor", "rimColor", "pupilColor"},
    {62, nullptr, nullptr, "bgColor"},
    {66, "coreColor", "armColorOuter", nullptr},
    {68, "nodeColor", "connectionColor", nullptr},
    {72, "starColor", nullptr, "bgColor"},
    {74, "primaryColor", "secondaryColor", "bgColor"},
    {75, "coreColor", nullptr, "edgeColor"},
    {77, "hexColor", nullptr, nullptr},
};

// Finds a QColor member by name by visiting all fields. The type test is made at compile time,
// since the pointer could not take the address of a member of another type. The visit is not cut
// short, so the found test keeps the first match. A name in the table that matches no field is no
// compile error; it just gives null here.
template<class S> QColor *colourField(S &settings, const char *name)
{
    QColor *found = nullptr;
    settings.forEachField([&](const char *field, auto &member, unsigned) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, QColor>) {
            if (!found && std::strcmp(field, name) == 0)
                found = &member;
        }
    });
    return found;
}

QColor *colourFieldOf(AnimationParams &params, const char *name)
{
    switch (params.type) {
// The macro turns each entry of the settings list into a case that searches that type's own
// struct, so a type added to the list is covered here without further work. It still needs a row
// in kColourSlots before colorSlot gets this far.
#define ILO_OSC_COLOUR(typeNumber, Stem, member)                                                   \
    case typeNumber:                                                                               \
        return colourField(params.member, name);
        ILO_FOR_EACH_SETTINGS(ILO_OSC_COLOUR)
#undef ILO_OSC_COLOUR
    default:
        return nullptr;
    }
}

} // namespace

// Returns a pointer into params, or null for a type without a row, an unknown slot or a slot the
// type does not have. The caller does not own it and should use it before the settings change
// shape.
QColor *colorSlot(AnimationParams &params, const QString &slot)
{
    const auto row = std::find_if(std::begin(kColourSlots), std::end(kColourSlots),
                                  [&](const ColourSlots &s) { return s.type == params.type; });
    if (row == std::end(kColourSlots))
        return nullptr;
    // For this type "secondary" is layer 0 and "background" layer 1, whatever the table row says;
    // "primary" goes on to the table. A layer that does not exist gives null and is not created.
    if (params.type == 51 && slot != QLatin1String("primary")) {
        const int layer = slot == QLatin1String("secondary") ? 0
                          : slot == QLatin1String("background") ? 1
                                                                : -1;
        ilo::ColorWipeLayerList &layers = params.colorWipeSettings.layers;
        if (layer < 0 || layer >= layers.size())
            return nullptr;
        return &layers[layer].color;
    }
    const char *field = slot == QLatin1String("primary")      ? row->primary
                        : slot == QLatin1String("secondary")  ? row->secondary
                        : slot == QLatin1String("background") ? row->background
                                                              : nullptr;
    return field ? colourFieldOf(params, field) : nullptr;
}

// Expects a key of the form "color/primary/R" and sets that one channel, leaving the others, so a
// full colour takes three calls. False means only that the key has fewer than three parts; a
// non-finite value, an unknown slot or an unknown channel returns true with no colour changed.
bool applyColorKey(AnimationParams &params, const QString &key, float value)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return false;
    const QString &slot = parts.at(1);
    const QString &channel = parts.at(2);
    if (!std::isfinite(value))
        return true;
    // Setting any channel of the primary colour also turns random colour off for these two types.
    // This comes after the finite test, so a bad number does not touch the switch.
    if (slot == QLatin1String("primary")) {
        if (params.type == 2)
            params.ballSettings.randomColor = false;
        else if (params.type == 51)
            params.colorWipeSettings.randomColor = false;
    }
    QColor *target = colorSlot(params, slot);
    if (!target)
        return true;
    // Clamped before the conversion, so any finite number gives a level in 0..255.
    const float scaled = std::clamp(value * 255.0f, 0.0f, 255.0f);
    // 0.5 scales to 127.5 and rounds to 128; -1 gives 0 and 2 gives 255. A product that overflows
    // to infinity is clamped to 255 as well.
    const int level = int(std::round(scaled));
    if (channel == QLatin1String("R"))
        target->setRed(level);
    else if (channel == QLatin1String("G"))
        target->setGreen(level);
    else if (channel == QLatin1String("B"))
        target->setBlue(level);
    return true;
}

QString enhancementFieldOf(const QString &key)
{
    // Takes what follows the last slash, so "enhancement/gamma" gives "gamma" and a name without a
    // slash is returned whole.
    return key.section(QLatin1Char('/'), -1);
}

// Returns true only when a field was written. Unlike applyColorKey, it reports a non-finite value
// as false, the same answer as for an unknown name, and the filter is then unchanged.
bool applyEnhancementKey(FilterParams &filter, const QString &key, float value,
                         const ValueRange &range)
{
    if (!std::isfinite(value))
        return false;
    const QString name = enhancementFieldOf(key);
    qint32 *integer = name == QLatin1String("red_channel")     ? &filter.red_channel
                      : name == QLatin1String("green_channel") ? &filter.green_channel
                      : name == QLatin1String("blue_channel")  ? &filter.blue_channel
                      : name == QLatin1String("brightness")    ? &filter.brightness
                                                               : nullptr;
    // The four whole-number fields are rounded before the range is applied, while contrast and
    // gamma keep their fraction. The cast relies on the limits of the range fitting into 32 bits.
    if (integer) {
        *integer = static_cast<qint32>(range.clampedWhole(std::round(double(value))));
        return true;
    }
    double *real = name == QLatin1String("contrast") ? &filter.contrast
                   : name == QLatin1String("gamma")  ? &filter.gamma
                                                     : nullptr;
    if (!real)
        return false;
    *real = range.clamped(double(value));
    return true;
}

// Compares the whole key, prefix and letter case included; anything else is None.
AudioKey audioKeyOf(const QString &key)
{
    if (key == QLatin1String("audio/isAudioReactive"))
        return AudioKey::Reactive;
    if (key == QLatin1String("audio/bassGain"))
        return AudioKey::Bass;
    if (key == QLatin1String("audio/midGain"))
        return AudioKey::Mid;
    if (key == QLatin1String("audio/trebleGain"))
        return AudioKey::Treble;
    return AudioKey::None;
}

bool applyAudioGain(ReactionSettings &settings, AudioKey key, float value, const ValueRange &range)
{
    if (!std::isfinite(value))
        return false;
    double *gain = key == AudioKey::Bass     ? &settings.bassGain
                   : key == AudioKey::Mid    ? &settings.midGain
                   : key == AudioKey::Treble ? &settings.trebleGain
                                             : nullptr;
    // Reactive and None have no gain behind them and return false here, so the caller has to
    // handle the on/off key itself.
    if (!gain)
        return false;
    *gain = range.clamped(double(value));
    return true;
}

const FrameControl *frameControlFor(const QString &name)
{
    // The table is static, so the returned pointer stays valid after the call and must not be
    // deleted. The lookup wants the bare name, such as "zoom" and not "frame/zoom"; the last
    // column says which kind of control the second one names.
    static const FrameControl controls[] = {
        {"zoom", "spinZoom", FrameControl::DoubleSpin},
        {"posX", "spinPosX", FrameControl::DoubleSpin},
        {"posY", "spinPosY", FrameControl::DoubleSpin},
        {"rotate", "spinRotate", FrameControl::DoubleSpin},
        {"repX_type", "cboxRepX", FrameControl::ComboIndex},
        {"repX_val", "sliderRepX", FrameControl::Slider},
        {"repY_type", "cboxRepY", FrameControl::ComboIndex},
        {"repY_val", "sliderRepY", FrameControl::Slider},
        {"viewOption", "cboxView", FrameControl::ComboIndex},
        {"neonIntensity", "spinNeon", FrameControl::DoubleSpin},
    };
    for (const FrameControl &control : controls) {
        if (name == QLatin1String(control.name))
            return &control;
    }
    return nullptr;
}

QString fadeNameOf(const QString &key)
{
    // Takes the second part only: "fade/in" and "fade/in/x" both give "in", and a key without a
    // slash gives an empty string. enhancementFieldOf differs in taking the last part.
    return key.section(QLatin1Char('/'), 1, 1);
}

} // namespace ilo::osc
