// ".hpx" records, header and files: the playlist writer and the live recorder produce the same
// bytes from one encoder; the writer's files are read back and verified before they replace the
// finals, and a damaged file is caught.

#include "engine/recording/hpxrecorder.h"
#include "playlist/render/hpxwriter.h"

#include "../common/filebytes.h"
#include "../common/stagingnames.h"

#include "core/model/artnet.h"

#include "foreignreaders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <QIODevice>

using namespace ilo;
using namespace ilo::playlistrender;

namespace {

// An RGB LED at address 10 (bytes 10, 11, 12): used length 13, Net 1, SubNet 2, Universe 3.
UniverseBuffer ledBuffer(quint8 level = 200)
{
    UniverseBuffer buffer;
    buffer.data = QByteArray(4096, '\0');
    // The three channels get different values, 200, 100 and 50 at the default level, so swapped or
    // shifted bytes show up in a comparison. The integer divisions mean small levels give zeros:
    // level 1 yields 1, 0, 0.
    buffer.data[10] = char(level);
    buffer.data[11] = char(level / 2);
    buffer.data[12] = char(level / 4);
    // One past the last used address, 12 + 1. The odd value matters: records that need an even
    // data length must raise it to 14, which the expected sizes below rely on.
    buffer.usedLength = 13;
    buffer.net = 1;
    buffer.subNet = 2;
    buffer.universe = 3;
    return buffer;
}

// Restates a writer's buffer in the live recorder's type, so both encoders start from identical
// data, used length and address, and any difference in their output comes from the encoding alone.
RecordUniverse liveUniverse(const UniverseBuffer &buffer)
{
    RecordUniverse u;
    u.data = buffer.data;
    u.maxChannel = buffer.usedLength;
    u.net = buffer.net;
    u.subnet = buffer.subNet;
    u.universe = buffer.universe;
    return u;
}

// Job settings shared by the tests: 33 fps, with the model name following the device number.
// Device 0 also gets TOV6S, but the plain Art-Net records expected below have no room for a model.
// Tests that need a channel mode or a recommended rate set it on the returned value.
HpxFormat format(int device, bool perGroup)
{
    HpxFormat f;
    f.fps = 33;
    f.device = device;
    f.deviceModel = device == 2 ? QByteArray("TOV8") : QByteArray("TOV6S");
    f.splitPerGroup = perGroup;
    return f;
}

// Reads two bytes, low byte first, with no bounds check of its own; the caller must make sure that
// offset + 2 lies within the array. The tests compare the array's size before they call it.
quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// A file that can't be opened and an empty file both give an empty array, so callers need a size
// or content check to notice a failed read.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest runs the private slots as test functions, and a slot ending in _data fills the rows for
// the slot of the same name. Tests that write files share one sequence: openOutputs, writeFrame
// per frame number with one universe map per output, finishOutputs with the frame count, then
// verify, and finally commit or discard. Part files exist from openOutputs on, so a test can
// inspect or damage them before the commit.
class TestHpxWriter : public QObject
{
    Q_OBJECT

private slots:
    void recordsOfBothWriters_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("universeField");
        // Size is header + data + time value: 18 + 13 + 2 = 33. The single-file field packs the
        // address as Net 1, SubNet 2, Universe 3 into 0x0123.
        QTest::newRow("ArtDmx, single file") << 0 << false << 33 << 0x0123;
        // Per group the 13 used channels are raised to 14, giving 18 + 14 + 2 = 34. The field
        // holds SubNet in the high byte and Universe in the low one, 0x0203, so Net 1 does not
        // appear in it.
        QTest::newRow("ArtDmx, per group") << 0 << true << 34 << 0x0203;
        // The dialect's header is 12 bytes longer: 30 + 14 + 2 = 46. Its data length is even in a
        // single file too, unlike plain ArtDmx.
        QTest::newRow("TOV8, single file") << 2 << false << 46 << 0x0123;
        QTest::newRow("TOV8, per group") << 2 << true << 46 << 0x0203;
    }
    void recordsOfBothWriters()
    {
        QFETCH(int, device);
        QFETCH(bool, perGroup);
        QFETCH(int, size);
        QFETCH(int, universeField);
        const HpxWriter writer(format(device, perGroup));
        const UniverseBuffer buffer = ledBuffer();
        // 31 is the first frame at 33 fps with a nonzero value, 31 * 33 / 1000 = 1, so a missing
        // or misplaced time value can't pass as zeros.
        const quint16 t = recordTimeValue(31, 33);
        QCOMPARE(t, quint16(1));
        const QByteArray record = writer.buildRecord(buffer, perGroup, t);
        QCOMPARE(record.size(), size);

        const bool dialect = device == 2;
        // The dialect puts 12 bytes, two fixed ones and a ten-byte model field, in front of the
        // Art-Net id. The offsets below count from the id and so serve both layouts.
        const int id = dialect ? 12 : 0;
        // The explicit lengths here and below are needed because the literals contain zero bytes,
        // where a QByteArray built from the bare pointer would stop.
        QCOMPARE(record.mid(id, 8), QByteArray("Art-Net\0", 8));
        QCOMPARE(record.mid(id + 8, 2), dialect ? QByteArray("\x00\x53", 2) : QByteArray("\x00\x50", 2));
        // Art-Net's protocol version 14, high byte first, whereas the opcode before it and the
        // universe field after it have the low byte first.
        QCOMPARE(record.mid(id + 10, 2), QByteArray("\x00\x0e", 2));
        QCOMPARE(int(le16(record, id + 14)), universeField);
        // Taking header and time value off the expected size leaves the data length: 33 - 18 - 2 =
        // 13, or 46 - 30 - 2 = 14. The packet stores it high byte first, so le16 can't read it.
        const int length = size - (dialect ? 30 : 18) - 2;
        QCOMPARE(int(uchar(record.at(id + 16))) * 256 + int(uchar(record.at(id + 17))), length);
        // Data starts 18 bytes after the id and the LED sits at channel 10, so a match proves that
        // channels are not shifted.
        QCOMPARE(record.mid(id + 18 + 10, 3), buffer.data.mid(10, 3));
        QCOMPARE(le16(record, size - 2), quint16(1));
        if (dialect) {
            QCOMPARE(record.left(2), QByteArray("\x01\x00", 2));
            // The model field has a fixed width of ten bytes, the name padded with zeros, which
            // keeps the id at offset 12 whatever the name's length.
            QCOMPARE(record.mid(2, 10), QByteArray("TOV8\0\0\0\0\0\0", 10));
        }

        // The live recorder writes the same bytes.
        QByteArray live;
        if (perGroup) {
            live = HpxRecorder::groupPacket(liveUniverse(buffer), device, "TOV8", 0);
        } else {
            // In single-file mode the recorder starts from a packet as it was sent, with 512
            // channels, and outputRecordPacket has to cut it to the length the universe uses. Per
            // group, groupPacket builds the record from the universe directly.
            const QByteArray sent = recordPacket(dialect, "TOV8", artnet::portAddress(1, 2, 3),
                                                 buffer.data, 512);
            live = HpxRecorder::outputRecordPacket(sent, liveUniverse(buffer), device, 0);
        }
        // Neither recorder call adds the time value; without this step live would be two bytes
        // short of the writer's record.
        appendRecordTimeValue(live, t);
        QCOMPARE(live, record);
    }

