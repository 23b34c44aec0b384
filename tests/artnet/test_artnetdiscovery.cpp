/*
 * Runs the Art-Net controller against fake nodes that send real datagrams from their own 10.99.0.x
 * or loopback addresses, and checks what it stores, polls, logs and shows. Most tests start it
 * with its poll timer stopped, let nodes reply, wait for core->artPollReplies to change, then call
 * sendArtNetPoll() by hand as one tick. Sent and received traffic is read back from the recorder,
 * so a test clears it before the tick it wants to look at. An adapter, where a test needs one, is
 * chosen before the sockets are opened. When a test has to show that something was ignored, it
 * uses barrier() first, whose own node then counts in the table and the journal.
 */
#include "artnet/targetipcombo.h"

#include "controllerfixture.h"
#include "core/core.h"
#include "discoverykit.h"
#include "packetlog/logfiles.h"
#include "packetlog/packetjournal.h"
#include "../packetlog/analyser.h"
#include "privatenetwork.h"
#include "testutil.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QMutexLocker>
#include <QReadLocker>
#include <QSet>
#include <QWriteLocker>

using namespace discoverykit;

namespace {

// The poll every tick sends.
const QByteArray kPollBytes = testutil::fromHex("41 72 74 2d 4e 65 74 00" // "Art-Net", 0
                                                "00 20"                   // OpPoll, little-endian
                                                "00 0e"                   // ProtVer 0, 14
                                                "00"                      // Flags
                                                "00");                    // DiagPriority

// These three entries head a target list, so the first address in a list stands at index 3. Index
// 1, "Enter IP", is also where the selection falls when the selected address disappears.
QStringList fixedTargetEntries()
{
    return {QStringLiteral("255.255.255.255"), QStringLiteral("Enter IP"),
            QStringLiteral("-----------------")};
}

QStringList comboTexts(const QComboBox &box)
{
    // Reads the entries in list order, so a comparison checks the order of the addresses as well
    // as their presence.
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// A reply of a node with four output ports on the given universes (SwOut), BindIndex 1.
QByteArray fourPortReply(const QString &name, quint8 net, quint8 sub, const QList<quint8> &universes)
{
    ReplyFields fields;
    fields.shortName = name.toLatin1();
    fields.net = net;
    fields.sub = sub;
    fields.bindIndex = 1;
    QByteArray bytes = replyDatagram(fields);
    // The low byte of the port count, which lies at offsets 172 and 173 with the high byte first.
    bytes[173] = 4;
    for (int j = 0; j < 4; ++j) {
        // Bit 7 of a port type marks a port that can output data from the network. The four types
        // start at offset 174, the four SwOut values at 190.
        bytes[174 + j] = char(0x80);
        // value(j) gives 0 past the end of the list, so a list of fewer than four universes leaves
        // the remaining ports on 0.
        bytes[190 + j] = char(universes.value(j));
    }
    return bytes;
}

// The rows the device manager makes of the node table, as "ip name universe".
QStringList rowsOf(const Core &core)
{
    QList<Core::ArtPollReplyPackage> nodes;
    for (const Core::ArtPollReplyPackage &node : core.artPollReplies)
        nodes.append(node);
    QStringList rows;
    for (const Core::DeviceManagerEntry &row : ilo::deviceRowsFromReplies(nodes))
        rows.append(QStringLiteral("%1 %2 %3").arg(row.ip, row.name, ilo::hexListText(row.universeNumber)));
    return rows;
}

} // namespace

class TestArtNetDiscovery : public ControllerFixture
{
    Q_OBJECT

    // Starts the controller with its sockets bound and its timer stopped: the tests tick it.
    void start()
    {
        // Opening the sockets also starts the timer, so the stop has to come second. With the
        // timer left running, a poll of its own could slip into the recorder and upset the exact
        // lists of targets.
        controller->initialArtNetProtocol();
        controller->artPollTimer()->stop();
    }
    void selectFakeSubnet() { core->setSelectedAdapter(kProgram, QHostAddress("10.99.0.255"), 24); }

    QStringList nodeIps() const
    {
        // Lists the address inside each stored reply, after any repair, in table order. It can
        // differ from the sender's address that the device rows show.
        QStringList ips;
        for (const auto &node : core->artPollReplies)
            ips.append(node.reply.ipText());
        return ips;
    }
    bool hasLiveness(const QString &ip) const
    {
        // deviceLastSeen is read under the read lock and changed under the write lock of
        // deviceLivenessLock, here as in makeSilentFor().
        const QReadLocker lock(&core->deviceLivenessLock);
        return core->deviceLastSeen.contains(ip);
    }
    void makeSilentFor(const QString &ip, qint64 ms)
    {
        const QWriteLocker lock(&core->deviceLivenessLock);
        // Counts back from the real time of day, so it does not fit a test that puts its own clock
        // in with setClock(). With 31000 ms the device is past the 30 s after which it counts as
        // silent.
        core->deviceLastSeen[ip] = QDateTime::currentMSecsSinceEpoch() - ms;
    }
    // A reply from a node at 10.99.0.200 that the program accepts; once it is stored, every
    // datagram sent to the program before it has been handled.
    void barrier()
    {
        // The marker lives on between calls, so each barrier waits for a new SwOut value and
        // cannot be satisfied by the entry an earlier one left. It is compared as a quint8 on both
        // sides, so it may wrap after 255.
        static int marker = 0;
        FakeNode node(QStringLiteral("10.99.0.200"));
        ReplyFields fields;
        fields.swOut0 = quint8(++marker);
        node.reply(fields);
        // The barrier node stays in the table and its reply in the journal. Callers count both:
        // three entries of a tested node become four after a barrier.
        QTRY_VERIFY(std::any_of(core->artPollReplies.cbegin(), core->artPollReplies.cend(),
                                [](const Core::ArtPollReplyPackage &p) {
                                    return p.reply.ipText() == QLatin1String("10.99.0.200")
                                           && p.reply.swOut(0) == quint8(marker);
                                }));
    }
    static void addManualDevice(Core &core, const QString &ip)
    {
        Core::DeviceManagerEntry entry{};
        // This flag is what makes the row a manual device; a row without it is not offered as a
        // target. The target lists take the new row in when refreshManualDeviceTargetIps() is
        // called.
        entry.isAddedDev = true;
        entry.ip = ip;
        // The device table is changed under deviceTableMutex, which is released on return, before
        // the caller asks for a refresh.
        const QMutexLocker lock(&core.deviceTableMutex);
        core.devices.append(entry);
    }

private slots:
    // Qt Test calls init() and cleanup() around each test and each data row, so no nodes, records
    // or scan counts carry over from one row to the next.
    void init() { setUpController(); }
    void cleanup() { tearDownController(); }

