#pragma once

// Lenient readers of one field of a JSON object: the field keeps its value when the key is
// missing or holds another type; an integer field also when the number is not a whole number
// or lies outside int.

#include <QJsonObject>
#include <QString>

namespace ilo::jsonfields {

void readInt(const QJsonObject &object, const char *key, int &field);
void readDouble(const QJsonObject &object, const char *key, double &field);
void readBool(const QJsonObject &object, const char *key, bool &field);
void readString(const QJsonObject &object, const char *key, QString &field);

} // namespace ilo::jsonfields
