#pragma once

// Country and state names in the language the interface speaks. The location database, the
// schedule files and every comparison name a place in English (the database's own names); only
// what a box shows is translated. The translations are the system's iso-codes catalogues
// (gettext files <root>/<code>/LC_MESSAGES/iso_3166-1.mo for countries, iso_3166-2.mo for
// states), read once per language:
// - A state the database names as iso-codes does ("Adana"), or with the subdivision's type
//   after or before it as the database's source writes it ("Ankara Province" for iso-codes'
//   "Ankara" of type "Province", "Municipality of X"), shows the catalogue's name of it; the
//   types come from iso-codes' list of subdivisions (<json folder>/iso_3166-2.json).
// - A country the system's catalogue lacks (newer names such as "Czechia" or "Türkiye", which
//   some catalogues still know by their former names) shows the program's own translation
//   (context "PlaceNames" of its catalogues, keyed by the English name).
// A name no catalogue has, a missing catalogue or English shows the English name.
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
    // The folder that holds iso_3166-2.json (the system's iso-codes folder by default).
    static void setSubdivisionListFolder(const QString &folder);

    static QString country(const QString &english);
    static QString state(const QString &english);

private:
    static void load();
};

} // namespace ilo::scheduling
