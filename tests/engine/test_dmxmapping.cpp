/*
 * Checks how colours become DMX channel bytes, using patches built in memory. The tests with fixed
 * bytes build a group, run it through map(), which accumulates into a new universe map, and
 * inspect the buffer, the channel count and the universe key. Colours are matched to kinetic items
 * and LEDs by position, so order decides which colour lands where. The two larger comparisons have
 * no fixed bytes: the colour list mapped into a new map is their reference, and byte input and a
 * map reused across frames must agree with it.
 */
#include "engine/render/dmxmapping.h"

#include "renderpatch.h"
#include "testutil.h"

#include <QTest>

using namespace renderpatch;

class TestDmxMapping : public QObject
{
    Q_OBJECT

    static ilo::UniverseMap map(const ilo::Group &group, const QList<QColor> &colors,
                                const ilo::WhiteChannelParams &white = {})
    {
        ilo::UniverseMap m;
        ilo::accumulateDmxData(group, colors, m, white, {});
        return m;
    }

    // A patch with every kind of slot: kinetic items of 8 and 16 bits (some past the buffer
    // end), RGB, RGBW and cold/warm white LEDs, over two universes of two addresses.
    static ilo::Group mixedPatch()
    {
        // Tilt takes channels 0 and 1 and speed channel 2, the same three as the first LED of the
        // row below, so the patch also covers two writers on one address.
        ilo::KineticItem item;
        item.address = 0;
        item.structures[0] = {ilo::KineticMeanRedGreenBlue, ilo::RoleTilt, ilo::Bits16};
        item.structures[1] = {ilo::KineticMedian, ilo::RoleSpeed, ilo::Bits8};
        ilo::KineticItem late = item;
        late.address = 4095;
        std::vector<ilo::LED> leds = rgbRow(20);
        for (int i = 0; i < 10; ++i)
            leds.push_back(led(quint16(100 + 4 * i), kRgbw));
        for (int i = 0; i < 5; ++i)
            leds.push_back(led(quint16(200 + 5 * i),
                               {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue,
                                ilo::ChannelColdWhite, ilo::ChannelWarmWhite, 0}));
        leds.push_back(led(4094, kRgb)); // partly past the end
        ilo::Group group;
        // Colours needed: 2 kinetic items and 36 LEDs here plus 30 LEDs in the next fixture, 68 in
        // all. bytesMapLikeColours_data() and keptMapEqualsNewMapEveryFrame() rely on that number.
        group.corvanes.push_back(corvane({10, 0, 0, 5}, 0, 1, 2, leds, {item, late}));
        group.corvanes.push_back(corvane({10, 0, 0, 6}, 1, 0, 3, rgbRow(30)));
        return group;
    }
    static QList<QColor> someColours(int count, int seed)
    {
        QList<QColor> colors;
        for (int i = 0; i < count; ++i) {
            // Depends on index and seed alone, so runs repeat: with seed 3, i = 0 gives 303 & 255
            // = 47, and i = 1 gives 84, hence the colour (84, 76, 171).
            const int v = (i * 37 + seed * 101) & 0xFF;
            // Every fourth colour is grey, for the smart white rule.
            colors.append(i % 4 == 0 ? QColor(v, v, v) : QColor(v, (v * 7) & 0xFF, 255 - v));
        }
        return colors;
    }
    static QByteArray asRgb(const QList<QColor> &colors)
    {
        QByteArray rgb;
        for (const QColor &c : colors)
            rgb.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        return rgb;
    }
    static void compareMaps(const ilo::UniverseMap &got, const ilo::UniverseMap &expected)
    {
        // Keys go first: value() on a missing key gives a default entry, which would show up as
        // odd bytes instead of a missing universe. A failed check returns from this helper only;
        // the calling test runs on, already marked as failed.
        QCOMPARE(got.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const ilo::GlobalUniverseData &g = got.value(it.key());
            ILO_COMPARE_BYTES(g.data, it->data);
            QCOMPARE(g.maxChannel, it->maxChannel);
            QCOMPARE(g.target, it->target);
            QCOMPARE(g.net, it->net);
            QCOMPARE(g.subnet, it->subnet);
            QCOMPARE(g.universe, it->universe);
        }
    }

private slots:
    void rgbLedsWriteTheirSlots()
    {
        ilo::Group group;
        group.corvanes.push_back(corvane({10, 0, 0, 5}, 1, 2, 18, rgbRow(2)));
        const auto m = map(group, {QColor(1, 2, 3), QColor(250, 128, 0)});
        QCOMPARE(m.size(), 1);
        const auto &u = m.first();
        // From the top: the IPv4 address in the upper 32 bits, then net from bit 16, subnet from
        // bit 8 and universe from bit 0. Fixtures with equal keys share one buffer.
        QCOMPARE(m.firstKey(), (0x0A000005ULL << 32) | (1ULL << 16) | (2ULL << 8) | 18ULL);
        QCOMPARE(u.data.size(), 4096);
        // The highest channel index written plus one: two RGB LEDs end at index 5, giving 6.
        QCOMPARE(u.maxChannel, quint16(6));
        ILO_COMPARE_BYTES(u.data.left(8), testutil::fromHex("01 02 03 FA 80 00 00 00"));
        QCOMPARE(u.target, QHostAddress(QStringLiteral("10.0.0.5")));
        QCOMPARE(u.net, quint8(1));
        QCOMPARE(u.subnet, quint8(2));
        QCOMPARE(u.universe, quint8(18));
    }

