// The overflow plan: how a fixture over the Corvane channel limit is spread, the addresses of the
// new Corvanes, the readdressed pieces and the preview text built from the same plan.

#include "patch/overflowslicing.h"
#include "patchbuilder.h"

#include <QRegularExpression>
#include <QTest>

using namespace ilo;

namespace {

DeepCopyList<Corvane> corvanesWith(const QString &name, int net, int subNet, int universe)
{
    DeepCopyList<Corvane> list;
    auto corvane = std::make_unique<Corvane>();
    corvane->name = name;
    corvane->Net = quint8(net);
    corvane->subNet = quint8(subNet);
    corvane->universe = quint16(universe);
    list.push_back(std::move(corvane));
    return list;
}

Fixture rgbFixture(int leds)
{
    Fixture f = *patchtest::makeFixture(QStringLiteral("F"), leds, 0);
    return f;
}

} // namespace

class TestOverflowSlicing : public QObject
{
    Q_OBJECT

private slots:
    void plans_data()
    {
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("limit");
        // Each piece: "name@net/sub/uni:first+count ch a-b" with * for new Corvanes; the
        // channels count from 1, as a node shows them.
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("400 RGB at 512")
            << 400 << 0 << 512
            << QStringList{"N@0/0/0:0+170 ch 1-510", "*N - overflow@0/0/1:170+170 ch 1-510",
                           "*N - overflow@0/0/2:340+60 ch 1-180"};
        QTest::newRow("20 RGB on 1000 of 1024")
            << 20 << 1000 << 1024
            << QStringList{"N@0/0/0:0+8 ch 1001-1024", "*N - overflow@0/0/1:8+12 ch 1-36"};
        QTest::newRow("full Corvane moves the whole fixture")
            << 10 << 1024 << 1024 << QStringList{"*N - overflow@0/0/1:0+10 ch 1-30"};
        QTest::newRow("an LED over the limit takes a Corvane of its own")
            << 2 << 0 << 2
            << QStringList{"N@0/0/0:0+1 ch 1-3", "*N - overflow@0/0/1:1+1 ch 1-3"};
        QTest::newRow("fits") << 4 << 0 << 12 << QStringList{"N@0/0/0:0+4 ch 1-12"};
        // Sixteen universes' worth: every new Corvane has the one name, the 16th as the 2nd.
        QStringList sixteen{"N@0/0/0:0+170 ch 1-510"};
        for (int i = 1; i < 16; ++i)
            sixteen << QStringLiteral("*N - overflow@0/0/%1:%2+170 ch 1-510").arg(i).arg(170 * i);
        QTest::newRow("16 universes") << 16 * 170 << 0 << 512 << sixteen;
    }

    void plans()
    {
        QFETCH(int, leds);
        QFETCH(int, used);
        QFETCH(int, limit);
        QFETCH(QStringList, pieces);
        const DeepCopyList<Corvane> corvanes = corvanesWith(QStringLiteral("N"), 0, 0, 0);
        const SlicePlan plan = planFixtureSlices(corvanes, 0, rgbFixture(leds), used, limit);
        QStringList got;
        for (const SlicePiece &p : plan.pieces)
            got << QStringLiteral("%1%2@%3/%4/%5:%6+%7 ch %8-%9")
                       .arg(p.isNew ? QStringLiteral("*") : QString(), p.name)
                       .arg(p.net)
                       .arg(p.subNet)
                       .arg(p.universe)
                       .arg(p.firstLed)
                       .arg(p.ledCount)
                       .arg(p.firstChannel)
                       .arg(p.lastChannel);
        QCOMPARE(got, pieces);
    }

