/*
 * Tests the fish, pumpkin, ogre, zombies and soldier of the enemies demo scene, along with some
 * aids for testers. One parameterised test takes an enemy through patrol, attack and death, alone
 * with the player; the others check single mechanisms, often with the enemy's component disabled
 * so that nothing but the test sets it off. Only, PlayerGetsHurt and Roaming watch the running
 * scene and judge by health and distance.
 */
#include "ai/legacy/fish_data.h"
#include "ai/legacy/ogre.h"
#include "ai/legacy/pumpkin.h"
#include "ai/legacy/soldier.h"
#include "ai/legacy/zombie.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text_field.h"
#include "gameplay/combat/characters/player.h"
#include "gameplay/progress/player_data.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Tidewrack;

/// The demonstration scene, with a player who neither moves nor shoots.
class OtherEnemies : public WorldTest {
protected:
    OtherEnemies() {
        Scenes::Current().LoadNow("demo-enemies");
        player = Named<Player>("Player");
        player->SetFirstPerson();
        player->GetAutoAimHandler()->SetEnabled(false);
        Step(3);
    }

    /// Leaves this enemy alone with the player.
    Character& Only(std::string_view name) {
        Character& chosen = Named<Character>(name);
        // Inactive characters are removed as well, so that none can wake up later and disturb the
        // encounter.
        for (Character* other : FindAll<Character>(Inactive::Include)) {
            if (other != &chosen && player != other) DestroyNow(other->GetObject());
        }
        return chosen;
    }

    static Vec3 At(const Character& character) { return character.GetTransform().Position(); }
    bool PlayerGetsHurt(float seconds) {
        // The comparison starts from the health at the time of the call, so a second call needs
        // fresh damage to succeed.
        const float before = player->GetCharacterHealth().CurrentHealth();
        return RunUntil([&] { return player->GetCharacterHealth().CurrentHealth() < before; }, seconds);
    }

    /// The farthest that it gets from where it is now.
    float Roaming(const Character& character, float seconds) {
        const Vec3 start = At(character);
        float farthest = 0;
        std::ignore =
            RunUntil([&] { return (farthest = std::max(farthest, Distance(start, At(character)))) < 0; }, seconds);
        return farthest;
    }

    Ref<Player> player;
};

struct Encounter {
    const char* name;
    bool patrols;
    std::optional<Vec3> lure;  ///< Where the player draws its attention; without one, it has to be hit.
};

class OtherEnemy : public OtherEnemies, public testing::WithParamInterface<Encounter> {};

TEST_P(OtherEnemy, MindsItsBusinessThenTurnsOnThePlayerAndCanBeKilled) {
    const auto& [name, patrols, lure] = GetParam();
    // Held as a Ref because the enemy is killed further down.
    const Ref<Character> enemy = Only(name);
    // Before any provocation, an enemy that patrols must get more than one metre away within 15
    // seconds, and one that does not must stay within it.
    EXPECT_EQ(Roaming(*enemy, 15) > 1, patrols);
    EXPECT_EQ(player->GetCharacterHealth().CurrentHealth(), 1000);

    if (lure) player->GetTransform().SetPosition(*lure);
    if (!lure) enemy->GetCharacterHealth().Hit({.damage = 1, .source = player->GetObject()});
    // The first wait includes the approach; the second shows that the attack is repeated and was
    // not a single blow.
    ASSERT_TRUE(PlayerGetsHurt(30));
    ASSERT_TRUE(PlayerGetsHurt(5));

    enemy->GetCharacterHealth().Hit({.damage = 999});
    // Empty only because Only has already removed all other monsters.
    EXPECT_TRUE(Load<CharacterValueList>("lists/monsters").IsEmpty());
    RunFor(2);
    EXPECT_TRUE(FindFirst<Ragdoll>());
    // What remains of the enemy must not go on hurting the player.
    EXPECT_FALSE(PlayerGetsHurt(5));
}

