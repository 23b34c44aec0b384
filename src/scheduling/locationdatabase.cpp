/*
 * Loads a JSON array of countries from a file or Qt resource and answers lookups on it. The
 * constructor does all the reading and parsing; the queries only walk the list it built, so after
 * a failed load they return empty lists. Cities stay raw JSON until cities() converts the ones
 * asked for. Names are matched exactly, and the first match wins.
 */
#include "locationdatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>

namespace ilo::scheduling {

const QString LocationDatabase::kNoState = QStringLiteral("_NO_STATE_");
const QString LocationDatabase::kResourcePath =
    QStringLiteral(":/location_database/location_database.json.qz");

void sortByUtf16(QStringList &names)
{
    // Case and accents count: "Zambia" comes before "Åland", as Z is 0x5A and Å is 0xC5.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b) < 0; });
}

LocationDatabase::LocationDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Location database: the file could not be opened:" << path;
        return;
    }
    QByteArray bytes = file.readAll();
    // qCompress data begins with the uncompressed length in four big-endian bytes, so below 16 MiB
    // its first byte is zero, unlike JSON text. If qUncompress fails it returns an empty array,
    // which then fails the array test below.
    if (!bytes.isEmpty() && bytes.front() != '[' && bytes.front() != '{'
        && !QChar(bytes.front()).isSpace())
        bytes = qUncompress(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray())
        return;
    const QJsonArray countries = document.array();
    m_countries.reserve(countries.size());
    for (const QJsonValue &value : countries) {
        // A value of the wrong type reads as an empty object, string or array, so a malformed
        // entry adds a country with an empty name instead of ending the load.
        const QJsonObject o = value.toObject();
        Country country;
        country.name = o.value(QStringLiteral("country")).toString();
        const QJsonArray states = o.value(QStringLiteral("states")).toArray();
        for (const QJsonValue &state : states) {
            const QJsonObject s = state.toObject();
            country.states.append({s.value(QStringLiteral("name")).toString(),
                                   s.value(QStringLiteral("cities")).toArray()});
        }
        country.citiesNoState = o.value(QStringLiteral("cities_no_state")).toArray();
        m_countries.append(std::move(country));
    }
    m_loaded = true;
}

QStringList LocationDatabase::countries() const
{
    QStringList names;
    names.reserve(m_countries.size());
    for (const Country &country : m_countries)
        names.append(country.name);
    sortByUtf16(names);
    return names;
}

QStringList LocationDatabase::states(const QString &country) const
{
    QStringList names;
    for (const Country &c : m_countries) {
        if (c.name != country)
            continue;
        for (const auto &state : c.states)
            names.append(state.first);
        break;
    }
    sortByUtf16(names);
    return names;
}

QList<LocationCity> LocationDatabase::cities(const QString &country, const QString &state) const
{
    QList<LocationCity> result;
    for (const Country &c : m_countries) {
        if (c.name != country)
            continue;
        QJsonArray list;
        // An unknown state leaves the list empty, so the result has no cities.
        if (state == kNoState) {
            list = c.citiesNoState;
        } else {
            for (const auto &s : c.states) {
                if (s.first == state) {
                    list = s.second;
                    break;
                }
            }
        }
        for (const QJsonValue &value : std::as_const(list)) {
            const QJsonObject o = value.toObject();
            LocationCity city;
            city.name = o.value(QStringLiteral("name")).toString();
            // A missing coordinate becomes 0.0; the raw object kept below still shows whether the
            // key existed.
            city.latitude = o.value(QStringLiteral("latitude")).toDouble(0.0);
            city.longitude = o.value(QStringLiteral("longitude")).toDouble(0.0);
            city.timeZoneId = o.value(QStringLiteral("timezone")).toString().toUtf8();
            city.object = o;
            result.append(city);
        }
        break;
    }
    return result;
}

const LocationDatabase &LocationDatabase::shipped()
{
    // Constructed once, on the first call; a failed load is kept and not retried.
    static const LocationDatabase database;
    return database;
}

} // namespace ilo::scheduling
