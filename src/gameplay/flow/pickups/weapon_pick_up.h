#pragma once

#include "engine/physics/listeners.h"
#include "engine/widgets/text.h"
#include "gameplay/combat/characters/character.h"
#include "gameplay/combat/weapons/weapon_battle_royale.h"

/// The weapons that a pickup draws from, whether or not the player has bought them.
class WeaponPrefabs final : public engine::Asset {
public:
    using Weapons = std::vector<engine::Ref<WeaponBattleRoyale>>;

    static void Describe(engine::Type<WeaponPrefabs>& type);

    /// Only the first call does anything.
    void Initialize();
    const Weapons& List();

private:
    Weapons weaponPrefabs;

    bool initialized = false;
    Weapons unlockedPrefabs;
};

/// Shows a random weapon, and hands it to the player who walks in and watches a video.
class WeaponPickUp final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<WeaponPickUp>& type);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Start() override;
    void Update() override;
    void ShowRandomWeapon();
    void HandOver(engine::Ref<engine::Collider> taker);

    engine::Ref<WeaponPrefabs> weaponPrefabs;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Transform> parent;  ///< Of the weapon on show.
    engine::Ref<engine::Transform> canvas;
    engine::Ref<CharacterEvent> player;
    std::string adPlacement;

    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<WeaponBattleRoyale> weapon;
    bool isTaken = false;
};