    // The preview's rows as the question shows them: each Corvane's LEDs with the first and the
    // last channel they take, counted from 1 (channel = LED list address + 1).
    void previewRowsCountChannelsFromOne_data()
    {
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("rows"); // Corvane | pixels | channels
        QTest::newRow("20 RGB on 1000 of 1024")
            << 20 << 1000 << 1024
            << QStringList{"N | 8 px | ch 1001 - 1024", "N - overflow | 12 px | ch 1 - 36"};
        QTest::newRow("400 RGB on an empty Corvane at 512")
            << 400 << 0 << 512
            << QStringList{"N | 170 px | ch 1 - 510", "N - overflow | 170 px | ch 1 - 510",
                           "N - overflow | 60 px | ch 1 - 180"};
        QTest::newRow("an LED over the limit")
            << 2 << 0 << 2 << QStringList{"N | 1 px | ch 1 - 3", "N - overflow | 1 px | ch 1 - 3"};
        // The whole strip goes to one new Corvane: nothing is spread, nothing previewed.
        QTest::newRow("one channel left") << 3 << 511 << 512 << QStringList{};
    }
    void previewRowsCountChannelsFromOne()
    {
        QFETCH(int, leds);
        QFETCH(int, used);
        QFETCH(int, limit);
        QFETCH(QStringList, rows);
        const DeepCopyList<Corvane> corvanes = corvanesWith(QStringLiteral("N"), 0, 0, 0);
        const QString html = slicePreviewMarkup(planFixtureSlices(corvanes, 0, rgbFixture(leds), used, limit));
        if (rows.isEmpty()) {
            QVERIFY(html.isEmpty());
            return;
        }
        QVERIFY(html.contains(QStringLiteral("&nbsp;<i>Channels</i></td>")));
        static const QRegularExpression row(QStringLiteral(
            "<tr><td style=\"color:#[0-9A-F]{6};\">([^<]*)</td><td style=\"color:#8C8C8C;\">&nbsp;"
            "[^<]*&nbsp;</td><td[^>]*>&nbsp;([^<]*)&nbsp;</td><td[^>]*>&nbsp;([^<]*)</td></tr>"));
        QStringList got;
        for (auto it = row.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            got << QStringLiteral("%1 | %2 | %3").arg(m.captured(1), m.captured(2), m.captured(3));
        }
        QCOMPARE(got, rows);
    }

    void newCorvanesSkipTakenAddressesAndWrapUniverses()
    {
        DeepCopyList<Corvane> corvanes = corvanesWith(QStringLiteral("A"), 0, 0, 15);
        auto taken = std::make_unique<Corvane>();
        taken->subNet = 1; // 0/1/0 is in use
        corvanes.push_back(std::move(taken));
        const SlicePlan plan = planFixtureSlices(corvanes, 0, rgbFixture(3), 0, 3);
        QCOMPARE(plan.pieces.size(), 3);
        QCOMPARE(std::make_tuple(plan.pieces[1].net, plan.pieces[1].subNet, plan.pieces[1].universe),
                 std::make_tuple(0, 1, 1));
        QCOMPARE(std::make_tuple(plan.pieces[2].net, plan.pieces[2].subNet, plan.pieces[2].universe),
                 std::make_tuple(0, 1, 2));
    }

    void piecesAreReaddressedFromZero()
    {
        Fixture f = rgbFixture(5);
        f.kinetics.push_back(KineticItem());
        SlicePiece piece;
        piece.firstLed = 2;
        piece.ledCount = 3;
        const Fixture rest = slicePieceFixture(f, piece, false);
        QCOMPARE(rest.leds.size(), size_t(3));
        QCOMPARE(int(rest.leds[0].address), 0);
        QCOMPARE(int(rest.leds[2].address), 6);
        QVERIFY(rest.kinetics.empty());
        SlicePiece head;
        head.ledCount = 2;
        const Fixture kept = slicePieceFixture(f, head, true);
        QCOMPARE(kept.leds.size(), size_t(2));
        QCOMPARE(kept.kinetics.size(), size_t(1));
    }

