/*
 * Works out automatic scene shifts from the values passed in: the next scene, the wait before it,
 * the transition and the fade step. A scene of -1 means that none qualifies, and the target
 * builders accept it and report nothing due. Only the padding function changes its input. No state
 * is kept here between calls, so the caller holds the current transition and fade step.
 */
#include "autoshift.h"

#include "core/core.h"
#include "core/model/sideentries.h"
#include "live/periodcyclerecording.h"

#include <algorithm>
#include <cmath>

namespace ilo {

int realGroupCount(const QList<Group> &groups)
{
    return int(std::count_if(groups.cbegin(), groups.cend(),
                             [](const Group &g) { return !g.isAllGroups; }));
}

int nextAutoShiftScene(const Group &group, bool waitOnEmptyScreens)
{
    const int n = int(group.scenes.size());
    if (n == 0)
        return -1;
    const int c = group.currentScene >= 0 && group.currentScene < n ? group.currentScene : 0;
    // Counting up to n tries the current scene last: with n = 3 and c = 1 the order is 2, 0, 1.
    for (int step = 1; step <= n; ++step) {
        const int candidate = (c + step) % n;
        if (waitOnEmptyScreens || sceneHasAnimation(group.scenes.at(candidate)))
            return candidate;
    }
    return -1;
}

int nextSharedAutoShiftScene(const QList<Group> &groups, bool waitOnEmptyScreens)
{
    int m = 0;
    int base = 0;
    for (const Group &g : groups) {
        if (g.isAllGroups)
            continue;
        m = std::max(m, int(g.scenes.size()));
        if (g.currentScene >= 0)
            base = g.currentScene;
    }
    if (m == 0)
        return -1;
    for (int i = 1; i <= m; ++i) {
        const int candidate = (base + i) % m;
        if (waitOnEmptyScreens)
            return candidate;
        const bool animated = std::any_of(groups.cbegin(), groups.cend(), [&](const Group &g) {
            // Groups may differ in length, so the bound is checked before at().
            return !g.isAllGroups && candidate < g.scenes.size()
                   && sceneHasAnimation(g.scenes.at(candidate));
        });
        if (animated)
            return candidate;
    }
    return -1;
}

bool padRealGroupsToSameSceneCount(QList<Group> &groups)
{
    qsizetype m = 0;
    for (const Group &g : groups) {
        if (!g.isAllGroups)
            m = std::max(m, g.scenes.size());
    }
    bool grew = false;
    for (Group &g : groups) {
        const qsizetype n = g.scenes.size();
        // Skipping empty groups also keeps the modulo below from dividing by zero.
        if (g.isAllGroups || n == 0 || n >= m)
            continue;
        g.scenes.reserve(m);
        for (qsizetype i = 0; g.scenes.size() < m; ++i) {
            // n is the count before growth, so 2 scenes padded to 5 gain copies of 0, 1, 0.
            Scene_S copy = g.scenes.at(i % n);
            detachCopy(copy); // the copied scene's entries stay where they are
            g.scenes.append(copy);
        }
        grew = true;
    }
    return grew;
}

int autoShiftWaitMs(const AutoShiftWait &wait)
{
    const bool periods = wait.inPeriods || wait.periodCycleRecording;
    if (!periods)
        return std::max(1, wait.seconds * 1000);
    const int frames = wait.periodFrames >= 1 ? wait.periodFrames : kShiftFallbackPeriodFrames;
    double ms = 0.0;
    // A recording overrides both the seconds and the period count.
    if (wait.periodCycleRecording)
        ms = periodTableFramesToMs(frames, 1);
    else
        ms = double(std::max(1, wait.periods)) * double(frames) * wait.frameIntervalMs;
    return std::max(1, int(std::lround(ms)));
}

int autoShiftPeriodFrames(const Core &core)
{
    // Read once, so that the range check and the access use the same index.
    const int selected = core.selectedGroupIndex.load();
    int frames = 0;
    if (selected >= 0 && selected < core.groups.size()) {
        const Group &g = core.groups.at(selected);
        if (g.isAllGroups && g.currentScene >= 0 && g.currentScene < g.scenes.size())
            frames = core.scenePeriodFrames(g.scenes.at(g.currentScene));
    }
    // Also reached when the selected All Groups scene yields a period below 1.
    if (frames < 1) {
        for (const Group &g : core.groups) {
            if (!g.isAllGroups && g.currentScene >= 0 && g.currentScene < g.scenes.size())
                frames = std::max(frames, core.scenePeriodFrames(g.scenes.at(g.currentScene)));
        }
    }
    return frames;
}

int nextShiftTransition(int current, int drawn)
{
    // The second modulo brings negative draws into range: -1 becomes 12. A draw equal to the
    // current number moves on by one, with 12 wrapping to 0.
    const int r = ((drawn % kShiftTransitionCount) + kShiftTransitionCount) % kShiftTransitionCount;
    return r == current ? (r + 1) % kShiftTransitionCount : r;
}

ShiftFadeStep nextShiftFadeStep(int step)
{
    ShiftFadeStep next;
    // Step 99 gives 100 and finishes; further calls stay at 100.
    next.step = std::clamp(step + 1, 0, kShiftFadeSteps);
    next.finished = next.step >= kShiftFadeSteps;
    return next;
}

ShiftTargets sharedShiftTargets(const QList<Group> &groups, int t)
{
    ShiftTargets result;
    // One entry for each group, skipped ones included, keeps target indexes equal to group
    // indexes.
    result.targets = QList<int>(groups.size(), -1);
    if (t < 0)
        return result;
    for (int i = 0; i < groups.size(); ++i) {
        const Group &g = groups.at(i);
        if (g.isAllGroups || t >= g.scenes.size())
            continue;
        result.targets[i] = t;
        // A group already on t still gets its target but does not make the shift due.
        if (g.currentScene != t)
            result.due = true;
    }
    return result;
}

ShiftTargets singleShiftTargets(const QList<Group> &groups, int index, int t)
{
    ShiftTargets result;
    result.targets = QList<int>(groups.size(), -1);
    if (index < 0 || index >= groups.size())
        return result;
    result.targets[index] = t;
    // The target is stored even when nothing is due, so callers need both fields.
    result.due = t >= 0 && t != groups.at(index).currentScene;
    return result;
}

} // namespace ilo
