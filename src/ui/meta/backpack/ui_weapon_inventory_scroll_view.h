#pragma once

#include "engine/widgets/button.h"
#include "ui/meta/backpack/ui_horizontal_scroller.h"
#include "ui/meta/backpack/weapon_ui_item.h"

/// The backpack's cards, one for each catalogue entry, and the three buttons that act on the focused one. It refills
/// them whenever it is enabled, so its scroller has to be created first.
class UIWeaponInventoryScrollView final : public engine::Component {
public:
    static void Describe(engine::Type<UIWeaponInventoryScrollView>& type);

    /// The focused card, or else the first.
    WeaponUIItem& FindSelected() const;
    /// The weapon last chosen if the player owns it, or else the first that they own, or else null.
    WeaponBattleRoyale* SelectedWeapon() const;

    /// Chooses the card, unless it is locked.
    void OnWeaponClicked(WeaponUIItem& card);
    /// Sets the buttons for `card`, or with null for the focused one, if that shows `entry`.
    void UpdateButtonWith(const WeaponData& entry, const WeaponUIItem* card);
    void SetSelected(const WeaponUIItem& card);

    void Equip() { OnWeaponClicked(FindSelected()); }
    void HandleBuyWeapon() { FindSelected().HandleBuyWeapon(); }
    void Upgrade() { FindSelected().Upgrade(btnUpgrade->GetTransform()); }
    void OnFocusChanged(int index);
    void OnWeaponBought(WeaponData& entry);
    void OnWeaponUpgraded(WeaponData& entry) { UpdateButtonWith(entry, nullptr); }

    engine::Event<WeaponData&> WeaponBehavioursSelected;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Makes it if it is the next one.
    WeaponUIItem& CardAt(std::size_t index);

    engine::Ref<Quorvel::Skitterden::DataWeaponSO> dataWeaponSo;
    engine::Ref<WeaponUIItem> weaponUIItemPrefab;  ///< In the scene, outside `parent`.
    engine::Ref<engine::Transform> parent;
    engine::Ref<UIHorizontalScroller> scroller;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Text> txtEquip;
    engine::Ref<engine::Text> txtUpgradePrice;

    std::vector<engine::Ref<WeaponUIItem>> weaponUIItems;
    engine::Ref<WeaponBattleRoyale> weapon;
};
