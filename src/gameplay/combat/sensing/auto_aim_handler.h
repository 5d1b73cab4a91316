#pragma once

#include "engine/physics/physics.h"
#include "gameplay/combat/target.h"

struct AimArgs {
    engine::RaycastHit raycastHit;
    engine::Ref<ITarget> target;
};

/// Looks along its own forward direction every frame, and tells of the target that it rests on.
class AutoAimHandler final : public engine::Component {
public:
    static void Describe(engine::Type<AutoAimHandler>& type);

    /// This frame's target, or none.
    const std::vector<engine::Ref<ITarget>>& TargetsInAim() const { return targetsInAim; }
    void SetTargetsInAim(std::vector<engine::Ref<ITarget>> value) { targetsInAim = std::move(value); }

    engine::Event<const AimArgs&> FoundTarget;

private:
    void Update() override;

    engine::Ref<engine::Transform> origin;
    engine::LayerMask targetLayers;  ///< What is on them and is no target hides those behind it.
    float distance = std::numeric_limits<float>::max();
    std::vector<engine::Ref<ITarget>> targetsInAim;
};
