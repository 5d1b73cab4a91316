#pragma once

#include "ai/behaviour/builder.h"
#include "engine/physics/collider.h"

namespace Tidewrack {

/// A region made of boxes.
class PatrolArea final : public engine::Component {
public:
    static void Describe(engine::Type<PatrolArea>& type);

    /// A random point of a random box, on the navigation mesh if there is any near.
    engine::Vec3 GetPatrolPosition() const;

private:
    void AfterLoad() override;

    std::vector<engine::Ref<engine::BoxCollider>> colliders;
};

namespace BT {

/// In squared metres, like every arrive distance.
inline constexpr float kArrived = 0.2f;
inline constexpr bool kStopOnEnd = true;

/// Walks to one random point of an area.
class Patrol final : public NavMeshAction {
public:
    Patrol(PatrolArea& patrolArea, engine::NavMeshAgent& agent, float arriveDistance, bool shouldStopOnEnd)
        : NavMeshAction(agent, arriveDistance, shouldStopOnEnd), patrolArea(patrolArea) {}

private:
    void OnStart() override { SetDestination(patrolArea->GetPatrolPosition()); }

    engine::Ref<PatrolArea> patrolArea;
};

template <class B>
struct PatrolBuilderExtensions {
    B& Patrol(PatrolArea& area, engine::NavMeshAgent& agent, float arriveDistance = kArrived,
              bool shouldStopOnEnd = kStopOnEnd, std::string name = "Patrol") {
        return AddNode<BT::Patrol>(this, name, area, agent, arriveDistance, shouldStopOnEnd);
    }
};

}  // namespace BT

}  // namespace Tidewrack
