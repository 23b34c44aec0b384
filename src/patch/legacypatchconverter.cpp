/*
 * Rebuilds an old patch document by regrouping the output records inside its fixtures into
 * Corvanes, one per distinct address within a group. A run first marks the groups that already
 * have the current layout, then indexes the saved scene items, then converts or keeps each group
 * in turn. Fixtures are cut into parts and collected in buckets, and the buckets are then emitted
 * with their new indexes. The report's counters, the list of new scene items and the saved
 * selection are shared by these steps, so their order matters.
 */
#include "legacypatchconverter.h"

#include "channelaccounting.h"
#include "jsonread.h"
#include "legacyscenegeometry.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace ilo {

using namespace jsonread;
using namespace legacy;

namespace {

QString num(qint64 value)
{
    return QString::number(value);
}

// Packs both indexes into one hash key, the group in the upper half: group 2, fixture 5 gives
// 0x0000000200000005. Going through quint32 keeps a negative fixture index from spreading its sign
// bits over the group half. run() unpacks the key for its warnings.
quint64 sceneKey(int group, int fixture)
{
    return (quint64(quint32(group)) << 32) | quint64(quint32(fixture));
}

// One output record of an old fixture, together with the fixture's shared fields and its own scene
// item, held until its Corvane is emitted. The old indexes and recordIndex are kept so that the
// saved selection can be recognised after regrouping; cStartAdd is the sort key.
struct FixturePart {
    QJsonObject fixture;
    QJsonObject sceneItem;
    bool hasSceneItem = true;
    int oldGroup = 0;
    int oldFixture = 0;
    int recordIndex = 0;
    int cStartAdd = 0;
};

// Collects the parts of one group that go to the same address. The address and the name come from
// the record that opened the bucket; later records add their parts.
struct CorvBucket {
    QString key;
    QJsonArray targetIP;
    int net = 0;
    int subNet = 0;
    int universe = 0;
    QString name;
    int recordCount = 0;
    QList<FixturePart> parts;
};

// A group that already has the current layout: Corvanes and no fixture list of its own.
bool isCurrentLayoutGroup(const QJsonObject &group)
{
    // A group that still has a fixture list is converted even if it has Corvanes too. One with
    // neither key also counts as old and comes out with an empty Corvane list.
    return !group.contains(QLatin1String("fixtures"))
           && group.value(QLatin1String("corvanes")).isArray();
}

// Holds the state of a single run: counters, claims and offsets accumulate and are not reset, so
// each document needs a new object. The document and the report are held by reference and must
// outlive it.
class Conversion
{
public:
    Conversion(const QJsonObject &document, LegacyPatchConverter::Report &report)
        : m_document(document), m_report(report)
    {
    }

    QJsonObject run();

private:
    void indexSceneItems(const QJsonArray &items);
    QJsonObject convertGroup(int groupIndex, const QJsonObject &group);
    QJsonObject keepCurrentLayoutGroup(int groupIndex, const QJsonObject &group);
    void convertFixture(int groupIndex, int fixtureIndex, const QJsonObject &fixture,
                        QList<CorvBucket> &buckets, QHash<QString, int> &bucketByKey);
    QJsonArray emitCorvanes(int groupIndex, QList<CorvBucket> &buckets);
    void warn(const QString &text) { m_report.warnings.append(text); }

