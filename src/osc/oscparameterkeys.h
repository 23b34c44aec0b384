#pragma once

// Remote-control parameter keys: which OSC key sets which field of which settings struct, and how
// a received number becomes that field's value. The table is data (oscparameterkeys.cpp); the
// fields are found through the settings structs' field visitor, so a key can only ever reach a
// field of the kind the table names.

#include "core/params/animationparams.h"

#include <QString>

#include <cstddef>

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
// Rounded to the nearest integer, halves away from zero, within the int range.
bool toRoundedInt(float value, qint32 *out);

enum class KeyResult {
    Stored,       // the field took the value
    UnknownKey,   // no such key for the type (or a type without keys): nothing changed
    Rejected,     // the value was not a finite number: nothing changed
};

// Writes `value` into the field that `key` names for the type stored in params (params.type), the
// video keys of type 118 included. The caller holds the lock that guards params.
KeyResult applyParameterKey(AnimationParams &params, const QString &key, float value);

} // namespace ilo::osc
