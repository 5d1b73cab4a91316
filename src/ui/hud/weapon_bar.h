#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "gameplay/combat/characters/player.h"

namespace Quorvel::Skitterden {

/// One slot of the weapon bar.
class WeaponBarItem final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponBarItem>& type);

    kit::WeaponBehaviour* WeaponBehaviour() const { return weaponBehaviour; }
    void SetGun(kit::WeaponBehaviour& weapon);
    void Appear();
    void Disappear();
    void Activate() { FadeHighlight(1); }
    void Deactivate() { FadeHighlight(0); }

    std::function<void()> OnSelected;

private:
    void OnCreate() override;
    void FadeHighlight(float alpha);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imgSelectedBackground;
    engine::Ref<engine::Image> imgGun;

    engine::Ref<kit::WeaponBehaviour> weaponBehaviour;
};

/// The player's weapons as a row of slots, of which a tap equips one.
class WeaponBar final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponBar>& type);

    void ForceUpdateItems();
    /// Highlights that weapon's slot, and no other.
    void Activate(kit::WeaponBehaviour& weapon);
    /// The new slot is inactive.
    WeaponBarItem& CreateAndAddItem();

private:
    void OnCreate() override { playerReferenceEvent->Register(this, &WeaponBar::OnPlayer); }
    void OnPlayer(engine::Ref<Tidewrack::Character> character);
    void OnInventoryChanged(int index, kit::WeaponBehaviour& weapon);
    void OnWeaponChanged(kit::WeaponBehaviour& weapon) { Activate(weapon); }
    void Select(int index);

    engine::Ref<CharacterEvent> playerReferenceEvent;
    engine::Ref<WeaponBarItem> itemPrefab;

    engine::Ref<Player> player;
    engine::Ref<InventoryBattleRoyale> inventory;
    std::vector<engine::Ref<WeaponBarItem>> items;  ///< In the inventory's order. It only grows.
};

}  // namespace Quorvel::Skitterden
