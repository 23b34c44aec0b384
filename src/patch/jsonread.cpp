/*
 * Hands back a JSON value when its stored type is the one asked for, and the caller's fallback
 * otherwise.
 */
#include "jsonread.h"

#include <cmath>
#include <limits>

namespace ilo::jsonread {

int toInt(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // Written as a negated range test so that NaN fails too. 12.0 gives 12, while 12.5 and
    // 3000000000 give the fallback.
    if (!(number >= double(std::numeric_limits<int>::min())
          && number <= double(std::numeric_limits<int>::max()))
        || std::floor(number) != number)
        return fallback;
    return int(number);
}

double toDouble(const QJsonValue &value, double fallback)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

bool toBool(const QJsonValue &value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

QString toString(const QJsonValue &value, const QString &fallback)
{
    return value.isString() ? value.toString() : fallback;
}

} // namespace ilo::jsonread