    const QJsonObject &m_document;
    LegacyPatchConverter::Report &m_report;
    QHash<quint64, OldSceneItem> m_sceneItems;
    // Keys in file order, because a QHash has no dependable order and the unmatched items are
    // reported in the order they were saved.
    QList<quint64> m_sceneOrder;
    // Keys of the items that a fixture has taken; what remains unclaimed after all groups is
    // reported as dropped.
    QSet<quint64> m_claimed;
    QSet<int> m_currentLayoutGroups;
    QHash<int, QJsonArray> m_keptSceneItems;
    QJsonArray m_newSceneItems;
    // Grows with each fixture that lacks a scene item, across all groups, so that successive
    // default frames get different offsets.
    double m_defaultOffset = 0.0;
    // The saved selection in old indexes, where the Corvane index is compared with a record's
    // position inside its fixture.
    int m_currentGroup = -1;
    int m_currentCorvane = -1;
    int m_currentFixture = -1;
    // The same selection in new indexes; a negative group means that it has not been found yet.
    int m_newGroup = -1;
    int m_newCorvane = -1;
    int m_newFixture = -1;
};

// Sorts the saved items into those kept for current-layout groups, those indexed for conversion
// and those dropped with a warning. It relies on m_currentLayoutGroups being filled already.
void Conversion::indexSceneItems(const QJsonArray &items)
{
    for (const QJsonValue &value : items) {
        const QJsonObject entry = value.toObject();
        // A missing or non-integer index reads as -1 and so ends up in the invalid-index branch
        // below.
        const int group = intAt(entry, QLatin1String("grpIndex"), -1);
        const int fixture = intAt(entry, QLatin1String("fixIndex"), -1);
        if (m_currentLayoutGroups.contains(group)) {
            // Items of a group kept as it was name their fixture by its current indexes; they
            // join the new list when their group is emitted.
            m_keptSceneItems[group].append(entry);
            continue;
        }
        if (group < 0 || fixture < 0) {
            warn(QCoreApplication::translate("LegacyPatchConverter", "Scene item saved with an invalid index (group %1, fixture %2); skipped.")
                     .arg(num(group), num(fixture)));
            ++m_report.sceneItemsDropped;
            continue;
        }
        const quint64 key = sceneKey(group, fixture);
        if (m_sceneItems.contains(key)) {
            warn(QCoreApplication::translate("LegacyPatchConverter", "Group %1 / fixture %2 has more than one scene item; the first one was used.")
                     .arg(num(group), num(fixture)));
            ++m_report.sceneItemsDropped;
            continue;
        }
        m_sceneItems.insert(key, parseSceneItem(entry));
        m_sceneOrder.append(key);
    }
}

// Cuts one old fixture into a part per output record and puts each part into the bucket for its
// address, opening buckets as needed. Nothing is emitted yet, because a part's final index depends
// on the other fixtures of the group.
void Conversion::convertFixture(int i, int j, const QJsonObject &oldFixture,
                                QList<CorvBucket> &buckets, QHash<QString, int> &bucketByKey)
{
    const QJsonArray records = arrayAt(oldFixture, QLatin1String("corvanes"));
    const QString name = stringAt(oldFixture, QLatin1String("fixtureName"));
    ++m_report.fixturesBefore;
    // Returning before the scene item is claimed means that run() later reports that item as
    // unmatched too.
    if (records.isEmpty()) {
        ++m_report.fixturesDropped;
        warn(QCoreApplication::translate("LegacyPatchConverter", "Group %1 / fixture %2 (\"%3\") holds no Corvane; not converted.")
                 .arg(num(i), num(j), name));
        return;
    }

    const quint64 key = sceneKey(i, j);
    OldSceneItem item;
    const auto found = m_sceneItems.constFind(key);
    if (found != m_sceneItems.constEnd()) {
        m_claimed.insert(key);
        item = *found;
    } else {
        item = defaultFrame(m_defaultOffset);
        m_defaultOffset += kDefaultFrameStep;
        warn(QCoreApplication::translate("LegacyPatchConverter", "Group %1 / fixture %2 (\"%3\") has no scene item; a default frame "
                                             "was made in the top left corner of the scene so "
                                             "that its pixels are kept. Place it where it belongs.")
                 .arg(num(i), num(j), name));
    }

    // A fixture with a single record keeps its name and is passed on without split geometry. For
    // the others the geometry is gathered once from all records, before the loop that makes the
    // parts.
    const bool split = records.size() > 1;
    SplitGeometry geometry;
    if (split)
        geometry = collectSplitGeometry(oldFixture, records, item);
    // Totals of the source side, taken from the records themselves; emitCorvanes counts the result
    // separately so that the two can be compared.
    for (const QJsonValue &record : records) {
        m_report.ledsBefore += int(arrayAt(record.toObject(), QLatin1String("leds")).size());
        m_report.kineticsBefore += int(arrayAt(record.toObject(), QLatin1String("kinetics")).size());
        ++m_report.corvaneRecordsBefore;
    }
    if (split) {
        ++m_report.fixturesSplit;
        if (geometry.fixtureZ.size() > 1) {
            warn(QCoreApplication::translate("LegacyPatchConverter", "Group %1 / fixture %2 (\"%3\") has %4 Z layers and was split "
                                                 "into %5 parts; check the part boundaries of "
                                                 "fixtures with depth.")
                     .arg(num(i), num(j), name, num(geometry.fixtureZ.size()),
                          num(records.size())));
        }
    }

    // The fields that every part starts from. The record list and the address are taken out
    // because the Corvane carries them in the new layout.
    QJsonObject base = oldFixture;
    base.remove(QLatin1String("corvanes"));
    base.remove(QLatin1String("targetIP"));
    const QJsonArray fallbackIP = arrayAt(oldFixture, QLatin1String("targetIP"));
    const int cStartAdd = intAt(oldFixture, QLatin1String("cStartAdd"), 0);

    for (int n = 0; n < records.size(); ++n) {
        const QJsonObject record = records.at(n).toObject();
        QJsonArray address = arrayAt(record, QLatin1String("targetIP"));
        // The record's own address wins when it is set. An all-zero one is replaced by the
        // fixture's address, but only if that one is set; otherwise the record's value stays.
        if (!LegacyPatchConverter::ipLooksSet(address) && LegacyPatchConverter::ipLooksSet(fallbackIP))
            address = fallbackIP;
        const int net = intAt(record, QLatin1String("Net"), 0);
        const int subNet = intAt(record, QLatin1String("subNet"), 0);
        const int universe = intAt(record, QLatin1String("universe"), 0);
        // The separators keep neighbouring numbers apart: net 1 with subnet 12 gives "|1|12|", net
        // 11 with subnet 2 gives "|11|2|".
        const QString bucketKey = QStringLiteral("%1|%2|%3|%4")
                                      .arg(LegacyPatchConverter::ipKeyString(address), num(net),
                                           num(subNet), num(universe));
        auto at = bucketByKey.constFind(bucketKey);
        if (at == bucketByKey.constEnd()) {
            CorvBucket bucket;
            bucket.key = bucketKey;
            bucket.targetIP = address;
            bucket.net = net;
            bucket.subNet = subNet;
            bucket.universe = universe;
            bucket.name = LegacyPatchConverter::stripStaleCount(
                stringAt(record, QLatin1String("corvaneName")));
            // A record without a name is called after its universe, for example "Corvane 3".
            if (bucket.name.isEmpty())
                bucket.name = QStringLiteral("Corvane %1").arg(universe);
            buckets.append(bucket);
            // The hash stores a position, not a pointer, since a growing list may move its
            // elements. For the same reason the reference below is taken after the append.
            at = bucketByKey.insert(bucketKey, int(buckets.size()) - 1);
        }
        CorvBucket &bucket = buckets[*at];
        ++bucket.recordCount;

        FixturePart part;
        part.fixture = base;
        part.fixture.insert(QLatin1String("leds"), arrayAt(record, QLatin1String("leds")));
        part.fixture.insert(QLatin1String("kinetics"), arrayAt(record, QLatin1String("kinetics")));
        // Parts of a split fixture would otherwise share one name: "Strip (24)" on universe 3
        // becomes "Strip . U3".
        if (split) {
            part.fixture.insert(QLatin1String("fixtureName"),
                                QStringLiteral("%1 . U%2")
                                    .arg(LegacyPatchConverter::stripStaleCount(name), num(universe)));
        }
        part.cStartAdd = cStartAdd;
        part.oldGroup = i;
        part.oldFixture = j;
        part.recordIndex = n;
        bool created = false;
        part.sceneItem = partSceneItem(item, split ? &geometry : nullptr, n, &created);
        if (created)
            ++m_report.sceneItemsCreated;
        bucket.parts.append(part);
    }
}

// Turns the buckets of one group into Corvanes in the order the buckets were opened, and gives
// fixtures and scene items their final indexes. This has to wait for the sort, which decides each
// fixture's place.
QJsonArray Conversion::emitCorvanes(int i, QList<CorvBucket> &buckets)
{
    // Names are counted before any is written, so that the first of several equal names gets its
    // address suffix as well.
    QHash<QString, int> nameCount;
    for (const CorvBucket &bucket : buckets)
        ++nameCount[bucket.name];

    QJsonArray corvanes;
    for (CorvBucket &bucket : buckets) {
        // Counts the records beyond the first: three records in one bucket add 2.
        if (bucket.recordCount > 1)
            m_report.corvaneRecordsMerged += bucket.recordCount - 1;
        // A stable sort keeps parts with equal cStartAdd in the order of their old fixtures and
        // records.
        std::stable_sort(bucket.parts.begin(), bucket.parts.end(),
                         [](const FixturePart &a, const FixturePart &b) {
                             return a.cStartAdd < b.cStartAdd;
                         });
        QString name = bucket.name;
        if (nameCount.value(name) >= 2 && !bucket.targetIP.isEmpty())
            name = QStringLiteral("%1 @%2").arg(name, LegacyPatchConverter::ipKeyString(bucket.targetIP));

        QJsonObject corvane;
        corvane.insert(QLatin1String("corvaneName"), name);
        corvane.insert(QLatin1String("universe"), bucket.universe);
        corvane.insert(QLatin1String("subNet"), bucket.subNet);
        corvane.insert(QLatin1String("Net"), bucket.net);
        corvane.insert(QLatin1String("targetIP"), bucket.targetIP);
        corvane.insert(QLatin1String("PortNo"),
                       portAddressKey(bucket.net, bucket.subNet, bucket.universe));
        // Equals the position this Corvane will have, because it is appended at the end of this
        // pass.
        const int corvaneIndex = int(corvanes.size());
        QJsonArray fixtures;
        for (const FixturePart &part : bucket.parts) {
            const int fixtureIndex = int(fixtures.size());
            // Counted from what is really emitted, which is what gives the comparison in
            // ledsConserved() its meaning.
            m_report.ledsAfter += int(arrayAt(part.fixture, QLatin1String("leds")).size());
            m_report.kineticsAfter += int(arrayAt(part.fixture, QLatin1String("kinetics")).size());
            fixtures.append(part.fixture);
            QJsonObject item = part.sceneItem;
            item.insert(QLatin1String("grpIndex"), i);
            item.insert(QLatin1String("corvIndex"), corvaneIndex);
            item.insert(QLatin1String("fixIndex"), fixtureIndex);
            m_newSceneItems.append(item);
            ++m_report.sceneItemsAfter;
            // The first match wins. With saved group 0, fixture 2 and Corvane 1, the part made
            // from record 1 of that fixture sets the new selection. A negative saved Corvane
            // accepts whichever part of the fixture is emitted first.
            if (m_newGroup < 0 && part.oldGroup == m_currentGroup
                && part.oldFixture == m_currentFixture
                && (part.recordIndex == m_currentCorvane || m_currentCorvane < 0)) {
                m_newGroup = i;
                m_newCorvane = corvaneIndex;
                m_newFixture = fixtureIndex;
            }
        }
        m_report.fixturesAfter += int(fixtures.size());
        corvane.insert(QLatin1String("fixtures"), fixtures);
        corvanes.append(corvane);
    }
    return corvanes;
}

// The buckets live for one group, so equal addresses in different groups stay separate Corvanes.
// Other entries of the group are carried over unchanged.
QJsonObject Conversion::convertGroup(int i, const QJsonObject &oldGroup)
{
    QList<CorvBucket> buckets;
    QHash<QString, int> bucketByKey;
    const QJsonArray fixtures = arrayAt(oldGroup, QLatin1String("fixtures"));
    for (int j = 0; j < fixtures.size(); ++j)
        convertFixture(i, j, fixtures.at(j).toObject(), buckets, bucketByKey);
    const QJsonArray corvanes = emitCorvanes(i, buckets);
    QJsonObject group = oldGroup;
    group.remove(QLatin1String("fixtures"));
    group.insert(QLatin1String("corvanes"), corvanes);
    m_report.corvanesAfter += int(corvanes.size());
    return group;
}

// Returns the group as it is and passes its scene items on untouched; their indexes still hold
// because groups keep their positions.
QJsonObject Conversion::keepCurrentLayoutGroup(int i, const QJsonObject &group)
{
    // Counted on both sides, so keeping the group leaves the totals balanced.
    const QJsonArray corvanes = arrayAt(group, QLatin1String("corvanes"));
    for (const QJsonValue &corvane : corvanes) {
        const QJsonArray fixtures = arrayAt(corvane.toObject(), QLatin1String("fixtures"));
        m_report.fixturesBefore += int(fixtures.size());
        m_report.fixturesAfter += int(fixtures.size());
        m_report.corvaneRecordsBefore += 1;
        for (const QJsonValue &fixture : fixtures) {
            const int leds = int(arrayAt(fixture.toObject(), QLatin1String("leds")).size());
            const int kinetics = int(arrayAt(fixture.toObject(), QLatin1String("kinetics")).size());
            m_report.ledsBefore += leds;
            m_report.ledsAfter += leds;
            m_report.kineticsBefore += kinetics;
            m_report.kineticsAfter += kinetics;
        }
    }
    m_report.corvanesAfter += int(corvanes.size());
    for (const QJsonValue &item : m_keptSceneItems.value(i)) {
        m_newSceneItems.append(item);
        ++m_report.sceneItemsAfter;
    }
    return group;
}

// Runs the steps in their required order and assembles the result. Problems with single items or
// fixtures become warnings and do not stop the conversion.
QJsonObject Conversion::run()
{
    const QJsonArray groups = m_document.value(QLatin1String("corePatchData")).toArray();
    QJsonObject layout = objectAt(m_document, QLatin1String("sceneLayout"));
    const QJsonArray oldItems = arrayAt(layout, QLatin1String("ledItems"));
    m_report.groupsBefore = int(groups.size());
    m_report.sceneItemsBefore = int(oldItems.size());

    // Needs a pass of its own before the items are indexed, since an item's treatment depends on
    // the layout of its group.
    for (int i = 0; i < groups.size(); ++i) {
        if (isCurrentLayoutGroup(groups.at(i).toObject()))
            m_currentLayoutGroups.insert(i);
    }
    indexSceneItems(oldItems);

    // Read before the groups are converted, because emitCorvanes compares each part with this
    // selection.
    QJsonObject uiState = objectAt(m_document, QLatin1String("uiState"));
    m_currentGroup = intAt(uiState, QLatin1String("currentGroupIndex"), -1);
    m_currentFixture = intAt(uiState, QLatin1String("currentFixtureIndex"), -1);
    m_currentCorvane = intAt(uiState, QLatin1String("currentCorvaneIndex"), -1);

    QJsonArray newGroups;
    for (int i = 0; i < groups.size(); ++i) {
        const QJsonObject group = groups.at(i).toObject();
        // Every old group gives one new group at the same index, on which kept scene items and the
        // selection rely.
        newGroups.append(m_currentLayoutGroups.contains(i) ? keepCurrentLayoutGroup(i, group)
                                                           : convertGroup(i, group));
    }
    m_report.groupsAfter = int(newGroups.size());

    // Has to follow the conversion of all groups; until then an unclaimed item may still find its
    // fixture.
    for (quint64 key : std::as_const(m_sceneOrder)) {
        if (m_claimed.contains(key))
            continue;
        warn(QCoreApplication::translate("LegacyPatchConverter", "Scene item (group %1 / fixture %2) matches no fixture; skipped.")
                 .arg(num(qint32(quint32(key >> 32))), num(qint32(quint32(key & 0xffffffffu)))));
        ++m_report.sceneItemsDropped;
    }

    // Starting from a copy carries over top-level entries that the conversion does not touch.
    QJsonObject result = m_document;
    result.insert(QLatin1String("fileFormatVersion"), QStringLiteral("2.1"));
    result.insert(QLatin1String("corePatchData"), newGroups);
    layout.insert(QLatin1String("ledItems"), m_newSceneItems);
    if (!layout.contains(QLatin1String("overlayItems")))
        layout.insert(QLatin1String("overlayItems"), QJsonArray());
    result.insert(QLatin1String("sceneLayout"), layout);

    // When no emitted part matched, for example because the selection lies in a kept group, the
    // group stays selected without Corvane or fixture. An out-of-range group leaves all three
    // indexes at -1.
    if (m_newGroup < 0 && m_currentGroup >= 0 && m_currentGroup < m_report.groupsAfter) {
        m_newGroup = m_currentGroup;
        m_newCorvane = -1;
        m_newFixture = -1;
    }
    uiState.insert(QLatin1String("currentGroupIndex"), m_newGroup);
    uiState.insert(QLatin1String("currentCorvaneIndex"), m_newCorvane);
    uiState.insert(QLatin1String("currentFixtureIndex"), m_newFixture);
    result.insert(QLatin1String("uiState"), uiState);

    if (!m_report.ledsConserved()) {
        warn(QCoreApplication::translate("LegacyPatchConverter", "Pixel count not kept: source %1 LEDs / %2 kinetics, result %3 LEDs / %4 kinetics.")
                 .arg(num(m_report.ledsBefore), num(m_report.kineticsBefore),
                      num(m_report.ledsAfter), num(m_report.kineticsAfter)));
    }
    // Says that a document was produced; it is set even when there are warnings or the pixel
    // counts differ.
    m_report.ok = true;
    return result;
}

} // namespace

