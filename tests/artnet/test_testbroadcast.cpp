#include "artnet/devicetable.h"
#include "artnet/testbroadcastthread.h"

#include "artdmxframe.h"
#include "core/core.h"
#include "journalrecorder.h"
#include "packetlog/packetjournal.h"
#include "testutil.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QTest>
#include <QEvent>
#include <QMutexLocker>
#include <QSignalSpy>

#include <atomic>

using ilo::DeviceManagerEntry;

namespace {

const QString kNodeA = QStringLiteral("127.0.50.2");
const QString kNodeB = QStringLiteral("127.0.50.3");

DeviceManagerEntry row(const QString &ip, int universe, int length, bool enabled)
{
    DeviceManagerEntry r = ilo::newDeviceRow();
    r.ip = ip;
    r.universeNumber = universe;
    r.ch_Lenght = length;
    r.isEnabled = enabled;
    return r;
}

// ArtDmx header for `length` data bytes on `universe`, then the data.
QByteArray artDmx(int universe, const QByteArray &data)
{
    QByteArray d = testutil::fromHex("41 72 74 2D 4E 65 74 00" // "Art-Net" and NUL
                                     "00 50"                   // OpDmx, little-endian
                                     "00 0E"                   // protocol 14
                                     "00 00");                 // sequence, physical
    d.append(char(universe & 0xFF)).append(char(universe >> 8)); // universe, little-endian
    d.append(char(data.size() >> 8)).append(char(data.size() & 0xFF)); // length, big-endian
    return d + data;
}

bool isBlackout(const QByteArray &datagram)
{
    const QByteArray data = datagram.mid(ilo::kArtDmxHeaderSize);
    return !data.isEmpty() && data.count('\0') == data.size();
}

// The index of the one channel at 255 in a counting frame, -1 for anything else.
int countedChannel(const QByteArray &datagram)
{
    const QByteArray data = datagram.mid(ilo::kArtDmxHeaderSize);
    if (data.count('\0') != data.size() - 1)
        return -1;
    const int at = int(data.indexOf(char(0xFF)));
    return at;
}

} // namespace

class TestTestBroadcast : public QObject
{
    Q_OBJECT

    std::unique_ptr<Core> core;
    std::unique_ptr<QUdpSocket> sender;
    std::unique_ptr<QUdpSocket> nodeA;
    std::unique_ptr<QUdpSocket> nodeB;
    std::unique_ptr<TestBroadcastThread> thread;
    PacketLog::PacketJournal journal;
    std::unique_ptr<JournalRecorder> recorded;
    QList<int> addresses;
    QList<QPair<int, QString>> countedDevices;

    static QList<QByteArray> receive(QUdpSocket &socket, int count, int timeoutMs = 5000)
    {
        QList<QByteArray> got;
        QDeadlineTimer deadline(timeoutMs);
        while (got.size() < count && !deadline.hasExpired()) {
            if (!socket.hasPendingDatagrams()
                && !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                continue;
            while (socket.hasPendingDatagrams() && got.size() < count)
                got.append(socket.receiveDatagram().data());
        }
        return got;
    }
    // Datagrams that arrive within a short window although none should.
    static int stray(QUdpSocket &socket, int windowMs = 200)
    {
        int count = 0;
        while (socket.hasPendingDatagrams() || socket.waitForReadyRead(windowMs)) {
            socket.receiveDatagram();
            ++count;
        }
        return count;
    }
    static void drain(QUdpSocket &socket)
    {
        while (socket.hasPendingDatagrams())
            socket.receiveDatagram();
    }
    // Drops datagrams up to and including the next run of three blackouts.
    static bool skipPastBlackout(QUdpSocket &socket)
    {
        int zeros = 0;
        for (int i = 0; i < 500 && zeros < 3; ++i) {
            const QList<QByteArray> one = receive(socket, 1);
            if (one.isEmpty())
                return false;
            zeros = isBlackout(one.first()) ? zeros + 1 : 0;
        }
        return zeros == 3;
    }
    void setRows(const QList<DeviceManagerEntry> &rows)
    {
        QMutexLocker lock(&core->deviceTableMutex);
        core->devices = rows;
    }
    void setEnabled(int index, bool on)
    {
        QMutexLocker lock(&core->deviceTableMutex);
        core->devices[index].isEnabled = on;
    }
    // The test thread's voluntary context switches so far (each time it slept and woke), -1
    // when it is not found among this process's threads.
    static qint64 testThreadWakeUps()
    {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("TestBroadcast"))
                continue;
            QFile status(tasks.filePath(tid + QStringLiteral("/status")));
            if (!status.open(QIODevice::ReadOnly))
                return -1;
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    return line.mid(24).trimmed().toLongLong();
            }
        }
        return -1;
    }
    // Play, and wait until frames flow.
    void playUntilFramesArrive(QUdpSocket &socket)
    {
        thread->setCounterAction(TestBroadcastThread::Play);
        QTRY_VERIFY_WITH_TIMEOUT(socket.hasPendingDatagrams(), testutil::kWireWaitMs);
    }

