#pragma once

// The messages of a Qt Linguist catalogue (translations/halvora_<code>.ts) as the file holds
// them: context, source text and translation (or its plural forms).

#include <QFile>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace testutil {

// One message of a catalogue as the file holds it.
struct CatalogueEntry {
    QString context;
    QString source;
    QString type;          // the translation's "type" attribute
    QStringList forms;     // the translation, or its plural forms
};

inline QList<CatalogueEntry> readCatalogue(const QString &path, QString *language, QString *error)
{
    QList<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = CatalogueEntry{context, {}, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                entry.forms = {xml.readElementText()};
            }
            if (entry.forms.isEmpty())
                entry.forms = {QString()};
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

} // namespace testutil
