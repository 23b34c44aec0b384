/*
 * Checks what has to be drawn at one moment of a timeline: planJobs turns block timings and a time
 * into render jobs, and applyJob turns one job and its pictures into an image. The tables build
 * their blocks with small helpers and compare the whole plan as one line of text, so the order of
 * jobs is checked too. Two touching blocks on one layer share a transition job if they are in the
 * same group; in different groups each plays half of it, and without a partner their own intro and
 * outro apply.
 */
#include "engine/playlist/blockeffects.h"

#include <QTest>

using namespace BlockEffects;

namespace {

BlockTiming block(int index, double start, double end, int group = 0, int layer = 0)
{
    // Fields not set here keep the defaults of BlockTiming, which the tests rely on to mean an
    // active block without effects.
    BlockTiming b;
    b.blockIndex = index;
    b.start = start;
    b.end = end;
    b.group = group;
    b.layer = layer;
    return b;
}

// A job as "kind:block>partner:effect@progress" for compact comparisons.
QString describe(const QList<RenderJob> &jobs)
{
    QStringList parts;
    for (const RenderJob &j : jobs) {
        // Kinds print as numbers; in the rows below 0 is a block shown plainly, 1 an intro, 2 an
        // outro and 3 a transition.
        QString text = QString::number(j.kind) + ":" + QString::number(j.blockIndex);
        // A negative partner index means that the job draws a single block.
        if (j.partnerIndex >= 0)
            text += ">" + QString::number(j.partnerIndex);
        if (!j.effectId.isEmpty())
            text += ":" + j.effectId;
        // Four significant digits keep binary rounding noise out of the text.
        text += "@" + QString::number(j.progress, 'g', 4);
        parts << text;
    }
    return parts.join(' ');
}

// A 0-10 s and B 10-20 s on layer 0 with a 2 s crossfade from A into B, both with their own
// intro and outro (which the transition overrides at the joined edges).
QList<BlockTiming> crossfadePair(double bStart, int bGroup)
{
    BlockTiming a = block(0, 0, 10);
    a.transitionEffect = "crossfade";
    a.transitionSeconds = 2.0;
    a.outroEffect = "spin";
    a.outroSeconds = 1.0;
    // Only the start of B moves, so bStart sets the gap to A's end at 10, and bGroup decides
    // whether the two may be drawn together.
    BlockTiming b = block(1, bStart, 20, bGroup);
    b.introEffect = "blur";
    b.introSeconds = 1.0;
    return {a, b};
}

} // namespace

class TestBlockEffectsPlanning : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void jobsCarryTheCallersIndices();
    void inactiveAndUncoveredBlocksHaveNoJobs();
    void edgeDurations_data();
    void edgeDurations();
    void localTimeAddsTheTrimOffset_data();
    void localTimeAddsTheTrimOffset();
    void applyJobChoosesTheImageFunction();
};