INSTANTIATE_TEST_SUITE_P(
    All, OtherEnemy,
    testing::Values(Encounter{"SleepyFish", false, {}}, Encounter{"GuardFish", true, {}},
                    Encounter{"GuardFish", true, Vec3(14, 0, -4)}, Encounter{"RovingFish", true, {}},
                    Encounter{"RovingFish", true, Vec3(-2, 0, -3)}, Encounter{"Pumpkin", true, Vec3(-2, 0, 1.2f)},
                    Encounter{"Ogre", true, Vec3(-6, 0, 4.5f)}, Encounter{"PromptZombie", true, Vec3(-6, 0, -4.5f)}),
    [](const auto& info) { return Format("{}{}", info.param.name, info.param.lure ? "Lured" : "Hit"); });

TEST_F(OtherEnemies, ZombiesRiseEachInItsOwnWay) {
    const auto risen = [&] {
        std::string names;
        // The letters follow the order in which FindAll lists the zombies, not the order of
        // rising: L comes up after C and yet stands before it in PLC.
        for (const Zombie* zombie : FindAll<Zombie>())
            names += zombie->IsRisen() ? zombie->GetObject().Name().substr(0, 1) : "";
        return names;
    };
    RunFor(2);
    EXPECT_EQ(risen(), "P");
    Load<VoidEvent>("demo/enemies/rise").Raise();
    RunFor(2);
    EXPECT_EQ(risen(), "PC");
    // L needs neither the event nor the player close by; it is down at 4 seconds and up at 10.
    RunFor(6);
    EXPECT_EQ(risen(), "PLC");

    const Ref<Object> crypt = Named("Crypt");
    player->GetTransform().SetPosition({-14, 0, -5});
    RunFor(2);
    EXPECT_EQ(risen(), "PLCT");
    // The crypt is destroyed when its zombie rises, which empties the reference taken beforehand.
    EXPECT_FALSE(crypt);
}

TEST_F(OtherEnemies, OneBlowStrikesAllInReachWithTheAnnouncedDamageEvenWhenItKills) {
    Ogre& ogre = Named<Ogre>("Ogre");
    // Keeps the ogre from striking by itself, so the call below is the only blow.
    ogre.SetEnabled(false);
    const Ref<Character> bot = Named<Character>("Bot");
    bot->GetTransform().SetPosition(At(ogre) + kRight);
    // Each move is followed by some time, so that the ogre's reach can take notice of the newcomer
    // before the blow.
    RunFor(0.3f);
    player->GetTransform().SetPosition(At(ogre) - kForward);
    RunFor(0.3f);
    Load<FloatEvent>("demo/enemies/damage").Raise(300);
    ogre.KillAllInRange();
    Step();
    EXPECT_FALSE(bot);
    // The announced 300 is taken from 1000. The bot's death from the same blow must not keep the
    // player from being hit.
    EXPECT_EQ(player->GetCharacterHealth().CurrentHealth(), 700);
}

TEST_F(OtherEnemies, SecondHitProlongsAnOgresSlownessButNotAFishs) {
    Character* enemies[] = {&Named<Ogre>("Ogre"), &Named<Fish>("SleepyFish")};
    for (int hits = 0; hits < 2; ++hits) {
        for (Character* enemy : enemies) {
            enemy->SetEnabled(false);
            enemy->GetCharacterHealth().Hit({.damage = 1});
        }
        // At the end 1.2 seconds have passed since the first hit and 0.6 since the second. The
        // fish is back at full speed by then, while the ogre's slowness was started afresh.
        RunFor(0.6f);
    }
    EXPECT_EQ(enemies[0]->Require<NavMeshAgent>().Speed(), 1.25f);
    EXPECT_EQ(enemies[1]->Require<NavMeshAgent>().Speed(), 2);
}