    // LEDs of one fixture with different slot lists, in any order and with gaps: each LED
    // writes its own slots.
    void slotListsChangeFromLedToLed()
    {
        using namespace ilo;
        ilo::Group group;
        group.corvanes.push_back(corvane(
            {10, 0, 0, 5}, 0, 0, 1,
            {led(0, {ChannelRed, ChannelGreen, ChannelBlue, 0, 0, 0}),
             led(3, {ChannelBlue, 0, ChannelRed, 0, 0, 0}),
             led(6, {ChannelRed, ChannelGreen, ChannelBlue, 0, 0, 0}),
             led(9, {ChannelGreen, 0, 0, 0, 0, ChannelBlue}),
             led(4094, {ChannelGreen, ChannelRed, ChannelBlue, 0, 0, 0})}));
        const auto m = map(group, {QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9),
                                   QColor(10, 11, 12), QColor(13, 14, 15)});
        const auto &u = m.first();
        // A 0 in a slot list takes up an address but carries no colour: the LED at 3 writes blue
        // 06 and red 04 around a 00, and the one at 9 has its blue 0C at 14.
        ILO_COMPARE_BYTES(u.data.left(16),
                          testutil::fromHex("01 02 03 06 00 04 07 08 09 0B 00 00 00 00 0C 00"));
        // Green 0E and red 0D of the LED at 4094 still fit. Its blue would land on 4096 and is
        // dropped alone, not with the whole LED.
        ILO_COMPARE_BYTES(u.data.right(2), testutil::fromHex("0E 0D"));
        QCOMPARE(u.maxChannel, quint16(4096));
    }

    // Grey 255 is above the 0.5 threshold and moves wholly to the white slot; 100 / 255 is about
    // 0.39, so all four slots stay lit. The 93 in the other rows is Rec. 709 luma: 0.2126 * 10 +
    // 0.7152 * 200 + 0.0722 * 30 gives 147.
    void whiteSlots_data()
    {
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("onlyWhite");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("smart white") << true << false << QColor(255, 255, 255)
                                     << testutil::fromHex("00 00 00 FF");
        QTest::newRow("grey below threshold") << true << false << QColor(100, 100, 100)
                                              << testutil::fromHex("64 64 64 64");
        QTest::newRow("only white") << false << true << QColor(10, 200, 30)
                                    << testutil::fromHex("00 00 00 93");
        QTest::newRow("luma") << false << false << QColor(10, 200, 30)
                              << testutil::fromHex("0A C8 1E 93");
    }
    void whiteSlots()
    {
        QFETCH(bool, smart);
        QFETCH(bool, onlyWhite);
        QFETCH(QColor, color);
        QFETCH(QByteArray, expected);
        ilo::WhiteChannelParams white;
        white.isSmartSettings = smart;
        white.smartThreshold = 0.5;
        white.isOnlyWhite = onlyWhite;
        ilo::Group group;
        group.corvanes.push_back(corvane({2, 0, 0, 1}, 0, 0, 0, {led(0, kRgbw)}));
        const auto m = map(group, {color}, white);
        ILO_COMPARE_BYTES(m.first().data.left(4), expected);
        QCOMPARE(m.first().maxChannel, quint16(4));
    }

    void coldAndWarmWhite()
    {
        ilo::Group group;
        group.corvanes.push_back(corvane(
            {2, 0, 0, 1}, 0, 0, 0,
            {led(10, {ilo::ChannelColdWhite, ilo::ChannelWarmWhite, ilo::ChannelRed, 0, 0, 0})}));
        // Cold white min(G, B) = 50, warm white min(R, G) = 90.
        const auto m = map(group, {QColor(90, 120, 50)});
        // Red and warm white are both 90, hence 5A twice: the white slots are derived without
        // taking anything off the red one.
        ILO_COMPARE_BYTES(m.first().data.mid(10, 3), testutil::fromHex("32 5A 5A"));
        QCOMPARE(m.first().maxChannel, quint16(13));
    }

    // The function and width codes are raw numbers, to be kept in step with the enums; width 0 is
    // one byte, 1 is two. From (200, 50, 101), mean RG is 250 / 2 = 125 = 7D and mean RGB 351 / 3
    // = 117 = 75. At 16 bits the byte is repeated, 128 * 257 = 0x8080, so 255 reaches full scale.
    void kineticChannels_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QByteArray>("expected");
        const QColor c(200, 50, 101);
        QTest::newRow("R") << 1 << 0 << c << testutil::fromHex("C8");
        QTest::newRow("mean RG") << 4 << 0 << c << testutil::fromHex("7D");
        QTest::newRow("mean RGB") << 7 << 0 << c << testutil::fromHex("75");
        QTest::newRow("median") << 9 << 0 << c << testutil::fromHex("65");
        QTest::newRow("min") << 8 << 0 << c << testutil::fromHex("32");
        QTest::newRow("max") << 10 << 0 << c << testutil::fromHex("C8");
        QTest::newRow("grey 128 16 bit") << 1 << 1 << QColor(128, 128, 128)
                                         << testutil::fromHex("80 80");
        QTest::newRow("full 16 bit") << 3 << 1 << QColor(0, 0, 255) << testutil::fromHex("FF FF");
    }
    void kineticChannels()
    {
        QFETCH(int, function);
        QFETCH(int, bits);
        QFETCH(QColor, color);
        QFETCH(QByteArray, expected);
        ilo::KineticItem item;
        item.address = 7;
        item.structures[0] = {function, ilo::RoleTilt, bits};
        ilo::Group group;
        group.corvanes.push_back(corvane({2, 0, 0, 1}, 0, 0, 0, {}, {item}));
        const auto m = map(group, {color});
        ILO_COMPARE_BYTES(m.first().data.mid(7, expected.size()), expected);
        // A one-byte value at address 7 ends at 8, a two-byte one at 9. The direct call below must
        // give the number the buffer holds, high byte first.
        QCOMPARE(int(m.first().maxChannel), 7 + int(expected.size()));
        QCOMPARE(ilo::calculateKineticValue(item.structures[0], color),
                 bits ? (quint8(expected[0]) << 8 | quint8(expected[1])) : quint8(expected[0]));
    }

    void unusedKineticSlotTakesNoChannel()
    {
        ilo::KineticItem item;
        item.address = 0;
        item.structures[0] = {ilo::KineticRed, ilo::RoleTilt, ilo::Bits16};
        // Placed between two used slots to show that it takes no address: green follows the tilt
        // bytes at channel 2. Otherwise green would move to 3, where the LED starts.
        item.structures[1] = {ilo::KineticNone, ilo::RoleSpeed, ilo::Bits8};
        item.structures[2] = {ilo::KineticGreen, ilo::RoleSpeed, ilo::Bits8};
        ilo::Group group;
        group.corvanes.push_back(
            corvane({2, 0, 0, 1}, 0, 0, 0, {led(3, kRgb)}, {item}));
        // The kinetic item takes the first colour, the LED the second.
        const auto m = map(group, {QColor(1, 2, 3), QColor(4, 5, 6)});
        ILO_COMPARE_BYTES(m.first().data.left(6), testutil::fromHex("01 01 02 04 05 06"));
    }

    void sixteenBitValueAtBufferEndIsDroppedWhole()
    {
        ilo::KineticItem item;
        item.address = 4095;
        item.structures[0] = {ilo::KineticRed, ilo::RoleTilt, ilo::Bits16};
        ilo::Group group;
        group.corvanes.push_back(corvane({2, 0, 0, 1}, 0, 0, 0, {}, {item}));
        const auto m = map(group, {QColor(255, 0, 0)});
        // The universe is in the map although nothing was written. Red 255 makes the high byte FF,
        // so a half-written value would show at 4095.
        QCOMPARE(m.first().maxChannel, quint16(0));
        QCOMPARE(m.first().data.at(4095), '\0');
    }

    void groupsSharingAUniverseShareItsBuffer()
    {
        ilo::Group a;
        a.corvanes.push_back(corvane({2, 0, 0, 1}, 0, 0, 0, rgbRow(4)));
        ilo::Group b;
        b.corvanes.push_back(corvane({2, 0, 0, 1}, 0, 0, 0, {led(3, kRgb)}));
        ilo::UniverseMap m;
        ilo::accumulateDmxData(a, QList<QColor>(4, QColor(9, 9, 9)), m, {}, {});
        // Writes over channels 3 to 5 and leaves the 9s around them. This LED ends at 6, yet
        // maxChannel stays 12, the highest end reached by either group.
        ilo::accumulateDmxData(b, {QColor(7, 7, 7)}, m, {}, {});
        QCOMPARE(m.size(), 1);
        ILO_COMPARE_BYTES(m.first().data.left(12),
                          testutil::fromHex("09 09 09 07 07 07 09 09 09 09 09 09"));
        QCOMPARE(m.first().maxChannel, quint16(12));
    }

    void missingColoursLeaveChannelsUntouched()
    {
        ilo::Group group;
        group.corvanes.push_back(corvane({2, 0, 0, 1}, 0, 0, 0, rgbRow(3)));
        const auto m = map(group, {QColor(1, 1, 1)});
        QCOMPARE(m.first().maxChannel, quint16(3));
        // Without colours, not even an empty universe is added.
        QVERIFY(map(group, {}).isEmpty());
    }

    // The live pass maps from three bytes per colour: every slot kind gives the same channels
    // as from the colour list, under every white setting.
    void bytesMapLikeColours_data()
    {
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("onlyWhite");
        QTest::addColumn<bool>("autoWhite");
        QTest::addColumn<int>("count"); // colours given, fewer than the patch has for some rows
        QTest::newRow("plain") << false << false << true << 68;
        QTest::newRow("smart") << true << false << true << 68;
        QTest::newRow("only white") << false << true << true << 68;
        QTest::newRow("fixed white values") << false << false << false << 68;
        QTest::newRow("smart, only white, short list") << true << true << false << 25;
        QTest::newRow("none") << false << false << true << 0;
    }
    void bytesMapLikeColours()
    {
        QFETCH(bool, smart);
        QFETCH(bool, onlyWhite);
        QFETCH(bool, autoWhite);
        QFETCH(int, count);
        ilo::WhiteChannelParams white;
        white.isSmartSettings = smart;
        // Greys from someColours() fall on both sides of 0.3: 47 / 255 is about 0.18 and, at i =
        // 4, 195 / 255 about 0.76.
        white.smartThreshold = 0.3;
        white.isOnlyWhite = onlyWhite;
        white.isAutoWhite = white.isAutoColdWhite = white.isAutoWarmWhite = autoWhite;
        white.whiteValue = 17;
        white.coldWhiteValue = 300; // clamped
        white.warmWhiteValue = 90;
        const ilo::Group group = mixedPatch();
        const QList<QColor> colors = someColours(count, 3);
        ilo::UniverseMap fromBytes;
        ilo::accumulateDmxData(group, asRgb(colors), fromBytes, white, {});
        compareMaps(fromBytes, map(group, colors, white));
    }

    // A map kept from frame to frame holds after each frame exactly what a new map would:
    // cleared buffers, addresses taken anew, universes left by the patch gone.
    void keptMapEqualsNewMapEveryFrame()
    {
        ilo::Group first = mixedPatch();
        ilo::Group second;
        second.corvanes.push_back(corvane({10, 0, 0, 7}, 0, 0, 9, rgbRow(4)));
        const auto resolve = [](const QHostAddress &a) {
            return a == QHostAddress(QStringLiteral("10.0.0.6"))
                ? QHostAddress(QStringLiteral("10.0.0.66")) : a;
        };
        ilo::UniverseMap kept;
        // Frame 1 leaves out the second group, whose universe must go and come back in frame 2.
        // Frame 4 brings 10 colours for 38 places, so channels lit in frame 3 must read 0 again.
        for (int frame = 0; frame < 5; ++frame) {
            if (frame == 2)
                first.corvanes.pop_back(); // a universe leaves the patch
            if (frame == 3)
                first.corvanes.front()->targetIP = {10, 0, 0, 6}; // an address changes
            const QList<QColor> a = someColours(frame == 4 ? 10 : 68, frame);
            const QList<QColor> b = someColours(4, frame + 9);
            // The order matters: begin once per frame, then one accumulate call per group, then
            // drop. Beginning again between groups would clear what the first one wrote, and
            // dropping before the second would take its universe for stale.
            ilo::beginUniverseFrame(kept);
            ilo::accumulateDmxData(first, asRgb(a), kept, {}, resolve);
            if (frame != 1)
                ilo::accumulateDmxData(second, asRgb(b), kept, {}, resolve);
            ilo::dropStaleUniverses(kept);
            ilo::UniverseMap fresh;
            ilo::accumulateDmxData(first, a, fresh, {}, resolve);
            if (frame != 1)
                ilo::accumulateDmxData(second, b, fresh, {}, resolve);
            compareMaps(kept, fresh);
        }
    }

    void shortTargetAddressUsesKeyZero()
    {
        ilo::Group group;
        group.corvanes.push_back(corvane({10, 0}, 0, 0, 3, rgbRow(1)));
        const auto m = map(group, {QColor(1, 1, 1)});
        // Two bytes make no IPv4 address, so the upper 32 bits are 0 and universe 3 alone is left;
        // the fixture is still mapped.
        QCOMPARE(m.firstKey(), 3ULL);
    }
};

QTEST_GUILESS_MAIN(TestDmxMapping)
#include "test_dmxmapping.moc"
