/*
 * Checks the exact bytes of the poll and DMX packets, the arithmetic behind their length and
 * address fields, and the reading of poll replies. Packets are filled through their headers,
 * turned into a datagram by ilo::toDatagram and compared with hand-written hex, in several tests
 * after a trip through two loopback sockets. Replies go the other way: replyBytes builds a minimal
 * valid datagram, a test changes single offsets, and ilo::parseArtPollReply either accepts it or
 * returns an empty result. The tests share no state, since each builds its own packets.
 */
#include <QTest>

#include <QNetworkDatagram>
#include <QUdpSocket>

#include "testutil.h"
#include "core/core.h"

using testutil::fromHex;

namespace {

// Sends the datagram from one loopback socket to another and returns what arrived.
QByteArray roundTripOverUdp(const QByteArray &datagram)
{
    // The receiver has to be bound before anything is sent, because UDP drops a datagram that has
    // no listener. Port 0 lets the system choose a free port, which localPort() then reports to
    // the sender.
    QUdpSocket receiver;
    // Failures come back as readable text instead of an empty array, so the caller's byte
    // comparison fails and shows which step went wrong.
    if (!receiver.bind(QHostAddress::LocalHost, 0))
        return QByteArray("bind failed");
    QUdpSocket sender;
    if (sender.writeDatagram(datagram, QHostAddress::LocalHost, receiver.localPort())
        != datagram.size())
        return QByteArray("write failed");
    // The datagram may already be queued when this line is reached, so the queue is looked at
    // first. The wait is limited to 5000 ms, so a lost datagram cannot hang the run.
    if (!receiver.hasPendingDatagrams() && !receiver.waitForReadyRead(5000))
        return QByteArray("nothing received");
    return receiver.receiveDatagram().data();
}

// Builds a zero-filled reply with a valid id and op code, the two things the rejection tests spoil
// later. The size must be at least 10, as bytes 8 and 9 are written directly.
QByteArray replyBytes(int size)
{
    QByteArray bytes(size, '\0');
    // The length 8 is given explicitly because a plain C string would end at the NUL, and that NUL
    // is part of the id.
    bytes.replace(0, 8, QByteArray("Art-Net\0", 8));
    bytes[8] = 0x00;
    bytes[9] = 0x21; // OpPollReply
    return bytes;
}

} // namespace

class TestArtNetPackets : public QObject
{
    Q_OBJECT
private slots:
    void pollIsTheFourteenGoldenBytes()
    {
        const Core core;
        const QByteArray expected = fromHex("41 72 74 2D 4E 65 74 00" // "Art-Net" + NUL
                                            "00 20"                   // OpPoll, little-endian
                                            "00 0E"                   // ProtVerHi, ProtVerLo 14
                                            "00"                      // Flags
                                            "00");                    // DiagPriority
        // Serialising is compared first and on its own, so a layout error shows up here and not as
        // a network problem in the next comparison.
        ILO_COMPARE_BYTES(ilo::toDatagram(core.artPoll), expected);
        ILO_COMPARE_BYTES(roundTripOverUdp(ilo::toDatagram(core.artPoll)), expected);
    }

    void defaultDmxPacketCarriesFiveHundredTwelveZeroBytes()
    {
        const Core::artnet_dmx_s packet;
        const QByteArray header = fromHex("41 72 74 2D 4E 65 74 00" // ID
                                          "00 50"                   // OpDmx, little-endian
                                          "00 0E"                   // ProtVerHi, ProtVerLo
                                          "00"                      // Sequence
                                          "00"                      // Physical
                                          "01 00"                   // port address 1
                                          "02 00");                 // Length 512, big-endian
        // A packet nobody has touched is already complete: 18 header bytes with port address 1 and
        // length 512, followed by 512 zeros.
        ILO_COMPARE_BYTES(ilo::toDatagram(packet), header + QByteArray(512, '\0'));
    }