TEST_F(OtherEnemies, ThrowLandsWhereItWasAimedAndAnImpossibleOneIsAContentError) {
    auto& pumpkin = static_cast<Pumpkin&>(Only("Pumpkin"));
    pumpkin.SetEnabled(false);
    const Vec3 aim(-6, 0.2f, 4.5f);
    pumpkin.Launch(aim);
    // A second launch during the first is ignored: the bomb must still land at aim and not at the
    // origin.
    pumpkin.Launch(Vec3());
    ASSERT_TRUE(RunUntil([&] { return pumpkin.Launcher().SpawnedBullet(); }));
    const Ref<PumpkinProjectile> bomb = pumpkin.Launcher().SpawnedBullet();
    // Preparing again while a bomb is there must not replace it.
    pumpkin.OnPrepareShoot();
    EXPECT_EQ(pumpkin.Launcher().SpawnedBullet(), bomb.Get());
    // The bomb goes inactive when its flight ends, and only then does its position tell where it
    // landed.
    ASSERT_TRUE(RunUntil([&] { return !bomb->IsActiveAndEnabled(); }));
    EXPECT_LT(Distance(bomb->GetTransform().Position(), aim), 0.3f);
    EXPECT_EQ(Physics::Gravity().y, -12);

    // No arc can be computed without gravity or with a height that is zero or negative. The
    // doubled braces below are how Format writes a single one.
    for (const char* setting : {R"("gravity": 0)", R"("gravity": 5, "curveHight": -1)", R"("curveHight": 0)"}) {
        EXPECT_THROW(
            Build(Format(
                R"({{"Tidewrack.ProjectilePhysicsBasedLauncher": {{"startPoint": ".", "bullet": "demo/enemies/pumpkin-bomb", {}}}}})",
                setting)),
            ContentError);
    }
}

TEST_F(OtherEnemies, SoldierOnlyPatrolsAndBlackboardsRefuseStrangers) {
    Soldier& soldier = Named<Soldier>("Soldier");
    SoldierData data;
    data.SetOwner(&soldier);
    bt::Tree shoot = BT::Builder<BT::SoldierShootBuilderExtensions>(soldier.GetObject()).SoldierShoot(data).Build();
    // With an owner but no target the node finishes on its first tick, and it must leave no
    // handler behind on FoundTarget.
    EXPECT_EQ(shoot.Tick(), bt::NodeStatus::Success);
    EXPECT_FALSE(soldier.GetAutoAimHandler()->FoundTarget.HasHandlers());
    EXPECT_GT(Roaming(soldier, 10), 1);
    EXPECT_TRUE(soldier.HeldWeapon()->IsFull());
    EXPECT_EQ(&soldier.HeldWeapon()->Require<WeaponBattleRoyale>().AimOrigin(),
              &soldier.GetAutoAimHandler()->GetTransform());
    soldier.OnTryFire({});
    // The weapon is able to fire, so its being full after ten seconds of patrol really means that
    // the soldier never shot.
    EXPECT_FALSE(soldier.HeldWeapon()->IsFull());

    // The two blackboards refuse a wrong owner with different exceptions, and both are part of
    // what is tested.
    EXPECT_THROW(data.SetOwner(player), std::bad_cast);
    EXPECT_THROW(FishData().SetOwner(player), std::invalid_argument);
}

TEST_F(OtherEnemies, TestersAidsSetTheLevelHurtByDraggingAndKeepTheLists) {
    // Only the first text is a number; the other two must leave the level at 7.
    for (const char* text : {"7", "7x", ""}) Named<TextField>("NextLevel").SetText(text);
    EXPECT_EQ(PlayerData::LevelInBuildSetting(), 7);

    EXPECT_EQ(Load<CharacterValueList>("demo/enemies/fish-list").Count(), 3);
    Named<CharacterHealth>("GuardFish").Hit({.damage = 999});
    EXPECT_EQ(Load<CharacterValueList>("demo/enemies/fish-list").Count(), 2);

    CharacterHealth& bot = static_cast<Character&>(Only("Bot")).GetCharacterHealth();
    int hits = 0;
    bot.OnHit.Add(&bot, [&] { ++hits; });
    RunFor(0.2f);
    // With the Hud hidden, it cannot take the touch meant for the bot.
    Named("Hud").SetActive(false);
    Input::Current().TouchDown(0, Camera::Main()->WorldToScreenPoint(bot.Position() + kUp));
    // The finger is never lifted, so the bot is hurt about ten times in this second.
    RunFor(1);
    EXPECT_NEAR(hits, 10, 1);
}

}  // namespace
}  // namespace test
