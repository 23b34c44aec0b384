/*
 * Sends DMX universes through ilo::ArtDmxOutput over loopback UDP and compares the datagrams that
 * arrive, byte by byte, with expected packets. A test sets fields on a fresh Core, fills a
 * UniverseMap, calls flush() and then reads the results from up to three places: the listener
 * socket, the packet journal and a frame recorder. The Core holds plain pointers to the sender
 * socket and the journal, so the fixture has to connect them before a flush and disconnect the
 * socket before it is destroyed. One test runs the same path through a whole render pass instead
 * of calling flush() itself.
 */
#include "engine/render/artdmxoutput.h"

#include "core/core.h"
#include "journalrecorder.h"
#include "packetlog/packetjournal.h"
#include "packetlog/packetnames.h"
#include "renderpatch.h"
#include "rendertestkit.h"
#include "testutil.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QTest>

using namespace renderpatch;

namespace {

// A universe of channels 1..count holding 1, 2, 3, ... sent to `target`.
ilo::GlobalUniverseData universe(const QString &target, int count, int net = 0, int subNet = 0,
                                 int number = 0)
{
    // The buffer is 4096 bytes whatever `count` is, so maxChannel alone tells the output how many
    // channels are in use. `count` must not exceed 4096, or the loop writes past the array. Values
    // wrap at a byte: channel 255 holds 255, channel 256 holds 0 and channel 257 holds 1.
    ilo::GlobalUniverseData u;
    u.data = QByteArray(4096, '\0');
    for (int i = 0; i < count; ++i)
        u.data[i] = char(i + 1);
    u.maxChannel = quint16(count);
    u.target = QHostAddress(target);
    u.net = quint8(net);
    u.subnet = quint8(subNet);
    u.universe = quint8(number);
    return u;
}

// Expected payload with the same wrapping pattern as universe(), but exactly `count` bytes long,
// so a test can pad it or compare it directly with the bytes after a packet's header.
QByteArray counting(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(i + 1);
    return bytes;
}

// Keeps the packets handed over for recording and counts finished frames. endFrame() returns true
// so that a recording goes on until the output itself ends it.
struct Recorder : ilo::IFrameRecorder {
    QList<QByteArray> packets;
    int frames = 0;
    void appendPacket(const QByteArray &packet) override { packets.append(packet); }
    bool endFrame() override
    {
        ++frames;
        return true;
    }
};

} // namespace

class TestArtDmxOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<Core> core;
    // Core gets only a raw pointer to this socket; the fixture keeps the ownership and must
    // outlive every flush with it.
    std::unique_ptr<QUdpSocket> sender;
    std::unique_ptr<QUdpSocket> listener;
    // Shared by all tests of the class, while `recorded` is made anew for each. It is declared
    // before `recorded`, which holds its address, so it is also destroyed after it.
    PacketLog::PacketJournal journal;
    std::unique_ptr<JournalRecorder> recorded;

    // Collects datagrams until `expected` have arrived or 100 waits of 50 ms, about 5 s, have run
    // out. It may return fewer, and also more because the inner loop empties the queue, so callers
    // have to compare the size before they index into the result.
    QList<QByteArray> receiveAll(int expected)
    {
        QList<QByteArray> got;
        for (int i = 0; i < 100 && got.size() < expected; ++i) {
            if (!listener->hasPendingDatagrams())
                listener->waitForReadyRead(50);
            while (listener->hasPendingDatagrams())
                got.append(listener->receiveDatagram().data());
        }
        return got;
    }
    // Datagrams that arrived although none should have: anything queued after a short wait.
    int strayDatagrams()
    {
        // The result of the wait is ignored on purpose: a timeout is the good case here and simply
        // leaves the count at 0.
        listener->waitForReadyRead(100);
        int count = 0;
        while (listener->hasPendingDatagrams()) {
            listener->receiveDatagram();
            ++count;
        }
        return count;
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so settings made on
    // the Core do not leak from one row to the next.
    void init()
    {
        core = std::make_unique<Core>();
        sender = std::make_unique<QUdpSocket>();
        // Port 0 lets the system choose a free sending port. The listener, in contrast, needs
        // exactly 6454, the Art-Net port to which the output sends; the bind fails if something
        // else already holds that address and port.
        QVERIFY(sender->bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        listener = std::make_unique<QUdpSocket>();
        QVERIFY(listener->bind(QHostAddress(QStringLiteral("127.0.40.2")), 6454));
        core->artnetSocket = sender.get();
        core->packetJournal = &journal;
        core->artnetEnabled = true;
        recorded = std::make_unique<JournalRecorder>(&journal);
    }
    void cleanup()
    {
        recorded.reset();
        // Take the pointer out of the Core before the socket goes away, since the Core is
        // destroyed last and would otherwise hold a dangling pointer in between.
        core->artnetSocket = nullptr;
        listener.reset();
        sender.reset();
        core.reset();
    }

    // Lengths beyond one universe are for the devices that take them (here device 3, which
    // also sends ArtDmx); plain Art-Net stays within 512, see below.
    void artDmxLengthPerChannelMode_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("length");
        // Mode 0 sends the channels in use, rounded up to an even length: 17 becomes 18. The other
        // modes pad to a fixed size, and for device 0 that size stays at 512.
        QTest::newRow("mode 0 odd raised to even") << 0 << 0 << 17 << 18;
        QTest::newRow("mode 1") << 0 << 1 << 17 << 512;
        QTest::newRow("mode 2") << 3 << 2 << 600 << 1024;
        QTest::newRow("mode 3") << 3 << 3 << 3 << 2048;
        QTest::newRow("mode 4") << 3 << 4 << 3 << 4096;
        QTest::newRow("plain Art-Net mode 2 pads one universe") << 0 << 2 << 3 << 512;
        QTest::newRow("plain Art-Net mode 4 pads one universe") << 0 << 4 << 511 << 512;
        QTest::newRow("plain Art-Net full universe") << 0 << 0 << 512 << 512;
        QTest::newRow("device 3 beyond a universe") << 3 << 0 << 600 << 600;
    }
    void artDmxLengthPerChannelMode()
    {
        QFETCH(int, device);
        QFETCH(int, mode);
        QFETCH(int, channels);
        QFETCH(int, length);
        core->currentPatchProjectParams.device = device;
        core->artnetChannelMode = mode;
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        // The map key 1 only orders the universes. The address on the wire comes from net 1,
        // subnet 2 and number 18, of which only the low four bits count: 18 & 15 = 2.
        map.insert(1, universe(QStringLiteral("127.0.40.2"), channels, 1, 2, 18));
        output.flush(map);
        const auto got = receiveAll(1);
        QCOMPARE(got.size(), 1);
        // The fixed 16 bytes before the length: the Art-Net id with its zero, opcode 0x5000 low
        // byte first, version 14, sequence 0, physical 0, then 0x22 for subnet 2 and universe 2,
        // and 0x01 for the net.
        QByteArray expected = testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 00 00 22 01");
        // Unlike the opcode, the length goes out high byte first: 600 is 0x0258 and gives 02 58.
        expected.append(char(length >> 8)).append(char(length & 0xFF));
        QByteArray data = counting(channels);
        // Channels beyond those in use must arrive as zeros, for example one extra byte for 17
        // channels in mode 0.
        data.resize(length, '\0');
        expected.append(data);
        ILO_COMPARE_BYTES(got.first(), expected);
        const auto entries = recorded->records();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().outcome, PacketLog::Outcome::Ok);
        QCOMPARE(int(entries.first().wireLength), 18 + length);
        // The journal holds the three address parts as one number: 1 << 8 | 2 << 4 | 2 = 290.
        QCOMPARE(entries.first().universe, quint16(290));
    }

    // Plain Art-Net reaches standard nodes, which hold 512 channels per universe: of a universe
    // with more they get its first 512 channels; the dialects carry it whole.
    void plainArtNetBeyondOneUniverseSendsItsFirst512_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sentLength");
        QTest::newRow("600 channels") << 0 << 0 << 600 << 512;
        QTest::newRow("513 channels") << 0 << 0 << 513 << 512;
        QTest::newRow("600 channels in mode 2") << 0 << 2 << 600 << 512;
        QTest::newRow("4096 channels") << 0 << 0 << 4096 << 512;
        QTest::newRow("dialect keeps 600") << 1 << 0 << 600 << 600;
    }
    void plainArtNetBeyondOneUniverseSendsItsFirst512()
    {
        QFETCH(int, device);
        QFETCH(int, mode);
        QFETCH(int, channels);
        QFETCH(int, sentLength);
        core->currentPatchProjectParams.device = device;
        core->artnetChannelMode = mode;
        // The recorder's packets are padded by recordChannelMode, not by artnetChannelMode. Both
        // get the same mode here, otherwise the recorded bytes could not equal the sent ones at
        // the end of the test.
        core->recordChannelMode = mode;
        core->recording = true;
        Recorder recorder;
        ilo::ArtDmxOutput output(core.get());
        output.setRecorder(&recorder);
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), channels, 0, 0, 1));
        // A short second universe shows that cutting the first one down does not disturb the one
        // after it.
        map.insert(2, universe(QStringLiteral("127.0.40.2"), 6, 0, 0, 2));
        output.flush(map);
        const auto got = receiveAll(2);
        QCOMPARE(strayDatagrams(), 0);
        QCOMPARE(got.size(), 2);
        // Device 1 puts 12 bytes, a 2-byte prefix and a 10-byte model field, in front of the
        // 18-byte header, which makes 30. In both layouts the length is the last two bytes before
        // the channel data.
        const int header = device == 1 ? 30 : 18;
        QCOMPARE(got.first().size(), header + sentLength);
        // Length field, then the universe's first channels as they are.
        QCOMPARE(int(quint8(got.first().at(header - 2))), sentLength >> 8);
        QCOMPARE(int(quint8(got.first().at(header - 1))), sentLength & 0xFF);
        QCOMPARE(got.first().mid(header), counting(sentLength));
        // The next universe goes out as usual.
        QCOMPARE(got.last().size(), header + (mode == 2 ? 512 : 6));
        const auto entries = recorded->records();
        QCOMPARE(entries.size(), 2);
        for (const auto &entry : entries)
            QCOMPARE(entry.outcome, PacketLog::Outcome::Ok);
        QCOMPARE(int(entries.at(0).wireLength), header + sentLength);
        // The recording holds what the node received: a standalone controller sends its
        // records as they are.
        QCOMPARE(recorder.packets.size(), 2);
        QCOMPARE(recorder.packets.first(), got.first());
        QCOMPARE(recorder.packets.last(), got.last());
    }

    // The same through a whole render pass: a 200-LED strip (600 channels) on one Corvane.
    void renderPassOfAStripBeyondOneUniverse_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("sentLength");
        QTest::newRow("plain Art-Net") << 0 << 512;
        QTest::newRow("device 3") << 3 << 600;
    }
    void renderPassOfAStripBeyondOneUniverse()
    {
        QFETCH(int, device);
        QFETCH(int, sentLength);
        core->resolution = ilo::Resolution640x480;
        core->currentPatchProjectParams.device = device;
        ilo::Group group;
        // 200 LEDs of three channels give 600 channels on universe 3. The second strip has two
        // LEDs on universe 4 and shows that a normal universe still follows.
        group.corvanes.push_back(corvane({127, 0, 40, 2}, 0, 0, 3, rgbRow(200)));
        group.corvanes.push_back(corvane({127, 0, 40, 2}, 0, 0, 4, rgbRow(2)));
        group.scenes.append(rendertestkit::sceneWith(rendertestkit::addPreset(*core, 36), 36,
                                                     rendertestkit::addPreset(*core, 36), 36));
        group.currentScene = 0;
        core->groups = {group};
        QList<QPointF> at;
        // One position for each of the 202 LEDs of both strips, at pixel centres of a 200-wide
        // row. The modulo starts the second strip at the left again: LED 200 gets x = 0.5 / 200 =
        // 0.0025, like LED 0.
        for (int i = 0; i < 202; ++i)
            at.append(QPointF((i % 200 + 0.5) / 200.0, 0.5));
        FrameRendererThread thread(core.get());
        thread.setHooks(rendertestkit::gradientHooks());
        // The target is registered under the group's id, so core->groups must be filled before
        // this line.
        thread.ledTargets().setTarget(core->groups[0].id,
                                      std::make_shared<rendertestkit::RecordingTarget>(at));
        thread.renderOnePass();
        const auto got = receiveAll(2);
        QCOMPARE(strayDatagrams(), 0);
        QCOMPARE(got.size(), 2);
        // Byte 14 holds subnet and universe in the 18-byte header. Neither device in this table
        // sends a prefix, so the offset is the same for both.
        QCOMPARE(int(quint8(got.first().at(14))), 3);
        QCOMPARE(got.first().size(), 18 + sentLength);
        QCOMPARE(int(quint8(got.last().at(14))), 4);
        const auto entries = recorded->records();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.first().universe, quint16(3));
        QCOMPARE(int(entries.first().wireLength), 18 + sentLength);
        QCOMPARE(entries.first().outcome, PacketLog::Outcome::Ok);
    }

    void deviceDialect_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("device 1") << 1 << testutil::fromHex("54 4F 56 36 53 00 00 00 00 00");
        QTest::newRow("device 2") << 2 << testutil::fromHex("54 4F 56 38 00 00 00 00 00 00");
        QTest::newRow("device 5") << 5 << testutil::fromHex("43 41 44 4F 52 00 00 00 00 00");
    }
    void deviceDialect()
    {
        QFETCH(int, device);
        QFETCH(QByteArray, model);
        core->currentPatchProjectParams.device = device;
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 17, 0, 1, 5));
        output.flush(map);
        const auto got = receiveAll(1);
        QCOMPARE(got.size(), 1);
        // Packets of these devices begin with two fixed bytes and a 10-byte model field,
        // zero-filled at its end, which is the only part that differs between the rows.
        QByteArray expected = testutil::fromHex("01 00");
        expected += model;
        // The header keeps the Art-Net layout but carries opcode 0x5300 instead of 0x5000. Subnet
        // 1 and universe 5 give 0x15, and 17 channels raised to even give the length 00 12, which
        // is 18.
        expected += testutil::fromHex("41 72 74 2D 4E 65 74 00 00 53 00 0E 00 00 15 00 00 12");
        QByteArray data = counting(17);
        data.append('\0');
        expected += data;
        ILO_COMPARE_BYTES(got.first(), expected);
    }

    void artDmxDevices_data()
    {
        QTest::addColumn<int>("device");
        // These device numbers share the plain ArtDmx layout without a prefix, so one expected
        // packet serves all rows.
        for (int device : {0, 3, 4, 6, 7})
            QTest::newRow(qPrintable(QString::number(device))) << device;
    }
    void artDmxDevices()
    {
        QFETCH(int, device);
        core->currentPatchProjectParams.device = device;
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 3));
        output.flush(map);
        const auto got = receiveAll(1);
        QCOMPARE(got.size(), 1);
        // Three channels go out with a zero pad: the Length is always even.
        ILO_COMPARE_BYTES(got.first(), testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 00 "
                                                         "00 00 00 00 04 01 02 03 00"));
    }

    void unknownDeviceSendsNothing()
    {
        // 8 lies outside the device numbers that the tests above expect packets for. The output
        // must drop the universe rather than fall back to plain ArtDmx.
        core->currentPatchProjectParams.device = 8;
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 3));
        output.flush(map);
        QCOMPARE(strayDatagrams(), 0);
    }

    void universesGoOutInKeyOrderAndEmptyOnesAreSkipped()
    {
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        // Inserted as 5, 2, 3 so that insertion order and key order differ. Key and universe
        // number are equal, which lets byte 14 tell the order of arrival. Universe 3 has no
        // channels and must not produce a datagram.
        map.insert(5, universe(QStringLiteral("127.0.40.2"), 2, 0, 0, 5));
        map.insert(2, universe(QStringLiteral("127.0.40.2"), 1, 0, 0, 2));
        map.insert(3, universe(QStringLiteral("127.0.40.2"), 0, 0, 0, 3));
        output.flush(map);
        const auto got = receiveAll(2);
        QCOMPARE(got.size(), 2);
        QCOMPARE(int(got.at(0).at(14)), 2);
        QCOMPARE(int(got.at(1).at(14)), 5);
        QCOMPARE(strayDatagrams(), 0);
    }

    void testModeSendsNothingAndLogsTheReason()
    {
        core->testMode = true;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // The second target was last heard from 60 s ago and counts as offline. The first was
        // never reported at all, and such a device is not held to be offline: its universe gets
        // the TestMode reason below.
        core->updateDeviceLiveliness(QStringLiteral("127.0.40.3"), now - 60000);
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 4));
        map.insert(2, universe(QStringLiteral("127.0.40.3"), 4));
        output.flush(map);
        QCOMPARE(strayDatagrams(), 0);
        const auto entries = recorded->records();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).outcome, PacketLog::Outcome::NotSent);
        QCOMPARE(entries.at(0).skipReason, PacketLog::SkipReason::TestMode);
        // In test mode the packet is still built and captured: 18 header bytes and 4 channels. For
        // an offline device no bytes are captured, yet the record still gives the opcode and the
        // 22 bytes the packet would have had.
        QCOMPARE(int(entries.at(0).capturedLength), 22);
        QCOMPARE(entries.at(1).outcome, PacketLog::Outcome::NotSent);
        // The offline reason wins over test mode when both apply.
        QCOMPARE(entries.at(1).skipReason, PacketLog::SkipReason::DeviceOffline);
        QCOMPARE(int(entries.at(1).capturedLength), 0); // not built
        QCOMPARE(entries.at(1).artnetOpcode, quint16(0x5000));
        QCOMPARE(int(entries.at(1).wireLength), 22);
    }

    void offlineDeviceSendsNothing()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // One millisecond beyond the 30 s limit, so the age is past it however quickly flush()
        // follows.
        core->updateDeviceLiveliness(QStringLiteral("127.0.40.2"), now - 30001);
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 4));
        output.flush(map);
        QCOMPARE(strayDatagrams(), 0);
        const auto entries = recorded->records();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().skipReason, PacketLog::SkipReason::DeviceOffline);

        // A reply within the last 30 s brings it back.
        recorded->clear();
        core->updateDeviceLiveliness(QStringLiteral("127.0.40.2"));
        output.flush(map);
        QCOMPARE(receiveAll(1).size(), 1);
    }

    void outputOffWhileRecordingRecordsAndLogsClosedOutput()
    {
        core->artnetEnabled = false;
        core->recording = true;
        // With recording on, flush() still builds packets although the output is closed. Mode 1
        // pads the 4 channels to 512 for the recorder.
        core->recordChannelMode = 1;
        core->recordTargetFrames = 2;
        Recorder recorder;
        ilo::ArtDmxOutput output(core.get());
        output.setRecorder(&recorder);
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 4));
        output.flush(map);
        QCOMPARE(strayDatagrams(), 0);
        QCOMPARE(recorded->records().size(), 1);
        QCOMPARE(recorded->records().first().skipReason, PacketLog::SkipReason::TransferClosed);
        QCOMPARE(recorder.packets.size(), 1);
        QCOMPARE(recorder.packets.first().size(), 18 + 512);
        QCOMPARE(recorder.frames, 1);
        // Each flush() ends one recorded frame. After the first, 1 of 2 target frames is done and
        // the recording must still run; the second reaches the target.
        QVERIFY(core->recording.load());
        output.flush(map);
        QCOMPARE(recorder.frames, 2);
        QVERIFY(!core->recording.load()); // stops itself after the target frame count
    }

    // A frame's sends go out in batches: every universe arrives once, in key order, with its own
    // bytes, and the journal has one record per datagram in the same order, also when a skipped
    // universe lies between sends and on a dual-stack socket.
    void batchedSendsKeepOrderBytesAndJournal_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("dualStack");
        QTest::addColumn<int>("offlineAt"); // -1: none
        QTest::newRow("one") << 1 << false << -1;
        // 64 and 65 lie on both sides of the batch limit, so the last universe of the second row
        // needs a batch of its own.
        QTest::newRow("one full batch") << 64 << false << -1;
        QTest::newRow("batch and one") << 65 << false << -1;
        QTest::newRow("200 on a dual-stack socket") << 200 << true << -1;
        QTest::newRow("offline universe between sends") << 150 << false << 70;
    }
    void batchedSendsKeepOrderBytesAndJournal()
    {
        QFETCH(int, count);
        QFETCH(bool, dualStack);
        QFETCH(int, offlineAt);
        if (dualStack) {
            // Replaces the socket from init(), which destroys the old one, so the Core's pointer
            // has to be set again before flush(). QHostAddress::Any binds for IPv4 and IPv6
            // together.
            sender = std::make_unique<QUdpSocket>();
            QVERIFY(sender->bind(QHostAddress(QHostAddress::Any), 0));
            core->artnetSocket = sender.get();
        }
        core->updateDeviceLiveliness(QStringLiteral("127.0.40.3"),
                                     QDateTime::currentMSecsSinceEpoch() - 60000);
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        for (int i = 0; i < count; ++i) {
            const QString target = i == offlineAt ? QStringLiteral("127.0.40.3")
                                                  : QStringLiteral("127.0.40.2");
            // Spreads i over the address parts so that the combined universe number equals i: 70
            // gives subnet 4 and number 6, 0x46 = 70. Lengths run from 2 to 8 channels, so
            // neighbouring packets differ in size and a mixed-up length shows.
            ilo::GlobalUniverseData u = universe(target, 2 + i % 7, i / 256, (i / 16) % 16, i % 16);
            // The first channel carries i itself, which ties the payload to its universe; counts
            // stay below 256, so no value repeats.
            u.data[0] = char(i & 0xFF);
            map.insert(quint64(i), u);
        }
        output.flush(map);
        // The offline universe gets a journal record but no datagram, so the journal has `count`
        // entries and the listener one fewer.
        const int sent = offlineAt >= 0 ? count - 1 : count;
        const auto got = receiveAll(sent);
        QCOMPARE(got.size(), sent);
        int k = 0;
        for (int i = 0; i < count; ++i) {
            if (i == offlineAt)
                continue;
            const ilo::GlobalUniverseData &u = map.value(quint64(i));
            // The expected packet comes from the output's own builder, so this checks order and
            // pairing of address and data; the byte layout is checked against literal bytes in the
            // tests above.
            ILO_COMPARE_BYTES(got.at(k), ilo::ArtDmxOutput::buildPacket(
                                             u, 0, ilo::ArtDmxOutput::packetDataLength(u, 0, 0)));
            ++k;
        }
        QCOMPARE(strayDatagrams(), 0);
        const auto entries = recorded->records();
        QCOMPARE(entries.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(entries.at(i).universe, quint16(((i / 256) << 8) | (((i / 16) % 16) << 4)
                                                     | (i % 16)));
            if (i == offlineAt) {
                QCOMPARE(entries.at(i).outcome, PacketLog::Outcome::NotSent);
                QCOMPARE(entries.at(i).skipReason, PacketLog::SkipReason::DeviceOffline);
            } else {
                QCOMPARE(entries.at(i).outcome, PacketLog::Outcome::Ok);
                // After the skipped universe the datagrams lag one behind the journal: with 70
                // offline, record 71 belongs to datagram 70.
                QCOMPARE(int(entries.at(i).wireLength), int(got.at(i < offlineAt || offlineAt < 0
                                                                       ? i : i - 1).size()));
            }
        }
    }

    void nothingHappensWithoutOutputOrRecording()
    {
        core->artnetEnabled = false;
        ilo::ArtDmxOutput output(core.get());
        ilo::UniverseMap map;
        map.insert(1, universe(QStringLiteral("127.0.40.2"), 4));
        output.flush(map);
        QCOMPARE(strayDatagrams(), 0);
        // With output closed and no recording there is not even a TransferClosed record, unlike in
        // the recording test above.
        QVERIFY(recorded->records().isEmpty());
    }
};

// Needs an application object for the sockets but no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestArtDmxOutput)
#include "test_artdmxoutput.moc"