    void dmxPacketOnTheWire()
    {
        Core::artnet_dmx_s packet;
        // The three parts combine as 1 * 256 + 2 * 16 + 3 = 0x0123. The address goes out low byte
        // first, as 23 01, while the length below goes out high byte first, as 00 06.
        packet.header.universe = ilo::artnet::portAddress(1, 2, 3);
        packet.header.setLength(6);
        const quint8 channels[] = {0xFF, 0x80, 0x00, 0x01, 0x02, 0x03};
        std::copy(std::begin(channels), std::end(channels), packet.data.begin());
        // The data block is larger than the length in use, and the length decides how much is
        // sent: 18 + 6 = 24 bytes. A non-zero byte here makes an overrun visible.
        packet.data[6] = 0xEE; // beyond Length: must not be sent

        const QByteArray expected = fromHex("41 72 74 2D 4E 65 74 00"
                                            "00 50"
                                            "00 0E"
                                            "00 00"
                                            "23 01"  // net 1, sub-net 2, universe 3 -> 0x0123
                                            "00 06"  // Length 6
                                            "FF 80 00 01 02 03");
        ILO_COMPARE_BYTES(roundTripOverUdp(ilo::toDatagram(packet)), expected);
    }

    void dialectPacketOnTheWire()
    {
        const Core core;
        Core::artnet_dmxTOV_s packet;
        packet.marker = 1;
        // The device number is first turned into a row of the model name table, and that row fills
        // the ten-byte name field that sits between the marker and the id.
        packet.setModelName(core.deviceModelNames[ilo::deviceModelNameIndex(Core::Devices(1))]);
        packet.header.universe = ilo::artnet::portAddress(0, 0, 5);
        // Three channels give a length of 4, yet only three bytes are set below. The fourth byte
        // sent is the zero the data block starts with.
        packet.header.setLength(ilo::artnet::dmxDataLength(3, 0, true));
        packet.data[0] = 0x10;
        packet.data[1] = 0x20;
        packet.data[2] = 0x30;

        const QByteArray expected = fromHex("01 00"                         // marker
                                            "54 4F 56 36 53 00 00 00 00 00" // "TOV6S", padded
                                            "41 72 74 2D 4E 65 74 00"       // ID
                                            "00 53"                         // OpDeviceDmx
                                            "00 0E 00 00"
                                            "05 00"  // port address 5
                                            "00 04"  // 3 channels raised to 4
                                            "10 20 30 00");
        ILO_COMPARE_BYTES(roundTripOverUdp(ilo::toDatagram(packet)), expected);
    }

    void defaultDialectHeader()
    {
        const Core::artnet_dmxTOV_s packet;
        const QByteArray expected = fromHex("00 00"
                                            "4E 4F 44 45 56 49 43 45 00 00" // "NODEVICE"
                                            "41 72 74 2D 4E 65 74 00 00 53 00 0E 00 00"
                                            "01 00 02 00");
        // Only the part before the channel data is compared here. It is 2 marker bytes, 10 name
        // bytes and the 18 bytes of id, op code and remaining fields, which makes the 30 in the
        // size check.
        ILO_COMPARE_BYTES(ilo::toDatagram(packet).left(ilo::kDeviceDmxHeaderSize), expected);
        QCOMPARE(ilo::toDatagram(packet).size(), 30 + 512);
    }

    void lengthIsLimitedToTheDataBlock()
    {
        Core::artnet_dmx_s packet;
        // Lengths outside the data block are brought back into it: 5000 becomes 4096, and -3
        // becomes 0, which leaves a datagram of just the 18 header bytes. Without the limit,
        // serialising would read past the block.
        packet.header.setLength(5000);
        QCOMPARE(packet.header.dataLength(), 4096);
        QCOMPARE(ilo::toDatagram(packet).size(), 18 + 4096);
        packet.header.setLength(-3);
        QCOMPARE(ilo::toDatagram(packet).size(), 18);
    }

