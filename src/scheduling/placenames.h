#pragma once

// Country and state names in the language the interface speaks. The location database, the
// schedule files and every comparison name a place in English (the database's own names); only
// what a box shows is translated. The translations are the system's iso-codes catalogues
// (gettext files <root>/<code>/LC_MESSAGES/iso_3166-1.mo for countries, iso_3166-2.mo for
// states), read once per language. A name a catalogue lacks, a missing catalogue or English
// shows the English name.
//
// GUI thread only: the language is set by whoever installs the interface language.

#include <QHash>
#include <QString>

namespace ilo::scheduling {

// The msgid -> msgstr pairs of one gettext catalogue (.mo). An unreadable or malformed file gives
// an empty table; an entry with an empty translation is left out.
QHash<QString, QString> readGettextCatalogue(const QString &path);

class PlaceNames
{
public:
    // The two-letter code of the interface language; "en" (or empty) shows the English names.
    static void setLanguage(const QString &code);
    static QString language();
    // The folder that holds <code>/LC_MESSAGES (the system's locale folder by default).
    static void setCatalogueRoot(const QString &root);

    static QString country(const QString &english);
    static QString state(const QString &english);

private:
    static void load();
};

} // namespace ilo::scheduling
