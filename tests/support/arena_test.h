#pragma once

#include "gameplay/combat/characters/player.h"
#include "support/services_test.h"

namespace test {

/// The services, a walkable floor, and the player standing unarmed at its middle in first person.
class ArenaTest : public ServicesTest {
protected:
    ArenaTest();

    /// Adds a copy of a template to the scene.
    engine::Object& Place(std::string_view path, engine::Vec3 position = {});
    void Raise(const std::string& channel) { Load<engine::AnyChannel>("channels/" + channel).Raise(); }
    CharacterHealth& Health() const { return player->GetCharacterHealth(); }
    WeaponBattleRoyale& Arm(std::string_view weapon);
    /// Sees the video that has just been asked for to its end, or closes it early.
    void Video(bool watch);
    const std::string& TextOf(std::string_view object, std::string_view path = "");

    engine::Ref<Player> player;
};

}  // namespace test
