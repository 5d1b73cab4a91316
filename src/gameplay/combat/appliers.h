#pragma once

#include "gameplay/combat/characters/character.h"
#include "gameplay/combat/weapons/weapon_battle_royale.h"

namespace Quorvel::Skitterden {

/// A change to a figure that holds from its start on, while it is enabled.
class CharacterApplier : public engine::Component {
private:
    void OnEnable() final;
    void Start() override;
    void OnDisable() override;
    virtual void Apply() = 0;
    virtual void Unapply() = 0;

    bool isStartCalled = false;
};

/// Multiplies a character's speed.
class SpeedApplier final : public CharacterApplier {
public:
    static void Describe(engine::Type<SpeedApplier>& type);
    static SpeedApplier& ApplySpeed(Tidewrack::Character& character, float speedMultiplier);

    Tidewrack::Character* Character() const { return character; }
    float SpeedMultiplier() const { return speedMultiplier; }

private:
    void Apply() override;
    void Unapply() override;

    engine::Ref<Tidewrack::Character> character;
    float speedMultiplier = 1;
    float boostBefore = 1;  ///< A multiplier of 0 cannot be divided out.
};

/// Taking it back lowers nothing, so each new application adds its health again.
class HealthApplier final : public CharacterApplier {
public:
    static void Describe(engine::Type<HealthApplier>& type);
    static HealthApplier& ApplyHealth(Tidewrack::Character& character, float bonusHealth);

    Tidewrack::Character* Character() const { return character; }
    float BonusHealth() const { return bonusHealth; }

private:
    // The health adds all it is given, so a bonus that is there already, a booster's, is not handed to it again.
    void Apply() override { character->GetCharacterHealth().SetBonusHealth(bonusHealth); }
    void Unapply() override { character->GetCharacterHealth().SetBonusHealth(0); }

    engine::Ref<Tidewrack::Character> character;
    float bonusHealth = 0;
};

/// A weapon whose object has one of these has been given its upgrades.
class IGunUpgrade {
public:
    virtual ~IGunUpgrade() = default;
};

/// Adds to the damage of a weapon's shots.
class GunDamageApplier final : public CharacterApplier, public IGunUpgrade {
public:
    static void Describe(engine::Type<GunDamageApplier>& type);
    static GunDamageApplier& ApplyBonusDamage(WeaponBattleRoyale& weapon, float bonusGunDamage);

private:
    void Apply() override { weapon->SetBonusDamage(weapon->BonusDamage() + bonusGunDamage); }
    void Unapply() override { weapon->SetBonusDamage(weapon->BonusDamage() - bonusGunDamage); }

    engine::Ref<WeaponBattleRoyale> weapon;
    float bonusGunDamage = 0;
};

/// Adds rounds to a weapon's magazine.
class GunAmmoApplier final : public CharacterApplier, public IGunUpgrade {
public:
    static void Describe(engine::Type<GunAmmoApplier>& type);
    static GunAmmoApplier& ApplyBonusAmmo(WeaponBattleRoyale& weapon, int bonusAmmo);

private:
    void Apply() override { weapon->SetBonusAmmo(weapon->BonusAmmo() + bonusAmmo); }
    void Unapply() override { weapon->SetBonusAmmo(weapon->BonusAmmo() - bonusAmmo); }

    engine::Ref<WeaponBattleRoyale> weapon;
    int bonusAmmo = 0;
};

}  // namespace Quorvel::Skitterden
