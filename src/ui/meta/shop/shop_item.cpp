/*
 * Takes a shop card from locked, through owned and upgradable, to maxed out. `SetWeapon` fills it
 * from a catalogue entry, and `UpdateButtonsState` picks the face that suits the entry and the
 * coins. A click leads to `BuyWeapon` or `UpgradeWeapon`, and both go through `Pay`, which looks
 * at the visible face to choose between video and coins. The faces are therefore state and not
 * just decoration: changing one changes how the player pays.
 */
#include "ui/meta/shop/shop_item.h"

#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"
#include "sdk/ads/ad_manager.h"
#include "ui/meta/number_text.h"

ENGINE_TYPE(ShopItem);

void ShopItem::Describe(engine::Type<ShopItem>& type) {
    type.Required("iconWeaponLock", &ShopItem::iconWeaponLock)
        .Required("iconWeaponUnlock", &ShopItem::iconWeaponUnlock)
        .Required("txtName", &ShopItem::txtName)
        .Required("txtDamage", &ShopItem::txtDamage)
        .Required("txtBullet", &ShopItem::txtBullet)
        .Required("txtCoinBuy", &ShopItem::txtCoinBuy)
        .Required("txtUpgrade", &ShopItem::txtUpgrade)
        .Required("txtMaxLevel", &ShopItem::txtMaxLevel)
        .Required("buy", &ShopItem::buy)
        .Required("imgBuyCoin", &ShopItem::imgBuyCoin)
        .Required("imgBuyAds", &ShopItem::imgBuyAds)
        .Required("imgBuyUpgradeCoin", &ShopItem::imgBuyUpgradeCoin)
        .Required("imgBuyUpgradeAds", &ShopItem::imgBuyUpgradeAds)
        .Required("coinHandler", &ShopItem::coinHandler)
        .Required("dataWeaponSo", &ShopItem::dataWeaponSo);
}

// Needed before a refresh or a click, since the card has no entry until then.
void ShopItem::SetWeapon(WeaponData& entry) {
    weaponData = entry;
    Init();
}

void ShopItem::Init() {
    const WeaponBattleRoyale& weapon = weaponData->WeaponBehaviour();
    iconWeaponLock->SetSprite(weapon.GetSpriteBody());
    iconWeaponUnlock->SetSprite(weapon.GetSpriteBody());
    // An owned weapon gets its damage and bullets from `SetWeaponUpgrade` instead, by way of
    // `UpdateButtonsState`.
    if (!weaponData->IsUnlocked()) {
        txtCoinBuy->SetText(NumberText::Grouped(weaponData->Price()));
        txtDamage->SetText(NumberText::Grouped(weapon.GetDamage()));
        txtBullet->SetFormatted("{}", WeaponFigures::MagazineSize(*weaponData));
    }
    UpdateButtonsState();
    txtName->SetText(weapon.GetName());
}

void ShopItem::UpdateButtonsState() {
    // Kept for the next click, which `ShowInformationInOffer` routes by what the card last showed.
    isWeaponBought = weaponData->IsUnlocked();
    iconWeaponLock->GetObject().SetActive(!isWeaponBought);
    iconWeaponUnlock->GetObject().SetActive(isWeaponBought);

    const int coins = PlayerData::Coin();
    // The exact price is enough: at a price of 500, 500 coins bring up the coin face and 499 the
    // video face.
    if (!isWeaponBought && coins < weaponData->Price()) {
        SetBuyByADS();
    } else if (!isWeaponBought) {
        SetBuyByCoins();
    } else if (weaponData->IsReachedMaxLevel()) {
        // Has to come before the label is shown below, because it hides that label along with the
        // faces.
        DeactivateButtons();
        SetWeaponUpgrade();
        txtMaxLevel->GetObject().SetActive(true);
    } else if (static_cast<float>(coins) < weaponData->PriceUpgrade().Value()) {
        SetUpgradeByADS();
    } else {
        SetUpgradeByCoin();
    }
}

void ShopItem::SetUpgradeByADS() {
    ShowFace(*imgBuyUpgradeAds);
    SetWeaponUpgrade();
}

void ShopItem::SetUpgradeByCoin() {
    ShowFace(*imgBuyUpgradeCoin);
    SetWeaponUpgrade();
}

void ShopItem::DeactivateButtons() {
    for (const auto& face : {imgBuyCoin, imgBuyAds, imgBuyUpgradeCoin, imgBuyUpgradeAds}) {
        face->GetObject().SetActive(false);
    }
    txtMaxLevel->GetObject().SetActive(false);
}

void ShopItem::SetWeaponUpgrade() {
    // Replaces the base figures that `Init` wrote while the weapon was locked.
    txtDamage->SetText(NumberText::Plain(WeaponFigures::UpgradedDamage(*weaponData)));
    txtBullet->SetText(NumberText::Plain(WeaponFigures::UpgradedAmmo(*weaponData)));
    txtUpgrade->SetFormatted("{}", WeaponFigures::UpgradePrice(*weaponData));
}

void ShopItem::ShowInformationInOffer() {
    if (isWeaponBought) {
        UpgradeWeapon();
    } else {
        BuyWeapon();
    }
}

void ShopItem::BuyWeapon() {
    // It may have been bought elsewhere since the card last looked.
    if (weaponData->IsUnlocked()) {
        UpdateButtonsState();
        return;
    }
    // The price and the reason are fixed at the click, while the grant may run much later, after a
    // video.
    Pay(*imgBuyAds, weaponData->Price(), "buy_weapon_" + weaponData->WeaponBehaviour().WeaponName(), [this] {
        dataWeaponSo->UnlockWeapon(weaponData->WeaponBehaviour());
        // Turns the card from buying to upgrading, so the next click goes to `UpgradeWeapon`.
        UpdateButtonsState();
    });
}

void ShopItem::UpgradeWeapon() {
    // With its faces hidden, a maxed card would fall through to the coin path in `Pay`, so it is
    // turned away here.
    if (weaponData->IsReachedMaxLevel()) return;
    const std::string reason = engine::Format("rv_upgrade_{}_backpackscreen", weaponData->WeaponBehaviour().GetName());
    Pay(*imgBuyUpgradeAds, WeaponFigures::UpgradePrice(*weaponData), reason, [this] {
        weaponData->Upgrade();
        // The next level may cost more than the coins that are left, which would switch the face
        // to the video.
        UpdateButtonsState();
    });
}

void ShopItem::OnCreate() {
    buy->Clicked.Add(this, &ShopItem::ShowInformationInOffer);
}

void ShopItem::ShowFace(engine::Image& face) {
    // Clears the old face first, so that just one is active when `Pay` looks.
    DeactivateButtons();
    buy->SetTargetGraphic(face);
    face.GetObject().SetActive(true);
}

void ShopItem::Pay(const engine::Image& videoFace, int price, const std::string& reason,
                   const std::function<void()>& grant) {
    // Asks for the face's own active flag, the one that `ShowFace` sets.
    if (videoFace.GetObject().IsActiveSelf()) {
        Quorvel::RequestReward(this, reason, grant);
    } else if (coinHandler->AddCoin(-price, &buy->GetTransform(), reason)) {
        // Reached only if the wallet accepted the charge; a refusal grants nothing and leaves the
        // card as it was.
        grant();
    }
}
