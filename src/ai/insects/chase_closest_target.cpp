/*
 * Follows a moving character: the nearest one is picked at the start, and each update then aims
 * the agent at where that character is now.
 */
#include "ai/insects/chase_closest_target.h"

#include "engine/scene/object.h"
#include "gameplay/flow/nav_mesh_utils.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;
using bt::NodeStatus;

void ChaseClosestTarget::OnStart() {
    if (!targets || targets->IsEmpty()) return;
    closestCharacter = BT::ClosestCharacter::Among(*targets, navMeshAgent->GetTransform().Position()).character;
    if (closestCharacter) SetDestination(closestCharacter->GetTransform().Position());
}

NodeStatus ChaseClosestTarget::OnUpdate() {
    // Catching the character and losing it both end in Success, so a parent node cannot tell the
    // two apart.
    if (!closestCharacter || HasArrived()) return NodeStatus::Success;
    SetDestination(NavMeshUtils::ClosestOnNavMesh(closestCharacter->GetTransform().Position(),
                                                  OwnerObject().GetTransform().Position()));
    return NodeStatus::Continue;
}

}  // namespace Quorvel::Skitterden
