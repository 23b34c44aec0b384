// The recording side of a playlist render: output names of a job, the refusal of addresses a
// recording cannot hold, DMX accumulation on the job's patch copy, and the records that a job
// built in code gives in both file variants.

#include "playlist/render/dmxaccumulation.h"
#include "playlist/render/hpxwriter.h"
#include "playlist/render/renderjob.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

using namespace ilo::playlistrender;
using PlaylistRender::CorvaneOut;
using PlaylistRender::FixtureOut;
using PlaylistRender::GroupOut;
using PlaylistRender::Job;

namespace {

// The position in the list matters, not just its contents: slot n of the channels drives address +
// n. A white entry in slot 3 of an LED at address 10 is therefore expected at 13.
ilo::LED led(quint16 address, std::array<int, ilo::kLedChannelSlots> channels)
{
    ilo::LED l;
    l.address = address;
    l.channels = channels;
    return l;
}

// The three trailing zeros take no part in the output. At address 10 this layout writes 10 to 12
// and gives a used length of 13, not 16.
constexpr std::array<int, ilo::kLedChannelSlots> kRgb{ilo::ChannelRed, ilo::ChannelGreen,
                                                      ilo::ChannelBlue, 0, 0, 0};

// The job: Corvane 10.0.0.5, an RGB LED at address 10 and a kinetic item at 100 with
// 16-bit R and 8-bit G (a "None" structure between them).
GroupOut stageGroup(int net = 0, int subNet = 0, int universe = 0)
{
    ilo::KineticItem item;
    item.address = 100;
    item.structures[0] = {ilo::KineticRed, ilo::RoleSwitch, ilo::Bits16};
    // Slot 1 keeps its default and takes no address, so green follows straight after the two red
    // bytes at 100 and 101 and lands on 102.
    item.structures[2] = {ilo::KineticGreen, ilo::RoleSwitch, ilo::Bits8};
    FixtureOut fixture;
    fixture.kinetics = {item};
    fixture.leds = {led(10, kRgb)};
    CorvaneOut corvane;
    corvane.name = QStringLiteral("Front Out");
    corvane.targetIP = {10, 0, 0, 5};
    // The casts keep every value the tests pass, 128 and 16 included, so a refusal comes from the
    // check and not from a number cut short here.
    corvane.net = quint8(net);
    corvane.subNet = quint8(subNet);
    corvane.universe = quint16(universe);
    corvane.fixtures = {fixture};
    GroupOut group;
    group.name = QStringLiteral("Stage");
    group.corvanes = {corvane};
    return group;
}

// Without the kinetic item the LED takes the first colour of the list, and the highest written
// address drops from 102 to 12.
GroupOut ledOnlyGroup(int net, int subNet, int universe)
{
    GroupOut group = stageGroup(net, subNet, universe);
    group.corvanes[0].fixtures[0].kinetics.clear();
    return group;
}

} // namespace

