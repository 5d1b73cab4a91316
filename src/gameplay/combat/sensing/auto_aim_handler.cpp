/*
 * Casts one ray per frame from the origin along this object's own forward, then announces and
 * lists the target found on the struck transform.
 */
#include "gameplay/combat/sensing/auto_aim_handler.h"

#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(AutoAimHandler);

void AutoAimHandler::Describe(Type<AutoAimHandler>& type) {
    type.Found("origin", &AutoAimHandler::origin)
        .Required("targetLayers", &AutoAimHandler::targetLayers)
        .Field("distance", &AutoAimHandler::distance);
}

void AutoAimHandler::Update() {
    // Cleared before the cast, so a miss leaves no stale target.
    targetsInAim.clear();
    const auto hit = Physics::Raycast({origin->Position(), GetTransform().Forward()}, distance, targetLayers);
    const Ref<ITarget> target = hit ? hit->GetTransform().Get<ITarget>() : nullptr;
    if (!target) return;
    // Raised before the list is filled, so a listener that reads TargetsInAim finds it empty.
    FoundTarget.Raise({*hit, target});
    targetsInAim.push_back(target);
}
