#pragma once

#include "gameplay/flow/level_manager.h"
#include "gameplay/flow/target_tracker.h"

namespace Tidewrack::Tutorial {

/// The first level: leads the player to a weapon, and only then brings on the staged objects, one by one.
class TutorialManager final : public LevelManager {
public:
    static void Describe(engine::Type<TutorialManager>& type);

private:
    void OnCreate() override;
    void OnGameStarted() override;
    engine::Routine RunTutorial();
    bool IsPlayerArmed() const;

    engine::Ref<TargetTracker> targetTracker;
    engine::Ref<engine::Object> weaponPickUp;
    std::vector<engine::Ref<engine::Object>> stagedObjects;
    engine::Ref<TrackableTransform> trackableWeaponPickUp;
};

}  // namespace Tidewrack::Tutorial
