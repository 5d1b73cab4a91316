/*
 * Grants the selected player a health and speed bonus once the video pays out, then closes the
 * popup. The player arrives over `playerEvent`, and without one `HandleRewardBooster` changes
 * nothing.
 */
#include "ui/meta/offers/ui_booster.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"

ENGINE_TYPE(UIBooster);

void UIBooster::Describe(engine::Type<UIBooster>& type) {
    type.Base<UIPopup>()
        .Field("increasePercentageHp", &UIBooster::increasePercentageHp)
        .Field("increasePercentageSpeed", &UIBooster::increasePercentageSpeed)
        .Required("playerEvent", &UIBooster::playerEvent)
        .Operation("ClaimReward", &UIBooster::ClaimReward);
}

void UIBooster::ClaimReward() {
    Quorvel::RequestReward(this, "rv_offerpackage_intro", [this] {
        HandleRewardBooster();
        Close();
    });
}

void UIBooster::HandleRewardBooster() {
    if (!PlayerInGame) return;
    auto& health = PlayerInGame->GetCharacterHealth();
    // Integer arithmetic drops the fraction: a health of 75.4 at 25 percent gives 75 * 25 / 100 =
    // 18.
    const int bonusHealth = engine::RoundToInt(health.CurrentHealth()) * increasePercentageHp / 100;
    health.SetBonusHealth(static_cast<float>(bonusHealth));
    const float boost = PlayerInGame->GetMovementBoostMultiplier();
    PlayerInGame->SetMovementBoost(boost * static_cast<float>(increasePercentageSpeed) / 100);
}

void UIBooster::OnEnable() {
    // Drops the registration from an earlier enabling, so that the handler is not added twice.
    playerEvent->Unregister(this);
    playerEvent->Register(this, &UIBooster::SelectedPlayer);
    UIPopup::OnEnable();
}
