/*
 * Drives the recorder frame by frame and reads the files back byte by byte. Helpers build
 * universes with known channel values; a Take describes an output, and recordTake runs it through
 * start, the records of a frame and finishFrame, in that order. A record is a packet followed by a
 * two-byte time value, and a group's file puts a header of 143 bytes before its records.
 * finishFrame closes the frame and tells whether it counted. Starting on a file that exists adds
 * to it, so the tests on earlier takes record twice to one path.
 */
#include "engine/recording/hpxrecorder.h"

#include "core/model/devices.h"

#include "engine/recording/hpxframerecorder.h"
#include "engine/render/dmxmapping.h"
#include "renderpatch.h"

#include "../common/filesizelimit.h"
#include "../common/foreignreaders.h"
#include "../common/testutil.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <QDir>
#include <QIODevice>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace ilo;

namespace {

// A missing file and an empty one both give an empty array. aChangedOutputEndsTheRecording relies
// on this to note which files did not exist.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The used channels count up from `value`: universe(3, 0x10) holds 10 11 12 in hex. The buffer is
// longer than the used part and zero behind it, so a record padded to a greater length must show
// zeros there.
RecordUniverse universe(int maxChannel, quint8 value, quint8 subnet = 0, quint8 uni = 0)
{
    RecordUniverse u;
    u.data = QByteArray(4096, '\0');
    for (int i = 0; i < maxChannel; ++i)
        u.data[i] = char(value + i);
    u.maxChannel = maxChannel;
    u.subnet = subnet;
    u.universe = uni;
    return u;
}

// A frame of one universe whose 6 channels follow a loop of `period` frames.
QList<RecordUniverse> loopFrame(qint64 frame, int period)
{
    RecordUniverse u;
    u.data = QByteArray(512, '\0');
    u.maxChannel = 6;
    // The phase is taken from the whole-number remainder, so frames 0, 40 and 80 of a 40-frame
    // loop have exactly the same bytes. A sine of the running frame number could round
    // differently.
    const int phase = int(frame % period);
    // Each channel is shifted by one radian against the one before, so the six do not move alike.
    // The values stay within 0 to 255.
    for (int i = 0; i < 6; ++i)
        u.data[i] = char(std::lround(127.5 + 127.5 * std::sin(2 * M_PI * phase / period + i)));
    return {u};
}

// The time value as it stands behind a packet, low byte first: stamp(1) is 01 00.
QByteArray stamp(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(value, bytes.data());
    return bytes;
}

// The output of a recording as the render thread hands it over: the same universes every frame.
struct Take {
    QList<int> universes{0, 1}; // universe numbers, 4 channels each
    // In mode 0 a packet keeps its four channels, so a record takes 18 + 4 + 2 = 24 bytes. Other
    // modes lengthen the packet: the number of records stays the same, but the layout does not.
    int channelMode = 0;
    int frameRate = 33;
    // Used only when recording per group; a recording into one file ignores the names.
    QStringList groups{QStringLiteral("g")}; // per group: every group sends the universes
};

// A take as four columns of a data table ("universes", "channelMode", "frameRate", "groups").
void addTakeColumns()
{
    // The names must match those in fetchTake, and the order that of the operator below, because a
    // data row is filled from left to right.
    QTest::addColumn<QList<int>>("universes");
    QTest::addColumn<int>("channelMode");
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<QStringList>("groups");
}

// Fills four cells at once. Columns added before addTakeColumns come before the take in the row,
// those added later after it.
QTestData &operator<<(QTestData &row, const Take &take)
{
    return row << take.universes << take.channelMode << take.frameRate << take.groups;
}

// QFETCH reads the current row by the variable's name, so this works only while a test with these
// columns runs. The braces follow the order of Take's fields.
Take fetchTake()
{
    QFETCH(QList<int>, universes);
    QFETCH(int, channelMode);
    QFETCH(int, frameRate);
    QFETCH(QStringList, groups);
    return {universes, channelMode, frameRate, groups};
}

// The values change with the frame while the layout stays: universe 1 begins at 31 in frame 3. A
// recorder that took changed values for a changed layout would fail the takes.
QList<RecordUniverse> takeUniverses(const Take &take, qint64 frame)
{
    QList<RecordUniverse> universes;
    for (const int number : take.universes)
        universes.append(universe(4, quint8(frame * 10 + number), 0, quint8(number)));
    return universes;
}

// Hands over the records of one frame but does not finish it, so a test can look at the verdict of
// finishFrame itself. In one file the take's channel mode goes into each packet here; per group it
// comes from the request given to start.
void writeFrame(HpxRecorder &recorder, const Take &take, bool perGroup, qint64 frame = 0)
{
    const QList<RecordUniverse> universes = takeUniverses(take, frame);
    if (perGroup) {
        for (const QString &group : take.groups)
            recorder.recordGroup(group, universes, 0, QByteArray());
        return;
    }
    for (const RecordUniverse &u : universes)
        recorder.recordOutputPacket(HpxRecorder::groupPacket(u, 0, QByteArray(), take.channelMode));
}

// Records `frames` frames of a take into `file` (per group beside it) and returns how many the
// recorder counted; `recorder` (when given) is the one used, left as the take left it.
qint64 recordTake(const Take &take, bool perGroup, const QString &file, int frames,
                  HpxRecorder *recorder = nullptr)
{
    // Stands in when the caller gives no recorder and is destroyed on return. A caller that wants
    // to read the failure or go on recording passes its own.
    HpxRecorder own;
    HpxRecorder &used = recorder ? *recorder : own;
    RecordRequest request;
    request.perGroup = perGroup;
    request.filePath = file;
    request.channelMode = take.channelMode;
    request.headerFrameRate = take.frameRate;
    used.start(request);
    // A refused take leaves the recorder inactive after its first frame, which ends the loop with
    // a count of 0.
    for (int frame = 0; frame < frames && used.isActive(); ++frame) {
        writeFrame(used, take, perGroup, frame);
        used.finishFrame(take.frameRate);
    }
    return used.recordedFrameCount();
}

} // namespace


// Tests that write do so in a temporary folder of their own, so a recording does not find another
// test's file and add to it.
class TestHpxRecorder : public QObject
{
    Q_OBJECT

private slots:
    void wholeOutputStampsAtThirtyThreeFps()
    {
        QTemporaryDir dir;
        RecordRequest request;
        request.filePath = dir.filePath("out.hpx");
        HpxRecorder recorder;
        recorder.start(request);
        // 18 bytes of header and 2 channels. With its time value a record takes 22 bytes, and a
        // frame of two records 44.
        const QByteArray packet = testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 00 00 00 00 00 02 0A 0B");
        QByteArray expected;
        for (int frame = 0; frame < 62; ++frame) {
            // The same packet twice in a frame: both copies must carry one time value, since the
            // clock moves in finishFrame and not with a packet.
            recorder.recordOutputPacket(packet);
            recorder.recordOutputPacket(packet);
            recorder.finishFrame(33);
            // Frames 0..30 carry 0, frame 31 carries 1 (31 * 33 = 1023), frame 61 carries 2.
            const quint16 s = quint16(frame * 33 / 1000);
            expected += packet + stamp(s) + packet + stamp(s);
        }
        ILO_COMPARE_BYTES(readAll(request.filePath), expected);
        // Literal values at fixed places beside the formula above. Frame 31 begins at 31 * 44, and
        // its first time value follows the 20 bytes of the packet.
        QCOMPARE(expected.mid(31 * 44 + 20, 2), stamp(1));
        QCOMPARE(expected.mid(30 * 44 + 20, 2), stamp(0));
        QCOMPARE(expected.mid(61 * 44 + 20, 2), stamp(2));
    }

