#pragma once

// Lenient, strictly typed reading of JSON values: a missing value or one of another JSON type
// reads as the given default, and array elements past the end read as defaults too, so a
// reader never indexes outside what the document holds.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace ilo::jsonread {

// A whole number inside the 32-bit signed range, else the default.
int toInt(const QJsonValue &value, int fallback);
double toDouble(const QJsonValue &value, double fallback);
bool toBool(const QJsonValue &value, bool fallback);
QString toString(const QJsonValue &value, const QString &fallback = QString());

inline int intAt(const QJsonObject &object, QLatin1String key, int fallback)
{
    return toInt(object.value(key), fallback);
}
inline double doubleAt(const QJsonObject &object, QLatin1String key, double fallback)
{
    return toDouble(object.value(key), fallback);
}
inline bool boolAt(const QJsonObject &object, QLatin1String key, bool fallback)
{
    return toBool(object.value(key), fallback);
}
inline QString stringAt(const QJsonObject &object, QLatin1String key,
                        const QString &fallback = QString())
{
    return toString(object.value(key), fallback);
}
inline QJsonArray arrayAt(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toArray();
}
inline QJsonObject objectAt(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toObject();
}

// Element index of array, read as a number / whole number; 0 beyond the end or of another type.
inline double doubleAt(const QJsonArray &array, qsizetype index)
{
    return index >= 0 && index < array.size() ? toDouble(array.at(index), 0.0) : 0.0;
}
inline int intAt(const QJsonArray &array, qsizetype index)
{
    return index >= 0 && index < array.size() ? toInt(array.at(index), 0) : 0;
}

// The low 16 or 8 bits of an integer, as the narrower model fields keep it.
inline quint16 low16(int value) { return quint16(quint32(value) & 0xffffu); }
inline quint8 low8(int value) { return quint8(quint32(value) & 0xffu); }

} // namespace ilo::jsonread