    // Mode 0 rounds an odd count up to the next even one, so 171 gives 172 and 1 gives 2. Mode 1
    // gives 512 and mode 4 gives 4096 whatever the count of 171. The result stays within 0 to
    // 4096.
    void dataLength_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dialect");
        QTest::addColumn<int>("expected");
        QTest::newRow("dialect odd count mode 0") << 171 << 0 << true << 172;
        QTest::newRow("artdmx odd count raised to even") << 171 << 0 << false << 172;
        QTest::newRow("one channel") << 1 << 0 << false << 2;
        QTest::newRow("even count kept") << 170 << 0 << false << 170;
        QTest::newRow("artdmx mode 1") << 171 << 1 << false << 512;
        QTest::newRow("dialect mode 4") << 171 << 4 << true << 4096;
        QTest::newRow("unknown mode keeps count") << 300 << 9 << false << 300;
        QTest::newRow("over the buffer") << 5000 << 0 << false << 4096;
        // Rounding 4095 up lands exactly on the limit, so the largest odd count still fits.
        QTest::newRow("dialect at the limit") << 4095 << 0 << true << 4096;
        QTest::newRow("negative") << -4 << 0 << false << 0;
    }
    void dataLength()
    {
        QFETCH(int, channels);
        QFETCH(int, mode);
        QFETCH(bool, dialect);
        QFETCH(int, expected);
        QCOMPARE(ilo::artnet::dmxDataLength(channels, mode, dialect), expected);
    }

    // The address is net * 256 + sub-net * 16 + universe, with sub-net and universe cut to four
    // bits each. The highest row is 127 * 256 + 15 * 16 + 15 = 0x7FFF.
    void portAddress_data()
    {
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("subNet");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << 0 << 0 << 0 << 0;
        QTest::newRow("all parts") << 1 << 2 << 3 << 0x123;
        QTest::newRow("universe uses its low nibble") << 0 << 0 << 0x1F << 0x0F;
        QTest::newRow("highest") << 127 << 15 << 15 << 0x7FFF;
        // 0x12 keeps its low four bits, 2, which become 0x20. Without the cut the result would be
        // 0x120 and would change the net part.
        QTest::newRow("sub-net beyond 15 stays in its nibble") << 0 << 0x12 << 0 << 0x20;
    }
    void portAddress()
    {
        QFETCH(int, net);
        QFETCH(int, subNet);
        QFETCH(int, universe);
        QFETCH(int, expected);
        QCOMPARE(int(ilo::artnet::portAddress(net, subNet, universe)), expected);
    }

    void replyFieldsAreReadAtTheirOffsets()
    {
        QByteArray bytes = replyBytes(239);
        const QByteArray ip = fromHex("C0 A8 01 14"); // 192.168.1.20
        bytes.replace(10, 4, ip);
        bytes[14] = char(0x36); // port 0x1936 = 6454, low byte first
        bytes[15] = char(0x19);
        bytes[18] = 0x01;
        bytes[19] = 0x02;
        bytes.replace(26, 5, QByteArray("Node1"));
        bytes[173] = 6; // more ports than the four that are used
        // Bit 0x80 marks a port that can output and 0x40 one that can input. Port 0 gets the first
        // and port 1 the second, so mixing up the bits or the port index fails a check.
        bytes[174] = char(0x80);
        bytes[175] = char(0x40);
        // The input switches occupy bytes 186 to 189 and the output switches 190 to 193, one per
        // port. Byte 193 is therefore swOut(3).
        bytes[186] = 0x07;
        bytes[190] = 0x03;
        bytes[193] = 0x0A;

        const auto reply = ilo::parseArtPollReply(bytes);
        // QVERIFY leaves the test when the parse gave nothing, so the reply is not dereferenced
        // while empty.
        QVERIFY(reply);
        QCOMPARE(reply->opCode(), quint16(0x2100));
        QCOMPARE(reply->ipText(), QStringLiteral("192.168.1.20"));
        QCOMPARE(reply->port(), quint16(6454));
        QCOMPARE(reply->netSwitch(), quint8(1));
        QCOMPARE(reply->subSwitch(), quint8(2));
        QCOMPARE(reply->shortName(), QStringLiteral("Node1"));
        QCOMPARE(reply->numPorts(), 4);
        QVERIFY(reply->portCanOutput(0));
        QVERIFY(!reply->portCanInput(0));
        QVERIFY(reply->portCanInput(1));
        QCOMPARE(reply->swIn(0), quint8(7));
        QCOMPARE(reply->swOut(0), quint8(3));
        QCOMPARE(reply->swOut(3), quint8(10));
        QCOMPARE(reply->swOut(4), quint8(0)); // out of range reads nothing
        QCOMPARE(reply->portType(-1), quint8(0));
    }

    void replyPortZeroMeansTheStandardPort()
    {
        const auto reply = ilo::parseArtPollReply(replyBytes(239));
        QVERIFY(reply);
        // port() reports the field as received, while udpPort() replaces 0 with 6454. Code that
        // sends to the node needs the second one.
        QCOMPARE(reply->port(), quint16(0));
        QCOMPARE(reply->udpPort(), quint16(6454));
    }

    void replyShortNameWithoutTerminatorStopsAtItsField()
    {
        QByteArray bytes = replyBytes(239);
        // The name field spans bytes 26 to 43 and is filled completely, leaving no zero to stop
        // at. A reader that ignored the field size would run on into the 'L' at 44.
        bytes.replace(26, 18, QByteArray(18, 'N'));
        bytes[44] = 'L'; // first byte of LongName
        const auto reply = ilo::parseArtPollReply(bytes);
        QVERIFY(reply);
        QCOMPARE(reply->shortName(), QString(18, QLatin1Char('N')));
    }

    void replyIpCanBeRepaired()
    {
        auto reply = ilo::parseArtPollReply(replyBytes(239));
        QVERIFY(reply);
        // toIPv4Address() yields the number 0x0A000007, and the setter stores its high byte first,
        // so byte 10 holds 10 and byte 13 holds 7.
        reply->setIpAddress(QHostAddress(QStringLiteral("10.0.0.7")).toIPv4Address());
        QCOMPARE(reply->ipText(), QStringLiteral("10.0.0.7"));
        QCOMPARE(reply->bytes[10], quint8(10));
        QCOMPARE(reply->bytes[13], quint8(7));
    }

    // A reply must reach through byte 193, the last output switch, so 194 bytes pass and 193 fail.
    // Shorter replies are padded and longer ones cut, both to 239 bytes.
    void replyStorage_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("full reply") << replyBytes(239) << true;
        QTest::newRow("207 bytes") << replyBytes(207) << true;
        QTest::newRow("ends after SwOut") << replyBytes(194) << true;
        QTest::newRow("ends inside SwOut") << replyBytes(193) << false;
        QTest::newRow("300 bytes") << replyBytes(300) << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("id only") << QByteArray("Art-Net\0", 8) << false;
        QByteArray wrongId = replyBytes(239);
        wrongId[0] = 'B';
        QTest::newRow("wrong id") << wrongId << false;
        QByteArray missingNul = replyBytes(239);
        missingNul[7] = 'X';
        QTest::newRow("id without its zero byte") << missingNul << false;
        QByteArray poll = replyBytes(239);
        poll[9] = 0x20;
        QTest::newRow("other op code") << poll << false;
    }
    void replyStorage()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, accepted);
        // Filling starts at 20 so the id and op code set by each row survive. At i = 128 the
        // masked value is 0, so 1 is used instead, which keeps the filler distinct from zero
        // padding.
        for (int i = 20; i < datagram.size(); ++i)
            datagram[i] = char(i & 0x7F ? i & 0x7F : 1); // recognisable, non-zero filler
        const auto reply = ilo::parseArtPollReply(datagram);
        QCOMPARE(bool(reply), accepted);
        if (!reply)
            return;
        const int kept = std::min<int>(int(datagram.size()), 239);
        const QByteArray stored(reinterpret_cast<const char *>(reply->bytes.data()), 239);
        // For 207 bytes this expects those bytes and 32 zeros. For 300 bytes it expects the first
        // 239 and no padding.
        ILO_COMPARE_BYTES(stored, datagram.left(kept) + QByteArray(239 - kept, '\0'));
    }

    void replyPackageCopiesBytesAndTime()
    {
        Core::ArtPollReplyPackage package;
        QVERIFY(package.lastSeen.isNull());
        package.reply = *ilo::parseArtPollReply(replyBytes(239));
        package.reply.bytes[238] = 0x5A;
        package.lastSeen = QDateTime::fromMSecsSinceEpoch(1000);
        const Core::ArtPollReplyPackage copy = package;
        QCOMPARE(copy.reply.bytes, package.reply.bytes);
        QCOMPARE(copy.lastSeen, package.lastSeen);
    }
};

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include follows
// because a Q_OBJECT class declared in a source file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(TestArtNetPackets)
#include "test_artnetpackets.moc"
