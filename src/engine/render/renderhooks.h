#pragma once

// The replaceable steps of a live pass. Each defaults to a plain implementation; the transition
// catalogue, the GPU frame editor and tests put their own in. A pass renders several groups side
// by side on the global thread pool, so the steps a group's rendering calls (transition,
// sourceSize, frameEdit for unedited frames, makeAnimation, clock, wallClockMs) may run on
// several threads at once and must be safe to call so; a frame with an edit is always edited on
// the pass's own thread.

#include "core/core.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

class IAnimation;

namespace ilo {

// Mixes picture a (weight wa) with picture b (weight wb) by the given transition effect.
using FrameTransition = QImage (*)(const QImage &a, const QImage &b, double wa, double wb,
                                   int effect);

struct RenderHooks {
    // The transition between two pictures; defaults to sceneTransition.
    FrameTransition transition = nullptr;
    // The size in which a source is produced before its frame edit; defaults to the output size.
    std::function<QSize(QSize renderSize, const FrameEditParams &edit)> sourceSize;
    // The frame edit; defaults to scaling the picture to the output size (null stays null).
    std::function<QImage(const QImage &picture, QSize renderSize, const FrameEditParams &edit)>
        frameEdit;
    // Makes the animation of a procedural side; defaults to the animation factory.
    std::function<std::unique_ptr<IAnimation>(const AnimationParams &params)> makeAnimation;
    // Makes the animation of a scheduled playlist block from its preset; defaults to the
    // animation factory.
    std::function<std::unique_ptr<IAnimation>(const AnimationPreset &preset)> makePresetAnimation;
    // The time in seconds of procedural sources outside an export; defaults to the seconds since
    // local midnight.
    std::function<double()> clock;
    // The wall-clock time in ms with which the kept side pictures of the shown group are stamped
    // and judged fresh; defaults to QDateTime::currentMSecsSinceEpoch.
    std::function<qint64()> wallClockMs;
    // The clock in ms (any origin, running on through a suspend) on which the loop times its
    // passes, to find time the program could not run; defaults to the boot clock. Called on the
    // render thread as a pass begins and as it sends.
    std::function<qint64()> passClockMs;
    // The clock in ms (any origin) with which the frames of a live recording are timed, for the
    // time a take covers and the intervals that end it; defaults to passClockMs. Called once per
    // recorded frame.
    std::function<qint64()> recordClockMs;
    // Called on the render thread when a lock-step export ends and when the loop ends, so that
    // export readers can be dropped. Defaults to nothing.
    std::function<void()> exportEnded;

    // Fills every empty member with its default.
    void fillDefaults();
};

// The scene transition numbered `effect` (fadeEffectFilter). A null side counts as a transparent
// picture of the other side's size, so a side without a source fades in and out like the other
// side being mixed with nothing; two null pictures give a null picture.
QImage sceneTransition(const QImage &a, const QImage &b, double wa, double wb, int effect);

// Per-pixel cross-fade: a * wa + b * wb, premultiplied ARGB; one null picture gives the other.
QImage crossfadeTransition(const QImage &a, const QImage &b, double wa, double wb, int effect);

} // namespace ilo
