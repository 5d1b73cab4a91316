/*
 * Offers a single weapon for its coin price, with a video as a way to earn more coins. The entry
 * is authored or set by `SetWeaponData`, and `ShowInformation` then fills the labels from it. A
 * purchase charges the coins, unlocks the weapon in the catalogue and redraws the price as owned.
 */
#include "ui/meta/shop/ui_offer_weapon.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "ui/meta/number_text.h"

namespace {

// Names both the video request and the reason for the coins it pays.
constexpr const char* kEarnPlacement = "rv_freecoin_buyweapon_backpack";

}  // namespace

ENGINE_TYPE(UiOfferWeapon);

void UiOfferWeapon::Describe(engine::Type<UiOfferWeapon>& type) {
    type.Base<UIPopup>()
        .Required("iconWeapon", &UiOfferWeapon::iconWeapon)
        .Required("txtBuy", &UiOfferWeapon::txtBuy)
        .Required("txtDamage", &UiOfferWeapon::txtDamage)
        .Required("txtAmount", &UiOfferWeapon::txtAmount)
        .Required("buyWeapon", &UiOfferWeapon::buyWeapon)
        .Required("earnCoins", &UiOfferWeapon::earnCoins)
        .Required("coinHandler", &UiOfferWeapon::coinHandler)
        .Required("dataWeaponSo", &UiOfferWeapon::dataWeaponSo)
        .Field("weaponData", &UiOfferWeapon::weaponData)
        .Field("coinReward", &UiOfferWeapon::coinReward)
        .Required("earnCoinsEvent", &UiOfferWeapon::earnCoinsEvent)
        .Operation("ShowInformation", &UiOfferWeapon::ShowOwnInformation);
}

void UiOfferWeapon::SetWeaponData(WeaponData& weapon, engine::Ref<engine::Sprite> spriteWeapon,
                                  const Callback& onAccept) {
    weaponData = weapon;
    ShowInformation(spriteWeapon, onAccept);
}

// Reads `weaponData`, so an entry must be set by then. The picture is the caller's choice and is
// not checked against the entry.
void UiOfferWeapon::ShowInformation(engine::Ref<engine::Sprite> spriteWeapon, const Callback&) {
    iconWeapon->SetSprite(spriteWeapon);
    txtDamage->SetText(NumberText::Grouped(weaponData->WeaponBehaviour().GetDamage()));
    txtAmount->SetFormatted("{}", WeaponFigures::MagazineSize(*weaponData));
    ShowPrice();
}

void UiOfferWeapon::HandleBuy() {
    // The weapon may have been unlocked since the price was drawn, in which case the label is
    // corrected and nothing is charged.
    if (weaponData->IsUnlocked()) {
        ShowPrice();
        return;
    }
    const std::string reason = "buy_" + WeaponFigures::UnderscoredName(*weaponData);
    // A negative amount spends: a price of 300 is passed as -300. The unlock waits for the result,
    // so a refused charge gives no weapon away.
    if (coinHandler->AddCoin(-weaponData->Price(), &buyWeapon->GetTransform(), reason)) {
        dataWeaponSo->UnlockWeapon(weaponData->WeaponBehaviour());
        ShowPrice();
    } else {
        earnCoinsEvent->Raise();
        Close();
    }
}

void UiOfferWeapon::HandleEarnCoins() {
    Quorvel::RequestReward(this, kEarnPlacement, [this] {
        coinHandler->AddCoin(coinReward, &GetTransform(), kEarnPlacement);
        Close();
    });
}

void UiOfferWeapon::OnCreate() {
    buyWeapon->Clicked.Add(this, &UiOfferWeapon::HandleBuy);
    earnCoins->Clicked.Add(this, &UiOfferWeapon::HandleEarnCoins);
    UIPopup::OnCreate();
}

void UiOfferWeapon::ShowPrice() {
    // Read once for both the label and the button, so that an owned weapon cannot be left
    // clickable.
    const bool owned = weaponData->IsUnlocked();
    txtBuy->SetText(owned ? "Owned" : NumberText::Grouped(weaponData->Price()));
    buyWeapon->SetInteractable(!owned);
}
