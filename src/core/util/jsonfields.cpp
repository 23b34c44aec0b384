/*
 * Each reader writes the caller's variable only after the JSON type matches, so defaults can be
 * set first and read over.
 */
#include "jsonfields.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace ilo::jsonfields {

void readInt(const QJsonObject &object, const char *key, int &field)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isDouble())
        return;
    const double d = v.toDouble();
    // 3.0 is taken and 3.5 is not. The range is tested before the cast, because converting a
    // double outside int's range is undefined behaviour.
    if (std::floor(d) != d || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()))
        return;
    field = static_cast<int>(d);
}

void readDouble(const QJsonObject &object, const char *key, double &field)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isDouble())
        field = v.toDouble();
}

void readBool(const QJsonObject &object, const char *key, bool &field)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isBool())
        field = v.toBool();
}

void readString(const QJsonObject &object, const char *key, QString &field)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isString())
        field = v.toString();
}

} // namespace ilo::jsonfields
