#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "gameplay/progress/coin_handler.h"
#include "ui/framework/text_with_background.h"
#include "ui/meta/weapon_figures.h"

/// One card of the shop. Its button buys the weapon and then upgrades it: for coins while there are enough, and else
/// for a video. The face that the button shows decides which.
class ShopItem final : public engine::Component {
public:
    static void Describe(engine::Type<ShopItem>& type);

    void SetWeapon(WeaponData& entry);
    void Init();
    /// Follows the catalogue and the stored coins.
    void UpdateButtonsState();

    void SetBuyByADS() { ShowFace(*imgBuyAds); }
    void SetBuyByCoins() { ShowFace(*imgBuyCoin); }
    void SetUpgradeByADS();
    void SetUpgradeByCoin();
    void DeactivateButtons();
    /// Shows the upgraded figures, and the price of the next upgrade.
    void SetWeaponUpgrade();

    /// What its button does.
    void ShowInformationInOffer();
    void BuyWeapon();
    void UpgradeWeapon();

private:
    void OnCreate() override;
    void ShowFace(engine::Image& face);
    /// Runs `grant` after a video while `videoFace` shows, and else once the wallet has paid `price`.
    void Pay(const engine::Image& videoFace, int price, const std::string& reason, const std::function<void()>& grant);

    engine::Ref<engine::Image> iconWeaponLock;
    engine::Ref<engine::Image> iconWeaponUnlock;
    engine::Ref<Tidewrack::TextWithBackground> txtName;
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtBullet;
    engine::Ref<engine::Text> txtCoinBuy;
    engine::Ref<engine::Text> txtUpgrade;
    engine::Ref<engine::Text> txtMaxLevel;
    engine::Ref<engine::Button> buy;
    engine::Ref<engine::Image> imgBuyCoin;
    engine::Ref<engine::Image> imgBuyAds;
    engine::Ref<engine::Image> imgBuyUpgradeCoin;
    engine::Ref<engine::Image> imgBuyUpgradeAds;
    engine::Ref<CoinHandler> coinHandler;
    engine::Ref<Quorvel::Skitterden::DataWeaponSO> dataWeaponSo;

    engine::Ref<WeaponData> weaponData;
    bool isWeaponBought = false;
};
