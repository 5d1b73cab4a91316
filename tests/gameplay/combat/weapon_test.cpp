/*
 * Arms the player with real weapon definitions and checks firing, reloading, changing, upgrades,
 * attachments, melee, pooled projectiles and stored unlocks. Arm gives the player a weapon and
 * returns it, and Equip takes a place in the inventory in the order of pickup, so 0 is the first
 * weapon armed. Near a dummy the player attacks without any input. Changing weapons takes time,
 * which is why tests run on after Equip before they look at the result.
 */
#include "engine/storage/preferences.h"
#include "gameplay/combat/appliers.h"
#include "gameplay/combat/weapons/weapon_picker.h"
#include "gameplay/progress/data_weapon_so.h"
#include "sdk/utilities/simple_pool.h"
#include "support/player_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Quorvel::Skitterden;
using Weapons = PlayerTest;

TEST_F(Weapons, EachFirearmRunsDryUnderAutoAimAndReloadsThroughItsAnimation) {
    for (const char* name : {"pistol", "smg", "shotgun", "rifle", "bolt-rifle"}) {
        SCOPED_TRACE(name);
        const WeaponBattleRoyale& weapon = Arm(name);
        ASSERT_EQ(player->HeldWeapon(), &weapon);
        CharacterHealth& dummy = AddDummy({0, 0.6f, 2});
        // Invincible dummies still report their hits, so this one can count a whole magazine
        // without dying.
        dummy.SetInvincible(true);
        int hits = 0;
        dummy.OnHit.Add(&dummy, [&] { ++hits; });

        ASSERT_TRUE(RunUntil([&] { return player->IsReloading(); }));
        // Weapons with a cycled reload are expected to land eight hits with each round, the others
        // one.
        EXPECT_EQ(hits, weapon.GetAmmunitionTotal() * (weapon.HasCycledReload() ? 8 : 1));
        // With nobody left to shoot at, no round is fired after the reload and the weapon can be
        // found full.
        Destroy(dummy.GetObject());
        ASSERT_TRUE(RunUntil([&] { return !player->IsReloading(); }));
        EXPECT_TRUE(weapon.IsFull());
        EXPECT_FALSE(weapon.GetAnimator()->GetBool("Slide Back"));
    }
}

TEST_F(Weapons, HeldTriggerFiresOnceOrAtTheWeaponsRate) {
    // Held for a second, the pistol fires once and the rifle goes on at its own rate.
    for (const auto& [name, shots] : {std::pair("pistol", 1), std::pair("rifle", 8)}) {
        const WeaponBattleRoyale& weapon = Arm(name);
        Hold("fire");
        RunFor(1);
        Hold("fire", false);
        EXPECT_EQ(weapon.GetAmmunitionTotal() - weapon.GetAmmunitionCurrent(), shots) << name;
    }
}

TEST_F(Weapons, ChangingInMidActionLeavesTheNextOneReady) {
    Arm("bolt-rifle");
    const WeaponBattleRoyale& pistol = Arm("pistol");
    for (const char* action : {"fire", "reload", "melee"}) {
        SCOPED_TRACE(action);
        player->Equip(0);
        RunFor(1);
        Press(action);
        // Makes sure that the action is really under way; otherwise the change below would
        // interrupt nothing.
        ASSERT_FALSE(player->CanChangeWeapon());
        player->Equip(0);
        // Asked for straight after the other weapon, so the last request has to win.
        player->Equip(1);
        RunFor(0.4f);
        EXPECT_EQ(player->HeldWeapon(), &pistol);
        EXPECT_TRUE(player->CanPlayAnimationFire());
        // The melee action shows the knife, and being cut short must not leave it in the hand.
        EXPECT_FALSE(Named("Knife").IsActiveSelf());
    }
}

TEST_F(Weapons, DyingInMidChangeRevivesWithOnlyTheNewestInHand) {
    Arm("pistol");
    for (const char* path : {"weapons/smg", "weapons/rifle"}) {
        player->PickupWeapon(Instantiate(Load<WeaponBattleRoyale>(path)));
    }
    // Two frames are too few to finish the changes that the pickups started, so the hit falls in
    // the middle of them.
    Step(2);
    player->GetCharacterHealth().Hit({.damage = 500});
    Load<AnyChannel>("channels/revive").Raise();
    RunFor(1);

    const auto& weapons = player->GetInventory()->Weapons();
    for (const auto& weapon : weapons) EXPECT_EQ(weapon->IsActiveAndEnabled(), weapon == weapons.back());
    EXPECT_EQ(player->HeldWeapon(), weapons.back().Get());
    EXPECT_TRUE(player->CanPlayAnimationFire());
}

TEST_F(Weapons, AReloadCutShortAfterTheRefillLetsTheSlideGo) {
    WeaponBattleRoyale& pistol = Arm("pistol");
    while (pistol.HasAmmunition()) pistol.Fire(1);
    ASSERT_TRUE(pistol.GetAnimator()->GetBool("Slide Back"));
    // Refills without the reload's animation, so nothing has released the slide when the weapon is
    // put away.
    pistol.FillAmmunition(0);
    Arm("smg");
    EXPECT_FALSE(pistol.GetAnimator()->GetBool("Slide Back"));
}

