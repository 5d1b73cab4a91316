/*
 * Builds a small arena in the booted game, and gives tests short ways to place templates, arm the
 * player, get through a video and read a text. Arm and Video also run the game for a while, so the
 * caller finds it settled.
 */
#include "support/arena_test.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"

namespace test {

using namespace engine;

ArenaTest::ArenaTest() {
    BootToGame();
    // A box 1 high with its centre at -0.5 has its top at y = 0.
    BuildScene(R"([{"BoxCollider": {"center": [0, -0.5, 0], "size": [60, 1, 60]}}, {"NavMeshSurface": {}},
                   {"template": "characters/player"}])");
    player = FindFirst<Player>();
    player->SetFirstPerson();
    Step();
}

Object& ArenaTest::Place(std::string_view path, Vec3 position) {
    return Instantiate(Load<Object>(path), {.position = position});
}

WeaponBattleRoyale& ArenaTest::Arm(std::string_view weapon) {
    auto& picked = Place(Format("weapons/{}", weapon)).Require<WeaponBattleRoyale>();
    player->PickupWeapon(picked);
    RunFor(1);
    return picked;
}

void ArenaTest::Video(bool watch) {
    ASSERT_TRUE(AdAppears(AdFormat::Rewarded));
    // The longer time lets the video play out; after 1 s it is closed early.
    RunFor(watch ? 3.2f : 1);
    CloseAd();
    RunFor(0.5f);
}

const std::string& ArenaTest::TextOf(std::string_view object, std::string_view path) {
    return Ref(Named(object).GetTransform().Find(path))->Require<Text>().GetText();
}

}  // namespace test