    // The value is frame * fps / 1000 rounded down and kept to 16 bits. Frames 30 and 31 sit on
    // both sides of the first step: 990 / 1000 = 0 and 1023 / 1000 = 1.
    void timeValues_data()
    {
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("value");
        // The qint64 casts are required: QTest checks the type of each value in a row against its
        // column, and a plain int would not match.
        QTest::newRow("frame 30 at 33") << qint64(30) << 33 << 0;
        QTest::newRow("frame 31 at 33") << qint64(31) << 33 << 1;
        QTest::newRow("frame 1000 at 33") << qint64(1000) << 33 << 33;
        // 3 300 000 000 does not fit 32 bits: 3 300 000 mod 65536.
        QTest::newRow("frame 10^8 at 33") << qint64(100000000) << 33 << 23200;
    }
    void timeValues()
    {
        QFETCH(qint64, frame);
        QFETCH(int, fps);
        QFETCH(int, value);
        QCOMPARE(int(recordTimeValue(frame, fps)), value);
        // The writer's own function must agree with the shared one, wrap-around at 65536 included.
        QCOMPARE(HpxWriter::recordSecondsForFrame(frame, fps), value);
    }

    // Units step by 1024 and two decimals are printed even for plain bytes: 1536 / 1024 gives 1.50
    // KB. The verification lines compared in other tests contain sizes in this form.
    void humanSizes()
    {
        QCOMPARE(HpxWriter::humanSize(143), QStringLiteral("143.00 B"));
        QCOMPARE(HpxWriter::humanSize(1536), QStringLiteral("1.50 KB"));
        QCOMPARE(HpxWriter::humanSize(2097152), QStringLiteral("2.00 MB"));
        QCOMPARE(HpxWriter::humanSize(1073741824), QStringLiteral("1.00 GB"));
    }

