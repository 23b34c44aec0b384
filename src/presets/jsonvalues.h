#pragma once

// Conversions of single JSON values as the settings documents define them. Each returns
// nothing when the value does not convert, so callers decide what a bad value means.

#include <QColor>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace ilo::settingsjson {

// A JSON number whose value is whole and fits a signed 32-bit integer (3.0 counts; 2.5, 1e10,
// "3" and true do not).
std::optional<int> wholeNumber(const QJsonValue &value);
// Any JSON number, truncated toward zero and bounded to the signed 32-bit range.
std::optional<int> truncatedNumber(const QJsonValue &value);
// Any JSON number.
std::optional<double> number(const QJsonValue &value);
// JSON true or false only.
std::optional<bool> truthValue(const QJsonValue &value);
// A JSON string only.
std::optional<QString> text(const QJsonValue &value);

// A colour name: "#" with 3, 6, 9 or 12 hexadecimal digits (red, green, blue) or 8 (alpha
// first), an SVG colour keyword, or "transparent". Anything else gives an invalid colour.
QColor colourFromName(const QString &name);

// The written form of a colour: "#rrggbb", or "#aarrggbb" when withAlpha is set (lower case).
QString colourName(const QColor &colour, bool withAlpha);

} // namespace ilo::settingsjson
