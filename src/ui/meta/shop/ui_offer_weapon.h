#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/progress/coin_handler.h"
#include "ui/framework/ui_popup.h"
#include "ui/meta/weapon_figures.h"

/// Offers one weapon for coins and, beside it, coins for a video.
class UiOfferWeapon final : public Tidewrack::UIPopup {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<UiOfferWeapon>& type);

    // Neither keeps `onAccept`.
    void SetWeaponData(WeaponData& weapon, engine::Ref<engine::Sprite> spriteWeapon, const Callback& onAccept);
    void ShowInformation(engine::Ref<engine::Sprite> spriteWeapon, const Callback& onAccept);

    /// Stays open after a purchase; without the coins for one, raises `earnCoinsEvent` and closes.
    void HandleBuy();
    void HandleEarnCoins();

private:
    void OnCreate() override;
    /// `ShowInformation` for a button to call, with the weapon's own picture.
    void ShowOwnInformation() { ShowInformation(weaponData->WeaponBehaviour().GetSpriteBody(), {}); }
    void ShowPrice();

    engine::Ref<engine::Image> iconWeapon;
    engine::Ref<engine::Text> txtBuy;
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Button> buyWeapon;
    engine::Ref<engine::Button> earnCoins;
    engine::Ref<CoinHandler> coinHandler;
    engine::Ref<Quorvel::Skitterden::DataWeaponSO> dataWeaponSo;
    engine::Ref<WeaponData> weaponData;
    int coinReward = 0;
    engine::Ref<engine::VoidEvent> earnCoinsEvent;
};
