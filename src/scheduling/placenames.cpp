/*
 * Translates English place names through tables held in one process-wide state. Changing the
 * language or a folder reloads the tables at once, so lookups touch no catalogue files. The
 * gettext files are decoded here from their binary layout, and the state table then gains extra
 * keys built from a JSON list. Setting the folders while the language is still English avoids
 * reading the catalogues twice.
 */
#include "placenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtEndian>

namespace ilo::scheduling {

namespace {

struct State {
    QString code = QStringLiteral("en");
    QString root = QStringLiteral("/usr/share/locale");
    QString subdivisions = QStringLiteral("/usr/share/iso-codes/json");
    QHash<QString, QString> countries;
    QHash<QString, QString> states;
};

// The catalogue's state names also under the names the database gives the same subdivisions:
// iso-codes' name with its type after it ("Ankara Province") or before it ("Municipality of
// X"). A form two subdivisions share with different translations is left out.
void addNamesWithTypes(const QString &listFolder, QHash<QString, QString> &states)
{
    QFile file(QDir(listFolder).filePath(QStringLiteral("iso_3166-2.json")));
    // With no state names loaded there is nothing to extend, so the list is not parsed. The 64 MiB
    // limit bounds what readAll() takes into memory.
    if (states.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return;
    const QJsonArray subdivisions =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("3166-2")).toArray();
    // Collected apart from the catalogue's names, so that a form built here is not itself taken
    // for a subdivision's name later in the loop.
    QHash<QString, QString> typed;
    QSet<QString> shared;
    for (const QJsonValue &value : subdivisions) {
        const QJsonObject subdivision = value.toObject();
        const QString name = subdivision.value(QStringLiteral("name")).toString();
        const QString type = subdivision.value(QStringLiteral("type")).toString();
        const auto translated = states.constFind(name);
        if (name.isEmpty() || type.isEmpty() || translated == states.constEnd())
            continue;
        for (const QString &form : {name + QLatin1Char(' ') + type, type + QStringLiteral(" of ") + name}) {
            // The translation depends on the name alone, so a conflict needs two names: "North"
            // with type "Rural District" and "North Rural" with type "District" both give "North
            // Rural District".
            const auto known = typed.constFind(form);
            if (known != typed.constEnd() && *known != *translated)
                shared.insert(form);
            typed.insert(form, *translated);
        }
    }
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        // The catalogue's own entry wins over a built form.
        if (!shared.contains(it.key()) && !states.contains(it.key()))
            states.insert(it.key(), it.value());
    }
}

// Countries the database names by a name the system's catalogues of some languages do not know
// yet, translated by the program's catalogues. Nothing reads this list at run time.
[[maybe_unused]] const char *const kNewerCountryNames[] = {
    QT_TRANSLATE_NOOP("PlaceNames", "Czechia"),
    QT_TRANSLATE_NOOP("PlaceNames", "Eswatini"),
    QT_TRANSLATE_NOOP("PlaceNames", "North Macedonia"),
    QT_TRANSLATE_NOOP("PlaceNames", "Türkiye"),
};

State &catalogues()
{
    static State s;
    return s;
}

// The text of a catalogue string up to its first NUL (a plural form or context follows it).
QString firstForm(const QByteArray &bytes, quint32 length, quint32 offset)
{
    // The sum is taken in 64 bits because it could wrap in 32: 0xFFFFFFF0 + 0x20 would give 0x10
    // and pass. A string outside the file reads as empty, which drops its entry.
    if (quint64(offset) + length > quint64(bytes.size()))
        return QString();
    const QByteArray raw = bytes.mid(qsizetype(offset), qsizetype(length));
    const qsizetype nul = raw.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? raw : raw.left(nul));
}

} // namespace

QHash<QString, QString> readGettextCatalogue(const QString &path)
{
    QHash<QString, QString> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return table;
    const QByteArray bytes = file.readAll();
    // The fixed header of a .mo file is seven 32-bit words.
    if (bytes.size() < 28)
        return table;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 magic = qFromLittleEndian<quint32>(data);
    bool little = true;
    // A .mo file may be in either byte order; the one in which the magic number matches is used
    // for the later words.
    if (magic == 0x950412deU)
        little = true;
    else if (qFromBigEndian<quint32>(data) == 0x950412deU)
        little = false;
    else
        return table;
    const auto word = [&](quint64 at) -> quint32 {
        if (at + 4 > quint64(bytes.size()))
            return 0;
        return little ? qFromLittleEndian<quint32>(data + at) : qFromBigEndian<quint32>(data + at);
    };
    const quint32 count = word(8);
    const quint32 originals = word(12);
    const quint32 translations = word(16);
    // Each table row is 8 bytes, a length and then an offset, so row 2 of a table at 28 starts at
    // 44. Checking both tables before reserve() keeps a false count from requesting memory out of
    // proportion to the file.
    if (quint64(originals) + quint64(count) * 8 > quint64(bytes.size())
        || quint64(translations) + quint64(count) * 8 > quint64(bytes.size()))
        return table;
    table.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        // Row i of the first table pairs with row i of the second.
        const QString id = firstForm(bytes, word(originals + 8ULL * i), word(originals + 8ULL * i + 4));
        if (id.isEmpty())
            continue; // the catalogue's header
        const QString text =
            firstForm(bytes, word(translations + 8ULL * i), word(translations + 8ULL * i + 4));
        // Leaving out an untranslated entry lets the lookups fall back as they do for an unknown
        // name.
        if (!text.isEmpty())
            table.insert(id, text);
    }
    return table;
}

void PlaceNames::setLanguage(const QString &code)
{
    // Empty becomes "en" before the comparison, so switching between the two reloads nothing.
    const QString wanted = code.isEmpty() ? QStringLiteral("en") : code;
    if (wanted == catalogues().code)
        return;
    catalogues().code = wanted;
    load();
}

QString PlaceNames::language()
{
    return catalogues().code;
}

void PlaceNames::setCatalogueRoot(const QString &root)
{
    catalogues().root = root;
    load();
}

void PlaceNames::setSubdivisionListFolder(const QString &folder)
{
    catalogues().subdivisions = folder;
    load();
}

void PlaceNames::load()
{
    State &s = catalogues();
    // Cleared first, so that English or a language without catalogues does not keep the previous
    // language's names.
    s.countries.clear();
    s.states.clear();
    if (s.code == QLatin1String("en"))
        return;
    // With the default root, "fr" gives /usr/share/locale/fr/LC_MESSAGES.
    const QDir folder(QDir(s.root).filePath(s.code + QStringLiteral("/LC_MESSAGES")));
    s.countries = readGettextCatalogue(folder.filePath(QStringLiteral("iso_3166-1.mo")));
    s.states = readGettextCatalogue(folder.filePath(QStringLiteral("iso_3166-2.mo")));
    // Has to follow the catalogue read, because it looks up and extends the names just loaded.
    addNamesWithTypes(s.subdivisions, s.states);
}

QString PlaceNames::country(const QString &english)
{
    const State &s = catalogues();
    const auto known = s.countries.constFind(english);
    if (known != s.countries.constEnd())
        return *known;
    if (s.code == QLatin1String("en") || english.isEmpty())
        return english;
    // The context must equal the one in kNewerCountryNames, or those translations are not found.
    // With no translation, translate() returns the English text.
    return QCoreApplication::translate("PlaceNames", english.toUtf8().constData());
}

QString PlaceNames::state(const QString &english)
{
    return catalogues().states.value(english, english);
}

} // namespace ilo::scheduling