// The first group with either key decides, and Corvanes are tested first, so a group with both
// makes the document current. The version string matters only if no group decides, as in a patch
// without groups.
bool LegacyPatchConverter::isLegacyPatch(const QJsonObject &document)
{
    const QJsonValue groups = document.value(QLatin1String("corePatchData"));
    if (!groups.isArray())
        return false;
    for (const QJsonValue &value : groups.toArray()) {
        const QJsonObject group = value.toObject();
        if (group.contains(QLatin1String("corvanes")))
            return false;
        if (group.contains(QLatin1String("fixtures")))
            return true;
    }
    return stringAt(document, QLatin1String("fileFormatVersion")) == QLatin1String("2.0");
}

QJsonObject LegacyPatchConverter::upgradePatchJson(const QJsonObject &document, Report *report)
{
    Report own;
    // Lets the conversion write to a report without null tests. The reset below clears counts and
    // warnings left from an earlier use.
    Report &target = report ? *report : own;
    target = Report();
    if (!document.value(QLatin1String("corePatchData")).isArray()) {
        target.ok = false;
        target.error = QCoreApplication::translate(
            "LegacyPatchConverter",
            "corePatchData is not an array; the file is damaged or is not a patch file.");
        return QJsonObject();
    }
    return Conversion(document, target).run();
}

