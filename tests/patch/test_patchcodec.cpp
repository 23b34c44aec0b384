/*
 * Checks the conversion between PatchDocument and JSON in both directions. Round-trip cases write
 * a built document, read it back and write it again, then compare bytes and chosen fields, and the
 * streamed compact writer is held to the bytes that the tree writer gives. Reader cases feed small
 * JSON literals through parse() into one patchcodec reader and pin down which defaults, cuts and
 * fallbacks come out. Tests with a _data twin run once per row, and the tests share no state,
 * since each builds its own documents.
 */
#include "patchbuilder.h"

#include "patch/patchcodec.h"
#include "testutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>

#include <limits>

using namespace ilo;

namespace {

// Turns a literal into an object and aborts the whole run when it does not parse, since that is a
// mistake in the test and not a result. A literal that parses but has an array at the top comes
// back as an empty object, because QJsonDocument::object() gives that for any other content.
QJsonObject parse(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// Reads a fixture entry on its own, so that slot, LED and default cases need no group or corvane
// around it.
Fixture fixtureFrom(const char *json)
{
    return patchcodec::readFixture(parse(json));
}

using SlotCodes = std::array<int, 6>;

// Strings that need escapes or several UTF-8 bytes, numbers at the edges of their forms, skipped
// entries and every optional key.
PatchDocument awkwardDocument()
{
    // The space after \x7f ends the hex escape; without it the following e would be taken as
    // another hex digit. After the emoji, which is a proper surrogate pair, come three lone
    // halves: a high one followed by a plain letter, a low one, and a high one at the very end,
    // where a writer that looks ahead for the second half finds no more text.
    const QString text = QStringLiteral("q\"b\\s/\x01\x1f\t\n\b\f\r\x7f e\u00e9 \u20ac ")
                         + QString::fromUcs4(U"\U0001F600") + QChar(0xd800) + QLatin1Char('x')
                         + QChar(0xdc00) + QChar(0xd83d);
    // JSON has no text for NaN or infinity, so a writer needs a substitute. The streamed text must
    // use the same one as QJsonDocument.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    PatchDocument document = patchtest::makeDocument();
    document.projectParams.reset();
    document.uiState.currentGroupIndex = std::numeric_limits<int>::min();
    document.uiState.textContentIndex = std::numeric_limits<int>::max();

    Group &group = document.groups[0];
    group.name = text;
    group.color = QColor();
    Fixture &fixture = *group.corvanes[0]->fixtures[0];
    fixture.fixtureName = text;
    // 1e21 lies beyond the 64-bit integer range, -0.0 compares equal to 0 but carries a sign, and
    // 1/3 has no finite decimal form. Each takes a different path through number formatting, where
    // hand-written text can easily differ from Qt's.
    fixture.arcRadius = 1e21;
    fixture.arcStartAngle = -0.0;
    fixture.arcEndAngle = 1.0 / 3.0;
    fixture.uStartAdd = 65535;
    // Mixes values inside 16 bits with the two ends of int, so the channel numbers have to be
    // written at full int width and with their sign.
    fixture.leds[0].channels = {-1, 0, 65535, std::numeric_limits<int>::max(),
                                std::numeric_limits<int>::min(), 7};
    fixture.leds[1].address = 65535;
    group.corvanes[0]->name = QString();
    // The null fixture ends its list, while the null corvane stands between a real one and a
    // default one. A writer that sets commas by index and not by entries written would leave a
    // stray comma in either place.
    group.corvanes[0]->fixtures.push_back(nullptr);
    group.corvanes.push_back(nullptr);
    group.corvanes.push_back(std::make_unique<Corvane>());

    Group all;
    all.isAllGroups = true;
    all.name = QStringLiteral("All");
    // Placed in front, the skipped entry is the first one the writer meets, so the comma before
    // the first real group is tested too. The prepend may move the list's elements, which leaves
    // the reference named group dangling; edits through it have to stay above this line.
    document.groups.prepend(all);

    PatchCanvasItem &plain = document.ledItems[0];
    plain.scenePos = QPointF(1e6, 1e15);
    plain.rotationAngle = nan;
    // Spans the range of double: 5e-324 is the smallest positive value and 1.7976931348623157e308
    // the largest finite one.
    plain.rect = QRectF(0.1, -2.5e-7, 5e-324, 1.7976931348623157e308);
    // The corners probe the border between integer and floating-point text. 9007199254740992 is
    // 2^53, up to which a double holds every integer, 9007199254740994 is the next double above
    // it, and 4611686018427387904 is 2^62, which still fits a signed 64-bit integer.
    plain.corners = QPolygonF({QPointF(inf, -inf), QPointF(123456789.125, 1e-5),
                               QPointF(9007199254740992.0, -9007199254740992.0),
                               QPointF(9007199254740994.0, -9007199254740994.0),
                               QPointF(1e18, -1e6), QPointF(4611686018427387904.0, -1e300)});
    plain.groupName = text;
    plain.zValue.reset();
    plain.selectedZ = std::numeric_limits<int>::min();
    plain.textContent = 2;
    plain.resizeFactor = 1000000;

    // A copy, so the first overlay keeps its adjustments and picture while the two appended ones
    // go without. The second of them is copied from the first after these edits and inherits them
    // all.
    PatchOverlayItem mirrored = document.overlayItems[0];
    mirrored.mirror.leftRight = true;
    mirrored.adjustments.reset();
    mirrored.imageId = 0;
    // A name with folders in it, which the writer has to reduce to its last part; both ways of
    // writing must do so alike.
    mirrored.imageFileName = QStringLiteral("../up/evil.png");
    mirrored.originalImagePath.clear();
    mirrored.exportPath = text;
    // With no picture data here, the rows that embed images also meet an overlay that has nothing
    // to embed.
    mirrored.pngData.clear();
    mirrored.zValue = 2e9;
    document.overlayItems.append(mirrored);
    PatchOverlayItem both = mirrored;
    both.mirror.topBottom = true;
    both.imageFileName.clear();
    both.transparent = true;
    both.keepAspect = false;
    document.overlayItems.append(both);
    return document;
}

} // namespace

// Qt Test runs each private slot as a test, and one named like another plus _data fills that
// test's table beforehand. QFETCH finds a column by its name and checks its type, so the variable
// in the test has to match addColumn in both. A failing QCOMPARE or QVERIFY returns from the slot,
// so the lines after it may rely on what it checked.
class PatchCodecTest : public QObject
{
    Q_OBJECT

private slots:
    // Equal bytes alone do not prove that values survive: a field that the writer leaves out would
    // be missing from both texts. The comparisons with literal values and with the built document
    // close that gap.
    void builtPatchRoundTripsByteIdentically()
    {
        const PatchDocument built = patchtest::makeDocument();
        const QByteArray first = patchcodec::toIndentedText(patchcodec::writeDocument(built, true));
        const PatchDocument read = patchcodec::readDocument(QJsonDocument::fromJson(first).object());
        const QByteArray second = patchcodec::toIndentedText(patchcodec::writeDocument(read, true));
        ILO_COMPARE_BYTES(second, first);

        QCOMPARE(read.groups.size(), 2);
        QCOMPARE(read.groups[0].id, built.groups[0].id);
        QCOMPARE(read.groups[0].color, QColor(1, 2, 3));
        const Fixture &fixture = *read.groups[0].corvanes[0]->fixtures[0];
        // Alpha 200 has to come back, so a fixture's colour is stored with all four channels,
        // whereas groupIds shows a group's colour written as plain #rrggbb.
        QCOMPARE(fixture.groupColor, QColor(10, 20, 30, 200));
        QCOMPARE(fixture.leds.size(), std::size_t(4));
        QCOMPARE(fixture.leds[3].address, quint16(9));
        QCOMPARE(std::get<2>(fixture.leds[3].position), quint16(1));
        const Fixture &kinetic = *read.groups[0].corvanes[0]->fixtures[1];
        QCOMPARE(kinetic.kinetics[1].address, quint16(15));
        QCOMPARE(kinetic.kinetics[1].structures[0].role, 5);
        QCOMPARE(read.ledItems[1].groupId, built.ledItems[1].groupId);
        QCOMPARE(read.ledItems[1].cornerWarp, built.ledItems[1].cornerWarp);
        QCOMPARE(read.ledItems[1].corners, built.ledItems[1].corners);
        QCOMPARE(read.overlayItems[0].imageId, built.overlayItems[0].imageId);
        QCOMPARE(read.overlayItems[0].pngData, built.overlayItems[0].pngData);
        QCOMPARE(read.overlayItems[0].adjustments, built.overlayItems[0].adjustments);
        QCOMPARE(read.uiState.sortingMethod, 2);
        QCOMPARE(read.projectParams->projectName, QStringLiteral("Facade"));
    }

