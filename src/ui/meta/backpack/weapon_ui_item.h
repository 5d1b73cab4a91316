#pragma once

#include "engine/widgets/image.h"
#include "gameplay/progress/coin_handler.h"
#include "ui/framework/text_with_background.h"
#include "ui/meta/weapon_figures.h"

/// One card of the backpack.
class WeaponUIItem final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponUIItem>& type);

    WeaponData& GetWeaponData() const { return *weaponData; }
    WeaponBattleRoyale& WeaponBehaviour() const { return weaponData->WeaponBehaviour(); }
    /// Owned, or lent for a video until the card is next filled.
    bool IsUnlocked() const { return isUnlocked; }
    bool IsSelected() const { return imgSelected->IsEnabled(); }
    void SetIsSelected(bool value) { imgSelected->SetEnabled(value); }

    /// Fills the card, and clears its mark.
    void SetWeapon(WeaponData& entry);
    /// Lends the weapon for a video, and chooses it.
    void HandleBuyWeapon();
    /// For coins, which are spent at `root`.
    void Upgrade(engine::Transform& root);
    void UpdateLockedState() { LockWeapon(!weaponData->IsUnlocked() && !isUnlocked); }
    void LockWeapon(bool locked);
    void UpdateInfomationWeapon();
    void Equip() { Clicked.Raise(*this); }
    void OnToggleChanged(bool /*isOn*/) {}

    engine::Event<WeaponUIItem&> Clicked;

private:
    void ShowFigures();

    engine::Ref<Tidewrack::TextWithBackground> txtWeaponName;
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> txtUpgrade;
    engine::Ref<engine::Image> imgLockWeapon;
    engine::Ref<engine::Image> imgUnlockWeapon;
    engine::Ref<engine::Image> imgSelected;
    engine::Ref<CoinHandler> coinHandler;

    engine::Ref<WeaponData> weaponData;
    bool isUnlocked = false;
};
