#pragma once

// A period recording while automatic scene shifting runs: the record target covers a number of
// whole shifting cycles of the selected group, each scene playing one period and each shift's
// cross-fade counted with 2000 ms. Without a usable cycle (several ordinary groups, no valid
// selected group, no scene with an animation) a fixed target of 600 period-table frames per cycle
// is recorded instead and shifting is not started.

#include "core/model/patch.h"

#include <QList>
#include <QtGlobal>

#include <functional>

class Core;

namespace ilo {

// Shifting visits scenes from scene 0: first the prefix (once), then the cycle over and over.
struct SceneCycle {
    QList<int> prefix;
    QList<int> cycle;
};

// Either side plays a preset: its selected id is set and has a configuration on that side.
bool sceneHasAnimation(const Scene_S &scene);
// The scene after `scene` in shifting order: the next one with an animation (any next one when
// empty screens are waited on); -1 when none qualifies.
int nextShiftScene(const Group &group, int scene, bool waitOnEmptyScreens);
// The order in which shifting visits the group's scenes from scene 0.
SceneCycle recordCycleSceneOrder(const Group &group, bool waitOnEmptyScreens);

struct PeriodCycleRecording {
    bool startShifting = false; // automatic shifting was (or is to be) started for the recording
    bool cycleActive = false;   // Core::periodCycleRecording
    int shifts = 0;             // Core::periodCycleShifts: shifts left before the recording ends
    qint64 targetFrames = 0;    // Core::recordTargetFrames
    // What the target is made of, to tell how many whole cycles a recording cut short holds.
    int cycles = 1;             // whole cycles asked for
    int prefixScenes = 0;       // scenes shown once before the cycle begins
    int cycleScenes = 0;        // scenes of one cycle
    qint64 prefixFrames = 0;    // frames of the prefix
    qint64 cycleFrames = 0;     // frames of one cycle
};

// The whole cycles a period-cycle recording holds after `recordedFrames` frames with
// `shiftsLeft` of its shifts still to come: with scene shifts, the cycles whose last shift (back
// to the cycle's first scene) was made; without, the cycles its frames cover. At most the
// cycles asked for.
int wholeCyclesRecorded(const PeriodCycleRecording &plan, int shiftsLeft, qint64 recordedFrames);

// Milliseconds of one cross-fade between two scenes of a cycle.
constexpr double kShiftFadeMs = 2000.0;

// Fills the period-cycle fields and the frame target of the record request for `cycles` full
// cycles. When shifting is to be started, startAutoShift (when given) is called before the cycle
// is measured, as the live window's start may rearrange the scenes; without it the caller starts
// shifting itself when the result says so. Runs on the GUI thread before the request is published.
PeriodCycleRecording requestPeriodCycleRecording(Core &core, int cycles,
                                                 const std::function<void()> &startAutoShift = {});

} // namespace ilo