    // A per-group file: the header the live recorder would write for the same universes, then
    // 34-byte records; after finishing the header counts the frames and the file verifies.
    void perGroupFileVerifiesAndCommits()
    {
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Show_Stage.hpx"));
        {
            // An earlier final file, so the commit has something to replace. The inner scope
            // destroys the QFile, which flushes and closes it before the writer starts.
            QFile old(final);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("previous");
        }
        HpxWriter writer(format(0, true));
        QString error;
        QVERIFY(writer.openOutputs({final}, error));
        QVERIFY(!testutil::partFileOf(final).isEmpty());
        for (qint64 n = 0; n < 40; ++n) {
            UniverseBuffers map;
            // The level follows the frame number, so neighbouring frames have different data and a
            // repeated or swapped frame would change the bytes.
            map.insert(universeKey({10, 0, 0, 5}, 1, 2, 3), ledBuffer(quint8(n)));
            QVERIFY2(writer.writeFrame(n, {map}, error), qPrintable(error));
        }
        QVERIFY2(writer.finishOutputs(40, error), qPrintable(error));
        QVERIFY2(writer.verify(40, nullptr, error), qPrintable(error));
        // The size in the line covers the whole file: 143 + 40 * 34 = 1503 bytes, and 1503 / 1024
        // gives 1.47 KB.
        QCOMPARE(writer.verificationLines(),
                 QStringList{QStringLiteral("Show_Stage.hpx: GPS header OK (40 frames, 1 universes, "
                                            "33 FPS), 1.47 KB, checksum verified")});

        // Read before the commit, while the part file still exists; the final file is later
        // compared with these bytes to show that committing changes nothing in them.
        const QByteArray bytes = readAll(testutil::partFileOf(final));
        QCOMPARE(bytes.size(), 143 + 40 * 34);
        RecordGroupHeader expected =
            HpxRecorder::groupHeader({liveUniverse(ledBuffer())}, 0, 0, 33);
        // groupHeader isn't told how many frames follow, so the count is set by hand to what
        // finishOutputs(40) must have written.
        expected.frameCount = 40;
        QCOMPARE(bytes.left(143), expected.toBytes());
        QCOMPARE(le16(bytes, 143 + 34 * 31 + 32), quint16(1)); // frame 31 carries 1

        QStringList replaced;
        QVERIFY2(writer.commit(replaced, error), qPrintable(error));
        QCOMPARE(replaced, QStringList{final});
        QCOMPARE(readAll(final), bytes);
        // After the commit the folder must hold no staging entries, neither the part file nor
        // anything used while replacing the old file.
        QCOMPARE(testutil::stagingEntriesIn(QFileInfo(final).path()), QStringList());
    }

