/*
 * Converts a patch between its in-memory structs and JSON, and also writes the same document
 * straight to compact text. The write and read functions come in pairs and nest alike: a document
 * holds groups, these hold Corvanes, these hold fixtures, and these hold LEDs and kinetic items,
 * while canvas and overlay items and the editor state travel beside them. Readers start from a
 * fresh struct and fill gaps with defaults, so they return a value rather than an error. The
 * streaming half repeats each key by hand in sorted order, so a new key needs a place in the
 * writer, the reader and the stream function.
 */
#include "patchcodec.h"

#include "boxmirror.h"
#include "channelaccounting.h"
#include "compactjsonwriter.h"
#include "jsonread.h"
#include "core/util/safefilename.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace ilo::patchcodec {

using namespace jsonread;

namespace {

// Stands in for a group's name when "groupName" is missing; a name that is present but empty is
// not this case, since the fallback belongs to the key.
constexpr QLatin1String kGroupDefaultName("New Group");
constexpr QLatin1String kPatchDefaultName("New Patch");
// Read in place of a missing "selectedChLimit"; it passes through low16 like a stored value, so it
// has to fit 16 bits.
constexpr int kDefaultSelectedChLimit = 512;
// Fully opaque colour for a fixture whose "groupColor" is missing or not a string. Text that is
// there but cannot be parsed does not lead here.
const QColor kDefaultColor(240, 130, 32, 255);

// The scalar fields of a fixture, each with its key and its default on reading.
template <typename T>
struct FixtureField {
    const char *key;
    // Pointer to the struct member, so one loop in writeFixture and one in readFixture handle a
    // whole table. A row added to a table is therefore written and read at once, but streamFixture
    // names its keys itself and needs the new one too.
    T Fixture::*member;
    T fallback;
};

// These go out as int and come back through low16. Counts and uStartAdd fall back to 1 and the
// rest to 0, so a fixture without count keys reads as a 1 x 1 x 1 grid. The order of rows is free,
// because QJsonObject sorts its keys.
const FixtureField<quint16> kFixtureU16Fields[] = {
    {"maxChannelCount", &Fixture::maxChannelCount, 0},
    {"countX", &Fixture::countX, 1},
    {"countY", &Fixture::countY, 1},
    {"countZ", &Fixture::countZ, 1},
    {"offsetX", &Fixture::offsetX, 0},
    {"offsetY", &Fixture::offsetY, 0},
    {"offsetZ", &Fixture::offsetZ, 0},
    {"startDistZ", &Fixture::startDistZ, 0},
    {"uStartAdd", &Fixture::uStartAdd, 1},
    {"cStartAdd", &Fixture::cStartAdd, 0},
};

// Read without a range check: a number with no meaning to the editor arrives in the fixture
// unchanged, so code that switches on these has to cope with it.
const FixtureField<int> kFixtureIntFields[] = {
    {"fixtureType", &Fixture::fixtureType, 0},
    {"shapeType", &Fixture::shapeType, 0},
    {"ledPattern", &Fixture::ledPattern, 0},
    {"zPattern", &Fixture::zPattern, 0},
};

// Without any arc keys a fixture reads as radius 50 from 0 to 180, the same values a reader of
// older or partial documents would get for each key on its own.
const FixtureField<double> kFixtureDoubleFields[] = {
    {"arcRadius", &Fixture::arcRadius, 50.0},
    {"arcStartAngle", &Fixture::arcStartAngle, 0.0},
    {"arcEndAngle", &Fixture::arcEndAngle, 180.0},
};

// The counterpart of FixtureField for picture adjustments, which are all int members and so need
// no template.
struct AdjustmentField {
    const char *key;
    int ImageAdjustmentSettings::*member;
    int fallback;
};

// The fallbacks apply per key inside an "adjustments" object that exists; without that object the
// overlay's adjustments stay unset. streamOverlayItem does not loop over this table, since its
// rows are not in sorted order.
const AdjustmentField kAdjustmentFields[] = {
    {"brightness", &ImageAdjustmentSettings::brightness, 0},
    {"contrast", &ImageAdjustmentSettings::contrast, 0},
    {"saturation", &ImageAdjustmentSettings::saturation, 0},
    {"temperature", &ImageAdjustmentSettings::temperature, 0},
    {"tint", &ImageAdjustmentSettings::tint, 0},
    {"highlights", &ImageAdjustmentSettings::highlights, 0},
    {"shadows", &ImageAdjustmentSettings::shadows, 0},
    {"vibrance", &ImageAdjustmentSettings::vibrance, 0},
    {"gamma", &ImageAdjustmentSettings::gamma, 100},
};

// Reads count values from the pointer without any check, so the storage must hold at least that
// many; the callers here pass slot arrays together with kLedChannelSlots.
QJsonArray intArray(const int *values, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(values[i]);
    return array;
}

// Stores width and height, not the far corner: a box from (10, 20) to (40, 60) becomes [10, 20,
// 30, 40]. readRect and streamRect depend on this order.
QJsonArray rectArray(const QRectF &rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

// Takes the four numbers by position and does not normalise them, so a negative width or height in
// the document reaches the QRectF as it is.
QRectF readRect(const QJsonArray &array)
{
    return QRectF(doubleAt(array, 0), doubleAt(array, 1), doubleAt(array, 2), doubleAt(array, 3));
}

// Adds its keys to the caller's object instead of making a nested one, so posX, posY and posZ sit
// beside keys such as "address".
void writePosition(QJsonObject &object, const GridPosition &position)
{
    object.insert(QLatin1String("posX"), int(std::get<0>(position)));
    object.insert(QLatin1String("posY"), int(std::get<1>(position)));
    object.insert(QLatin1String("posZ"), int(std::get<2>(position)));
}

// Expects the object that also carries the item's other keys, matching writePosition. Each missing
// coordinate becomes 0 by itself, without affecting the other two.
GridPosition readPosition(const QJsonObject &object)
{
    return {low16(intAt(object, QLatin1String("posX"), 0)),
            low16(intAt(object, QLatin1String("posY"), 0)),
            low16(intAt(object, QLatin1String("posZ"), 0))};
}

// Writes each slot, including ones still at their initial values, because an entry's place in the
// array is its slot number when readStructures takes it back.
QJsonArray writeStructures(const KineticStructures &structures)
{
    QJsonArray array;
    for (const KineticStructure &structure : structures)
        array.append(writeStructure(structure));
    return array;
}

// Takes the first min(8, size) entries; the others stay as they are.
void readStructures(const QJsonArray &array, KineticStructures &structures)
{
    // The bound keeps a long array from writing past the fixed slots: with 10 entries count is 8,
    // so slots 0 to 7 are filled and entries 8 and 9 are ignored. With 3 entries slots 3 to 7 are
    // not touched.
    const qsizetype count = std::min<qsizetype>(array.size(), kKineticStructureCount);
    for (qsizetype i = 0; i < count; ++i)
        structures[std::size_t(i)] = readStructure(array.at(i).toObject());
}

// QColor tells the text forms apart by length, so this one function reads both the "#AARRGGBB"
// that fixtures write and the "#RRGGBB" that groups write.
QColor readColor(const QJsonValue &value)
{
    return QColor(toString(value)); // unparsable text gives an invalid colour
}

// A Corvane's universe as the wire carries it: the Port-Address holds only its low nibble, so a
// larger number (which the universe map would keep apart from the one it aliases) is reduced to
// that nibble, with a warning.
quint16 wireUniverse(const QString &corvaneName, int value)
{
    // The cast to unsigned comes before the mask so that negative numbers wrap in a defined way:
    // 18 (0x12) gives 2, and -1 gives 15.
    const quint16 universe = quint16(quint32(value) & 0x0Fu);
    // Compares with the number as it was read, so values from 0 to 15 pass silently, while 18 is
    // reported as read as 2. The document itself is not changed; the reduced number reaches it
    // with the next save.
    if (value != int(universe))
        qWarning().noquote() << QStringLiteral("[PATCH] Corvane \"%1\": universe %2 is outside 0..15; "
                                               "read as %3, the universe it reaches on the wire.")
                                    .arg(corvaneName)
                                    .arg(value)
                                    .arg(universe);
    return universe;
}

} // namespace

// The order of the insert calls here and in the other write functions has no effect on the text,
// as QJsonObject keeps its keys sorted.
QJsonObject writeProjectParams(const CurrentPatchProjectParams &params)
{
    QJsonObject object;
    object.insert(QLatin1String("projectName"), params.projectName);
    object.insert(QLatin1String("device"), params.device);
    object.insert(QLatin1String("protocol"), params.protocol);
    object.insert(QLatin1String("selectedChLimit"), int(params.selectedChLimit));
    return object;
}

// Each key falls back on its own, so an empty object still gives usable parameters: the default
// name, device and protocol 0, and the default channel limit. Whether the object exists at all is
// decided by readDocument.
CurrentPatchProjectParams readProjectParams(const QJsonObject &object)
{
    CurrentPatchProjectParams params;
    params.projectName = stringAt(object, QLatin1String("projectName"), kPatchDefaultName);
    params.device = intAt(object, QLatin1String("device"), 0);
    params.protocol = intAt(object, QLatin1String("protocol"), 0);
    params.selectedChLimit =
        low16(intAt(object, QLatin1String("selectedChLimit"), kDefaultSelectedChLimit));
    return params;
}

// Used for the slots of a fixture and for those of each kinetic item, so a change of keys here
// alters both places; streamStructures has to follow it.
QJsonObject writeStructure(const KineticStructure &structure)
{
    QJsonObject object;
    object.insert(QLatin1String("channel"), structure.channel);
    object.insert(QLatin1String("role"), structure.role);
    object.insert(QLatin1String("bitRes"), structure.bitRes);
    return object;
}

// An entry that is not an object arrives here as an empty one, through toObject(), and becomes a
// structure of zeros instead of being skipped, which keeps later entries in their slots.
KineticStructure readStructure(const QJsonObject &object)
{
    KineticStructure structure;
    structure.channel = intAt(object, QLatin1String("channel"), 0);
    structure.role = intAt(object, QLatin1String("role"), 0);
    structure.bitRes = intAt(object, QLatin1String("bitRes"), 0);
    return structure;
}

// The channel array has kLedChannelSlots entries whatever the number of channels in use, since a
// slot is known by its position.
QJsonObject writeLed(const LED &led)
{
    QJsonObject object;
    writePosition(object, led.position);
    object.insert(QLatin1String("address"), int(led.address));
    object.insert(QLatin1String("channels"), intArray(led.channels.data(), kLedChannelSlots));
    return object;
}

LED readLed(const QJsonObject &object)
{
    LED led;
    led.position = readPosition(object);
    led.address = low16(intAt(object, QLatin1String("address"), 0));
    const QJsonArray channels = arrayAt(object, QLatin1String("channels"));
    // Runs over the slots, not over the array, so each slot is assigned from the document and
    // surplus entries are ignored. readFixture goes the other way for its own channels: there a
    // short array leaves the later slots at their initial values.
    for (int slot = 0; slot < kLedChannelSlots; ++slot)
        led.channels[std::size_t(slot)] = intAt(channels, slot);
    return led;
}

// Has the same frame as an LED, position keys and "address", but carries structures in place of
// channels.
QJsonObject writeKineticItem(const KineticItem &item)
{
    QJsonObject object;
    writePosition(object, item.position);
    object.insert(QLatin1String("address"), int(item.address));
    object.insert(QLatin1String("structures"), writeStructures(item.structures));
    return object;
}

KineticItem readKineticItem(const QJsonObject &object)
{
    KineticItem item;
    item.position = readPosition(object);
    item.address = low16(intAt(object, QLatin1String("address"), 0));
    // Works on the slots the new item already has: a short or missing array leaves the remaining
    // ones as KineticItem initialises them.
    readStructures(arrayAt(object, QLatin1String("structures")), item.structures);
    return item;
}

// Combines the three field tables with the nested lists. The generated LEDs and kinetic items are
// written out in full, so a reader takes them as stored and does not have to compute them from the
// counts and offsets.
QJsonObject writeFixture(const Fixture &fixture)
{
    QJsonObject object;
    object.insert(QLatin1String("fixtureName"), fixture.fixtureName);
    // Includes the alpha byte, unlike a group's colour, so a translucent fixture colour survives a
    // save.
    object.insert(QLatin1String("groupColor"), fixture.groupColor.name(QColor::HexArgb));
    // The expression reads as fixture.*(field.member), because the plain dot binds tighter than
    // the pointer-to-member operator. The cast to int gives QJsonValue a type it has a constructor
    // for.
    for (const auto &field : kFixtureU16Fields)
        object.insert(QLatin1String(field.key), int(fixture.*field.member));
    for (const auto &field : kFixtureIntFields)
        object.insert(QLatin1String(field.key), fixture.*field.member);
    for (const auto &field : kFixtureDoubleFields)
        object.insert(QLatin1String(field.key), fixture.*field.member);
    object.insert(QLatin1String("chStartEnableForEachCorvane"), fixture.chStartEnableForEachCorvane);
    object.insert(QLatin1String("ledChannels"),
                  intArray(fixture.ledChannels.data(), kLedChannelSlots));
    object.insert(QLatin1String("kineticStructures"), writeStructures(fixture.kineticStructures));
    QJsonArray leds;
    for (const LED &led : fixture.leds)
        leds.append(writeLed(led));
    object.insert(QLatin1String("leds"), leds);
    QJsonArray kinetics;
    for (const KineticItem &item : fixture.kinetics)
        kinetics.append(writeKineticItem(item));
    object.insert(QLatin1String("kinetics"), kinetics);
    return object;
}

// Fills scalars first, then the fixed slot arrays, then the lists. Stored LEDs and kinetic items
// are taken over without being compared with the counts.
Fixture readFixture(const QJsonObject &object)
{
    Fixture fixture;
    const QJsonValue color = object.value(QLatin1String("groupColor"));
    // A missing or non-string value gives the default colour, but a string that cannot be parsed
    // gives an invalid QColor. Code that needs a real colour has to check isValid().
    fixture.groupColor = color.isString() ? readColor(color) : kDefaultColor;
    fixture.fixtureName = stringAt(object, QLatin1String("fixtureName"));
    for (const auto &field : kFixtureU16Fields)
        fixture.*field.member = low16(intAt(object, QLatin1String(field.key), field.fallback));
    for (const auto &field : kFixtureIntFields)
        fixture.*field.member = intAt(object, QLatin1String(field.key), field.fallback);
    for (const auto &field : kFixtureDoubleFields)
        fixture.*field.member = doubleAt(object, QLatin1String(field.key), field.fallback);
    fixture.chStartEnableForEachCorvane =
        boolAt(object, QLatin1String("chStartEnableForEachCorvane"), false);

    const QJsonArray ledChannels = arrayAt(object, QLatin1String("ledChannels"));
    // Caps the loop at the fixture's fixed slots, as a longer array would otherwise index past the
    // end. Slots beyond a shorter array keep their initial values.
    const qsizetype channelCount = std::min<qsizetype>(ledChannels.size(), kLedChannelSlots);
    for (qsizetype slot = 0; slot < channelCount; ++slot)
        fixture.ledChannels[std::size_t(slot)] = intAt(ledChannels, slot);
    readStructures(arrayAt(object, QLatin1String("kineticStructures")), fixture.kineticStructures);

    // Entries are converted one for one and in order, so an LED's index in the document is its
    // index in the fixture; an entry that is not an object becomes an LED of defaults and still
    // counts.
    const QJsonArray leds = arrayAt(object, QLatin1String("leds"));
    fixture.leds.reserve(std::size_t(leds.size()));
    for (const QJsonValue &led : leds)
        fixture.leds.push_back(readLed(led.toObject()));
    const QJsonArray kinetics = arrayAt(object, QLatin1String("kinetics"));
    fixture.kinetics.reserve(std::size_t(kinetics.size()));
    for (const QJsonValue &item : kinetics)
        fixture.kinetics.push_back(readKineticItem(item.toObject()));
    return fixture;
}

// Fixtures are held by pointer, and null ones are left out, so the array holds no null entries and
// can be shorter than the list in memory.
QJsonObject writeCorvane(const Corvane &corvane)
{
    QJsonObject object;
    object.insert(QLatin1String("corvaneName"), corvane.name);
    object.insert(QLatin1String("universe"), int(corvane.universe));
    object.insert(QLatin1String("subNet"), int(corvane.subNet));
    object.insert(QLatin1String("Net"), int(corvane.Net));
    // Written for other readers of the document: readCorvane does not look at this key but works
    // the number out again.
    object.insert(QLatin1String("PortNo"), corvane.PortNo);
    QJsonArray ip;
    for (int octet : corvane.targetIP)
        ip.append(octet);
    object.insert(QLatin1String("targetIP"), ip);
    QJsonArray fixtures;
    for (const auto &fixture : corvane.fixtures) {
        if (fixture)
            fixtures.append(writeFixture(*fixture));
    }
    object.insert(QLatin1String("fixtures"), fixtures);
    return object;
}

// The order matters: the name is read first because the universe warning quotes it, and universe,
// subNet and Net are set before the port address is computed from the Corvane.
Corvane readCorvane(const QJsonObject &object)
{
    Corvane corvane;
    corvane.name = stringAt(object, QLatin1String("corvaneName"));
    corvane.universe = wireUniverse(corvane.name, intAt(object, QLatin1String("universe"), 0));
    corvane.subNet = low8(intAt(object, QLatin1String("subNet"), 0));
    corvane.Net = low8(intAt(object, QLatin1String("Net"), 0));
    // Derived from the parts just read instead of from the "PortNo" key, so the number agrees with
    // the reduced universe even when the document holds an outdated or out-of-range one.
    corvane.PortNo = corvanePortAddress(corvane);
    // Emptied first so that the appended octets are the document's alone, whatever address a new
    // Corvane starts with. A document without the key therefore leaves the list empty.
    corvane.targetIP.clear();
    for (const QJsonValue &octet : arrayAt(object, QLatin1String("targetIP")))
        corvane.targetIP.append(toInt(octet, 0));
    // Each fixture becomes a heap object owned by the Corvane; moving the Corvane into its group
    // moves the pointers, so the fixtures stay at their addresses.
    for (const QJsonValue &fixture : arrayAt(object, QLatin1String("fixtures")))
        corvane.fixtures.push_back(std::make_unique<Fixture>(readFixture(fixture.toObject())));
    return corvane;
}

// Writes any group it is given, including the one flagged isAllGroups; leaving that one out is up
// to writeDocument.
QJsonObject writeGroup(const Group &group)
{
    QJsonObject object;
    object.insert(QLatin1String("groupName"), group.name);
    object.insert(QLatin1String("groupId"), group.id.toString(QUuid::WithBraces));
    // Alpha is dropped here, so a group colour comes back opaque.
    object.insert(QLatin1String("groupColor"), group.color.name(QColor::HexRgb));
    QJsonArray corvanes;
    for (const auto &corvane : group.corvanes) {
        if (corvane)
            corvanes.append(writeCorvane(*corvane));
    }
    object.insert(QLatin1String("corvanes"), corvanes);
    return object;
}

Group readGroup(const QJsonObject &object)
{
    Group group;
    group.name = stringAt(object, QLatin1String("groupName"), kGroupDefaultName);
    const QJsonValue id = object.value(QLatin1String("groupId"));
    // Without the key the group keeps the id it was constructed with. A key whose text is not a
    // UUID gives the null id instead, as fromString() does not fail in any other way.
    if (!id.isUndefined())
        group.id = QUuid::fromString(toString(id));
    const QJsonValue color = object.value(QLatin1String("groupColor"));
    // Anything but a string leaves the group's initial colour, where a fixture in the same case
    // gets kDefaultColor.
    if (color.isString())
        group.color = readColor(color);
    for (const QJsonValue &corvane : arrayAt(object, QLatin1String("corvanes")))
        group.corvanes.push_back(std::make_unique<Corvane>(readCorvane(corvane.toObject())));
    return group;
}

// Refers to its fixture by the three indices into groups, Corvanes and fixtures, so an item has
// meaning only together with the group list of the same document.
QJsonObject writeCanvasItem(const PatchCanvasItem &item)
{
    QJsonObject object;
    object.insert(QLatin1String("grpIndex"), item.grpIndex);
    object.insert(QLatin1String("corvIndex"), item.corvIndex);
    object.insert(QLatin1String("fixIndex"), item.fixIndex);
    object.insert(QLatin1String("scenePosX"), item.scenePos.x());
    object.insert(QLatin1String("scenePosY"), item.scenePos.y());
    object.insert(QLatin1String("rotationAngle"), item.rotationAngle);
    object.insert(QLatin1String("rect"), rectArray(item.rect));
    // Each corner is a pair of its own, so the number of corners is the length of the outer array
    // and is not fixed here.
    QJsonArray corners;
    for (const QPointF &corner : item.corners)
        corners.append(QJsonArray{corner.x(), corner.y()});
    object.insert(QLatin1String("corners"), corners);
    const QTransform &w = item.cornerWarp;
    // Row by row, the order in which the nine-argument QTransform constructor takes them on
    // reading. All nine are needed because free corners can give a perspective warp, which uses
    // m13 and m23.
    object.insert(QLatin1String("cornerWarp"), QJsonArray{w.m11(), w.m12(), w.m13(), w.m21(),
                                                          w.m22(), w.m23(), w.m31(), w.m32(),
                                                          w.m33()});
    object.insert(QLatin1String("freeCorner"), item.freeCorner);
    object.insert(QLatin1String("keepAspect"), item.keepAspect);
    object.insert(QLatin1String("resizeFactor"), item.resizeFactor);
    object.insert(QLatin1String("hidePattern"), item.hidePattern);
    object.insert(QLatin1String("textContent"), item.textContent);
    object.insert(QLatin1String("dimX"), item.dimX);
    object.insert(QLatin1String("dimY"), item.dimY);
    object.insert(QLatin1String("dimZ"), item.dimZ);
    object.insert(QLatin1String("selectedZ"), item.selectedZ);
    // A null id is written as empty text, not as the braced UUID of zeros. fromString() turns the
    // empty text back into a null id, so an unclustered item stays so.
    object.insert(QLatin1String("groupId"),
                  item.groupId.isNull() ? QString() : item.groupId.toString(QUuid::WithBraces));
    object.insert(QLatin1String("groupName"), item.groupName);
    object.insert(QLatin1String("groupKeepAspect"), item.groupKeepAspect);
    object.insert(QLatin1String("locked"), item.locked);
    // An unset value is written as 0.0 and is then a number on reading, so an item saved without a
    // zValue comes back with one.
    object.insert(QLatin1String("zValue"), item.zValue.value_or(0.0));
    return object;
}

// Indices, dimensions and flags are taken as stored; nothing here checks that grpIndex, corvIndex
// and fixIndex point to an existing fixture. That needs the groups, which this function does not
// see.
PatchCanvasItem readCanvasItem(const QJsonObject &object)
{
    PatchCanvasItem item;
    item.grpIndex = intAt(object, QLatin1String("grpIndex"), 0);
    item.corvIndex = intAt(object, QLatin1String("corvIndex"), 0);
    item.fixIndex = intAt(object, QLatin1String("fixIndex"), 0);
    item.scenePos = QPointF(doubleAt(object, QLatin1String("scenePosX"), 0.0),
                            doubleAt(object, QLatin1String("scenePosY"), 0.0));
    item.rotationAngle = doubleAt(object, QLatin1String("rotationAngle"), 0.0);
    // This flag and the rect below have to be read before "cornerWarp", because the test that
    // accepts or drops the warp uses both.
    item.freeCorner = boolAt(object, QLatin1String("freeCorner"), false);
    item.rect = readRect(arrayAt(object, QLatin1String("rect")));
    for (const QJsonValue &corner : arrayAt(object, QLatin1String("corners"))) {
        const QJsonArray pair = corner.toArray();
        item.corners.append(QPointF(doubleAt(pair, 0), doubleAt(pair, 1)));
    }
    const QJsonArray warp = arrayAt(object, QLatin1String("cornerWarp"));
    // With any other length the warp stays the identity, so a truncated matrix is not partly
    // applied.
    if (warp.size() == 9) {
        // For a box at 0, 0 of 100 x 50, a left-right flip is [-1, 0, 0, 0, 1, 0, 100, 0, 1]: x
        // becomes 100 - x, so 0 and 100 change places and the box covers itself. That warp is kept
        // without free corners, while one with 130 in place of 100 would shift the box.
        const QTransform read(doubleAt(warp, 0), doubleAt(warp, 1), doubleAt(warp, 2),
                              doubleAt(warp, 3), doubleAt(warp, 4), doubleAt(warp, 5),
                              doubleAt(warp, 6), doubleAt(warp, 7), doubleAt(warp, 8));
        // A box without free corners keeps its warp only when it mirrors the box onto itself
        // (a flipped fixture); any other warp there is left over and reads as the identity.
        if (item.freeCorner || boxMirrorOf(read, item.rect))
            item.cornerWarp = read;
    }
    item.keepAspect = boolAt(object, QLatin1String("keepAspect"), false);
    item.resizeFactor = intAt(object, QLatin1String("resizeFactor"), 1);
    item.hidePattern = boolAt(object, QLatin1String("hidePattern"), false);
    item.textContent = intAt(object, QLatin1String("textContent"), 0);
    item.dimX = intAt(object, QLatin1String("dimX"), 1);
    item.dimY = intAt(object, QLatin1String("dimY"), 1);
    item.dimZ = intAt(object, QLatin1String("dimZ"), 1);
    item.selectedZ = intAt(object, QLatin1String("selectedZ"), -1);
    // The cluster's name and aspect flag belong to a usable cluster id: a save writes them
    // beside an empty id otherwise, which the next load would drop.
    item.groupId = QUuid::fromString(stringAt(object, QLatin1String("groupId")));
    // For a null id the two keys are not looked at, so name and flag stay at their initial values
    // even when the document has them.
    if (!item.groupId.isNull()) {
        item.groupName = stringAt(object, QLatin1String("groupName"));
        item.groupKeepAspect = boolAt(object, QLatin1String("groupKeepAspect"), false);
    }
    item.locked = boolAt(object, QLatin1String("locked"), false);
    const QJsonValue z = object.value(QLatin1String("zValue"));
    // Set only from a real number. A missing key leaves the optional empty, which lets later code
    // tell "no stored height" from a stored 0.
    if (z.isDouble())
        item.zValue = z.toDouble();
    return item;
}

namespace {

// The "mirror" key of an image entry: "leftRight", "topBottom" or "both".
QString mirrorText(const ImageMirror &mirror)
{
    // Has no text for an unmirrored picture and would answer "topBottom" for one, so callers test
    // isMirrored() first, as both writers here do.
    if (mirror.leftRight && mirror.topBottom)
        return QStringLiteral("both");
    return mirror.leftRight ? QStringLiteral("leftRight") : QStringLiteral("topBottom");
}

// Any other text, or no key, is a picture shown as it is.
ImageMirror mirrorFromText(const QString &text)
{
    ImageMirror mirror;
    // "both" switches on the two flags together; "leftRight" sets the first alone. The comparison
    // is exact, so differently cased text leaves the picture unmirrored.
    const bool both = text == QLatin1String("both");
    mirror.leftRight = both || text == QLatin1String("leftRight");
    mirror.topBottom = both || text == QLatin1String("topBottom");
    return mirror;
}

} // namespace

// With embedImages false the picture data is left out and the entry relies on its file name, paths
// and id. The rest of the entry is the same either way.
QJsonObject writeOverlayItem(const PatchOverlayItem &item, bool embedImages)
{
    QJsonObject object;
    object.insert(QLatin1String("scenePosX"), item.scenePos.x());
    object.insert(QLatin1String("scenePosY"), item.scenePos.y());
    object.insert(QLatin1String("zValue"), item.zValue);
    object.insert(QLatin1String("rotationAngle"), item.rotationAngle);
    object.insert(QLatin1String("isLocked"), item.isLocked);
    object.insert(QLatin1String("transparent"), item.transparent);
    object.insert(QLatin1String("keepAspect"), item.keepAspect);
    object.insert(QLatin1String("exportPath"), item.exportPath);
    // Unset adjustments are written as the default ones, so the object is in each saved entry and
    // the optional is set after the next load.
    const ImageAdjustmentSettings a = item.adjustments.value_or(ImageAdjustmentSettings());
    QJsonObject adjustments;
    for (const AdjustmentField &field : kAdjustmentFields)
        adjustments.insert(QLatin1String(field.key), a.*field.member);
    object.insert(QLatin1String("adjustments"), adjustments);
    object.insert(QLatin1String("rect"), rectArray(item.rect));
    // Only mirrored pictures carry the key, so documents without one keep their bytes.
    if (item.mirror.isMirrored())
        object.insert(QLatin1String("mirror"), mirrorText(item.mirror));
    // Sent as text because JSON numbers are read as doubles, which hold integers exactly only up
    // to 2^53: an id of 9007199254740993 would come back as 9007199254740992.
    object.insert(QLatin1String("imageId"), QString::number(item.imageId));
    // Reduced to a bare name on writing as well as on reading, so a folder part in the struct does
    // not get into the document. When nothing usable remains the key is omitted.
    const QString fileName = safeBareFileName(item.imageFileName);
    if (!fileName.isEmpty())
        object.insert(QLatin1String("imageFileName"), fileName);
    if (!item.originalImagePath.isEmpty())
        object.insert(QLatin1String("originalImagePath"), item.originalImagePath);
    if (embedImages)
        object.insert(QLatin1String("imageData_base64"), QString::fromLatin1(item.pngData.toBase64()));
    return object;
}

// Unlike canvas items, an overlay without a "keepAspect" key reads as keeping its aspect ratio.
PatchOverlayItem readOverlayItem(const QJsonObject &object)
{
    PatchOverlayItem item;
    item.scenePos = QPointF(doubleAt(object, QLatin1String("scenePosX"), 0.0),
                            doubleAt(object, QLatin1String("scenePosY"), 0.0));
    item.zValue = doubleAt(object, QLatin1String("zValue"), 0.0);
    item.rotationAngle = doubleAt(object, QLatin1String("rotationAngle"), 0.0);
    item.isLocked = boolAt(object, QLatin1String("isLocked"), false);
    item.transparent = boolAt(object, QLatin1String("transparent"), false);
    item.keepAspect = boolAt(object, QLatin1String("keepAspect"), true);
    item.exportPath = stringAt(object, QLatin1String("exportPath"));
    const QJsonValue adjustmentsValue = object.value(QLatin1String("adjustments"));
    // Tests for the key, not its type: a value that is not an object turns into an empty one and
    // gives the default adjustments, while a missing key leaves the optional unset.
    if (!adjustmentsValue.isUndefined()) {
        const QJsonObject a = adjustmentsValue.toObject();
        ImageAdjustmentSettings adjustments;
        for (const AdjustmentField &field : kAdjustmentFields)
            adjustments.*field.member = intAt(a, QLatin1String(field.key), field.fallback);
        item.adjustments = adjustments;
    }
    item.rect = readRect(arrayAt(object, QLatin1String("rect")));
    item.mirror = mirrorFromText(stringAt(object, QLatin1String("mirror")));
    bool ok = false;
    // Accepts decimal digits that fit 64 bits. Missing, non-numeric or overflowing text makes ok
    // false, and the id then becomes 0.
    const quint64 id = stringAt(object, QLatin1String("imageId")).toULongLong(&ok, 10);
    item.imageId = ok ? id : 0;
    item.imageFileName = safeBareFileName(stringAt(object, QLatin1String("imageFileName")));
    item.originalImagePath = stringAt(object, QLatin1String("originalImagePath"));
    const QByteArray base64 = stringAt(object, QLatin1String("imageData_base64")).toLatin1();
    // By default Qt skips characters that are not base64 and decodes the rest, which would give
    // shifted, meaningless bytes. With this option one bad character fails the whole decode.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // The result converts to true only when decoding succeeded; otherwise pngData stays empty and
    // the rest of the entry is still returned.
    if (decoded)
        item.pngData = decoded.decoded;
    return item;
}

// Holds selections and view choices, no patch content. The indices are written as they are,
// including -1.
QJsonObject writeUiState(const PatchUiState &state)
{
    QJsonObject object;
    object.insert(QLatin1String("currentGroupIndex"), state.currentGroupIndex);
    object.insert(QLatin1String("currentFixtureIndex"), state.currentFixtureIndex);
    object.insert(QLatin1String("currentCorvaneIndex"), state.currentCorvaneIndex);
    object.insert(QLatin1String("sortingMethod"), state.sortingMethod);
    object.insert(QLatin1String("textContentIndex"), state.textContentIndex);
    object.insert(QLatin1String("hidePatternLines"), state.hidePatternLines);
    return object;
}

// Missing indices become -1, which is no list position, so a document without a "uiState" object
// opens with nothing chosen instead of the first entry.
PatchUiState readUiState(const QJsonObject &object)
{
    PatchUiState state;
    state.currentGroupIndex = intAt(object, QLatin1String("currentGroupIndex"), -1);
    state.currentFixtureIndex = intAt(object, QLatin1String("currentFixtureIndex"), -1);
    state.currentCorvaneIndex = intAt(object, QLatin1String("currentCorvaneIndex"), -1);
    state.sortingMethod = intAt(object, QLatin1String("sortingMethod"), 0);
    state.textContentIndex = intAt(object, QLatin1String("textContentIndex"), 0);
    state.hidePatternLines = boolAt(object, QLatin1String("hidePatternLines"), false);
    return state;
}

// Builds the whole tree in memory before any text exists, embedded pictures included as base64, a
// third larger than their bytes. writeCompactDocumentText gives the compact text without that
// tree.
QJsonObject writeDocument(const PatchDocument &document, bool embedImages)
{
    QJsonObject object;
    object.insert(QLatin1String("fileFormatVersion"), QLatin1String(kFileFormatVersion));
    // Unset parameters are written as default-constructed ones, so the key is present in each
    // document made here.
    object.insert(QLatin1String("projectParams"),
                  writeProjectParams(document.projectParams.value_or(CurrentPatchProjectParams())));
    QJsonArray groups;
    for (const Group &group : document.groups) {
        // The entry flagged isAllGroups is not stored, so the groups after it move up one place in
        // the array compared with the list in memory.
        if (!group.isAllGroups)
            groups.append(writeGroup(group));
    }
    object.insert(QLatin1String("corePatchData"), groups);

    QJsonArray ledItems;
    for (const PatchCanvasItem &item : document.ledItems)
        ledItems.append(writeCanvasItem(item));
    QJsonArray overlayItems;
    for (const PatchOverlayItem &item : document.overlayItems)
        overlayItems.append(writeOverlayItem(item, embedImages));
    QJsonObject layout;
    layout.insert(QLatin1String("ledItems"), ledItems);
    layout.insert(QLatin1String("overlayItems"), overlayItems);
    object.insert(QLatin1String("sceneLayout"), layout);
    object.insert(QLatin1String("uiState"), writeUiState(document.uiState));
    return object;
}

// Accepts any object: unknown keys are ignored and missing sections give empty lists.
// "fileFormatVersion" is not looked at, so a caller that cares about it has to test it on the
// object.
PatchDocument readDocument(const QJsonObject &object)
{
    PatchDocument document;
    const QJsonValue params = object.value(QLatin1String("projectParams"));
    // Stays unset when the key is missing, so the caller can tell a document without parameters
    // from one that stores the defaults.
    if (!params.isUndefined())
        document.projectParams = readProjectParams(params.toObject());
    for (const QJsonValue &group : arrayAt(object, QLatin1String("corePatchData")))
        document.groups.append(readGroup(group.toObject()));
    const QJsonObject layout = objectAt(object, QLatin1String("sceneLayout"));
    for (const QJsonValue &item : arrayAt(layout, QLatin1String("ledItems")))
        document.ledItems.append(readCanvasItem(item.toObject()));
    for (const QJsonValue &item : arrayAt(layout, QLatin1String("overlayItems")))
        document.overlayItems.append(readOverlayItem(item.toObject()));
    document.uiState = readUiState(objectAt(object, QLatin1String("uiState")));
    return document;
}

// For text meant to be read or compared by people; it parses to the same document as the compact
// form.
QByteArray toIndentedText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Yields the form that writeCompactDocumentText has to reproduce.
QByteArray toCompactText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace ilo::patchcodec

// ---------------------------------------------------------------- compact text, streamed
//
// The same documents as the write functions above; every object's keys in sorted order, as
// QJsonObject holds them. The codec test compares both forms on a patch that uses every key.

namespace ilo::patchcodec {

namespace {

using Writer = CompactJsonWriter;

// Emits a complete array value, so inside an object the caller must have written the key just
// before; streamRect and streamStructures follow the same rule.
void streamIntArray(Writer &w, const int *values, int count)
{
    w.beginArray();
    for (int i = 0; i < count; ++i)
        w.value(values[i]);
    w.endArray();
}

void streamRect(Writer &w, const QRectF &rect)
{
    w.beginArray();
    w.value(rect.x());
    w.value(rect.y());
    w.value(rect.width());
    w.value(rect.height());
    w.endArray();
}

// Adds three members to the object that is open, so the caller has to call it at the point where
// posX to posZ fall in sorted order: last for an LED, between "address" and "structures" for a
// kinetic item.
void streamPosition(Writer &w, const GridPosition &position)
{
    w.member(QLatin1String("posX"), int(std::get<0>(position)));
    w.member(QLatin1String("posY"), int(std::get<1>(position)));
    w.member(QLatin1String("posZ"), int(std::get<2>(position)));
}

// The keys run bitRes, channel, role, which differs from the order of the calls in writeStructure;
// there the object sorts them, here nothing does.
void streamStructures(Writer &w, const KineticStructures &structures)
{
    w.beginArray();
    for (const KineticStructure &structure : structures) {
        w.beginObject();
        w.member(QLatin1String("bitRes"), structure.bitRes);
        w.member(QLatin1String("channel"), structure.channel);
        w.member(QLatin1String("role"), structure.role);
        w.endObject();
    }
    w.endArray();
}

void streamLed(Writer &w, const LED &led)
{
    w.beginObject();
    w.member(QLatin1String("address"), int(led.address));
    w.key(QLatin1String("channels"));
    streamIntArray(w, led.channels.data(), kLedChannelSlots);
    streamPosition(w, led.position);
    w.endObject();
}

// Must carry the same keys as writeKineticItem.
void streamKineticItem(Writer &w, const KineticItem &item)
{
    w.beginObject();
    w.member(QLatin1String("address"), int(item.address));
    streamPosition(w, item.position);
    w.key(QLatin1String("structures"));
    streamStructures(w, item.structures);
    w.endObject();
}

// Lists by hand what writeFixture takes from its tables. Sorting goes by character code, in which
// capitals come before small letters, and several neighbours below depend on that.
void streamFixture(Writer &w, const Fixture &fixture)
{
    w.beginObject();
    w.member(QLatin1String("arcEndAngle"), fixture.arcEndAngle);
    w.member(QLatin1String("arcRadius"), fixture.arcRadius);
    w.member(QLatin1String("arcStartAngle"), fixture.arcStartAngle);
    // Precedes "chStartEnableForEachCorvane" because the capital S (0x53) is lower than the small
    // h (0x68).
    w.member(QLatin1String("cStartAdd"), int(fixture.cStartAdd));
    w.member(QLatin1String("chStartEnableForEachCorvane"), fixture.chStartEnableForEachCorvane);
    w.member(QLatin1String("countX"), int(fixture.countX));
    w.member(QLatin1String("countY"), int(fixture.countY));
    w.member(QLatin1String("countZ"), int(fixture.countZ));
    w.member(QLatin1String("fixtureName"), fixture.fixtureName);
    w.member(QLatin1String("fixtureType"), fixture.fixtureType);
    w.member(QLatin1String("groupColor"), fixture.groupColor.name(QColor::HexArgb));
    // Comes before "kinetics" for the same reason: after the common "kinetic" a capital S meets a
    // small s. Likewise "ledPattern" goes before "leds".
    w.key(QLatin1String("kineticStructures"));
    streamStructures(w, fixture.kineticStructures);
    w.key(QLatin1String("kinetics"));
    w.beginArray();
    for (const KineticItem &item : fixture.kinetics)
        streamKineticItem(w, item);
    w.endArray();
    w.key(QLatin1String("ledChannels"));
    streamIntArray(w, fixture.ledChannels.data(), kLedChannelSlots);
    w.member(QLatin1String("ledPattern"), fixture.ledPattern);
    w.key(QLatin1String("leds"));
    w.beginArray();
    for (const LED &led : fixture.leds)
        streamLed(w, led);
    w.endArray();
    w.member(QLatin1String("maxChannelCount"), int(fixture.maxChannelCount));
    w.member(QLatin1String("offsetX"), int(fixture.offsetX));
    w.member(QLatin1String("offsetY"), int(fixture.offsetY));
    w.member(QLatin1String("offsetZ"), int(fixture.offsetZ));
    w.member(QLatin1String("shapeType"), fixture.shapeType);
    w.member(QLatin1String("startDistZ"), int(fixture.startDistZ));
    w.member(QLatin1String("uStartAdd"), int(fixture.uStartAdd));
    w.member(QLatin1String("zPattern"), fixture.zPattern);
    w.endObject();
}

// "Net" and "PortNo" lead because their capitals sort before the small initials of the other keys.
void streamCorvane(Writer &w, const Corvane &corvane)
{
    w.beginObject();
    w.member(QLatin1String("Net"), int(corvane.Net));
    w.member(QLatin1String("PortNo"), corvane.PortNo);
    w.member(QLatin1String("corvaneName"), corvane.name);
    w.key(QLatin1String("fixtures"));
    w.beginArray();
    for (const auto &fixture : corvane.fixtures) {
        // Skips null pointers just as writeCorvane does; otherwise the two forms would differ in
        // the number of fixtures.
        if (fixture)
            streamFixture(w, *fixture);
    }
    w.endArray();
    w.member(QLatin1String("subNet"), int(corvane.subNet));
    w.key(QLatin1String("targetIP"));
    w.beginArray();
    for (int octet : corvane.targetIP)
        w.value(octet);
    w.endArray();
    w.member(QLatin1String("universe"), int(corvane.universe));
    w.endObject();
}

// Here the nested Corvanes come before the group's own colour, id and name, since "corvanes" sorts
// first.
void streamGroup(Writer &w, const Group &group)
{
    w.beginObject();
    w.key(QLatin1String("corvanes"));
    w.beginArray();
    for (const auto &corvane : group.corvanes) {
        if (corvane)
            streamCorvane(w, *corvane);
    }
    w.endArray();
    w.member(QLatin1String("groupColor"), group.color.name(QColor::HexRgb));
    w.member(QLatin1String("groupId"), group.id.toString(QUuid::WithBraces));
    w.member(QLatin1String("groupName"), group.name);
    w.endObject();
}

void streamCanvasItem(Writer &w, const PatchCanvasItem &item)
{
    w.beginObject();
    const QTransform &m = item.cornerWarp;
    // Goes ahead of "corners": after "corner" the capital W is lower than the small s.
    w.key(QLatin1String("cornerWarp"));
    w.beginArray();
    // The same row-by-row order as in writeCanvasItem, since readCanvasItem gets text from either
    // form and cannot tell them apart.
    for (double value : {m.m11(), m.m12(), m.m13(), m.m21(), m.m22(), m.m23(), m.m31(), m.m32(),
                         m.m33()})
        w.value(value);
    w.endArray();
    w.key(QLatin1String("corners"));
    w.beginArray();
    for (const QPointF &corner : item.corners) {
        w.beginArray();
        w.value(corner.x());
        w.value(corner.y());
        w.endArray();
    }
    w.endArray();
    w.member(QLatin1String("corvIndex"), item.corvIndex);
    w.member(QLatin1String("dimX"), item.dimX);
    w.member(QLatin1String("dimY"), item.dimY);
    w.member(QLatin1String("dimZ"), item.dimZ);
    w.member(QLatin1String("fixIndex"), item.fixIndex);
    w.member(QLatin1String("freeCorner"), item.freeCorner);
    // Repeats the empty text for a null id, and the four keys from here run groupId,
    // groupKeepAspect, groupName, grpIndex, as "gro" sorts before "grp".
    w.member(QLatin1String("groupId"),
             item.groupId.isNull() ? QString() : item.groupId.toString(QUuid::WithBraces));
    w.member(QLatin1String("groupKeepAspect"), item.groupKeepAspect);
    w.member(QLatin1String("groupName"), item.groupName);
    w.member(QLatin1String("grpIndex"), item.grpIndex);
    w.member(QLatin1String("hidePattern"), item.hidePattern);
    w.member(QLatin1String("keepAspect"), item.keepAspect);
    w.member(QLatin1String("locked"), item.locked);
    w.key(QLatin1String("rect"));
    streamRect(w, item.rect);
    w.member(QLatin1String("resizeFactor"), item.resizeFactor);
    w.member(QLatin1String("rotationAngle"), item.rotationAngle);
    w.member(QLatin1String("scenePosX"), item.scenePos.x());
    w.member(QLatin1String("scenePosY"), item.scenePos.y());
    w.member(QLatin1String("selectedZ"), item.selectedZ);
    w.member(QLatin1String("textContent"), item.textContent);
    // Falls back to 0.0 as the object form does; leaving the key out here would make the two texts
    // differ.
    w.member(QLatin1String("zValue"), item.zValue.value_or(0.0));
    w.endObject();
}

// Optional keys are tested at their sorted place, so the conditions must be the same as in
// writeOverlayItem and a skipped key leaves the order of the others intact.
void streamOverlayItem(Writer &w, const PatchOverlayItem &item, bool embedImages)
{
    w.beginObject();
    const ImageAdjustmentSettings a = item.adjustments.value_or(ImageAdjustmentSettings());
    // Spelled out because kAdjustmentFields starts with brightness, contrast, saturation, which is
    // not sorted. A row added to that table has to be added here as well.
    w.key(QLatin1String("adjustments"));
    w.beginObject();
    w.member(QLatin1String("brightness"), a.brightness);
    w.member(QLatin1String("contrast"), a.contrast);
    w.member(QLatin1String("gamma"), a.gamma);
    w.member(QLatin1String("highlights"), a.highlights);
    w.member(QLatin1String("saturation"), a.saturation);
    w.member(QLatin1String("shadows"), a.shadows);
    w.member(QLatin1String("temperature"), a.temperature);
    w.member(QLatin1String("tint"), a.tint);
    w.member(QLatin1String("vibrance"), a.vibrance);
    w.endObject();
    w.member(QLatin1String("exportPath"), item.exportPath);
    // Sorts before "imageFileName" and "imageId", as D comes before F and I. The base64 text is
    // built as one temporary string for each picture, so pictures are encoded one after another
    // and not all held at once.
    if (embedImages)
        w.member(QLatin1String("imageData_base64"), QString::fromLatin1(item.pngData.toBase64()));
    const QString fileName = safeBareFileName(item.imageFileName);
    if (!fileName.isEmpty())
        w.member(QLatin1String("imageFileName"), fileName);
    w.member(QLatin1String("imageId"), QString::number(item.imageId));
    w.member(QLatin1String("isLocked"), item.isLocked);
    w.member(QLatin1String("keepAspect"), item.keepAspect);
    // Guards mirrorText, which has no answer for an unmirrored picture.
    if (item.mirror.isMirrored())
        w.member(QLatin1String("mirror"), mirrorText(item.mirror));
    if (!item.originalImagePath.isEmpty())
        w.member(QLatin1String("originalImagePath"), item.originalImagePath);
    w.key(QLatin1String("rect"));
    streamRect(w, item.rect);
    w.member(QLatin1String("rotationAngle"), item.rotationAngle);
    w.member(QLatin1String("scenePosX"), item.scenePos.x());
    w.member(QLatin1String("scenePosY"), item.scenePos.y());
    w.member(QLatin1String("transparent"), item.transparent);
    w.member(QLatin1String("zValue"), item.zValue);
    w.endObject();
}

} // namespace

// Takes the groups from its own parameter and does not look at document.groups, so a caller can
// pass a list it holds elsewhere. The text equals that of writeDocument when both lists have the
// same content.
QByteArray writeCompactDocumentText(const PatchDocument &document, const QList<Group> &groups,
                                    bool embedImages, qsizetype sizeHint)
{
    // The hint only concerns how much room the text is expected to need; the content does not
    // depend on it.
    Writer w(sizeHint);
    w.beginObject();
    w.key(QLatin1String("corePatchData"));
    w.beginArray();
    for (const Group &group : groups) {
        // The same exclusion as in writeDocument, so the array positions agree between both forms.
        if (!group.isAllGroups)
            streamGroup(w, group);
    }
    w.endArray();
    w.member(QLatin1String("fileFormatVersion"), QLatin1String(kFileFormatVersion));

    // Kept in a local copy because value_or() returns by value and four members are read from it.
    const CurrentPatchProjectParams params =
        document.projectParams.value_or(CurrentPatchProjectParams());
    w.key(QLatin1String("projectParams"));
    w.beginObject();
    w.member(QLatin1String("device"), params.device);
    w.member(QLatin1String("projectName"), params.projectName);
    w.member(QLatin1String("protocol"), params.protocol);
    w.member(QLatin1String("selectedChLimit"), int(params.selectedChLimit));
    w.endObject();

    // Top-level keys follow the sorted order too: corePatchData, fileFormatVersion, projectParams,
    // sceneLayout, uiState. A new section has to be placed accordingly.
    w.key(QLatin1String("sceneLayout"));
    w.beginObject();
    w.key(QLatin1String("ledItems"));
    w.beginArray();
    for (const PatchCanvasItem &item : document.ledItems)
        streamCanvasItem(w, item);
    w.endArray();
    w.key(QLatin1String("overlayItems"));
    w.beginArray();
    for (const PatchOverlayItem &item : document.overlayItems)
        streamOverlayItem(w, item, embedImages);
    w.endArray();
    // Closes "sceneLayout"; the editor state that follows belongs to the root object again.
    w.endObject();

    const PatchUiState &ui = document.uiState;
    w.key(QLatin1String("uiState"));
    w.beginObject();
    w.member(QLatin1String("currentCorvaneIndex"), ui.currentCorvaneIndex);
    w.member(QLatin1String("currentFixtureIndex"), ui.currentFixtureIndex);
    w.member(QLatin1String("currentGroupIndex"), ui.currentGroupIndex);
    w.member(QLatin1String("hidePatternLines"), ui.hidePatternLines);
    w.member(QLatin1String("sortingMethod"), ui.sortingMethod);
    w.member(QLatin1String("textContentIndex"), ui.textContentIndex);
    w.endObject();
    // Closes the root object opened at the start. The text is complete only from here on, so
    // take() has to come after it.
    w.endObject();
    return w.take();
}

} // namespace ilo::patchcodec
