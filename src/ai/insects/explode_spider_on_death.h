#pragma once

#include "gameplay/combat/characters/character_health.h"

namespace Quorvel::Skitterden {

/// Some time after its character's death, pushes and hurts whatever stands near the place.
class ExplodeSpiderOnDeath final : public engine::Component {
public:
    static void Describe(engine::Type<ExplodeSpiderOnDeath>& type);

    float Radius() const { return radius; }
    float Delayed() const { return delayed; }

private:
    void OnCreate() override;
    void OnDie();

    engine::Ref<CharacterHealth> characterHealth;
    float force = 30;
    float damage = 50;
    float radius = 5;
    float delayed = 2;               ///< Seconds of scaled time.
    engine::Ref<engine::Object> fx;  ///< Spawned at the death: it shows the fuse as well as the blast.
};

}  // namespace Quorvel::Skitterden
