/*
 * Fills a card from a catalogue entry and carries out the actions on it. SetWeapon has to come
 * first, since the figures, the price and the lock are all read from the entry it stores. Choosing
 * a card is only announced: Equip raises Clicked, and the listener decides what follows.
 */
#include "ui/meta/backpack/weapon_ui_item.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "ui/meta/number_text.h"

ENGINE_TYPE(WeaponUIItem);

void WeaponUIItem::Describe(engine::Type<WeaponUIItem>& type) {
    type.Required("txtWeaponName", &WeaponUIItem::txtWeaponName)
        .Required("txtDamage", &WeaponUIItem::txtDamage)
        .Required("txtAmount", &WeaponUIItem::txtAmount)
        .Required("txtUpgrade", &WeaponUIItem::txtUpgrade)
        .Required("imgLockWeapon", &WeaponUIItem::imgLockWeapon)
        .Required("imgUnlockWeapon", &WeaponUIItem::imgUnlockWeapon)
        .Required("imgSelected", &WeaponUIItem::imgSelected)
        .Required("coinHandler", &WeaponUIItem::coinHandler)
        .Operation("Equip", &WeaponUIItem::Equip)
        .Operation("OnToggleChanged", &WeaponUIItem::OnToggleChanged);
}

void WeaponUIItem::SetWeapon(WeaponData& entry) {
    weaponData = entry;
    ShowFigures();
    imgLockWeapon->SetSprite(WeaponBehaviour().GetSpriteBody());
    imgUnlockWeapon->SetSprite(WeaponBehaviour().GetSpriteBody());
    txtWeaponName->SetText(WeaponBehaviour().GetName());
    // Ends a loan left from the last filling. UpdateLockedState locks only if the entry and this
    // flag both say so, and an old true would keep the card open.
    isUnlocked = entry.IsUnlocked();
    UpdateLockedState();
    SetIsSelected(false);
}

void WeaponUIItem::HandleBuyWeapon() {
    // The loan changes the card's flag and not the entry. It is made before Equip, so that a
    // listener that turns down locked cards finds this one open.
    Quorvel::RequestReward(this, "ad_try_now", [this] {
        LockWeapon(false);
        Equip();
    });
}

void WeaponUIItem::Upgrade(engine::Transform& root) {
    const std::string reason = engine::Format("upgrade_{}_backpackscreen", WeaponFigures::UnderscoredName(*weaponData));
    // The price is read and paid before the entry changes. If the coins are refused, entry and
    // card stay as they were.
    if (!coinHandler->AddCoin(-WeaponFigures::UpgradePrice(*weaponData), &root, reason)) return;
    weaponData->Upgrade();
    const bool wasSelected = IsSelected();
    SetWeapon(*weaponData);
    SetIsSelected(wasSelected);  // It is still the weapon that the player takes along.
}

void WeaponUIItem::LockWeapon(bool locked) {
    isUnlocked = !locked;
    imgUnlockWeapon->GetObject().SetActive(!locked);
    imgLockWeapon->GetObject().SetActive(locked);
}

void WeaponUIItem::UpdateInfomationWeapon() {
    // Asks the entry and not the card's flag, so a card that is merely lent keeps its figures.
    if (weaponData->IsUnlocked()) ShowFigures();
}

void WeaponUIItem::ShowFigures() {
    txtDamage->SetText(NumberText::Plain(WeaponFigures::UpgradedDamage(*weaponData)));
    txtAmount->SetText(NumberText::Plain(WeaponFigures::UpgradedAmmo(*weaponData)));
    txtUpgrade->SetFormatted("{}", WeaponFigures::UpgradePrice(*weaponData));
}
