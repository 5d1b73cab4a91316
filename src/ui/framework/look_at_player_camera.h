#pragma once

#include "gameplay/combat/characters/player.h"

namespace Quorvel {

/// Points its object the way the player's camera looks, once there is a player.
class LookAtPlayerCamera final : public engine::Component {
public:
    static void Describe(engine::Type<LookAtPlayerCamera>& type);

private:
    void OnCreate() override;
    void Update() override;
    void OnPlayer(engine::Ref<Tidewrack::Character> character);

    engine::Ref<CharacterEvent> playerReference;

    engine::Ref<Player> player;
    engine::Ref<engine::Transform> camera;
};

}  // namespace Quorvel