    void textFormsAreStable()
    {
        const PatchDocument document = patchtest::makeDocument();
        const QJsonObject object = patchcodec::writeDocument(document, false);
        ILO_COMPARE_BYTES(patchcodec::toCompactText(patchcodec::writeDocument(document, false)),
                          patchcodec::toCompactText(object));
        // A line break inside a string is escaped in JSON, so a raw one could come only from
        // layout.
        QVERIFY(!patchcodec::toCompactText(object).contains('\n'));
        // Pins the top-level indent at four spaces, which is what QJsonDocument writes. Another
        // width would change each line of a saved file.
        QVERIFY(patchcodec::toIndentedText(object).contains("\n    \"corePatchData\""));
        QCOMPARE(object.value("fileFormatVersion").toString(), QStringLiteral("2.1"));
    }

    void streamedCompactTextEqualsTheTree_data()
    {
        // The number picks the document in the test body: 0 is the built patch, 1 the awkward one,
        // and any other value an empty PatchDocument.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("embedImages");
        QTest::newRow("built patch") << 0 << false;
        QTest::newRow("built patch with images") << 0 << true;
        QTest::newRow("awkward values") << 1 << false;
        QTest::newRow("awkward values with images") << 1 << true;
        QTest::newRow("empty document") << 2 << false;
    }
    void streamedCompactTextEqualsTheTree()
    {
        QFETCH(int, kind);
        QFETCH(bool, embedImages);
        const PatchDocument document = kind == 0   ? patchtest::makeDocument()
                                       : kind == 1 ? awkwardDocument()
                                                   : PatchDocument();
        // The tree's text is the reference. Both calls below must match it byte for byte, so a
        // change to writeDocument has to be made in the streamed writer as well.
        const QByteArray tree =
            patchcodec::toCompactText(patchcodec::writeDocument(document, embedImages));
        ILO_COMPARE_BYTES(
            patchcodec::writeCompactDocumentText(document, document.groups, embedImages), tree);
        // The output tree may come from elsewhere (the editor writes it straight from its model).
        PatchDocument withoutGroups = document;
        // Empties the document's own list to prove that the groups come from the second argument.
        // The call also passes 16 as its last argument, which must leave the bytes unchanged.
        withoutGroups.groups.clear();
        ILO_COMPARE_BYTES(patchcodec::writeCompactDocumentText(withoutGroups, document.groups,
                                                               embedImages, 16),
                          tree);
    }

