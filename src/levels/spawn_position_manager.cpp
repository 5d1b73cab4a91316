/*
 * Collects the positions of active leaf transforms and hands them out at random, removing each one
 * dealt. The list is filled on first use and again once it is empty, so transforms that are moved
 * or switched on count only from the next refill.
 */
#include "levels/spawn_position_manager.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(SpawnPositionManager);

void SpawnPositionManager::Describe(Type<SpawnPositionManager>& type) {
    type.Required("parents", &SpawnPositionManager::parents);
}

Vec3 SpawnPositionManager::GetRandom() {
    GetPositions();
    return QuorvelExtensions::GetRandomAndRemove(positions);
}

const std::vector<Vec3>& SpawnPositionManager::GetPositions() {
    if (positions.empty()) {
        for (const Ref<Transform>& parent : parents) AddLeaves(*parent);
    }
    return positions;
}

void SpawnPositionManager::AddLeaves(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        // Skips the whole branch below an inactive child.
        if (!child->GetObject().IsActiveInHierarchy()) continue;
        // A child with children only groups them; its own position is not used.
        if (child->ChildCount() > 0) {
            AddLeaves(*child);
        } else {
            positions.push_back(child->Position());
        }
    }
}

}  // namespace Quorvel::Skitterden