    void socketsAreBoundAndTimerStartsSlow()
    {
        // Called directly and not through start(), which would stop the timer that is checked
        // here.
        controller->initialArtNetProtocol();
        QVERIFY(core->artnetSocket);
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);
        QCOMPARE(core->artnetSocket->localPort(), quint16(6454));
        QVERIFY(controller->pollSenderSocket());
        QCOMPARE(controller->pollSenderSocket()->state(), QAbstractSocket::BoundState);
        QVERIFY(controller->artPollTimer()->isActive());
        QCOMPARE(controller->artPollTimer()->interval(), 2000);

        // The first tick shortens the interval from 2000 to 1000 ms.
        controller->sendArtNetPoll();
        QCOMPARE(controller->artPollTimer()->interval(), 1000);
    }

    void reopeningReplacesTheSocket()
    {
        start();
        // A QPointer turns null when its object is destroyed. The test runs no event loop between
        // the two openings, so the old socket must be deleted during the call and not by a
        // deferred delete.
        QPointer<QUdpSocket> first = core->artnetSocket;
        controller->initialArtNetProtocol();
        QVERIFY(first.isNull()); // the old one no longer holds the port
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);
    }

    void bindFailureKeepsAnUnboundSocket()
    {
        QUdpSocket blocker;
        // Holds the port without sharing it before the controller starts, so the controller's own
        // bind has to fail.
        QVERIFY(blocker.bind(QHostAddress::AnyIPv4, 6454, QAbstractSocket::DontShareAddress));
        start();
        QVERIFY(core->artnetSocket);
        QVERIFY(core->artnetSocket->state() != QAbstractSocket::BoundState);
        // A tick must still send to the broadcast address although the socket for replies has no
        // port.
        controller->sendArtNetPoll();
        QCOMPARE(pollTargets(), QStringList{"255.255.255.255"});
    }

    void pollWithoutSocketSendsNothing()
    {
        // start() is left out on purpose: a tick before the sockets are opened must leave no
        // record at all.
        controller->sendArtNetPoll();
        QVERIFY(recorder->records().isEmpty());
    }

    void pollGoesToBroadcastAndOnceToEachNode()
    {
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        FakeNode other(QStringLiteral("10.99.0.6"));
        QVERIFY(node.isBound() && other.isBound());
        // Three BindIndex values from one sender make three table entries. With the other node
        // that is four entries but only two addresses to poll.
        for (quint8 bind : {1, 2, 3}) {
            ReplyFields fields;
            fields.bindIndex = bind;
            // Claims another address: polls go where replies come from.
            fields.reportedIp = QStringLiteral("10.99.0.%1").arg(50 + bind);
            node.reply(fields);
        }
        other.reply({});
        QTRY_COMPARE(core->artPollReplies.size(), 4);
        // Empties what the node has received so far, so that the count below belongs to the one
        // tick alone.
        node.received();
        recorder->clear();

        controller->sendArtNetPoll();
        // No adapter yet: the directed target is 255.255.255.255 itself, sent once.
        QCOMPARE(pollTargets(),
                 (QStringList{"255.255.255.255", "10.99.0.5", "10.99.0.6"}));
        QList<QByteArray> got;
        // The condition is evaluated again and again until it holds, and each time adds what has
        // just arrived. The size check after it then shows that one poll came, not one for each of
        // the three entries.
        QTRY_VERIFY((got += node.received()).size() >= 1);
        QCOMPARE(got.size(), 1);
        ILO_COMPARE_BYTES(got.first(), kPollBytes);
        for (const auto &entry : recorder->records())
            ILO_COMPARE_BYTES(JournalRecorder::payload(entry), kPollBytes);
    }

    void adapterBroadcastAddsLimitedBroadcastFromAdapter()
    {
        selectFakeSubnet();
        start();
        // The sending socket is bound to the adapter's own address, so the limited broadcast is
        // sent from that adapter. Both broadcasts are expected, the subnet's first.
        QCOMPARE(controller->pollSenderSocket()->localAddress(), kProgram);
        controller->sendArtNetPoll();
        QCOMPARE(pollTargets(), (QStringList{"10.99.0.255", "255.255.255.255"}));
    }

    void replyIpIsRepaired_data()
    {
        QTest::addColumn<bool>("adapterSelected");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size"); // of the datagram; a newer node's reply can be longer

        const int plain = Core::artnet_reply_s::kSize;
        QTest::newRow("zero address") << true << "0.0.0.0" << "10.99.0.5" << plain;
        QTest::newRow("outside the subnet") << true << "192.168.5.5" << "10.99.0.5" << plain;
        QTest::newRow("another address on the subnet") << true << "10.99.0.77" << "10.99.0.77" << plain;
        QTest::newRow("no adapter, zero address") << false << "0.0.0.0" << "10.99.0.5" << plain;
        QTest::newRow("no adapter, any address") << false << "192.168.5.5" << "192.168.5.5" << plain;
        QTest::newRow("a longer reply, outside the subnet") << true << "192.168.5.5" << "10.99.0.5" << 900;
    }
    void replyIpIsRepaired()
    {
        QFETCH(bool, adapterSelected);
        QFETCH(QString, reported);
        QFETCH(QString, stored);
        if (adapterSelected)
            selectFakeSubnet();
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        QFETCH(int, size);
        ReplyFields fields;
        fields.reportedIp = reported;
        fields.size = size;
        node.reply(fields);
        QTRY_COMPARE(nodeIps(), QStringList{stored});

        // Only the sender is alive: what a reply claims is no proof of a host there.
        QVERIFY(hasLiveness(QStringLiteral("10.99.0.5")));
        QCOMPARE(hasLiveness(stored), stored == QLatin1String("10.99.0.5"));
        const auto rows = ilo::deviceRowsFromReplies(core->artPollReplies.entries());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().ip, QStringLiteral("10.99.0.5"));
        // The claim is shown apart from the row's address only when the two differ; otherwise the
        // field stays empty.
        QCOMPARE(rows.first().reportedIp, stored == QLatin1String("10.99.0.5") ? QString() : stored);
        const auto received = journalEntries(PacketLog::Direction::In);
        QCOMPARE(received.size(), 1);
        QCOMPARE(JournalRecorder::peer(received.first()), node.address());
        QCOMPARE(JournalRecorder::peerPort(received.first()), quint16(6454));
        QCOMPARE(ilo::parseArtPollReply(JournalRecorder::payload(received.first()))->ipText(),
                 stored);
        // The journal holds the datagram as it came (up to its snap length) but for the address.
        const QByteArray sent = replyDatagram(fields);
        // The record holds the repaired address, so the raw bytes are compared from offset 14 on:
        // 8 bytes of id, 2 of op code and 4 of address come before it. The copy may be cut at the
        // snap length, but wireLength keeps the full size, 900 for the longest row.
        const QByteArray logged = JournalRecorder::payload(received.first());
        QCOMPARE(logged.size(), qMin(sent.size(), int(PacketLog::kSnapLen)));
        QCOMPARE(logged.mid(14), sent.mid(14, logged.size() - 14));
        QCOMPARE(int(received.first().wireLength), sent.size());

        recorder->clear();
        controller->sendArtNetPoll();
        QVERIFY(pollTargets().contains(QStringLiteral("10.99.0.5")));
        // The sender is polled in every row; a differing claimed address must not be.
        if (stored != QLatin1String("10.99.0.5"))
            QVERIFY(!pollTargets().contains(stored));
    }

    // A received reply is logged with the address it was sent to: this computer's own, or the
    // subnet's broadcast address.
    void repliesAreLoggedWithTheirDestination_data()
    {
        QTest::addColumn<QString>("to");
        QTest::newRow("this computer") << "10.99.0.1";
        QTest::newRow("the subnet's broadcast") << "10.99.0.255";
    }
    void repliesAreLoggedWithTheirDestination()
    {
        QFETCH(QString, to);
        selectFakeSubnet();
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        // The destination is given explicitly, because the record must show the address the
        // datagram was really sent to and not one assumed from the socket.
        node.reply(ReplyFields{}, QHostAddress(to));
        QTRY_COMPARE(journalEntries(PacketLog::Direction::In).size(), 1);
        const PacketLog::PacketRecord received = journalEntries(PacketLog::Direction::In).first();
        QCOMPARE(QHostAddress(received.srcIp), node.address());
        QCOMPARE(QHostAddress(received.dstIp).toString(), to);
        QCOMPARE(int(received.dstPort), 6454);
        // A packet analyser reads the saved log so too.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("received.pcapng"));
        QVERIFY(PacketLog::exportRecords({received}, file, PacketLog::LogFormat::Pcapng));
        QCOMPARE(analyser::fields(file, {QStringLiteral("ip.src"), QStringLiteral("ip.dst"),
                                         QStringLiteral("udp.dstport")}),
                 QStringList{QStringLiteral("10.99.0.5|%1|6454").arg(to)});
    }

    void senderOutsideSubnetIsIgnoredCompletely()
    {
        selectFakeSubnet();
        start();
        FakeNode stranger(QStringLiteral("127.0.0.5"));
        ReplyFields fields;
        fields.reportedIp = QStringLiteral("10.99.0.9");
        stranger.reply(fields, kProgramLoopback);
        barrier();

        QCOMPARE(nodeIps(), QStringList{"10.99.0.200"});
        QVERIFY(!hasLiveness(QStringLiteral("127.0.0.5")));
        QVERIFY(!hasLiveness(QStringLiteral("10.99.0.9")));
        // The single record is the barrier's, so the refused reply was not even logged.
        const auto received = journalEntries(PacketLog::Direction::In);
        QCOMPARE(received.size(), 1);
        QCOMPARE(JournalRecorder::peer(received.first()).toString(), QStringLiteral("10.99.0.200"));
    }

    void foreignDatagramsAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        // Another controller's ArtDmx is no node either, but it is logged and noted (the live
        // window tells it when it sends to one of the show's universes).
        QTest::addColumn<bool>("otherController");
        QByteArray poll = kPollBytes;
        QByteArray wrongId = replyDatagram({});
        // The id is compared exactly, so a lower-case first letter is enough to make the datagram
        // foreign.
        wrongId[0] = 'a';
        QByteArray dmx = replyDatagram({});
        // Offset 9 is the high byte of the little-endian op code, which turns 0x2100 (a poll
        // reply) into 0x5000 (ArtDmx) and leaves the rest of the datagram as it was.
        dmx[9] = char(0x50);
        QTest::newRow("ArtPoll") << poll << false;
        QTest::newRow("wrong id") << wrongId << false;
        QTest::newRow("ArtDmx op code") << dmx << true;
        // 100 bytes still hold a valid id and op code but end well before the port count at offset
        // 172.
        QTest::newRow("reply too short for its port fields") << replyDatagram({}).left(100) << false;
    }
    void foreignDatagramsAreIgnored()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, otherController);
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        node.send(datagram);
        barrier();
        QCOMPARE(nodeIps(), QStringList{"10.99.0.200"});
        QVERIFY(!hasLiveness(QStringLiteral("10.99.0.5")));
        // One record is the barrier's reply. The ArtDmx row adds a second, and its sender is the
        // only one the network watch keeps.
        QCOMPARE(journalEntries(PacketLog::Direction::In).size(), otherController ? 2 : 1);
        QCOMPARE(core->networkWatch.keptSenders(), otherController ? 1 : 0);
    }

    // One entry per (sender, BindIndex), each reply replacing it whole: a node that changes
    // what it says (a restart, a new patch) is shown as it is now, never beside its first reply.
    void oneEntryPerSenderAndBindIndex()
    {
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        for (quint8 bind : {1, 2, 3}) {
            ReplyFields fields;
            fields.bindIndex = bind;
            fields.shortName = "First";
            node.reply(fields);
        }
        QTRY_COMPARE(core->artPollReplies.size(), 3);
        // Taken as a copy before the next reply, since the entry is replaced whole. Index 1 is
        // BindIndex 2, because entries stand in the order in which they were first heard.
        const QDateTime firstSeen = core->artPollReplies.at(1).lastSeen;
        QVERIFY(firstSeen.isValid());

        ReplyFields again;
        again.bindIndex = 2;
        again.swOut0 = 7;
        again.net = 1;
        again.shortName = "Renamed";
        node.reply(again);
        // A replaced entry does not change the table's size, so there is no count to wait for; the
        // barrier shows that the reply has been handled.
        barrier();
        QCOMPARE(core->artPollReplies.size(), 4); // the three entries and the barrier node
        QCOMPARE(core->artPollReplies.at(1).reply.shortName(), QStringLiteral("Renamed"));
        QCOMPARE(core->artPollReplies.at(1).reply.swOut(0), quint8(7));
        QCOMPARE(core->artPollReplies.at(1).reply.netSwitch(), quint8(1));
        // Not strictly greater, because both replies can arrive within the same millisecond.
        QVERIFY(core->artPollReplies.at(1).lastSeen >= firstSeen);
        QCOMPARE(core->artPollReplies.at(0).reply.shortName(), QStringLiteral("First"));

        // The same BindIndex from another sender is another node.
        FakeNode other(QStringLiteral("10.99.0.6"));
        ReplyFields fromOther;
        fromOther.bindIndex = 2;
        other.reply(fromOther);
        // Five entries: three of the first sender, the barrier node and this one. The sender's
        // address is part of the key, so an equal BindIndex does not replace the entry of
        // 10.99.0.5.
        QTRY_COMPARE(core->artPollReplies.size(), 5);
    }

    // A node that restarts or is patched anew is shown as it answers now: its rows never keep
    // the universes of an earlier reply beside the later ones.
    void aNodeShowsOnlyItsLatestReply_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("then");
        QTest::addColumn<QStringList>("rows");
        const auto rows = [](const QString &name, const QStringList &universes) {
            QStringList texts;
            for (const QString &universe : universes)
                texts.append(QStringLiteral("10.99.0.5 %1 %2").arg(name, universe));
            return texts;
        };
        QTest::newRow("restarted, unpatched first")
            << fourPortReply(QStringLiteral("Node"), 0, 0, {0, 0, 0, 0})
            << fourPortReply(QStringLiteral("Node"), 0, 0, {1, 2, 3, 4})
            << rows(QStringLiteral("Node"), {"0X01", "0X02", "0X03", "0X04"});
        // A row's universe number joins net, sub-net and universe: net 2, sub-net 3 and universe 5
        // give 0x200 + 0x30 + 5 = 0x235.
        QTest::newRow("moved to another net and sub-net")
            << fourPortReply(QStringLiteral("Node"), 0, 1, {1, 2, 3, 4})
            << fourPortReply(QStringLiteral("Moved"), 2, 3, {5, 6, 7, 8})
            << rows(QStringLiteral("Moved"), {"0X235", "0X236", "0X237", "0X238"});
        // Ports set back to 0 keep their rows, so four rows at 0X00 are expected and not an empty
        // list.
        QTest::newRow("unpatched again")
            << fourPortReply(QStringLiteral("Node"), 0, 0, {1, 2, 3, 4})
            << fourPortReply(QStringLiteral("Node"), 0, 0, {0, 0, 0, 0})
            << rows(QStringLiteral("Node"), {"0X00", "0X00", "0X00", "0X00"});
    }
    void aNodeShowsOnlyItsLatestReply()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, then);
        QFETCH(QStringList, rows);
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        node.send(first);
        QTRY_COMPARE(core->artPollReplies.size(), 1);
        node.send(then);
        // Repeated replies must neither add rows nor bring the first ones back.
        for (int i = 0; i < 3; ++i)
            node.send(then); // it keeps answering
        barrier();
        QStringList listed = rowsOf(*core);
        // Takes out the barrier node's rows, so that only those of the tested node are compared,
        // in order.
        listed.removeIf([](const QString &row) { return row.startsWith(QLatin1String("10.99.0.200")); });
        QCOMPARE(listed, rows);
    }

    // A reply's IP field is a claim: a stranger that claims the address of a real node, of this
    // computer or of no host at all is listed at its own address, keeps nothing alive but
    // itself, and draws no poll and no target entry to the claimed address.
    void aStrangersClaimTakesNoAddressOver_data()
    {
        QTest::addColumn<QString>("claimed");
        QTest::newRow("the real node's address") << "10.99.0.5";
        QTest::newRow("this computer's address") << "10.99.0.1";
        QTest::newRow("an address with no host") << "10.99.0.123";
    }
    void aStrangersClaimTakesNoAddressOver()
    {
        QFETCH(QString, claimed);
        QComboBox targets;
        targets.addItems(fixedTargetEntries());
        // The second list may be null; only the first is then filled.
        core->targetIpCombos = {&targets, nullptr};
        selectFakeSubnet();
        start();
        FakeNode real(QStringLiteral("10.99.0.5"));
        FakeNode stranger(QStringLiteral("10.99.0.66"));
        ReplyFields realFields;
        realFields.shortName = "Real";
        realFields.swOut0 = 1;
        real.reply(realFields);
        QTRY_COMPARE(core->artPollReplies.size(), 1);
        // The real node goes silent for good; the stranger goes on claiming.
        makeSilentFor(QStringLiteral("10.99.0.5"), 31000);
        ReplyFields strangerFields;
        strangerFields.reportedIp = claimed;
        strangerFields.shortName = "Stranger";
        strangerFields.swOut0 = 9;
        // Each of these replies would refresh the claimed address if liveness followed the claim,
        // so the real node, set silent 31 s ago, would wrongly come back online.
        for (int i = 0; i < 5; ++i)
            stranger.reply(strangerFields);
        barrier();

        const QStringList rows = rowsOf(*core);
        QVERIFY2(rows.contains(QStringLiteral("10.99.0.66 Stranger 0X09")), qPrintable(rows.join(", ")));
        for (const QString &row : rows)
            QVERIFY2(!row.startsWith(claimed + QLatin1Char(' ')) || row.contains(QLatin1String("Real")),
                     qPrintable(row));
        QVERIFY(!core->isDeviceOnline(QStringLiteral("10.99.0.5")));
        if (claimed != QLatin1String("10.99.0.5"))
            QVERIFY(!hasLiveness(claimed));
        // The target lists can follow the table with a delay, so this waits. Once the stranger's
        // own address is listed, the claimed one can be checked for absence.
        QTRY_VERIFY(comboTexts(targets).contains(QStringLiteral("10.99.0.66")));
        if (claimed != QLatin1String("10.99.0.5"))
            QVERIFY(!comboTexts(targets).contains(claimed));
        recorder->clear();
        controller->sendArtNetPoll();
        QVERIFY(pollTargets().contains(QStringLiteral("10.99.0.66")));
        if (claimed != QLatin1String("10.99.0.5"))
            QVERIFY(!pollTargets().contains(claimed));
    }

    // Senders beyond what the table holds: it stays at its size, the node heard first stays
    // listed, and every sender is polled once, not every entry.
    void theNodeTableHoldsNoMoreThanItsSize()
    {
        start();
        FakeNode real(QStringLiteral("10.99.0.5"));
        ReplyFields realFields;
        realFields.shortName = "Real";
        real.reply(realFields);
        QTRY_COMPARE(core->artPollReplies.size(), 1);
        for (int host = 60; host < 65; ++host) {
            FakeNode stranger(QStringLiteral("10.99.0.%1").arg(host));
            for (int bind = 0; bind < 256; ++bind) {
                ReplyFields fields;
                fields.bindIndex = quint8(bind);
                // No adapter is selected, so these claims are stored unchanged, and the last one
                // marks the end of a sender's replies for the wait below.
                fields.reportedIp = QStringLiteral("10.99.%1.%2").arg(host).arg(bind);
                stranger.reply(fields);
                if (bind % 64 == 63)
                    QTest::qWait(20); // within the socket's receive buffer
            }
            QTRY_VERIFY(std::any_of(core->artPollReplies.cbegin(), core->artPollReplies.cend(),
                                    [host](const Core::ArtPollReplyPackage &p) {
                                        return p.reply.ipText() == QStringLiteral("10.99.%1.255").arg(host);
                                    })
                        || core->artPollReplies.size() >= 1024);
        }
        // Gives datagrams still waiting the time to arrive, so that growth beyond 1024 would show.
        QTest::qWait(200);
        QCOMPARE(core->artPollReplies.size(), 1024);
        QVERIFY(rowsOf(*core).contains(QStringLiteral("10.99.0.5 Real 0X00")));
        recorder->clear();
        controller->sendArtNetPoll();
        QStringList polled = pollTargets();
        polled.removeAll(QStringLiteral("255.255.255.255"));
        QCOMPARE(polled, (QStringList{"10.99.0.5", "10.99.0.60", "10.99.0.61", "10.99.0.62",
                                      "10.99.0.63"}));
    }

    // A burst of changing replies reaches a shown device list a few times a second, not once
    // a reply, and its last state gets there.
    void aBurstRescansAFewTimesASecond()
    {
        scanTarget.visible = true;
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        QElapsedTimer burst;
        burst.start();
        for (int i = 0; i < 200; ++i) {
            // The value differs in every reply, so each one changes its entry and calls for a
            // rescan. The last, 199, is what the wait below looks for.
            ReplyFields fields;
            fields.swOut0 = quint8(i);
            fields.bindIndex = quint8(i % 8);
            node.reply(fields);
            // Ten pauses of 50 ms stretch the burst over at least half a second, so that several
            // rescans fall due while it is still running.
            if (i % 20 == 19)
                QTest::qWait(50);
        }
        QTRY_VERIFY(std::any_of(core->artPollReplies.cbegin(), core->artPollReplies.cend(),
                                [](const Core::ArtPollReplyPackage &p) { return p.reply.swOut(0) == 199; }));
        const qint64 elapsed = burst.elapsed();
        const int scans = scanTarget.scans;
        // Leaves time for a rescan that was put off during the burst.
        QTest::qWait(400);
        // The limit grows with the time taken: 500 ms allows 2 + 2 + 1 = 5 rescans for 200
        // changes. The division is between integers, so a part of 250 ms adds nothing.
        QVERIFY2(scanTarget.scans <= 2 + elapsed / 250 + 1,
                 qPrintable(QStringLiteral("%1 rescans in %2 ms").arg(scanTarget.scans).arg(elapsed)));
        QVERIFY(scanTarget.scans >= 1);
        QVERIFY(scanTarget.scans >= scans); // the last change is told too
    }

    // A flood is read a batch at a time: the event loop runs between batches, so timers,
    // painting and input go on while datagrams wait.
    void aFloodIsReadInBatches()
    {
        start();
        FakeNode first(QStringLiteral("10.99.0.60"));
        FakeNode second(QStringLiteral("10.99.0.61"));
        // Well within a socket's receive buffer on a machine as it comes.
        for (int bind = 0; bind < 100; ++bind) {
            ReplyFields fields;
            fields.bindIndex = quint8(bind);
            first.reply(fields);
            second.reply(fields);
        }
        // A timer of the same event loop sees the table part filled.
        QList<qsizetype> seen;
        QTimer watch;
        // An interval of 0 fires on each pass of the event loop, which lets the timer see the
        // table between two batches.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [this, &seen] {
            // Notes a size only when it differs from the last, so the list stays short enough for
            // the failure message.
            if (seen.isEmpty() || seen.last() != core->artPollReplies.size())
                seen.append(core->artPollReplies.size());
        });
        watch.start();
        QTRY_COMPARE(core->artPollReplies.size(), 200);
        watch.stop();
        QStringList sizes;
        for (qsizetype n : seen)
            sizes.append(QString::number(n));
        // A size strictly between 0 and 200 shows that the event loop ran with the table part
        // filled. Reading everything in one go would give only 0 and 200.
        QVERIFY2(std::any_of(seen.cbegin(), seen.cend(), [](qsizetype n) { return n > 0 && n < 200; }),
                 qPrintable(QStringLiteral("sizes seen: ") + sizes.join(QStringLiteral(", "))));
    }

    void datagramSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("longer than a reply") << 300;
        QTest::newRow("a full reply") << 239;
        QTest::newRow("an older, shorter reply") << 207;
    }
    void datagramSizes()
    {
        QFETCH(int, size);
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        ReplyFields fields;
        // The claim equals the sender's address, so no repair alters the address bytes and the
        // stored reply can be compared with the datagram byte by byte.
        fields.reportedIp = QStringLiteral("10.99.0.5");
        fields.size = size;
        const QByteArray datagram = replyDatagram(fields);
        node.send(datagram);
        QTRY_COMPARE(core->artPollReplies.size(), 1);

        const auto &stored = core->artPollReplies.first().reply.bytes;
        const QByteArray storedBytes(reinterpret_cast<const char *>(stored.data()),
                                     qsizetype(stored.size()));
        // The stored reply always has 239 bytes. Of 300 bytes the last 61 are dropped; after 207
        // bytes the remaining 32 must be zero.
        const int kept = qMin(size, 239);
        ILO_COMPARE_BYTES(storedBytes.left(kept), datagram.left(kept));
        ILO_COMPARE_BYTES(storedBytes.mid(kept), QByteArray(239 - kept, '\0'));
    }

    void zeroLengthDatagramIsSkipped()
    {
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        // The reply waits behind two empty datagrams, so it is stored only if each of them is
        // taken off the queue and reading goes on.
        node.send(QByteArray());
        node.send(QByteArray());
        node.reply({});
        QTRY_COMPARE(nodeIps(), QStringList{"10.99.0.5"});
    }

    void portUnreachableDoesNotStopReception()
    {
        start();
        quint16 closedPort = 0;
        {
            QUdpSocket probe;
            // Port 0 lets the system pick a free port. The probe closes at the end of this block,
            // which leaves a port number on which nothing listens.
            QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
            closedPort = probe.localPort();
        }
        {
            // Sent from the very socket that receives replies, because a refusal, where the
            // platform reports it, comes back as an error on the sending socket. Sends on it are
            // made under udpSendMutex.
            const QMutexLocker lock(&core->udpSendMutex);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(core->artnetSocket->writeDatagram(kPollBytes, QHostAddress::LocalHost,
                                                           closedPort),
                         qint64(kPollBytes.size()));
        }
        FakeNode node(QStringLiteral("10.99.0.5"));
        node.reply({});
        QTRY_COMPARE(nodeIps(), QStringList{"10.99.0.5"});
        // The same reply again adds no entry. The one with BindIndex 3 does, which shows that
        // reception still works after the first read.
        node.reply({});
        ReplyFields second;
        second.bindIndex = 3;
        node.reply(second);
        QTRY_COMPARE(core->artPollReplies.size(), 2);
        QCOMPARE(core->artnetSocket->state(), QAbstractSocket::BoundState);
    }

    // An entry goes at the first tick 30 s after its sender last repeated it, whatever address it
    // names (a manual device's, a broadcast address) and whatever else keeps that address alive.
    void silentNodesArePrunedAtTheNextTick()
    {
        qint64 now = QDateTime::currentMSecsSinceEpoch();
        // The clock is read through a reference, so raising now moves the controller's time
        // without waiting. It is set before start(), so the replies are stamped with it too.
        controller->setClock([&now] { return now; });
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        FakeNode quiet(QStringLiteral("10.99.0.6"));
        FakeNode manual(QStringLiteral("10.99.0.7"));
        FakeNode broadcast(QStringLiteral("10.99.0.8"));
        quiet.reply({});
        ReplyFields atManual;
        atManual.reportedIp = QStringLiteral("10.99.0.7");
        manual.reply(atManual);
        ReplyFields atBroadcast;
        atBroadcast.reportedIp = QStringLiteral("10.99.0.255");
        broadcast.reply(atBroadcast);
        QTRY_COMPARE(core->artPollReplies.size(), 3);
        // The manual device shares its address with a node entry. That must not spare the entry,
        // which goes with the other silent ones.
        addManualDevice(*core, QStringLiteral("10.99.0.7"));
        controller->refreshManualDeviceTargetIps();
        // The node replies 1 s after the other three, so at the next tick it is 29000 ms old when
        // they have reached 30000 ms.
        now += 1000;
        node.reply({});
        QTRY_COMPARE(core->artPollReplies.size(), 4);
        const int scansBefore = scanTarget.scans;

        // The node heard last is 29 s old, the others just over 30 s.
        now += 29000;
        controller->sendArtNetPoll();
        QCOMPARE(nodeIps(), QStringList{"10.99.0.5"});
        // Three entries go in one tick, but the list is rescanned once.
        QTRY_COMPARE(scanTarget.scans, scansBefore + 1); // rescanned although hidden
        QVERIFY(!pollTargets().contains(QStringLiteral("10.99.0.6")));
        // Now the last node reaches 30000 ms as well, and the table is empty.
        now += 1000;
        controller->sendArtNetPoll();
        QVERIFY(core->artPollReplies.isEmpty());
    }

    void newNodeRescansOnlyAVisibleDeviceList_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("scans");
        QTest::newRow("hidden") << false << 0;
        QTest::newRow("visible") << true << 1;
    }
    void newNodeRescansOnlyAVisibleDeviceList()
    {
        QFETCH(bool, visible);
        QFETCH(int, scans);
        scanTarget.visible = visible;
        start();
        FakeNode node(QStringLiteral("10.99.0.5"));
        node.reply({});
        QTRY_COMPARE(core->artPollReplies.size(), 1);
        QTRY_COMPARE(scanTarget.scans, scans);
        node.reply({}); // the same reply again rescans nothing
        barrier();
        // Twice the publishing delay, so that a rescan caused by the repeated reply would have
        // come by now and be counted.
        QTest::qWait(2 * ArtNetController::kNodeListPublishMs);
        // While visible, the count is 1 for the new node, 2 with the barrier node and 3 after the
        // changed reply. While hidden it stays 0 throughout, since each expected value is a
        // multiple of scans.
        QCOMPARE(scanTarget.scans, 2 * scans); // the barrier node
        ReplyFields changed;
        changed.swOut0 = 9;
        node.reply(changed);
        QTRY_COMPARE(scanTarget.scans, 3 * scans);
        QCOMPARE(core->artPollReplies.size(), 2);
    }

    void targetListsHoldNodesThenManualDevices()
    {
        QComboBox first;
        QComboBox second;
        for (QComboBox *box : {&first, &second})
            box->addItems(fixedTargetEntries());
        core->targetIpCombos = {&first, &second};
        selectFakeSubnet();
        start();

        FakeNode node(QStringLiteral("10.99.0.5"));
        FakeNode claimer(QStringLiteral("10.99.0.6"));
        ReplyFields otherIp;
        otherIp.reportedIp = QStringLiteral("10.99.0.9"); // a claim: never a target
        // The claimer replies first and so stands first among the nodes, under its own address
        // 10.99.0.6.
        claimer.reply(otherIp);
        node.reply({});
        QTRY_COMPARE(core->artPollReplies.size(), 2);
        for (const char *ip : {" 10.0.0.5 ", "host.example", "fe80::1", "10.99.0.5", "10.5",
                               "10.0.0.5"})
            addManualDevice(*core, QString::fromLatin1(ip));
        Core::DeviceManagerEntry discovered{};
        discovered.ip = QStringLiteral("10.0.0.8");
        {
            const QMutexLocker lock(&core->deviceTableMutex);
            core->devices.append(discovered);
        }

        QSignalSpy indexSpy(&first, &QComboBox::currentIndexChanged);
        controller->refreshManualDeviceTargetIps();
        const QStringList expected = fixedTargetEntries()
                                     + QStringList{"10.99.0.6", "10.99.0.5", "10.0.0.5"};
        QCOMPARE(comboTexts(first), expected);
        QCOMPARE(comboTexts(second), expected);
        QVERIFY(first.itemData(3).isNull());
        // The lists are changed without a currentIndexChanged signal, so listeners do not take a
        // refresh for a choice by the user.
        QCOMPARE(indexSpy.count(), 0);
        {
            const QReadLocker lock(&core->deviceLivenessLock);
            QCOMPARE(core->manualDeviceIps, (QSet<QString>{"10.0.0.5", "10.99.0.5"}));
        }
    }

    void targetListsHoldEveryNodeWithoutAdapter()
    {
        QComboBox box;
        box.addItems(fixedTargetEntries());
        core->targetIpCombos = {&box, nullptr};
        start();
        // The same address is refused when the selected subnet does not contain it. Without an
        // adapter no subnet applies, so it is accepted and listed.
        FakeNode far(QStringLiteral("127.0.0.5"));
        far.reply({}, kProgramLoopback);
        QTRY_COMPARE(comboTexts(box), fixedTargetEntries() + QStringList{"127.0.0.5"});
    }

    void reconcileKeepsFixedEntriesAndSelection_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("expected");

        // Both index columns count the three fixed entries too: 0 to 2 are fixed, 3 is the first
        // address and 4 the second.
        QTest::newRow("fixed entry stays") << QStringList{"10.0.0.1"} << 0 << QStringList{} << 0;
        QTest::newRow("separator stays") << QStringList{"10.0.0.1"} << 2 << QStringList{"10.0.0.2"}
                                         << 2;
        QTest::newRow("address kept, moved")
            << QStringList{"10.0.0.1", "10.0.0.2"} << 4 << QStringList{"10.0.0.2"} << 3;
        QTest::newRow("address gone: typed entry")
            << QStringList{"10.0.0.1", "10.0.0.2"} << 4 << QStringList{"10.0.0.3"} << 1;
        QTest::newRow("address gone, list empty")
            << QStringList{"10.0.0.1"} << 3 << QStringList{} << 1;
    }
    void reconcileKeepsFixedEntriesAndSelection()
    {
        QFETCH(QStringList, before);
        QFETCH(int, selected);
        QFETCH(QStringList, after);
        QFETCH(int, expected);
        QComboBox box;
        box.addItems(fixedTargetEntries() + before);
        box.setCurrentIndex(selected);
        // Created after setCurrentIndex(), so the test's own selection is not counted.
        QSignalSpy spy(&box, &QComboBox::currentIndexChanged);

        ilo::reconcileTargetIpCbox(&box, after);
        QCOMPARE(comboTexts(box), fixedTargetEntries() + after);
        QCOMPARE(box.currentIndex(), expected);
        // No signal is expected even in the rows where the index changes, and the box must not be
        // left blocked afterwards.
        QCOMPARE(spy.count(), 0);
        QVERIFY(!box.signalsBlocked());

        ilo::reconcileTargetIpCbox(nullptr, after); // ignored
    }

    void reconcileRestoresAnEarlierBlock()
    {
        QComboBox box;
        box.addItems(fixedTargetEntries());
        // The caller's own block has to outlast the call, so the former state must be put back and
        // not simply cleared.
        box.blockSignals(true);
        ilo::reconcileTargetIpCbox(&box, {QStringLiteral("10.0.0.1")});
        QVERIFY(box.signalsBlocked());
    }

    void journalTellsDirections()
    {
        PacketLog::PacketJournal log;
        const QByteArray reply = replyDatagram({});
        // Held by pointer so that it can be destroyed before the journal, in the middle of the
        // test.
        auto logged = std::make_unique<JournalRecorder>(&log);
        // The poll is 8 + 2 + 2 + 1 + 1 = 14 bytes long.
        log.logSend(QHostAddress("10.0.0.1"), 6454, kPollBytes.constData(), 14, 14);
        log.logReceive(QHostAddress("10.0.0.2"), 6455, reply.constData(), int(reply.size()));
        const auto entries = logged->records();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).direction, PacketLog::Direction::Out);
        QCOMPARE(entries.at(1).direction, PacketLog::Direction::In);
        // For a received datagram the peer is its source, here with port 6455 to tell it from the
        // usual 6454.
        QCOMPARE(JournalRecorder::peer(entries.at(1)), QHostAddress("10.0.0.2"));
        QCOMPARE(JournalRecorder::peerPort(entries.at(1)), quint16(6455));
        QCOMPARE(entries.at(1).artnetOpcode, quint16(ilo::artnet::OpPollReply));
        QCOMPARE(entries.at(1).outcome, PacketLog::Outcome::Ok);
        QCOMPARE(int(entries.at(1).wireLength), 239);

        logged.reset(); // stops the journal
        log.logReceive(QHostAddress("10.0.0.2"), 6455, reply.constData(), int(reply.size()));
        QVERIFY(!log.isCapturing());
        // A datagram logged after the capture has stopped must be dropped and not kept waiting for
        // the next capture.
        QCOMPARE(log.pendingCount(), 0);
    }
};

int main(int argc, char **argv)
{
    // Entered before the application object and the tests exist, so every socket they open belongs
    // to that network.
    privatenetwork::enter(); // else the shared test namespace serves
    QApplication app(argc, argv);
    TestArtNetDiscovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_artnetdiscovery.moc"
