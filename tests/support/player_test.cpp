/*
 * Puts a real player on a wide floor and works him through the touch controls. Press holds a
 * control for one step and releases it for another, so that the game sees both changes.
 */
#include "support/player_test.h"

#include "engine/input/input.h"

namespace test {

using namespace engine;

PlayerTest::PlayerTest() {
    Build(R"({"name": "Floor", "BoxCollider": {"center": [0, -0.5, 0], "size": [200, 1, 200]}})");
    player = Instantiate(Load<Player>("characters/player"));
    player->SetFirstPerson();
    Step(3);
}

WeaponBattleRoyale& PlayerTest::Arm(std::string_view name) {
    WeaponBattleRoyale& weapon = Instantiate(Load<WeaponBattleRoyale>(Format("weapons/{}", name)));
    player->PickupWeapon(weapon);
    // Time for the weapon to come up before the test uses it.
    RunFor(0.7f);
    return weapon;
}

CharacterHealth& PlayerTest::AddDummy(Vec3 position) {
    return Instantiate(Load<CharacterHealth>("demo/range/dummy"), {.position = position});
}

void PlayerTest::Hold(std::string_view name, bool down) {
    // The control takes a vector: x is 1 while held and 0 when let go.
    Input::Current().SetControl(Format("touch/{}", name), Vec2(down, 0));
}

void PlayerTest::Press(std::string_view name) {
    Hold(name);
    Step();
    Hold(name, false);
    Step();
}

}  // namespace test
