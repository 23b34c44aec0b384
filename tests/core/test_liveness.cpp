/*
 * Checks how Core judges a node online, silent or absent, where it sends a broadcast, and which
 * addresses it counts as on the selected adapter's subnet. Nearly all liveness tests pass the time
 * in as an argument, so a limit can be hit to the millisecond without waiting. Each test builds
 * its own Core, feeds it through the setters (last reply, addresses added by hand, unreachable
 * mark, window start) and then asks for the verdict. The last test does the same from several
 * threads at once.
 */
#include <QTest>
#include <QThread>

#include "core/core.h"

namespace {
// A fixed present in epoch milliseconds. It lies far above the largest age used, one hour, so kNow
// minus an age stays positive, and it needs 64 bits because it is past the range of int.
constexpr qint64 kNow = 1'700'000'000'000;
}

class TestLiveness : public QObject
{
    Q_OBJECT
private slots:
    // Ages count back from kNow, so -5000 means five seconds ahead of it, while exactly -1 is the
    // marker that makes online() skip the setter.
    void online_data()
    {
        using L = Core::Liveness;
        QTest::addColumn<QString>("ip");
        QTest::addColumn<qint64>("lastSeenAgo"); // -1: never seen
        QTest::addColumn<bool>("manual");
        QTest::addColumn<qint64>("pollingSince"); // ms ago the socket began to poll; -1: never
        QTest::addColumn<bool>("unreachable");    // the output found its address not answering
        QTest::addColumn<int>("liveness"); // Core::Liveness
        // QTest wants each streamed value to have exactly its column's type. The parameters turn
        // plain literals such as 30000 into qint64, and the streaming order must stay that of the
        // addColumn calls.
        const auto row = [](const char *name, const char *ip, qint64 seen, bool manual,
                            qint64 polling, bool unreachable, Core::Liveness liveness) {
            QTest::newRow(name) << QString::fromLatin1(ip) << seen << manual << polling
                                << unreachable << int(liveness);
        };
        row("never seen", "10.0.0.5", -1, false, -1, false, L::Online);
        row("seen just now", "10.0.0.5", 0, false, -1, false, L::Online);
        row("seen 29999 ms ago", "10.0.0.5", 29999, false, -1, false, L::Online);
        // The limit belongs to the silent side: an age of 29999 ms is still online, 30000 ms is
        // not.
        row("seen 30000 ms ago", "10.0.0.5", 30000, false, -1, false, L::Silent);
        row("seen an hour ago", "10.0.0.5", 3'600'000, false, -1, false, L::Silent);
        row("stale but added by hand", "10.0.0.5", 30000, true, -1, false, L::Online);
        row("directed broadcast never seen", "10.0.0.255", -1, false, -1, false, L::Online);
        row("directed broadcast stale", "10.0.0.255", 90000, false, -1, false, L::Online);
        row("limited broadcast stale", "255.255.255.255", 90000, false, -1, false, L::Online);
        // The age comes out as -5000, which is below the limit, so a clock that was set back does
        // not silence a node.
        row("reply time in the future", "10.0.0.5", -5000, false, -1, false, L::Online);
        // A node never seen has the polls' first liveness window to answer in; once it is over,
        // one whose address does not answer either is gone (a host there is still online).
        row("never seen, unreachable, no poll yet", "10.0.0.5", -1, false, -1, true, L::Online);
        row("never seen, unreachable, polling for 29999 ms", "10.0.0.5", -1, false, 29999, true,
            L::Online);
        // Absent needs all of it together: no reply ever, address unreachable, not added by hand,
        // not a broadcast, and at least 30000 ms of polling. The rows below take away one
        // condition at a time.
        row("never seen, unreachable, polling for 30000 ms", "10.0.0.5", -1, false, 30000, true,
            L::Absent);
        row("never seen, unreachable, polling for an hour", "10.0.0.5", -1, false, 3'600'000,
            true, L::Absent);
        row("never seen, its address answers, polling for an hour", "10.0.0.5", -1, false,
            3'600'000, false, L::Online);
        row("unreachable, answered a poll after the window", "10.0.0.5", 1000, false, 3'600'000,
            true, L::Online);
        // A node that has answered once becomes Silent, not Absent, even with its address
        // unreachable.
        row("unreachable, silent after the window", "10.0.0.5", 40000, false, 3'600'000, true,
            L::Silent);
        row("never seen, unreachable, added by hand", "10.0.0.5", -1, true, 3'600'000, true,
            L::Online);
        row("broadcast never seen, unreachable, polling for an hour", "10.0.0.255", -1, false,
            3'600'000, true, L::Online);
        row("never seen, unreachable, polling starts in the future", "10.0.0.5", -1, false, -5000,
            true, L::Online);
    }
    // Calls a setter only when the row has a value for it. Passing the marker on would store a
    // real time, since kNow - (-1) is one millisecond after kNow.
    void online()
    {
        QFETCH(QString, ip);
        QFETCH(qint64, lastSeenAgo);
        QFETCH(bool, manual);
        QFETCH(qint64, pollingSince);
        QFETCH(bool, unreachable);
        QFETCH(int, liveness);
        Core core;
        if (pollingSince != -1)
            core.startLivenessWindow(kNow - pollingSince);
        if (lastSeenAgo != -1)
            core.updateDeviceLiveliness(ip, kNow - lastSeenAgo);
        if (manual)
            core.setManualDeviceIps({ip});
        // Also called with false, so most rows check as well that clearing a mark that was never
        // set changes nothing.
        core.setAddressUnreachable(ip, unreachable);
        QCOMPARE(int(core.deviceLiveness(ip, kNow)), liveness);
        // The yes/no answer must agree with the three-way one: Silent and Absent both read as not
        // online.
        QCOMPARE(core.isDeviceOnline(ip, kNow), liveness == int(Core::Liveness::Online));
    }

