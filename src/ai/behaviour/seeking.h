#pragma once

#include "ai/behaviour/blackboard.h"
#include "ai/behaviour/nav_mesh_action.h"

namespace Tidewrack::BT {

struct ClosestCharacter {
    /// The earlier of two that are equally far.
    static ClosestCharacter Among(const CharacterValueList& characters, engine::Vec3 point);

    Character* character = nullptr;
    float sqrDistance = engine::kInfinity;
};

/// Makes the nearest of the targets the target; with none to choose from, it keeps the old one. Always succeeds.
class FindClosestTarget final : public engine::bt::Action {
public:
    explicit FindClosestTarget(ISeekData& seekData) : seekData(seekData) {}

private:
    engine::bt::NodeStatus OnUpdate() override;

    ISeekData& seekData;
};

/// Runs after the target until it has caught up. Fails without one.
class Seek final : public NavMeshAction {
public:
    Seek(ISeekData& seekData, engine::NavMeshAgent& navMeshAgent, float arriveDistance, bool shouldStopOnEnd)
        : NavMeshAction(navMeshAgent, arriveDistance, shouldStopOnEnd), seekData(seekData) {}

private:
    void OnStart() override { HeadForTarget(); }
    engine::bt::NodeStatus OnUpdate() override;
    void HeadForTarget();

    ISeekData& seekData;
};

}  // namespace Tidewrack::BT
