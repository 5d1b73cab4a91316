#pragma once

#include "gameplay/combat/characters/character_health.h"
#include "gameplay/flow/pickups/pickup.h"

/// Scatters pickups from where its character took the fatal hit.
class PickupDropper final : public engine::Component {
public:
    static void Describe(engine::Type<PickupDropper>& type);

private:
    void OnCreate() override { characterHealth->OnDie.Add(this, &PickupDropper::Drop); }
    void Drop(const CharacterHealth::DieArgs& death);

    engine::Ref<Pickup> pickup;
    engine::Vec2 number{1, 3};  ///< The count is drawn from this range, and rounded up.
    engine::Ref<CharacterHealth> characterHealth;
};