    // The output's word on an address is taken back when the address answers again.
    void anAddressThatAnswersAgainIsOnline()
    {
        Core core;
        const QString ip = QStringLiteral("10.0.0.5");
        // The window began 60000 ms ago, twice its length, so the unreachable mark takes effect at
        // once.
        core.startLivenessWindow(kNow - 60000);
        core.setAddressUnreachable(ip, true);
        QCOMPARE(core.deviceLiveness(ip, kNow), Core::Liveness::Absent);
        core.setAddressUnreachable(ip, false);
        QCOMPARE(core.deviceLiveness(ip, kNow), Core::Liveness::Online);
        // A new window (another adapter) gives every node its time to answer again.
        core.setAddressUnreachable(ip, true);
        // The mark set just above outlives the restart. The node is online only while the new
        // window runs, and is absent again at 30000 ms without another call.
        core.startLivenessWindow(kNow);
        QCOMPARE(core.deviceLiveness(ip, kNow + 29999), Core::Liveness::Online);
        QCOMPARE(core.deviceLiveness(ip, kNow + 30000), Core::Liveness::Absent);
    }

    void otherDevicesDoNotCount()
    {
        Core core;
        core.updateDeviceLiveliness(QStringLiteral("10.0.0.6"), kNow - 60000);
        core.setManualDeviceIps({QStringLiteral("10.0.0.6")});
        core.updateDeviceLiveliness(QStringLiteral("10.0.0.5"), kNow - 60000);
        QVERIFY(!core.isDeviceOnline(QStringLiteral("10.0.0.5"), kNow));
    }

    void manualAddressesAreReplaced()
    {
        Core core;
        const QString ip = QStringLiteral("10.0.0.5");
        core.updateDeviceLiveliness(ip, kNow - 60000);
        core.setManualDeviceIps({ip});
        QVERIFY(core.isDeviceOnline(ip, kNow));
        core.setManualDeviceIps({QStringLiteral("10.0.0.9")});
        QVERIFY(!core.isDeviceOnline(ip, kNow));
    }

    // A reply restarts the count from its own time, so the next limit is kNow + 30000, whatever
    // silence came before.
    void aNewReplyBringsADeviceBack()
    {
        Core core;
        const QString ip = QStringLiteral("10.0.0.5");
        core.updateDeviceLiveliness(ip, kNow - 30000);
        QVERIFY(!core.isDeviceOnline(ip, kNow));
        core.updateDeviceLiveliness(ip, kNow);
        QVERIFY(core.isDeviceOnline(ip, kNow + 29999));
        QVERIFY(!core.isDeviceOnline(ip, kNow + 30000));
    }

    void systemClockOverloadsUseTheCurrentTime()
    {
        Core core;
        const QString ip = QStringLiteral("10.0.0.5");
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        core.updateDeviceLiveliness(ip);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        // The stored time must lie between two clock readings taken around the call, since its
        // exact value cannot be known beforehand.
        const qint64 seen = core.deviceLastSeen.value(ip, -1);
        QVERIFY(seen >= before && seen <= after);
        QVERIFY(core.isDeviceOnline(ip));
        // An older time overwrites the newer one; the map does not keep the maximum. At 31000 ms
        // back the entry is past the limit however little time the test itself took.
        core.updateDeviceLiveliness(ip, before - 31000);
        QVERIFY(!core.isDeviceOnline(ip));
    }

    // Asking about an unknown address must leave no trace. A lookup by operator[] in a Qt map
    // would insert a default entry, and the node would then look as if it had been seen.
    void testDoesNotInsertIntoTheMap()
    {
        Core core;
        QVERIFY(core.isDeviceOnline(QStringLiteral("10.0.0.5"), kNow));
        QVERIFY(core.deviceLastSeen.isEmpty());
    }

