/*
 * Finds the speed value inside the settings struct of an animation and wraps access to it in a
 * pair of functions. The type number picks a field name, and the settings of that type are then
 * searched for a double of that name. A target stores ids and an index instead of a pointer and
 * repeats the whole search under the lock at each read and write. It does keep the Core pointer,
 * so Core must outlive the target.
 */
#include "speedtarget.h"

#include "core/core.h"
#include "core/model/sideentries.h"

#include <QMutexLocker>

#include <cstring>
#include <type_traits>

namespace {

// Calls f(settings) with the settings struct of params' type; false for types without one.
template<class F> bool visitParamsSettings(ilo::AnimationParams &params, F &&f)
{
    // The macro list expands to one case per settings struct, each passing the matching member of
    // params to f. As every struct is a different type, f has to be a generic callable.
    switch (int(params.type)) {
#define ILO_SPEED_CASE(typeNumber, Stem, member)                                                   \
    case typeNumber:                                                                               \
        f(params.member);                                                                          \
        return true;
        ILO_FOR_EACH_SETTINGS(ILO_SPEED_CASE)
#undef ILO_SPEED_CASE
    default:
        return false;
    }
}

} // namespace

const char *speedFieldName(int type)
{
    switch (type) {
    case 5: case 7: case 9: case 10: case 11: case 12: case 13: case 14: case 18: case 19:
    case 22: case 23: case 24: case 28: case 32: case 33: case 34: case 35: case 36: case 37:
    case 38: case 39:
        return "animationSpeed";
    case 4: case 6: case 15: case 30: case 31: case 40: case 41: case 42: case 44: case 45:
    case 47: case 50:
        return "speedFactor";
    case 46:
        return "speedEx";
    case 48: case 49:
        return "gSpeed";
    default:
        // Type 60 falls in this range and gives "speedFactor"; 16, 43 and 118 are covered by no
        // case and give null.
        return type >= 51 && type <= 117 ? "speedFactor" : nullptr;
    }
}

double *speedFactorField(ilo::AnimationParams &params)
{
    const char *name = speedFieldName(int(params.type));
    if (!name)
        return nullptr;
    double *field = nullptr;
    // Walks the fields of the one struct that belongs to the type. For type 46, for example, it
    // looks for a double called "speedEx". If the struct has no such field, the result stays null.
    visitParamsSettings(params, [&field, name](auto &settings) {
        settings.forEachField([&field, name](const char *key, auto &member, unsigned) {
            using Member = std::decay_t<decltype(member)>;
            // Fields of other types must be skipped at compile time, because their address could
            // not be assigned to a double pointer.
            if constexpr (std::is_same_v<Member, double>) {
                if (!field && std::strcmp(key, name) == 0)
                    field = &member;
            }
        });
    });
    // Points into params, so it may be used only while params exists and, for shared data, while
    // the lock is held.
    return field;
}

SpeedTarget sceneSideSpeedTarget(Core *core, const QUuid &groupId, int sceneIndex, bool left,
                                 const QUuid &presetId)
{
    if (!core)
        return {};
    {
        // A trial lookup decides whether the target gets bound at all. The lock ends with this
        // block, and the functions below take it anew for each call.
        QMutexLocker lock(&core->parameterMutex);
        ilo::AnimationInstanceData *instance =
            ilo::findSideInstance(*core, groupId, sceneIndex, left, presetId);
        if (!instance || !speedFactorField(instance->animationParams))
            return {};
    }
    SpeedTarget target;
    // Everything is captured by value, so the target may outlive the arguments of this call.
    target.read = [core, groupId, sceneIndex, left, presetId]() -> std::optional<double> {
        QMutexLocker lock(&core->parameterMutex);
        ilo::AnimationInstanceData *instance =
            ilo::findSideInstance(*core, groupId, sceneIndex, left, presetId);
        double *field = instance ? speedFactorField(instance->animationParams) : nullptr;
        if (!field)
            return std::nullopt;
        return *field;
    };
    target.write = [core, groupId, sceneIndex, left, presetId](double value) {
        QMutexLocker lock(&core->parameterMutex);
        // The entry is looked up again because it may have been removed or moved since the target
        // was made. The lock is held until the value is stored.
        ilo::AnimationInstanceData *instance =
            ilo::findSideInstance(*core, groupId, sceneIndex, left, presetId);
        double *field = instance ? speedFactorField(instance->animationParams) : nullptr;
        if (!field)
            return false;
        *field = value;
        return true;
    };
    return target;
}
