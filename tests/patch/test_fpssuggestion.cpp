// The frame-rate advice after a patch edit: the heaviest universe and the universes that share
// its target, the advised rate (44 us per channel, two frames of headroom) and the device types
// that never get advice.

#include "patch/fpssuggestion.h"

#include <QTest>

#include <memory>

namespace {

// A Corvane whose highest used channel is `channels` (one RGB LED at the top), sending to ip.
std::unique_ptr<ilo::Corvane> corvaneUsing(int channels, const QList<int> &ip)
{
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = ip;
    auto fixture = std::make_unique<ilo::Fixture>();
    ilo::LED led;
    led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
    led.address = quint16(channels - 3);
    fixture->leds.push_back(led);
    corvane->fixtures.push_back(std::move(fixture));
    return corvane;
}

const QList<int> kNodeA{10, 0, 0, 5};
const QList<int> kNodeB{10, 0, 0, 6};

} // namespace

class TestFpsSuggestion : public QObject
{
    Q_OBJECT

private slots:
    void adviceFollowsTheHeaviestUniverse_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("currentFps");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("theoretical");
        QTest::addColumn<int>("recommended");
        QTest::addColumn<double>("frameTimeUs");
        QTest::addColumn<int>("sent"); // the channels of the universe that reach the wire
        // 1000 / (44 * 1024 / 1000) = 22.19 -> 22, two frames less: 20.
        QTest::newRow("1024 ch at 33 fps") << 3 << 1024 << 33 << true << 22 << 20 << 45056.0 << 1024;
        // 1000 / 22.528 = 44.39 -> 44, 42 is above 33: no advice.
        QTest::newRow("512 ch at 33 fps") << 0 << 512 << 33 << false << 44 << 40 << 22528.0 << 512;
        // 1000 / 180.224 = 5.55 -> 5, then 3.
        QTest::newRow("4096 ch at 33 fps") << 3 << 4096 << 33 << true << 5 << 3 << 180224.0 << 4096;
        QTest::newRow("1024 ch at 20 fps") << 3 << 1024 << 20 << false << 22 << 20 << 45056.0 << 1024;
        // Plain Art-Net sends a standard node one universe of 512: the channels patched beyond
        // it never reach the wire and cost no time there.
        QTest::newRow("Art-Net, 1080 ch") << 0 << 1080 << 33 << false << 44 << 40 << 22528.0 << 512;
        QTest::newRow("Art-Net, 4096 ch") << 0 << 4096 << 33 << false << 44 << 40 << 22528.0 << 512;
        // No packet carries more than 4096 channels.
        QTest::newRow("Balno, 6000 ch") << 3 << 6000 << 33 << true << 5 << 3 << 180224.0 << 4096;
        QTest::newRow("Balno") << 3 << 1024 << 33 << true << 22 << 20 << 45056.0 << 1024;
        QTest::newRow("Ivra") << 4 << 1024 << 33 << true << 22 << 20 << 45056.0 << 1024;
        QTest::newRow("Pelor") << 6 << 1024 << 33 << true << 22 << 20 << 45056.0 << 1024;
        QTest::newRow("Dravo") << 7 << 1024 << 33 << true << 22 << 20 << 45056.0 << 1024;
        QTest::newRow("Tov 6S never") << 1 << 4096 << 33 << false << 0 << 0 << 0.0 << 0;
        QTest::newRow("Tov 8 never") << 2 << 4096 << 33 << false << 0 << 0 << 0.0 << 0;
        QTest::newRow("Cador never") << 5 << 4096 << 33 << false << 0 << 0 << 0.0 << 0;
    }
    void adviceFollowsTheHeaviestUniverse()
    {
        QFETCH(int, device);
        QFETCH(int, channels);
        QFETCH(int, currentFps);
        QFETCH(bool, offered);
        QFETCH(int, theoretical);
        QFETCH(int, recommended);
        QFETCH(double, frameTimeUs);
        QFETCH(int, sent);
        QList<ilo::Group> groups(1);
        groups[0].corvanes.push_back(corvaneUsing(channels, kNodeA));
        const ilo::FpsSuggestion s = ilo::suggestFpsForChannelLoad(groups, device, currentFps, 1, 40);
        QCOMPARE(s.offered, offered);
        QCOMPARE(s.theoreticalFps, theoretical);
        QCOMPARE(s.recommendedFps, recommended);
        QCOMPARE(s.frameTimeUs, frameTimeUs);
        if (theoretical > 0) {
            QCOMPARE(s.heaviestChannels, sent);
            QCOMPARE(s.target, QStringLiteral("10.0.0.5"));
            QCOMPARE(s.universes, 1);
            QCOMPARE(s.totalChannels, sent);
        }
    }

    void universesOnTheHeaviestTargetAreCounted()
    {
        // Two heaviest universes of equal size: the first in group and Corvane order decides
        // the target; the "All Groups" entry never counts.
        QList<ilo::Group> groups(3);
        groups[0].corvanes.push_back(corvaneUsing(300, kNodeB));
        groups[0].corvanes.push_back(corvaneUsing(1024, kNodeA));
        groups[1].corvanes.push_back(corvaneUsing(1024, kNodeB));
        groups[1].corvanes.push_back(corvaneUsing(200, kNodeA));
        groups[2].isAllGroups = true;
        groups[2].corvanes.push_back(corvaneUsing(4096, kNodeA));
        const ilo::FpsSuggestion s = ilo::suggestFpsForChannelLoad(groups, 3, 33, 1, 40);
        QVERIFY(s.offered);
        QCOMPARE(s.heaviestChannels, 1024);
        QCOMPARE(s.target, QStringLiteral("10.0.0.5"));
        QCOMPARE(s.universes, 2);
        QCOMPARE(s.totalChannels, 1224);
        QCOMPARE(s.recommendedFps, 20);
    }

    void nothingForAnEmptyPatch()
    {
        QList<ilo::Group> groups(2);
        groups[1].corvanes.push_back(std::make_unique<ilo::Corvane>());
        groups[1].corvanes.push_back(nullptr);
        const ilo::FpsSuggestion s = ilo::suggestFpsForChannelLoad(groups, 0, 33, 1, 40);
        QVERIFY(!s.offered);
        QCOMPARE(s.heaviestChannels, 0);
    }

    void recommendationStaysInTheControlsRange()
    {
        // A universe so heavy that the advised rate falls below the control's range still
        // advises the lowest rate the control offers. A packet carries 4096 channels at most:
        // 5 fps in theory, 3 advised.
        QList<ilo::Group> groups(1);
        groups[0].corvanes.push_back(corvaneUsing(30000, kNodeA));
        const ilo::FpsSuggestion s = ilo::suggestFpsForChannelLoad(groups, 3, 33, 10, 40);
        QVERIFY(s.offered);
        QCOMPARE(s.heaviestChannels, 4096);
        QCOMPARE(s.theoreticalFps, 5);
        QCOMPARE(s.recommendedFps, 10);
    }

    // On plain Art-Net every Corvane counts the one universe it sends: the heaviest universe
    // and the total on its controller never hold channels that stay behind.
    void plainArtNetCountsWhatEachCorvaneSends()
    {
        QList<ilo::Group> groups(2);
        groups[0].corvanes.push_back(corvaneUsing(1080, kNodeA));
        groups[0].corvanes.push_back(corvaneUsing(300, kNodeA));
        groups[1].corvanes.push_back(corvaneUsing(2000, kNodeA));
        groups[1].corvanes.push_back(corvaneUsing(2000, kNodeB));
        const ilo::FpsSuggestion s = ilo::suggestFpsForChannelLoad(groups, 0, 40, 1, 40);
        QVERIFY(!s.offered);
        QCOMPARE(s.heaviestChannels, 512);
        QCOMPARE(s.target, QStringLiteral("10.0.0.5"));
        QCOMPARE(s.universes, 3);
        QCOMPARE(s.totalChannels, 512 + 300 + 512);
        QCOMPARE(s.theoreticalFps, 44);
        QCOMPARE(s.recommendedFps, 40);
    }
};

QTEST_GUILESS_MAIN(TestFpsSuggestion)
#include "test_fpssuggestion.moc"
