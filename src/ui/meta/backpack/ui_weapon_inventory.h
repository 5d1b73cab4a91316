#pragma once

#include <memory>

#include "engine/render/material.h"
#include "gameplay/combat/characters/player.h"
#include "ui/framework/ui_canvas.h"
#include "ui/meta/backpack/ui_weapon_inventory_scroll_view.h"

/// The backpack. A preview character holds the chosen weapon, and closing it is what arms the player.
class UIWeaponInventory final : public Tidewrack::UICanvas {
public:
    static void Describe(engine::Type<UIWeaponInventory>& type);

    /// Each close of an open backpack hands the player another copy of the chosen weapon.
    void Close() override;
    void OnCharacterReference(engine::Ref<Tidewrack::Character> announced) { playerInGame = announced.As<Shooter>(); }
    void OnWeaponSelected(WeaponData& entry);
    /// Shows a weapon on its own under `parent`, unlit, in place of the preview copy.
    engine::Routine SpawnWeapon(engine::Ref<WeaponBattleRoyale> weapon);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void MakeUnlit(const engine::Component& model);

    engine::Ref<UIWeaponInventoryScrollView> weaponInventoryScrollView;
    engine::Ref<Player> character;
    engine::Ref<CharacterEvent> playerEvent;

    // For `SpawnWeapon`.
    engine::Ref<engine::Transform> parent;
    float scale = 3;
    engine::Ref<engine::Material> unlitMaterial;
    std::vector<std::unique_ptr<engine::Material>> materials;  ///< Copies of it, reused from weapon to weapon.

    engine::Ref<WeaponBattleRoyale> chosenWeapon;     ///< The template.
    engine::Ref<WeaponBattleRoyale> weaponBehaviour;  ///< The preview copy.
    engine::Ref<Shooter> playerInGame;
};
