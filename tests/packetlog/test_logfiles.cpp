/*
 * Tests the log export and import of PacketLog by writing records into a temporary folder,
 * converting them and reading the results back. Most paths start from a list of PacketRecord, go
 * through writeRawStream to a raw file and through exportLog to an hlog, pcapng, csv or text file.
 * The results are then checked against literal bytes and strings, against importHlog, or against
 * outside readers such as tshark, capinfos and the foreignreaders helpers. The tests share one
 * folder and reuse some file names in it, so a test has to write its own input before it reads it.
 * The builders mixed() and analyserCases() feed several tests, and changing a record there shifts
 * the lengths, counts and line positions those tests expect.
 */
#include "packetlog/logfiles.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/packetnames.h"
#include "packetlog/pcapcapture.h"
#include "core/model/artnet.h"
#include "analyser.h"
#include "foreignreaders.h"
#include "recordfactory.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <sched.h>
#include <sys/mount.h>

using namespace PacketLog;
using recordfactory::ip;
using recordfactory::record;

namespace {

// A file that cannot be opened gives the same empty array as an empty file. Comparing two results
// therefore proves something only when one of them is known to hold bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from the function they stand in, so this helper has to return void.
// A failure here is recorded against the running test, but the caller goes on with its next line.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Builds the 12 bytes that open a native log: magic, format version and record size, each a 32-bit
// little-endian number at offsets 0, 4 and 8. The defaults make a header that importHlog accepts,
// and a test overrides one value to have it refused.
QByteArray hlogHeader(quint32 magic = kHlogMagic, quint32 version = 1, quint32 size = 296)
{
    QByteArray h(12, '\0');
    qToLittleEndian(magic, h.data());
    qToLittleEndian(version, h.data() + 4);
    qToLittleEndian(size, h.data() + 8);
    return h;
}

// Copies the memory of the records as it lies, which is also how they follow the header in a
// native file. At 296 bytes a record, three records give 888 bytes. This relies on PacketRecord
// holding its data in itself, without pointers to other memory.
QByteArray raw(const QList<PacketRecord> &records)
{
    return QByteArray(reinterpret_cast<const char *>(records.constData()),
                      int(records.size() * sizeof(PacketRecord)));
}

// An ArtDmx sent, one withheld, one failed with a quote in nothing, and one received.
QList<PacketRecord> mixed()
{
    // The tests address these records by position: 0 sent, 1 withheld, 2 failed, 3 received. The
    // first three share one ArtDmx of 530 bytes, so what sets them apart in an export is their
    // outcome, not their payload.
    PacketRecord sent = record(recordfactory::artDmx(530, 1));
    PacketRecord offline = sent;
    offline.outcome = Outcome::NotSent;
    offline.skipReason = SkipReason::DeviceOffline;
    PacketRecord failed = sent;
    failed.outcome = Outcome::Failed;
    failed.errorCode = 10065;
    // Five milliseconds later than the others, so the records of the log do not all carry one
    // time.
    failed.timestamp += 5;
    // The explicit length of 10 keeps the zero bytes inside the literal, which would otherwise end
    // the string at the first of them. Opcode 0x2100 stands low byte first, and 10 + 229 bytes
    // make a reply of 239.
    PacketRecord in = record(QByteArray("Art-Net\0\0\x21", 10) + QByteArray(229, 'r'));
    in.direction = Direction::In;
    in.srcIp = ip("10.99.0.7");
    // A zero address stands for this program's own side: the CSV and text exports print it as ILO.
    in.dstIp = 0;
    in.srcPort = 6454;
    // Port 0 means not known. The pcapng export writes 6454 in its place, which
    // readBackByPacketTools checks on this very record.
    in.dstPort = 0;
    return {sent, offline, failed, in};
}

using analyser::run;

// The record adapter capture makes of a frame that came in from another computer.
PacketRecord capturedFrame(const QByteArray &frame)
{
    // Runs a hand-built Ethernet frame through the real decoder, so the captured cases carry what
    // decodeFrame fills in and not what a test assumes. The frame size is passed for both lengths,
    // as nothing of the frame was cut off.
    PacketRecord r;
    // The function has to return a record, so the QtTest macros cannot be used here. qFatal ends
    // the whole run, because a frame that does not decode means the test data itself is broken.
    if (!decodeFrame(1700000000, 250000, quint32(frame.size()), quint32(frame.size()),
                     reinterpret_cast<const uchar *>(frame.constData()), 1, ip("10.99.0.1"), &r))
        qFatal("a test frame was not decoded");
    return r;
}

// An ARP record as logs of earlier versions hold it: protocol 255 and no kind of frame.
PacketRecord olderArp()
{
    // Decodes a current ARP frame first and then takes away its kind, so the rest of the record is
    // filled in as for the captured ARP request.
    PacketRecord r = capturedFrame(
        recordfactory::padded(recordfactory::ethernet(
            0x0806, recordfactory::arpRequest("10.99.0.5", "10.99.0.1"))));
    // With the kind gone the exporter has to recognise ARP by the protocol number alone. Its case
    // expects the same 44 bytes as the ARP request whose kind is known.
    r.frameKind = PacketRecord::UnknownFrame;
    return r;
}

// One record of each kind a log holds, and what a packet analyser must read of it.
struct AnalyserCase
{
    // Becomes the row name in readByPacketAnalyser, so it should differ from case to case.
    const char *name;
    PacketRecord record;
    QString protocols; // frame.protocols
    int frameLength;   // the whole packet as it was sent or seen
    int keptLength;    // what the file keeps of it
    QString ipLength;  // empty: no IPv4 header
    QString udpLength; // empty: no UDP header
};

// The expected numbers follow from the headers the exporter puts before the payload: 20 bytes of
// IPv4 and 8 of UDP. At most 256 payload bytes are kept, while the lengths in the headers still
// state the whole datagram.
QList<AnalyserCase> analyserCases()
{
    using namespace recordfactory;
    // Fourteen bytes, so the packet is 14 + 28 = 42 bytes long and its UDP length is 14 + 8 = 22.
    const QByteArray poll = QByteArray::fromHex("4172742d4e6574000020000e0000");
    // 239 bytes fit below the 256 a record keeps, so frame length and kept length are both 239 +
    // 28 = 267.
    QByteArray reply(239, '\0');
    reply.replace(0, 10, QByteArray("Art-Net\0\0\x21", 10));
    PacketRecord received = record(reply);
    received.direction = Direction::In;
    received.srcIp = ip("10.99.0.7");
    received.srcPort = 6454;
    received.dstIp = 0;
    received.dstPort = 0;
    // Never built: the target was offline, so only its length is known.
    PacketRecord skipped = record();
    // The record has no payload, so the export holds the 28 header bytes alone, though they
    // announce 530 + 28 = 558. With no Art-Net bytes to look at, the analyser stops at udp.
    skipped.outcome = Outcome::NotSent;
    skipped.skipReason = SkipReason::DeviceOffline;
    skipped.artnetOpcode = kOpArtDmx;
    skipped.universe = 1;
    skipped.wireLength = 530;
    // Built and withheld: output was off.
    PacketRecord withheld = record(artDmx(530, 1), Outcome::NotSent);
    // Unlike the skipped packet this one has its bytes, so the analyser still reads Art-Net and
    // DMX in it and 284 bytes are kept.
    withheld.skipReason = SkipReason::TransferClosed;
    // The address takes 12 bytes with its zero and the type tag 4, so both fill whole groups of
    // four. With the 4 argument bytes the datagram holds 20, which gives 48 with its headers.
    QByteArray osc("/ilo/master\0,f\0\0", 16);
    osc += QByteArray::fromHex("3f800000");
    // A bare TCP header of 20 bytes without data. Behind the IPv4 header that makes 40, and the
    // UDP length stays empty.
    QByteArray tcp(20, '\0');
    qToBigEndian(quint16(80), tcp.data());
    qToBigEndian(quint16(5555), tcp.data() + 2);
    tcp[12] = 0x50; // header of five words
    tcp[13] = 0x12; // SYN, ACK
    // ArtDmx of 512 channels is 18 + 512 = 530 bytes: 558 with its headers, 538 by the UDP length,
    // and 256 + 28 = 284 kept. The captured frames give the same numbers with or without a VLAN
    // tag and IPv4 options, so neither may reach the export. Padding of short Ethernet frames must
    // not be counted either. An ARP packet of 28 bytes has no IPv4 header and goes behind a Linux
    // cooked header of 16, which makes 44.
    return {
        {"ArtDmx of 512 channels", record(artDmx(530, 1)), "raw:ip:udp:artnet:dmx_chan", 558,
         284, "558", "538"},
        {"ArtDmx of 24 channels", record(artDmx(42, 1)), "raw:ip:udp:artnet:dmx_chan", 70, 70,
         "70", "50"},
        {"ArtPoll", record(poll), "raw:ip:udp:artnet", 42, 42, "42", "22"},
        {"ArtPollReply received", received, "raw:ip:udp:artnet", 267, 267, "267", "247"},
        {"ArtDmx not built", skipped, "raw:ip:udp", 558, 28, "558", "538"},
        {"ArtDmx withheld", withheld, "raw:ip:udp:artnet:dmx_chan", 558, 284, "558", "538"},
        {"captured ArtDmx of 512 channels",
         capturedFrame(ethernet(0x0800, ipv4(17, "10.99.0.9", "10.99.0.1",
                                             udp(6454, 6454, artDmx(530, 3))))),
         "raw:ip:udp:artnet:dmx_chan", 558, 284, "558", "538"},
        {"captured VLAN-tagged ArtDmx with IPv4 options",
         capturedFrame(ethernet(0x0800, ipv4(17, "10.99.0.9", "10.99.0.1",
                                             udp(6454, 6454, artDmx(530, 3)), 9),
                                true)),
         "raw:ip:udp:artnet:dmx_chan", 558, 284, "558", "538"},
        {"captured OSC datagram",
         capturedFrame(padded(
             ethernet(0x0800, ipv4(17, "10.99.0.9", "10.99.0.1", udp(40000, 8000, osc))))),
         "raw:ip:udp:data", 48, 48, "48", "28"},
        {"captured TCP segment",
         capturedFrame(padded(ethernet(0x0800, ipv4(6, "10.99.0.3", "10.99.0.1", tcp)))),
         "raw:ip:tcp", 40, 40, "40", ""},
        {"captured ARP request",
         capturedFrame(padded(ethernet(0x0806, arpRequest("10.99.0.5", "10.99.0.1")))),
         "sll:ethertype:arp", 44, 44, "", ""},
        // Protocol number 255 is an IPv4 packet like any other, not the ARP of a log's record.
        {"captured IPv4 packet of protocol 255",
         capturedFrame(padded(ethernet(0x0800, ipv4(255, "10.99.0.3", "10.99.0.1",
                                                    QByteArray(12, 'p'))))),
         "raw:ip:data", 32, 32, "32", ""},
        {"ARP of a log written before records named their kind", olderArp(), "sll:ethertype:arp",
         44, 44, "", ""},
    };
}

QString analyserComplaints(const QString &file)
{
    return analyser::complaints(file);
}

} // namespace

