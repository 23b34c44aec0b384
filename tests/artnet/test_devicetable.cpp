/*
 * Builds raw ArtPollReply bytes, turns them into device rows and merges these into a table,
 * checking what survives a rescan. The path runs from deviceRowsFromReply for one packet through
 * deviceRowsFromReplies for a list to mergeDiscoveredRows, which reports whether the discovered
 * rows changed and carries the operator's settings over. The map of remembered settings has to
 * outlive the single merge, since a node may vanish in one scan and return in a later one. Further
 * cases cover channel modes and lengths, the question asked before all rows change, and the JSON
 * form of the rows.
 */
#include "artnet/devicetable.h"
#include "artnet/devicetablejson.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"

#include <QJsonDocument>
#include <QTest>
#include <QJsonArray>
#include <QJsonObject>

#include <cstring>

using ilo::DeviceManagerEntry;

namespace {

// The three bytes a reply holds for each port. With the default type 0 a port is neither output
// nor input and gives no row of its own.
struct NodePort {
    quint8 type = 0;
    quint8 swIn = 0;
    quint8 swOut = 0;
};

// A stored ArtPollReply with the fields the scan reads.
ilo::artnet_reply_s reply(const char *ip, const char *shortName, quint8 subSwitch,
                          const QList<NodePort> &ports, quint16 port = 6454, int numPorts = -1)
{
    ilo::artnet_reply_s r;
    // Eight bytes, so the terminating zero of the ID is copied too.
    std::memcpy(r.bytes.data(), "Art-Net", 8);
    // The opcode 0x2100 of an ArtPollReply, low byte first.
    r.bytes[8] = 0x00;
    r.bytes[9] = 0x21;
    r.setIpAddress(QHostAddress(QString::fromLatin1(ip)).toIPv4Address());
    // The port also goes low byte first: 6454 is 0x1936, so byte 14 gets 0x36 and byte 15 gets
    // 0x19.
    r.bytes[14] = quint8(port & 0xFF);
    r.bytes[15] = quint8(port >> 8);
    r.bytes[19] = subSwitch;
    // ShortName is an 18-byte field. strncpy pads a shorter name with zeros, but writes no
    // terminator when the name fills the field.
    std::strncpy(reinterpret_cast<char *>(r.bytes.data() + 26), shortName, 18);
    // With -1 the reply announces as many ports as the list holds. An explicit number lets a test
    // announce a count that does not match the list.
    r.bytes[173] = quint8(numPorts < 0 ? ports.size() : numPorts);
    // Each of these arrays has four entries. A fifth swIn would land on byte 190, which is the
    // first swOut.
    for (int j = 0; j < ports.size() && j < 4; ++j) {
        r.bytes[size_t(174 + j)] = ports[j].type;
        r.bytes[size_t(186 + j)] = ports[j].swIn;
        r.bytes[size_t(190 + j)] = ports[j].swOut;
    }
    return r;
}

// Keeps the order of the replies, which decides the order of the discovered rows after a merge.
// The time stamp is needed to fill the package, but no case checks it.
QList<ilo::ArtPollReplyPackage> packages(const QList<ilo::artnet_reply_s> &replies)
{
    QList<ilo::ArtPollReplyPackage> list;
    for (const auto &r : replies)
        list.append({r, QDateTime::currentDateTime()});
    return list;
}

// A row as the operator would add it: isAddedDev makes a merge keep it even though no reply
// mentions it. Everything not set here keeps the defaults of newDeviceRow, such as port 6454 and
// length 512.
DeviceManagerEntry manualRow(const QString &name, const QString &ip, int universe)
{
    DeviceManagerEntry row = ilo::newDeviceRow();
    row.isAddedDev = true;
    row.name = name;
    row.ip = ip;
    row.universeNumber = universe;
    return row;
}

// Bit 7 of the port type marks a port that can output data from the network, bit 6 one that can
// put data onto it. Both bits together, 0xC0, give two rows for one port.
constexpr quint8 kOut = 0x80;
constexpr quint8 kIn = 0x40;

} // namespace

