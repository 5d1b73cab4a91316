/*
 * Registers the level text asset and exposes its two strings as named fields.
 */
#include "levels/level_info_so.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(LevelInfoSO);

void LevelInfoSO::Describe(engine::Type<LevelInfoSO>& type) {
    type.Field("locationName", &LevelInfoSO::locationName).Field("missionObjective", &LevelInfoSO::missionObjective);
}