    // A fixture, or its first piece, that lands in a new Corvane starts there at 0 as a rest
    // does: the new universe carries it from channel 1, as the preview promised. It keeps its
    // kinetic items (moved down alike) and its spacing, and its start address says 0 too.
    void firstPieceInANewCorvaneStartsAtZero_data()
    {
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("start");    // the fixture's channel start address
        QTest::addColumn<int>("used");     // channels the target Corvane uses
        QTest::addColumn<int>("kinetics"); // kinetic items (a kinetic fixture has no LEDs)
        QTest::addColumn<QList<int>>("firstAddresses"); // of each piece's first LED or item
        QTest::addColumn<QList<int>>("highestChannels"); // each piece's highest channel, from 1
        // 170 pixels fill the Corvane; a 32 x 32 matrix proposed at 510 moves on whole and is
        // cut there: 1024 pixels over six full universes and one of 4.
        QTest::newRow("32 x 32 after 170 pixels")
            << 1024 << 510 << 510 << 0 << QList<int>{0, 0, 0, 0, 0, 0, 0}
            << QList<int>{510, 510, 510, 510, 510, 510, 12};
        QTest::newRow("whole strip into a new Corvane")
            << 10 << 510 << 510 << 0 << QList<int>{0} << QList<int>{30};
        QTest::newRow("kinetic fixture into a new Corvane")
            << 0 << 300 << 512 << 3 << QList<int>{0} << QList<int>{3};
        // Staying in the source Corvane, the first piece keeps its addresses.
        QTest::newRow("first piece stays") << 200 << 0 << 0 << 0 << QList<int>{0, 0}
                                           << QList<int>{510, 90};
        QTest::newRow("first piece stays behind others")
            << 100 << 300 << 300 << 0 << QList<int>{300, 0} << QList<int>{510, 90};
    }
    void firstPieceInANewCorvaneStartsAtZero()
    {
        QFETCH(int, leds);
        QFETCH(int, start);
        QFETCH(int, used);
        QFETCH(int, kinetics);
        QFETCH(QList<int>, firstAddresses);
        QFETCH(QList<int>, highestChannels);
        Fixture f = *patchtest::makeFixture(QStringLiteral("F"), leds, quint16(start));
        if (kinetics > 0) {
            f.fixtureType = 1;
            f.kineticStructures[0] = {2, 5, 0};
            f.kinetics.resize(size_t(kinetics));
            assignFixtureAddresses(f);
        }
        const DeepCopyList<Corvane> corvanes = corvanesWith(QStringLiteral("N"), 0, 0, 0);
        const SlicePlan plan = planFixtureSlices(corvanes, 0, f, used, 512);
        QCOMPARE(plan.pieces.size(), firstAddresses.size());
        for (int i = 0; i < plan.pieces.size(); ++i) {
            const SlicePiece &piece = plan.pieces.at(i);
            const Fixture part = slicePieceFixture(f, piece, i == 0);
            Corvane receiver;
            receiver.fixtures.push_back(std::make_unique<Fixture>(part));
            const int first = part.leds.empty() ? int(part.kinetics.front().address)
                                                : int(part.leds.front().address);
            QCOMPARE(first, firstAddresses.at(i));
            // The piece's own start address is where it starts: a later edit makes it there.
            QCOMPARE(int(part.cStartAdd), first);
            QCOMPARE(Core::corvaneChannelCount(&receiver), highestChannels.at(i));
            // The preview's channels are the ones the piece takes.
            if (!part.leds.empty())
                QCOMPARE(piece.lastChannel - piece.firstChannel + 1 + first, highestChannels.at(i));
            QCOMPARE(int(part.kinetics.size()), i == 0 ? kinetics : 0);
            for (size_t k = 1; k < part.leds.size(); ++k)
                QCOMPARE(part.leds[k].address - part.leds[k - 1].address, 3);
        }
    }

    // New Corvanes pass over the universes they are told are taken (other groups' Corvanes on
    // the same target) as they pass over the group's own.
    void newCorvanesPassReservedAddresses()
    {
        const DeepCopyList<Corvane> corvanes = corvanesWith(QStringLiteral("A"), 0, 0, 1);
        const SlicePlan plan =
            planFixtureSlices(corvanes, 0, rgbFixture(3), 0, 3, QSet<int>{2, 4});
        QCOMPARE(plan.pieces.size(), 3);
        QCOMPARE(plan.pieces[1].universe, 3);
        QCOMPARE(plan.pieces[2].universe, 5);
        QVERIFY(slicePreviewMarkup(plan).contains(QStringLiteral("&nbsp;0 / 0 / 3&nbsp;")));
        QCOMPARE(planFixtureSlices(corvanes, 0, rgbFixture(3), 0, 3).pieces[1].universe, 2);
    }

    void previewMarkup()
    {
        const DeepCopyList<Corvane> corvanes = corvanesWith(QString(), 0, 0, 0);
        QVERIFY(slicePreviewMarkup(planFixtureSlices(corvanes, 0, rgbFixture(4), 0, 12)).isEmpty());
        const QString html = slicePreviewMarkup(planFixtureSlices(corvanes, 0, rgbFixture(20), 1000, 1024));
        QVERIFY(html.contains(QStringLiteral("<td style=\"color:#FFFFFF;\">(unnamed)</td>")));
        QVERIFY(html.contains(QStringLiteral("<td style=\"color:#5FD36B;\"> - overflow</td>")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;8 px&nbsp;</td><td style=\"color:#FFFFFF; text-align:right;\">&nbsp;ch 1001 - 1024")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;<i>Channels</i></td>")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;0 / 0 / 1&nbsp;")));
        QVERIFY(sliceQuestionFigures(QStringLiteral("<b>"), 1000, 60).contains(QStringLiteral("&lt;b&gt;")));
        QVERIFY(sliceQuestionFigures(QStringLiteral("x"), 1000, 60).contains(QStringLiteral(">1060 ch<")));
        // Rows beyond the cap are summed up, not listed.
        const QString capped = slicePreviewMarkup(planFixtureSlices(corvanes, 0, rgbFixture(100), 0, 3), 64);
        QCOMPARE(capped.count(QStringLiteral(" px&nbsp;")), 64);
        QVERIFY(capped.contains(QStringLiteral("36 more")));
    }
};

QTEST_APPLESS_MAIN(TestOverflowSlicing)
#include "test_overflowslicing.moc"