// A slot whose name ends in _data feeds the slot of the same name, which runs once per row. The
// names and types in QFETCH have to match those in addColumn, or the test aborts at run time.
class TestDeviceTable : public QObject
{
    Q_OBJECT

private slots:
    void channelModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("clamped");
        QTest::addColumn<QString>("name");
        // Mode 0 is valid but has no length of its own, hence the 0; the real length is kept in
        // the row.
        QTest::newRow("custom") << 0 << 0 << 0 << "Custom Channel";
        QTest::newRow("512") << 1 << 512 << 1 << "512";
        QTest::newRow("1024") << 2 << 1024 << 2 << "1024";
        QTest::newRow("2048") << 3 << 2048 << 3 << "2048";
        QTest::newRow("4096") << 4 << 4096 << 4 << "4096";
        // An index out of range gives length 0, while the clamped index and the name fall back to
        // mode 1. Callers that want a usable length therefore have to clamp first.
        QTest::newRow("past the end") << 5 << 0 << 1 << "512";
        QTest::newRow("negative") << -1 << 0 << 1 << "512";
    }
    void channelModes()
    {
        QFETCH(int, mode);
        QFETCH(int, length);
        QFETCH(int, clamped);
        QFETCH(QString, name);
        QCOMPARE(ilo::channelLengthForModeIndex(mode), length);
        QCOMPARE(ilo::clampChannelModeIndex(mode), clamped);
        QCOMPARE(ilo::channelModeName(mode), name);
    }

    void keys()
    {
        DeviceManagerEntry row = ilo::newDeviceRow();
        row.ip = QStringLiteral("192.168.1.20");
        row.universeNumber = 16;
        // The parts are address, universe, bind index and direction, with 1 for input. The loose
        // key leaves out the bind index, so it still matches a node that renumbers its ports. The
        // selection key puts isAddedDev in front, which keeps a manual row apart from a discovered
        // one with the same address.
        QCOMPARE(ilo::deviceEntryKey(row), QStringLiteral("192.168.1.20|16|0|0"));
        QCOMPARE(ilo::deviceEntryLooseKey(row), QStringLiteral("192.168.1.20|16|0"));
        QCOMPARE(ilo::deviceSelectionKey(row), QStringLiteral("0|192.168.1.20|16|0|0"));
        row.isInput = true;
        row.bindIndex = 3;
        row.isAddedDev = true;
        QCOMPARE(ilo::deviceEntryKey(row), QStringLiteral("192.168.1.20|16|3|1"));
        QCOMPARE(ilo::deviceEntryLooseKey(row), QStringLiteral("192.168.1.20|16|1"));
        QCOMPARE(ilo::deviceSelectionKey(row), QStringLiteral("1|192.168.1.20|16|3|1"));
    }

    void sameDiscoveredEntryIgnoresOperatorSettings()
    {
        DeviceManagerEntry a = manualRow(QStringLiteral("A"), QStringLiteral("10.0.0.1"), 1);
        DeviceManagerEntry b = a;
        // These four belong to the operator and do not come from a reply. If they counted as a
        // difference, enabling a row would make the next identical scan look like a change.
        b.isEnabled = true;
        b.channelModeIndex = 3;
        b.ch_Lenght = 2048;
        b.testColorStart = 7;
        QVERIFY(ilo::sameDiscoveredEntry(a, b));
        b.name = QStringLiteral("B");
        QVERIFY(!ilo::sameDiscoveredEntry(a, b));
        // Starts again from an equal copy, so that the port is the only difference left.
        b = a;
        b.port = 6455;
        QVERIFY(!ilo::sameDiscoveredEntry(a, b));
    }

    void newRowDefaults()
    {
        const DeviceManagerEntry row = ilo::newDeviceRow();
        QCOMPARE(row.port, 6454);
        QCOMPARE(row.ch_Lenght, 512);
        QVERIFY(!row.isEnabled && !row.isAddedDev && !row.isInput);
        DeviceManagerEntry none;
        // A stored length of 0 means that none was set; it reads as 512 instead of sending
        // nothing.
        none.ch_Lenght = 0;
        QCOMPARE(ilo::effectiveChannelLength(none), 512);
    }

    void manualRowFromTheAddWindow()
    {
        Core core;
        // A row that is already there shows that the new one is added at the end and replaces
        // nothing.
        core.devices.append(ilo::newDeviceRow());
        ilo::appendDevice(core, ilo::manualDeviceRow(QStringLiteral("Node A"),
                                                     QStringLiteral("10.0.0.5"), 6454, 3, 1,
                                                     false));
        QCOMPARE(core.devices.size(), 2);
        const DeviceManagerEntry &row = core.devices.last();
        QVERIFY(row.isAddedDev);
        QVERIFY(!row.isEnabled);
        QVERIFY(!row.isInput);
        QCOMPARE(row.name, QStringLiteral("Node A"));
        QCOMPARE(row.ip, QStringLiteral("10.0.0.5"));
        QCOMPARE(row.universeNumber, 3);
        QCOMPARE(row.bindIndex, 1);
        QCOMPARE(row.channelModeIndex, 0);
        QCOMPARE(row.ch_Lenght, 512);
        QCOMPARE(row.testColorStart, 0);
        QCOMPARE(row.testCountStart, 0);
    }

    void rowsOfOneNode()
    {
        // Port 0 both ways, port 1 output only, port 2 nothing.
        const auto r = reply("192.168.1.20", "Node A", 1,
                             {{kOut | kIn, 0x04, 0x02}, {kOut, 0x00, 0x15}, {0x00, 0x07, 0x07}},
                             6454);
        const QList<DeviceManagerEntry> rows = ilo::deviceRowsFromReply(r);
        // Port 0 gives an output row and then an input row, port 1 gives one output row, and port
        // 2 gives none, although its switches are set, because its type is 0.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].isInput, false);
        // SubSwitch 1 supplies the upper four bits, 1 * 16, and SwOut the lower four. The input
        // row takes SwIn instead.
        QCOMPARE(rows[0].universeNumber, 16 + 2);
        QCOMPARE(rows[0].bindIndex, 0);
        QCOMPARE(rows[1].isInput, true);
        QCOMPARE(rows[1].universeNumber, 16 + 4);
        QCOMPARE(rows[1].bindIndex, 0);
        QCOMPARE(rows[2].universeNumber, 16 + 5); // only the low nibble of SwOut
        // Without a BindIndex in the reply the port position is used, so both rows of port 0 have
        // 0 and port 1 has 1.
        QCOMPARE(rows[2].bindIndex, 1);
        for (const DeviceManagerEntry &row : rows) {
            QCOMPARE(row.ip, QStringLiteral("192.168.1.20"));
            QCOMPARE(row.name, QStringLiteral("Node A"));
            QCOMPARE(row.port, 6454);
            QCOMPARE(row.ch_Lenght, 512);
            QVERIFY(!row.isEnabled && !row.isAddedDev);
        }
    }

    // The node's BindIndex (byte 211) is the rows' bind index; a node that leaves it 0 counts
    // its ports by position.
    void bindIndexComesFromTheReply_data()
    {
        QTest::addColumn<int>("bindIndex");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("older node") << 0 << QList<int>{0, 1};
        QTest::newRow("root device") << 1 << QList<int>{1, 1};
        QTest::newRow("third bound device") << 3 << QList<int>{3, 3};
        QTest::newRow("highest") << 255 << QList<int>{255, 255};
    }
    void bindIndexComesFromTheReply()
    {
        QFETCH(int, bindIndex);
        QFETCH(QList<int>, rows);
        auto r = reply("10.0.0.5", "Bound", 0, {{kOut, 0, 1}, {kOut, 0, 2}});
        // Set after the call, because reply() has no parameter for this byte.
        r.bytes[ilo::artnet_reply_s::OffsetBindIndex] = quint8(bindIndex);
        QCOMPARE(r.bindIndex(), quint8(bindIndex));
        QList<int> got;
        for (const DeviceManagerEntry &row : ilo::deviceRowsFromReply(r))
            got.append(row.bindIndex);
        QCOMPARE(got, rows);
    }

    void rowsKeepTheNodesWholePortAddress_data()
    {
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("swOut");
        QTest::addColumn<int>("universe");
        QTest::newRow("net 0") << 0 << 2 << 0x03 << 0x023;
        QTest::newRow("net 1, subnet 2") << 1 << 2 << 0x03 << 0x123;
        QTest::newRow("highest net") << 0x7F << 0x0F << 0x0F << 0x7FFF;
        // NetSwitch keeps 7 bits, SubSwitch and SwOut 4 bits each: 0xFF becomes 0x7F, 0xF1 becomes
        // 1 and 0xF4 becomes 4, together 0x7F14.
        QTest::newRow("unused high bits dropped") << 0xFF << 0xF1 << 0xF4 << 0x7F14;
    }
    void rowsKeepTheNodesWholePortAddress()
    {
        QFETCH(int, net);
        QFETCH(int, sub);
        QFETCH(int, swOut);
        QFETCH(int, universe);
        auto r = reply("10.0.0.7", "Far", quint8(sub), {{kOut | kIn, quint8(swOut), quint8(swOut)}});
        r.bytes[18] = quint8(net); // NetSwitch
        const QList<DeviceManagerEntry> rows = ilo::deviceRowsFromReply(r);
        // The port is both output and input with equal switches, so both directions must arrive at
        // the same universe.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].universeNumber, universe);
        QCOMPARE(rows[1].universeNumber, universe);
    }

    void nodeWithoutUsablePortGivesOneRow()
    {
        // No ports announced, type 0 and port field 0. The node still has to appear in the table,
        // so it gets one output row whose universe comes from SubSwitch and the first SwOut: 2 *
        // 16 + 3 = 35.
        const auto r = reply("10.0.0.9", "Bare", 2, {{0x00, 0x00, 0x13}}, 0, 0);
        const QList<DeviceManagerEntry> rows = ilo::deviceRowsFromReply(r);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].universeNumber, 35);
        QCOMPARE(rows[0].bindIndex, 0);
        QCOMPARE(rows[0].isInput, false);
        QCOMPARE(rows[0].port, 6454); // the fallback row never shows port 0
    }

    void portFieldZeroStaysInPerPortRows()
    {
        // Unlike the fallback row, a row made from a usable port takes the port field as it was
        // sent, even 0.
        const auto r = reply("10.0.0.9", "Zero", 0, {{kOut, 0, 1}}, 0);
        QCOMPARE(ilo::deviceRowsFromReply(r).value(0).port, 0);
    }

    void moreThanFourPortsReadsFour()
    {
        // The reply announces nine ports, but the packet describes only four. Reading on would
        // take the bytes of the next field, starting at 178, for port types.
        const auto r = reply("10.0.0.9", "Many", 0,
                             {{kOut, 0, 0}, {kOut, 0, 1}, {kOut, 0, 2}, {kOut, 0, 3}}, 6454, 9);
        QCOMPARE(ilo::deviceRowsFromReply(r).size(), 4);
    }

    void longShortNameStopsAtField()
    {
        auto r = reply("10.0.0.9", "", 0, {{kOut, 0, 0}});
        // All 18 bytes are filled and no zero follows, so the reader has to stop by the field
        // length. Reading up to a terminator would add the 'y' at byte 44, which is 26 + 18.
        std::memset(r.bytes.data() + 26, 'x', 18);
        r.bytes[44] = 'y'; // first byte of LongName
        QCOMPARE(ilo::deviceRowsFromReply(r).value(0).name, QString(18, QLatin1Char('x')));
    }

    void unchangedRescanChangesNothing()
    {
        ilo::DeviceUserStateMap remembered;
        QList<DeviceManagerEntry> table;
        const auto fresh = ilo::deviceRowsFromReplies(
            packages({reply("10.0.0.1", "A", 0, {{kOut, 0, 1}, {kOut, 0, 2}})}));
        // The first merge fills an empty table, which counts as a change.
        QVERIFY(ilo::mergeDiscoveredRows(table, fresh, remembered));
        table[1].isEnabled = true;
        table.append(manualRow(QStringLiteral("M"), QStringLiteral("10.0.0.50"), 4));
        const QList<DeviceManagerEntry> before = table;
        // The result tells whether the discovered rows changed. Neither the enabled flag nor the
        // manual row counts, and the table is left in its order; a merge that changes something
        // would move the manual row to the front.
        QVERIFY(!ilo::mergeDiscoveredRows(table, fresh, remembered));
        QCOMPARE(table.size(), before.size());
        QCOMPARE(table[1].isEnabled, true);
        QCOMPARE(table[2].isAddedDev, true); // a manual row added later stays at the end
    }

    void rescanKeepsOperatorSettings()
    {
        ilo::DeviceUserStateMap remembered;
        QList<DeviceManagerEntry> table;
        table.append(manualRow(QStringLiteral("M1"), QStringLiteral("10.0.0.50"), 1));
        const auto nodeA = reply("10.0.0.1", "A", 0, {{kOut, 0, 1}});
        const auto nodeB = reply("10.0.0.2", "B", 0, {{kOut, 0, 2}});
        QVERIFY(ilo::mergeDiscoveredRows(table,
                                         ilo::deviceRowsFromReplies(packages({nodeA, nodeB})),
                                         remembered));
        QCOMPARE(table.size(), 3);
        // Added behind the discovered rows, so the table now reads M1, A, B, M2.
        table.append(manualRow(QStringLiteral("M2"), QStringLiteral("10.0.0.51"), 1));
        // The operator's edits on node A.
        table[1].isEnabled = true;
        table[1].channelModeIndex = 3;
        table[1].ch_Lenght = 2048;
        table[1].testColorStart = 5;
        table[1].testCountStart = 9;

        // Node A drops out ...
        QVERIFY(ilo::mergeDiscoveredRows(table, ilo::deviceRowsFromReplies(packages({nodeB})),
                                         remembered));
        // A changing merge puts the manual rows first, in their own order, and then the discovered
        // rows in the order of the replies. Node A has no row now, so its settings live on only in
        // the map.
        QCOMPARE(table.size(), 3);
        QCOMPARE(table[0].name, QStringLiteral("M1"));
        QCOMPARE(table[1].name, QStringLiteral("M2"));
        QCOMPARE(table[2].name, QStringLiteral("B"));

        // ... and comes back with another short name and after node B.
        auto renamed = nodeA;
        // strncpy clears the rest of the 18 bytes, so nothing of the old name remains.
        std::strncpy(reinterpret_cast<char *>(renamed.bytes.data() + 26), "A2", 18);
        QVERIFY(ilo::mergeDiscoveredRows(
            table, ilo::deviceRowsFromReplies(packages({nodeB, renamed})), remembered));
        QCOMPARE(table.size(), 4);
        QCOMPARE(table[0].name, QStringLiteral("M1"));
        QCOMPARE(table[1].name, QStringLiteral("M2"));
        QCOMPARE(table[2].name, QStringLiteral("B"));
        // The name is not part of either key, so the renamed node still finds its settings, at its
        // new place behind node B.
        const DeviceManagerEntry &back = table[3];
        QCOMPARE(back.name, QStringLiteral("A2"));
        QCOMPARE(back.isEnabled, true);
        QCOMPARE(back.channelModeIndex, 3);
        QCOMPARE(back.ch_Lenght, 2048);
        QCOMPARE(back.testColorStart, 5);
        QCOMPARE(back.testCountStart, 9);
        // Node B was never touched and must not pick up the settings of node A.
        QCOMPARE(table[2].isEnabled, false);
    }

    void changedBindIndexFindsSettingsByLooseKey()
    {
        ilo::DeviceUserStateMap remembered;
        QList<DeviceManagerEntry> table;
        // Universe 1 on port 0 ...
        QVERIFY(ilo::mergeDiscoveredRows(
            table, ilo::deviceRowsFromReplies(packages({reply("10.0.0.1", "A", 0, {{kOut, 0, 1}})})),
            remembered));
        table[0].isEnabled = true;
        table[0].ch_Lenght = 100;
        // ... moves to port 1.
        QVERIFY(ilo::mergeDiscoveredRows(
            table,
            ilo::deviceRowsFromReplies(
                packages({reply("10.0.0.1", "A", 0, {{0x00, 0, 0}, {kOut, 0, 1}})})),
            remembered));
        QCOMPARE(table.size(), 1);
        QCOMPARE(table[0].bindIndex, 1);
        QCOMPARE(table[0].isEnabled, true);
        QCOMPARE(table[0].ch_Lenght, 100);
    }

    // A stranger's replies make rows by the thousand: what the rescans remember grows only by
    // what the operator set, and a row the operator left as it came still gets no other row's
    // settings through its loose key.
    void rememberedSettingsGrowOnlyByWhatWasSet()
    {
        ilo::DeviceUserStateMap remembered;
        QList<DeviceManagerEntry> table;
        // Each round brings four new addresses and drops the four of the round before, so every
        // merge reports a change. In all, 800 rows pass through the table.
        for (int round = 0; round < 200; ++round) {
            QList<ilo::artnet_reply_s> replies;
            for (int node = 0; node < 4; ++node)
                replies.append(reply(qPrintable(QStringLiteral("10.0.%1.%2").arg(round).arg(node)), "S",
                                     quint8(round % 16), {{kOut, 0, quint8(node)}}));
            QVERIFY(ilo::mergeDiscoveredRows(table, ilo::deviceRowsFromReplies(packages(replies)),
                                             remembered));
        }
        // None of the rows was edited, so none may leave an entry behind, not even those that have
        // vanished.
        QCOMPARE(remembered.size(), 0);

        // Two ports of one node on the same universe and direction, told apart by bind index:
        // the operator enables one of them.
        const auto twoPorts = reply("10.0.0.1", "A", 0, {{kOut, 0, 1}, {kOut, 0, 1}});
        QVERIFY(ilo::mergeDiscoveredRows(table, ilo::deviceRowsFromReplies(packages({twoPorts})),
                                         remembered));
        QCOMPARE(table.size(), 2);
        table[1].isEnabled = true;
        // An empty scan drops both rows, so what the next merge restores can come only from the
        // map.
        QVERIFY(ilo::mergeDiscoveredRows(table, {}, remembered));
        // Leaves room for the two full keys and the loose key they share.
        QVERIFY(remembered.size() <= 3);
        QVERIFY(ilo::mergeDiscoveredRows(table, ilo::deviceRowsFromReplies(packages({twoPorts})),
                                         remembered));
        QCOMPARE(table.size(), 2);
        // The row the operator left alone must stay disabled. Looking it up by the shared loose
        // key alone would hand it the setting of its neighbour.
        QCOMPARE(table[0].isEnabled, false);
        QCOMPARE(table[1].isEnabled, true);
    }

    void autosaveRowsHandTheirSettingsOn()
    {
        // A table restored from the autosave: its discovered row gets replaced by the first scan
        // that changes the table and hands its settings on.
        DeviceManagerEntry saved = ilo::newDeviceRow();
        saved.ip = QStringLiteral("10.0.0.1");
        saved.universeNumber = 1;
        saved.name = QStringLiteral("old name");
        saved.isEnabled = true;
        QList<DeviceManagerEntry> table{saved};
        // Starts empty, as after a program start, so the settings have to be taken from the
        // table's own row before it is replaced. The keys match and only the name differs, which
        // is enough to make this merge a change.
        ilo::DeviceUserStateMap remembered;
        QVERIFY(ilo::mergeDiscoveredRows(
            table, ilo::deviceRowsFromReplies(packages({reply("10.0.0.1", "A", 0, {{kOut, 0, 1}})})),
            remembered));
        QCOMPARE(table.size(), 1);
        QCOMPARE(table[0].name, QStringLiteral("A"));
        QVERIFY(table[0].isEnabled);
    }

    void scanOnCore()
    {
        Core core;
        ilo::DeviceUserStateMap remembered;
        // On the core the scan reads the stored replies and writes core.devices; the caller keeps
        // the map between the calls.
        core.artPollReplies.assign(packages({reply("10.0.0.1", "A", 0, {{kOut, 0, 1}})}));
        QVERIFY(ilo::scanDevicesFromArtPollReply(core, remembered));
        QCOMPARE(core.devices.size(), 1);
        QVERIFY(!ilo::scanDevicesFromArtPollReply(core, remembered));
        // With no replies left, the discovered row goes too, and that counts as a change.
        core.artPollReplies.clear();
        QVERIFY(ilo::scanDevicesFromArtPollReply(core, remembered));
        QVERIFY(core.devices.isEmpty());
    }

    void channelModeOfOneRow_data()
    {
        QTest::addColumn<int>("lengthBefore");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<int>("lengthAfter");
        QTest::newRow("custom keeps the length") << 300 << 0 << 0 << 300;
        // Custom mode keeps the row's length, but 0 is not usable and becomes 512.
        QTest::newRow("custom without a length") << 0 << 0 << 0 << 512;
        QTest::newRow("2048") << 300 << 3 << 3 << 2048;
        // Mode 9 is clamped to 1 first, and the length then follows the clamped mode: 512, not the
        // 300 from before.
        QTest::newRow("damaged mode reads as 512") << 300 << 9 << 1 << 512;
    }
    void channelModeOfOneRow()
    {
        QFETCH(int, lengthBefore);
        QFETCH(int, mode);
        QFETCH(int, modeAfter);
        QFETCH(int, lengthAfter);
        QList<DeviceManagerEntry> table{ilo::newDeviceRow(), ilo::newDeviceRow()};
        table[1].ch_Lenght = lengthBefore;
        QVERIFY(ilo::applyChannelModeToDevice(table, 1, mode));
        QCOMPARE(table[1].channelModeIndex, modeAfter);
        QCOMPARE(table[1].ch_Lenght, lengthAfter);
        // The other row must stay as it was.
        QCOMPARE(table[0].ch_Lenght, 512);
    }

    void channelOperationsOutsideTheTable()
    {
        QList<DeviceManagerEntry> table{ilo::newDeviceRow()};
        // Index 1 is just past the single row, and -1 is what a Qt table reports when no row is
        // current. Both calls return false and change nothing.
        QVERIFY(!ilo::applyChannelModeToDevice(table, 1, 2));
        QVERIFY(!ilo::applyChannelModeToDevice(table, -1, 2));
        QVERIFY(!ilo::applyChannelLengthToDevice(table, 1, 100));
        QCOMPARE(table[0].channelModeIndex, 0);
        QCOMPARE(table[0].ch_Lenght, 512);
    }

    void channelLengthOnlyInCustomMode()
    {
        QList<DeviceManagerEntry> table{ilo::newDeviceRow()};
        QVERIFY(ilo::applyChannelModeToDevice(table, 0, 2));
        // A fixed mode dictates the length, so a typed one is refused and 1024 stays.
        QVERIFY(!ilo::applyChannelLengthToDevice(table, 0, 100));
        QCOMPARE(table[0].ch_Lenght, 1024);
        // Custom mode opens the length for editing; until one is set, the row keeps the length it
        // has.
        QVERIFY(ilo::applyChannelModeToDevice(table, 0, 0));
        QVERIFY(ilo::applyChannelLengthToDevice(table, 0, 100));
        QCOMPARE(table[0].ch_Lenght, 100);
        // Too large a length is cut to 4096 and still counts as applied, so a true result does not
        // mean the value was taken as given.
        QVERIFY(ilo::applyChannelLengthToDevice(table, 0, 99999));
        QCOMPARE(table[0].ch_Lenght, 4096);
    }

    void logLines()
    {
        DeviceManagerEntry row = ilo::newDeviceRow();
        row.name = QStringLiteral("Node");
        row.channelModeIndex = 2;
        row.ch_Lenght = 1024;
        // The index 4 is only printed. It is not looked up in a table, so the row need not be part
        // of one.
        const QStringList lines = ilo::deviceUpdateLogLines(row, 4);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("--- DEVICE UPDATE ---"));
        QVERIFY(lines[1].contains(QStringLiteral("Device Index: 4")));
        QVERIFY(lines[1].contains(QStringLiteral("| Name: Node")));
        QVERIFY(lines[2].contains(QStringLiteral("Selected Mode: 1024")));
        QVERIFY(lines[2].contains(QStringLiteral("(Index: 2")));
        QVERIFY(lines[3].contains(QStringLiteral("Final CH Length: 1024")));
    }

    void allDevicesLengthItems()
    {
        const QStringList items = ilo::allDevicesLengthItems();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[0], QStringLiteral("Select Length"));
        // Custom is mode 0 but comes last in the list, because place 0 holds the resting text.
        // Only for the places 1 to 4 are list index and mode index the same.
        QCOMPARE(items[ilo::kAllDevicesLengthCustomIndex], QStringLiteral("Custom Channel"));
        for (int mode = 1; mode <= 4; ++mode)
            QCOMPARE(items[mode].toInt(), ilo::channelLengthForModeIndex(mode));
    }

    void allDevicesLength_data()
    {
        using Result = ilo::AllDevicesLengthChoice::Result;
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<int>("typed"); // -1: the custom dialog is cancelled
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("questions");
        // The resting item is no choice, so no question appears, although the script has an answer
        // ready.
        QTest::newRow("resting item") << 0 << 0 << true << int(Result::Nothing) << 0 << 0 << 0;
        // Place 5 is translated to mode 0, and the length comes from the typed 300.
        QTest::newRow("custom yes") << 5 << 300 << true << int(Result::Accepted) << 0 << 300 << 1;
        QTest::newRow("custom no") << 5 << 300 << false << int(Result::Declined) << 0 << 300 << 1;
        // Cancelling the number entry ends the choice before the question is asked.
        QTest::newRow("custom cancelled") << 5 << -1 << true << int(Result::Cancelled) << 0 << 0
                                          << 0;
        QTest::newRow("2048 yes") << 3 << 0 << true << int(Result::Accepted) << 3 << 2048 << 1;
    }
    void allDevicesLength()
    {
        QFETCH(int, comboIndex);
        QFETCH(int, typed);
        QFETCH(bool, yes);
        QFETCH(int, result);
        QFETCH(int, mode);
        QFETCH(int, length);
        QFETCH(int, questions);

        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // The raw pointer has to be taken before the move, because seam is empty afterwards. The
        // answer must be queued before the choice runs, since the question is answered from this
        // queue.
        ilo::ScriptedDialogSeam *script = seam.get();
        script->messageAnswers.enqueue(yes ? ilo::DialogSeam::Yes : ilo::DialogSeam::No);
        ilo::ScopedDialogSeam scoped(std::move(seam));

        const QString text = ilo::allDevicesLengthItems().value(comboIndex);
        // Stands in for the custom length dialog: an empty optional means cancelled, otherwise it
        // returns the typed number.
        const auto choice = ilo::chooseAllDevicesLength(comboIndex, text, [typed] {
            return typed < 0 ? std::optional<int>() : std::optional<int>(typed);
        });
        QCOMPARE(int(choice.result), result);
        QCOMPARE(script->messages().size(), questions);
        // Without a question there is no text to compare, and mode and length are not checked
        // either.
        if (questions == 0)
            return;
        QCOMPARE(choice.modeIndex, mode);
        QCOMPARE(choice.length, length);
        const auto question = script->messages().first();
        QCOMPARE(question.title, QStringLiteral("Universal Update"));
        // For the custom rows this reads 'Custom Channel' (300 Ch), so the operator sees the typed
        // length as well as the name.
        QCOMPARE(question.text,
                 QStringLiteral("Are you sure you want to set ALL devices to '%1' (%2 Ch) mode?")
                     .arg(text)
                     .arg(length));
        QCOMPARE(question.buttons, ilo::DialogSeam::Buttons(ilo::DialogSeam::Yes | ilo::DialogSeam::No));
    }

    void allDevicesTakeModeAndLength()
    {
        Core core;
        core.devices = {ilo::newDeviceRow(),
                        manualRow(QStringLiteral("M"), QStringLiteral("10.0.0.3"), 2)};
        // Starts from another mode and length, so that both fields have to be overwritten, on the
        // discovered row as well as the manual one.
        core.devices[0].channelModeIndex = 4;
        core.devices[0].ch_Lenght = 4096;
        ilo::applyChannelToAllDevices(core, 0, 300);
        // as_const keeps the loop from detaching the list.
        for (const DeviceManagerEntry &row : std::as_const(core.devices)) {
            QCOMPARE(row.channelModeIndex, 0);
            QCOMPARE(row.ch_Lenght, 300);
        }
    }

    void jsonKeys()
    {
        DeviceManagerEntry row = manualRow(QStringLiteral("Node A"), QStringLiteral("10.0.0.5"), 3);
        row.testColorStart = 4;
        row.testCountStart = 5;
        // The project form leaves out isAddedDev, since only manual rows are stored there; the
        // autosave holds both kinds and needs the flag, which makes its tenth key.
        const QJsonObject project = ilo::deviceRowToJson(row, false);
        QCOMPARE(project.keys().size(), 9);
        QVERIFY(!project.contains(QStringLiteral("isAddedDev")));
        QCOMPARE(project.value(QStringLiteral("ch_Lenght")).toInt(), 512);
        QCOMPARE(project.value(QStringLiteral("port")).toInt(), 6454);
        const QJsonObject autosave = ilo::deviceRowToJson(row, true);
        QCOMPARE(autosave.keys().size(), 10);
        QCOMPARE(autosave.value(QStringLiteral("isAddedDev")).toBool(), true);
    }

    void manualDevicesRoundTrip()
    {
        QList<DeviceManagerEntry> table;
        DeviceManagerEntry discovered = ilo::newDeviceRow();
        discovered.ip = QStringLiteral("10.0.0.1");
        table.append(discovered);
        DeviceManagerEntry m = manualRow(QStringLiteral("Node A"), QStringLiteral("10.0.0.5"), 3);
        // The values from here on differ from the defaults where possible, so that a key lost on
        // the way would show up.
        m.isEnabled = true;
        m.isInput = true;
        m.port = 7000;
        m.channelModeIndex = 0;
        m.ch_Lenght = 300;
        m.bindIndex = 1;
        m.testColorStart = 12;
        table.append(m);

        const QJsonArray array = ilo::manualDevicesToJson(table);
        // The discovered row is left out, because a scan can find it again.
        QCOMPARE(array.size(), 1);
        // Through the text form, as the project file stores it.
        const QJsonArray read = QJsonDocument::fromJson(QJsonDocument(array).toJson()).array();

        QList<DeviceManagerEntry> restored;
        // Reading replaces the manual rows only: the stale one disappears, the discovered row
        // stays and moves to the front, and the row read from JSON follows it.
        restored.append(manualRow(QStringLiteral("stale"), QStringLiteral("10.9.9.9"), 0));
        restored.append(discovered);
        ilo::replaceManualDevices(restored, read);
        QCOMPARE(restored.size(), 2);
        QCOMPARE(restored[0].isAddedDev, false);
        const DeviceManagerEntry &back = restored[1];
        QVERIFY(back.isAddedDev);
        QVERIFY(back.isEnabled);
        QVERIFY(back.isInput);
        QCOMPARE(back.name, m.name);
        QCOMPARE(back.ip, m.ip);
        QCOMPARE(back.universeNumber, 3);
        QCOMPARE(back.port, 7000);
        QCOMPARE(back.ch_Lenght, 300);
        QCOMPARE(back.bindIndex, 1);
        QCOMPARE(back.testColorStart, 0); // never saved
    }

    void allDevicesRoundTrip()
    {
        Core core;
        DeviceManagerEntry discovered = ilo::newDeviceRow();
        discovered.ip = QStringLiteral("10.0.0.1");
        discovered.channelModeIndex = 2;
        discovered.ch_Lenght = 1024;
        core.devices = {manualRow(QStringLiteral("M"), QStringLiteral("10.0.0.3"), 2), discovered};
        const QJsonArray array = ilo::deviceManagerDevicesToJson(core);
        QCOMPARE(array.size(), 2);

        Core other;
        // Three rows against two in the array: all of them have to go, whatever their kind.
        other.devices = {ilo::newDeviceRow(), ilo::newDeviceRow(), ilo::newDeviceRow()};
        ilo::replaceAllDevices(other, array);
        QCOMPARE(other.devices.size(), 2);
        QVERIFY(other.devices[0].isAddedDev);
        QVERIFY(!other.devices[1].isAddedDev);
        QCOMPARE(other.devices[1].channelModeIndex, 2);
        QCOMPARE(other.devices[1].ch_Lenght, 1024);
        // Counts the manual rows once more after the round trip, which works only if isAddedDev
        // was restored for each row.
        QCOMPARE(ilo::manualDevicesToJson(other).size(), 1);
    }

    void jsonDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("autosave");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("added");
        // The same empty object gives different rows: without the flag a project row counts as
        // manual, an autosave row as discovered.
        QTest::newRow("empty project row") << QByteArray("{}") << false << 512 << 0 << true;
        QTest::newRow("empty autosave row") << QByteArray("{}") << true << 512 << 0 << false;
        QTest::newRow("zero length") << QByteArray(R"({"ch_Lenght":0})") << true << 512 << 0
                                     << false;
        QTest::newRow("negative length") << QByteArray(R"({"ch_Lenght":-4})") << true << 512
                                         << 0 << false;
        // Limited to 4096 on reading, the same bound that applyChannelLengthToDevice applies.
        QTest::newRow("length past one packet") << QByteArray(R"({"ch_Lenght":70000})") << true
                                                << 4096 << 0 << false;
        // Mode 12 is clamped to 1, and the length then follows the mode: the stored 300 gives way
        // to 512.
        QTest::newRow("damaged mode") << QByteArray(R"({"channelModeIndex":12,"ch_Lenght":300})")
                                      << true << 512 << 1 << false;
        // A string is not converted to a number or a bool, so both fields take their defaults.
        QTest::newRow("wrong types") << QByteArray(R"({"ch_Lenght":"x","isAddedDev":"yes"})")
                                     << true << 512 << 0 << false;
    }
    void jsonDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, autosave);
        QFETCH(int, length);
        QFETCH(int, mode);
        QFETCH(bool, added);
        const DeviceManagerEntry row =
            ilo::deviceRowFromJson(QJsonDocument::fromJson(json).object(), autosave);
        QCOMPARE(row.ch_Lenght, length);
        QCOMPARE(row.channelModeIndex, mode);
        QCOMPARE(row.isAddedDev, added);
        // None of the data rows sets these fields, so each must come out with its default.
        QCOMPARE(row.port, 6454);
        QCOMPARE(row.isEnabled, false);
        QCOMPARE(row.universeNumber, 0);
        QCOMPARE(row.bindIndex, 0);
        QVERIFY(row.ip.isEmpty());
    }
};

// Runs without a GUI application: the dialog questions go through the scripted seam, so no window
// is opened.
QTEST_GUILESS_MAIN(TestDeviceTable)
#include "test_devicetable.moc"
