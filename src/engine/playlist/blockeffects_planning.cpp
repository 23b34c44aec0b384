/*
 * Decides which blocks are drawn at a playlist time and with which effect and progress. planJobs
 * first pairs blocks with a transition to their partner: in one group the pair becomes a single
 * Transition job, across groups each block gets an Override. A second pass gives every other
 * active block at time t its own job, and applyJob later turns a job and its pictures into an
 * image. No state is kept between calls.
 */
#include "blockeffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BlockEffects {
namespace {

// Half of a transition between blocks of different groups, carried by one block as its own
// intro or outro.
struct Override
{
    // Empty means the block has no override; planJobs checks this before it uses the times.
    QString effectId;
    double start = 0.0;
    double end = 0.0;
    bool outro = false;
};

// In seconds, for a gap as well as an overlap: after a block ending at 10.00, one starting at
// 10.04 is a partner and one at 10.06 is not.
constexpr double kAdjacencyTolerance = 0.05;

double lengthOf(const BlockTiming &b)
{
    return b.end - b.start;
}

// The block that follows block i on its layer: the earliest active block starting within the
// tolerance of i's end (the first in list order on equal starts), or -1.
int partnerOf(const QList<BlockTiming> &timings, int i)
{
    const BlockTiming &out = timings[i];
    int partner = -1;
    for (int k = 0; k < timings.size(); ++k) {
        const BlockTiming &in = timings[k];
        // A block shorter than the tolerance would otherwise be found as its own partner.
        if (k == i || !in.active || in.layer != out.layer)
            continue;
        if (std::abs(in.start - out.end) > kAdjacencyTolerance)
            continue;
        if (partner < 0 || in.start < timings[partner].start)
            partner = k;
    }
    return partner;
}

// The caller's index of the block at list position i (its position when none is given).
int callerIndex(const QList<BlockTiming> &timings, int i)
{
    return timings[i].blockIndex >= 0 ? timings[i].blockIndex : i;
}

} // namespace

double clampedEdgeDuration(double seconds, double blockLength)
{
    if (seconds <= 0.0 || blockLength <= 0.0)
        return 0.0;
    // Half the block is the limit, so intro and outro cannot overlap: 3 seconds on a block of 4
    // become 2.
    return std::min(seconds, blockLength / 2.0);
}

double localTime(double t, double start, double offset)
{
    // Before its start a block is held at its offset: with start 5 and offset 2, t = 3 gives 2 and
    // t = 8 gives 5.
    return std::max(0.0, t - start) + offset;
}

QList<RenderJob> planJobs(const QList<BlockTiming> &timings, double t)
{
    const int n = static_cast<int>(timings.size());
    std::vector<bool> handled(n, false);
    std::vector<bool> hasIncoming(n, false);
    std::vector<bool> hasOutgoing(n, false);
    std::vector<Override> overrides(n);
    QList<RenderJob> jobs;

    for (int i = 0; i < n; ++i) {
        const BlockTiming &out = timings[i];
        if (!out.active || out.transitionEffect.isEmpty())
            continue;
        const int k = partnerOf(timings, i);
        if (k < 0)
            continue;
        const BlockTiming &in = timings[k];
        // The transition is no longer than either block. A length of zero skips the pair before it
        // is marked, so the blocks keep their own outro and intro.
        const double d = std::min({out.transitionSeconds, lengthOf(out), lengthOf(in)});
        if (d <= 0.0)
            continue;
        // Marked whatever t is, because the block's own outro must stay off for its whole length.
        // With a block ending at 10, an outro of 3 seconds would otherwise begin at 7, before a
        // transition window that opens at 9.
        hasOutgoing[i] = true;
        hasIncoming[k] = true;
        const double mid = (in.start + out.end) / 2.0;
        // The window is centred on the cut: blocks meeting at 10 with d = 2 give 9 to 11, and t =
        // 9.5 gives progress 0.25.
        const double windowStart = mid - d / 2.0;
        const double windowEnd = mid + d / 2.0;

        // Across groups the window is split at the cut: the outgoing block hides from 9 to 10 and
        // the incoming one appears from 10 to 11.
        if (out.group != in.group) {
            overrides[i] = Override{out.transitionEffect, windowStart, out.end, true};
            overrides[k] = Override{out.transitionEffect, in.start, windowEnd, false};
        } else if (t >= windowStart && t <= windowEnd) {
            RenderJob job;
            job.kind = RenderJob::Transition;
            job.blockIndex = callerIndex(timings, i);
            job.partnerIndex = callerIndex(timings, k);
            job.effectId = out.transitionEffect;
            job.progress = (t - windowStart) / d;
            job.layer = out.layer;
            job.group = out.group;
            jobs.append(job);
            // The pair is already drawn by the transition job, so the second loop must not add
            // either block again.
            handled[i] = true;
            handled[k] = true;
        }
    }

    for (int j = 0; j < n; ++j) {
        const BlockTiming &b = timings[j];
        if (handled[j] || !b.active || t < b.start || t > b.end)
            continue;
        RenderJob job;
        job.blockIndex = callerIndex(timings, j);
        job.layer = b.layer;
        job.group = b.group;
        const double length = lengthOf(b);
        const Override &o = overrides[j];

        // A gap between the blocks as long as the transition leaves half a window with no length;
        // the last test keeps it from being a divisor below.
        if (!o.effectId.isEmpty() && t >= o.start && t <= o.end && o.start < o.end) {
            job.effectId = o.effectId;
            if (o.outro) {
                job.kind = RenderJob::Outro;
                job.progress = (b.end - t) / (o.end - o.start);
            } else {
                job.kind = RenderJob::Intro;
                job.progress = (t - b.start) / (o.end - o.start);
            }
        } else {
            const double intro = hasIncoming[j] ? 0.0 : clampedEdgeDuration(b.introSeconds, length);
            const double outro = hasOutgoing[j] ? 0.0 : clampedEdgeDuration(b.outroSeconds, length);
            // Progress rises from 0 for an intro and falls to 0 for an outro: with 2 seconds each
            // on a block from 0 to 10, both t = 1 and t = 9 give 0.5.
            if (!b.introEffect.isEmpty() && intro > 0.0 && t - b.start < intro) {
                job.kind = RenderJob::Intro;
                job.effectId = b.introEffect;
                job.progress = (t - b.start) / intro;
            } else if (!b.outroEffect.isEmpty() && outro > 0.0 && b.end - t < outro) {
                job.kind = RenderJob::Outro;
                job.effectId = b.outroEffect;
                job.progress = (b.end - t) / outro;
            }
        }
        jobs.append(job);
    }
    return jobs;
}

QImage applyJob(const RenderJob &job, const QImage &a, const QImage &b)
{
    switch (job.kind) {
    case RenderJob::Transition:
        return transition(a, b, job.effectId, job.progress);
    // An outro needs no case of its own, since its progress already falls. Picture b is used only
    // by a transition.
    case RenderJob::Intro:
    case RenderJob::Outro:
        return reveal(a, job.effectId, job.progress);
    default:
        return a;
    }
}

} // namespace BlockEffects
