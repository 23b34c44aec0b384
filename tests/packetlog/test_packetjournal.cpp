/*
 * Tests the journal that records sent, received and withheld datagrams, from the log calls to the
 * signal that delivers the records and the temporary file that holds them. Most tests put a
 * JournalRecorder on a journal, which keeps a capture running while it lives, make log calls and
 * compare the records it collected. The recorder has to come first, since calls outside a capture
 * are discarded. The thinner and the ring buffer are also tested on their own, and a last test
 * lets four threads log while captures start and stop.
 */
#include "journalrecorder.h"
#include "packetlog/packetjournal.h"
#include "platform/programfolders.h"
#include "packetlog/recordring.h"
#include "recordfactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>
#include <QFileDevice>
#include <QIODevice>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

using namespace PacketLog;

namespace {

// The address the system sends from to `target` when the socket leaves it the choice, as a
// connected datagram socket reads it; 0 without a route.
quint32 routeSource(const QString &target)
{
    // Connecting a datagram socket sends nothing; it only makes the system choose a route, and
    // with it the local address that is read below.
    QUdpSocket probe;
    probe.connectToHost(QHostAddress(target), 6454);
    if (!probe.waitForConnected(1000))
        return 0;
    return probe.localAddress().toIPv4Address();
}

} // namespace

class TestPacketJournal : public QObject
{
    Q_OBJECT

