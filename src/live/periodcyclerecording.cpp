/*
 * Works out how long a recording must run to cover whole rounds of scene shifting, and hands that
 * plan both to the caller and to fields of Core. nextShiftScene finds a scene's successor,
 * recordCycleSceneOrder repeats that from scene 0 until a scene comes round again, and
 * requestPeriodCycleRecording turns the resulting prefix and cycle into milliseconds, then into
 * frames and a shift count. wholeCyclesRecorded reads the same plan backwards to count finished
 * cycles.
 */
#include "periodcyclerecording.h"

#include "core/core.h"
#include "live/scenesides.h"

#include <QDebug>

#include <algorithm>

namespace ilo {

namespace {

constexpr int kFallbackPeriodFrames = 600;

int realGroupCount(const Core &core)
{
    return int(std::count_if(core.groups.cbegin(), core.groups.cend(),
                             [](const Group &g) { return !g.isAllGroups; }));
}

// Leaves the shift count and the scene counts at zero, so wholeCyclesRecorded goes by frames for
// such a plan. A false cycleActive also clears a flag that an earlier request may have left set in
// Core.
PeriodCycleRecording fallback(Core &core, int cycles, bool startShifting, bool cycleActive)
{
    PeriodCycleRecording result;
    result.startShifting = startShifting;
    result.cycleActive = cycleActive;
    result.targetFrames = core.recordFramesForPeriods(kFallbackPeriodFrames, cycles);
    result.cycles = std::max(1, cycles);
    result.cycleFrames = core.recordFramesForPeriods(kFallbackPeriodFrames, 1);
    core.periodCycleRecording.store(cycleActive);
    core.periodCycleShifts.store(0);
    core.recordTargetFrames.store(result.targetFrames);
    return result;
}

double scenePeriodMs(const Core &core, const Group &group, int scene)
{
    // A scene without a positive period counts as 600 frames, so it still adds time to the total.
    const int frames = core.scenePeriodFrames(group.scenes.at(scene));
    return Core::periodTableFramesToMs(frames > 0 ? frames : kFallbackPeriodFrames, 1);
}

} // namespace

bool sceneHasAnimation(const Scene_S &scene)
{
    return sideHasAnimation(scene.left) || sideHasAnimation(scene.right);
}

int nextShiftScene(const Group &group, int scene, bool waitOnEmptyScreens)
{
    const int n = int(group.scenes.size());
    // Counting up to n inclusive brings the search back to the starting scene, so a lone animated
    // scene is its own successor. Without scenes the loop does not run and the result is -1.
    for (int step = 1; step <= n; ++step) {
        const int candidate = (scene + step) % n;
        if (waitOnEmptyScreens || sceneHasAnimation(group.scenes.at(candidate)))
            return candidate;
    }
    return -1;
}

// With four scenes, animations in 1 and 3 only and no waiting on empty screens, the walk goes 0,
// 1, 3 and then finds 1 again at position 1: the prefix is [0] and the cycle [1, 3].
SceneCycle recordCycleSceneOrder(const Group &group, bool waitOnEmptyScreens)
{
    SceneCycle order;
    const int n = int(group.scenes.size());
    if (n == 0)
        return order;
    QList<int> visited;
    int scene = 0;
    for (int i = 0; i < n; ++i) {
        visited.append(scene);
        const int next = nextShiftScene(group, scene, waitOnEmptyScreens);
        if (next < 0)
            break;
        const qsizetype seen = visited.indexOf(next);
        if (seen >= 0) {
            order.prefix = visited.mid(0, seen);
            order.cycle = visited.mid(seen);
            return order;
        }
        scene = next;
    }
    order.cycle = visited;
    return order;
}

int wholeCyclesRecorded(const PeriodCycleRecording &plan, int shiftsLeft, qint64 recordedFrames)
{
    qint64 whole = 0;
    if (plan.shifts > 0 && plan.cycleScenes > 1) {
        // Shifts that led through the prefix do not count. With 9 planned shifts, 4 left, one
        // prefix scene and two cycle scenes, 9 - 4 - 1 = 4 shifts make 2 whole cycles.
        const qint64 made = qint64(plan.shifts) - std::max(0, shiftsLeft) - plan.prefixScenes;
        whole = made > 0 ? made / plan.cycleScenes : 0;
    } else if (plan.cycleFrames > 0) {
        const qint64 frames = recordedFrames - plan.prefixFrames;
        whole = frames > 0 ? frames / plan.cycleFrames : 0;
    }
    return int(std::clamp<qint64>(whole, 0, std::max(1, plan.cycles)));
}

PeriodCycleRecording requestPeriodCycleRecording(Core &core, int cycles,
                                                 const std::function<void()> &startAutoShift)
{
    if (realGroupCount(core) >= 2) {
        qWarning().noquote() << "[RECORD] Period cycle recording is not available with several groups; "
                                "going on with a fixed frame target.";
        return fallback(core, cycles, false, false);
    }
    const Group *group = selectedGroup(core);
    if (!group || std::none_of(group->scenes.cbegin(), group->scenes.cend(), sceneHasAnimation))
        return fallback(core, cycles, false, false);

    // Set before startAutoShift runs, so the callback already finds the flag on; the shift count
    // stays 0 until the cycle is measured.
    core.periodCycleRecording.store(true);
    core.periodCycleShifts.store(0);
    if (startAutoShift)
        startAutoShift();

    // The start may have rearranged the scenes: look the group up again.
    group = selectedGroup(core);
    if (!group)
        return fallback(core, cycles, true, true);
    const SceneCycle order = recordCycleSceneOrder(*group, core.waitOnEmptyScreens);
    if (order.cycle.isEmpty())
        return fallback(core, cycles, true, true);

    double prefixMs = 0.0;
    for (int scene : order.prefix)
        prefixMs += scenePeriodMs(core, *group, scene) + kShiftFadeMs;
    double cycleMs = 0.0;
    for (int scene : order.cycle)
        cycleMs += scenePeriodMs(core, *group, scene);
    const bool shifting = order.cycle.size() > 1;
    if (shifting)
        cycleMs += kShiftFadeMs * double(order.cycle.size());

    const int wanted = std::max(1, cycles);
    PeriodCycleRecording result;
    result.startShifting = true;
    result.cycleActive = true;
    result.targetFrames = core.recordFramesForMs(double(wanted) * cycleMs + prefixMs);
    result.cycles = wanted;
    result.prefixScenes = int(order.prefix.size());
    result.cycleScenes = int(order.cycle.size());
    result.prefixFrames = core.recordFramesForMs(prefixMs);
    result.cycleFrames = core.recordFramesForMs(cycleMs);
    // Allows one cycle of shifts more than the frame target covers: 3 cycles of two scenes after
    // one prefix scene give 1 + 4 * 2 = 9.
    if (shifting)
        result.shifts = int(order.prefix.size() + qsizetype(wanted + 1) * order.cycle.size());
    core.recordTargetFrames.store(result.targetFrames);
    core.periodCycleShifts.store(result.shifts);
    return result;
}

} // namespace ilo
