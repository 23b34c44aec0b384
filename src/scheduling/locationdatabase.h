#pragma once

// The built-in location database: countries, their states and their cities with position and
// IANA time zone. Read and parsed once, then kept.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace ilo::scheduling {

struct LocationCity {
    QString name;
    double latitude = 0.0;
    double longitude = 0.0;
    QByteArray timeZoneId;
    QJsonObject object; // the city as stored (its keys as in the database)
};

class LocationDatabase
{
public:
    // The state name that stands for a country's cities without a state.
    static const QString kNoState;
    // The resource the program ships (qCompress form).
    static const QString kResourcePath;

    // Reads path: plain JSON, or JSON in qCompress form. Not an array, or unreadable: empty.
    explicit LocationDatabase(const QString &path = kResourcePath);
    bool isLoaded() const { return m_loaded; }

    // Ascending by UTF-16 code units.
    QStringList countries() const;
    // The country's state names ascending by UTF-16 code units (a name may occur twice); empty
    // for an unknown country or one without states.
    QStringList states(const QString &country) const;
    // In file order: the cities of the country's first state of that name, or its cities without
    // a state for kNoState.
    QList<LocationCity> cities(const QString &country, const QString &state) const;

    // The process-wide shipped database, parsed at the first use.
    static const LocationDatabase &shipped();

private:
    struct Country {
        QString name;
        QList<QPair<QString, QJsonArray>> states;
        QJsonArray citiesNoState;
    };
    QList<Country> m_countries;
    bool m_loaded = false;
};

// UTF-16 code unit order (QString's own comparison).
void sortByUtf16(QStringList &names);

} // namespace ilo::scheduling
