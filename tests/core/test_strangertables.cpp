// Every table a stranger on the network can fill, filled as a stranger would: the liveness map
// (a reply from each of a thousand forged senders), the network watch (other controllers' ArtDmx
// on every universe), the whereabouts of the patched nodes (replies from everywhere); each stays
// within its bound and forgets what is no longer heard, while what the show needs stays. And
// which senders can be nodes at all: not a network's own address nor its broadcast address.

#include "core/core.h"
#include "core/model/networkwatch.h"
#include "core/model/nodewhereabouts.h"

#include <QTest>

#include <cstring>

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

QString forged(int i)
{
    return QStringLiteral("10.77.%1.%2").arg(1 + i / 250).arg(2 + i % 250);
}

ilo::artnet_reply_s reply(const char *name, quint64 mac, quint8 bindIndex)
{
    ilo::artnet_reply_s r;
    std::memcpy(r.bytes.data(), "Art-Net", 8);
    r.bytes[ilo::artnet_reply_s::OffsetOpCode + 1] = 0x21;
    std::strncpy(reinterpret_cast<char *>(r.bytes.data() + ilo::artnet_reply_s::OffsetShortName),
                 name, 17);
    std::strncpy(reinterpret_cast<char *>(r.bytes.data() + ilo::artnet_reply_s::OffsetLongName),
                 "Long name", 63);
    for (int i = 0; i < 6; ++i)
        r.bytes[ilo::artnet_reply_s::OffsetMac + i] = quint8(mac >> (8 * (5 - i)));
    r.bytes[ilo::artnet_reply_s::OffsetBindIndex] = bindIndex;
    return r;
}

quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

} // namespace

