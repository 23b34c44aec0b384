#include "speedtarget.h"

#include "core/core.h"

#include <QMutexLocker>

#include <cstring>
#include <type_traits>

namespace {

// Calls f(settings) with the settings struct of params' type; false for types without one.
template<class F> bool visitParamsSettings(ilo::AnimationParams &params, F &&f)
{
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

// The side's instance entry for presetId; null when any step of the way is missing. Call under
// Core::parameterMutex and drop the pointer before unlocking.
ilo::AnimationInstanceData *findInstance(Core &core, const QUuid &groupId, int sceneIndex,
                                         bool left, const QUuid &presetId)
{
    for (ilo::Group &group : core.groups) {
        if (group.id != groupId)
            continue;
        if (sceneIndex < 0 || sceneIndex >= group.scenes.size())
            return nullptr;
        ilo::PanelData &side = left ? group.scenes[sceneIndex].left : group.scenes[sceneIndex].right;
        if (presetId.isNull() || side.selectedPreset != presetId)
            return nullptr;
        auto it = side.instances.find(presetId);
        return it == side.instances.end() ? nullptr : &it.value();
    }
    return nullptr;
}

} // namespace

double *speedFactorField(ilo::AnimationParams &params)
{
    double *field = nullptr;
    visitParamsSettings(params, [&field](auto &settings) {
        settings.forEachField([&field](const char *key, auto &member, unsigned) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, double>) {
                if (!field && std::strcmp(key, "speedFactor") == 0)
                    field = &member;
            }
        });
    });
    return field;
}

SpeedTarget sceneSideSpeedTarget(Core *core, const QUuid &groupId, int sceneIndex, bool left,
                                 const QUuid &presetId)
{
    if (!core)
        return {};
    {
        QMutexLocker lock(&core->parameterMutex);
        ilo::AnimationInstanceData *instance =
            findInstance(*core, groupId, sceneIndex, left, presetId);
        if (!instance || !speedFactorField(instance->animationParams))
            return {};
    }
    SpeedTarget target;
    target.read = [core, groupId, sceneIndex, left, presetId]() -> std::optional<double> {
        QMutexLocker lock(&core->parameterMutex);
        ilo::AnimationInstanceData *instance =
            findInstance(*core, groupId, sceneIndex, left, presetId);
        double *field = instance ? speedFactorField(instance->animationParams) : nullptr;
        if (!field)
            return std::nullopt;
        return *field;
    };
    target.write = [core, groupId, sceneIndex, left, presetId](double value) {
        QMutexLocker lock(&core->parameterMutex);
        ilo::AnimationInstanceData *instance =
            findInstance(*core, groupId, sceneIndex, left, presetId);
        double *field = instance ? speedFactorField(instance->animationParams) : nullptr;
        if (!field)
            return false;
        *field = value;
        return true;
    };
    return target;
}
