/*
 * Describes the spawn points placed by hand, from which the level manager draws one for the player
 * and trades places with its shooter, if it has one.
 */
#include "gameplay/flow/position_manager.h"

#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(SpawnPositionData);
ENGINE_TYPE(PositionManager);

void SpawnPositionData::Describe(Type<SpawnPositionData>& type) {
    type.Field("shooter", &SpawnPositionData::shooter);
}

void PositionManager::Describe(Type<PositionManager>& type) {
    type.Field("positions", &PositionManager::positions).Field("playerPosition", &PositionManager::playerPosition);
}
