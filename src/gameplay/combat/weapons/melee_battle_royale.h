#pragma once

#include "gameplay/combat/characters/character.h"
#include "gameplay/combat/sensing/character_detector.h"
#include "gameplay/combat/weapons/weapon_battle_royale.h"

/// A weapon that is swung. Firing it only starts the swing, whose animation then deals the damage.
class MeleeBattleRoyale final : public WeaponBattleRoyale {
public:
    void Fire(float) override {}
    float GetRandomDamage() const;
};

/// On the arms of someone who can swing a `MeleeBattleRoyale`.
class MeleeAnimationListener final : public engine::Component {
public:
    static void Describe(engine::Type<MeleeAnimationListener>& type);

    /// Strikes everyone whom the detector sees, once each.
    void OnAttackFrame();

private:
    void AfterLoad() override;

    engine::Ref<Tidewrack::Character> character;
    engine::Ref<CharacterDetector> characterDetector;  ///< Left out, the first below its parent.
    float force = 10;
};
