#pragma once

// Reading the settings structs of an AnimationParams field by field, through the structs' own
// field lists: which fields differ between two parameter sets, and a field's value as a number.

#include "core/params/animationparams.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <vector>

namespace paramsfields {

// Names ("Stem.key") of the fields of `S` that differ between a and b; only stored fields when
// `storedOnly`.
template<class S> QStringList changed(const char *stem, const S &a, const S &b, bool storedOnly = false)
{
    std::vector<const void *> fields;
    a.forEachField([&](const char *, const auto &value, unsigned) { fields.push_back(&value); });
    QStringList out;
    std::size_t i = 0;
    b.forEachField([&](const char *key, const auto &value, unsigned flags) {
        using T = std::decay_t<decltype(value)>;
        const T &other = *static_cast<const T *>(fields[i++]);
        if (storedOnly && (flags & ilo::FieldNotStored))
            return;
        if (!(other == value))
            out << QStringLiteral("%1.%2").arg(QLatin1String(stem), QLatin1String(key));
    });
    return out;
}

// Every field of every settings struct that differs between a and b.
inline QStringList changedFields(const ilo::AnimationParams &a, const ilo::AnimationParams &b)
{
    QStringList out;
#define PARAMSFIELDS_CHANGED(typeNumber, Stem, member) out += changed(#Stem, a.member, b.member);
    ILO_FOR_EACH_SETTINGS(PARAMSFIELDS_CHANGED)
#undef PARAMSFIELDS_CHANGED
    return out;
}

// The stem of the settings struct of `type` ("Ball" for 2), empty for none.
inline QString stemOf(ilo::AnimationType type)
{
#define PARAMSFIELDS_STEM(typeNumber, Stem, member)                                                \
    if (type == typeNumber)                                                                        \
        return QStringLiteral(#Stem);
    ILO_FOR_EACH_SETTINGS(PARAMSFIELDS_STEM)
#undef PARAMSFIELDS_STEM
    return QString();
}

template<class S> std::optional<double> numberOf(const S &s, const QByteArray &key)
{
    std::optional<double> result;
    s.forEachField([&](const char *name, const auto &value, unsigned) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (key == name)
                result = double(value);
        }
    });
    return result;
}

// The field `key` of the settings struct of `type` as a number (bools 0/1), if it is one.
inline std::optional<double> numericField(const ilo::AnimationParams &p, ilo::AnimationType type,
                                          const QByteArray &key)
{
#define PARAMSFIELDS_NUMBER(typeNumber, Stem, member)                                              \
    if (type == typeNumber)                                                                        \
        return numberOf(p.member, key);
    ILO_FOR_EACH_SETTINGS(PARAMSFIELDS_NUMBER)
#undef PARAMSFIELDS_NUMBER
    return std::nullopt;
}

} // namespace paramsfields