private slots:
    void init()
    {
        core = std::make_unique<Core>();
        sender = std::make_unique<QUdpSocket>();
        QVERIFY(sender->bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        nodeA = std::make_unique<QUdpSocket>();
        QVERIFY(nodeA->bind(QHostAddress(kNodeA), 6454));
        nodeB = std::make_unique<QUdpSocket>();
        QVERIFY(nodeB->bind(QHostAddress(kNodeB), 6454));
        core->artnetSocket = sender.get();
        core->packetJournal = &journal;
        core->artnetEnabled = true;
        core->targetFPS = 40;
        recorded = std::make_unique<JournalRecorder>(&journal);
        addresses.clear();
        countedDevices.clear();
        thread = std::make_unique<TestBroadcastThread>(core.get());
        connect(thread.get(), &TestBroadcastThread::currentAddressChanged, this,
                [this](int address) { addresses.append(address); });
        connect(thread.get(), &TestBroadcastThread::countingDeviceChanged, this,
                [this](int index, const QString &ip) { countedDevices.append({index, ip}); });
    }
    void cleanup()
    {
        thread.reset();
        // Signals the finished thread queued for this object would otherwise land in the next
        // test's lists, after its init() cleared them.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        recorded.reset(); // stops the journal before the next test starts it again
        core->artnetSocket = nullptr;
        nodeA.reset();
        nodeB.reset();
        sender.reset();
        core.reset();
    }

    // ---- frames ----

    void colourFrameBytes()
    {
        DeviceManagerEntry r = row(kNodeA, 0x0103, 8, true);
        r.testColorStart = 2;
        const std::array<unsigned char, 6> colours{255, 128, 0, 9, 9, 9};
        ILO_COMPARE_BYTES(TestBroadcastThread::colorFrame(r, colours, 3),
                          artDmx(0x0103, testutil::fromHex("00 00 FF 80 00 FF 80 00")));
    }

    void colourFrameLength_data()
    {
        QTest::addColumn<int>("channelLength");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<int>("lit");
        QTest::newRow("no length means 512") << 0 << 0 << 512 << 512;
        QTest::newRow("past one packet") << 5000 << 0 << 4096 << 4096;
        QTest::newRow("start beyond the frame") << 16 << 16 << 16 << 0;
        QTest::newRow("negative start") << 4 << -1 << 4 << 4;
        QTest::newRow("odd length padded to even") << 5 << 0 << 6 << 5;
    }
    void colourFrameLength()
    {
        QFETCH(int, channelLength);
        QFETCH(int, start);
        QFETCH(int, dataBytes);
        QFETCH(int, lit);
        DeviceManagerEntry r = row(kNodeA, 1, channelLength, true);
        r.testColorStart = start;
        const QByteArray frame = TestBroadcastThread::colorFrame(r, {7, 7, 7, 7, 7, 7}, 1);
        QCOMPARE(frame.size(), ilo::kArtDmxHeaderSize + dataBytes);
        QCOMPARE(int(frame.mid(ilo::kArtDmxHeaderSize).count(char(7))), lit);
    }

    void inputRowsGetNoColourFrame()
    {
        DeviceManagerEntry r = row(kNodeA, 1, 8, true);
        r.isInput = true;
        QVERIFY(TestBroadcastThread::colorFrame(r, {1, 2, 3, 4, 5, 6}, 6).isEmpty());
    }

    void activeKey()
    {
        QCOMPARE(TestBroadcastThread::activeKey(row(QStringLiteral("10.0.0.5"), 3, 8, true)),
                 QStringLiteral("10.0.0.5_3"));
    }

    // ---- the running thread ----

    void colourTestReachesOnlyEnabledRows()
    {
        setRows({row(kNodeA, 3, 8, true), row(kNodeB, 4, 8, false)});
        const unsigned char colours[6] = {255, 128, 0, 1, 2, 3};
        thread->setSimpleColor(colours);
        thread->setSimpleColorCount(TestBroadcastThread::Channels3);
        thread->start();
        QVERIFY(stray(*nodeA, 100) == 0); // test mode is still off
        thread->setTestModeEnable(true);

        const QList<QByteArray> got = receive(*nodeA, 3);
        QCOMPARE(got.size(), 3);
        for (const QByteArray &datagram : got)
            ILO_COMPARE_BYTES(datagram, artDmx(3, testutil::fromHex("FF 80 00 FF 80 00 FF 80")));
        QCOMPARE(stray(*nodeB, 50), 0);
    }

    void leavingTheTestBlacksOutEnabledRows()
    {
        setRows({row(kNodeA, 3, 8, true), row(kNodeB, 4, 6, false)});
        const unsigned char colours[6] = {1, 1, 1, 1, 1, 1};
        thread->setSimpleColor(colours);
        thread->setTestModeEnable(true);
        thread->start();
        QCOMPARE(receive(*nodeA, 1).size(), 1);

        thread->setTestModeEnable(false);
        QVERIFY(skipPastBlackout(*nodeA));
        QCOMPARE(stray(*nodeA), 0);
        QCOMPARE(stray(*nodeB, 50), 0); // never enabled, never blacked out
    }

    void artNetOutputOffEndsTheTest()
    {
        setRows({row(kNodeA, 3, 8, true)});
        thread->setTestModeEnable(true);
        thread->start();
        QCOMPARE(receive(*nodeA, 1).size(), 1);
        core->artnetEnabled = false;
        QVERIFY(skipPastBlackout(*nodeA));
        QCOMPARE(stray(*nodeA), 0);
    }

    void disablingARowBlacksItOut()
    {
        setRows({row(kNodeA, 3, 8, true), row(kNodeB, 4, 6, true)});
        const unsigned char colours[6] = {5, 5, 5, 5, 5, 5};
        thread->setSimpleColor(colours);
        thread->setTestModeEnable(true);
        thread->start();
        QCOMPARE(receive(*nodeB, 1).size(), 1);
        setEnabled(1, false);
        QVERIFY(skipPastBlackout(*nodeB));
        QCOMPARE(stray(*nodeB), 0);
        // Node A keeps its colour frames.
        drain(*nodeA);
        const QList<QByteArray> a = receive(*nodeA, 1);
        QCOMPARE(a.size(), 1);
        ILO_COMPARE_BYTES(a.first(), artDmx(3, QByteArray(8, char(5))));
    }

    void rowsSharingIpAndUniverseShareOneKey()
    {
        // The enabled row lights the device, the disabled one with the same key blacks it out
        // again in every pass: the later row in table order decides what the device shows.
        DeviceManagerEntry disabled = row(kNodeA, 3, 4, false);
        disabled.bindIndex = 1;
        setRows({row(kNodeA, 3, 4, true), disabled});
        const unsigned char colours[6] = {7, 7, 7, 7, 7, 7};
        thread->setSimpleColor(colours);
        thread->setTestModeEnable(true);
        thread->start();
        QList<QByteArray> got = receive(*nodeA, 12);
        QCOMPARE(got.size(), 12);
        while (isBlackout(got.first()))
            got.removeFirst();
        QVERIFY(got.size() >= 8);
        for (int pass = 0; pass < 2; ++pass) {
            ILO_COMPARE_BYTES(got[pass * 4], artDmx(3, QByteArray(4, char(7))));
            for (int i = 1; i < 4; ++i)
                QVERIFY(isBlackout(got[pass * 4 + i]));
        }
    }

    void countingWithoutEnabledRowsSendsNothing()
    {
        setRows({row(kNodeA, 3, 4, false)});
        thread->setTestType(true);
        thread->setTestModeEnable(true);
        thread->start();
        thread->setCounterAction(TestBroadcastThread::Play);
        QCOMPARE(stray(*nodeA), 0);
        // An enabled row is picked up by a later pass.
        setEnabled(0, true);
        playUntilFramesArrive(*nodeA);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 0);
    }

    void countingWalksThroughTheChannels()
    {
        DeviceManagerEntry r = row(kNodeA, 7, 4, true);
        r.testCountStart = 1;
        setRows({row(kNodeB, 1, 8, false), r});
        thread->setTestType(true);
        thread->setCountingMsleep(20);
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeA);

        // Wherever the walk was caught, it runs 1, 2, 3, a threefold blackout, then 1 again.
        QList<QByteArray> got = receive(*nodeA, 12);
        QCOMPARE(got.size(), 12);
        while (!got.isEmpty() && !isBlackout(got.first()))
            got.removeFirst();
        while (!got.isEmpty() && isBlackout(got.first()))
            got.removeFirst();
        QVERIFY(got.size() >= 3);
        QCOMPARE(countedChannel(got[0]), 1);
        QCOMPARE(countedChannel(got[1]), 2);
        QCOMPARE(countedChannel(got[2]), 3);
        ILO_COMPARE_BYTES(got[0], artDmx(7, testutil::fromHex("00 FF 00 00")));

        QTRY_VERIFY(!countedDevices.isEmpty());
        QCOMPARE(countedDevices.first().first, 1);
        QCOMPARE(countedDevices.first().second, kNodeA);
        QTRY_VERIFY(addresses.contains(3));
        QVERIFY(!addresses.contains(0)); // the walk starts at the row's counting start
        QCOMPARE(stray(*nodeB, 50), 0);
    }

    void resetPausesAtTheStartAndStepsWrap()
    {
        DeviceManagerEntry r = row(kNodeA, 2, 5, true);
        r.testCountStart = 1;
        setRows({r});
        thread->setTestType(true);
        thread->setCountingMsleep(60000); // sits on one channel until told otherwise
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeA);
        const QList<QByteArray> first = receive(*nodeA, 1);
        QCOMPARE(countedChannel(first.value(0)), 1);

        addresses.clear();
        thread->setCounterAction(TestBroadcastThread::Reset);
        const QList<QByteArray> blackouts = receive(*nodeA, 6);
        QCOMPARE(blackouts.size(), 6); // one from the reset, one as the row's loop ends
        for (const QByteArray &b : blackouts)
            ILO_COMPARE_BYTES(b, artDmx(2, QByteArray(6, '\0'))); // 5 channels and a pad
        QTRY_VERIFY(addresses.contains(1));
        QCOMPARE(stray(*nodeA), 0); // paused

        thread->setCounterAction(TestBroadcastThread::Front);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 2);
        QCOMPARE(stray(*nodeA), 0);
        thread->setCounterAction(TestBroadcastThread::Back);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 1);
        thread->setCounterAction(TestBroadcastThread::Back); // wraps to the last channel
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 4);
        thread->setCounterAction(TestBroadcastThread::Front); // and back to the first
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 1);
        QCOMPARE(stray(*nodeA), 0);
    }

    // The window may take a click on Front before the thread it started has run at all (on a
    // loaded machine): the step is made once the thread runs, not dropped.
    void aStepAskedForBeforeTheThreadRunsIsMade()
    {
        DeviceManagerEntry r = row(kNodeA, 2, 5, true);
        r.testCountStart = 1;
        setRows({r});
        thread->setTestType(true);
        thread->setTestModeEnable(true);
        thread->setCounterAction(TestBroadcastThread::Front);
        thread->start();
        QCOMPARE(countedChannel(receive(*nodeA, 1, testutil::kWireWaitMs).value(0)), 2);
        QCOMPARE(stray(*nodeA), 0); // paused after the step
    }

    // A step the user asks for while a reset is under way (its blackouts take a few
    // milliseconds, and a thread woken at once by the test's switch is often in them when the
    // next click lands) is made once the reset is done, not replaced by the reset's pause. The
    // step is asked for from the thread itself, the moment the reset is told, so the request
    // always lands inside the reset; for each step kind.
    void aStepAskedForDuringAResetIsMade_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("counted"); // channel of the next counting frame
        QTest::newRow("back") << int(TestBroadcastThread::Back) << 4;
        QTest::newRow("front") << int(TestBroadcastThread::Front) << 2;
    }
    void aStepAskedForDuringAResetIsMade()
    {
        QFETCH(int, step);
        QFETCH(int, counted);
        DeviceManagerEntry r = row(kNodeA, 2, 5, true);
        r.testCountStart = 1;
        setRows({r});
        thread->setTestType(true);
        thread->setCountingMsleep(60000);
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeA);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 1);

        std::atomic<bool> armed{true};
        TestBroadcastThread *broadcast = thread.get();
        const QMetaObject::Connection during = connect(
            broadcast, &TestBroadcastThread::currentAddressChanged, broadcast,
            [&armed, broadcast, step](int) {
                if (armed.exchange(false))
                    broadcast->setCounterAction(TestBroadcastThread::ChannelCounterActions(step));
            },
            Qt::DirectConnection);
        thread->setCounterAction(TestBroadcastThread::Reset);
        // The reset's blackouts (one as it is seen, one as the row's loop ends), then the step.
        const QList<QByteArray> got = receive(*nodeA, 7, testutil::kWireWaitMs);
        disconnect(during);
        QVERIFY(!armed.load());
        QCOMPARE(got.size(), 7);
        for (int i = 0; i < 6; ++i)
            QVERIFY2(isBlackout(got.at(i)), qPrintable(QStringLiteral("datagram %1").arg(i)));
        QCOMPARE(countedChannel(got.at(6)), counted);
        QCOMPARE(stray(*nodeA), 0); // paused after the step
    }

    // With the test off the thread sleeps until it is switched on: the switch wakes it at once,
    // and what it sends first is the test the window set up.
    void switchingTheTestOnWakesTheThread()
    {
        setRows({row(kNodeA, 1, 4, true)});
        thread->setTestType(true);
        thread->start();
        QCOMPARE(stray(*nodeA), 0);
        // Asleep: it does not wake while nothing is asked of it (it looked every 40 ms).
        const qint64 before = testThreadWakeUps();
        QVERIFY(before >= 0);
        QCOMPARE(stray(*nodeA, 400), 0);
        QVERIFY2(testThreadWakeUps() - before <= 1,
                 qPrintable(QStringLiteral("%1 wake-ups in 400 ms with the test off")
                                .arg(testThreadWakeUps() - before)));
        thread->setCounterAction(TestBroadcastThread::Front);
        thread->setTestModeEnable(true);
        QCOMPARE(countedChannel(receive(*nodeA, 1, testutil::kWireWaitMs).value(0)), 1);
        QSignalSpy left(thread.get(), &TestBroadcastThread::testModeLeft);
        thread->setTestModeEnable(false);
        QVERIFY(skipPastBlackout(*nodeA));
        QTRY_COMPARE_WITH_TIMEOUT(left.count(), 1, testutil::kWireWaitMs);
    }

    void startRequestRestartsAtTheRequestedRow()
    {
        setRows({row(kNodeA, 1, 4, true), row(kNodeB, 2, 4, true)});
        thread->setTestType(true);
        thread->setCountingMsleep(60000);
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeA);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 0);

        thread->requestCountingStartAt(1);
        QVERIFY(skipPastBlackout(*nodeA));
        const QList<QByteArray> b = receive(*nodeB, 1);
        QCOMPARE(b.size(), 1);
        ILO_COMPARE_BYTES(b.first(), artDmx(2, testutil::fromHex("FF 00 00 00")));
        QTRY_VERIFY(countedDevices.contains(qMakePair(1, kNodeB)));
    }

    void switchingToColourDuringADwellBlacksOutTwice()
    {
        setRows({row(kNodeA, 3, 4, true)});
        const unsigned char colours[6] = {9, 9, 9, 9, 9, 9};
        thread->setSimpleColor(colours);
        thread->setTestType(true);
        thread->setCountingMsleep(60000);
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeA);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 0);

        thread->setTestType(false);
        const QList<QByteArray> got = receive(*nodeA, 7);
        QCOMPARE(got.size(), 7);
        for (int i = 0; i < 6; ++i)
            QVERIFY2(isBlackout(got[i]), qPrintable(QString::number(i)));
        ILO_COMPARE_BYTES(got[6], artDmx(3, QByteArray(4, char(9))));
    }

    void enabledInputRowsAreCountedButGetNoColour()
    {
        DeviceManagerEntry input = row(kNodeA, 3, 2, true);
        input.isInput = true;
        setRows({input});
        thread->setTestModeEnable(true);
        thread->start();
        QCOMPARE(stray(*nodeA), 0); // no colour frames for an input

        thread->setTestType(true);
        thread->setCountingMsleep(60000); // sits on channel 0
        playUntilFramesArrive(*nodeA);
        QCOMPARE(countedChannel(receive(*nodeA, 1).value(0)), 0);

        // Leaving the test: the counted row gets its blackout from the channel loop and again as
        // the loop ends; the blackout of every enabled row that follows skips inputs.
        thread->setTestModeEnable(false);
        const QList<QByteArray> got = receive(*nodeA, 6);
        QCOMPARE(got.size(), 6);
        for (const QByteArray &b : got)
            QVERIFY(isBlackout(b));
        QCOMPARE(stray(*nodeA), 0);
    }

    void countingStartBeyondTheEndMovesOn()
    {
        DeviceManagerEntry beyond = row(kNodeA, 1, 4, true);
        beyond.testCountStart = 4;
        setRows({beyond, row(kNodeB, 2, 4, true)});
        thread->setTestType(true);
        thread->setCountingMsleep(60000);
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeB);
        QCOMPARE(countedChannel(receive(*nodeB, 1).value(0)), 0);
        // Node A only ever gets the blackout that ends its empty walk.
        const QList<QByteArray> a = receive(*nodeA, 3, 1000);
        for (const QByteArray &b : a)
            QVERIFY(isBlackout(b));
    }

    void stopIsPromptAndBlacksOut()
    {
        setRows({row(kNodeA, 3, 8, true)});
        core->targetFPS = 1; // one colour pass a second
        thread->setTestModeEnable(true);
        thread->start();
        QCOMPARE(receive(*nodeA, 1).size(), 1);
        thread->stop();
        QVERIFY(thread->wait(QDeadlineTimer(900))); // well inside the frame period
        const QList<QByteArray> got = receive(*nodeA, 3, 1000);
        QCOMPARE(got.size(), 3);
        for (const QByteArray &b : got)
            QVERIFY(isBlackout(b));
    }

    void stopDuringADwellEndsAtOnce()
    {
        setRows({row(kNodeA, 3, 8, true)});
        thread->setTestType(true);
        thread->setCountingMsleep(60000);
        thread->setTestModeEnable(true);
        thread->start();
        playUntilFramesArrive(*nodeA);
        thread->stop();
        QVERIFY(thread->wait(QDeadlineTimer(2000)));
    }

    void unusableTargetsAreJournalled()
    {
        setRows({row(QStringLiteral("not an address"), 3, 8, true)});
        thread->setTestModeEnable(true);
        thread->start();
        QTRY_VERIFY(!recorded->records().isEmpty());
        const PacketLog::PacketRecord entry = recorded->records().first();
        QCOMPARE(entry.outcome, PacketLog::Outcome::NotSent);
        QCOMPARE(int(entry.capturedLength), 0); // not built
        QCOMPARE(entry.skipReason, PacketLog::SkipReason::InvalidTarget);
        QCOMPARE(entry.dstPort, quint16(6454));
        QCOMPARE(int(entry.wireLength), ilo::kArtDmxHeaderSize + 8);
    }

    void noSocketIsJournalled()
    {
        setRows({row(kNodeA, 3, 8, true)});
        {
            QMutexLocker lock(&core->udpSendMutex);
            core->artnetSocket = nullptr;
        }
        thread->setTestModeEnable(true);
        thread->start();
        QTRY_VERIFY(!recorded->records().isEmpty());
        const PacketLog::PacketRecord entry = recorded->records().first();
        QCOMPARE(entry.outcome, PacketLog::Outcome::NotSent);
        QCOMPARE(entry.skipReason, PacketLog::SkipReason::NoSocket);
        QCOMPARE(JournalRecorder::peer(entry), QHostAddress(kNodeA));
        QCOMPARE(stray(*nodeA, 50), 0);
    }

    void sendsAreJournalled()
    {
        setRows({row(kNodeA, 3, 8, true)});
        thread->setTestModeEnable(true);
        thread->start();
        QCOMPARE(receive(*nodeA, 1).size(), 1);
        QTRY_VERIFY(!recorded->records().isEmpty()); // logged just after the write
        const PacketLog::PacketRecord entry = recorded->records().first();
        QCOMPARE(entry.outcome, PacketLog::Outcome::Ok);
        QCOMPARE(JournalRecorder::peer(entry), QHostAddress(kNodeA));
        QCOMPARE(int(entry.wireLength), ilo::kArtDmxHeaderSize + 8);
    }
};

QTEST_GUILESS_MAIN(TestTestBroadcast)
#include "test_testbroadcast.moc"
