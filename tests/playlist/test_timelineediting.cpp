/*
 * Checks the arithmetic behind editing blocks on a timeline: collisions, rounding of times, scene
 * geometry, neighbouring blocks, and placing and removing effects. The tested functions work on a
 * plain list of blocks that each test builds itself, so no state passes from one test to the next.
 * Blocks are found by id or by list index, and a group index of -1 marks audio. Effect placement
 * runs in two steps: a position is first resolved to a block, a kind and a time span, and that
 * result is then stored in the list.
 */
#include "playlist/timelineediting.h"

#include <QTest>

using ilo::AnimationBlockParams;
using ilo::TimeCode;
namespace TE = ilo::TimelineEditing;

namespace {

// The second number is a length, not an end time: makeBlock(2, 5) covers 2 to 7 s. The block id is
// left to the default of the struct, and the tests rely on it being different for each block.
AnimationBlockParams makeBlock(double start, double length, int layer = 0, int group = 0)
{
    AnimationBlockParams b;
    b.startTime = TimeCode::fromSeconds(start);
    b.duration = TimeCode::fromSeconds(length);
    b.layerIndex = layer;
    b.groupIndex = group;
    b.presetId = QUuid::createUuid();
    return b;
}

} // namespace

class TestTimelineEditing : public QObject
{
    Q_OBJECT

private slots:
    // An existing block from 2 to 7 s on layer 0; a candidate span on a layer.
    void collision_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("collides");
        QTest::newRow("touching after") << 0 << 7.0 << 3.0 << false;
        QTest::newRow("touching before") << 0 << 0.0 << 2.0 << false;
        // An overlap of up to 0.01 s is forgiven, so small rounding differences do not stop blocks
        // from touching. The candidate starts at 6.99 against an end of 7.00 and passes, while
        // 6.98 is refused.
        QTest::newRow("0.01 s overlap after") << 0 << 6.99 << 3.0 << false;
        QTest::newRow("0.01 s overlap before") << 0 << 0.0 << 2.01 << false;
        QTest::newRow("0.02 s overlap") << 0 << 6.98 << 3.0 << true;
        QTest::newRow("inside") << 0 << 3.0 << 1.0 << true;
        QTest::newRow("covering") << 0 << 1.0 << 10.0 << true;
        QTest::newRow("other layer") << 1 << 3.0 << 1.0 << false;
    }
    void collision()
    {
        QFETCH(int, layer);
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(bool, collides);
        QList<AnimationBlockParams> blocks{makeBlock(2, 5)};
        // The null id excludes nothing, which is the case of a candidate that is not in the list
        // yet.
        QCOMPARE(TE::checkCollision(blocks, layer, start, length, QUuid()), collides);
        // A block never collides with itself (moves and resizes exclude their own id).
        QVERIFY(!TE::checkCollision(blocks, 0, 3.0, 1.0, blocks.first().blockId));
    }

    void audioBlocksCollideToo()
    {
        // Group -1 makes this an audio block. It takes no effects and never follows as a
        // neighbour, but it still occupies its layer.
        QList<AnimationBlockParams> blocks{makeBlock(0, 5, 0, -1)};
        QVERIFY(TE::checkCollision(blocks, 0, 1.0, 1.0, QUuid()));
    }

    void modelUpdateRoundsToMilliseconds()
    {
        QList<AnimationBlockParams> blocks{makeBlock(0, 5)};
        const QUuid id = blocks.first().blockId;
        QVERIFY(TE::updateBlockInModel(blocks, id, 1.23456, 2.0004, 3, 0.5));
        // The time is rounded to the nearest millisecond, not cut off: 1234.56 ms becomes 1235 and
        // 2000.4 ms becomes 2000.
        QCOMPARE(blocks.first().startTime.toTotalMilliseconds(), qint64(1235));
        QCOMPARE(blocks.first().duration.toTotalMilliseconds(), qint64(2000));
        QCOMPARE(blocks.first().layerIndex, 3);
        // The trim is kept as plain seconds and does not pass through a time code.
        QCOMPARE(blocks.first().trimStartSec, 0.5);
        // An unknown id is reported as false, so callers can tell that nothing was updated.
        QVERIFY(!TE::updateBlockInModel(blocks, QUuid::createUuid(), 0, 1, 0, 0));
    }

    void geometry_data()
    {
        QTest::addColumn<int>("layers");
        QTest::addColumn<double>("track");
        QTest::addColumn<double>("viewport");
        QTest::addColumn<double>("height");
        // Three tracks need only 90, so the viewport height decides.
        QTest::newRow("three layers of 30, viewport 120") << 3 << 30.0 << 120.0 << 120.0;
        QTest::newRow("viewport below 100 counts as 600") << 3 << 30.0 << 99.0 << 600.0;
        // The result is 50 more than the 20 * 50 = 1000 that the tracks themselves need.
        QTest::newRow("many layers exceed the viewport") << 20 << 50.0 << 300.0 << 1050.0;
    }
    void geometry()
    {
        QFETCH(int, layers);
        QFETCH(double, track);
        QFETCH(double, viewport);
        QFETCH(double, height);
        QCOMPARE(TE::sceneHeight(layers, track, viewport), height);
    }

    void rowsAndZoom()
    {
        // Scene 600 high, rows 50: layer 0 is the bottom row.
        QCOMPARE(TE::layerIndexFromY(599, 600, 50), 0);
        // Y grows downwards while layers count upwards. The distance from the bottom edge decides:
        // 600 - 551 = 49 is still in row 0, and 600 - 549 = 51 is in row 1.
        QCOMPARE(TE::layerIndexFromY(551, 600, 50), 0);
        QCOMPARE(TE::layerIndexFromY(549, 600, 50), 1);
        // A position below the scene is held at layer 0 instead of giving a negative index.
        QCOMPARE(TE::layerIndexFromY(700, 600, 50), 0);
        // The result is the top edge of the row, 600 - (0 + 1) * 50, so it can be used directly as
        // the position of a block.
        QCOMPARE(TE::yFromLayerIndex(0, 600, 50), 550.0);
        QCOMPARE(TE::yFromLayerIndex(2, 600, 50), 450.0);
        // Zoom 10 % gives 5 px/s and a 3000 px scene; 400 % gives 200 px/s and 120000 px.
        QCOMPARE(TE::sceneWidth(50.0 * 10 / 100), 3000.0);
        // Both zoom levels show the same 600 s: 3000 / 5 and 120000 / 200.
        QCOMPARE(TE::sceneWidth(50.0 * 400 / 100), 120000.0);
        // A scale of zero must not collapse the scene; the width is then the one that 50 px/s
        // would give.
        QCOMPARE(TE::sceneWidth(0.0), 30000.0);
        QCOMPARE(TE::lastBlockEndTime({}), 0.0);
        // The ends are 3, 10.5 and 4 s. The latest one wins across all layers, wherever its block
        // stands in the list.
        QCOMPARE(TE::lastBlockEndTime({makeBlock(1, 2), makeBlock(10, 0.5, 3), makeBlock(0, 4)}), 10.5);
    }

    void adjacency_data()
    {
        QTest::addColumn<double>("secondStart");
        QTest::addColumn<int>("secondLayer");
        QTest::addColumn<int>("secondGroup");
        QTest::addColumn<bool>("adjacent");
        QTest::newRow("gap 0.03 s") << 4.03 << 0 << 0 << true;
        // The first block ends at 4 s. The next may start up to 0.05 s away on either side, and
        // the limit itself still counts.
        QTest::newRow("gap 0.05 s") << 4.05 << 0 << 0 << true;
        QTest::newRow("gap 0.1 s") << 4.1 << 0 << 0 << false;
        QTest::newRow("overlapping by 0.04 s") << 3.96 << 0 << 0 << true;
        QTest::newRow("other layer") << 4.0 << 1 << 0 << false;
        QTest::newRow("audio block never follows") << 4.0 << 0 << -1 << false;
    }
    void adjacency()
    {
        QFETCH(double, secondStart);
        QFETCH(int, secondLayer);
        QFETCH(int, secondGroup);
        QFETCH(bool, adjacent);
        QList<AnimationBlockParams> blocks{makeBlock(0, 4), makeBlock(secondStart, 6, secondLayer,
                                                              secondGroup)};
        // The result is an index into the list, with -1 for no neighbour.
        QCOMPARE(TE::findAdjacentNextBlock(blocks, 0), adjacent ? 1 : -1);
        // Index 5 lies outside the list of two and has to give -1 instead of an access past the
        // end.
        QCOMPARE(TE::findAdjacentNextBlock(blocks, 5), -1);
    }

    void earliestAdjacentWins()
    {
        // All three later blocks are within reach of the end at 4 s. The start at 3.99 beats 4.04
        // although it comes later in the list, and of the two equal starts the first one, index 2,
        // is taken.
        QList<AnimationBlockParams> blocks{makeBlock(0, 4), makeBlock(4.04, 1), makeBlock(3.99, 1),
                                           makeBlock(3.99, 1)};
        QCOMPARE(TE::findAdjacentNextBlock(blocks, 0), 2);
    }

    // Block A 2..8 s alone, or A 0..4 s and B 4.03..10 s; scale 50 px/s; effect of `seconds`.
    void effectPlacement_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("valid");
        // 0 is an intro, 1 an outro and 2 a transition; the removal test uses the same numbers.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("block"); // index of the receiving block
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // The half of the block decides the kind. The middle of 2 to 8 s is 5 s, so 3 s gives an
        // intro and 6 s an outro.
        QTest::newRow("intro") << "alone" << 3.0 << 1.0 << true << 0 << 0 << 2.0 << 3.0;
        QTest::newRow("outro") << "alone" << 6.0 << 1.0 << true << 1 << 0 << 7.0 << 8.0;
        // The reach outside a block is measured in pixels: at 50 px/s, 1.8 s is 10 px before the
        // start and still hits, while 8.3 s is 15 px past the end and misses.
        QTest::newRow("10 px before the start") << "alone" << 1.8 << 1.0 << true << 0 << 0
                                                << 2.0 << 3.0;
        QTest::newRow("15 px after the end") << "alone" << 8.3 << 1.0 << false << 0 << 0 << 0.0
                                             << 0.0;
        // An effect may fill at most half of its block. With 1.5 s that is 0.75 s, so the intro
        // ends at 2.75 and not at 3.
        QTest::newRow("half-length clamp") << "short" << 2.2 << 1.0 << true << 0 << 0 << 2.0
                                           << 2.75;
        // A transition is centred on the middle of the gap: (4 + 4.03) / 2 = 4.015, and half a
        // second to each side gives 3.515 to 4.515. The earlier block receives it.
        QTest::newRow("transition zone") << "pair" << 4.2 << 1.0 << true << 2 << 0 << 3.515
                                         << 4.515;
        QTest::newRow("outside the zone: intro of B") << "pair" << 4.6 << 1.0 << true << 0 << 1
                                                      << 4.03 << 5.03;
        // A gap of 0.1 s is too wide for neighbours, so no transition is offered and each block is
        // treated on its own.
        QTest::newRow("gap 0.1 s: outro of A") << "apart" << 3.9 << 1.0 << true << 1 << 0
                                               << 3.0 << 4.0;
        QTest::newRow("gap 0.1 s: intro of B") << "apart" << 4.35 << 1.0 << true << 0 << 1
                                               << 4.1 << 5.1;
        QTest::newRow("audio takes no effect") << "audio" << 3.0 << 1.0 << false << 0 << 0
                                               << 0.0 << 0.0;
        QTest::newRow("empty layer") << "none" << 3.0 << 1.0 << false << 0 << 0 << 0.0 << 0.0;
    }
    void effectPlacement()
    {
        QFETCH(QString, layout);
        QFETCH(double, t);
        QFETCH(double, seconds);
        QFETCH(bool, valid);
        QFETCH(int, kind);
        QFETCH(int, block);
        QFETCH(double, start);
        QFETCH(double, end);
        // The layout "none" matches no branch below and leaves the list empty.
        QList<AnimationBlockParams> blocks;
        if (layout == QLatin1String("alone"))
            blocks = {makeBlock(2, 6)};
        else if (layout == QLatin1String("short"))
            blocks = {makeBlock(2, 1.5)};
        else if (layout == QLatin1String("pair"))
            blocks = {makeBlock(0, 4), makeBlock(4.03, 5.97)};
        else if (layout == QLatin1String("apart"))
            blocks = {makeBlock(0, 4), makeBlock(4.1, 5.9)};
        else if (layout == QLatin1String("audio"))
            blocks = {makeBlock(2, 6, 0, -1)};
        const TE::EffectPlacement p = TE::resolveEffectPlacement(blocks, t, 0, 50.0, seconds);
        QCOMPARE(p.valid, valid);
        // An invalid placement ends the row here, so the zeros in those rows are only fillers and
        // are not compared.
        if (!valid)
            return;
        QCOMPARE(p.kind, kind);
        QCOMPARE(p.blockId, blocks.at(block).blockId);
        QCOMPARE(p.layer, 0);
        // The bounds come from sums and halves of doubles, so they are compared with a small
        // tolerance.
        QVERIFY2(qAbs(p.start - start) < 1e-9, qPrintable(QString::number(p.start, 'f', 6)));
        QVERIFY2(qAbs(p.end - end) < 1e-9, qPrintable(QString::number(p.end, 'f', 6)));
        if (kind == TE::Transition)
            QCOMPARE(p.partnerId, blocks.at(1).blockId);

        // Storing the placement fills exactly the slot of its kind, with the placement's length.
        QVERIFY(TE::applyEffectPlacement(blocks, p, QStringLiteral("dissolve")));
        const AnimationBlockParams &b = blocks.at(block);
        const QString stored = kind == 0 ? b.inEffect : kind == 1 ? b.outEffect
                                                                  : b.transitionEffect;
        const double length = kind == 0 ? b.inDurationSec : kind == 1 ? b.outDurationSec
                                                                      : b.transitionDurationSec;
        QCOMPARE(stored, QStringLiteral("dissolve"));
        QVERIFY(qAbs(length - (end - start)) < 1e-9);
        if (blocks.size() > 1) {
            // With two blocks, 1 - block is the other index. A transition is stored on the earlier
            // block only, so its partner must stay without any effect.
            const AnimationBlockParams &other = blocks.at(1 - block);
            QVERIFY(other.inEffect.isEmpty() && other.outEffect.isEmpty()
                    && other.transitionEffect.isEmpty());
        }
    }

    void effectRemoval_data()
    {
        QTest::addColumn<int>("target"); // 0: A, 1: B
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("addressed");
        QTest::addColumn<QString>("left"); // which of A's intro/outro/transition remain: "iot"
        QTest::newRow("intro of A") << 0 << 0 << true << "ot";
        QTest::newRow("outro of A") << 0 << 1 << true << "it";
        QTest::newRow("transition of A") << 0 << 2 << true << "io";
        // Kind 3 addresses a transition from its far side. The transition is stored on A, so the
        // call on B has to find the block before it and clear the name there.
        QTest::newRow("from previous on B clears A's transition") << 1 << 3 << true << "io";
        QTest::newRow("unknown kind") << 0 << 7 << false << "iot";
    }
    void effectRemoval()
    {
        QFETCH(int, target);
        QFETCH(int, kind);
        QFETCH(bool, addressed);
        QFETCH(QString, left);
        // B starts exactly where A ends, which makes A the previous block that kind 3 needs.
        QList<AnimationBlockParams> blocks{makeBlock(0, 4), makeBlock(4, 4)};
        // The reference points into the list, so no block may be added or removed while it is in
        // use.
        AnimationBlockParams &a = blocks[0];
        a.inEffect = QStringLiteral("fade");
        a.outEffect = QStringLiteral("wipe");
        a.transitionEffect = QStringLiteral("dissolve");
        a.transitionDurationSec = 0.7;
        // The return value tells whether the kind was understood; kind 7 gives false and leaves
        // all three names in place.
        QCOMPARE(TE::removeBlockEffect(blocks, blocks.at(target).blockId, kind), addressed);
        QString remaining;
        if (!blocks.at(0).inEffect.isEmpty())
            remaining += QLatin1Char('i');
        if (!blocks.at(0).outEffect.isEmpty())
            remaining += QLatin1Char('o');
        if (!blocks.at(0).transitionEffect.isEmpty())
            remaining += QLatin1Char('t');
        QCOMPARE(remaining, left);
        // Seconds stay as they were.
        QCOMPARE(blocks.at(0).transitionDurationSec, 0.7);
        QVERIFY(!TE::removeBlockEffect(blocks, QUuid::createUuid(), 0));
    }
};

// Runs the tests without a window system, which is enough because they only calculate on lists and
// numbers.
QTEST_GUILESS_MAIN(TestTimelineEditing)
#include "test_timelineediting.moc"