class TestStrangerTables : public QObject
{
    Q_OBJECT

private slots:
    // A network's own address and its broadcast address are no host; every other address of the
    // adapter's networks is, on every network of the adapter.
    void nodeAddresses_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("node");
        QTest::newRow("a host") << "10.77.0.2" << true;
        QTest::newRow("the last host") << "10.77.255.254" << true;
        QTest::newRow("the network's broadcast") << "10.77.255.255" << false;
        QTest::newRow("the network's own address") << "10.77.0.0" << false;
        QTest::newRow("the adapter itself") << "10.77.0.1" << true;
        QTest::newRow("off the networks") << "10.78.0.2" << false;
        QTest::newRow("limited broadcast") << "255.255.255.255" << false;
        QTest::newRow("unspecified") << "0.0.0.0" << false;
        QTest::newRow("multicast") << "239.255.0.1" << false;
        QTest::newRow("a host of the second network") << "192.168.5.9" << true;
        QTest::newRow("the second network's broadcast") << "192.168.5.255" << false;
        QTest::newRow("the second network's own address") << "192.168.5.0" << false;
        QTest::newRow("both ends of a /31") << "172.16.0.0" << true;
        QTest::newRow("IPv6") << "fe80::1" << false;
        QTest::newRow("IPv4 written as IPv6") << "::ffff:10.77.0.2" << true;
    }
    void nodeAddresses()
    {
        QFETCH(QString, sender);
        QFETCH(bool, node);
        Core core;
        core.setSelectedAdapter(QHostAddress(QStringLiteral("10.77.0.1")),
                                QHostAddress(QStringLiteral("10.77.255.255")), 16,
                                {{QHostAddress(QStringLiteral("192.168.5.1")), 24},
                                 {QHostAddress(QStringLiteral("172.16.0.1")), 31}});
        QCOMPARE(core.isNodeAddress(QHostAddress(sender)), node);
    }

    // A thousand forged senders and more: the map keeps at most its bound, the show's targets
    // always get their entry, and a silent stranger's entry goes at the next poll after a
    // liveness window, while a silent target's stays (it says the node went silent).
    void theLivenessMapStaysBoundedAndAgesOut()
    {
        Core core;
        const QString target = QStringLiteral("10.77.0.2");
        core.setLivenessTargets({target});
        for (int i = 0; i < 3000; ++i)
            core.updateDeviceLiveliness(forged(i), kNow + i);
        QCOMPARE(core.livenessEntryCount(), Core::kMaxLivenessEntries);
        core.updateDeviceLiveliness(target, kNow + 3000);
        QCOMPARE(core.livenessEntryCount(), Core::kMaxLivenessEntries + 1);
        QCOMPARE(core.deviceLiveness(target, kNow + 3000), Core::Liveness::Online);
        // The first of the kept ones answers again: its time moves on.
        core.updateDeviceLiveliness(forged(0), kNow + 20000);

        core.forgetSilentDevices(kNow + 25000); // nobody silent for a window yet
        QCOMPARE(core.livenessEntryCount(), Core::kMaxLivenessEntries + 1);
        core.forgetSilentDevices(kNow + 3000 + Core::kDeviceOfflineAfterMs);
        QCOMPARE(core.livenessEntryCount(), 2); // forged(0), heard later, and the target
        QCOMPARE(core.deviceLiveness(target, kNow + 3000 + Core::kDeviceOfflineAfterMs),
                 Core::Liveness::Silent);
        core.forgetSilentDevices(kNow + 3'600'000);
        QCOMPARE(core.livenessEntryCount(), 1);
        QCOMPARE(core.deviceLiveness(target, kNow + 3'600'000), Core::Liveness::Silent);
        // Room again for a new sender.
        core.updateDeviceLiveliness(forged(2999), kNow + 3'600'000);
        QCOMPARE(core.livenessEntryCount(), 2);
    }

    // Other controllers' ArtDmx on every universe from a thousand senders: at most kMaxSenders
    // pairs are kept, the newest; the report names only the show's universes, and forgets a
    // sender kForgetMs after it was last heard.
    void theNetworkWatchStaysBoundedAndForgets()
    {
        ilo::NetworkWatch watch;
        watch.setSentUniverses({0x12, 0x11, 0x12});
        QCOMPARE(watch.sentUniverses(), (QList<quint16>{0x11, 0x12}));
        for (int i = 0; i < 1000; ++i)
            watch.heardArtDmx(ip("10.77.9.1") + quint32(i), quint16(i % 32768), 1000 + i / 10);
        QCOMPARE(watch.keptSenders(), ilo::NetworkWatch::kMaxSenders);
        QVERIFY(watch.report(1100).senders.isEmpty()); // the newest are on other universes
        watch.heardArtDmx(ip("10.77.0.9"), 0x12, 2000);
        watch.heardArtDmx(ip("10.77.0.9"), 0x12, 2100); // the same pair: one entry
        watch.heardArtDmx(ip("10.77.0.8"), 0x8011, 2100); // Port-Address: 15 bits
        watch.heardMerging(ip("10.77.0.2"), 0x11, 2100);
        const ilo::NetworkWatch::Report report = watch.report(2200);
        QCOMPARE(report.senders.size(), 3);
        QCOMPARE(report.senders.at(0).portAddress, quint16(0x11));
        QCOMPARE(report.senders.at(0).sender, quint32(0));
        QCOMPARE(report.senders.at(0).node, ip("10.77.0.2"));
        QCOMPARE(report.senders.at(1).portAddress, quint16(0x11));
        QCOMPARE(report.senders.at(1).sender, ip("10.77.0.8"));
        QCOMPARE(report.senders.at(2).sender, ip("10.77.0.9"));
        QCOMPARE(watch.keptSenders(), ilo::NetworkWatch::kMaxSenders);
        // Gone once they are not heard for kForgetMs; heard again, back.
        QVERIFY(watch.report(2100 + ilo::NetworkWatch::kForgetMs).senders.isEmpty());
        watch.heardArtDmx(ip("10.77.0.9"), 0x12, 9000);
        QCOMPARE(watch.keptSenders(), 1);
        QCOMPARE(watch.report(9000).senders.size(), 1);
        // A show that sends nothing has nothing to tell.
        watch.setSentUniverses({});
        QVERIFY(watch.report(9000).senders.isEmpty());
        watch.setMissingAdapter(QStringLiteral("br0"));
        QVERIFY(!watch.report(9000).isEmpty());
    }

    // A patched node that takes another address, known by its MAC, or by its names and
    // BindIndex without one: told once its patched address has been quiet for two polls, not
    // before; forgotten when it answers at its patched address again or goes silent.
    void aPatchedNodeHeardElsewhereIsTold_data()
    {
        QTest::addColumn<quint64>("mac");
        QTest::newRow("by its MAC") << quint64(0x0050C2123456);
        QTest::newRow("by its names and BindIndex") << quint64(0);
    }
    void aPatchedNodeHeardElsewhereIsTold()
    {
        QFETCH(quint64, mac);
        ilo::NodeWhereabouts where;
        const quint32 patched = ip("10.77.0.2");
        const quint32 moved = ip("10.77.0.5");
        where.setPatched({patched});
        const ilo::artnet_reply_s node = reply("Real", mac, 1);
        QVERIFY(!where.heard(node, patched, 0));
        QVERIFY(!where.heard(node, patched, 1000));
        // Another node, and the same device's second reply: no move.
        QVERIFY(!where.heard(reply("Other", mac ? mac + 1 : 0, 1), moved, 5000));
        QVERIFY(!where.heard(reply("Real", mac, 2), moved, 5000));
        where.clear();
        where.setPatched({patched});
        QVERIFY(!where.heard(node, patched, 1000));
        // Heard elsewhere while its address still answered: not moved (yet).
        QVERIFY(!where.heard(node, moved, 1000 + ilo::NodeWhereabouts::kQuietMs - 1));
        QVERIFY(where.moves().isEmpty());
        QVERIFY(where.heard(node, moved, 1000 + ilo::NodeWhereabouts::kQuietMs));
        QCOMPARE(where.moves().size(), 1);
        QCOMPARE(where.moves().first().patched, patched);
        QCOMPARE(where.moves().first().now, moved);
        QCOMPARE(where.moves().first().name, QStringLiteral("Real"));
        QVERIFY(!where.heard(node, moved, 6000)); // the same again: no change
        // Back at its address: no longer moved.
        QVERIFY(where.heard(node, patched, 7000));
        QVERIFY(where.moves().isEmpty());
        // Moved again, then silent everywhere: forgotten after kForgetMs.
        QVERIFY(where.heard(node, moved, 7000 + ilo::NodeWhereabouts::kQuietMs));
        QVERIFY(!where.age(7000 + ilo::NodeWhereabouts::kQuietMs + ilo::NodeWhereabouts::kForgetMs - 1));
        QVERIFY(where.age(7000 + ilo::NodeWhereabouts::kQuietMs + ilo::NodeWhereabouts::kForgetMs));
        QVERIFY(where.moves().isEmpty());
        // No longer patched: forgotten at once.
        QVERIFY(where.heard(node, moved, 90000));
        QVERIFY(where.setPatched({}));
        QVERIFY(where.moves().isEmpty());
        QCOMPARE(where.remembered(), 0);
    }

    // Replies from a thousand senders, patched or not: only the patched addresses are
    // remembered, whatever the others claim to be.
    void theWhereaboutsRememberOnlyThePatched()
    {
        ilo::NodeWhereabouts where;
        QSet<quint32> patched;
        for (int i = 0; i < 8; ++i)
            patched.insert(ip("10.77.0.2") + quint32(i));
        where.setPatched(patched);
        for (int i = 0; i < 1000; ++i) {
            const QByteArray name = "Node " + QByteArray::number(i % 16);
            where.heard(reply(name.constData(), 0, 1), ip("10.77.0.2") + quint32(i), i);
        }
        QCOMPARE(where.remembered(), 8);
        QVERIFY(where.moves().size() <= 8);
    }
};

QTEST_GUILESS_MAIN(TestStrangerTables)
#include "test_strangertables.moc"
