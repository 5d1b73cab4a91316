#pragma once

#include "gameplay/combat/characters/player.h"
#include "gameplay/flow/pickups/pickup.h"

/// Heals after a video. It is used up whether or not that is watched.
class HealthPickup final : public Pickup {
public:
    static void Describe(engine::Type<HealthPickup>& type);

private:
    void Register(engine::Collider& collider) override { player = collider.AttachedRigidbody()->Get<Player>(); }
    void Apply() override;

    engine::Vec2 health{10, 30};  ///< The least and the most that it heals.

    engine::Ref<Player> player;
};
