/*
 * Pins the wording the log shows for a packet record, an opcode, a socket error number and a skip
 * reason, and which outcomes count as problems. The table rows mostly copy one record and change
 * the few fields that matter, so a difference in the text comes from those fields. The errno test
 * ties two sides together: PacketJournal turns a system errno into the number that is kept, and
 * errorCodeName must turn that number back into the system's own words.
 */
#include "packetlog/packetjournal.h"
#include "packetlog/packetnames.h"
#include "recordfactory.h"

#include <QMap>
#include <QTest>

#include <clocale>
#include <cstring>
#include <locale.h>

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
        // 530 bytes is an 18-byte ArtDmx header plus 512 channel bytes. The outcome rows copy this
        // record, so their texts share its beginning and differ in the suffix.
        PacketRecord dmx = record(recordfactory::artDmx(530, 1));
        QTest::newRow("ArtDmx sent") << dmx << "ArtDmx  Universe 1  (530 bytes)";
        PacketRecord failed = dmx;
        failed.outcome = Outcome::Failed;
        failed.errorCode = 10065;
        QTest::newRow("failed") << failed
                                << "ArtDmx  Universe 1  (530 bytes)  -  SEND FAILED: "
                                   "No route to host (EHOSTUNREACH, 10065)";
        PacketRecord offline = dmx;
        offline.outcome = Outcome::NotSent;
        offline.skipReason = SkipReason::DeviceOffline;
        QTest::newRow("offline") << offline
                                 << "ArtDmx  Universe 1  (530 bytes)  -  NOT SENT: device "
                                    "offline (no ArtPollReply within the liveness window)";
        PacketRecord partial = dmx;
        partial.outcome = Outcome::Partial;
        QTest::newRow("partial") << partial << "ArtDmx  Universe 1  (530 bytes)  -  PARTIAL WRITE";
        // Starts from an empty record, not from dmx, so no universe or payload of the ArtDmx can
        // reach the expected text.
        PacketRecord reply;
        reply.artnetOpcode = 0x2100;
        reply.wireLength = 239;
        reply.direction = Direction::In;
        QTest::newRow("poll reply") << reply << "ArtPollReply  (239 bytes)";
        // With no opcode set and no capture flag, the text must fall back to plain UDP.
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
        // A captured record with number 255 and no IPv4 details reads as ARP. The number alone
        // does not settle it: a real IPv4 packet may carry 255 too, and the decoder tests hold
        // that case.
        PacketRecord arp = tcp;
        arp.ipProtocol = 255;
        arp.wireLength = 42;
        QTest::newRow("ARP") << arp << "ARP  -  address resolution (42 bytes)";
        PacketRecord icmp = tcp;
        icmp.ipProtocol = 1;
        QTest::newRow("ICMP") << icmp << "ICMP  -  control message (60 bytes)";
        // An opcode without a name is shown as its hex number, and the prefix is in capitals too:
        // 0X9700.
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
        QCOMPARE(errorCodeName(10047),
                 QStringLiteral("Address family not supported by protocol (EAFNOSUPPORT, 10047)"));
        // A number can have a name and still no explanation, so an empty explanation does not mean
        // that the error is unknown.
        QVERIFY(errorCodeExplanation(10047).isEmpty());
        QVERIFY(errorCodeExplanation(10040).startsWith(QStringLiteral("The datagram is larger")));
        QVERIFY(errorCodeExplanation(12345).isEmpty());
        QCOMPARE(skipReasonText(SkipReason::None), QStringLiteral("unknown"));
        // The cast makes a value that must be read like None, so a stray number in a record still
        // gives a text.
        QCOMPARE(skipReasonText(SkipReason(9)), QStringLiteral("unknown"));
        QCOMPARE(skipReasonText(SkipReason::TransferClosed),
                 QStringLiteral("output is closed (udpTransferOpen = false)"));
    }

    // Every error of the system that the journal keeps as a socket error number is named as the
    // system names it: its message and its errno names (the C library's own, in the C locale),
    // then the number the records and the display filter keep. No name is a Windows one.
    void errorsAreNamedAsTheSystemNamesThem()
    {
        // Messages are compared in a fixed C locale, so the language set on the machine that runs
        // the test cannot change the expected words.
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        QVERIFY(c);
        QMap<int, QStringList> errnosOf; // the number kept -> the errnos it stands for
        // Linux keeps errno values below 4096, so the loop meets them all. Numbers without an
        // errno give a null symbol and are skipped.
        for (int error = 1; error < 4096; ++error) {
            const char *symbol = strerrorname_np(error);
            const int code = PacketJournal::socketErrorCodeFromErrno(error);
            // Only results from 10000 up are kept as socket error numbers. Several errnos may map
            // to one number, hence a list for each.
            if (symbol && code >= 10000)
                errnosOf[code].append(QString::fromLatin1(symbol));
        }
        // Without this floor an empty map would let the loop below pass without checking anything.
        QVERIFY(errnosOf.size() >= 11);
        for (auto it = errnosOf.cbegin(); it != errnosOf.cend(); ++it) {
            const QString name = errorCodeName(it.key());
            QVERIFY2(!name.contains(QLatin1String("WSA")), qPrintable(name));
            QVERIFY2(name.endsWith(QStringLiteral(", %1)").arg(it.key())), qPrintable(name));
            bool saysAMessage = false;
            for (const QString &symbol : it.value()) {
                // The first symbol follows the opening bracket, as in "(EHOSTUNREACH, 10065)", and
                // a further one follows a space.
                QVERIFY2(name.contains(QStringLiteral("(%1").arg(symbol))
                             || name.contains(QStringLiteral(" %1").arg(symbol)),
                         qPrintable(name + QStringLiteral(" lacks ") + symbol));
                // The map holds symbols only, so the errno is searched for again. It is always
                // found, because the symbols came from the same range.
                const int error = [&symbol] {
                    for (int e = 1; e < 4096; ++e) {
                        if (const char *s = strerrorname_np(e); s && symbol == QLatin1String(s))
                            return e;
                    }
                    return 0;
                }();
                // A name begins with one message even if its number stands for several errnos, so
                // a match with one of them is enough.
                saysAMessage = saysAMessage
                               || name.startsWith(QString::fromLocal8Bit(strerror_l(error, c))
                                                  + QStringLiteral(" ("));
            }
            QVERIFY2(saysAMessage, qPrintable(name));
        }
        freelocale(c);
    }

    void problems()
    {
        PacketRecord r;
        QVERIFY(!isProblem(r));
        for (Outcome o : {Outcome::Failed, Outcome::NotSent, Outcome::Partial}) {
            r.outcome = o;
            QVERIFY(isProblem(r));
        }
        // An outcome outside the three above is no problem, so isProblem has to name the bad
        // outcomes and cannot treat everything but success as one.
        r.outcome = Outcome(7);
        QVERIFY(!isProblem(r));
    }
};

QTEST_GUILESS_MAIN(TestPacketNames)
#include "test_packetnames.moc"
