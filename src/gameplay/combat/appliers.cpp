/*
 * Puts a bonus on a character or weapon by adding a component to its object, and takes it back
 * when that component is disabled. The shared base decides when: the first application waits for
 * Start, and later ones follow each enabling. The static functions add the component and fill in
 * its fields; the derived classes say what applying and taking back mean.
 */
#include "gameplay/combat/appliers.h"

#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(SpeedApplier);
ENGINE_TYPE(HealthApplier);
ENGINE_TYPE(GunDamageApplier);
ENGINE_TYPE(GunAmmoApplier);

void CharacterApplier::OnEnable() {
    // An enabling before Start applies nothing, so the fields can still be filled in after the
    // component is added, and Start does not apply the bonus a second time.
    if (isStartCalled) Apply();
}

void CharacterApplier::Start() {
    isStartCalled = true;
    Apply();
}

void CharacterApplier::OnDisable() {
    // Before its start there is nothing to take back.
    if (isStartCalled) Unapply();
}

void SpeedApplier::Describe(Type<SpeedApplier>& type) {
    type.Found("character", &SpeedApplier::character).Field("SpeedMultiplier", &SpeedApplier::speedMultiplier);
}

SpeedApplier& SpeedApplier::ApplySpeed(Tidewrack::Character& character, float speedMultiplier) {
    auto& applier = character.GetObject().Add<SpeedApplier>();
    applier.character = character;
    applier.speedMultiplier = speedMultiplier;
    return applier;
}

// With a boost of 1.5 and a multiplier of 2, this sets 3.
void SpeedApplier::Apply() {
    boostBefore = character->GetMovementBoostMultiplier();
    character->SetMovementBoost(boostBefore * speedMultiplier);
}

void SpeedApplier::Unapply() {
    character->SetMovementBoost(speedMultiplier == 0 ? boostBefore
                                                     : character->GetMovementBoostMultiplier() / speedMultiplier);
}

void HealthApplier::Describe(Type<HealthApplier>& type) {
    type.Found("character", &HealthApplier::character).Field("BonusHealth", &HealthApplier::bonusHealth);
}

HealthApplier& HealthApplier::ApplyHealth(Tidewrack::Character& character, float bonusHealth) {
    auto& applier = character.GetObject().Add<HealthApplier>();
    applier.character = character;
    applier.bonusHealth = bonusHealth;
    return applier;
}

void GunDamageApplier::Describe(Type<GunDamageApplier>& type) {
    type.Found("weapon", &GunDamageApplier::weapon).Field("bonusGunDamage", &GunDamageApplier::bonusGunDamage);
}

GunDamageApplier& GunDamageApplier::ApplyBonusDamage(WeaponBattleRoyale& weapon, float bonusGunDamage) {
    auto& applier = weapon.GetObject().Add<GunDamageApplier>();
    applier.weapon = weapon;
    applier.bonusGunDamage = bonusGunDamage;
    return applier;
}

void GunAmmoApplier::Describe(Type<GunAmmoApplier>& type) {
    type.Found("weapon", &GunAmmoApplier::weapon).Field("bonusAmmo", &GunAmmoApplier::bonusAmmo);
}

GunAmmoApplier& GunAmmoApplier::ApplyBonusAmmo(WeaponBattleRoyale& weapon, int bonusAmmo) {
    auto& applier = weapon.GetObject().Add<GunAmmoApplier>();
    applier.weapon = weapon;
    applier.bonusAmmo = bonusAmmo;
    return applier;
}

}  // namespace Quorvel::Skitterden
