/*
 * Picks patrol destinations: a random box, a random point in its bounds, then the closest place on
 * the navigation mesh.
 */
#include "ai/legacy/patrol.h"

#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

ENGINE_TYPE(PatrolArea);

void PatrolArea::Describe(engine::Type<PatrolArea>& type) {
    type.Required("colliders", &PatrolArea::colliders);
}

// An empty list is refused at load, so GetPatrolPosition has a box to pick from.
void PatrolArea::AfterLoad() {
    if (colliders.empty()) throw std::invalid_argument("a patrol area needs a box");
}

engine::Vec3 PatrolArea::GetPatrolPosition() const {
    using namespace QuorvelExtensions;
    return NavMeshUtils::ClosestOnNavMesh(RandomPoint(GetRandom(colliders)->GetBounds()));
}

}  // namespace Tidewrack
