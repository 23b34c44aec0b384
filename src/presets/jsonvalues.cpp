/*
 * Converts single JSON values strictly and turns colours to and from text. The JSON type is
 * checked first, because Qt's own conversions give 0, false or empty text for a wrong type, which
 * would look like a stored value.
 */
#include "jsonvalues.h"

#include <cmath>
#include <limits>

namespace ilo::settingsjson {

std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d)
        return std::nullopt;
    // Both limits are exact as doubles, so 2147483647 passes, 2147483648 does not, and the cast
    // below cannot overflow.
    if (d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(d);
}

std::optional<int> truncatedNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = std::trunc(value.toDouble());
    // The negated test also catches NaN, which must not reach the cast; 2.9 passes as 2.
    if (!(d > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(d < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(d);
}

std::optional<double> number(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<bool> truthValue(const QJsonValue &value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<QString> text(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QColor colourFromName(const QString &name)
{
    return QColor::fromString(name);
}

QString colourName(const QColor &colour, bool withAlpha)
{
    return colour.name(withAlpha ? QColor::HexArgb : QColor::HexRgb);
}

} // namespace ilo::settingsjson