// QtTest runs the private slots, and a slot ending in _data fills the rows for the test whose name
// it extends. The one temporary folder lives as long as the object, so files of earlier tests and
// rows are still there when a later one starts.
class TestLogFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString tiny; // a folder on a 64 KiB file system of its own, empty when none could be made

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // When this fails QtTest runs none of the tests, as they would have no folder to write to.
        QVERIFY(dir.isValid());
        // A private mount namespace with a tiny tmpfs: a real full disk for the write checks.
        const QString folder = dir.filePath(QStringLiteral("tiny"));
        // The mount needs an existing folder to sit on, so it is made first.
        QDir().mkpath(folder);
        // The order matters. The process first leaves the shared mount namespace, then marks its
        // mounts private so that the new one does not spread to the rest of the system, and only
        // then mounts the tmpfs. These calls need privileges; if one is refused, tiny stays empty
        // and failedWritesAreReported skips its full-disk part.
        if (::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k")
                   == 0)
            tiny = folder;
    }
    void cleanupTestCase()
    {
        // Has to happen before QTemporaryDir removes its folder, since a folder that is still a
        // mount point cannot be deleted.
        if (!tiny.isEmpty())
            ::umount(QFile::encodeName(tiny).constData());
    }

    void formats_data()
    {
        QTest::addColumn<QString>("name");
        // The enum travels as int, which QtTest can store and print without LogFormat being
        // registered as a meta type.
        QTest::addColumn<int>("format");
        // The suffix is matched without regard to case.
        QTest::newRow("pcapng upper") << "log.PCAPNG" << int(LogFormat::Pcapng);
        QTest::newRow("hlog") << "log.hlog" << int(LogFormat::Native);
        // A name without a suffix, like one with an unknown suffix, falls back to the native
        // format and is not refused.
        QTest::newRow("none") << "log" << int(LogFormat::Native);
        QTest::newRow("dat") << "log.dat" << int(LogFormat::Native);
        QTest::newRow("csv") << "/a.b/log.csv" << int(LogFormat::Csv);
        QTest::newRow("txt") << "log.TXT" << int(LogFormat::Text);
        // Only the part after the last slash counts. A plain search for the last dot would take
        // csv/log as the suffix here.
        QTest::newRow("dot folder") << "/x.csv/log" << int(LogFormat::Native);
    }
    void formats()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(int(formatFromPath(name)), format);
    }

    void importHeaderChecks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        // Bytes that follow the last whole record. The column is compared only in the rows where
        // the import succeeds.
        QTest::addColumn<qint64>("leftOut");
        const QByteArray three = raw(mixed().mid(0, 3));
        // A log without records is a valid file and gives an empty list, not an error.
        QTest::newRow("header only") << hlogHeader() << true << 0 << QString() << qint64(0);
        // One byte short of the 12-byte header, the longest file that must still be refused for
        // its length.
        QTest::newRow("11 bytes") << hlogHeader().left(11) << false << 0
                                  << "File is too short to be a Halvora network log." << qint64(0);
        QTest::newRow("wrong magic") << hlogHeader(0x12345678) << false << 0
                                     << "This is not a Halvora network log file." << qint64(0);
        // Version and record size share one message, which names both values the file holds, so
        // each can be wrong alone and still be told apart.
        QTest::newRow("version 2")
            << hlogHeader(kHlogMagic, 2) << false << 0
            << "This log was written by a different version of Halvora ILO (file format 2, "
               "record size 296; this build expects 1 / 296)."
            << qint64(0);
        QTest::newRow("record size") << hlogHeader(kHlogMagic, 1, 300) << false << 0
                                     << "This log was written by a different version of Halvora "
                                        "ILO (file format 1, record size 300; this build expects "
                                        "1 / 296)."
                                     << qint64(0);
        // A log cut short inside a record opens with its whole records; the rest is counted.
        QTest::newRow("three and a part")
            << hlogHeader() + three + QByteArray(100, 'z') << true << 3 << QString() << qint64(100);
        // The other edge of the cut: 295 of the 296 bytes of the fourth record are there, and it
        // must still be left out as a whole.
        QTest::newRow("three and all but one byte")
            << hlogHeader() + three + raw(mixed().mid(3, 1)).left(295) << true << 3 << QString()
            << qint64(295);
        // Too little for a record but past the header, so the import succeeds with nothing read
        // and one byte counted.
        QTest::newRow("header and one byte")
            << hlogHeader() + QByteArray(1, 'z') << true << 0 << QString() << qint64(1);
        QTest::newRow("three whole records")
            << hlogHeader() + three << true << 3 << QString() << qint64(0);
        // A header that claims a huge record size is refused before any record is read.
        QTest::newRow("lying record size")
            << hlogHeader(kHlogMagic, 1, 0xFFFFFFFF) + three << false << 0
            << "This log was written by a different version of Halvora ILO (file format 1, "
               "record size 4294967295; this build expects 1 / 296)."
            << qint64(0);
    }
    // Each row writes its bytes to the same file and imports it, which works because writeAll
    // truncates first.
    void importHeaderChecks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(int, count);
        QFETCH(QString, message);
        QFETCH(qint64, leftOut);
        writeAll(path("in.hlog"), bytes);
        // The list starts with one record so that both outcomes show. A successful import has to
        // replace it, down to an empty list in the header-only row, and a failed one has to keep
        // it.
        QList<PacketRecord> records{PacketRecord()};
        QString error;
        // Starts at a value no row expects, so a count that was not set cannot pass for zero.
        qint64 left = -1;
        QCOMPARE(importHlog(path("in.hlog"), &records, &error, &left), ok);
        QCOMPARE(error, message);
        QCOMPARE(records.size(), ok ? count : 1); // a failed import leaves the list alone
        if (ok) {
            QCOMPARE(left, leftOut);
            const QList<PacketRecord> expected = mixed().mid(0, count);
            QCOMPARE(raw(records), raw(expected)); // the whole records, byte for byte
        }
        QString missing;
        // The last parameter can be left out by callers that do not care about remaining bytes.
        // For a missing file the test asks only for some message and does not fix its wording.
        QVERIFY(!importHlog(path("does-not-exist.hlog"), &records, &missing));
        QVERIFY(!missing.isEmpty());
    }

    // Sends records from the raw stream to a native file and back into memory. A record within its
    // limits must come back byte for byte, while a length beyond the limit must be cut down on the
    // way.
    void nativeRoundTripAndClamp()
    {
        QList<PacketRecord> records = mixed();
        records[3].capturedLength = 65535; // crafted: claims more bytes than a record holds
        QVERIFY(writeRawStream(path("raw"), records));
        QVERIFY(exportLog(path("raw"), path("out.hlog"), LogFormat::Native));
        const QByteArray file = readAll(path("out.hlog"));
        QCOMPARE(file.left(12), hlogHeader());
        // The 12 header bytes and four records of 296 make 1196, so nothing else may stand between
        // or after the records.
        QCOMPARE(file.size(), 12 + 4 * 296);
        QList<PacketRecord> back;
        QVERIFY(importHlog(path("out.hlog"), &back));
        QCOMPARE(back.size(), 4);
        // The claimed 65535 has come down to 256, the number of payload bytes a record has room
        // for. Code that reads the payload by this length then stays inside the record.
        QCOMPARE(int(back.at(3).capturedLength), 256);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&back.at(0)), 296),
                 QByteArray(reinterpret_cast<const char *>(&records.at(0)), 296));
    }

    // Pins the pcapng output byte for byte: a section header block, an interface block and one
    // packet block. A change in block order, padding or options breaks this test even if analysers
    // would still read the file.
    void pcapngGoldenBytes()
    {
        // fromHex skips the spaces, which only group the fields. The 18 bytes are not a multiple
        // of four once the headers are added, so the packet block also has to be padded.
        PacketRecord r = record(QByteArray::fromHex("4172742d4e657400 0050 000e 0000 0100 0000"));
        QCOMPARE(int(r.capturedLength), 18);
        r.dstIp = ip("10.0.0.5");
        // Left unknown on purpose: the expected UDP header below holds 19 36 twice, which is 6454
        // for the source port as well.
        r.srcPort = 0;
        r.dstPort = 6454;
        r.timestamp = 1700000000123;
        QVERIFY(writeRawStream(path("one.raw"), {r}));
        QVERIFY(exportLog(path("one.raw"), path("one.pcapng"), LogFormat::Pcapng));
        const QByteArray bytes = readAll(path("one.pcapng"));
        // The 28-byte section header. Its byte-order mark reads 4D 3C 2B 1A, which tells a reader
        // that the numbers are little-endian, and the eight FF bytes say that the section length
        // is not given.
        const QByteArray shb = testutil::fromHex(
            "0A 0D 0D 0A 1C 00 00 00 4D 3C 2B 1A 01 00 00 00 FF FF FF FF FF FF FF FF 1C 00 00 00");
        // The 20-byte interface block has link type 0x65 = 101, raw IP, which is why packets start
        // with an IPv4 header and no Ethernet header. Without a resolution option timestamps count
        // in microseconds.
        const QByteArray idb =
            testutil::fromHex("01 00 00 00 14 00 00 00 65 00 00 00 FF FF 00 00 14 00 00 00");
        // Records hold milliseconds. The time is split into two 32-bit halves with the upper one
        // first: 1700000000123000 gives 395812 and 404758648, each written little-endian.
        const quint64 micros = 1700000000123ull * 1000;
        QByteArray epb = testutil::fromHex("06 00 00 00 50 00 00 00 00 00 00 00");
        char word[4];
        qToLittleEndian(quint32(micros >> 32), word);
        epb.append(word, 4);
        qToLittleEndian(quint32(micros), word);
        epb.append(word, 4);
        // Kept and original length are both 0x2E = 46, the 18 payload bytes and 28 bytes of
        // headers.
        epb += testutil::fromHex("2E 00 00 00 2E 00 00 00");
        // The IPv4 total length is again 0x2E, and the UDP length 0x1A = 26 covers the payload and
        // its own 8 bytes. The zero UDP checksum means that none was computed, which IPv4 allows.
        // The header checksum 70 BB is the complement of the sum 0x8F44 of the other words.
        epb += testutil::fromHex("45 00 00 2E 00 00 00 00 40 11 70 BB 00 00 00 00 0A 00 00 05"
                                 "19 36 19 36 00 1A 00 00");
        // 46 bytes are filled up to 48, because pcapng blocks are aligned to four bytes. The
        // padding is not counted in the packet lengths.
        epb += QByteArray::fromHex("4172742d4e657400 0050 000e 0000 0100 0000") + QByteArray(2, '\0');
        // The block length stands at both ends: 28 + 48 + 4 = 80 = 0x50.
        epb += testutil::fromHex("50 00 00 00");
        ILO_COMPARE_BYTES(bytes, shb + idb + epb);
        // The IPv4 header begins 28 bytes into the packet block, after its fixed fields, and is 20
        // bytes long.
        QCOMPARE(internetChecksum(reinterpret_cast<const uchar *>(epb.constData()) + 28, 20),
                 quint16(0)); // a header with its checksum sums to zero
    }

    void pcapngCommentsAndLengths()
    {
        const QList<PacketRecord> records = mixed();
        // A packet that was sent gets no comment, so in a capture a comment marks the ones that
        // need explaining.
        QCOMPARE(pcapngComment(records.at(0)), QString());
        QCOMPARE(pcapngComment(records.at(1)),
                 QStringLiteral("NOT TRANSMITTED - device offline (no ArtPollReply within the "
                                "liveness window) [recorded by Halvora ILO, not by a capture "
                                "driver]"));
        QCOMPARE(pcapngComment(records.at(2)),
                 QStringLiteral("SEND FAILED - No route to host (EHOSTUNREACH, 10065). %1 [recorded "
                                "by Halvora ILO, not by a capture driver]")
                     .arg(errorCodeExplanation(10065)));
        // A record marked as made by capture must not claim that it was recorded without a capture
        // driver, so the bracketed ending goes. The expected text keeps the space after the full
        // stop, although nothing follows it.
        PacketRecord captured = records.at(2);
        captured.byCapture = 1;
        captured.errorCode = 10047;
        QCOMPARE(pcapngComment(captured), QStringLiteral("SEND FAILED - Address family not supported by "
                                                        "protocol (EAFNOSUPPORT, 10047). "));
        // An ArtDmx of 530 bytes keeps its first 256 bytes; its headers and the original length
        // state the whole datagram.
        const AnalyserPacket cut = analyserPacket(records.at(0));
        // 256 payload bytes and 28 bytes of headers are kept, while the original length is 530 +
        // 28 = 558.
        QCOMPARE(cut.bytes.size(), 284);
        QCOMPARE(cut.originalLength, quint32(558));
        // Offset 2 is the IPv4 total length. Offset 24 is the UDP length, 4 bytes into the header
        // that starts at 20: 530 + 8 = 538.
        QCOMPARE(qFromBigEndian<quint16>(cut.bytes.constData() + 2), quint16(558));
        QCOMPARE(qFromBigEndian<quint16>(cut.bytes.constData() + 24), quint16(538));
    }

    void csvAndText()
    {
        QList<PacketRecord> records = mixed();
        QVERIFY(writeRawStream(path("m.raw"), records));
        QVERIFY(exportLog(path("m.raw"), path("m.csv"), LogFormat::Csv));
        const QStringList csv = QString::fromUtf8(readAll(path("m.csv"))).split(u'\n');
        QCOMPARE(csv.size(), 6); // header, four records, the empty rest after the last feed
        QCOMPARE(csv.at(0), QStringLiteral("Time,Direction,Source,Destination,Protocol,Universe,"
                                           "Length,Outcome,ErrorCode,ErrorName,Reason,Info"));
        // Built with the same local-time conversion that the export is expected to use, so the
        // test does not depend on the time zone of the machine.
        const QString time = QDateTime::fromMSecsSinceEpoch(records.at(0).timestamp)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        // The error code is 0 for a packet that went out, and its name and the reason stay empty.
        // The commas stay, so the columns do not shift.
        QCOMPARE(csv.at(1), time + QStringLiteral(",OUT,ILO,10.99.0.2,ArtDmx,1,530,OK,0,,,"
                                                  "\"ArtDmx  Universe 1  (530 bytes)\""));
        QVERIFY(csv.at(2).contains(QStringLiteral(",NOT SENT,0,,device offline (no ArtPollReply "
                                                  "within the liveness window),")));
        // The error name holds a comma and so must be quoted, or the line would have a field too
        // many. The reason column is empty, as it belongs to packets that were not sent.
        QVERIFY(csv.at(3).contains(QStringLiteral(",FAILED,10065,\"No route to host (EHOSTUNREACH, 10065)\",,")));
        // An ArtPollReply leaves the universe column empty; a 0 there would read as universe 0.
        QVERIFY(csv.at(4).contains(QStringLiteral(",IN,10.99.0.7,ILO,ArtPollReply,,239,OK,")));

        PacketRecord quoted;
        // An opcode without a name of its own is shown by its number. The record has no payload,
        // hence the 0 bytes.
        quoted.artnetOpcode = 0x9700;
        QVERIFY(csvLine(quoted).endsWith(QStringLiteral(",\"ART-NET 0X9700  (0 bytes)\"\n")));

        QVERIFY(exportLog(path("m.raw"), path("m.txt"), LogFormat::Text));
        const QStringList text = QString::fromUtf8(readAll(path("m.txt"))).split(u'\n');
        QCOMPARE(text.at(0), QStringLiteral("Halvora ILO - network log"));
        QCOMPARE(text.at(1), QStringLiteral("========================="));
        QCOMPARE(text.at(2), QString());
        const QString clock = QDateTime::fromMSecsSinceEpoch(records.at(0).timestamp)
                                  .toString(QStringLiteral("HH:mm:ss.zzz"));
        QCOMPARE(text.at(3), clock + QStringLiteral("  OUT  ILO -> 10.99.0.2  ArtDmx  Universe 1  "
                                                    "(530 bytes)"));
        // The title, its underline and an empty line come first, so the records start at index 3
        // and the failed one, third in the log, is at 5. Its explanation takes a line of its own,
        // which moves the received packet to 7.
        QVERIFY(text.at(5).endsWith(QStringLiteral("SEND FAILED: No route to host (EHOSTUNREACH, 10065)")));
        QCOMPARE(text.at(6), QStringLiteral("        -> ") + errorCodeExplanation(10065));
        QVERIFY(text.at(7).contains(QStringLiteral("   IN  10.99.0.7 -> ILO  ArtPollReply")));
    }

    // The CSV export as Python's csv module reads it in its strict mode: twelve fields on every
    // line, the info text whole in its quotes; the text export is plain UTF-8 lines.
    void exportsReadByIndependentReaders()
    {
        // Gathers the ordinary records, the analyser cases and then one record for each text that
        // could upset the quoting.
        QList<PacketRecord> records = mixed();
        for (const AnalyserCase &c : analyserCases())
            records.append(c.record);
        // Every skip reason, and every error the journal names: their texts may hold commas.
        for (int reason = 1; reason <= int(SkipReason::Unreachable); ++reason) {
            // A copy of the withheld record, so that only the reason differs. The loop ends at
            // Unreachable and would miss a reason whose value is higher.
            PacketRecord skipped = records.at(1);
            skipped.skipReason = SkipReason(reason);
            records.append(skipped);
        }
        // Several errno values can map to the same socket error code. The set drops the repeats,
        // so each code gets one record.
        QSet<int> codes;
        for (int error = 1; error < 150; ++error) // every errno of the C library
            codes.insert(PacketJournal::socketErrorCodeFromErrno(error));
        for (int code : std::as_const(codes)) {
            PacketRecord failed = records.at(2);
            failed.errorCode = code;
            records.append(failed);
        }
        QVERIFY(writeRawStream(path("r.raw"), records));
        QVERIFY(exportLog(path("r.raw"), path("r.csv"), LogFormat::Csv));
        const foreignreaders::Reading csv = foreignreaders::readCsv(path("r.csv"));
        QVERIFY2(csv.ok, qPrintable(csv.problem));
        const QJsonArray rows = csv.json.array();
        // One row for the header and one for each record. A line break or an unbalanced quote
        // inside a field would change this number.
        QCOMPARE(rows.size(), 1 + records.size());
        QCOMPARE(rows.at(0).toArray().size(), 12);
        QCOMPARE(rows.at(0).toArray().at(11).toString(), QStringLiteral("Info"));
        for (int i = 0; i < records.size(); ++i) {
            const QJsonArray row = rows.at(1 + i).toArray();
            const PacketRecord &r = records.at(i);
            QCOMPARE(row.size(), 12);
            // Columns 6, 9, 10 and 11 are Length, ErrorName, Reason and Info. Each is compared
            // with the function that makes the text, so the test covers the writing and not the
            // wording.
            QCOMPARE(row.at(6).toString(), QString::number(r.wireLength));
            QCOMPARE(row.at(9).toString(), r.errorCode ? errorCodeName(r.errorCode) : QString());
            QCOMPARE(row.at(10).toString(), r.outcome == Outcome::NotSent
                                                ? skipReasonText(r.skipReason) : QString());
            QCOMPARE(row.at(11).toString(), infoText(r));
        }

        QVERIFY(exportLog(path("r.raw"), path("r.txt"), LogFormat::Text));
        const foreignreaders::Reading text = foreignreaders::readTextLines(path("r.txt"));
        QVERIFY2(text.ok, qPrintable(text.problem));
        const QJsonArray lines = text.json.array();
        QCOMPARE(lines.at(0).toString(), QStringLiteral("Halvora ILO - network log"));
        // The arrow stands in the line of a record between source and destination, but also at the
        // start of an explanation line, so this counts both kinds.
        int recordLines = 0;
        for (const QJsonValue &line : lines)
            recordLines += line.toString().contains(QStringLiteral(" -> ")) ? 1 : 0;
        int explained = 0;
        for (const PacketRecord &r : std::as_const(records))
            explained += r.outcome == Outcome::Failed && !errorCodeExplanation(r.errorCode).isEmpty();
        // Explanations are added only for failed records whose code has one, as some codes give an
        // empty text and get no second line.
        QCOMPARE(recordLines, records.size() + explained); // and each failed send's explanation
    }

    // A log that lost packets says how many where its format has room for it: a pcapng file in an
    // interface statistics block after its packets (read by tshark and by a walk of its own), a
    // text file after its last record. The native file and the CSV are the same as without.
    void lossesAreToldWhereTheFormatHasRoom_data()
    {
        QTest::addColumn<qint64>("unread");
        QTest::addColumn<qint64>("bufferFull");
        // No loss is a row of its own, because then the files must not mention losses.
        QTest::newRow("nothing lost") << qint64(0) << qint64(0);
        QTest::newRow("unread only") << qint64(7200) << qint64(0);
        QTest::newRow("both") << qint64(7) << qint64(3);
    }
    void lossesAreToldWhereTheFormatHasRoom()
    {
        QFETCH(qint64, unread);
        QFETCH(qint64, bufferFull);
        const Losses lost{unread, bufferFull};
        const QList<PacketRecord> records = mixed();
        QVERIFY(writeRawStream(path("l.raw"), records));
        for (const char *suffix : {"hlog", "csv"}) {
            const QString plain = path(QStringLiteral("plain.%1").arg(QLatin1String(suffix)));
            const QString told = path(QStringLiteral("told.%1").arg(QLatin1String(suffix)));
            QVERIFY(exportLog(path("l.raw"), plain, formatFromPath(plain)));
            // The null pointer leaves out the error text, and the losses come after it. The call
            // for the plain file leaves out both.
            QVERIFY(exportLog(path("l.raw"), told, formatFromPath(told), nullptr, lost));
            QCOMPARE(readAll(told), readAll(plain));
        }

        QVERIFY(exportLog(path("l.raw"), path("l.pcapng"), LogFormat::Pcapng, nullptr, lost));
        QCOMPARE(analyser::complaints(path("l.pcapng")), QString());
        // The analyser must count as many frames as there are records, so the extra block may not
        // show up as a packet.
        QCOMPARE(analyser::fields(path("l.pcapng"), {QStringLiteral("frame.number")}).size(),
                 records.size());
        const foreignreaders::Reading blocks = foreignreaders::readPcapngBlocks(path("l.pcapng"));
        QVERIFY2(blocks.ok, qPrintable(blocks.problem));
        // Stays empty when no block of type 5, the interface statistics block, is found. Both the
        // check for no losses and the text check at the end build on that.
        QJsonObject statistics;
        for (const QJsonValue &block : blocks.json.array())
            if (block.toObject().value(QStringLiteral("type")).toInt() == 5)
                statistics = block.toObject();
        if (lost.total() == 0) {
            QVERIFY(statistics.isEmpty());
        } else {
            QCOMPARE(blocks.json.array().last().toObject(), statistics); // after the packets
            // Interface 0 is the first one described in the file. The statistics must refer to an
            // interface that exists there.
            QCOMPARE(statistics.value(QStringLiteral("interface")).toInt(), 0);
            QCOMPARE(statistics.value(QStringLiteral("osdrop")).toInteger(), lost.total());
            const QString comment = statistics.value(QStringLiteral("comment")).toString();
            QVERIFY2(comment.startsWith(QStringLiteral("%1 packets were lost").arg(lost.total())),
                     qPrintable(comment));
            // The two causes have to be told apart in the comment, not only added up.
            QVERIFY2(comment.contains(QString::number(unread))
                         && comment.contains(QString::number(bufferFull)),
                     qPrintable(comment));
        }

        QVERIFY(exportLog(path("l.raw"), path("l.txt"), LogFormat::Text, nullptr, lost));
        const foreignreaders::Reading text = foreignreaders::readTextLines(path("l.txt"));
        QVERIFY2(text.ok, qPrintable(text.problem));
        const QString last = text.json.array().last().toString();
        // With nothing lost the file ends with its last record, the received ArtPollReply.
        // Otherwise the last line must be the same sentence as the comment in the pcapng file, so
        // both formats tell the same thing.
        if (lost.total() == 0)
            QVERIFY2(last.contains(QStringLiteral("ArtPollReply")), qPrintable(last));
        else
            QCOMPARE(last, statistics.value(QStringLiteral("comment")).toString());
    }

    void csvDoublesQuotesOfTheInfoText()
    {
        // No record yields a quote in its info text by itself; the skip text of an unknown
        // reason is fixed, so check the writer with a record whose protocol name holds none
        // and a hand-made line of the same shape.
        PacketRecord r;
        // A default record has no Art-Net opcode and is named UDP. The two quotes counted below
        // are the pair around the info text.
        r.wireLength = 3;
        const QString line = csvLine(r);
        QCOMPARE(line.count(u'"'), 2);
        QVERIFY(line.endsWith(QStringLiteral("\"UDP  (3 bytes)\"\n")));
    }

    void readBackByPacketTools()
    {
        // Missing tools fail the test and do not skip it, so a machine without them cannot report
        // success.
        if (QStandardPaths::findExecutable(QStringLiteral("tshark")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("capinfos")).isEmpty())
            QFAIL("tshark and capinfos are needed (scripts/setup-deps.sh installs them)");
        const QList<PacketRecord> records = mixed();
        QVERIFY(writeRawStream(path("t.raw"), records));
        QVERIFY(exportLog(path("t.raw"), path("t.pcapng"), LogFormat::Pcapng));
        // The options ask for the packet count and the encapsulation. The count is 4 because a
        // withheld and a failed packet are exported too.
        const QString info = run(QStringLiteral("capinfos"),
                                 {QStringLiteral("-c"), QStringLiteral("-E"), path("t.pcapng")});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Number of packets:\\s+4"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Raw IP")), qPrintable(info));
        // tshark does not verify IPv4 checksums unless asked. With the option on, status 1 means
        // that the checksum is right, so it also checks the headers the exporter made up.
        const QString fields = run(
            QStringLiteral("tshark"),
            {QStringLiteral("-r"), path("t.pcapng"), QStringLiteral("-o"),
             QStringLiteral("ip.check_checksum:TRUE"), QStringLiteral("-T"),
             QStringLiteral("fields"), QStringLiteral("-E"), QStringLiteral("separator=|"),
             QStringLiteral("-e"), QStringLiteral("ip.len"), QStringLiteral("-e"),
             QStringLiteral("ip.checksum.status"), QStringLiteral("-e"),
             QStringLiteral("udp.dstport"), QStringLiteral("-e"), QStringLiteral("frame.comment")});
        // trimmed() takes away the newline at the end but not a separator, so a last column that
        // is empty keeps its bar.
        const QStringList lines = fields.trimmed().split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("558|1|6454|"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("558|1|6454|NOT TRANSMITTED - device "
                                                       "offline")),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).contains(QStringLiteral("SEND FAILED - No route to host (EHOSTUNREACH, 10065).")));
        // 239 + 28 = 267. The destination port reads 6454 although the record holds 0, and a
        // received packet has no comment.
        QCOMPARE(lines.at(3), QStringLiteral("267|1|6454|"));
    }

    void readByPacketAnalyser_data()
    {
        QTest::addColumn<int>("at");
        // A row carries only the position of its case, as AnalyserCase is no type QtTest can
        // store. The test builds the list again and picks the same position, so the order must be
        // the same on each call.
        const QList<AnalyserCase> cases = analyserCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }
    void readByPacketAnalyser()
    {
        QFETCH(int, at);
        const AnalyserCase c = analyserCases().at(at);
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("tshark")).isEmpty());
        // One record to a file, so the output of tshark is a single line and a wrong value belongs
        // to the case named by the row.
        QVERIFY(writeRawStream(path("a.raw"), {c.record}));
        QVERIFY(exportLog(path("a.raw"), path("a.pcapng"), LogFormat::Pcapng));
        QCOMPARE(analyserComplaints(path("a.pcapng")), QString());
        const QString fields =
            run(QStringLiteral("tshark"),
                {QStringLiteral("-r"), path("a.pcapng"), QStringLiteral("-T"),
                 QStringLiteral("fields"), QStringLiteral("-E"), QStringLiteral("separator=|"),
                 QStringLiteral("-e"), QStringLiteral("frame.protocols"), QStringLiteral("-e"),
                 QStringLiteral("frame.len"), QStringLiteral("-e"), QStringLiteral("frame.cap_len"),
                 QStringLiteral("-e"), QStringLiteral("ip.len"), QStringLiteral("-e"),
                 QStringLiteral("udp.length")});
        // Columns that do not apply come out empty between their bars: the ARP cases expect
        // sll:ethertype:arp|44|44|| and the TCP case ends in |40|. Passing the last two texts in
        // one call fills both places at once.
        QCOMPARE(fields.trimmed(), QStringLiteral("%1|%2|%3|%4|%5")
                                       .arg(c.protocols)
                                       .arg(c.frameLength)
                                       .arg(c.keptLength)
                                       .arg(c.ipLength, c.udpLength));
    }

    // Every field the program reads from a node's ArtPollReply sits where a packet analyser,
    // which shares no code with the program, finds it: a reply whose every byte differs, read
    // by both.
    void replyFieldsAreWhereTheAnalyserReadsThem()
    {
        using namespace recordfactory;
        QByteArray reply(ilo::artnet_reply_s::kSize, '\0');
        // 37 is odd, so the values repeat only after 256 bytes: byte 0 is 11, byte 1 is 48, byte 2
        // is 85. A field read one byte off then gives a different number and the comparison fails.
        for (int i = 0; i < reply.size(); ++i)
            reply[i] = char((i * 37 + 11) & 0xFF);
        // The pattern is overwritten where the bytes must have a meaning, first with the
        // identifier that makes this an Art-Net packet. The replacement is as long as what it
        // replaces, so later offsets stay put.
        reply.replace(0, 8, QByteArray("Art-Net\0", 8));
        reply[8] = char(0x00); // OpPollReply
        reply[9] = char(0x21);
        // The 14 letters are followed by four zeros to fill the field of 18 bytes. Pattern bytes
        // here would not be text that both readers could be expected to show alike.
        reply.replace(26, 18, QByteArray("Node Seventeen\0\0\0\0", 18));
        // High byte first, unlike the opcode. The pattern would give a port count that makes no
        // sense, and the four ports compared below must be there.
        reply[172] = 0; // NumPorts: 4
        reply[173] = 4;
        const std::optional<ilo::artnet_reply_s> parsed = ilo::parseArtPollReply(reply);
        // Has to come before the comparisons, which read through the optional.
        QVERIFY(parsed);

        QVERIFY(writeRawStream(path("reply.raw"),
                               {capturedFrame(ethernet(
                                   0x0800, ipv4(17, "10.99.0.9", "10.99.0.1",
                                                udp(6454, 6454, reply))))}));
        QVERIFY(exportLog(path("reply.raw"), path("reply.pcapng"), LogFormat::Pcapng));
        // The order of the names is the order of the columns. The first seven are single fields,
        // and three for each port follow, so a name put in between moves the positions used below.
        QStringList names{QStringLiteral("artnet.poll_reply.ip_address"),
                          QStringLiteral("artnet.poll_reply.port_nr"),
                          QStringLiteral("artnet.poll_reply.netswitch"),
                          QStringLiteral("artnet.poll_reply.subswitch"),
                          QStringLiteral("artnet.poll_reply.short_name"),
                          QStringLiteral("artnet.poll_reply.num_ports"),
                          QStringLiteral("artnet.poll_reply.bind_index")};
        for (int port = 1; port <= 4; ++port)
            names << QStringLiteral("artnet.poll_reply.port_types_%1").arg(port)
                  << QStringLiteral("artnet.poll_reply.swin_%1").arg(port)
                  << QStringLiteral("artnet.poll_reply.swout_%1").arg(port);
        const QStringList rows = analyser::fields(path("reply.pcapng"), names);
        // One packet gives one row, with the same number of columns as names. This is checked
        // before the columns are read by index.
        QCOMPARE(rows.size(), 1);
        const QStringList read = rows.first().split(u'|');
        QCOMPARE(read.size(), names.size());
        // Base 0 lets the prefix decide, so decimal and 0x values both convert. Text that is no
        // number becomes -1, which no field of the reply can equal.
        const auto number = [&](int at) {
            bool ok = false;
            const uint value = read.at(at).toUInt(&ok, 0);
            return ok ? int(value) : -1;
        };
        QCOMPARE(read.at(0), parsed->ipText());
        QCOMPARE(number(1), int(parsed->port()));
        QCOMPARE(number(2), int(parsed->netSwitch()));
        QCOMPARE(number(3), int(parsed->subSwitch()));
        QCOMPARE(read.at(4), parsed->shortName());
        QCOMPARE(number(5), parsed->numPorts());
        QCOMPARE(number(6), int(parsed->bindIndex()));
        for (int port = 0; port < 4; ++port) {
            // Port columns start at 7 and come in threes: port 2 is at 13, 14 and 15. The analyser
            // numbers the ports from 1 in its names, the parser from 0.
            QCOMPARE(number(7 + 3 * port), int(parsed->portType(port)));
            QCOMPARE(number(8 + 3 * port), int(parsed->swIn(port)));
            QCOMPARE(number(9 + 3 * port), int(parsed->swOut(port)));
        }
    }

    void wholeLogReadsClean()
    {
        // Every kind of record in one log, a packet of another link layer among them.
        QList<PacketRecord> records;
        for (const AnalyserCase &c : analyserCases())
            records.append(c.record);
        // The list is appended to itself, so raw IP packets also come after the ARP ones. The
        // exporter has to switch the link layer back and forth within one file.
        records += records;
        QVERIFY(writeRawStream(path("all.raw"), records));
        QVERIFY(exportLog(path("all.raw"), path("all.pcapng"), LogFormat::Pcapng));
        QCOMPARE(analyserComplaints(path("all.pcapng")), QString());
        const QString count = run(QStringLiteral("capinfos"),
                                  {QStringLiteral("-c"), QStringLiteral("-M"), path("all.pcapng")});
        // The word boundary keeps a count of 26 from matching the start of a longer number such as
        // 260.
        QVERIFY2(count.contains(QRegularExpression(
                     QStringLiteral("Number of packets:\\s+%1\\b").arg(records.size()))),
                 qPrintable(count));
        const QString comments = run(
            QStringLiteral("tshark"), {QStringLiteral("-r"), path("all.pcapng"),
                                       QStringLiteral("-T"), QStringLiteral("fields"),
                                       QStringLiteral("-e"), QStringLiteral("frame.comment")});
        // Two of the cases were not sent, the one that was not built and the withheld one, and the
        // list holds each of them twice.
        QCOMPARE(comments.count(QStringLiteral("NOT TRANSMITTED - ")), 4);
    }

    // Records held in memory export to the same file as the raw stream they make.
    void recordsInMemoryExportAsTheirStream_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const char *suffix : {"hlog", "pcapng", "csv", "txt"})
            QTest::newRow(suffix) << QString::fromLatin1(suffix);
    }
    void recordsInMemoryExportAsTheirStream()
    {
        // The suffix picks the format for both files through formatFromPath, so a row needs no
        // format of its own.
        QFETCH(QString, suffix);
        QList<PacketRecord> records = mixed();
        for (const AnalyserCase &c : analyserCases())
            records.append(c.record);
        QVERIFY(writeRawStream(path("m.raw"), records));
        const QString fromStream = path("stream.") + suffix;
        const QString fromMemory = path("memory.") + suffix;
        QVERIFY(exportLog(path("m.raw"), fromStream, formatFromPath(fromStream)));
        QString error;
        QVERIFY2(exportRecords(records, fromMemory, formatFromPath(fromMemory), &error),
                 qPrintable(error));
        // Needed before the comparison, as two files that could not be read would compare equal.
        QVERIFY(!readAll(fromMemory).isEmpty());
        QCOMPARE(readAll(fromMemory), readAll(fromStream));
        writeAll(path("plainfile"), "x"); // a file where a folder would have to be
        // A path below a plain file cannot be created by any user, root included, so this failure
        // does not depend on permissions.
        QVERIFY(!exportRecords(records, path("plainfile") + "/x." + suffix,
                               formatFromPath(fromMemory), &error));
        QVERIFY(!error.isEmpty());
    }

    void failedWritesAreReported()
    {
        QVERIFY(writeRawStream(path("f.raw"), mixed()));
        QString error;
        writeAll(path("plainfile"), "x");
        QVERIFY(!exportLog(path("f.raw"), path("plainfile") + "/out.csv", LogFormat::Csv, &error));
        QVERIFY(!error.isEmpty());
        error.clear();
        // When the input is missing, the export has to fail before it leaves an empty csv behind.
        QVERIFY(!exportLog(path("missing.raw"), path("x.csv"), LogFormat::Csv, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path("x.csv")));
        // Comes after the checks that need no full disk, so those run on each machine.
        if (tiny.isEmpty())
            QSKIP("no private mount namespace for a full disk");
        // 2000 records of 296 bytes are 592000 bytes, far more than the 64 KiB of the small file
        // system. The write must therefore fail partway and not at opening.
        QList<PacketRecord> many;
        for (int i = 0; i < 2000; ++i)
            many.append(mixed().at(i % 4));
        QVERIFY(writeRawStream(path("big.raw"), many)); // on the ordinary temporary folder
        const QString target = QDir(tiny).filePath(QStringLiteral("full.hlog"));
        // An older log under the same name. An export that wrote straight into its target would
        // have destroyed it by the time the disk was full.
        writeAll(target, "earlier");
        error.clear();
        QVERIFY(!exportLog(path("big.raw"), target, LogFormat::Native, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(target), QByteArray("earlier")); // the earlier file stays whole
        QString rawError;
        // The raw stream is itself written to the full disk here, so this checks that
        // writeRawStream reports the failure and not only exportLog.
        QVERIFY(!writeRawStream(QDir(tiny).filePath(QStringLiteral("big.raw")), many, &rawError));
        QVERIFY(!rawError.isEmpty());
    }

    // Feeds damaged logs through the import, the table model and the four exports. An import may
    // refuse a file, but what it accepts must be within its limits and usable by the code behind
    // it.
    void fuzzedFilesStayInsideTheirRecords()
    {
        QList<PacketRecord> records = mixed();
        const QByteArray good = hlogHeader() + raw(records);
        // The fixed seed makes the same files on each run, so a failure can be repeated.
        QRandomGenerator random(1234);
        QList<QByteArray> files;
        // The whole log has 1196 bytes, so the cuts run from 0 to 1190. The first two, 0 and 7,
        // end inside the header; the others fall at changing places in the records.
        for (int cut = 0; cut <= good.size(); cut += 7)
            files.append(good.left(cut));
        for (int i = 0; i < 40; ++i) {
            QByteArray noise = good;
            // Starts after the header, which stays valid. With noise there the import would refuse
            // the file and the record fields would not be reached.
            for (int j = 12; j < noise.size(); ++j)
                noise[j] = char(random.bounded(256));
            files.append(noise);
        }
        QByteArray hugeLengths = good;
        for (int i = 0; i < 4; ++i) {
            // The start of record i: 12, 308, 604 and 900. The offsets added below are places
            // within a record, so they have to follow its layout.
            const int at = 12 + i * 296;
            // Sets two neighbouring 16-bit numbers to the top of their range, with the second at
            // 65535 down to 65532 so that the records differ.
            qToLittleEndian<quint16>(quint16(0xFFFF - i), hugeLengths.data() + at + 26);
            qToLittleEndian<quint16>(0xFFFF, hugeLengths.data() + at + 24);
            hugeLengths[at + 35] = char(0xEE); // no such outcome
            hugeLengths[at + 36] = char(0xEE);
        }
        files.append(hugeLengths);
        PacketLogModel model;
        for (const QByteArray &bytes : std::as_const(files)) {
            writeAll(path("fuzz.hlog"), bytes);
            QList<PacketRecord> back;
            // Being refused is a proper result for a damaged file. Only what was read goes on to
            // the checks.
            if (!importHlog(path("fuzz.hlog"), &back))
                continue;
            // The limit that the model and the exporters rely on when they read the payload,
            // whatever length the file claimed.
            for (const PacketRecord &r : std::as_const(back))
                QVERIFY(r.capturedLength <= kSnapLen);
            // One model serves all files, so it is emptied first and shows only the records of the
            // current one.
            model.clear();
            model.appendRecords(back);
            // The values are not compared, since noise has no expected text. The point is that
            // each cell can answer for its text, tooltip, colour and font without reading outside
            // the record or crashing on an unknown value.
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < 7; ++column)
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                     int(Qt::ForegroundRole), int(Qt::FontRole)})
                        model.data(model.index(row, column), role);
            // Noise that was accepted must also be writable in each format. The output name has no
            // known suffix, which does not matter, as the format is passed directly.
            QVERIFY(writeRawStream(path("fuzz.raw"), back));
            for (LogFormat format :
                 {LogFormat::Native, LogFormat::Pcapng, LogFormat::Csv, LogFormat::Text})
                QVERIFY(exportLog(path("fuzz.raw"), path("fuzz.out"), format));
        }
    }
};

// Makes a main function with a QCoreApplication, so the tests need no display. The moc file has to
// be included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestLogFiles)
#include "test_logfiles.moc"
