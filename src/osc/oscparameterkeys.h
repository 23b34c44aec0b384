#pragma once

// Remote-control parameter keys: which OSC key sets which field of which settings struct, and how
// a received number becomes that field's value. The table is data (oscparameterkeys.cpp); the
// fields are found through the settings structs' field visitor, so a key can only ever reach a
// field of the kind the table names. Every value a key stores is first brought into the range a
// user can give that field (RangeLookup: the settings windows' own controls, and the speed panel
// for a type's speed), so nothing from the network stores what a user could not set; a field no
// control offers has no key.

#include "core/params/animationparams.h"
#include "core/params/valuerange.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace ilo::osc {

enum class FieldKind { Int, Bool, Double, Float };

struct ParameterKey {
    AnimationType type;
    const char *key;     // as it stands in the OSC address (case-sensitive)
    FieldKind kind;
    const char *field;   // the field's name where it differs from the key, else null

    const char *fieldName() const { return field ? field : key; }
};

// The whole table, grouped by type in ascending type order.
const ParameterKey *parameterKeys();
std::size_t parameterKeyCount();
// The entry of `key` for `type`, or null.
const ParameterKey *findParameterKey(AnimationType type, const QString &key);

// Number conversions. A non-finite value gives no result; every other value is clamped to the
// target's range before it is converted (ints truncate toward zero; bools are "above 0.5").
bool toIntField(float value, qint32 *out);
bool toBoolField(float value, bool *out);

enum class KeyResult {
    Stored,       // the field took the value, brought into its range
    UnknownKey,   // no such key for the type (or a type without keys): nothing changed
    Rejected,     // the value was not a finite number: nothing changed
    NoRange,      // nothing tells what a user may set the field to: nothing changed
};

// What a user can set the field `field` (the struct's own name) of the type's settings to;
// nullopt when no control offers it.
using RangeLookup = std::function<std::optional<ValueRange>(AnimationType type, const char *field)>;

// Writes `value` into the field that `key` names for the type stored in params (params.type), the
// video keys of type 118 included: a whole-number field takes it cut toward zero, then the
// nearest whole number of its range; a real field the nearest value of its range; a switch is on
// above 0.5. The caller holds the lock that guards params.
KeyResult applyParameterKey(AnimationParams &params, const QString &key, float value,
                            const RangeLookup &rangeOf);

} // namespace ilo::osc