void TestBlockEffectsPlanning::plan_data()
{
    QTest::addColumn<QList<BlockTiming>>("timings");
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("jobs");

    // The 2 s are centred on the cut at 10, so the transition runs from 9 to 11, both ends
    // included. B is therefore needed 1 s before it starts, and A for 1 s after it has ended.
    const auto joined = crossfadePair(10.0, 0);
    QTest::newRow("transition starts") << joined << 9.0 << "3:0>1:crossfade@0";
    QTest::newRow("transition middle") << joined << 10.0 << "3:0>1:crossfade@0.5";
    QTest::newRow("transition ends") << joined << 11.0 << "3:0>1:crossfade@1";
    QTest::newRow("before the transition") << joined << 8.0 << "0:0@1";
    QTest::newRow("after the transition") << joined << 12.0 << "0:1@1";
    QTest::newRow("B's intro is not used") << joined << 11.5 << "0:1@1";

    // A gap of 0.06 s is too wide to join, so both blocks fall back to their own 1 s edges: A's
    // outro from 9 to 10 and B's intro from 10.06 to 11.06.
    const auto gap = crossfadePair(10.06, 0);
    QTest::newRow("gap: A's outro") << gap << 9.5 << "2:0:spin@0.5";
    QTest::newRow("gap: B's intro") << gap << 10.56 << "1:1:blur@0.5";

    // A gap of 0.04 s still joins. The cut lies in the middle of the gap, at 10.02, which is where
    // progress reaches 0.5.
    const auto nearly = crossfadePair(10.04, 0);
    QTest::newRow("within tolerance") << nearly << 10.02 << "3:0>1:crossfade@0.5";

    // Blocks in different groups are not drawn into one picture, so A gets an outro of 1 s and B
    // an intro of 1 s, both with the transition's effect instead of their own. Outro progress runs
    // down from 1 to 0, hence 0 for both blocks at the cut.
    const auto split = crossfadePair(10.0, 1);
    QTest::newRow("split: outro half") << split << 9.5 << "2:0:crossfade@0.5";
    QTest::newRow("split: intro half") << split << 10.5 << "1:1:crossfade@0.5";
    QTest::newRow("split: edge") << split << 10.0 << "2:0:crossfade@0 1:1:crossfade@0";
    QTest::newRow("split: before") << split << 8.5 << "0:0@1";

    BlockTiming shortBlock = block(0, 0, 1);
    shortBlock.introEffect = "spin";
    // Three seconds do not fit a block of 1 s, so the intro is cut to half its length, 0.5 s: at
    // 0.25 it is half done, and at 0.5 the block already shows plainly.
    shortBlock.introSeconds = 3.0;
    QTest::newRow("short intro mid") << QList<BlockTiming>{shortBlock} << 0.25 << "1:0:spin@0.5";
    QTest::newRow("short intro over") << QList<BlockTiming>{shortBlock} << 0.5 << "0:0@1";

    // Starts at 5 to show that intro progress counts from the start of the block, not of the
    // timeline: (6 - 5) / 2 = 0.5.
    BlockTiming late = block(0, 5, 15);
    late.introEffect = "circle_expand";
    late.introSeconds = 2.0;
    QTest::newRow("intro start") << QList<BlockTiming>{late} << 5.0 << "1:0:circle_expand@0";
    QTest::newRow("intro middle") << QList<BlockTiming>{late} << 6.0 << "1:0:circle_expand@0.5";
    QTest::newRow("intro over") << QList<BlockTiming>{late} << 7.0 << "0:0@1";

    auto zero = crossfadePair(10.0, 0);
    // A transition without duration counts as none, even though its effect is set, so both blocks
    // use their own edges again.
    zero[0].transitionSeconds = 0.0;
    QTest::newRow("0 s transition: outro") << zero << 9.5 << "2:0:spin@0.5";
    QTest::newRow("0 s transition: intro") << zero << 10.5 << "1:1:blur@0.5";

    auto otherLayer = crossfadePair(10.0, 0);
    otherLayer[1].layer = 1;
    QTest::newRow("other layer: no partner") << otherLayer << 9.5 << "2:0:spin@0.5";

    // Two candidates: the earlier start wins; the other block plays its own intro.
    auto three = crossfadePair(10.0, 0);
    // With this start the cut lies midway between 9.98 and 10, at 9.99, and the transition starts
    // at 8.99: at 10.0 its progress is 1.01 / 2 = 0.505.
    three.append(block(2, 9.98, 20));
    QTest::newRow("earliest partner") << three << 10.0 << "3:0>2:crossfade@0.505 1:1:blur@0";

    // A transition job lists before the single blocks that precede it in the list.
    QList<BlockTiming> ordered = {block(0, 0, 30, 0, 1)};
    ordered.append(crossfadePair(10.0, 0));
    // The pair comes numbered 0 and 1, which would clash with the long block's 0 and make the
    // expected text ambiguous.
    ordered[1].blockIndex = 1;
    ordered[2].blockIndex = 2;
    QTest::newRow("transitions first") << ordered << 10.0 << "3:1>2:crossfade@0.5 0:0@1";
}

void TestBlockEffectsPlanning::plan()
{
    QFETCH(QList<BlockTiming>, timings);
    QFETCH(double, t);
    QFETCH(QString, jobs);
    QCOMPARE(describe(planJobs(timings, t)), jobs);
}

