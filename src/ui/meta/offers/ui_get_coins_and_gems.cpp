/*
 * Pays coins for a rewarded video and then closes the popup. The placement, authored or set
 * through `GetAdPlacement`, has to be in place before the video is requested.
 */
#include "ui/meta/offers/ui_get_coins_and_gems.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"

ENGINE_TYPE(UIGetCoinsAndGems);

void UIGetCoinsAndGems::Describe(engine::Type<UIGetCoinsAndGems>& type) {
    type.Base<UIPopup>()
        .Field("coinReward", &UIGetCoinsAndGems::coinReward)
        .Required("coinHandler", &UIGetCoinsAndGems::coinHandler)
        .Field("adPlacement", &UIGetCoinsAndGems::adPlacement)
        .Operation("GetAdPlacement", &UIGetCoinsAndGems::GetAdPlacement)
        .Operation("GetCoinsAfterWatchVideo", &UIGetCoinsAndGems::GetCoinsAfterWatchVideo)
        .Operation("GetGemsAfterWatchVideo", &UIGetCoinsAndGems::GetGemsAfterWatchVideo);
}

void UIGetCoinsAndGems::GetCoinsAfterWatchVideo() {
    Quorvel::RequestReward(this, adPlacement, [this] {
        // The lambda holds `this`, not copies, so the amount and the reason are those in force
        // when the video pays out.
        coinHandler->AddCoin(coinReward, &GetTransform(), adPlacement);
        Close();
    });
}

void UIGetCoinsAndGems::GetGemsAfterWatchVideo() {
    Quorvel::RequestReward(this, "reward_gems", [] {});
}
