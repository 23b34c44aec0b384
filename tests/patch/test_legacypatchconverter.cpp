/*
 * Feeds small patch files in the old layout, where fixtures own Corvane records, to the converter
 * and checks the new layout, where Corvanes own fixtures. Most tests go the same way: JSON text is
 * parsed, upgraded into a new document plus a Report, and both are compared with values worked out
 * by hand. The scene tests follow how frames are cut and placed when a fixture is split. The last
 * tests pass a Report on to the message text and to a recording sink, including a report that
 * waits until loading has ended.
 */
#include "patch/legacymigrationreport.h"
#include "patch/legacypatchconverter.h"
#include "patch/legacyscenegeometry.h"
#include "patch/patchcodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QTimer>

using namespace ilo;
using Report = LegacyPatchConverter::Report;

namespace {

// A typing error in a test's own JSON ends the whole run at once; otherwise it would pass on an
// empty object and look like a converter failure.
QJsonObject parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s at %d", qPrintable(error.errorString()), error.offset);
    return document.object();
}

// Several tests pass the same Report to one call after another, which works because each
// conversion starts by resetting it; failsOnlyWithoutGroupList checks that.
QJsonObject convert(const QByteArray &json, Report &report)
{
    return LegacyPatchConverter::upgradePatchJson(parse(json), &report);
}

QJsonArray groupsOf(const QJsonObject &document)
{
    return document.value("corePatchData").toArray();
}

// Missing keys and indexes out of range turn into empty objects along this chain. A wrong
// structure therefore shows up as a failed comparison in the test, not as a crash.
QJsonObject corvaneAt(const QJsonObject &document, int group, int corvane)
{
    return groupsOf(document).at(group).toObject().value("corvanes").toArray().at(corvane).toObject();
}

QStringList fixtureNames(const QJsonObject &corvane)
{
    QStringList names;
    for (const QJsonValue &fixture : corvane.value("fixtures").toArray())
        names.append(fixture.toObject().value("fixtureName").toString());
    return names;
}

QJsonArray sceneItems(const QJsonObject &document)
{
    return document.value("sceneLayout").toObject().value("ledItems").toArray();
}

// The array holds x, y, width and height. Missing entries count as 0.
QRectF rectOf(const QJsonObject &item)
{
    const QJsonArray r = item.value("rect").toArray();
    return QRectF(r.at(0).toDouble(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble());
}

// Two fixtures sharing a controller: fixture A (start 1) on universes 0 and 1 of 10.0.0.5,
// then fixture B (start 0) on universe 0 of the same controller.
const QByteArray kTwoFixtures = R"J({
  "fileFormatVersion": "2.0",
  "corePatchData": [{"groupName": "G", "fixtures": [
    {"fixtureName": "A", "cStartAdd": 1, "targetIP": [10,0,0,5], "corvanes": [
      {"universe": 0, "leds": [{"posX":0,"address":1,"channels":[1,2,3,0,0,0]}]},
      {"universe": 1, "leds": [{"posX":1,"address":0,"channels":[1,2,3,0,0,0]}]}]},
    {"fixtureName": "B", "cStartAdd": 0, "corvanes": [
      {"targetIP": [10,0,0,5], "universe": 0, "leds": [{"address":0,"channels":[1,0,0,0,0,0]}]}]}]}],
  "sceneLayout": {"ledItems": [
    {"grpIndex": 0, "fixIndex": 0, "rect": [0,0,60,30]},
    {"grpIndex": 0, "fixIndex": 1, "rect": [0,0,30,30]}]},
  "uiState": {"currentGroupIndex": 0, "currentFixtureIndex": 0, "currentCorvaneIndex": 1}
})J";

// Stands in for the dialog: messages are collected in order, so a test can count them and see that
// none came too early.
class RecordingSink : public PatchMessageSink
{
public:
    void showMessage(const PatchMessage &message) override { shown.append(message); }
    QList<PatchMessage> shown;
};

} // namespace

