/*
 * Holds the two texts of a level as an asset that code can also overwrite at run time. The getters
 * return references to the stored strings, so a later set shows through a reference still held.
 */
#pragma once

#include <string>

#include "engine/scene/entity.h"

/// What a level tells its intro card.
class LevelInfoSO final : public engine::Asset {
public:
    static void Describe(engine::Type<LevelInfoSO>& type);

    const std::string& LocationName() const { return locationName; }
    void SetLocationName(std::string value) { locationName = std::move(value); }
    const std::string& MissionObjective() const { return missionObjective; }
    void SetMissionObjective(std::string value) { missionObjective = std::move(value); }

private:
    std::string locationName;
    std::string missionObjective;
};
