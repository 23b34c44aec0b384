// Clusters of the realistic simulation: ranges over the flat LED list, conversion into levels,
// the data-line refresh hold live and in a clip, and the load text.

#include "fixtures/ledfixturelibrary.h"
#include "simulation/realistic/simclustermodel.h"

#include <QCoreApplication>
#include <QTest>

namespace {

QList<SimLedGroupInfo> abcGroups()
{
    QList<SimLedGroupInfo> groups(3);
    const int counts[3] = {10, 0, 5};
    const char *names[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        groups[i].id = QUuid::createUuid();
        groups[i].name = QString::fromLatin1(names[i]);
        groups[i].ledCount = counts[i];
    }
    return groups;
}

QList<SimLedChannelInfo> rgbLayout(int n)
{
    return QList<SimLedChannelInfo>(n, SimLedChannelInfo{7, 0});
}

// A driver chain whose data line allows exactly `fps` frames per second for `pixels` pixels.
LedFixtureProfile spiProfile(double fps, int pixels)
{
    LedFixtureProfile profile = LedFixtureLibrary::instance().resolve(
        LedFixtureLibrary::defaultSelection());
    profile.spi = true;
    profile.bitsPerPx = 24;
    profile.resetUs = 0.0;
    profile.dataKbps = 24.0 * pixels * fps / 1000.0;
    return profile;
}

} // namespace

class TestSimClusters : public QObject
{
    Q_OBJECT

private slots:
    void clustersCoverConsecutiveRanges();
    void sameGroupsChangeNothingAndIdsKeepTheirFixture();
    void framesConvertPerCluster();
    void refreshHoldLive();
    void refreshHoldInAClip();
    void formatPower_data();
    void formatPower();
    void loadText();
};

void TestSimClusters::clustersCoverConsecutiveRanges()
{
    SimClusterModel model;
    QVERIFY(model.setLedGroups(abcGroups(), {}));
    QCOMPARE(int(model.clusters().size()), 3);
    QCOMPARE(model.cluster(0)->firstLed, 0);
    QCOMPARE(model.cluster(0)->ledCount, 10);
    QCOMPARE(model.cluster(1)->ledCount, 0);
    QCOMPARE(model.cluster(2)->firstLed, 10);
    QCOMPARE(model.cluster(2)->ledCount, 5);
    QCOMPARE(model.listedClusterCount(), 2);
    QCOMPARE(model.firstNonEmptyGroup(), 0);

    model.setLedChannelLayout(rgbLayout(15));
    QVERIFY(model.cluster(0)->engineProfileReady);
    QVERIFY(model.cluster(0)->engineLayoutReady);
    QVERIFY(!model.cluster(1)->engineProfileReady); // an empty cluster gets no engine
    QVERIFY(model.cluster(2)->engineLayoutReady);

    const QList<SimGroupSegment> segments = model.segments();
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments.at(0).start, 0);
    QCOMPARE(segments.at(1).start, 10);
    QCOMPARE(segments.at(1).count, 5);

    // One cluster with LEDs: no segments, the global physics draws everything.
    QList<SimLedGroupInfo> one = abcGroups();
    one[2].ledCount = -3; // counts as 0
    model.setLedGroups(one, {});
    QCOMPARE(model.cluster(2)->ledCount, 0);
    QVERIFY(model.segments().isEmpty());

    // Only empty clusters: the first one is edited.
    one[0].ledCount = 0;
    model.setLedGroups(one, {});
    QCOMPARE(model.firstNonEmptyGroup(), 0);
    model.setLedGroups({}, {});
    QCOMPARE(model.firstNonEmptyGroup(), -1);
}

void TestSimClusters::sameGroupsChangeNothingAndIdsKeepTheirFixture()
{
    SimClusterModel model;
    QList<SimLedGroupInfo> groups = abcGroups();
    model.setLedGroups(groups, {});
    model.activeCluster = 2;
    model.activeClusterId = groups[2].id;
    model.currentSettings.gamma = 1.0;
    model.storeControlsToGroups({20.0, 5.0, 50.0});
    QCOMPARE(model.cluster(2)->settings.gamma, 1.0);
    QCOMPARE(model.cluster(0)->settings.gamma, 2.2);

    groups[0].color = Qt::red;
    QVERIFY(!model.setLedGroups(groups, {}));
    QVERIFY(!model.cluster(0)->color.isValid()); // colours are not compared

    // A renamed group rebuilds the clusters but keeps its own fixture by id; a new group takes
    // the side panel's values.
    groups[2].name = QStringLiteral("C renamed");
    SimLedGroupInfo extra;
    extra.id = QUuid::createUuid();
    extra.ledCount = 4;
    groups.append(extra);
    model.currentSettings.gamma = 1.5;
    QVERIFY(model.setLedGroups(groups, {33.0, 7.0, 80.0}));
    QCOMPARE(model.cluster(2)->settings.gamma, 1.0);
    QCOMPARE(model.cluster(2)->coreSizePct, 20.0);
    QCOMPARE(model.activeCluster, 2);
    QCOMPARE(model.cluster(3)->settings.gamma, 1.5);
    QCOMPARE(model.cluster(3)->coreSizePct, 33.0);
    QCOMPARE(model.cluster(3)->firstLed, 15);

    // Copying the edited cluster's fixture to all keeps everybody's scene-wide values.
    model.cluster(0)->settings.ambientC = -5.0;
    QVERIFY(model.copyFixtureToAll());
    QCOMPARE(model.cluster(0)->settings.gamma, 1.0);
    QCOMPARE(model.cluster(0)->settings.ambientC, -5.0);
    QCOMPARE(model.cluster(1)->coreSizePct, 20.0);
}