void TestBlockEffectsPlanning::jobsCarryTheCallersIndices()
{
    auto pair = crossfadePair(10.0, 3);
    // Indices that differ from the list positions reveal a job that reports its position instead
    // of the caller's number.
    pair[0].blockIndex = 7;
    pair[0].layer = 2;
    pair[1].blockIndex = 9;
    pair[1].layer = 2;
    // Past A's end and with the groups apart, only B's intro half is left.
    const QList<RenderJob> jobs = planJobs(pair, 10.5);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].blockIndex, 9);
    QCOMPARE(jobs[0].group, 3);
    QCOMPARE(jobs[0].layer, 2);

    // Putting both in group 0 joins them; the job then names A as its block and B as its partner.
    pair[1].group = 0;
    const QList<RenderJob> joined = planJobs(pair, 10.0);
    QCOMPARE(joined.size(), 1);
    QCOMPARE(joined[0].blockIndex, 7);
    QCOMPARE(joined[0].partnerIndex, 9);
}

void TestBlockEffectsPlanning::inactiveAndUncoveredBlocksHaveNoJobs()
{
    auto pair = crossfadePair(10.0, 0);
    pair[1].active = false;
    // Without an active partner A plays its own outro.
    QCOMPARE(describe(planJobs(pair, 9.5)), QStringLiteral("2:0:spin@0.5"));
    // A has ended and B is inactive, so nothing is drawn; the same holds before the timeline
    // starts.
    QCOMPARE(describe(planJobs(pair, 12.0)), QString());
    QCOMPARE(describe(planJobs(pair, -1.0)), QString());
    QVERIFY(planJobs({}, 1.0).isEmpty());
}

void TestBlockEffectsPlanning::edgeDurations_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("expected");
    // The result is the smaller of the wanted seconds and half the block's length, and not below
    // 0. Intro and outro of one block therefore cannot overlap.
    QTest::newRow("fits") << 1.0 << 10.0 << 1.0;
    QTest::newRow("half the block") << 3.0 << 1.0 << 0.5;
    QTest::newRow("no duration") << 0.0 << 10.0 << 0.0;
    QTest::newRow("negative duration") << -1.0 << 10.0 << 0.0;
    QTest::newRow("empty block") << 1.0 << 0.0 << 0.0;
}

void TestBlockEffectsPlanning::edgeDurations()
{
    QFETCH(double, seconds);
    QFETCH(double, length);
    QFETCH(double, expected);
    QCOMPARE(clampedEdgeDuration(seconds, length), expected);
}

void TestBlockEffectsPlanning::localTimeAddsTheTrimOffset_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("expected");
    // Time before the start is held at 0 before the offset is added: 3 - 5 becomes 0, plus 1.5
    // gives 1.5 rather than -0.5.
    QTest::newRow("before the start") << 3.0 << 5.0 << 1.5 << 1.5;
    QTest::newRow("inside") << 7.0 << 5.0 << 1.5 << 3.5;
    QTest::newRow("no offset") << 7.25 << 5.0 << 0.0 << 2.25;
}

void TestBlockEffectsPlanning::localTimeAddsTheTrimOffset()
{
    QFETCH(double, t);
    QFETCH(double, start);
    QFETCH(double, offset);
    QFETCH(double, expected);
    QCOMPARE(localTime(t, start, offset), expected);
}

void TestBlockEffectsPlanning::applyJobChoosesTheImageFunction()
{
    QImage a(10, 10, QImage::Format_ARGB32_Premultiplied);
    a.fill(qRgba(200, 0, 0, 255));
    QImage b(10, 10, QImage::Format_ARGB32_Premultiplied);
    b.fill(qRgba(0, 0, 200, 255));

    RenderJob plain;
    // A job left at its defaults shows the first picture unchanged and ignores the second.
    QCOMPARE(applyJob(plain, a, b), a);

    RenderJob intro;
    intro.kind = RenderJob::Intro;
    intro.effectId = "crossfade";
    intro.progress = 0.0;
    // An intro at 0 is fully transparent; no blue from the second picture may show through.
    QCOMPARE(applyJob(intro, a, b).pixel(5, 5), qRgba(0, 0, 0, 0));

    RenderJob fade;
    fade.kind = RenderJob::Transition;
    fade.effectId = "crossfade";
    fade.progress = 0.5;
    const QRgb mixed = applyJob(fade, a, b).pixel(5, 5);
    // Each channel may be off by one to allow for rounding, but two opaque pictures must blend to
    // exactly opaque.
    QVERIFY(qAbs(qRed(mixed) - 100) <= 1 && qAbs(qBlue(mixed) - 100) <= 1);
    QCOMPARE(qAlpha(mixed), 255);
}

QTEST_MAIN(TestBlockEffectsPlanning)
#include "test_blockeffectsplanning.moc"