    void broadcastTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("adapterBroadcast"); // empty: null address
        QTest::addColumn<QString>("expected");
        QTest::newRow("directed broadcast of the adapter")
            << "255.255.255.255" << "192.168.1.255" << "192.168.1.255";
        QTest::newRow("unicast stays") << "10.0.0.5" << "192.168.1.255" << "10.0.0.5";
        QTest::newRow("no adapter broadcast") << "255.255.255.255" << "" << "255.255.255.255";
        QTest::newRow("adapter broadcast is the limited one")
            << "255.255.255.255" << "255.255.255.255" << "255.255.255.255";
        QTest::newRow("other directed broadcast stays")
            << "10.0.0.255" << "192.168.1.255" << "10.0.0.255";
    }
    void broadcastTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, adapterBroadcast);
        QFETCH(QString, expected);
        Core core;
        core.setSelectedAdapter(QHostAddress(QStringLiteral("192.168.1.10")),
                                QHostAddress(adapterBroadcast), 24);
        QCOMPARE(core.resolveBroadcastTarget(QHostAddress(target)), QHostAddress(expected));
    }

    void defaultBroadcastTargetIsTheLimitedBroadcast()
    {
        const Core core;
        QCOMPARE(core.resolveBroadcastTarget(QHostAddress(QHostAddress::Broadcast)),
                 QHostAddress(QHostAddress::Broadcast));
    }

    // Whatever cannot be compared counts as on the subnet: no prefix (-1), an adapter that is null
    // or any, a null address, or a real IPv6 address.
    void subnet_data()
    {
        QTest::addColumn<QString>("adapter"); // empty: null address
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("address"); // empty: null address
        QTest::addColumn<bool>("onSubnet");
        QTest::newRow("no adapter, IPv4") << "192.168.1.10" << -1 << "8.8.8.8" << true;
        QTest::newRow("no adapter, IPv6") << "192.168.1.10" << -1 << "fe80::1" << true;
        QTest::newRow("adapter any") << "0.0.0.0" << 24 << "8.8.8.8" << true;
        QTest::newRow("adapter null") << "" << 24 << "8.8.8.8" << true;
        QTest::newRow("inside") << "192.168.1.10" << 24 << "192.168.1.77" << true;
        QTest::newRow("outside") << "192.168.1.10" << 24 << "192.168.2.77" << false;
        QTest::newRow("null address") << "192.168.1.10" << 24 << "" << true;
        QTest::newRow("IPv6 address") << "192.168.1.10" << 24 << "fe80::1" << true;
        QTest::newRow("mapped inside") << "192.168.1.10" << 24 << "::ffff:192.168.1.5" << true;
        QTest::newRow("mapped outside") << "192.168.1.10" << 24 << "::ffff:192.168.2.5" << false;
        QTest::newRow("prefix 16") << "10.1.2.3" << 16 << "10.1.200.1" << true;
        QTest::newRow("prefix 32, other host") << "10.1.2.3" << 32 << "10.1.2.4" << false;
        // A prefix of 40 must not reach a mask shift as 32 - 40, because a negative shift is
        // undefined in C++.
        QTest::newRow("prefix beyond 32") << "10.1.2.3" << 40 << "10.1.2.3" << true;
    }
    void subnet()
    {
        QFETCH(QString, adapter);
        QFETCH(int, prefix);
        QFETCH(QString, address);
        QFETCH(bool, onSubnet);
        Core core;
        core.setSelectedAdapter(QHostAddress(adapter), QHostAddress(QHostAddress::Broadcast),
                                prefix);
        QCOMPARE(core.isAddressOnSelectedSubnet(QHostAddress(address)), onSubnet);
    }

    // Four readers query one Core while this thread keeps changing it. The answers themselves are
    // not checked; the test is about the calls running side by side and the map ending up
    // complete.
    void readersAndWritersRunConcurrently()
    {
        Core core;
        const QString ip = QStringLiteral("10.0.0.5");
        std::atomic<bool> stop{false};
        std::atomic<int> answers{0};
        std::vector<std::unique_ptr<QThread>> readers;
        for (int i = 0; i < 4; ++i) {
            readers.emplace_back(QThread::create([&] {
                while (!stop.load()) {
                    core.isDeviceOnline(ip, kNow);
                    core.isAddressOnSelectedSubnet(QHostAddress(ip));
                    answers.fetch_add(1);
                }
            }));
            readers.back()->start();
        }
        for (int i = 0; i < 2000; ++i) {
            core.updateDeviceLiveliness(QStringLiteral("10.0.0.%1").arg(i % 250), kNow);
            core.setManualDeviceIps({QString::number(i)});
            core.setSelectedAdapter(QHostAddress(QStringLiteral("10.0.0.1")),
                                    QHostAddress(QStringLiteral("10.0.0.255")), i % 33);
        }
        // Makes sure the readers really ran before they are stopped, as the writer loop could
        // finish before they get going.
        QTRY_VERIFY(answers.load() > 100);
        stop = true;
        // The time limit turns a deadlock into a failed check instead of a test that hangs.
        for (const auto &reader : readers)
            QVERIFY(reader->wait(10000));
        // 2000 writes to 250 distinct addresses must leave exactly 250 entries, none lost or
        // doubled.
        QCOMPARE(core.deviceLastSeen.size(), 250);
    }
};

QTEST_GUILESS_MAIN(TestLiveness)
#include "test_liveness.moc"