class LegacyPatchConverterTest : public QObject
{
    Q_OBJECT

private slots:
    // The first group that has a "corvanes" or "fixtures" key decides, and the version is asked
    // only if no group does.
    void detection_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("legacy");
        // The empty first group says nothing, so the search goes on to the second one.
        QTest::newRow("second group decides") << QByteArray(R"J({"corePatchData":[{},{"fixtures":[]}]})J") << true;
        // The first group is already in the new layout and ends the search; neither the version
        // 2.0 nor the old-style second group changes that.
        QTest::newRow("corvanes decide whatever the version")
            << QByteArray(R"J({"fileFormatVersion":"2.0","corePatchData":[{"corvanes":[]},{"fixtures":[]}]})J")
            << false;
        QTest::newRow("2.0 without groups") << QByteArray(R"J({"fileFormatVersion":"2.0","corePatchData":[]})J") << true;
        QTest::newRow("2.1 with undecided groups")
            << QByteArray(R"J({"fileFormatVersion":"2.1","corePatchData":[{}]})J") << false;
        // The version counts only as text, so the JSON number 2.0 is not taken for the old
        // version.
        QTest::newRow("version not a string") << QByteArray(R"J({"fileFormatVersion":2.0,"corePatchData":[]})J") << false;
        QTest::newRow("no groups") << QByteArray(R"J({"fileFormatVersion":"2.0"})J") << false;
        // An element that is no object is passed over, and the presence of the "fixtures" key is
        // enough, whatever its value.
        QTest::newRow("non-object element") << QByteArray(R"J({"corePatchData":[3,{"fixtures":1}]})J") << true;
    }
    void detection()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, legacy);
        QCOMPARE(LegacyPatchConverter::isLegacyPatch(parse(json)), legacy);
    }

    // The text form joins however many octets there are, while an address counts as set only with
    // four octets that are not all zero.
    void addresses_data()
    {
        QTest::addColumn<QByteArray>("array");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("set");
        QTest::newRow("empty") << QByteArray("[]") << "" << false;
        QTest::newRow("three octets") << QByteArray("[10,0,1]") << "10.0.1" << false;
        QTest::newRow("zeros") << QByteArray("[0,0,0,0]") << "0.0.0.0" << false;
        QTest::newRow("broadcast") << QByteArray("[255,255,255,255]") << "255.255.255.255" << true;
        // Entries that are no numbers read as 0; the 7 at the end is enough to make the address
        // count as set.
        QTest::newRow("non-numbers") << QByteArray(R"J(["a",null,0,7])J") << "0.0.0.7" << true;
    }
    void addresses()
    {
        QFETCH(QByteArray, array);
        QFETCH(QString, text);
        QFETCH(bool, set);
        const QJsonArray address = QJsonDocument::fromJson(array).array();
        QCOMPARE(LegacyPatchConverter::ipKeyString(address), text);
        QCOMPARE(LegacyPatchConverter::ipLooksSet(address), set);
    }

    // A count is a space and digits in parentheses at the end of the name, and it is removed
    // repeatedly: "Strip A (12) (3)" loses "(3)" and then "(12)". Without the space, or without
    // digits, the text stays. A name that is nothing but a count is kept, so no name ends up
    // empty.
    void staleCounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("count") << "Strip A (12)" << "Strip A";
        QTest::newRow("two counts") << "Strip A (12) (3)" << "Strip A";
        QTest::newRow("no space") << "Strip(12)" << "Strip(12)";
        QTest::newRow("not digits") << "Strip (A)" << "Strip (A)";
        QTest::newRow("empty parentheses") << "Strip ()" << "Strip ()";
        QTest::newRow("only a count") << "(12)" << "(12)";
        QTest::newRow("white space") << "  Bar (4)  " << "Bar";
    }
    void staleCounts()
    {
        QFETCH(QString, name);
        QFETCH(QString, cleaned);
        QCOMPARE(LegacyPatchConverter::stripStaleCount(name), cleaned);
    }

    void twoFixtureExample()
    {
        Report report;
        const QJsonObject result = convert(kTwoFixtures, report);
        QVERIFY(report.ok);
        QCOMPARE(result.value("fileFormatVersion").toString(), QStringLiteral("2.1"));
        QCOMPARE(groupsOf(result).size(), 1);
        const QJsonObject first = corvaneAt(result, 0, 0);
        const QJsonObject second = corvaneAt(result, 0, 1);
        QCOMPARE(first.value("corvaneName").toString(), QStringLiteral("Corvane 0"));
        // B starts at address 0 and A at 1, so B comes first although the file lists A first. Only
        // the split fixture gets the universe added to its name.
        QCOMPARE(fixtureNames(first), (QStringList{"B", "A . U0"}));
        QCOMPARE(second.value("corvaneName").toString(), QStringLiteral("Corvane 1"));
        QCOMPARE(fixtureNames(second), (QStringList{"A . U1"}));
        // With Net and Subnet missing, and so 0, the port number is the universe itself.
        QCOMPARE(second.value("PortNo").toInt(), 1);
        // A's records carry no address of their own; this one was taken from the fixture.
        QCOMPARE(LegacyPatchConverter::ipKeyString(second.value("targetIP").toArray()),
                 QStringLiteral("10.0.0.5"));
        QCOMPARE(report.corvaneRecordsBefore, 3);
        QCOMPARE(report.corvanesAfter, 2);
        QCOMPARE(report.corvaneRecordsMerged, 1);
        QCOMPARE(report.fixturesSplit, 1);
        QCOMPARE(report.fixturesAfter, 3);
        // The file had two scene items. Splitting A also splits its frame, so that each fixture in
        // the new layout has its own item.
        QCOMPARE(report.sceneItemsAfter, report.fixturesAfter);
        QVERIFY(report.warnings.isEmpty());
        QVERIFY(report.ledsConserved());
        // Addresses and channels stay exactly as they were.
        QCOMPARE(first.value("fixtures").toArray().at(1).toObject().value("leds").toArray().at(0)
                     .toObject().value("address").toInt(), 1);

        // The selection followed fixture A's record 1 to Corvane 1, fixture 0.
        const QJsonObject ui = result.value("uiState").toObject();
        QCOMPARE(ui.value("currentGroupIndex").toInt(), 0);
        QCOMPARE(ui.value("currentCorvaneIndex").toInt(), 1);
        QCOMPARE(ui.value("currentFixtureIndex").toInt(), 0);

        // The whole text is compared, so any change to the wording, the order of the paragraphs or
        // the blank lines between them has to be made here too.
        const PatchMessage message = legacyMigrationMessage(report, "/backups/old.hpatch");
        QCOMPARE(message.title, QStringLiteral("Conversion finished"));
        QCOMPARE(message.icon, PatchMessage::Icon::Information);
        QVERIFY(message.detailedText.isEmpty());
        QCOMPARE(message.text,
                 QStringLiteral(
                     "The patch was converted to the new layout.\n\nGroups: 1\nCorvanes: 2  (3 "
                     "Corvane records in the old file)\nFixtures: 3  (2 in the old file)\nPixels: "
                     "3 LEDs + 0 kinetics\nScene items: 3"
                     "\n\n1 fixture(s) spanning more than one universe were split into parts (in "
                     "the new layout every fixture belongs to one Corvane)."
                     "\n\n1 Corvane records sharing one Art-Net address (IP + Net + Subnet + "
                     "Universe) were merged under one Corvane."
                     "\n\nBackup of the original file:\n/backups/old.hpatch"
                     "\n\nThe converted patch is not saved yet; saving it asks for a new name so "
                     "that the old file is not overwritten."));

        // The result is an ordinary current patch.
        QVERIFY(!LegacyPatchConverter::isLegacyPatch(result));
        // Reading the result with the program's own codec shows that the converted JSON has the
        // structure the codec expects, not just the keys checked above.
        const PatchDocument document = patchcodec::readDocument(result);
        QCOMPARE(document.groups[0].corvanes[1]->fixtures[0]->fixtureName, QStringLiteral("A . U1"));
        QCOMPARE(document.ledItems.size(), 3);
    }

    // Default names come from the universe, so two controllers with the same universe would get
    // the same name; the address is then added to tell them apart.
    void corvaneNaming()
    {
        Report report;
        const QJsonObject distinct = convert(R"J({"corePatchData":[{"fixtures":[
            {"corvanes":[{"universe":3,"targetIP":[192,168,0,10]}]},
            {"corvanes":[{"universe":3,"targetIP":[192,168,0,11]}]},
            {"corvanes":[{"universe":3,"targetIP":[192,168,0,10],"corvaneName":"later"}]}]}]})J",
                                             report);
        // The third record has the same address as this one and is merged into it. Its name
        // "later" does not replace the name made for the first record.
        QCOMPARE(corvaneAt(distinct, 0, 0).value("corvaneName").toString(),
                 QStringLiteral("Corvane 3 @192.168.0.10"));
        QCOMPARE(corvaneAt(distinct, 0, 1).value("corvaneName").toString(),
                 QStringLiteral("Corvane 3 @192.168.0.11"));
        QCOMPARE(report.corvaneRecordsMerged, 1);

        // The records differ in Net and stay two Corvanes, but neither has an address that could
        // be added, so both keep the same name.
        const QJsonObject unaddressed = convert(R"J({"corePatchData":[{"fixtures":[
            {"corvanes":[{"universe":3,"Net":1}]}, {"corvanes":[{"universe":3}]}]}]})J", report);
        QCOMPARE(corvaneAt(unaddressed, 0, 0).value("corvaneName").toString(), QStringLiteral("Corvane 3"));
        QCOMPARE(corvaneAt(unaddressed, 0, 1).value("corvaneName").toString(), QStringLiteral("Corvane 3"));
        // Net counts 256 each: 1 * 256 + 3 = 259.
        QCOMPARE(corvaneAt(unaddressed, 0, 0).value("PortNo").toInt(), 259);

        // Names given by the user lose an old count at the end, just as fixture names do.
        const QJsonObject stale = convert(R"J({"corePatchData":[{"fixtures":[
            {"corvanes":[{"universe":1,"corvaneName":"Out (12)"}]}]}]})J", report);
        QCOMPARE(corvaneAt(stale, 0, 0).value("corvaneName").toString(), QStringLiteral("Out"));
    }

    // Merging stops at the group border: equal addresses in two groups stay two Corvanes and are
    // not counted as merged.
    void sameAddressInTwoGroupsGivesTwoCorvanes()
    {
        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[
            {"fixtures":[{"corvanes":[{"universe":2,"targetIP":[10,0,0,1]}]}]},
            {"fixtures":[{"corvanes":[{"universe":2,"targetIP":[10,0,0,1]}]}]}]})J", report);
        QCOMPARE(report.corvanesAfter, 2);
        QCOMPARE(report.corvaneRecordsMerged, 0);
        QCOMPARE(corvaneAt(result, 1, 0).value("fixtures").toArray().size(), 1);
    }

    // An address of four zeros counts as not set, so the first record takes the fixture's
    // 10.0.0.5. The second has its own address, which wins over the fixture's.
    void fallbackAddress()
    {
        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[{"fixtures":[
            {"targetIP":[10,0,0,5],"corvanes":[{"targetIP":[0,0,0,0]},{"targetIP":[10,0,0,9],"universe":1}]}]}]})J",
                                           report);
        QCOMPARE(LegacyPatchConverter::ipKeyString(corvaneAt(result, 0, 0).value("targetIP").toArray()),
                 QStringLiteral("10.0.0.5"));
        QCOMPARE(LegacyPatchConverter::ipKeyString(corvaneAt(result, 0, 1).value("targetIP").toArray()),
                 QStringLiteral("10.0.0.9"));
        const QJsonObject fixture = corvaneAt(result, 0, 0).value("fixtures").toArray().at(0).toObject();
        // In the new layout the address belongs to the Corvane, and the list of records has become
        // the Corvanes themselves. Old keys left in the fixture would contradict that.
        QVERIFY(!fixture.contains("targetIP"));
        QVERIFY(!fixture.contains("corvanes"));
    }

    // The order of the warnings follows the steps of the conversion: first the scene items are
    // read, which finds bad indexes and duplicates, then the fixtures are converted in file order,
    // and last come the items that no converted fixture has used.
    void warningsInOrder()
    {
        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[{"fixtures":[
            {"fixtureName":"Empty","corvanes":[]},
            {"fixtureName":"Kept","corvanes":[{"leds":[{}]}]}]}],
            "sceneLayout":{"ledItems":[{"grpIndex":0,"fixIndex":0},{"grpIndex":-1,"fixIndex":0},
                                       {"fixIndex":4},{"grpIndex":0,"fixIndex":0}]}})J", report);
        QCOMPARE(report.warnings,
                 (QList<QString>{
                     "Scene item saved with an invalid index (group -1, fixture 0); skipped.",
                     "Scene item saved with an invalid index (group -1, fixture 4); skipped.",
                     "Group 0 / fixture 0 has more than one scene item; the first one was used.",
                     "Group 0 / fixture 0 (\"Empty\") holds no Corvane; not converted.",
                     "Group 0 / fixture 1 (\"Kept\") has no scene item; a default frame was made "
                     "in the top left corner of the scene so that its pixels are kept. Place it "
                     "where it belongs.",
                     "Scene item (group 0 / fixture 0) matches no fixture; skipped."}));
        QCOMPARE(report.fixturesDropped, 1);
        // Two items have an invalid group (a missing grpIndex reads as -1), one is a duplicate,
        // and one belongs to the fixture "Empty", which was not converted: 4 in all. The one item
        // in the result is the default frame made for "Kept".
        QCOMPARE(report.sceneItemsDropped, 4);
        QCOMPARE(report.sceneItemsCreated, 1);
        QCOMPARE(report.groupsAfter, 1);
        QCOMPARE(sceneItems(result).size(), 1);
        QCOMPARE(result.value("sceneLayout").toObject().value("overlayItems").toArray().size(), 0);
    }

    // A group list that is missing or is not an array is an error and gives an empty document; an
    // empty list is a valid patch and is converted.
    void failsOnlyWithoutGroupList()
    {
        Report report;
        // A leftover value from an earlier run, which the conversion has to clear even when it
        // fails.
        report.groupsBefore = 99;
        QVERIFY(convert(R"J({"corePatchData":{}})J", report).isEmpty());
        QVERIFY(!report.ok);
        QCOMPARE(report.error, QStringLiteral("corePatchData is not an array; the file is damaged or is "
                                              "not a patch file."));
        QCOMPARE(report.groupsBefore, 0);
        // The report may be left out, and the error path must cope with that as well.
        QVERIFY(LegacyPatchConverter::upgradePatchJson(parse("{}"), nullptr).isEmpty());

        const QJsonObject empty = convert(R"J({"fileFormatVersion":"2.0","corePatchData":[]})J", report);
        QVERIFY(report.ok);
        QCOMPARE(empty.value("fileFormatVersion").toString(), QStringLiteral("2.1"));
        QVERIFY(groupsOf(empty).isEmpty());
    }

    // A selection that points to no existing record falls back step by step: to the first part of
    // the selected fixture if there is one, otherwise to the group with nothing selected in it.
    // Other settings in uiState pass through unchanged.
    void selectionFallsBackToTheGroup()
    {
        Report report;
        QJsonObject result = convert(R"J({"corePatchData":[{"fixtures":[
            {"corvanes":[{"universe":5},{"universe":4}]}]}],
            "uiState":{"currentGroupIndex":0,"currentFixtureIndex":0,"currentCorvaneIndex":-1,"sortingMethod":1}})J",
                                     report);
        QJsonObject ui = result.value("uiState").toObject();
        QCOMPARE(ui.value("currentCorvaneIndex").toInt(), 0); // first part in emitted order
        QCOMPARE(ui.value("sortingMethod").toInt(), 1);
        // Fixture 3 does not exist in the empty group, so the group stays selected while Corvane
        // and fixture become -1.
        result = convert(R"J({"corePatchData":[{"fixtures":[]}],
            "uiState":{"currentGroupIndex":0,"currentFixtureIndex":3,"currentCorvaneIndex":0}})J", report);
        ui = result.value("uiState").toObject();
        QCOMPARE(ui.value("currentGroupIndex").toInt(), 0);
        QCOMPARE(ui.value("currentCorvaneIndex").toInt(), -1);
        QCOMPARE(ui.value("currentFixtureIndex").toInt(), -1);
    }

    // Fixtures without a scene item get frames of 120 by 80, each 140 further right and down than
    // the last: 0, 140, 280. The step is larger than the frame, so the frames do not overlap.
    void defaultFramesAlongTheDiagonal()
    {
        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[{"fixtures":[
            {"corvanes":[{}]},{"corvanes":[{}]},{"corvanes":[{}]}]}]})J", report);
        const QJsonArray items = sceneItems(result);
        QCOMPARE(items.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject item = items.at(i).toObject();
            QCOMPARE(item.value("scenePosX").toDouble(), 140.0 * i);
            QCOMPARE(item.value("scenePosY").toDouble(), 140.0 * i);
            QCOMPARE(rectOf(item), QRectF(0, 0, 120, 80));
            QCOMPARE(item.value("dimX").toInt(), 4);
            QCOMPARE(item.value("dimY").toInt(), 2);
            // The index runs on to 2 because the three records have the same address and end up
            // under one Corvane.
            QCOMPARE(item.value("fixIndex").toInt(), i);
        }
        QCOMPARE(report.sceneItemsCreated, 3);
    }

    // The frame is 600 wide for 20 columns, 30 per column. Universe 1 holds columns 0 to 9 and
    // gets x from 0 to 300, universe 2 holds columns 10 to 19 and gets 300 to 600.
    void splitFrameIsCut()
    {
        QByteArray leds0, leds1;
        // Two JSON lists of ten pixels each, with a comma before each entry but the first. The
        // second list also lies on Z layer 1, which brings up the warning checked at the end.
        for (int x = 0; x < 10; ++x) {
            leds0 += QByteArray(x ? "," : "") + "{\"posX\":" + QByteArray::number(x) + "}";
            leds1 += QByteArray(x ? "," : "") + "{\"posX\":" + QByteArray::number(x + 10) + ",\"posZ\":1}";
        }
        Report report;
        const QJsonObject result = convert(
            R"J({"corePatchData":[{"fixtures":[{"fixtureName":"Bar (20)","countX":20,"corvanes":[
                {"universe":1,"leds":[)J" + leds0 + R"J(]},{"universe":2,"leds":[)J" + leds1 + R"J(]}]}]}],
               "sceneLayout":{"ledItems":[{"grpIndex":0,"fixIndex":0,"rect":[0,0,600,30],
                   "scenePosX":50,"scenePosY":60,"selectedZ":1,"resizeFactor":0}]}})J",
            report);
        const QJsonArray items = sceneItems(result);
        QCOMPARE(items.size(), 2);
        QCOMPARE(rectOf(items.at(0).toObject()), QRectF(0, 0, 300, 30));
        QCOMPARE(rectOf(items.at(1).toObject()), QRectF(300, 0, 300, 30));
        // Without rotation both parts keep the scene position of the old frame, and the offset
        // between them lies in the rectangles alone. A missing corner warp is written as the
        // identity matrix.
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            QCOMPARE(item.value("scenePosX").toDouble(), 50.0);
            QCOMPARE(item.value("scenePosY").toDouble(), 60.0);
            QCOMPARE(item.value("dimX").toInt(), 10);
            QCOMPARE(item.value("dimY").toInt(), 1);
            QCOMPARE(item.value("cornerWarp").toArray(), (QJsonArray{1, 0, 0, 0, 1, 0, 0, 0, 1}));
        }
        // The selected layer was 1, but the first part has pixels on layer 0 only, so its
        // selection moves to a layer it has.
        QCOMPARE(items.at(0).toObject().value("selectedZ").toInt(), 0);
        QCOMPARE(items.at(1).toObject().value("selectedZ").toInt(), 1);
        // The old count is removed before the universe is added, while the warning below quotes
        // the name as it stood in the file.
        QCOMPARE(fixtureNames(corvaneAt(result, 0, 1)), QStringList{"Bar . U2"});
        QCOMPARE(report.warnings,
                 QList<QString>{"Group 0 / fixture 0 (\"Bar (20)\") has 2 Z layers and was split into "
                                "2 parts; check the part boundaries of fixtures with depth."});
    }

    // The parts turn about their own centres, so cutting a rotated frame also has to move them, or
    // they would drift away from the place they had in the whole.
    void splitRotatedFrameMovesItsParts()
    {
        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[{"fixtures":[{"corvanes":[
                {"universe":1,"leds":[{"posX":0}]},{"universe":2,"leds":[{"posX":1}]},{"universe":3}]}]}],
               "sceneLayout":{"ledItems":[{"grpIndex":0,"fixIndex":0,"rect":[0,0,60,30],"rotationAngle":90}]}})J",
                                           report);
        const QJsonArray items = sceneItems(result);
        // Part centres lie 15 left and right of the frame centre; turned by -90 degrees the
        // offset points up or down instead.
        const QJsonObject left = items.at(0).toObject();
        // The frame's centre is (30, 15) and the left part's is 15 to the left of it. Turned, that
        // offset becomes 15 downwards, which puts the part's centre at (30, 30). Its rectangle of
        // 30 by 30 starts 15 before that in both directions, hence the position (15, 15).
        QCOMPARE(rectOf(left), QRectF(0, 0, 30, 30));
        // The sine and cosine of the angle are not exact, so the position is compared with a small
        // tolerance.
        QVERIFY(qAbs(left.value("scenePosX").toDouble() - 15.0) < 1e-9);
        QVERIFY(qAbs(left.value("scenePosY").toDouble() - 15.0) < 1e-9);
        // The record without entries keeps the whole frame.
        QCOMPARE(rectOf(items.at(2).toObject()), QRectF(0, 0, 60, 30));
    }

    // A frame with free corners has no rectangle of its own; it is taken as the box around the
    // corners, which also works for an incomplete list of three. The nine warp values fill the
    // matrix row by row.
    void freeCornerParts()
    {
        const legacy::OldSceneItem three = legacy::parseSceneItem(
            parse(R"J({"freeCorner":true,"corners":[[0,0],[10,0],[10,5]],"cornerWarp":[2,0,0,0,2,0,0,0,1]})J"));
        QVERIFY(three.freeCorner);
        QCOMPARE(three.rect, QRectF(0, 0, 10, 5));
        QCOMPARE(three.cornerWarp, QTransform(2, 0, 0, 0, 2, 0, 0, 0, 1));

        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[{"fixtures":[{"corvanes":[
                {"universe":1,"leds":[{"posX":0}]},{"universe":2,"leds":[{"posX":1}]}]}]}],
               "sceneLayout":{"ledItems":[{"grpIndex":0,"fixIndex":0,"freeCorner":true,
                   "corners":[[0,0],[60,0],[60,30],[0,30]],"cornerWarp":[2,0,0,0,1,0,0,0,1]}]}})J",
                                           report);
        // The right part covers x from 30 to 60 of the frame. The warp doubles x, so its corners
        // lie at 60 and 120, while y stays between 0 and 30.
        const QJsonObject right = sceneItems(result).at(1).toObject();
        const QJsonArray corners = right.value("corners").toArray();
        QCOMPARE(corners.at(0).toArray(), (QJsonArray{60.0, 0.0}));
        QCOMPARE(corners.at(2).toArray(), (QJsonArray{120.0, 30.0}));
        QCOMPARE(right.value("cornerWarp").toArray().size(), 9);
    }

    // Arcs may run through zero degrees: from 270 to 90 the difference is -180, and a full turn
    // added to it gives a span of 180. The start angle is kept in radians.
    void shapeModel()
    {
        legacy::ShapeModel arc = legacy::buildShapeModel(
            parse(R"J({"shapeType":1,"arcStartAngle":270,"arcEndAngle":90,"countX":3})J"), 0);
        QCOMPARE(arc.span, 180.0);
        QCOMPARE(arc.cellSize, 3.0);
        QVERIFY(qAbs(arc.startAngle - 3 * M_PI / 2) < 1e-12);
        const QPointF first = arc.localPos({0, 0, 0});
        QVERIFY(qAbs(first.x() - 50.0) < 1e-9 && qAbs(first.y() - 100.0) < 1e-9);
        // Equal start and end angles mean a full circle, not an empty arc.
        QCOMPARE(legacy::buildShapeModel(parse(R"J({"arcStartAngle":30,"arcEndAngle":30})J"), 2).span, 360.0);
        // A resize factor below 1 is raised to 1.
        QCOMPARE(legacy::parseSceneItem(parse(R"J({"resizeFactor":-4})J")).resizeFactor, 1);
        // Unusual input such as a negative offset must not lead to infinite or undefined
        // positions, which would spread into the frames computed from them.
        const legacy::ShapeModel odd = legacy::buildShapeModel(parse(R"J({"shapeType":1,"offsetX":-1})J"), 1);
        const QPointF p = odd.localPos({5, 0, 0});
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }

    // One file may hold groups of both layouts. The old group is converted, while the second one,
    // already current, keeps its Corvane and its scene item with corvIndex. The pixel check covers
    // both.
    void mixedLayoutKeepsCurrentGroups()
    {
        Report report;
        const QJsonObject result = convert(R"J({"corePatchData":[
            {"fixtures":[{"corvanes":[{"leds":[{}]}]}]},
            {"corvanes":[{"corvaneName":"Kept","fixtures":[{"fixtureName":"F","leds":[{},{}]}]}]}],
            "sceneLayout":{"ledItems":[{"grpIndex":0,"fixIndex":0},{"grpIndex":1,"corvIndex":0,"fixIndex":0}]}})J",
                                           report);
        QCOMPARE(corvaneAt(result, 1, 0).value("corvaneName").toString(), QStringLiteral("Kept"));
        QCOMPARE(sceneItems(result).size(), 2);
        QVERIFY(report.ledsConserved());
        QVERIFY(report.warnings.isEmpty());
    }

    // Two separate things turn the summary into a warning: entries in the warnings list, and pixel
    // totals that differ before and after.
    void summaryWithWarnings()
    {
        Report report;
        // Equal totals keep the pixel check quiet, so the warning icon here comes from the list
        // alone. An empty backup path leaves out the paragraph about the backup.
        report.ledsBefore = report.ledsAfter = 4;
        report.warnings = {"one", "two"};
        PatchMessage message = legacyMigrationMessage(report, QString());
        QCOMPARE(message.title, QStringLiteral("Conversion finished (with warnings)"));
        QCOMPARE(message.icon, PatchMessage::Icon::Warning);
        QCOMPARE(message.detailedText, QStringLiteral("one\ntwo"));
        QVERIFY(!message.text.contains("WARNING"));
        QVERIFY(!message.text.contains("Backup"));
        QVERIFY(message.text.endsWith("that the old file is not overwritten."));

        // The reverse case: no entries in the list, so there are no details to show, but one
        // kinetic before and none after. LEDs and kinetics are compared separately, and the loss
        // is the last thing the user reads.
        Report lost;
        lost.kineticsBefore = 1; // equal LEDs, different kinetic totals
        message = legacyMigrationMessage(lost, QString());
        QCOMPARE(message.icon, PatchMessage::Icon::Warning);
        QVERIFY(message.detailedText.isEmpty());
        QVERIFY(message.text.endsWith("\n\nWARNING: the pixel count was not kept. Check the patch "
                                      "before using it in a show."));
    }

    // Warnings go to the log as well as to the message. The expected log line makes the test fail
    // if it is never written.
    void reportIsLoggedAndShown()
    {
        Report report;
        report.warnings = {"first warning"};
        RecordingSink sink;
        QTest::ignoreMessage(QtWarningMsg, "[LegacyPatchConverter] first warning");
        reportLegacyMigration(report, QString(), &sink);
        QCOMPARE(sink.shown.size(), 1);
        QVERIFY(sink.shown[0].fixedSizeOnTop);
    }

    // With an owner and a loading check, the message is held back and the check is asked again and
    // again until it returns false.
    void reportWaitsForTheProjectToLoad()
    {
        RecordingSink sink;
        QObject owner;
        bool loading = true;
        int polls = 0;
        reportLegacyMigration(Report(), QString(), &sink, &owner, [&] {
            ++polls;
            return loading;
        });
        // Three calls show that the check is repeated, and the empty sink that a true answer shows
        // nothing.
        QTRY_VERIFY(polls >= 3);
        QCOMPARE(sink.shown.size(), 0);
        loading = false;
        QTRY_COMPARE(sink.shown.size(), 1);
        // Once the message has been shown, the waiting must end: the timer under the owner
        // disappears and the check is not called again. QTRY_VERIFY keeps the event loop running
        // meanwhile, so a timer still active would get its chance to raise the count.
        const int pollsAtShow = polls;
        QTRY_VERIFY(owner.findChildren<QTimer *>().isEmpty());
        QCOMPARE(polls, pollsAtShow);
    }

    // The waiting report belongs to the owner. When that is destroyed at the end of the inner
    // block, the report is dropped, although loading ends afterwards. Otherwise it could reach a
    // sink whose window has been closed.
    void pendingReportDiesWithItsOwner()
    {
        RecordingSink sink;
        bool loading = true;
        {
            QObject owner;
            reportLegacyMigration(Report(), QString(), &sink, &owner, [&] { return loading; });
        }
        loading = false;
        QCoreApplication::processEvents();
        QCOMPARE(sink.shown.size(), 0);
    }
};

// The converter and the recording sink need no windows, so a QCoreApplication is enough; its event
// loop drives the timers of the waiting reports.
QTEST_GUILESS_MAIN(LegacyPatchConverterTest)
#include "test_legacypatchconverter.moc"