// Joins however many elements there are without checking their range; an empty array gives an
// empty string.
QString LegacyPatchConverter::ipKeyString(const QJsonArray &address)
{
    QStringList parts;
    for (const QJsonValue &octet : address)
        parts.append(QString::number(toInt(octet, 0)));
    return parts.join(QLatin1Char('.'));
}

// Three elements are too few, and four zeros count as unset.
bool LegacyPatchConverter::ipLooksSet(const QJsonArray &address)
{
    if (address.size() < 4)
        return false;
    return std::any_of(address.begin(), address.end(),
                       [](const QJsonValue &octet) { return toInt(octet, 0) != 0; });
}

// Works from the end and repeats, so "Strip A (12) (8)" becomes "Strip A". "Strip(12)", "Strip ()"
// and "Strip (left)" stay as they are, apart from trimming.
QString LegacyPatchConverter::stripStaleCount(const QString &name)
{
    QString text = name.trimmed();
    while (text.endsWith(QLatin1Char(')'))) {
        const int open = int(text.lastIndexOf(QLatin1Char('(')));
        // Covers a missing bracket (-1) and a name that is nothing but a count, such as "(12)",
        // which would become empty. It also keeps open - 1 below a valid position.
        if (open <= 0)
            break;
        const int close = int(text.size()) - 1;
        if (close - open <= 1)
            break;
        if (text.at(open - 1) != QLatin1Char(' '))
            break;
        const QStringView inside = QStringView(text).mid(open + 1, close - open - 1);
        if (!std::all_of(inside.begin(), inside.end(), [](QChar c) { return c.isDigit(); }))
            break;
        text = text.left(open).trimmed();
    }
    return text;
}

} // namespace ilo
