#pragma once

// Automatic scene shifting without widgets: which scene every group moves to next, how long a
// scene is shown, the transition drawn for a shift and the 100 steps of a shift's cross-fade.
// The main window owns the timers and applies the results (mainwindow_autoshift.cpp).

#include "core/model/patch.h"

#include <QList>

class Core;

namespace ilo {

constexpr int kShiftFadeSteps = 100;      // a shift's cross-fade, in steps of
constexpr int kShiftFadeIntervalMs = 20;  // this many milliseconds
constexpr int kShiftTransitionCount = 13; // transition numbers 0..12
constexpr int kShiftFallbackPeriodFrames = 600;

// The next scene of one group after its current one (out of range counts as 0): the next scene
// with an animation, the current scene itself last; any next scene when empty screens are waited
// on. -1 without scenes or when no scene qualifies.
int nextAutoShiftScene(const Group &group, bool waitOnEmptyScreens);

// The scene number every real group shifts to together: counted on from the current scene of the
// last real group that has one, over the largest scene count; a candidate qualifies when some real
// group has an animated scene there (any when empty screens are waited on). -1 when none does.
int nextSharedAutoShiftScene(const QList<Group> &groups, bool waitOnEmptyScreens);

// Gives every real group with scenes as many scenes as the largest real group, by appending
// copies of its own scenes in order (0, 1, ..., n-1, 0, ...). True when any group grew.
bool padRealGroupsToSameSceneCount(QList<Group> &groups);

// Number of groups that are not the All Groups entry.
int realGroupCount(const QList<Group> &groups);

struct AutoShiftWait {
    bool inPeriods = false;
    int seconds = 10;
    int periods = 1;
    int periodFrames = 0;         // the shown scene's period in 60-fps period-table frames
    double frameIntervalMs = 0.0; // the current frame interval
    bool periodCycleRecording = false;
};
// The wait on a scene in milliseconds, at least 1. During a period-cycle recording the wait is one
// period of the shown scene, in period-table time. A period below 1 frame counts as 600 frames.
int autoShiftWaitMs(const AutoShiftWait &wait);

// The period (60-fps frames) the wait in periods counts: the All Groups entry's current scene when
// that entry is selected, else the longest current scene of the real groups; 0 when none has one.
int autoShiftPeriodFrames(const Core &core);

// The transition of the next shift from a uniformly drawn number 0..12: never the current one.
int nextShiftTransition(int current, int drawn);

struct ShiftFadeStep {
    int step = 0;
    bool finished = false; // the cross-fade reached its last step: the targets become current
};
ShiftFadeStep nextShiftFadeStep(int step);

// Targets of a shift of the real groups to scene `t` (-1 for groups without that scene and for the
// All Groups entry), and whether any group really moves.
struct ShiftTargets {
    QList<int> targets;
    bool due = false;
};
ShiftTargets sharedShiftTargets(const QList<Group> &groups, int t);
// Targets when only group `index` (the All Groups entry) shifts to `t`.
ShiftTargets singleShiftTargets(const QList<Group> &groups, int index, int t);

} // namespace ilo
