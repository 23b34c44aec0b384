#pragma once

// Conversion of patch documents of the older layout, in which every fixture carried its own
// output records, into the current layout in which groups hold Corvanes and Corvanes hold
// fixtures. Works on JSON only: the result is loaded by the ordinary patch reader.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace ilo {

class LegacyPatchConverter
{
public:
    // What one conversion did.
    struct Report {
        bool ok = false;
        QString error;
        QList<QString> warnings;
        int groupsBefore = 0;
        int fixturesBefore = 0;
        int corvaneRecordsBefore = 0;
        int ledsBefore = 0;
        int kineticsBefore = 0;
        int sceneItemsBefore = 0;
        int groupsAfter = 0;
        int corvanesAfter = 0;
        int fixturesAfter = 0;
        int ledsAfter = 0;
        int kineticsAfter = 0;
        int sceneItemsAfter = 0;
        int fixturesSplit = 0;
        int corvaneRecordsMerged = 0;
        int fixturesDropped = 0;
        int sceneItemsCreated = 0;
        int sceneItemsDropped = 0;

        bool ledsConserved() const
        {
            return ledsBefore == ledsAfter && kineticsBefore == kineticsAfter;
        }
        bool hasWarnings() const { return !ledsConserved() || !warnings.isEmpty(); }
    };

    static bool isLegacyPatch(const QJsonObject &document);
    // The converted document, or an empty object when the document cannot be converted.
    // report may be null.
    static QJsonObject upgradePatchJson(const QJsonObject &document, Report *report);

    // "a.b.c.d" from an address array (elements that are not numbers read as 0).
    static QString ipKeyString(const QJsonArray &address);
    // At least four elements and one of them non-zero.
    static bool ipLooksSet(const QJsonArray &address);
    // Removes the counts in parentheses that older files appended to names ("Strip A (12)").
    static QString stripStaleCount(const QString &name);
};

} // namespace ilo