    // A rendered file read by a walker that shares no code with the program: packets each
    // followed by their two-byte time value, frame after frame (a group's file after its
    // header), every universe of a frame in key order.
    void renderReadByAnIndependentWalker_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("universeFields");
        QTest::newRow("ArtDmx, single file") << 0 << false << "artdmx" << 13
                                             << QList<int>{0x0123, 0x0124};
        QTest::newRow("ArtDmx, per group") << 0 << true << "artdmx" << 14
                                           << QList<int>{0x0203, 0x0204};
        QTest::newRow("TOV8, single file") << 2 << false << "dialect" << 14
                                           << QList<int>{0x0123, 0x0124};
    }
    void renderReadByAnIndependentWalker()
    {
        QFETCH(int, device);
        QFETCH(bool, perGroup);
        QFETCH(QString, kind);
        QFETCH(int, length);
        QFETCH(QList<int>, universeFields);
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Show.hpx"));
        HpxWriter writer(format(device, perGroup));
        QString error;
        QVERIFY(writer.openOutputs({final}, error));
        // 70 frames reach three time values: 0 up to frame 30, 1 from frame 31 and 2 from frame
        // 61, as 61 * 33 = 2013.
        const int frames = 70;
        for (qint64 n = 0; n < frames; ++n) {
            UniverseBuffers map;
            UniverseBuffer second = ledBuffer(quint8(n + 1));
            second.universe = 4;
            // Universe 4 goes in before universe 3 on purpose: the file must follow the order of
            // the keys, not that of insertion.
            map.insert(universeKey({10, 0, 0, 5}, 1, 2, 4), second);
            map.insert(universeKey({10, 0, 0, 5}, 1, 2, 3), ledBuffer(quint8(n)));
            QVERIFY2(writer.writeFrame(n, {map}, error), qPrintable(error));
        }
        QVERIFY2(writer.finishOutputs(frames, error), qPrintable(error));
        QVERIFY2(writer.verify(frames, nullptr, error), qPrintable(error));
        QStringList replaced;
        QVERIFY2(writer.commit(replaced, error), qPrintable(error));

        const foreignreaders::Reading reading = foreignreaders::walkHpx(final, perGroup);
        QVERIFY2(reading.ok, qPrintable(reading.problem));
        const QJsonArray records = reading.json[QLatin1String("records")].toArray();
        QCOMPARE(records.size(), frames * 2);
        for (int i = 0; i < records.size(); ++i) {
            const QJsonObject record = records.at(i).toObject();
            QCOMPARE(record[QLatin1String("kind")].toString(), kind);
            // Two records per frame, so i % 2 picks the universe and i / 2 is the frame number:
            // record 62 belongs to frame 31 and carries time value 1.
            QCOMPARE(record[QLatin1String("universe")].toInt(), universeFields.at(i % 2));
            QCOMPARE(record[QLatin1String("length")].toInt(), length);
            QCOMPARE(record[QLatin1String("time")].toInt(), (i / 2) * 33 / 1000);
            if (kind == QLatin1String("dialect"))
                QCOMPARE(record[QLatin1String("model")].toString(), QStringLiteral("TOV8"));
        }
        // The walker refuses a file whose fifth record lost its opcode.
        QByteArray damaged = readAll(final);
        const int header = perGroup ? 143 : 0;
        const int recordSize = records.at(0).toObject()[QLatin1String("size")].toInt();
        // The opcode's high byte is the tenth byte of an ArtDmx packet, offset 9, and lies 12
        // bytes further on in the dialect, at 21. Four records are skipped to reach the fifth:
        // with 33-byte records and no header that is byte 4 * 33 + 9 = 141.
        damaged[header + 4 * recordSize + (kind == QLatin1String("dialect") ? 21 : 9)] = 0x51;
        QFile copy(dir.filePath(QStringLiteral("damaged.hpx")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(damaged);
        // Closing flushes the data; otherwise the walker could read a file that is still
        // incomplete and refuse it for the wrong reason.
        copy.close();
        QVERIFY(!foreignreaders::walkHpx(copy.fileName(), perGroup).ok);
        if (perGroup) {
            const QJsonObject groupHeader = reading.json[QLatin1String("header")].toObject();
            QCOMPARE(groupHeader[QLatin1String("frameCount")].toInt(), frames);
            QCOMPARE(groupHeader[QLatin1String("packetsPerFrame")].toInt(), 2);
            QCOMPARE(groupHeader[QLatin1String("fps")].toInt(), 33);
        }
    }

    // Per-group files: the header of a group with 70 universes describes the first 64 while
    // every frame holds all 70; a group without universes gets the header alone; device 1 puts
    // the patch's recommended rate into the header while the time values keep the job's rate.
    void perGroupHeaders_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("targetFps");
        QTest::addColumn<int>("universes"); // of the first group; the second has none
        QTest::addColumn<int>("headerFps");
        // A target rate of 0 means no recommendation, and the header then falls back to the job's
        // 33 fps.
        QTest::newRow("70 universes") << 0 << 0 << 70 << 33;
        QTest::newRow("TOV6S at its recommended 40") << 1 << 40 << 2 << 40;
        QTest::newRow("TOV6S, no recommendation") << 1 << 0 << 2 << 33;
    }
    void perGroupHeaders()
    {
        QFETCH(int, device);
        QFETCH(int, targetFps);
        QFETCH(int, universes);
        QFETCH(int, headerFps);
        QTemporaryDir dir;
        HpxFormat f = format(device, true);
        f.targetFps = targetFps;
        HpxWriter writer(f);
        const QStringList finals{dir.filePath(QStringLiteral("Show_Busy.hpx")),
                                 dir.filePath(QStringLiteral("Show_Idle.hpx"))};
        QString error;
        QVERIFY(writer.openOutputs(finals, error));
        const int frames = 32;
        for (qint64 n = 0; n < frames; ++n) {
            UniverseBuffers busy;
            for (int u = 0; u < universes; ++u) {
                UniverseBuffer buffer = ledBuffer(quint8(n));
                buffer.net = 0;
                // Sixteen universes fit in a SubNet, so the running number is split: 69 becomes
                // SubNet 4, Universe 5. This gives each of the 70 universes its own key; a
                // repeated key would overwrite an entry in the map.
                buffer.subNet = quint8(u / 16);
                buffer.universe = quint8(u % 16);
                busy.insert(universeKey({10, 0, 0, 5}, 0, buffer.subNet, buffer.universe), buffer);
            }
            // The maps match the finals by position. The empty second map is accepted here because
            // the first one has data; a frame with no data in any map is refused, as
            // frameWithoutDataIsRefused shows.
            QVERIFY2(writer.writeFrame(n, {busy, UniverseBuffers()}, error), qPrintable(error));
        }
        QVERIFY2(writer.finishOutputs(frames, error), qPrintable(error));
        QVERIFY2(writer.verify(frames, nullptr, error), qPrintable(error));

        const int record = device == 1 ? 46 : 34; // used length 13, raised to 14
        const QByteArray busy = readAll(testutil::partFileOf(finals.at(0)));
        QCOMPARE(busy.size(), 143 + frames * universes * record);
        // The header has a fixed number of 64 length slots, so it describes min(universes, 64),
        // while the file size above still counts all of them: 143 + 32 * 70 * 34 bytes for the
        // first row.
        const int described = std::min(universes, 64);
        // The layout checked from here on: bytes per frame at 0 (8 bytes), frame count at 8 (4),
        // universe count at 12 (1), 64 record sizes at 13 (2 each) and the rate at 141 (2), which
        // adds up to 143. Bytes per frame covers the described universes alone: 64 * 34 = 2176 for
        // the 70-universe row.
        QCOMPARE(qFromLittleEndian<qint64>(busy.constData()), qint64(described) * record);
        QCOMPARE(qFromLittleEndian<quint32>(busy.constData() + 8), quint32(frames));
        QCOMPARE(int(quint8(busy.at(12))), described);
        for (int i = 0; i < 64; ++i)
            QCOMPARE(int(le16(busy, 13 + 2 * i)), i < described ? record : 0);
        QCOMPARE(int(le16(busy, 141)), headerFps);
        // Frame 31 at the job's 33 fps carries 1, whatever rate the header names.
        QCOMPARE(le16(busy, 143 + 31 * universes * record + record - 2), quint16(1));

        const QByteArray idle = readAll(testutil::partFileOf(finals.at(1)));
        // The header alone: no records, yet its frame count and rate are filled in, as the
        // verification line below shows.
        QCOMPARE(idle.size(), 143);
        QCOMPARE(int(quint8(idle.at(12))), 0);
        QCOMPARE(qFromLittleEndian<qint64>(idle.constData()), qint64(0));
        QCOMPARE(writer.verificationLines().value(1),
                 QStringLiteral("Show_Idle.hpx: GPS header OK (32 frames, 0 universes, %1 FPS), "
                                "143.00 B, checksum verified")
                     .arg(headerFps));
        // The live recorder describes the same universes with the same header.
        QList<RecordUniverse> live;
        // One buffer repeated is enough, although the file's universes have different addresses:
        // the header stores sizes, counts and a rate, but no address or channel values.
        for (int u = 0; u < universes; ++u)
            live.append(liveUniverse(ledBuffer()));
        RecordGroupHeader expected = HpxRecorder::groupHeader(live, device, 0, headerFps);
        expected.frameCount = quint32(frames);
        QCOMPARE(busy.left(143), expected.toBytes());
        writer.discard();
    }

    // A fixed channel mode trims longer data and pads shorter data with zeros.
    void channelModeLengths_data()
    {
        QTest::addColumn<int>("used");
        QTest::newRow("600 trimmed to 512") << 600;
        QTest::newRow("3 padded to 512") << 3;
    }
    void channelModeLengths()
    {
        QFETCH(int, used);
        HpxFormat f = format(0, false);
        // Mode 1 fixes the data length at 512 channels, whatever the universe uses.
        f.channelMode = 1;
        const HpxWriter writer(f);
        UniverseBuffer buffer = ledBuffer();
        // Used channels get 1 to 200 and are thus nonzero, so the zeros after them can be told
        // from data. With 3 used channels, bytes 3 to 511 of the record must be zero.
        for (int i = 0; i < 4096; ++i)
            buffer.data[i] = i < used ? char(1 + i % 200) : '\0';
        buffer.usedLength = quint16(used);
        const QByteArray record = writer.buildRecord(buffer, false, 0);
        QCOMPARE(record.size(), 18 + 512 + 2);
        QCOMPARE(int(uchar(record.at(16))) * 256 + int(uchar(record.at(17))), 512);
        QCOMPARE(record.mid(18, 512), buffer.data.left(512));
    }

    // A universe used beyond 512 channels: plain Art-Net's records, offline and live, carry
    // what its nodes receive, the first 512 channels, in every channel mode; the device
    // dialects keep the whole universe.
    void plainArtNetRecordsOneUniverse_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::newRow("ArtDmx, single file") << 0 << false << 0 << 512;
        QTest::newRow("ArtDmx, single file, mode 4096") << 0 << false << 4 << 512;
        QTest::newRow("ArtDmx, per group") << 0 << true << 0 << 512;
        // In mode 0 the length follows use, so the dialect keeps all 800 channels. Mode 4 fixes it
        // at 4096, which plain Art-Net still cuts to 512.
        QTest::newRow("TOV8, single file") << 2 << false << 0 << 800;
        QTest::newRow("TOV8, per group, mode 4096") << 2 << true << 4 << 4096;
    }
    void plainArtNetRecordsOneUniverse()
    {
        QFETCH(int, device);
        QFETCH(bool, perGroup);
        QFETCH(int, mode);
        QFETCH(int, length);
        HpxFormat f = format(device, perGroup);
        f.channelMode = mode;
        const HpxWriter writer(f);
        UniverseBuffer buffer = ledBuffer();
        for (int i = 0; i < 4096; ++i)
            buffer.data[i] = i < 800 ? char(1 + i % 200) : '\0';
        buffer.usedLength = 800;
        const QByteArray record = writer.buildRecord(buffer, perGroup, 0);
        const bool dialect = device == 2;
        const int header = dialect ? 30 : 18;
        QCOMPARE(record.size(), header + length + 2);
        // The length field is the last two bytes of either header, high byte first: 800 is stored
        // as 3 and 32, since 3 * 256 + 32 = 800.
        QCOMPARE(int(uchar(record.at(header - 2))) * 256 + int(uchar(record.at(header - 1))), length);
        QCOMPARE(record.mid(header, length), buffer.data.left(length));

        QByteArray live;
        if (perGroup) {
            live = HpxRecorder::groupPacket(liveUniverse(buffer), device, "TOV8", mode);
        } else {
            // The sent packet holds 512 channels at most, even where the dialect's record must
            // have 800. outputRecordPacket therefore can't rely on the packet alone and needs the
            // universe for the remaining channels.
            const QByteArray sent = recordPacket(dialect, "TOV8", artnet::portAddress(1, 2, 3),
                                                 buffer.data, std::min(length, 512));
            live = HpxRecorder::outputRecordPacket(sent, liveUniverse(buffer), device, mode);
        }
        appendRecordTimeValue(live, 0);
        QCOMPARE(live, record);
    }

    void damagedFilesAreCaught_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("a data byte") << "byte"
            << "Verification failed for Show.hpx: the checksum of the file does not match the rendered data.";
        QTest::newRow("a time value") << "time"
            << "Verification failed for Show.hpx: the time stamp of frame 2 is wrong.";
        QTest::newRow("the id") << "id"
            << "Verification failed for Show.hpx: packet 1 of frame 1 is malformed.";
        QTest::newRow("cut short") << "cut"
            << "Verification failed for Show.hpx: 330 bytes were written but 329 bytes were found on disk.";
    }
    // Each row damages the finished part file in one way and expects the message for that kind of
    // damage, so the checks must stay distinct. Frames and packets are counted from 1 in the
    // messages.
    void damagedFilesAreCaught()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Show.hpx"));
        HpxWriter writer(format(0, false));
        QString error;
        QVERIFY(writer.openOutputs({final}, error));
        for (qint64 n = 0; n < 10; ++n) {
            UniverseBuffers map;
            map.insert(universeKey({10, 0, 0, 5}, 1, 2, 3), ledBuffer(quint8(n)));
            QVERIFY(writer.writeFrame(n, {map}, error));
        }
        QVERIFY(writer.finishOutputs(10, error));
        const QString part = testutil::partFileOf(final);
        QVERIFY(!part.isEmpty());
        QByteArray bytes = readAll(part);
        QCOMPARE(bytes.size(), 330); // 10 frames of one 33-byte record
        // Channel 10 of the fifth frame: the record still has a valid form, length and time value,
        // so nothing but the checksum can reveal the change.
        if (damage == "byte")
            bytes[33 * 4 + 18 + 10] = char(bytes.at(33 * 4 + 18 + 10) + 1);
        else if (damage == "time")
            bytes[33 * 1 + 31] = char(7);
        else if (damage == "id")
            bytes[0] = 'a';
        else
            bytes.chop(1);
        // Truncate makes the file end with the new content, which the shortened case needs: 329
        // bytes must really be on disk.
        QFile file(part);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QVERIFY(!writer.verify(10, nullptr, error));
        QCOMPARE(error, message);

        // A cancel ends the check without a message; discarding leaves no part file.
        std::atomic_bool cancel{true};
        error.clear();
        QVERIFY(!writer.verify(10, &cancel, error));
        QVERIFY(error.isEmpty());
        writer.discard();
        QVERIFY(!QFile::exists(part));
    }

    void frameWithoutDataIsRefused()
    {
        QTemporaryDir dir;
        HpxWriter writer(format(0, false));
        QString error;
        QVERIFY(writer.openOutputs({dir.filePath(QStringLiteral("Empty.hpx"))}, error));
        // The only output has an empty map, so the frame as a whole holds nothing to write.
        // openOutputs has already succeeded by then, so the discard is still needed to remove what
        // it created.
        QVERIFY(!writer.writeFrame(0, {UniverseBuffers()}, error));
        QCOMPARE(error, QStringLiteral("No DMX data could be produced. The groups have no LED "
                                       "mapping in the playlist preview."));
        writer.discard();
    }

    // A file that bears the name the render is written under first is not the writer's: the
    // render goes under the next free name and the file stays as it was.
    void aFileOfThePartNameStays()
    {
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Show.hpx"));
        const QString taken = final + QStringLiteral(".part");
        QVERIFY(testutil::writeAll(taken, "the user's"));
        HpxWriter writer(format(0, false));
        QString error;
        QVERIFY2(writer.openOutputs({final}, error), qPrintable(error));
        // partFiles must name the file really in use, so that a caller doesn't take the user's
        // file for the render.
        QCOMPARE(writer.partFiles(), QStringList{testutil::partFileOf(final)});
        QVERIFY(writer.partFiles().first() != taken);
        UniverseBuffers map;
        map.insert(universeKey({10, 0, 0, 5}, 1, 2, 3), ledBuffer(7));
        QVERIFY2(writer.writeFrame(0, {map}, error), qPrintable(error));
        QVERIFY2(writer.finishOutputs(1, error), qPrintable(error));
        QStringList replaced;
        QVERIFY2(writer.commit(replaced, error), qPrintable(error));
        // The path is listed even though no Show.hpx stood there before the commit.
        QCOMPARE(replaced, QStringList{final});
        QVERIFY(!readAll(final).isEmpty());
        // Discarding after a commit must leave both the committed file and the user's .part file
        // alone. The listing below includes hidden files, so a leftover under a dotted name would
        // be noticed too.
        writer.discard();
        QCOMPARE(testutil::readAll(taken), QByteArray("the user's"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("Show.hpx"), QStringLiteral("Show.hpx.part")}));
    }

    // The folder doesn't exist, so no part file can be created and openOutputs itself must fail.
    // The message names the final path; the text after it is left out of the comparison.
    void unopenablePartFileIsReported()
    {
        HpxWriter writer(format(0, false));
        QString error;
        QVERIFY(!writer.openOutputs({QStringLiteral("/nonexistent-folder/x/Show.hpx")}, error));
        QVERIFY(error.startsWith(QStringLiteral("Could not open the file for writing:\n"
                                                "/nonexistent-folder/x/Show.hpx\n")));
    }
};

// Supplies a main that runs the slots without a GUI, so no display is needed. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHpxWriter)
#include "test_hpxwriter.moc"