    // A live recording read by a walker that shares no code with the program: ArtDmx packets,
    // each followed by its two-byte time value, frame after frame (a group's file after its
    // header).
    void liveRecordingReadByAnIndependentWalker_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("whole output") << false;
        QTest::newRow("per group") << true;
    }
    void liveRecordingReadByAnIndependentWalker()
    {
        QFETCH(bool, perGroup);
        QTemporaryDir dir;
        const Take take; // universes 0 and 1, four channels each, 33 frames per second
        const int frames = 70;
        // 70 frames reach 69 * 33 / 1000 = 2, so the walker meets three different time values.
        QCOMPARE(recordTake(take, perGroup, dir.filePath("live.hpx"), frames), qint64(frames));
        // Per group, the group's name is put between the base name and the suffix, and no file of
        // the plain name is read.
        const QString file = dir.filePath(perGroup ? "live_g.hpx" : "live.hpx");
        const foreignreaders::Reading reading = foreignreaders::walkHpx(file, perGroup);
        QVERIFY2(reading.ok, qPrintable(reading.problem));
        const QJsonArray records = reading.json[QLatin1String("records")].toArray();
        // Two records a frame in the order of the take's universes: record 5 belongs to frame 2
        // and universe 1.
        QCOMPARE(records.size(), frames * 2);
        for (int i = 0; i < records.size(); ++i) {
            const QJsonObject record = records.at(i).toObject();
            const int frame = i / 2;
            QCOMPARE(record[QLatin1String("kind")].toString(), QStringLiteral("artdmx"));
            QCOMPARE(record[QLatin1String("universe")].toInt(), take.universes.at(i % 2));
            QCOMPARE(record[QLatin1String("length")].toInt(), 4);
            QCOMPARE(record[QLatin1String("size")].toInt(), 18 + 4 + 2);
            QCOMPARE(record[QLatin1String("time")].toInt(), frame * 33 / 1000);
        }
        // The sizes in the header include the two bytes of the time value: 18 + 4 + 2 = 24 for
        // both packets.
        if (perGroup) {
            const QJsonObject header = reading.json[QLatin1String("header")].toObject();
            QCOMPARE(header[QLatin1String("packetsPerFrame")].toInt(), 2);
            QCOMPARE(header[QLatin1String("sizes")].toArray(), (QJsonArray{24, 24}));
            QCOMPARE(header[QLatin1String("fps")].toInt(), 33);
        }
    }

    void weeksLongRecordingKeepsItsStampClock()
    {
        // 24 days at 33 fps: the sum of the frame rates passes the range of a 32-bit int after
        // about 22.8 days. The stamps go on as the offline renderer writes them.
        QTemporaryDir dir;
        RecordRequest request;
        request.filePath = dir.filePath("long.hpx");
        HpxRecorder recorder;
        recorder.start(request);
        // 68,428,800 frames, multiplied in 64 bits from the first factor on.
        const qint64 frames = 24LL * 24 * 3600 * 33;
        // Frames without records are counted too, and with nothing to write the long loop stays
        // away from the disk.
        for (qint64 frame = 0; frame < frames; ++frame)
            recorder.finishFrame(33);
        QCOMPARE(recorder.recordedFrameCount(), frames);
        // 68,428,800 * 33 = 2,258,150,400, above the 2,147,483,647 an int can hold.
        QCOMPARE(recorder.timeAccumulator(), frames * 33);
        QVERIFY(recorder.timeAccumulator() > qint64(std::numeric_limits<int>::max()));
        QCOMPARE(recorder.currentStamp(), recordTimeValue(frames, 33));
        // A single record, read back without finishing the frame, shows that the clock's value
        // also reaches the file.
        recorder.recordOutputPacket("ab");
        QCOMPARE(readAll(request.filePath), QByteArray("ab") + stamp(recordTimeValue(frames, 33)));
    }

    // The universe in this test uses 17 channels, an odd number, so the rounding of the dialect
    // shows.
    void outputRecordFollowsTheRecordChannelMode_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        // Mode 0 keeps the length in use. The dialect raises it to an even number, 18, as the next
        // row shows.
        QTest::newRow("ArtDmx mode 0") << 0 << 0 << 17;
        QTest::newRow("dialect mode 0") << 1 << 0 << 18;
        // Any mode above 0 replaces the length in use by a fixed one: 512 in mode 1 and 4096 in
        // mode 4.
        QTest::newRow("ArtDmx mode 1") << 0 << 1 << 512;
        QTest::newRow("dialect mode 4") << 1 << 4 << 4096;
        // Plain Art-Net records what a node receives: one universe at most.
        QTest::newRow("plain Art-Net mode 4") << 0 << 4 << 512;
        // This device uses the ArtDmx header as well but is not held to 512, so the limit goes by
        // the device and not by the header's form.
        QTest::newRow("ArtDmx of device 3 mode 4") << 3 << 4 << 4096;
    }

    void outputRecordFollowsTheRecordChannelMode()
    {
        QFETCH(int, device);
        QFETCH(int, mode);
        QFETCH(int, length);
        const bool dialect = ilo::deviceUsesDialect(device);
        const RecordUniverse u = universe(17, 1, 1, 5);
        // The dialect puts 12 bytes before the 18 of the ArtDmx header. In both forms the last
        // four bytes are the port address, low byte first, and the length, high byte first.
        const int headerSize = dialect ? 30 : 18;
        // As sent: port address 0x0015 and Length 17 or 18.
        QByteArray sent(headerSize, '\x11');
        sent[headerSize - 4] = 0x15;
        sent[headerSize - 3] = 0x00;
        sent[headerSize - 2] = 0x00;
        sent[headerSize - 1] = char(dialect ? 18 : 17);
        sent += u.data.left(dialect ? 18 : 17);
        const QByteArray record = HpxRecorder::outputRecordPacket(sent, u, device, mode);
        QCOMPARE(record.size(), qsizetype(headerSize + length));
        ILO_COMPARE_BYTES(record.left(headerSize - 2), sent.left(headerSize - 2));
        QCOMPARE(qFromBigEndian<quint16>(record.constData() + headerSize - 2), quint16(length));
        // The recorded channels come from the universe's buffer, not from the packet, which holds
        // only 17 or 18 of them.
        ILO_COMPARE_BYTES(record.mid(headerSize), u.data.left(length));
        // A packet one byte shorter than its header has no place for the length, and the result is
        // empty.
        QVERIFY(HpxRecorder::outputRecordPacket(sent.left(headerSize - 1), u, device, mode).isEmpty());
    }

    void targetFramesEndTheRecording()
    {
        QTemporaryDir dir;
        RecordRequest request;
        request.filePath = dir.filePath("out.hpx");
        // The recorder stops by itself after the third frame. The loop goes on to five, so the
        // calls after the end must change neither the file nor the count.
        request.targetFrames = 3;
        HpxRecorder recorder;
        recorder.start(request);
        for (int frame = 0; frame < 5; ++frame) {
            recorder.recordOutputPacket("xy");
            recorder.finishFrame(33);
        }
        QVERIFY(!recorder.isActive());
        QCOMPARE(recorder.recordedFrameCount(), qint64(3));
        // Each frame is the two bytes "xy" and a time value of two.
        QCOMPARE(readAll(request.filePath).size(), qsizetype(3 * 4));
    }

    void perGroupFileBytes_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("expected");
        // Universe 5 on SubNet 1 with 3 channels (length raised to 4), then universe 0 on
        // SubNet 0 with 2 channels. Two frames; frame 1 stamp is 33 / 1000 = 0.
        const QByteArray artDmxA = testutil::fromHex(
            "41 72 74 2D 4E 65 74 00" // "Art-Net"
            "00 50 00 0E 00 00"       // OpDmx, version 14, sequence, physical
            "05 01"                   // port address SubNet * 256 + Universe = 0x0105
            "00 04"                   // length 4, big-endian
            "10 11 12 00");
        const QByteArray artDmxB = testutil::fromHex(
            "41 72 74 2D 4E 65 74 00 00 50 00 0E 00 00 00 00 00 02 20 21");
        // The header holds the bytes of a frame from offset 0, the packet count at 12, then 64
        // sizes of two bytes from 13 on. 13 + 128 = 141 is the place of the frame rate, and its
        // two bytes end the header at 143.
        QByteArray header(143, '\0');
        header[0] = char(24 + 22);                  // frame bytes
        header[12] = 2;                             // packets
        header[13] = 24;                            // 18 + 4 + 2
        header[15] = 22;                            // 18 + 2 + 2
        header[141] = 33;                           // frames per second
        const QByteArray frame = artDmxA + stamp(0) + artDmxB + stamp(0);
        QTest::newRow("ArtDmx") << 0 << QByteArray(header + frame + frame);

        // Twelve bytes before each packet raise the two records from 24 and 22 bytes to 36 and 34.
        const QByteArray dialectPrefix = testutil::fromHex("01 00 54 4F 56 36 53 00 00 00 00 00");
        QByteArray dialectA = artDmxA;
        // Apart from the prefix only this byte of the packet differs from ArtDmx: the high byte of
        // the operation code.
        dialectA[9] = 0x53;
        QByteArray dialectB = artDmxB;
        dialectB[9] = 0x53;
        QByteArray dialectHeader = header;
        // 70 bytes a frame; the sizes below have to add up to it.
        dialectHeader[0] = char(36 + 34);
        dialectHeader[13] = 36;
        dialectHeader[15] = 34;
        const QByteArray dialectFrame = dialectPrefix + dialectA + stamp(0) + dialectPrefix + dialectB + stamp(0);
        QTest::newRow("dialect TOV6S") << 1 << QByteArray(dialectHeader + dialectFrame + dialectFrame);
    }

    void perGroupFileBytes()
    {
        QFETCH(int, device);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        RecordRequest request;
        request.perGroup = true;
        request.filePath = dir.filePath("show.hpx");
        request.headerFrameRate = 33;
        HpxRecorder recorder;
        recorder.start(request);
        // The universe without channels in the middle must leave no packet and no size: the header
        // counts two. The first has 3 channels and is recorded with 4, the last of them zero.
        const QList<RecordUniverse> universes{universe(3, 0x10, 1, 5), universe(0, 0), universe(2, 0x20)};
        for (int frame = 0; frame < 2; ++frame) {
            // The name is passed in both rows, yet the bytes expected for ArtDmx hold no trace of
            // it.
            recorder.recordGroup(QStringLiteral("Front"), universes, device, "TOV6S");
            recorder.finishFrame(33);
        }
        ILO_COMPARE_BYTES(readAll(dir.filePath("show_Front.hpx")), expected);
    }

    // The header has room for 64 sizes. More packets are still written, but the header describes
    // only the first 64.
    void headerListsAtMostSixtyFourPackets()
    {
        QTemporaryDir dir;
        RecordRequest request;
        request.perGroup = true;
        request.filePath = dir.filePath("big.hpx");
        HpxRecorder recorder;
        recorder.start(request);
        QList<RecordUniverse> universes;
        for (int i = 0; i < 70; ++i)
            universes.append(universe(10, quint8(i)));
        recorder.recordGroup(QStringLiteral("g"), universes, 0, QByteArray());
        QVERIFY(recorder.finishFrame(33));
        const QByteArray bytes = readAll(dir.filePath("big_g.hpx"));
        // All 70 records of 30 bytes are in the file.
        QCOMPARE(bytes.size(), qsizetype(143 + 70 * (18 + 10 + 2)));
        QCOMPARE(quint8(bytes[12]), quint8(64));
        // The frame size in the header covers just the listed packets: 1920 bytes, although a
        // frame takes 2100.
        QCOMPARE(qFromLittleEndian<qint64>(bytes.constData()), qint64(64 * 30));
    }

    // "Add to the End": a take goes onto an earlier one only when both have one layout (the same
    // records a frame; per group the same header, frame rate included). Otherwise the recording
    // ends at its first frame with the reason and both takes' layouts, and the file stays as it
    // was. A per-group file that holds no take at all is refused too.
    void anEarlierTakeOfAnotherLayoutIsNotAddedTo_data()
    {
        // The last four columns hold what the refusal must report about both takes. Rows that are
        // added leave them at 0, and the test does not read them.
        QTest::addColumn<bool>("perGroup");
        addTakeColumns();
        QTest::addColumn<bool>("added");
        QTest::addColumn<int>("earlierRecords"); // of the refusal
        QTest::addColumn<int>("earlierRate");
        QTest::addColumn<int>("cameRecords");
        QTest::addColumn<int>("cameRate");
        const Take first;
        Take fps = first;
        fps.frameRate = 40;
        Take mode = first;
        mode.channelMode = 1;
        Take patch = first;
        patch.universes = {2, 3};
        Take fewer = first;
        fewer.universes = {0};
        // A take without universes is a marker: the test then puts bytes that are no take into the
        // file instead of recording one.
        Take none;
        none.universes = {};
        for (const bool perGroup : {false, true}) {
            const char *file = perGroup ? "group file" : "one file";
            QTest::addRow("%s, same layout", file) << perGroup << first << true << 0 << 0 << 0 << 0;
            // The number of records is 2 on both sides, so the lengths of the records must be
            // compared as well. Rates are named for group files only, whose header holds one; for
            // a single file both stay 0.
            QTest::addRow("%s, another channel mode", file)
                << perGroup << mode << false << 2 << (perGroup ? 33 : 0) << 2 << (perGroup ? 33 : 0);
            // Again two records against two: here only the universe numbers tell the takes apart.
            QTest::addRow("%s, another patch", file)
                << perGroup << patch << false << 2 << (perGroup ? 33 : 0) << 2 << (perGroup ? 33 : 0);
            QTest::addRow("%s, fewer universes", file)
                << perGroup << fewer << false << 2 << (perGroup ? 33 : 0) << 1 << (perGroup ? 33 : 0);
        }
        // Only a group file is refused for its header's rate alone. For a single file the rate has
        // to be read from the time values, which anAddedTakeHoldsTheFilesRateAndItsTimesRunOn
        // covers.
        QTest::addRow("group file, another frame rate") << true << fps << false << 2 << 33 << 2 << 40;
        // Nothing could be read from the old file, so its side of the report is 0 records at rate
        // 0.
        QTest::addRow("group file holding no take") << true << none << false << 0 << 0 << 2 << 33;
    }

    void anEarlierTakeOfAnotherLayoutIsNotAddedTo()
    {
        QFETCH(bool, perGroup);
        Take second = fetchTake();
        QFETCH(bool, added);
        QFETCH(int, earlierRecords);
        QFETCH(int, earlierRate);
        QFETCH(int, cameRecords);
        QFETCH(int, cameRate);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("rec.hpx"));
        const QString file = perGroup ? dir.filePath(QStringLiteral("rec_g.hpx")) : record;
        if (second.universes.isEmpty()) {
            // Something that is no take: the second take is the first one's layout.
            QFile existing(file);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("old");
            second = Take();
        } else {
            QCOMPARE(recordTake(Take(), perGroup, record, 3), qint64(3));
        }
        const QByteArray before = readAll(file);
        QVERIFY(!before.isEmpty());

        HpxRecorder recorder;
        // The same path as the first take. The caller's recorder is used so that its failure can
        // be read afterwards.
        const qint64 frames = recordTake(second, perGroup, record, 2, &recorder);
        if (added) {
            QCOMPARE(frames, qint64(2));
            QVERIFY(!recorder.failure().failed);
            const QByteArray after = readAll(file);
            QCOMPARE(after.left(before.size()), before);
            // Two more frames of the same records, and no second header.
            const qsizetype frameBytes = (before.size() - (perGroup ? 143 : 0)) / 3;
            QCOMPARE(after.size(), before.size() + 2 * frameBytes);
            return;
        }
        QCOMPARE(frames, qint64(0));
        QVERIFY(!recorder.isActive());
        const RecordFailure &failure = recorder.failure();
        QVERIFY(failure.failed);
        QCOMPARE(failure.why, RecordStopReason::EarlierTakeDiffers);
        // Per group this is the group's own file, not the path given in the request.
        QCOMPARE(failure.file, file);
        QCOMPARE(failure.earlier.records, earlierRecords);
        QCOMPARE(failure.earlier.frameRate, earlierRate);
        QCOMPARE(failure.came.records, cameRecords);
        QCOMPARE(failure.came.frameRate, cameRate);
        // The refusal must come before the first byte is written to the earlier file.
        ILO_COMPARE_BYTES(readAll(file), before);
    }

    // A frame whose records are not those of the recording's first frame (another patch handed
    // over, a universe moved, another group) ends the recording unwritten: the files keep the
    // frames of the layout they began with, and the failure compares the two layouts.
    void aChangedOutputEndsTheRecording_data()
    {
        // `changedFile` is the file the failure must name, and the two counts are the records of a
        // frame before and after the change.
        QTest::addColumn<bool>("perGroup");
        addTakeColumns();
        QTest::addColumn<QString>("changedFile");
        QTest::addColumn<int>("earlierRecords");
        QTest::addColumn<int>("cameRecords");
        Take other;
        other.universes = {5};
        Take moreGroups;
        moreGroups.groups = {QStringLiteral("g"), QStringLiteral("h")};
        Take renamed;
        renamed.groups = {QStringLiteral("h")};
        Take longer;
        longer.channelMode = 2;
        QTest::newRow("one file, other universes") << false << other << "rec.hpx" << 2 << 1;
        // Equal counts, but the packets are padded to another length, which alone has to end the
        // recording.
        QTest::newRow("one file, longer packets") << false << longer << "rec.hpx" << 2 << 2;
        QTest::newRow("group file, other universes") << true << other << "rec_g.hpx" << 2 << 1;
        // The new group has no file yet, so its earlier layout has 0 records. The file it would
        // have had is still the one named.
        QTest::newRow("a group more") << true << moreGroups << "rec_h.hpx" << 0 << 2;
        // The missing group is reported first: its file had 2 records a frame and now gets 0.
        QTest::newRow("a group renamed") << true << renamed << "rec_g.hpx" << 2 << 0;
    }

    void aChangedOutputEndsTheRecording()
    {
        QFETCH(bool, perGroup);
        const Take later = fetchTake();
        QFETCH(QString, changedFile);
        QFETCH(int, earlierRecords);
        QFETCH(int, cameRecords);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("rec.hpx"));
        HpxRecorder recorder;
        const Take first;
        QCOMPARE(recordTake(first, perGroup, record, 4, &recorder), qint64(4));
        // rec_h.hpx does not exist at this point, and its entry below is empty.
        const QStringList names = perGroup ? QStringList{"rec_g.hpx", "rec_h.hpx"} : QStringList{"rec.hpx"};
        QMap<QString, QByteArray> before;
        for (const QString &name : names)
            before.insert(name, readAll(dir.filePath(name)));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The output changed during the recording"));
        // The recorder is still active after four frames, so this is the fifth frame of the same
        // recording. Nothing before finishFrame reports the change here.
        writeFrame(recorder, later, perGroup);
        QVERIFY(!recorder.finishFrame(33));
        QVERIFY(!recorder.isActive());
        // The refused frame is not counted.
        QCOMPARE(recorder.recordedFrameCount(), qint64(4));
        const RecordFailure &failure = recorder.failure();
        QCOMPARE(failure.why, RecordStopReason::OutputChanged);
        QCOMPARE(failure.file, dir.filePath(changedFile));
        QCOMPARE(failure.earlier.records, earlierRecords);
        QCOMPARE(failure.came.records, cameRecords);
        for (const QString &name : names) {
            const QString path = dir.filePath(name);
            // A file that was not there before must not have been made by the refused frame, not
            // even an empty one.
            QCOMPARE(QFileInfo::exists(path), !before.value(name).isEmpty());
            ILO_COMPARE_BYTES(readAll(path), before.value(name));
        }
    }

    // A file holds one frame rate, read from its time values: "Add to the End" at another rate is
    // refused (naming the earlier take's rate where its values show one) and leaves the file as
    // it was; at the same rate the added take's values go on where the file's left off, so the
    // whole file is one run of values at one rate. Files of earlier versions began the values at
    // 0 again at each added take: a take added to them goes on with their last take.
    void anAddedTakeHoldsTheFilesRateAndItsTimesRunOn_data()
    {
        // A time value is frame * rate / 1000 without the fraction, so it shows a rate only once
        // it has stepped: at 40 fps it steps every 25 frames, at 33 after 30 or 31.
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<QList<int>>("earlierTakes"); // frames of each earlier take
        QTest::addColumn<QList<int>>("earlierRates");
        QTest::addColumn<bool>("restartedValues");    // as earlier versions wrote an added take
        QTest::addColumn<int>("rate");                // of the take added now
        QTest::addColumn<bool>("added");
        QTest::addColumn<int>("namedRate");           // the earlier rate a refusal names
        for (const bool perGroup : {false, true}) {
            const char *file = perGroup ? "group file" : "one file";
            // The file ends at frame 89 with value 3, and the added take begins at frame 90, not
            // at 0.
            QTest::addRow("%s, 40 then 40", file) << perGroup << QList<int>{90} << QList<int>{40}
                                                  << false << 40 << true << 0;
            QTest::addRow("%s, 33 then 33", file) << perGroup << QList<int>{1100} << QList<int>{33}
                                                  << false << 33 << true << 0;
        }
        // The steps of the 355 values come too often for 33 fps, so the refusal can name 40.
        QTest::newRow("one file, 40 then 33") << false << QList<int>{355} << QList<int>{40} << false
                                              << 33 << false << 40;
        // At 33 fps the steps are at frames 31 and 61, at 40 fps they would be at 25, 50 and 75:
        // 90 frames are enough to tell.
        QTest::newRow("one file, 33 then 40") << false << QList<int>{90} << QList<int>{33} << false
                                              << 40 << false << 33;
        // Neighbouring rates drift apart slowly: the steps come about every 30.3 and 29.4 frames.
        // The long file makes the difference visible.
        QTest::newRow("one file, 33 then 34 after 1100 frames")
            << false << QList<int>{1100} << QList<int>{33} << false << 34 << false << 33;
        // 19 * 40 = 760 is below 1000, so all 20 values are 0. That fits 33 fps as well, and the
        // take is let in.
        QTest::newRow("one file, 40 then 33, the take too short to show its rate")
            << false << QList<int>{20} << QList<int>{40} << false << 33 << true << 0;
        // The added values continue the second take: the first frame has index 70 and not 130.
        QTest::newRow("one file of an earlier version, 40 + 40 restarted, then 40")
            << false << QList<int>{60, 70} << QList<int>{40, 40} << true << 40 << true << 0;
        // The last take decides: it ran at 33, so 33 is accepted although the file begins at 40.
        QTest::newRow("one file of an earlier version, 40 + 33 restarted, then 33")
            << false << QList<int>{355, 599} << QList<int>{40, 33} << true << 33 << true << 0;
        // The rate of the first take no longer counts, and the refusal names the 33 of the last
        // one.
        QTest::newRow("one file of an earlier version, 40 + 33 restarted, then 40")
            << false << QList<int>{355, 599} << QList<int>{40, 33} << true << 40 << false << 33;
        // The restart lies 3000 frames before the end, and the added take must still go on from
        // 3000, not from 3100.
        QTest::newRow("one file of an earlier version, a long added take restarted")
            << false << QList<int>{100, 3000} << QList<int>{33, 33} << true << 33 << true << 0;
    }

    void anAddedTakeHoldsTheFilesRateAndItsTimesRunOn()
    {
        QFETCH(bool, perGroup);
        QFETCH(QList<int>, earlierTakes);
        QFETCH(QList<int>, earlierRates);
        QFETCH(bool, restartedValues);
        QFETCH(int, rate);
        QFETCH(bool, added);
        QFETCH(int, namedRate);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("rec.hpx"));
        const QString file = perGroup ? dir.filePath(QStringLiteral("rec_g.hpx")) : record;
        // The earlier takes: each written from a series of its own (the file an earlier version
        // left), or the first by the recorder and the later ones as this version adds them.
        QByteArray earlier;
        const Take take;
        // Each part is recorded into a folder of its own, so its time values begin at 0; joined
        // together the parts look like a file whose values restarted.
        for (int t = 0; t < earlierTakes.size(); ++t) {
            QTemporaryDir own;
            const QString part = own.filePath(QStringLiteral("rec.hpx"));
            Take at = take;
            at.frameRate = earlierRates[t];
            QCOMPARE(recordTake(at, perGroup, part, earlierTakes[t]), qint64(earlierTakes[t]));
            QByteArray bytes = readAll(perGroup ? own.filePath(QStringLiteral("rec_g.hpx")) : part);
            if (t > 0) {
                QVERIFY(restartedValues); // otherwise the table would not hold the rate
                // A group file has a single header at its start, so a later part brings only its
                // frames.
                bytes.remove(0, perGroup ? 143 : 0);
            }
            earlier.append(bytes);
        }
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(earlier), earlier.size());
        }
        const qint64 frameBytes = 2 * (18 + 4 + 2);
        const qint64 from = perGroup ? 143 : 0;
        // Whole frames in the file, counted from its size: two records of 24 bytes each.
        const qint64 earlierFrames = (earlier.size() - from) / frameBytes;

        HpxRecorder recorder;
        Take now = take;
        now.frameRate = rate;
        const qint64 frames = recordTake(now, perGroup, record, 50, &recorder);
        const QByteArray after = readAll(file);
        if (!added) {
            QCOMPARE(frames, qint64(0));
            QCOMPARE(recorder.failure().why, RecordStopReason::EarlierTakeDiffers);
            QCOMPARE(recorder.failure().earlier.frameRate, namedRate);
            QCOMPARE(recorder.failure().came.frameRate, rate);
            // Compared in full: a refused take may not touch the file.
            ILO_COMPARE_BYTES(after, earlier);
            return;
        }
        QCOMPARE(frames, qint64(50));
        QVERIFY(!recorder.failure().failed);
        QCOMPARE(after.left(earlier.size()), earlier);
        QCOMPARE(after.size(), earlier.size() + 50 * frameBytes);
        // The values of the added frames: the series of the take they went onto, at its rate.
        const qint64 series = restartedValues ? earlierTakes.last() : earlierFrames;
        for (qint64 frame = 0; frame < 50; ++frame) {
            for (int record = 0; record < 2; ++record) {
                // The offset just behind a record; its time value is the last two bytes before it.
                // Both records of a frame must carry the same one.
                const qint64 end = from + (earlierFrames + frame) * frameBytes + (record + 1) * 24;
                QCOMPARE(qFromLittleEndian<quint16>(after.constData() + end - 2),
                         recordTimeValue(series + frame, rate));
            }
        }
    }

    // The time values read the way the file format describes them: every rate that fits, where
    // the series goes on, and the rate a refusal names.
    void timeValuesShowTheirRate_data()
    {
        // One value per frame from the end of a file that holds `frames` frames. `nextIndex` is
        // the place in the series of the next frame to be added, and `onlyRate` is the one rate
        // the values allow, or 0 when they do not settle it.
        QTest::addColumn<QList<quint16>>("values");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("fps");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("nextIndex");
        QTest::addColumn<int>("onlyRate");
        // Builds the values of frames `from` onwards; `origin` is the frame at which the series
        // stood at 0.
        const auto series = [](qint64 from, qint64 count, int fps, qint64 origin = 0) {
            QList<quint16> values;
            for (qint64 k = from; k < from + count; ++k)
                values.append(recordTimeValue(k - origin, fps));
            return values;
        };
        QTest::newRow("40 fps read whole") << series(0, 355, 40) << qint64(355) << 40 << true
                                           << qint64(355) << 40;
        // The values do not fit 33, yet the rate they do show is still found: that is what a
        // refusal names.
        QTest::newRow("40 fps as 33") << series(0, 355, 40) << qint64(355) << 33 << false
                                      << qint64(0) << 40;
        // Only the tail is given, 97952 + 2048 = 100000, and the index must still count from the
        // file's start.
        QTest::newRow("the last 2048 of 100000 frames") << series(97952, 2048, 33) << qint64(100000)
                                                        << 33 << true << qint64(100000) << 33;
        // 3000000 * 40 / 1000 = 120000 no longer fits into 16 bits, so the values read are not the
        // true quotients.
        QTest::newRow("past the 16-bit wrap") << series(3000000, 2048, 40) << qint64(3002048) << 40
                                              << true << qint64(3002048) << 40;
        // At 20 frames several rates give nothing but zeros, 33 as well as 40, so there is no
        // single rate to name.
        QTest::newRow("20 frames hold only zeros") << series(0, 20, 40) << qint64(20) << 33 << true
                                                   << qint64(20) << 0;
        // 100 frames at 40 fps and then 60 at 33, from 0 again. The next index is 60, and only 33
        // fits the part that counts.
        QList<quint16> restarted = series(0, 100, 40);
        restarted.append(series(0, 60, 33));
        QTest::newRow("a take begun again at 0") << restarted << qint64(160) << 33 << true
                                                 << qint64(60) << 33;
        QTest::newRow("a take begun again at 0, at another rate") << restarted << qint64(160) << 40
                                                                  << false << qint64(0) << 33;
        // The restart at frame 1234 lies before the first value given. It has to be worked out
        // from the values: 7048 - 1234 = 5814 frames belong to the series.
        QTest::newRow("a series that began before the values read")
            << series(5000, 2048, 33, 1234) << qint64(7048) << 33 << true << qint64(7048 - 1234) << 33;
        // Without values nothing speaks against a rate, and the index is simply the number of
        // frames.
        QTest::newRow("no values") << QList<quint16>() << qint64(12) << 40 << true << qint64(12) << 0;
    }

    void timeValuesShowTheirRate()
    {
        QFETCH(QList<quint16>, values);
        QFETCH(qint64, frames);
        QFETCH(int, fps);
        QFETCH(bool, fits);
        QFETCH(qint64, nextIndex);
        QFETCH(int, onlyRate);
        // Holds a value only if the series can go on at `fps`; the loop below may read it only
        // then.
        const auto runOn = recordTimesRunOn(values, frames, fps);
        QCOMPARE(runOn.has_value(), fits);
        if (fits) {
            // Whatever origin and constant it found, the next values are those of the series.
            for (qint64 j = 0; j < 100; ++j)
                QCOMPARE(runOnTimeValue(*runOn, j, fps), runOnTimeValue({nextIndex, 0}, j, fps));
        }
        // Asked for whether or not `fps` fitted, since a refusal needs the answer as well.
        QCOMPARE(recordTimesRate(values, frames, 240), onlyRate);
    }

    // Changing the output frame rate during a recording ends it, as a change of its records does:
    // the frame at the new rate is not kept, the files hold the frames of the first rate only, and
    // the failure names both rates.
    void aChangedFrameRateEndsTheRecording_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("group file") << true;
    }

    void aChangedFrameRateEndsTheRecording()
    {
        QFETCH(bool, perGroup);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("rec.hpx"));
        const QString file = perGroup ? dir.filePath(QStringLiteral("rec_g.hpx")) : record;
        HpxRecorder recorder;
        Take first;
        first.frameRate = 40;
        QCOMPARE(recordTake(first, perGroup, record, 30, &recorder), qint64(30));
        const QByteArray before = readAll(file);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("frame rate changed during the recording"));
        // The records are those of the frames before, so the rate given to finishFrame is the only
        // change. It arrives after the records have been handed over, and none of them may remain
        // in the file.
        writeFrame(recorder, first, perGroup, 30);
        QVERIFY(!recorder.finishFrame(33));
        QVERIFY(!recorder.isActive());
        QCOMPARE(recorder.recordedFrameCount(), qint64(30));
        const RecordFailure &failure = recorder.failure();
        // A reason of its own, distinct from a change of the records, with both rates filled in
        // for one file as well as for group files.
        QCOMPARE(failure.why, RecordStopReason::FrameRateChanged);
        QCOMPARE(failure.file, file);
        QCOMPARE(failure.earlier.frameRate, 40);
        QCOMPARE(failure.came.frameRate, 33);
        ILO_COMPARE_BYTES(readAll(file), before);
    }

    // A group's name may not lead out of the recording's folder or hold characters that file
    // systems refuse. Such characters are dropped, not replaced; a name that loses all of them
    // still gives a file name, rec_.hpx.
    void groupNamesBecomeBareFileNames_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Front" << "rec_Front.hpx";
        QTest::newRow("folders") << "../../etc/passwd" << "rec_etcpasswd.hpx";
        QTest::newRow("reserved") << "a:b*c?" << "rec_abc.hpx";
        QTest::newRow("dots") << ".." << "rec_.hpx";
    }

    void groupNamesBecomeBareFileNames()
    {
        QFETCH(QString, group);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        // Only the path is worked out, no file is made. It has to stay in the folder of the
        // recording.
        const QString path = HpxRecorder::groupFilePath(dir.filePath("rec.hpx"), group);
        QCOMPARE(path, QDir(dir.path()).filePath(fileName));
    }

    // The first append that fails ends the recording: every file keeps whole frames only, the
    // frame that failed is not counted, and the failure names the file and the system's reason.
    void anAppendThatFailsEndsTheRecording_data()
    {
        QTest::addColumn<QString>("recordFile");
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<qint64>("sizeLimit"); // bytes any file may grow to; 0: no limit
        // In the first row 3 frames take 24 bytes; the next record ends at 28 and the one after
        // would need 32, more than the limit of 30. In the second row B stands at 143 + 2 * 44 =
        // 231 of 250 bytes, while A with a third frame would have 209.
        QTest::addColumn<qint64>("wholeFrames");
        QTest::addColumn<QString>("failedFile");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<qint64>>("sizes"); // -1: no such file
        // One file: two records of 4 bytes per frame; the limit falls inside frame 3's second
        // record, which is written in part before the disk refuses the rest.
        QTest::newRow("one file, full inside a record")
            << "out.hpx" << false << qint64(3 * 8 + 6) << qint64(3) << "out.hpx"
            << QStringList{"out.hpx"} << QList<qint64>{3 * 8};
        // Group files: A takes one record of 22 bytes per frame, B two. B fills up in frame 2,
        // after A had written all of it: A loses that frame too.
        QTest::newRow("group files, full in the second group")
            << "rec.hpx" << true << qint64(250) << qint64(2) << "rec_B.hpx"
            << QStringList{"rec_A.hpx", "rec_B.hpx"} << QList<qint64>{143 + 2 * 22, 143 + 2 * 44};
        // The file the unfinished frame made does not stay behind.
        QTest::newRow("group files, full inside the first header")
            << "rec.hpx" << true << qint64(100) << qint64(0) << "rec_A.hpx"
            << QStringList{"rec_A.hpx", "rec_B.hpx"} << QList<qint64>{-1, -1};
        // No limit here: the file cannot be opened at all, so no frame counts and no file appears.
        QTest::newRow("one file, its folder gone")
            << "gone/out.hpx" << false << qint64(0) << qint64(0) << "gone/out.hpx"
            << QStringList{"gone/out.hpx"} << QList<qint64>{-1};
    }

    void anAppendThatFailsEndsTheRecording()
    {
        QFETCH(QString, recordFile);
        QFETCH(bool, perGroup);
        QFETCH(qint64, sizeLimit);
        QFETCH(qint64, wholeFrames);
        QFETCH(QString, failedFile);
        QFETCH(QStringList, files);
        QFETCH(QList<qint64>, sizes);
        QTemporaryDir dir;
        RecordRequest request;
        request.perGroup = perGroup;
        request.filePath = dir.filePath(recordFile);
        HpxRecorder recorder;
        recorder.start(request);
        // The size limit makes a write fail with EFBIG, the missing folder makes the open fail
        // with ENOENT. The recorder has to pass on the system's own text.
        const QString reason = QString::fromLocal8Bit(strerror(sizeLimit > 0 ? EFBIG : ENOENT));
        // Only a failed open gives this additional warning.
        if (sizeLimit == 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not open record file for writing:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Could not write record file:.*"
                                                + QRegularExpression::escape(failedFile) + ".*"
                                                + QRegularExpression::escape(reason)));
        QList<bool> counted;
        {
            // The limit holds for the files this process writes, so it lives no longer than this
            // block and is gone before the checks and the tests that follow.
            std::unique_ptr<testutil::FileSizeLimit> limit;
            if (sizeLimit > 0) {
                limit = std::make_unique<testutil::FileSizeLimit>(rlim_t(sizeLimit));
                QVERIFY(limit->active());
            }
            // All six frames are handed over although the recording ends earlier: calls after the
            // end must return false and leave the files as they are.
            for (int frame = 0; frame < 6; ++frame) {
                if (perGroup) {
                    recorder.recordGroup(QStringLiteral("A"), {universe(2, 1)}, 0, QByteArray());
                    recorder.recordGroup(QStringLiteral("B"), {universe(2, 1), universe(2, 9)}, 0,
                                         QByteArray());
                } else {
                    recorder.recordOutputPacket("xy");
                    recorder.recordOutputPacket("zw");
                }
                counted.append(recorder.finishFrame(33));
            }
        }
        // True for the whole frames at the start, then false to the end.
        QList<bool> expected(6, false);
        for (qint64 frame = 0; frame < wholeFrames; ++frame)
            expected[frame] = true;
        QCOMPARE(counted, expected);
        QVERIFY(!recorder.isActive());
        QCOMPARE(recorder.recordedFrameCount(), wholeFrames);
        QVERIFY(recorder.failure().failed);
        QCOMPARE(recorder.failure().file, dir.filePath(failedFile));
        QCOMPARE(recorder.failure().reason, reason);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QFileInfo info(dir.filePath(files.at(i)));
            // -1 stands for a missing file, which is not the same as an empty one of size 0.
            QCOMPARE(info.exists() ? info.size() : qint64(-1), sizes.at(i));
        }
    }

    void signatureMae_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<double>("mae");
        // Without anything to compare the result is the largest difference a byte can have, so two
        // empty signatures do not count as a match.
        QTest::newRow("empty") << QByteArray() << QByteArray() << 255.0;
        // Unequal lengths are treated alike, even though the common part agrees.
        QTest::newRow("sizes differ") << QByteArray("ab") << QByteArray("abc") << 255.0;
        QTest::newRow("equal") << QByteArray("abc") << QByteArray("abc") << 0.0;
        // (255 + 0) / 2 = 127.5. Read as signed bytes, 0 and -1 would be only 1 apart and give
        // 0.5. The length is passed because the literal contains a zero byte.
        QTest::newRow("unsigned bytes") << QByteArray("\x00\xFF", 2) << QByteArray("\xFF\xFF", 2) << 127.5;
    }

    void signatureMae()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(double, mae);
        QCOMPARE(HpxRecorder::signatureMae(a, b), mae);
    }

    void signatureTakesUsedBytesInOrder()
    {
        // Only the used channels go in, in the order of the universes and without a separator. The
        // universe with no channels adds nothing.
        const QByteArray s = HpxRecorder::buildSignature({universe(2, 5), universe(0, 9), universe(3, 1)});
        QCOMPARE(s, QByteArray("\x05\x06\x01\x02\x03"));
    }

    void loopStopsBeforeTheRepeatingFrame()
    {
        QTemporaryDir dir;
        RecordRequest request;
        request.perGroup = true;
        request.filePath = dir.filePath("loop.hpx");
        // Recording stops by itself after two full loops. recordGroup has to obtain the verdict,
        // as the test does not ask periodicAllowsFrame.
        request.periodic = true;
        request.periods = 2;
        HpxRecorder recorder;
        recorder.start(request);
        qint64 frame = 0;
        // The bound of 200 ends the test if no loop is found; the count below then fails.
        for (; frame < 200 && recorder.isActive(); ++frame) {
            recorder.recordGroup(QStringLiteral("g"), loopFrame(frame, 40), 0, QByteArray());
            recorder.finishFrame(33);
        }
        // Frame 80 shows the picture of frame 0 for the second time. It is left out, so that the
        // end of the file joins its beginning without a doubled frame.
        QCOMPARE(recorder.recordedFrameCount(), qint64(80));
        QCOMPARE(recorder.periodsFound(), 2);
        QVERIFY(!recorder.isChaotic());
        QCOMPARE(readAll(dir.filePath("loop_g.hpx")).size(), qsizetype(143 + 80 * (18 + 6 + 2)));
    }

    // A still picture matches in each frame, but it is not a loop. It must run on to the limit and
    // be called chaotic, with no period found.
    void staticPictureRunsUntilChaosLimit()
    {
        RecordRequest request;
        request.periodic = true;
        request.chaosFrameLimit = 50;
        HpxRecorder recorder;
        recorder.start(request);
        const QList<RecordUniverse> still{universe(8, 3)};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Chaotic animation"));
        while (recorder.isActive() && recorder.recordedFrameCount() < 1000) {
            // A frame is finished only when it was allowed, as otherwise the refused one would be
            // asked about again under a new number.
            if (recorder.periodicAllowsFrame(still))
                recorder.finishFrame(33);
        }
        // The limit of 50 is the last frame number still allowed; counted from 0 that makes 51
        // frames.
        QCOMPARE(recorder.recordedFrameCount(), qint64(51));
        QVERIFY(recorder.isChaotic());
        QCOMPARE(recorder.periodsFound(), 0);
    }

    // The verdict belongs to the frame, not to the call: until finishFrame a second question gets
    // the first answer, even with another picture.
    void verdictIsGivenOncePerFrame()
    {
        RecordRequest request;
        request.periodic = true;
        // Frames 0 and 1 pass, frame 2 is refused.
        request.chaosFrameLimit = 1;
        HpxRecorder recorder;
        recorder.start(request);
        QVERIFY(recorder.periodicAllowsFrame({universe(4, 1)}));
        recorder.finishFrame(33);
        QVERIFY(recorder.periodicAllowsFrame({universe(4, 1)}));
        recorder.finishFrame(33);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Chaotic"));
        QVERIFY(!recorder.periodicAllowsFrame({universe(4, 1)}));
        // A very different picture, which by itself would be no match; the refusal must stand.
        QVERIFY(!recorder.periodicAllowsFrame({universe(4, 200)}));
    }

    // The pictures alternate, so frame 2 is the first to match frame 0. A minimum of 4 passes over
    // that match and stops at frame 4.
    void shortestLoopIsTwoFrames_data()
    {
        QTest::addColumn<qint64>("minFrames");
        QTest::addColumn<qint64>("stopAt");
        QTest::newRow("0 means 2") << qint64(0) << qint64(2);
        QTest::newRow("4") << qint64(4) << qint64(4);
    }

    void shortestLoopIsTwoFrames()
    {
        QFETCH(qint64, minFrames);
        QFETCH(qint64, stopAt);
        RecordRequest request;
        request.periodic = true;
        request.minPeriodFrames = minFrames;
        HpxRecorder recorder;
        recorder.start(request);
        // Alternating pictures: a match every second frame.
        for (qint64 frame = 0; frame < 20 && recorder.isActive(); ++frame) {
            // Two pictures far apart: 100 levels in each channel, so neighbouring frames do not
            // count as equal.
            if (recorder.periodicAllowsFrame({universe(4, frame % 2 ? 100 : 0)}))
                recorder.finishFrame(33);
        }
        QCOMPARE(recorder.recordedFrameCount(), stopAt);
    }

    // The recommended rate counts only for device 1 and only when it is above 0. The result is
    // held to 1 to 65535, the range of the two-byte field without 0.
    void headerFrameRate_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("recommended");
        QTest::addColumn<int>("expected");
        QTest::newRow("ArtDmx") << 33 << 0 << 20 << 33;
        QTest::newRow("TOV6S recommended") << 33 << 1 << 20 << 20;
        QTest::newRow("TOV6S none") << 33 << 1 << 0 << 33;
        // A rate of 0 would leave a player of the file without a frame duration.
        QTest::newRow("zero") << 0 << 0 << 0 << 1;
        QTest::newRow("huge") << 100000 << 0 << 0 << 65535;
    }

    void headerFrameRate()
    {
        QFETCH(int, fps);
        QFETCH(int, device);
        QFETCH(int, recommended);
        QFETCH(int, expected);
        QCOMPARE(HpxRecorder::headerFrameRate(fps, device, recommended), expected);
    }

    // The frame rate written into a group file of a live recording. 44 us per channel on the
    // wire, two frames of headroom, at most 40: 300 RGB LEDs (900 channels) allow 23 frames per
    // second, 2 LEDs allow 40.
    void groupFileFrameRateFollowsThePatch_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("targetFps");
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("expected");
        // 900 channels at 44 us take 39.6 ms, which is 25 whole frames a second; less the two of
        // headroom this gives 23.
        QTest::newRow("TOV6S heavy patch") << 1 << 33 << 300 << 23;
        // 6 channels would allow thousands of frames, so the cap of 40 applies. It lies above the
        // target rate of 33, which is not used here.
        QTest::newRow("TOV6S light patch") << 1 << 33 << 2 << 40;
        QTest::newRow("ArtDmx keeps the target rate") << 0 << 33 << 300 << 33;
        // The wire time counts for device 1 only, not for the dialect as a whole.
        QTest::newRow("other dialect device keeps the target rate") << 2 << 25 << 300 << 25;
        QTest::newRow("target rate bounded") << 0 << 0 << 2 << 1;
    }

    // Goes the way of the render thread: the settings stand in Core, and HpxFrameRecorder takes
    // them from there instead of from a RecordRequest.
    void groupFileFrameRateFollowsThePatch()
    {
        QFETCH(int, device);
        QFETCH(int, targetFps);
        QFETCH(int, leds);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.currentPatchProjectParams.device = device;
        core.targetFPS = targetFps;
        core.recording = true;
        core.recordPerGroup = true;
        core.recordFilePath = dir.filePath(QStringLiteral("show.hpx"));
        Core::Group group;
        group.name = QStringLiteral("Front");
        group.corvanes.push_back(renderpatch::corvane({10, 0, 0, 1}, 0, 0, 0,
                                                      renderpatch::rgbRow(leds)));
        core.groups.append(std::move(group));

        UniverseMap map;
        // As many colours as the patch has LEDs, so the map holds three channels for each. The
        // last argument leaves the addresses as they are.
        accumulateDmxData(core.groups.first(), QList<QColor>(leds, QColor(10, 20, 30)), map,
                          WhiteChannelParams(), [](const QHostAddress &a) { return a; });
        HpxFrameRecorder recorder(&core);
        // The order matters: the frame has to be allowed before a group is recorded, and endFrame
        // closes it.
        QVERIFY(recorder.allowFrame(map));
        recorder.recordGroup(core.groups.first(), map);
        QVERIFY(recorder.endFrame());

        const QByteArray bytes = readAll(dir.filePath(QStringLiteral("show_Front.hpx")));
        // More than the header alone, so a frame was written and the two bytes read next belong to
        // a complete header.
        QVERIFY(bytes.size() > 143);
        QCOMPARE(int(qFromLittleEndian<quint16>(bytes.constData() + 141)), expected);
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestHpxRecorder)
#include "test_hpxrecorder.moc"
