#pragma once

// The widget-free rules of the remote-control sub-commands: colour slots, picture enhancement,
// audio reaction gains, frame edit controls and the fade names. The main window's handlers call
// these under Core::parameterMutex and then refresh the panels. A number is stored only within
// the range the panel that shows it offers (the caller reads that range from the panel).

#include "core/params/animationparams.h"
#include "core/params/valuerange.h"

#include <QString>

namespace ilo::osc {

// "color/<slot>/<channel>": sets red, green or blue of the slot's colour ("primary", "secondary"
// or "background") of params' own type to value x 255, rounded half away from zero and clamped to
// 0..255. Bouncing Balls and Color Wipe turn their random colour off for "primary". Returns false
// only when the key has fewer than three parts (nothing to refresh then).
bool applyColorKey(AnimationParams &params, const QString &key, float value);
// The colour a slot names for params' type, or null (no such slot, or Color Wipe's layer is
// missing). Call under the lock that guards params.
QColor *colorSlot(AnimationParams &params, const QString &slot);

// "enhancement/<name>": the filter field's name, the key's last part.
QString enhancementFieldOf(const QString &key);
// One field of the filter, brought into `range` (what the field's slider offers): an offset is
// rounded half away from zero first. False for an unknown name or a non-finite value.
bool applyEnhancementKey(FilterParams &filter, const QString &key, float value,
                         const ValueRange &range);

enum class AudioKey { None, Reactive, Bass, Mid, Treble };
AudioKey audioKeyOf(const QString &key);
// Sets the gain the key names to the nearest value of `range` (what the gain's controls offer);
// false for other keys and non-finite values.
bool applyAudioGain(ReactionSettings &settings, AudioKey key, float value, const ValueRange &range);

// The frame edit panel's control for a "frame/<name>" command.
struct FrameControl {
    enum Kind { DoubleSpin, ComboIndex, Slider };
    const char *name;
    const char *objectName;
    Kind kind;
};
const FrameControl *frameControlFor(const QString &name);

// The fade command's name: the part of the key between its first and second "/".
QString fadeNameOf(const QString &key);

} // namespace ilo::osc