// Qt Test runs each slot once per row of the function with the same name plus _data, so the column
// names and types there must match the QFETCH lines exactly.
class TestRenderJob : public QObject
{
    Q_OBJECT

private slots:
    void outputFiles_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("two groups") << int(PlaylistRender::Hpx) << true
                                    << QStringList{"A", "B"}
                                    << QStringList{"out/show_A.hpx", "out/show_B.hpx"};
        QTest::newRow("one file") << int(PlaylistRender::Hpx) << false << QStringList{"A", "B"}
                                  << QStringList{"out/show.hpx"};
        QTest::newRow("video, split ignored") << int(PlaylistRender::Mp4) << true
                                              << QStringList{"A", "B"}
                                              << QStringList{"out/show.mp4"};
        // The number in a replacement name is the one-based position of the group in the job, not
        // a count of the replaced names: "Roof" is second, so ".." becomes Group 3.
        QTest::newRow("empty and unusable names") << int(PlaylistRender::Hpx) << true
                                                  << QStringList{"", "Roof", "..", "/"}
                                                  << QStringList{"out/show_Group 1.hpx",
                                                                 "out/show_Roof.hpx",
                                                                 "out/show_Group 3.hpx",
                                                                 "out/show_Group 4.hpx"};
        // Names that differ only in case count as repeats, because some file systems would treat
        // them as one file; "front" therefore gets _3. A real name can also meet a generated one:
        // "Front_2" is already taken by the second "Front" and becomes Front_2_2.
        QTest::newRow("repeats") << int(PlaylistRender::Hpx) << true
                                 << QStringList{"Front", "Front", "front", "Front_2"}
                                 << QStringList{"out/show_Front.hpx", "out/show_Front_2.hpx",
                                                "out/show_front_3.hpx", "out/show_Front_2_2.hpx"};
        // Separators, the colon and the leading dots vanish while the rest of the name stays, so
        // "../up" becomes "up" and cannot leave the folder.
        QTest::newRow("names that point elsewhere") << int(PlaylistRender::Hpx) << true
                                                    << QStringList{"../up", "a/b", "c:d"}
                                                    << QStringList{"out/show_up.hpx",
                                                                   "out/show_ab.hpx",
                                                                   "out/show_cd.hpx"};
    }
    void outputFiles()
    {
        QFETCH(int, format);
        QFETCH(bool, split);
        QFETCH(QStringList, names);
        QFETCH(QStringList, files);
        Job job;
        job.format = format;
        job.directory = QStringLiteral("out");
        job.baseName = QStringLiteral("show");
        job.splitPerGroup = split;
        for (const QString &name : names) {
            GroupOut group;
            group.name = name;
            job.groups.append(group);
        }
        QCOMPARE(job.outputFiles(), files);
        // Every per-group file lies directly in the chosen folder.
        for (const QString &file : job.outputFiles())
            QCOMPARE(QFileInfo(file).path(), QStringLiteral("out"));
    }

    void addressesARecordingCannotHoldAreRefused_data()
    {
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("subNet");
        QTest::addColumn<int>("universe");
        QTest::addColumn<bool>("refused");
        // The three numbers share one 15-bit Art-Net address, net * 256 + subnet * 16 + universe,
        // and this row fills it to 0x7FFF. One step further would spill over: universe 16 would
        // read the same as subnet 1, universe 0.
        QTest::newRow("largest accepted") << 127 << 15 << 15 << false;
        QTest::newRow("universe 16") << 0 << 0 << 16 << true;
        QTest::newRow("subnet 16") << 0 << 16 << 0 << true;
        QTest::newRow("net 128") << 128 << 0 << 0 << true;
    }
    void addressesARecordingCannotHoldAreRefused()
    {
        QFETCH(int, net);
        QFETCH(int, subNet);
        QFETCH(int, universe);
        QFETCH(bool, refused);
        Job job;
        // The first group is acceptable, so a refusal shows that the check goes on to later
        // groups.
        job.groups = {ledOnlyGroup(0, 0, 1), ledOnlyGroup(net, subNet, universe)};
        const QString message = PlaylistRender::unrecordableAddressMessage(job);
        // An empty message means that the job can be recorded; there is no separate result flag.
        QCOMPARE(!message.isEmpty(), refused);
        if (refused) {
            QVERIFY(message.contains(QStringLiteral("\"Front Out\"")));
            QVERIFY(message.contains(QStringLiteral("Net %1, SubNet %2, Universe %3")
                                         .arg(net).arg(subNet).arg(universe)));
        }
    }

    void accumulation()
    {
        UniverseBuffers buffers;
        const GroupOut group = stageGroup();
        accumulateDmx(group, {}, buffers, {});
        QVERIFY(buffers.isEmpty()); // no colours: not even an empty buffer

        // Kinetic red 200, green 7: 200, 200, 7 at 100 … 102; the LED writes 10 … 12.
        accumulateDmx(group, {QColor(200, 7, 0), QColor(30, 60, 90)}, buffers, {});
        // The kinetic item and the LED belong to the same Corvane and universe, so their bytes
        // share one buffer.
        QCOMPARE(buffers.size(), 1);
        const UniverseBuffer &buffer = buffers.first();
        QCOMPARE(buffers.firstKey(), universeKey({10, 0, 0, 5}, 0, 0, 0));
        // The target address fills the upper 32 bits of the key, first octet highest, so a map
        // ordered by key is sorted by target address first.
        QCOMPARE(buffers.firstKey() >> 32, quint64(0x0A000005));
        QCOMPARE(buffer.data.size(), 4096);
        // The used length is the highest written address plus one, here 102 + 1, while the buffer
        // itself keeps its full 4096 bytes.
        QCOMPARE(buffer.usedLength, quint16(103));
        // A 16-bit channel repeats the 8-bit colour value in both bytes: 200 is 0xc8 and gives
        // 0xc8 0xc8.
        QCOMPARE(buffer.data.mid(100, 3), QByteArray("\xc8\xc8\x07", 3));
        QCOMPARE(buffer.data.mid(10, 3), QByteArray("\x1e\x3c\x5a", 3));

        // A short list stops the walk: only the kinetic item is written.
        UniverseBuffers shortList;
        // Within a fixture the kinetic items take their colours before the LEDs, so the single
        // colour goes to the item at 100.
        accumulateDmx(group, {QColor(1, 2, 3)}, shortList, {});
        QCOMPARE(shortList.first().usedLength, quint16(103));
        QCOMPARE(shortList.first().data.mid(10, 3), QByteArray(3, '\0'));

        // A second group on the same universe merges; three octets key as address 0 and sort
        // first.
        GroupOut white = ledOnlyGroup(0, 0, 0);
        white.corvanes[0].fixtures[0].leds = {led(10, {0, 0, 0, ilo::ChannelWhite, 0, 0})};
        ilo::WhiteChannelParams fixed;
        fixed.isAutoWhite = false;
        fixed.whiteValue = 300; // clamped to 255
        accumulateDmx(white, {QColor(0, 0, 0)}, buffers, fixed);
        QCOMPARE(buffers.size(), 1);
        // The white LED alone would end at 13 and give 14. Merging keeps the larger length,
        // otherwise the kinetic bytes at 100 to 102 would be cut off.
        QCOMPARE(buffers.first().usedLength, quint16(103));
        QCOMPARE(uchar(buffers.first().data.at(13)), uchar(255));
        GroupOut local = ledOnlyGroup(0, 0, 0);
        local.corvanes[0].targetIP = {10, 0, 0};
        accumulateDmx(local, {QColor(9, 9, 9)}, buffers, {});
        QCOMPARE(buffers.size(), 2);
        QCOMPARE(buffers.firstKey(), quint64(0));
        // The length of 13 shows that this target got a buffer of its own and took nothing from
        // the one with 103.
        QCOMPARE(buffers.first().usedLength, quint16(13));
    }

    void sixteenBitAtTheEndMovesTheNextStructureOn()
    {
        ilo::KineticItem item;
        item.address = 4094;
        item.structures[0] = {ilo::KineticRed, ilo::RoleSwitch, ilo::Bits8};  // 4094
        // The last valid index is 4095, so the second byte would fall on 4096. Neither half is
        // written, yet the address still moves on by two.
        item.structures[1] = {ilo::KineticRed, ilo::RoleSwitch, ilo::Bits16}; // 4095: nothing
        item.structures[2] = {ilo::KineticGreen, ilo::RoleSwitch, ilo::Bits8}; // 4097: dropped
        GroupOut group = ledOnlyGroup(0, 0, 0);
        group.corvanes[0].fixtures[0].leds.clear();
        group.corvanes[0].fixtures[0].kinetics = {item};
        UniverseBuffers buffers;
        accumulateDmx(group, {QColor(50, 60, 70)}, buffers, {});
        QCOMPARE(buffers.first().usedLength, quint16(4095));
        QCOMPARE(uchar(buffers.first().data.at(4094)), uchar(50));
        // If the address had stayed at 4095, the green value 60 would stand here.
        QCOMPARE(uchar(buffers.first().data.at(4095)), uchar(0));
    }

    // The job built in code through accumulation and the writer, both variants.
    void recordsOfAJobBuiltInCode_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("offset");   // where frame 0's record starts
        QTest::addColumn<int>("size");     // record size
        QTest::addColumn<int>("universeField");
        // The job uses net 1, subnet 2, universe 3. The single file packs them as 0x0123, whereas
        // the per-group field holds subnet and universe in one byte each, 0x0203, without the net.
        QTest::newRow("single file") << false << 0 << 0 << 33 << 0x0123;
        QTest::newRow("per group") << true << 0 << 143 << 34 << 0x0203;
        // The record grows from 34 to 46 bytes because 12 bytes naming the device stand before
        // each packet.
        QTest::newRow("per group, TOV8") << true << 2 << 143 << 46 << 0x0203;
    }
    void recordsOfAJobBuiltInCode()
    {
        QFETCH(bool, perGroup);
        QFETCH(int, device);
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(int, universeField);
        QTemporaryDir dir;
        Job job;
        job.directory = dir.path();
        job.baseName = QStringLiteral("show");
        job.splitPerGroup = perGroup;
        job.device = device;
        job.deviceModel = QByteArrayLiteral("TOV8");
        // Three different numbers make a swapped net, subnet or universe show up in the record.
        job.groups = {ledOnlyGroup(1, 2, 3)};
        QVERIFY(PlaylistRender::unrecordableAddressMessage(job).isEmpty());

        // The writer knows nothing of the job, so whatever shapes the records has to be copied
        // over by hand. A field left out would keep its default and the file would no longer match
        // the job.
        HpxFormat format;
        format.fps = job.fps;
        format.device = job.device;
        format.deviceModel = job.deviceModel;
        format.splitPerGroup = job.splitPerGroup;
        HpxWriter writer(format);
        QString error;
        QVERIFY(writer.openOutputs(job.outputFiles(), error));
        // Frame 31 is the first one checked for a 1 at the end of its record, so the run needs at
        // least 32 frames.
        for (qint64 n = 0; n < 32; ++n) {
            // Fresh buffers for each frame, since accumulation merges into what is already there.
            UniverseBuffers buffers;
            accumulateDmx(job.groups[0], {QColor(200, 100, 50)}, buffers, {});
            QCOMPARE(buffers.first().usedLength, quint16(13));
            QVERIFY2(writer.writeFrame(n, {buffers}, error), qPrintable(error));
        }
        // The order is fixed: finish with the frame count, verify against the same count, and only
        // then commit, after which the files are read under their output names.
        QVERIFY(writer.finishOutputs(32, error));
        QVERIFY2(writer.verify(32, nullptr, error), qPrintable(error));
        QStringList replaced;
        QVERIFY(writer.commit(replaced, error));
        QCOMPARE(replaced, job.outputFiles());

        QFile file(job.outputFiles().first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), offset + 32 * size);
        // Every packet offset below shifts by these 12 bytes when the device prefix is present.
        const int id = device == 2 ? 12 : 0;
        const QByteArray first = bytes.mid(offset, size);
        QCOMPARE(first.mid(id, 8), QByteArray("Art-Net\0", 8));
        QCOMPARE(first.mid(id + 8, 4),
                 device == 2 ? QByteArray("\x00\x53\x00\x0e", 4) : QByteArray("\x00\x50\x00\x0e", 4));
        if (device == 2)
            QCOMPARE(first.left(12), QByteArray("\x01\x00TOV8\0\0\0\0\0\0", 12));
        // The field is read as little-endian, so its low byte comes first in the file.
        QCOMPARE(int(qFromLittleEndian<quint16>(first.constData() + id + 14)), universeField);
        // At 33 fps frame 30 carries 0 and frame 31 carries 1.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + offset + 31 * size - 2), quint16(0));
        // Record n ends at offset + (n + 1) * size and its last two bytes hold the number. For
        // frame 31 in the single file these are bytes 1054 and 1055.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + offset + 32 * size - 2), quint16(1));
    }
};

QTEST_GUILESS_MAIN(TestRenderJob)
#include "test_renderjob.moc"