void TestSimClusters::framesConvertPerCluster()
{
    SimClusterModel model;
    model.setLedGroups(abcGroups(), {});
    model.setLedChannelLayout(rgbLayout(15));

    QVERIFY(!model.convert({})); // no colours yet

    // A frame of 15 whites fills every level; the next, shorter frame starts from zero.
    model.setLedColors(QList<QColor>(15, Qt::white));
    QVERIFY(model.convert({}));
    QCOMPARE(model.levels().size(), 120);
    QVERIFY(model.levels().at(8 * 14) > 0);
    QCOMPARE(model.lastStats().ledCount, 15);

    QList<QColor> twelve(12, Qt::black);
    twelve[11] = Qt::red;
    model.setLedColors(twelve);
    QVERIFY(model.convert({}));
    QCOMPARE(model.levels().size(), 96);
    for (int led = 0; led < 11; ++led) {
        for (int k = 0; k < 8; ++k)
            QCOMPARE(int(model.levels().at(8 * led + k)), 0);
    }
    QVERIFY(model.levels().at(8 * 11) > 0);              // the second cluster's red
    QCOMPARE(int(model.levels().at(8 * 11 + 1)), 0);
    QCOMPARE(model.lastStats().ledCount, 12);            // 10 + the two the list still covers
}

void TestSimClusters::refreshHoldLive()
{
    SimClusterModel model;
    model.mainEngine.setProfile(spiProfile(30.0, 10));
    model.mainEngine.setLayout(rgbLayout(10));
    QVERIFY(qAbs(model.refreshLimitFps() - 30.0) < 1e-9);

    // Frames every 10 ms: converted at 0, 40, 80 (33 ms apart at least).
    QList<int> converted;
    for (int t = 0; t <= 100; t += 10) {
        if (model.liveFrameConverts(true, t))
            converted << t;
    }
    QCOMPARE(converted, QList<int>({0, 40, 80}));

    // With the box cleared every frame is converted; toggling restarts the clock.
    QVERIFY(model.liveFrameConverts(false, 101));
    model.invalidateRefreshClock();
    QVERIFY(model.liveFrameConverts(true, 102));
    QVERIFY(!model.liveFrameConverts(true, 110));

    // A fixture that is not on a data line holds nothing.
    model.mainEngine.setProfile(LedFixtureLibrary::instance().resolve(
        LedFixtureLibrary::defaultSelection()));
    QCOMPARE(model.refreshLimitFps(), 0.0);
    QVERIFY(model.liveFrameConverts(true, 111));
}

void TestSimClusters::refreshHoldInAClip()
{
    SimClusterModel model;
    model.mainEngine.setProfile(spiProfile(12.0, 10));
    model.mainEngine.setLayout(rgbLayout(10));
    model.startClip();
    QList<int> converted;
    for (int frame = 0; frame < 13; ++frame) {
        if (model.clipFrameConverts(true, frame / 30.0))
            converted << frame;
    }
    QCOMPARE(converted, QList<int>({0, 3, 5, 8, 10}));
    // A new clip starts again with frame 0.
    model.startClip();
    QVERIFY(model.clipFrameConverts(true, 0.0));
}

void TestSimClusters::formatPower_data()
{
    QTest::addColumn<double>("watts");
    QTest::addColumn<QString>("text");
    QTest::newRow("999.4") << 999.4 << "999 W";
    QTest::newRow("1000") << 1000.0 << "1.00 kW";
    QTest::newRow("2500") << 2500.0 << "2.50 kW";
    QTest::newRow("250") << 250.0 << "250 W";
    QTest::newRow("7.5") << 7.5 << "7.50 W";
    QTest::newRow("10") << 10.0 << "10 W";
}

void TestSimClusters::formatPower()
{
    QFETCH(double, watts);
    QFETCH(QString, text);
    QCOMPARE(SimClusterModel::formatPower(watts), text);
}

void TestSimClusters::loadText()
{
    SimClusterModel model;
    // A fixture with neither a power figure nor a data line: no text.
    LedFixtureProfile plain = LedFixtureLibrary::instance().resolve(
        LedFixtureLibrary::defaultSelection());
    plain.powerWPerPx = 0.0;
    plain.spi = false;
    model.mainEngine.setProfile(plain);
    model.mainEngine.setLayout(rgbLayout(10));
    QCOMPARE(model.loadLabelText(), QString());

    // A data line only: one line.
    LedFixtureProfile spi = spiProfile(30.0, 10);
    spi.powerWPerPx = 0.0;
    model.mainEngine.setProfile(spi);
    QCOMPARE(model.loadLabelText(), QStringLiteral("Data line: 10 px → max 30 fps"));

    // With a power figure and a converted frame both lines.
    spi.powerWPerPx = 10.0;
    spi.voltage = 12.0;
    model.mainEngine.setProfile(spi);
    model.setLedColors(QList<QColor>(10, Qt::white));
    QVERIFY(model.convert({}));
    const QString text = model.loadLabelText();
    QVERIFY2(text.startsWith(QStringLiteral("Load ≈ ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(" A @ 12 V (peak ")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("\nData line: 10 px → max 30 fps")));
}

QTEST_MAIN(TestSimClusters)
#include "test_simclusters.moc"
