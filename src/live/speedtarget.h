#pragma once

// The speed factor of the animation on one side of one scene, reached again at every use: the
// group is found by id, the scene by index and the side's instance entry by preset id, under
// Core::parameterMutex. No pointer into Core's containers is kept, so a target whose scene or
// preset went away simply reads nothing and writes nothing.

#include <QUuid>

#include <functional>
#include <optional>

class Core;

namespace ilo {
struct AnimationParams;
}

struct SpeedTarget {
    std::function<std::optional<double>()> read;
    std::function<bool(double)> write;

    bool isBound() const { return bool(read) && bool(write); }
};

// The speed field of a type: "animationSpeed", "speedFactor", "speedEx" or "gSpeed", chosen by
// the type number alone; null for types whose speed the panel does not edit.
const char *speedFieldName(int type);

// The speed field of the settings that belong to params' own type (the table above); null for
// types without one.
double *speedFactorField(ilo::AnimationParams &params);

// The target of a scene side's speed factor; unbound when the type of the side's preset has no
// speed factor or nothing is found at the time of the call.
SpeedTarget sceneSideSpeedTarget(Core *core, const QUuid &groupId, int sceneIndex, bool left,
                                 const QUuid &presetId);
