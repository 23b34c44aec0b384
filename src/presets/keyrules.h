#pragma once

// How a settings document's keys map onto the settings structs and how each key is read back.
//
// The keys themselves come from the settings structs: every stored field is written under its
// member name (see core/params/settingsfields.h). What differs per type and per key is what a
// reader stores when a key is missing or unusable. A rule set describes that in two layers:
//   - one policy per type: the fallback of its plain fields and the rule of its colours;
//   - an exception table naming the few keys that read differently (fixed values, older alias
//     keys, keys read only when present).
// The preset file reader uses presetFileRules(); other documents may bring their own rule set.

#include "core/params/catalogue.h"

#include <QtGlobal>

namespace ilo::settingsjson {

// What a read stores when a key gives no usable value.
enum class Fallback : quint8 {
    Zero,       // 0, 0.0, false, empty text, an invalid colour, an empty list
    Kept,       // the field keeps its value (list entries: skipped)
    KeptOpaque, // colours: the field's colour re-read from its written form ("#rrggbb": alpha 255)
    Value,      // the rule's fixed value, given as text and converted to the field's type
};

// How a number becomes an int field.
enum class IntForm : quint8 {
    Whole,     // only a whole number within the int range converts
    Truncated, // any number, truncated toward zero and bounded to the int range
};

struct KeyRule {
    const char *key = nullptr;
    Fallback absent = Fallback::Kept;    // the key is missing
    Fallback mistyped = Fallback::Kept;  // present with another JSON type, null included
    Fallback unparsed = Fallback::Zero;  // a string that names no colour (colours, colour lists)
    const char *value = nullptr;         // for Fallback::Value: "2.0", "15", "true", "#FFFFFF"
    const char *alias = nullptr;         // older key read when `key` is missing
    Fallback aliasMistyped = Fallback::Kept; // the alias present with another JSON type
    bool aliasKeepsMistyped = false;     // use aliasMistyped instead of mistyped for the alias
    IntForm intForm = IntForm::Whole;
    bool read = true;                    // false: the document's key is not read at all
    bool written = true;                 // false: the document does not carry the key
    bool rgbColours = false;             // colours of the key are written "#rrggbb" regardless

    constexpr KeyRule withAlias(const char *older) const
    {
        KeyRule r = *this;
        r.alias = older;
        return r;
    }
    // The alias falls back to the field's value when it is not a number, unlike the key.
    constexpr KeyRule aliasKeepsWhenMistyped(const char *older) const
    {
        KeyRule r = withAlias(older);
        r.aliasKeepsMistyped = true;
        r.aliasMistyped = Fallback::Kept;
        return r;
    }
    constexpr KeyRule truncated() const
    {
        KeyRule r = *this;
        r.intForm = IntForm::Truncated;
        return r;
    }
    constexpr KeyRule withoutAlpha() const
    {
        KeyRule r = *this;
        r.rgbColours = true;
        return r;
    }
};

// Rule makers, named after how the key reads.
constexpr KeyRule zero(const char *key)
{
    return {key, Fallback::Zero, Fallback::Zero, Fallback::Zero};
}
constexpr KeyRule kept(const char *key)
{
    return {key, Fallback::Kept, Fallback::Kept, Fallback::Kept};
}
constexpr KeyRule fixed(const char *key, const char *value)
{
    return {key, Fallback::Value, Fallback::Value, Fallback::Zero, value};
}
// A missing key takes `absentValue`; a present value of another type gives zero.
constexpr KeyRule onlyIfPresent(const char *key, const char *absentValue)
{
    return {key, Fallback::Value, Fallback::Zero, Fallback::Zero, absentValue};
}
// A missing key keeps the field; anything present that is not a usable value gives zero.
constexpr KeyRule keptIfAbsent(const char *key)
{
    return {key, Fallback::Kept, Fallback::Zero, Fallback::Zero};
}
// The key is written but this kind of document does not read it back.
constexpr KeyRule notRead(const char *key)
{
    KeyRule r = kept(key);
    r.read = false;
    return r;
}
// The field is neither written nor read by this kind of document.
constexpr KeyRule omitted(const char *key)
{
    KeyRule r = notRead(key);
    r.written = false;
    return r;
}
constexpr KeyRule colour(const char *key) { return zero(key); }
constexpr KeyRule colourAbsentKept(const char *key)
{
    return {key, Fallback::KeptOpaque, Fallback::KeptOpaque, Fallback::Zero};
}
constexpr KeyRule colourOrKept(const char *key) { return kept(key); }
constexpr KeyRule colourIfPresent(const char *key) { return keptIfAbsent(key); }
constexpr KeyRule colourAbsentText(const char *key, const char *text)
{
    return {key, Fallback::Value, Fallback::Value, Fallback::Zero, text};
}

// The fallback of the plain fields (numbers, flags, texts) of a type without an exception.
enum class Policy : quint8 { Zero, Kept };

// The rule of the colours (and colour lists) of a type without an exception.
enum class ColourRule : quint8 {
    Colour,           // every unusable value gives an invalid colour; lists are emptied
    ColourAbsentKept, // missing or not a string keeps the colour (alpha 255); lists are emptied
    ColourOrKept,     // anything unusable keeps the colour; lists keep entries only when valid
};

struct TypePolicy {
    AnimationType type;
    Policy policy;
    ColourRule colours;
};

struct KeyException {
    AnimationType type;
    KeyRule rule;
};

struct RuleSet {
    const TypePolicy *policies;
    int policyCount;
    const KeyException *exceptions;
    int exceptionCount;
    const KeyRule *layerRules; // the keys of each Color Wipe layer object
    int layerRuleCount;
    bool coloursWithAlpha = false; // every colour "#aarrggbb", else by type (writesColourAlpha)

    const TypePolicy *policy(AnimationType type) const;
    // The exception for the key of the type, or null when the key follows the policy.
    const KeyRule *exception(AnimationType type, const char *key) const;
    const KeyRule *layerRule(const char *key) const;
};

// Whether colours of the type are written "#aarrggbb" (alpha first) rather than "#rrggbb".
bool writesColourAlpha(AnimationType type);
// The same for a document read or written by `rules`.
bool writesColourAlpha(const RuleSet &rules, AnimationType type);

// The rules of the "settings" object of preset files.
const RuleSet &presetFileRules();

} // namespace ilo::settingsjson
