/*
 * Walks a navigation agent and reports on the walk. A derived action calls SetDestination,
 * OnUpdate then checks for arrival, and OnExit halts the agent if the action was built to do so.
 * Off the mesh, moving and stopping are skipped and OnUpdate fails.
 */
#include "ai/behaviour/nav_mesh_action.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Tidewrack {

using namespace engine;
using bt::NodeStatus;

float SqrDistanceLeft(const NavMeshAgent& agent) {
    return SqrDistance(agent.GetTransform().Position(), agent.Destination());
}

void NavMeshAction::OnExit() {
    if (shouldStopOnEnd) Stop();
}

NodeStatus NavMeshAction::OnUpdate() {
    if (navMeshAgent->IsOnNavMesh()) return HasArrived() ? NodeStatus::Success : NodeStatus::Continue;
    Log::Error("Moving when not enabled");
    return NodeStatus::Failure;
}

bool NavMeshAction::HasArrived() const {
    // While a path is pending the agent does not count as arrived, however near the destination
    // is.
    return !navMeshAgent->PathPending() && SqrDistanceLeft(*navMeshAgent) <= sqrArriveDistance;
}

bool NavMeshAction::SetDestination(Vec3 point) {
    if (!navMeshAgent->IsOnNavMesh()) return false;
    // An agent halted by Stop would otherwise get a destination and stay put.
    navMeshAgent->SetStopped(false);
    return navMeshAgent->SetDestination(point);
}

void NavMeshAction::Stop() {
    if (navMeshAgent->IsOnNavMesh()) navMeshAgent->SetStopped(true);
}

}  // namespace Tidewrack
