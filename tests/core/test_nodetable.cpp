// The node table's rules, entry by entry: one entry per (sender, BindIndex), each reply
// replacing it whole, entries aging out by their own last reply, and a size it never passes.

#include "core/model/nodetable.h"

#include <QHostAddress>
#include <QTest>

#include <cstring>

using ilo::NodeTable;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

quint32 address(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

// A reply naming `claimed`, with the BindIndex and SwOut[0] given.
ilo::artnet_reply_s reply(const char *claimed, quint8 bindIndex, quint8 swOut = 0)
{
    ilo::artnet_reply_s r;
    std::memcpy(r.bytes.data(), "Art-Net", 8);
    r.bytes[9] = 0x21;
    r.setIpAddress(address(claimed));
    r.bytes[ilo::artnet_reply_s::OffsetSwOut] = swOut;
    r.bytes[ilo::artnet_reply_s::OffsetBindIndex] = bindIndex;
    return r;
}

} // namespace

class TestNodeTable : public QObject
{
    Q_OBJECT

private slots:
    // What a second reply does to the entry of the first, by what it shares with it.
    void aReplyTakesItsSendersEntryForItsBindIndex_data()
    {
        QTest::addColumn<QString>("secondSender");
        QTest::addColumn<int>("secondBind");
        QTest::addColumn<int>("secondSwOut");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("entries");
        QTest::newRow("the same bytes again") << "10.0.0.5" << 1 << 0 << int(NodeTable::Change::Refreshed) << 1;
        QTest::newRow("the same key, other bytes") << "10.0.0.5" << 1 << 7 << int(NodeTable::Change::Replaced) << 1;
        QTest::newRow("another BindIndex") << "10.0.0.5" << 2 << 0 << int(NodeTable::Change::Added) << 2;
        QTest::newRow("another sender") << "10.0.0.6" << 1 << 0 << int(NodeTable::Change::Added) << 2;
    }
    void aReplyTakesItsSendersEntryForItsBindIndex()
    {
        QFETCH(QString, secondSender);
        QFETCH(int, secondBind);
        QFETCH(int, secondSwOut);
        QFETCH(int, change);
        QFETCH(int, entries);
        NodeTable table;
        QCOMPARE(table.accept(reply("10.0.0.5", 1), address("10.0.0.5"), kNow), NodeTable::Change::Added);
        const auto second = reply("10.0.0.5", quint8(secondBind), quint8(secondSwOut));
        QCOMPARE(int(table.accept(second, address(qPrintable(secondSender)), kNow + 500)), change);
        QCOMPARE(int(table.size()), entries);
        // The key's entry holds the latest reply whole, and when it came.
        const ilo::ArtPollReplyPackage &latest = table.at(entries - 1);
        QCOMPARE(latest.reply.bytes, second.bytes);
        QCOMPARE(latest.sender, address(qPrintable(secondSender)));
        QCOMPARE(latest.lastSeen.toMSecsSinceEpoch(), kNow + 500);
        QCOMPARE(latest.addressText(), secondSender);
    }

    void entriesAgeOutByTheirOwnLastReply()
    {
        NodeTable table;
        table.accept(reply("10.0.0.5", 1), address("10.0.0.5"), kNow);
        table.accept(reply("10.0.0.5", 2), address("10.0.0.5"), kNow + 5000);
        QVERIFY(!table.dropSilent(kNow + NodeTable::kEntryLifetimeMs - 1));
        QVERIFY(table.dropSilent(kNow + NodeTable::kEntryLifetimeMs));
        QCOMPARE(table.size(), 1);
        QCOMPARE(table.first().reply.bindIndex(), quint8(2));
        // The entry left behind is still found by its key.
        QCOMPARE(table.accept(reply("10.0.0.5", 2, 9), address("10.0.0.5"), kNow + 6000),
                 NodeTable::Change::Replaced);
        QCOMPARE(table.size(), 1);
    }

    void theTableNeverPassesItsSize()
    {
        NodeTable table;
        int added = 0;
        for (int host = 1; added < NodeTable::kMaxEntries; ++host) {
            for (int bind = 0; bind < 256 && added < NodeTable::kMaxEntries; ++bind, ++added)
                QCOMPARE(table.accept(reply("10.1.1.1", quint8(bind)), address("10.0.0.0") + quint32(host),
                                      kNow),
                         NodeTable::Change::Added);
        }
        QCOMPARE(table.accept(reply("10.1.1.1", 0), address("10.0.200.1"), kNow), NodeTable::Change::Refused);
        QCOMPARE(table.size(), NodeTable::kMaxEntries);
        // What is listed is still kept current.
        QCOMPARE(table.accept(reply("10.1.1.1", 0, 3), address("10.0.0.1"), kNow),
                 NodeTable::Change::Replaced);
        table.clear();
        QVERIFY(table.isEmpty());
        QCOMPARE(table.accept(reply("10.1.1.1", 0), address("10.0.200.1"), kNow), NodeTable::Change::Added);
    }

    // Entries made elsewhere go through the same rules; one without its sender goes by the
    // address it names, and one without a time stays.
    void assignedEntriesKeepTheRules()
    {
        QList<ilo::ArtPollReplyPackage> given;
        given.append({reply("10.0.0.5", 1), {}, 0});
        given.append({reply("10.0.0.5", 1, 4), {}, 0});
        given.append({reply("10.0.0.5", 1), {}, address("10.0.0.9")});
        for (int i = 0; i < NodeTable::kMaxEntries + 10; ++i)
            given.append({reply("10.2.0.1", quint8(i % 256)), {}, address("10.3.0.0") + quint32(i / 256)});
        NodeTable table;
        table.assign(given);
        QCOMPARE(table.size(), NodeTable::kMaxEntries);
        QCOMPARE(table.at(0).reply.swOut(0), quint8(4));
        QCOMPARE(table.at(0).addressText(), QStringLiteral("10.0.0.5"));
        QCOMPARE(table.at(1).addressText(), QStringLiteral("10.0.0.9"));
        QVERIFY(!table.dropSilent(kNow));
        QCOMPARE(table.accept(reply("10.0.0.5", 1, 5), address("10.0.0.5"), kNow), NodeTable::Change::Replaced);
    }
};

QTEST_GUILESS_MAIN(TestNodeTable)
#include "test_nodetable.moc"
