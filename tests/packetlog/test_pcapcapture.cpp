/*
 * Checks how link-layer frames become packet records, and how a live capture starts, fails and
 * stops. Most frames are built in memory and passed straight to decodeFrame; one test also writes
 * the record to a raw stream, exports it as pcapng and compares what an analyser reads from it.
 * The live tests capture on loopback, with a JournalRecorder collecting what PcapCapture puts into
 * the PacketJournal. They need a private network namespace, which main tries to enter before
 * anything else, and they skip themselves if that failed.
 */
#include "analyser.h"
#include "journalrecorder.h"
#include "packetlog/logfiles.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetnames.h"
#include "packetlog/pcapcapture.h"
#include "privatenetwork.h"
#include "rawcapability.h"
#include "recordfactory.h"
#include "testutil.h"

#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <QTest>

using namespace PacketLog;
using recordfactory::ip;

namespace {

// Set once in main before the tests run and only read afterwards. False makes the tests that need
// the namespace skip.
bool g_private = false;

using recordfactory::ethernet;
using recordfactory::ipv4;
using recordfactory::udp;

} // namespace

class TestPcapCapture : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a frame and the record expected from it. In rows that are not recorded the
    // values after the flag are fillers that are never compared.
    void decoder_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("srcPort");
        QTest::addColumn<int>("dstPort");
        QTest::addColumn<int>("opcode");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("captured");
        QTest::addColumn<int>("direction");
        // The two bytes of universe 0x0203 differ, so reading them in the wrong order would give
        // 0x0302 and fail. At 530 bytes the payload is longer than the 256 that are kept.
        const QByteArray dmx = recordfactory::artDmx(530, 0x0203);
        QTest::newRow("VLAN ArtDmx")
            << ethernet(0x0800, ipv4(17, "10.99.0.1", "10.99.0.2", udp(6454, 6454, dmx)), true)
            << true << 17 << "10.99.0.1" << "10.99.0.2" << 6454 << 6454 << 0x5000 << 0x0203
            << 256 << int(Direction::Out);
        QByteArray arp = testutil::fromHex("00 01 08 00 06 04 00 01 02 00 00 00 00 01");
        arp += testutil::fromHex("0a 63 00 05 00 00 00 00 00 00 0a 63 00 01");
        QTest::newRow("ARP request") << ethernet(0x0806, arp) << true << 255 << "10.99.0.5"
                                     << "10.99.0.1" << 0 << 0 << 0 << 0 << 28
                                     << int(Direction::In);
        // A header length of 4 words is 16 bytes, less than the 20 an IPv4 header needs, so the
        // frame must be refused although the rest is well formed.
        QTest::newRow("IHL 4")
            << ethernet(0x0800, ipv4(17, "10.99.0.7", "10.99.0.2", udp(1, 2, "x"), 4)) << false
            << 0 << "" << "" << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("IPv6") << ethernet(0x86DD, QByteArray(60, '\0')) << false << 0 << "" << ""
                              << 0 << 0 << 0 << 0 << 0 << 0;
        // 13 bytes is one less than an Ethernet header, so even the EtherType is not complete.
        QTest::newRow("short") << QByteArray(13, '\0') << false << 0 << "" << "" << 0 << 0 << 0
                               << 0 << 0 << 0;
        // Art-Net sends the opcode low byte first, so the bytes 00 20 are opcode 0x2000.
        QByteArray poll = testutil::fromHex("41 72 74 2d 4e 65 74 00 00 20 00 0e 00 00");
        QTest::newRow("ArtPoll from another computer")
            << ethernet(0x0800, ipv4(17, "10.99.0.9", "10.99.0.255", udp(6454, 6454, poll)))
            << true << 17 << "10.99.0.9" << "10.99.0.255" << 6454 << 6454 << 0x2000 << 0 << 14
            << int(Direction::In);
        // Only the two ports are filled in. All 24 bytes count as captured, since for TCP the
        // header is kept, while for UDP the 8 header bytes are left out.
        QByteArray tcp(24, 'T');
        qToBigEndian(quint16(80), tcp.data());
        qToBigEndian(quint16(5555), tcp.data() + 2);
        QTest::newRow("TCP keeps its header")
            << ethernet(0x0800, ipv4(6, "10.99.0.3", "10.99.0.1", tcp)) << true << 6
            << "10.99.0.3" << "10.99.0.1" << 80 << 5555 << 0 << 0 << 24 << int(Direction::In);
        // The zero bytes that pad a short frame to the wire's minimum are no part of the packet.
        QTest::newRow("padded ArtPoll")
            << recordfactory::padded(
                   ethernet(0x0800, ipv4(17, "10.99.0.9", "10.99.0.255", udp(6454, 6454, poll))))
            << true << 17 << "10.99.0.9" << "10.99.0.255" << 6454 << 6454 << 0x2000 << 0 << 14
            << int(Direction::In);
        // Unpadded this frame is 14 + 28 = 42 bytes, and the captured length must stay 28 whatever
        // follows it.
        QTest::newRow("padded ARP request")
            << recordfactory::padded(ethernet(0x0806, arp)) << true << 255 << "10.99.0.5"
            << "10.99.0.1" << 0 << 0 << 0 << 0 << 28 << int(Direction::In);
        // The frame is 14 + 20 + 20 = 54 bytes before padding. A TCP header does not state how
        // much data follows, so only the total length in the IPv4 header can separate the segment
        // from the padding.
        QTest::newRow("padded TCP segment")
            << recordfactory::padded(
                   ethernet(0x0800, ipv4(6, "10.99.0.3", "10.99.0.1", tcp.left(20))))
            << true << 6 << "10.99.0.3" << "10.99.0.1" << 80 << 5555 << 0 << 0 << 20
            << int(Direction::In);
        // Protocol number 255 (reserved, yet on the wire) is an IPv4 packet, not ARP.
        QTest::newRow("IPv4 protocol 255")
            << ethernet(0x0800, ipv4(255, "10.99.0.3", "10.99.0.1", QByteArray(12, 'p'))) << true
            << 255 << "10.99.0.3" << "10.99.0.1" << 0 << 0 << 0 << 0 << 12 << int(Direction::In);
        // Five bytes cannot hold the 8-byte UDP header. The packet is still recorded, with both
        // ports 0 and the five bytes kept, so a damaged packet is not lost from the log.
        QTest::newRow("cut UDP header")
            << ethernet(0x0800, ipv4(17, "10.99.0.3", "10.99.0.1", QByteArray(5, 'u'))) << true
            << 17 << "10.99.0.3" << "10.99.0.1" << 0 << 0 << 0 << 0 << 5 << int(Direction::In);
    }
    void decoder()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, recorded);
        PacketRecord r;
        // One second and 999999 microseconds must give 1999 ms: the fraction is cut off, as
        // rounding would give 2000. The 1 after the data is the link type for Ethernet, and the
        // address after it decides between In and Out.
        const bool got = decodeFrame(1, 999999, quint32(frame.size()), quint32(frame.size()),
                                     reinterpret_cast<const uchar *>(frame.constData()), 1,
                                     ip("10.99.0.1"), &r);
        // The verdict is compared first. For a refused frame the test ends here, so nothing is
        // assumed about what the record then holds.
        QCOMPARE(got, recorded);
        if (!recorded)
            return;
        QFETCH(int, protocol);
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(int, srcPort);
        QFETCH(int, dstPort);
        QFETCH(int, opcode);
        QFETCH(int, universe);
        QFETCH(int, captured);
        QFETCH(int, direction);
        QCOMPARE(r.timestamp, qint64(1999));
        QCOMPARE(int(r.byCapture), 1);
        // The wire length covers the whole frame with its headers and padding, unlike the captured
        // length, which counts only the bytes kept from inside the packet.
        QCOMPARE(int(r.wireLength), frame.size());
        QCOMPARE(int(r.ipProtocol), protocol);
        QCOMPARE(ipToString(r.srcIp), source);
        QCOMPARE(ipToString(r.dstIp), destination);
        QCOMPARE(int(r.srcPort), srcPort);
        QCOMPARE(int(r.dstPort), dstPort);
        QCOMPARE(int(r.artnetOpcode), opcode);
        QCOMPARE(int(r.universe), universe);
        QCOMPARE(int(r.capturedLength), captured);
        QCOMPARE(int(r.direction), direction);
        // The EtherType follows two 6-byte addresses. In a tagged frame the tag stands here
        // instead, which does no harm as the one tagged row carries IPv4.
        const bool arp = qFromBigEndian<quint16>(frame.constData() + 12) == 0x0806;
        QCOMPARE(r.isArp(), arp);
        if (arp)
            QCOMPARE(infoText(r),
                     QStringLiteral("ARP  -  address resolution (%1 bytes)").arg(frame.size()));
        else
            QVERIFY2(!infoText(r).startsWith(QStringLiteral("ARP")), qPrintable(infoText(r)));
    }

    // A VLAN tag and IPv4 options are headers of the frame: the payload, the Art-Net fields
    // and every length the log states are those of the datagram inside, whatever headers carried
    // it. An ArtDmx of 530 bytes keeps 256 of them (its length then comes from the frame's), one
    // of 60 is kept whole.
    void vlanTagAndIpOptionsAreHeaders_data()
    {
        QTest::addColumn<bool>("vlan");
        QTest::addColumn<int>("ihl");
        QTest::addColumn<int>("artDmxLength");
        // The two lengths lie on either side of the 256 bytes a record keeps, so each kind of
        // header is tried with a cut and with a whole payload.
        for (const int length : {530, 60}) {
            const QByteArray size = QByteArray::number(length);
            QTest::newRow("plain, " + size) << false << 5 << length;
            QTest::newRow("VLAN tag, " + size) << true << 5 << length;
            // The second value is the header length in 4-byte words: 8 gives 32 bytes, of which 12
            // are options. The last row uses 7, so 8 bytes of options, and adds the tag, so that
            // both shifts must be summed.
            QTest::newRow("IPv4 options, " + size) << false << 8 << length;
            QTest::newRow("VLAN tag and IPv4 options, " + size) << true << 7 << length;
        }
    }
    void vlanTagAndIpOptionsAreHeaders()
    {
        QFETCH(bool, vlan);
        QFETCH(int, ihl);
        QFETCH(int, artDmxLength);
        const QByteArray dmx = recordfactory::artDmx(artDmxLength, 0x0123, 77);
        // The ports differ by one so that a swap of source and destination would show.
        const QByteArray frame =
            ethernet(0x0800, ipv4(17, "10.99.0.9", "10.99.0.1", udp(6454, 6455, dmx), quint8(ihl)),
                     vlan);
        // Checks the frame builder before the decoder is judged by its output. With a tag, 7 words
        // and 530 bytes this is 14 + 4 + 28 + 8 + 530 = 584.
        QCOMPARE(frame.size(), 14 + (vlan ? 4 : 0) + ihl * 4 + 8 + artDmxLength);
        PacketRecord r;
        QVERIFY(decodeFrame(1700000000, 0, quint32(frame.size()), quint32(frame.size()),
                            reinterpret_cast<const uchar *>(frame.constData()), 1,
                            ip("10.99.0.1"), &r));
        QCOMPARE(int(r.srcPort), 6454);
        QCOMPARE(int(r.dstPort), 6455);
        QCOMPARE(int(r.artnetOpcode), int(kOpArtDmx));
        QCOMPARE(int(r.universe), 0x0123);
        QCOMPARE(int(r.data[12]), 77); // the sequence byte: the payload starts where it should
        const int kept = qMin(artDmxLength, kSnapLen);
        QCOMPARE(int(r.capturedLength), kept);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.data), kept), dmx.left(kept));
        // The table's length and info text state the frame as it was on the wire.
        QCOMPARE(int(r.wireLength), frame.size());
        // Universe 0x0123 is 256 + 35 = 291 in decimal.
        QCOMPARE(infoText(r), QStringLiteral("ArtDmx  Universe 291  (%1 bytes)").arg(frame.size()));

        // The log file states the datagram's own lengths, and an analyser reads them clean.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString raw = dir.filePath(QStringLiteral("frame.raw"));
        const QString file = dir.filePath(QStringLiteral("frame.pcapng"));
        // The export reads the raw file, so it has to be written first. Both files are removed
        // together with the temporary directory when the test ends.
        QVERIFY(writeRawStream(raw, {r}));
        QVERIFY(exportLog(raw, file, LogFormat::Pcapng));
        // Comparing with an empty string, not just testing for one, makes a failure print what the
        // analyser complained about.
        QCOMPARE(analyser::complaints(file), QString());
        const QStringList lines = analyser::fields(
            file, {QStringLiteral("frame.len"), QStringLiteral("frame.cap_len"),
                   QStringLiteral("ip.len"), QStringLiteral("udp.length"),
                   QStringLiteral("udp.srcport"), QStringLiteral("udp.dstport"),
                   QStringLiteral("artnet.output.universe"),
                   QStringLiteral("artnet.output.sequence"),
                   QStringLiteral("artnet.output.length")});
        QCOMPARE(lines.size(), 1);
        // The exported packet has a plain 20-byte IPv4 header and no Ethernet header, so frame.len
        // and ip.len are equal and share %1. For 530 bytes the values are 558 on the wire, 284
        // captured (28 + 256), 538 for UDP and 512 channels. For 60 bytes nothing is cut, and the
        // first three are all 88.
        QCOMPARE(lines.first(), QStringLiteral("%1|%2|%1|%3|6454|6455|291|77|%4")
                                    .arg(20 + 8 + artDmxLength)
                                    .arg(20 + 8 + kept)
                                    .arg(8 + artDmxLength)
                                    .arg(artDmxLength - 18));
    }

    void otherLinkTypesAreIgnored()
    {
        const QByteArray frame(60, '\0');
        PacketRecord r;
        // 60 bytes are more than an Ethernet header needs, so the refusal cannot be due to a short
        // frame.
        QVERIFY(!decodeFrame(0, 0, 60, 60, reinterpret_cast<const uchar *>(frame.constData()),
                             113, 0, &r));
    }

    void deviceLookups()
    {
        PcapCapture::Device device;
        // Address 0 belongs to no device, and a missing output pointer must give false and not a
        // crash. These checks stand before the skip because they do not need the namespace.
        QVERIFY(!PcapCapture::findDeviceForIPv4(0, &device));
        QVERIFY(!PcapCapture::findDeviceForIPv4(ip("127.0.0.1"), nullptr));
        QVERIFY2(PcapCapture::isAvailable(), qPrintable(PcapCapture::availabilityMessage()));
        QVERIFY(PcapCapture::availabilityMessage().isEmpty());
        if (!g_private)
            QSKIP("no private network namespace");
        QVERIFY(PcapCapture::findDeviceForIPv4(ip("127.0.0.1"), &device));
        QCOMPARE(device.name, QStringLiteral("lo"));
    }

    void openFailureIsReported()
    {
        PacketJournal journal;
        PcapCapture capture(&journal);
        PcapCapture::Device device;
        // The name is set by hand, without a lookup, so that the failure happens when the device
        // is opened.
        device.name = QStringLiteral("no-such-adapter0");
        QString error;
        // Starts as true so that the check below proves start() cleared it: a missing device must
        // not be reported as missing rights.
        bool denied = true;
        QVERIFY(!capture.start(device, &error, &denied));
        QVERIFY(!error.isEmpty());
        QVERIFY(!denied);
        QVERIFY(!capture.isRunning());
    }

    void missingRightsAreReportedAsSuch()
    {
        if (!g_private)
            QSKIP("no private network namespace");
        PacketJournal journal;
        PcapCapture capture(&journal);
        PcapCapture::Device lo;
        // The device is looked up while the right is still held, so that only start() is tried
        // without it.
        QVERIFY(PcapCapture::findDeviceForIPv4(ip("127.0.0.1"), &lo));
        QString error;
        bool denied = false;
        {
            // The right is missing only while this object lives. The closing brace gives it back,
            // which the second start below relies on.
            WithoutRawCapability unprivileged;
            QVERIFY(unprivileged.active());
            QVERIFY(!capture.start(lo, &error, &denied));
        }
        QVERIFY2(denied, qPrintable(error));
        QVERIFY(!capture.isRunning());
        // denied is still true from the refused start, so this also checks that a successful one
        // resets it.
        QVERIFY(capture.start(lo, &error, &denied)); // the right is back
        QVERIFY(!denied);
        capture.stop();
    }

    void capturesOnLoopback()
    {
        if (!g_private)
            QSKIP("no private network namespace");
        PacketJournal journal;
        // Attached before the capture starts, so that no early packet is missed.
        JournalRecorder recorded(&journal);
        PcapCapture capture(&journal);
        PcapCapture::Device lo;
        QVERIFY(PcapCapture::findDeviceForIPv4(ip("127.0.0.1"), &lo));
        QString error;
        QVERIFY2(capture.start(lo, &error), qPrintable(error));
        QVERIFY(capture.start(lo)); // already running
        QVERIFY(capture.isRunning());
        QUdpSocket receiver;
        QVERIFY(receiver.bind(QHostAddress(QStringLiteral("10.99.0.1")), 6454));
        QUdpSocket sender;
        const QByteArray dmx = recordfactory::artDmx(40, 9);
        // Looks for the test's own datagram by capture flag, universe and destination, so other
        // traffic cannot satisfy it. It runs again after each send in the retry below.
        const auto seen = [&] {
            for (const PacketRecord &r : recorded.records())
                if (r.byCapture == 1 && r.universe == 9 && r.dstIp == ip("10.99.0.1"))
                    return true;
            return false;
        };
        // Sent again until the capture sees it: the driver may start reading a moment later.
        QTRY_VERIFY((sender.writeDatagram(dmx, QHostAddress(QStringLiteral("10.99.0.1")), 6454),
                     seen()));
        // The count has to be read before stop(), which sets it back to 0.
        QVERIFY(capture.capturedCount() > 0);
        capture.stop();
        QVERIFY(!capture.isRunning());
        QCOMPARE(capture.capturedCount(), qint64(0));
        // Stopping twice is allowed. Nothing is checked afterwards; the test only needs the call
        // to return.
        capture.stop();
    }
};

// A main of its own is needed because the namespace has to be entered before the application
// object exists and before any socket is opened: a socket stays in the namespace it was created
// in. If entering fails, the decoder tests still run.
int main(int argc, char **argv)
{
    g_private = privatenetwork::enter();
    QCoreApplication app(argc, argv);
    TestPcapCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pcapcapture.moc"
