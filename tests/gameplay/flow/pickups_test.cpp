/*
 * Checks what pickups, droppers and spawners put into the arena and what they give the player.
 * Video ends the video that a pickup asks for, and its flag tells whether the reward was earned.
 * Objects are counted by type after some time has run, so what one step leaves lying about is part
 * of the next count.
 */
#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/flow/monster_spawner.h"
#include "gameplay/flow/pickups/health_pickup.h"
#include "gameplay/flow/pickups/weapon_pick_up.h"
#include "support/arena_test.h"

namespace test {
namespace {

using namespace engine;

using Pickups = ArenaTest;

TEST_F(Pickups, AWeaponIsHandedOverOnlyAfterItsVideo) {
    const Ref<Object> pickup = Place("pickups/weapon");
    Video(false);
    EXPECT_FALSE(player->GetInventory()->HasWeapon());
    ASSERT_TRUE(pickup);
    // Read now, as the pickup and its sign are gone by the time that the name is compared.
    const std::string shown = TextOf("Sign", "Name");

    // Steps out of reach and back, so that the player touches the pickup anew and is offered the
    // video again.
    pickup->GetTransform().SetPosition({9, 0, 0});
    RunFor(0.2f);
    pickup->GetTransform().SetPosition({});
    Video(true);
    EXPECT_FALSE(pickup);
    ASSERT_EQ(player->GetInventory()->Weapons().size(), 1);
    EXPECT_EQ(player->GetInventory()->GetEquipped()->GetName(), shown);
    // The scale that the weapon had on display must not follow it into the hand.
    EXPECT_EQ(player->GetInventory()->GetEquipped()->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(Pickups, AHeartIsUsedUpEitherWayAndHealsOnlyAfterItsVideo) {
    Health().Hit({.damage = 60});
    Place("pickups/health", {0, 0, 1});
    Video(false);
    EXPECT_EQ(Health().CurrentHealth(), 40);
    EXPECT_FALSE(FindFirst<HealthPickup>());
    const auto& chime = Named("Healing").Require<AudioSource>();
    EXPECT_FALSE(chime.IsPlaying());

    Place("pickups/health", {0, 0, 1});
    Video(true);
    EXPECT_TRUE(chime.IsPlaying());
    // From 40, a heart gives between 30 and 50.
    EXPECT_THAT(Health().CurrentHealth(), testing::AllOf(testing::Ge(70), testing::Le(90)));
}

TEST_F(Pickups, HeartsDropOnlyWhileHealthIsLow) {
    SetAds(platform::AdMode::Skip);
    Build(R"({"template": "pickups/low-health-drops", "HealthBackupSpawner": {"interval": [2, 2], "range": 25}})");
    const auto dropsAfter = [this](float seconds) {
        RunFor(seconds);
        return FindAll<HealthPickup>().size();
    };
    // 25 health left is not low enough for drops.
    Health().Hit({.damage = 75});
    EXPECT_EQ(dropsAfter(3), 0);
    Health().Hit({.damage = 1});
    // Two hits while health is low must not start two rounds of drops: in 4.5 seconds they fall at
    // 2 and 4 only.
    Health().Hit({.damage = 1});
    EXPECT_EQ(dropsAfter(4.5f), 2);
    player->Heal(2);
    EXPECT_EQ(dropsAfter(9), 3) << "the drop that was being waited for still falls";

    Health().Hit({.damage = 1});
    // A new level calls off the drop that the last hit had set going.
    Raise("level-started");
    EXPECT_EQ(dropsAfter(3), 3);
}

TEST_F(Pickups, ADropperRoundsItsCountUp) {
    Build(R"({"CharacterHealth": {"health": 1, "bloodFx": "fx/puff", "bloodFinalFx": "fx/puff"},
              "PickupDropper": {"pickup": "pickups/health", "number": [2.1, 2.2]}})")
        .Require<CharacterHealth>()
        .Hit({.damage = 1, .position = {9, 1, 0}});
    // Anything between 2.1 and 2.2 becomes 3, where plain rounding would give 2.
    EXPECT_EQ(FindAll<HealthPickup>().size(), 3);
}

TEST_F(Pickups, ASpawnerMakesUpItsNumberOfMonsters) {
    Build(R"({"position": [15, 0, 0], "MeshRenderer": {"model": {"shapes": [{"box": 4}]}}, "MonsterSpawner": {
        "monsterPrefabs": ["characters/preview"], "monsterCount": 3, "spawnTriggerEvent": "channels/game-start"}})");
    const auto living = [this] {
        std::vector<Shooter*> found = FindAll<Shooter>();
        // The player is a Shooter too, and the dead may still be lying about, so both are left
        // out.
        std::erase_if(found, [this](Shooter* each) { return each == player || !each->GetCharacterHealth().IsAlive(); });
        return found;
    };
    Raise("game-start");
    ASSERT_EQ(living().size(), 3);
    // The monsters appear within the model's box, which is 4 wide around x = 15.
    EXPECT_NEAR(living()[0]->GetTransform().Position().x, 15, 2);
    living()[0]->GetCharacterHealth().Hit({.damage = 1000});
    Raise("game-start");
    Raise("game-start");
    // The first call replaces the one that died and the second finds nobody missing.
    EXPECT_EQ(living().size(), 3);
}

}  // namespace
}  // namespace test