TEST_F(Weapons, StoredUpgradesCountOnceAndNeverOverfill) {
    Build(R"({"template": "flow/auto-upgrader"})");
    DataWeaponSO::WeaponData& entry = *Load<DataWeaponSO>("catalogue").WeaponDatas().front();
    entry.Upgrade();
    entry.Upgrade();
    WeaponBattleRoyale& pistol = Arm("pistol");
    Arm("smg");
    // Coming back to the pistol must not add the two stored upgrades a second time.
    player->Equip(0);
    RunFor(1);
    EXPECT_EQ(pistol.GetDamage(), 28);

    pistol.FillAmmunition(100);
    // Filling by 100 stops at the 16 that the magazine holds.
    EXPECT_EQ(pistol.GetAmmunitionCurrent(), 16);
    pistol.SetIsUnlimitedBullet(true);
    EXPECT_TRUE(pistol.IsFull());
    int shots = 0;
    for (; pistol.HasAmmunition(); ++shots) pistol.Fire(1);
    // Even with unlimited bullets Fire uses up the magazine; that is what ends the loop.
    EXPECT_EQ(shots, 16);
}

TEST_F(Weapons, AttachmentsWaitForAWeaponAndGoFromOneToTheNext) {
    for (const char* kind : {"scope", "magazine", "muzzle", "laser", "grip"}) {
        Instantiate(Load<Object>(Format("weapons/attachments/{}", kind)), {.position = kUp});
    }
    // Picked up while no weapon is held, the five have to be kept until the first one comes.
    RunFor(0.1f);
    WeaponBattleRoyale& pistol = Arm("pistol");
    EXPECT_EQ(pistol.GetAmmunitionCurrent(), 50);
    // The swatter, a melee weapon, comes between the two firearms and must not lose the
    // attachments on the way.
    Arm("swatter");
    Arm("smg");
    player->Equip(0);
    RunFor(1);
    EXPECT_TRUE(pistol.GetAttachmentManager()->GetEquippedMuzzle()->IsActiveAndEnabled());
    EXPECT_EQ(pistol.GetFieldOfViewMultiplierAim(), 0.65f);
    Press("fire");
    EXPECT_EQ(pistol.GetAmmunitionCurrent(), 49);
}

TEST_F(Weapons, AttachmentsFittedInHandServeAtOnce) {
    const WeaponBattleRoyale& pistol = Arm("pistol");
    const int rounds = pistol.GetAmmunitionCurrent();
    for (const char* path : {"weapons/attachments/muzzle", "weapons/attachments/magazine"}) {
        Instantiate(Load<Object>(path), {.position = kUp});
    }
    RunFor(0.1f);
    Press("fire");
    // The larger magazine raises the capacity to 50 but adds no rounds: the count goes on from
    // what was loaded.
    EXPECT_EQ(pistol.GetAmmunitionCurrent(), rounds - 1);
    EXPECT_EQ(pistol.GetAmmunitionTotal(), 50);
    player->SetActiveMagazine(0);
    EXPECT_FALSE(pistol.GetAttachmentManager()->GetEquippedMagazine()->IsActiveAndEnabled());
}

TEST_F(Weapons, SwingStrikesEveryoneInReachEvenWhenItKills) {
    Arm("swatter");
    // Three stand within reach and the fourth is too far away. References are kept because the
    // dead are destroyed, which turns them empty.
    const Ref<CharacterHealth> victims[] = {AddDummy({-1, 0, 1}), AddDummy({1, 0, 1}), AddDummy({1, 0, 2}),
                                            AddDummy({3, 0, 8})};
    for (const auto& victim : victims) victim->SetCurrentHealth(1);
    // The first death removes another victim in the middle of the swing, so the loop over those in
    // reach must cope with one that has vanished and still get to the third.
    victims[0]->OnDie.Add(player.Get(), [&] { DestroyNow(victims[1]->GetObject()); });
    RunFor(0.35f);
    EXPECT_FALSE(victims[0] || victims[1] || victims[2]);
    EXPECT_TRUE(victims[3]);
}

TEST_F(Weapons, ReusedProjectileOwesNothingToItsLastFlight) {
    const Projectile& tracer = Load<Projectile>("weapons/effects/tracer");
    Projectile& first = SimplePool::Spawn(tracer);
    first.FlyInto({0, 0, 45});
    RunFor(1.3f);
    // By now the first flight is over and the pool hands the same object out again.
    ASSERT_EQ(&SimplePool::Spawn(tracer, kUp, {}), &first);
    RunFor(0.5f);
    // A timer left from the first flight would have put the tracer away, and a leftover target
    // would have moved it from where it was spawned.
    EXPECT_TRUE(first.IsActiveAndEnabled());
    EXPECT_EQ(first.GetTransform().Position(), kUp);
}

TEST_F(Weapons, UnlockIsStoredUnderTheHashOfTheName) {
    // The hash is part of the key that an unlock is stored under, so another result would make
    // unlocks on players' devices unreadable.
    EXPECT_EQ(WeaponNameHash("abc"), 1099313834);
    EXPECT_EQ(WeaponNameHash(""), 371857150);

    DataWeaponSO& catalogue = Load<DataWeaponSO>("catalogue");
    const auto& smg = Load<WeaponBattleRoyale>("weapons/smg");
    int bought = 0;
    catalogue.Find(smg)->OnBought.Add(&catalogue, [&] { ++bought; });
    catalogue.UnlockWeapon(smg);
    catalogue.UnlockWeapon(smg);
    // The second unlock changes nothing and raises no event.
    EXPECT_EQ(bought, 1);
    // The SMG and one weapon that was unlocked from the start.
    EXPECT_EQ(catalogue.UnlockedWeapons().size(), 2);
    EXPECT_EQ(Preferences::Current().GetInt(Format("weapon_unlocked_{}", WeaponNameHash("SMG"))), 1);
}

}  // namespace
}  // namespace test
