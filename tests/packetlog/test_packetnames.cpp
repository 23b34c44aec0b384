#include "packetlog/packetnames.h"
#include "recordfactory.h"

#include <QTest>

using namespace PacketLog;
using recordfactory::record;

class TestPacketNames : public QObject
{
    Q_OBJECT
private slots:
    void infoTexts_data()
    {
        QTest::addColumn<PacketRecord>("rec");
        QTest::addColumn<QString>("info");
        PacketRecord dmx = record(recordfactory::artDmx(530, 1));
        QTest::newRow("ArtDmx sent") << dmx << "ArtDmx  Universe 1  (530 bytes)";
        PacketRecord failed = dmx;
        failed.outcome = Outcome::Failed;
        failed.errorCode = 10065;
        QTest::newRow("failed") << failed
                                << "ArtDmx  Universe 1  (530 bytes)  -  SEND FAILED: "
                                   "WSAEHOSTUNREACH (10065)";
        PacketRecord offline = dmx;
        offline.outcome = Outcome::NotSent;
        offline.skipReason = SkipReason::DeviceOffline;
        QTest::newRow("offline") << offline
                                 << "ArtDmx  Universe 1  (530 bytes)  -  NOT SENT: device "
                                    "offline (no ArtPollReply within the liveness window)";
        PacketRecord partial = dmx;
        partial.outcome = Outcome::Partial;
        QTest::newRow("partial") << partial << "ArtDmx  Universe 1  (530 bytes)  -  PARTIAL WRITE";
        PacketRecord reply;
        reply.artnetOpcode = 0x2100;
        reply.wireLength = 239;
        reply.direction = Direction::In;
        QTest::newRow("poll reply") << reply << "ArtPollReply  (239 bytes)";
        PacketRecord udp;
        udp.wireLength = 40;
        QTest::newRow("plain UDP") << udp << "UDP  (40 bytes)";
        PacketRecord tcp;
        tcp.byCapture = 1;
        tcp.ipProtocol = 6;
        tcp.wireLength = 60;
        QTest::newRow("captured TCP") << tcp << "TCP  (60 bytes)";
        PacketRecord other = tcp;
        other.ipProtocol = 2;
        QTest::newRow("captured other") << other << "Other  (60 bytes)";
        PacketRecord arp = tcp;
        arp.ipProtocol = 255;
        arp.wireLength = 42;
        QTest::newRow("ARP") << arp << "ARP  -  address resolution (42 bytes)";
        PacketRecord icmp = tcp;
        icmp.ipProtocol = 1;
        QTest::newRow("ICMP") << icmp << "ICMP  -  control message (60 bytes)";
        PacketRecord unknownOp;
        unknownOp.artnetOpcode = 0x9700;
        unknownOp.wireLength = 20;
        QTest::newRow("unknown opcode") << unknownOp << "ART-NET 0X9700  (20 bytes)";
    }
    void infoTexts()
    {
        QFETCH(PacketRecord, rec);
        QFETCH(QString, info);
        QCOMPARE(infoText(rec), info);
    }

    void namesAndExplanations()
    {
        QCOMPARE(ipToString(0), QStringLiteral("-"));
        QCOMPARE(ipToString(recordfactory::ip("192.168.1.50")), QStringLiteral("192.168.1.50"));
        QCOMPARE(opCodeName(0), QStringLiteral("UDP"));
        QCOMPARE(opCodeName(0x6000), QStringLiteral("ArtAddress"));
        QCOMPARE(errorCodeName(-5), QStringLiteral("error -5"));
        QCOMPARE(errorCodeName(0), QStringLiteral("none"));
        QCOMPARE(errorCodeName(10047), QStringLiteral("WSAEAFNOSUPPORT (10047)"));
        QVERIFY(errorCodeExplanation(10047).isEmpty());
        QVERIFY(errorCodeExplanation(10040).startsWith(QStringLiteral("The datagram is larger")));
        QVERIFY(errorCodeExplanation(12345).isEmpty());
        QCOMPARE(skipReasonText(SkipReason::None), QStringLiteral("unknown"));
        QCOMPARE(skipReasonText(SkipReason(9)), QStringLiteral("unknown"));
        QCOMPARE(skipReasonText(SkipReason::TransferClosed),
                 QStringLiteral("output is closed (udpTransferOpen = false)"));
    }

    void problems()
    {
        PacketRecord r;
        QVERIFY(!isProblem(r));
        for (Outcome o : {Outcome::Failed, Outcome::NotSent, Outcome::Partial}) {
            r.outcome = o;
            QVERIFY(isProblem(r));
        }
        r.outcome = Outcome(7);
        QVERIFY(!isProblem(r));
    }
};

QTEST_GUILESS_MAIN(TestPacketNames)
#include "test_packetnames.moc"
