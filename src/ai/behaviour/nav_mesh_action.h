#pragma once

#include "engine/behaviour/node.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace Tidewrack {

/// The square of the straight distance from an agent's object to its destination.
float SqrDistanceLeft(const engine::NavMeshAgent& agent);

/// An action that walks an agent, and by default lasts until it arrives.
class NavMeshAction : public engine::bt::Action {
public:
    /// `arriveDistance` is compared with a squared distance: 0.2 means within about 0.45 m.
    NavMeshAction(engine::NavMeshAgent& navMeshAgent, float arriveDistance, bool shouldStopOnEnd)
        : navMeshAgent(navMeshAgent), sqrArriveDistance(arriveDistance), shouldStopOnEnd(shouldStopOnEnd) {}

protected:
    void OnExit() override;
    engine::bt::NodeStatus OnUpdate() override;

    bool HasArrived() const;
    /// Also gets a stopped agent going. False off the mesh.
    bool SetDestination(engine::Vec3 point);
    void Stop();

    engine::Ref<engine::NavMeshAgent> navMeshAgent;

private:
    float sqrArriveDistance;
    bool shouldStopOnEnd;
};

}  // namespace Tidewrack