    void imagesOnlyDifferInEmbeddedData()
    {
        const PatchDocument document = patchtest::makeDocument();
        QJsonObject with = patchcodec::writeDocument(document, true);
        const QJsonObject without = patchcodec::writeDocument(document, false);
        // value() and toObject() hand out copies, so removing the key from the overlay does not
        // reach the outer object. Each level has to be put back into its parent, from overlay to
        // list to layout to document.
        QJsonObject layout = with.value("sceneLayout").toObject();
        QJsonArray overlays = layout.value("overlayItems").toArray();
        QJsonObject overlay = overlays.at(0).toObject();
        // remove() says nothing about a missing key, so without this check the test would also
        // pass if no image had been embedded at all. The key is taken out of the first overlay
        // alone; data embedded in another one would make the final comparison fail.
        QVERIFY(overlay.contains("imageData_base64"));
        overlay.remove("imageData_base64");
        overlays.replace(0, overlay);
        layout.insert("overlayItems", overlays);
        with.insert("sceneLayout", layout);
        QCOMPARE(with, without);
    }

    // The extra entry goes to the front, so finding "Front" at index 0 and a count of two shows
    // that it was skipped and that the real groups kept their order.
    void allGroupsEntryIsNeverWritten()
    {
        PatchDocument document = patchtest::makeDocument();
        Group all;
        all.isAllGroups = true;
        all.name = QStringLiteral("All");
        document.groups.prepend(all);
        const QJsonArray groups =
            patchcodec::writeDocument(document, false).value("corePatchData").toArray();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).toObject().value("groupName").toString(), QStringLiteral("Front"));
    }

    void projectParams_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        // Qt Test stores a plain literal streamed into a row as a QString. That suits the name
        // column, but the JSON column holds QByteArray and needs the explicit wrapper. When
        // present is false, the test does not look at name and limit.
        QTest::newRow("absent") << QByteArray("{}") << false << QString() << 0;
        QTest::newRow("no limit key") << QByteArray(R"({"projectParams":{"projectName":"P"}})")
                                      << true << "P" << 512;
        // 70000 - 65536 = 4464: an integer that fits 32 bits but not 16 is cut to its low 16 bits
        // and not replaced by the default.
        QTest::newRow("limit keeps low 16 bits")
            << QByteArray(R"({"projectParams":{"selectedChLimit":70000}})") << true << "New Patch"
            << 4464;
        QTest::newRow("string is not a number")
            << QByteArray(R"({"projectParams":{"selectedChLimit":"512"}})") << true << "New Patch"
            << 512;
        QTest::newRow("fraction is not an integer")
            << QByteArray(R"({"projectParams":{"selectedChLimit":100.5}})") << true << "New Patch"
            << 512;
        // 4294967296 is 2^32, whose low 16 bits are all zero. The result 512 and not 0 shows that
        // a number beyond 32 bits is turned down before any cutting takes place.
        QTest::newRow("beyond 32 bits")
            << QByteArray(R"({"projectParams":{"selectedChLimit":4294967296}})") << true
            << "New Patch" << 512;
        // The key being there is enough to make the parameters present, whatever its type; the
        // fields then take their defaults.
        QTest::newRow("not an object") << QByteArray(R"({"projectParams":7})") << true
                                       << "New Patch" << 512;
    }
    void projectParams()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        QFETCH(QString, name);
        QFETCH(int, limit);
        const PatchDocument document = patchcodec::readDocument(parse(json.constData()));
        QCOMPARE(document.projectParams.has_value(), present);
        // The comparison above has already returned if has_value() differs from present, so the
        // optional is read only when it holds a value.
        if (present) {
            QCOMPARE(document.projectParams->projectName, name);
            QCOMPARE(int(document.projectParams->selectedChLimit), limit);
        }
    }

    void fixtureSlots_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<SlotCodes>("codes");
        // Two rules differ here. A slot beyond the end of a short list keeps its default, so [4]
        // gives 4, 2, 3, 0, 0, 0. An entry that is there but is no number reads as 0, so
        // [4,"x",true] gives 4, 0, 0 and loses the default 2 and 3. Entries after the sixth are
        // dropped.
        QTest::newRow("one entry") << QByteArray(R"({"ledChannels":[4]})") << SlotCodes{4, 2, 3, 0, 0, 0};
        QTest::newRow("eight entries") << QByteArray(R"({"ledChannels":[6,5,4,3,2,1,9,9]})")
                                       << SlotCodes{6, 5, 4, 3, 2, 1};
        QTest::newRow("absent") << QByteArray("{}") << SlotCodes{1, 2, 3, 0, 0, 0};
        QTest::newRow("wrong type") << QByteArray(R"({"ledChannels":"rgb"})")
                                    << SlotCodes{1, 2, 3, 0, 0, 0};
        QTest::newRow("element of wrong type") << QByteArray(R"({"ledChannels":[4,"x",true]})")
                                               << SlotCodes{4, 0, 0, 0, 0, 0};
    }
    void fixtureSlots()
    {
        QFETCH(QByteArray, json);
        QFETCH(SlotCodes, codes);
        QCOMPARE(fixtureFrom(json.constData()).ledChannels, codes);
    }

    void kineticStructuresTakeFirstEight()
    {
        // Three entries are given, so the remaining places up to index 7 must still be in their
        // default state with channel 0.
        const Fixture three = fixtureFrom(
            R"({"kineticStructures":[{"channel":1},{"channel":2,"bitRes":1},{"channel":3,"role":4}]})");
        QCOMPARE(three.kineticStructures[1].bitRes, 1);
        QCOMPARE(three.kineticStructures[2].role, 4);
        for (int i = 3; i < 8; ++i)
            QCOMPARE(three.kineticStructures[std::size_t(i)].channel, 0);
        // The first entry is a number and not an object. It reads as a default structure but keeps
        // its place, so channel 7 stays at index 1. With nine entries the list is one longer than
        // the eight places looped over above, which must not disturb the earlier ones.
        const Fixture many = fixtureFrom(
            R"({"kinetics":[{"structures":[1,{"channel":7},{},{},{},{},{},{},{"channel":9}]}]})");
        QCOMPARE(many.kinetics.size(), std::size_t(1));
        QCOMPARE(many.kinetics[0].structures[0].channel, 0);
        QCOMPARE(many.kinetics[0].structures[1].channel, 7);
    }

    // Unlike the fixture's own slots, missing LED channels become 0, because an LED has no 1, 2, 3
    // default to fall back on. Each list entry yields an LED, including {} and the bare 5, so
    // later LEDs keep their index.
    void shortLedChannelArrayReadsZeros()
    {
        const Fixture fixture =
            fixtureFrom(R"({"leds":[{"channels":[1]},{"channels":[1,2,3,4,5,6,7]},{},5]})");
        QCOMPARE(fixture.leds.size(), std::size_t(4));
        QCOMPARE(fixture.leds[0].channels, (SlotCodes{1, 0, 0, 0, 0, 0}));
        QCOMPARE(fixture.leds[1].channels, (SlotCodes{1, 2, 3, 4, 5, 6}));
        QCOMPARE(fixture.leds[2].channels, SlotCodes{});
        QCOMPARE(fixture.leds[3].address, quint16(0));
    }

    void fixtureDefaults()
    {
        const Fixture fixture = fixtureFrom("{}");
        QCOMPARE(fixture.groupColor, QColor(240, 130, 32, 255));
        QCOMPARE(fixture.countX, quint16(1));
        QCOMPARE(fixture.uStartAdd, quint16(1));
        QCOMPARE(fixture.arcEndAngle, 180.0);
        // Qt reads eight hex digits as alpha first: 80 is alpha 128 and ff0000 is pure red.
        QCOMPARE(fixtureFrom("{\"groupColor\":\"#80ff0000\"}").groupColor, QColor(255, 0, 0, 128));
        // A string that names no colour gives an invalid colour, while a value that is not a
        // string gives the default, as the loop below checks. The two cases must stay apart.
        QVERIFY(!fixtureFrom(R"({"groupColor":"not a colour"})").groupColor.isValid());
        // A colour of the wrong JSON type reads as the default, never as an invalid colour.
        const QJsonValue mistyped[] = {12, QJsonValue::Null, QJsonArray{"#80ff0000"}, true,
                                       QJsonObject{{"r", 255}}};
        for (const QJsonValue &value : mistyped) {
            const QJsonObject object{{"groupColor", value}};
            QCOMPARE(patchcodec::readFixture(object).groupColor, QColor(240, 130, 32, 255));
        }
        QCOMPARE(fixtureFrom(R"({"countX":65537,"cStartAdd":-1})").countX, quint16(1));
        // A 16-bit field keeps the low 16 bits, so -1 becomes 65535, by the same rule that turns
        // 70000 into 4464 for the channel limit.
        QCOMPARE(fixtureFrom(R"({"cStartAdd":-1})").cStartAdd, quint16(65535));
    }

    void corvaneAddressing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("warned");
        // The port number is worked out and not taken from the file, which says PortNo 0 here. Net
        // goes into the bits from 8 up, subNet into bits 4 to 7 and universe into the low four: 1
        // * 256 + 2 * 16 + 3 = 291.
        QTest::newRow("1/2/3") << QByteArray(R"({"Net":1,"subNet":2,"universe":3,"PortNo":0})") << 3
                               << 291 << false;
        // The wire carries only the universe's low nibble: a larger number is read as that
        // nibble (with a warning), so the universe map never keeps apart two outputs that
        // reach the same Port-Address.
        QTest::newRow("universe 300 read as its nibble")
            << QByteArray(R"({"Net":1,"subNet":2,"universe":300,"PortNo":5})") << 12
            << (0x100 | 0x20 | 12) << true;
        // 17 is 16 + 1, so its low nibble is 1. With Net missing and counted as 0, the port is 2 *
        // 16 + 1 = 0x21.
        QTest::newRow("universe 17 aliases 1")
            << QByteArray(R"({"subNet":2,"universe":17})") << 1 << 0x21 << true;
        // The low nibble of -1 is 15, so a negative number also lands inside the range, again with
        // a warning.
        QTest::newRow("negative universe") << QByteArray(R"({"universe":-1})") << 15 << 15 << true;
        // 257 - 256 = 1, so the port is 1 * 256 + 1 = 257. Cutting Net gives no warning, unlike
        // cutting the universe.
        QTest::newRow("net keeps low 8 bits") << QByteArray(R"({"Net":257,"universe":1})") << 1 << 257
                                              << false;
    }
    void corvaneAddressing()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, universe);
        QFETCH(int, port);
        QFETCH(bool, warned);
        // ignoreMessage takes the one expected warning and fails the test if it does not arrive.
        // The failOnWarning pattern matches any non-empty text, so another warning, or one in a
        // row that expects none, fails as well. Both have to be set before the corvane is read.
        if (warned)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("universe -?\\d+ is outside 0..15")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const Corvane corvane = patchcodec::readCorvane(parse(json.constData()));
        QCOMPARE(int(corvane.universe), universe);
        QCOMPARE(corvane.PortNo, port);
    }

    void corvaneTargetAddress()
    {
        // A missing address gives an empty list and not four zeros. Entries that are no whole
        // number, here "x" and 1.5, read as 0 and keep their place, so the 4 stays fourth.
        QVERIFY(patchcodec::readCorvane(parse("{}")).targetIP.isEmpty());
        QCOMPARE(patchcodec::readCorvane(parse(R"({"targetIP":[192,"x",1.5,4]})")).targetIP,
                 (QList<int>{192, 0, 0, 4}));
    }

    void groupIds()
    {
        // Without an id in the file each read makes up a new one, so reading the same text twice
        // gives two different groups until the id has been saved. An id that is there but unusable
        // becomes null instead, as checked further down.
        const Group a = patchcodec::readGroup(parse("{}"));
        const Group b = patchcodec::readGroup(parse("{}"));
        QVERIFY(!a.id.isNull());
        QVERIFY(a.id != b.id);
        QCOMPARE(a.name, QStringLiteral("New Group"));
        QCOMPARE(a.color, QColor(240, 130, 32));
        const char *id = "{12345678-9abc-def0-1234-56789abcdef0}";
        QCOMPARE(patchcodec::readGroup(parse(R"({"groupId":"12345678-9abc-def0-1234-56789abcdef0"})")).id,
                 QUuid::fromString(QLatin1String(id)));
        QVERIFY(patchcodec::readGroup(parse(R"({"groupId":"nonsense"})")).id.isNull());
        QVERIFY(patchcodec::readGroup(parse(R"({"groupId":5})")).id.isNull());
        // The default colour in hex: 240 is f0, 130 is 82 and 32 is 20.
        QCOMPARE(patchcodec::writeGroup(a).value("groupColor").toString(), QStringLiteral("#f08220"));
        QCOMPARE(patchcodec::readGroup(parse(R"({"groupColor":255})")).color, QColor(240, 130, 32));
    }

    // Damaged entries are replaced by defaults and not dropped. Canvas items point at groups,
    // corvanes and fixtures by index, so leaving one out would shift the rest and make items point
    // at the wrong fixture. A list of the wrong type, such as "x" or 7, reads as empty.
    void wrongTypesReadAsDefaults()
    {
        const PatchDocument document = patchcodec::readDocument(
            parse(R"({"corePatchData":[5,{"corvanes":"x"},{"corvanes":[null,{"fixtures":7}]}],
                      "sceneLayout":{"ledItems":[true],"overlayItems":"none"},"uiState":[]})"));
        QCOMPARE(document.groups.size(), 3);
        QCOMPARE(document.groups[0].name, QStringLiteral("New Group"));
        QVERIFY(document.groups[1].corvanes.empty());
        QCOMPARE(document.groups[2].corvanes.size(), std::size_t(2));
        QVERIFY(document.groups[2].corvanes[1]->fixtures.empty());
        QCOMPARE(document.ledItems.size(), 1);
        QCOMPARE(document.ledItems[0].resizeFactor, 1);
        QVERIFY(!document.ledItems[0].zValue.has_value());
        QVERIFY(document.overlayItems.isEmpty());
        QCOMPARE(document.uiState.currentGroupIndex, -1);
    }

    void canvasItemReading()
    {
        // A warp needs nine numbers, so eight give the identity even though free corners are
        // allowed here. In corners, a missing coordinate is 0 and an entry that is no list becomes
        // (0, 0), so the number of points stays the same.
        const PatchCanvasItem warp8 = patchcodec::readCanvasItem(
            parse(R"({"freeCorner":true,"cornerWarp":[1,2,3,4,5,6,7,8],"corners":[[1],[2,3],4]})"));
        QVERIFY(warp8.cornerWarp.isIdentity());
        QCOMPARE(warp8.corners, QPolygonF({QPointF(1, 0), QPointF(2, 3), QPointF(0, 0)}));
        // Without freeCorner a scaling warp is refused, although all nine numbers are there. The
        // one-entry rect is filled up with zeros.
        const PatchCanvasItem plainWarp =
            patchcodec::readCanvasItem(parse(R"({"cornerWarp":[2,0,0,0,2,0,0,0,1],"rect":[5]})"));
        QVERIFY(plainWarp.cornerWarp.isIdentity());
        QCOMPARE(plainWarp.rect, QRectF(5, 0, 0, 0));
        QCOMPARE(plainWarp.selectedZ, -1);
        // The name and the aspect flag belong to a cluster, so both are dropped when there is no
        // id to tie them to.
        const PatchCanvasItem noCluster =
            patchcodec::readCanvasItem(parse(R"({"groupId":"","groupName":"X","groupKeepAspect":true})"));
        QVERIFY(noCluster.groupName.isEmpty());
        QVERIFY(!noCluster.groupKeepAspect);
        // An id that is not a usable UUID counts as no cluster: a save writes an empty id.
        const PatchCanvasItem badCluster = patchcodec::readCanvasItem(
            parse(R"({"groupId":"not a uuid","groupName":"X","groupKeepAspect":true})"));
        QVERIFY(badCluster.groupId.isNull());
        QVERIFY(badCluster.groupName.isEmpty());
        QVERIFY(!badCluster.groupKeepAspect);
    }

    // A box without free corners keeps a warp that mirrors the box onto itself (a flipped
    // fixture) and reads any other warp as the identity.
    void plainBoxWarps_data()
    {
        QTest::addColumn<QString>("warp");
        QTest::addColumn<bool>("kept");
        // The nine numbers are in QTransform's order, with the shift in the seventh and eighth.
        // The box runs from x = 5 to 125, so a left-right mirror needs the shift 5 + 125 = 130: 5
        // goes to 125 and back. From top to bottom it is 10 + 90 = 100.
        QTest::newRow("identity") << "[1,0,0,0,1,0,0,0,1]" << true;
        QTest::newRow("left-right") << "[-1,0,0,0,1,0,130,0,1]" << true;
        QTest::newRow("top-bottom") << "[1,0,0,0,-1,0,0,100,1]" << true;
        QTest::newRow("both") << "[-1,0,0,0,-1,0,130,100,1]" << true;
        // With the shift 120 the edges 5 and 125 land on 115 and -5, beside the box, so the warp
        // is not kept.
        QTest::newRow("mirror off the box") << "[-1,0,0,0,1,0,120,0,1]" << false;
        QTest::newRow("scale") << "[2,0,0,0,2,0,0,0,1]" << false;
        QTest::newRow("shear") << "[1,0.5,0,0,1,0,0,0,1]" << false;
        // Mirrors like the left-right row, but the third number is not 0, which adds perspective
        // and rules the warp out.
        QTest::newRow("perspective") << "[-1,0,0.01,0,1,0,130,0,1]" << false;
        QTest::newRow("short") << "[-1,0,0,0,1,0,130,0]" << false;
    }

    void plainBoxWarps()
    {
        QFETCH(QString, warp);
        QFETCH(bool, kept);
        const QByteArray json =
            QStringLiteral(R"({"rect":[5,10,120,80],"cornerWarp":%1})").arg(warp).toUtf8();
        const PatchCanvasItem item = patchcodec::readCanvasItem(parse(json.constData()));
        QCOMPARE(item.rect, QRectF(5, 10, 120, 80));
        if (kept) {
            const QJsonArray numbers = QJsonDocument::fromJson(warp.toUtf8()).array();
            const QTransform expected(numbers[0].toDouble(), numbers[1].toDouble(),
                                      numbers[2].toDouble(), numbers[3].toDouble(),
                                      numbers[4].toDouble(), numbers[5].toDouble(),
                                      numbers[6].toDouble(), numbers[7].toDouble(),
                                      numbers[8].toDouble());
            QCOMPARE(item.cornerWarp, expected);
            // Written back as it was read.
            const QJsonObject again = patchcodec::writeCanvasItem(item);
            // Compares the JSON numbers themselves, so a kept warp has to pass through reading and
            // writing without any rounding.
            QCOMPARE(again.value(QLatin1String("cornerWarp")).toArray(), numbers);
        } else {
            QVERIFY(item.cornerWarp.isIdentity());
        }
    }

    void overlayReading()
    {
        // No adjustments key leaves the optional empty. Once the key is there, each missing field
        // takes its own default, so gamma becomes 100 beside a given tint.
        const PatchOverlayItem bare = patchcodec::readOverlayItem(parse("{}"));
        QVERIFY(bare.keepAspect);
        QVERIFY(!bare.adjustments.has_value());
        QCOMPARE(bare.imageId, quint64(0));
        const PatchOverlayItem noGamma =
            patchcodec::readOverlayItem(parse(R"({"adjustments":{"tint":3},"imageId":"12x"})"));
        QCOMPARE(noGamma.adjustments->gamma, 100);
        QCOMPARE(noGamma.adjustments->tint, 3);
        // An image id is stored as text and has to be a number as a whole; "12x" gives 0 and not
        // 12.
        QCOMPARE(noGamma.imageId, quint64(0));
        const PatchOverlayItem badBase64 =
            patchcodec::readOverlayItem(parse(R"({"imageData_base64":"@@@"})"));
        QVERIFY(badBase64.pngData.isEmpty());
    }

    void imageMirrorIsWrittenOnlyWhenSet_data()
    {
        QTest::addColumn<bool>("leftRight");
        QTest::addColumn<bool>("topBottom");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << false << false << QString();
        QTest::newRow("left to right") << true << false << "leftRight";
        QTest::newRow("top to bottom") << false << true << "topBottom";
        QTest::newRow("both") << true << true << "both";
    }
    void imageMirrorIsWrittenOnlyWhenSet()
    {
        QFETCH(bool, leftRight);
        QFETCH(bool, topBottom);
        QFETCH(QString, text);
        PatchOverlayItem item;
        item.mirror.leftRight = leftRight;
        item.mirror.topBottom = topBottom;
        const QJsonObject written = patchcodec::writeOverlayItem(item, false);
        // The list is sorted before comparing because QJsonObject::keys() returns the keys in
        // sorted order. The item is otherwise in its default state, so keys for a file name or
        // image data are not expected.
        QStringList keys{"adjustments", "exportPath", "imageId",       "isLocked",
                         "keepAspect",  "rect",       "rotationAngle", "scenePosX",
                         "scenePosY",   "transparent", "zValue"};
        if (!text.isEmpty())
            keys << "mirror";
        keys.sort();
        // A plain picture's entry holds exactly the keys it always had.
        QCOMPARE(written.keys(), keys);
        // For the plain row the key is missing, and toString() on the undefined value gives an
        // empty string, which is what that row's text holds.
        QCOMPARE(written.value("mirror").toString(), text);
        const PatchOverlayItem read = patchcodec::readOverlayItem(written);
        QCOMPARE(read.mirror.leftRight, leftRight);
        QCOMPARE(read.mirror.topBottom, topBottom);
        QCOMPARE(patchcodec::writeOverlayItem(read, false), written);
    }

    // The word must match exactly, including case. Anything else counts as not mirrored, and the
    // next save then leaves the key out, so the unusable value is not carried on.
    void imageMirrorReadsLeniently_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("number") << QByteArray(R"({"mirror":1})");
        QTest::newRow("boolean") << QByteArray(R"({"mirror":true})");
        QTest::newRow("list") << QByteArray(R"({"mirror":["leftRight"]})");
        QTest::newRow("other case") << QByteArray(R"({"mirror":"LeftRight"})");
        QTest::newRow("unknown word") << QByteArray(R"({"mirror":"sideways"})");
        QTest::newRow("empty") << QByteArray(R"({"mirror":""})");
    }
    void imageMirrorReadsLeniently()
    {
        QFETCH(QByteArray, entry);
        const PatchOverlayItem item = patchcodec::readOverlayItem(parse(entry.constData()));
        QVERIFY(!item.mirror.isMirrored());
        QVERIFY(!patchcodec::writeOverlayItem(item, false).contains("mirror"));
    }

    void unknownImageKeysAreIgnored()
    {
        // Keys a later version may add change nothing of what this one reads.
        const PatchOverlayItem item = patchcodec::readOverlayItem(parse(
            R"({"scenePosX":12,"rect":[0,0,40,30],"mirror":"topBottom","laterKey":{"a":[1,2]},)"
            R"("laterFlag":true,"imageId":"7"})"));
        QCOMPARE(item.scenePos, QPointF(12, 0));
        QCOMPARE(item.rect, QRectF(0, 0, 40, 30));
        QCOMPARE(item.imageId, quint64(7));
        QVERIFY(item.mirror.topBottom);
        QVERIFY(!item.mirror.leftRight);
        // Unknown keys are not kept aside, so opening and saving an entry drops them.
        const QJsonObject written = patchcodec::writeOverlayItem(item, false);
        QVERIFY(!written.contains("laterKey"));
        QVERIFY(!written.contains("laterFlag"));
    }

    void storedImageNamesStayBare_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("bare");
        // The last part of the path is kept, and a backslash separates folders as well as a slash
        // does. When that last part is "..", no usable name is left and the result is empty.
        QTest::newRow("parent folder") << "../x.png" << "x.png";
        QTest::newRow("absolute") << "/etc/x.png" << "x.png";
        QTest::newRow("windows") << "..\\..\\x.png" << "x.png";
        QTest::newRow("only climbing") << "../.." << "";
    }
    void storedImageNamesStayBare()
    {
        QFETCH(QString, stored);
        QFETCH(QString, bare);
        QJsonObject object;
        object.insert("imageFileName", stored);
        QCOMPARE(patchcodec::readOverlayItem(object).imageFileName, bare);
        // Sets the field directly, past the reader, to show that the writer strips folders by
        // itself and does not depend on the name having been read from a file.
        PatchOverlayItem item;
        item.imageFileName = stored;
        QCOMPARE(patchcodec::writeOverlayItem(item, false).value("imageFileName").toString(), bare);
    }
};

// No window system is needed: the colours, polygons and transforms used here are plain values that
// work without a QGuiApplication. The moc file has to be included after the class because Q_OBJECT
// stands in a .cpp file.
QTEST_GUILESS_MAIN(PatchCodecTest)
#include "test_patchcodec.moc"