    QTemporaryDir runtime;

private slots:
    // Qt Test runs this once before the other tests, so every journal below sees the changed
    // environment. Qt accepts a runtime folder only if its owner alone has access, hence the
    // permissions.
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
    }

    void defaultRecord()
    {
        PacketRecord r;
        const auto *bytes = reinterpret_cast<const uchar *>(&r);
        // Goes through the raw bytes, padding included: all are zero except byte 32, which holds
        // 17, the protocol number of UDP. Records are written to the file as they lie in memory,
        // so a moved field or an uninitialized gap would show up there.
        for (int i = 0; i < int(sizeof r); ++i)
            QCOMPARE(int(bytes[i]), i == 32 ? 17 : 0);
        // These numbers are stored in the records as well; inserting a value in the middle of an
        // enum would change the meaning of files already written.
        QCOMPARE(int(Direction::In), 1);
        QCOMPARE(int(Outcome::Partial), 3);
        QCOMPARE(int(SkipReason::InvalidTarget), 5);
    }

    void fillsRecords()
    {
        PacketJournal journal;
        JournalRecorder recorded(&journal);
        const QByteArray dmx = recordfactory::artDmx(530);
        QByteArray odd = dmx;
        // The universe is read low byte first, without the top bit of the high byte: 0x05 and 0x81
        // give 0x0105, not 0x8105.
        odd[14] = char(0x05);
        odd[15] = char(0x81);
        // Byte 14 is present but byte 15 is not, so the opcode can be read and the universe
        // cannot.
        const QByteArray fifteen = recordfactory::artDmx(18).left(15);
        const QByteArray eleven = recordfactory::artDmx(18).left(11);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        journal.logSend(QHostAddress("10.99.0.2"), 6454, dmx.constData(), 530, 530);
        // Only 100 of 530 bytes were written, which makes the outcome Partial without an error
        // code.
        journal.logSend(QHostAddress("10.99.0.2"), 6454, odd.constData(), 530, 100);
        journal.logReceive(QHostAddress("10.99.0.3"), 6455, fifteen.constData(), 15);
        journal.logSkip(QHostAddress("::1"), 6454, eleven.constData(), 11, SkipReason::TestMode);
        // There is no payload here, so the opcode, universe and length come from the caller, and
        // no bytes are captured.
        journal.logSkipTarget(QHostAddress("10.99.0.4"), 6454, kOpArtDmx, 7, 530,
                              SkipReason::DeviceOffline);
        // The length is more than 16 bits can hold and there is no data: wireLength must stop at
        // 65535 instead of wrapping to 4464, and the null pointer must not be read.
        journal.logSend(QHostAddress("10.99.0.2"), 6454, nullptr, 70000, 0);
        const auto records = recorded.records();
        QCOMPARE(records.size(), 6);

        const PacketRecord &sent = records.at(0);
        QVERIFY(sent.timestamp >= before);
        QCOMPARE(sent.dstIp, recordfactory::ip("10.99.0.2"));
        // Sent from a socket bound to every address: from the address of the system's route.
        QCOMPARE(sent.srcIp, routeSource(QStringLiteral("10.99.0.2")));
        QCOMPARE(sent.dstPort, quint16(6454));
        QCOMPARE(int(sent.wireLength), 530);
        // A record keeps at most the first 256 bytes; wireLength still tells the full size.
        QCOMPARE(int(sent.capturedLength), 256);
        QVERIFY(std::memcmp(sent.data, dmx.constData(), 256) == 0);
        QCOMPARE(sent.outcome, Outcome::Ok);
        QCOMPARE(sent.artnetOpcode, kOpArtDmx);
        QCOMPARE(sent.universe, quint16(1));
        QCOMPARE(int(sent.ipProtocol), 17);
        QCOMPARE(int(sent.byCapture), 0);

        QCOMPARE(records.at(1).outcome, Outcome::Partial);
        QCOMPARE(records.at(1).errorCode, 0);
        QCOMPARE(records.at(1).universe, quint16(0x0105));

        const PacketRecord &in = records.at(2);
        QCOMPARE(in.direction, Direction::In);
        QCOMPARE(in.srcIp, recordfactory::ip("10.99.0.3"));
        QCOMPARE(in.srcPort, quint16(6455));
        QCOMPARE(in.artnetOpcode, kOpArtDmx);
        QCOMPARE(in.universe, quint16(0)); // too short for the port address

        QCOMPARE(records.at(3).artnetOpcode, quint16(0)); // too short for an opcode
        QCOMPARE(records.at(3).dstIp, 0u);                // not IPv4
        QCOMPARE(records.at(3).skipReason, SkipReason::TestMode);
        QCOMPARE(records.at(3).outcome, Outcome::NotSent);

        const PacketRecord &target = records.at(4);
        QCOMPARE(target.outcome, Outcome::NotSent);
        QCOMPARE(target.universe, quint16(7));
        QCOMPARE(int(target.capturedLength), 0);
        QCOMPARE(int(target.wireLength), 530);

        QCOMPARE(int(records.at(5).wireLength), 65535);
        QCOMPARE(int(records.at(5).capturedLength), 256);
        QCOMPARE(int(records.at(5).data[0]), 0); // no payload pointer: nothing copied
    }

    // A datagram the program sent names the end it left from: the sending socket's bound
    // address and port, or, for a socket bound to every address, the source of the route the
    // system picks. A datagram withheld left from nowhere.
    void ownSendsNameTheirSource_data()
    {
        QTest::addColumn<QString>("bound"); // empty: no socket end given
        QTest::addColumn<quint16>("port");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("withheld");
        QTest::addColumn<QString>("source"); // "route": what the system's route gives
        QTest::newRow("bound to an address") << QStringLiteral("127.0.0.1") << quint16(40001)
                                             << QStringLiteral("127.0.40.2") << false
                                             << QStringLiteral("127.0.0.1");
        QTest::newRow("bound to every address")
            << QStringLiteral("0.0.0.0") << quint16(6454) << QStringLiteral("127.0.40.2")
            << false << QStringLiteral("route");
        QTest::newRow("no end given") << QString() << quint16(0) << QStringLiteral("127.0.40.2")
                                      << false << QStringLiteral("route");
        // A withheld datagram gets no source address, but the port of its socket is still
        // recorded, since the port column is also the expected value.
        QTest::newRow("withheld") << QStringLiteral("0.0.0.0") << quint16(6454)
                                  << QStringLiteral("127.0.40.2") << true << QString();
    }
    void ownSendsNameTheirSource()
    {
        QFETCH(QString, bound);
        QFETCH(quint16, port);
        QFETCH(QString, target);
        QFETCH(bool, withheld);
        QFETCH(QString, source);
        PacketJournal journal;
        JournalRecorder recorded(&journal);
        // Left at its default when no socket end is given, in which case the journal has to look
        // up the route itself.
        SendingEnd from;
        if (!bound.isEmpty())
            from = {QHostAddress(bound).toIPv4Address(), port};
        const QByteArray dmx = recordfactory::artDmx(40);
        if (withheld)
            journal.logSkip(QHostAddress(target), 6454, dmx.constData(), 40,
                            SkipReason::TransferClosed, from);
        else
            journal.logSend(QHostAddress(target), 6454, dmx.constData(), 40, 40, from);
        const auto records = recorded.records();
        QCOMPARE(records.size(), 1);
        const quint32 expected = source == QLatin1String("route") ? routeSource(target)
                                 : source.isEmpty()             ? 0u
                                                                : recordfactory::ip("127.0.0.1");
        // Without a route both sides would be 0 and the comparison would pass without testing
        // anything, so this fails first.
        QVERIFY(source != QLatin1String("route") || expected != 0);
        QCOMPARE(records.first().srcIp, expected);
        QCOMPARE(records.first().srcPort, port);
        QCOMPARE(records.first().dstIp, QHostAddress(target).toIPv4Address());
    }

    void failedSendCarriesTheSocketError()
    {
        PacketJournal journal;
        JournalRecorder recorded(&journal);
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress::LocalHost, 0));
        // 70000 bytes are more than a UDP datagram can carry, so the system refuses the write and
        // sets errno.
        const QByteArray huge(70000, 'x');
        const qint64 written = socket.writeDatagram(huge, QHostAddress::LocalHost, 6454);
        QCOMPARE(written, qint64(-1));
        // The journal takes the reason from errno, so nothing that may change errno should come
        // between the failed write and this call.
        journal.logSend(QHostAddress::LocalHost, 6454, huge.constData(), int(huge.size()),
                        written);
        errno = ENETUNREACH;
        journal.logSend(QHostAddress::LocalHost, 6454, huge.constData(), 10, -1);
        const auto records = recorded.records();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).outcome, Outcome::Failed);
        // Error codes are stored as Winsock numbers on this platform too: EMSGSIZE becomes 10040,
        // and ENETUNREACH becomes 10051.
        QCOMPARE(records.at(0).errorCode, 10040);
        QCOMPARE(records.at(1).errorCode, 10051);
    }

    void nothingBeforeStartOrAfterStop()
    {
        PacketJournal journal;
        const QByteArray dmx = recordfactory::artDmx(20);
        // Calls made while no capture runs leave no trace: they neither mark the journal as
        // unsaved nor count as dropped.
        journal.logSend(QHostAddress::LocalHost, 6454, dmx.constData(), 20, 20);
        journal.appendCaptured(PacketRecord());
        QVERIFY(!journal.hasUnsavedData());
        QCOMPARE(journal.droppedCount(), 0);
        {
            JournalRecorder recorded(&journal);
            journal.logReceive(QHostAddress::LocalHost, 6454, dmx.constData(), 20);
            QCOMPARE(recorded.records().size(), 1);
            QVERIFY(journal.hasUnsavedData());
            // Clears the mark while the capture is still running; the check after the block then
            // shows that a late call does not set it again.
            journal.markSaved();
            QVERIFY(!journal.hasUnsavedData());
        }
        QVERIFY(!journal.isCapturing());
        journal.logSkip(QHostAddress::LocalHost, 6454, dmx.constData(), 20, SkipReason::NoSocket);
        QVERIFY(!journal.hasUnsavedData());
        QCOMPARE(journal.droppedCount(), 0);
    }

    void startTwiceKeepsTheCapture()
    {
        PacketJournal journal;
        QVERIFY(journal.start());
        const QString path = journal.tempFilePath();
        QVERIFY(!path.isEmpty());
        // Starting a running capture reports success and changes nothing; a new file here would
        // cut off the records already written. A second stop is harmless too.
        QVERIFY(journal.start());
        QCOMPARE(journal.tempFilePath(), path);
        journal.stop();
        journal.stop();
    }

    void temporaryFileIsPrivateAndReused()
    {
        PacketJournal journal;
        // Declared outside the block because the file stays on disk after the capture ends and is
        // examined then.
        QString path;
        {
            JournalRecorder recorded(&journal);
            path = journal.tempFilePath();
            const QByteArray dmx = recordfactory::artDmx(20);
            for (int i = 0; i < 3; ++i)
                journal.logReceive(QHostAddress::LocalHost, 6454, dmx.constData(), 20);
            QCOMPARE(recorded.records().size(), 3);
        }
        const QFileInfo info(path);
        QVERIFY(info.fileName().startsWith(QStringLiteral("halvora_netlog_")));
        QVERIFY(info.fileName().endsWith(QStringLiteral(".hlog")));
        // Eight characters stand between the prefix and the suffix; the digits in this literal
        // only serve to count the length.
        QCOMPARE(info.fileName().size(), int(strlen("halvora_netlog_12345678.hlog")));
        // Under the system's temporary-files folder, in a folder of this user's alone.
        QCOMPARE(info.absolutePath(), QFileInfo(ilo::scratchFilesFolder()).absoluteFilePath());
        QVERIFY(info.absolutePath().startsWith(QDir::tempPath()));
        // In Qt's permission flags 0x0070 covers the group and 0x0007 everyone else, so none of
        // those bits may be set.
        QCOMPARE(QFileInfo(info.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
        // The file has no header or separators, just the records one after another.
        QCOMPARE(info.size(), 3 * qint64(sizeof(PacketRecord)));
        {
            JournalRecorder recorded(&journal); // the second capture truncates the same file
            QCOMPARE(journal.tempFilePath(), path);
            journal.logReceive(QHostAddress::LocalHost, 6454, "x", 1);
            QCOMPARE(recorded.records().size(), 1);
        }
        // One record, not four: the second capture started from an empty file.
        QCOMPARE(QFileInfo(path).size(), qint64(sizeof(PacketRecord)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        PacketRecord back;
        // Reading straight into a record works only because the file holds its exact memory image.
        QCOMPARE(file.read(reinterpret_cast<char *>(&back), sizeof back), qint64(sizeof back));
        QCOMPARE(int(back.data[0]), int('x'));
    }

    void recordsReachTheGuiThreadQueued()
    {
        PacketJournal journal;
        QList<PacketRecord> got;
        QThread *receiver = nullptr;
        // With this as context, a signal emitted on another thread is queued and the lambda runs
        // in the test's thread. That is why plain variables will do here, unlike in the test with
        // four producers.
        connect(&journal, &PacketJournal::recordsReady, this,
                [&](const QList<PacketRecord> &batch) {
                    got += batch;
                    receiver = QThread::currentThread();
                });
        QVERIFY(journal.start());
        journal.logReceive(QHostAddress::LocalHost, 6454, "abc", 3);
        // Runs the event loop while it waits; without that a queued signal would not be delivered.
        QTRY_COMPARE(got.size(), 1);
        QCOMPARE(receiver, QThread::currentThread());
        journal.stop();
    }

    void thinning_data()
    {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<QList<int>>("outcomes");
        QTest::addColumn<QList<qint64>>("kept");
        QList<qint64> stream;
        for (qint64 t = 0; t <= 600; t += 33)
            stream.append(t);
        // The interval counts from the last kept record. After 0, 231 is too early and 264 is
        // kept; from there 495 is too early and 528 is kept.
        QTest::newRow("33 ms stream") << stream << QList<int>(stream.size(), 0)
                                      << QList<qint64>{0, 264, 528};
        // The limit is inclusive: exactly 250 ms after the last kept record is enough.
        QTest::newRow("249 ms is too early") << QList<qint64>{0, 249, 250}
                                             << QList<int>{0, 0, 0} << QList<qint64>{0, 250};
        // A changed outcome is kept whatever the time, both when it changes at 10 and when it
        // changes back at 20. At 30 nothing has changed and only 10 ms have passed, so that record
        // is dropped.
        QTest::newRow("outcome change at once")
            << QList<qint64>{0, 10, 20, 30} << QList<int>{0, 2, 0, 0}
            << QList<qint64>{0, 10, 20};
    }
    void thinning()
    {
        QFETCH(QList<qint64>, times);
        QFETCH(QList<int>, outcomes);
        QFETCH(QList<qint64>, kept);
        ArtDmxThinner thinner;
        QList<qint64> got;
        // Fed in between the records of universe 1 and with the same times. If the thinner kept
        // one state for all universes, each would disturb the pace of the other.
        PacketRecord other = recordfactory::record(recordfactory::artDmx(40, 2));
        for (int i = 0; i < times.size(); ++i) {
            PacketRecord r = recordfactory::record(recordfactory::artDmx(40, 1));
            r.timestamp = times.at(i);
            r.outcome = Outcome(outcomes.at(i));
            if (thinner.shouldKeep(r, false))
                got.append(r.timestamp);
            other.timestamp = times.at(i); // another universe keeps its own pace
            QCOMPARE(thinner.shouldKeep(other, false), thinnerOtherExpected(i, times));
        }
        QCOMPARE(got, kept);
        PacketRecord poll;
        poll.artnetOpcode = kOpArtPoll;
        // Thinning applies to ArtDmx only; a poll passes even with timestamp 0.
        QVERIFY(thinner.shouldKeep(poll, false));
        PacketRecord again = recordfactory::record(recordfactory::artDmx(40, 1));
        again.timestamp = times.last();
        // The second argument turns thinning off. This record would otherwise be dropped: in the
        // first row it comes at 594, only 66 ms after the one kept at 528.
        QVERIFY(thinner.shouldKeep(again, true)); // every packet
    }

    void ringDropsAndSkipsTheHole()
    {
        auto ring = RecordRing::create();
        QVERIFY(ring);
        ring->reset();
        PacketRecord r;
        for (int i = 0; i < RecordRing::kSlots; ++i) {
            r.timestamp = i;
            QVERIFY(ring->push(r));
        }
        r.timestamp = -1;
        // The refused push still uses up a position, which leaves a hole that the reader has to
        // step over later.
        QVERIFY(!ring->push(r)); // every slot still full
        QCOMPARE(ring->droppedCount(), 1);
        QList<PacketRecord> out;
        // Draining takes the oldest records first and frees their slots, so that the next push
        // succeeds.
        QCOMPARE(ring->drainInto(out, 100), 100);
        QCOMPARE(out.first().timestamp, 0);
        QCOMPARE(out.last().timestamp, 99);
        r.timestamp = 1000000;
        QVERIFY(ring->push(r)); // lands after the dropped position
        out.clear();
        // kSlots - 100 of the old records are left, plus the one pushed after the hole; the hole
        // itself is not counted.
        QCOMPARE(ring->drainInto(out, RecordRing::kSlots), RecordRing::kSlots - 100 + 1);
        // The drain starts at timestamp 100, so index kSlots - 101 is the last record from before
        // the hole.
        QCOMPARE(out.at(RecordRing::kSlots - 101).timestamp, RecordRing::kSlots - 1);
        QCOMPARE(out.last().timestamp, 1000000); // the hole did not stall the drain
        r.timestamp = 7;
        QVERIFY(ring->push(r));
        out.clear();
        QCOMPARE(ring->drainInto(out, 10), 1);
        // Equal positions mean the ring is empty, so the hole must have been counted as read too.
        QCOMPARE(ring->readPosition(), ring->writePosition());
    }

    void fourProducersWhileStartAndStopAlternate()
    {
        PacketJournal journal;
        // Atomic because the direct connection below runs the lambda on whichever thread emits the
        // signal.
        std::atomic<qint64> delivered{0};
        connect(
            &journal, &PacketJournal::recordsReady, this,
            [&](const QList<PacketRecord> &batch) { delivered += batch.size(); },
            Qt::DirectConnection);
        // Without this the thinner would drop most of the repeated sends, and far fewer records
        // would go through the ring.
        journal.setLogEveryPacket(true);
        std::atomic<bool> done{false};
        // The producers log without pause across every start and stop, so calls fall before,
        // during and after a capture and at the moments in between.
        std::vector<std::thread> producers;
        const QByteArray dmx = recordfactory::artDmx(530);
        for (int p = 0; p < 4; ++p) {
            // p is copied because the loop changes it while the thread runs; the rest is shared by
            // reference and has to outlive the threads.
            producers.emplace_back([&, p] {
                const QHostAddress target(QStringLiteral("10.99.0.%1").arg(p + 2));
                while (!done.load()) {
                    journal.logSend(target, 6454, dmx.constData(), int(dmx.size()), 530);
                    journal.logSkip(target, 6454, dmx.constData(), int(dmx.size()),
                                    SkipReason::TestMode);
                }
            });
        }
        for (int round = 0; round < 40; ++round) {
            QVERIFY(journal.start());
            QThread::msleep(2); // let the producers run into a capture
            journal.stop();
        }
        // The threads must be joined before the test returns, since they use the journal and the
        // flag on this stack.
        done = true;
        for (auto &t : producers)
            t.join();
        QVERIFY(delivered.load() > 0);
        QVERIFY(!journal.isCapturing());
    }

private:
    // Replays the thinning rule from the first time for each index, as a reference independent of
    // the thinner. For the times 0, 249 and 250, index 1 gives false and index 2 gives true, as
    // 250 is measured from 0.
    static bool thinnerOtherExpected(int i, const QList<qint64> &times)
    {
        // Universe 2 only ever sees Ok records at the same times: keep the first and then one
        // every 250 ms or more.
        qint64 last = times.first();
        if (i == 0)
            return true;
        for (int j = 1; j <= i; ++j) {
            if (times.at(j) - last >= 250) {
                if (j == i)
                    return true;
                // An earlier record was kept, so the interval starts again from its time.
                last = times.at(j);
            }
        }
        return false;
    }
};

// Runs without a GUI but still creates the application object that the event loop needs for queued
// signals.
QTEST_GUILESS_MAIN(TestPacketJournal)
#include "test_packetjournal.moc"
