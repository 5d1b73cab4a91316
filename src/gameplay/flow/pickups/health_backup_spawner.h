#pragma once

#include "gameplay/flow/pickups/health_pickup.h"

/// Drops health pickups around the player for as long as the player's health is low.
class HealthBackupSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<HealthBackupSpawner>& type);

private:
    void OnCreate() override;
    void OnPlayer(engine::Ref<Tidewrack::Character> player);
    void OnHit();
    void OnLevelStarted(engine::Void) { drops.Stop(); }
    bool IsHealthLow() const { return characterHealth && characterHealth->CurrentHealth() < lowHealth; }
    engine::Routine DropWhileLow();
    void Drop();

    float lowHealth = 25;
    float range = 5;               ///< Metres around the player.
    engine::Vec2 interval{5, 10};  ///< Seconds of scaled time between drops.
    engine::Ref<CharacterEvent> characterEvent;
    engine::Ref<HealthPickup> healthPickupPrefab;
    engine::Ref<engine::VoidEvent> levelStarted;

    engine::Ref<CharacterHealth> characterHealth;
    engine::RoutineHandle drops;
};
