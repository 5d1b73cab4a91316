#pragma once

#include "gameplay/combat/characters/player.h"
#include "support/world_test.h"

namespace test {

/// The real player in first person, on an open floor at the origin, looking along +z.
class PlayerTest : public WorldTest {
protected:
    PlayerTest();

    /// Hands over a new "weapons/NAME", and waits until it is raised.
    WeaponBattleRoyale& Arm(std::string_view name);
    /// A character of 600 health that just stands there.
    CharacterHealth& AddDummy(engine::Vec3 position);
    /// Holds or lets go of the control "touch/NAME".
    static void Hold(std::string_view name, bool down = true);
    void Press(std::string_view name);

    engine::Ref<Player> player;
};

}  // namespace test
